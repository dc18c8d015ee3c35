// What every browser test needs: the built site served on 127.0.0.1 and a browser driven like a
// player drives it, in the engine FALBRIK_ENGINE names (chromium, firefox or webkit; chromium by
// default). FALBRIK_SITE names the site folder (build-web/site by default). The tests speak only
// to the pages this file opens; treiber/ holds one driver per engine beneath them.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';

const hier = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.FALBRIK_SITE ?? join(hier, '../../build-web/site'));

export const engine = process.env.FALBRIK_ENGINE || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engine)) {
  throw new Error(`FALBRIK_ENGINE=${engine}: chromium, firefox or webkit`);
}
const treiber = await import(`./treiber/${engine}.mjs`);
// What the engine's driver can do: beruehrung, whether a page can be a touch device.
export const { kann } = treiber;

// Servers still running, ended with the file's browser (or when Node ends) even when a test
// failed before it ended its own.
const laufendeServer = new Set();
process.on('exit', () => {
  for (const server of laufendeServer) {
    server.prozess.kill('SIGKILL');
  }
});

// Starts the server on a free port, for the site or another folder; returns its address and a
// way to stop it.
export async function starteServer(wurzel = site) {
  const prozess = spawn(process.execPath, [join(hier, '../dienen.mjs'), wurzel, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const server = {
    prozess,
    adresse: null,
    async beenden() {
      laufendeServer.delete(server);
      if (prozess.exitCode === null && prozess.signalCode === null) {
        const ende = once(prozess, 'exit').catch(() => {});
        prozess.kill();
        await ende;
      }
    },
  };
  laufendeServer.add(server);
  let ausgabe = '';
  for await (const stueck of prozess.stdout) {
    ausgabe += stueck;
    const treffer = ausgabe.match(/http:\/\/127\.0\.0\.1:\d+\//);
    if (treffer) {
      server.adresse = treffer[0];
      prozess.stdout.resume();
      return server;
    }
  }
  await server.beenden();
  throw new Error(`the server did not start: ${ausgabe}`);
}

// The browser for a file's tests: started before the first, ended after the last, with every
// server the file started. lauf.oeffne(optionen) opens a page of the game in a context of its
// own (fresh storage):
//   breite, hoehe (420 x 620)  the viewport in CSS pixels; dichte (1) the device pixel ratio;
//   beruehrung (false)         a touch device: touch events, a coarse pointer, mobile-like;
//   tabelle                    the table's bytes in the storage before the page's scripts run;
//   vorbereitung               a function (or a script) run before the page's scripts at every
//                              load in the context;
//   uhr                        a time in ms: the page's clock stands there, no timer runs;
//   adresse                    where the site is (lauf.server's by default);
//   bereit (true)              whether to wait for html[data-bereit].
export function mitBrowser() {
  const lauf = {
    oeffne(optionen = {}) {
      const {
        breite = 420, hoehe = 620, dichte = 1, beruehrung = false, tabelle, vorbereitung, uhr,
        adresse = lauf.server?.adresse, bereit = true,
      } = optionen;
      return lauf.browser.oeffne({ breite, hoehe, dichte, beruehrung, tabelle, vorbereitung, uhr,
        adresse, bereit });
    },
  };
  before(async () => {
    lauf.browser = await treiber.starteBrowser();
  }, { timeout: 60000 });
  after(async () => {
    await lauf.browser?.beende();
    for (const server of [...laufendeServer]) {
      await server.beenden();
    }
  }, { timeout: 60000 });
  return lauf;
}

// The same, with the site served for the file's tests: lauf.server.adresse.
export function mitServerUndBrowser() {
  const lauf = mitBrowser();
  before(async () => {
    lauf.server = await starteServer();
  }, { timeout: 30000 });
  return lauf;
}

export function bildschirm(seite) {
  return seite.werte(() => document.getElementById('fenster').dataset.bildschirm);
}

export function gespeichert(seite) {
  return seite.werte(() => localStorage.getItem('falbrik/highscore.fa'));
}
