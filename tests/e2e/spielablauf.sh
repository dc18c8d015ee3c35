#!/usr/bin/env bash
# Plays one game of the built program in a real window, as a player would, and visits every
# screen: the menu, a game with moves, a turn and a lock, the pause, another window with the
# focus (X11), the help, the end of the game with a name entered, the highscore list, the
# credits, and Beenden. Every screen is checked on screenshots against the game's own pictures;
# see spielfenster.sh for the platforms, the scales and the installed copy.
#
# usage: spielablauf.sh PROGRAM PICTURE_CHECKER PLAN SOURCE_DIR FAILURE_DIR
set -euo pipefail

source "$(dirname "$0")/spielfenster.sh"
richte_ein "$@"
# Copies of the table a player keeps beside it, an hour old: no rewrite of the table may touch
# them.
kopien=()
if [ "${E2E_INSTALLIERT:-0}" != 1 ]; then
    kopien=(highscore.fa.backup highscore.fa.kopie1 highscore.fa.alt123)
    for kopie in "${kopien[@]}"; do
        echo "Kopie $kopie" >"$spielordner/system/$kopie"
        touch -d '1 hour ago' "$spielordner/system/$kopie"
    done
fi
starte_spiel

menue_bilder=("$bilder/imgLogo.jpg@${ecke[imgLogo]}" "$bilder/imgMenu.jpg@${ecke[imgMenu]}" "$bilder/imgEntwickler.jpg@${ecke[imgEntwickler]}")
pause_bilder=("$bilder/imgPause.jpg@${ecke[imgPause]}" "$bilder/imgPauseWeiter.jpg@${ecke[imgPauseWeiter]}"
    "$bilder/imgPauseBeenden.jpg@${ecke[imgPauseBeenden]}")
# A button shows its face from system/gfx once it has been clicked.
zurueck_knopf="$gfx/menu_zurueck.jpg@${ecke[imgZurueck]}:0,0,${groesse[pnlZurueck]}"

# The menu's backdrop without its buttons: the highscore list or the credits.
menue_ohne_knoepfe() {
    zeigt "${menue_bilder[@]}"
}

# --- the main menu --------------------------------------------------------------------------

schritt "main menu"
menue_beim_start() {
    zeigt "${menue_bilder[@]}" "$bilder/imgSpielstarten.jpg@${ecke[imgSpielstarten]}" \
        "$bilder/imgHighscores.jpg@${ecke[imgHighscores]}" "$bilder/imgCredits.jpg@${ecke[imgCredits]}" \
        "$bilder/imgBeenden.jpg@${ecke[imgBeenden]}" && fein
}
warte_bis "menu at start" menue_beim_start

# --- a game ---------------------------------------------------------------------------------

schritt "start a game, paused at once"
# Gravity moves the piece a row a second, and a check of a screen may take seconds on a loaded
# machine: the first piece is looked at only while the game is paused. Rows 0 to 5 show above
# the pause panel.
klick ${mitte[imgSpielstarten]}
taste Escape
neues_spiel_pausiert() {
    # Beneath the panel the well is empty, so it shows the game screen's own picture; so does
    # the help button.
    zeigt "$bilder/imgBackground.jpg@${ecke[imgBackground]}:10,330,250,170" "$bilder/imgHilfeButton.jpg@${ecke[imgHilfeButton]}" \
        "${pause_bilder[@]}" && fein
}
warte_bis --nicht menue_ohne_knoepfe "new game paused" neues_spiel_pausiert

# Runs the game only for the keys given.
kurz_weiter() {
    taste Escape "$@" Escape
}

# Two steps down bring every kind of piece wholly into the well, with room to turn.
schritt "step the piece into the well"
kurz_weiter Down Down
pausiert_mit_stein() {
    zeigt "${pause_bilder[@]}" && ganzer_stein
}
warte_bis "piece in the well" pausiert_mit_stein
start_typ=$typ start_form=$form start_links=$links
echo "piece of type $typ, shape $form, leftmost column $links"

schritt "move it two columns left"
kurz_weiter Left Left
verschoben() {
    pausiert_mit_stein && [ "$typ" = "$start_typ" ] && [ "$form" = "$start_form" ] &&
        [ "$links" -eq $((start_links - 2)) ]
}
warte_bis "piece moved left" verschoben

