// The first screen before the model: the menu the build wrote into the page paints while the
// model is still on its way, the model takes over those very elements where they lie, and what
// the player does meanwhile is given to the model once it is there, in order.
// The model is held back by a site whose falbrik.js waits for the test before it hands over the
// real one.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { bildschirm, frist, kann, mitBrowser, site, starteServer } from './browser.mjs';

const lauf = mitBrowser();
let ordner;
let server;

before(async () => {
  ordner = mkdtempSync(join(tmpdir(), 'falbrik-gehalten-'));
  cpSync(site, ordner, { recursive: true });
  renameSync(join(ordner, 'falbrik.js'), join(ordner, 'falbrik-modell.js'));
  writeFileSync(join(ordner, 'falbrik.js'), [
    'await new Promise((weiter) => { window.falbrikFrei = weiter; });',
    "export { default } from './falbrik-modell.js';",
  ].join('\n'));
  server = await starteServer(ordner);
}, { timeout: 30000 });

after(() => rmSync(ordner, { recursive: true, force: true }));

// A page whose model waits until gibFrei(); its window's own script has run by then.
async function oeffneGehalten(optionen = {}) {
  const seite = await lauf.oeffne({ ...optionen, adresse: server.adresse, bereit: false });
  await seite.warte(() => typeof window.falbrikFrei === 'function', null);
  return seite;
}

async function gibFrei(seite) {
  assert.equal(await seite.werte(() => 'bereit' in document.documentElement.dataset), false,
    'the model was held back');
  await seite.werte(() => window.falbrikFrei());
  await seite.warte(() => 'bereit' in document.documentElement.dataset, null);
}

// The pictures the window shows, each with its place on the screen and the file it shows, once
// every one of them is painted from its file.
function gezeigteBilder(seite) {
  return seite.warte(() => {
    const bilder = [...document.querySelectorAll('#fenster img')]
      .filter((img) => img.getClientRects().length > 0 && img.getBoundingClientRect().width > 0);
    if (bilder.length === 0 || !bilder.every((img) => img.complete && img.naturalWidth > 0)) {
      return false;
    }
    return bilder.map((img) => ({ id: img.id, ort: img.getBoundingClientRect().toJSON(),
      datei: new URL(img.currentSrc).pathname }));
  }, null, { ms: 10000 });
}

describe('the first screen', () => {
  test('the menu paints before the model, which takes over its elements where they are, without fetching them again', frist, async () => {
    for (const [wie, optionen, dateiart] of [
      ['at scale 1', { breite: 420, hoehe: 620 }, /\/bilder\/img\w+\.jpg$/],
      ['on a dense screen', { breite: 420, hoehe: 620, dichte: 2 }, /@2x\.jpg$/],
      ['at scale 2', { breite: 900, hoehe: 1200 }, /@2x\.jpg$/],
    ]) {
      const seite = await oeffneGehalten(optionen);
      const vorher = await gezeigteBilder(seite);
      assert.deepEqual(vorher.map((b) => b.id), ['imgBackground', 'imgMenu', 'imgEntwickler',
        'imgLogo', 'imgSpielstarten', 'imgHighscores', 'imgCredits', 'imgBeenden'], wie);
      for (const bild of vorher) {
        assert.match(bild.datei, dateiart, `${wie}: ${bild.id}`);
      }
      assert.ok(!await bildschirm(seite), `${wie}: no screen without the model`);
      // The pictures the first screen does not show were asked for only after those it shows.
      const reihenfolge = await seite.werte((gezeigt) => {
        const bilder = performance.getEntriesByType('resource')
          .map((e) => ({ bild: e.name.match(/\/bilder\/(img\w+?)(?:@2x)?\.jpg$/)?.[1], beginn: e.startTime }))
          .filter((e) => e.bild !== undefined);
        const spaetestens = Math.max(...bilder.filter((e) => gezeigt.includes(e.bild))
          .map((e) => e.beginn));
        return bilder.filter((e) => !gezeigt.includes(e.bild) && e.beginn < spaetestens)
          .map((e) => e.bild);
      }, vorher.map((b) => b.id));
      assert.deepEqual(reihenfolge, [], `${wie}: held back, yet fetched before the menu's pictures`);
      await seite.werte(() => {
        for (const img of document.querySelectorAll('#fenster img[id]')) {
          img.falbrikVorher = true;
        }
      });

      await gibFrei(seite);
      assert.equal(await bildschirm(seite), 'main menu', wie);
      assert.deepEqual(await gezeigteBilder(seite), vorher, `${wie}: the same pictures in the same places`);
      const { neu, geholt } = await seite.werte(() => ({
        neu: [...document.querySelectorAll('#fenster img[id]')].filter((img) => !img.falbrikVorher)
          .map((img) => img.id),
        geholt: performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname),
      }));
      assert.deepEqual(neu, [], `${wie}: pictures the model made anew`);
      for (const { datei } of vorher) {
        assert.equal(geholt.filter((g) => g === datei).length, 1, `${wie}: ${datei} fetched once`);
      }
      assert.deepEqual(seite.fehler, [], wie);
      await seite.schliesse();
    }
  });

  test('a click, a key or a tap before the model has loaded is given to it once it has, in order', frist, async () => {
    const hilfe = async (seite) => seite.sichtbar('#pnlHilfe');
    const pause = async (seite) => seite.sichtbar('#pnlPause');
    const faelle = [
      ['a click on Spiel starten', {}, (s) => s.klicke('#imgSpielstarten'),
        async (s) => await bildschirm(s) === 'game'],
      ['F1', {}, (s) => s.taste('F1'), hilfe],
      ['a click on Spiel starten, then Escape', {},
        async (s) => {
          await s.klicke('#imgSpielstarten');
          await s.taste('Escape');
        },
        pause],
    ];
    if (kann.beruehrung) {
      faelle.push(['a tap on the control Hilfe', { breite: 390, hoehe: 844, beruehrung: true },
        (s) => s.tippe('.steuerung [aria-label="Hilfe"]'), hilfe]);
    }
    for (const [was, optionen, tue, erwartet] of faelle) {
      const seite = await oeffneGehalten(optionen);
      await gezeigteBilder(seite);
      await tue(seite);
      assert.ok(!await bildschirm(seite), `${was}: nothing happens without the model`);
      await gibFrei(seite);
      await seite.warte(() => document.getElementById('fenster').dataset.bildschirm, null);
      assert.equal(await erwartet(seite), true, `${was}: given once the model is there`);
      assert.deepEqual(seite.fehler, [], was);
      await seite.schliesse();
    }
  });
});
