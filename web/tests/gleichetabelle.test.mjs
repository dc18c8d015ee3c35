// One highscore.fa in both editions: the desktop window (offscreen, through the program
// FALBRIK_DESKTOP, built with the tests) and the browser page are given the same bytes, with a
// name in Latin-1, a name whose first byte is beyond ASCII (its check digit takes a negative
// remainder), a line whose check digit is wrong and more valid lines than the list has places.
// Both list the same ten names and scores, and leave the same file behind.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import { frist, gespeichert, mitServerUndBrowser } from './browser.mjs';

const programm = process.env.FALBRIK_DESKTOP;

const tabelle = [
  '90;Emil;18;', '150;\xd6laf;4;', '50;Ida;8;', '200;Zacharias;3;', '140;J\xf6rg;9;',
  '130;Anna;9;', '80;Frieda;8;', '120;Bert;9;', '110;Carl;9;', '70;Gustav;8;', '100;Dora;9;',
  '60;Heike;8;',
].map((zeile) => `${zeile}\r\n`).join('');

const lauf = mitServerUndBrowser();

function aufDemDesktop() {
  const lauf = spawnSync(programm, ['liste'], { input: Buffer.from(tabelle, 'latin1'),
    timeout: 60000 });
  assert.equal(lauf.status, 0, lauf.stderr.toString());
  const ausgabe = lauf.stdout;
  const trenner = ausgabe.indexOf('--\n');
  return {
    liste: ausgabe.subarray(0, trenner).toString('utf8').split('\n').slice(0, -1),
    datei: ausgabe.subarray(trenner + 3).toString('latin1'),
  };
}

test('the desktop and the browser list the same ten entries from one file',
  { ...frist, skip: !programm && 'FALBRIK_DESKTOP names no desktop program' }, async () => {
    const desktop = aufDemDesktop();

    const seite = await lauf.oeffne({ tabelle });
    await seite.klicke('#imgHighscores');
    await seite.warte(() => document.getElementById('fenster').dataset.bildschirm === 'list', null);
    const liste = await seite.werte(() => [
      ...document.querySelectorAll('#pnlMenu .listenzeile:not([hidden])')].map((z) => z.textContent));

    assert.deepEqual(liste, desktop.liste);
    assert.equal(liste.length, 20, liste.join(' '));
    assert.ok(liste.includes('\xd6laf') && liste.includes('J\xf6rg'), liste.join(' '));
    assert.ok(!liste.includes('Zacharias'), 'a wrong check digit drops the line');
    assert.equal(await gespeichert(seite), desktop.datei);
    assert.deepEqual(seite.fehler, []);
    await seite.schliesse();
  });
