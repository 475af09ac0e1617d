#pragma once
// Shared checks and small routines many windows call: the check character of a partita IVA and of
// a codice fiscale, the birth data and municipality decoded from a codice fiscale, the rounding of
// `importo` to cents, and the "Conferma " boxes before a deletion or a save.

#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "recordfiles/record.h"

// recordComune: one record of the municipality table disco & "\vrel\tabcom\comici.dat". The
// system only reads the table; positions 6-10, 35 and 43-164 are not read.
inline constexpr int lunghezzaRecordComune = 164;

// The fields, in the order of the record; Comune names their index in recordComune.
enum class Comune { inUso, codice, nome, provincia, cap };
inline constexpr Campo recordComune[] = {
    {1, 1, 1},    // "$" when the record is in use; any other character: skipped
    {2, 2, 4},    // cadastral code, as in positions 12-15 of a codice fiscale
    {3, 11, 24},  // name of the municipality, left-aligned, padded with blanks
    {4, 36, 2},   // province abbreviation
    {5, 38, 5},   // postal code (CAP)
};

// A field of a municipality record, the record padded with blanks to its 164 characters first.
std::string campoComune(std::string_view record, Comune campo);

// The month text of a codice fiscale whose ninth character is none of the twelve month letters.
inline constexpr const char* meseSconosciuto = "00";

// Checks the check digit of an 11-digit partita IVA. `esito` = 0 when valid, 1 when wrong (after a
// box: "Codice FORMALMENTE errato" for a blank among the first 11 characters or a shorter entry,
// otherwise the expected check digit). The placeholder "0" and ten blanks is accepted as valid.
void controllaPartitaIva(Modulo& m, const std::string& entry);

// Checks the check letter of a 16-character codice fiscale, as controllaPartitaIva does. The
// placeholder "0" and fifteen blanks, and the empty entry, are accepted as valid. Letters are
// compared as given: the callers upper-case the entry where the user typed it.
void controllaCodiceFiscale(Modulo& m, const std::string& entry);

// Decodes a codice fiscale into datiNascita (giornoNascita, meseNascita, annoNascita, dataNascita,
// sesso) and looks its birth municipality up in the municipality table, on channel 10, into
// nomeComune, provinciaComune and capComune (blank when the table has no such municipality);
// codiceComune is left alone. Leaves `canale` at 10, `numrec` at the matching record (one past the
// last record when none matches), the record last read in bufrec(10), and channel 10 closed.
void decodificaCodiceFiscale(Modulo& m, const std::string& codice);

// Rounds `importo` to cents in two steps, through thousandths; a half rounds down at each step.
void arrotonda(Modulo& m);
// The same rounding of a value, for a writer that keeps no shared state (the supply file's
// certifications are built on several threads).
double arrotondaImporto(double importo);

// "Conferma " with Yes and No before a deletion ("Cancella dati") or a save ("Modifica dei dati");
// `risposta` = the answer, 6 Yes or 7 No.
void confermaCancella(Modulo& m);
void confermaModifica(Modulo& m);
