// The three CU print windows on the real screen (Qt's offscreen platform): each at its size, with its
// boxes shown holding the proposals of the load, and a screenshot.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "../schermo_qt.h"
#include "controllo_finestre.h"

namespace {

using namespace testing_support;
using schermo_qt::Schermo;

TEST(StampaQt, EachPrintWindowAtItsSizeWithItsBoxes) {
    struct Caso {
        const char* nome;
        int altezza;  // twips
        const char* al;
        const char* quarto;  // nullptr: no fourth box
    };
    const Caso casi[] = {
        {"stordn", 8385, "25", nullptr}, {"stsint", 9600, "25", "N"}, {"stlau", 9105, "12", "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Schermo s;
        auto w = s.m.finestre.crea(c.nome, s.m);
        ASSERT_TRUE(w);
        s.desktop.show(*w);
        QWidget* finestra = s.desktop.windowOf(*w);
        ASSERT_NE(finestra, nullptr);
        // At its size, or as much wider as the agent's longest name needs, and no more.
        EXPECT_EQ(finestra->height(), (c.altezza + 7) / 15);
        EXPECT_GE(finestra->width(), (8415 + 7) / 15);
        for (const std::string& d : difettiDiMisura(s.desktop, *w, finestra->size())) ADD_FAILURE() << d;
        auto testo = [&](int i) {
            auto* box = qobject_cast<QLineEdit*>(s.desktop.widgetOf(*w->find("Tx", i)));
            EXPECT_NE(box, nullptr);
            EXPECT_TRUE(box && box->isVisible());
            return box ? box->text().toStdString() : std::string();
        };
        EXPECT_EQ(testo(1), "1");
        EXPECT_EQ(testo(2), c.al);
        EXPECT_EQ(testo(3), "28022021");
        if (c.quarto) {
            EXPECT_EQ(testo(4), c.quarto);
        } else {
            EXPECT_EQ(w->find("Tx", 4), nullptr);
        }
        s.fotografa(*w, c.nome);
        w->Unload();
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
