// The review's memory model (progress/Fsrs) against a peer's FSRS-6, ts-fsrs, as an oracle: the
// same grade sequences and gaps give the same stability and difficulty (within the peer's
// rounding to eight places) and the same interval in days. ESMA_FSRS_TABLE names the program
// that prints the app's side (tests/oracle/fsrs-table.cpp).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { fsrs, default_w } from 'ts-fsrs';

const table = process.env.ESMA_FSRS_TABLE;
const peer = fsrs({ enable_fuzz: false });

// Steps of [days since the last grade, grade]: 1 again, 2 hard, 3 good, 4 easy.
const written = [
  [[0, 1]], [[0, 2]], [[0, 3]], [[0, 4]],
  [[0, 3], [1, 3], [3, 3], [8, 3], [21, 3], [60, 3]],           // good, each when it is due
  [[0, 3], [0, 3], [0, 3], [1, 3]],                              // the same day's steps, then a day on
  [[0, 1], [0, 1], [0, 3], [1, 3], [4, 1], [0, 3], [2, 3]],      // a lapse and its relearning
  [[0, 2], [2, 2], [5, 2], [9, 2], [15, 2]],                     // hard every time
  [[0, 4], [10, 4], [40, 4], [200, 4], [900, 4]],                // easy every time, to long intervals
  [[0, 3], [400, 3]], [[0, 3], [400, 1]], [[0, 4], [3650, 1]],   // long past due
  Array.from({ length: 12 }, () => [1, 1]),                      // again and again: difficulty at its top
  Array.from({ length: 12 }, (_, i) => [i ? 30 : 0, 4]),         // easy and easy: at its bottom
];

// And sequences a seeded generator makes, with the gaps learners leave.
function* made(count, seed = 7) {
  let x = seed;
  const next = () => (x = (x * 1103515245 + 12345) % 2147483648) / 2147483648;
  const gaps = [0, 0, 1, 1, 2, 3, 5, 8, 13, 30, 90, 365];
  for (let c = 0; c < count; ++c) {
    const steps = [];
    const n = 2 + Math.floor(next() * 14);
    for (let i = 0; i < n; ++i) steps.push([i ? gaps[Math.floor(next() * gaps.length)] : 0, 1 + Math.floor(next() * 4)]);
    yield steps;
  }
}

const cases = [...written, ...made(300)];

function theirs(steps) {
  let m = null;
  return steps.map(([days, grade]) => {
    m = peer.next_state(m, days, grade);
    return [m.stability, m.difficulty, peer.next_interval(m.stability, days)];
  });
}

function ours() {
  const input = cases.map((steps) => steps.flat().join(' ')).join('\n') + '\n';
  const out = execFileSync(table, { input, encoding: 'utf8' }).trim().split('\n');
  return out.map((line) => {
    const v = line.split(' ').map(Number);
    return Array.from({ length: v.length / 3 }, (_, i) => v.slice(3 * i, 3 * i + 3));
  });
}

test('the defaults are the peer\'s', () => {
  assert.equal(default_w.length, 21, 'FSRS-6 has 21 parameters');
  const firsts = execFileSync(table, { input: '0 1\n0 2\n0 3\n0 4\n', encoding: 'utf8' }).trim().split('\n');
  assert.deepEqual(firsts.map((line) => Number(line.split(' ')[0])), default_w.slice(0, 4), 'first stabilities are w0 to w3');
});

test('every sequence gives the peer\'s stability, difficulty and interval', () => {
  assert.ok(table, 'ESMA_FSRS_TABLE names the app\'s table program');
  const mine = ours();
  assert.equal(mine.length, cases.length);
  let largest = 0, intervals = 0;
  cases.forEach((steps, c) => {
    const them = theirs(steps);
    them.forEach(([s, d, i], k) => {
      const [ms, md, mi] = mine[c][k];
      const where = `case ${c} (${JSON.stringify(steps)}), step ${k}`;
      const ds = Math.abs(ms - s) / Math.max(1, s), dd = Math.abs(md - d);
      largest = Math.max(largest, ds, dd);
      assert.ok(ds < 1e-6, `${where}: stability ${ms}, the peer's ${s}`);
      assert.ok(dd < 1e-6, `${where}: difficulty ${md}, the peer's ${d}`);
      assert.equal(mi, i, `${where}: interval ${mi} days, the peer's ${i}`);
      ++intervals;
    });
  });
  console.log(`${cases.length} sequences, ${intervals} steps; the largest difference ${largest.toExponential(2)}`);
});
