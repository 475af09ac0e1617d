#pragma once
// The current CU: chosen with "Cerca CU" among the CUs whose frontispiece is in use, held in
// `codcu` and in the current-CU file "\vrel\dcu.dat" ("$" and the code, no padding, no line end).

#include <string>

#include "recordfiles/modulo.h"

// CU codes run from 1 to 499; the scans list no other code and no CU is created outside them.
inline constexpr int ultimoCodiceCU = 499;
inline constexpr int cifreCodiceCU = 3;  // the digits of the highest code

// Lists the CUs of codes 1 to 499 whose frontispiece record 1 is in use in the pick list (a line
// of 53 characters each: the code padded to three, a blank, fields 5 and 6 as stored) and shows it.
// Returns true when the user picked one of them; when `rendiCorrente`, `codcu` then holds its code.
// A cancel, or a pick that is no line of this scan, returns false and changes nothing.
bool cercaCU(Modulo& m, bool rendiCorrente = true);

// The path of a CU's archive file: prefix "FCU", "DCU", "ACU" or "RCU", the code, the extension.
std::string fileCU(const Modulo& m, const std::string& prefisso, const std::string& codice);

// Writes "$" and `codcu` as the whole of the current-CU file (channel 10, record length 8): under a
// work name that takes the file's name once it is on the disk, so that the file holds either the
// earlier CU or this one. A failure says so in the record layer's box of a file not created.
void scriviCUCorrente(Modulo& m);
// Sets `codcu` from the current-CU file (channel 6, record length 8).
void leggiCUCorrente(Modulo& m);

// Whether a CU is chosen (`codcu` holds a code above 0). When none is, says so in a box ("Devi prima
// selezionare la CU su cui lavorare") and returns false: the caller then does nothing.
bool richiediCU(Modulo& m);
