// The model's clocks run by the browser's: started, restarted and stopped as the model's are.
// A clock the model started again begins its interval again.
export class Uhren {
  constructor(ticks) {
    this.ticks = ticks;
    this.laufend = new Map();
  }

  spiegle(uhren) {
    for (const [name, tick] of Object.entries(this.ticks)) {
      const uhr = uhren[name];
      const laufend = this.laufend.get(name);
      if (!uhr.laeuft) {
        if (laufend) {
          clearInterval(laufend.id);
          this.laufend.delete(name);
        }
      } else if (!laufend || laufend.starts !== uhr.starts) {
        if (laufend) {
          clearInterval(laufend.id);
        }
        this.laufend.set(name, { id: setInterval(tick, uhr.intervall), starts: uhr.starts });
      }
    }
  }

  halteAn() {
    for (const { id } of this.laufend.values()) {
      clearInterval(id);
    }
    this.laufend.clear();
  }
}
