// The window as large as the screen allows. With a mouse: by whole factors where it fits more
// than once, so that its pixels stay crisp, and shrunk to fit a screen smaller than the window.
// By touch, the controls take their place beside the window (a screen held sideways) or below
// it (held upright), and the window takes all the rest, at any scale.
const beruehrung = matchMedia('(pointer: coarse)');
const quer = matchMedia('(orientation: landscape)');

function kleinsterMassstab(platz) {
  return Math.max(platz, 0.25);
}

// The room the page leaves the window, in CSS pixels: the stage less its padding and the
// controls' column or row.
function platzFuerDasFenster({ buehne, links, rechts, tabelle }) {
  const stil = getComputedStyle(buehne);
  const px = (name) => parseFloat(stil[name]) || 0;
  let breite = window.innerWidth - px('paddingLeft') - px('paddingRight');
  let hoehe = window.innerHeight - px('paddingTop') - px('paddingBottom');
  if (quer.matches) {
    breite -= Math.max(links.offsetWidth, tabelle.offsetWidth) + rechts.offsetWidth +
      2 * px('columnGap');
  } else {
    hoehe -= Math.max(links.offsetHeight, rechts.offsetHeight) + tabelle.offsetHeight +
      2 * px('rowGap');
  }
  return { breite, hoehe };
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
