// Both supplies on a data root as an office holds it (two CUs, five employees and three
// self-employed payees in CU 7): a record that would carry a byte below 0x20 stops the run with a
// box naming the payee and the field, and nothing is written; the number of certifications shown,
// sent in record B and written in the report is what the file carries, whatever the frontispiece
// last stored; a folder typed with its backslash at the end gives none more in the path.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../shell/cu_fixture.h"
#include "guasti.h"
#include "radice_fixture.h"

namespace {

using testing_support::Ambiente;
using testing_support::istantanea;
using namespace radice_fixture;

// The window of `f` open on the root.
struct Corsa {
    Corsa(Ambiente& ambiente, const Finestra& quale)
        : a(ambiente), f(quale), w(finestra(ambiente, quale)), d(ambiente.desktop.open(*w)) {}
    // "Elabora", answering every box with OK; the window that opens again after a run that ends is
    // closed. The texts of the boxes shown.
    std::vector<std::string> elabora() {
        const std::size_t prima = a.desktop.boxes().size();
        for (int i = 0; i < 6; ++i) a.desktop.answer(ui::mb::OK);
        a.desktop.onModal(f.nome, [](ui::Driver& n) { n.click("Command3"); });
        d.click("Command2");
        std::vector<std::string> testi;
        for (std::size_t i = prima; i < a.desktop.boxes().size(); ++i)
            testi.push_back(a.desktop.boxes()[i].text);
        return testi;
    }
    Ambiente& a;
    const Finestra& f;
    std::unique_ptr<ui::Form> w;
    ui::Driver& d;
};

// Record n (from 1) of a supply file, without its closing "A", CR and LF.
std::string recordN(const std::string& file, std::size_t n) {
    return file.substr((n - 1) * 1900, 1897);
}

// A line feed in the surname of the first payee of each archive (the employee NERI, the
// self-employed VERDI): the supply stops before its file takes its name, with one box naming the
// payee (fiscal code and name, the line feed shown as a blank) and the field (the code of its
// block and its position in the record); every file of the root is as it was.
TEST(FornituraRadice, AByteBelowBlankInAFieldStopsTheSupplyAndNothingIsWritten) {
    struct Caso {
        const Finestra& finestra;
        std::string archivio;
        std::string percettore;
    };
    const Caso casi[] = {{finestre[0], dcu7, "del percettore NRELCU90B02L219Q NE I LUCA"},
                         {finestre[1], acu7, "del percettore VRDLGU70C15F205J VE DI LUIGI"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra.nome);
        Ambiente a;
        prepara(a);
        std::string archivio = a.leggi(c.archivio);
        archivio[19] = '\n';  // the third character of the surname, field 2 at position 18
        a.scrivi(c.archivio, archivio);
        const auto prima = istantanea(a.root.path());
        Corsa corsa(a, c.finestra);
        const std::vector<std::string> testi = corsa.elabora();
        ASSERT_EQ(testi.size(), 1u);
        const std::string& t = testi[0];
        EXPECT_EQ(t.rfind("Carattere non ammesso (codice 10) nel campo DA002002, posizione ", 0), 0u) << t;
        EXPECT_NE(t.find(" del record D, " + c.percettore + ": fornitura non memorizzata"), std::string::npos)
            << t;
        EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
        EXPECT_EQ(a.desktop.boxes().back().title, "Accesso");
        EXPECT_TRUE(corsa.w->loaded());
        EXPECT_EQ(istantanea(a.root.path()), prima);
    }
}

// A line feed in the agent's surname (frontispiece field 5 at position 21), which record B carries
// at 93 outside any block: the box names the position alone, in words of its own ("nella
// posizione"), and the agent; nothing is written.
TEST(FornituraRadice, AByteBelowBlankOutsideABlockNamesItsPosition) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        Ambiente a;
        prepara(a);
        std::string fcu = a.leggi(fcu7);
        fcu[22] = '\n';  // the third character of the surname ROSSI
        a.scrivi(fcu7, fcu);
        const auto prima = istantanea(a.root.path());
        Corsa corsa(a, f);
        const std::vector<std::string> testi = corsa.elabora();
        ASSERT_EQ(testi.size(), 1u);
        EXPECT_EQ(
            testi[0].rfind("Carattere non ammesso (codice 10) nella posizione 95 del record B, del sostituto "
                           "RSSMRA80A01H501U RO SI MARIO: fornitura non memorizzata",
                           0),
            0u)
            << testi[0];
        EXPECT_EQ(istantanea(a.root.path()), prima);
    }
}

// The value of the first block of `codice` in the first record of kind `tipo` of a supply file;
// "none" when there is no such block.
std::string valoreBlocco(const std::string& file, char tipo, const std::string& codice) {
    const std::vector<std::string> r = fornitura_fixture::records(file);
    const auto record =
        std::find_if(r.begin(), r.end(), [tipo](const std::string& k) { return k[0] == tipo; });
    if (record == r.end()) return "none";
    for (const std::string& k : fornitura_fixture::blocchi(*record))
        if (k.substr(0, 8) == codice) return k.substr(8);
    return "none";
}

