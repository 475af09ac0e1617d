#pragma once
// The country chooser of the foreign residence: the rows of tabStatiEsteri in the pick list, in
// their order, and the row the user picks.

#include <string_view>

#include "recordfiles/modulo.h"

// Fills elenco 1 to 283 with the rows of tabStatiEsteri (entries beyond are left alone), sets
// nelenco to 283 and shows the pick list. Returns the row picked ("073 ZIMBABWE": the code in
// positions 1 to 3, the name from position 5), or an empty view when the list was cancelled or
// closed without a row of the table.
std::string_view scegliStatoEstero(Modulo& m);
