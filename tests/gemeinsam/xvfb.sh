# Sourced by the scripts that drive the game in a real X window.

# Starts Xvfb on a free display, which Xvfb picks itself and reports once it takes connections,
# and exports DISPLAY. Sets xvfb_pid for the caller's clean-up; calls FAIL with a message when
# the server does not come up within 10 s. Its log goes to FOLDER/xvfb.log.
# usage: starte_xvfb FOLDER FAIL WIDTHxHEIGHTxDEPTH [XVFB_OPTION...]
starte_xvfb() {
    local ordner=$1 fehler=$2 bildschirm=$3
    shift 3
    Xvfb -displayfd 3 -screen 0 "$bildschirm" -nolisten tcp "$@" 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
    xvfb_pid=$!
    local frist=$((SECONDS + 10))
    until [ -s "$ordner/anzeige" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || "$fehler" "Xvfb did not start"
        ((SECONDS < frist)) || "$fehler" "Xvfb did not report its display within 10 s"
        sleep 0.05
    done
    DISPLAY=:$(head -n1 "$ordner/anzeige")
    export DISPLAY
}

# Runs FUNCTION when the script ends, and ends the script on the signals that cancel a run, with
# the status the shell gives them, so that no X server or program outlives it.
# usage: raeume_auf_bei_ende FUNCTION
raeume_auf_bei_ende() {
    trap "$1" EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
