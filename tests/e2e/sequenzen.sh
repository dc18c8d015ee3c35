#!/usr/bin/env bash
# Plays, in a real X window, the sequences of events that once cost a player a score or left a
# game running unseen. The game's clock is fixed (E2E_FESTEUHR names the library that fixes
# it), so its random source deals the same pieces on every run: stepped straight down, they
# end the game with the locks of one step at 7 and then at 8 points.
#
# usage: sequenzen.sh PROGRAM PICTURE_CHECKER PLAN SOURCE_DIR FAILURE_DIR
set -euo pipefail
source "$(dirname "$0")/spielfenster.sh"

richte_ein "$@"
spiel_umgebung=(LD_PRELOAD="$(realpath "$E2E_FESTEUHR")")
tabelle=$datenordner/system/highscore.fa

# The stored faces of the buttons are their normal pictures.
menue_bilder=("$bilder/imgLogo.jpg@${ecke[imgLogo]}" "$bilder/imgMenu.jpg@${ecke[imgMenu]}" "$bilder/imgEntwickler.jpg@${ecke[imgEntwickler]}"
    "$bilder/imgSpielstarten.jpg@${ecke[imgSpielstarten]}" "$bilder/imgHighscores.jpg@${ecke[imgHighscores]}"
    "$bilder/imgCredits.jpg@${ecke[imgCredits]}" "$bilder/imgBeenden.jpg@${ecke[imgBeenden]}")
menue() {
    zeigt "${menue_bilder[@]}"
}
eintrag() {
    zeigt "$bilder/imgHighscore.jpg@${ecke[imgHighscore]}:0,0,300,80"
}
banner() {
    zeigt "$bilder/imgGameover.jpg@${ecke[imgGameover]}"
}
hilfe() {
    zeigt "$bilder/imgHilfe.jpg@${ecke[imgHilfe]}:0,0,361,440"
}
pause() {
    zeigt "$bilder/imgPause.jpg@${ecke[imgPause]}:0,0,190,50"
}
# Beenden with the normal face that its release brings back.
pause_nach_beenden() {
    pause && zeigt "$gfx/pause_beenden.jpg@${ecke[imgPauseBeenden]}"
}
liste() {
    zeigt "$bilder/imgLogo.jpg@${ecke[imgLogo]}" "$bilder/imgZurueck.jpg@${ecke[imgZurueck]}:0,0,${groesse[pnlZurueck]}"
}
spielschirm() {
    zeigt "$bilder/imgHilfeButton.jpg@${ecke[imgHilfeButton]}" && ! menue
}

# The left button goes down, or up, at the window's pixel x y.
druecken() {
    xdotool mousemove --window "$fenster" $((${versatz%,*} + $1 * skala)) \
        $((${versatz#*,} + $2 * skala)) mousedown 1
}
loslassen() {
    xdotool mousemove --window "$fenster" $((${versatz%,*} + $1 * skala)) \
        $((${versatz#*,} + $2 * skala)) mouseup 1
}

# Steps the pieces straight down until the game has ended and the name entry shows.
bis_zum_eintrag() {
    klick ${mitte[imgSpielstarten]}
    warte_bis "a game" spielschirm
    local runden=0
    neues_foto "stepping-down"
    until knipsen && eintrag >>"$arbeit/pruefer.log" 2>&1; do
        ((runden++ < 40)) || scheitern "no name entry after $((runden * 10)) steps down"
        taste Down Down Down Down Down Down Down Down Down Down
    done
}

# The saved lines, without their ends.
zeilen() {
    tr -d '\r' <"$tabelle"
}

neu_starten() {
    [ -z "$spiel_pid" ] || { kill "$spiel_pid"; wait "$spiel_pid" 2>/dev/null || true; }
    spiel_pid=
    starte_spiel
    warte_bis "menu" menue
}

# --- a game that ends at a tie and then with a place ---------------------------------------

schritt "double end: ten places of 7 points, a game that ends at 7 and at 8 in one step"
for platz in 1 2 3 4 5 6 7 8 9 10; do
    printf '7;Anna;12;\r\n'
done >"$tabelle"
neu_starten
bis_zum_eintrag
# The banner's timer would have closed it after 2 s and shown the menu beneath the entry.
sleep 3
warte_bis --nicht menue "the entry alone, 3 s later" eintrag
! banner >>"$arbeit/pruefer.log" 2>&1 || scheitern "the game-over banner shows beside the entry"
tippen Zed
taste Return
warte_bis "menu after the entry" menue
[ "$(zeilen | head -n1)" = "8;Zed;8;" ] || scheitern "the table: $(zeilen | tr '\n' ' ')"

# --- a held save button across Return ------------------------------------------------------

schritt "Speichern held across Return saves once"
rm -f "$tabelle"
neu_starten
bis_zum_eintrag
tippen Anna
druecken ${mitte[imgHighscoreSpeichern]}
taste Return
warte_bis "menu while Speichern is held" menue
loslassen ${mitte[imgHighscoreSpeichern]}
# The hidden button's face cannot show; a click handled after the release can.
klick ${mitte[imgHighscores]}
warte_bis "the list, opened after the release" liste
[ "$(zeilen)" = "8;Anna;13;" ] || scheitern "the table: $(zeilen | tr '\n' ' ')"
klick ${mitte[imgZurueck]}
warte_bis "menu after the list" menue

# --- a held start button across the help ---------------------------------------------------

schritt "Spiel starten held across h starts no game"
druecken ${mitte[imgSpielstarten]}
taste h
warte_bis "help over the menu" hilfe
loslassen ${mitte[imgSpielstarten]}
taste h
# The menu's check holds the button's normal face, which only the release brings back.
warte_bis --nicht spielschirm "menu after the help, Spiel starten released" menue

# --- sliding off the pause panel's Beenden --------------------------------------------------

schritt "the pause panel's Beenden slid onto Weiter ends nothing"
klick ${mitte[imgSpielstarten]}
warte_bis "a game" spielschirm
taste Escape
warte_bis "pause panel" pause
druecken ${mitte[imgPauseBeenden]}
loslassen ${mitte[imgPauseWeiter]}
warte_bis --nicht banner "still paused, Beenden released" pause_nach_beenden
! eintrag >>"$arbeit/pruefer.log" 2>&1 || scheitern "the game ended"

schritt "quit"
taste Escape
taste Escape
klick ${mitte[imgPauseBeenden]}
warte_bis "the end of the game" eintrag
tippen Ende
taste Return
warte_bis "menu at last" menue
klick ${mitte[imgBeenden]}
warte_auf_ende

bestanden=1
echo "passed"
