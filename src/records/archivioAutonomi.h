#pragma once
// The self-employed file ACU of the current CU as the payee pages reach it: channel 1, record
// length 800, one recordAutonomo a record. The three operations on the record (scomponiACU,
// componiACU, the deletion) and the capacity are here; the pages keep which boxes edit which
// fields. The data folder, the checked read and the pages' own boxes are the employee file's
// (archivioDipendenti.h), shared by both sides of the payee master data.

#include <string>

#include "recordfiles/modulo.h"
#include "records/recordAutonomo.h"

inline constexpr int canaleAutonomi = 1;

// The self-employed file of the current CU: nomefile & "\ACU" & codcu & estensione.
std::string fileAutonomi(const Modulo& m);

// Sets channel 1 on the self-employed file (record length 800) and opens it; it stays open. A file
// that cannot be opened is told by the record layer's box, and its records then read as not read.
void apriAutonomi(Modulo& m);

// The self-employed capacity of the current CU: field 3 (positions 7 to 10) of its archive table,
// by the same rule as the employee capacity (capacitaDipendenti).
long long capacitaAutonomi(Modulo& m);

// scomponiACU: reads record `numero` on channel 1 and takes it apart into campo 1 to 55
// (campiDaAutonomo). When the record cannot be read (the record layer has shown its box) the 55
// fields become blanks rather than what the channel read before, the box "Impossibile leggere il
// record N dell'archivio lavoratori autonomi" says so, and the result is false. A record past the
// end of the file is read (as a record not in use), not a failure.
[[nodiscard]] bool scomponiACU(Modulo& m, long long numero);

// componiACU: writes campo 1 to 55 (autonomoDaCampi, 584 characters) as record `numero` on
// channel 1; positions 585 to 800 keep what the file holds. Returns whether it was written (the
// record layer has told a failure in its box).
[[nodiscard]] bool componiACU(Modulo& m, long long numero);

// Deletes record `numero`: 800 blanks over the whole record, on channel 1. Returns whether
// the blanks were written.
[[nodiscard]] bool cancellaACU(Modulo& m, long long numero);
