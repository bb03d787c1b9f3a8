// The three engines a phone's browser is built on, each behind one small interface, so that a
// test is written once and runs in all: Chromium and Firefox through puppeteer-core (DevTools and
// WebDriver BiDi), WebKitGTK through its WebDriver over plain HTTP, its MiniBrowser in a virtual
// display. Every engine is Debian's; one that is missing is an error, not a skip (scripts/setup
// --test installs them).
//
// A tab is a page in a profile of its own:
//   goto(url), reload()        load, and start its trace afresh
//   trace()                    the app's trace events (?trace) since then, as they come
//   forget()                   start counting them afresh
//   evaluate(fn, ...args)      fn's value in the page (a promise is waited for)
//   tap(x, y)                  a real tap at the viewport's point: a finger where the driver has
//                              one, else a mouse click (engine.touch says which)
//   press(key), type(text)     real key presses: 'Escape', 'Enter', 'Backspace', or text
//   click(selector)            a real click on an element of the page
//   typeInto(selector, text)   real key presses into an element of the page, focused by the driver
//   close()
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, existsSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { chromium, onPath } from './chromium.mjs';
import { phone, traceEvent } from './site.mjs';

const kChromiumArgs = ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                       '--autoplay-policy=user-gesture-required'];

function firefox() {
  const found = process.env.FIREFOX || onPath(['firefox-esr', 'firefox']);
  if (!found) throw new Error('no Firefox on the PATH (firefox-esr, firefox); scripts/setup --test installs it, or set FIREFOX');
  return found;
}

// Debian ships the MiniBrowser with WebKitGTK's library, in its multiarch folder.
function miniBrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const lib of ['/usr/lib', '/usr/libexec']) {
    const dirs = [lib, ...(existsSync(lib) ? readdirSync(lib).map((d) => join(lib, d)) : [])];
    for (const dir of dirs) {
      for (const api of ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']) {
        if (existsSync(join(dir, api, 'MiniBrowser'))) return join(dir, api, 'MiniBrowser');
      }
    }
  }
  throw new Error('no MiniBrowser of WebKitGTK (webkit2gtk-driver brings it); scripts/setup --test installs it, or set MINIBROWSER');
}

// --- Chromium and Firefox: puppeteer-core ---------------------------------------------------

function puppeteerEngine(options) {
  return async () => {
    const browser = await puppeteer.launch({ headless: true, ...options() });
    return {
      newTab: () => puppeteerTab(browser),
      close: () => browser.close(),
    };
  };
}

async function puppeteerTab(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  const events = [];
  page.on('console', (m) => {
    const e = traceEvent(m.text());
    if (e) events.push(e);
  });
  return {
    goto: async (url) => { events.length = 0; await page.goto(url, { waitUntil: 'load' }); },
    reload: async () => { events.length = 0; await page.reload({ waitUntil: 'load' }); },
    trace: async () => events,
    forget: () => { events.length = 0; },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    tap: (x, y) => page.touchscreen.tap(x, y),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    click: (selector) => page.click(selector),
    typeInto: (selector, text) => page.type(selector, text),
    close: () => context.close(),
  };
}

// --- WebKitGTK: WebDriver over HTTP ---------------------------------------------------------

