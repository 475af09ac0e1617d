// The employee supply window on the real screen (Qt's offscreen platform): a screenshot, and a
// whole run with real mouse events that ends with the window closing and opening again modally
// inside the run, as it does after every supply that reaches record Z.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "ambiente.h"
#include "autonomi_fixture.h"
#include "fornitura_fixture.h"
#include "guasti.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "recordfiles/testo.h"
#include "schermo.h"
#include "shell/catena.h"
#include "telematic/createl.h"
#include "telematic/createl2.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;
using fornitura_fixture::Frontespizio;

// Every run that reaches record Z ends with the totals report and tells where it is.
const std::string reportCreato =
    "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati col nome "
    "rept1.txt";

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";

struct SchermoTelematico : Schermo {
    SchermoTelematico() {
        m.anno = "2020";
        m.finestre.registra("createl", [](Modulo& mod) { return std::make_unique<createl>(mod); });
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$1");
        Frontespizio f;
        f.a(2, "0").a(3, "D").a(4, "RSSMRA80A01H501U").a(21, "ROSSI").a(45, "MARIO").a(193, "1");
        f.a(205, "10").a(207, "CRSGNN70A01F205K").a(223, "1").a(224, "15032021");
        scrivi(dati + "\\FCU1.020", f.s + "$11   0   0   ");
        // One employee in use with a date of birth: the one certification the supply sends.
        std::string dipendente(6000, ' ');
        dipendente.replace(0, 17, "$BNCLRA85M41F205C");
        dipendente.replace(65, 9, "F01081985");
        scrivi(dati + "\\DCU1.020", dipendente);
    }
};

TEST(CreatelQt, TheWindowAndAScreenshot) {
    SchermoTelematico s;
    createl w(s.m);
    s.desktop.show(w);
    ASSERT_NE(s.desktop.windowOf(w), nullptr);
    EXPECT_EQ(s.desktop.windowOf(w)->windowTitle().toStdString(), "Creazione Telematico CU");
    const std::string png = (s.root.path() / "createl.png").string();
    ASSERT_TRUE(s.desktop.screenshot(w, png));
    // CU770_SCREENSHOTS=DIR keeps the picture, for a person to look at.
    if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
        QImage(QString::fromStdString(png)).save(QString::fromStdString(std::string(dir) + "/createl.png"));
    w.Unload();
}

// The file name the window proposes is replaced by the name a clerk types after a click anywhere
// in its box, never appended to ("TCU1FORN2021"); the supply is then written under that name.
TEST(CreatelQt, ANameTypedAfterAClickReplacesTheOneProposed) {
    SchermoTelematico s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("createl", [](ui::Driver& d) {
        ASSERT_EQ(d.box("tx", 6).text(), "TCU1");
        d.clickIn(d.box("tx", 6), 0.9);
        d.type("FORN2021");
        EXPECT_EQ(d.box("tx", 6).text(), "FORN2021");
        d.click("Command2");
    });
    runner.onModal("createl", [](ui::Driver& d) { d.click("Command3"); });
    runner.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico", ui::mb::OK);
    runner.expect(reportCreato, "rp2020", ui::mb::OK);
    mostraCatena(s.m, "createl");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    std::string file;
    EXPECT_FALSE(s.files.readAll(dati + "\\FORN2021", file));
    EXPECT_EQ(file.size() % 1900, 0u);
    EXPECT_FALSE(s.files.exists(dati + "\\TCU1"));
}

TEST(CreatelQt, ARunThatEndsOpensTheWindowAgain) {
    SchermoTelematico s;
    QtScriptRunner runner(s.desktop);
    int riaperta = 0;
    runner.onModal("createl", [](ui::Driver& d) {
        EXPECT_EQ(d.box("tx", 6).text(), "TCU1");
        d.click("Command2");
    });
    runner.onModal("createl", [&riaperta](ui::Driver& d) {
        ++riaperta;
        EXPECT_EQ(d.box("tx", 1).text(), "N");
        d.click("Command3");
    });
    runner.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico", ui::mb::OK);
    runner.expect(reportCreato, "rp2020", ui::mb::OK);
    ASSERT_TRUE(s.m.finestre.esiste("createl"));
    mostraCatena(s.m, "createl");
    EXPECT_EQ(riaperta, 1);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    std::string file;
    EXPECT_FALSE(s.files.readAll(dati + "\\TCU1", file));
    EXPECT_EQ(file.size(), 4u * 1900) << "records A, B, D and Z";
    EXPECT_TRUE(s.desktop.forms().empty()) << "no window of the run is left";
}

