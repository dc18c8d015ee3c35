// Debian's chromium through Playwright: a context per page (fresh storage), touch and a coarse
// pointer by Playwright's hasTouch and isMobile, offline by the context's switch, a held touch by
// the DevTools protocol's touch events.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import {
  alsSkript, bewegeMaus, dateiZumLaden, pause, Seite, selektorVon, tabellenSkript,
} from './gemeinsam.mjs';

export const kann = { beruehrung: true };

class ChromiumSeite extends Seite {
  constructor(browser, kontext, page, optionen) {
    super();
    this.browser = browser;
    this.kontext = kontext;
    this.page = page;
    this.optionen = optionen;
    page.on('pageerror', (e) => this.fehler.push(String(e)));
    page.on('console', (m) => {
      if (m.type() === 'error') {
        this.fehler.push(m.text());
      }
    });
  }

  async lade(adresse, bereit) {
    await this.page.goto(adresse);
    if (bereit) {
      await this.page.waitForSelector('html[data-bereit]');
    }
  }

  werte(fn, ...args) {
    return this.page.evaluate(([quelle, argumente]) => (0, eval)(`(${quelle})`)(...argumente),
      [String(fn), args]);
  }

  klicke(selektor) {
    return this.page.locator(selektor).click({ timeout: 5000 });
  }

  async tippe(selektor) {
    const [x, y] = await this.mitte(selektor);
    await this.bisLosgelassen(() => this.page.touchscreen.tap(x, y));
  }

  async halte(selektor, ms) {
    const [x, y] = await this.mitte(selektor);
    const cdp = await this.kontext.newCDPSession(this.page);
    await this.bisLosgelassen(async () => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await pause(ms);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    });
    await cdp.detach();
  }

  // Chromium answers a touch once it has passed it on, and without a listener that may cancel
  // it, before the page has handled it: the touch counts as given once the page has handled
  // its pointerup.
  async bisLosgelassen(beruehre) {
    await this.page.evaluate(() => {
      window.falbrikLosgelassen = new Promise((fertig) => {
        addEventListener('pointerup', () => setTimeout(fertig), { capture: true, once: true });
      });
    });
    await beruehre();
    await this.page.evaluate(() => window.falbrikLosgelassen);
  }

  maus(x, y, art = 'bewege') {
    return bewegeMaus(this.page.mouse, x, y, art);
  }

  async taste(schluessel, mal = 1) {
    for (let i = 0; i < mal; ++i) {
      await this.page.keyboard.press(schluessel);
    }
  }

  schreibe(text) {
    return this.page.keyboard.type(text);
  }

  // Text in one piece, as an input method commits it.
  fuegeEin(text) {
    return this.page.keyboard.insertText(text);
  }

  foto(pfad) {
    return this.page.screenshot({ path: pfad });
  }

  fotoVon(selektor) {
    return this.page.locator(selektor).screenshot();
  }

  async neuLaden({ bereit = true } = {}) {
    await this.page.reload();
    if (bereit) {
      await this.page.waitForSelector('html[data-bereit]');
    }
  }

  groesse(breite, hoehe) {
    return this.page.setViewportSize({ width: breite, height: hoehe });
  }

  offline(an = true) {
    return this.kontext.setOffline(an);
  }

  async neuerTab({ bereit = true } = {}) {
    const tab = new ChromiumSeite(this.browser, this.kontext, await this.kontext.newPage(),
      this.optionen);
    await tab.lade(this.optionen.adresse, bereit);
    return tab;
  }

  vorne() {
    return this.page.bringToFront();
  }

  mitRolle(rolle, name) {
    return this.page.getByRole(rolle, { name, exact: true })
      .evaluateAll((elemente, quelle) => elemente.map((0, eval)(`(${quelle})`)), String(selektorVon));
  }

  datei(selektor, name, bytes) {
    return this.page.locator(selektor).setInputFiles(dateiZumLaden(this.browser.ordner, name, bytes));
  }

  async herunterladen(selektor) {
    const [download] = await Promise.all([this.page.waitForEvent('download', { timeout: 10000 }),
      this.klicke(selektor)]);
    const teile = [];
    for await (const stueck of await download.createReadStream()) {
      teile.push(stueck);
    }
    return { name: download.suggestedFilename(), bytes: Buffer.concat(teile) };
  }

  schliesse() {
    return this.kontext.close();
  }
}

// Playwright's own browser, for the benchmark (web/bench/), which needs more than a page.
export function starteChromium() {
  return chromium.launch({
    executablePath: process.env.FALBRIK_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
    timeout: 60000,
  });
}

export async function starteBrowser() {
  const browser = await starteChromium();
  const ordner = mkdtempSync(join(tmpdir(), 'falbrik-chromium-'));
  const huelle = {
    ordner,
    async oeffne(optionen) {
      const { breite, hoehe, dichte, beruehrung, tabelle, vorbereitung, uhr, adresse, bereit } = optionen;
      const kontext = await browser.newContext({
        viewport: { width: breite, height: hoehe },
        deviceScaleFactor: dichte,
        hasTouch: beruehrung,
        isMobile: beruehrung,
        acceptDownloads: true,
      });
      kontext.setDefaultTimeout(10000);
      if (uhr !== undefined) {
        await kontext.clock.install({ time: uhr });
        await kontext.clock.pauseAt(uhr);
      }
      if (vorbereitung !== undefined) {
        await kontext.addInitScript(alsSkript(vorbereitung));
      }
      const page = await kontext.newPage();
      if (tabelle !== undefined) {
        await page.addInitScript(tabellenSkript(tabelle));
      }
      const seite = new ChromiumSeite(huelle, kontext, page, optionen);
      await seite.lade(adresse, bereit);
      return seite;
    },
    async beende() {
      rmSync(ordner, { recursive: true, force: true });
      await browser.close();
    },
  };
  return huelle;
}