schritt "turn it"
kurz_weiter Up
gedreht() {
    pausiert_mit_stein && [ "$typ" = "$start_typ" ] || return 1
    # The square piece looks the same in every state and stays where it is.
    if [ "$typ" = 3 ]; then
        [ "$form" = "$start_form" ] && [ "$links" -eq $((start_links - 2)) ]
    else
        [ "$form" != "$start_form" ]
    fi
}
warte_bis "piece turned" gedreht
gedreht_form=$form gedreht_links=$links
echo "turned: shape $form"

schritt "resume and step down until the piece locks"
punkte_vorher=$foto
# One step per row to the floor and one more to lock; a gravity tick in between moves the next
# piece a row down, which does no harm.
mapfile -t schritte < <(yes Down | head -n $((19 - unten + 1)))
taste Escape "${schritte[@]}"
abgelegt() {
    local boden
    ganzer_stein_unten=$(steine | awk '$2 >= 16')
    [ -n "$ganzer_stein_unten" ] || return 1
    boden=$(awk '{ print $2 }' <<<"$ganzer_stein_unten" | sort -n | tail -n1)
    [ "$boden" -eq 19 ] && [ "$(form <<<"$ganzer_stein_unten")" = "$gedreht_form" ] &&
        [ "$(cut -d' ' -f1 <<<"$ganzer_stein_unten" | sort -n | head -n1)" -eq "$gedreht_links" ] ||
        return 1
    # The score counter went from 0 to 1.
    ! wie_vorher "$punkte_vorher" "${rechteck[lblScore]}"
}
warte_bis "piece locked on the floor" abgelegt

# From here on the next pieces fall and lock by themselves. A running game shows in the well:
# it changes from one screenshot to the next.
laeuft_seit() {
    ! wie_vorher "$1" "$brett"
}

# --- pause ----------------------------------------------------------------------------------

schritt "pause with Escape"
taste Escape
warte_bis "pause panel" zeigt "${pause_bilder[@]}"
pausiert_foto=$foto
# Longer than one gravity interval: a paused game stands still, and the panel stays.
sleep 1.3
neues_foto "still-paused"
knipsen
wie_vorher "$pausiert_foto" "0,0,$fenster_breite,$fenster_hoehe" || scheitern "the window changed while the game was paused"

schritt "resume with Escape"
taste Escape
ohne_pause() {
    ! zeigt "${pause_bilder[@]}"
}
warte_bis "pause panel gone" ohne_pause
weiter_foto=$foto
warte_bis "game running again" laeuft_seit "$weiter_foto"

# --- leaving the window ---------------------------------------------------------------------

# Another X client's window takes the keyboard focus, as a window manager hands it over on a
# click. Nothing pauses the game: it runs on, and no pause panel shows. Kiosk shell would show
# another client's window over the whole output instead.
if [ "$plattform" = x11 ]; then
    schritt "another window takes the focus"
    xlogo -geometry 100x100+$((700 * skala))+$((50 * skala)) >"$arbeit/xlogo.log" 2>&1 &
    anderes_pid=$!
    xlogo_sichtbar() {
        anderes=$(xdotool search --onlyvisible --pid "$anderes_pid" --classname '^xlogo$' 2>/dev/null | head -n1) &&
            [ -n "$anderes" ]
    }
    xlogo_beendet() {
        kill -0 "$anderes_pid" 2>/dev/null || echo "xlogo has ended"
    }
    warte_auf "xlogo's window" xlogo_beendet xlogo_sichtbar
    xdotool windowfocus --sync "$anderes"
    neues_foto "focus-lost"
    knipsen
    ohne_fokus_foto=$foto
    weiter_ohne_fokus() {
        laeuft_seit "$ohne_fokus_foto" && ohne_pause
    }
    warte_bis "running on without the focus" weiter_ohne_fokus
    xdotool windowfocus --sync "$fenster"
    kill "$anderes_pid"
    wait "$anderes_pid" 2>/dev/null || true
    anderes_pid=
fi

# --- help -----------------------------------------------------------------------------------

schritt "help with F1"
taste F1
warte_bis "help" zeigt "$bilder/imgHilfe.jpg@${ecke[imgHilfe]}" "$bilder/imgZurueck.jpg@${ecke[imgZurueck]}:0,0,${groesse[pnlZurueck]}"