// A certification whose date fields hold no day of the calendar, or a frontispiece whose dates do
// not, stops the run with a box naming the employee (or the frontispiece) and the field, and the
// supply is not made: every file of the root as it was. Before, the date went into the file as
// stored and the run said "Memorizazione regolarmente effettuata...".
TEST(CreatelQt, ADateOfNoCalendarStopsTheRunNamingThePayeeAndTheField) {
    struct Caso {
        int posizione;  // in the employee's record, or (negative) in the frontispiece's
        const char* data;
        const char* avviso;
    };
    const Caso casi[] = {
        {1826, "31022021",
         "Dipendente BIANCHI LUCA del record 1 dell'archivio dipendenti, Data iscrizione al fondo: data non "
         "valida (31022021)"},
        {300, "1/2/2021",
         "Dipendente BIANCHI LUCA del record 1 dell'archivio dipendenti, Data inizio rapporto: data non "
         "valida "
         "(1/2/2021)"},
        {3893, "29022021",
         "Dipendente BIANCHI LUCA del record 1 dell'archivio dipendenti, Inizio rapporto (TFR): data non "
         "valida (29022021)"},
        {-237, "1/2/2021", "Frontespizio della CU, Data Consegna CU: data non valida (1/2/2021)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.avviso);
        SchermoTelematico s;
        std::string dipendente(6000, ' ');
        const auto metti = [](std::string& r, int posizione, const std::string& t) {
            r.replace(static_cast<std::size_t>(posizione - 1), t.size(), t);
        };
        metti(dipendente, 1, "$BNCLCU75M10F205P");
        metti(dipendente, 18, "BIANCHI");
        metti(dipendente, 42, "LUCA");
        metti(dipendente, 67, "10081975");
        metti(dipendente, 300, "01012020");
        std::string frontespizio = s.leggi(dati + "\\FCU1.020");
        metti(c.posizione > 0 ? dipendente : frontespizio, std::abs(c.posizione), c.data);
        s.scrivi(dati + "\\DCU1.020", dipendente);
        s.scrivi(dati + "\\FCU1.020", frontespizio);
        const Istantanea prima = istantanea(s.root.path());
        QtScriptRunner runner(s.desktop);
        runner.onModal("createl", [](ui::Driver& d) {
            d.click("Command2");
            d.click("Command3");
        });
        runner.expect(c.avviso, "Accesso", ui::mb::OK);
        mostraCatena(s.m, "createl");
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        EXPECT_EQ(istantanea(s.root.path()), prima);
    }
}

// The commitment's date is a date box of the window, used where the frontispiece holds none: a
// date typed with separators is sent as the date it names (record B, positions 429 to 436), and one
// that is no date ("31/02/2021") is refused on leaving the box and by "Elabora", naming the box, and
// no supply is made. A frontispiece's own date that is no date ("31/02/20") is the one the run would
// send: the box only shows it, and the run stops on it, naming the frontispiece.
TEST(CreatelQt, TheCommitmentDateBoxTakesADateWholeOrRefusesIt) {
    {
        SchermoTelematico s;
        std::string frontespizio = s.leggi(dati + "\\FCU1.020");
        frontespizio.replace(223, 8, "        ");
        s.scrivi(dati + "\\FCU1.020", frontespizio);
        const Istantanea prima = istantanea(s.root.path());
        QtScriptRunner runner(s.desktop);
        runner.onModal("createl", [&](ui::Driver& d) {
            d.clickIn(d.box("tx", 9), 0.5);
            d.key('A', ui::shift::Ctrl);
            d.type("31/02/2021");
            runner.expect("Data Impegno: data non valida (31/02/2021)", "Creazione Telematico", ui::mb::OK);
            d.key(ui::key::Tab);
            EXPECT_TRUE(d.box("tx", 9).hasFocus());
            runner.expect("Data Impegno: data non valida (31/02/2021)", "Creazione Telematico", ui::mb::OK);
            d.click("Command2");
            EXPECT_TRUE(d.box("tx", 9).hasFocus());
            EXPECT_EQ(istantanea(s.root.path()), prima) << "no supply";
            d.key('A', ui::shift::Ctrl);
            d.type("1.3.2021");
            d.key(ui::key::Tab);
            EXPECT_EQ(d.box("tx", 9).text(), "01032021");
            runner.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico", ui::mb::OK);
            runner.expect(reportCreato, "rp2020", ui::mb::OK);
            d.click("Command2");
        });
        runner.onModal("createl", [](ui::Driver& d) { d.click("Command3"); });
        mostraCatena(s.m, "createl");
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        const std::string file = s.leggi(dati + "\\TCU1");
        ASSERT_GE(file.size(), 2u * 1900);
        EXPECT_EQ(file.substr(1900, 1), "B");
        EXPECT_EQ(file.substr(1900 + 428, 8), "01032021") << "record B, positions 429 to 436";
    }
    {
        SchermoTelematico s;
        std::string frontespizio = s.leggi(dati + "\\FCU1.020");
        frontespizio.replace(223, 8, "31/02/20");
        s.scrivi(dati + "\\FCU1.020", frontespizio);
        const Istantanea prima = istantanea(s.root.path());
        QtScriptRunner runner(s.desktop);
        runner.onModal("createl", [&](ui::Driver& d) {
            EXPECT_TRUE(d.box("tx", 9).locked());
            EXPECT_EQ(d.box("tx", 9).text(), "31/02/20");
            runner.expect("Frontespizio della CU, Data impegno: data non valida (31/02/20)", "Accesso",
                          ui::mb::OK);
            d.click("Command2");
            d.click("Command3");
        });
        mostraCatena(s.m, "createl");
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        EXPECT_EQ(istantanea(s.root.path()), prima) << "no supply";
    }
}

// "Tipo Impegno" and "Data Impegno" are read by the run only where the frontispiece holds no
// commitment type or date (each reads as 0). Where it holds one, the box only shows it: it is locked
// on the screen, typing there changes nothing, and the supply sends the frontispiece's, record B at
// 428 (the type) and 429 to 436 (the date). Where it holds none, the type box takes 1 or 2 only,
// refusing any other value when it is left and at "Elabora", and nothing is written; 2 and a date
// typed go into record B. Before, "5" and a date were taken in either case, and dropped by the run
// where the frontispiece had its own.
TEST(CreatelQt, TheCommitmentBoxesAreUsedOnlyWithoutTheFrontispiecesAndTakeTheirList) {
    auto recordB = [](SchermoTelematico& s) {
        const std::string file = s.leggi(dati + "\\TCU1");
        return file.size() >= 2 * 1900 ? file.substr(1900, 1900) : std::string();
    };
    {
        SchermoTelematico s;  // the frontispiece's commitment: type 1, date 15032021
        QtScriptRunner runner(s.desktop);
        runner.onModal("createl", [&](ui::Driver& d) {
            for (int i : {8, 9}) {
                SCOPED_TRACE(i);
                ui::TextBox& box = d.box("tx", i);
                EXPECT_TRUE(box.locked());
                EXPECT_TRUE(s.sembraBloccato(box));
                d.clickIn(box, 0.5);
                d.key('A', ui::shift::Ctrl);
                d.type(i == 8 ? "5" : "01012021");
            }
            EXPECT_EQ(d.box("tx", 8).text(), "1");
            EXPECT_EQ(d.box("tx", 9).text(), "15032021");
            d.click("Command2");
        });
        runner.onModal("createl", [](ui::Driver& d) { d.click("Command3"); });
        runner.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico", ui::mb::OK);
        runner.expect(reportCreato, "rp2020", ui::mb::OK);
        mostraCatena(s.m, "createl");
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        const std::string b = recordB(s);
        ASSERT_EQ(b.substr(0, 1), "B");
        EXPECT_EQ(b.substr(427, 9), "115032021") << "record B, positions 428 to 436";
    }
    {
        SchermoTelematico s;
        std::string frontespizio = s.leggi(dati + "\\FCU1.020");
        frontespizio.replace(222, 9, std::string(9, ' '));  // no commitment type nor date
        s.scrivi(dati + "\\FCU1.020", frontespizio);
        const Istantanea prima = istantanea(s.root.path());
        QtScriptRunner runner(s.desktop);
        runner.onModal("createl", [&](ui::Driver& d) {
            EXPECT_FALSE(s.sembraBloccato(d.box("tx", 8)));
            EXPECT_FALSE(s.sembraBloccato(d.box("tx", 9)));
            d.clickIn(d.box("tx", 8), 0.5);
            d.key('A', ui::shift::Ctrl);
            d.type("5");
            runner.expect("Tipo Impegno: valore non ammesso (5), indicare 1 o 2", "Creazione Telematico",
                          ui::mb::OK);
            d.key(ui::key::Tab);
            EXPECT_TRUE(d.box("tx", 8).hasFocus());
            runner.expect("Tipo Impegno: valore non ammesso (5), indicare 1 o 2", "Creazione Telematico",
                          ui::mb::OK);
            d.click("Command2");
            EXPECT_EQ(istantanea(s.root.path()), prima) << "no supply";
            d.key('A', ui::shift::Ctrl);
            d.type("2");
            d.clickIn(d.box("tx", 9), 0.5);
            d.key('A', ui::shift::Ctrl);
            d.type("1/3/2021");
            runner.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico", ui::mb::OK);
            runner.expect(reportCreato, "rp2020", ui::mb::OK);
            d.click("Command2");
        });
        runner.onModal("createl", [](ui::Driver& d) { d.click("Command3"); });
        mostraCatena(s.m, "createl");
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        const std::string b = recordB(s);
        ASSERT_EQ(b.substr(0, 1), "B");
        EXPECT_EQ(b.substr(427, 9), "201032021") << "record B, positions 428 to 436";
    }
}

// The self-employed supply the same way: a payee whose birth date is no day of the calendar stops
// the run naming the payee and the field, and nothing is written.
TEST(CreatelQt, TheSelfEmployedSupplyRefusesABirthDateOfNoCalendar) {
    Schermo s;
    s.m.anno = "2020";
    s.m.finestre.registra("createl2", [](Modulo& mod) { return std::make_unique<createl2>(mod); });
    s.scrivi("c:\\disco.ute", "D:        ");
    s.scrivi("D:\\vrel\\dcu.dat", "$7");
    s.scrivi(autonomi_fixture::fcu, autonomi_fixture::frontespizio().s + autonomi_fixture::tabella());
    s.scrivi(autonomi_fixture::acu, autonomi_fixture::verdi().a(67, "31041970").s);
    const Istantanea prima = istantanea(s.root.path());
    QtScriptRunner runner(s.desktop);
    runner.onModal("createl2", [](ui::Driver& d) {
        d.click("Command2");
        d.click("Command3");
    });
    runner.expect(
        "Percipiente VERDI LUIGI del record 1 dell'archivio lavoratori autonomi, Data di nascita: data non "
        "valida "
        "(31041970)",
        "Accesso", ui::mb::OK);
    mostraCatena(s.m, "createl2");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(istantanea(s.root.path()), prima);
}

// Stored bytes and amounts through both supplies on the screen: a byte the Agency's files do not
// carry, or an amount the fiscal pages' rule does not take whole, stops the run with one box naming
// the payee and the field, and every file of the root stays as it was; an accented name and an
// amount the Italian way go out as upper-case ASCII and as the figure stored.
TEST(CreatelQt, StoredBytesAndAmountsOnTheScreen) {
    struct Caso {
        std::size_t posizione;  // in the payee's record (fields 1 to 22 at the same places in both)
        std::string testo;
        std::string box;  // the start of the box ("" for a run that writes its file)
    };
    const Caso casi[] = {
        {20, "\x7F", "Carattere non ammesso (codice 127) nel campo DA002002, posizione "},
        {20, "\xA0", "Carattere non ammesso (codice 160) nel campo DA002002, posizione "},
        {234, "1E3         ", "Percettore "},
        {234, "-50         ", "Percettore "},
        {234, "12,50       ", ""},
    };
    struct Supply {
        const char* finestra;
        std::string archivio, file, importo;
    };
    const Supply supplies[] = {{"createl", dati + "\\DCU1.020", dati + "\\TCU1", "DB001001"},
                               {"createl2", autonomi_fixture::acu, dati + "\\CUA721", "AU001004"}};
    for (const Supply& f : supplies) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(f.finestra) + " " + c.testo);
            SchermoTelematico s;
            std::string record;
            if (std::string(f.finestra) == "createl2") {
                s.m.finestre.registra("createl2",
                                      [](Modulo& mod) { return std::make_unique<createl2>(mod); });
                s.scrivi("D:\\vrel\\dcu.dat", "$7");
                s.scrivi(autonomi_fixture::fcu,
                         autonomi_fixture::frontespizio().s + autonomi_fixture::tabella());
                record = autonomi_fixture::verdi().a(42, "NICCOL\xD2").s;
            } else {
                record = s.leggi(f.archivio);
                record.replace(17, 7, "BIANCHI");
                record.replace(41, 7, "niccol\xF2");
            }
            record.replace(c.posizione - 1, c.testo.size(), c.testo);
            s.scrivi(f.archivio, record);
            const Istantanea prima = istantanea(s.root.path());
            QtScriptRunner runner(s.desktop);
            if (!c.box.empty()) {
                // The window stays open after a stop: the clerk closes it.
                runner.onModal(f.finestra, [](ui::Driver& d) {
                    d.click("Command2");
                    d.click("Command3");
                });
                runner.answer(ui::mb::OK);
            } else {
                runner.onModal(f.finestra, [](ui::Driver& d) { d.click("Command2"); });
                runner.onModal(f.finestra, [](ui::Driver& d) { d.click("Command3"); });
                runner.answer(ui::mb::OK);
                runner.answer(ui::mb::OK);
            }
            mostraCatena(s.m, f.finestra);
            EXPECT_EQ(runner.pendingAnswers(), 0u);
            ASSERT_FALSE(runner.boxes().empty());
            const std::string testo = runner.boxes().front().text;
            if (!c.box.empty()) {
                EXPECT_EQ(testo.rfind(c.box, 0), 0u) << testo;
                if (c.posizione == 234) {
                    EXPECT_NE(testo.find("importo non valido in \"" + f.importo + "\": " + trim(c.testo)),
                              std::string::npos)
                        << testo;
                }
                EXPECT_EQ(runner.boxes().front().title, "Accesso");
                EXPECT_EQ(istantanea(s.root.path()), prima);
                continue;
            }
            EXPECT_EQ(testo, "Memorizazione regolarmente effettuata...");
            std::string file;
            ASSERT_FALSE(s.files.readAll(f.file, file));
            // Record D carries the given name as "NICCOLO'" and the record after it point 1 as
            // stored, each block at 24 characters from position 90.
            auto valore = [&file](char tipo, const std::string& codice) {
                for (std::size_t r = 0; r + 1900 <= file.size(); r += 1900) {
                    if (file[r] != tipo) continue;
                    for (std::size_t p = r + 89; p + 24 <= r + 1889; p += 24)
                        if (file.substr(p, 8) == codice) return file.substr(p + 8, 16);
                }
                return std::string("none");
            };
            EXPECT_EQ(valore('D', "DA002003"), "NICCOLO'        ");
            EXPECT_EQ(valore(std::string(f.finestra) == "createl" ? 'G' : 'H', f.importo),
                      "           12,50");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
