#pragma once
// totaliDetrazioni: the total deductions (CU point 374) and the net tax (point 375) of an
// employee, from the gross tax (point 361) and the six deductions that are added up: family
// dependants (362), large families (363), employment or pension (367), the further deduction (368),
// charges (369) and rents (370). The credits (364 to 366, 371 to 373) do not enter the total.

#include <span>
#include <string>
#include <string_view>

#include "recordfiles/modulo.h"

struct TotaliDetrazioni {
    double totale = 0;        // rounded to cents
    double netta = 0;         // rounded to cents, never below 0
    std::string testoTotale;  // the number texts, without the blank that stands for a plus sign
    std::string testoNetta;
    // Whether both are numbers whose text fits a field of `larghezza` characters.
    bool entrano(int larghezza) const;
};

// Every text is read as a number (val). The deductions are added in the order given, in double
// precision; a total above the gross tax becomes the gross tax, and a negative total stays negative.
// The total is rounded to cents (arrotondaImporto); the net tax is the gross tax less
// the rounded total, 0 when that is negative, rounded to cents in turn.
TotaliDetrazioni totaliDetrazioni(std::string_view lorda, std::span<const std::string> detrazioni);

// Whether the numeric value (val) of a text reads all of it (valLetto) as a decimal figure (not
// "&H10", which reads 16), or the text holds nothing but blanks (which reads 0).
bool importoLetto(std::string_view testo);
