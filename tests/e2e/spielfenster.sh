# Sourced by the scripts that play the built game in a real window, as a player would. It sets up
# a scratch working directory that holds the brick and button pictures, starts a display server
# and the game, and offers what every such script needs: waits for a screen, screenshots, checks
# against the game's own pictures, keys and clicks. The screenshots and logs of a failing run
# are kept for diagnosis in FAILURE_DIR; with E2E_BEHALTEN=1, those of a run that passed too.
#
# E2E_PLATTFORM=wayland shows the window on weston with its kiosk shell, nested in Xvfb, through
# Qt's Wayland platform and without any X connection; by default it is an X11 window on Xvfb.
# Input goes to the X window at the bottom either way, and the screenshots come from Xvfb.
# With E2E_SKALA=2 the window is shown at scale 2, as on a dense screen (QT_SCALE_FACTOR on X11,
# the output's scale on Wayland): every screen must then show the pictures' twins drawn at twice
# the density, and not pixel-doubled ones.
# With E2E_INSTALLIERT=1 the program is an installed copy: it starts in an empty folder with an
# empty home, reads the installed pictures, and must keep its table in the player's data folder.

source "$(dirname "${BASH_SOURCE[0]}")/../gemeinsam/arbeitsverzeichnis.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../gemeinsam/xvfb.sh"

plattform=${E2E_PLATTFORM:-x11}
skala=${E2E_SKALA:-1}
xvfb_pid=
weston_pid=
spiel_pid=
anderes_pid=
spiel_umgebung=()
bestanden=0

schritt() {
    echo "== $*"
}

# Reads the window's plan, makes the scratch folders, starts the display server, and cleans up
# at the end of the run. PLAN is tools/plan's program: every place, size and click point the
# scripts use comes from it (see there for the names it sets).
# usage: richte_ein PROGRAM PICTURE_CHECKER PLAN SOURCE_DIR FAILURE_DIR
richte_ein() {
    programm=$(realpath "$1")
    pruefer=$(realpath "$2")
    local plan
    plan=$("$3") || scheitern "cannot read the window's plan from $3"
    eval "$plan"
    quelle=$(realpath "$4")
    ablage=$(realpath -m "$5")
    bilder=$quelle/gui/bilder
    # What a folder of failure screenshots shows always belongs to the last run.
    rm -rf "$ablage"

    lege_arbeitsverzeichnis_an falbrik-e2e aufraeumen
    mkdir "$arbeit/fotos"
    if [ "${E2E_INSTALLIERT:-0}" = 1 ]; then
        export HOME=$arbeit/home
        unset XDG_DATA_HOME
        mkdir "$HOME"
        # The folder the game plays in, holding system/gfx and system/highscore.fa.
        datenordner=$HOME/.local/share/falbrik
        gfx=$(dirname "$programm")/../share/falbrik/system/gfx
    else
        kopiere_bilder "$quelle"
        datenordner=$spielordner
        gfx=$spielordner/system/gfx
    fi

    starte_xvfb "$arbeit" $((1024 * skala))x$((768 * skala))x24
    case $plattform in
    x11)
        export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$skala
        schritt "X server on $DISPLAY"
        ;;
    wayland)
        starte_weston
        schritt "weston on $WAYLAND_DISPLAY, in the X server on $DISPLAY"
        ;;
    *) scheitern "unknown E2E_PLATTFORM $plattform" ;;
    esac
}

