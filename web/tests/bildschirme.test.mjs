// Every screen of the window reached in the browser with the mouse and with the keys, the
// buttons' pressed faces, and the window at single and double density.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { bildschirm, frist, mitServerUndBrowser } from './browser.mjs';

const lauf = mitServerUndBrowser();

async function erwarte(seite, name) {
  await seite.warte((n) => document.getElementById('fenster').dataset.bildschirm === n, name)
    .catch(async () => assert.fail(`expected ${name}, the window shows ${await bildschirm(seite)}`));
}

const klicke = (seite, bild) => seite.klicke(`#${bild}`);

describe('the screens', () => {
  test('every screen with the mouse, and back', frist, async () => {
    const seite = await lauf.oeffne();
    await erwarte(seite, 'main menu');
    await klicke(seite, 'imgHighscores');
    await erwarte(seite, 'list');
    assert.equal(await seite.werte(() => [...document.querySelectorAll('#fenster *')]
      .filter((e) => e.textContent.trim() === 'Noch keine Einträge')
      .some((e) => e.checkVisibility({ visibilityProperty: true })
        && e.getBoundingClientRect().width > 0)), true, 'the empty list says so');
    await klicke(seite, 'imgZurueck');
    await erwarte(seite, 'main menu');

    await klicke(seite, 'imgCredits');
    await erwarte(seite, 'credits');
    const vorher = await seite.box('#Label1');
    await pause(300);
    const nachher = await seite.box('#Label1');
    assert.ok(nachher.y < vorher.y, 'the credits scroll up');
    await klicke(seite, 'imgZurueck');
    await erwarte(seite, 'main menu');

    await klicke(seite, 'imgSpielstarten');
    await erwarte(seite, 'game');
    await klicke(seite, 'imgHilfeButton');
    assert.equal(await seite.sichtbar('#pnlHilfe'), true);
    await erwarte(seite, 'pause');
    await klicke(seite, 'imgZurueck');
    await erwarte(seite, 'game');
    await seite.taste('Escape');
    await erwarte(seite, 'pause');
    await klicke(seite, 'imgPauseWeiter');
    await erwarte(seite, 'game');
    await seite.taste('Escape');
    await klicke(seite, 'imgPauseBeenden');
    // An empty table takes any game.
    await erwarte(seite, 'entry');
    assert.deepEqual(seite.fehler, []);
    await seite.schliesse();
  });

  test('the keys: help with H and F1, pause with Escape, the pieces with the arrows',
    frist, async () => {
      const seite = await lauf.oeffne();
      await seite.taste('F1');
      assert.equal(await seite.sichtbar('#pnlHilfe'), true, 'F1 opens the help');
      await seite.taste('h');
      assert.equal(await seite.sichtbar('#pnlHilfe'), false, 'H closes it');
      await erwarte(seite, 'main menu');

      await klicke(seite, 'imgSpielstarten');
      await erwarte(seite, 'game');
      const steine = () => seite.werte(() => [...document.querySelectorAll('#fenster .feld img')]
        .filter((b) => !b.hidden).map((b) => `${b.style.left},${b.style.top}`).join(' '));
      const anfang = await steine();
      await seite.taste('ArrowDown');
      assert.notEqual(await steine(), anfang, 'Down moves the piece');
      await seite.taste('H');
      await erwarte(seite, 'pause');
      assert.equal(await seite.sichtbar('#pnlHilfe'), true);
      await seite.taste('Escape');
      await erwarte(seite, 'pause');
      await seite.taste('F1');
      await erwarte(seite, 'game');
      await seite.taste('Escape');
      await erwarte(seite, 'pause');
      await seite.taste('Escape');
      await erwarte(seite, 'game');
      assert.deepEqual(seite.fehler, []);
      await seite.schliesse();
    });

  test('a pressed face while the button is held; released elsewhere it does nothing',
    frist, async () => {
      const seite = await lauf.oeffne();
      const box = await seite.box('#imgSpielstarten');
      await seite.maus(box.x + 20, box.y + 10, 'runter');
      await seite.warte(() => document.getElementById('imgSpielstarten').currentSrc
        .includes('menu_spiel_starten_on'), null);
      await seite.maus(5, 5, 'bewege');
      await seite.maus(5, 5, 'hoch');
      await seite.warte(() => /menu_spiel_starten(@2x)?\.jpg/
        .test(document.getElementById('imgSpielstarten').currentSrc), null);
      await erwarte(seite, 'main menu');
      await seite.schliesse();
    });

  test('the quit button ends the game', frist, async () => {
    const seite = await lauf.oeffne();
    await klicke(seite, 'imgBeenden');
    await seite.warte(() => document.querySelector('#beendet:not([hidden])'), null);
    assert.equal(await seite.sichtbar('#fenster'), false);
    await seite.schliesse();
  });

  test('screen readers: named buttons, counters with their words, the name box',
    frist, async () => {
      const seite = await lauf.oeffne();
      for (const name of ['Spiel starten', 'Highscores', 'Credits', 'Beenden']) {
        assert.equal((await seite.mitRolle('button', name)).length, 1, name);
      }
      // A screen reader's click on the one button of that name.
      const aktiviere = async (name) => {
        const gefunden = await seite.mitRolle('button', name);
        assert.equal(gefunden.length, 1, name);
        await seite.aktiviere(gefunden[0]);
      };
      await aktiviere('Spiel starten');
      await erwarte(seite, 'game');
      const hilfe = await seite.mitRolle('button', 'Hilfe');
      assert.equal(hilfe.length, 1);
      assert.equal(await seite.sichtbar(hilfe[0]), true);
      assert.match(await seite.werte(() => document.getElementById('lblLevel').textContent),
        /^Level 1$/);
      await seite.taste('Escape');
      await seite.warte(() => document.getElementById('ansage').textContent === 'Pause', null);
      await aktiviere('Beenden');
      await erwarte(seite, 'entry');
      await seite.warte(() => document.getElementById('ansage').textContent === 'Highscore!', null);
      assert.equal((await seite.mitRolle('textbox', 'Name')).length, 1);
      await seite.schliesse();
    });

  // The page looks as the desktop does because both take their looks from the plan; a page
  // with a copy of its own fails here once the plan changes.
  test('the window\'s size, its labels\' fonts, colours and alignment and its words are the plan\'s',
    frist, async () => {
      const seite = await lauf.oeffne();
      const { ist, soll } = await seite.werte(async () => {
        const { default: ladeFalbrik } = await import('./falbrik.js');
        const plan = (await ladeFalbrik()).plan();
        const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16))
          .join(', ')})`;
        const schrift = ({ familien, pixel, gewicht }) =>
          ({ familien: [...familien, 'sans-serif'], pixel: `${pixel}px`, gewicht: String(gewicht) });
        const gemessen = (e) => {
          const stil = getComputedStyle(e);
          return {
            familien: stil.fontFamily.split(',').map((f) => f.trim().replace(/^"(.*)"$/, '$1')),
            pixel: stil.fontSize,
            gewicht: stil.fontWeight,
          };
        };
        const fenster = document.getElementById('fenster');
        const ecke = fenster.getBoundingClientRect();
        const imFenster = (bauteil) => {
          let { x } = bauteil.ort;
          for (let b = bauteil; b.eltern;) {
            b = plan.bauteile.find((e) => e.name === b.eltern);
            x += b.ort.x;
          }
          return x;
        };
        // The edge a label keeps while a longer text grows away from it.
        const kante = (e, rechts) => {
          const text = e.lastChild.data;
          e.lastChild.data = '88888';
          const box = e.getBoundingClientRect();
          e.lastChild.data = text;
          return Math.round(rechts ? box.right - ecke.left : box.left - ecke.left);
        };
        const ist = { fenster: [getComputedStyle(fenster).width, getComputedStyle(fenster).height] };
        const soll = { fenster: [`${plan.fenster.breite}px`, `${plan.fenster.hoehe}px`] };
        ist.beschriftungen = [];
        soll.beschriftungen = [];
        for (const bauteil of plan.bauteile.filter((b) => b.art === 'beschriftung')) {
          const e = document.getElementById(bauteil.name);
          const { rechtsbuendig } = bauteil.aussehen;
          ist.beschriftungen.push({ name: bauteil.name, ...gemessen(e),
            farbe: getComputedStyle(e).color, kante: kante(e, rechtsbuendig) });
          soll.beschriftungen.push({ name: bauteil.name, ...schrift(bauteil.aussehen.schrift),
            farbe: rgb(bauteil.aussehen.farbe),
            kante: imFenster(bauteil) + (rechtsbuendig ? bauteil.ort.breite : 0) });
        }
        const liste = [...fenster.querySelectorAll('.listenzeile')];
        ist.liste = liste.map((e) => ({ ...gemessen(e), farbe: getComputedStyle(e).color }));
        soll.liste = liste.map(() => ({ ...schrift(plan.liste.aussehen.schrift),
          farbe: rgb(plan.liste.aussehen.farbe) }));
        const name = document.getElementById('edtName');
        ist.namensfeld = { ...gemessen(name), text: getComputedStyle(name).color,
          grund: getComputedStyle(name).backgroundColor, name: name.getAttribute('aria-label') };
        soll.namensfeld = { ...schrift(plan.namensfeld.schrift), text: rgb(plan.namensfeld.text),
          grund: rgb(plan.namensfeld.grund), name: plan.namensfeld.name };
        ist.zaehler = plan.vorgelesen.zaehler.map(([n]) => [n,
          document.querySelector(`#${n} .vorgelesen`).textContent.trim()]);
        soll.zaehler = plan.vorgelesen.zaehler;
        ist.ansagen = plan.vorgelesen.ansagen.map(([n]) => [n, document.getElementById(n).alt]);
        soll.ansagen = plan.vorgelesen.ansagen;
        return { ist, soll };
      });
      assert.equal(soll.beschriftungen.length, 9);
      assert.ok(soll.liste.length > 0);
      for (const teil of Object.keys(soll)) {
        assert.deepEqual(ist[teil], soll[teil], teil);
      }
      assert.deepEqual(seite.fehler, []);
      await seite.schliesse();
    });

  test('screenshots at single and double density', frist, async () => {
    const ordner = process.env.FALBRIK_BILDER;
    for (const dichte of [1, 2]) {
      const seite = await lauf.oeffne({ dichte });
      const bild = async (name) => {
        if (ordner) {
          mkdirSync(ordner, { recursive: true });
          await pause(200);
          await seite.foto(join(ordner, `${name}-${dichte}x.png`));
        }
      };
      // Double density shows the twins.
      assert.equal((await seite.werte(() => document.getElementById('imgMenu').currentSrc))
        .endsWith(dichte === 2 ? 'imgMenu@2x.jpg' : 'imgMenu.jpg'), true);
      await bild('menue');
      await klicke(seite, 'imgSpielstarten');
      await seite.taste('ArrowDown', 40);
      await bild('spiel');
      await seite.taste('F1');
      await bild('hilfe');
      await seite.taste('F1');
      await seite.taste('Escape');
      await bild('pause');
      await klicke(seite, 'imgPauseBeenden');
      await erwarte(seite, 'entry');
      await seite.schreibe('Tester');
      await bild('eintrag');
      await seite.taste('Enter');
      await klicke(seite, 'imgHighscores');
      await erwarte(seite, 'list');
      await bild('liste');
      await seite.schliesse();
    }
  });

  test('a large screen scales the window by a whole factor, a small one shrinks it',
    frist, async () => {
      for (const [breite, hoehe, erwartet] of [[1920, 1200, 2], [1366, 660, 1], [360, 500, null]]) {
        const seite = await lauf.oeffne({ breite, hoehe });
        const box = await seite.box('#fenster');
        if (erwartet) {
          assert.equal(box.width, 361 * erwartet, `${breite}x${hoehe}`);
        } else {
          assert.ok(box.width <= breite && box.height <= hoehe, `${breite}x${hoehe} fits`);
        }
        await seite.schliesse();
      }
    });
});
