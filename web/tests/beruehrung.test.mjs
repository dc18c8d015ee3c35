// The game by touch alone on a phone and a tablet: the page's own controls beside the window,
// the window fitted to the screen held either way, and a name entered by tapping the box.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { bildschirm, engine, gespeichert, kann, mitServerUndBrowser } from './browser.mjs';

const lauf = mitServerUndBrowser();

const telefon = { breite: 390, hoehe: 844 };
const telefonQuer = { breite: 844, hoehe: 390 };
const tablet = { breite: 1024, hoehe: 768 };
const tabletHoch = { breite: 768, hoehe: 1024 };

const steuer = (name) => `.steuerung [aria-label="${name}"]`;
const steuerknoepfe = ['Links', 'Rechts', 'Drehen', 'Runter', 'Pause', 'Hilfe'];

async function erwarte(seite, name, ms = 5000) {
  await seite.warte((n) => document.getElementById('fenster').dataset.bildschirm === n, name, { ms })
    .catch(async () => assert.fail(`expected ${name}, the window shows ${await bildschirm(seite)}`));
}

const naechstesBild = (seite) => seite.werte(() => new Promise((weiter) => {
  requestAnimationFrame(() => requestAnimationFrame(weiter));
}));

// Whether the piece in the well (alone there at the start of a game) is an O: a square of 2 x 2.
const istEinO = (seite) => seite.werte(() => {
  const zellen = [...document.querySelector('#fenster .feld').children].filter((b) => !b.hidden)
    .map((b) => [parseFloat(b.style.left), parseFloat(b.style.top)]);
  const xs = new Set(zellen.map(([x]) => x));
  const ys = new Set(zellen.map(([, y]) => y));
  return zellen.length === 4 && xs.size === 2 && ys.size === 2;
});

// Counts every key event the page sees from here on.
async function zaehleTasten(seite) {
  await seite.werte(() => {
    window.falbrikTasten = 0;
    for (const art of ['keydown', 'keyup', 'keypress']) {
      document.addEventListener(art, () => ++window.falbrikTasten, true);
    }
  });
  return () => seite.werte(() => window.falbrikTasten);
}

// Where the window and each control lie, and whether the page scrolls.
function vermesse(seite) {
  return seite.werte((namen) => {
    const box = (e) => e.getBoundingClientRect().toJSON();
    return {
      fenster: box(document.getElementById('rahmen')),
      knoepfe: namen.map((n) => box(document.querySelector(`.steuerung [aria-label="${n}"]`))),
      rollt: document.documentElement.scrollWidth > innerWidth ||
        document.documentElement.scrollHeight > innerHeight,
      innen: { breite: innerWidth, hoehe: innerHeight },
    };
  }, steuerknoepfe);
}

const ueberlappen = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

function pruefeEinpassung(mass, { quer }, wie) {
  const { fenster, knoepfe, innen } = mass;
  assert.equal(mass.rollt, false, `${wie}: the page scrolls`);
  for (const [i, k] of knoepfe.entries()) {
    assert.ok(k.width >= 44 && k.height >= 44, `${wie}: ${steuerknoepfe[i]} is ${k.width} x ${k.height}`);
    assert.ok(!ueberlappen(k, fenster), `${wie}: ${steuerknoepfe[i]} lies over the window`);
    assert.ok(k.left >= 0 && k.top >= 0 && k.right <= innen.breite && k.bottom <= innen.hoehe,
      `${wie}: ${steuerknoepfe[i]} lies off the screen`);
    if (quer) {
      assert.ok(k.right <= fenster.left || k.left >= fenster.right, `${wie}: ${steuerknoepfe[i]} beside`);
    } else {
      assert.ok(k.top >= fenster.bottom, `${wie}: ${steuerknoepfe[i]} below the window`);
    }
  }
  // As large as the room allows: the window reaches the screen's edges one way or the other.
  const breitGenug = fenster.width >= innen.breite - 2 * 8 - 4;
  const hochGenug = quer ? fenster.height >= innen.hoehe - 2 * 8 - 4
    : Math.max(...knoepfe.map((k) => k.bottom)) >= innen.hoehe - 80;
  assert.ok(breitGenug || hochGenug, `${wie}: the window (${fenster.width} x ${fenster.height}) ` +
    `leaves room unused on ${innen.breite} x ${innen.hoehe}`);
}

