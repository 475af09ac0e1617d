// The two transmission-commitment letters: ImpeCU with its own "Cerca CU" and the current-CU file,
// Impe77 filled at its opening from records 1 and 3 of the frontispiece and the intermediary
// table; their boxes, their keys, and the one page each prints over "impegno.pdf", judged by
// pdftotext and qpdf.

#include "prints/impegno.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../m770/frontespizio770.h"
#include "ambiente.h"
#include "app/registro.h"
#include "giudici.h"
#include "guasti.h"
#include "modelli.h"
#include "prints/stampa.h"
#include "recordfiles/archivi.h"

namespace {

using namespace m770_test;

const std::string cartellaModelli = "D:\\vrel\\vr770\\2020\\";
const std::string uscita = "D:\\vrel\\vr770\\2020\\impt.pdf";
const std::string soggetti = "D:\\vrel\\tabcom\\SOGGETO";
const std::string avvisoIntermediario = "Contrllare Dati intermediario";
const std::string contribuente = "Predisposta dal contribuente";
const std::string trasmittente = "Predisposta dal sogg. trasmittente";
// Record 2 whole, so that record 3 follows at its place.
const std::string tabella2 = blanks(tabella14, 1200);

// One record of the intermediary table: surname at 20, first name at 44.
std::string soggetto(const std::string& cognome, const std::string& nome) {
    return payees_test::record({{1, "$"}, {4, "CFSOGGETTO000001"}, {20, cognome}, {44, nome}}, 500);
}

// Record 1 of CU n: the agent's names, fiscal code, intermediary number and fiscal code, and the
// commitment type and date of the CU frontispiece.
std::string agente(const std::string& intermediario, const std::string& tipo, const std::string& data,
                   const std::string& cognome = "ALFA BETA SRL", const std::string& nome = "  DIVISIONE") {
    return frontespizio({{1, "$"},
                         {4, "01234567890"},
                         {21, cognome},
                         {45, nome},
                         {203, intermediario},
                         {207, "BNCLCU75M52F205X"},
                         {223, tipo},
                         {224, data}});
}
// Record 3 with the 770 commitment type and date.
std::string impegno770(const std::string& tipo, const std::string& data) {
    return record3({{246, tipo}, {248, data}});
}

struct ImpegnoTest : ::testing::Test {
    testing_support::Ambiente a;
    void SetUp() override {
        avvia(a);
        registraFinestre(a.m.finestre);
        testing_support::scriviModelli(a, cartellaModelli, {"impegno"});
        // Intermediaries 1 to 7; 2 to 6 unused.
        std::string t = soggetto("  PRIMO", "STUDIO");
        for (int n = 2; n <= 6; ++n) t += std::string(500, ' ');
        a.scrivi(soggetti, t + soggetto("  BIANCHI   ", "LUCA"));
    }
    std::unique_ptr<ui::Form> apri(const std::string& nome) {
        auto w = a.m.finestre.crea(nome, a.m);
        EXPECT_TRUE(w);
        a.desktop.open(*w);
        return w;
    }
    // "Cerca CU" in an open ImpeCU, choosing line i (from 0) of the list.
    void cerca(ui::Driver& d, int i) {
        a.desktop.onModal("scrol", scegli(i));
        d.click("Command10");
    }
    std::vector<std::string> boxes(ui::Form& w) {
        std::vector<std::string> t;
        for (int i = 1; i <= 7; ++i) t.push_back(dynamic_cast<ui::TextBox&>(*w.find("Tx", i)).text());
        return t;
    }
};

TEST_F(ImpegnoTest, ImpeCUOpensEmptyAndItsPickMakesTheCUCurrent) {
    cu(a, 3, "ROSSI", "MARIO");
    a.scrivi(file("FCU", 7), agente("7 ", "1", "15032021"));
    cu(a, 123, "VERDI", "");
    a.scrivi(dcuDat, "$123");
    a.scrivi("c:\\disco.ute", "D:        ");
    a.m.codcu = "123";
    auto w = apri("ImpeCU");
    EXPECT_EQ(w->caption(), "Impegno alla presentazione telematica");
    EXPECT_EQ(boxes(*w), std::vector<std::string>(7));
    EXPECT_EQ(a.m.codcu, "123") << "the current-CU file is not read";
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(dynamic_cast<ui::TextBox&>(*w->find("Tx", i)).locked()) << i;

    std::vector<std::string> righe;
    a.desktop.onModal("scrol", [&righe](ui::Driver& s) {
        righe = s.as<ui::ListBox>("List1").items();
        scegli(1)(s);
    });
    a.desktop.open(*w).click("Command10");
    ASSERT_EQ(righe.size(), 3u);
    // The code, two blanks, a blank, field 5 and field 6 (24 each) with a blank between.
    EXPECT_EQ(righe[1], "7   " + blanks("ALFA BETA SRL", 24) + " " + blanks("  DIVISIONE", 24));
    EXPECT_EQ(righe[1].size(), 53u);
    EXPECT_EQ(a.leggi(dcuDat), "$7");
    EXPECT_EQ(a.m.codcu, "7");
    EXPECT_EQ(a.m.denominazione, "ALFA BETA SRL DIVISIONE");
    EXPECT_EQ(a.m.campo[46], " ") << "field 46 one character wide";
    EXPECT_EQ(a.m.campo[3], blanks("01234567890", 16));
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(ImpegnoTest, ImpeCUCancelAndCloseBoxChangeNothing) {
    a.scrivi(file("FCU", 7), agente("7 ", "1", "15032021"));
    cu(a, 9, "NERI", "");
    auto w = apri("ImpeCU");
    ui::Driver& d = a.desktop.open(*w);
    cerca(d, 0);
    const std::vector<std::string> prima = boxes(*w);
    ASSERT_EQ(prima[2], "ALFA BETA SRL DIVISIONE" + std::string(13, ' '));
    const std::string file = a.leggi(dcuDat);
    ASSERT_EQ(file, "$7");

    const std::vector<ui::Script> modi = {
        [](ui::Driver& s) {
            s.choose(s.as<ui::ListBox>("List1"), 1);
            s.click("Command1");  // Annulla
        },
        [](ui::Driver& s) {
            s.choose(s.as<ui::ListBox>("List1"), 1);
            s.closeBox();
        },
        // Confirming without a click in this showing: the list asks for one, then its close box.
        [](ui::Driver& s) {
            s.click("Command3");
            s.closeBox();
        },
    };
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    for (const ui::Script& s : modi) {
        a.desktop.onModal("scrol", s);
        d.click("Command10");
        EXPECT_EQ(boxes(*w), prima);
        EXPECT_EQ(a.leggi(dcuDat), file);
        EXPECT_EQ(a.m.codcu, "7");
    }
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// The same frontispiece through both windows: ImpeCU takes the commitment from record 1, Impe77
// from record 3; each time the other record holds a decoy.
TEST_F(ImpegnoTest, BothWindowsShowTheCommitmentAndTheIntermediary) {
    struct Caso {
        const char* intermediario;  // field 18
        const char* tipo;
        const char* data;
        const char* avviso;  // the box shown first, nullptr: none
        std::string tx1;
        std::string tx6, tx7;
        int volte = 1;  // how many times it is shown
    };
    const std::string bianchi = "BIANCHI LUCA" + std::string(16, ' ');
    const std::string primo = "PRIMO STUDIO" + std::string(14, ' ');
    const std::string vuoto(21, ' ');
    const Caso casi[] = {
        {"7 ", "1", "15032021", nullptr, bianchi, contribuente, "15/03/2021"},
        // Unreadable, after a read of intermediary 7 on the same channel: blank, not that name.
        {"-1", "2", "31122020",
         "Errore di lettura tipo  63 nel file binario D:\\vrel\\tabcom\\SOGGETO al record  -1", vuoto,
         trasmittente, "31/12/2020", 2},  // the record layer's box for its positioning and its read
        {"07", "2", "        ", nullptr, bianchi, trasmittente, "  /  /    "},
        {"0 ", " ", "15032021", avvisoIntermediario.c_str(), primo, contribuente, "15/03/2021"},
        {"  ", "A", "1503", avvisoIntermediario.c_str(), primo, contribuente, "15/03/    "},
        // Past the table's end: said so, as a missing table is.
        {"50", "0", "31122020",
         "Tabella incompleta: il file D:\\vrel\\tabcom\\SOGGETO non contiene l'intermediario 50", vuoto,
         contribuente, "31/12/2020"},
    };
    for (const Caso& c : casi) {
        for (const char* finestra : {"ImpeCU", "Impe77"}) {
            SCOPED_TRACE(std::string(finestra) + " intermediary \"" + c.intermediario + "\" type \"" +
                         c.tipo + "\"");
            const bool cu = std::string(finestra) == "ImpeCU";
            a.scrivi(file("FCU", 7),
                     cu ? agente(c.intermediario, c.tipo, c.data) + tabella2 + impegno770("2", "01012000")
                        : agente(c.intermediario, "2", "01012000") + tabella2 + impegno770(c.tipo, c.data));
            a.scrivi(dcuDat, "$7");
            for (int n = 0; c.avviso && n < c.volte; ++n) a.desktop.expect(c.avviso, titolo);
            std::unique_ptr<ui::Form> w;
            if (cu) {
                w = apri("ImpeCU");
                cerca(a.desktop.open(*w), 0);
            } else {
                w = apri("Impe77");
            }
            const std::string agenteNome =
                cu ? "ALFA BETA SRL DIVISIONE" + std::string(13, ' ') : "ALFA BETA SRL DIVISIONE";
            EXPECT_EQ(boxes(*w), (std::vector<std::string>{c.tx1, "BNCLCU75M52F205X", agenteNome,
                                                           blanks("01234567890", 16), c.tipo, c.tx6, c.tx7}));
            EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
            w->Unload();
        }
    }
}

TEST_F(ImpegnoTest, Impe77ReadsTheFixedYearFolderAndBlanksARecordThreeNeverSaved) {
    // A file of records 1 and 2 only: no record 3, the commitment boxes blank.
    a.scrivi(file("FCU", 7), agente("7 ", "2", "15032021", "  ROSSI  ", "  MARIO  ") + tabella14);
    a.scrivi(dcuDat, "$7");
    a.m.anno = "2019";
    auto w = apri("Impe77");
    EXPECT_EQ(boxes(*w), (std::vector<std::string>{"BIANCHI LUCA" + std::string(16, ' '), "BNCLCU75M52F205X",
                                                   "ROSSI MARIO", blanks("01234567890", 16), " ",
                                                   contribuente, "  /  /    "}));
    EXPECT_EQ(a.m.anno, "2020");
    EXPECT_EQ(a.m.codcu, "7");
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(dynamic_cast<impegno::finestraImpegno&>(*w).fileStampa(), uscita);
}

TEST_F(ImpegnoTest, EnterUpAndEntryInTheBoxes) {
    a.scrivi(file("FCU", 7), agente("7 ", "1", "15032021") + tabella2 + impegno770("1", "15032021"));
    a.scrivi(dcuDat, "$7");
    for (const char* finestra : {"ImpeCU", "Impe77"}) {
        SCOPED_TRACE(finestra);
        const bool cu = std::string(finestra) == "ImpeCU";
        auto w = apri(finestra);
        ui::Driver& d = a.desktop.open(*w);
        if (cu) cerca(d, 0);
        struct Passo {
            int da, tasto, a;
        };
        const Passo passi[] = {{7, ui::key::Return, 1}, {1, ui::key::Up, 1},   {5, ui::key::Up, 4},
                               {5, ui::key::Return, 6}, {3, ui::key::Down, 3}, {2, ui::key::Return, 3}};
        for (const Passo& p : passi) {
            d.focus(d.box("Tx", p.da));
            d.key(p.tasto);
            EXPECT_TRUE(d.box("Tx", p.a).hasFocus()) << p.da << " key " << p.tasto << " to " << p.a;
        }
        // Entering the agent's name: ImpeCU trims it and selects it all, Impe77 leaves it.
        d.focus(d.box("Tx", 4));
        d.focus(d.box("Tx", 1));
        const ui::TextBox& nome = d.box("Tx", 1);
        EXPECT_EQ(nome.text(), cu ? "BIANCHI LUCA" : "BIANCHI LUCA" + std::string(16, ' '));
        EXPECT_EQ(nome.selLength(), cu ? 12 : 0);
        d.type("Z");  // locked
        EXPECT_EQ(nome.text().substr(0, 7), "BIANCHI");
        // Esc closes every file and the window.
        impostaCanale(a.m, 3, "D:\\vrel\\qualcosa", 10);
        EXPECT_TRUE(apriArchivio(a.m));
        d.key(ui::key::Escape);
        EXPECT_FALSE(w->loaded());
        EXPECT_FALSE(a.m.file[3]);
        EXPECT_FALSE(a.esiste(uscita));
    }
}

// One print of an open window: its button, then the window has closed.
void stampa(ui::Driver& d, ui::Form& w) {
    d.click("Command1");
    EXPECT_FALSE(w.loaded());
}

void inPosizione(const std::vector<giudici::Parola>& p, const char* parola, double x, double y) {
    EXPECT_TRUE(giudici::inPosizione(p, 1, parola, x, y, 10))
        << "\"" << parola << "\" expected at " << x << "/" << y << ", found at"
        << giudici::doveSta(p, 1, parola, 10);
}

// The seven texts both letters draw at x 1.1: the intermediary, the letter's literal (its first
// word), the commitment type, the intermediary's fiscal code, the agent and its fiscal code, the
// date.
void sette(const std::vector<giudici::Parola>& p, const char* letterale, const char* data) {
    const struct {
        const char* parola;
        double y;
    } righe[] = {{"BIANCHI", 4.2}, {letterale, 5.9},      {"Predisposta", 6.7}, {"BNCLCU75M52F205X", 5.0},
                 {"ALFA", 9.2},    {"01234567890", 10.0}, {data, 14.7}};
    for (const auto& r : righe) inPosizione(p, r.parola, 1.1, r.y);
}

TEST_F(ImpegnoTest, TheCULetterIsOnePageOfTenTextsInTheTablesOrder) {
    a.scrivi(file("FCU", 7), agente("7 ", "2", "15032021"));
    auto w = apri("ImpeCU");
    ui::Driver& d = a.desktop.open(*w);
    cerca(d, 0);
    stampa(d, *w);
    const std::string pdf = a.host(uscita);
    EXPECT_TRUE(giudici::QpdfCheck(pdf));
    EXPECT_EQ(giudici::pagine(pdf), 1);
    EXPECT_EQ(giudici::testiPagina(pdf, 1),
              (std::vector<std::string>{"BIANCHI LUCA" + std::string(16, ' '),
                                        "Certificazione Unica 2021 - Anno d'imposta 2020", trasmittente,
                                        "BNCLCU75M52F205X", "ALFA BETA SRL DIVISIONE" + std::string(13, ' '),
                                        blanks("01234567890", 16), "15/03/2021", "X", "X", "X"}));
    EXPECT_NE(giudici::testoPagina(pdf, 1).find("MODELLO impegno"), std::string::npos) << "over its model";
    const auto p = giudici::parole(pdf);
    sette(p, "Certificazione", "15/03/2021");
    for (double y : {15.95, 16.8, 19.8}) inPosizione(p, "X", 1.37, y);
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita});
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(ImpegnoTest, The770LetterIsOnePageOfSevenTextsInTheFixedFolder) {
    a.scrivi("c:\\disco.ute", "E:        ");
    const std::string e770 = "E:\\vrel\\vr770\\2020\\";
    a.scrivi("E:\\vrel\\dcu.dat", "$7");
    a.scrivi(e770 + "dati\\FCU7.020", agente("7 ", "1", "01012000") + tabella2 + impegno770("1", "28022021"));
    a.scrivi("E:\\vrel\\tabcom\\SOGGETO", a.leggi(soggetti));
    testing_support::scriviModelli(a, e770, {"impegno"});
    for (int volta = 1; volta <= 2; ++volta) {  // the second print overwrites the first
        auto w = apri("Impe77");
        stampa(a.desktop.open(*w), *w);
    }
    const std::string pdf = a.host(e770 + "impt.pdf");
    EXPECT_TRUE(giudici::QpdfCheck(pdf));
    EXPECT_EQ(giudici::pagine(pdf), 1);
    EXPECT_EQ(giudici::testiPagina(pdf, 1),
              (std::vector<std::string>{
                  "BIANCHI LUCA" + std::string(16, ' '),
                  "Dichiarazione Sostituti d'Imposta - Modello 770/2021 - Anno d'imposta 2020", contribuente,
                  "BNCLCU75M52F205X", "ALFA BETA SRL DIVISIONE", blanks("01234567890", 16), "28/02/2021"}));
    sette(giudici::parole(pdf), "Dichiarazione", "28/02/2021");
    EXPECT_EQ(a.programs.opened, (std::vector<std::string>{e770 + "impt.pdf", e770 + "impt.pdf"}));
}

TEST_F(ImpegnoTest, AnEmptyCULetterStillCarriesItsLiteralsAndMarks) {
    auto w = apri("ImpeCU");
    stampa(a.desktop.open(*w), *w);
    const std::string testo = giudici::testoPagina(a.host(uscita), 1);
    EXPECT_NE(testo.find("Certificazione Unica 2021 - Anno d'imposta 2020"), std::string::npos);
    const auto p = giudici::parole(a.host(uscita));
    for (double y : {15.95, 16.8, 19.8}) inPosizione(p, "X", 1.37, y);
    EXPECT_FALSE(a.esiste(dcuDat));
}

TEST_F(ImpegnoTest, ALockedOutputFileOrAMissingModelIsToldInABox) {
    a.scrivi(file("FCU", 7), agente("7 ", "1", "15032021") + tabella2 + impegno770("1", "15032021"));
    a.scrivi(dcuDat, "$7");
    // An output file held by another program (a folder in its way): a box, no viewer.
    a.cartella(uscita);
    for (const char* finestra : {"ImpeCU", "Impe77"}) {
        a.desktop.expect(stampa::testoFileNonScritto(uscita), titolo);
        auto w = apri(finestra);
        stampa(a.desktop.open(*w), *w);
    }
    EXPECT_TRUE(a.programs.opened.empty());
    // Without its model the page is printed all the same, and the box names the file.
    std::filesystem::remove(a.host(uscita));
    static_cast<void>(
        a.files.remove(cartellaModelli + "impegno.pdf"));  // a failure shows in the checks that follow
    a.desktop.expect(stampa::testoModelliMancanti(cartellaModelli, {"impegno.pdf"}), titolo);
    auto w = apri("Impe77");
    stampa(a.desktop.open(*w), *w);
    EXPECT_EQ(giudici::testiPagina(a.host(uscita), 1).size(), 7u);
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita});
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// Without the intermediary table both letters say so, in the box the choosers show for a missing
// table, at the filling of the boxes; the intermediary's name is blank, as for a record past the
// table's end, and the letter is printed. Nothing makes the table.
TEST_F(ImpegnoTest, AMissingIntermediaryTableIsToldAndTheNameIsBlank) {
    a.scrivi(file("FCU", 7), agente("7 ", "1", "15032021") + tabella2 + impegno770("1", "15032021"));
    a.scrivi(dcuDat, "$7");
    static_cast<void>(a.files.remove(soggetti));  // a failure shows in the checks that follow
    for (const char* finestra : {"ImpeCU", "Impe77"}) {
        SCOPED_TRACE(finestra);
        a.programs.opened.clear();
        a.desktop.expect("Tabella mancante: il file D:\\vrel\\tabcom\\SOGGETO non esiste", titolo);
        auto w = apri(finestra);
        ui::Driver& d = a.desktop.open(*w);
        if (std::string(finestra) == "ImpeCU") cerca(d, 0);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(d.box("Tx", 1).text(), std::string(21, ' '));
        stampa(d, *w);
        EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita});
        EXPECT_FALSE(a.esiste(soggetti));
    }
}

