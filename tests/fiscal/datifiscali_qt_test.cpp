// The fiscal pages on the real screen (Qt's offscreen platform), with real key and mouse events: the
// amount boxes with the decimal comma and the thousands point, typed or pasted as a clerk does, the
// totals F9 saves, the record the page buttons keep, the record box with the four digits of a
// capacity, and a screenshot of each page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>
#include <string>
#include <vector>

#include "app/registro.h"
#include "fiscal/datifiscali1.h"
#include "fiscal/datifiscali2.h"
#include "fiscal/fiscarr.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "recordfiles/testo.h"
#include "schermo.h"
#include "shell/catena.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";

// CU 7 with 120 employee records, of which record 100 holds an income.
struct SchermoFiscale : Schermo {
    SchermoFiscale() {
        scrivi("c:\\disco.ute", "D:        ");
        scrivi(dati + "\\FCU7.020", "$" + std::string(1199, ' ') + "$3120 50  100 ");
        std::string dcu(100 * 6000, ' ');
        dcu.replace(99 * 6000, 1, "$");
        dcu.replace(99 * 6000 + 17, 5, "ROSSI");
        dcu.replace(99 * 6000 + 233, 4, "1500");
        scrivi(dati + "\\DCU7.020", dcu);
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
        m.denominazione = "ROSSI SPA";
        m.recFiscale = 100;
    }
};

TEST(DatifiscaliQt, PageOneFiltersRealKeysAndShowsTheWholeRecordNumber) {
    SchermoFiscale s;
    datifiscali1 w(s.m);
    s.desktop.show(w);
    QtDriver d(s.desktop, w);
    EXPECT_EQ(s.testo(d.at("reco")), " 100") << "not cut to the three characters that can be typed";
    EXPECT_EQ(s.testo(d.at("Tx", 1)), "1500");
    // The keypad's comma is kept as typed, Backspace corrects, F9 saves the amount's kept form.
    d.focus(d.at("Tx", 2));
    d.type("120,59");
    d.key(ui::key::Back);
    d.type("5");
    EXPECT_EQ(s.testo(d.at("Tx", 2)), "120,55");
    d.key(ui::key::F9);
    EXPECT_EQ(s.testo(d.at("Tx", 2)), "120.55");
    std::string dcu;
    EXPECT_FALSE(s.files.readAll(dati + "\\DCU7.020", dcu));
    EXPECT_EQ(dcu.substr(99 * 6000 + 245, 12), "120.55      ");
    d.key(ui::key::Return);
    EXPECT_TRUE(d.box("Tx", 3).hasFocus());
    s.foto(w, "datifiscali1");
    w.Unload();
}

TEST(DatifiscaliQt, PageTwoAndAThirdPageOnTheScreen) {
    SchermoFiscale s;
    datifiscali2 w(s.m);
    s.desktop.show(w);
    QtDriver d(s.desktop, w);
    EXPECT_EQ(s.testo(d.at("Tx", 15)).substr(0, 4), "0   ");
    d.focus(d.at("Tx", 2));
    d.type("-1,5");
    EXPECT_EQ(s.testo(d.at("Tx", 2)), "-1,5");
    d.key(ui::key::Tab);
    EXPECT_EQ(s.testo(d.at("Tx", 2)), "-1.5") << "a deduction may be negative";
    s.foto(w, "datifiscali2");
    w.Unload();

    fiscarr terza(s.m);
    s.desktop.show(terza);
    s.foto(terza, "fiscarr");
    terza.Unload();
}

// Every box answered OK (or Yes where it asks), its text kept.
std::vector<std::string>& rispondi(SchermoFiscale& s) {
    static std::vector<std::string> scatole;
    scatole.clear();
    s.desktop.setMessageBoxHook([](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        if (QAbstractButton* si = box.button(QMessageBox::Yes))
            si->click();
        else if (!box.buttons().isEmpty())
            box.buttons().front()->click();
    });
    return scatole;
}

std::string campoDel100(SchermoFiscale& s, int posizione, int larghezza) {
    return s.leggi(dati + "\\DCU7.020")
        .substr(99 * 6000 + static_cast<std::size_t>(posizione) - 1, static_cast<std::size_t>(larghezza));
}

// The employee file of CU 7 on the screen, the pages opened by name as the menus open them.
struct CatenaFiscale : SchermoFiscale {
    CatenaFiscale() { registraFinestre(m.finestre); }
};

