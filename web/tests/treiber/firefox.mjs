// Debian's Firefox ESR through Puppeteer over WebDriver BiDi: a user context per page (fresh
// storage), offline by BiDi's network conditions, touch by BiDi's touch pointer actions. BiDi has
// no switch for a coarse pointer and Firefox ESR knows no touch override: a page by touch opens in
// a second Firefox started with the preferences a touch screen sets (a coarse primary pointer,
// touch events with their handlers on window).
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import {
  alsSkript, bewegeMaus, dateiZumLaden, pause, Seite, selektorVon, tabellenSkript, uhrSkript,
  warteAufDownload, zerlegeTaste,
} from './gemeinsam.mjs';

export const kann = { beruehrung: true };

const beruehrungsEinstellungen = {
  'ui.primaryPointerCapabilities': 1,
  'ui.allPointerCapabilities': 1,
  'dom.w3c_touch_events.enabled': 1,
  'dom.w3c_touch_events.legacy_apis.enabled': true,
  'dom.maxtouchpoints.testing.value': 5,
};

function starteFirefox(einstellungen = {}) {
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.FALBRIK_FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    protocolTimeout: 30000,
    extraPrefsFirefox: einstellungen,
  });
}

class FirefoxSeite extends Seite {
  constructor(kontext, page, optionen) {
    super();
    this.kontext = kontext;
    this.page = page;
    this.optionen = optionen;
    page.setDefaultTimeout(10000);
    page.on('pageerror', (e) => this.fehler.push(String(e)));
    page.on('console', (m) => {
      if (m.type() === 'error') {
        this.fehler.push(m.text());
      }
    });
  }

  async lade(adresse, bereit, { tabelle } = {}) {
    const { breite, hoehe, dichte, vorbereitung, uhr } = this.optionen;
    await this.page.setViewport({ width: breite, height: hoehe, deviceScaleFactor: dichte });
    if (uhr !== undefined) {
      await this.page.evaluateOnNewDocument(uhrSkript(uhr));
    }
    if (vorbereitung !== undefined) {
      await this.page.evaluateOnNewDocument(alsSkript(vorbereitung));
    }
    if (tabelle !== undefined) {
      await this.page.evaluateOnNewDocument(tabellenSkript(tabelle));
    }
    await this.page.goto(adresse);
    if (bereit) {
      await this.page.waitForSelector('html[data-bereit]');
    }
  }

  werte(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async klicke(selektor) {
    const [x, y] = await this.mitte(selektor);
    await this.page.mouse.click(x, y);
  }

  async tippe(selektor) {
    const [x, y] = await this.mitte(selektor);
    await this.page.touchscreen.tap(x, y);
  }

  async halte(selektor, ms) {
    const [x, y] = await this.mitte(selektor);
    await this.page.touchscreen.touchStart(x, y);
    await pause(ms);
    await this.page.touchscreen.touchEnd();
  }

  maus(x, y, art = 'bewege') {
    return bewegeMaus(this.page.mouse, x, y, art);
  }

  async taste(schluessel, mal = 1) {
    const { mods, taste } = zerlegeTaste(schluessel);
    for (let i = 0; i < mal; ++i) {
      for (const mod of mods) {
        await this.page.keyboard.down(mod);
      }
      await this.page.keyboard.press(taste);
      for (const mod of mods.toReversed()) {
        await this.page.keyboard.up(mod);
      }
    }
  }

  schreibe(text) {
    return this.page.keyboard.type(text);
  }

  // Text in one piece, as an input method commits it: the editor's insertText command, which in
  // Firefox comes without beforeinput, only as input.
  fuegeEin(text) {
    return this.werte((t) => document.execCommand('insertText', false, t), text);
  }

  foto(pfad) {
    return this.page.screenshot({ path: pfad });
  }

  async fotoVon(selektor) {
    return Buffer.from(await (await this.page.$(selektor)).screenshot());
  }

  async neuLaden({ bereit = true } = {}) {
    await this.page.reload();
    if (bereit) {
      await this.page.waitForSelector('html[data-bereit]');
    }
  }

  groesse(breite, hoehe) {
    this.optionen = { ...this.optionen, breite, hoehe };
    return this.page.setViewport({ width: breite, height: hoehe,
      deviceScaleFactor: this.optionen.dichte });
  }

  async offline(an = true) {
    this.kontext.offline = an;
    for (const seite of this.kontext.seiten) {
      await seite.page.setOfflineMode(an);
    }
  }

  async neuerTab({ bereit = true } = {}) {
    const tab = new FirefoxSeite(this.kontext, await this.kontext.bidi.newPage(), this.optionen);
    this.kontext.seiten.push(tab);
    await tab.lade(this.optionen.adresse, bereit);
    if (this.kontext.offline) {
      await tab.page.setOfflineMode(true);
    }
    return tab;
  }

  vorne() {
    return this.page.bringToFront();
  }

  async mitRolle(rolle, name) {
    const selektoren = [];
    for (const e of await this.page.$$(`aria/${name}[role="${rolle}"]`)) {
      selektoren.push(await e.evaluate((k, quelle) => (0, eval)(`(${quelle})`)(k), String(selektorVon)));
    }
    return selektoren;
  }

  async datei(selektor, name, bytes) {
    await (await this.page.$(selektor)).uploadFile(dateiZumLaden(this.kontext.ordner, name, bytes));
  }

  async herunterladen(selektor) {
    rmSync(this.kontext.downloads, { recursive: true, force: true });
    mkdirSync(this.kontext.downloads);
    await this.klicke(selektor);
    return warteAufDownload(this.kontext.downloads);
  }

  schliesse() {
    return this.kontext.bidi.close();
  }
}

export async function starteBrowser() {
  const ordner = mkdtempSync(join(tmpdir(), 'falbrik-firefox-'));
  const browser = await starteFirefox();
  // The Firefox with a touch screen, started the first time a page wants one.
  let mitBeruehrung = null;
  let kontexte = 0;
  return {
    async oeffne(optionen) {
      const { beruehrung, tabelle, adresse, bereit } = optionen;
      if (beruehrung && !mitBeruehrung) {
        mitBeruehrung = starteFirefox(beruehrungsEinstellungen);
      }
      const zu = beruehrung ? await mitBeruehrung : browser;
      const downloads = join(ordner, `downloads-${++kontexte}`);
      mkdirSync(downloads);
      const bidi = await zu.createBrowserContext({
        downloadBehavior: { policy: 'allow', downloadPath: downloads },
      });
      const kontext = { bidi, ordner, downloads, seiten: [], offline: false };
      const seite = new FirefoxSeite(kontext, await bidi.newPage(), optionen);
      kontext.seiten.push(seite);
      await seite.lade(adresse, bereit, { tabelle });
      return seite;
    },
    async beende() {
      rmSync(ordner, { recursive: true, force: true });
      const zweiter = mitBeruehrung?.then((b) => b.close());
      await browser.close();
      await zweiter;
    },
  };
}
