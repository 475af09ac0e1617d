// The three CU print windows on the real screen (Qt's offscreen platform): each at its size, with its
// boxes shown holding the proposals of the load, and a screenshot; the days a clerk types on the
// fiscal page, printed.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "../giudici.h"
#include "../schermo_qt.h"
#include "controllo_finestre.h"
#include "modelli.h"
#include "qt_script_runner.h"
#include "shell/catena.h"

namespace {

using namespace testing_support;
using schermo_qt::Schermo;

// The model pages of the CU prints in the 2020 folder, and the program's folder where the prints
// go; whether both are in place.
bool modelliStampe(Schermo& s) {
    scriviModelli(s, "D:\\vrel\\vr770\\2020\\",
                  {"cuo1021", "cuo2021", "cus1021", "cus7021", "cuo4021", "cuo5021", "cuo6021", "cuo7021",
                   "cuo8021", "cuo9021", "cuo10021", "cuo11021", "cuo12021"});
    return !s.files.makeFolders(s.files.programFolder());
}

// CU 7's employee archive: BIANCHI, in use, alone.
void dipendenteBianchi(Schermo& s) {
    std::string dipendente(6000, ' ');
    dipendente.replace(0, 1, "$");
    dipendente.replace(1, 16, "BNCNNA80E41L219K");
    dipendente.replace(17, 7, "BIANCHI");
    s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\DCU7.020", dipendente);
}

TEST(StampaQt, EachPrintWindowAtItsSizeWithItsBoxes) {
    struct Caso {
        const char* nome;
        const char* titolo;
        int altezza;  // twips
        const char* al;
        const char* quarto;  // nullptr: no fourth box
    };
    const Caso casi[] = {{"stordn", "Stampa Certificazione Ordinaria", 8385, "25", nullptr},
                         {"stsint", "Stampa Certificazione dipendenti", 9600, "25", "N"},
                         {"stlau", "Stampa Certificazione Autonomi", 9105, "12", "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Schermo s;
        auto w = s.m.finestre.crea(c.nome, s.m);
        ASSERT_TRUE(w);
        s.desktop.show(*w);
        QWidget* finestra = s.desktop.windowOf(*w);
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->windowTitle().toStdString(), c.titolo) << "the print's heading, as its title";
        // At its size, or as much wider as the agent's longest name needs, and no more.
        EXPECT_EQ(finestra->height(), (c.altezza + 7) / 15);
        EXPECT_GE(finestra->width(), (8415 + 7) / 15);
        for (const std::string& d : difettiDiMisura(s.desktop, *w, finestra->size())) ADD_FAILURE() << d;
        auto testo = [&](int i) {
            auto* box = qobject_cast<QLineEdit*>(s.desktop.widgetOf(*w->find("Tx", i)));
            EXPECT_NE(box, nullptr);
            EXPECT_TRUE(box && box->isVisible());
            return box ? box->text().toStdString() : std::string();
        };
        EXPECT_EQ(testo(1), "1");
        EXPECT_EQ(testo(2), c.al);
        EXPECT_EQ(testo(3), "28022021");
        if (c.quarto) {
            EXPECT_EQ(testo(4), c.quarto);
        } else {
            EXPECT_EQ(w->find("Tx", 4), nullptr);
        }
        s.fotografa(*w, c.nome);
        w->Unload();
    }
}

// A clerk types 366 days for the employment deductions on fiscal page 1 (2020 has 366 days) and
// saves with F9; the ordinary print carries, in point 6, the 365 days the supply sends: a year
// counts at most 365 days for the deduction.
TEST(StampaQt, TheDaysTypedOnTheFiscalPageArePrintedAsTheSupplySendsThem) {
    Schermo s;
    s.m.disco = "D:";
    s.m.estensione = ".020";
    s.m.codcu = "7";
    s.m.denominazione = "ROSSI";
    dipendenteBianchi(s);
    ASSERT_TRUE(modelliStampe(s));
    QtScriptRunner runner(s.desktop);
    runner.onModal("datifiscali1", [](ui::Driver& d) {
        d.clickIn(d.box("Tx", 6), 0.5);
        d.type("366");
        d.key(ui::key::F9);
        d.click("esci");
    });
    mostraCatena(s.m, "datifiscali1");
    std::string dcu;
    ASSERT_FALSE(s.files.readAll("D:\\vrel\\vr770\\2020\\DATI\\DCU7.020", dcu));
    EXPECT_EQ(dcu.substr(293, 3), "366") << "stored as typed";
    runner.onModal("stordn", [](ui::Driver& d) {
        d.click("Command1");
        d.click("Esci");
    });
    ASSERT_TRUE(s.m.finestre.esiste("stordn"));
    mostraCatena(s.m, "stordn");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.boxes().size(), 0u);
    std::filesystem::path pdf;
    ASSERT_FALSE(s.files.map("c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", pdf));
    const auto p = giudici::parole(pdf.string());
    constexpr int fiscale1 = 3;  // after the agent's page and the certificate's first page
    EXPECT_TRUE(giudici::inPosizione(p, fiscale1, "365", 8.9, 5.3, 10))
        << giudici::doveSta(p, fiscale1, "365", 10);
    for (const auto& w : p) EXPECT_NE(w.testo, "366") << "page " << w.pagina;
}

