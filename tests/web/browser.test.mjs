// The browser build in Debian's Chromium, as a phone would open it: served on 127.0.0.1 by the
// project's own server, driven through the page with touches, the app's trace read from the
// console (?trace). Run by ./test after ./run --web --build-only; ESMA_APP names the native
// app whose runner says where objects are (default build/release/esma).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { chromium } from './chromium.mjs';
import { bytesPerCount, count, countPuts } from './storeWrites.mjs';
import { designCentre, kDesign, nativeApp, phone, putStore, serve, site, storeFiles } from './site.mjs';
import { audit } from './lighthouse.mjs';

let server, address, browser, profile;

before(async () => {
  ({ running: server, at: address } = await serve(site));
  profile = mkdtempSync(join(tmpdir(), 'esma-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromium(),
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// A page in a profile of its own (no store, no cached build, no service worker), closed after.
async function inFreshProfile(use) {
  const context = await browser.createBrowserContext();
  try {
    await use(await context.newPage());
  } finally {
    await context.close();
  }
}

// A page with the app's trace collected as it comes.
async function open(page, query = '', at = address) {
  const events = [];
  page.on('console', (m) => {
    const text = m.text();
    if (text.startsWith('{')) {
      try {
        events.push(JSON.parse(text));
      } catch {}
    }
  });
  await page.setViewport(phone);
  await page.goto(at + '?trace' + query, { waitUntil: 'load' });
  events.page = page;
  return events;
}

// The screen is open and on the page: a first screen is traced as it opens, a few tasks before
// the app's window takes any input and draws it.
async function screenShown(events, name, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    if (events.some((e) => e.event === 'screen' && e.name === name) &&
        await events.page.evaluate(() => window.esmaFirstFrame !== undefined).catch(() => false)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  const seen = events.filter((e) => e.event === 'screen').map((e) => e.name);
  assert.fail(`expected screen ${name}, saw ${seen.join(', ') || 'none'}`);
}

// The store's writes have reached IndexedDB: the sync each write starts has ended. (A tab closed
// while one runs loses that write; the test does not close it so soon.)
async function storeWritten(page) {
  await page.waitForFunction(() => !Module.storeSyncing && !Module.storeDirty, { timeout: 10000 });
}

async function tap(page, point) {
  const box = await (await page.$('canvas')).boundingBox();
  await page.touchscreen.tap(box.x + (point.x * box.width) / kDesign.width, box.y + (point.y * box.height) / kDesign.height);
}

test('the first launch reaches the language page, and a tap on a language its intro', async () => {
  const page = await browser.newPage();
  const events = await open(page);
  await screenShown(events, 'ilkdilsayfasi');
  await tap(page, designCentre('ilkdilsayfasi', 'Turkce'));
  await screenShown(events, 'TurkceTanitimSahnesi');
  assert.ok(events.some((e) => e.event === 'store' && e.key === 'Lang' && e.value === 1), 'the language is stored');
  await storeWritten(page);
  await page.close();
});

test('a page with nothing moving asks for no frames, and wakes at a tap', async () => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.framesAsked = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => {
      window.framesAsked++;
      return ask(f);
    };
  });
  const events = await open(page, '&screen=ilkdilsayfasi');
  await screenShown(events, 'ilkdilsayfasi');
  await new Promise((r) => setTimeout(r, 1500));  // the first frames drawn, then rest
  const before = await page.evaluate(() => window.framesAsked);
  await new Promise((r) => setTimeout(r, 3000));
  const asked = (await page.evaluate(() => window.framesAsked)) - before;
  assert.ok(asked <= 8, `asked for ${asked} frames in 3 s of nothing moving (a display asks 180)`);
  assert.ok(await page.evaluate(() => window.esmaPage.asleep()), 'asleep');
  await tap(page, designCentre('ilkdilsayfasi', 'Turkce'));
  await screenShown(events, 'TurkceTanitimSahnesi');
  await page.close();
});

test('a reload goes straight to the stored language and its menu', async () => {
  const page = await browser.newPage();
  const events = await open(page);
  await screenShown(events, 'AnaMenuTurkce');
  assert.ok(!events.some((e) => e.event === 'screen' && e.name === 'ilkdilsayfasi'));
  await page.close();
});

test('the board plays a Name: its picture and its sound', async () => {
  const page = await browser.newPage();
  const events = await open(page, '&screen=Petek');
  await screenShown(events, 'Petek');
  await tap(page, designCentre('Petek', '12'));
  // The sound may trail the picture by a frame or two on a busy machine: wait for both.
  const picture = () => events.some((e) => e.event === 'picture' && /^12-/.test(e.name));
  const sound = () => events.some((e) => e.event === 'sound' && /^12-.*_ses$/.test(e.name));
  const until = Date.now() + 10000;
  while (!(picture() && sound()) && Date.now() < until) await new Promise((r) => setTimeout(r, 100));
  assert.ok(picture(), 'the picture of Name 12');
  assert.ok(sound(), 'its sound');
  // The sounds come in their own package once the first screen is up.
  await page.waitForFunction(() => FS.analyzePath('/Generated/Resources/Sounds/12-El-Halik_ses.ogg').exists,
                             { timeout: 10000 });
  await page.close();
});

// The first package holds only the first screens' pictures; the others come in a package of
// their own after the first frame. Held back here past the 15 s after which the page stops
// waiting for a package and asks for the next, they reach a screen opened before them.
test('a screen opened before its pictures have come shows them once they have, however late', async () => {
  await inFreshProfile(async (page) => {
    let release, askedAt = 0;
    const held = new Promise((r) => { release = r; });
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (!r.url().endsWith('esma-pictures.data')) return r.continue();
      askedAt = Date.now();
      held.then(() => r.continue());
    });
    const events = await open(page);
    await screenShown(events, 'ilkdilsayfasi');
    await tap(page, designCentre('ilkdilsayfasi', 'Ingilizce'));
    await screenShown(events, 'IngilizceTanitimSahnesi');
    await tap(page, designCentre('IngilizceTanitimSahnesi', 'Basla'));
    await screenShown(events, 'AnaMenuIngilizce');
    await tap(page, designCentre('AnaMenuIngilizce', 'Tesbih'));
    await screenShown(events, 'Tesbih');
    const arrived = () => FS.analyzePath('/Generated/Resources/Pictures/tane.png').exists;
    assert.equal(await page.evaluate(arrived), false, 'the bead\'s picture is still on its way');
    const shot = async () => {
      await page.evaluate(() => new Promise((r) => setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(r)), 300)));
      return page.screenshot({ encoding: 'base64' });
    };
    const before = await shot();
    assert.equal(await shot(), before, 'the screen rests without them');
    await new Promise((r) => setTimeout(r, Math.max(0, askedAt + 16000 - Date.now())));
    release();
    await page.waitForFunction(arrived, { timeout: 10000 });
    assert.notEqual(await shot(), before, 'drawn again with its pictures');
  });
});

// The canvas as laid out against the viewport: inside it, touching two opposite sides, 9:16,
// and drawn at the device pixel ratio.
async function expectFitted(page) {
  // A turn reaches the page as a resize event, and the canvas follows it a frame later.
  await page.waitForFunction(() => {
    const c = document.querySelector('canvas'), r = c.getBoundingClientRect();
    return Math.abs(c.width - r.width * devicePixelRatio) < 2 && r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5;
  }, { timeout: 5000 }).catch(() => {});
  const fit = await page.evaluate(() => {
    const c = document.querySelector('canvas'), r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: c.width, height: c.height,
             vw: innerWidth, vh: innerHeight, ratio: devicePixelRatio };
  });
  const w = fit.right - fit.left, h = fit.bottom - fit.top, shown = JSON.stringify(fit);
  assert.ok(fit.left >= -0.5 && fit.top >= -0.5 && fit.right <= fit.vw + 0.5 && fit.bottom <= fit.vh + 0.5, shown);
  assert.ok(Math.abs(w - fit.vw) <= 1 || Math.abs(h - fit.vh) <= 1, 'fills one side: ' + shown);
  assert.ok(Math.abs(w / h - 9 / 16) < 0.01, '9:16: ' + shown);
  assert.ok(Math.abs(fit.width - w * fit.ratio) < 2, 'drawn at the device pixel ratio: ' + shown);
}

test('the canvas fills a phone-sized viewport, 9:16, without clipping, and refits when turned', async () => {
  const page = await browser.newPage();
  const events = await open(page, '&screen=Sayac');
  await screenShown(events, 'Sayac');
  await expectFitted(page);
  await page.setViewport({ ...phone, width: phone.height, height: phone.width });
  await expectFitted(page);
  await page.close();
});

