// The three frontispiece pages handing over to one another on the real screen (Qt's offscreen
// platform): page 1 opened from the main window's menu, on to the intermediary and quadro CT pages
// and back again, each page shown in the place of the one it follows, with real mouse events;
// every page closed along the way goes without harm to the one that follows.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "app/registro.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "recordfiles/testo.h"
#include "schermo.h"
#include "shell/catena.h"
#include "shell/frmMain.h"
#include "ui/keys.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

struct SchermoFrontespizio : Schermo {
    SchermoFrontespizio() {
        registraFinestre(m.finestre);
        EXPECT_FALSE(files.makeFolders("d:\\vrel\\vr770\\2020\\DATI"));
        EXPECT_FALSE(files.makeFolders("d:\\vrel\\tabcom"));
        scrivi("c:\\disco.ute", "D:");
        scrivi("d:\\vrel\\dcu.dat", "$7");
        scrivi(cu_fixture::file("FCU", 7), cu_fixture::record1("ROSSI", "MARIO").replace(200, 1, "X"));
        // What the main window sets at start, for the pages opened without it.
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
    }
};

// Lets the desktop delete the windows of the pages that were closed.
void assesta() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Each page shown modally in its turn, one open at a time: the menu opens page 1, avanti and
// indietro lead on and back, and the last indietro returns to the main window.
TEST(PagineQt, ThePagesHandOverToOneAnother) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    std::vector<std::string> aperte;
    const auto passo = [&](const char* bottone) {
        return [&aperte, &s, bottone](ui::Driver& p) {
            // One page of the chain open at a time.
            for (const char* nome : {"bascu", "inter", "quact"}) {
                if (nome != p.form().name()) {
                    EXPECT_EQ(s.desktop.loadedForm(nome), nullptr) << nome;
                }
            }
            aperte.push_back(p.form().name());
            p.click(bottone);
        };
    };
    runner.onModal("bascu", passo("avanti"));
    runner.onModal("inter", passo("avanti"));
    runner.onModal("quact", passo("indietro"));
    runner.onModal("inter", passo("indietro"));
    runner.onModal("bascu", passo("indietro"));
    d.menu("frontespizio");
    assesta();
    EXPECT_EQ(aperte, (std::vector<std::string>{"bascu", "inter", "quact", "inter", "bascu"}));
    for (const char* nome : {"bascu", "inter", "quact"})
        EXPECT_EQ(s.desktop.loadedForm(nome), nullptr) << nome;
    EXPECT_TRUE(principale.loaded());
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    principale.Unload();
}

// Paging between the first two pages again and again: each showing of a page runs at the same
// depth of event loops as the first, so no round trip leaves a modal loop open beneath the next.
TEST(PagineQt, PagingBackAndForthKeepsTheStackOfLoopsFlat) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    std::vector<int> livelli;
    const auto vai = [&livelli](const char* bottone) {
        return [&livelli, bottone](ui::Driver& p) {
            livelli.push_back(QThread::currentThread()->loopLevel());
            p.click(bottone);
        };
    };
    for (int giro = 0; giro < 5; ++giro) {
        runner.onModal("bascu", vai("avanti"));
        runner.onModal("inter", vai("indietro"));
    }
    runner.onModal("bascu", vai("indietro"));
    d.menu("frontespizio");
    assesta();
    EXPECT_EQ(QThread::currentThread()->loopLevel(), 0);
    ASSERT_EQ(livelli.size(), 11u);
    for (int livello : livelli) EXPECT_EQ(livello, livelli.front());
    EXPECT_EQ(s.desktop.loadedForm("inter"), nullptr);
    EXPECT_EQ(s.desktop.loadedForm("bascu"), nullptr);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    principale.Unload();
}

