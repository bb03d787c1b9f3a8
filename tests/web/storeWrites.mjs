// What the tasbih's counts cost in IndexedDB, for the browser tests and for writes.mjs: every
// byte the page hands IndexedDB to keep, and counts made with the space bar as a desk would.

// Before the page's scripts: IDBObjectStore's put counts what it is given as the browser copies
// it, a typed array with its whole buffer, in window.bytesPut.
export const countPuts = () => {
  window.bytesPut = 0;
  const put = IDBObjectStore.prototype.put;
  const bytes = (v) => (ArrayBuffer.isView(v) ? v.buffer.byteLength : v instanceof ArrayBuffer ? v.byteLength : 0);
  IDBObjectStore.prototype.put = function (value, ...rest) {
    const own = ArrayBuffer.isView(value) || !value || typeof value !== 'object'
      ? bytes(value) : Object.values(value).reduce((sum, v) => sum + bytes(v), 0);
    window.bytesPut += own;
    return put.call(this, value, ...rest);
  };
};

const stored = (events) => events.filter((e) => e.event === 'store' && e.key === 'Carisayi1').length;

async function storedOnce(events, before, what) {
  const end = Date.now() + 10000;
  while (stored(events) === before) {
    if (Date.now() > end) throw new Error(what);
    await new Promise((r) => setTimeout(r, 2));
  }
}

// The store's writes have reached IndexedDB: the sync each write starts has ended.
export async function synced(page) {
  await page.waitForFunction(() => !Module.storeSyncing && !Module.storeDirty, { timeout: 10000 });
}

// `n` counts on the tasbih's first slot (chosen), each once the app has stored the one before.
export async function count(page, events, n) {
  await page.bringToFront();  // the app's frames come only to the tab in front
  for (let i = 0; i < n; i++) {
    const before = stored(events);
    await page.keyboard.press('Space');
    await storedOnce(events, before, `count ${i + 1} of ${n} is not stored`);
  }
}

// What a count writes to IndexedDB, on average over `n`, each with a sync of its own.
export async function bytesPerCount(page, events, n) {
  await synced(page);
  const from = await page.evaluate(() => window.bytesPut);
  for (let i = 0; i < n; i++) {
    await count(page, events, 1);
    await synced(page);
  }
  return ((await page.evaluate(() => window.bytesPut)) - from) / n;
}
