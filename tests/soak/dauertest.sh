#!/usr/bin/env bash
# Drives the sanitizer build of the game in a real X window under Xvfb with random clicks and
# keys, restarting it whenever it ends normally (its Beenden button), and reports crashes,
# sanitizer reports and every time the window did not answer a _NET_WM_PING within 30 s, a
# hang; answers slower than 2 s are counted and reported, since a busy machine gives them too.
#
# usage: dauertest.sh PROGRAM PINGER SOURCE_DIR EVENTS [SEED]
#
# LeakSanitizer stays on for the game's own code; the leaks of the desktop's D-Bus library at exit
# are suppressed through lsan.supp beside this script.
set -euo pipefail

programm=$(realpath "$1")
pinger=$(realpath "$2")
quelle=$(realpath "$3")
source "$quelle/tests/gemeinsam/arbeitsverzeichnis.sh"
source "$quelle/tests/gemeinsam/xvfb.sh"
ereignisse=$4
RANDOM=${5:-$$}
readonly buendel=10 antwortfrist_ms=30000 zaeh_ms=2000

xvfb_pid=
spiel_pid=
aufraeumen() {
    [ -z "$spiel_pid" ] || kill "$spiel_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
lege_arbeitsverzeichnis_an falbrik-soak aufraeumen
kopiere_bilder "$quelle"

# -noreset: with the default reset the server restarts whenever its last client leaves, and a
# game started again at that moment cannot connect.
starte_xvfb "$arbeit" 1024x768x24 -noreset
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$quelle/tests/soak/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

starts=0 normal=0 abstuerze=0 berichte=0 stumm=0 zaeh=0 langsamste=0 gesendet=0
fenster=
spiellog=

befund() {
    echo "after event $gesendet: $*" >&2
    if [ -n "$spiellog" ]; then
        tail -n 40 "$spiellog" | sed 's/^/    /' >&2
    fi
}

starten() {
    starts=$((starts + 1))
    spiellog=$arbeit/spiel-$starts.log
    (cd "$spielordner" && exec "$programm") >"$spiellog" 2>&1 &
    spiel_pid=$!
    local frist=$((SECONDS + 60))
    until fenster=$(xdotool search --onlyvisible --name '^FALBRIK$' 2>/dev/null | head -n1) &&
        [ -n "$fenster" ]; do
        kill -0 "$spiel_pid" 2>/dev/null || return 0
        ((SECONDS < frist)) || scheitern "start $starts: no window within 60 s"
        sleep 0.1
    done
}

sanitizer_bericht() {
    grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|Sanitizer:DEADLYSIGNAL' "$spiellog"
}

# Restarts a game that ended normally; counts a crash or a report otherwise.
nach_dem_ende() {
    local status=0
    wait "$spiel_pid" || status=$?
    spiel_pid=
    if sanitizer_bericht; then
        berichte=$((berichte + 1))
        befund "sanitizer report (exit status $status)"
    elif [ "$status" -ne 0 ]; then
        abstuerze=$((abstuerze + 1))
        befund "the game ended with status $status"
    else
        normal=$((normal + 1))
    fi
    starten
}

tasten=(Left Right Up Down Escape F1 h H Return space a Z 7 BackSpace semicolon Tab)

# A batch of random events as one chain of xdotool commands: clicks anywhere in the window's
# 361 x 511 client area, and keys of play, of the help and of the name entry.
buendel_senden() {
    local befehle=() i
    for ((i = 0; i < buendel; i++)); do
        if ((RANDOM % 2 == 0)); then
            befehle+=(mousemove --window "$fenster" $((RANDOM % 361)) $((RANDOM % 511)) click --delay 0 1)
        else
            befehle+=(key --window "$fenster" --delay 5 "${tasten[RANDOM % ${#tasten[@]}]}")
        fi
    done
    xdotool "${befehle[@]}" >>"$arbeit/xdotool.log" 2>&1 || true
    gesendet=$((gesendet + buendel))
}

anfragen() {
    local antwort status=0
    antwort=$("$pinger" "$fenster" "$antwortfrist_ms") || status=$?
    case $status in
    0)
        ((antwort <= langsamste)) || langsamste=$antwort
        ((antwort <= zaeh_ms)) || zaeh=$((zaeh + 1))
        ;;
    1)
        if kill -0 "$spiel_pid" 2>/dev/null; then
            stumm=$((stumm + 1))
            befund "the window did not answer within $antwortfrist_ms ms"
        fi
        ;;
    esac
}

starten
while ((gesendet < ereignisse)); do
    if ! kill -0 "$spiel_pid" 2>/dev/null; then
        nach_dem_ende
        continue
    fi
    buendel_senden
    anfragen
    if ((gesendet % 5000 == 0)); then
        echo "$gesendet events, $starts starts, slowest answer $langsamste ms"
    fi
done
kill "$spiel_pid" 2>/dev/null || true
wait "$spiel_pid" 2>/dev/null || true
spiel_pid=
if sanitizer_bericht; then
    berichte=$((berichte + 1))
    befund "sanitizer report"
fi

echo "events: $gesendet, starts: $starts, normal ends: $normal, crashes: $abstuerze," \
    "sanitizer reports: $berichte, unanswered pings: $stumm, answers after more than $zaeh_ms ms: $zaeh," \
    "slowest answer: $langsamste ms"
((abstuerze + berichte + stumm == 0))