// The frontispiece stores no count yet ("0": its page 1 was never saved after the records were
// made); a clerk prints the ordinary CU of the employees and the self-employed CU with its
// frontispiece. The first page of each states the certificates the print holds: the records in use
// with a fiscal code of the range, not the stored count, nor the records skipped (one not in use,
// one without a code).
TEST(StampaQt, TheFrontispieceStatesTheCertificatesThePrintHolds) {
    constexpr double cm = 28.346457;
    struct Caso {
        const char* finestra;
        const char* archivio;
        int lunghezza;
        int campoTotale;  // the frontispiece field of the count: 14 at 193, 15 at 197
        const char* pdf;
        const char* al;
        const char* contati;
    };
    const Caso casi[] = {
        {"stordn", "DCU7.020", 6000, 193, "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", "9", "3"},
        {"stordn", "DCU7.020", 6000, 193, "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", "2", "1"},
        {"stlau", "ACU7.020", 800, 197, "c:\\vrel\\vr770\\2020\\rp2021-7.pdf", "9", "3"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " to " + c.al);
        Schermo s;
        std::string fcu(1200, ' ');
        fcu.replace(0, 1, "$");
        fcu.replace(20, 5, "ROSSI");
        fcu.replace(192, 8, "0   0   ");  // fields 14 and 15: no count stored
        s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", fcu + "$3" + "25  " + "12  " + "0   ");
        auto record = [&](const char* segno, const char* codice) {
            std::string r(static_cast<std::size_t>(c.lunghezza), ' ');
            r.replace(0, 1, segno);
            r.replace(1, std::string_view(codice).size(), codice);
            return r;
        };
        s.scrivi(std::string("D:\\vrel\\vr770\\2020\\DATI\\") + c.archivio,
                 record("$", "BNCNNA80E41L219K") + record(" ", "VRDNNA81E41L219X") + record("$", "") +
                     record("$", "NRENNA82E41L219Y") + record("$", "RSSMRA80A01H501U"));
        ASSERT_TRUE(modelliStampe(s));
        QtScriptRunner runner(s.desktop);
        runner.onModal(c.finestra, [&c](ui::Driver& d) {
            // Each box selects what it holds when it takes the focus: the typing replaces it.
            d.focus(d.box("Tx", 2));
            d.type(c.al);
            if (d.form().find("Tx", 4)) {
                d.focus(d.box("Tx", 4));
                d.type("1");  // the ordinary model, with the frontispiece
            }
            d.click("Command1");
        });
        mostraCatena(s.m, c.finestra);
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.boxes().size(), 0u);
        std::filesystem::path pdf;
        ASSERT_FALSE(s.files.map(c.pdf, pdf));
        const auto p = giudici::parole(pdf.string());
        // Str's blank before the number, at size 10 in Courier.
        const double x = 5.4 + 0.6 * 10 / cm;
        EXPECT_TRUE(giudici::inPosizione(p, 1, c.contati, x, 12.9, 10))
            << giudici::doveSta(p, 1, c.contati, 10);
        EXPECT_FALSE(giudici::inPosizione(p, 1, "0", x, 12.9, 10)) << "the count stored";
        EXPECT_NE(giudici::testoPagina(pdf.string(), 1).find(c.contati), std::string::npos);
    }
}

