// The Modello 770 print window on the real screen (Qt's offscreen platform): its size, its three
// boxes shown ticked beside their labels, a click that unticks one, and a screenshot.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "../schermo_qt.h"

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

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