// A clerk clicks into an amount box and types the whole value: the box keeps the keys as typed,
// with no beep, and leaving it takes the whole text or refuses it. "1.234,56" is kept as 1234.56;
// "-100" (no income is negative), "12,345" and "12,345,67" are named in a box, the focus back in the
// box, and F9 stores nothing until the amount is typed again; "12.345.678,90", longer than its field
// as typed, is not cut.
TEST(DatifiscaliQt, PageOneTakesATypedAmountWholeOrRefusesIt) {
    CatenaFiscale s;
    QtScriptRunner runner(s.desktop);
    const std::string regola =
        ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56";
    // No income is negative: the box says so, rather than that an amount has two decimals.
    const std::string rifiuto3 =
        "Importo non valido in \"Redditi pensione\": -100. Gli importi di questa pagina non hanno segno: "
        "1.234,56 oppure 1234.56";
    runner.onModal("datifiscali1", [&](ui::Driver& d) {
        d.clickIn(d.box("Tx", 2), 0.5);
        d.type("1.234,56");
        EXPECT_EQ(s.testo(d.box("Tx", 2)), "1.234,56");
        d.key(ui::key::Tab);
        EXPECT_EQ(s.testo(d.box("Tx", 2)), "1234.56");
        struct Rifiuto {
            int box;
            const char* tasti;
            std::string riga;
            const char* ripreso;
        };
        const Rifiuto rifiuti[] = {
            {3, "-100", rifiuto3, "100"},
            {4, "12,345", "Importo non valido in \"Altri redditi\": 12,345" + regola, "12,34"},
            {5, "12,345,67", "Importo non valido in \"Assegni coniuge\": 12,345,67" + regola, "12,5"},
        };
        for (const Rifiuto& r : rifiuti) {
            SCOPED_TRACE(r.tasti);
            d.clickIn(d.box("Tx", r.box), 0.5);
            d.type(r.tasti);
            EXPECT_EQ(s.testo(d.box("Tx", r.box)), r.tasti) << "every key kept, none refused";
            EXPECT_EQ(d.form().statusBar()->text(), s.m.avviso) << "no line of a refused key";
            runner.expect(r.riga, "rp2021");
            d.key(ui::key::Tab);
            EXPECT_TRUE(d.box("Tx", r.box).hasFocus());
            EXPECT_EQ(s.testo(d.box("Tx", r.box)), r.tasti);
            runner.expect(r.riga + ": nessun dato memorizzato", "rp2021");
            d.key(ui::key::F9);
            EXPECT_EQ(campoDel100(s, 258, 12), "            ") << "nothing stored";
            d.key(ui::key::End);
            for (std::size_t k = 0; k < std::string(r.tasti).size(); ++k) d.key(ui::key::Back);
            d.type(r.ripreso);
            d.key(ui::key::Tab);
        }
        d.clickIn(d.box("Tx", 9), 0.5);
        d.type("12.345.678,90");
        d.key(ui::key::F9);
        EXPECT_EQ(s.testo(d.box("Tx", 9)), "12345678.90");
        d.click("esci");
    });
    mostraCatena(s.m, "datifiscali1");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(campoDel100(s, 246, 12), "1234.56     ");
    EXPECT_EQ(campoDel100(s, 258, 12), "100         ");
    EXPECT_EQ(campoDel100(s, 270, 12), "12.34       ");
    EXPECT_EQ(campoDel100(s, 282, 12), "12.5        ");
    EXPECT_EQ(campoDel100(s, 318, 12), "12345678.90 ");
}

// Page 2 reached from page 1: the gross tax 6.450,00, the employment deduction 1.100,00 and the
// charges 190 typed, Tab, F9: the total deductions (field 162, position 1653) and the net tax (field
// 122, position 1257) are computed and stored, 1290 and 5160, as "conferma" stores them.
TEST(DatifiscaliQt, F9OnPageTwoStoresTheTotalsItComputes) {
    CatenaFiscale s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("datifiscali1", [](ui::Driver& p) { p.click("avanti"); });
    std::string dopoF9;
    runner.onModal("datifiscali2", [&](ui::Driver& p) {
        p.clickIn(p.box("Tx", 1), 0.5);
        p.type("6.450,00");
        p.clickIn(p.box("Tx", 7), 0.5);
        p.type("1.100,00");
        p.clickIn(p.box("Tx", 9), 0.5);
        p.type("190");
        p.key(ui::key::Tab);
        p.key(ui::key::F9);
        EXPECT_EQ(s.testo(p.box("Tx", 14)), "1290        ");
        EXPECT_EQ(s.testo(p.box("Tx", 15)), "5160        ");
        dopoF9 = s.leggi(dati + "\\DCU7.020");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        p.click("conferma");
        p.click("esci");
    });
    mostraCatena(s.m, "datifiscali1");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    ASSERT_EQ(dopoF9.size(), 100u * 6000);
    EXPECT_EQ(dopoF9.substr(99 * 6000 + 1508, 12), "6450.00     ");
    EXPECT_EQ(dopoF9.substr(99 * 6000 + 1580, 12), "1100.00     ");
    EXPECT_EQ(dopoF9.substr(99 * 6000 + 1592, 12), "190         ");
    EXPECT_EQ(dopoF9.substr(99 * 6000 + 1652, 12), "1290        ");
    EXPECT_EQ(dopoF9.substr(99 * 6000 + 1256, 12), "5160        ");
    EXPECT_EQ(s.leggi(dati + "\\DCU7.020"), dopoF9) << "conferma stores the same bytes";
}