// Boxes filled from an archive that could not be opened (a folder in its place, which holds for
// root too) are not printed: the print shows the prints' box naming it, after the record layer's
// boxes at the filling, and the earlier letter stays byte for byte with nothing beside it. The
// frontispiece of ImpeCU goes once "Cerca CU" has listed it.
TEST_F(ImpegnoTest, ALetterFromAnArchiveThatCannotBeOpenedIsNotPrinted) {
    const std::string fcu = file("FCU", 7);
    a.scrivi(fcu, agente("7 ", "1", "15032021") + tabella2 + impegno770("1", "15032021"));
    a.scrivi(dcuDat, "$7");
    const struct Caso {
        const char* finestra;
        std::string archivio;
        int boxLivello;     // the boxes shown before the print's own
        std::string detto;  // the archive as the box names it
    } casi[] = {{"ImpeCU", soggetti, 1, soggetti},
                {"Impe77", soggetti, 1, soggetti},
                {"ImpeCU", fcu, 2, fcu},
                {"Impe77", fcu, 2, "D:\\vrel\\vr770\\2020\\dati\\FCU7.020"}};  // its fixed folder
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " " + c.archivio);
        const bool cu = std::string(c.finestra) == "ImpeCU";
        {
            auto w = apri(c.finestra);
            ui::Driver& d = a.desktop.open(*w);
            if (cu) cerca(d, 0);
            stampa(d, *w);
        }
        ASSERT_TRUE(giudici::QpdfCheck(a.host(uscita)));
        const std::string bytes = a.leggi(c.archivio);
        if (!cu || c.archivio == soggetti) inCartella(a, c.archivio);
        const std::size_t giaMostrate = a.desktop.boxes().size();
        a.programs.opened.clear();
        for (int i = 0; i < c.boxLivello; ++i) a.desktop.answer(ui::mb::OK);
        a.desktop.expect(stampa::testoArchivioIlleggibile(c.detto), titolo);
        auto w = apri(c.finestra);
        ui::Driver& d = a.desktop.open(*w);
        if (cu) {
            a.desktop.onModal("scrol", [&](ui::Driver& s) {
                inCartella(a, c.archivio);
                scegli(0)(s);
            });
            d.click("Command10");
        }
        const auto prima = testing_support::istantanea(a.root.path());
        stampa(d, *w);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(a.desktop.boxes().size() - giaMostrate, static_cast<std::size_t>(c.boxLivello + 1));
        EXPECT_TRUE(a.programs.opened.empty());
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima) << "the earlier letter as it was";
        std::filesystem::remove(a.host(c.archivio));
        a.scrivi(c.archivio, bytes);
    }
}

}  // namespace
