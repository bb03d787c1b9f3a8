// What a learner meets first, in each engine a phone's browser is built on: Chromium, Firefox ESR
// and WebKitGTK (Safari's engine), all Debian's. One table of cases, run in every engine through
// the drivers of engines.mjs, the app's trace read from the console (?trace) as in
// browser.test.mjs, which tries these and the rest in Chromium. So by default the table runs in
// Firefox and WebKitGTK; ESMA_ENGINES=Chromium,Firefox,WebKitGTK runs it in all three.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { kEngines, withConsoleKept } from './engines.mjs';
import { designCentre, kDesign, putStore, serve, site, storeFiles } from './site.mjs';

const positions = new Map();
function where(screen, object, store = []) {
  const key = [screen, object, ...store].join('/');
  if (!positions.has(key)) positions.set(key, designCentre(screen, object, store));
  return positions.get(key);
}

async function until(what, check, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) assert.fail(typeof what === 'function' ? await what() : what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const screensOf = (events) => events.filter((e) => e.event === 'screen').map((e) => e.name);
const writesOf = (events, key) => events.filter((e) => e.event === 'store' && e.key === key).map((e) => e.value);

// The screen is open and on the page: a first screen is traced as it opens, a few tasks before
// the app's window takes any input and draws it.
async function screenShown(tab, name) {
  await until(async () => `expected screen ${name}, saw ${screensOf(await tab.trace()).join(', ') || 'none'}`,
              async () => screensOf(await tab.trace()).includes(name) &&
                          tab.evaluate(() => window.esmaFirstFrame !== undefined).catch(() => false));
}

// A tap on the canvas at a point of the design, from the top left.
async function tapDesign(tab, point) {
  const box = await tab.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  await tab.tap(box.x + (point.x * box.width) / kDesign.width, box.y + (point.y * box.height) / kDesign.height);
}

// The store's writes have reached IndexedDB: the sync each write starts has ended.
async function storeWritten(tab) {
  await until('the store was not written to IndexedDB', () => tab.evaluate(() => !Module.storeSyncing && !Module.storeDirty), 10);
}

// A first launch that chooses Turkish, written through to IndexedDB.
async function chooseTurkish(tab, at) {
  await tab.goto(at + '?trace');
  await screenShown(tab, 'ilkdilsayfasi');
  await tapDesign(tab, where('ilkdilsayfasi', 'Turkce'));
  await screenShown(tab, 'TurkceTanitimSahnesi');
  await until('the language is stored', async () => writesOf(await tab.trace(), 'Lang').length === 1);
  assert.deepEqual(writesOf(await tab.trace(), 'Lang'), [1]);
  await storeWritten(tab);
}

const audioState = (tab) => tab.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));

// The tasbih's second slot about to be set up, its Name picked: the picker shows its target.
const pickerStore = ['store int FirstLaunch 1', 'store int Lang 2', 'store int Tesbih 1', 'store int ilktesbih 1'];

async function toThePicker(tab, at) {
  await tab.goto(at + '?trace');
  await screenShown(tab, 'ilkdilsayfasi');
  await storeWritten(tab);
  await tab.evaluate(putStore, storeFiles(pickerStore));
  await tab.goto(at + '?trace&screen=Tesbih');
  await screenShown(tab, 'Tesbih');
  assert.equal(await tab.evaluate(() => !!Module.storeHeldElsewhere), false, 'the reloaded page keeps the store');
  await tapDesign(tab, where('Tesbih', 'Ayar2'));
  await screenShown(tab, 'TesbihSecmeDeneme');
  await tapDesign(tab, where('TesbihSecmeDeneme', '3-Er-Rahim', pickerStore));
  await until('the Name is picked', async () => (await tab.trace()).some((e) => e.event === 'picture' && e.name === '3-Er-Rahim'));
  await until('a box over the target', () => tab.evaluate(() => document.querySelectorAll('#fields input').length === 1), 10);
}

const focusedBox = (tab) => tab.evaluate(() => {
  const e = document.activeElement;
  return e.tagName === 'INPUT' ? { inputMode: e.inputMode, value: e.value } : null;
});

// Each case runs in a profile of its own, given the engine's description, the tab, the address
// the build is served at and the folder served there. Its name may say how the engine touches.
const tapped = (engine) => (engine.touch ? 'a tap' : 'a click (its WebDriver has no finger)');

