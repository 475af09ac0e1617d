#pragma once
// The sister products of the suite whose company archives the first frontispiece page can take the
// withholding agent's data from: a payroll product, a maritime-payroll product and an accounting
// product, each under the maker's folder of the data drive. Their folder and file names are fixed
// by those products and written here once; README.md lists them. This system only reads their
// files, never creates one.

#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "recordfiles/record.h"

// The folders of the three products under disco & "\vrel\", and the stems of their company files.
inline constexpr const char* cartellaPaghe = "vrpaghe";
inline constexpr const char* cartellaMarittimi = "vrmarittimi";
inline constexpr const char* cartellaContabilita = "vrcontab";
inline constexpr const char* radiceDittePaghe = "DITTA";
inline constexpr const char* radiceDitteContabilita = "AZIENDA";
// The accounting product's other archives that the electronic-invoice import reads or appends to:
// the stems of a company's sub-account and imported-invoice archives, the name of the VAT-code
// archive shared by every company, and the working-year file in disco & "\WVREL\".
inline constexpr const char* radiceSottoconti = "PCONTI";
inline constexpr const char* radiceFattureImportate = "FATTELE";
inline constexpr const char* nomeCodiciIva = "CODIVA";
inline constexpr const char* nomeFileAnnoGestione = "ANNOGEST.DAT";

// One product: the procedure code it has in field 24, its line in the page's "Preleva dati da"
// list (tabProcedurePrelievo: the code is the line's position, from 1), where its company files
// are, the highest company number scanned and the record that holds the legal representative.
struct ProdottoGemello {
    int codice;
    const char* voce;
    const char* cartella;
    const char* radice;
    int ultimaDitta;
    int recordRappresentante;
};

inline constexpr ProdottoGemello tabProcedurePrelievo[] = {
    {1, "Ferrolo Paghe", cartellaPaghe, radiceDittePaghe, 999, 7},
    {2, "Ferrolo Marittimi", cartellaMarittimi, radiceDittePaghe, 499, 7},
    {3, "Dalvi Contabilita'", cartellaContabilita, radiceDitteContabilita, 499, 10},
};

// The product of a procedure code, or nullptr for any other value.
inline const ProdottoGemello* prodottoGemello(double codice) {
    for (const ProdottoGemello& p : tabProcedurePrelievo)
        if (codice == p.codice) return &p;
    return nullptr;
}

// The accounting product keeps the ATECO code and the telephone at other positions, stores the
// company number in field 44 rather than 25, and has a representative for both kinds of company.
inline bool contabilita(const ProdottoGemello& p) {
    return p.codice == 3;
}

// The company archive of company n for the archives of a year: disco\vrel\<folder>\<n>\<stem><n>
// <estensione>, n in decimal without leading zeros ("C:\vrel\vrpaghe\12\DITTA12.020"). The
// frontispiece takes the tax year's extension; the invoice import the accounting product's working
// year's.
inline std::string fileDitta(const Modulo& m, const ProdottoGemello& p, int n,
                             const std::string& estensione) {
    const std::string numero = std::to_string(n);
    return m.disco + "\\vrel\\" + p.cartella + "\\" + numero + "\\" + p.radice + numero + estensione;
}
inline std::string fileDitta(const Modulo& m, const ProdottoGemello& p, int n) {
    return fileDitta(m, p, n, m.estensione);
}

// The accounting product of the list.
inline const ProdottoGemello& prodottoContabilita() {
    return tabProcedurePrelievo[2];
}

// A company archive is a file of 600-character records; record 1 is the company.
inline constexpr int lunghezzaDitta = 600;
inline constexpr int recordDittaAzienda = 1;

// recordDitta, record 1 of a company archive, as far as this system reads it (every other position
// belongs to the sister product). The ATECO code and the telephone stand at different positions in
// the payroll and the accounting products, so some fields of the table overlap: each product reads
// its own pair.
enum class Ditta {
    inUso,
    tipo,
    nome,
    indirizzo,
    cap,
    comune,
    provincia,
    codiceFiscale,
    partitaIva,
    atecoContabilita,
    telefonoContabilita,
    atecoPaghe,
    email,
    telefonoPaghe
};
inline constexpr Campo recordDitta[] = {
    {1, 1, 1},      // "$" when the company is in use
    {2, 2, 1},      // the character of code 1 marks a company (tipo ditta S), any other an individual
    {3, 3, 34},     // surname and first name of the individual, or the company name
    {4, 37, 24},    // address of the fiscal domicile
    {5, 61, 5},     // its CAP
    {6, 66, 16},    // its comune
    {7, 82, 2},     // its province
    {8, 134, 16},   // codice fiscale
    {9, 150, 11},   // partita IVA
    {10, 224, 6},   // ATECO code (accounting product)
    {11, 236, 12},  // telephone (accounting product)
    {12, 238, 6},   // ATECO code (payroll products)
    {13, 260, 35},  // e-mail address
    {14, 295, 12},  // telephone (payroll products)
};

inline std::string campoDitta(std::string_view record, Ditta campo) {
    return estrai(record, recordDitta[static_cast<int>(campo)]);
}

// recordRappresentante, the legal representative's record of a company archive (record 7 of a
// payroll archive, record 10 of an accounting one). The accounting product keeps there also the
// form of the company's chart of accounts.
enum class Rappresentante { codiceFiscale, cognome, nome, carica, pianoConti };
inline constexpr Campo recordRappresentante[] = {
    {1, 14, 16},  // codice fiscale of the legal representative
    {2, 30, 24},  // surname
    {3, 54, 24},  // first name
    {4, 177, 1},  // the role: one character whose code (the byte's value) is the role number; 0 none
    {5, 178, 1},  // accounting product: the chart of accounts, a character of code 0 (one archive a
                  // working year) or 1 (one archive for all years)
};

inline std::string campoRappresentante(std::string_view record, Rappresentante campo) {
    return estrai(record, recordRappresentante[static_cast<int>(campo)]);
}
