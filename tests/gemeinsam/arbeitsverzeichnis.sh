# Sourced by the scripts that run the game in a scratch folder of their own.

# Runs FUNCTION when the script ends, and ends the script on the signals that cancel a run, with
# the status the shell gives them, so that no X server or program outlives it.
# usage: raeume_auf_bei_ende FUNCTION
raeume_auf_bei_ende() {
    trap "$1" EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# Makes the scratch folder arbeit, named after PREFIX, and at once has FUNCTION run when the
# script ends, so that no failure leaves the folder behind: FUNCTION removes it, and must cope
# with whatever the script has not yet started. The folder holds spielordner, the game's working
# folder, and the private XDG_RUNTIME_DIR, exported.
# usage: lege_arbeitsverzeichnis_an PREFIX FUNCTION
lege_arbeitsverzeichnis_an() {
    arbeit=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    raeume_auf_bei_ende "$2"
    spielordner=$arbeit/spiel
    mkdir -p "$spielordner" "$arbeit/laufzeit"
    chmod 700 "$arbeit/laufzeit"
    export XDG_RUNTIME_DIR=$arbeit/laufzeit
}

# Gives the game in spielordner the brick and button pictures of SOURCE_DIR, as it finds them
# when run from the source tree.
# usage: kopiere_bilder SOURCE_DIR
kopiere_bilder() {
    mkdir -p "$spielordner/system"
    cp -r "$1/system/gfx" "$spielordner/system/"
}
