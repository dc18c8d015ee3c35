// The window built from the model's plan, and what the model holds shown on it. Only what the
// model changed since the last mirror is touched. Pictures come at two densities: the browser
// picks the twin from the width it is shown at, which massstab.js sets with the window's scale.
// The build writes the window's elements into the page (web/erstbild.mjs), so that the first
// screen paints before the model has loaded; the view takes those elements over by their ids.
// Sizes, fonts and colours are the plan's; the generic family ends each list of fallbacks.

function ortsstil(ort) {
  const stil = { left: `${ort.x}px`, top: `${ort.y}px` };
  if (ort.breite !== undefined) {
    stil.width = `${ort.breite}px`;
    stil.height = `${ort.hoehe}px`;
  }
  return stil;
}

// Style properties by their CSS names, which both the element's style and the page's markup take.
function schriftstil(schrift) {
  return {
    'font-family': [...schrift.familien.map((f) => `"${f}"`), 'sans-serif'].join(', '),
    'font-size': `${schrift.pixel}px`,
    'font-weight': String(schrift.gewicht),
  };
}

function schriftbildstil(bild) {
  return { ...schriftstil(bild.schrift), color: bild.farbe };
}

// "a/b.jpg" and its twin "a/b@2x.jpg", by width, so that the browser weighs the window's scale.
function quellen(datei, breite) {
  return `${datei} ${breite}w, ${datei.replace(/\.jpg$/, '@2x.jpg')} ${2 * breite}w`;
}

// A file held back (ladeSpaeter) is no longer wanted.
export function zeigeBildDatei(img, datei, breite) {
  img.srcset = quellen(datei, breite);
  img.src = datei;
  delete img.dataset.srcset;
  delete img.dataset.src;
}

// A picture's element; its sizes is its width at scale 1, which the page corrects with the scale
// before the model has loaded. One the first screen shows is asked for before the scripts; one it
// does not show keeps its files in data- attributes until the view needs them (ladeSpaeter), so
// that it does not take the line from those it shows. gezeigt is undefined when not known.
function bildknoten(id, datei, ort, verborgen, gezeigt) {
  const vorsatz = gezeigt === false ? 'data-' : '';
  const attribute = { alt: '', draggable: 'false', [`${vorsatz}srcset`]: quellen(datei, ort.breite),
    sizes: `${ort.breite}px`, [`${vorsatz}src`]: datei };
  if (gezeigt) {
    attribute.fetchpriority = 'high';
  }
  return { tag: 'img', id, breite: ort.breite, verborgen, stil: ortsstil(ort), attribute };
}