// Stored bytes of the first payee of each archive (the employee NERI, the self-employed VERDI,
// whose fields 1 to 22 stand at the same positions: the fiscal code at 2, the surname at 18 in
// 24, the given name at 42 in 24, the municipality of birth at 75 in 24, point 1 at 234 in 12),
// through both supplies as a clerk runs them. A fault stops the run with one box naming the payee
// and the field, and leaves every file of the root as it was; a clean case writes the file, in
// upper-case ASCII, with the figure the prints show.
TEST(FornituraRadice, StoredBytesAndAmountsThroughBothSupplies) {
    struct Caso {
        const char* nome;
        std::size_t posizione;  // 1-based, in the payee's record
        std::string testo;      // written over the record from there
        std::string box;        // the start of the stopping box ("" for a clean run)
        std::string codice;     // clean: the block of record D or G/H to look at, and its value
        std::string valore;
    };
    const std::string blanks(24, ' ');
    const std::string importo = "importo non valido in \"";
    const Caso casi[] = {
        {"DEL", 20, "\x7F", "Carattere non ammesso (codice 127) nel campo DA002002, posizione ", "", ""},
        {"no-break space", 20, "\xA0", "Carattere non ammesso (codice 160) nel campo DA002002, posizione ",
         "", ""},
        {"euro sign", 20, "\x80", "Carattere non ammesso (codice 128) nel campo DA002002, posizione ", "",
         ""},
        {"an accent that leaves its field", 18, "ABCDEFGHIJKLMNO\xD2",
         "Carattere non ammesso (codice 210: scritta O' non entra nel campo) nel campo DA002002, posizione ",
         "", ""},
        {"an accented given name", 42, "NICCOL\xD2" + std::string(17, ' '), "", "DA002003",
         "NICCOLO'        "},
        {"a small accented surname", 18, "ross\xE0" + std::string(19, ' '), "", "DA002002",
         "ROSSA'          "},
        {"a Latin letter", 18, "m\xFCller" + std::string(18, ' '), "", "DA002002", "MULLER          "},
        {"a field of NULs", 75, std::string(24, '\0'), "", "DA002006", std::string(16, ' ')},
        {"the comma of the Italian way", 234, "12,50       ", "", "amount", "           12,50"},
        {"thousands points", 234, "1.234,56    ", "", "amount", "         1234,56"},
        {"an exponent", 234, "1E3         ", importo, "", ""},
        {"an exponent too large", 234, "1E13        ", importo, "", ""},
        {"hexadecimal", 234, "&H10        ", importo, "", ""},
        {"blanks inside", 234, " 1 2 3      ", importo, "", ""},
        {"a minus sign", 234, "-50         ", importo, "", ""},
        {"a point that may be a thousands point", 234, "1.290       ", importo, "", ""},
    };
    const struct {
        const Finestra& finestra;
        std::string archivio;
        std::string file;
        std::string primoImporto;  // the block of point 1
    } supplies[] = {{finestre[0], dcu7, tcu7, "DB001001"}, {finestre[1], acu7, cua721, "AU001004"}};
    for (const auto& f : supplies) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(f.finestra.nome) + ": " + c.nome);
            Ambiente a;
            prepara(a);
            std::string archivio = a.leggi(f.archivio);
            archivio.replace(c.posizione - 1, c.testo.size(), c.testo);
            a.scrivi(f.archivio, archivio);
            const auto prima = istantanea(a.root.path());
            Corsa corsa(a, f.finestra);
            const std::vector<std::string> testi = corsa.elabora();
            if (!c.box.empty()) {
                ASSERT_EQ(testi.size(), 1u);
                const std::string& t = testi[0];
                if (c.box == importo) {
                    const std::string chi =
                        std::string(f.archivio == dcu7 ? "Percettore NRELCU90B02L219Q NERI LUCA"
                                                       : "Percettore VRDLGU70C15F205J VERDI LUIGI");
                    EXPECT_EQ(
                        t, chi + ", importo non valido in \"" + f.primoImporto + "\": " + trim(c.testo) +
                               ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 "
                               "oppure 1234.56: fornitura non memorizzata");
                } else {
                    EXPECT_EQ(t.rfind(c.box, 0), 0u) << t;
                    EXPECT_NE(t.find(" del record D, del percettore "), std::string::npos) << t;
                }
                EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
                EXPECT_EQ(a.desktop.boxes().back().title, "Accesso");
                EXPECT_EQ(istantanea(a.root.path()), prima);
                continue;
            }
            ASSERT_EQ(testi, (std::vector<std::string>{fine, avvisoReport(f.finestra)}));
            const std::string file = a.leggi(f.file);
            ASSERT_EQ(file.size() % 1900, 0u);
            // Every record of the file is upper-case ASCII before its "A", CR and LF.
            for (std::size_t n = 1; n <= file.size() / 1900; ++n) {
                const std::string r = file.substr((n - 1) * 1900, 1900);
                EXPECT_EQ(r.substr(1897), "A\r\n");
                for (std::size_t i = 0; i < 1897; ++i) {
                    const auto ch = static_cast<unsigned char>(r[i]);
                    ASSERT_TRUE(ch >= 0x20 && ch <= 0x7E && !(ch >= 'a' && ch <= 'z'))
                        << "record " << n << " position " << i + 1 << " code " << int(ch);
                }
            }
            if (c.codice == "amount")
                EXPECT_EQ(valoreBlocco(file, f.archivio == dcu7 ? 'G' : 'H', f.primoImporto), c.valore);
            else
                EXPECT_EQ(valoreBlocco(file, 'D', c.codice), c.valore);
        }
    }
}

