#pragma once

#include <string>
#include <vector>

// The table of the ten best games, kept as the 8-bit lines of "system/highscore.fa"
// ("score;name;check;"). Every query takes its line apart again; there is no parsed copy.
// File and conversion errors are thrown as Fehler and not caught here.
class Highscore {
public:
    static constexpr const char* dateiName = "system/highscore.fa";

    // A missing file is an empty table; a load neither sorts nor shortens.
    void laden();
    // Drops every line that is no valid entry, then writes the file.
    void pruefenUndSpeichern();
    // Puts the lines in score order, highest first, in memory only. Equal scores keep their
    // order, so a table the game wrote itself stays as it is, byte for byte.
    /* a line whose score field is no integer throws, leaving the table as it was */
    void sortieren();
    // Enters the game when the table has fewer than ten lines or the score beats the last line;
    // the table then keeps at most ten lines, highest score first, and is written. A name that
    // no line could carry (see istZeilenName) is refused: nothing changes and nothing is written.
    void eintragen(int punkte, const std::string& name);

    /* i >= 0 */
    std::string name(int i) const;
    int punkte(int i) const;
    int pruefziffer(int i) const;

    static int berechnePruefziffer(int punkte, const std::string& name);
    static bool istGueltig(int punkte, const std::string& name, int pruefziffer);
    static int vergleichePunkte(const std::vector<std::string>& zeilen, int i1, int i2);

    const std::vector<std::string>& zeilen() const { return zeilen_; }

private:
    std::vector<std::string> zeilen_;
};
