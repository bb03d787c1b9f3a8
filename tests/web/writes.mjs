// What a count on the tasbih writes to IndexedDB, in Debian's Chromium, for each site given
// side by side (default: build/web/site; name an earlier build's site first to compare):
//   node tests/web/writes.mjs [SITE…]
// In each, a store with a slot chosen takes 1,000 counts, one at a time; then 20 more, each
// synced alone, give the bytes handed to IndexedDB's put per count and the time of its sync.
// The native app's runner (ESMA_APP, default build/release/esma) makes the store and says
// where the slot's button is.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { chromium } from './chromium.mjs';
import { bytesPerCount, count, countPuts, synced } from './storeWrites.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const sites = process.argv.length > 2 ? process.argv.slice(2).map((s) => resolve(s)) : [join(root, 'build', 'web', 'site')];
const nativeApp = process.env.ESMA_APP || join(root, 'build', 'release', 'esma');
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const kStore = ['store int FirstLaunch 1', 'store int Lang 2', 'store text Esma1 "12-El-Halik"',
                'store int Hedefsayi1 100000', 'store int Carisayi1 0'];
const work = mkdtempSync(join(tmpdir(), 'esma-writes-'));

function runner(script) {
  return execFileSync(nativeApp, ['--headless', '--script', '-', '--data-dir', join(work, 'native')], { input: script, encoding: 'utf8' });
}

// The store's file as the native app writes it, and the slot button's centre in design pixels from the top.
runner(kStore.join('\n') + '\n');
const storeFiles = readdirSync(join(work, 'native')).filter((f) => f.startsWith('settings.db'))
  .map((f) => [f, readFileSync(join(work, 'native', f)).toString('base64')]);
const [bx, by] = JSON.parse(runner('restart Tesbih\ndump Button1\n').split('\n')[0]).screen;
const button = { x: bx, y: 1920 - by };

async function serve(folder) {
  const running = spawn('node', [join(root, 'web', 'serve.mjs'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const at = await new Promise((done) => running.stdout.on('data', (d) => {
    const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
    if (m) done(m[0]);
  }));
  return { running, at };
}

async function shown(events, screen) {
  const end = Date.now() + 60000;
  while (!events.some((e) => e.event === 'screen' && e.name === screen)) {
    if (Date.now() > end) throw new Error(`${screen} does not show`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Each sync's time, from the page's call to its answer.
const timeSyncs = () => {
  window.syncMs = [];
  const sync = FS.syncfs;
  FS.syncfs = (populate, callback) => {
    const start = performance.now();
    sync(populate, (error) => {
      window.syncMs.push(performance.now() - start);
      callback(error);
    });
  };
};

async function measure(site, browser) {
  const { running, at } = await serve(site);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const events = [];
    page.on('console', (m) => {
      if (m.text().startsWith('{')) try { events.push(JSON.parse(m.text())); } catch {}
    });
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(countPuts);
    await page.goto(at + '?trace', { waitUntil: 'load' });
    await shown(events, 'ilkdilsayfasi');
    await synced(page);
    await page.evaluate((files) => new Promise((done, fail) => {
      for (const side of ['-wal', '-shm', '-journal']) {
        try { FS.unlink('/store/settings.db' + side); } catch (e) {}
      }
      for (const [name, data] of files) FS.writeFile('/store/' + name, Uint8Array.from(atob(data), (c) => c.charCodeAt(0)));
      FS.syncfs(false, (error) => (error ? fail(error) : done()));
    }), storeFiles);
    await page.goto(at + '?trace&screen=Tesbih', { waitUntil: 'load' });
    await shown(events, 'Tesbih');
    await page.evaluate(timeSyncs);
    const box = await (await page.$('canvas')).boundingBox();
    await page.touchscreen.tap(box.x + (button.x * box.width) / 1080, box.y + (button.y * box.height) / 1920);
    const first = await bytesPerCount(page, events, 20);
    await count(page, events, 1000);
    await synced(page);
    const syncsBefore = (await page.evaluate(() => window.syncMs)).length;
    const after = await bytesPerCount(page, events, 20);
    const ms = (await page.evaluate(() => window.syncMs)).slice(syncsBefore).sort((a, b) => a - b);
    return { first, after, syncMs: ms[Math.floor(ms.length / 2)] };
  } finally {
    await context.close();
    running.kill();
  }
}

const browser = await puppeteer.launch({
  executablePath: chromium(), headless: true, userDataDir: join(work, 'profile'),
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
});
const rows = [];
try {
  for (const site of sites) rows.push([site, await measure(site, browser)]);
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
console.log('| site | written per count, counts 1–20 | written per count after 1,000 counts | its sync (median) |\n|---|---|---|---|');
for (const [site, r] of rows) console.log(`| ${site} | ${kb(r.first)} | ${kb(r.after)} | ${r.syncMs.toFixed(1)} ms |`);
