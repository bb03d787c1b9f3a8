// Where this machine's Chromium is: $CHROMIUM, else the first of its usual names on the PATH.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

const names = ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable', 'chrome'];

// The first of these programs on the PATH, or null.
export function onPath(programs) {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of programs) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  }
  return null;
}

export function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  const found = onPath(names);
  if (found) return found;
  throw new Error('no Chromium on the PATH (' + names.join(', ') + '); set CHROMIUM to its path');
}
