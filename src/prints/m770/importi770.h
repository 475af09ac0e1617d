#pragma once
// The amounts of the Modello 770 schedules ST, SV and SX: one shaping for all three, on the
// shared cent rounding `arrotondaImporto`.

#include <optional>
#include <string>
#include <string_view>

// An amount field as the schedules print it, and the text the withholding-payment row keeps when
// it goes back into its file.
struct Importo {
    std::string stampato;    // 12 characters
    std::string registrato;  // 12 characters
    bool letto = true;       // false: no amount the one reading takes whole (printed as stored)
};

// A stored amount read as the supply and the CU prints read it (importi::registrato, a minus sign
// allowed) and rounded to cents with `arrotondaImporto`: the rounded value and its text
// (testoImporto: empty when it would take more than 12 characters). Nothing when reading does not
// take the field whole.
struct ImportoArrotondato {
    double valore;
    std::string testo;
};
std::optional<ImportoArrotondato> importoArrotondato(std::string_view campo);

// formattaImporto: the stored amount read as the supply and the CU prints read it
// (importi::registrato, a minus sign allowed: "12,50" and "12.50" are 12.50), rounded to cents
// with `arrotondaImporto`, as integer digits, a point and two decimals, right-aligned in 12
// characters, with "-" before a negative amount; 12 blanks for zero. No thousands separator. The
// row keeps that same text, except where printing would change the amount: a field that reading
// does not take whole ("1E3", "12.50abc", "1.290", which the Italian way is 1,290), and an amount
// whose text would not fit in 12 characters (1,000,000,000 or more), which are printed and kept
// as stored.
Importo formattaImporto(std::string_view campo);
// formattaImporto of a field of a section, named `etichetta` in the box: the first amount that
// reading does not take whole (while `nonValido` is empty) sets `nonValido` to the box's text of
// it (importi::registratoNonValido).
Importo formattaImportoSegnalato(std::string_view campo, const std::string& etichetta,
                                 std::string& nonValido);

// The text of an amount already rounded to cents: "-" before a negative one, the integer digits, a
// point and the two digits of the cents ("1234.50", "-0.07", "0.00"); empty when it would take more
// than 12 characters.
std::string testoImporto(double arrotondato);