// The certificate date of the print window is a date box: "20-3-2021" typed there is printed as
// the date it names, 20 03 2021 in the certificate's date boxes (before, "20 -3    -202"), and
// "31/02/2021" is refused when the box is left and again by the print, which prints nothing.
TEST(StampaQt, TheCertificateDateIsTakenAsADateOrRefused) {
    Schermo s;
    s.m.disco = "D:";
    s.m.estensione = ".020";
    s.m.codcu = "7";
    dipendenteBianchi(s);
    ASSERT_TRUE(modelliStampe(s));
    const std::string pdf = "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf";
    QtScriptRunner runner(s.desktop);
    runner.onModal("stordn", [&](ui::Driver& d) {
        d.clickIn(d.box("Tx", 3), 0.5);
        d.key('A', ui::shift::Ctrl);
        d.type("31/02/2021");
        runner.expect("Data rilascio: data non valida (31/02/2021)", "rp2020", ui::mb::OK);
        d.key(ui::key::Tab);
        EXPECT_TRUE(d.box("Tx", 3).hasFocus());
        // The click on the print button leaves the box: refused again, and nothing printed.
        runner.expect("Data rilascio: data non valida (31/02/2021)", "rp2020", ui::mb::OK);
        d.click("Command1");
        EXPECT_FALSE(s.files.exists(pdf)) << "nothing printed";
        d.key('A', ui::shift::Ctrl);
        d.type("20-3-2021");
        d.key(ui::key::Tab);
        EXPECT_EQ(d.box("Tx", 3).text(), "20032021");
        d.click("Command1");
    });
    mostraCatena(s.m, "stordn");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    // The agent's name the pages' captions show from then on: without the fields' padding.
    ASSERT_FALSE(s.m.denominazione.empty());
    EXPECT_EQ(s.m.denominazione.find("  "), std::string::npos) << s.m.denominazione;
    std::filesystem::path percorso;
    ASSERT_FALSE(s.files.map(pdf, percorso));
    const auto p = giudici::parole(percorso.string());
    constexpr int certificato = 2;  // after the agent's page
    EXPECT_TRUE(giudici::inPosizione(p, certificato, "20", 4.7, 16.8, 10))
        << giudici::doveSta(p, certificato, "20", 10);
    for (const char* parola : {"03", "2021"})
        EXPECT_NE(giudici::doveSta(p, certificato, parola, 10), "") << parola;
    for (const auto& w : p)
        EXPECT_EQ(w.testo.find('-'), std::string::npos) << w.testo << " page " << w.pagina;
}

// CU 7's self-employed archive: VERDI in use; a record not in use; one in use whose fiscal code
// begins with nine blanks.
void autonomiVerdi(Schermo& s) {
    auto record = [](const char* segno, const char* codice) {
        std::string r(800, ' ');
        r.replace(0, 1, segno);
        r.replace(1, std::string_view(codice).size(), codice);
        return r;
    };
    s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\ACU7.020",
             record("$", "VRDLGU70C15F205J") + record(" ", "RSSMRA80A01H501U") + record("$", ""));
}

// The output file of each print window of CU 7.
std::string filePdf(const std::string& finestra) {
    if (finestra == "stordn") return "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf";
    if (finestra == "stsint") return "c:\\vrel\\vr770\\2020\\cus2021-7.pdf";
    return "c:\\vrel\\vr770\\2020\\rp2021-7.pdf";
}