// Page 1, then page 2 moved on to the next employee, then page 1 again: it shows the employee page 2
// was on, and what is typed there is stored on that employee.
TEST(DatifiscaliQt, ThePageButtonsKeepTheEmployee) {
    CatenaFiscale s;
    s.m.recFiscale = 99;
    QtScriptRunner runner(s.desktop);
    runner.onModal("datifiscali1", [](ui::Driver& p) {
        EXPECT_EQ(p.box("reco").text(), " 99");
        p.click("avanti");
    });
    runner.onModal("datifiscali2", [](ui::Driver& p) {
        EXPECT_EQ(p.box("reco").text(), " 99");
        p.click("recs");
        EXPECT_EQ(p.box("Text3").text().substr(0, 5), "ROSSI");
        p.click("indietro");
    });
    runner.onModal("datifiscali1", [&](ui::Driver& p) {
        EXPECT_EQ(p.box("reco").text(), " 100");
        EXPECT_EQ(s.testo(p.box("Tx", 1)), "1500");
        p.clickIn(p.box("Tx", 3), 0.5);
        p.type("800");
        p.key(ui::key::F9);
        p.click("esci");
    });
    mostraCatena(s.m, "datifiscali1");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(campoDel100(s, 258, 12), "800         ");
    EXPECT_EQ(s.leggi(dati + "\\DCU7.020").substr(98 * 6000, 6000), std::string(6000, ' '))
        << "employee 99 untouched";
}

// Ctrl+Z in an amount box undoes the last edit, as a line edit does: what was typed into the box
// showing 1500 goes, the caret where it was; in an empty box the "12,345" typed goes, and the box
// is left without a refusal. F9 stores what the boxes then hold.
TEST(DatifiscaliQt, CtrlZUndoesTheLastEditInAnAmountBox) {
    CatenaFiscale s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("datifiscali1", [&](ui::Driver& d) {
        ui::TextBox& redditi = d.box("Tx", 1);
        d.clickIn(redditi, 0.5);
        d.type("2.000,00");
        d.key('Z', ui::shift::Ctrl);
        EXPECT_EQ(s.testo(redditi), "1500");
        EXPECT_EQ(redditi.selStart(), 4) << "the caret where the typing began";
        d.key('Z', ui::shift::Ctrl);
        EXPECT_EQ(s.testo(redditi), "1500") << "nothing more to undo";
        d.clickIn(d.box("Tx", 4), 0.5);
        d.type("12,345");
        d.key('Z', ui::shift::Ctrl);
        EXPECT_EQ(s.testo(d.box("Tx", 4)), "");
        d.key(ui::key::Tab);
        EXPECT_TRUE(d.box("Tx", 5).hasFocus());
        d.key(ui::key::F9);
        d.click("esci");
    });
    mostraCatena(s.m, "datifiscali1");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.boxes().size(), 0u);
    EXPECT_EQ(campoDel100(s, 234, 12), "1500        ");
    EXPECT_EQ(campoDel100(s, 270, 12), "            ");
}

// A paste is a whole value read as the clerk's figure, blanks and the euro sign dropped: the box
// keeps "1.234,56" as 1234.56 and "€ 2.000,00" as 2000.00; what does not read as an amount is
// refused whole with a box, and the box keeps what it held.
TEST(DatifiscaliQt, PageTwoTakesAPastedAmountWhole) {
    SchermoFiscale s;
    std::vector<std::string>& scatole = rispondi(s);
    datifiscali2 w(s.m);
    s.desktop.show(w);
    QtDriver d(s.desktop, w);
    d.clickIn(d.box("Tx", 2), 0.5);
    d.paste("1.234,56");
    EXPECT_EQ(d.box("Tx", 2).text(), "1234.56");
    d.clickIn(d.box("Tx", 3), 0.5);
    d.paste("\u20AC 2.000,00");
    EXPECT_EQ(d.box("Tx", 3).text(), "2000.00");
    d.clickIn(d.box("Tx", 7), 0.5);
    d.type("15");
    d.clickIn(d.box("Tx", 7), 0.0);
    d.key(ui::key::Home);
    d.paste("12,345,67");
    EXPECT_EQ(d.box("Tx", 7).text(), "15");
    EXPECT_EQ(scatole, std::vector<std::string>{"Importo non valido in \"Detraz.lav.dipendente pensione e "
                                                "assimilati\": 12,345,67. Un importo in euro ha al massimo "
                                                "due decimali, dopo la virgola: 1.234,56 oppure 1234.56: "
                                                "nulla e' stato incollato"});
    d.key(ui::key::F9);
    EXPECT_EQ(campoDel100(s, 1521, 12), "1234.56     ");
    EXPECT_EQ(campoDel100(s, 1533, 12), "2000.00     ");
    EXPECT_EQ(campoDel100(s, 1581, 12), "15          ");
    w.Unload();
}

