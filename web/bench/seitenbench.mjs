// The browser edition measured in Debian's headless chromium, in one run, as ratios or shares
// of a 60 Hz frame: absolute times on a shared machine wander too much to compare on their own.
//   1. the menu's first paint, against a bare page that shows only the menu's picture
//      (leeresmenue.html), alternating cold loads of each: on the local line as it is, and then
//      throttled by chromium to a slow mobile line (150 ms latency, 1.6 Mbit/s down, 750 kbit/s
//      up, DevTools' Network.emulateNetworkConditions);
//   2. what a first visit fetches besides the pictures, compressed as a server would send it;
//   3. a key to the frame that shows its move, Left and Right in a running game;
//   4. the frames of a game whose gravity ticks every 100 ms, the top level's interval.
// usage: node web/bench/seitenbench.mjs [loads of each page, 21] [key presses, 300] [site...]
// FALBRIK_SITE names the built site (build-web/site by default), as for the browser tests. Other
// site folders given load in turn with it in 1., another build against this one.
import { copyFileSync, mkdtempSync, readFileSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { site, starteServer } from '../tests/browser.mjs';
import { starteChromium } from '../tests/treiber/chromium.mjs';

const hier = dirname(fileURLToPath(import.meta.url));
const ladungen = Number(process.argv[2] ?? 21);
const anschlaege = Number(process.argv[3] ?? 300);
const andere = process.argv.slice(4);
const frame = 1000 / 60;
const fenster = { viewport: { width: 420, height: 620 } };
const langsam = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
  uploadThroughput: 750e3 / 8 };

function quantil(werte, q) {
  const sortiert = [...werte].sort((a, b) => a - b);
  return sortiert[Math.min(sortiert.length - 1, Math.floor(q * sortiert.length))];
}
const median = (werte) => quantil(werte, 0.5);
const ms = (wert) => `${wert.toFixed(1)} ms`;

// Every picture gets an element-timing name as it enters the document, before it can paint, so
// that the browser reports when it was first painted; and the moment the game's page says it is
// ready is noted.
function beobachteBilder() {
  window.gemalt = [];
  new PerformanceObserver((liste) => {
    for (const eintrag of liste.getEntries()) {
      window.gemalt.push({ zeit: eintrag.renderTime || eintrag.loadTime, bild: eintrag.element });
    }
  }).observe({ type: 'element', buffered: true });
  const benenne = (knoten) => {
    if (knoten.nodeType !== 1) {
      return;
    }
    for (const img of [knoten, ...knoten.querySelectorAll('img')]) {
      if (img.tagName === 'IMG') {
        img.setAttribute('elementtiming', img.id || 'bild');
      }
    }
  };
  new MutationObserver((aenderungen) => {
    for (const aenderung of aenderungen) {
      aenderung.addedNodes.forEach(benenne);
      if (aenderung.attributeName === 'data-bereit') {
        window.bereit = performance.now();
      }
    }
  }).observe(document, { subtree: true, childList: true, attributes: true,
    attributeFilter: ['data-bereit'] });
}

// From the navigation's start: the first paint, the page ready (the game only), and the last
// picture painted of those that show once it is ready.
// drossel: the line's conditions for DevTools, or none.
async function ladeKalt(browser, adresse, spiel, drossel) {
  const kontext = await browser.newContext(fenster);
  await kontext.addInitScript(beobachteBilder);
  const seite = await kontext.newPage();
  if (drossel) {
    const cdp = await kontext.newCDPSession(seite);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', drossel);
  }
  await seite.goto(adresse);
  if (spiel) {
    await seite.waitForSelector('html[data-bereit]', { timeout: 60000 });
  }
  const zeiten = await seite.evaluate(async () => {
    const sichtbar = () => [...document.querySelectorAll('img')]
      .filter((img) => img.checkVisibility() && img.getBoundingClientRect().width > 0);
    const alleGemalt = () => sichtbar()
      .every((img) => window.gemalt.some((g) => g.bild === img));
    const bis = performance.now() + 10000;
    while (!alleGemalt() && performance.now() < bis) {
      await new Promise((weiter) => setTimeout(weiter, 20));
    }
    const bilder = sichtbar();
    const malzeiten = window.gemalt.filter((g) => bilder.includes(g.bild)).map((g) => g.zeit);
    const erste = performance.getEntriesByName('first-contentful-paint')[0];
    return {
      bilder: bilder.length,
      gemalt: malzeiten.length,
      menue: Math.max(...malzeiten),
      erstesBild: erste ? erste.startTime : NaN,
      bereit: window.bereit ?? NaN,
    };
  });
  await kontext.close();
  return zeiten;
}

