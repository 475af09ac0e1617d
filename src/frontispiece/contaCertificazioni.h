#pragma once
// contaCertificazioni: the recount of certifications. It counts the employee and the self-employed
// records of the current CU that are in use and carry at least one non-zero amount, and stores the
// two counts in fields 14 and 15 of the frontispiece, rewriting record 1 as stored otherwise (blanks
// after position 455). Run when the first frontispiece page is saved and whenever it closes.

#include <span>
#include <string>
#include <string_view>

#include "recordfiles/modulo.h"

// The amounts that make a certification count: fields of recordDipendente (the first series) and
// of recordAutonomo.
inline constexpr int importiDipendente[] = {22, 23, 150, 251, 252, 365};
inline constexpr int importiAutonomo[] = {22, 23, 24, 25, 26};

// Whether one record counts: in use ("$" first) and its amounts (importiDipendente of an employee
// record, importiAutonomo of a self-employed one) do not add up to 0.
bool certificazioneDaContare(std::string_view record, bool dipendente);

// The recount of the CU in `codcu`; nothing at all without a current CU. Uses channels 1 (FCU),
// 2 (DCU) and 3 (ACU), closes them, and leaves `campo` 1 to 48 holding the record written. An
// employee or self-employed archive that cannot be opened or read is not taken for an empty one:
// no count is rewritten, and a box says so (certificazioniNonContate). Returns whether the counts
// were written.
bool contaCertificazioni(Modulo& m);

// The text of that box for CU `codice`.
std::string certificazioniNonContate(const std::string& codice);