// A clerk types into a print window a range that is no pair of record numbers, or in the fourth
// box a value its help does not list: leaving the box refuses it, naming the box, and so does the
// print button, which prints nothing; the earlier print stays as it was and no viewer starts.
// Before, "-3" in "Al record" and "9" in "Tipologia" made a one-page blank PDF and "x" in "Dal
// record" printed every record.
TEST(StampaQt, ARangeOrAChoiceOutsideItsHelpIsRefusedAndNothingIsPrinted) {
    struct Caso {
        const char* finestra;
        int box;
        const char* digitato;
        const char* rifiuto;
    };
    const Caso casi[] = {
        {"stlau", 2, "-3",
         "Al record: numero di record non valido (-3), indicare un numero intero da 1 in su"},
        {"stlau", 1, "x",
         "Dal record: numero di record non valido (x), indicare un numero intero da 1 in su"},
        {"stlau", 4, "9", "Tipologia: valore non ammesso (9), indicare 0 o 1"},
        {"stlau", 4, "01", "Tipologia: valore non ammesso (01), indicare 0 o 1"},
        {"stsint", 4, "X", "Stampa scelte: valore non ammesso (X), indicare N o S"},
        {"stsint", 1, "2,5",
         "Dal record: numero di record non valido (2,5), indicare un numero intero da 1 in su"},
        {"stordn", 1, "0",
         "Dal record: numero di record non valido (0), indicare un numero intero da 1 in su"},
        {"stordn", 2, "", "Al record: manca il numero di record, indicare un numero intero da 1 in su"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " Tx(" + std::to_string(c.box) + ") \"" + c.digitato + "\"");
        Schermo s;
        dipendenteBianchi(s);
        autonomiVerdi(s);
        ASSERT_TRUE(modelliStampe(s));
        const std::string pdf = filePdf(c.finestra);
        s.scrivi(pdf, "la stampa di prima");
        QtScriptRunner runner(s.desktop);
        runner.onModal(c.finestra, [&](ui::Driver& d) {
            d.focus(d.box("Tx", c.box));
            if (*c.digitato) {
                d.type(c.digitato);
            } else {
                d.key(ui::key::Delete);
            }
            runner.expect(c.rifiuto, "rp2020", ui::mb::OK);
            d.key(ui::key::Tab);
            EXPECT_TRUE(d.box("Tx", c.box).hasFocus()) << "back in the box refused";
            // The print button leaves the box: refused again, and nothing printed.
            runner.expect(c.rifiuto, "rp2020", ui::mb::OK);
            d.click("Command1");
            EXPECT_TRUE(d.form().loaded()) << "the window stays, for another value";
            d.key(ui::key::Escape);
        });
        mostraCatena(s.m, c.finestra);
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        std::string dopo;
        ASSERT_FALSE(s.files.readAll(pdf, dopo));
        EXPECT_EQ(dopo, "la stampa di prima");
        EXPECT_TRUE(s.programs.opened.empty());
    }
}

// A range of record numbers that holds no certificate to print (the first above the last, records
// not in use or without a fiscal code) says "Nessuna certificazione" and writes nothing, where it
// made a blank page announced as a print; the window stays, and the range typed next prints.
TEST(StampaQt, ARangeWithoutACertificateSaysSoAndWritesNothing) {
    Schermo s;
    autonomiVerdi(s);
    ASSERT_TRUE(modelliStampe(s));
    const std::string pdf = filePdf("stlau");
    QtScriptRunner runner(s.desktop);
    runner.onModal("stlau", [&](ui::Driver& d) {
        struct Range {
            const char* dal;
            const char* al;
        };
        for (const Range r : {Range{"4", "2"}, Range{"2", "3"}, Range{"4", "12"}}) {
            SCOPED_TRACE(std::string(r.dal) + " - " + r.al);
            d.focus(d.box("Tx", 1));
            d.type(r.dal);
            d.focus(d.box("Tx", 2));
            d.type(r.al);
            runner.expect(std::string("Nessuna certificazione da stampare dal record ") + r.dal +
                              " al record " + r.al + ": la stampa non e' stata eseguita",
                          "rp2020", ui::mb::OK);
            d.click("Command1");
            EXPECT_TRUE(d.form().loaded());
            EXPECT_FALSE(s.files.exists(pdf)) << "nothing written";
            EXPECT_TRUE(s.programs.opened.empty());
        }
        d.focus(d.box("Tx", 1));
        d.type("1");
        d.focus(d.box("Tx", 2));
        d.type("3");
        d.click("Command1");
    });
    mostraCatena(s.m, "stlau");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(runner.boxes().size(), 3u);
    EXPECT_EQ(s.programs.opened, std::vector<std::string>{pdf});
    std::filesystem::path percorso;
    ASSERT_FALSE(s.files.map(pdf, percorso));
    EXPECT_EQ(giudici::pagine(percorso.string()), 2) << "cus1021 and cus7021 of the one certificate";
    EXPECT_NE(giudici::testoPagina(percorso.string(), 1).find("VRDLGU70C15F205J"), std::string::npos);
}