// Each game's site and the bare page in turn, each load in a fresh context.
async function erstesBild(browser, spiele, leer, drossel, wie) {
  const reihen = spiele.map(() => []);
  const leere = [];
  for (let i = 0; i < ladungen; ++i) {
    for (const [j, spiel] of spiele.entries()) {
      reihen[j].push(await ladeKalt(browser, spiel.adresse, true, drossel));
    }
    leere.push(await ladeKalt(browser, leer, false, drossel));
  }
  const { bilder, gemalt } = reihen[0].at(-1);
  console.log(`\n${wie}, ${ladungen} cold loads of each, in turn (medians; the menu:`
    + ` ${gemalt} of its ${bilder} pictures reported painted; ratios are medians of each round's)`);
  console.log(`   | | ${spiele.map((s) => s.name).join(' | ')} | bare page | `
    + `${spiele.map((s) => `ratio ${s.name}`).join(' | ')} |`);
  for (const [name, feld] of [['menu painted (last picture)', 'menue'],
    ['first contentful paint', 'erstesBild'], ['page ready', 'bereit']]) {
    const spalten = reihen.map((reihe) => ms(median(reihe.map((z) => z[feld]))));
    const verhaeltnisse = reihen.map((reihe) =>
      median(reihe.map((z, k) => z[feld] / leere[k].menue)).toFixed(2));
    console.log(`   | ${name} | ${spalten.join(' | ')} | ${ms(median(leere.map((z) => z.menue)))}`
      + ` | ${verhaeltnisse.join(' | ')} |`);
  }
}

// The files the page fetches on its first visit, by Playwright's network events; the service
// worker's own fetches are not among them.
async function uebertragung(browser, adresse) {
  const kontext = await browser.newContext(fenster);
  const seite = await kontext.newPage();
  const geholt = [];
  seite.on('requestfinished', (anfrage) => geholt.push(anfrage));
  await seite.goto(adresse);
  await seite.waitForSelector('html[data-bereit]');
  await seite.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await seite.waitForLoadState('networkidle');
  await kontext.close();

  const bild = (anfrage) => anfrage.resourceType() === 'image' || /\.(jpg|png)$/.test(anfrage.url());
  const dateien = [...new Set(geholt.filter((a) => !bild(a))
    .map((a) => new URL(a.url()).pathname.slice(1)))].sort();
  console.log(`\n2. A first visit fetches ${geholt.length} files, ${geholt.length - dateien.length}`
    + ' of them pictures; the others, compressed (gzip -9, brotli 11):');
  console.log('   | file | bytes | gzip | brotli |');
  const summe = { roh: 0, gzip: 0, brotli: 0 };
  for (const datei of dateien) {
    const inhalt = readFileSync(join(site, datei === '' ? 'index.html' : datei));
    const groessen = {
      roh: inhalt.length,
      gzip: gzipSync(inhalt, { level: 9 }).length,
      brotli: brotliCompressSync(inhalt).length,
    };
    for (const art of Object.keys(summe)) {
      summe[art] += groessen[art];
    }
    console.log(`   | ${datei || '(index.html)'} | ${groessen.roh} | ${groessen.gzip} | ${groessen.brotli} |`);
  }
  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
  console.log(`   | total | ${kb(summe.roh)} | ${kb(summe.gzip)} | ${kb(summe.brotli)} |`);
  const vorrat = readFileSync(join(site, 'sw.js'), 'latin1').match(/'\.\/[^']*'/g).length;
  console.log(`   The service worker then fetches all ${vorrat} files of the site once more,`
    + ' past the browser\'s cache, to keep them for offline play.');
}

