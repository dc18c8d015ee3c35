// What the scenarios take on trust from the layer beneath them, checked in the engine under test:
// that the page's errors are seen (else every "no errors" would hold by default), that offline
// reaches nothing, that the viewport and the density are the ones asked for, that a held clock
// holds, and that a touch device touches.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { engine, frist, kann, mitServerUndBrowser } from './browser.mjs';

const lauf = mitServerUndBrowser();

// The width and height of a PNG, from its header.
const masse = (png) => [png.readUInt32BE(16), png.readUInt32BE(20)];

describe(`the driver of ${engine}`, () => {
  test('a thrown error, a rejected promise and a console error are the page\'s errors, also those'
    + ' from before a reload', frist, async () => {
    const seite = await lauf.oeffne();
    assert.deepEqual(seite.fehler, []);
    await seite.werte(() => {
      setTimeout(() => {
        throw new Error('geworfen');
      });
      Promise.reject(new Error('verworfen'));
      console.error('gemeldet');
    });
    await pause(300);
    await seite.neuLaden();
    const gesehen = (wort) => seite.fehler.some((f) => f.includes(wort));
    for (let i = 0; i < 40 && !['geworfen', 'verworfen', 'gemeldet'].every(gesehen); ++i) {
      await seite.werte(() => null);
      await pause(50);
    }
    for (const wort of ['geworfen', 'verworfen', 'gemeldet']) {
      assert.ok(gesehen(wort), `${wort}: ${JSON.stringify(seite.fehler)}`);
    }
    await seite.schliesse();
  });

  test('offline, no request reaches the server; online again, they do', frist, async () => {
    const seite = await lauf.oeffne();
    const hole = () => seite.werte(async () => {
      try {
        return (await fetch(`manifest.webmanifest?${Math.random()}`, { cache: 'no-store' })).status;
      } catch {
        return 'kein Netz';
      }
    });
    assert.equal(await hole(), 200);
    await seite.offline(true);
    assert.equal(await hole(), 'kein Netz');
    await seite.offline(false);
    assert.equal(await hole(), 200);
    await seite.schliesse();
  });

  test('the viewport and the density asked for, in the page and in its picture',
    frist, async () => {
      for (const [breite, hoehe, dichte] of [[420, 620, 1], [421, 621, 2], [360, 500, 1]]) {
        const wie = `${breite} x ${hoehe} at ${dichte}`;
        const seite = await lauf.oeffne({ breite, hoehe, dichte });
        assert.deepEqual(await seite.werte(() => [innerWidth, innerHeight, devicePixelRatio]),
          [breite, hoehe, dichte], wie);
        assert.deepEqual(masse(await seite.foto()), [breite * dichte, hoehe * dichte], wie);
        // The element's picture: the device pixels its box covers, whole or in part.
        const box = await seite.box('#fenster');
        const [b, h] = masse(await seite.fotoVon('#fenster'));
        for (const [mass, von, lang] of [[b, box.x, box.width], [h, box.y, box.height]]) {
          const ganz = Math.ceil((von + lang) * dichte) - Math.floor(von * dichte);
          assert.ok(mass >= Math.round(lang * dichte) && mass <= ganz,
            `${wie}: the picture of ${JSON.stringify(box)} is ${b} x ${h}`);
        }
        await seite.groesse(hoehe, breite);
        assert.deepEqual(await seite.werte(() => [innerWidth, innerHeight]), [hoehe, breite],
          `${wie}, turned`);
        await seite.schliesse();
      }
    });

  test('a held clock: the date stands, and no timer of the page runs', frist, async () => {
    const uhr = 1700000000000;
    const seite = await lauf.oeffne({ uhr });
    await seite.werte(() => {
      window.gelaufen = 0;
      setTimeout(() => ++window.gelaufen, 10);
      setInterval(() => ++window.gelaufen, 10);
    });
    await pause(300);
    assert.deepEqual(await seite.werte(() => [Date.now(), new Date().getTime(), window.gelaufen]),
      [uhr, uhr, 0]);
    await seite.schliesse();
  });

  test('a touch device: a coarse pointer, and taps and holds that are touches',
    { ...frist, skip: !kann.beruehrung && `${engine}'s driver sends no touch` }, async () => {
      for (const beruehrung of [false, true]) {
        const seite = await lauf.oeffne({ beruehrung });
        assert.deepEqual(await seite.werte(() => [matchMedia('(pointer: coarse)').matches,
          'ontouchstart' in window]), [beruehrung, beruehrung], `beruehrung: ${beruehrung}`);
        await seite.schliesse();
      }
      const seite = await lauf.oeffne({ beruehrung: true });
      await seite.werte(() => {
        window.spur = [];
        for (const art of ['pointerdown', 'pointerup', 'touchstart', 'touchend']) {
          document.addEventListener(art, (e) => window.spur.push(
            [art, e.pointerType ?? 'touch', e.target.id, Math.round(performance.now())]), true);
        }
      });
      const spur = async () => (await seite.werte(() => window.spur.splice(0)))
        .map(([art, typ, ziel, zeit]) => ({ art, typ, ziel, zeit }));
      await seite.tippe('#imgHighscores');
      const tippen = await spur();
      assert.deepEqual(tippen.map(({ art, typ, ziel }) => `${art} ${typ} ${ziel}`).sort(),
        ['pointerdown touch imgHighscores', 'pointerup touch imgHighscores',
          'touchend touch imgHighscores', 'touchstart touch imgHighscores']);
      await seite.halte('#imgZurueck', 400);
      const halten = await spur();
      const zeit = (art) => halten.find((e) => e.art === art).zeit;
      assert.ok(zeit('pointerup') - zeit('pointerdown') >= 350, JSON.stringify(halten));
      await seite.schliesse();
    });
});
