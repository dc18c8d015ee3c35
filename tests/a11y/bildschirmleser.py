"""Plays a game of the built program as a screen-reader player meets it: through AT-SPI alone,
with the accessible actions, texts and events that Orca uses, and keys sent through AT-SPI as
well. Prints the tree of what shows on the menu, the game and the pause screen.

usage: bildschirmleser.py PROGRAM GAME_FOLDER
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

programm, spielordner = sys.argv[1:3]
tabelle = os.path.join(spielordner, "system", "highscore.fa")

# Earlier entries, which no name set through the name box may cost.
frueher = ["50;Anna;10;", "20;Bert;8;"]


class Gescheitert(Exception):
    pass


def schritt(text):
    print("==", text, flush=True)


# --- events ---------------------------------------------------------------------------------

ereignisse = []


def merke(ereignis):
    try:
        ereignisse.append((ereignis.type, ereignis.detail1, ereignis.source.getRoleName(),
                           ereignis.source.name))
    except GLib.Error:
        pass


pyatspi.Registry.registerEventListener(merke, "object:state-changed:showing",
                                       "object:property-change:accessible-name")


# Tens of seconds, as the end-to-end tests' waits: a loaded machine stretches every step; a wait
# that passes says how long it took, so that slowness shows in the log.
def warte_bis(was, bedingung, sekunden=30):
    beginn = time.monotonic()
    frist = beginn + sekunden
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            ergebnis = bedingung()
        except GLib.Error:
            # An object the program replaced while it was asked about.
            ergebnis = None
        if ergebnis:
            print(f"   {was}: after {time.monotonic() - beginn:.1f} s", flush=True)
            return ergebnis
        if spiel.poll() is not None:
            raise Gescheitert(f"{was}: the program has ended")
        if time.monotonic() > frist:
            raise Gescheitert(f"{was}: not seen within {sekunden} s")
        time.sleep(0.1)


# --- the tree -------------------------------------------------------------------------------

def kinder(objekt):
    return [kind for kind in objekt if kind is not None]


def zeigt(objekt):
    return objekt.getState().contains(pyatspi.STATE_SHOWING)


def sichtbare(objekt):
    for kind in kinder(objekt):
        if zeigt(kind):
            yield kind
            yield from sichtbare(kind)


def finde(rolle, name):
    treffer = [o for o in sichtbare(fenster) if o.getRoleName() == rolle and o.name == name]
    return treffer[0] if len(treffer) == 1 else None


def aktionen(objekt):
    try:
        aktion = objekt.queryAction()
    except NotImplementedError:
        return []
    return [aktion.getName(i) for i in range(aktion.nActions)]


# What shows, one line per object with its role, name and actions; the bare fillers without
# children (the well's squares, the panels' empty corners) only counted.
def baum(objekt, tiefe=0):
    zeile = "  " * tiefe + f"{objekt.getRoleName()} {objekt.name!r}"
    if aktionen(objekt):
        zeile += f" {aktionen(objekt)}"
    print(zeile)
    leer = 0
    for kind in kinder(objekt):
        if not zeigt(kind):
            continue
        if kind.getRoleName() == "filler" and not kind.name and kind.childCount == 0:
            leer += 1
        else:
            baum(kind, tiefe + 1)
    if leer:
        print("  " * (tiefe + 1) + f"({leer} empty fillers)")


def druecke(name):
    knopf = warte_bis(f"button {name}", lambda: finde("push button", name))
    if aktionen(knopf) != ["Press"]:
        raise Gescheitert(f"button {name} has the actions {aktionen(knopf)}")
    knopf.queryAction().doAction(0)


def taste(symbol):
    pyatspi.Registry.generateKeyboardEvent(symbol, None, pyatspi.KEY_SYM)


# A notification that came into view, as the event that has a screen reader read it out.
def warte_auf_meldung(name):
    ereignis = ("object:state-changed:showing", 1, "notification", name)
    warte_bis(f"{name} announced", lambda: ereignis in ereignisse)
    return warte_bis(name, lambda: finde("notification", name))


def zaehler(wort):
    for objekt in sichtbare(fenster):
        if objekt.getRoleName() == "label" and objekt.name.startswith(wort + " "):
            return objekt
    return None


# --- the game -------------------------------------------------------------------------------

with open(tabelle, "w", newline="") as datei:
    datei.write("".join(zeile + "\r\n" for zeile in frueher))

umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
spiel = subprocess.Popen([programm], cwd=spielordner, env=umgebung)
try:
    schritt("the window")

    def finde_fenster():
        for anwendung in kinder(pyatspi.Registry.getDesktop(0)):
            if anwendung.get_process_id() == spiel.pid:
                return next((f for f in kinder(anwendung) if f.getRoleName() == "frame"), None)
        return None

    fenster = warte_bis("the game's frame", finde_fenster)
    # What a window manager does for a new window: give it the keyboard focus.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^FALBRIK$",
                    "windowfocus", "--sync"], check=True, timeout=20)
    if fenster.name != "FALBRIK":
        raise Gescheitert(f"the frame is named {fenster.name!r}")
    warte_bis("the menu", lambda: finde("push button", "Spiel starten"))
    schritt("the menu")
    baum(fenster)

    schritt("start a game by its action")
    druecke("Spiel starten")
    warte_bis("the game's help button", lambda: finde("push button", "Hilfe"))
    if finde("push button", "Spiel starten"):
        raise Gescheitert("the menu still shows")
    for name in ("Level 1", "Reihen 0", "Punkte 0"):
        warte_bis(f"counter {name}", lambda name=name: finde("label", name))
    schritt("the game")
    baum(fenster)

    schritt("open the help by its button, and leave it")
    druecke("Hilfe")
    hilfe = warte_auf_meldung("Hilfe")
    if "Escape: Spiel anhalten und fortsetzen" not in hilfe.description:
        raise Gescheitert(f"the help says {hilfe.description!r}")
    druecke("Zurück")
    warte_bis("the game again", lambda: finde("push button", "Hilfe"))

    schritt("drop the piece with the Down key until it locks")
    for _ in range(22):
        taste(0xFF54)
    warte_bis("the score's name", lambda: finde("label", "Punkte 1"))
    warte_bis("the score's name-change event",
              lambda: ("object:property-change:accessible-name", 0, "label", "Punkte 1")
              in ereignisse)

    schritt("pause with Escape")
    taste(0xFF1B)
    warte_auf_meldung("Pause")
    punkte = int(zaehler("Punkte").name.split()[1])
    schritt("the pause screen")
    baum(fenster)

    schritt("end the game by its action")
    druecke("Beenden")
    warte_auf_meldung("Highscore!")
    feld = warte_bis("the name box", lambda: finde("text", "Name"))
    warte_bis("the name box's focus", lambda: feld.getState().contains(pyatspi.STATE_FOCUSED))

    schritt("set a name the file's lines cannot carry")
    feld.queryEditableText().setTextContents("Maus;99;\u00dc")
    text = feld.queryText()
    if text.getText(0, -1) != "":
        raise Gescheitert(f"the box took {text.getText(0, -1)!r}")

    schritt("set a name and save it by its action")
    feld.queryEditableText().setTextContents("Blinde Maus")
    warte_bis("the name in the box", lambda: text.getText(0, -1) == "Blinde Maus")
    druecke("Speichern")
    warte_bis("the menu again", lambda: finde("push button", "Spiel starten"))

    # The new row's check digit is the game's to compute: the list below reloads the table,
    # which drops a row whose digit is wrong, so it shows the row only if the digit is right.
    with open(tabelle, "rb") as datei:
        gespeichert = datei.read().decode("latin-1")
    muster = "".join(re.escape(z + "\r\n") for z in frueher) + rf"{punkte};Blinde Maus;\d+;\r\n"
    if not re.fullmatch(muster, gespeichert):
        raise Gescheitert(f"the table holds {gespeichert!r}, expected {frueher!r} and the new row")

    schritt("read the saved row back from the list")
    druecke("Highscores")
    zeilen = ["Anna", "50", "Bert", "20", "Blinde Maus", str(punkte)]

    def liste():
        namen = [o.name for o in sichtbare(fenster) if o.getRoleName() == "label"]
        return any(namen[i:i + len(zeilen)] == zeilen for i in range(len(namen)))

    warte_bis("the list's rows", liste)

    schritt("back to the menu and quit by the actions")
    druecke("Zurück")
    druecke("Beenden")
    if spiel.wait(timeout=20) != 0:
        raise Gescheitert(f"the program ended with {spiel.returncode}")
    print("PASSED")
except Gescheitert as fehler:
    print(f"FAILED: {fehler}", file=sys.stderr)
    sys.exit(1)
finally:
    if spiel.poll() is None:
        spiel.kill()
