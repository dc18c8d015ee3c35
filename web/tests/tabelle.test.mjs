// The highscore table in the browser's storage: a game that beats it is entered and kept across
// a reload, a corrupt table loses its bad lines as the file does, storage that refuses the table
// shows the desktop's message and the game goes on, and the name box's filter.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { bildschirm, frist, gespeichert, mitServerUndBrowser } from './browser.mjs';

// Entries with their check digits pinned by hand: "score;name;check;".
const zehnMalEins = '1;Anna;6;\r\n'.repeat(10);
const zeileCarl = '7;Carl;14;';
const zeileBert = '5;Bert;11;';

const lauf = mitServerUndBrowser();

async function erwarte(seite, name, ms = 5000) {
  await seite.warte((n) => document.getElementById('fenster').dataset.bildschirm === n, name, { ms })
    .catch(async () => assert.fail(`expected ${name}, the window shows ${await bildschirm(seite)}`));
}

// Down until the game is over: the entry, or the banner.
async function spieleBisZumEnde(seite) {
  await seite.klicke('#imgSpielstarten');
  await erwarte(seite, 'game');
  for (let i = 0; i < 200; ++i) {
    await seite.taste('ArrowDown', 10);
    if ((await bildschirm(seite)) !== 'game') {
      return bildschirm(seite);
    }
  }
  assert.fail('the game did not end');
}

async function listenzeilen(seite) {
  return seite.werte(() => [...document.querySelectorAll('#pnlMenu .listenzeile:not([hidden])')]
    .map((e) => e.textContent));
}

