// What the browser tests share, whatever the engine: where the build and the native app are, the
// project's server on a site folder, where the native runner lays an object out, and a store as
// an earlier launch left it.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.ESMA_SITE || join(root, 'build', 'web', 'site');
export const nativeApp = process.env.ESMA_APP || join(root, 'build', 'release', 'esma');
export const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
export const kDesign = { width: 1080, height: 1920 };

// The project's server on a site folder, and the address it serves it at.
export async function serve(folder) {
  const running = spawn('node', [join(root, 'web', 'serve.mjs'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const at = await new Promise((resolve, reject) => {
    running.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
      if (m) resolve(m[0]);
    });
    running.on('exit', () => reject(new Error('the server stopped')));
  });
  return { running, at };
}

// One folder for the runner's dumps of an empty store, made at the first and gone at the end.
let dumps = null;
function dumpFolder() {
  if (!dumps) {
    dumps = mkdtempSync(join(tmpdir(), 'esma-dump-'));
    process.on('exit', () => rmSync(dumps, { recursive: true, force: true }));
  }
  return dumps;
}

// Where an object sits, in design pixels from the top: the native app's runner says, so that
// objects its templates make are found as the app lays them out.
// A store's lines first lay it out as that store would (in a language that reads from the right).
export function designCentre(screen, object, store = []) {
  const script = `${store.map((l) => l + '\n').join('')}restart ${screen}\ndump ${object}\n`;
  const dir = store.length ? mkdtempSync(join(tmpdir(), 'esma-dump-')) : dumpFolder();
  let out;
  try {
    out = execFileSync(nativeApp, ['--headless', '--script', '-', '--data-dir', dir], { input: script, encoding: 'utf8' });
  } finally {
    if (store.length) rmSync(dir, { recursive: true, force: true });
  }
  const [x, y] = JSON.parse(out.split('\n')[0]).screen;
  return { x, y: kDesign.height - y };
}

// The store's files as the native runner leaves them after these lines, each as its name and
// its bytes in base64, for a page to put in its IndexedDB.
export function storeFiles(lines) {
  const dir = mkdtempSync(join(tmpdir(), 'esma-store-'));
  try {
    execFileSync(nativeApp, ['--headless', '--script', '-', '--data-dir', dir], { input: lines.join('\n') + '\n' });
    return readdirSync(dir).filter((f) => f.startsWith('settings.db'))
      .map((f) => [f, readFileSync(join(dir, f)).toString('base64')]);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Run in the page: the files take the store's place, and go to IndexedDB.
export function putStore(files) {
  return new Promise((resolve, reject) => {
    for (const side of ['-wal', '-shm']) {
      try { FS.unlink('/store/settings.db' + side); } catch (e) {}
    }
    for (const [name, data] of files) FS.writeFile('/store/' + name, Uint8Array.from(atob(data), (c) => c.charCodeAt(0)));
    FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  });
}

// A line of the console that is one of the app's trace events (?trace), or null.
export function traceEvent(line) {
  if (!line.startsWith('{')) return null;
  try {
    return JSON.parse(line);
  } catch {
    return null;
  }
}
