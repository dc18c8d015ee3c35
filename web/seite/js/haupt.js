// The page: loads the window model, builds the window from its plan and passes every event
// through gib(), which keeps the table's file and the storage in step, shows what the model
// holds afterwards and then the message of an error, as the desktop's error box does.
import ladeFalbrik from '../falbrik.js';
import { Ansicht } from './ansicht.js';
import { Eingaben } from './eingaben.js';
import { passeImmerAn, passeMassstab } from './massstab.js';
import { Speicher } from './speicher.js';
import { richteNamensfeldZumTippenEin, richteSteuerungEin } from './steuerung.js';
import { richteTabelleEin } from './tabelle.js';
import { Uhren } from './uhren.js';
import { Zugang } from './zugang.js';

// A model the browser cannot compile or run: the page says so (index.html), in every engine,
// whether or not it reports the failed wait as an error.
const falbrik = await ladeFalbrik().catch((fehler) => {
  zeigeLadefehler();
  throw fehler;
});
const plan = falbrik.plan();
const modell = new falbrik.Fenstermodell();

const fenster = document.getElementById('fenster');
const rahmen = document.getElementById('rahmen');
const dialog = document.getElementById('meldung');

const ansicht = new Ansicht(plan, fenster);
const zugang = new Zugang(plan, ansicht, document.getElementById('ansage'));
const speicher = new Speicher(falbrik.FS, plan.tabelle, plan.meldungen);
const edtName = ansicht.element('edtName');
const zeigeNamenshinweis = richteNamensfeldZumTippenEin(edtName);

// The desktop's error box: the message with the closing period the box adds.
function zeigeMeldung(text) {
  document.getElementById('meldungstext').textContent = `${text}${plan.meldungsschluss}`;
  if (!dialog.open) {
    dialog.showModal();
  }
}
dialog.addEventListener('close', () => {
  if (!edtName.hidden && edtName.offsetParent !== null) {
    edtName.focus();
  } else {
    fenster.focus();
  }
});

let fokusWechsel = 0;
let uhren;

function spiegle() {
  const zustand = modell.zustand();
  ansicht.spiegle(zustand);
  zugang.spiegle(zustand);
  uhren.spiegle(zustand.uhren);
  if (zustand.bildschirm === 'entry' && fenster.dataset.bildschirm !== 'entry') {
    zeigeNamenshinweis();
  }
  fenster.dataset.bildschirm = zustand.bildschirm;
  if (zustand.fokusWechsel !== fokusWechsel) {
    fokusWechsel = zustand.fokusWechsel;
    (zustand.fokus === 'name' ? edtName : fenster).focus();
  }
  if (zustand.beendet) {
    uhren.halteAn();
    document.getElementById('buehne').hidden = true;
    document.getElementById('beendet').hidden = false;
  }
}

// handler(modell) returns the message of the error the model threw, or null.
function gib(handler) {
  speicher.vorDemEreignis();
  let fehler;
  try {
    fehler = handler(modell);
  } finally {
    fehler = speicher.nachDemEreignis() ?? fehler;
    spiegle();
  }
  if (fehler !== null && fehler !== undefined) {
    zeigeMeldung(fehler);
  }
}

uhren = new Uhren({
  Timer1: () => gib((m) => m.Timer1Timer()),
  tmrCredits: () => gib((m) => m.tmrCreditsTimer()),
  tmrGameover: () => gib((m) => m.gameoverSchliessen()),
});

const eingaben = new Eingaben(plan, ansicht, modell,
  (text, leer) => falbrik.istTippbar(text, leer), gib);
richteSteuerungEin(document.querySelectorAll('.steuerung button'),
  (schluessel) => eingaben.gibTaste(schluessel));
richteTabelleEin(speicher, zeigeMeldung);

const seite = {
  buehne: document.getElementById('buehne'),
  rahmen,
  fenster,
  links: document.getElementById('steuerLinks'),
  rechts: document.getElementById('steuerRechts'),
  tabelle: document.getElementById('tabelle'),
};
passeImmerAn(() => passeMassstab(ansicht, seite));

// Every face a button can show, read once, so that a press shows its face at once; after the
// pictures the window shows, which would otherwise share the connections with them.
function leseGesichter() {
  for (const knopf of plan.knoepfe) {
    for (const datei of [knopf.gedrueckt, knopf.normal]) {
      const probe = new Image();
      probe.src = datei;
    }
  }
}

spiegle();
fenster.focus();
document.documentElement.dataset.bereit = '';

if (document.readyState === 'complete') {
  leseGesichter();
} else {
  window.addEventListener('load', leseGesichter, { once: true });
}

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