// A launcher may cut a maskable icon to any shape that keeps the central circle of 80%: an icon
// offered as maskable shows nothing but its background outside that circle.
test('the manifest names the app, offers only icons a launcher\'s mask can cut, and screenshots', async () => {
  const page = await browser.newPage();
  await page.goto(address + '?screen=Sayac', { waitUntil: 'load' });
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], JSON.stringify(manifest.errors));
  const data = JSON.parse(manifest.data);
  assert.equal(new URL(data.id, manifest.url).href, address, 'a stable id');
  const maskable = data.icons.filter((i) => i.purpose.split(/\s+/).includes('maskable'));
  assert.ok(maskable.length > 0, 'a maskable icon');
  assert.ok(data.icons.some((i) => i.purpose.split(/\s+/).includes('any') && i.sizes === '512x512'), 'a large icon');
  for (const icon of maskable) {
    const cut = await page.evaluate(async (src) => {
      const picture = await createImageBitmap(await (await fetch(src)).blob());
      const g = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
      g.drawImage(picture, 0, 0);
      const { data: px, width, height } = g.getImageData(0, 0, picture.width, picture.height);
      const edge = [px[0], px[1], px[2]];
      let outside = 0, differs = 0, clear = 0;
      for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
          const i = 4 * (y * width + x);
          if (px[i + 3] < 255) clear++;
          if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) <= 0.4 * width) continue;
          outside++;
          if (Math.max(...[0, 1, 2].map((c) => Math.abs(px[i + c] - edge[c]))) > 8) differs++;
        }
      }
      return { outside, differs, clear };
    }, icon.src);
    assert.equal(cut.clear, 0, `${icon.src} is opaque`);
    assert.equal(cut.differs, 0, `${icon.src}: ${cut.differs} of ${cut.outside} pixels outside the safe circle are not background`);
  }
  // Screenshots for an install sheet, each the size it says, and not kept offline by the worker.
  assert.ok(data.screenshots.length >= 2, 'screenshots');
  const offline = await (await fetch(address + 'sw.js')).text();
  for (const shot of data.screenshots) {
    const size = await page.evaluate(async (src) => {
      const picture = await createImageBitmap(await (await fetch(src)).blob());
      return `${picture.width}x${picture.height}`;
    }, shot.src);
    assert.equal(size, shot.sizes, shot.src);
    assert.equal(shot.form_factor, 'narrow');
    assert.ok(!offline.includes(new URL(shot.src, manifest.url).pathname.split('/').pop()), `${shot.src} is not cached for offline use`);
  }
  await page.close();
});

test('with the network off, a second visit still starts', async () => {
  const page = await browser.newPage();
  let events = await open(page);
  await screenShown(events, 'AnaMenuTurkce');
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.active.state;
  });
  await page.setOfflineMode(true);
  events.length = 0;
  await page.reload({ waitUntil: 'load' });
  await screenShown(events, 'AnaMenuTurkce');
  await page.close();
});

test('the Back key on a main menu shows the closed page, whose button starts the app again', async () => {
  const page = await browser.newPage();
  const events = await open(page);
  await screenShown(events, 'AnaMenuTurkce');
  await page.keyboard.press('Escape');
  await page.waitForSelector('#closed:not([hidden])', { timeout: 10000 });
  events.length = 0;
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  await screenShown(events, 'AnaMenuTurkce');
  await page.close();
});

// The sound's context is made by the first gesture: none before it (making one is a long task
// on a phone), and after the first tap it is running.
test('sound runs once the first tap has come', async () => {
  await inFreshProfile(async (page) => {
    const events = await open(page);
    await screenShown(events, 'GirisSahnesi');
    const state = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    assert.equal(await state(), 'none', 'no sound context before a gesture');
    await tap(page, { x: 540, y: 960 });
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
  });
});

// What the page holds, read as a person's browser would see it: puppeteer's own evaluate counts
// as the user's activation, and one before the sound device opens lets the sound start unasked.
async function quietly(page) {
  const cdp = await page.createCDPSession();
  return async (expression) => (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
}

// The expression's value once it passes `check`, or when the time is up.
async function lookUntil(look, expression, check, seconds = 10) {
  let value = await look(expression);
  for (const end = Date.now() + seconds * 1000; !check(value) && Date.now() < end; value = await look(expression)) {
    await new Promise((r) => setTimeout(r, 100));
  }
  return value;
}

// WebKit's rules for sound, in Chromium: a resume() or a sound started counts only inside
// touchend, mousedown or keydown; a resume() anywhere else stays pending for ever, and a sound
// started there lets nothing out. Each start is noted with its sample count and its event.
function soundAsWebKit() {
  const gestures = new Set(['touchend', 'mousedown', 'keydown']);
  const resume = AudioContext.prototype.resume, start = AudioBufferSourceNode.prototype.start;
  const inGesture = () => gestures.has(window.event && window.event.type);
  window.soundStarts = [];
  AudioContext.prototype.resume = function () {
    return inGesture() ? resume.call(this) : new Promise(() => {});
  };
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.soundStarts.push(`${this.buffer ? this.buffer.length : 0} in ${window.event && window.event.type}`);
    if (inGesture()) start.apply(this, args);
  };
}

test('sound starts on the first touch as WebKit allows it: inside the touch\'s end, with a silent sample', async () => {
  const strict = await puppeteer.launch({
    executablePath: chromium(),
    headless: true,
    userDataDir: mkdtempSync(join(profile, 'strict-')),
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--autoplay-policy=document-user-activation-required'],
  });
  try {
    const page = await strict.newPage();
    await page.evaluateOnNewDocument(soundAsWebKit);
    const events = await open(page);
    const look = await quietly(page);
    await screenShown(events, 'GirisSahnesi');
    const state = 'Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"';
    assert.equal(await lookUntil(look, state, (s) => s !== 'none', 2), 'none', 'no sound before a gesture');
    await tap(page, { x: 540, y: 960 });
    assert.equal(await lookUntil(look, state, (s) => s === 'running', 5), 'running', 'sound once a finger has touched');
    const starts = await look('window.soundStarts');
    assert.ok(starts.includes('1 in touchend'), starts.join(', '));
  } finally {
    await strict.close();
  }
});

test('a data file that cannot be fetched shows a page that names it', async () => {
  await inFreshProfile(async (page) => {
    await page.setRequestInterception(true);
    page.on('request', (r) => (r.url().endsWith('esma.data') ? r.abort() : r.continue()));
    await page.setViewport(phone);
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForSelector('#error:not([hidden])', { timeout: 20000 });
    assert.match(await page.$eval('#error-text', (e) => e.textContent), /esma\.data/);
  });
});

test('a download of the app\'s code that breaks off says so, and its button starts the app once the network is back', async () => {
  await inFreshProfile(async (page) => {
    let drop = true;
    await page.setRequestInterception(true);
    page.on('request', (r) => (drop && r.url().endsWith('esma.wasm') ? r.abort('connectionreset') : r.continue()));
    const events = await open(page);
    await page.waitForSelector('#error:not([hidden])', { timeout: 20000 });
    assert.equal(await page.$eval('#loading', (e) => e.hidden), true, 'the loading page has gone');
    assert.match(await page.$eval('#error-text', (e) => e.textContent), /download broke off/);
    drop = false;
    await Promise.all([page.waitForNavigation(), page.click('#retry')]);
    await screenShown(events, 'ilkdilsayfasi');
    // Once the app runs, a promise of someone else's that nobody handles is no failure of its start.
    await page.evaluate(() => { Promise.reject(new TypeError('Failed to fetch')); });
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await page.$eval('#error', (e) => e.hidden), true, 'the app keeps running');
  });
});

test('a browser that refuses storage gets the app all the same, on a store in memory', async () => {
  await inFreshProfile(async (page) => {
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
    });
    const events = await open(page);
    await screenShown(events, 'ilkdilsayfasi');
    assert.equal(await page.evaluate(() => Module.storageRefused), true);
  });
});

test('a store in IndexedDB that SQLite cannot read is set aside, and the app starts afresh', async () => {
  await inFreshProfile(async (page) => {
    let events = await open(page);
    await screenShown(events, 'ilkdilsayfasi');
    await page.evaluate(() => new Promise((resolve, reject) => {
      FS.writeFile('/store/settings.db', 'this is not a database');
      for (const side of ['-wal', '-shm']) {
        try { FS.unlink('/store/settings.db' + side); } catch (e) {}
      }
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }));
    events.length = 0;
    await page.reload({ waitUntil: 'load' });
    await screenShown(events, 'ilkdilsayfasi');
    const files = await page.evaluate(() => FS.readdir('/store'));
    assert.ok(files.some((f) => f.startsWith('settings.db.unreadable-')), files.join(' '));
  });
});

