// The touch controls beside the window. Each stands for a key and gives it to the window as the
// keyboard does; Links, Rechts and Runter repeat while held, as a held key repeats with the
// desktop's usual figures: the first repeat after 500 ms, then one every 30 ms.
const ersteWiederholung = 500;
const wiederholung = 30;

// gibTaste(schluessel) hands the key of that DOM name to the window.
export function richteSteuerungEin(knoepfe, gibTaste) {
  for (const knopf of knoepfe) {
    const schluessel = knopf.dataset.taste;
    const wiederholt = 'wiederholt' in knopf.dataset;
    let uhr;
    const loslassen = () => {
      clearTimeout(uhr);
      clearInterval(uhr);
      knopf.classList.remove('gedrueckt');
    };
    // On the press, not the click: no wait for a double tap, and the focus stays where it is.
    knopf.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) {
        return;
      }
      e.preventDefault();
      loslassen();
      knopf.setPointerCapture(e.pointerId);
      knopf.classList.add('gedrueckt');
      gibTaste(schluessel);
      if (wiederholt) {
        uhr = setTimeout(() => {
          uhr = setInterval(() => gibTaste(schluessel), wiederholung);
        }, ersteWiederholung);
      }
    });
    for (const ende of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      knopf.addEventListener(ende, loslassen);
    }
    knopf.addEventListener('contextmenu', (e) => e.preventDefault());
    // A click without a pointer: a screen reader's.
    knopf.addEventListener('click', (e) => {
      if (e.detail === 0) {
        gibTaste(schluessel);
      }
    });
  }
}

// By touch the name box is small to hit: a margin around it takes a tap too. When the entry
// opens, the box shows where to tap (only a tap brings a phone's on-screen keyboard) until it is
// tapped or typed in. Returns what shows that hint.
export function richteNamensfeldZumTippenEin(feld) {
  const rand = { x: 10, y: 5 };
  feld.placeholder = 'Hier tippen';
  const flaeche = document.createElement('div');
  flaeche.className = 'tippflaeche';
  flaeche.style.left = `${parseFloat(feld.style.left) - rand.x}px`;
  flaeche.style.top = `${parseFloat(feld.style.top) - rand.y}px`;
  flaeche.style.width = `${parseFloat(feld.style.width) + 2 * rand.x}px`;
  flaeche.style.height = `${parseFloat(feld.style.height) + 2 * rand.y}px`;
  flaeche.addEventListener('pointerdown', (e) => e.preventDefault());
  flaeche.addEventListener('click', () => feld.focus());
  feld.before(flaeche);
  const angetippt = () => feld.classList.remove('hinweis');
  for (const art of ['pointerdown', 'input']) {
    feld.addEventListener(art, angetippt);
  }
  flaeche.addEventListener('pointerdown', angetippt);
  return () => feld.classList.add('hinweis');
}