// The frontispiece of CU 7 as the recount left it when page 1 last closed, before the employees
// were entered (0) and counting only the self-employed payees with amounts (2 of 3): the windows
// show what their supplies send (5 employees; 3 payees, NERI with a birth date and no amounts
// among them), record B carries it, and the self-employed report names it.
TEST(FornituraRadice, TheCountIsWhatTheFileCarriesWhateverTheFrontispieceStored) {
    struct Caso {
        const Finestra& finestra;
        const char* mostrato;
        const char* recordB;  // positions 402 to 409
        int dDiversi;         // records D of the file
    };
    const Caso casi[] = {{finestre[0], "5", "00000005", 5}, {finestre[1], "3", "00000003", 3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra.nome);
        Ambiente a;
        prepara(a);
        std::string fcu = a.leggi(fcu7);
        fcu.replace(192, 8, "0   2   ");  // fields 14 and 15
        a.scrivi(fcu7, fcu);
        Corsa corsa(a, c.finestra);
        EXPECT_EQ(corsa.d.box("tx", 13).text(), c.mostrato);
        const std::vector<std::string> testi = corsa.elabora();
        ASSERT_EQ(testi, (std::vector<std::string>{fine, avvisoReport(c.finestra)}));
        const std::string file = a.leggi(std::string(c.finestra.nome) == "createl" ? tcu7 : cua721);
        ASSERT_EQ(file.size() % 1900, 0u);
        EXPECT_EQ(recordN(file, 2).substr(401, 8), c.recordB);
        int d = 0;
        for (std::size_t n = 1; n <= file.size() / 1900; ++n) d += recordN(file, n)[0] == 'D';
        EXPECT_EQ(d, c.dDiversi);
        // Record Z counts the D records from position 34.
        EXPECT_EQ(recordN(file, file.size() / 1900).substr(33, 9), std::string("00000000") + char('0' + d));
    }
    Ambiente a;
    prepara(a);
    std::string fcu = a.leggi(fcu7);
    fcu.replace(192, 8, "0   2   ");
    a.scrivi(fcu7, fcu);
    Corsa corsa(a, finestre[1]);
    corsa.elabora();
    const std::string report = a.leggi(repa7);
    EXPECT_NE(report.find("\r\nTotale percettori   :3   \r\n"), std::string::npos) << report;
}

// The run counts what it certifies as it walks, without a count of its own before: an archive
// emptied after the window counted it stops the run with the box of a supply with nothing to
// send, and nothing is written.
TEST(FornituraRadice, AnArchiveEmptiedAfterTheCountStopsTheRunThatFindsNothing) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        Ambiente a;
        prepara(a);
        Corsa corsa(a, f);
        EXPECT_NE(corsa.d.box("tx", 13).text(), "0");
        const std::string archivio = std::string(f.nome) == "createl" ? dcu7 : acu7;
        a.scrivi(archivio, std::string(a.leggi(archivio).size(), ' '));
        const auto prima = istantanea(a.root.path());
        EXPECT_EQ(corsa.elabora(),
                  std::vector<std::string>{"Devi accedere prima al Frontespizio e memorizzare "});
        EXPECT_EQ(istantanea(a.root.path()), prima);
    }
}

// A supply folder typed as a drive's top folder, its backslash included: the path takes one
// backslash, in the box as in the file's name.
TEST(FornituraRadice, AFolderTypedWithItsBackslashGivesNoSecondOne) {
    Ambiente a;
    prepara(a);
    a.scrivi("D:\\note.txt", "appunti dell'ufficio\r\n");
    const auto prima = istantanea(a.root.path());
    Corsa corsa(a, finestre[0]);
    cu_fixture::sostituisci(corsa.d, "tx", 5, "D:\\");
    cu_fixture::sostituisci(corsa.d, "tx", 6, "note.txt");
    EXPECT_EQ(corsa.elabora(),
              (std::vector<std::string>{"Il nome D:\\note.txt e' di un file che non e' un file "
                                        "telematico: fornitura non memorizzata"}));
    EXPECT_EQ(istantanea(a.root.path()), prima);
    cu_fixture::sostituisci(corsa.d, "tx", 6, "TCU7");
    EXPECT_EQ(corsa.elabora(), (std::vector<std::string>{fine, avvisoReport(finestre[0])}));
    EXPECT_EQ(a.leggi("D:\\TCU7").size() % 1900, 0u);
    const std::string report = a.leggi(rept7);
    EXPECT_NE(report.find("Percorso e nome file:D:\\TCU7\r\n"), std::string::npos) << report;
}

}  // namespace
