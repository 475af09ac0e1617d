#pragma once
// recordAteco: one entry of the ATECO activity-code table "ateco.dat" in the tax-year folder
// (disco & "\vrel\vr770\" & anno & "\ateco.dat"), 80-character records read from record 1 on. The
// table is in use up to the first record that does not begin with "$"; the system never writes it.
// The entries of one section need not stand together. Positions 74-80 are not read.
// The Modello 770 windows own the table; the first CU frontispiece page chooses its codes from it.

#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "recordfiles/record.h"

inline constexpr int lunghezzaAteco = 80;

// The fields, in the order of the record; Ateco names their index in recordAteco.
enum class Ateco { inUso, sezione, codice, descrizione };
inline constexpr Campo recordAteco[] = {
    {1, 1, 1},   // "$" when the entry is in use
    {2, 2, 1},   // the letter of the ATECO section, "A" to "U"
    {3, 3, 6},   // the six-character ATECO code
    {4, 9, 65},  // the description of the activity
};

// A field of an ATECO entry; a record shorter than the field reads as blanks there.
inline std::string campoAteco(std::string_view record, Ateco campo) {
    return estrai(record, recordAteco[static_cast<int>(campo)]);
}

// Whether the entry is in use (and the table goes on).
inline bool atecoInUso(std::string_view record) {
    return !record.empty() && record.front() == '$';
}

// The table of the tax year in `anno`, on the data drive.
inline std::string fileAteco(const Modulo& m) {
    return m.disco + "\\vrel\\vr770\\" + m.anno + "\\ateco.dat";
}
