// The site on 127.0.0.1 for trying the browser build: static files, compressed where the
// client takes it and it helps (sent as web/assemble compressed them, FILE.br or FILE.gz beside
// FILE, as a real host would; compressed here for a file without such a copy, or one changed
// since), revalidated by ETag on every use (the service worker's first
// caching then costs a 304 a file, not a second download). ESMA_SERVE_LOG=FILE appends a line
// a response: its status, path and bytes sent.
//   node web/serve.mjs SITE-DIR [PORT]      (PORT 0: any free port; the address is printed)
import { createServer } from 'node:http';
import { appendFileSync } from 'node:fs';
import { readdir, readFile, stat } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const [folder, port = '8080'] = process.argv.slice(2);
const site = resolve(folder);  // a folder named by a path through '..' serves as any other
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webp': 'image/webp', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
const packed = new Map();  // content and encoding → the compressed bytes, made once

const tagOf = (body) => '"' + createHash('sha1').update(body).digest('hex').slice(0, 20) + '"';

const kSuffix = { br: '.br', gzip: '.gz' };

// The copy compressed ahead of time, if it is there and not older than the file.
async function compressedAhead(path, encoding) {
  try {
    const [file, copy] = await Promise.all([stat(path), stat(path + kSuffix[encoding])]);
    return copy.mtimeMs >= file.mtimeMs ? await readFile(path + kSuffix[encoding]) : null;
  } catch {
    return null;
  }
}

async function encode(tag, body, accepts, path) {
  const encoding = /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : null;
  if (!encoding || body.length < 1024) return { body };
  const ahead = path && await compressedAhead(path, encoding);
  if (ahead) return { body: ahead, encoding };
  const key = tag + ' ' + encoding;
  if (!packed.has(key)) {
    const made = encoding === 'br'
      ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 9 } })
      : gzipSync(body, { level: 9 });
    packed.set(key, made.length < body.length * 0.95 ? made : null);
  }
  const made = packed.get(key);
  return made ? { body: made, encoding } : { body };
}

function log(status, path, bytes) {
  if (process.env.ESMA_SERVE_LOG) appendFileSync(process.env.ESMA_SERVE_LOG, `${status} ${path} ${bytes}\n`);
}

const server = createServer(async (req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const relative = normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, '') || 'index.html';
  const path = join(site, relative);
  if (relative.startsWith('..') || path.split(sep).includes('..')) {
    res.writeHead(403).end();
    return;
  }
  try {
    const file = await readFile(path);
    const tag = tagOf(file);
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' }).end();
      log(304, relative, 0);
      return;
    }
    const { body, encoding } = await encode(tag, file, req.headers['accept-encoding'] || '', path);
    res.writeHead(200, {
      ETag: tag,
      'Content-Type': types[extname(path)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      ...(encoding ? { 'Content-Encoding': encoding, Vary: 'Accept-Encoding' } : {}),
    });
    res.end(req.method === 'HEAD' ? undefined : body);
    log(200, relative, req.method === 'HEAD' ? 0 : body.length);
  } catch {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
  }
});
// Whatever has no copy compressed ahead, compressed before the first request.
for (const file of await readdir(site)) {
  const body = await readFile(join(site, file)).catch(() => null);
  if (body) for (const accepts of ['br', 'gzip']) await encode(tagOf(body), body, accepts, join(site, file));
}

server.listen(Number(port), '127.0.0.1', () => {
  console.log(`Esma is served at http://127.0.0.1:${server.address().port}/`);
});
