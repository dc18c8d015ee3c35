// WebKitGTK's MiniBrowser through WebKitWebDriver (classic WebDriver, by selenium-webdriver), on
// an Xvfb display of its own that the X server numbers itself (-displayfd), so runs side by side
// never meet. Each page is a session of its own, with its own driver and MiniBrowser (automation
// mode keeps no storage, so every page starts fresh), full screen so that no tool bar takes room:
// its window is its viewport. The density is GDK's scale, given to the driver's MiniBrowser.
//
// The driver runs no script before the page's own and reports no console, so each page reaches
// the site through a small proxy of its own that puts a script at the head of every HTML page:
// the catcher of the page's errors (fetched with every read of the page), the scripts the test
// wants before the page's, the held clock. Offline is that proxy refusing connections, as a
// network that is gone. The driver turns touch pointers into a mouse and GTK sees no touch screen
// under Xvfb: there is no touch in this engine.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { once } from 'node:events';
import { createServer, request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Builder, By, Key } from 'selenium-webdriver';
import { Origin } from 'selenium-webdriver/lib/input.js';
import {
  alsSkript, beendeProzess, dateiZumLaden, fehlerfaengerSkript, freierPort, pause, Seite,
  schluesselTabelle, selektorVon, starteProzess, uhrSkript, warteAufDownload, zerlegeTaste,
} from './gemeinsam.mjs';

export const kann = { beruehrung: false };

const miniBrowser = process.env.FALBRIK_MINIBROWSER
  ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const keineBeruehrung = 'WebKitGTK: the driver sends touch as a mouse and the display has no touch'
  + ' screen, so there is no touch and no coarse pointer';

// The DOM's names of the keys as WebDriver's code points.
const tasten = {
  Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Meta: Key.META,
  Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE,
  Delete: Key.DELETE, Insert: Key.INSERT, Home: Key.HOME, End: Key.END,
  PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  ArrowLeft: Key.ARROW_LEFT, ArrowUp: Key.ARROW_UP, ArrowRight: Key.ARROW_RIGHT,
  ArrowDown: Key.ARROW_DOWN,
  ...Object.fromEntries(Array.from({ length: 12 }, (_, i) => [`F${i + 1}`, Key[`F${i + 1}`]])),
};

function code(name) {
  const c = tasten[name] ?? ([...name].length === 1 ? name : undefined);
  if (c === undefined) {
    throw new Error(`no key named ${name}`);
  }
  return c;
}

// The elements that may bear a role, by their markup; the browser decides which do.
const kandidaten = {
  button: 'button, [role="button"], input[type="button"], input[type="submit"], input[type="reset"],'
    + ' input[type="image"], summary',
  textbox: 'input:not([type]), input[type="text"], input[type="email"], input[type="tel"],'
    + ' input[type="url"], textarea, [role="textbox"]',
};

