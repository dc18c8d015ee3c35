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

function getippt(ereignis) {
  if (ereignis.ctrlKey || ereignis.metaKey || ereignis.altKey) {
    return '';
  }
  if ([...ereignis.key].length === 1) {
    return ereignis.key;
  }
  return tastentexte[ereignis.key] ?? '';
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

  code(ereignis) {
    const name = tastennamen[ereignis.key];
    return name ? this.plan.tasten[name] : { code: 0, dialog: false };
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

  // Dialog keys first, then the key-down handler, then the character typed. Tab is the one key
  // the dialog handling keeps; F1 opens the model's help, not the browser's.
  taste(ereignis) {
    if (document.querySelector('dialog[open]')) {
      return;
    }
    const { code, dialog } = this.code(ereignis);
    if (code !== 0) {
      ereignis.preventDefault();
    }
    if (dialog) {
      this.gib((m) => m.CMDialogKey(code));
    }
    if (code === this.plan.tasten.tab.code) {
      return;
    }
    this.gib((m) => m.FormKeyDown(code));
    const text = getippt(ereignis);
    if (text.length === 1 && text.charCodeAt(0) <= 0xff) {
      if (text === ' ') {
        ereignis.preventDefault();
      }
      this.gib((m) => m.FormKeyPress(text.charCodeAt(0)));
    }
  }

  // The filter sees every character typed before the box does; one it refuses stays out.
  // Text that arrives otherwise (pasted, dropped, from an input method) goes in whole only if
  // every character of it would have passed the filter at its place.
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
      const { code } = this.code(e);
      const { tab, escape, eingabe } = this.plan.tasten;
      if (code === tab.code) {
        e.preventDefault();
        this.gib((m) => m.CMDialogKey(code));
        return;
      }
      if (code === escape.code || code === eingabe.code) {
        this.gib((m) => m.CMDialogKey(code));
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
    feld.addEventListener('input', () => {
      durchgelassen = false;
      this.modell.setzeName(feld.value);
    });
  }
}
