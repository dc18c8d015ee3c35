// A new version of the site reaches a browser that keeps the old one for offline play: the site
// is served, visited, then replaced on the same address by a copy with one file changed and the
// service worker's cache named anew, as the build names it after its files. After reloads the
// page runs wholly on the new files, the old cache is gone, and offline it is the new version
// that loads.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { frist, mitBrowser, site, starteServer } from './browser.mjs';

const lauf = mitBrowser();
let ordner;
before(() => {
  ordner = mkdtempSync(join(tmpdir(), 'falbrik-version-'));
});
after(() => {
  rmSync(ordner, { recursive: true, force: true });
});

// The version a page runs: a custom property of the style sheet, which version B sets.
const version = (seite) => seite.werte(() =>
  getComputedStyle(document.documentElement).getPropertyValue('--falbrik-version').trim() || 'A');
const caches = (seite) => seite.werte(async () => (await window.caches.keys()).sort());

test('a changed site replaces the kept one after a reload', frist, async () => {
  cpSync(site, ordner, { recursive: true });
  const server = await starteServer(ordner);
  const seite = await lauf.oeffne({ adresse: server.adresse });
  await seite.werte(async () => {
    await navigator.serviceWorker.ready;
  });
  const [alt] = await caches(seite);
  assert.match(alt, /^falbrik-[0-9a-f]{16}$/);
  await seite.neuLaden();
  assert.equal(await seite.werte(() => navigator.serviceWorker.controller !== null), true);

  const stil = join(ordner, 'falbrik.css');
  writeFileSync(stil, `${readFileSync(stil, 'utf8')}\n:root { --falbrik-version: B; }\n`);
  const neu = 'falbrik-0123456789abcdef';
  const arbeiter = join(ordner, 'sw.js');
  writeFileSync(arbeiter, readFileSync(arbeiter, 'utf8').replace(alt, neu));

  const gesehen = [];
  for (let i = 0; i < 3 && gesehen.at(-1) !== 'B'; ++i) {
    await seite.neuLaden();
    gesehen.push(await version(seite));
    // The browser looks for a new worker at every visit; the next reload comes once it has
    // taken over.
    await seite.werte(async (name) => {
      for (let i = 0; i < 100 && (await window.caches.keys()).join() !== name; ++i) {
        await new Promise((weiter) => setTimeout(weiter, 100));
      }
    }, neu);
  }
  // The first reload is still served from the kept files while the new worker fetches its own.
  assert.equal(gesehen.at(-1), 'B', `versions seen at the reloads: ${gesehen.join(' ')}`);
  assert.ok(gesehen.length <= 2, `versions seen at the reloads: ${gesehen.join(' ')}`);
  assert.deepEqual(await caches(seite), [neu]);

  await server.beenden();
  await seite.offline(true);
  await seite.neuLaden();
  assert.equal(await version(seite), 'B', 'offline, the kept version is the new one');
  assert.deepEqual(seite.fehler, []);
  await seite.schliesse();
});
