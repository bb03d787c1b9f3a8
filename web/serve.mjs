// The site on 127.0.0.1 for trying the browser build: static files, compressed where the
// client takes it and it helps, never cached by the browser but through the service worker.
//   node web/serve.mjs SITE-DIR [PORT]      (PORT 0: any free port; the address is printed)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const [site, port = '8080'] = process.argv.slice(2);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webp': 'image/webp', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
const packed = new Map();  // path and encoding → the compressed bytes, made once

function encode(path, body, accepts) {
  const encoding = /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : null;
  if (!encoding || body.length < 1024) return { body };
  const key = path + ' ' + encoding;
  if (!packed.has(key)) {
    const made = encoding === 'br'
      ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 9 } })
      : gzipSync(body, { level: 9 });
    packed.set(key, made.length < body.length * 0.95 ? made : null);
  }
  const made = packed.get(key);
  return made ? { body: made, encoding } : { body };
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
    const { body, encoding } = encode(path, file, req.headers['accept-encoding'] || '');
    res.writeHead(200, {
      'Content-Type': types[extname(path)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      ...(encoding ? { 'Content-Encoding': encoding, Vary: 'Accept-Encoding' } : {}),
    });
    res.end(req.method === 'HEAD' ? undefined : body);
  } catch {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
  }
});
server.listen(Number(port), '127.0.0.1', () => {
  console.log(`Esma is served at http://127.0.0.1:${server.address().port}/`);
});