test('the slideshow keeps the screen on through the Screen Wake Lock, and lets it go when stopped', async () => {
  await inFreshProfile(async (page) => {
    await page.evaluateOnNewDocument(() => {
      window.wakeLog = [];
      const lock = { released: false, addEventListener() {},
                     release() { window.wakeLog.push('release'); return Promise.resolve(); } };
      Object.defineProperty(navigator, 'wakeLock', { value: { request(kind) { window.wakeLog.push(kind); return Promise.resolve(lock); } } });
    });
    const events = await open(page, '&screen=Petek');
    await screenShown(events, 'Petek');
    await tap(page, designCentre('Petek', 'Slayt'));
    await page.waitForFunction(() => window.wakeLog.includes('screen'), { timeout: 5000 });
    await new Promise((r) => setTimeout(r, 500));
    await tap(page, designCentre('Petek', 'Slayt'));
    await page.waitForFunction(() => window.wakeLog.includes('release'), { timeout: 5000 });
  });
});

// WebKit's rule for the wake lock, in Chromium: a request counts only inside touchend, mousedown
// or keydown, and is refused anywhere else. What is asked, granted and let go is noted.
function wakeLockAsWebKit() {
  const gestures = new Set(['touchend', 'mousedown', 'keydown']);
  window.wakeLog = [];
  Object.defineProperty(navigator, 'wakeLock', { value: { request(kind) {
    if (!gestures.has(window.event && window.event.type)) {
      window.wakeLog.push('refused');
      return Promise.reject(new DOMException('not in a gesture', 'NotAllowedError'));
    }
    window.wakeLog.push(kind);
    return Promise.resolve({ addEventListener() {}, release() { window.wakeLog.push('release'); return Promise.resolve(); } });
  } } });
}

test('a wake lock refused outside a gesture is asked for in the next one, while the slideshow runs', async () => {
  await inFreshProfile(async (page) => {
    await page.evaluateOnNewDocument(wakeLockAsWebKit);
    const events = await open(page, '&screen=Petek');
    await screenShown(events, 'Petek');
    await tap(page, designCentre('Petek', 'Slayt'));
    await page.waitForFunction(() => window.wakeLog.includes('refused'), { timeout: 5000 });
    // A touch on the page's margin, where the app sees nothing of it.
    const box = await (await page.$('canvas')).boundingBox();
    assert.ok(box.y > 8, 'the viewport leaves a margin above the canvas');
    await page.touchscreen.tap(box.x + box.width / 2, box.y / 2);
    await page.waitForFunction(() => window.wakeLog.includes('screen'), { timeout: 5000 });
    await tap(page, designCentre('Petek', 'Slayt'));
    await page.waitForFunction(() => window.wakeLog.includes('release'), { timeout: 5000 });
    // Held, then let go: no more asking.
    await page.touchscreen.tap(box.x + box.width / 2, box.y / 2);
    await new Promise((r) => setTimeout(r, 300));
    const log = await page.evaluate(() => window.wakeLog);
    assert.equal(log.filter((e) => e === 'screen').length, 1, log.join(', '));
    assert.equal(log[log.length - 1], 'release', log.join(', '));
  });
});

test('the first write that reaches IndexedDB asks once that the site\'s storage be kept; a refusal says nothing', async () => {
  await inFreshProfile(async (page) => {
    await page.evaluateOnNewDocument(() => {
      window.persistAsked = 0;
      Object.defineProperty(StorageManager.prototype, 'persisted', { value: () => Promise.resolve(false) });
      Object.defineProperty(StorageManager.prototype, 'persist', { value: () => {
        window.persistAsked++;
        return Promise.resolve(false);
      } });
    });
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') warnings.push(m.text()); });
    const events = await open(page);
    await screenShown(events, 'ilkdilsayfasi');
    assert.ok(writesOf(events, 'store', 'FirstLaunch').length === 1, 'the first launch is stored');
    await storeWritten(page);
    await page.waitForFunction(() => window.persistAsked > 0, { timeout: 5000 });
    await tap(page, where('ilkdilsayfasi', 'Turkce'));
    await until('the language is stored', () => writesOf(events, 'store', 'Lang').length === 1);
    await storeWritten(page);
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await page.evaluate(() => window.persistAsked), 1, 'asked once');
    assert.deepEqual(warnings.filter((w) => /persist|storage|IndexedDB/i.test(w)), []);
  });
});

// A recall test's answer keeps two things, the Name's record and the round's place, in one frame:
// one sync carries both to IndexedDB.
test('a recall answer reaches IndexedDB in one sync, its record and the round\'s place together', async () => {
  const context = await browser.createBrowserContext();
  try {
    await storeFrom(context, ['store int FirstLaunch 1', 'store int Lang 2']);
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      window.writeTransactions = 0;
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
        if (mode === 'readwrite') window.writeTransactions++;
        return transaction.call(this, stores, mode, ...rest);
      };
    });
    const events = await open(page, '&screen=KolayTest');
    await screenShown(events, 'KolayTest');
    await page.bringToFront();
    await tap(page, where('KolayTest', 'Aralik/Aralik5'));
    await until('the range is stored', () => writesOf(events, 'store', 'Aralik').length > 0);
    for (let i = 0; i < 2; i++) {  // the third Name, hidden on the easy test, comes to the front
      await page.keyboard.press('ArrowUp');
      await new Promise((r) => setTimeout(r, 600));
    }
    await storeWritten(page);
    const before = await page.evaluate(() => window.writeTransactions);
    const stored = writesOf(events, 'store', 'TestTuru').length;
    await tap(page, where('KolayTest', 'Bildim'));
    await until('the answer is kept', () => events.some((e) => e.event === 'progress' && e.name === '3-Er-Rahim'));
    await until('the round\'s place is kept', () => writesOf(events, 'store', 'TestTuru').length > stored);
    await storeWritten(page);
    assert.equal(await page.evaluate(() => window.writeTransactions) - before, 1, 'one sync for the answer');
  } finally {
    await context.close();
  }
});

test('the page speaks the language chosen in the app, for a screen reader too, and keeps it at the next launch', async () => {
  await inFreshProfile(async (page) => {
    await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, 'language', { get: () => 'de-DE' }));
    const events = await open(page);
    await screenShown(events, 'ilkdilsayfasi');
    const described = () => page.evaluate(() => ({
      lang: document.documentElement.lang, dir: document.documentElement.dir,
      role: document.querySelector('canvas').getAttribute('role'),
      label: document.querySelector('canvas').getAttribute('aria-label'),
      description: document.querySelector('meta[name="description"]')?.content || '',
      noscript: document.querySelector('noscript')?.textContent || '',
    }));
    const before = await described();
    assert.equal(before.lang, 'de', 'the browser\'s language before one is chosen');
    assert.equal(before.dir, 'ltr');
    assert.equal(before.role, 'application');
    assert.match(before.label, /^Esma, .*Namen Gottes/);
    assert.ok(before.description.length > 40, before.description);
    assert.match(before.noscript, /JavaScript/);
    await tap(page, where('ilkdilsayfasi', 'Arapca'));
    await page.waitForFunction(() => document.documentElement.lang === 'ar', { timeout: 5000 });
    const chosen = await described();
    assert.equal(chosen.dir, 'rtl');
    assert.equal(chosen.role, 'application');
    assert.match(chosen.label, /أسماء الله الحسنى/);
    await storeWritten(page);
    events.length = 0;
    await page.reload({ waitUntil: 'load' });
    await screenShown(events, 'AnaMenuArapca');
    await page.waitForFunction(() => document.documentElement.lang === 'ar' && document.documentElement.dir === 'rtl',
                               { timeout: 5000 });
    // Its own pages speak it too.
    await page.keyboard.press('Escape');
    await page.waitForSelector('#closed:not([hidden])', { timeout: 10000 });
    assert.equal(await page.$eval('#closed-text', (e) => e.textContent), 'أُغلِق التطبيق، وما حفظته باقٍ.');
  });
});

// A file that arrives whole but damaged: the data the app reads, or its code, which then cannot
// be compiled. Either way the error page says what failed, and offers to try again.
for (const c of [{ file: 'esma.data', what: 'data file' }, { file: 'esma.wasm', what: 'code that cannot be compiled' }]) {
  test(`a damaged ${c.what} shows the page that says what failed`, async () => {
    await inFreshProfile(async (page) => {
      const whole = readFileSync(join(site, c.file));
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().split('?')[0].endsWith(c.file)
        ? r.respond({ status: 200, contentType: c.file.endsWith('.wasm') ? 'application/wasm' : 'application/octet-stream',
                      body: Buffer.alloc(whole.length, 7) })
        : r.continue()));
      await page.setViewport(phone);
      await page.goto(address, { waitUntil: 'load' });
      await page.waitForSelector('#error:not([hidden])', { timeout: 20000 });
      const said = await page.$eval('#error-text', (e) => e.textContent);
      assert.match(said, /:\s*\S/, said);
      assert.ok(await page.$('#error button'), 'a button to try again');
    });
  });
}

