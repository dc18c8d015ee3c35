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

const server = createServer((anfrage, antwort) => {
  const pfad = decodeURIComponent(new URL(anfrage.url, 'http://127.0.0.1').pathname);
  let datei = normalize(join(wurzel, pfad));
  if (datei !== wurzel && !datei.startsWith(wurzel + sep)) {
    antwort.writeHead(403).end();
    return;
  }
  try {
    if (statSync(datei).isDirectory()) {
      datei = join(datei, 'index.html');
    }
    const groesse = statSync(datei).size;
    antwort.writeHead(200, {
      'Content-Type': arten[extname(datei)] ?? 'application/octet-stream',
      'Content-Length': groesse,
      'Cache-Control': 'no-cache',
    });
    if (anfrage.method === 'HEAD') {
      antwort.end();
    } else {
      createReadStream(datei).pipe(antwort);
    }
  } catch {
    antwort.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
  }
});

server.listen(port, '127.0.0.1', () => {
  console.log(`FALBRIK: http://127.0.0.1:${server.address().port}/`);
});
