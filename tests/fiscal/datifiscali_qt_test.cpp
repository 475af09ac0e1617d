// The fiscal pages on the real screen (Qt's offscreen platform), with real key and mouse events: the
// amount boxes with the decimal comma and the thousands point, typed or pasted as a clerk does, the
// record box with the four digits of a capacity, and a screenshot of each page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>
#include <string>
#include <vector>

#include "fiscal/datifiscali1.h"
#include "fiscal/datifiscali2.h"
#include "fiscal/fiscarr.h"
#include "qt_driver.h"
#include "schermo.h"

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
    // The keypad's comma enters the decimal point; the letter is refused; Backspace corrects.
    d.focus(d.at("Tx", 2));
    d.type("12a0,59");
    d.key(ui::key::Back);
    d.type("5");
    EXPECT_EQ(d.box("Tx", 2).text(), "120.55");
    EXPECT_EQ(s.testo(d.at("Tx", 2)), "120.55");
    d.key(ui::key::F9);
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
    EXPECT_EQ(d.box("Tx", 2).text(), "-1.5");
    EXPECT_EQ(s.testo(d.at("Tx", 2)), "-1.5");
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

// A clerk clicks into an amount box and types the whole value the Italian way: "1.234,56" is kept
// as 1234.56. After a decimal comma a third decimal, and all that follows it, is refused and the
// status bar says so ("12,345,67" stops at 12.34). A box left holding no amount ("1.234": a third
// decimal after a single point) is named in a box and keeps the focus, and F9 writes nothing
// until it is typed again.
TEST(DatifiscaliQt, PageOneKeepsAmountsInEuroTypedTheItalianWay) {
    SchermoFiscale s;
    std::vector<std::string>& scatole = rispondi(s);
    datifiscali1 w(s.m);
    s.desktop.show(w);
    QtDriver d(s.desktop, w);
    d.clickIn(d.box("Tx", 3), 0.5);
    d.type("1.234,56");
    EXPECT_EQ(d.box("Tx", 3).text(), "1234.56");
    d.clickIn(d.box("Tx", 4), 0.8);
    d.type("12,345,67");
    EXPECT_EQ(d.box("Tx", 4).text(), "12.34");
    EXPECT_EQ(w.statusBar()->text(), " Importo in euro: al massimo due cifre dopo la virgola dei decimali");
    d.clickIn(d.box("Tx", 5), 0.2);
    d.type("1.234");
    d.key(ui::key::Tab);
    const std::string rifiuto =
        "Importo non valido in \"Assegni coniuge\": 1.234. Un importo in euro ha al massimo due decimali, "
        "dopo la virgola: 1.234,56 oppure 1234.56";
    EXPECT_EQ(scatole, std::vector<std::string>{rifiuto});
    EXPECT_TRUE(d.box("Tx", 5).hasFocus());
    d.key(ui::key::F9);
    EXPECT_EQ(scatole.back(), rifiuto + ": nessun dato memorizzato");
    EXPECT_EQ(campoDel100(s, 258, 12), "            ") << "nothing saved";
    d.type("1.234,");
    d.key(ui::key::F9);
    EXPECT_EQ(scatole.size(), 2u);
    EXPECT_EQ(campoDel100(s, 258, 12), "1234.56     ");
    EXPECT_EQ(campoDel100(s, 270, 12), "12.34       ");
    EXPECT_EQ(campoDel100(s, 282, 12), "1234.       ");
    w.Unload();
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

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
