// What the three engines' pages share: the reads of the page done in the page itself (so that
// "shown" means the same in every engine), the wait by polling, the helpers every page needs,
// and the scripts the layer puts before the page's own.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';

export { pause };

export const schluesselTabelle = 'falbrik/highscore.fa';

// Every process the layer started, ended when Node ends however it ends; none of them keeps
// Node from ending.
const kinder = new Set();
process.on('exit', () => {
  for (const kind of kinder) {
    kind.kill('SIGKILL');
  }
});

export function starteProzess(programm, argumente, optionen) {
  const kind = spawn(programm, argumente, optionen);
  kinder.add(kind);
  kind.once('exit', () => kinder.delete(kind));
  kind.unref();
  return kind;
}

// Ends a process and waits for it; one that does not end within 5 s is killed.
export async function beendeProzess(kind, signal = 'SIGTERM') {
  if (kind.exitCode !== null || kind.signalCode !== null) {
    return;
  }
  kind.ref();
  const ende = once(kind, 'exit');
  kind.kill(signal);
  const abbruch = new AbortController();
  const frist = pause(5000, null, { signal: abbruch.signal })
    .then(() => kind.kill('SIGKILL'), () => {});
  await ende.catch(() => {});
  abbruch.abort();
  await frist;
}

export async function freierPort() {
  const server = createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

// A function or a script's text as the text of a script that runs it.
export function alsSkript(vorbereitung) {
  return typeof vorbereitung === 'function' ? `(${vorbereitung})();` : String(vorbereitung);
}

// The table's bytes put into the storage at the first load of the first tab, before the page's
// scripts run; a reload finds what the page made of them.
export function tabellenSkript(tabelle) {
  return `(() => {
    if (!sessionStorage.getItem('falbrik-test-gesetzt')) {
      localStorage.setItem(${JSON.stringify(schluesselTabelle)}, ${JSON.stringify(tabelle)});
      sessionStorage.setItem('falbrik-test-gesetzt', '1');
    }
  })();`;
}

// The page's clock held at one moment: the date stands, and no timer or frame callback runs,
// so the model seeds from that second and none of its clocks ticks.
export function uhrSkript(ms) {
  return `(() => {
    const jetzt = ${Number(ms)};
    const Echt = Date;
    Object.defineProperty(window, Symbol.for('falbrik-echte-uhr'), {
      value: { requestAnimationFrame: requestAnimationFrame.bind(window) },
    });
    class Stehend extends Echt {
      constructor(...teile) {
        if (teile.length === 0) {
          super(jetzt);
        } else {
          super(...teile);
        }
      }
      static now() {
        return jetzt;
      }
    }
    globalThis.Date = new Proxy(Stehend, { apply: () => new Echt(jetzt).toString() });
    performance.now = () => 0;
    let nummer = 0;
    const nie = () => ++nummer;
    const nichts = () => {};
    Object.assign(globalThis, {
      setTimeout: nie, setInterval: nie, clearTimeout: nichts, clearInterval: nichts,
      requestAnimationFrame: nie, cancelAnimationFrame: nichts,
      requestIdleCallback: nie, cancelIdleCallback: nichts,
    });
  })();`;
}

// Instead of the console: the page's errors kept in the tab's session storage (so that a reload does
// not lose them) until the layer fetches them; for an engine whose driver reports no console.
export const fehlerfaengerSkript = `(() => {
  const ablage = 'falbrik-treiber/fehler';
  const speicher = sessionStorage;
  const { getItem, setItem, removeItem } = Storage.prototype;
  const melde = (text) => {
    try {
      const bisher = JSON.parse(getItem.call(speicher, ablage) ?? '[]');
      bisher.push(String(text));
      setItem.call(speicher, ablage, JSON.stringify(bisher));
    } catch {
      // Storage that refuses the list loses it, as a closed console would.
    }
  };
  addEventListener('error', (e) => {
    if (e instanceof ErrorEvent) {
      melde(e.error ?? e.message);
    } else if (e.target !== window) {
      const { currentSrc, src, href, localName } = e.target;
      melde(\`failed to load \${currentSrc || src || href || localName}\`);
    }
  }, true);
  addEventListener('unhandledrejection', (e) => melde(\`Uncaught (in promise) \${e.reason}\`));
  const echt = console.error;
  console.error = function (...teile) {
    melde(teile.map(String).join(' '));
    return echt.apply(this, teile);
  };
  Object.defineProperty(window, Symbol.for('falbrik-treiber'), { value: () => {
    const gesammelt = getItem.call(speicher, ablage);
    removeItem.call(speicher, ablage);
    return gesammelt === null ? [] : JSON.parse(gesammelt);
  } });
})();`;

// The selector of an element, by its id or its place, for the elements a query in the page
// found.
export function selektorVon(e) {
  const teile = [];
  for (let k = e; k && k.nodeType === 1; k = k.parentElement) {
    if (k.id) {
      teile.unshift(`#${CSS.escape(k.id)}`);
      break;
    }
    const stelle = [...k.parentElement?.children ?? [k]].indexOf(k) + 1;
    teile.unshift(k.parentElement ? `${k.localName}:nth-child(${stelle})` : k.localName);
  }
  return teile.join(' > ');
}

// The file the browser saved into a folder of its own: there once the folder holds no file in
// the making and the same names twice in a row.
export async function warteAufDownload(ordner, ms = 10000) {
  const bis = Date.now() + ms;
  let vorher = '';
  for (;;) {
    const namen = readdirSync(ordner).sort();
    // A file still being written may be renamed between the listing and its size.
    const halb = namen.some((n) => /\.(part|download|wkdownload|crdownload)$/.test(n));
    const jetzt = halb ? '' : namen.map((n) => `${n}:${statSync(join(ordner, n)).size}`).join('/');
    if (namen.length > 0 && !halb && jetzt === vorher) {
      if (namen.length !== 1) {
        throw new Error(`one download expected, the folder holds ${namen.join(', ')}`);
      }
      return { name: namen[0], bytes: readFileSync(join(ordner, namen[0])) };
    }
    if (Date.now() > bis) {
      throw new Error(`no download within ${ms} ms (the folder holds ${namen.join(', ') || 'nothing'})`);
    }
    vorher = jetzt;
    await pause(100);
  }
}

// A file of these bytes to hand to a file box, in the layer's folder.
export function dateiZumLaden(ordner, name, bytes) {
  const unterordner = join(ordner, `laden-${Date.now()}-${Math.random().toString(36).slice(2)}`);
  mkdirSync(unterordner, { recursive: true });
  const pfad = join(unterordner, name);
  writeFileSync(pfad, bytes);
  return pfad;
}

// "Control+v" as its modifiers and its key; "+" alone is the key.
export function zerlegeTaste(schluessel) {
  if (schluessel.length <= 1 || !schluessel.includes('+')) {
    return { mods: [], taste: schluessel };
  }
  const teile = schluessel.split('+');
  const taste = teile.pop() || '+';
  return { mods: teile.filter((t) => t !== ''), taste };
}

const kurz = (f) => String(f).replace(/\s+/g, ' ').slice(0, 120);

// A page of the game in any engine. An engine's page supplies werte() and the input; the reads
// and the wait are done here, alike for all.
// The mouse as Playwright and Puppeteer both drive it: moved to a point, then pressed or
// released there.
export async function bewegeMaus(maus, x, y, art) {
  await maus.move(x, y);
  if (art === 'runter') {
    await maus.down();
  } else if (art === 'hoch') {
    await maus.up();
  }
}

export class Seite {
  constructor() {
    this.fehler = [];
  }

  // Waits until fn(arg) is truthy in the page, polling from here (a clock the page holds still
  // stops no wait); returns what fn returned.
  async warte(fn, arg, { ms = 5000 } = {}) {
    const bis = Date.now() + ms;
    for (;;) {
      // An element found counts as true in every engine, whatever its driver makes of it.
      const wert = await this.werte((quelle, a) => Promise.resolve((0, eval)(`(${quelle})`)(a))
        .then((w) => (w instanceof Node ? true : w)), String(fn), arg);
      if (wert) {
        return wert;
      }
      if (Date.now() > bis) {
        throw new Error(`waited ${ms} ms in vain for ${kurz(fn)} with ${JSON.stringify(arg)}`);
      }
      await pause(25);
    }
  }

  // The box in CSS pixels of the viewport, null when the element is not there or not laid out.
  box(selektor) {
    return this.werte((s) => {
      const e = document.querySelector(s);
      if (!e || e.getClientRects().length === 0) {
        return null;
      }
      const { x, y, width, height } = e.getBoundingClientRect();
      return { x, y, width, height };
    }, selektor);
  }

  // Shown: laid out with an area, and neither it nor an ancestor hidden by style.
  sichtbar(selektor) {
    return this.werte((s) => {
      const e = document.querySelector(s);
      if (!e || (e.checkVisibility && !e.checkVisibility({ visibilityProperty: true }))) {
        return false;
      }
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility === 'visible';
    }, selektor);
  }

  // A click without a pointer, as a screen reader sends it (its detail is 0).
  aktiviere(selektor) {
    return this.werte((s) => {
      const e = document.querySelector(s);
      if (!e) {
        throw new Error(`no element ${s}`);
      }
      e.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, composed: true }));
    }, selektor);
  }

  // The centre of the element once it is shown and would itself take a click there; scrolled
  // into the viewport first.
  mitte(selektor, ms = 5000) {
    return this.warte((s) => {
      const e = document.querySelector(s);
      if (!e || e.getClientRects().length === 0) {
        return false;
      }
      let r = e.getBoundingClientRect();
      if (r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth) {
        e.scrollIntoView({ block: 'center', inline: 'center' });
        r = e.getBoundingClientRect();
      }
      const x = r.left + r.width / 2;
      const y = r.top + r.height / 2;
      const oben = document.elementFromPoint(x, y);
      return r.width > 0 && r.height > 0 && (oben === e || e.contains(oben)) ? [x, y] : false;
    }, selektor, { ms }).catch(async () => {
      throw new Error(`${selektor} is not there to be hit within ${ms} ms`
        + ` (box ${JSON.stringify(await this.box(selektor))})`);
    });
  }
}