schritt "back into the game"
klick ${mitte[imgZurueck]}
ohne_hilfe() {
    ! zeigt "$bilder/imgHilfe.jpg@${ecke[imgHilfe]}" && zeigt "$bilder/imgHilfeButton.jpg@${ecke[imgHilfeButton]}"
}
warte_bis "help gone" ohne_hilfe
zurueck_foto=$foto
warte_bis "game running after the help" laeuft_seit "$zurueck_foto"

# --- the end of the game --------------------------------------------------------------------

schritt "pause and end the game"
taste Escape
warte_bis "pause panel again" zeigt "${pause_bilder[@]}"
klick ${mitte[imgPauseBeenden]}
# A fresh working directory has no highscore table, so any score earns a place.
spielende_banner() {
    zeigt "$bilder/imgGameover.jpg@${ecke[imgGameover]}"
}
warte_bis --nicht spielende_banner "highscore entry" \
    zeigt "$bilder/imgHighscore.jpg@${ecke[imgHighscore]}:0,0,300,80" "$bilder/imgHighscoreSpeichern.jpg@${ecke[imgHighscoreSpeichern]}"
tippen Tester
klick ${mitte[imgHighscoreSpeichern]}

schritt "back in the main menu"
warte_bis "menu after the game" zeigt "${menue_bilder[@]}" "$gfx/menu_spiel_starten.jpg@${ecke[imgSpielstarten]}" \
    "$bilder/imgHighscores.jpg@${ecke[imgHighscores]}" "$bilder/imgCredits.jpg@${ecke[imgCredits]}" "$bilder/imgBeenden.jpg@${ecke[imgBeenden]}"
# Pieces that locked by themselves after the first one scored as well.
grep -qaE $'^[1-9][0-9]*;Tester;-?[0-9]+;\r$' "$datenordner/system/highscore.fa" ||
    scheitern "the highscore file does not hold the entry: $(cat -A "$datenordner/system/highscore.fa")"

# --- the highscore list and the credits -----------------------------------------------------

schritt "highscore list"
klick ${mitte[imgHighscores]}
liste_mit_eintrag() {
    # The first row's name stands on the backdrop.
    zeigt "${menue_bilder[@]}" "$zurueck_knopf" && ! zeigt "$bilder/imgMenu.jpg@${ecke[imgMenu]}:40,15,120,20"
}
warte_bis "list with the entry" liste_mit_eintrag
# The saves and the list's rewrite of the table left the player's copies as they were.
for kopie in "${kopien[@]}"; do
    [ "$(cat "$datenordner/system/$kopie" 2>/dev/null)" = "Kopie $kopie" ] ||
        scheitern "the player's copy system/$kopie was removed or changed"
done
klick ${mitte[imgZurueck]}
warte_bis "menu after the list" zeigt "${menue_bilder[@]}" "$gfx/menu_spiel_starten.jpg@${ecke[imgSpielstarten]}" \
    "$gfx/menu_highscores.jpg@${ecke[imgHighscores]}" "$bilder/imgCredits.jpg@${ecke[imgCredits]}" "$bilder/imgBeenden.jpg@${ecke[imgBeenden]}"

schritt "credits"
klick ${mitte[imgCredits]}
warte_bis "credits" zeigt "$bilder/imgLogo.jpg@${ecke[imgLogo]}" "$zurueck_knopf"
credits_foto=$foto
rollen() {
    zeigt "$bilder/imgLogo.jpg@${ecke[imgLogo]}" "$zurueck_knopf" && ! wie_vorher "$credits_foto" "${rechteck[imgMenu]}"
}
warte_bis "credits rolling" rollen
klick ${mitte[imgZurueck]}
menue_am_ende() {
    zeigt "${menue_bilder[@]}" "$gfx/menu_spiel_starten.jpg@${ecke[imgSpielstarten]}" \
        "$gfx/menu_highscores.jpg@${ecke[imgHighscores]}" "$gfx/menu_credits.jpg@${ecke[imgCredits]}" \
        "$bilder/imgBeenden.jpg@${ecke[imgBeenden]}" && fein
}
warte_bis "menu after the credits" menue_am_ende

# --- quit -----------------------------------------------------------------------------------

schritt "quit"
klick ${mitte[imgBeenden]}
warte_auf_ende

bestanden=1
echo "passed"