// The window's elements as the plan designs them, each { tag, id, klasse, attribute, stil, text,
// verborgen, kinder, and for a picture its breite }, in the order that stacks them: panels and
// the name box above every picture and label of the same parent, a later one above an earlier
// one; the board's squares above the window's pictures and labels, the highscore list above the
// menu's. komponenten, the model's first state, hides what the first screen does not show, holds
// back the files of the pictures it does not show and gives the labels their first words. The
// board's squares are not among the elements: the view adds them.
export function entwurf(plan, komponenten = []) {
  const zustand = new Map(plan.bauteile.map((b, i) => [b.name, komponenten[i]]));
  const knoten = (bauteil) => {
    const k = zustand.get(bauteil.name);
    const verborgen = k !== undefined && !k.sichtbar;
    if (bauteil.art === 'bild') {
      return bildknoten(bauteil.name, `bilder/${bauteil.name}.jpg`, bauteil.ort, verborgen,
        k?.gezeigt);
    }
    if (bauteil.art === 'panel') {
      return { tag: 'div', klasse: 'panel', id: bauteil.name, verborgen, stil: ortsstil(bauteil.ort),
        kinder: kinderVon(bauteil.name) };
    }
    if (bauteil.art === 'eingabe') {
      const feld = plan.namensfeld;
      return { tag: 'input', id: bauteil.name, verborgen,
        stil: { ...ortsstil(bauteil.ort), ...schriftstil(feld.schrift), color: feld.text,
          'background-color': feld.grund },
        attribute: { type: 'text', maxlength: String(plan.namenslaenge), autocomplete: 'off',
          spellcheck: 'false', 'aria-label': feld.name } };
    }
    return { tag: 'span', klasse: 'beschriftung', id: bauteil.name, verborgen, text: k?.text ?? '',
      stil: { ...ortsstil({ x: bauteil.ort.x, y: bauteil.ort.y }),
        ...schriftbildstil(bauteil.aussehen) } };
  };
  const kinderVon = (eltern) => {
    const unten = [];
    const oben = [];
    for (const bauteil of plan.bauteile.filter((b) => b.eltern === eltern)) {
      (bauteil.art === 'panel' || bauteil.art === 'eingabe' ? oben : unten).push(knoten(bauteil));
    }
    if (eltern === null) {
      unten.push({ tag: 'div', klasse: 'feld', id: 'brett', stil: ortsstil(plan.brett) },
        { tag: 'div', klasse: 'feld', id: 'vorschau', stil: ortsstil(plan.vorschau) });
    }
    if (eltern === 'pnlMenu') {
      unten.push(...listenknoten(plan.liste, plan.keineEintraege));
    }
    return [...unten, ...oben];
  };
  return kinderVon(null);
}

function listenknoten({ oben, abstand, name, plaetze, aussehen }, keineEintraege) {
  const schrift = schriftbildstil(aussehen);
  const zeilen = [];
  for (let platz = 0; platz < plaetze; ++platz) {
    const top = `${oben + abstand * platz}px`;
    zeilen.push(
      { tag: 'span', klasse: 'beschriftung listenzeile listenname', id: `listenname${platz}`,
        verborgen: true, stil: { left: `${name}px`, top, ...schrift } },
      { tag: 'span', klasse: 'beschriftung listenzeile', id: `listenpunkte${platz}`,
        verborgen: true, stil: { top, ...schrift } });
  }
  zeilen.push({ tag: 'span', klasse: 'beschriftung listenzeile', id: 'keineEintraege',
    verborgen: true, text: keineEintraege,
    stil: { left: `${name}px`, top: `${oben}px`, ...schrift } });
  return zeilen;
}

function setzeStil(e, stil = {}) {
  for (const [name, wert] of Object.entries(stil)) {
    e.style.setProperty(name, wert);
  }
}

function erzeuge(knoten) {
  const e = document.createElement(knoten.tag);
  if (knoten.id) {
    e.id = knoten.id;
  }
  if (knoten.klasse) {
    e.className = knoten.klasse;
  }
  for (const [name, wert] of Object.entries(knoten.attribute ?? {})) {
    e.setAttribute(name, wert);
  }
  setzeStil(e, knoten.stil);
  e.hidden = Boolean(knoten.verborgen);
  if (knoten.text !== undefined) {
    e.textContent = knoten.text;
  }
  return e;
}

export class Ansicht {
  constructor(plan, fenster) {
    this.plan = plan;
    this.fenster = fenster;
    this.massstab = 1;
    this.elemente = new Map();
    this.bilder = [];
    this.gezeigt = {
      komponenten: plan.bauteile.map(() => ({})),
      gesichter: plan.knoepfe.map(() => 0),
      feld: [],
      vorschau: [],
      liste: [],
      keineEintraege: null,
    };
    fenster.style.width = `${plan.fenster.breite}px`;
    fenster.style.height = `${plan.fenster.hoehe}px`;
    setzeStil(fenster, schriftbildstil(plan.fensterBild));
    this.baue(entwurf(plan), fenster);
    for (const bauteil of plan.bauteile) {
      // Labels show their words in their last child, after what zugang.js puts in front.
      const e = this.element(bauteil.name);
      if (bauteil.art === 'beschriftung' && e.lastChild?.nodeType !== Node.TEXT_NODE) {
        e.append('');
      }
    }
    this.feld = this.fuelleFeld(this.element('brett'), plan.feldBreite, plan.feldHoehe);
    this.vorschau = this.fuelleFeld(this.element('vorschau'), plan.vorschauBreite,
      plan.vorschauHoehe);
    this.listenzeilen = [];
    for (let platz = 0; platz < plan.liste.plaetze; ++platz) {
      this.listenzeilen.push({ name: this.element(`listenname${platz}`),
        punkte: this.element(`listenpunkte${platz}`) });
    }
    this.keineEintraege = this.element('keineEintraege');
    this.punkteEnde = plan.liste.punkte;
  }

