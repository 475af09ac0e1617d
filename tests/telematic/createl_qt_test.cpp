// The employee supply window on the real screen (Qt's offscreen platform): a screenshot, and a
// whole run with real mouse events that ends with the window closing and opening again modally
// inside the run, as it does after every supply that reaches record Z.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "ambiente.h"
#include "fornitura_fixture.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/catena.h"
#include "telematic/createl.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;
using fornitura_fixture::Frontespizio;

// Every run that reaches record Z ends with the totals report and tells where it is.
const std::string reportCreato =
    "E'stato creato un report di questa comunicazione all'indirizzo vrel\\VR770\\2020\\dati col nome "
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
        f.a(205, "10").a(207, "CRSGNN70A01F205Y").a(223, "1").a(224, "15032021");
        scrivi(dati + "\\FCU1.020", f.s + "$11   0   0   ");
        scrivi(dati + "\\DCU1.020", "");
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
    ASSERT_TRUE(s.m.apriModale("createl"));
    EXPECT_EQ(riaperta, 1);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    std::string file;
    EXPECT_FALSE(s.files.readAll(dati + "\\TCU1", file));
    EXPECT_EQ(file.size(), 5700u);
    EXPECT_TRUE(s.desktop.forms().empty()) << "no window of the run is left";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
