// What screen readers are told, as the desktop tells them: the picture buttons are buttons named
// by their word or by what their sign means, the counters read with the word that stands beside
// them only in the picture, and the panels that bear their words in pictures are read out
// whenever they come into view. The words are the plan's.

export class Zugang {
  constructor(plan, ansicht, ansage) {
    this.ansicht = ansicht;
    this.ansage = ansage;
    const { zaehler, ansagen } = plan.vorgelesen;
    this.ansagen = ansagen;
    for (const knopf of plan.knoepfe) {
      const img = ansicht.element(knopf.bild);
      img.setAttribute('role', 'button');
      img.setAttribute('aria-label', knopf.name);
    }
    for (const [name, wort] of zaehler) {
      const e = ansicht.element(name);
      const vorsatz = document.createElement('span');
      vorsatz.className = 'vorgelesen';
      vorsatz.textContent = `${wort} `;
      e.prepend(vorsatz);
      e.setAttribute('aria-live', 'polite');
      e.setAttribute('aria-atomic', 'true');
    }
    // The words of the help picture, which a screen reader cannot read off it.
    const hilfe = document.createElement('p');
    hilfe.id = 'hilfetext';
    hilfe.className = 'vorgelesen';
    hilfe.textContent = plan.hilfe.map(([was, wirkung]) => `${was}: ${wirkung}.`).join(' ');
    ansicht.fenster.append(hilfe);
    this.beschreibungen = { imgHilfe: hilfe.textContent };
    for (const [name, wort] of ansagen) {
      const img = ansicht.element(name);
      img.alt = wort;
    }
    ansicht.element('imgHilfe').setAttribute('aria-describedby', 'hilfetext');
    this.gezeigt = new Map();
    this.indizes = new Map(plan.bauteile.map((b, i) => [b.name, i]));
  }

  spiegle(zustand) {
    const neu = [];
    for (const [name, wort] of this.ansagen) {
      const gezeigt = zustand.komponenten[this.indizes.get(name)].gezeigt;
      if (gezeigt && this.gezeigt.get(name) === false) {
        neu.push(this.beschreibungen[name] ? `${wort}. ${this.beschreibungen[name]}` : wort);
      }
      this.gezeigt.set(name, gezeigt);
    }
    if (neu.length > 0) {
      this.ansage.textContent = neu.join(' ');
    }
  }
}
