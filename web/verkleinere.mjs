// Minifies the site's JavaScript in place, for the first visit's bytes: the model's glue, which
// emscripten leaves with its long names (Debian's emscripten has no closure compiler), and the
// page's modules. Each file is an ES module; what it exports keeps its name.
// Uses Debian's terser (package terser), found on NODE_PATH (/usr/share/nodejs).
// usage: NODE_PATH=/usr/share/nodejs node web/verkleinere.mjs <file.js>...
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');

for (const datei of process.argv.slice(2)) {
  const { code } = await minify(readFileSync(datei, 'utf8'), {
    module: true,
    ecma: 2020,
    compress: { passes: 2 },
    format: { comments: false },
  });
  writeFileSync(datei, code);
}
