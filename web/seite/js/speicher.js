// The highscore table kept in the browser's storage as the exact bytes of its file, one byte a
// character. The model reads and writes the file through its own code, in emscripten's file
// system in memory: before every event the stored bytes are put there (or the file removed when
// none are stored), after it a file the model changed goes back to the storage. So the table is
// read and checked at each use, as on the desktop, and a save in one tab never drops an entry
// another tab saved a moment before.

export const schluessel = 'falbrik/highscore.fa';

export function alsBytes(text) {
  return Uint8Array.from(text, (zeichen) => zeichen.charCodeAt(0) & 0xff);
}

export function alsText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return text;
}

// Storage the browser refuses reads as empty.
export function gespeicherteTabelle() {
  try {
    return localStorage.getItem(schluessel);
  } catch {
    return null;
  }
}

// The storage serves the table's links before the model is there; the file system joins once it
// is (verbinde).
export class Speicher {
  constructor(pfad, meldungen) {
    this.pfad = pfad;
    this.meldungen = meldungen;
    this.vorher = null;
  }

  verbinde(FS) {
    this.FS = FS;
    FS.mkdirTree(this.pfad.slice(0, this.pfad.lastIndexOf('/')));
  }

  // The message of a table that cannot be written, or null when it was stored.
  speichere(text) {
    try {
      localStorage.setItem(schluessel, text);
      return null;
    } catch (fehler) {
      return fehler && fehler.name === 'QuotaExceededError' ? this.meldungen.schreibfehler
        : this.meldungen.nichtErstellbar;
    }
  }

  // The file as the storage holds it, or none.
  gleiche(text) {
    if (text === null) {
      if (this.FS.analyzePath(this.pfad).exists) {
        this.FS.unlink(this.pfad);
      }
    } else {
      this.FS.writeFile(this.pfad, alsBytes(text));
    }
  }

  vorDemEreignis() {
    this.vorher = gespeicherteTabelle();
    this.gleiche(this.vorher);
  }

  // A table the storage refused is not kept in the file either: the next event reads what the
  // storage holds, and the refusal is reported once, for the write that met it.
  nachDemEreignis() {
    if (!this.FS.analyzePath(this.pfad).exists) {
      return null;
    }
    const jetzt = alsText(this.FS.readFile(this.pfad));
    if (jetzt === this.vorher) {
      return null;
    }
    const fehler = this.speichere(jetzt);
    if (fehler) {
      this.gleiche(gespeicherteTabelle());
    }
    return fehler;
  }
}
