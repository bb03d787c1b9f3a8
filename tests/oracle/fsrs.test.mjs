// The review's memory model and scheduler (progress/Fsrs) against a peer's FSRS-6, ts-fsrs, as
// an oracle: the same grade sequences and gaps give the same stability and difficulty (within the
// peer's rounding to eight places), the same interval in days, and through the learning and
// relearning steps the same phase and wait. ESMA_FSRS_TABLE names the program
// that prints the app's side (tests/oracle/fsrs-table.cpp).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { fsrs, default_w, createEmptyCard, State } from 'ts-fsrs';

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

// The scheduler: the gaps in minutes, as a learner leaves them; the peer counts the days between
// two reviews by the calendar, and the app is given the same days.
const minuteGaps = [1, 1, 6, 10, 10, 60, 600, 1440, 1440, 2880, 4320, 8 * 1440, 20 * 1440, 60 * 1440, 400 * 1440];
function* sessions(count, seed = 11) {
  let x = seed;
  const next = () => (x = (x * 1103515245 + 12345) % 2147483648) / 2147483648;
  for (let c = 0; c < count; ++c) {
    const steps = [];
    const n = 2 + Math.floor(next() * 16);
    for (let i = 0; i < n; ++i) steps.push([i ? minuteGaps[Math.floor(next() * minuteGaps.length)] : 0, 1 + Math.floor(next() * 4)]);
    yield steps;
  }
}
const written_sessions = [
  [[0, 1], [1, 1], [1, 2], [6, 3], [10, 3], [1440, 2], [2880, 1], [10, 3], [1440, 4]],
  [[0, 2], [6, 2], [6, 3], [10, 2], [6, 3]],
  [[0, 4], [8 * 1440, 1], [10, 2], [15, 2], [15, 3], [1440, 3]],
  [[0, 4], [0, 2], [0, 3], [0, 4]],
  [[0, 3], [2 * 1440, 3], [10, 3]],
];
const dayOf = (date) => Math.floor(date.getTime() / 86400000);

function theirSession(gaps) {
  let now = new Date(Date.UTC(2026, 0, 5, 9, 0));
  let card = createEmptyCard(now), last = null;
  return gaps.map(([minutes, grade]) => {
    now = new Date(now.getTime() + minutes * 60000);
    const days = last ? dayOf(now) - dayOf(last) : 0;
    card = peer.next(card, now, grade).card;
    last = now;
    const wait = Math.round((card.due - now) / 60000);
    const byDay = card.state === State.Review;
    return { days, phase: card.state, step: byDay ? 0 : card.learning_steps, s: card.stability, d: card.difficulty,
             minutes: byDay ? 0 : wait, waitDays: byDay ? wait / 1440 : 0 };
  });
}

test('every session of reviews goes through the peer\'s steps and intervals', () => {
  const all = [...written_sessions, ...sessions(300)];
  const peerSide = all.map(theirSession);
  const input = peerSide.map((steps, c) => 'card ' + steps.map((st, k) => `${st.days} ${all[c][k][1]}`).join(' ')).join('\n') + '\n';
  const out = execFileSync(table, { input, encoding: 'utf8' }).trim().split('\n');
  let count = 0;
  peerSide.forEach((steps, c) => {
    const v = out[c].split(' ').map(Number);
    steps.forEach((st, k) => {
      const [phase, step, s, d, minutes, days] = v.slice(6 * k, 6 * k + 6);
      const where = `session ${c} (${JSON.stringify(all[c])}), step ${k}`;
      assert.equal(phase, st.phase, `${where}: phase`);
      assert.equal(step, st.step, `${where}: step`);
      assert.ok(Math.abs(s - st.s) / Math.max(1, st.s) < 1e-6, `${where}: stability ${s}, the peer's ${st.s}`);
      assert.ok(Math.abs(d - st.d) < 1e-6, `${where}: difficulty ${d}, the peer's ${st.d}`);
      assert.equal(minutes, st.minutes, `${where}: minutes`);
      assert.equal(days, st.waitDays, `${where}: days`);
      ++count;
    });
  });
  console.log(`${all.length} sessions, ${count} reviews`);
});
