// The window as large as the screen allows. With a mouse: by whole factors where it fits more
// than once, so that its pixels stay crisp, and shrunk to fit a screen smaller than the window.
// By touch, the controls take their place beside the window (a screen held sideways) or below
// it (held upright), and the window takes all the rest, at any scale.
const beruehrung = matchMedia('(pointer: coarse)');
const quer = matchMedia('(orientation: landscape)');

function kleinsterMassstab(platz) {
  return Math.max(platz, 0.25);
}

// The room the page leaves the window, in CSS pixels.
function platzFuerDasFenster({ buehne, links, rechts, tabelle }) {
  const stil = getComputedStyle(buehne);
  const rand = parseFloat(stil.paddingLeft) + parseFloat(stil.paddingRight);
  const abstand = parseFloat(stil.columnGap) || 0;
  if (quer.matches) {
    const spalten = Math.max(links.offsetWidth, tabelle.offsetWidth) + rechts.offsetWidth;
    return { breite: window.innerWidth - rand - spalten - 2 * abstand,
      hoehe: window.innerHeight - parseFloat(stil.paddingTop) - parseFloat(stil.paddingBottom) };
  }
  const unten = Math.max(links.offsetHeight, rechts.offsetHeight) + tabelle.offsetHeight;
  return { breite: window.innerWidth - rand,
    hoehe: window.innerHeight - parseFloat(stil.paddingTop) - parseFloat(stil.paddingBottom) -
      unten - 2 * (parseFloat(stil.rowGap) || 0) };
}

// seite: the stage, the window's frame, the window, the two groups of controls and the table's
// links.
export function passeMassstab(ansicht, seite) {
  const { rahmen, fenster, tabelle } = seite;
  const { breite, hoehe } = ansicht.plan.fenster;
  let massstab;
  if (beruehrung.matches) {
    const platz = platzFuerDasFenster(seite);
    massstab = kleinsterMassstab(Math.floor(100 * Math.min(platz.breite / breite,
      platz.hoehe / hoehe)) / 100);
  } else {
    const rand = 16;
    const platz = Math.min((window.innerWidth - rand) / breite,
      (window.innerHeight - tabelle.offsetHeight - rand) / hoehe);
    massstab = platz >= 1 ? Math.floor(platz) : kleinsterMassstab(platz);
  }
  rahmen.style.width = `${breite * massstab}px`;
  rahmen.style.height = `${hoehe * massstab}px`;
  fenster.style.transform = massstab === 1 ? '' : `scale(${massstab})`;
  ansicht.setzeMassstab(massstab);
}

// Fits again whenever the screen turns or its size or pointer changes.
export function passeImmerAn(passe) {
  window.addEventListener('resize', passe);
  beruehrung.addEventListener('change', passe);
  quer.addEventListener('change', passe);
  passe();
}