const kCases = [
  {
    what: (engine) => `the first launch reaches the language page, and ${tapped(engine)} on a language its intro`,
    run: async (engine, tab, at) => chooseTurkish(tab, at),
  },
  {
    what: 'a reload goes straight to the stored language and its menu',
    run: async (engine, tab, at) => {
      await chooseTurkish(tab, at);
      await tab.reload();
      await screenShown(tab, 'AnaMenuTurkce');
      assert.ok(!screensOf(await tab.trace()).includes('ilkdilsayfasi'), 'not the language page again');
    },
  },
  {
    what: 'with the server stopped, a reload still starts, on the stored language: the service worker serves the build',
    run: async (engine, tab, at, folder) => {
      const own = await serve(folder);  // an origin of its own, that the case can stop
      try {
        await chooseTurkish(tab, own.at);
        await until('the service worker controls the page', () => tab.evaluate(() => navigator.serviceWorker.controller !== null));
      } finally {
        own.running.kill();
      }
      await new Promise((resolve) => (own.running.exitCode !== null ? resolve() : own.running.on('exit', resolve)));
      await tab.reload();
      await screenShown(tab, 'AnaMenuTurkce');
    },
  },
  {
    what: (engine) => `the sound runs once the first gesture has come: ${tapped(engine)}`,
    run: async (engine, tab, at) => {
      await tab.goto(at + '?trace');
      await screenShown(tab, 'GirisSahnesi');
      assert.equal(await audioState(tab), 'none', 'no sound context before a gesture');
      await tapDesign(tab, { x: 540, y: 960 });
      await until(async () => `the sound is ${await audioState(tab)} after the tap`, async () => (await audioState(tab)) === 'running', 5);
    },
  },
  {
    what: 'the Back key on a main menu shows the closed page, whose button starts the app again',
    run: async (engine, tab, at) => {
      await tab.goto(at + '?trace&screen=AnaMenuTurkce');
      await screenShown(tab, 'AnaMenuTurkce');
      await tab.press('Escape');
      await until('the closed page shows', () => tab.evaluate(() => !document.getElementById('closed').hidden), 10);
      assert.ok((await tab.trace()).some((e) => e.event === 'quit'), 'the app quit');
      tab.forget();
      await tab.click('#again');
      await screenShown(tab, 'AnaMenuTurkce');
      assert.equal(await tab.evaluate(() => document.getElementById('closed').hidden), true);
    },
  },
  {
    // A phone raises its keyboard for the page's box over the field, focused by the tap; a mouse
    // focuses none, and at a desk the keys go to the app through SDL. Where the driver has no
    // finger (WebKitGTK), a click and keys take the desk's way, and then WebDriver types into
    // the box (focusing it as a tap would on a phone): WebKit's own path from a box to the app.
    what: (engine) => (engine.touch
      ? 'a tap on the picker\'s target focuses a number box, and digits typed into it reach the app'
      : 'a click on the picker\'s target (its WebDriver has no finger) focuses no box; digits typed, then typed into the box, reach the app'),
    run: async (engine, tab, at) => {
      await toThePicker(tab, at);
      await tapDesign(tab, where('TesbihSecmeDeneme', 'Hedef'));
      if (engine.touch) {
        assert.deepEqual(await focusedBox(tab), { inputMode: 'numeric', value: '' });
        await tab.type('12');
      } else {
        assert.equal(await focusedBox(tab), null, 'a click focuses no box');
        await tab.type('1');
        await until('the box follows the app\'s field', () => tab.evaluate(() => document.querySelector('#fields input').value === '1'), 5);
        await tab.typeInto('#fields input', '2');
      }
      await until(async () => `the box reads ${JSON.stringify(await focusedBox(tab))}`, async () => (await focusedBox(tab))?.value === '12', 5);
      await tab.press('Enter');
      await until(async () => `expected the tasbih again, saw ${screensOf(await tab.trace()).join(', ')}`,
                  async () => screensOf(await tab.trace()).at(-1) === 'Tesbih');
      assert.deepEqual(writesOf(await tab.trace(), 'Hedefsayi2'), [12]);
    },
  },
];

const chosen = (process.env.ESMA_ENGINES || 'Firefox,WebKitGTK').split(',');
const unknown = chosen.filter((name) => !kEngines.some((e) => e.name === name));
if (unknown.length) throw new Error(`ESMA_ENGINES names no engine: ${unknown.join(', ')} (${kEngines.map((e) => e.name).join(', ')})`);
for (const engine of kEngines.filter((e) => chosen.includes(e.name))) {
  describe(engine.name, () => {
    let running, server, served;
    before(async () => {
      served = engine.consoleKept ? withConsoleKept(site) : { folder: site, remove: () => {} };
      server = await serve(served.folder);
      running = await engine.launch();
    });
    after(async () => {
      await running?.close();
      server?.running.kill();
      served?.remove();
    });
    for (const c of kCases) {
      test(`${engine.name}: ${typeof c.what === 'function' ? c.what(engine) : c.what}`, async () => {
        const tab = await running.newTab();
        try {
          await c.run(engine, tab, server.at, served.folder);
        } finally {
          await tab.close();
        }
      });
    }
  });
}
