#pragma once
// Shared checks and small routines many windows call: the check character of a partita IVA and of
// a codice fiscale, the rounding of an amount to cents, and the "Conferma " boxes before a deletion
// or a save. The decoding of a codice fiscale, which reads the municipality table, is in
// records/comuni.h.

#include <optional>
#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "recordfiles/record.h"

// The check digit of the first 10 characters of a partita IVA, and the check letter of the first
// 15 of a codice fiscale (a letter in place of a digit, as an omocodic code has it, counts by the
// same tables).
[[nodiscard]] int cinPartitaIva(std::string_view codice);
[[nodiscard]] char cinCodiceFiscale(std::string_view codice);

// The check of an 11-digit partita IVA as the windows make it: none when it is valid, else the
// text of the box that refuses it ("Codice FORMALMENTE errato" for a blank among the first 11
// characters or a shorter entry, otherwise the expected check digit). The placeholder "0" and ten
// blanks is valid.
[[nodiscard]] std::optional<std::string> erratoPartitaIva(std::string_view entry);
// The check letter of a 16-character codice fiscale, as erratoPartitaIva tells it. The placeholder
// "0" and fifteen blanks, and the empty entry, are valid. Letters are compared as given: the
// callers upper-case the entry where the user typed it.
[[nodiscard]] std::optional<std::string> erratoCodiceFiscale(std::string_view entry);

// The same checks for a window: whether the code is accepted, after the box that refuses it when
// not.
[[nodiscard]] bool partitaIvaAccettata(Modulo& m, std::string_view entry);
[[nodiscard]] bool codiceFiscaleAccettato(Modulo& m, std::string_view entry);

// A whole code, for a writer that must not send a wrong one (no box): 11 digits whose last is the
// check digit; 16 capital letters and digits whose last is the check letter. A placeholder, a
// blank, a small letter or a shorter code is none.
[[nodiscard]] bool partitaIvaValida(std::string_view codice);
[[nodiscard]] bool codiceFiscaleValido(std::string_view codice);

// `importo` rounded to cents in two steps, through thousandths; a half rounds down at each step.
[[nodiscard]] double arrotondaImporto(double importo);

// "Conferma " with Yes and No before a deletion ("Cancella dati") or a save ("Modifica dei dati");
// returns the answer, ui::mb::Yes (6) or ui::mb::No (7). The callers go on unless it is No.
[[nodiscard]] int confermaCancella(Modulo& m);
[[nodiscard]] int confermaModifica(Modulo& m);
