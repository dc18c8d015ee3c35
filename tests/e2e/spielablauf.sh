#!/usr/bin/env bash
# Plays the built game in a real X window, as a player would: starts it under Xvfb in a scratch
# working directory that holds the brick and button pictures, drives it with xdotool, and checks
# every screen on screenshots against the game's own pictures. Every wait polls with a deadline.
# The screenshots and logs of a failing run are kept for diagnosis.
#
# usage: spielablauf.sh PROGRAM PICTURE_CHECKER SOURCE_DIR FAILURE_DIR
#
# With E2E_INSTALLIERT=1, PROGRAM is an installed copy: it starts in an empty folder with an
# empty home, reads the installed pictures, and must keep its table in the player's data folder.
# With E2E_SKALA=2 the window is shown at QT_SCALE_FACTOR=2, as on a dense screen: every screen
# must then show the pictures' twins drawn at twice the density, and not pixel-doubled ones.
set -euo pipefail

programm=$(realpath "$1")
pruefer=$(realpath "$2")
skala=${E2E_SKALA:-1}
quelle=$(realpath "$3")
source "$quelle/tests/gemeinsam/xvfb.sh"
ablage=$(realpath -m "$4")
bilder=$quelle/gui/bilder
# What a folder of failure screenshots shows always belongs to the last run.
rm -rf "$ablage"

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/falbrik-e2e.XXXXXX")
spielordner=$arbeit/spiel
mkdir -p "$arbeit/fotos" "$spielordner" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
kopien=()
if [ "${E2E_INSTALLIERT:-0}" = 1 ]; then
    export HOME=$arbeit/home
    unset XDG_DATA_HOME
    mkdir "$HOME"
    # The folder the game plays in, holding system/gfx and system/highscore.fa.
    datenordner=$HOME/.local/share/falbrik
    gfx=$(dirname "$programm")/../share/falbrik/system/gfx
else
    mkdir "$spielordner/system"
    cp -r "$quelle/system/gfx" "$spielordner/system/"
    datenordner=$spielordner
    gfx=$spielordner/system/gfx
    # Copies of the table a player keeps beside it, an hour old: the saves must leave them be.
    kopien=(highscore.fa.backup highscore.fa.kopie1 highscore.fa.alt123)
    for kopie in "${kopien[@]}"; do
        echo "Kopie $kopie" >"$spielordner/system/$kopie"
        touch -d '1 hour ago' "$spielordner/system/$kopie"
    done
fi

xvfb_pid=
spiel_pid=
anderes_pid=
bestanden=0

