// The section windows and pages on the real screen (Qt's offscreen platform): each opened through
// the registry, the data windows showing employee record 1, with a screenshot; datibonus with real
// keys, its boxes taking no more than their fields' widths; the record box with the four digits of
// a capacity; the key filter of the tax-assistance pages with real keys.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <string>
#include <vector>

#include "app/registro.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/catena.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";

// CU 7 with 3 employee records; record 1 holds a value in each window's first box.
struct SchermoSezioni : Schermo {
    SchermoSezioni() {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi(dati + "\\FCU7.020", "$" + std::string(1199, ' ') + "$33   50  100 ");
        std::string dcu(3 * 6000, ' ');
        dcu.replace(0, 1, "$");
        dcu.replace(17, 5, "ROSSI");
        dcu.replace(41, 5, "MARIO");
        dcu.replace(299, 8, "01012020");  // start of the employment
        dcu.replace(3024, 1, "X");        // spouse
        dcu.replace(3288, 6, "MAT123");   // INPS number
        dcu.replace(3351, 4, "1000");     // collaborator's compensation
        dcu.replace(518, 4, "1234");      // IRPEF balance withheld by the tax assistance
        dcu.replace(813, 3, "567");       // the advance of the municipal surcharge
        scrivi(dati + "\\DCU7.020", dcu);
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
    }
    // A window of the registry, shown modelessly.
    std::unique_ptr<ui::Form> mostra(const std::string& nome) {
        auto w = m.finestre.crea(nome, m);
        if (w) desktop.show(*w);
        return w;
    }
};

TEST(SezioniQt, EachWindowOpensOnRecordOne) {
    struct Finestra {
        const char* nome;
        int box;
        const char* testo;
    };
    const Finestra finestre[] = {{"datiprev", 1, "MAT123      "},
                                 {"datiprevco", 2, "1000        "},
                                 {"familiari", 1, "X"},
                                 {"datibonus", 2, "        "},
                                 {"annotazioni", 1, "ROSSI                   "},
                                 {"asfiscale1", 3, "1234        "},
                                 {"asfiscale2", 2, "567         "},
                                 {"asfiscale3", 1, ""},
                                 {"asfiscale4", 0, ""},
                                 {"tfr1", 1, ""},
                                 {"tfr2", 0, ""},
                                 {"tfr3", 19, ""},
                                 {"tfr4", 23, ""}};
    SchermoSezioni s;
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        auto w = s.mostra(f.nome);
        ASSERT_TRUE(w);
        QtDriver d(s.desktop, *w);
        EXPECT_EQ(s.testo(d.at("Tx", f.box)), f.testo);
        s.foto(*w, f.nome);
        w->Unload();
    }
}

TEST(SezioniQt, DatibonusSavesWhatRealKeysType) {
    SchermoSezioni s;
    auto w = s.mostra("datibonus");
    QtDriver d(s.desktop, *w);
    EXPECT_EQ(s.testo(d.at("reco")), "1");
    d.focus(d.at("Tx", 3));
    d.type("36599");
    EXPECT_EQ(s.testo(d.at("Tx", 3)), "365");
    d.key(ui::key::F9);
    EXPECT_EQ(s.leggi(dati + "\\DCU7.020").substr(293, 3), "365");
    d.key(ui::key::Return);
    EXPECT_TRUE(d.box("Tx", 4).hasFocus());
    EXPECT_EQ(w->statusBar()->text(), s.m.avviso);
    s.foto(*w, "datibonus_tasti");
    w->Unload();
}