async function neuesSpiel(browser, adresse, vorbereitung) {
  const kontext = await browser.newContext(fenster);
  if (vorbereitung) {
    await kontext.addInitScript(vorbereitung);
  }
  const seite = await kontext.newPage();
  await seite.goto(adresse);
  await seite.waitForSelector('html[data-bereit]');
  await seite.locator('#imgSpielstarten').click();
  await seite.waitForFunction(() => document.getElementById('fenster').dataset.bildschirm === 'game');
  return { kontext, seite };
}

// A key's way to its frame: from the keydown's time stamp to the first animation frame after the
// page changed, measured in the page. Listeners on window hear the key before and after the
// page's own on the document; if the page changed in between, the key moved something.
function messeTasten() {
  let geaendert = false;
  new MutationObserver(() => {
    geaendert = true;
  }).observe(document.body, { subtree: true, childList: true, attributes: true,
    characterData: true });
  window.dauern = [];
  window.behandelt = [];
  window.unbewegt = 0;
  let vorDerSeite = 0;
  addEventListener('keydown', () => {
    geaendert = false;
    vorDerSeite = performance.now();
  }, true);
  addEventListener('keydown', (e) => {
    const beginn = e.timeStamp;
    window.behandelt.push(performance.now() - vorDerSeite);
    if (!geaendert) {
      ++window.unbewegt;
      window.gemessen = Promise.resolve();
      return;
    }
    window.gemessen = new Promise((weiter) => requestAnimationFrame(() => {
      window.dauern.push(performance.now() - beginn);
      weiter();
    }));
  });
}

// The bare page's stand-in for a game: each arrow moves its picture by a pixel.
function bewegeBild() {
  const bild = document.querySelector('img');
  bild.style.position = 'relative';
  let x = 0;
  document.addEventListener('keydown', (e) => {
    x += e.key === 'ArrowLeft' ? -1 : 1;
    bild.style.left = `${x}px`;
  });
}

async function tippe(seite) {
  for (let i = 0; i < anschlaege; ++i) {
    // Twice the same way, then twice back: the piece stays near the middle.
    await seite.keyboard.press(i % 4 < 2 ? 'ArrowLeft' : 'ArrowRight');
    await seite.evaluate(() => window.gemessen);
    await seite.waitForTimeout(10 + (i * 7) % 30);
  }
  return seite.evaluate(() => ({ dauern: window.dauern, behandelt: window.behandelt,
    unbewegt: window.unbewegt }));
}

async function tasteZumBild(browser, adresse, leer) {
  const spiel = await neuesSpiel(browser, adresse);
  await spiel.seite.evaluate(messeTasten);
  const imSpiel = await tippe(spiel.seite);
  await spiel.kontext.close();

  const kontext = await browser.newContext(fenster);
  const seite = await kontext.newPage();
  await seite.goto(leer);
  await seite.evaluate(bewegeBild);
  await seite.evaluate(messeTasten);
  const aufDerLeeren = await tippe(seite);
  await kontext.close();

  console.log(`\n3. Key to frame: ${anschlaege} presses of Left and Right, ${imSpiel.dauern.length}`
    + ` moved the piece (${imSpiel.unbewegt} found it blocked); the same keys on the bare page,`
    + ' where each moves the picture by a pixel');
  console.log('   | | p50 | p95 | max | p95 in frames of 60 Hz |');
  for (const [name, werte] of [['game: to the frame', imSpiel.dauern],
    ['game: the page\'s handler alone', imSpiel.behandelt],
    ['bare page: to the frame', aufDerLeeren.dauern],
    ['bare page: its handler alone', aufDerLeeren.behandelt]]) {
    const reihe = [0.5, 0.95, 1].map((q) => quantil(werte, q));
    console.log(`   | ${name} | ${reihe.map((w) => ms(w)).join(' | ')} | `
      + `${(reihe[1] / frame).toFixed(2)} |`);
  }
}