  // Each element in its place: the page's own of that id where the page holds one, untouched, so
  // that a picture it already shows is neither fetched nor painted again; else a new one.
  baue(knoten, container) {
    knoten.forEach((k, stelle) => {
      const e = (k.id && document.getElementById(k.id)) || erzeuge(k);
      if (container.children[stelle] !== e) {
        container.insertBefore(e, container.children[stelle] ?? null);
      }
      this.elemente.set(k.id, e);
      if (k.breite !== undefined) {
        this.bilder.push([e, k.breite]);
      }
      if (k.kinder) {
        this.baue(k.kinder, e);
      }
    });
  }

  // Squares of 25 x 25, each a brick picture or nothing, row by row.
  fuelleFeld(feld, breite, hoehe) {
    const kante = this.plan.steinKante;
    const quadrate = [];
    for (let y = 0; y < hoehe; ++y) {
      for (let x = 0; x < breite; ++x) {
        const img = erzeuge({ tag: 'img', verborgen: true, attribute: { alt: '', draggable: 'false' },
          stil: ortsstil({ x: x * kante, y: y * kante, breite: kante, hoehe: kante }) });
        this.bilder.push([img, kante]);
        quadrate.push(img);
      }
    }
    feld.replaceChildren(...quadrate);
    return { element: feld, quadrate };
  }

  element(name) {
    return this.elemente.get(name);
  }

  // The pictures at or under wurzel that the page held back get their files.
  ladeSpaeter(wurzel = this.fenster) {
    for (const img of [wurzel, ...wurzel.querySelectorAll('img[data-src]')]) {
      if (img.dataset.src !== undefined) {
        img.srcset = img.dataset.srcset;
        img.src = img.dataset.src;
        delete img.dataset.srcset;
        delete img.dataset.src;
      }
    }
  }

  // The width each picture is shown at on the screen, which chooses its density.
  setzeMassstab(massstab) {
    this.massstab = massstab;
    for (const [img, breite] of this.bilder) {
      const sizes = `${Math.round(breite * massstab)}px`;
      // Set again, even to the same value, a picture is chosen again.
      if (img.sizes !== sizes) {
        img.sizes = sizes;
      }
    }
  }

  spiegle(zustand) {
    this.spiegleKomponenten(zustand.komponenten);
    this.spiegleGesichter(zustand.gesichter);
    this.spiegleQuadrate(this.feld.quadrate, this.gezeigt.feld, zustand.feld);
    this.spiegleQuadrate(this.vorschau.quadrate, this.gezeigt.vorschau, zustand.vorschau);
    this.spiegleListe(zustand.liste, zustand.keineEintraege);
  }

