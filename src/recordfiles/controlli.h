#pragma once
// Shared checks and small routines many windows call: the check character of a partita IVA and of
// a codice fiscale, the rounding of `importo` to cents, and the "Conferma " boxes before a deletion
// or a save. The decoding of a codice fiscale, which reads the municipality table, is in
// records/comuni.h.

#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "recordfiles/record.h"

// Checks the check digit of an 11-digit partita IVA. `esito` = 0 when valid, 1 when wrong (after a
// box: "Codice FORMALMENTE errato" for a blank among the first 11 characters or a shorter entry,
// otherwise the expected check digit). The placeholder "0" and ten blanks is accepted as valid.
void controllaPartitaIva(Modulo& m, const std::string& entry);

// Checks the check letter of a 16-character codice fiscale, as controllaPartitaIva does. The
// placeholder "0" and fifteen blanks, and the empty entry, are accepted as valid. Letters are
// compared as given: the callers upper-case the entry where the user typed it.
void controllaCodiceFiscale(Modulo& m, const std::string& entry);

// The rules of the two checks above without their boxes, for a writer that must not send a wrong
// code. The check digit of the first 10 characters of a partita IVA, and the check letter of the
// first 15 of a codice fiscale (a letter in place of a digit, as an omocodic code has it, counts by
// the same tables).
int cinPartitaIva(std::string_view codice);
char cinCodiceFiscale(std::string_view codice);
// A whole code: 11 digits whose last is the check digit; 16 capital letters and digits whose last
// is the check letter. A placeholder, a blank, a small letter or a shorter code is none.
bool partitaIvaValida(std::string_view codice);
bool codiceFiscaleValido(std::string_view codice);

// Rounds `importo` to cents in two steps, through thousandths; a half rounds down at each step.
void arrotonda(Modulo& m);
// The same rounding of a value, for a writer that keeps no shared state (the supply file's
// certifications are built on several threads).
double arrotondaImporto(double importo);

// "Conferma " with Yes and No before a deletion ("Cancella dati") or a save ("Modifica dei dati");
// returns the answer, ui::mb::Yes (6) or ui::mb::No (7). The callers go on unless it is No.
[[nodiscard]] int confermaCancella(Modulo& m);
[[nodiscard]] int confermaModifica(Modulo& m);
