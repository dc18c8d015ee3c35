// What the page promises besides the window: the keyboard reaches the table's controls, a page
// that cannot load the game says so, and the name box takes Ctrl+V as the desktop's does.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { bildschirm, gespeichert, mitServerUndBrowser, site, starteServer } from './browser.mjs';

const lauf = mitServerUndBrowser();

const fokus = (seite) => seite.werte(() => document.activeElement?.id ?? '');

async function erwarte(seite, name) {
  await seite.warte((n) => document.getElementById('fenster').dataset.bildschirm === n, name)
    .catch(async () => assert.fail(`expected ${name}, the window shows ${await bildschirm(seite)}`));
}

describe('the page', () => {
  test('Tab leads from the window to the table\'s download and upload, and Enter works them', async () => {
    const seite = await lauf.oeffne();
    // The file chooser itself is the browser's: here it counts as opened once asked for.
    await seite.werte(() => {
      window.falbrikGewaehlt = 0;
      document.getElementById('laden').click = () => ++window.falbrikGewaehlt;
    });
    assert.equal(await fokus(seite), 'fenster');
    await seite.taste('Tab');
    assert.equal(await fokus(seite), 'herunterladen');
    await seite.taste('Tab');
    assert.equal(await fokus(seite), 'ladenKnopf');
    await seite.taste('Enter');
    await seite.warte(() => window.falbrikGewaehlt === 1, null);
    await seite.taste('Shift+Tab');
    assert.equal(await fokus(seite), 'herunterladen');
    await seite.taste('Enter');
    await seite.warte(() => document.getElementById('herunterladen').href.startsWith('blob:'), null);
    assert.equal(await bildschirm(seite), 'main menu', 'the window heard neither key');

    // Back in the window, its keys act again.
    await seite.klicke('#imgLogo');
    await seite.taste('F1');
    assert.equal(await seite.sichtbar('#pnlHilfe'), true);
    assert.deepEqual(seite.fehler, []);
    await seite.schliesse();
  });

  test('Ctrl+V in the name box saves the name typed so far, as on the desktop', async () => {
    const seite = await lauf.oeffne();
    await seite.klicke('#imgSpielstarten');
    await erwarte(seite, 'game');
    await seite.taste('Escape');
    await seite.klicke('#imgPauseBeenden');
    await erwarte(seite, 'entry');
    await seite.schreibe('Jo');
    await seite.taste('Control+v');
    await erwarte(seite, 'main menu');
    assert.match(await gespeichert(seite), /^\d+;Jo;\d+;/);
    await seite.schliesse();
  });

  test('a game that cannot load says so in German, with what to do', async () => {
    for (const [schaden, wie] of [
      [(ordner) => writeFileSync(join(ordner, 'falbrik.wasm'), 'kein WebAssembly'), 'a broken module'],
      [(ordner) => rmSync(join(ordner, 'js/ansicht.js')), 'a script that is not there'],
    ]) {
      const ordner = mkdtempSync(join(tmpdir(), 'falbrik-kaputt-'));
      cpSync(site, ordner, { recursive: true });
      schaden(ordner);
      const server = await starteServer(ordner);
      try {
        const seite = await lauf.oeffne({ adresse: server.adresse, bereit: false });
        await seite.warte(() => !document.getElementById('ladefehler').hidden, null)
          .catch(() => assert.fail(`${wie}: no message`));
        const text = await seite.werte(() => document.getElementById('ladefehler').innerText);
        assert.match(text, /FALBRIK konnte nicht geladen werden/, wie);
        assert.match(text, /Lade die Seite neu/, wie);
        assert.equal(await seite.sichtbar('#buehne'), false, wie);
        await seite.schliesse();
      } finally {
        await server.beenden();
        rmSync(ordner, { recursive: true, force: true });
      }
    }
  });
});