// A CU of 1,300 employee records: a clerk clicks the record box of a window that moves by number,
// types a whole number of four digits in place of the one shown, confirms it with Enter and moves
// on from it; a number past the capacity is refused with a box and the window stays where it was.
TEST(SezioniQt, TheRecordBoxTakesTheFourDigitsOfACapacity) {
    SchermoSezioni s;
    s.scrivi(dati + "\\FCU7.020", "$" + std::string(1199, ' ') + "$31300 50  100 ");
    std::vector<std::string> scatole;
    s.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        box.buttons().front()->click();
    });
    for (const char* finestra : {"datiprev", "datibonus"}) {
        SCOPED_TRACE(finestra);
        scatole.clear();
        auto w = s.mostra(finestra);
        QtDriver d(s.desktop, *w);
        d.click("recos");
        d.clickIn(d.box("reco"), 0.8);
        d.type("1251");
        d.key(ui::key::Return);
        EXPECT_EQ(d.box("reco").text(), "1251");
        d.click("recop");
        EXPECT_EQ(d.box("reco").text(), "1250");
        EXPECT_EQ(s.m.numrec, 1250);
        d.clickIn(d.box("reco"), 0.8);
        d.type("1301");
        d.key(ui::key::Return);
        EXPECT_EQ(d.box("reco").text(), "1250");
        EXPECT_EQ(s.m.numrec, 1250);
        EXPECT_EQ(scatole, std::vector<std::string>{"Numero di record non valido: 1301. Indicare un numero "
                                                    "intero da 1 a 1300: resta mostrato il record 1250"});
        w->Unload();
    }
}

// A number typed into the record box and not confirmed with Enter is dropped by a move, as on the
// fiscal pages: the move starts from the record shown, and the box then shows the record reached.
TEST(SezioniQt, AMoveStartsFromTheRecordShownNotFromANumberTypedWithoutEnter) {
    SchermoSezioni s;
    std::vector<std::string> scatole;
    s.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        box.buttons().front()->click();
    });
    for (const char* finestra : {"datiprev", "datibonus"}) {
        SCOPED_TRACE(finestra);
        auto w = s.mostra(finestra);
        QtDriver d(s.desktop, *w);
        d.clickIn(d.box("reco"), 0.8);
        d.type("3");
        d.click("recos");
        EXPECT_EQ(d.box("reco").text(), "2");
        EXPECT_EQ(s.m.numrec, 2);
        d.clickIn(d.box("reco"), 0.8);
        d.type("9");  // no record of the CU: dropped as well, without a box
        d.click("recop");
        EXPECT_EQ(d.box("reco").text(), "1");
        EXPECT_EQ(s.m.numrec, 1);
        if (std::string(finestra) == "datiprev") {
            EXPECT_EQ(s.testo(d.at("Tx", 1)), "MAT123      ");
        }
        w->Unload();
    }
    EXPECT_EQ(scatole, std::vector<std::string>{});
}

TEST(SezioniQt, TheTaxAssistanceFilterWithRealKeys) {
    SchermoSezioni s;
    auto w = s.mostra("asfiscale1");
    QtDriver d(s.desktop, *w);
    d.focus(d.at("Tx", 3));
    d.type("1a.5");
    EXPECT_EQ(d.box("Tx", 3).text().substr(0, 3), "1.5");
    d.focus(d.at("Tx", 4));
    d.type("a");
    EXPECT_EQ(d.box("Tx", 4).text().substr(0, 1), "a");
    w->Unload();
}

// A chain walked on the real screen: each page closes, then the next is shown; one esci ends it.
TEST(SezioniQt, AChainOnTheScreen) {
    SchermoSezioni s;
    QtScriptRunner runner(s.desktop);
    std::vector<std::string> visti;
    for (auto [pagina, bottone] :
         {std::pair{"tfr1", "avanti"}, std::pair{"tfr2", "avanti"}, std::pair{"tfr3", "indietro"},
          std::pair{"tfr2", "avanti"}, std::pair{"tfr3", "avanti"}, std::pair{"tfr4", "esci"}})
        runner.onModal(pagina, [&visti, b = std::string(bottone)](ui::Driver& d) {
            visti.push_back(d.form().name());
            d.click(b);
        });
    mostraCatena(s.m, "tfr1");
    EXPECT_EQ(visti, (std::vector<std::string>{"tfr1", "tfr2", "tfr3", "tfr2", "tfr3", "tfr4"}));
    EXPECT_EQ(runner.pendingScripts(), 0u);
    for (const char* p : {"tfr1", "tfr2", "tfr3", "tfr4"}) EXPECT_EQ(s.desktop.loadedForm(p), nullptr) << p;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