// Two tabs of one site share its IndexedDB: the first to open keeps the store, and any other
// shows what was stored when it opened and keeps nothing, so that neither undoes the other's taps.

// A tab of its own in a context, its trace and its console lines collected as they come.
async function openTab(context, query = '') {
  const page = await context.newPage();
  const said = [];
  page.on('console', (m) => said.push(m.text()));
  const events = await open(page, query);
  return { page, events, said };
}

// The browser lets a closed tab's lock go a moment after the tab has gone; a tab opened after
// that moment, as a person would open one, finds the store free.
async function closeHolder(context, page) {
  await page.close();
  const probe = await context.newPage();
  try {
    await probe.goto(address + 'manifest.webmanifest');
    await probe.waitForFunction(async () => (await navigator.locks.query()).held.length === 0, { timeout: 5000 });
  } finally {
    await probe.close();
  }
}

// A store as an earlier launch left it: the native runner writes it, and a tab of the context
// takes it into IndexedDB and closes.
async function storeFrom(context, lines) {
  const files = storeFiles(lines);
  const { page, events } = await openTab(context);
  await screenShown(events, 'ilkdilsayfasi');
  await storeWritten(page);
  await page.evaluate(putStore, files);
  await closeHolder(context, page);
}

// What IndexedDB holds for the store, each file as its size, the bytes its pages hold, and a
// digest of them.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('esma-store');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result, sizes = [], pages = [], files = {};
      const transaction = db.transaction(['files', 'pages']);
      const each = (store, into) => {
        store.openCursor().onsuccess = (e) => {
          const at = e.target.result;
          if (at) into.push([at.key, at.value]), at.continue();
        };
      };
      each(transaction.objectStore('files'), sizes);
      each(transaction.objectStore('pages'), pages);
      transaction.onerror = () => reject(transaction.error);
      transaction.oncomplete = () => {
        db.close();
        for (const [path, file] of sizes) files[path] = { size: file.size, bytes: 0, digest: 0 };
        for (const [[path], bytes] of pages) {
          const file = files[path] || (files[path] = { size: '-', bytes: 0, digest: 0 });
          file.bytes += bytes.length;
          for (const b of bytes) file.digest = (file.digest * 31 + b) >>> 0;
        }
        resolve(Object.fromEntries(Object.entries(files).map(([path, f]) => [path, `${f.size} ${f.bytes} ${f.digest}`])));
      };
    };
  }));
}

// The store's folder as the tab has it, in storedFiles' form.
async function folderInTab(page) {
  return page.evaluate(() => {
    const files = { '': '0 0 0' };
    for (const name of FS.readdir('/store').filter((n) => n !== '.' && n !== '..')) {
      const bytes = FS.readFile('/store/' + name);
      let digest = 0;
      for (const b of bytes) digest = (digest * 31 + b) >>> 0;
      files[name] = `${bytes.length} ${bytes.length} ${digest}`;
    }
    return files;
  });
}

const positions = new Map();
function where(screen, object) {
  const key = screen + '/' + object;
  if (!positions.has(key)) positions.set(key, designCentre(screen, object));
  return positions.get(key);
}

