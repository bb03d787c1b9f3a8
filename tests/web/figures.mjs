// The browser build's figures, in Debian's Chromium at a phone's viewport, against a site
// served by web/serve.mjs on 127.0.0.1 (run ./run --web --build-only first):
//   node tests/web/figures.mjs [SITE] [--against BASELINE-SITE] [--skip KIND,…]
// With a baseline (another build's site folder, say an older commit's), each figure is measured
// for both in the same run, one after the other, and shown side by side. The first frames are
// medians of 3 visits, each first visit in a fresh profile; a second visit is timed in a tab
// that DevTools records nothing of (secondVisit).
//   bytes      what a first visit transfers (counted by the server, the service worker's caching
//              included), and the first frame on a desktop CPU: of a first visit at 20 Mbit/s and
//              40 ms and of a second visit offline
//   frames     the first frame with the CPU 4× slower: of a first visit at 20 Mbit/s and 40 ms
//              and at 1.6 Mbit/s and 150 ms, and of a second visit online and offline
//   drag       the main-thread time of a frame while the drum is dragged
//   memory     the page's memory (wasm and JavaScript heaps) on each module screen
//   idle       the main thread's share of one core over 10 idle seconds on each module screen
//   lighthouse Lighthouse's performance and accessibility scores at its mobile settings
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { chromium } from './chromium.mjs';
import { audit } from './lighthouse.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const argv = process.argv.slice(2);
const option = (name) => {
  const at = argv.indexOf(name);
  return at < 0 ? undefined : argv.splice(at, 2)[1];
};
const baseline = option('--against');
const skipped = new Set((option('--skip') || '').split(',').filter(Boolean));
const sites = [...(baseline ? [resolve(baseline)] : []), resolve(argv[0] || join(root, 'build', 'web', 'site'))];

const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const kMidPhone = 4;  // CPU slowdown
const kFast = { download: 20e6 / 8, upload: 5e6 / 8, latency: 40 };
const kSlow = { download: 1.6e6 / 8, upload: 0.75e6 / 8, latency: 150 };
const kModules = { wheel: 'Simit', board: 'Petek', drum: 'Taslizemin', tasbih: 'Tesbih', tests: 'KolayTest', review: 'Tekrar' };
const kRuns = 3;
const work = mkdtempSync(join(tmpdir(), 'esma-figures-'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// A site's server; `stop` and `start` take it off the link and back on the same port (a
// second visit offline, as a phone with no network would make it).
async function serve(folder, log, port = '0') {
  const server = spawn('node', [join(root, 'web', 'serve.mjs'), folder, port], {
    stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ESMA_SERVE_LOG: log } });
  const at = await new Promise((done) => server.stdout.on('data', (d) => {
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
    if (m) done(m[0]);
  }));
  const served = () => (existsSync(log) ? readFileSync(log, 'utf8') : '').split('\n').filter(Boolean)
    .reduce((sum, line) => sum + Number(line.split(' ')[2]), 0);
  const site = { server, at, served };
  site.stop = () => new Promise((done) => { site.server.once('exit', done); site.server.kill(); });
  site.start = async () => { site.server = (await serve(folder, log, new URL(at).port)).server; };
  return site;
}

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
  await page.goto(url, { waitUntil: 'load', timeout: 120000 });
  await page.waitForFunction(() => window.esmaFirstFrame !== undefined, { timeout: 120000 });
  return page.evaluate(() => window.esmaFirstFrame);
}

// A page of a context, on a phone's viewport, with that CPU and network.
async function phonePage(context, { cpu = 1, net = null } = {}) {
  const page = await context.newPage();
  await page.setViewport(phone);
  if (cpu !== 1) await page.emulateCPUThrottling(cpu);
  if (net) await page.emulateNetworkConditions(net);
  return page;
}

// The service worker has cached the build and controls the page.
async function offline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
}

