// The payee master-data pages on the real screen (Qt's offscreen platform), opened through the
// registry and worked as a clerk does: a click into a box, a whole value typed, Enter to the next
// box, then the archive's bytes read. The self-employed first page moves on Enter as the employee
// pages do and takes no more than a field's width in a box; each domicile's province and code
// stand on its line; the employee second page shows no empty panel.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>
#include <string>
#include <vector>

#include "app/registro.h"
#include "qt_driver.h"
#include "recordfiles/testo.h"
#include "schermo.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";

// CU 7 with room for 50 employees and 4 self-employed payees, none entered yet, and a municipality
// table that knows Bologna.
struct SchermoAnagrafiche : Schermo {
    SchermoAnagrafiche() {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi(dati + "FCU7.020", "$" + std::string(1199, ' ') + "$350  4   100 ");
        scrivi(dati + "DCU7.020", "");
        scrivi(dati + "ACU7.020", "");
        std::string comune(164, ' ');
        comune.replace(0, 5, "$A944");
        comune.replace(10, 7, "BOLOGNA");
        comune.replace(35, 7, "BO40100");
        scrivi("D:\\vrel\\tabcom\\comici.dat", comune);
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
        m.denominazione = "ROSSI SPA";
        // Every box answered Yes where it asks, OK otherwise; their texts kept.
        desktop.setMessageBoxHook([this](QMessageBox& box) {
            scatole.push_back(box.text().toStdString());
            if (QAbstractButton* si = box.button(QMessageBox::Yes))
                si->click();
            else if (!box.buttons().isEmpty())
                box.buttons().front()->click();
        });
    }
    std::unique_ptr<ui::Form> mostra(const std::string& nome) {
        auto w = m.finestre.crea(nome, m);
        if (w) desktop.show(*w);
        return w;
    }
    std::vector<std::string> scatole;
};

std::string blanks(const std::string& s, std::size_t n) {
    return s + std::string(n - s.size(), ' ');
}

// The clerk of the fault report: the kind of payee, the fiscal code, Enter, the surname, Enter, the
// name. Each value lands in its own box, the code box refusing (and saying so) a character past
// its 16; the record holds each in its field.
TEST(AnagraficheQt, TheSelfEmployedFirstPageMovesOnEnterAndTakesAFieldsWidth) {
    SchermoAnagrafiche s;
    auto w = s.mostra("anagrafica3");
    ASSERT_TRUE(w && w->loaded());
    QtDriver d(s.desktop, *w);
    d.clickIn(d.box("Tx", 20), 0.5);
    d.type("0");
    d.key(ui::key::Return);
    ASSERT_TRUE(d.box("Tx", 1).hasFocus());
    d.type("FRRLCU75D12A944NFERRI");
    EXPECT_EQ(d.box("Tx", 1).text(), "FRRLCU75D12A944N");
    EXPECT_EQ(w->statusBar()->text(),
              " Il campo accetta al massimo 16 caratteri: selezionare il testo da sostituire");
    d.key(ui::key::Return);
    ASSERT_TRUE(d.box("Tx", 2).hasFocus());
    EXPECT_EQ(d.box("Tx", 6).text(), "BOLOGNA                 ") << "decoded from the code";
    d.type("FERRI");
    d.key(ui::key::Return);
    ASSERT_TRUE(d.box("Tx", 3).hasFocus());
    d.type("LUCA");
    d.click("conferma");
    EXPECT_EQ(s.scatole, std::vector<std::string>{"Conferma "});
    const std::string acu = s.leggi(dati + "ACU7.020");
    ASSERT_GE(acu.size(), 584u);
    EXPECT_EQ(acu.substr(0, 17), "$FRRLCU75D12A944N");
    EXPECT_EQ(acu.substr(17, 24), blanks("FERRI", 24));
    EXPECT_EQ(acu.substr(41, 24), blanks("LUCA", 24));
    EXPECT_EQ(acu.substr(65, 9), "M12041975");
    EXPECT_EQ(acu.substr(229, 1), "0");
    w->Unload();
}

