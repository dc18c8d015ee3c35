// The browser's window beside the desktop's, pixel by pixel, at density 1: the menu, the help
// and a game after 40 presses of Down, both dealing as a game started at the same second (the
// page's clock is held there; the desktop's window is FALBRIK_DESKTOP's, offscreen). The
// pictures are the same JPEG files, so they match; the text is laid out by different engines.
// The test prints the share of pixels that differ by more than a small tolerance on any channel
// and fails only far beyond what was measured; with FALBRIK_BILDER it keeps both pictures and
// their difference there.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { frist, mitServerUndBrowser } from './browser.mjs';

const programm = process.env.FALBRIK_DESKTOP;
const sekunde = 1700000000;
// Differences of JPEG decoders and colour rounding stay well below this, on a scale of 255.
const toleranz = 24;
// Measured: none of the menu and the help, whose text is drawn into their pictures, and 0.03 %
// of the game, the digits of its three counters. One brick out of place would be 0.34 %.
const grenze = 0.0025;

const lauf = mitServerUndBrowser();
let ordner;
before(() => {
  ordner = mkdtempSync(join(tmpdir(), 'falbrik-desktop-'));
});
after(() => {
  rmSync(ordner, { recursive: true, force: true });
});

async function imBrowser() {
  // A width that centres the window on a whole pixel. The clock stands still: the model seeds
  // from it, and no clock of the game ticks.
  const seite = await lauf.oeffne({ breite: 421, hoehe: 621, dichte: 1, uhr: sekunde * 1000 });
  const bild = async () => {
    await seite.warte(() => [...document.images].every((img) => img.complete), null);
    return seite.fotoVon('#fenster');
  };
  const bilder = {};
  bilder.menue = await bild();
  await seite.taste('F1');
  bilder.hilfe = await bild();
  await seite.taste('F1');
  await seite.klicke('#imgSpielstarten');
  await seite.taste('ArrowDown', 40);
  bilder.spiel = await bild();
  assert.deepEqual(seite.fehler, []);
  return { seite, bilder };
}

// In the page: the share of pixels that differ by more than the tolerance, and a picture of
// them.
async function vergleiche(seite, a, b) {
  return seite.werte(async (a, b, toleranz) => {
    const pixel = async (base64) => {
      const bild = await createImageBitmap(
        await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const leinwand = new OffscreenCanvas(bild.width, bild.height);
      const malen = leinwand.getContext('2d');
      malen.drawImage(bild, 0, 0);
      return malen.getImageData(0, 0, bild.width, bild.height);
    };
    const [pa, pb] = [await pixel(a), await pixel(b)];
    if (pa.width !== pb.width || pa.height !== pb.height) {
      return { groessen: [`${pa.width}x${pa.height}`, `${pb.width}x${pb.height}`] };
    }
    const unterschied = new ImageData(pa.width, pa.height);
    let anders = 0;
    for (let i = 0; i < pa.data.length; i += 4) {
      const abstand = Math.max(...[0, 1, 2].map((k) => Math.abs(pa.data[i + k] - pb.data[i + k])));
      const aus = abstand > toleranz ? 255 : 0;
      anders += aus ? 1 : 0;
      unterschied.data.set([aus, 0, 0, 255], i);
    }
    const leinwand = new OffscreenCanvas(pa.width, pa.height);
    leinwand.getContext('2d').putImageData(unterschied, 0, 0);
    const png = new Uint8Array(await (await leinwand.convertToBlob()).arrayBuffer());
    let text = '';
    for (const byte of png) {
      text += String.fromCharCode(byte);
    }
    return { anteil: anders / (pa.width * pa.height), groessen: [`${pa.width}x${pa.height}`],
      unterschied: btoa(text) };
  }, a.toString('base64'), b.toString('base64'), toleranz);
}

test('the browser shows the desktop window\'s pictures, and its text close by',
  { ...frist, skip: !programm && 'FALBRIK_DESKTOP names no desktop program' }, async () => {
    const lauf = spawnSync(programm, ['bilder', ordner, String(sekunde)], { timeout: 60000 });
    assert.equal(lauf.status, 0, lauf.stderr.toString());
    const { seite, bilder } = await imBrowser();
    const ablage = process.env.FALBRIK_BILDER;
    for (const name of ['menue', 'hilfe', 'spiel']) {
      const desktop = readFileSync(join(ordner, `${name}.png`));
      const ergebnis = await vergleiche(seite, bilder[name], desktop);
      assert.deepEqual(ergebnis.groessen, ['361x511'], name);
      console.log(`${name}: ${(100 * ergebnis.anteil).toFixed(2)} % of the pixels differ by more`
        + ` than ${toleranz} (allowed ${100 * grenze} %)`);
      if (ablage) {
        mkdirSync(ablage, { recursive: true });
        writeFileSync(join(ablage, `vergleich-${name}-browser.png`), bilder[name]);
        writeFileSync(join(ablage, `vergleich-${name}-desktop.png`), desktop);
        writeFileSync(join(ablage, `vergleich-${name}-unterschied.png`),
          Buffer.from(ergebnis.unterschied, 'base64'));
      }
      assert.ok(ergebnis.anteil <= grenze, `${name}: ${ergebnis.anteil}`);
    }
    await seite.schliesse();
  });