// A clerk's page 1 with two CUs on the root, CU 1 current: clicking into the CU code box and typing
// another code changes nothing there (the box only shows the CU; it is chosen with "Cerca CU"), and
// each "conferma" writes the page into CU 1's file, which stays current; CU 2's frontispiece is
// never touched. Before, typing 2 and saving made CU 2 current, and typing 1 back and saving wrote
// CU 1's agent over CU 2's record 1.
TEST(PagineQt, TheCodeBoxShowsTheCUAndASaveNeverReachesAnother) {
    SchermoFrontespizio s;
    s.scrivi("d:\\vrel\\dcu.dat", "$1");
    const std::string secondo = cu_fixture::record1("BIANCHI", "LUCA");
    s.scrivi(cu_fixture::file("FCU", 1), cu_fixture::record1("ROSSI", "MARIO"));
    s.scrivi(cu_fixture::file("FCU", 2), secondo);
    QtScriptRunner runner(s.desktop);
    runner.onModal("bascu", [&](ui::Driver& p) {
        ui::TextBox& codice = p.box("Tx", 47);
        EXPECT_EQ(codice.text(), "1");
        p.clickIn(codice, 0.5);
        p.type("2");
        EXPECT_EQ(codice.text(), "1");
        EXPECT_EQ(s.testo(codice), "1") << "the screen shows it too";
        p.clickIn(p.box("Tx", 12), 0.5);
        p.type("VERDI");
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.clickIn(codice, 0.2);
        p.key(ui::key::Back);
        p.type("1");
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.closeBox();
    });
    mostraCatena(s.m, "bascu");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(s.m.codcu, "1");
    EXPECT_EQ(s.leggi("d:\\vrel\\dcu.dat"), "$1");
    EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 2)), secondo) << "CU 2 untouched";
    const std::string primo = s.leggi(cu_fixture::file("FCU", 1));
    EXPECT_EQ(primo.substr(20, 5), "ROSSI");
    EXPECT_EQ(primo.substr(144, 24), pad("VERDI", 24));
}

// The province of the fiscal domicile typed "rm" is shown and saved in capitals (field 29 of record
// 1, position 275).
TEST(PagineQt, TheProvinceTakesCapitals) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("bascu", [&](ui::Driver& p) {
        p.clickIn(p.box("Tx", 29), 0.5);
        p.type("rm");
        EXPECT_EQ(p.box("Tx", 29).text(), "RM");
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.closeBox();
    });
    mostraCatena(s.m, "bascu");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 7)).substr(274, 2), "RM");
}

// The intermediary page on the real screen: a box that holds a value selects it when a click or
// Tab enters it, so that what is typed replaces it ("Tipo Fornitore" 10 becomes 20, not a refused
// key; the e-mail a new address, not one appended to the old), a key the full box refuses says so
// in the status bar, and every box shows its own help text, never another window's.
TEST(PagineQt, TheIntermediaryPageTakesWholeValuesAndShowsItsOwnHelp) {
    SchermoFrontespizio s;
    std::string r1 = cu_fixture::record1("ROSSI", "MARIO");
    r1.replace(204, 2, "10");
    r1.replace(329, 12, "3339876543  ");
    r1.replace(342, 15, "inter@studio.it");
    s.scrivi(cu_fixture::file("FCU", 7), r1);
    s.m.codcu = "7";
    s.m.avviso = " Nome del dipendente (24 caratteri)";  // left by another window
    QtScriptRunner runner(s.desktop);
    runner.onModal("inter", [&](ui::Driver& p) {
        const auto barra = [&p] { return p.form().statusBar()->text(); };
        ui::TextBox& fornitore = p.box("Tx", 19);
        p.clickIn(fornitore, 0.9);
        EXPECT_EQ(barra(), " Tipo Fornitore");
        p.type("20");
        EXPECT_EQ(fornitore.text(), "20");
        p.type("3");
        EXPECT_EQ(fornitore.text(), "20");
        EXPECT_NE(barra().find("al massimo 2 caratteri"), std::string::npos) << barra();
        p.key(ui::key::Tab);  // into the mobile number, which holds one
        EXPECT_EQ(barra(), " Cellulare Intermediario");
        p.type("3471111111");
        p.clickIn(p.box("Tx", 41), 0.3);
        EXPECT_EQ(barra(), " Email Intermediario");
        p.type("nuovo@pec.it");
        p.clickIn(p.box("Tx", 18), 0.5);
        EXPECT_EQ(barra(), " Codice Intermediario: premere il pulsante per cercarlo");
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.closeBox();
    });
    mostraCatena(s.m, "inter");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    const std::string r = s.leggi(cu_fixture::file("FCU", 7));
    EXPECT_EQ(r.substr(204, 2), "20");
    EXPECT_EQ(r.substr(329, 12), pad("3471111111", 12));
    EXPECT_EQ(r.substr(342, 45), pad("nuovo@pec.it", 45));
}