// The record box, clicked, takes a whole number in place of the one it shows: on record 5 a click
// and 7 goes to record 7, not 57; on record 32 a typed digit is taken, not refused in silence; a
// record past 999 is reached with its four digits.
TEST(DatifiscaliQt, TheRecordBoxTakesAWholeNumberAfterAClick) {
    SchermoFiscale s;
    s.scrivi(dati + "\\FCU7.020", "$" + std::string(1199, ' ') + "$31300 50  100 ");
    s.m.recFiscale = 5;
    std::vector<std::string>& scatole = rispondi(s);
    datifiscali1 w(s.m);
    s.desktop.show(w);
    QtDriver d(s.desktop, w);
    ui::TextBox& reco = d.box("reco");
    for (const auto& [digitato, atteso] :
         {std::pair{"7", " 7"}, std::pair{"32", " 32"}, std::pair{"4", " 4"}, std::pair{"1250", " 1250"}}) {
        SCOPED_TRACE(digitato);
        d.clickIn(reco, 0.8);
        d.type(digitato);
        d.key(ui::key::Return);
        EXPECT_EQ(reco.text(), atteso);
        EXPECT_EQ(d.box("Text1").text(), atteso);
        EXPECT_EQ(s.m.recFiscale, std::stoll(digitato));
    }
    d.clickIn(reco, 0.8);
    d.type("1301");
    d.key(ui::key::Return);
    EXPECT_EQ(reco.text(), " 1250") << "past the capacity: refused";
    EXPECT_EQ(scatole,
              std::vector<std::string>{"Numero di record non valido: 1301. Indicare un numero intero "
                                       "da 1 a 1300: resta mostrato il record 1250"});
    w.Unload();
}

// The day boxes take a whole number whole, as the amount boxes take an amount: "2,5" and "3-5"
// typed in "Giorni detrazioni" are kept as typed and refused when the box is left and by F9 (they
// were stored as 25 and 35, the keys dropped with a beep); "1.102,30" pasted into "Giorni
// marittimi", longer than its three characters, is refused whole (it was cut to "1.1" and
// stored). 365 and 120 are stored as typed, fields 27 (position 294) and 216 (position 2226).
TEST(DatifiscaliQt, TheDayBoxesTakeAWholeNumberWholeOrRefuseIt) {
    CatenaFiscale s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("datifiscali1", [&](ui::Driver& d) {
        ui::TextBox& giorni = d.box("Tx", 6);
        for (const char* tasti : {"2,5", "3-5"}) {
            SCOPED_TRACE(tasti);
            d.clickIn(giorni, 0.5);
            d.key('A', ui::shift::Ctrl);
            d.type(tasti);
            EXPECT_EQ(s.testo(giorni), tasti) << "every key kept";
            const std::string riga = std::string("Giorni detrazioni: numero non valido (") + tasti +
                                     "), indicare un numero intero di sole cifre";
            runner.expect(riga, "rp2021");
            d.key(ui::key::Tab);
            EXPECT_TRUE(giorni.hasFocus());
            runner.expect(riga + ": nessun dato memorizzato", "rp2021");
            d.key(ui::key::F9);
            EXPECT_EQ(campoDel100(s, 294, 3), "   ") << "nothing stored";
        }
        d.key('A', ui::shift::Ctrl);
        d.type("365");
        ui::TextBox& marittimi = d.box("Tx", 8);
        d.clickIn(marittimi, 0.5);
        runner.expect(
            "Testo troppo lungo per \"Giorni marittimi\": 1.102,30. Il campo ha 3 caratteri: nulla e' stato "
            "incollato",
            "rp2021");
        d.paste("1.102,30");
        EXPECT_EQ(trim(s.testo(marittimi)), "") << "nothing pasted";
        d.type("120");
        d.key(ui::key::F9);
        d.click("esci");
    });
    mostraCatena(s.m, "datifiscali1");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(campoDel100(s, 294, 3), "365");
    EXPECT_EQ(campoDel100(s, 2226, 3), "120");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
