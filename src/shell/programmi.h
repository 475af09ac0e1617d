#pragma once
// The sibling programs of the suite that the section menus start: each is an executable of the
// data tree, started by its path without arguments and without waiting. The menus look for them in
// the tax-year folder, disco\vrel\vr770\<anno>\, except the Modello 770 programs and the employee
// telematic preparation, which are looked for in the 2020 folder with the year written in.
// This is the one table of their file names (README.md, "Sibling programs", shows it).

#include <string>
#include <vector>

#include "recordfiles/modulo.h"

enum class CartellaProgramma {
    annoFiscale,  // disco\vrel\vr770\<anno>\, the year taken from `anno`
    anno2020,     // disco\vrel\vr770\2020\, whatever `anno` holds
};

struct Programma {
    const char* file;  // the executable's name in its folder
    CartellaProgramma cartella;
};

// Employee menu.
inline constexpr Programma programmaDatiFiscali2{"cufiscali2", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaArretrati{"cuarretrati", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaFamiliari{"cufamiliari", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaRapportoBonus{"cubonus", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaAssistenzaFiscale{"cuassistenza", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaPrevidenziali{"cuinps", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaPrevidenzialiCococo{"cucococo", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaTfr{"cutfr", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaAnnotazioni{"cuannotazioni", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaPrelievoPaghe{"cupaghe", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaPrelievoMarittimi{"cumarittimi", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaTabulatoDipendenti{"cutabdip", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaDistintaDipendenti{"cudistdip", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaPreparazioneTelematico{"cupretel", CartellaProgramma::anno2020};

// Self-employed menu.
inline constexpr Programma programmaDatiFiscaliAutonomi{"cufiscaliaut", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaPrelievoContabilita{"cucontabilita", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaTabulatoAutonomi{"cutabaut", CartellaProgramma::annoFiscale};
inline constexpr Programma programmaDistintaAutonomi{"cudistaut", CartellaProgramma::annoFiscale};

// Modello 770 menu.
inline constexpr Programma programmaIndici770{"m770indici", CartellaProgramma::anno2020};
inline constexpr Programma programmaTelematico770{"m770tel", CartellaProgramma::anno2020};
inline constexpr Programma programmaRitenuteSTSV{"m770stsv", CartellaProgramma::anno2020};
inline constexpr Programma programmaElencoSostituti{"m770sostituti", CartellaProgramma::anno2020};
inline constexpr Programma programmaVerificaTelematico{"m770verifica", CartellaProgramma::anno2020};
inline constexpr Programma programmaProspettoSX{"m770sx", CartellaProgramma::anno2020};
inline constexpr Programma programmaEliminaDichiarazione{"m770elimina", CartellaProgramma::anno2020};
inline constexpr Programma programmaBloccoDichiarazione{"m770blocco", CartellaProgramma::anno2020};

// Modello 770 frontispiece, withholding-agent page.
inline constexpr Programma programmaCreditiAnnoPrecedente{"m770crediti", CartellaProgramma::anno2020};
// Electronic-invoice import: the accounting product's list of a company's imported invoices,
// started with the company number as its one argument.
inline constexpr Programma programmaElencoFattureImportate{"elencofe", CartellaProgramma::anno2020};

// cartellaProgrammi followed by the program's file name, as a Windows path.
inline std::string percorsoProgramma(const Modulo& m, const Programma& p) {
    const std::string anno = p.cartella == CartellaProgramma::annoFiscale ? m.anno : std::string("2020");
    return m.disco + "\\vrel\\vr770\\" + anno + "\\" + p.file;
}

// Starts the program, with the arguments given, and returns at once. A program that is missing or
// cannot be started is told to the user in a box naming its path; the caller goes on either way.
// Returns whether it started.
bool avviaProgramma(Modulo& m, const Programma& p, const std::vector<std::string>& argomenti = {});
