// What every browser test needs: the built site served on 127.0.0.1 and a browser driven like a
// player drives it, in the engine FALBRIK_ENGINE names (chromium, firefox or webkit; chromium by
// default). FALBRIK_SITE names the site folder (build-web/site by default). The tests speak only
// to the pages this file opens; treiber/ holds one driver per engine beneath them.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { beendeProzess, starteProzess } from './treiber/gemeinsam.mjs';

const hier = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.FALBRIK_SITE ?? join(hier, '../../build-web/site'));

export const engine = process.env.FALBRIK_ENGINE || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engine)) {
  throw new Error(`FALBRIK_ENGINE=${engine}: chromium, firefox or webkit`);
}
const treiber = await import(`./treiber/${engine}.mjs`);
// What the engine's driver can do: beruehrung, whether a page can be a touch device.
export const { kann } = treiber;

// The time limit of one test, for a test's options: a test that hangs fails as itself, and the
// file's browser and servers end after it.
export const frist = { timeout: 120000 };

// Servers still running, ended with the file's browser even when a test failed before it ended
// its own; none keeps Node from ending, and all end with it.
const laufendeServer = new Set();

// Starts the server on a free port, for the site or another folder; returns its address and a
// way to stop it.
export async function starteServer(wurzel = site) {
  const prozess = starteProzess(process.execPath, [join(hier, '../dienen.mjs'), wurzel, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const server = {
    adresse: null,
    async beenden() {
      laufendeServer.delete(server);
      await beendeProzess(prozess);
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
      prozess.stdout.unref();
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
    const fehler = [];
    await lauf.browser?.beende().catch((e) => fehler.push(e));
    for (const server of [...laufendeServer]) {
      await server.beenden().catch((e) => fehler.push(e));
    }
    if (fehler.length > 0) {
      throw fehler[0];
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
