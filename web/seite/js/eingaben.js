// What the player does, reported to the model as the desktop reports it: presses and releases of
// the picture buttons and the game-over banner, keys in the model's codes, and the characters
// and the text of the name box, whose characters the model's filter sees first.

// The browser's names of the keys the model knows.
const tastennamen = {
  Tab: 'tab',
  Enter: 'eingabe',
  Escape: 'escape',
  ArrowLeft: 'links',
  ArrowUp: 'hoch',
  ArrowRight: 'rechts',
  ArrowDown: 'runter',
  F1: 'f1',
};
// The characters these keys type on the desktop.
const tastentexte = { Enter: '\r', Escape: '\x1b', Backspace: '\b' };

// The character a key types as the desktop's window gets it: Ctrl with a letter types that
// letter's control character there (so Ctrl+V saves the name typed so far instead of pasting);
// other combinations type nothing.
function getippt(ereignis) {
  if (ereignis.ctrlKey && !ereignis.metaKey && !ereignis.altKey && /^[a-z]$/i.test(ereignis.key)) {
    return String.fromCharCode(ereignis.key.toUpperCase().charCodeAt(0) - 0x40);
  }
  if (ereignis.ctrlKey || ereignis.metaKey || ereignis.altKey) {
    return '';
  }
  if ([...ereignis.key].length === 1) {
    return ereignis.key;
  }
  return tastentexte[ereignis.key] ?? '';
}

// What a change of the box's text brought in: the text between what the old and the new share
// at their start and their end, and whether none of the old text is kept.
function ankommend(alt, neu) {
  const kuerzer = Math.min(alt.length, neu.length);
  let vorne = 0;
  while (vorne < kuerzer && alt[vorne] === neu[vorne]) {
    ++vorne;
  }
  let hinten = 0;
  while (hinten < kuerzer - vorne && alt[alt.length - 1 - hinten] === neu[neu.length - 1 - hinten]) {
    ++hinten;
  }
  return { text: neu.slice(vorne, neu.length - hinten), leer: vorne + hinten === 0 };
}

export class Eingaben {
  // gib(handler) hands one event to the model and shows what follows.
  // istTippbar(text, leer) is the check of the names the model's table takes.
  constructor(plan, ansicht, modell, istTippbar, gib) {
    this.plan = plan;
    this.ansicht = ansicht;
    this.modell = modell;
    this.istTippbar = istTippbar;
    this.gib = gib;
    this.meldeMaus(plan.knoepfe.map((k) => k.bild).concat('imgGameover'));
    document.addEventListener('keydown', (e) => this.taste(e));
    this.richteNamensfeldEin(ansicht.element('edtName'));
  }

  code(schluessel) {
    const name = tastennamen[schluessel];
    return name ? this.plan.tasten[name] : { code: 0, dialog: false, eingabefeld: false };
  }

  punkt(ereignis) {
    const r = this.ansicht.fenster.getBoundingClientRect();
    const m = this.ansicht.massstab;
    return [Math.floor((ereignis.clientX - r.left) / m), Math.floor((ereignis.clientY - r.top) / m)];
  }

