// One Lighthouse run at its mobile settings (a mid phone's 4× slower CPU on a slow 4G link,
// simulated) against a page, in a Chromium of its own so that its clearing of the site's storage
// touches no other test's profile.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { chromium } from './chromium.mjs';

const kFlags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// The scores (0–100) of the two categories, the total blocking time and the audits that fell short.
export async function audit(url) {
  const profile = mkdtempSync(join(tmpdir(), 'esma-lighthouse-'));
  const chrome = await chromeLauncher.launch({
    chromePath: chromium(),
    userDataDir: profile,
    // Root may not run Chromium's sandbox.
    chromeFlags: [...kFlags, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
  try {
    const { lhr } = await lighthouse(url, {
      port: chrome.port, logLevel: 'error', output: 'json', onlyCategories: ['performance', 'accessibility'] });
    const score = (category) => Math.round(100 * lhr.categories[category].score);
    const shortOf = Object.values(lhr.audits)
      .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual')
      .map((a) => `${a.id}: ${a.displayValue || a.score}`);
    return {
      performance: score('performance'), accessibility: score('accessibility'),
      tbt: lhr.audits['total-blocking-time'].numericValue, shortOf, runtimeError: lhr.runtimeError?.message,
    };
  } finally {
    await chrome.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}
