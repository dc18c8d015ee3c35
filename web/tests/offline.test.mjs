// After one visit the service worker has every file of the site: with the server gone and the
// network off, the page still loads and plays. The manifest makes it installable.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { bildschirm, oeffne, starteBrowser, starteServer } from './browser.mjs';

let browser;
before(async () => {
  browser = await starteBrowser();
});
after(async () => {
  await browser?.close();
});

test('a second visit without the network loads and plays', async () => {
  const server = await starteServer();
  const kontext = await browser.newContext({ viewport: { width: 420, height: 620 } });
  const { seite, fehler } = await oeffne(kontext, server.adresse);
  await seite.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  const cacheName = await seite.evaluate(async () => (await caches.keys()).join());
  assert.match(cacheName, /^falbrik-[0-9a-f]{16}$/);

  await server.beenden();
  await kontext.setOffline(true);
  await seite.reload();
  await seite.waitForSelector('html[data-bereit]');
  assert.equal(await seite.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await seite.locator('#imgSpielstarten').click();
  assert.equal(await bildschirm(seite), 'game');
  await seite.keyboard.press('ArrowDown');
  await seite.waitForFunction(() => document.querySelectorAll('#fenster .feld img:not([hidden])').length >= 4);
  assert.deepEqual(fehler, []);
  await kontext.close();
});

test('the manifest names the game, its icons and a window of its own', async () => {
  const server = await starteServer();
  const kontext = await browser.newContext();
  const seite = await kontext.newPage();
  await seite.goto(server.adresse);
  const manifest = await seite.evaluate(async () =>
    (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.name, 'FALBRIK');
  assert.equal(manifest.display, 'standalone');
  for (const symbol of manifest.icons) {
    const antwort = await seite.evaluate(async (src) => (await fetch(src)).status, symbol.src);
    assert.equal(antwort, 200, symbol.src);
  }
  await kontext.close();
  await server.beenden();
});