// A second visit's first frame, in a tab of the context that DevTools only sizes, slows and asks
// for the time: a puppeteer page would turn on DevTools' network and console records, which
// capture the script's stack at each request, and poll for the frame at every display frame,
// work a phone does not do. A second visit needs no network (the worker answers from its cache);
// offline, the site's server is stopped meanwhile.
async function secondVisit(browser, context, site, { cpu = 1, offline = false } = {}) {
  const control = await browser.target().createCDPSession();
  if (offline) await site.stop();
  try {
    const { targetId } = await control.send('Target.createTarget', { url: 'about:blank', browserContextId: context.id });
    const { sessionId } = await control.send('Target.attachToTarget', { targetId, flatten: true });
    const tab = control.connection().session(sessionId);
    await tab.send('Emulation.setDeviceMetricsOverride', { width: phone.width, height: phone.height,
      deviceScaleFactor: phone.deviceScaleFactor, mobile: true });
    if (cpu !== 1) await tab.send('Emulation.setCPUThrottlingRate', { rate: cpu });
    await tab.send('Page.navigate', { url: site.at });
    for (let waited = 0; waited < 120000; waited += 50) {
      await sleep(50);
      const { result } = await tab.send('Runtime.evaluate', { expression: 'window.esmaFirstFrame', returnByValue: true })
        .catch(() => ({ result: {} }));  // between documents
      if (result.value !== undefined) {
        await control.send('Target.closeTarget', { targetId });
        return result.value;
      }
    }
    throw new Error('no first frame on a second visit');
  } finally {
    await control.detach();
    if (offline) await site.start();
  }
}

// One first visit in a fresh profile and, in the same profile, the second visits.
async function visits(browser, site, net) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context, { cpu: kMidPhone, net });
    const first = await firstFrame(page, site.at);
    await offline(page);
    await page.close();
    const online = await secondVisit(browser, context, site, { cpu: kMidPhone });
    const off = await secondVisit(browser, context, site, { cpu: kMidPhone, offline: true });
    return { first, online, off };
  } finally {
    await context.close();
  }
}

async function bytesAndDesktop(browser, site) {
  const context = await browser.createBrowserContext();
  try {
    const before = site.served();
    const page = await phonePage(context, { net: kFast });
    const first = await firstFrame(page, site.at);
    await offline(page);
    await sleep(1000);  // what the page fetches after the first frame, and the worker's revalidations
    const bytes = site.served() - before;
    await page.close();
    const again = await secondVisit(browser, context, site, { offline: true });
    return { bytes, first, again };
  } finally {
    await context.close();
  }
}

async function drumDragged(browser, site) {
  const page = await phonePage(browser.defaultBrowserContext());
  await page.evaluateOnNewDocument(timeFrames);
  await firstFrame(page, site.at + '?screen=Taslizemin');
  await sleep(4000);  // the screen's opening moves, the sounds' package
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
  await page.close();
  return { mean: times.reduce((a, b) => a + b, 0) / times.length, p95: times[Math.floor(times.length * 0.95)], n: times.length };
}

async function memory(browser, site) {
  let most = { mb: 0, screen: '' };
  for (const screen of [...Object.values(kModules), 'Sayac', 'TesbihSecmeDeneme']) {
    const page = await phonePage(browser.defaultBrowserContext());
    await firstFrame(page, site.at + '?screen=' + screen);
    await sleep(2500);
    const metrics = await page.metrics();
    const wasm = await page.evaluate(() => (typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : 0));
    const mb = (wasm + metrics.JSHeapUsedSize) / 1e6;
    if (mb > most.mb) most = { mb, screen };
    await page.close();
  }
  return most;
}

// The main thread's task time over 10 s on a screen left alone once it has settled.
async function idleShare(browser, site, screen) {
  const page = await phonePage(browser.defaultBrowserContext());
  await firstFrame(page, site.at + '?screen=' + screen);
  await sleep(4000);  // the screen's opening moves, the sounds' package
  const busy = async () => (await page.metrics()).TaskDuration;
  const start = await busy();
  await sleep(10000);
  const share = (await busy()) - start;
  await page.close();
  return share / 10;
}

