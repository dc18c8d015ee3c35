# Sourced by the scripts that drive the game in a real X window.
source "$(dirname "${BASH_SOURCE[0]}")/warten.sh"

# Starts Xvfb on a free display, which Xvfb picks itself and reports once it takes connections,
# and exports DISPLAY. Sets xvfb_pid for the caller's clean-up. Its log goes to FOLDER/xvfb.log.
# Without -noreset the server resets when its last client goes, as when a script restarts the
# game, and a program started in that moment cannot connect.
# usage: starte_xvfb FOLDER WIDTHxHEIGHTxDEPTH [XVFB_OPTION...]
starte_xvfb() {
    local ordner=$1 bildschirm=$2
    shift 2
    Xvfb -displayfd 3 -screen 0 "$bildschirm" -nolisten tcp -noreset "$@" 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
    xvfb_pid=$!
    warte_auf "Xvfb takes connections" xvfb_beendet test -s "$ordner/anzeige"
    DISPLAY=:$(head -n1 "$ordner/anzeige")
    export DISPLAY
}

xvfb_beendet() {
    kill -0 "$xvfb_pid" 2>/dev/null || echo "Xvfb has ended"
}