// The proxy in front of the site for one page: every HTML page gets the head script first.
async function vorschalten(adresse, kopf) {
  const ziel = new URL(adresse);
  const skript = `<script>${kopf.replace(/<\/(script)/gi, '<\\/$1')}</script>`;
  const verbindungen = new Set();
  const server = createServer((anfrage, antwort) => {
    if (anfrage.url === '/.treiber/leer') {
      antwort.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' })
        .end('<!doctype html><title></title>');
      return;
    }
    const weiter = request({
      host: ziel.hostname, port: ziel.port, path: anfrage.url, method: anfrage.method,
      headers: anfrage.headers, agent: false,
    }, (von) => {
      von.on('error', () => anfrage.socket.destroy());
      if (!/^text\/html/.test(von.headers['content-type'] ?? '') || anfrage.method === 'HEAD') {
        antwort.writeHead(von.statusCode, von.headers);
        von.pipe(antwort);
        return;
      }
      const teile = [];
      von.on('data', (t) => teile.push(t));
      von.on('end', () => {
        let text = Buffer.concat(teile).toString('utf8');
        const kopfzeile = text.match(/<head[^>]*>/i);
        const stelle = kopfzeile ? kopfzeile.index + kopfzeile[0].length : 0;
        text = text.slice(0, stelle) + skript + text.slice(stelle);
        const inhalt = Buffer.from(text);
        antwort.writeHead(von.statusCode, { ...von.headers, 'content-length': inhalt.length });
        antwort.end(inhalt);
      });
    });
    // The site gone: the connection drops as it would without a network, and no error page
    // stands in for the file.
    weiter.on('error', () => anfrage.socket.destroy());
    anfrage.pipe(weiter);
  });
  server.on('connection', (s) => {
    verbindungen.add(s);
    s.on('close', () => verbindungen.delete(s));
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  const trenne = async () => {
    if (server.listening) {
      const zu = once(server, 'close');
      server.close();
      for (const s of verbindungen) {
        s.destroy();
      }
      await zu;
    }
  };
  return {
    adresse: `http://127.0.0.1:${port}${ziel.pathname}`,
    leer: `http://127.0.0.1:${port}/.treiber/leer`,
    async offline(an) {
      if (an) {
        await trenne();
      } else if (!server.listening) {
        server.listen(port, '127.0.0.1');
        await once(server, 'listening');
      }
    },
    beenden: trenne,
  };
}

async function warteAufPort(port, ms = 10000) {
  const bis = Date.now() + ms;
  for (;;) {
    const offen = await new Promise((fertig) => {
      const s = connect(port, '127.0.0.1', () => {
        s.destroy();
        fertig(true);
      });
      s.on('error', () => fertig(false));
    });
    if (offen) {
      return;
    }
    if (Date.now() > bis) {
      throw new Error(`WebKitWebDriver did not listen on ${port} within ${ms} ms`);
    }
    await pause(50);
  }
}

// An X server of its own for the file's pages, large enough for the largest window at scale 2.
// Without -noreset it resets when a page's MiniBrowser, its last client, closes, and the next
// page's MiniBrowser, started in that moment, cannot open the display: on a busy machine that
// moment is long enough to hit.
async function starteX() {
  const x = starteProzess('Xvfb', ['-displayfd', '3', '-screen', '0', '3840x2400x24', '-nolisten',
    'tcp', '-noreset'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let meldungen = '';
  x.stderr.on('data', (t) => {
    meldungen += t;
  });
  let nummer = '';
  for await (const stueck of x.stdio[3]) {
    nummer += stueck;
    if (nummer.includes('\n')) {
      break;
    }
  }
  if (!/^\d+\n/.test(nummer)) {
    throw new Error(`Xvfb did not start: ${meldungen}`);
  }
  x.stdio[3].destroy();
  x.stderr.unref();
  return { x, anzeige: `:${nummer.trim()}` };
}

class WebkitSeite extends Seite {
  constructor(kontext, handle) {
    super();
    this.kontext = kontext;
    this.handle = handle;
  }

  // The driver, with this page's tab the one it drives.
  async treiber() {
    const { kontext } = this;
    if (kontext.aktiv !== this.handle) {
      await kontext.driver.switchTo().window(this.handle);
      kontext.aktiv = this.handle;
    }
    return kontext.driver;
  }

  async lade(adresse, bereit) {
    await (await this.treiber()).get(adresse);
    if (bereit) {
      await this.warte(() => document.documentElement.hasAttribute('data-bereit'), null,
        { ms: 10000 });
    }
  }

  // The page's errors come along with every value read.
  async werte(fn, ...args) {
    const [wert, fehler] = await (await this.treiber()).executeScript(`
      const f = (${fn});
      const hole = window[Symbol.for('falbrik-treiber')];
      return Promise.resolve(f.apply(null, arguments))
        .then((w) => [w === undefined ? null : w, hole ? hole() : []]);`, ...args);
    this.fehler.push(...fehler);
    return wert;
  }

  async aktionen(bau) {
    const driver = await this.treiber();
    await bau(driver.actions({ async: true })).perform();
  }

  async klicke(selektor) {
    const [x, y] = await this.mitte(selektor);
    await this.aktionen((a) => a.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })
      .press().release());
  }

  tippe() {
    throw new Error(keineBeruehrung);
  }

  halte() {
    throw new Error(keineBeruehrung);
  }

  maus(x, y, art = 'bewege') {
    return this.aktionen((a) => {
      const zug = a.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
      return art === 'runter' ? zug.press() : art === 'hoch' ? zug.release() : zug;
    });
  }

  taste(schluessel, mal = 1) {
    const { mods, taste } = zerlegeTaste(schluessel);
    return this.aktionen((a) => {
      for (let i = 0; i < mal; ++i) {
        for (const mod of mods) {
          a.keyDown(code(mod));
        }
        a.keyDown(code(taste)).keyUp(code(taste));
        for (const mod of mods.toReversed()) {
          a.keyUp(code(mod));
        }
      }
      return a;
    });
  }

  schreibe(text) {
    return this.aktionen((a) => {
      for (const zeichen of text) {
        a.keyDown(zeichen).keyUp(zeichen);
      }
      return a;
    });
  }

  // Text in one piece, as an input method commits it: the editor's insertText command, which
  // WebKit announces with beforeinput as it does a composed text.
  fuegeEin(text) {
    return this.werte((t) => document.execCommand('insertText', false, t), text);
  }

  // The picture once every image is decoded and a frame has been drawn since: WebKit tells an
  // image complete before it paints it. The page's clock may be held: the frame is the real one.
  async foto(pfad) {
    await this.werte(async () => {
      await Promise.all([...document.images].map((img) => img.decode().catch(() => {})));
      const echt = window[Symbol.for('falbrik-echte-uhr')] ?? window;
      for (let i = 0; i < 2; ++i) {
        await new Promise((weiter) => echt.requestAnimationFrame(weiter));
      }
    });
    const bild = Buffer.from(await (await this.treiber()).takeScreenshot(), 'base64');
    if (pfad) {
      writeFileSync(pfad, bild);
    }
    return bild;
  }

  // WebKit's picture of an element takes in what overflows it; this is the viewport's picture
  // cut to the element's box, cut in the page.
  async fotoVon(selektor) {
    const box = await this.box(selektor);
    if (!box) {
      throw new Error(`${selektor} is not shown`);
    }
    const ganz = await this.foto();
    const teil = await this.werte(async (png, { x, y, width, height }) => {
      const bild = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const dichte = bild.width / innerWidth;
      const leinwand = new OffscreenCanvas(Math.round(width * dichte), Math.round(height * dichte));
      const malen = leinwand.getContext('2d');
      malen.imageSmoothingEnabled = false;
      malen.drawImage(bild, -Math.round(x * dichte), -Math.round(y * dichte));
      const bytes = new Uint8Array(await (await leinwand.convertToBlob()).arrayBuffer());
      let text = '';
      for (const byte of bytes) {
        text += String.fromCharCode(byte);
      }
      return btoa(text);
    }, ganz.toString('base64'), box);
    return Buffer.from(teil, 'base64');
  }

  async neuLaden({ bereit = true } = {}) {
    await this.werte(() => null);
    await (await this.treiber()).navigate().refresh();
    if (bereit) {
      await this.warte(() => document.documentElement.hasAttribute('data-bereit'), null,
        { ms: 10000 });
    }
  }

  // The window is the viewport; a window with the tool bar (a second tab's) is made larger by
  // the bar.
  async groesse(breite, hoehe) {
    const fenster = (await this.treiber()).manage().window();
    await fenster.setRect({ x: 0, y: 0, width: breite, height: hoehe });
    const [innen, innenHoch] = await this.werte(() => [innerWidth, innerHeight]);
    if (innen !== breite || innenHoch !== hoehe) {
      await fenster.setRect({ x: 0, y: 0, width: 2 * breite - innen, height: 2 * hoehe - innenHoch });
    }
  }

  offline(an = true) {
    return this.kontext.proxy.offline(an);
  }

  async neuerTab({ bereit = true } = {}) {
    const driver = await this.treiber();
    await driver.switchTo().newWindow('window');
    const tab = new WebkitSeite(this.kontext, await driver.getWindowHandle());
    this.kontext.aktiv = tab.handle;
    await tab.groesse(this.kontext.breite, this.kontext.hoehe);
    await tab.lade(this.kontext.proxy.adresse, bereit);
    return tab;
  }

  async vorne() {
    await this.treiber();
  }

  // The candidates by their markup, shown and not hidden from screen readers; their role and
  // name as WebKit's accessibility computes them, asked of the driver.
  async mitRolle(rolle, name) {
    const driver = await this.treiber();
    const gefunden = await driver.executeScript(`
      const selektorVon = (${selektorVon});
      return [...document.querySelectorAll(arguments[0])]
        .filter((e) => e.checkVisibility({ visibilityProperty: true })
          && !e.closest('[aria-hidden="true"], [inert]'))
        .map((e) => [e, selektorVon(e)]);`, kandidaten[rolle] ?? `[role="${rolle}"]`);
    const gleich = (a) => a.replace(/\s+/g, ' ').trim();
    const selektoren = [];
    for (const [e, selektor] of gefunden) {
      if (await e.getAriaRole() === rolle && gleich(await e.getAccessibleName()) === gleich(name)) {
        selektoren.push(selektor);
      }
    }
    return selektoren;
  }

  async datei(selektor, name, bytes) {
    const e = await (await this.treiber()).findElement(By.css(selektor));
    await e.sendKeys(dateiZumLaden(this.kontext.ordner, name, bytes));
  }

  async herunterladen(selektor) {
    rmSync(this.kontext.downloads, { recursive: true, force: true });
    mkdirSync(this.kontext.downloads);
    await this.klicke(selektor);
    return warteAufDownload(this.kontext.downloads);
  }

  // Ends the session with every tab, its driver and its proxy, whatever state a failed test
  // left them in.
  async schliesse() {
    const { kontext } = this;
    kontext.browser.kontexte.delete(kontext);
    await kontext.driver?.quit().catch(() => {});
    await beendeProzess(kontext.prozess);
    await kontext.proxy.beenden();
    rmSync(kontext.ordner, { recursive: true, force: true });
  }
}

export async function starteBrowser() {
  const ordner = mkdtempSync(join(tmpdir(), 'falbrik-webkit-'));
  const { x, anzeige } = await starteX();
  let nummer = 0;
  const browser = {
    kontexte: new Set(),
    async oeffne(optionen) {
      const { breite, hoehe, dichte, beruehrung, tabelle, vorbereitung, uhr, adresse, bereit } = optionen;
      if (beruehrung) {
        throw new Error(keineBeruehrung);
      }
      const eigener = join(ordner, `seite-${++nummer}`);
      const downloads = join(eigener, 'downloads');
      mkdirSync(join(eigener, 'config'), { recursive: true });
      mkdirSync(downloads);
      writeFileSync(join(eigener, 'config/user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
      const kopf = [fehlerfaengerSkript];
      if (uhr !== undefined) {
        kopf.push(uhrSkript(uhr));
      }
      if (vorbereitung !== undefined) {
        kopf.push(alsSkript(vorbereitung));
      }
      const proxy = await vorschalten(adresse, kopf.join('\n'));
      const port = await freierPort();
      const prozess = starteProzess('/usr/bin/WebKitWebDriver', [`--port=${port}`], {
        env: { ...process.env, DISPLAY: anzeige, GDK_SCALE: String(dichte),
          XDG_CONFIG_HOME: join(eigener, 'config'), NO_AT_BRIDGE: '1',
          GSETTINGS_BACKEND: 'memory' },
        stdio: ['ignore', 'ignore', 'pipe'],
      });
      // What the driver and its MiniBrowser said last, for the message of a start that failed.
      let meldungen = '';
      prozess.stderr.on('data', (t) => {
        meldungen = (meldungen + t).slice(-4000);
      });
      prozess.stderr.unref();
      const kontext = { browser, prozess, proxy, ordner: eigener, downloads, breite, hoehe,
        aktiv: null };
      browser.kontexte.add(kontext);
      await warteAufPort(port);
      const sitzung = new Builder().usingServer(`http://127.0.0.1:${port}`)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', '--full-screen'] },
        }).build();
      sitzung.catch(() => {});
      const frist = pause(60000, 'abgelaufen', { ref: false });
      if (await Promise.race([sitzung, frist]) === 'abgelaufen') {
        throw new Error(`MiniBrowser's session did not start within 60 s: ${meldungen}`);
      }
      kontext.driver = await sitzung;
      await kontext.driver.manage().setTimeouts({ script: 30000, pageLoad: 30000 });
      const seite = new WebkitSeite(kontext, await kontext.driver.getWindowHandle());
      kontext.aktiv = seite.handle;
      await seite.groesse(breite, hoehe);
      if (tabelle !== undefined) {
        await kontext.driver.get(proxy.leer);
        await kontext.driver.executeScript('localStorage.setItem(arguments[0], arguments[1])',
          schluesselTabelle, tabelle);
      }
      await seite.lade(proxy.adresse, bereit);
      return seite;
    },
    async beende() {
      for (const kontext of [...browser.kontexte]) {
        await WebkitSeite.prototype.schliesse.call({ kontext }).catch(() => {});
      }
      await beendeProzess(x);
      rmSync(ordner, { recursive: true, force: true });
    },
  };
  return browser;
}
