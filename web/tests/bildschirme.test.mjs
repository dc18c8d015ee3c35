// Every screen of the window reached in the browser with the mouse and with the keys, the
// buttons' pressed faces, and the window at single and double density.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { bildschirm, mitServerUndBrowser, oeffne } from './browser.mjs';

const lauf = mitServerUndBrowser();

async function neueSeite(optionen = {}) {
  const kontext = await lauf.browser.newContext({ viewport: { width: 420, height: 620 }, ...optionen });
  const { seite, fehler } = await oeffne(kontext, lauf.server.adresse);
  return { kontext, seite, fehler };
}

async function erwarte(seite, name) {
  await seite.waitForFunction(
    (n) => document.getElementById('fenster').dataset.bildschirm === n, name, { timeout: 5000 })
    .catch(async () => assert.fail(`expected ${name}, the window shows ${await bildschirm(seite)}`));
}

const klicke = (seite, bild) => seite.locator(`#${bild}`).click();

describe('the screens', () => {
  test('every screen with the mouse, and back', async () => {
    const { kontext, seite, fehler } = await neueSeite();
    await erwarte(seite, 'main menu');
    await klicke(seite, 'imgHighscores');
    await erwarte(seite, 'list');
    assert.equal(await seite.locator('text=Noch keine Einträge').isVisible(), true);
    await klicke(seite, 'imgZurueck');
    await erwarte(seite, 'main menu');

    await klicke(seite, 'imgCredits');
    await erwarte(seite, 'credits');
    const vorher = await seite.locator('#Label1').boundingBox();
    await seite.waitForTimeout(300);
    const nachher = await seite.locator('#Label1').boundingBox();
    assert.ok(nachher.y < vorher.y, 'the credits scroll up');
    await klicke(seite, 'imgZurueck');
    await erwarte(seite, 'main menu');

    await klicke(seite, 'imgSpielstarten');
    await erwarte(seite, 'game');
    await klicke(seite, 'imgHilfeButton');
    assert.equal(await seite.locator('#pnlHilfe').isVisible(), true);
    await erwarte(seite, 'pause');
    await klicke(seite, 'imgZurueck');
    await erwarte(seite, 'game');
    await seite.keyboard.press('Escape');
    await erwarte(seite, 'pause');
    await klicke(seite, 'imgPauseWeiter');
    await erwarte(seite, 'game');
    await seite.keyboard.press('Escape');
    await klicke(seite, 'imgPauseBeenden');
    // An empty table takes any game.
    await erwarte(seite, 'entry');
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  test('the keys: help with H and F1, pause with Escape, the pieces with the arrows', async () => {
    const { kontext, seite, fehler } = await neueSeite();
    await seite.keyboard.press('F1');
    assert.equal(await seite.locator('#pnlHilfe').isVisible(), true, 'F1 opens the help');
    await seite.keyboard.press('h');
    assert.equal(await seite.locator('#pnlHilfe').isVisible(), false, 'H closes it');
    await erwarte(seite, 'main menu');

    await klicke(seite, 'imgSpielstarten');
    await erwarte(seite, 'game');
    const steine = () => seite.$$eval('#fenster .feld img:not([hidden])',
      (bilder) => bilder.map((b) => `${b.style.left},${b.style.top}`).join(' '));
    const anfang = await steine();
    await seite.keyboard.press('ArrowDown');
    assert.notEqual(await steine(), anfang, 'Down moves the piece');
    await seite.keyboard.press('H');
    await erwarte(seite, 'pause');
    assert.equal(await seite.locator('#pnlHilfe').isVisible(), true);
    await seite.keyboard.press('Escape');
    await erwarte(seite, 'pause');
    await seite.keyboard.press('F1');
    await erwarte(seite, 'game');
    await seite.keyboard.press('Escape');
    await erwarte(seite, 'pause');
    await seite.keyboard.press('Escape');
    await erwarte(seite, 'game');
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  test('a pressed face while the button is held; released elsewhere it does nothing', async () => {
    const { kontext, seite } = await neueSeite();
    const knopf = seite.locator('#imgSpielstarten');
    const box = await knopf.boundingBox();
    await seite.mouse.move(box.x + 20, box.y + 10);
    await seite.mouse.down();
    await seite.waitForFunction(() => document.getElementById('imgSpielstarten').currentSrc
      .includes('menu_spiel_starten_on'));
    await seite.mouse.move(5, 5);
    await seite.mouse.up();
    await seite.waitForFunction(() => /menu_spiel_starten(@2x)?\.jpg/
      .test(document.getElementById('imgSpielstarten').currentSrc));
    await erwarte(seite, 'main menu');
    await kontext.close();
  });

  test('the quit button ends the game', async () => {
    const { kontext, seite } = await neueSeite();
    await klicke(seite, 'imgBeenden');
    await seite.waitForSelector('#beendet:not([hidden])');
    assert.equal(await seite.locator('#fenster').isVisible(), false);
    await kontext.close();
  });

  test('screen readers: named buttons, counters with their words, the name box', async () => {
    const { kontext, seite } = await neueSeite();
    for (const name of ['Spiel starten', 'Highscores', 'Credits', 'Beenden']) {
      assert.equal(await seite.getByRole('button', { name, exact: true }).count(), 1, name);
    }
    await seite.getByRole('button', { name: 'Spiel starten' }).dispatchEvent('click');
    await erwarte(seite, 'game');
    assert.equal(await seite.getByRole('button', { name: 'Hilfe' }).isVisible(), true);
    assert.match(await seite.locator('#lblLevel').textContent(), /^Level 1$/);
    await seite.keyboard.press('Escape');
    await seite.waitForFunction(() => document.getElementById('ansage').textContent === 'Pause');
    await seite.getByRole('button', { name: 'Beenden' }).dispatchEvent('click');
    await erwarte(seite, 'entry');
    await seite.waitForFunction(() => document.getElementById('ansage').textContent === 'Highscore!');
    assert.equal(await seite.getByRole('textbox', { name: 'Name' }).count(), 1);
    await kontext.close();
  });

  test('screenshots at single and double density', async () => {
    const ordner = process.env.FALBRIK_BILDER;
    for (const dichte of [1, 2]) {
      const { kontext, seite } = await neueSeite({ deviceScaleFactor: dichte });
      const bild = async (name) => {
        if (ordner) {
          mkdirSync(ordner, { recursive: true });
          await seite.waitForTimeout(200);
          await seite.screenshot({ path: join(ordner, `${name}-${dichte}x.png`) });
        }
      };
      // Double density shows the twins.
      assert.equal((await seite.locator('#imgMenu').evaluate((b) => b.currentSrc))
        .endsWith(dichte === 2 ? 'imgMenu@2x.jpg' : 'imgMenu.jpg'), true);
      await bild('menue');
      await klicke(seite, 'imgSpielstarten');
      for (let i = 0; i < 40; ++i) {
        await seite.keyboard.press('ArrowDown');
      }
      await bild('spiel');
      await seite.keyboard.press('F1');
      await bild('hilfe');
      await seite.keyboard.press('F1');
      await seite.keyboard.press('Escape');
      await bild('pause');
      await klicke(seite, 'imgPauseBeenden');
      await erwarte(seite, 'entry');
      await seite.keyboard.type('Tester');
      await bild('eintrag');
      await seite.keyboard.press('Enter');
      await klicke(seite, 'imgHighscores');
      await erwarte(seite, 'list');
      await bild('liste');
      await kontext.close();
    }
  });

  test('a large screen scales the window by a whole factor, a small one shrinks it', async () => {
    for (const [breite, hoehe, erwartet] of [[1920, 1200, 2], [1366, 660, 1], [360, 500, null]]) {
      const { kontext, seite } = await neueSeite({ viewport: { width: breite, height: hoehe } });
      const box = await seite.locator('#fenster').boundingBox();
      if (erwartet) {
        assert.equal(box.width, 361 * erwartet, `${breite}x${hoehe}`);
      } else {
        assert.ok(box.width <= breite && box.height <= hoehe, `${breite}x${hoehe} fits`);
      }
      await kontext.close();
    }
  });
});
