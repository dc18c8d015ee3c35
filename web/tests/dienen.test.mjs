// The site's server answers every request, however malformed, and goes on serving the game.
import assert from 'node:assert/strict';
import { connect } from 'node:net';
import { after, before, describe, test } from 'node:test';
import { starteServer } from './browser.mjs';

let server;
before(async () => {
  server = await starteServer();
});
after(() => server?.beenden());

// One raw request on its own connection, as a client that builds its request line by hand
// sends it; the status of the answer, or null when the server closed without one.
function frage(zeile) {
  const { port } = new URL(server.adresse);
  return new Promise((erledigt, scheitert) => {
    const verbindung = connect(port, '127.0.0.1');
    let antwort = '';
    verbindung.setTimeout(5000, () => scheitert(new Error(`no answer to ${JSON.stringify(zeile)}`)));
    verbindung.on('data', (stueck) => {
      antwort += stueck.toString('latin1');
    });
    verbindung.on('error', scheitert);
    verbindung.on('close', () => {
      const status = antwort.match(/^HTTP\/1\.1 (\d{3})/);
      erledigt(status ? Number(status[1]) : null);
    });
    verbindung.write(Buffer.from(`${zeile}\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`, 'latin1'));
  });
}

// The same paths at every run.
function* zufallspfade(anzahl) {
  let zustand = 0x2545f491;
  const zahl = (grenze) => {
    zustand ^= zustand << 13;
    zustand ^= zustand >>> 17;
    zustand ^= zustand << 5;
    return (zustand >>> 0) % grenze;
  };
  const teile = ['%', '%E0', '%A4', '%A', '%ZZ', '%00', '%2e%2e', '..', '/', '%2F', '\\', '%C0%AF',
    'index.html', 'sw.js', '?', '#', '%FF', '\x7f', '\xe9', '~', ';', '%%', 'js'];
  for (let i = 0; i < anzahl; ++i) {
    let pfad = '/';
    for (let n = 1 + zahl(8); n > 0; --n) {
      pfad += teile[zahl(teile.length)];
    }
    yield pfad;
  }
}

describe('the server', () => {
  test('a malformed, unknown or outside path gets an error and the site stays served', async () => {
    for (const [zeile, erwartet] of [
      ['GET /%E0%A4%A HTTP/1.1', 400],
      ['GET /%00 HTTP/1.1', 400],
      ['GET /../../etc/passwd HTTP/1.1', 404],
      ['GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1', 404],
      ['GET /gibtsnicht.js HTTP/1.1', 404],
      ['POST / HTTP/1.1', 405],
      ['GET / HTTP/1.1', 200],
      ['GET /js/haupt.js HTTP/1.1', 200],
    ]) {
      assert.equal(await frage(zeile), erwartet, zeile);
    }
  });

  test('a thousand random malformed paths, then the game is still served', async () => {
    const unbeantwortet = [];
    for (const pfad of zufallspfade(1000)) {
      const status = await frage(`GET ${pfad} HTTP/1.1`);
      if (status === null || status >= 500) {
        unbeantwortet.push(`${JSON.stringify(pfad)}: ${status}`);
      }
    }
    assert.deepEqual(unbeantwortet, []);
    const seite = await fetch(server.adresse);
    assert.equal(seite.status, 200);
    assert.match(await seite.text(), /<title>FALBRIK<\/title>/);
  });
});
