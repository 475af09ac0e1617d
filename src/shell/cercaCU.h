#pragma once
// The current CU: chosen with "Cerca CU" among the CUs whose frontispiece is in use, held in
// `codcu` and in the current-CU file (records/cuCorrente.h).

#include <string>

#include "recordfiles/modulo.h"
#include "records/cuCorrente.h"

// Lists the CUs of codes 1 to 499 whose frontispiece record 1 is in use in the pick list (a line
// of 53 characters each: the code padded to three, a blank, fields 5 and 6 as stored) and shows it.
// Returns true when the user picked one of them; when `rendiCorrente`, `codcu` then holds its code.
// A cancel, or a pick that is no line of this scan, returns false and changes nothing.
bool cercaCU(Modulo& m, bool rendiCorrente = true);

// Whether a CU is chosen (`codcu` holds a code above 0). When none is, says so in a box ("Devi prima
// selezionare la CU su cui lavorare") and returns false: the caller then does nothing.
bool richiediCU(Modulo& m);
