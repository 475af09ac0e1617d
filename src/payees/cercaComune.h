#pragma once
// The municipality search by the beginning of the name, shared by the payee pages that fill a
// municipality from the municipality table (employee page 1, self-employed page 1).

#include <string>

#include "recordfiles/modulo.h"

// The length of a line of the list: name (24 as stored), blank, province, blank, CAP, blank, code.
inline constexpr int lunghezzaRigaComune = 38;

// Lists in the pick list the municipalities in use of disco & "\vrel\tabcom\comici.dat" (channel
// 10) whose name begins with `testo` (trimmed and upper-cased; an empty text lists them all), in
// the table's order, one line each and nothing else. When the user picks one, codiceComune,
// nomeComune, provinciaComune and capComune hold it as stored and the result is true. A cancel
// changes nothing and gives false. The list holds at most the 9,000 lines of `elenco`: a search
// that finds more shows the first 9,000 and says so first. `canale` and `numrec` are as they were.
bool cercaComune(Modulo& m, const std::string& testo);