// The page's clocks are the browser's setInterval; here every interval of 100 ms or more runs at
// 100 ms, so gravity ticks as at the top level while the model's own interval stays as it is.
function schwerkraftOben() {
  const echt = window.setInterval;
  window.setInterval = (tick, intervall, ...rest) => echt(tick, Math.min(intervall, 100), ...rest);
}

// The animation frames of ten seconds: a game with gravity at 100 ms, and the menu at rest.
async function bilderProSekunde(browser, adresse) {
  const aufnahme = (dauer) => new Promise((fertig) => {
    const stempel = [];
    const fenster = document.getElementById('fenster');
    let aenderungen = 0;
    const beobachter = new MutationObserver(() => ++aenderungen);
    beobachter.observe(fenster, { subtree: true, childList: true, attributes: true });
    const bild = (t) => {
      stempel.push(t);
      if (t - stempel[0] < dauer) {
        requestAnimationFrame(bild);
      } else {
        beobachter.disconnect();
        fertig({ stempel, aenderungen, schirm: fenster.dataset.bildschirm });
      }
    };
    requestAnimationFrame(bild);
  });
  const lang = 1.5 * frame;
  const auswerten = (name, { stempel, aenderungen, schirm }) => {
    const abstaende = stempel.slice(1).map((t, i) => t - stempel[i]);
    const zulang = abstaende.filter((a) => a > lang);
    console.log(`   | ${name} | ${abstaende.length} | ${ms(median(abstaende))} | `
      + `${ms(Math.max(...abstaende))} | ${zulang.length} | ${aenderungen} | ${schirm} |`);
  };
  console.log(`\n4. Frames over 10 s, and those longer than 1.5 frames (${ms(lang)})`);
  console.log('   | | frames | median | longest | longer | window changes | screen at end |');
  {
    const { kontext, seite } = await neuesSpiel(browser, adresse, schwerkraftOben);
    // Pieces sent left and right in turn, so that the well fills later.
    const spieler = setInterval(() => {
      seite.keyboard.press(Math.random() < 0.5 ? 'ArrowLeft' : 'ArrowRight').catch(() => {});
    }, 250);
    const ergebnis = await seite.evaluate(aufnahme, 10000);
    clearInterval(spieler);
    auswerten('game, gravity 100 ms, a key every 250 ms', ergebnis);
    await kontext.close();
  }
  {
    const kontext = await browser.newContext(fenster);
    const seite = await kontext.newPage();
    await seite.goto(adresse);
    await seite.waitForSelector('html[data-bereit]');
    await seite.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    await seite.waitForLoadState('networkidle');
    auswerten('the menu at rest', await seite.evaluate(aufnahme, 10000));
    await kontext.close();
  }
}

const leer = mkdtempSync(join(tmpdir(), 'falbrik-leer-'));
copyFileSync(join(hier, 'leeresmenue.html'), join(leer, 'index.html'));
symlinkSync(join(site, 'bilder'), join(leer, 'bilder'));
const spielServer = await starteServer();
const leerServer = await starteServer(leer);
const andereServer = [];
for (const ordner of andere) {
  andereServer.push({ name: ordner, ...await starteServer(ordner) });
}
const browser = await starteChromium();
try {
  console.log(`FALBRIK in ${browser.version()}, site ${site}`);
  const spiele = [{ name: 'game', ...spielServer }, ...andereServer];
  await erstesBild(browser, spiele, leerServer.adresse, null, '1. First paint on the local line');
  await erstesBild(browser, spiele, leerServer.adresse, langsam,
    '1b. First paint on a throttled line (150 ms, 1.6 Mbit/s down, 750 kbit/s up)');
  await uebertragung(browser, spielServer.adresse);
  await tasteZumBild(browser, spielServer.adresse, leerServer.adresse);
  await bilderProSekunde(browser, spielServer.adresse);
} finally {
  await browser.close();
  await spielServer.beenden();
  await leerServer.beenden();
  for (const server of andereServer) {
    await server.beenden();
  }
  rmSync(leer, { recursive: true });
}