  spiegleKomponenten(komponenten) {
    this.plan.bauteile.forEach((bauteil, i) => {
      const k = komponenten[i];
      const alt = this.gezeigt.komponenten[i];
      const e = this.elemente.get(bauteil.name);
      if (alt.sichtbar !== k.sichtbar) {
        e.hidden = !k.sichtbar;
      }
      if (k.gezeigt && !alt.gezeigt) {
        this.ladeSpaeter(e);
      }
      if (alt.x !== k.x || alt.y !== k.y) {
        if (bauteil.aussehen?.rechtsbuendig) {
          const eltern = bauteil.eltern ? this.plan.bauteile.find((b) => b.name === bauteil.eltern).ort
            : this.plan.fenster;
          e.style.left = '';
          e.style.right = `${eltern.breite - (k.x + bauteil.ort.breite)}px`;
        } else {
          e.style.left = `${k.x}px`;
        }
        e.style.top = `${k.y}px`;
      }
      if (bauteil.art === 'beschriftung' && alt.text !== k.text) {
        e.lastChild.data = k.text;
      }
      this.gezeigt.komponenten[i] = k;
    });
  }

  // A face is read again whenever the model changes it; a file that cannot be read or decoded
  // leaves the face shown.
  spiegleGesichter(gesichter) {
    this.plan.knoepfe.forEach((knopf, i) => {
      const g = gesichter[i];
      if (this.gezeigt.gesichter[i] === g.wechsel) {
        return;
      }
      this.gezeigt.gesichter[i] = g.wechsel;
      if (g.datei === null) {
        return;
      }
      const img = this.elemente.get(knopf.bild);
      const breite = this.plan.bauteile.find((b) => b.name === knopf.bild).ort.breite;
      const probe = new Image();
      probe.sizes = img.sizes;
      zeigeBildDatei(probe, g.datei, breite);
      probe.decode().then(() => {
        if (this.gezeigt.gesichter[i] === g.wechsel) {
          zeigeBildDatei(img, g.datei, breite);
        }
      }, () => {});
    });
  }

  spiegleQuadrate(quadrate, gezeigt, typen) {
    typen.forEach((typ, i) => {
      if (gezeigt[i] === typ) {
        return;
      }
      gezeigt[i] = typ;
      const img = quadrate[i];
      if (typ < 0) {
        img.hidden = true;
        return;
      }
      zeigeBildDatei(img, this.plan.steine[typ], this.plan.steinKante);
      img.hidden = false;
    });
  }

  // Every score ends a blank right of its column; a name too wide for its row is cut a blank
  // short of its score.
  spiegleListe(liste, keineEintraege) {
    liste.forEach((zeile, platz) => {
      const alt = this.gezeigt.liste[platz];
      if (alt && alt.sichtbar === zeile.sichtbar && alt.name === zeile.name &&
          alt.punkte === zeile.punkte) {
        return;
      }
      this.gezeigt.liste[platz] = zeile;
      const { name, punkte } = this.listenzeilen[platz];
      name.hidden = punkte.hidden = !zeile.sichtbar;
      name.textContent = zeile.name;
      punkte.textContent = zeile.punkte;
      name.title = '';
      if (!zeile.sichtbar) {
        return;
      }
      const leerzeichen = this.breiteEinesLeerzeichens(punkte);
      const links = this.punkteEnde + leerzeichen - punkte.offsetWidth;
      punkte.style.left = `${links}px`;
      name.style.maxWidth = `${Math.max(0, links - leerzeichen - this.plan.liste.name)}px`;
      if (name.scrollWidth > name.clientWidth) {
        name.title = zeile.name;
      }
    });
    if (this.gezeigt.keineEintraege !== keineEintraege) {
      this.gezeigt.keineEintraege = keineEintraege;
      this.keineEintraege.hidden = !keineEintraege;
    }
  }

  breiteEinesLeerzeichens(vorbild) {
    if (this.leerzeichen === undefined) {
      const messung = document.createElement('span');
      messung.className = vorbild.className;
      for (const eigenschaft of ['fontFamily', 'fontSize', 'fontWeight']) {
        messung.style[eigenschaft] = vorbild.style[eigenschaft];
      }
      messung.textContent = ' ';
      this.fenster.append(messung);
      this.leerzeichen = messung.offsetWidth;
      messung.remove();
    }
    return this.leerzeichen;
  }
}
