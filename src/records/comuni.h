#pragma once
// The municipality table disco & "\vrel\tabcom\comici.dat": the layout of its records, and the
// decoding of a codice fiscale, which looks its birth municipality up in the table.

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

// Decodes a codice fiscale into datiNascita (giornoNascita, meseNascita, annoNascita, dataNascita,
// sesso) and looks its birth municipality up in the municipality table, on channel 10, into
// nomeComune, provinciaComune and capComune (blank when the table has no such municipality);
// codiceComune is left alone. Leaves `canale` at 10, `numrec` at the matching record (one past the
// last record when none matches), the record last read in bufrec(10), and channel 10 closed.
// Returns false when the table is there but could not be looked through (its length, or one of its
// records, could not be read: the record layer has said why): the municipality is then not known,
// and blank, which a caller must not take for a municipality the table does not hold.
[[nodiscard]] bool decodificaCodiceFiscale(Modulo& m, const std::string& codice);