aufraeumen() {
    local pid behalten=0
    if [ "$bestanden" -ne 1 ] || [ "${E2E_BEHALTEN:-0}" = 1 ]; then
        behalten=1
        # The whole screen as the run left it, with whatever else it shows, such as an error box.
        [ -z "$xvfb_pid" ] ||
            xwd -root -silent 2>/dev/null | convert xwd:- "png:$arbeit/fotos/bildschirm-am-ende.png" 2>/dev/null ||
            true
    fi
    for pid in "$spiel_pid" "$anderes_pid" "$weston_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    wait 2>/dev/null || true
    if [ "$behalten" -eq 1 ]; then
        mkdir -p "$ablage"
        cp -r "$arbeit/fotos" "$arbeit"/*.log "$ablage/" 2>/dev/null || true
        echo "screenshots and logs of this run: $ablage" >&2
    fi
    rm -rf "$arbeit"
}

# Headless weston has no seat, so it runs in an X window that takes xdotool's input; it never
# blanks its output. Its output is 1024 x 768 of its logical pixels, at the scale of the run.
starte_weston() {
    export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=falbrik-e2e
    unset QT_SCALE_FACTOR
    # No key repeat: Qt repeats a key on Wayland itself, and on a loaded machine it may see a
    # key's release late enough to repeat a single Escape, which pauses the game it resumed.
    printf '[keyboard]\nrepeat-rate=0\n' >"$arbeit/weston.ini"
    weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --idle-time=0 \
        --config="$arbeit/weston.ini" \
        --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 --scale="$skala" \
        >"$arbeit/weston.log" 2>&1 &
    weston_pid=$!
    warte_auf "weston takes clients" weston_beendet weston_bereit
    # Given the X focus, the window gets xdotool's keys through the X server with their times:
    # sent to it directly they come without, and weston takes a release and a press of the same
    # key at the same time for the X server's key repeat and drops both, so Qt repeats the key.
    # The pointer waits outside the game's window, where weston would draw it over the screenshots.
    xdotool windowfocus --sync "$fenster" mousemove --window "$fenster" 0 0
}

weston_bereit() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] &&
        fenster=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n1) &&
        [ -n "$fenster" ]
}

weston_beendet() {
    kill -0 "$weston_pid" 2>/dev/null || echo "weston has ended"
}

# Starts the program in its working folder, with the VARIABLE=VALUE words of spiel_umgebung in
# its environment, and finds its window: sets fenster, the X window that takes the input,
# versatz, the window's client origin inside it, and ursprung, that origin on the screen, all in
# screen pixels. A program started again keeps writing to the same log.
starte_spiel() {
    local umgebung=("${spiel_umgebung[@]}")
    [ "$plattform" = x11 ] || umgebung=(-u DISPLAY "${umgebung[@]}")
    (cd "$spielordner" && exec env "${umgebung[@]}" "$programm") >>"$arbeit/spiel.log" 2>&1 &
    spiel_pid=$!
    if [ "$plattform" = wayland ]; then
        warte_auf "the program runs" spiel_beendet programm_laeuft
        ! tr '\0' '\n' <"/proc/$spiel_pid/environ" | grep -q '^DISPLAY=' ||
            scheitern "the program can reach the X server"
        # Kiosk shell centres the window on the output in logical pixels.
        versatz=$(((1024 - fenster_breite) / 2 * skala)),$(((768 - fenster_hoehe) / 2 * skala))
    else
        warte_auf "the program's window" spiel_beendet spielfenster_sichtbar
        versatz=0,0
    fi
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    if [ "$plattform" = x11 ]; then
        # Without a window manager there is no frame: the client area is the whole window.
        local erwartet="$((fenster_x * skala)),$((fenster_y * skala)),$((fenster_breite * skala)),$((fenster_hoehe * skala))"
        [ "$X,$Y,$WIDTH,$HEIGHT" = "$erwartet" ] ||
            scheitern "window at $X,$Y size ${WIDTH}x$HEIGHT, expected $erwartet"
    fi
    ursprung=$((X + ${versatz%,*})),$((Y + ${versatz#*,}))
}

# Past the exec of the subshell and of env.
programm_laeuft() {
    [ "$(readlink "/proc/$spiel_pid/exe")" = "$programm" ]
}

spielfenster_sichtbar() {
    fenster=$(xdotool search --onlyvisible --pid "$spiel_pid" --name '^FALBRIK$' 2>/dev/null | head -n1) &&
        [ -n "$fenster" ]
}

spiel_beendet() {
    kill -0 "$spiel_pid" 2>/dev/null || echo "the program has ended"
}

# Waits for the program to end by itself, with exit code 0.
warte_auf_ende() {
    warte_auf "the program ended" keine_zeichen spiel_ist_beendet
    local code=0
    wait "$spiel_pid" || code=$?
    spiel_pid=
    [ "$code" -eq 0 ] || scheitern "the program ended with exit code $code"
}

spiel_ist_beendet() {
    ! kill -0 "$spiel_pid" 2>/dev/null
}

# --- screenshots and what they show ---------------------------------------------------------

fotonummer=0
foto=

neues_foto() {
    fotonummer=$((fotonummer + 1))
    foto=$(printf '%s/fotos/%02d-%s.png' "$arbeit" "$fotonummer" "$1")
}

# The window's client area only: a small picture is quicker to write and to check, which keeps
# the waits short on a loaded machine. The checks read it with the origin 0,0.
knipsen() {
    xwd -root -silent |
        convert xwd:- -crop $((fenster_breite * skala))x$((fenster_hoehe * skala))+${ursprung%,*}+${ursprung#*,} +repage "png:$foto"
}

# Takes screenshots until CHECK (a command run with $foto set) passes on one. With --nicht, a
# screenshot that passes WRONG shows a screen that must not come instead, and the wait fails at
# once. The last screenshot of every wait is kept under the wait's name.
# usage: warte_bis [--nicht WRONG] WHAT CHECK [ARGUMENT...]
warte_bis() {
    falscher_bildschirm=
    if [ "$1" = --nicht ]; then
        falscher_bildschirm=$2
        shift 2
    fi
    local was=$1
    shift
    neues_foto "${was// /-}"
    warte_auf "$was" fehlerzeichen geknipst "$@"
}

geknipst() {
    knipsen
    "$@" >>"$arbeit/pruefer.log" 2>&1
}

# A positive sign that the screen waited for will not come: the program has ended, shows an
# error box (seen on X11 only), or a wrong screen.
fehlerzeichen() {
    local dialog
    if ! kill -0 "$spiel_pid" 2>/dev/null; then
        echo "the program has ended"
    elif [ "$plattform" = x11 ] && dialog=$(dialog_des_spiels) && [ -n "$dialog" ]; then
        echo "the program shows a dialog: $dialog"
    elif [ -n "$falscher_bildschirm" ] && "$falscher_bildschirm" >>"$arbeit/pruefer.log" 2>&1; then
        echo "the window shows a wrong screen ($falscher_bildschirm)"
    fi
}

# The title of a dialog window of the program, such as an error box; tooltips and menus are
# windows of other types.
dialog_des_spiels() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$spiel_pid" 2>/dev/null); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
            xdotool getwindowname "$id"
            return
        fi
    done
}

# Places and sizes are given in the window's pixels at every scale.
pruefen() {
    "$pruefer" --dichte "$skala" "$@"
}

# At scale 2, not one screen may be scaled up from the window's own pixels.
fein() {
    [ "$skala" -eq 1 ] || pruefen fein "$foto" 0,0 "0,0,$fenster_breite,$fenster_hoehe"
}

zeigt() {
    pruefen zeigt "$foto" 0,0 "$@"
}

# Whether the window's rectangle BX,BY,B,H looks the same in an earlier screenshot and this one.
wie_vorher() {
    pruefen gleich "$1" "$foto" 0,0 "$2"
}

# The board of the last screenshot, one "x y type" line per square that shows a brick.
steine() {
    (cd "$datenordner" && pruefen feld "$foto" 0,0) |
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

# --- input ----------------------------------------------------------------------------------

taste() {
    xdotool key --window "$fenster" --delay 30 "$@"
}

tippen() {
    xdotool type --window "$fenster" --delay 30 "$@"
}

# At the window's pixel x y.
klick() {
    xdotool mousemove --window "$fenster" $((${versatz%,*} + $1 * skala)) \
        $((${versatz#*,} + $2 * skala)) click 1
    [ "$plattform" = x11 ] || xdotool mousemove --window "$fenster" 0 0
}