// A clerk types a province the way it comes, "rm": every province box of both first pages takes it
// in capitals, on the screen and in the record (fields 7, 12 and 15, positions 99, 130 and 160).
TEST(AnagraficheQt, TheProvinceBoxesTakeCapitals) {
    struct Pagina {
        const char* nome;
        const char* archivio;
        std::vector<std::pair<int, const char*>> province;  // box, as typed
    };
    const Pagina pagine[] = {
        {"anagrafica1", "DCU7.020", {{7, "rm"}, {19, "mi"}, {21, "to"}}},
        {"anagrafica3", "ACU7.020", {{7, "rm"}, {12, "mi"}, {15, "to"}}},
    };
    for (const Pagina& p : pagine) {
        SCOPED_TRACE(p.nome);
        SchermoAnagrafiche s;
        auto w = s.mostra(p.nome);
        ASSERT_TRUE(w && w->loaded());
        QtDriver d(s.desktop, *w);
        if (std::string(p.nome) == "anagrafica3") {
            d.clickIn(d.box("Tx", 20), 0.5);
            d.type("0");
        }
        d.clickIn(d.box("Tx", 1), 0.5);
        d.type("FRRLCU75D12A944N");
        d.key(ui::key::Return);
        for (const auto& [box, digitato] : p.province) {
            d.clickIn(d.box("Tx", box), 0.5);
            d.type(digitato);
            EXPECT_EQ(s.testo(d.box("Tx", box)), maiuscolo(digitato)) << box;
        }
        d.click("conferma");
        const std::string record = s.leggi(dati + p.archivio);
        ASSERT_GE(record.size(), 162u);
        EXPECT_EQ(record.substr(98, 2), "RM");
        EXPECT_EQ(record.substr(129, 2), "MI");
        EXPECT_EQ(record.substr(159, 2), "TO");
        w->Unload();
    }
}

// Each domicile's province and municipality code stand on its line, after its search button,
// each with its caption before it.
TEST(AnagraficheQt, TheSelfEmployedDomicileBoxesStandOnTheirRows) {
    SchermoAnagrafiche s;
    auto w = s.mostra("anagrafica3");
    ASSERT_TRUE(w && w->loaded());
    const auto posto = [&](const ui::Control* c) { return s.desktop.widgetOf(*c)->geometry(); };
    for (const auto& [comune, cerca, provincia, codice] :
         {std::tuple{11, "Command2", 12, 13}, std::tuple{14, "Command3", 15, 16}}) {
        SCOPED_TRACE(comune);
        const QRect riga = posto(w->find("Tx", comune));
        const QRect bottone = posto(w->find(cerca));
        const auto* boxProvincia = static_cast<const ui::TextBox*>(w->find("Tx", provincia));
        const auto* boxCodice = static_cast<const ui::TextBox*>(w->find("Tx", codice));
        int dopo = bottone.right();
        for (const ui::Control* c : {static_cast<const ui::Control*>(boxProvincia->label()),
                                     static_cast<const ui::Control*>(boxProvincia),
                                     static_cast<const ui::Control*>(boxCodice->label()),
                                     static_cast<const ui::Control*>(boxCodice)}) {
            const QRect r = posto(c);
            EXPECT_NEAR(r.center().y(), riga.center().y(), 3) << c->path();
            EXPECT_GT(r.left(), dopo) << c->path();
            dopo = r.right();
        }
    }
    w->Unload();
}

