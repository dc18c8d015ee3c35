// A game in the browser as the desktop plays it: the picture buttons act at every scale the
// window is shown at, the gravity speeds up with the level, every counter is read with its word,
// and a handler's error shows as the desktop's error box.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { bildschirm, kann, mitServerUndBrowser } from './browser.mjs';
import { spieleBisLevel } from './spieler.mjs';

const lauf = mitServerUndBrowser();

async function erwarte(seite, name) {
  await seite.warte((n) => document.getElementById('fenster').dataset.bildschirm === n, name)
    .catch(async () => assert.fail(`expected ${name}, the window shows ${await bildschirm(seite)}`));
}

const massstab = (seite) => seite.werte(() => document.getElementById('rahmen')
  .getBoundingClientRect().width / 361);

// The intervals the page gives its clocks, which run no tick (the held clock keeps them from
// running; this keeps what they were asked for): only keys move the game.
function halteUhrenAn() {
  window.falbrikIntervalle = [];
  const echt = window.setInterval.bind(window);
  window.setInterval = (tick, ms) => {
    window.falbrikIntervalle.push(ms);
    return echt(() => {}, 2 ** 30);
  };
}

describe('a game in the browser', () => {
  test('the picture buttons act at every scale, clicked and tapped', async () => {
    for (const [groesse, beruehrung, wie] of [
      [{ breite: 420, hoehe: 620 }, false, 'single'],
      [{ breite: 1920, hoehe: 1200 }, false, 'doubled'],
      [{ breite: 300, hoehe: 450 }, false, 'shrunk'],
      [{ breite: 390, hoehe: 844 }, true, 'a phone upright'],
      [{ breite: 844, hoehe: 390 }, true, 'a phone sideways'],
      [{ breite: 1024, hoehe: 768 }, true, 'a tablet'],
    ].filter(([, beruehrung]) => kann.beruehrung || !beruehrung)) {
      const seite = await lauf.oeffne({ ...groesse, beruehrung });
      const druecke = (bild) => (beruehrung ? seite.tippe(`#${bild}`) : seite.klicke(`#${bild}`));
      const m = await massstab(seite);
      const fall = `${wie} (${groesse.breite} x ${groesse.hoehe}, scale ${m.toFixed(2)})`;
      await druecke('imgHighscores');
      await erwarte(seite, 'list').catch((e) => assert.fail(`${fall}: ${e.message}`));
      await druecke('imgZurueck');
      await erwarte(seite, 'main menu').catch((e) => assert.fail(`${fall}: ${e.message}`));
      await druecke('imgSpielstarten');
      await erwarte(seite, 'game').catch((e) => assert.fail(`${fall}: ${e.message}`));
      await seite.schliesse();
    }
  });

  test('the gravity\'s clock runs at the interval of the level reached', async () => {
    // Dealt from one second, so that the player meets the same pieces in every run and engine.
    const seite = await lauf.oeffne({ uhr: Date.UTC(2026, 0, 1, 12), vorbereitung: halteUhrenAn });
    await seite.klicke('#imgSpielstarten');
    await erwarte(seite, 'game');
    const intervalle = () => seite.werte(() => window.falbrikIntervalle);
    const [anfang] = (await intervalle()).slice(-1);
    await spieleBisLevel(seite, 2);
    const danach = await intervalle();
    assert.ok(danach.at(-1) < anfang,
      `level 2 reached, and the page's clock was last given ${danach.at(-1)} ms after ${anfang} ms ` +
      `(all: ${danach.join(', ')})`);
    await seite.schliesse();
  });

  test('every counter is read with its word, and its changes are announced', async () => {
    const seite = await lauf.oeffne();
    await seite.klicke('#imgSpielstarten');
    await erwarte(seite, 'game');
    for (let i = 0; i < 25; ++i) {
      await seite.taste('ArrowDown');
    }
    const gelesen = await seite.werte(() => ['lblLevel', 'lblReihen', 'lblScore'].map((id) => {
      const e = document.getElementById(id);
      return [e.textContent, e.getAttribute('aria-live'), e.getAttribute('aria-atomic')];
    }));
    assert.deepEqual(gelesen.map(([text, ...rest]) => [text.replace(/\d+$/, 'n'), ...rest]), [
      ['Level n', 'polite', 'true'],
      ['Reihen n', 'polite', 'true'],
      ['Punkte n', 'polite', 'true'],
    ]);
    assert.match(gelesen[2][0], /^Punkte [1-9]/, 'a lock scored');
    await seite.schliesse();
  });

  test('a table the model cannot read shows the desktop\'s message, and the window goes on', async () => {
    const zuGross = '1;Anna;6;\r\n'.repeat(7000);
    const seite = await lauf.oeffne({ tabelle: zuGross });
    await seite.klicke('#imgHighscores');
    await seite.warte(() => document.getElementById('meldung').open, null)
      .catch(() => assert.fail('no message for a table over 64 KB'));
    assert.equal(await seite.werte(() => document.getElementById('meldungstext').textContent),
      'Cannot open file system/highscore.fa.');
    await seite.klicke('#meldung button');
    await seite.warte(() => !document.getElementById('meldung').open, null);
    await seite.taste('F1');
    assert.equal(await seite.sichtbar('#pnlHilfe'), true, 'the window still answers');
    await seite.schliesse();
  });
});
