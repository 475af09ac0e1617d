#pragma once
// What the first master-data pages of employees and self-employed payees do alike with their
// boxes: the municipality search behind a box, and leaving the fiscal-code box. Both pages number
// the boxes the same way: Tx(1) the codice fiscale, Tx(4) sex, Tx(5) birth date, Tx(6) and Tx(7)
// the birth municipality and its province.

#include "recordfiles/modulo.h"
#include "ui/controls.h"

// Searches the municipalities by the text of box `nome` (upper-cased when `maiuscole`) and, on a
// pick, fills that box with the name and boxes `provincia` and `codice` (0: none) with the province
// and the cadastral code. A cancel changes no box. Keeps `canale` and `numrec` as it found them.
void cercaComuneNelBox(Modulo& m, ui::TextBoxArray& Tx, int nome, bool maiuscole, int provincia, int codice);

// Leaving the fiscal-code box: the code in capitals is checked; a refused code sends the focus back
// and changes no other box. "0" (the help text's "missing or wrong") and an empty box are accepted
// without a check. An accepted code is decoded into sex and birth date, and into the birth
// municipality and province when the municipality table knows the code's municipality; otherwise
// those two boxes keep what they hold. Keeps `canale` and `numrec` as it found them. Returns
// whether the code was accepted.
[[nodiscard]] bool controllaCodiceFiscaleNelBox(Modulo& m, ui::TextBoxArray& Tx);

// Before a save: the code of Tx(1) is checked as on leaving the box, and a refused code (the
// check's box has said why) sends the focus back to Tx(1) and must not be stored. Changes no box.
bool codiceFiscaleMemorizzabile(Modulo& m, ui::TextBoxArray& Tx);

// A "0" entry, blanks around it allowed: the placeholder of a missing code.
bool segnaposto(const std::string& testo);