// An X server of our own, on the first free display, so that a machine without one (CI) and a
// desk with one run the MiniBrowser alike, unseen. It must not reset when the last window
// closes, or the next session's browser finds no display while it does.
async function startXvfb() {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
                  { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let said = '';
  x.stderr.on('data', (d) => { said += d; });
  const display = await new Promise((resolve, reject) => {
    x.stdio[3].on('data', (d) => resolve(':' + String(d).trim()));
    x.on('error', (e) => reject(new Error('Xvfb did not start (the xvfb package): ' + e.message)));
    x.on('exit', () => reject(new Error('Xvfb stopped: ' + said)));
  });
  return { x, display };
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

const kKeys = { Escape: '\uE00C', Enter: '\uE007', Backspace: '\uE003' };

// The app's trace is on the console, which WebDriver does not read: the page as served to WebKit
// first keeps each console line for the test to fetch, as a preload script does for the others.
const kKeepConsole = '<script>window.consoleLines = []; (function () { var log = console.log;'
  + ' console.log = function () { window.consoleLines.push(Array.prototype.join.call(arguments, " "));'
  + ' return log.apply(console, arguments); }; })();</script>';

// A copy of the site whose page keeps its console lines; the rest are links to the build's files.
export function withConsoleKept(folder) {
  const copy = mkdtempSync(join(tmpdir(), 'esma-site-webkit-'));
  for (const f of readdirSync(folder)) if (f !== 'index.html') symlinkSync(join(folder, f), join(copy, f));
  const page = readFileSync(join(folder, 'index.html'), 'utf8');
  if (!page.includes('<head>')) throw new Error('index.html has no <head> to put the console keeper in');
  writeFileSync(join(copy, 'index.html'), page.replace('<head>', '<head>\n' + kKeepConsole));
  return { folder: copy, remove: () => rmSync(copy, { recursive: true, force: true }) };
}

async function webkitEngine() {
  const { x, display } = await startXvfb();
  const port = await freePort();
  // The browser's own chatter (no session bus, no accessibility bus) is kept, and told only
  // with a call that failed.
  const driver = spawn('WebKitWebDriver', ['--port=' + port], { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, DISPLAY: display } });
  let said = '';
  driver.stderr.on('data', (d) => { said = (said + d).slice(-4000); });
  const stop = () => { driver.kill(); x.kill(); };
  process.on('exit', stop);  // a run that stops short leaves no display or driver behind
  driver.on('error', () => {});
  const base = `http://127.0.0.1:${port}`;
  async function call(method, path, body) {
    let response, answer;
    try {
      response = await fetch(base + path, { method, headers: { 'content-type': 'application/json' },
                                            body: body === undefined ? undefined : JSON.stringify(body),
                                            signal: AbortSignal.timeout(60000) });
      answer = await response.json();
    } catch (e) {
      throw new Error(`WebDriver ${method} ${path}: ${e.message}\n${said}`);
    }
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${answer.value && answer.value.message || response.status}\n${said}`);
    return answer.value;
  }
  try {
    for (const end = Date.now() + 10000; ;) {
      if (driver.exitCode !== null) throw new Error('WebKitWebDriver stopped');
      try {
        await call('GET', '/status');
        break;
      } catch (e) {
        if (Date.now() > end) throw new Error('WebKitWebDriver did not answer: ' + e.message);
        await new Promise((r) => setTimeout(r, 100));
      }
    }
  } catch (e) {
    stop();
    throw e;
  }
  const browserOptions = { binary: miniBrowser(), args: ['--automation'] };
  return {
    newTab: () => webkitTab(call, browserOptions),
    close: async () => stop(),
  };
}

// A session is a MiniBrowser of its own, and its profile with it.
async function webkitTab(call, browserOptions) {
  const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': browserOptions } } });
  const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
  await session('POST', '/window/rect', { width: phone.width, height: phone.height });
  const evaluate = (fn, ...args) => session('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments);`, args });
  const events = [];
  const actions = (list) => session('POST', '/actions', { actions: list });
  const keys = (text) => [...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }]);
  // An element's WebDriver id: the one value of the reference it answers with.
  const element = async (selector) => Object.values(await session('POST', '/element', { using: 'css selector', value: selector }))[0];
  return {
    goto: async (url) => { events.length = 0; await session('POST', '/url', { url }); },
    reload: async () => { events.length = 0; await session('POST', '/refresh', {}); },
    trace: async () => {
      const lines = await evaluate(() => (window.consoleLines ? window.consoleLines.splice(0) : []));
      for (const line of lines) {
        const e = traceEvent(line);
        if (e) events.push(e);
      }
      return events;
    },
    forget: () => { events.length = 0; },
    evaluate,
    // WebKitGTK's WebDriver takes a touch pointer but delivers it as the mouse: a click is what it has.
    tap: (x, y) => actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
      { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
    press: (key) => actions([{ type: 'key', id: 'keys', actions: keys(kKeys[key] || key) }]),
    type: (text) => actions([{ type: 'key', id: 'keys', actions: keys(text) }]),
    click: async (selector) => session('POST', `/element/${await element(selector)}/click`, {}),
    typeInto: async (selector, text) => session('POST', `/element/${await element(selector)}/value`, { text }),
    close: () => session('DELETE', ''),
  };
}

// touch: whether a tap is a finger (else a mouse click).
// consoleKept: whether the page must be served with its console lines kept (WebDriver's engine).
export const kEngines = [
  { name: 'Chromium', touch: true, consoleKept: false,
    launch: puppeteerEngine(() => ({ executablePath: chromium(), args: kChromiumArgs })) },
  { name: 'Firefox', touch: true, consoleKept: false,
    // A test machine has no sound device: Firefox's mock one stands in, its rules for starting
    // sound unchanged (a context waits for a gesture as on a phone).
    launch: puppeteerEngine(() => ({ browser: 'firefox', executablePath: firefox(),
                                     extraPrefsFirefox: { 'media.cubeb.force_mock_context': true } })) },
  { name: 'WebKitGTK', touch: false, consoleKept: true, launch: webkitEngine },
];
