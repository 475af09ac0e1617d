// Every window of the system on a small screen (a laptop's 1024 x 768, or 1366 x 768 with the
// desktop scaled by 1.5, which leaves 911 x 512): a window wider or higher than the screen shows
// its controls in one column that scrolls down only, never sideways; every control can be reached
// by scrolling down; the buttons along the window's bottom stay in view, outside what scrolls;
// the view follows the focus as Tab moves it. The program is built once for each screen (see
// CMakeLists.txt): CU770_LARGO x CU770_ALTO at scale CU770_SCALA.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <string>
#include <vector>

#include "controllo_finestre.h"
#include "giro_finestre.h"
#include "qt_driver.h"
#include "ui/keys.h"

namespace {

using namespace testing_support;

// A control's rectangle in its window.
QRect inFinestra(const QWidget& w) {
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

// The buttons a window declares after every other control (its button row), shown; a button set
// beside a box (a search) stands with it.
std::vector<const ui::Control*> bottoniInFondo(const ui::Form& f) {
    std::vector<const ui::Control*> bottoni;
    for (auto it = f.controls().rbegin(); it != f.controls().rend(); ++it) {
        const ui::Control& c = **it;
        if (c.kind() == ui::Kind::Menu || c.kind() == ui::Kind::StatusBar || c.container() || c.beside())
            continue;
        if (c.kind() != ui::Kind::CommandButton) break;
        if (c.visible()) bottoni.push_back(&c);
    }
    return bottoni;
}

TEST(SchermiPiccoliQt, EveryWindowScrollsDownOnlyWithItsButtonsInView) {
    Archivi s;
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    int scorrono = 0;
    const int mostrate = percorri(s, [&](const std::string& nome, ui::Form& f) {
        for (const std::string& d : difetti(s.desktop, f)) ADD_FAILURE() << nome << ": " << d;
        QWidget* finestra = s.desktop.windowOf(f);
        ASSERT_NE(finestra, nullptr);
        const QRect occupa(finestra->pos(), finestra->size());
        EXPECT_TRUE(schermo.contains(occupa))
            << nome << " runs off the screen: " << occupa.x() << "," << occupa.y() << " " << occupa.width()
            << "x" << occupa.height();
        auto* area = finestra->findChild<QScrollArea*>();
        const bool scorre = area && area->widget() && area->widget()->height() > area->viewport()->height();
        if (area && area->widget()) {
            EXPECT_LE(area->widget()->width(), area->viewport()->width()) << nome << " scrolls sideways";
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
                << nome << " shows a horizontal scroll bar";
        }
        // Every control stands within the window's width, where scrolling down reaches it.
        for (const auto& c : f.controls()) {
            const QWidget* w = s.desktop.widgetOf(*c);
            if (!w || !w->isVisibleTo(finestra) || w->size().isEmpty() || c->kind() == ui::Kind::Menu)
                continue;
            const QRect r = inFinestra(*w);
            EXPECT_TRUE(r.left() >= 0 && r.right() < finestra->width())
                << nome << ": " << c->path() << " lies beyond the window's width";
        }
        if (!scorre) return;
        ++scorrono;
        // The button row stays in view, outside what scrolls.
        for (const ui::Control* b : bottoniInFondo(f)) {
            const QWidget* w = s.desktop.widgetOf(*b);
            EXPECT_FALSE(area->isAncestorOf(w)) << nome << ": " << b->path() << " scrolls away";
            EXPECT_TRUE(finestra->rect().contains(inFinestra(*w)))
                << nome << ": " << b->path() << " out of view";
        }
        // Tab moves the focus down the column; the control that takes it is in view.
        QtDriver d(s.desktop, f);
        for (int passo = 0; passo < 60 && f.loaded(); ++passo) {
            d.key(ui::key::Tab);
            if (!f.loaded()) break;
            const ui::Control* c = f.activeControl();
            const QWidget* w = c ? s.desktop.widgetOf(*c) : nullptr;
            if (!w || !area->widget()->isAncestorOf(w)) continue;
            const QRect vista(area->viewport()->mapTo(finestra, QPoint(0, 0)), area->viewport()->size());
            EXPECT_TRUE(vista.contains(inFinestra(*w)))
                << nome << ": " << c->path() << " has the focus out of view";
        }
    });
    EXPECT_GE(mostrate, 20);
    // On the small screen asked for (not on a real display, whose screen is its own).
    if (schermo.width() <= 1024) {
        EXPECT_GE(scorrono, 5) << "a small screen leaves most large windows scrolling";
    }
}

// The fiscal pages on the small screen, the clerk's complaint: all four columns of boxes and the
// page buttons (back, save, exit, on) are there, in one column of boxes that scrolls down; and the
// main window shows its version box whole, without scrolling.
TEST(SchermiPiccoliQt, TheFiscalPagesAndTheMainWindowShowEverything) {
    Archivi s;
    std::vector<std::string> scatole;
    for (const char* nome : {"datifiscali1", "datifiscali2", "datifiscali3", "fiscarr"}) {
        SCOPED_TRACE(nome);
        mostra(
            s, nome,
            [&](const std::string&, ui::Form& f) {
                QWidget* finestra = s.desktop.windowOf(f);
                auto* area = finestra->findChild<QScrollArea*>();
                // The boxes in one column: each box of the page starts where the first does.
                int sinistra = -1;
                for (const auto& c : f.controls())
                    if (c->kind() == ui::Kind::TextBox && c->name() == "Tx" && c->visible()) {
                        const QRect r = inFinestra(*s.desktop.widgetOf(*c));
                        if (sinistra < 0) sinistra = r.left();
                        EXPECT_EQ(r.left(), sinistra) << c->path() << " stands in a column of its own";
                        EXPECT_LT(r.right(), finestra->width()) << c->path();
                    }
                for (const char* b : {"indietro", "conferma", "esci", "avanti"})
                    if (const ui::Control* c = f.find(b)) {
                        const QWidget* w = s.desktop.widgetOf(*c);
                        EXPECT_TRUE(finestra->rect().contains(inFinestra(*w))) << b;
                        EXPECT_TRUE(!area || !area->isAncestorOf(w)) << b << " scrolls away";
                    }
            },
            scatole);
    }
    mostra(
        s, "frmMain",
        [&](const std::string&, ui::Form& f) {
            QWidget* finestra = s.desktop.windowOf(f);
            const auto* area = finestra->findChild<QScrollArea*>();
            EXPECT_TRUE(!area || area->widget()->height() <= area->viewport()->height())
                << "the main window scrolls";
            EXPECT_TRUE(finestra->rect().contains(inFinestra(*s.desktop.widgetOf(*f.find("Text1")))))
                << "the version box is cut";
        },
        scatole);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_SCALE_FACTOR", CU770_SCALA);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(CU770_LARGO, CU770_ALTO)));
    return RUN_ALL_TESTS();
}
