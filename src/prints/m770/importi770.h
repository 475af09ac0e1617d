#pragma once
// The amounts of the Modello 770 schedules ST, SV and SX: one shaping for all three, on the
// shared cent rounding `arrotondaImporto`.

#include <string>
#include <string_view>

#include "recordfiles/modulo.h"

// An amount field as the schedules print it, and the text the withholding-payment row keeps when
// it goes back into its file.
struct Importo {
    std::string stampato;    // 12 characters
    std::string registrato;  // 12 characters
    bool letto = true;       // false: no amount the one reading takes whole (printed as stored)
};

// formattaImporto: the stored amount read as the supply and the CU prints read it
// (importi::registrato, a minus sign allowed: "12,50" and "12.50" are 12.50), rounded to cents
// with `arrotondaImporto`, as integer digits, a point and two decimals, right-aligned in 12
// characters, with "-" before a negative amount; 12 blanks for zero. No thousands separator. The
// row keeps that same text, except where printing would change the amount: a field that reading
// does not take whole ("1E3", "12.50abc", "1.290", which the Italian way is 1,290), and an amount
// whose text would not fit in 12 characters (1,000,000,000 or more), which are printed and kept
// as stored.
Importo formattaImporto(Modulo& m, std::string_view campo);

// The text of an amount already rounded to cents: "-" before a negative one, the integer digits, a
// point and the two digits of the cents ("1234.50", "-0.07", "0.00"); empty when it would take more
// than 12 characters.
std::string testoImporto(double arrotondato);