// Taps one after another, each in a frame of its own: the app's loop runs on animation frames,
// which a tab gets only while it is the one in front.
// A tap that leads to another screen is followed by the next once that screen shows.
async function tapAll(tab, taps) {
  await tab.page.bringToFront();
  let from = 0, last = null;
  for (const [screen, object] of taps) {
    if (last !== null && screen !== last) {
      await until(`expected screen ${screen}`, () => tab.events.slice(from).some((e) => e.event === 'screen' && e.name === screen));
    }
    from = tab.events.length;
    last = screen;
    await tap(tab.page, where(screen, object));
    await tab.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
}

async function until(what, check, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  while (!check()) {
    if (Date.now() > end) assert.fail(what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// A learner past the first launch, in English, whose first dhikr slot (12-El-Halik, 33) has counted 5.
const kSlotCounted = ['store int FirstLaunch 1', 'store int Lang 2', 'store text Esma1 "12-El-Halik"',
                      'store int Hedefsayi1 33', 'store int Carisayi1 5'];
const writesOf = (events, kind, key) => events.filter((e) => e.event === kind && e.key === key);

async function textShown(events, object, text) {
  const last = () => events.filter((e) => e.event === 'text' && e.object === object).pop();
  await until(`expected ${object} to read ${text}, it reads ${last()?.text}`, () => last()?.text === text);
}

// The notice is a red bar over the top of the screen whose words are drawn, not traced: the
// share of the bar's place that shows its red says whether it is up.
async function noticeRed(page) {
  const box = await (await page.$('canvas')).boundingBox();
  const clip = { x: box.x + (box.width * 60) / kDesign.width, y: box.y + (box.height * 40) / kDesign.height,
                 width: (box.width * 960) / kDesign.width, height: (box.height * 140) / kDesign.height };
  const shot = await page.screenshot({ encoding: 'base64', clip });
  return page.evaluate(async (data) => {
    const picture = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
    const g = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
    g.drawImage(picture, 0, 0);
    const px = g.getImageData(0, 0, picture.width, picture.height).data;
    let red = 0;
    for (let i = 0; i < px.length; i += 4) if (px[i] > px[i + 1] + 40 && px[i] > px[i + 2] + 40) red++;
    return red / (px.length / 4);
  }, shot);
}

const kElsewhere = /^esma: Esma is open in another tab on \/store/;

// Each tab's taps are [screen, object]; `writes` is how many writes of `key` they make.
const kTwoTabs = [
  {
    what: 'a language',
    store: ['store int FirstLaunch 1', 'store int Lang 1'],
    query: '',
    screen: 'AnaMenuTurkce',
    key: 'Lang',
    before: [],
    opened: (events) => screenShown(events, 'AnaMenuTurkce'),
    first: { taps: [['AnaMenuTurkce', 'Dil'], ['ilkdilsayfasi', 'Ingilizce']], writes: 1 },
    second: { taps: [['AnaMenuTurkce', 'Dil'], ['ilkdilsayfasi', 'Almanca']], writes: 1 },
    reloaded: (events) => screenShown(events, 'AnaMenuIngilizce'),
    third: { query: '', screen: 'AnaMenuIngilizce', taps: [['AnaMenuIngilizce', 'Dil'], ['ilkdilsayfasi', 'Arapca']], writes: 1 },
    kept: (events) => screenShown(events, 'AnaMenuArapca'),
  },
  {
    what: 'a count in a tasbih slot',
    store: kSlotCounted,
    query: '&screen=Tesbih',
    screen: 'Tesbih',
    key: 'Carisayi1',
    before: [['Tesbih', 'Button1'], ['Tesbih', 'Tane']],
    opened: (events) => textShown(events, 'CariSayi1', '6'),
    first: { taps: [['Tesbih', 'Tane']], writes: 1 },
    second: { taps: [['Tesbih', 'Button1'], ['Tesbih', 'Tane'], ['Tesbih', 'Tane'], ['Tesbih', 'Tane']], writes: 3 },
    reloaded: (events) => textShown(events, 'CariSayi1', '7'),
    third: { query: '&screen=Tesbih', screen: 'Tesbih', taps: [['Tesbih', 'Button1'], ['Tesbih', 'Tane']], writes: 1 },
    kept: (events) => textShown(events, 'CariSayi1', '8'),
  },
];

for (const c of kTwoTabs) {
  test(`two tabs: ${c.what} in the first is kept, the second says it keeps nothing and keeps nothing`, async () => {
    const context = await browser.createBrowserContext();
    try {
      if (c.store) await storeFrom(context, c.store);
      const first = await openTab(context, c.query);
      await screenShown(first.events, c.screen);
      await tapAll(first, c.before);
      await storeWritten(first.page);

      // The second shows what was stored when it opened, and says that it keeps nothing.
      const second = await openTab(context, c.query);
      await screenShown(second.events, c.screen);
      await c.opened(second.events);
      assert.equal(await second.page.evaluate(() => Module.storeHeldElsewhere), true, 'the second tab finds the store held');
      assert.ok(second.said.some((l) => kElsewhere.test(l)), second.said.join('\n'));
      assert.ok(await noticeRed(second.page) > 0.5, 'the notice shows over the second tab');
      await first.page.bringToFront();
      assert.ok(await noticeRed(first.page) < 0.05, 'no notice over the first tab');
      assert.ok(!first.said.some((l) => kElsewhere.test(l)), first.said.join('\n'));

      // The first tab's taps are kept.
      let mark = first.events.length;
      await tapAll(first, c.first.taps);
      await until(`the first tab writes ${c.key}`, () => writesOf(first.events.slice(mark), 'store', c.key).length === c.first.writes);
      assert.equal(writesOf(first.events.slice(mark), 'store-failed', c.key).length, 0);
      await storeWritten(first.page);
      const stored = await storedFiles(first.page);

      // The second tab's are not, and IndexedDB never sees them.
      mark = second.events.length;
      await tapAll(second, c.second.taps);
      await until(`the second tab fails to write ${c.key}`,
                  () => writesOf(second.events.slice(mark), 'store-failed', c.key).length === c.second.writes);
      assert.deepEqual(second.events.slice(mark).filter((e) => e.event === 'store'), [], 'the second tab keeps nothing');
      await new Promise((r) => setTimeout(r, 1000));
      assert.equal(await second.page.evaluate(() => !!Module.storeSyncing), false);
      assert.deepEqual(await storedFiles(second.page), stored, 'IndexedDB holds what the first tab wrote');

      // With the second closed, the first reads back exactly its own writes.
      await second.page.close();
      first.events.length = 0;
      await first.page.bringToFront();
      await first.page.reload({ waitUntil: 'load' });
      await c.reloaded(first.events);
      assert.equal(await first.page.evaluate(() => !!Module.storeHeldElsewhere), false, 'the reloaded tab keeps the store');

      // Once the first is closed, a new tab keeps the store and writes as the first did.
      await closeHolder(context, first.page);
      const third = await openTab(context, c.third.query);
      await screenShown(third.events, c.third.screen);
      assert.equal(await third.page.evaluate(() => !!Module.storeHeldElsewhere), false, 'the new tab keeps the store');
      assert.ok(!third.said.some((l) => kElsewhere.test(l)), third.said.join('\n'));
      mark = third.events.length;
      await tapAll(third, c.third.taps);
      await until(`the new tab writes ${c.key}`, () => writesOf(third.events.slice(mark), 'store', c.key).length === c.third.writes);
      assert.equal(writesOf(third.events.slice(mark), 'store-failed', c.key).length, 0);
      await storeWritten(third.page);
      third.events.length = 0;
      await third.page.reload({ waitUntil: 'load' });
      await c.kept(third.events);
    } finally {
      await context.close();
    }
  });
}

// A lock that comes late (a busy browser) must not leave the tab that gets it with a copy of the
// store older than the last tab that held it: it reads the store only once the lock is its own.
test('a tab that gets the lock as the last holder closes reads what that holder wrote', async () => {
  const context = await browser.createBrowserContext();
  try {
    await storeFrom(context, kSlotCounted);
    const first = await openTab(context, '&screen=Tesbih');
    await screenShown(first.events, 'Tesbih');
    await textShown(first.events, 'CariSayi1', '5');

    const late = await context.newPage();
    await late.evaluateOnNewDocument(() => {
      const locks = navigator.locks, request = locks.request.bind(locks);
      let letThrough;
      const through = new Promise((resolve) => { letThrough = resolve; });
      window.letLockThrough = () => letThrough();
      window.lockHeld = async () => (await locks.query()).held.length > 0;
      Object.defineProperty(Navigator.prototype, 'locks', { get: () => ({
        request: (...args) => {
          window.lockAsked = true;
          return through.then(() => request(...args));
        },
      }) });
    });
    const second = { page: late, events: [], said: [] };
    late.on('console', (m) => second.said.push(m.text()));
    const opening = open(late, '&screen=Tesbih').then((events) => { second.events = events; });
    await late.waitForFunction(() => window.lockAsked === true, { timeout: 20000 });
    await new Promise((r) => setTimeout(r, 1000));

    await tapAll(first, [['Tesbih', 'Button1'], ['Tesbih', 'Tane']]);
    await until('the first tab counts', () => writesOf(first.events, 'store', 'Carisayi1').length === 1);
    await storeWritten(first.page);
    await first.page.close();

    await opening;
    await late.waitForFunction(async () => !(await window.lockHeld()), { timeout: 5000 });
    await late.evaluate(() => window.letLockThrough());
    await screenShown(second.events, 'Tesbih');
    assert.equal(await late.evaluate(() => !!Module.storeHeldElsewhere), false, 'the late tab keeps the store');
    await textShown(second.events, 'CariSayi1', '6');
    await tapAll(second, [['Tesbih', 'Button1'], ['Tesbih', 'Tane']]);
    await until('the late tab counts', () => writesOf(second.events, 'store', 'Carisayi1').length === 1);
    assert.equal(writesOf(second.events, 'store', 'Carisayi1')[0].value, 7);
    await storeWritten(late);
    second.events.length = 0;
    await late.reload({ waitUntil: 'load' });
    await late.evaluate(() => window.letLockThrough());
    await textShown(second.events, 'CariSayi1', '7');
  } finally {
    await context.close();
  }
});

test('a tab whose store another tab keeps does not say on closing that its changes are kept', async () => {
  const context = await browser.createBrowserContext();
  try {
    const first = await openTab(context);
    await screenShown(first.events, 'ilkdilsayfasi');
    await tapAll(first, [['ilkdilsayfasi', 'Turkce']]);
    await until('the language is stored', () => writesOf(first.events, 'store', 'Lang').length === 1);
    await storeWritten(first.page);
    const second = await openTab(context);
    await screenShown(second.events, 'AnaMenuTurkce');
    await second.page.keyboard.press('Escape');
    await second.page.waitForSelector('#closed:not([hidden])', { timeout: 10000 });
    // In Turkish, the language the first tab chose: not "… Kaydettikleriniz duruyor."
    assert.equal(await second.page.$eval('#closed-text', (e) => e.textContent), 'Esma kapandı.');
  } finally {
    await context.close();
  }
});

// Browsers without Web Locks, or that refuse this page one, write the store as the only tab.
const kNoLock = [
  { what: 'has no Web Locks', locks: () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }) },
  { what: 'refuses the lock', locks: () => Object.defineProperty(Navigator.prototype, 'locks', {
    get: () => ({ request: () => Promise.reject(new DOMException('refused', 'SecurityError')) }) }) },
  { what: 'throws at the request', locks: () => Object.defineProperty(Navigator.prototype, 'locks', {
    get: () => ({ request: () => { throw new DOMException('refused', 'SecurityError'); } }) }) },
];

for (const c of kNoLock) {
  test(`a browser that ${c.what} starts the app and keeps its changes`, async () => {
    await inFreshProfile(async (page) => {
      await page.evaluateOnNewDocument(c.locks);
      const events = await open(page);
      await screenShown(events, 'ilkdilsayfasi');
      await tap(page, where('ilkdilsayfasi', 'Turkce'));
      await until('the language is stored', () => writesOf(events, 'store', 'Lang').length === 1);
      await storeWritten(page);
      events.length = 0;
      await page.reload({ waitUntil: 'load' });
      await screenShown(events, 'AnaMenuTurkce');
    });
  });
}

// A phone raises its keyboard only for an editable element of the page, focused in the tap: the
// page keeps a text box over each field the app shows, and what is typed there is typed into
// the app's field, which stays the truth.
const pickerStore = (lang) => ['store int FirstLaunch 1', `store int Lang ${lang}`, 'store int Tesbih 1', 'store int ilktesbih 1'];

async function toThePicker(context, { viewport = phone, lang = 2 } = {}) {
  await storeFrom(context, pickerStore(lang));
  const page = await context.newPage();
  await page.setViewport(viewport);
  const events = await open(page, '&screen=Tesbih');
  await screenShown(events, 'Tesbih');
  assert.equal(await page.evaluate(() => document.querySelectorAll('input').length), 0, 'no text box on the tasbih');
  const tab = { page, events };
  await tapAll(tab, [['Tesbih', 'Ayar2']]);
  await screenShown(events, 'TesbihSecmeDeneme');
  const from = events.length;
  await tap(page, designCentre('TesbihSecmeDeneme', '3-Er-Rahim', pickerStore(lang)));
  await until('the Name is picked', () => events.slice(from).some((e) => e.event === 'picture' && e.name === '3-Er-Rahim'));
  await page.waitForFunction(() => document.querySelectorAll('#fields input').length === 1, { timeout: 10000 });
  return tab;
}

// The picker has confirmed: the tasbih shows again.
async function backOnTheTasbih(events) {
  const shown = () => events.filter((e) => e.event === 'screen').map((e) => e.name);
  await until(`expected the tasbih again, saw ${shown().join(', ')}`, () => shown().slice(-1)[0] === 'Tesbih' && shown().length > 2);
}

const activeBox = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return { tag: e.tagName, inputMode: e.inputMode, pattern: e.getAttribute('pattern'), dir: e.dir,
           autocomplete: e.getAttribute('autocomplete'), value: e.value };
});

