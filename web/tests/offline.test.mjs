// After one visit the service worker has every file of the site: with the server gone and the
// network off, the page still loads and plays. The manifest makes it installable.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bildschirm, frist, mitBrowser, starteServer } from './browser.mjs';

const lauf = mitBrowser();

test('a second visit without the network loads and plays', frist, async () => {
  const server = await starteServer();
  const seite = await lauf.oeffne({ adresse: server.adresse });
  await seite.werte(async () => {
    await navigator.serviceWorker.ready;
  });
  const cacheName = await seite.werte(async () => (await caches.keys()).join());
  assert.match(cacheName, /^falbrik-[0-9a-f]{16}$/);

  await server.beenden();
  await seite.offline(true);
  await seite.neuLaden();
  assert.equal(await seite.werte(() => navigator.serviceWorker.controller !== null), true);
  await seite.klicke('#imgSpielstarten');
  assert.equal(await bildschirm(seite), 'game');
  await seite.taste('ArrowDown');
  await seite.warte(() => document.querySelectorAll('#fenster .feld img:not([hidden])').length >= 4,
    null);
  assert.deepEqual(seite.fehler, []);
  await seite.schliesse();
});

test('the manifest names the game, its icons and a window of its own', frist,
  async () => {
    const server = await starteServer();
    const seite = await lauf.oeffne({ adresse: server.adresse });
    const manifest = await seite.werte(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.name, 'FALBRIK');
    assert.equal(manifest.display, 'standalone');
    for (const symbol of manifest.icons) {
      const antwort = await seite.werte(async (src) => (await fetch(src)).status, symbol.src);
      assert.equal(antwort, 200, symbol.src);
    }
    await seite.schliesse();
    await server.beenden();
  });
