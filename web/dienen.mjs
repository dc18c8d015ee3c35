// A tiny static server for the built site, on 127.0.0.1 only.
// usage: node web/dienen.mjs <site folder> [port]   (port 0: any free one)
// Prints the address once it listens.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';

const arten = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

const wurzel = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8080);

function antworteFehler(antwort, status, text) {
  antwort.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' }).end(`${text}\n`);
}

// The file a request path names inside the site, a folder's index.html for a folder, or null
// when the path is malformed or leads outside.
function dateiZu(adresse) {
  let pfad;
  try {
    pfad = decodeURIComponent(new URL(adresse, 'http://127.0.0.1').pathname);
  } catch {
    return null;
  }
  if (pfad.includes('\0')) {
    return null;
  }
  const datei = normalize(join(wurzel, pfad));
  return datei === wurzel || datei.startsWith(wurzel + sep) ? datei : null;
}

// Every request gets an answer and none ends the server: a malformed one 400, another method
// than GET and HEAD 405, a file that is not there 404, one the asker holds unchanged 304.
const server = createServer((anfrage, antwort) => {
  if (anfrage.method !== 'GET' && anfrage.method !== 'HEAD') {
    antwort.setHeader('Allow', 'GET, HEAD');
    antworteFehler(antwort, 405, 'method not allowed');
    return;
  }
  let datei = dateiZu(anfrage.url);
  if (datei === null) {
    antworteFehler(antwort, 400, 'bad request');
    return;
  }
  let stand;
  try {
    if (statSync(datei).isDirectory()) {
      datei = join(datei, 'index.html');
    }
    stand = statSync(datei);
    if (!stand.isFile()) {
      throw new Error('no file');
    }
  } catch {
    antworteFehler(antwort, 404, 'not found');
    return;
  }
  // Every use asks again (no-cache); a file unchanged since is confirmed without its body.
  const kennung = `"${stand.size.toString(16)}-${Math.round(stand.mtimeMs * 1000).toString(16)}"`;
  const kopf = { 'Cache-Control': 'no-cache', ETag: kennung };
  if (anfrage.headers['if-none-match'] === kennung) {
    antwort.writeHead(304, kopf).end();
    return;
  }
  antwort.writeHead(200, {
    ...kopf,
    'Content-Type': arten[extname(datei)] ?? 'application/octet-stream',
    'Content-Length': stand.size,
  });
  if (anfrage.method === 'HEAD') {
    antwort.end();
    return;
  }
  // A file that goes away while it is sent ends that answer only.
  createReadStream(datei).on('error', () => antwort.destroy()).pipe(antwort);
});
server.on('clientError', (fehler, verbindung) => {
  if (verbindung.writable) {
    verbindung.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
  } else {
    verbindung.destroy();
  }
});

server.listen(port, '127.0.0.1', () => {
  console.log(`FALBRIK: http://127.0.0.1:${server.address().port}/`);
});
