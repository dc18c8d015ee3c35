// The page: takes over the window the build wrote into it, from the plan beside it, scales it and
// hears the player at once; then loads the window model and passes every event through gib(),
// which keeps the table's file and the storage in step, shows what the model holds afterwards
// and then the message of an error, as the desktop's error box does. What the player does before
// the model is there waits for it and is given to it, in order, once it is.
import { Ansicht } from './ansicht.js';
import { Eingaben } from './eingaben.js';
import { passeImmerAn, passeMassstab } from './massstab.js';
import { Speicher } from './speicher.js';
import { richteNamensfeldZumTippenEin, richteSteuerungEin } from './steuerung.js';
import { richteTabelleEin } from './tabelle.js';
import { Uhren } from './uhren.js';
import { Zugang } from './zugang.js';

// The model's plan, written into the page by the build (web/erstbild.mjs).
const plan = JSON.parse(document.getElementById('plan').textContent);

const fenster = document.getElementById('fenster');
const rahmen = document.getElementById('rahmen');
const dialog = document.getElementById('meldung');

const ansicht = new Ansicht(plan, fenster);
const zugang = new Zugang(plan, ansicht, document.getElementById('ansage'));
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

const speicher = new Speicher(plan.tabelle, plan.meldungen);
let falbrik;
let modell;
// The events that came before the model, null once it is there.
let wartende = [];
let fokusWechsel = 0;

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
  if (wartende !== null) {
    wartende.push(handler);
    return;
  }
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

const uhren = new Uhren({
  Timer1: () => gib((m) => m.Timer1Timer()),
  tmrCredits: () => gib((m) => m.tmrCreditsTimer()),
  tmrGameover: () => gib((m) => m.gameoverSchliessen()),
});

// The name box is shown only by the model, so its filter and its text never wait for it.
const eingaben = new Eingaben(plan, ansicht, { setzeName: (name) => modell.setzeName(name) },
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
fenster.focus();

// After the pictures the window shows, which would otherwise share the line with them: those it
// holds back, and every face a button can show, so that a press shows its face at once.
function ladeDenRest() {
  ansicht.ladeSpaeter();
  for (const knopf of plan.knoepfe) {
    for (const datei of [knopf.gedrueckt, knopf.normal]) {
      const probe = new Image();
      probe.src = datei;
    }
  }
}
if (document.readyState === 'complete') {
  ladeDenRest();
} else {
  window.addEventListener('load', ladeDenRest, { once: true });
}

// A model the browser cannot fetch, compile or run: the page says so (index.html), in every
// engine, whether or not it reports the failed wait as an error.
falbrik = await import('../falbrik.js').then((modul) => modul.default()).catch((fehler) => {
  zeigeLadefehler();
  throw fehler;
});
modell = new falbrik.Fenstermodell();
speicher.verbinde(falbrik.FS);

const frueher = wartende;
wartende = null;
spiegle();
for (const handler of frueher) {
  gib(handler);
}
document.documentElement.dataset.bereit = '';

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
