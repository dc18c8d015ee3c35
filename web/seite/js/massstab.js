// The window as large as the screen allows: by whole factors where it fits more than once, so
// that its pixels stay crisp, and shrunk to fit a screen smaller than the window.
export function passeMassstab(ansicht, rahmen, fenster, leiste) {
  const { breite, hoehe } = ansicht.plan.fenster;
  const rand = 16;
  const platz = Math.min((window.innerWidth - rand) / breite,
    (window.innerHeight - leiste.offsetHeight - rand) / hoehe);
  const massstab = platz >= 1 ? Math.floor(platz) : Math.max(platz, 0.25);
  rahmen.style.width = `${breite * massstab}px`;
  rahmen.style.height = `${hoehe * massstab}px`;
  fenster.style.transform = massstab === 1 ? '' : `scale(${massstab})`;
  ansicht.setzeMassstab(massstab);
}
