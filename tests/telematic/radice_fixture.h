#pragma once
// A data root as an office's machine holds it, for the tests of what a supply may replace: drive
// D: with CU 7 (the current CU, employees and self-employed payees) and CU 12, the 2019 archives of
// CU 7, the sister products' company files, the accounting product's archives and working year,
// the tables, the model pages, two sibling programs, and an earlier supply of each kind of CU 7
// with its totals report. Every file is written byte by byte as its owner lays it out.

#include <sys/stat.h>

#include <memory>
#include <string>

#include "../payees/archivio.h"
#include "ambiente.h"
#include "autonomi_fixture.h"
#include "certificazioni_fixture.h"
#include "fornitura_fixture.h"
#include "telematic/createl.h"
#include "telematic/createl2.h"

namespace radice_fixture {

using fornitura_fixture::fornituraPrecedente;
using fornitura_fixture::Record;

inline const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";
inline const std::string dati2019 = "D:\\vrel\\vr770\\2019\\DATI";
inline const std::string programmi = "D:\\vrel\\vr770\\2020";
inline const std::string contabilita = "D:\\vrel\\vrcontab";
inline const std::string fcu7 = dati + "\\FCU7.020";
inline const std::string dcu7 = dati + "\\DCU7.020";
inline const std::string acu7 = dati + "\\ACU7.020";
// The earlier supplies of CU 7 and their reports, where the windows propose them.
inline const std::string tcu7 = dati + "\\TCU7";
inline const std::string cua721 = dati + "\\CUA721";
inline const std::string rept7 = dati + "\\rept7.txt";
inline const std::string repa7 = dati + "\\repa7.txt";

// Record 2 of FCU7: both kinds, 5 employees, 5 self-employed payees, 10 payment rows.
inline std::string tabella7(const std::string& dipendenti = "5   ", const std::string& autonomi = "5   ") {
    return "$3" + dipendenti + autonomi + "10  ";
}

// The frontispiece of CU 7: the agent of the self-employed fixture, announcing 5 employee and 3
// self-employed certifications.
inline std::string frontespizio7() {
    fornitura_fixture::Frontespizio f = autonomi_fixture::frontespizio();
    f.a(193, "5");
    return f.s;
}

// A record of n characters: `testa` then `fondo`.
inline std::string riga(const std::string& testa, std::size_t n, char fondo = ' ') {
    std::string r = testa;
    r.resize(n, fondo);
    return r;
}

// An executable of the suite: the head of an ELF program, then its code.
inline std::string programma(const std::string& nome) {
    return std::string(
               "\x7f"
               "ELF\x02\x01\x01",
               7) +
           std::string(9, '\0') + "code of " + nome + std::string(3000, '\x90');
}

inline void eseguibile(testing_support::Ambiente& a, const std::string& percorso, const std::string& nome) {
    a.scrivi(percorso, programma(nome));
    std::filesystem::path host;
    EXPECT_FALSE(a.files.map(percorso, host));
    ::chmod(host.c_str(), 0755);
}

// The whole root, and the shared state as the main window and the CU choice leave it.
inline void prepara(testing_support::Ambiente& a) {
    using certificazioni_fixture::dipendente;
    payees_test::preparaCU(a);
    a.m.denominazione = "STUDIO ROSSI E ASSOCIATI SRL";
    a.scrivi("D:\\vrel\\dcu.dat", "$7      ");
    // CU 7: the frontispiece and its table, five employees, three self-employed payees, the rows of
    // its withholding payments.
    a.scrivi(fcu7, frontespizio7() + tabella7());
    a.scrivi(dcu7, dipendente("NRELCU90B02L219Q", "NERI") + dipendente("GLLMRC88C03L219Z", "GIALLI") +
                       dipendente("BNCLRA85M41F205C", "BIANCHI") + dipendente("VRDPLA77D04L219B", "VERDI") +
                       dipendente("RSSNNA92E45L219C", "ROSSI"));
    a.scrivi(acu7,
             autonomi_fixture::verdi().s + autonomi_fixture::neri().s + autonomi_fixture::bianchiSrl().s);
    a.scrivi(dati + "\\RCU7.020", riga("$01202101160001000,00", 300) + riga("$02202102160001000,00", 300) +
                                      riga("$03202103160001000,00", 300));
    // CU 12: a company with one employee and no self-employed payee yet.
    a.scrivi(dati + "\\FCU12.020",
             riga("$" + std::string(19, ' ') + "BIANCHI COSTRUZIONI SRL", 1200) + "$1" + "20  0   50  ");
    a.scrivi(dati + "\\DCU12.020", dipendente("MRNGPP60A01L219D", "MARINO"));
    a.scrivi(dati + "\\ACU12.020", "");
    a.scrivi(dati + "\\RCU12.020", "");
    // The 2019 archives of CU 7, which the 2019 quadro SX reads: four records of 1,200.
    a.scrivi(dati2019 + "\\FCU7.019", riga("$" + std::string(19, ' ') + "ROSSI", 1200) +
                                          riga("$350  50  100 ", 1200) + riga("", 1200, '\0') +
                                          riga("$SX2019", 1200));
    a.scrivi(dati2019 + "\\DCU7.019", dipendente("NRELCU90B02L219Q", "NERI"));
    a.scrivi("D:\\vrel\\vr770\\2019\\770_9.pdf", "%PDF-1.4 quadro SX 2019\n%%EOF\n");
    // The sister products' company files of company 1 (600-character records).
    a.scrivi("D:\\vrel\\vrpaghe\\1\\DITTA1.020",
             riga("$ROSSI MARIO PAGHE", 600) + riga("$1", 600) + riga("$RAPPRESENTANTE", 600));
    a.scrivi("D:\\vrel\\vrmarittimi\\1\\DITTA1.020", riga("$ROSSI NAVIGAZIONE", 600) + riga("$2", 600));
    a.scrivi(contabilita + "\\1\\AZIENDA1.020", riga("$ROSSI MARIO CONTABILITA", 600) + riga("$3", 600));
    // The accounting product's archives: sub-accounts, causali, VAT codes, three imported invoices,
    // the working year.
    a.scrivi(contabilita + "\\1\\PCONTI1.021", riga("$  CASSA", 500) + riga("$  BANCA", 500));
    a.scrivi(contabilita + "\\causa", riga("$VENDITE", 100) + riga("$ACQUISTI", 100));
    a.scrivi(contabilita + "\\CODIVA", riga("  IVA 22%       IVA 10%", 600));
    a.scrivi(contabilita + "\\1\\FATTELE1.021",
             riga("$FT 1/2021", 600) + riga("$FT 2/2021", 600) + riga("$FT 3/2021", 600));
    a.scrivi("D:\\WVREL\\ANNOGEST.DAT", "2021      ");
    // The tables and the model pages; two sibling programs.
    a.scrivi("D:\\vrel\\tabcom\\comici.dat", riga("$H501ROMA", 100));
    a.scrivi("D:\\vrel\\tabcom\\SOGGETO", riga("$CRSGNN70A01F205K", 300));
    a.scrivi(programmi + "\\ateco.dat", riga("692000STUDI COMMERCIALI", 200));
    a.scrivi(programmi + "\\cus1021.pdf", "%PDF-1.4 model cus1021\n%%EOF\n");
    eseguibile(a, programmi + "\\cupretel", "cupretel");
    eseguibile(a, programmi + "\\m770tel", "m770tel");
    // The earlier supplies of CU 7 and their reports.
    a.scrivi(tcu7, fornituraPrecedente());
    a.scrivi(cua721, fornituraPrecedente());
    a.scrivi(rept7, "   CERTIFICAZIONE UNICA/2021 LAVORO DIPENDENTE ANNO 2020\r\n");
    a.scrivi(repa7, "CERTIFICAZIONE UNICA LAVORO AUTONOMO ANNO 2021\r\n");
    a.m.finestre.registra("createl", [](Modulo& m) { return std::make_unique<createl>(m); });
    a.m.finestre.registra("createl2", [](Modulo& m) { return std::make_unique<createl2>(m); });
}

// The two supply windows, what each proposes, and the boxes of a run that reaches record Z.
struct Finestra {
    const char* nome;
    const char* proposto;  // the output file the window proposes
    const char* report;    // the report's name
};
inline constexpr Finestra finestre[] = {{"createl", "TCU7", "rept7.txt"},
                                        {"createl2", "CUA721", "repa7.txt"}};

inline std::unique_ptr<ui::Form> finestra(testing_support::Ambiente& a, const Finestra& f) {
    if (std::string(f.nome) == "createl") return std::make_unique<createl>(a.m);
    return std::make_unique<createl2>(a.m);
}

inline const std::string fine = "Memorizazione regolarmente effettuata...";
inline std::string avvisoReport(const Finestra& f) {
    return certificazioni_fixture::avvisoReportDi(f.report);
}

}  // namespace radice_fixture
