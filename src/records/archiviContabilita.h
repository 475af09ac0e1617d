#pragma once
// The accounting product's archives that the invoice import reads: where they lie and the fields
// it takes from them. They belong to the accounting product (records/prodottiGemelli.h holds
// its folder and file names); the import creates only the working-year file, when it is missing.

#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "recordfiles/record.h"
#include "records/prodottiGemelli.h"

namespace einvoice {

// The channels and record lengths of the archives.
inline constexpr int canaleAnnoGestione = 10, lunghezzaAnnoGestione = 10;
inline constexpr int canaleDitteContabilita = 1;
inline constexpr int canaleSottoconti = 7, lunghezzaSottoconto = 500;
inline constexpr int canaleCausali = 6, lunghezzaCausale = 100;
inline constexpr int canaleCodiciIva = 8, lunghezzaCodiciIva = 600;

// The record numbers the scans read: sub-accounts 1 to 8000 (customers and suppliers among the
// first 6000), causali 1 to 99.
inline constexpr int ultimoSottoconto = 8000;
inline constexpr int ultimoClienteFornitore = 6000;
inline constexpr int ultimaCausale = 99;

// The working-year file: disco & "\WVREL\" & its name; record 1 begins with the year.
inline std::string fileAnnoGestione(const Modulo& m) {
    return m.disco + "\\WVREL\\" + nomeFileAnnoGestione;
}
inline constexpr std::string_view recordAnnoNuovo = "2019      ";

// disco & "\VREL\" & the accounting product's folder & "\".
inline std::string cartellaContabilita(const Modulo& m) {
    return m.disco + "\\VREL\\" + ::cartellaContabilita + "\\";
}

// The sub-account archive of company n: one per working year (pianoContiComune 0) or one for all
// years (1).
inline std::string fileSottoconti(const Modulo& m, const std::string& n, int pianoContiComune,
                                  const std::string& estensioneContabilita) {
    return cartellaContabilita(m) + n + "\\" + radiceSottoconti + n +
           (pianoContiComune == 0 ? estensioneContabilita : "");
}
// The archive of the invoices company n has imported, one per working year.
inline std::string fileFattureImportate(const Modulo& m, const std::string& n,
                                        const std::string& estensioneContabilita) {
    return cartellaContabilita(m) + n + "\\" + radiceFattureImportate + n + estensioneContabilita;
}
inline std::string fileCausali(const Modulo& m) {
    return cartellaContabilita(m) + "causa";
}
inline std::string fileCodiciIva(const Modulo& m) {
    return cartellaContabilita(m) + nomeCodiciIva;
}

// recordSottoconto (record N = sub-account N).
enum class Sottoconto { inUso, nome, tipo, partitaIva, contropartita };
inline constexpr Campo recordSottoconto[] = {
    {1, 1, 1},    // "$" when in use
    {2, 4, 34},   // name of the account, customer or supplier
    {3, 62, 1},   // kind, a character whose code is 0 (account), 1 (customer) or 2 (supplier)
    {4, 77, 11},  // VAT number of a customer or supplier
    {5, 436, 3},  // counter-account proposed for the first summary row
};
inline std::string campoSottoconto(std::string_view record, Sottoconto c) {
    return estrai(record, recordSottoconto[static_cast<int>(c)]);
}

// recordCausale (record N = causale N).
inline constexpr Campo descrizioneCausale{1, 2, 13};

// Record 1 of the VAT-code archive: the description of code 200 + i (i = 1 to 15) in the 14
// characters from position 15i - 13.
inline constexpr int codiciIva = 15, primoCodiceIva = 201;
inline constexpr Campo descrizioneCodiceIva(int i) {
    return {i, 15 * i - 13, 14};
}

}  // namespace einvoice