test('a tap on the picker\'s target focuses a number box there, and what is typed into it is the app\'s target', async () => {
  const context = await browser.createBrowserContext();
  try {
    const { page, events } = await toThePicker(context);
    // The box lies over the field as the canvas shows it.
    const field = where('TesbihSecmeDeneme', 'Hedef');
    const placed = await page.evaluate(() => {
      const r = document.querySelector('#fields input').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    const box = await (await page.$('canvas')).boundingBox();
    assert.ok(Math.abs(placed.x - (box.x + (field.x * box.width) / kDesign.width)) < 2, JSON.stringify(placed));
    assert.ok(Math.abs(placed.y - (box.y + (field.y * box.height) / kDesign.height)) < 2, JSON.stringify(placed));

    await tap(page, field);
    const focused = await activeBox(page);
    assert.deepEqual(focused, { tag: 'INPUT', inputMode: 'numeric', pattern: '[0-9]*', dir: 'ltr', autocomplete: 'off', value: '' });

    // Typed once each (the window's keys do not also see them), a backspace, a letter refused.
    await page.keyboard.type('507');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('x');
    await page.waitForFunction(() => document.activeElement.value === '50', { timeout: 5000 })
      .catch(async () => assert.fail('the box reads ' + (await activeBox(page)).value));

    // Escape puts the keyboard away, and does not quit the app as its Back would.
    await page.keyboard.press('Escape');
    assert.notEqual((await activeBox(page)).tag, 'INPUT');
    await tap(page, field);
    assert.equal((await activeBox(page)).tag, 'INPUT');
    await page.keyboard.press('Enter');
    await backOnTheTasbih(events);
    assert.ok(!events.some((e) => e.event === 'quit'));
    assert.deepEqual(writesOf(events, 'store', 'Hedefsayi2').map((e) => e.value), [50]);
    await page.waitForFunction(() => document.querySelectorAll('input').length === 0, { timeout: 5000 });
    assert.notEqual((await activeBox(page)).tag, 'INPUT');
  } finally {
    await context.close();
  }
});

test('in Arabic the box reads from the right; digits sent as a phone\'s keyboard sends them reach the app, and a tap elsewhere puts the keyboard away', async () => {
  const context = await browser.createBrowserContext();
  try {
    const { page, events } = await toThePicker(context, { lang: 3 });
    await tap(page, where('TesbihSecmeDeneme', 'Hedef'));
    assert.equal((await activeBox(page)).dir, 'rtl');
    // As Android's keyboards do: no key events worth the name, an input event with the text.
    await page.evaluate(() => {
      const box = document.activeElement;
      for (const digit of ['1', '2']) {
        box.dispatchEvent(new KeyboardEvent('keydown', { key: 'Unidentified', keyCode: 229, bubbles: true }));
        box.value += digit;
        box.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: digit, bubbles: true }));
      }
    });
    await tap(page, where('TesbihSecmeDeneme', 'AltyaziOnizleme'));
    assert.notEqual((await activeBox(page)).tag, 'INPUT', 'the tap outside the field blurs the box');
    await tap(page, designCentre('TesbihSecmeDeneme', 'Tamam', pickerStore(3)));  // on the left, in Arabic
    await backOnTheTasbih(events);
    assert.deepEqual(writesOf(events, 'store', 'Hedefsayi2').map((e) => e.value), [12]);
  } finally {
    await context.close();
  }
});

test('at a desk a click focuses no box, and the keys go to the app as they always have', async () => {
  const context = await browser.createBrowserContext();
  try {
    const { page, events } = await toThePicker(context, { viewport: { width: 800, height: 900 } });
    const field = where('TesbihSecmeDeneme', 'Hedef');
    const box = await (await page.$('canvas')).boundingBox();
    await page.mouse.click(box.x + (field.x * box.width) / kDesign.width, box.y + (field.y * box.height) / kDesign.height);
    assert.notEqual((await activeBox(page)).tag, 'INPUT');
    await page.keyboard.type('42');
    await page.keyboard.press('Enter');
    await backOnTheTasbih(events);
    assert.deepEqual(writesOf(events, 'store', 'Hedefsayi2').map((e) => e.value), [42]);
  } finally {
    await context.close();
  }
});

// IndexedDB may refuse a write after the start (a full disk, a browser clearing its storage):
// the app says so, keeps the change in memory, and tries again until one goes through.
const kRefusals = [
  { what: 'throws', refuse: () => {
    const put = IDBObjectStore.prototype.put;
    window.allowWrites = () => { IDBObjectStore.prototype.put = put; };
    IDBObjectStore.prototype.put = function () { throw new DOMException('no room', 'QuotaExceededError'); };
  } },
  { what: 'aborts', refuse: () => {
    const put = IDBObjectStore.prototype.put;
    window.allowWrites = () => { IDBObjectStore.prototype.put = put; };
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      this.transaction.abort();
      return request;
    };
  } },
];

for (const c of kRefusals) {
  test(`a write IndexedDB refuses (its put ${c.what}) is said, kept, tried again, and the notice goes once one is saved`, async () => {
    const context = await browser.createBrowserContext();
    try {
      await storeFrom(context, kSlotCounted);
      const tab = await openTab(context, '&screen=Tesbih');
      await screenShown(tab.events, 'Tesbih');
      await tapAll(tab, [['Tesbih', 'Button1'], ['Tesbih', 'Tane']]);
      await until('the count is stored', () => writesOf(tab.events, 'store', 'Carisayi1').length === 1);
      await storeWritten(tab.page);
      const stored = await storedFiles(tab.page);

      await tab.page.evaluate(c.refuse);
      const said = 'Your last change could not be saved. It is kept and tried again with the next one.';
      const notices = () => tab.events.filter((e) => e.event === 'notice').map((e) => e.text);
      const failures = () => tab.events.filter((e) => e.event === 'sync-failed').length;
      await tapAll(tab, [['Tesbih', 'Tane']]);
      await until('the write-through fails', () => failures() === 1);
      await until('the notice is up', () => notices().includes(said));
      assert.ok(await noticeRed(tab.page) > 0.5, 'the notice shows');
      await tapAll(tab, [['Tesbih', 'Tane']]);
      await until('the next write tries again', () => failures() >= 2);
      assert.deepEqual(notices(), [said], 'said once');
      assert.deepEqual(await storedFiles(tab.page), stored, 'IndexedDB holds the last whole write, nothing of the refused');

      // Once IndexedDB takes writes again, the retry a few seconds later saves them, unasked.
      await tab.page.evaluate(() => window.allowWrites());
      await until('the notice goes', () => notices().at(-1) === '', 15);
      await storeWritten(tab.page);
      assert.equal(await tab.page.evaluate(() => Module.storeFailed), false);
      tab.events.length = 0;
      await tab.page.reload({ waitUntil: 'load' });
      await textShown(tab.events, 'CariSayi1', '8');
    } finally {
      await context.close();
    }
  });
}

// A count stores what it changed, however many came before it: a few pages of the file, where
// a log that grew with every count once went to IndexedDB whole (4 MB after 800 counts).
test('after 1,000 counts on the tasbih, a count writes at most 16 KB to IndexedDB', async () => {
  const context = await browser.createBrowserContext();
  try {
    await storeFrom(context, ['store int FirstLaunch 1', 'store int Lang 2', 'store text Esma1 "12-El-Halik"',
                              'store int Hedefsayi1 5000', 'store int Carisayi1 5']);
    const page = await context.newPage();
    await page.evaluateOnNewDocument(countPuts);
    const tab = { page, events: await open(page, '&screen=Tesbih') };
    await screenShown(tab.events, 'Tesbih');
    await tapAll(tab, [['Tesbih', 'Button1']]);
    await count(page, tab.events, 1000);
    const perCount = await bytesPerCount(page, tab.events, 10);
    assert.ok(perCount <= 16384, `a count writes ${perCount} bytes`);
    assert.deepEqual(await storedFiles(page), await folderInTab(page), 'IndexedDB holds the folder as the tab has it');
    assert.deepEqual(Object.keys(await storedFiles(page)).sort(), ['', 'settings.db', 'settings.lock'],
                     'the folder holds the file alone, no journal beside it');
    tab.events.length = 0;
    await page.reload({ waitUntil: 'load' });
    await textShown(tab.events, 'CariSayi1', '1015');
  } finally {
    await context.close();
  }
});