// A CU whose every text field is full: record 1 of the frontispiece, the employee and the
// self-employed record each filled to its width with digits (as wide as any character in Courier,
// and numbers to the fields read as numbers), the quadro CT marked at position 201 and a delivery
// date at 237, so that the print takes it. Every page of the three prints has each text in its
// room: no character of the print stands over another, as mupdf reads them back. Before, the
// agent's 35-character e-mail ran 20 points into the ATECO code at 16.5 cm on every certificate.
TEST(StampaQt, NoTextOfAFullCertificateRunsIntoTheNext) {
    struct Caso {
        const char* finestra;
        const char* quarto;  // nullptr: no fourth box
        int pagine;
    };
    const Caso casi[] = {{"stordn", nullptr, 14}, {"stsint", "S", 8}, {"stlau", "1", 3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        Schermo s;
        std::string fcu(1200, '8');
        fcu.replace(0, 1, "$");
        fcu.replace(200, 1, "X");         // the quadro CT
        fcu.replace(236, 8, "28022021");  // the delivery date
        s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", fcu + "$3" + "1   " + "1   " + "0   ");
        s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\DCU7.020", "$" + std::string(5999, '8'));
        s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\ACU7.020", "$" + std::string(799, '8'));
        ASSERT_TRUE(modelliStampe(s));
        scriviModelli(s, "D:\\vrel\\vr770\\2020\\",
                      {"cus2021", "cus3021", "cus4021", "cus5021", "cus6021", "cus9021", "cus10021"});
        QtScriptRunner runner(s.desktop);
        runner.onModal(c.finestra, [&c](ui::Driver& d) {
            if (c.quarto) {
                d.focus(d.box("Tx", 4));
                d.type(c.quarto);
            }
            d.click("Command1");
        });
        mostraCatena(s.m, c.finestra);
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.boxes().size(), 0u);
        std::filesystem::path pdf;
        ASSERT_FALSE(s.files.map(filePdf(c.finestra), pdf));
        EXPECT_EQ(giudici::pagine(pdf.string()), c.pagine);
        const auto cc = giudici::caratteri(pdf.string());
        EXPECT_GT(cc.size(), 500u);
        const std::vector<std::string> sopra = giudici::sovrapposizioni(cc, "Courier");
        EXPECT_TRUE(sopra.empty()) << sopra.size() << " overlaps, the first: " << sopra.front();
    }
}

// The help a print window shows is its own: a clerk leaves the short CU's print on its fourth box
// (" N = No     S = Si" in the status bar) and opens the self-employed print, which opens with the
// focus in "Dal record" and its help, not the other window's. The agent's name above the range
// only shows: it looks locked and Tab passes it by, both ways. Before, the window opened with the
// focus in the agent's name and the other window's help.
TEST(StampaQt, APrintWindowOpensOnItsFirstRecordBoxWithItsOwnHelp) {
    Schermo s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("stsint", [&](ui::Driver& d) {
        d.focus(d.box("Tx", 4));
        EXPECT_EQ(d.form().statusBar()->text(), " N = No     S = Si");
        d.key(ui::key::Escape);
    });
    runner.onModal("stlau", [&](ui::Driver& d) {
        EXPECT_TRUE(d.box("Tx", 1).hasFocus());
        EXPECT_EQ(d.form().statusBar()->text(), " Digitare n.record del 1^ percipiente ");
        EXPECT_TRUE(s.sembraBloccato(d.box("Tx", 0)));
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(s.sembraBloccato(d.box("Tx", i))) << i;
        d.key(ui::key::Tab, ui::shift::Shift);
        EXPECT_EQ(d.form().activeControl(), d.form().find("Esci")) << "the agent's name passed by";
        d.key(ui::key::Tab);
        EXPECT_TRUE(d.box("Tx", 1).hasFocus());
        d.key(ui::key::Escape);
    });
    mostraCatena(s.m, "stsint");
    mostraCatena(s.m, "stlau");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.boxes().size(), 0u);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
