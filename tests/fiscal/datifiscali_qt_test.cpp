// The fiscal pages on the real screen (Qt's offscreen platform), with real key events: the amount
// boxes with the decimal comma, the record box that shows one character more than can be typed, and
// a screenshot of each page.

#include <gtest/gtest.h>

#include <QWidget>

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
    s.files.readAll(dati + "\\DCU7.020", dcu);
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

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