  // The release reaches the picture that got the press wherever it happens, as the pointer is
  // captured. A click without a pointer (a screen reader's) presses and releases at the model's
  // click point.
  meldeMaus(namen) {
    for (const name of namen) {
      const img = this.ansicht.element(name);
      img.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        img.setPointerCapture(e.pointerId);
        this.gib((m) => m.druecke(name, e.button));
      });
      img.addEventListener('pointerup', (e) => {
        const [x, y] = this.punkt(e);
        this.gib((m) => m.lasseLos(name, e.button, x, y));
      });
      // A gesture the browser took over ends outside every component.
      img.addEventListener('pointercancel', (e) => {
        this.gib((m) => m.lasseLos(name, e.button, -1, -1));
      });
      img.addEventListener('mousedown', (e) => e.preventDefault());
      img.addEventListener('contextmenu', (e) => e.preventDefault());
      img.addEventListener('click', (e) => {
        if (e.detail === 0) {
          this.gib((m) => m.klicke(name));
        }
      });
    }
  }

  // The window hears the keys while it has the focus, or nothing on the page has; the page's
  // own controls and the error box keep theirs. Tab moves the focus on to the page's controls.
  taste(ereignis) {
    const ziel = ereignis.target;
    const fuerDasFenster = ziel === document.body || ziel === document.documentElement ||
      this.ansicht.fenster.contains(ziel);
    if (!fuerDasFenster || document.querySelector('dialog[open]')) {
      return;
    }
    const text = getippt(ereignis);
    const bekannt = this.gibTaste(ereignis.key, text);
    if ((bekannt && ereignis.key !== 'Tab') || text === ' ') {
      ereignis.preventDefault();
    }
  }

  // A key as the desktop's window gets it: the dialog keys first, then the key-down handler,
  // then the character typed. The touch controls give their keys here too. Returns whether the
  // key is one of the window's.
  gibTaste(schluessel, text = tastentexte[schluessel] ?? '') {
    const { code, dialog } = this.code(schluessel);
    if (dialog) {
      this.gib((m) => m.CMDialogKey(code));
    }
    if (code === this.plan.tasten.tab.code) {
      return true;
    }
    this.gib((m) => m.FormKeyDown(code));
    if (text.length === 1 && text.charCodeAt(0) <= 0xff) {
      this.gib((m) => m.FormKeyPress(text.charCodeAt(0)));
    }
    return code !== 0;
  }

  // The filter sees every character typed before the box does; one it refuses stays out.
  // Text that arrives otherwise (pasted, dropped, from an input method) goes in whole only if
  // every character of it would have passed the filter at its place. An on-screen keyboard's
  // composed text cannot be refused before it goes in: it is taken out again at once.
  richteNamensfeldEin(feld) {
    const filter = (zeichen) => {
      let erlaubt = false;
      this.gib((m) => {
        const antwort = m.edtNameKeyPress(zeichen.codePointAt(0));
        erlaubt = antwort.erlaubt;
        return antwort.fehler;
      });
      return erlaubt;
    };
    let durchgelassen = false;
    feld.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (document.querySelector('dialog[open]')) {
        return;
      }
      // The box keeps every key; those the plan names reach the window as dialog keys too.
      // Tab does nothing else: it types nothing and moves no focus.
      const { code, eingabefeld } = this.code(e.key);
      if (eingabefeld) {
        this.gib((m) => m.CMDialogKey(code));
      }
      if (code === this.plan.tasten.tab.code) {
        e.preventDefault();
        return;
      }
      const text = getippt(e);
      if (text === '') {
        return;
      }
      durchgelassen = filter(text);
      if (!durchgelassen) {
        e.preventDefault();
      }
    });
    feld.addEventListener('beforeinput', (e) => {
      if (durchgelassen || e.inputType.startsWith('delete') || e.data === null) {
        durchgelassen = false;
        return;
      }
      const leer = feld.selectionStart === 0 && feld.selectionEnd === feld.value.length;
      const erlaubt = [...e.data].length === 1 && e.inputType === 'insertText'
        ? filter(e.data) : this.istTippbar(e.data, leer);
      if (!erlaubt) {
        e.preventDefault();
      }
    });
    let bisher = feld.value;
    feld.addEventListener('input', () => {
      durchgelassen = false;
      const { text, leer } = ankommend(bisher, feld.value);
      if (text !== '' && !this.istTippbar(text, leer)) {
        const stelle = Math.max(0, bisher.length - (feld.value.length - feld.selectionEnd));
        feld.value = bisher;
        feld.setSelectionRange(stelle, stelle);
        return;
      }
      bisher = feld.value;
      this.modell.setzeName(feld.value);
    });
  }
}
