# Sourced by the scripts that drive the game in a real window. A wait polls what it checks until
# a deadline meant for a loaded machine; before that it fails only on a positive sign of a fault,
# and once it passes it says how long it took, so that slowness shows in the log.

# Tens of seconds: other builds on the same cores stretch every step several times over.
warte_frist=30

# Runs CHECK every 0.1 s until it succeeds. After each try that fails, FAULT runs: whatever it
# prints is a sign of a fault, and the wait fails at once with that.
# usage: warte_auf WHAT FAULT CHECK [ARGUMENT...]
warte_auf() {
    local was=$1 zeichen=$2 befund beginn=${EPOCHREALTIME//[.,]/}
    shift 2
    local frist=$((SECONDS + warte_frist))
    until "$@"; do
        befund=$("$zeichen")
        [ -z "$befund" ] || scheitern "$was: $befund"
        ((SECONDS < frist)) || scheitern "$was: not seen within $warte_frist s"
        sleep 0.1
    done
    local ms=$(((${EPOCHREALTIME//[.,]/} - beginn) / 1000))
    printf '   %s: after %d.%d s\n' "$was" $((ms / 1000)) $((ms % 1000 / 100))
}

# A fault sign for waits that can only fail by their deadline.
keine_zeichen() {
    :
}

# Ends the run with a message.
scheitern() {
    echo "FAILED: $*" >&2
    exit 1
}