// WebKitWebDriver sends no touch and cannot make a page a touch device.
const nurMitBeruehrung = kann.beruehrung ? {} : { skip: `${engine}'s driver sends no touch` };

describe('by touch', () => {
  test('the controls fit a phone held either way and a tablet, and re-fit when it turns', nurMitBeruehrung, async () => {
    for (const [groesse, quer] of [[telefon, false], [telefonQuer, true], [tablet, true],
      [tabletHoch, false]]) {
      const seite = await lauf.oeffne({ ...groesse, beruehrung: true });
      const wie = `${groesse.breite} x ${groesse.hoehe}`;
      pruefeEinpassung(await vermesse(seite), { quer }, wie);
      await seite.groesse(groesse.hoehe, groesse.breite);
      await naechstesBild(seite);
      pruefeEinpassung(await vermesse(seite), { quer: !quer }, `${wie} turned`);
      await seite.schliesse();
    }
  });

  test('a whole game by touch alone, from the menu to a stored and listed entry', nurMitBeruehrung, async () => {
    const seite = await lauf.oeffne({ ...telefon, dichte: 3, beruehrung: true });
    const tasten = await zaehleTasten(seite);
    await seite.tippe('#imgSpielstarten');
    await erwarte(seite, 'game');

    // A tap may come back before the page has handled it: each effect is waited for. The moves
    // are told by the piece's leftmost column, which the gravity leaves alone.
    const links = () => Math.min(...[...document.querySelector('#fenster .feld').children]
      .filter((b) => !b.hidden).map((b) => parseFloat(b.style.left)));
    const bild = () => [...document.querySelectorAll('#fenster .feld img')].filter((b) => !b.hidden)
      .map((b) => `${b.style.left},${b.style.top}`).join(' ');
    for (const [name, was, messe, erwartet] of [['Links', 'moves', links, (x) => x - 25],
      ['Rechts', 'moves', links, (x) => x + 25], ['Drehen', 'turns', bild, null],
      ['Runter', 'drops', bild, null]]) {
      // An O's turn moves none of its squares.
      const pruefen = name !== 'Drehen' || !await istEinO(seite);
      const vorher = await seite.werte(messe);
      await seite.tippe(steuer(name));
      if (pruefen) {
        const soll = erwartet ? erwartet(vorher) : null;
        await seite.warte(([quelle, alt, neu]) => {
          const jetzt = (0, eval)(`(${quelle})`)();
          return neu === null ? jetzt !== alt : jetzt === neu;
        }, [String(messe), vorher, soll]).catch(() => assert.fail(`${name} ${was} the piece`));
      }
    }

    await seite.tippe(steuer('Pause'));
    await erwarte(seite, 'pause');
    assert.equal(await seite.sichtbar('#pnlPause'), true);
    await seite.tippe(steuer('Pause'));
    await erwarte(seite, 'game');

    await seite.tippe(steuer('Hilfe'));
    await erwarte(seite, 'pause');
    assert.equal(await seite.sichtbar('#pnlHilfe'), true, 'Hilfe opens the help');
    await seite.tippe(steuer('Hilfe'));
    await erwarte(seite, 'game');
    assert.equal(await seite.sichtbar('#pnlHilfe'), false, 'Hilfe closes it');

    // Runter held until the well is full.
    for (let i = 0; i < 20 && await bildschirm(seite) === 'game'; ++i) {
      await seite.halte(steuer('Runter'), 1500);
    }
    await erwarte(seite, 'entry', 10000);
    assert.equal(await tasten(), 0, 'no key event until the name is typed');
    assert.equal(await seite.werte(() => document.getElementById('edtName').classList
      .contains('hinweis')), true, 'the box shows where to tap');

    await seite.tippe('#edtName');
    await seite.warte(() => document.activeElement?.id === 'edtName', null);
    assert.equal(await seite.werte(() => document.getElementById('edtName').classList
      .contains('hinweis')), false, 'the hint goes once the box is tapped');
    await seite.schreibe('Daumen');
    await seite.tippe('#imgHighscoreSpeichern');
    await erwarte(seite, 'main menu');
    assert.match(await gespeichert(seite), /^\d+;Daumen;\d+;/);

    await seite.tippe('#imgHighscores');
    await erwarte(seite, 'list');
    assert.equal(await seite.werte(() => [...document.querySelectorAll('#fenster .listenname')]
      .some((z) => !z.hidden && z.textContent === 'Daumen')), true, 'the entry is listed');
    assert.deepEqual(seite.fehler, []);
    await seite.schliesse();
  });

  test('a game ended early through the pause panel; the keyboard\'s Enter stores the name', nurMitBeruehrung, async () => {
    const seite = await lauf.oeffne({ ...telefonQuer, dichte: 2, beruehrung: true });
    await seite.tippe('#imgSpielstarten');
    await erwarte(seite, 'game');
    await seite.tippe(steuer('Pause'));
    await erwarte(seite, 'pause');
    await seite.tippe('#imgPauseBeenden');
    await erwarte(seite, 'entry');
    await seite.tippe('#edtName');
    await seite.schreibe('Quer');
    await seite.taste('Enter');
    await erwarte(seite, 'main menu');
    assert.match(await gespeichert(seite), /^\d+;Quer;\d+;/);
    await seite.schliesse();
  });

  test('a held control repeats as a held key: once at once, again after the first delay', nurMitBeruehrung, async () => {
    const seite = await lauf.oeffne({ ...tablet, beruehrung: true });
    await seite.tippe('#imgSpielstarten');
    await erwarte(seite, 'game');
    // The bottom of the piece in the well (the first of the two fields; the other is the
    // preview), whose top may still stand above the well.
    const zeile = () => seite.werte(() => Math.max(...[...document.querySelector('#fenster .feld').children]
      .filter((b) => !b.hidden).map((b) => parseFloat(b.style.top) / 25)));
    // How long each touch lasted as the page saw it: on a busy machine a touch lasts longer
    // than the driver was asked for, and timers fire late but never early, so the rows a touch
    // may move follow from that.
    await seite.werte(() => {
      window.beruehrt = [];
      for (const art of ['pointerdown', 'pointerup', 'pointercancel']) {
        addEventListener(art, () => window.beruehrt.push(performance.now()), true);
      }
    });
    const dauer = async () => seite.werte(() => window.beruehrt.at(-1) - window.beruehrt.at(-2));
    // At most once at once, again after 500 ms and then every 30 ms, and the gravity's tick a
    // second at the first level.
    const hoechstens = (ms) => 1 + (ms < 500 ? 0 : 1 + Math.floor((ms - 500) / 30))
      + Math.ceil(ms / 1000);
    const anfang = await zeile();
    await seite.halte(steuer('Runter'), 200);
    const kurz = await zeile();
    const kurzeDauer = await dauer();
    assert.ok(kurz - anfang >= 1 && kurz - anfang <= hoechstens(kurzeDauer),
      `a touch of ${kurzeDauer.toFixed(0)} ms moved ${kurz - anfang} rows`);
    await seite.halte(steuer('Runter'), 800);
    const lang = await zeile() - kurz;
    const langeDauer = await dauer();
    // Once at once, once after the delay and at least once more in the 300 ms after it.
    assert.ok(lang >= 3 && lang <= hoechstens(langeDauer),
      `a touch held ${langeDauer.toFixed(0)} ms moved ${lang} rows, not one and then one every 30 ms`);
    await seite.schliesse();
  });

  test('a mouse and keyboard screen shows no controls', async () => {
    const seite = await lauf.oeffne({ breite: 1280, hoehe: 800 });
    for (const name of steuerknoepfe) {
      assert.equal(await seite.sichtbar(steuer(name)), false, name);
    }
    assert.deepEqual((await seite.box('#fenster')).width, 361);
    await seite.schliesse();
  });

  test('screenshots: phone both ways, tablet, desktop, at device scale 1, 2 and 3', nurMitBeruehrung, async () => {
    const ordner = process.env.FALBRIK_BILDER;
    if (!ordner) {
      return;
    }
    mkdirSync(ordner, { recursive: true });
    for (const [name, groesse, beruehrung] of [['telefon', telefon, true],
      ['telefon-quer', telefonQuer, true], ['tablet', tablet, true],
      ['desktop', { breite: 1280, hoehe: 800 }, false]]) {
      for (const dichte of [1, 2, 3]) {
        const seite = await lauf.oeffne({ ...groesse, dichte, beruehrung });
        await (beruehrung ? seite.tippe('#imgSpielstarten') : seite.klicke('#imgSpielstarten'));
        await erwarte(seite, 'game');
        await seite.warte(() => [...document.images].every((b) => b.hidden || b.complete), null);
        await seite.foto(join(ordner, `beruehrung-${name}-${dichte}x.png`));
        await seite.schliesse();
      }
    }
  });
});
