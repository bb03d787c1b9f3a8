// The browser build's figures, in Debian's Chromium at a phone's viewport, against the site
// served by web/serve.mjs on 127.0.0.1 (run ./run --web --build-only first):
//   node tests/web/figures.mjs
// the bytes a first visit transfers (counted by the server, the service worker's caching
// included), the first frame on a first visit at 20 Mbit/s with 40 ms latency and on a second
// visit offline, the main-thread time of a frame while the drum is dragged, and the page's
// memory (wasm and JavaScript heaps) on each module screen.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { chromium } from './chromium.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = join(root, 'build', 'web', 'site');
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const work = mkdtempSync(join(tmpdir(), 'esma-figures-'));
const serverLog = join(work, 'served.log');

const server = spawn('node', [join(root, 'web', 'serve.mjs'), site, '0'], {
  stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ESMA_SERVE_LOG: serverLog } });
const address = await new Promise((resolve) => server.stdout.on('data', (d) => {
  const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
  if (m) resolve(m[0]);
}));
const browser = await puppeteer.launch({
  executablePath: chromium(), headless: true, userDataDir: join(work, 'profile'),
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const served = () => (existsSync(serverLog) ? readFileSync(serverLog, 'utf8') : '').split('\n').filter(Boolean)
  .reduce((sum, line) => sum + Number(line.split(' ')[2]), 0);

// Each animation-frame callback timed, before the app's script loads: the main thread's work a frame.
const timeFrames = () => {
  const raf = window.requestAnimationFrame.bind(window);
  window.esmaFrameMs = [];
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    callback(t);
    window.esmaFrameMs.push(performance.now() - start);
  });
};

async function firstFrame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.esmaFirstFrame !== undefined, { timeout: 120000 });
  return page.evaluate(() => window.esmaFirstFrame);
}

const rows = [];
try {
  // First visit, on a 20 Mbit/s link with 40 ms latency.
  let page = await browser.newPage();
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: (20e6 / 8), uploadThroughput: (5e6 / 8) });
  const first = await firstFrame(page, address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(3000);  // the worker caches the build
  rows.push(['bytes transferred on the first visit', `${(served() / 1e6).toFixed(2)} MB`, '≤ 5 MB']);
  rows.push(['first frame, first visit at 20 Mbit/s and 40 ms', `${(first / 1000).toFixed(2)} s`, '≤ 2.5 s']);
  await page.close();

  // Second visit, offline.
  page = await browser.newPage();
  await page.setViewport(phone);
  await page.setOfflineMode(true);
  const again = await firstFrame(page, address);
  rows.push(['first frame, second visit offline', `${(again / 1000).toFixed(2)} s`, '≤ 1 s']);
  await page.close();

  // The drum dragged up and down for three seconds.
  page = await browser.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(timeFrames);
  await firstFrame(page, address + '?screen=Taslizemin');
  await sleep(1500);
  const box = await (await page.$('canvas')).boundingBox();
  const x = box.x + box.width / 2, y = box.y + box.height * 0.6;
  const input = await page.createCDPSession();
  await page.evaluate(() => { window.esmaFrameMs.length = 0; });
  await input.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  for (let i = 0; i < 180; ++i) {
    const dy = Math.sin(i / 15) * box.height * 0.15;
    await input.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: y + dy }] });
    await sleep(16);
  }
  await input.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const times = (await page.evaluate(() => window.esmaFrameMs)).sort((a, b) => a - b);
  const mean = times.reduce((a, b) => a + b, 0) / times.length;
  const p95 = times[Math.floor(times.length * 0.95)];
  rows.push(['main-thread time a frame, drum dragged', `${mean.toFixed(2)} ms (95%: ${p95.toFixed(2)} ms, ${times.length} frames)`, '≤ 2 ms']);
  await page.close();

  // Memory on each module screen, after it has settled.
  let most = { mb: 0, screen: '' };
  for (const screen of ['Petek', 'Simit', 'Taslizemin', 'Sayac', 'KolayTest', 'Tesbih', 'TesbihSecmeDeneme']) {
    page = await browser.newPage();
    await page.setViewport(phone);
    await firstFrame(page, address + '?screen=' + screen);
    await sleep(2500);
    const metrics = await (await page.createCDPSession()).send('Performance.enable').then(() => page.metrics());
    const wasm = await page.evaluate(() => (typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : 0));
    const mb = (wasm + metrics.JSHeapUsedSize) / 1e6;
    if (mb > most.mb) most = { mb, screen };
    await page.close();
  }
  rows.push(['the page\'s memory (wasm + JS heap), most', `${most.mb.toFixed(1)} MB on ${most.screen}`, '≤ 150 MB']);
} finally {
  await browser.close();
  server.kill();
  rmSync(work, { recursive: true, force: true });
}
console.log('| figure | measured | goal |\n|---|---|---|');
for (const [what, value, goal] of rows) console.log(`| ${what} | ${value} | ${goal} |`);