// The clerk types "Data impegno" on the intermediary page and leaves it with Tab, which lands on
// the page button back to page 1, and presses Enter: before, the page went back at once and the
// date was lost. Now it asks first: Annulla stays on the page with the date, No goes back without
// it, Si saves it (field 22 of record 1, position 224, as ggmmaaaa) and goes back. A page the clerk
// did not change goes back without a question.
TEST(PagineQt, EnterOnAPageButtonKeepsTheEditsOrAsks) {
    struct Caso {
        const char* digitata;  // "" for none
        std::vector<int> risposte;
        const char* memorizzata;
    };
    const Caso casi[] = {
        {"", {}, "        "},
        {"01/02/2021", {ui::mb::Cancel, ui::mb::No}, "        "},
        {"01/02/2021", {ui::mb::Cancel, ui::mb::Yes}, "01022021"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.digitata) + " " + std::to_string(c.risposte.size()));
        SchermoFrontespizio s;
        std::string r1 = s.leggi(cu_fixture::file("FCU", 7));
        r1.replace(223, 8, "        ");
        s.scrivi(cu_fixture::file("FCU", 7), r1);
        s.m.codcu = "7";
        QtScriptRunner runner(s.desktop);
        bool tornata = false;
        runner.onModal("inter", [&](ui::Driver& p) {
            ui::TextBox& data = p.box("Tx", 22);
            p.clickIn(data, 0.5);
            p.type(c.digitata);
            p.key(ui::key::Tab);
            EXPECT_EQ(p.form().activeControl(), &p.at("indietro"));
            for (int risposta : c.risposte) {
                runner.expect("Memorizzare le modifiche prima di cambiare pagina?", "rp2020", risposta);
                if (risposta == ui::mb::Yes) runner.expect("Memorizzazione effettuata", "rp2020");
                p.key(ui::key::Return);
                if (risposta == ui::mb::Cancel) {
                    EXPECT_TRUE(p.form().loaded()) << "Annulla stays";
                    EXPECT_EQ(data.text(), "01022021");
                    EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 7)), r1) << "nothing written";
                }
            }
            if (c.risposte.empty()) p.key(ui::key::Return);
        });
        runner.onModal("bascu", [&](ui::Driver& p) {
            tornata = true;
            p.closeBox();
        });
        mostraCatena(s.m, "inter");
        assesta();
        EXPECT_TRUE(tornata) << "Enter on the page button went back to page 1";
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 7)).substr(223, 8), c.memorizzata);
    }
}

// "Tipo comunicazione" typed 0, then Tab: the focus goes into the combo that shows the type's
// description, where a letter typed changes nothing (before, "S" made "NormaleS"); the screen shows
// the description in a list that cannot be typed into, and F9 stores the code (field 1, position 2).
TEST(PagineQt, AComboThatShowsADescriptionIsNotTypedInto) {
    SchermoFrontespizio s;
    s.m.codcu = "7";
    QtScriptRunner runner(s.desktop);
    runner.onModal("bascu", [&](ui::Driver& p) {
        p.clickIn(p.box("Tx", 1), 0.5);
        p.key('A', ui::shift::Ctrl);
        p.type("0");
        p.key(ui::key::Tab);
        auto& combo = p.as<ui::ComboBox>("tipocom");
        ASSERT_EQ(p.form().activeControl(), &combo);
        EXPECT_EQ(combo.text(), "Normale");
        p.type("S");
        EXPECT_EQ(combo.text(), "Normale");
        auto* w = qobject_cast<QComboBox*>(s.desktop.widgetOf(combo));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isEditable());
        EXPECT_EQ(w->currentIndex(), -1);
        EXPECT_EQ(w->placeholderText(), QString("Normale")) << "the screen shows the description";
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.key(ui::key::F9);
        p.closeBox();
    });
    mostraCatena(s.m, "bascu");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 7)).substr(1, 1), "0");
}

