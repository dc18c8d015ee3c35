// What the page shows before the model has loaded, written into index.html by the build
// (seite.cmake): the window's elements as ansicht.js designs them from the model's plan, in the
// model's first state, and the plan itself, so that the page can build, scale and take input
// while the model is still on its way. The compiled model runs here under Node.
// usage: node web/erstbild.mjs <folder of falbrik.js and falbrik.wasm> <output folder>
// writes fenster.html (the window's elements) and plan.json there.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { entwurf } from './seite/js/ansicht.js';

const [programm, ziel] = process.argv.slice(2).map((pfad) => resolve(pfad));
const { default: ladeFalbrik } = await import(pathToFileURL(join(programm, 'falbrik.js')).href);
const falbrik = await ladeFalbrik({ wasmBinary: readFileSync(join(programm, 'falbrik.wasm')) });
const plan = falbrik.plan();
const zustand = new falbrik.Fenstermodell().zustand();

const ersetzt = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const html = (text) => String(text).replace(/[&<>"]/g, (zeichen) => ersetzt[zeichen]);

function alsHtml(knoten) {
  let attribute = ` id="${html(knoten.id)}"`;
  if (knoten.klasse) {
    attribute += ` class="${html(knoten.klasse)}"`;
  }
  for (const [name, wert] of Object.entries(knoten.attribute ?? {})) {
    attribute += ` ${name}="${html(wert)}"`;
  }
  const stil = Object.entries(knoten.stil ?? {}).map(([name, wert]) => `${name}:${wert}`).join(';');
  attribute += ` style="${html(stil)}"`;
  if (knoten.verborgen) {
    attribute += ' hidden';
  }
  if (knoten.tag === 'img' || knoten.tag === 'input') {
    return `<${knoten.tag}${attribute}>`;
  }
  const inhalt = knoten.kinder ? knoten.kinder.map(alsHtml).join('') : html(knoten.text ?? '');
  return `<${knoten.tag}${attribute}>${inhalt}</${knoten.tag}>`;
}

mkdirSync(ziel, { recursive: true });
writeFileSync(join(ziel, 'fenster.html'),
  `${entwurf(plan, zustand.komponenten).map(alsHtml).join('\n')}`);
// Inside a script element: no "</" that could end it.
writeFileSync(join(ziel, 'plan.json'), JSON.stringify(plan).replace(/<\//g, '<\\/'));
