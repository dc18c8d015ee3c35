// The highscore table in the browser's storage: a game that beats it is entered and kept across
// a reload, a corrupt table loses its bad lines as the file does, storage that refuses the table
// shows the desktop's message and the game goes on, and the name box's filter.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { bildschirm, gespeichert, mitServerUndBrowser, oeffne } from './browser.mjs';

// Entries with their check digits pinned by hand: "score;name;check;".
const zehnMalEins = '1;Anna;6;\r\n'.repeat(10);
const zeileCarl = '7;Carl;14;';
const zeileBert = '5;Bert;11;';

const lauf = mitServerUndBrowser();

async function neueSeite(optionen = {}, vorbereitung = null) {
  const kontext = await lauf.browser.newContext({ viewport: { width: 420, height: 620 } });
  if (vorbereitung) {
    await kontext.addInitScript(vorbereitung);
  }
  const { seite, fehler } = await oeffne(kontext, lauf.server.adresse, optionen);
  return { kontext, seite, fehler };
}

async function erwarte(seite, name, timeout = 5000) {
  await seite.waitForFunction(
    (n) => document.getElementById('fenster').dataset.bildschirm === n, name, { timeout })
    .catch(async () => assert.fail(`expected ${name}, the window shows ${await bildschirm(seite)}`));
}

// Down until the game is over: the entry, or the banner.
async function spieleBisZumEnde(seite) {
  await seite.locator('#imgSpielstarten').click();
  await erwarte(seite, 'game');
  for (let i = 0; i < 2000; ++i) {
    await seite.keyboard.press('ArrowDown');
    if (i % 10 === 9 && (await bildschirm(seite)) !== 'game') {
      return bildschirm(seite);
    }
  }
  assert.fail('the game did not end');
}

async function listenzeilen(seite) {
  return seite.$$eval('#pnlMenu .listenzeile:not([hidden])', (z) => z.map((e) => e.textContent));
}