// The intermediary page as it opens: "Cerca Intermediario" stands on the row of the intermediary's
// code, between its box and the name, and not on the row of the CU's code.
TEST(PagineQt, TheIntermediarySearchStandsOnTheRowOfItsCode) {
    SchermoFrontespizio s;
    s.m.codcu = "7";
    QtScriptRunner runner(s.desktop);
    runner.onModal("inter", [&](ui::Driver& p) {
        auto posto = [&](ui::Control& c) {
            const QWidget* w = s.desktop.widgetOf(c);
            return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        };
        const QRect cerca = posto(p.at("Command3")), codice = posto(p.box("Tx", 18)),
                    nome = posto(p.box("Tx", 0)), cu = posto(p.box("Tx", 1));
        EXPECT_TRUE(cerca.top() <= codice.center().y() && codice.center().y() <= cerca.bottom())
            << "not on the row of Codice Intermediario";
        EXPECT_GT(cerca.left(), codice.right());
        EXPECT_LT(cerca.right(), nome.left());
        EXPECT_FALSE(cerca.top() <= cu.center().y() && cu.center().y() <= cerca.bottom())
            << "on the row of Codice CU";
        p.closeBox();
    });
    mostraCatena(s.m, "inter");
    EXPECT_EQ(runner.pendingScripts(), 0u);
}

// Page 1 on the real screen: the agent's name beside its boxes follows them, also after the save
// of a new CU ("Nuova Certificazione" no longer once a surname is saved); the role's text beside
// "Codice carica" follows the code, chosen or typed.
TEST(PagineQt, TheDescriptionsOfPageOneFollowTheirCodes) {
    SchermoFrontespizio s;
    s.scrivi(cu_fixture::file("FCU", 7), "$" + std::string(1199, ' ') + "$320  50  100 ");
    QtScriptRunner runner(s.desktop);
    runner.onModal("bascu", [&](ui::Driver& p) {
        EXPECT_EQ(p.box("Text1").text(), "Nuova Certificazione");
        p.clickIn(p.box("Tx", 5), 0.5);
        p.type("ROSSI COSTRUZIONI");
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        EXPECT_EQ(p.box("Text1").text(), pad("ROSSI COSTRUZIONI", 24) + " " + std::string(24, ' '));
        EXPECT_EQ(s.testo(p.box("Text1")), p.box("Text1").text());
        runner.onModal("scrol", [](ui::Driver& l) {
            l.choose(l.as<ui::ListBox>("List1"), 14);
            l.click("Command3");
        });
        p.click("Command2");
        EXPECT_EQ(p.box("carica").text(), "Liquidatore di pubblica amministrazione");
        p.clickIn(p.box("Tx", 10), 0.5);
        p.type("01");
        EXPECT_EQ(p.box("carica").text(), "Rappresentante legale o di fatto");
        EXPECT_EQ(s.testo(p.box("carica")), "Rappresentante legale o di fatto");
        p.closeBox();
    });
    mostraCatena(s.m, "bascu");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
}

// The boxes of page 1 that only show a text (the agent's name, the activity's and the role's
// descriptions beside their codes) look locked, take no typing, and Tab passes them by: from the
// role's code straight to its search button. The record keeps the code (positions 132 and 133).
// Before, the role's text took the focus and ignored what was typed.
TEST(PagineQt, TheDescriptionsOfPageOneLookLockedAndTabPassesThemBy) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("bascu", [&](ui::Driver& p) {
        for (const char* nome : {"Text1", "ateco", "carica"})
            EXPECT_TRUE(s.sembraBloccato(p.box(nome))) << nome;
        EXPECT_FALSE(s.sembraBloccato(p.box("Tx", 10)));
        p.clickIn(p.box("Tx", 10), 0.5);
        p.type("01");
        EXPECT_EQ(p.box("carica").text(), "Rappresentante legale o di fatto");
        p.key(ui::key::Tab);
        EXPECT_EQ(p.form().activeControl(), p.form().find("Command2"));
        p.key(ui::key::Tab, ui::shift::Shift);
        EXPECT_TRUE(p.box("Tx", 10).hasFocus());
        p.clickIn(p.box("carica"), 0.5);
        p.type("ALTRO");
        EXPECT_EQ(s.testo(p.box("carica")), "Rappresentante legale o di fatto");
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.closeBox();
    });
    mostraCatena(s.m, "bascu");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 7)).substr(131, 2), "01");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
