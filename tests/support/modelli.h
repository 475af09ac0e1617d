#pragma once
// Stand-in model pages for the print tests: one-page A4 PDF files, written byte by byte without the
// system's writer, each showing "MODELLO " and its own name near the bottom edge of the sheet, away
// from every field of the prints, so that a judge's text of a page tells which model lies under it.

#include <string>
#include <vector>

#include "ambiente.h"

namespace testing_support {

// The bytes of the stand-in model of that name.
std::string modelloFinto(const std::string& nome);

// Writes "<nome>.pdf" into the folder (a Windows path ending in "\") for each name, in the data
// root of any run of the tests (an Ambiente, a Schermo: whatever writes files by Windows path).
template <class Run>
void scriviModelli(Run& a, const std::string& cartella, const std::vector<std::string>& nomi) {
    for (const std::string& n : nomi) a.scrivi(cartella + n + ".pdf", modelloFinto(n));
}

}  // namespace testing_support