describe('the table in the storage', () => {
  test('a game that beats the table is entered, kept across a reload', async () => {
    const { kontext, seite, fehler } = await neueSeite({ tabelle: zehnMalEins });
    assert.equal(await spieleBisZumEnde(seite), 'entry');
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'edtName');
    await seite.keyboard.type('Tester');
    await seite.keyboard.press('Enter');
    await erwarte(seite, 'main menu');
    const tabelle = await gespeichert(seite);
    const zeilen = tabelle.split('\r\n');
    assert.match(zeilen[0], /^[1-9][0-9]*;Tester;-?[0-9]+;$/);
    assert.equal(zeilen.filter((z) => z === '1;Anna;6;').length, 9, 'the last entry made way');

    await seite.reload();
    await seite.waitForSelector('html[data-bereit]');
    await seite.locator('#imgHighscores').click();
    await erwarte(seite, 'list');
    const liste = await listenzeilen(seite);
    assert.equal(liste[0], 'Tester');
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  test('a game below every entry of a full table ends with the banner, which a click closes',
    async () => {
      const { kontext, seite } = await neueSeite({ tabelle: '9999;Anna;11;\r\n'.repeat(10) });
      assert.equal(await spieleBisZumEnde(seite), 'game over');
      await seite.locator('#imgGameover').click();
      await erwarte(seite, 'main menu');
      assert.equal(await gespeichert(seite), '9999;Anna;11;\r\n'.repeat(10));
      await kontext.close();
    });

  test('a corrupt table loses the bad lines when it is read, as the file does', async () => {
    const tabelle = `${zeileCarl}\r\n5;Bert;0;\r\nMuell\r\n${zeileBert}\r\n`;
    const { kontext, seite } = await neueSeite({ tabelle });
    await seite.locator('#imgHighscores').click();
    await erwarte(seite, 'list');
    assert.deepEqual(await listenzeilen(seite), ['Carl', '7', 'Bert', '5']);
    assert.equal(await gespeichert(seite), `${zeileCarl}\r\n${zeileBert}\r\n`);
    await kontext.close();
  });

  for (const [art, meldung] of [['SecurityError', 'Cannot create file system/highscore.fa.'],
    ['QuotaExceededError', 'Stream write error.']]) {
    test(`storage that refuses the table (${art}) shows the message, and the game goes on`,
      async () => {
        // The storage refuses every write, as a browser does with storage switched off or full.
        const zweiter = await neueSeite({}, `Storage.prototype.setItem = () => {
          throw new DOMException('refused', ${JSON.stringify(art)});
        };`);
        const s = zweiter.seite;
        await s.locator('#imgSpielstarten').click();
        await s.keyboard.press('Escape');
        // The end of the game reads the table and writes it back checked, as on the desktop.
        await s.locator('#imgPauseBeenden').click();
        await s.waitForSelector('#meldung[open]');
        assert.equal(await s.locator('#meldungstext').textContent(), meldung);
        assert.equal(await bildschirm(s), 'entry');
        await s.keyboard.press('Enter');
        await s.waitForSelector('#meldung:not([open])', { state: 'attached' });
        assert.equal(await s.evaluate(() => document.activeElement.id), 'edtName');
        await s.keyboard.type('Otto');
        await s.keyboard.press('Enter');
        await s.waitForSelector('#meldung[open]');
        assert.equal(await s.locator('#meldungstext').textContent(), meldung);
        assert.equal(await bildschirm(s), 'main menu');
        await s.locator('#meldung button').click();
        await s.locator('#imgSpielstarten').click();
        await erwarte(s, 'game');
        await zweiter.kontext.close();
      });
  }

  test('two tabs entering one after the other keep both entries', async () => {
    const kontext = await lauf.browser.newContext({ viewport: { width: 420, height: 620 } });
    const tabs = [];
    for (let i = 0; i < 2; ++i) {
      const { seite } = await oeffne(kontext, lauf.server.adresse);
      await seite.locator('#imgSpielstarten').click();
      await seite.keyboard.press('Escape');
      await seite.locator('#imgPauseBeenden').click();
      await erwarte(seite, 'entry');
      tabs.push(seite);
    }
    for (const [seite, name] of [[tabs[0], 'Erster'], [tabs[1], 'Zweiter']]) {
      await seite.bringToFront();
      await seite.locator('#edtName').fill(name);
      await seite.locator('#imgHighscoreSpeichern').click();
      await erwarte(seite, 'main menu');
    }
    const namen = (await gespeichert(tabs[0])).split('\r\n').map((z) => z.split(';')[1]);
    assert.deepEqual(namen.slice(0, 2).sort(), ['Erster', 'Zweiter']);
    await kontext.close();
  });

  test('the table downloaded as its bytes, and a file loaded as its bytes', async () => {
    const { kontext, seite } = await neueSeite({ tabelle: `${zeileCarl}\r\n` });
    const [download] = await Promise.all([seite.waitForEvent('download'),
      seite.locator('#herunterladen').click()]);
    assert.equal(download.suggestedFilename(), 'highscore.fa');
    const bytes = [];
    for await (const stueck of await download.createReadStream()) {
      bytes.push(stueck);
    }
    assert.equal(Buffer.concat(bytes).toString('latin1'), `${zeileCarl}\r\n`);

    const datei = Buffer.from(`${zeileBert}\r\n8;J\xf6rg;12;\r\n`, 'latin1');
    await seite.locator('#laden').setInputFiles({ name: 'highscore.fa', mimeType: 'application/octet-stream', buffer: datei });
    await seite.waitForFunction((b) => localStorage.getItem('falbrik/highscore.fa') === b,
      datei.toString('latin1'));
    await seite.locator('#imgHighscores').click();
    await erwarte(seite, 'list');
    assert.deepEqual(await listenzeilen(seite), ['Bert', '5', 'J\xf6rg', '8']);
    await kontext.close();
  });

  test('the name filter: no blank first, letters and digits in, anything else hands it in',
    async () => {
      const { kontext, seite } = await neueSeite();
      await seite.locator('#imgSpielstarten').click();
      await seite.keyboard.press('Escape');
      await seite.locator('#imgPauseBeenden').click();
      await erwarte(seite, 'entry');
      const feld = seite.locator('#edtName');
      await seite.keyboard.type(' ');
      assert.equal(await feld.inputValue(), '');
      await seite.keyboard.press('!');
      await erwarte(seite, 'entry');
      await seite.keyboard.type('Ab 1');
      assert.equal(await feld.inputValue(), 'Ab 1');
      await seite.keyboard.press('Backspace');
      assert.equal(await feld.inputValue(), 'Ab ');
      // Pasted text goes in whole only if every character would.
      await seite.keyboard.insertText('x!');
      assert.equal(await feld.inputValue(), 'Ab ');
      await seite.keyboard.insertText('xy');
      assert.equal(await feld.inputValue(), 'Ab xy');
      await seite.keyboard.type('.');
      await erwarte(seite, 'main menu');
      assert.match(await gespeichert(seite), /^0;Ab xy;-?\d+;\r\n$/);
      await kontext.close();
    });
});