// A field that a sibling program or an earlier version stored with a line end, a NUL or another
// byte below 0x20 in it shows a blank in its place, and a save through the page stores the blank:
// nothing of the kind reaches a supply or a print.
TEST(AnagraficheQt, AByteBelowBlankInAStoredFieldShowsAndSavesAsABlank) {
    SchermoAnagrafiche s;
    std::string dipendente(6000, ' ');
    dipendente.replace(0, 17, "$RSSMRA80A01H501U");
    dipendente.replace(17, 6, std::string("RO\nS\rI", 6));
    dipendente.replace(41, 5, std::string("MA\0\tO", 5));
    dipendente.replace(66, 8, "01011980");
    s.scrivi(dati + "DCU7.020", dipendente);
    auto w = s.mostra("anagrafica1");
    ASSERT_TRUE(w && w->loaded());
    QtDriver d(s.desktop, *w);
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("RO S I", 24));
    EXPECT_EQ(s.testo(d.box("Tx", 2)), blanks("RO S I", 24)) << "on the screen";
    EXPECT_EQ(d.box("Tx", 3).text(), blanks("MA  O", 24));
    d.click("conferma");
    const std::string dcu = s.leggi(dati + "DCU7.020");
    ASSERT_GE(dcu.size(), 66u);
    EXPECT_EQ(dcu.substr(17, 24), blanks("RO S I", 24));
    EXPECT_EQ(dcu.substr(41, 24), blanks("MA  O", 24));
    EXPECT_EQ(dcu.find_first_of(std::string("\0\t\r\n", 4)), std::string::npos);
    w->Unload();
}

// The employee second page draws no panel of its own: its buttons stand in the row the screen
// gives them.
TEST(AnagraficheQt, TheEmployeeSecondPageShowsNoEmptyPanel) {
    SchermoAnagrafiche s;
    s.m.recAnagrafica = 1;
    auto w = s.mostra("anagrafica2");
    ASSERT_TRUE(w && w->loaded());
    const QWidget* pannello = s.desktop.widgetOf(*w->find("Shape1"));
    EXPECT_TRUE(!pannello || !pannello->isVisible());
    w->Unload();
}

// Page 1 shows the fiscal domicile at 1 January 2020 in "Domicilio fiscale" and its "Prov." for
// reference only (the save takes fields 11 and 12 from the boxes of the domicile below): the two
// boxes look locked, Tab passes them by both ways, and typing there changes nothing, on the screen
// or in the record (positions 106 to 131). Before, they took the focus and showed "Inserire il
// Comune" and ignored what was typed.
TEST(AnagraficheQt, TheDomicileShownForReferenceLooksLockedAndTabPassesItBy) {
    SchermoAnagrafiche s;
    std::string dipendente(6000, ' ');
    dipendente.replace(0, 17, "$BNCLRA85M41F205C");
    dipendente.replace(105, 26, blanks("BOLOGNA", 24) + "BO");
    s.scrivi(dati + "DCU7.020", dipendente);
    auto w = s.mostra("anagrafica1");
    ASSERT_TRUE(w && w->loaded());
    QtDriver d(s.desktop, *w);
    for (int i : {10, 11}) EXPECT_TRUE(s.sembraBloccato(d.box("Tx", i))) << i;
    for (int i : {9, 12, 17, 19}) EXPECT_FALSE(s.sembraBloccato(d.box("Tx", i))) << i;
    d.clickIn(d.box("Tx", 9), 0.5);
    d.key(ui::key::Tab);
    EXPECT_TRUE(d.box("Tx", 12).hasFocus());
    d.key(ui::key::Tab, ui::shift::Shift);
    EXPECT_TRUE(d.box("Tx", 9).hasFocus());
    d.clickIn(d.box("Tx", 10), 0.5);
    d.type("MILANO");
    EXPECT_EQ(s.testo(d.box("Tx", 10)), "BOLOGNA");
    d.key(ui::key::F9);
    const std::string r = s.leggi(dati + "DCU7.020");
    ASSERT_GE(r.size(), 131u);
    EXPECT_EQ(r.substr(105, 26), blanks("BOLOGNA", 24) + "BO");
    w->Unload();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
