// The site's files compressed ahead of time, at the best levels, beside the originals: FILE.br
// (brotli, quality 11) and FILE.gz (gzip -9), for a server that sends them as they are, with
// Content-Encoding, to a client that takes them (web/serve.mjs does; so can a real host).
// A file that compression would not shrink by a twentieth gets no copy.
//   node web/compress.mjs FILE…
import { readFileSync, writeFileSync, rmSync } from 'node:fs';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const kWorthIt = 0.95;
const ways = {
  br: (body) => brotliCompressSync(body, { params: {
    [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
    [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }),
  gz: (body) => gzipSync(body, { level: 9 }),
};

for (const file of process.argv.slice(2)) {
  const body = readFileSync(file);
  for (const [suffix, pack] of Object.entries(ways)) {
    const packed = pack(body);
    if (packed.length < body.length * kWorthIt) writeFileSync(`${file}.${suffix}`, packed);
    else rmSync(`${file}.${suffix}`, { force: true });
  }
}
