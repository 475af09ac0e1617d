// The Modello 770 print window on the real screen (Qt's offscreen platform): its size, its three
// boxes shown ticked beside their labels, a click that unticks one, and a screenshot.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "../giudici.h"
#include "../schermo_qt.h"
#include "modelli.h"
#include "qt_script_runner.h"
#include "shell/catena.h"

namespace {

using schermo_qt::Schermo;

TEST(Laser770Qt, TheWindowAtItsSizeWithItsThreeBoxesTicked) {
    Schermo s;
    auto w = s.m.finestre.crea("laser770", s.m);
    ASSERT_TRUE(w);
    s.desktop.show(*w);
    QWidget* finestra = s.desktop.windowOf(*w);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->size(), QSize((7845 + 7) / 15, (8595 + 7) / 15));
    EXPECT_EQ(finestra->windowTitle().toStdString(), "Stampa modello 770");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto* box = qobject_cast<QCheckBox*>(s.desktop.widgetOf(*w->find("Check", i)));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->isChecked());
    }
    const char* etichette[][2] = {
        {"Label2", "Frontespizio"}, {"Label3", "Quadri ST/SV"}, {"Label5", "Quadro SX"}};
    for (const auto& e : etichette) {
        auto* l = qobject_cast<QLabel*>(s.desktop.widgetOf(*w->find(e[0])));
        ASSERT_NE(l, nullptr) << e[0];
        EXPECT_EQ(l->text().toStdString(), e[1]);
    }
    testing_support::QtDriver d(s.desktop, *w);
    d.click("Check", 2);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(s.desktop.widgetOf(*w->find("Check", 2)))->isChecked());
    EXPECT_EQ(dynamic_cast<ui::CheckBox&>(*w->find("Check", 2)).value(), 0);

    s.fotografa(*w, "laser770");
    w->Unload();
}

// The Modello 770 of a CU whose every text field is full: records 1, 3 and 4 of the frontispiece
// file and three withholding-payment rows, one of each section, filled to their widths with digits
// (as wide as any character in Courier, and numbers to the fields read as numbers). Every page of
// the print has each text in its room: no character stands over another, as mupdf reads them back.
TEST(Laser770Qt, NoTextOfAFullDeclarationRunsIntoTheNext) {
    Schermo s;
    const std::string pieno = "$" + std::string(1199, '8');
    s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020",
             pieno + "$3" + "1   1   3   " + std::string(1186, ' ') + pieno + pieno);
    std::string rcu;
    for (const char sezione : {'1', '2', '3'}) {
        std::string slot = "$" + std::string(299, '8');
        slot[92] = sezione;                // position 93, the section
        slot.replace(110, 8, "15032020");  // the date of the payment
        slot[126] = ' ';                   // not printed yet
        rcu += slot;
    }
    s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\RCU7.020", rcu);
    testing_support::scriviModelli(
        s, "D:\\vrel\\vr770\\2020\\",
        {"fr0121", "fr0221", "fr0321", "st0121", "st0221", "sv0121", "sx0121", "sx0221"});
    testing_support::QtScriptRunner runner(s.desktop);
    runner.onModal("laser770", [](ui::Driver& d) { d.click("Command1"); });
    mostraCatena(s.m, "laser770");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.boxes().size(), 0u);
    std::filesystem::path pdf;
    ASSERT_FALSE(s.files.map("D:\\vrel\\vr770\\2020\\770out.pdf", pdf));
    EXPECT_EQ(giudici::pagine(pdf.string()), 8);
    const auto cc = giudici::caratteri(pdf.string());
    EXPECT_GT(cc.size(), 500u);
    const std::vector<std::string> sopra = giudici::sovrapposizioni(cc, "Courier");
    EXPECT_TRUE(sopra.empty()) << sopra.size() << " overlaps, the first: " << sopra.front();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