// Where the browser has no Web Locks two tabs may both write the store: a write after the other's
// puts the folder in IndexedDB whole, as the tab has it, never its pages beside the other's.
test('a write after another tab\'s puts the store in IndexedDB whole, as this tab has it', async () => {
  const context = await browser.createBrowserContext();
  try {
    await storeFrom(context, kSlotCounted);
    const tab = await openTab(context, '&screen=Tesbih');
    await screenShown(tab.events, 'Tesbih');
    await tapAll(tab, [['Tesbih', 'Button1']]);
    await count(tab.page, tab.events, 1);
    await storeWritten(tab.page);
    // The other tab's write: the file a page longer, as its SQLite left it, under its own stamp.
    await tab.page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('esma-store');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const db = request.result, transaction = db.transaction(['files', 'pages'], 'readwrite');
        const files = transaction.objectStore('files'), size = FS.stat('/store/settings.db').size;
        files.put({ mode: FS.stat('/store').mode, size: 0, stamp: 'another tab' }, '');
        files.put({ mode: FS.stat('/store/settings.db').mode, size: size + 4096 }, 'settings.db');
        transaction.objectStore('pages').put(new Uint8Array(4096).fill(7), ['settings.db', size / 4096]);
        transaction.oncomplete = () => { db.close(); resolve(); };
        transaction.onerror = () => reject(transaction.error);
      };
    }));
    await count(tab.page, tab.events, 1);
    await storeWritten(tab.page);
    assert.deepEqual(await storedFiles(tab.page), await folderInTab(tab.page));
    tab.events.length = 0;
    await tab.page.reload({ waitUntil: 'load' });
    await textShown(tab.events, 'CariSayi1', '7');
    assert.deepEqual((await tab.page.evaluate(() => FS.readdir('/store'))).filter((f) => f.includes('unreadable')), []);
  } finally {
    await context.close();
  }
});

// A store an earlier build kept in IndexedDB, a record a file through emscripten's IDBFS, with
// the last counts still in SQLite's log beside the file, as the app left it.
function storeOfAnEarlierBuild(lines, count) {
  const dir = mkdtempSync(join(tmpdir(), 'esma-store-'));
  try {
    execFileSync(nativeApp, ['--headless', '--script', '-', '--data-dir', dir], { input: lines.join('\n') + '\n' });
    // The count changed in the log alone, the files taken while it is open: the log stays.
    execFileSync('python3', ['-c', `
import shutil, sqlite3, sys
db = sqlite3.connect(sys.argv[1] + '/settings.db', isolation_level=None)
db.execute('PRAGMA wal_autocheckpoint=0')
db.execute("UPDATE settings SET value = ? WHERE key = 'Carisayi1'", (int(sys.argv[2]),))
for side in ('', '-wal', '-shm'):
    shutil.copyfile(sys.argv[1] + '/settings.db' + side, sys.argv[1] + '/kept' + side)
`, dir, String(count)]);
    return ['', '-wal', '-shm'].map((side) => ['settings.db' + side, readFileSync(join(dir, 'kept' + side)).toString('base64')])
      .concat([['settings.lock', '']]);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test('a store an earlier build kept in IndexedDB file by file is read, kept on and its old records let go', async () => {
  const context = await browser.createBrowserContext();
  try {
    const files = storeOfAnEarlierBuild(kSlotCounted, 9);
    const page = await context.newPage();
    await page.goto(address + 'manifest.webmanifest');
    await page.evaluate((files) => new Promise((resolve, reject) => {
      const request = indexedDB.open('/store', 21);
      request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const db = request.result, transaction = db.transaction('FILE_DATA', 'readwrite');
        for (const [name, data] of files) {
          const contents = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
          transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100600, contents }, '/store/' + name);
        }
        transaction.oncomplete = () => { db.close(); resolve(); };
        transaction.onerror = () => reject(transaction.error);
      };
    }), files);
    const tab = { page, events: await open(page, '&screen=Tesbih') };
    await textShown(tab.events, 'CariSayi1', '9');
    await tapAll(tab, [['Tesbih', 'Button1']]);
    await count(page, tab.events, 1);
    assert.deepEqual(writesOf(tab.events, 'store', 'Carisayi1').map((e) => e.value), [10]);
    await storeWritten(page);
    await page.waitForFunction(async () => !(await indexedDB.databases()).some((d) => d.name === '/store'), { timeout: 10000 });
    assert.deepEqual(Object.keys(await storedFiles(page)).sort(), ['', 'settings.db', 'settings.lock']);
    tab.events.length = 0;
    await page.reload({ waitUntil: 'load' });
    await textShown(tab.events, 'CariSayi1', '10');
  } finally {
    await context.close();
  }
});

// A new build: the service worker caches it beside the running one and waits; the page says so
// and reloads into it at the button. Two builds, the second the first with a new build id.
test('a new build waiting is announced in the page\'s language, and its button reloads into it', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'esma-site-'));
  for (const f of readdirSync(site)) if (f !== 'sw.js') symlinkSync(join(site, f), join(folder, f));
  copyFileSync(join(site, 'sw.js'), join(folder, 'sw.js'));
  const second = await serve(folder);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const events = await open(page, '', second.at);
    await screenShown(events, 'ilkdilsayfasi');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    const builds = () => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('esma-')));
    const [first] = await builds();
    assert.equal(await page.$eval('#update', (e) => e.hidden), true, 'nothing to say at the first visit');

    const sw = readFileSync(join(folder, 'sw.js'), 'utf8');
    writeFileSync(join(folder, 'sw.js'), sw.replace(/const BUILD = '([^']*)'/, (m, id) => `const BUILD = '${id}-next'`));
    events.length = 0;
    await page.reload({ waitUntil: 'load' });
    await screenShown(events, 'Baslangic');
    await page.waitForSelector('#update:not([hidden])', { timeout: 30000 });
    assert.equal(await page.$eval('#update-text', (e) => e.textContent), 'A new version of Esma is ready.');
    assert.equal(await page.$eval('#update-go', (e) => e.textContent), 'Reload');
    assert.deepEqual(await builds(), [first, first + '-next'].sort(), 'the new build is cached beside the running one');

    events.length = 0;
    await Promise.all([page.waitForNavigation({ timeout: 30000 }), page.click('#update-go')]);
    await screenShown(events, 'Baslangic');
    assert.deepEqual(await builds(), [first + '-next'], 'the old build is gone');
    assert.equal(await page.$eval('#update', (e) => e.hidden), true);
  } finally {
    await context.close();
    second.running.kill();
    rmSync(folder, { recursive: true, force: true });
  }
});

// The settings' backup: "Save a backup" downloads the app's JSON, and "Restore a backup" opens
// the page's file picker inside the tap (a phone opens none outside a gesture); the file chosen
// is restored into a fresh store, and a cut one is refused with nothing changed.
test('the settings save a backup as a download and restore one chosen in the picker', async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'esma-downloads-'));
  const settings = ['store int FirstLaunch 1', 'store int Lang 2', 'store int Ayarlar 1', 'store int ilkayarlar 1'];
  const saving = await browser.createBrowserContext();
  try {
    await storeFrom(saving, [...settings, 'store text Esma1 "12-El-Halik"', 'store int Hedefsayi1 33',
                             'progress 12-El-Halik missed']);
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: saving.id });
    const { page, events } = await openTab(saving, '&screen=Ayarlar');
    await screenShown(events, 'Ayarlar');
    await tap(page, where('Ayarlar', 'YedekKaydet'));
    await until('expected a downloaded backup', () => readdirSync(downloads).some((f) => f.endsWith('.json')));
    const [name] = readdirSync(downloads).filter((f) => f.endsWith('.json'));
    assert.match(name, /^esma-backup-\d{4}-\d{2}-\d{2}\.json$/);
    const saved = JSON.parse(readFileSync(join(downloads, name), 'utf8'));
    assert.equal(saved.format, 'esma-backup');
    assert.equal(saved.slots.slot1.Esma1, '12-El-Halik');
    assert.equal(saved.slots.slot1.Hedefsayi1, 33);
    assert.deepEqual(Object.keys(saved.names), ['12-El-Halik']);
    assert.equal(events.filter((e) => e.event === 'backup' && e.action === 'save').length, 1);
    await cdp.detach();
  } finally {
    await saving.close();
  }

  const restoring = await browser.createBrowserContext();
  try {
    await storeFrom(restoring, settings);
    const { page, events } = await openTab(restoring, '&screen=Ayarlar');
    await screenShown(events, 'Ayarlar');
    const button = where('Ayarlar', 'YedekGeriYukle');
    // By a finger, and by a mouse, whose press the page sees too.
    const click = async () => {
      const box = await (await page.$('canvas')).boundingBox();
      await page.mouse.click(box.x + (button.x * box.width) / kDesign.width, box.y + (button.y * box.height) / kDesign.height);
    };
    const choose = async (file, press = () => tap(page, button)) => {
      const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), press()]);
      assert.ok(!chooser.isMultiple());
      await chooser.accept([file]);
    };
    // A cut file first: refused, and nothing written.
    const cut = join(downloads, 'cut.json');
    writeFileSync(cut, readFileSync(join(downloads, readdirSync(downloads)[0])).subarray(0, 200));
    await choose(cut);
    await until('expected the cut file refused', () => events.some((e) => e.event === 'backup-failed'));
    assert.deepEqual(events.filter((e) => e.event === 'backup-failed').map((e) => e.why), ['cut-short']);
    assert.ok(events.some((e) => e.event === 'notice' && e.text === 'This backup is cut short; nothing was changed.'));
    assert.equal(writesOf(events, 'store', 'Esma1').length, 0);

    await new Promise((r) => setTimeout(r, 1000));  // a moment, as a person takes, before a click
    await choose(join(downloads, readdirSync(downloads).find((f) => f.startsWith('esma-backup-'))), click);
    await until('expected the backup restored', () => events.some((e) => e.event === 'backup' && e.action === 'restore'));
    const restored = events.find((e) => e.event === 'backup' && e.action === 'restore');
    assert.equal(restored.slots, 1);
    assert.equal(restored.names, 1);
    assert.deepEqual(writesOf(events, 'store', 'Esma1').map((e) => e.value), ['12-El-Halik']);
    assert.ok(events.some((e) => e.event === 'notice' && e.text === 'Backup restored. Names taken from it: 1; dhikr slots: 1.'));
    // One picker a tap: the app's own call for it, a frame later, found it open.
    assert.equal(events.filter((e) => e.event === 'backup-failed').length, 1);
    await storeWritten(page);
  } finally {
    await restoring.close();
    rmSync(downloads, { recursive: true, force: true });
  }
});

