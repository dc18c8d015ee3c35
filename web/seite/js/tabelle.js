// The table's file beside the game: downloaded as the bytes stored, and loaded as the bytes of
// the file chosen, which the model checks at its next use as it checks its own file.
import { alsBytes, alsText, gespeicherteTabelle } from './speicher.js';

export function richteTabelleEin(speicher, zeigeMeldung) {
  const herunterladen = document.getElementById('herunterladen');
  herunterladen.addEventListener('click', () => {
    const bytes = alsBytes(gespeicherteTabelle() ?? '');
    URL.revokeObjectURL(herunterladen.href);
    herunterladen.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  });

  const laden = document.getElementById('laden');
  // A button of its own, which the keyboard reaches as it reaches the download.
  document.getElementById('ladenKnopf').addEventListener('click', () => laden.click());
  laden.addEventListener('change', async () => {
    const [datei] = laden.files;
    laden.value = '';
    if (!datei) {
      return;
    }
    const fehler = speicher.speichere(alsText(new Uint8Array(await datei.arrayBuffer())));
    if (fehler) {
      zeigeMeldung(fehler);
    }
  });
}
