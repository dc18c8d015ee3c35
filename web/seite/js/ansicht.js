// The window built from the model's plan, and what the model holds shown on it. Only what the
// model changed since the last mirror is touched. Pictures come at two densities: the browser
// picks the twin from the width it is shown at, which massstab.js sets with the window's scale.
// Sizes, fonts and colours are the plan's; the generic family ends each list of fallbacks.

function element(art, klasse) {
  const e = document.createElement(art);
  if (klasse) {
    e.className = klasse;
  }
  return e;
}

function platziere(e, ort) {
  e.style.left = `${ort.x}px`;
  e.style.top = `${ort.y}px`;
  if (ort.breite !== undefined) {
    e.style.width = `${ort.breite}px`;
    e.style.height = `${ort.hoehe}px`;
  }
}

// "a/b.jpg" and its twin "a/b@2x.jpg", by width, so that the browser weighs the window's scale.
function quellen(datei, breite) {
  return `${datei} ${breite}w, ${datei.replace(/\.jpg$/, '@2x.jpg')} ${2 * breite}w`;
}

function setzeSchrift(e, schrift) {
  e.style.fontFamily = [...schrift.familien.map((f) => `"${f}"`), 'sans-serif'].join(', ');
  e.style.fontSize = `${schrift.pixel}px`;
  e.style.fontWeight = String(schrift.gewicht);
}

function setzeSchriftbild(e, bild) {
  setzeSchrift(e, bild.schrift);
  e.style.color = bild.farbe;
}

export function zeigeBildDatei(img, datei, breite) {
  img.srcset = quellen(datei, breite);
  img.src = datei;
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
    setzeSchriftbild(fenster, plan.fensterBild);
    this.baue(null, fenster);
  }

  // Panels and the name box lie above every picture and label of the same parent, a later one
  // above an earlier one; the board's squares lie above the window's pictures and labels, the
  // highscore list above the menu's.
  baue(eltern, container) {
    const kinder = this.plan.bauteile.filter((b) => b.eltern === eltern);
    const oben = [];
    for (const bauteil of kinder) {
      const e = this.neu(bauteil);
      if (bauteil.art === 'panel' || bauteil.art === 'eingabe') {
        oben.push([bauteil, e]);
      } else {
        container.append(e);
      }
    }
    if (eltern === null) {
      this.feld = this.neuesFeld(this.plan.brett, this.plan.feldBreite, this.plan.feldHoehe);
      this.vorschau = this.neuesFeld(this.plan.vorschau, this.plan.vorschauBreite,
        this.plan.vorschauHoehe);
      container.append(this.feld.element, this.vorschau.element);
    }
    if (eltern === 'pnlMenu') {
      container.append(...this.neueListe());
    }
    for (const [bauteil, e] of oben) {
      container.append(e);
      if (bauteil.art === 'panel') {
        this.baue(bauteil.name, e);
      }
    }
  }

  neu(bauteil) {
    let e;
    if (bauteil.art === 'bild') {
      e = element('img');
      e.alt = '';
      e.draggable = false;
      zeigeBildDatei(e, `bilder/${bauteil.name}.jpg`, bauteil.ort.breite);
      this.bilder.push([e, bauteil.ort.breite]);
    } else if (bauteil.art === 'panel') {
      e = element('div', 'panel');
    } else if (bauteil.art === 'eingabe') {
      e = element('input');
      e.type = 'text';
      e.maxLength = this.plan.namenslaenge;
      e.autocomplete = 'off';
      e.spellcheck = false;
      e.setAttribute('aria-label', this.plan.namensfeld.name);
      setzeSchrift(e, this.plan.namensfeld.schrift);
      e.style.color = this.plan.namensfeld.text;
      e.style.backgroundColor = this.plan.namensfeld.grund;
    } else {
      e = element('span', 'beschriftung');
      e.append(document.createTextNode(''));
      setzeSchriftbild(e, bauteil.aussehen);
    }
    e.id = bauteil.name;
    platziere(e, bauteil.art === 'beschriftung' ? { x: bauteil.ort.x, y: bauteil.ort.y } : bauteil.ort);
    this.elemente.set(bauteil.name, e);
    return e;
  }

  // Squares of 25 x 25, each a brick picture or nothing, row by row.
  neuesFeld(ort, breite, hoehe) {
    const feld = element('div', 'feld');
    platziere(feld, ort);
    const kante = this.plan.steinKante;
    const quadrate = [];
    for (let y = 0; y < hoehe; ++y) {
      for (let x = 0; x < breite; ++x) {
        const img = element('img');
        img.alt = '';
        img.draggable = false;
        img.hidden = true;
        platziere(img, { x: x * kante, y: y * kante, breite: kante, hoehe: kante });
        this.bilder.push([img, kante]);
        quadrate.push(img);
        feld.append(img);
      }
    }
    return { element: feld, quadrate };
  }

  neueListe() {
    const { oben, abstand, name, punkte, plaetze } = this.plan.liste;
    this.listenzeilen = [];
    const neu = [];
    for (let platz = 0; platz < plaetze; ++platz) {
      const n = element('span', 'beschriftung listenzeile listenname');
      const p = element('span', 'beschriftung listenzeile');
      n.style.left = `${name}px`;
      n.style.top = p.style.top = `${oben + abstand * platz}px`;
      n.hidden = p.hidden = true;
      setzeSchriftbild(n, this.plan.liste.aussehen);
      setzeSchriftbild(p, this.plan.liste.aussehen);
      this.listenzeilen.push({ name: n, punkte: p });
      neu.push(n, p);
    }
    this.keineEintraege = element('span', 'beschriftung listenzeile');
    this.keineEintraege.textContent = this.plan.keineEintraege;
    setzeSchriftbild(this.keineEintraege, this.plan.liste.aussehen);
    platziere(this.keineEintraege, { x: name, y: oben });
    this.keineEintraege.hidden = true;
    this.punkteEnde = punkte;
    neu.push(this.keineEintraege);
    return neu;
  }

  element(name) {
    return this.elemente.get(name);
  }

  // The width each picture is shown at on the screen, which chooses its density.
  setzeMassstab(massstab) {
    this.massstab = massstab;
    for (const [img, breite] of this.bilder) {
      img.sizes = `${Math.round(breite * massstab)}px`;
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
      const messung = element('span', vorbild.className);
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