// --- The screen for a screen reader ---------------------------------------------------------

// What Chromium tells a screen reader: the buttons, headings and texts of the page, in order.
async function readerTree(page) {
  const out = [];
  const walk = (node) => {
    if (['button', 'heading', 'StaticText'].includes(node.role) && node.name) out.push({ role: node.role, name: node.name });
    for (const child of node.children || []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  return out;
}
const named = (tree, role) => tree.filter((n) => n.role === role).map((n) => n.name);

async function readingShows(page, words) {
  await page.waitForFunction((w) => Array.from(document.querySelectorAll('#reading > *')).some((e) => e.textContent === w),
    { timeout: 10000 }, words);
}

// The list's boxes, by their words: where the page put them over the canvas.
async function readingBoxes(page) {
  return page.$$eval('#reading > *', (all) => all.map((e) => ({ tag: e.tagName, words: e.textContent, left: e.getBoundingClientRect().left })));
}

// A screen reader activates a button by clicking it.
async function activate(page, words) {
  await page.$$eval('#reading button', (all, w) => all.find((b) => b.textContent === w).click(), words);
}

// What the app did from one screen to the next: the trace's events without their clock.
function eventsBetween(events, screen, next) {
  const from = events.findIndex((e) => e.event === 'screen' && e.name === screen);
  const to = events.findIndex((e) => e.event === 'screen' && e.name === next);
  return events.slice(from + 1, to + 1).map(({ frame, t, ...rest }) => JSON.stringify(rest));
}

test('a screen reader finds the language page\'s five languages as buttons, and one pressed there goes on as a tap on it does', async () => {
  const languages = ['Türkçe', 'English', 'العربية', 'Deutsch', 'Bahasa Indonesia'];
  let read, tapped;
  await inFreshProfile(async (page) => {
    const events = await open(page);
    await screenShown(events, 'ilkdilsayfasi');
    await readingShows(page, 'Bahasa Indonesia');
    const tree = await readerTree(page);
    assert.deepEqual(named(tree, 'button'), languages);
    assert.ok(named(tree, 'heading').length >= 1, 'the page\'s title is a heading');
    assert.deepEqual(await page.$$eval('#reading button', (all) => all.map((b) => b.lang)), ['tr', 'en', 'ar', 'de', 'id'],
      'each language\'s button is read in that language');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the canvas keeps the focus');
    assert.equal(await page.evaluate(() => {
      const r = document.querySelector('#reading button').getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2).id;
    }), 'canvas', 'a touch on a button goes to the canvas, as before');
    await activate(page, 'English');
    await screenShown(events, 'IngilizceTanitimSahnesi');
    read = eventsBetween(events, 'ilkdilsayfasi', 'IngilizceTanitimSahnesi');
  });
  await inFreshProfile(async (page) => {
    const events = await open(page);
    await screenShown(events, 'ilkdilsayfasi');
    await tap(page, designCentre('ilkdilsayfasi', 'Ingilizce'));
    await screenShown(events, 'IngilizceTanitimSahnesi');
    tapped = eventsBetween(events, 'ilkdilsayfasi', 'IngilizceTanitimSahnesi');
  });
  assert.ok(read.some((e) => e.includes('"key":"Lang"')), read.join('\n'));
  assert.deepEqual(read, tapped, 'the same events, in the same order');
});

test('a menu and the tasbih are read in the app\'s language, Arabic rows from the right, and the list follows the count', async () => {
  const context = await browser.createBrowserContext();
  try {
    await storeFrom(context, ['store int FirstLaunch 1', 'store int Lang 2', 'store int Tesbih 1', 'store int ilktesbih 1']);
    let { page, events } = await openTab(context, '&screen=EzberlemeModulleriIngilizce');
    await readingShows(page, 'Back');
    let tree = await readerTree(page);
    assert.equal(named(tree, 'heading')[0], 'Memorise');
    assert.deepEqual(named(tree, 'button').map((b) => b.split(',')[0]),
      ['Back', 'Name Board', 'Name Wheel', 'Pages', 'Name Drum', 'Practice']);
    await activate(page, 'Back');
    await screenShown(events, 'AnaMenuIngilizce');
    await readingShows(page, 'Language: English');
    await page.close();

    ({ page, events } = await openTab(context, '&screen=Tesbih'));
    await readingShows(page, 'Bead: count one');
    tree = await readerTree(page);
    assert.equal(named(tree, 'heading')[0], 'Tasbih');
    for (const b of ['Back', 'Sound on', 'Free Counter', 'Tasbih after Prayer', 'Empty dhikr slot']) assert.ok(named(tree, 'button').includes(b), b);
    await activate(page, 'Bead: count one');
    await activate(page, 'Bead: count one');
    await page.waitForFunction(() => Array.from(document.querySelectorAll('#reading p')).some((p) => p.textContent === '2'), { timeout: 10000 });
    assert.equal(events.filter((e) => e.event === 'trigger' && e.name === 'Tiklandi').length, 2, 'two taps of the bead');
    await page.close();
  } finally {
    await context.close();
  }
  const arabic = await browser.createBrowserContext();
  try {
    await storeFrom(arabic, ['store int FirstLaunch 1', 'store int Lang 3', 'store int Tesbih 1', 'store int ilktesbih 1']);
    const menu = (await openTab(arabic, '&screen=EzberlemeModulleriArapca')).page;
    await readingShows(menu, 'رجوع');
    const entries = await readingBoxes(menu);
    assert.deepEqual(entries.slice(0, 2).map((b) => [b.tag, b.words]), [['BUTTON', 'رجوع'], ['H1', 'احفظ']]);
    assert.ok(entries[0].left > entries[1].left, 'back, at the right, is read first');
    assert.deepEqual(named(await readerTree(menu), 'button').slice(1).map((b) => b.split('،')[0]),
      ['لوحة الأسماء', 'عجلة الأسماء', 'الصفحات', 'أسطوانة الأسماء', 'تمرين']);
    await menu.close();
    const { page } = await openTab(arabic, '&screen=Tesbih');
    await readingShows(page, 'المسبحة');
    const boxes = await readingBoxes(page);
    assert.deepEqual(boxes.slice(0, 3).map((b) => [b.tag, b.words]), [['BUTTON', 'رجوع'], ['H1', 'المسبحة'], ['BUTTON', 'الصوت مُشغَّل']]);
    assert.ok(boxes[0].left > boxes[1].left && boxes[1].left > boxes[2].left, 'the top row read from the right');
    const slots = boxes.filter((b) => b.words === 'خانة ذكر فارغة');
    assert.equal(slots.length, 3);
    assert.ok(slots[0].left > slots[1].left && slots[1].left > slots[2].left, 'the slots read from the right');
    assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
    await page.close();
  } finally {
    await arabic.close();
  }
});

// Lighthouse at its mobile settings (a mid phone's 4× slower CPU on a slow 4G link, simulated),
// run once for both of its categories.
let lighthouseRun;
const lighthouseScores = () => (lighthouseRun ??= audit(address));

test('Lighthouse at mobile settings finds the page accessible: at least 90', async () => {
  const scores = await lighthouseScores();
  assert.equal(scores.runtimeError, undefined, 'Lighthouse loaded the page');
  assert.ok(scores.accessibility >= 90, `accessibility ${scores.accessibility}: ${scores.shortOf.join('; ')}`);
});

// A score of times: measured beside an older build by tests/web/figures.mjs, and reported here.
test('Lighthouse at mobile settings finds the page fast: at least 90', {
  todo: 'a timing: a shared machine moves it either side of 90, the start\'s tasks (the app\'s construction, its first texts and frame, the store\'s opening) each a little long in its simulation',
}, async () => {
  const scores = await lighthouseScores();
  assert.ok(scores.performance >= 90, `performance ${scores.performance}: ${scores.shortOf.join('; ')}`);
});
