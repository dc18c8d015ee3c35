// What every browser test needs: the built site served on 127.0.0.1 and Debian's chromium
// driven through Playwright. FALBRIK_SITE names the site folder (build-web/site by default).
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const hier = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.FALBRIK_SITE ?? join(hier, '../../build-web/site'));

// Starts the server on a free port, for the site or another folder; returns its address and a
// way to stop it.
export async function starteServer(wurzel = site) {
  const prozess = spawn(process.execPath, [join(hier, '../dienen.mjs'), wurzel, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  let ausgabe = '';
  for await (const stueck of prozess.stdout) {
    ausgabe += stueck;
    const treffer = ausgabe.match(/http:\/\/127\.0\.0\.1:\d+\//);
    if (treffer) {
      return {
        adresse: treffer[0],
        async beenden() {
          prozess.kill();
          await once(prozess, 'exit').catch(() => {});
        },
      };
    }
  }
  throw new Error(`the server did not start: ${ausgabe}`);
}

export async function starteBrowser() {
  return chromium.launch({
    executablePath: process.env.FALBRIK_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
  });
}

// The server and the browser for a file's tests: started before the first, ended after the
// last.
export function mitServerUndBrowser() {
  const lauf = {};
  before(async () => {
    lauf.server = await starteServer();
    lauf.browser = await starteBrowser();
  });
  after(async () => {
    await lauf.browser?.close();
    await lauf.server?.beenden();
  });
  return lauf;
}

// A page of the game, loaded and built; with storage: the table's bytes stored beforehand.
export async function oeffne(kontext, adresse, { tabelle } = {}) {
  if (tabelle !== undefined) {
    await kontext.addInitScript(([schluessel, bytes]) => {
      if (!sessionStorage.getItem('falbrik-test-gesetzt')) {
        localStorage.setItem(schluessel, bytes);
        sessionStorage.setItem('falbrik-test-gesetzt', '1');
      }
    }, ['falbrik/highscore.fa', tabelle]);
  }
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(String(e)));
  seite.on('console', (m) => {
    if (m.type() === 'error') {
      fehler.push(m.text());
    }
  });
  await seite.goto(adresse);
  await seite.waitForSelector('html[data-bereit]');
  return { seite, fehler };
}

export async function bildschirm(seite) {
  return seite.locator('#fenster').getAttribute('data-bildschirm');
}

export async function gespeichert(seite) {
  return seite.evaluate(() => localStorage.getItem('falbrik/highscore.fa'));
}