describe('the table in the storage', () => {
  test('a game that beats the table is entered, kept across a reload', frist, async () => {
    const seite = await lauf.oeffne({ tabelle: zehnMalEins });
    assert.equal(await spieleBisZumEnde(seite), 'entry');
    assert.equal(await seite.werte(() => document.activeElement.id), 'edtName');
    await seite.schreibe('Tester');
    await seite.taste('Enter');
    await erwarte(seite, 'main menu');
    const tabelle = await gespeichert(seite);
    const zeilen = tabelle.split('\r\n');
    assert.match(zeilen[0], /^[1-9][0-9]*;Tester;-?[0-9]+;$/);
    assert.equal(zeilen.filter((z) => z === '1;Anna;6;').length, 9, 'the last entry made way');

    await seite.neuLaden();
    await seite.klicke('#imgHighscores');
    await erwarte(seite, 'list');
    const liste = await listenzeilen(seite);
    assert.equal(liste[0], 'Tester');
    assert.deepEqual(seite.fehler, []);
    await seite.schliesse();
  });

  test('a game below every entry of a full table ends with the banner, which a click closes',
    frist, async () => {
      // The clock held: the banner's own timer would close it first on a busy machine.
      const seite = await lauf.oeffne({ tabelle: '9999;Anna;11;\r\n'.repeat(10),
        uhr: Date.UTC(2026, 0, 1, 12) });
      assert.equal(await spieleBisZumEnde(seite), 'game over');
      await seite.klicke('#imgGameover');
      await erwarte(seite, 'main menu');
      assert.equal(await gespeichert(seite), '9999;Anna;11;\r\n'.repeat(10));
      await seite.schliesse();
    });

  test('a corrupt table loses the bad lines when it is read, as the file does', frist, async () => {
    const tabelle = `${zeileCarl}\r\n5;Bert;0;\r\nMuell\r\n${zeileBert}\r\n`;
    const seite = await lauf.oeffne({ tabelle });
    await seite.klicke('#imgHighscores');
    await erwarte(seite, 'list');
    assert.deepEqual(await listenzeilen(seite), ['Carl', '7', 'Bert', '5']);
    assert.equal(await gespeichert(seite), `${zeileCarl}\r\n${zeileBert}\r\n`);
    await seite.schliesse();
  });

  for (const [art, meldung] of [['SecurityError', 'Cannot create file system/highscore.fa.'],
    ['QuotaExceededError', 'Stream write error.']]) {
    test(`storage that refuses the table (${art}) shows the message, and the game goes on`,
      frist, async () => {
        // The storage refuses every write, as a browser does with storage switched off or full.
        const s = await lauf.oeffne({ vorbereitung: `Storage.prototype.setItem = () => {
          throw new DOMException('refused', ${JSON.stringify(art)});
        };` });
        const meldungstext = () => s.werte(() => document.getElementById('meldungstext').textContent);
        await s.klicke('#imgSpielstarten');
        await s.taste('Escape');
        // The end of the game reads the table and writes it back checked, as on the desktop.
        await s.klicke('#imgPauseBeenden');
        await s.warte(() => document.getElementById('meldung').open, null);
        assert.equal(await meldungstext(), meldung);
        assert.equal(await bildschirm(s), 'entry');
        await s.taste('Enter');
        // The box gets the focus back in the dialog's close event, a task after the dialog closed.
        await s.warte(() => document.activeElement?.id === 'edtName', null);
        await s.schreibe('Otto');
        await s.taste('Enter');
        await s.warte(() => document.getElementById('meldung').open, null);
        assert.equal(await meldungstext(), meldung);
        assert.equal(await bildschirm(s), 'main menu');
        await s.klicke('#meldung button');
        await s.klicke('#imgSpielstarten');
        await erwarte(s, 'game');
        await s.schliesse();
      });
  }

  test('two tabs entering one after the other keep both entries', frist, async () => {
    const erster = await lauf.oeffne();
    const tabs = [erster, await erster.neuerTab()];
    for (const seite of tabs) {
      await seite.klicke('#imgSpielstarten');
      await seite.taste('Escape');
      await seite.klicke('#imgPauseBeenden');
      await erwarte(seite, 'entry');
    }
    for (const [seite, name] of [[tabs[0], 'Erster'], [tabs[1], 'Zweiter']]) {
      // A tab sees the other's storage a moment after it was written (the engine carries it
      // from one tab's process to the other's), so the second enters once it sees the first.
      if (name === 'Zweiter') {
        await seite.warte(() => localStorage.getItem('falbrik/highscore.fa')?.includes(';Erster;'),
          null);
      }
      await seite.vorne();
      await seite.klicke('#edtName');
      await seite.werte(() => document.getElementById('edtName').select());
      await seite.schreibe(name);
      await seite.klicke('#imgHighscoreSpeichern');
      await erwarte(seite, 'main menu');
    }
    const namen = (await gespeichert(tabs[0])).split('\r\n').map((z) => z.split(';')[1]);
    assert.deepEqual(namen.slice(0, 2).sort(), ['Erster', 'Zweiter']);
    await erster.schliesse();
  });

  test('the table downloaded as its bytes, and a file loaded as its bytes', frist, async () => {
    const seite = await lauf.oeffne({ tabelle: `${zeileCarl}\r\n` });
    const download = await seite.herunterladen('#herunterladen');
    assert.equal(download.name, 'highscore.fa');
    assert.equal(download.bytes.toString('latin1'), `${zeileCarl}\r\n`);

    const datei = Buffer.from(`${zeileBert}\r\n8;J\xf6rg;12;\r\n`, 'latin1');
    await seite.datei('#laden', 'highscore.fa', datei);
    await seite.warte((b) => localStorage.getItem('falbrik/highscore.fa') === b,
      datei.toString('latin1'));
    await seite.klicke('#imgHighscores');
    await erwarte(seite, 'list');
    assert.deepEqual(await listenzeilen(seite), ['Bert', '5', 'J\xf6rg', '8']);
    await seite.schliesse();
  });

  test('the name filter: no blank first, letters and digits in, anything else hands it in',
    frist, async () => {
      const seite = await lauf.oeffne();
      await seite.klicke('#imgSpielstarten');
      await seite.taste('Escape');
      await seite.klicke('#imgPauseBeenden');
      await erwarte(seite, 'entry');
      const feld = () => seite.werte(() => document.getElementById('edtName').value);
      await seite.schreibe(' ');
      assert.equal(await feld(), '');
      await seite.taste('!');
      await erwarte(seite, 'entry');
      await seite.schreibe('Ab 1');
      assert.equal(await feld(), 'Ab 1');
      await seite.taste('Backspace');
      assert.equal(await feld(), 'Ab ');
      // Text that comes in one piece goes in whole only if every character would.
      await seite.fuegeEin('x!');
      assert.equal(await feld(), 'Ab ');
      await seite.fuegeEin('xy');
      assert.equal(await feld(), 'Ab xy');
      await seite.schreibe('.');
      await erwarte(seite, 'main menu');
      assert.match(await gespeichert(seite), /^0;Ab xy;-?\d+;\r\n$/);
      await seite.schliesse();
    });
});
