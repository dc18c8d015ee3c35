// A player that clears rows, for tests that must reach a later level: it reads the well from the
// page, tries each turn of the falling piece, and drops it where it leaves the fewest holes and
// the lowest stack. Only keys reach the game; the well's rules are what the page shows after
// each of them. The game's clocks must be held still meanwhile (the test's own business), so
// that nothing but these keys moves the piece.
const breite = 10;
const hoehe = 20;
// The new piece appears in the top rows; the player keeps its stack below them.
const kopfzeilen = 6;

const schluessel = (x, y) => y * breite + x;

// The squares shown in the well.
function zelleninhalt(seite) {
  return seite.werte(() => [...document.querySelector('#fenster .feld').children]
    .map((b, i) => (b.hidden ? -1 : i)).filter((i) => i >= 0));
}

async function felder(seite) {
  return (await zelleninhalt(seite)).map((i) => ({ x: i % breite, y: Math.floor(i / breite) }));
}

const unten = (stein, dy) => stein.map(({ x, y }) => ({ x, y: y + dy }));
const verschoben = (stein, dx) => stein.map(({ x, y }) => ({ x: x + dx, y }));
const gleich = (a, b) => a.length === b.length &&
  a.map(({ x, y }) => schluessel(x, y)).sort().join() === b.map(({ x, y }) => schluessel(x, y)).sort().join();

function passt(stein, belegt) {
  return stein.every(({ x, y }) => x >= 0 && x < breite && y < hoehe && !belegt.has(schluessel(x, y)));
}

// How bad a well is: holes weigh most, then height and unevenness; full rows count for it.
function bewerte(belegt) {
  const voll = [];
  for (let y = 0; y < hoehe; ++y) {
    let n = 0;
    for (let x = 0; x < breite; ++x) {
      n += belegt.has(schluessel(x, y));
    }
    if (n === breite) {
      voll.push(y);
    }
  }
  const hoehen = [];
  let loecher = 0;
  for (let x = 0; x < breite; ++x) {
    let oben = hoehe;
    for (let y = 0; y < hoehe; ++y) {
      if (belegt.has(schluessel(x, y)) && !voll.includes(y)) {
        oben = Math.min(oben, y);
      } else if (oben < y && !voll.includes(y)) {
        ++loecher;
      }
    }
    hoehen.push(hoehe - oben);
  }
  let uneben = 0;
  for (let x = 1; x < breite; ++x) {
    uneben += Math.abs(hoehen[x] - hoehen[x - 1]);
  }
  return 40 * loecher + 2 * Math.max(...hoehen) + hoehen.reduce((a, b) => a + b, 0) / 2 + uneben -
    30 * voll.length;
}

const ohne = (zellen, liegend) => zellen.filter(({ x, y }) => !liegend.has(schluessel(x, y)));

async function drueckeBis(seite, taste, anzahl) {
  for (let i = 0; i < anzahl; ++i) {
    await seite.taste(taste);
  }
}

// Places one piece; returns false when the well is no longer the player's to read.
async function setzeEinenStein(seite) {
  // A new piece may stand partly above the well, and turned it reaches higher: two rows down
  // show it whole in every turn, still above the stack.
  await drueckeBis(seite, 'ArrowDown', 2);
  const zellen = await felder(seite);
  const liegend = new Set(zellen.filter(({ y }) => y >= kopfzeilen).map(({ x, y }) => schluessel(x, y)));
  if (ohne(zellen, liegend).length !== 4) {
    return false;
  }
  const drehungen = [];
  for (let d = 0; d < 4; ++d) {
    drehungen.push(ohne(await felder(seite), liegend));
    await seite.taste('ArrowUp');
  }
  let bestes = null;
  drehungen.forEach((stein, d) => {
    for (let dx = -breite; dx <= breite; ++dx) {
      const versetzt = verschoben(stein, dx);
      if (!passt(versetzt, liegend)) {
        continue;
      }
      let dy = 0;
      while (passt(unten(versetzt, dy + 1), liegend)) {
        ++dy;
      }
      const belegt = new Set(liegend);
      for (const { x, y } of unten(versetzt, dy)) {
        belegt.add(schluessel(x, y));
      }
      const wert = bewerte(belegt);
      if (!bestes || wert < bestes.wert) {
        bestes = { wert, d, dx };
      }
    }
  });
  if (!bestes) {
    return false;
  }
  await drueckeBis(seite, 'ArrowUp', bestes.d);
  await drueckeBis(seite, bestes.dx < 0 ? 'ArrowLeft' : 'ArrowRight', Math.abs(bestes.dx));
  // Down until the piece stops where it was: it locked, and the next one came.
  let stein = ohne(await felder(seite), liegend);
  for (let i = 0; i < hoehe + 2; ++i) {
    await seite.taste('ArrowDown');
    const fallend = ohne(await felder(seite), liegend);
    if (!gleich(fallend, unten(stein, 1))) {
      return true;
    }
    stein = fallend;
  }
  return false;
}

// Plays until the level counter shows the level asked for; fails after as many pieces.
export async function spieleBisLevel(seite, level, hoechstens = 150) {
  const gezeigt = () => seite.werte(() => document.getElementById('lblLevel').textContent);
  for (let i = 0; i < hoechstens; ++i) {
    if ((await gezeigt()).endsWith(` ${level}`)) {
      return i;
    }
    if (!await setzeEinenStein(seite)) {
      throw new Error(`the player lost the well after ${i} pieces, at ${await gezeigt()}`);
    }
  }
  throw new Error(`level ${level} not reached in ${hoechstens} pieces`);
}