const s = (ms) => `${(ms / 1000).toFixed(2)} s`;
const figures = [];  // [what, goal, value per site]
function put(what, goal, values) { figures.push([what, goal, values]); }

const browser = await puppeteer.launch({
  executablePath: chromium(), headless: true, userDataDir: join(work, 'profile'),
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
});
const served = await Promise.all(sites.map((folder, i) => serve(folder, join(work, `served-${i}.log`))));
try {
  // Every figure for each site in turn, so that both meet the machine in the same state.
  const each = async (measure) => {
    const out = [];
    for (const site of served) out.push(await measure(site));
    return out;
  };
  if (!skipped.has('bytes')) {
    const runs = served.map(() => []);
    for (let r = 0; r < kRuns; ++r) (await each((site) => bytesAndDesktop(browser, site))).forEach((d, i) => runs[i].push(d));
    put('bytes transferred on the first visit', '≤ 5 MB', runs.map((v) => `${(median(v.map((d) => d.bytes)) / 1e6).toFixed(2)} MB`));
    put('first frame, first visit, 20 Mbit/s and 40 ms', '≤ 2.5 s', runs.map((v) => s(median(v.map((d) => d.first)))));
    put('first frame, second visit offline', '≤ 1 s', runs.map((v) => s(median(v.map((d) => d.again)))));
  }
  if (!skipped.has('frames')) {
    for (const [net, name, goal] of [[kFast, '20 Mbit/s and 40 ms', '≤ 2.5 s'], [kSlow, '1.6 Mbit/s and 150 ms', '≤ 8 s']]) {
      const runs = served.map(() => []);
      for (let r = 0; r < kRuns; ++r) {
        const once = await each((site) => visits(browser, site, net));
        once.forEach((v, i) => runs[i].push(v));
      }
      put(`CPU 4×: first frame, first visit, ${name}`, goal, runs.map((v) => s(median(v.map((x) => x.first)))));
      if (net === kFast) {
        put('CPU 4×: first frame, second visit online', '≤ 1 s', runs.map((v) => s(median(v.map((x) => x.online)))));
        put('CPU 4×: first frame, second visit offline', '≤ 1 s', runs.map((v) => s(median(v.map((x) => x.off)))));
      }
    }
  }
  if (!skipped.has('drag')) {
    const drag = await each((site) => drumDragged(browser, site));
    put('main-thread time a frame, drum dragged', '≤ 2 ms',
        drag.map((d) => `${d.mean.toFixed(2)} ms (95%: ${d.p95.toFixed(2)} ms, ${d.n} frames)`));
  }
  if (!skipped.has('memory')) {
    const most = await each((site) => memory(browser, site));
    put('the page\'s memory (wasm + JS heap), most', '≤ 150 MB', most.map((m) => `${m.mb.toFixed(1)} MB on ${m.screen}`));
  }
  if (!skipped.has('idle')) {
    for (const [module, screen] of Object.entries(kModules)) {
      const share = await each((site) => idleShare(browser, site, screen));
      put(`main thread idle on the ${module} (${screen}), share of a core over 10 s`, '≤ 2%',
          share.map((x) => `${(x * 100).toFixed(2)}%`));
    }
  }
  if (!skipped.has('lighthouse')) {
    const scores = await each((site) => audit(site.at));
    put('Lighthouse (mobile) performance / accessibility', '≥ 90 / ≥ 90',
        scores.map((c) => `${c.performance} / ${c.accessibility} (TBT ${Math.round(c.tbt)} ms)`));
  }
} finally {
  await browser.close();
  for (const site of served) site.server.kill();
  rmSync(work, { recursive: true, force: true });
}
const heads = baseline ? ['before', 'after'] : ['measured'];
console.log(`| figure | ${heads.join(' | ')} | goal |\n|---|${heads.map(() => '---|').join('')}---|`);
for (const [what, goal, values] of figures) console.log(`| ${what} | ${values.join(' | ')} | ${goal} |`);