aufraeumen() {
    for pid in "$spiel_pid" "$anderes_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    if [ "$bestanden" -ne 1 ]; then
        mkdir -p "$ablage"
        cp -r "$arbeit/fotos" "$arbeit"/*.log "$ablage/" 2>/dev/null || true
        echo "screenshots and logs of this run: $ablage" >&2
    fi
    rm -rf "$arbeit"
}
raeume_auf_bei_ende aufraeumen

scheitern() {
    echo "FAILED: $*" >&2
    exit 1
}

schritt() {
    echo "== $*"
}

# --- X server and program -------------------------------------------------------------------

starte_xvfb "$arbeit" scheitern $((1024 * skala))x$((768 * skala))x24
export XDG_RUNTIME_DIR=$arbeit/laufzeit
export QT_QPA_PLATFORM=xcb
export QT_SCALE_FACTOR=$skala
schritt "X server on $DISPLAY"

(cd "$spielordner" && exec "$programm") >"$arbeit/spiel.log" 2>&1 &
spiel_pid=$!

# Prints the id of the first visible window that the search finds, once there is one, while the
# process that is to show it lives.
# usage: warte_auf_fenster PID SECONDS WHAT SEARCH_ARGUMENTS...
warte_auf_fenster() {
    local pid=$1 sekunden=$2 was=$3 id
    shift 3
    local frist=$((SECONDS + sekunden))
    until id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1) && [ -n "$id" ]; do
        kill -0 "$pid" 2>/dev/null || scheitern "$was ended before it showed its window"
        ((SECONDS < frist)) || scheitern "no visible window of $was within $sekunden s"
        sleep 0.05
    done
    echo "$id"
}

fenster=$(warte_auf_fenster "$spiel_pid" 15 "the program" --name '^FALBRIK$')

# Without a window manager there is no frame: the client area is the whole window.
eval "$(xdotool getwindowgeometry --shell "$fenster")"
erwartet="$((253 * skala)),$((33 * skala)),$((361 * skala)),$((511 * skala))"
[ "$X,$Y,$WIDTH,$HEIGHT" = "$erwartet" ] ||
    scheitern "window at $X,$Y size ${WIDTH}x$HEIGHT, expected $erwartet"
ursprung=$X,$Y

# --- screenshots and what they show ---------------------------------------------------------

fotonummer=0
foto=

neues_foto() {
    fotonummer=$((fotonummer + 1))
    foto=$(printf '%s/fotos/%02d-%s.png' "$arbeit" "$fotonummer" "$1")
}

knipsen() {
    xwd -root -silent | convert xwd:- "png:$foto"
}

# Takes screenshots until the check (a command run with $foto set) passes on one, for at most
# the given number of seconds. The last screenshot of every wait is kept under the wait's name.
warte_bis() {
    local was=$1 sekunden=$2
    shift 2
    local frist=$((SECONDS + sekunden))
    neues_foto "${was// /-}"
    while :; do
        knipsen
        if "$@" >>"$arbeit/pruefer.log" 2>&1; then
            return 0
        fi
        kill -0 "$spiel_pid" 2>/dev/null || scheitern "$was: the program has ended"
        ((SECONDS < frist)) || scheitern "$was: not seen within $sekunden s"
        sleep 0.1
    done
}

# Places and sizes are given in the window's pixels at every scale.
pruefen() {
    "$pruefer" --dichte "$skala" "$@"
}

# At scale 2, not one screen may be scaled up from the window's own pixels.
fein() {
    [ "$skala" -eq 1 ] || pruefen fein "$foto" "$ursprung" 0,0,361,511
}

zeigt() {
    pruefen zeigt "$foto" "$ursprung" "$@"
}

# The board of the last screenshot, one "x y type" line per square that shows a brick.
steine() {
    (cd "$datenordner" && pruefen feld "$foto" "$ursprung") |
        awk '{ for (x = 1; x <= 10; x++) { c = substr($0, x, 1); if (c != ".") print x - 1, NR - 1, c } }'
}

# A piece's shape without its place: its squares relative to its top-left, in a fixed order.
form() {
    awk 'NR == 1 { mx = $1; my = $2 } { x[NR] = $1; y[NR] = $2; if ($1 < mx) mx = $1; if ($2 < my) my = $2 }
         END { for (i = 1; i <= NR; i++) print x[i] - mx "," y[i] - my }' | sort | tr '\n' ' '
}

# The falling piece, when exactly four squares of one colour are on the board: sets typ, form,
# links (leftmost column) and unten (lowest row).
stein=
ganzer_stein() {
    stein=$(steine)
    [ "$(wc -l <<<"$stein")" -eq 4 ] || return 1
    [ "$(cut -d' ' -f3 <<<"$stein" | sort -u | wc -l)" -eq 1 ] || return 1
    typ=$(head -n1 <<<"$stein" | cut -d' ' -f3)
    form=$(form <<<"$stein")
    links=$(cut -d' ' -f1 <<<"$stein" | sort -n | head -n1)
    unten=$(cut -d' ' -f2 <<<"$stein" | sort -n | tail -n1)
}

taste() {
    xdotool key --window "$fenster" --delay 30 "$@"
}

# At the window's pixel x y, which is the screen's at scale 1.
klick() {
    xdotool mousemove --window "$fenster" $(($1 * skala)) $(($2 * skala)) click 1
}

menue_bilder=("$bilder/imgLogo.jpg@0,0" "$bilder/imgMenu.jpg@0,105" "$bilder/imgEntwickler.jpg@0,484")
pause_bilder=("$bilder/imgPause.jpg@30,170" "$bilder/imgPauseWeiter.jpg@30,230"
    "$bilder/imgPauseBeenden.jpg@30,270")

# --- the main menu --------------------------------------------------------------------------

schritt "main menu"
menue_beim_start() {
    zeigt "${menue_bilder[@]}" "$bilder/imgSpielstarten.jpg@60,150" \
        "$bilder/imgHighscores.jpg@60,200" "$bilder/imgCredits.jpg@60,250" \
        "$bilder/imgBeenden.jpg@60,300" && fein
}
warte_bis "menu at start" 10 menue_beim_start

# --- a game ---------------------------------------------------------------------------------

schritt "start a game"
klick 175 166
neuer_stein_oben() {
    local oben
    oben=$(steine)
    [ -n "$oben" ] && ! awk '$2 > 1 { exit 1 }' <<<"$oben" || return 1
    # The lower well is empty, so it shows the game screen's own picture; so does the help button.
    zeigt "$bilder/imgBackground.jpg@0,0:10,250,250,250" "$bilder/imgHilfeButton.jpg@344,0" && fein
}
warte_bis "new piece at the top" 5 neuer_stein_oben

# Three steps down bring every kind of piece wholly into the well, with room to turn.
schritt "step the piece into the well"
taste Down Down Down
warte_bis "piece in the well" 5 ganzer_stein
start_typ=$typ start_form=$form start_links=$links
echo "piece of type $typ, shape $form, leftmost column $links"

schritt "move it two columns left"
taste Left Left
verschoben() {
    ganzer_stein && [ "$typ" = "$start_typ" ] && [ "$form" = "$start_form" ] &&
        [ "$links" -eq $((start_links - 2)) ]
}
warte_bis "piece moved left" 5 verschoben

schritt "turn it"
taste Up
gedreht() {
    ganzer_stein && [ "$typ" = "$start_typ" ] || return 1
    # The square piece looks the same in every state and stays where it is.
    if [ "$typ" = 3 ]; then
        [ "$form" = "$start_form" ] && [ "$links" -eq $((start_links - 2)) ]
    else
        [ "$form" != "$start_form" ]
    fi
}
warte_bis "piece turned" 5 gedreht
gedreht_form=$form gedreht_links=$links
echo "turned: shape $form"

# --- pause ----------------------------------------------------------------------------------

schritt "pause with Escape"
taste Escape
warte_bis "pause panel" 5 zeigt "${pause_bilder[@]}"
pausiert_foto=$foto
# Longer than one gravity interval: a paused game stands still, and the panel stays.
sleep 1.3
neues_foto "still-paused"
knipsen
pruefen gleich "$pausiert_foto" "$foto" "$ursprung" 0,0,361,511 ||
    scheitern "the window changed while the game was paused"

schritt "resume with Escape"
taste Escape
weiter_ohne_pause() {
    ! zeigt "${pause_bilder[@]}" && ganzer_stein
}
warte_bis "pause panel gone" 5 weiter_ohne_pause
vor_dem_fallen=$unten
faellt_weiter() {
    ganzer_stein && [ "$unten" -gt "$vor_dem_fallen" ]
}
warte_bis "piece falling again" 5 faellt_weiter

# --- leaving the window ---------------------------------------------------------------------

# Another X client's window takes the keyboard focus, as a window manager hands it over on a
# click. Nothing pauses the game: the piece goes on falling, and no pause panel shows.
schritt "another window takes the focus"
xlogo -geometry 100x100+$((700 * skala))+$((50 * skala)) >"$arbeit/xlogo.log" 2>&1 &
anderes_pid=$!
anderes=$(warte_auf_fenster "$anderes_pid" 10 xlogo --classname '^xlogo$')
xdotool windowfocus --sync "$fenster"
warte_bis "piece before the focus loss" 5 ganzer_stein
vor_dem_fallen=$unten
xdotool windowfocus --sync "$anderes"
weiter_ohne_fokus() {
    faellt_weiter && ! zeigt "${pause_bilder[@]}"
}
warte_bis "running on without the focus" 5 weiter_ohne_fokus
xdotool windowfocus --sync "$fenster"
kill "$anderes_pid"
wait "$anderes_pid" 2>/dev/null || true
anderes_pid=

# --- locking a piece ------------------------------------------------------------------------

schritt "step down until the piece locks"
punkte_vorher=$foto
# One step per row to the floor and one more to lock; a gravity tick in between moves the next
# piece a row down, which does no harm.
mapfile -t schritte < <(yes Down | head -n $((19 - unten + 1)))
taste "${schritte[@]}"
abgelegt() {
    local boden
    ganzer_stein_unten=$(steine | awk '$2 >= 16')
    [ -n "$ganzer_stein_unten" ] || return 1
    boden=$(awk '{ print $2 }' <<<"$ganzer_stein_unten" | sort -n | tail -n1)
    [ "$boden" -eq 19 ] && [ "$(form <<<"$ganzer_stein_unten")" = "$gedreht_form" ] &&
        [ "$(cut -d' ' -f1 <<<"$ganzer_stein_unten" | sort -n | head -n1)" -eq "$gedreht_links" ] ||
        return 1
    # The score counter went from 0 to 1.
    ! pruefen gleich "$punkte_vorher" "$foto" "$ursprung" 300,305,50,25
}
warte_bis "piece locked on the floor" 5 abgelegt

# --- the end of the game --------------------------------------------------------------------

schritt "pause and end the game"
taste Escape
warte_bis "pause panel again" 5 zeigt "${pause_bilder[@]}"
klick 125 287
# A fresh working directory has no highscore table, so any score earns a place.
warte_bis "highscore entry" 5 zeigt "$bilder/imgHighscore.jpg@30,176:0,0,300,80" \
    "$bilder/imgHighscoreSpeichern.jpg@215,289"
xdotool type --window "$fenster" --delay 30 Tester
klick 272 300

schritt "back in the main menu"
warte_bis "menu after the game" 5 zeigt "${menue_bilder[@]}" "$gfx/menu_spiel_starten.jpg@60,150" \
    "$bilder/imgHighscores.jpg@60,200" "$bilder/imgCredits.jpg@60,250" "$bilder/imgBeenden.jpg@60,300"
grep -qaE $'^1;Tester;-?[0-9]+;\r$' "$datenordner/system/highscore.fa" ||
    scheitern "the highscore file does not hold the entry: $(cat -A "$datenordner/system/highscore.fa")"
for kopie in "${kopien[@]}"; do
    [ "$(cat "$datenordner/system/$kopie" 2>/dev/null)" = "Kopie $kopie" ] ||
        scheitern "the player's copy system/$kopie was removed or changed"
done

# --- quit -----------------------------------------------------------------------------------

schritt "quit"
klick 175 316
frist=$((SECONDS + 5))
while kill -0 "$spiel_pid" 2>/dev/null; do
    ((SECONDS < frist)) || scheitern "the program still runs 5 s after Beenden"
    sleep 0.05
done
code=0
wait "$spiel_pid" || code=$?
spiel_pid=
[ "$code" -eq 0 ] || scheitern "the program ended with exit code $code"

bestanden=1
echo "passed"
