// Every window of the system on a small screen (a laptop's 1024 x 768, or 1366 x 768 with the
// desktop scaled by 1.5, which leaves 911 x 512, or 1024 x 768 at a logical dpi of 100 or 120,
// which Qt scales to 983 x 737 and 819 x 614): a window wider or higher than the screen shows
// its controls in one column that scrolls down only, never sideways; every control can be reached
// by scrolling down; the buttons along the window's bottom stay in view, outside what scrolls;
// the view follows the focus as Tab moves it. On a screen whose logical dpi Qt does not scale,
// every window is as it is at 96 dpi. The program is built once for each screen (see
// CMakeLists.txt): CU770_LARGO x CU770_ALTO at scale CU770_SCALA and logical dpi CU770_DPI, scaled
// by Qt unless CU770_DPI_FISSI; CU770_A_96_DPI names the program built for the same screen at 96.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../pdf/core/run_program.h"
#include "controllo_finestre.h"
#include "giro_finestre.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "shell/catena.h"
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

// The kinds of control a label names: what the clerk types into or picks.
bool scatola(const ui::Control& c) {
    const ui::Kind k = c.kind();
    return k == ui::Kind::TextBox || k == ui::Kind::ComboBox || k == ui::Kind::CheckBox ||
           k == ui::Kind::ListBox;
}

// The controls that part a label from a box when they stand between them.
bool separa(const ui::Control& c) {
    return scatola(c) || c.kind() == ui::Kind::Label || c.kind() == ui::Kind::CommandButton;
}

QRect twips(const ui::Geometry& g) {
    return QRect(g.left, g.top, g.width, g.height);
}

bool righeComuni(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool colonneComuni(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

// Whether box b stands beside label l (on its row, right of it, nothing of `altri` between them)
// or under it (below l within `scarto`, its column starting where l does, nothing between them).
enum class Dove { accanto, sotto, altrove };
Dove dove(const QRect& l, const QRect& b, const std::vector<QRect>& altri, int scarto) {
    if (righeComuni(l, b) && b.left() >= l.center().x()) {
        for (const QRect& o : altri)
            if (righeComuni(o, l) && o.left() >= l.center().x() && o.right() < b.left()) return Dove::altrove;
        return Dove::accanto;
    }
    if (colonneComuni(l, b) && b.top() >= l.center().y() && b.top() - l.bottom() <= scarto &&
        std::abs(b.left() - l.left()) <= scarto) {
        for (const QRect& o : altri)
            if (colonneComuni(o, l) && colonneComuni(o, b) && o.top() >= l.center().y() &&
                o.bottom() < b.top())
                return Dove::altrove;
        return Dove::sotto;
    }
    return Dove::altrove;
}

// The box a label names: the box declared with it, or, for a label the window placed on its own,
// the box it stands beside in the window's own arrangement (the nearest on its row), else the one
// it heads (the nearest below it, within two rows, in the column it starts); none for a heading
// or a note.
const ui::Control* scatolaDi(const ui::Form& f, const ui::Label& l) {
    for (const auto& c : f.controls()) {
        if (c->kind() == ui::Kind::TextBox && static_cast<const ui::TextBox&>(*c).label() == &l)
            return c.get();
        if (c->kind() == ui::Kind::ComboBox && static_cast<const ui::ComboBox&>(*c).label() == &l)
            return c.get();
    }
    if (!l.geometry().placed()) return nullptr;
    const QRect r = twips(l.geometry());
    std::vector<QRect> altri;
    for (const auto& c : f.controls())
        if (c.get() != &l && c->container() == l.container() && c->visible() && separa(*c) &&
            c->geometry().placed())
            altri.push_back(twips(c->geometry()));
    const ui::Control* accanto = nullptr;
    const ui::Control* sotto = nullptr;
    constexpr int dueRighe = 600;  // twips
    for (const auto& c : f.controls()) {
        if (c->container() != l.container() || !c->visible() || !scatola(*c) || !c->geometry().placed())
            continue;
        const QRect b = twips(c->geometry());
        std::vector<QRect> fra;
        for (const QRect& o : altri)
            if (o != b) fra.push_back(o);
        const Dove d = dove(r, b, fra, dueRighe);
        if (d == Dove::accanto && (!accanto || b.left() < accanto->geometry().left)) accanto = c.get();
        if (d == Dove::sotto && (!sotto || b.top() < sotto->geometry().top)) sotto = c.get();
    }
    return accanto ? accanto : sotto;
}

// The walk of every window: each label stands on the screen beside its own box (the nearest on its
// row) or above it, with nothing between them, as the window arranged them; in one column too.
TEST(SchermiPiccoliQt, EveryLabelStandsBesideOrAboveItsOwnBox) {
    Archivi s;
    int coppie = 0;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        QWidget* finestra = s.desktop.windowOf(f);
        auto mostrato = [&](const ui::Control& c) {
            const QWidget* w = s.desktop.widgetOf(c);
            return w && w->isVisibleTo(finestra) && !w->size().isEmpty();
        };
        // Where the controls stand in what the window shows, scrolled or not (the button bar apart).
        auto* area = finestra->findChild<QScrollArea*>();
        const QWidget* contenuto = area && area->widget() ? area->widget() : finestra;
        auto posto = [&](const ui::Control& c) -> std::optional<QRect> {
            const QWidget* w = s.desktop.widgetOf(c);
            if (!mostrato(c) || !contenuto->isAncestorOf(w)) return std::nullopt;
            return QRect(w->mapTo(contenuto, QPoint(0, 0)), w->size());
        };
        std::vector<std::pair<const ui::Control*, QRect>> altri;
        for (const auto& c : f.controls())
            if (separa(*c))
                if (const auto r = posto(*c)) altri.emplace_back(c.get(), *r);
        for (const auto& c : f.controls()) {
            if (c->kind() != ui::Kind::Label || !posto(*c)) continue;
            const ui::Control* box = scatolaDi(f, static_cast<const ui::Label&>(*c));
            if (!box || !posto(*box)) continue;
            ++coppie;
            const QRect l = *posto(*c);
            // A heading over a box that has a caption of its own heads the two together: its row
            // starts at that caption.
            const ui::Label* propria =
                box->kind() == ui::Kind::TextBox    ? static_cast<const ui::TextBox&>(*box).label()
                : box->kind() == ui::Kind::ComboBox ? static_cast<const ui::ComboBox&>(*box).label()
                                                    : nullptr;
            if (propria == c.get() || (propria && !posto(*propria))) propria = nullptr;
            const QRect b = propria ? posto(*box)->united(*posto(*propria)) : *posto(*box);
            std::vector<QRect> fra;
            for (const auto& [o, r] : altri)
                if (o != c.get() && o != box && o != propria) fra.push_back(r);
            EXPECT_NE(dove(l, b, fra, 3 * posto(*box)->height()), Dove::altrove)
                << nome << ": the label \"" << static_cast<const ui::Label&>(*c).caption() << "\" ("
                << c->path() << ") is parted from its box " << box->path() << ": label at " << l.x() << ","
                << l.y() << " " << l.width() << "x" << l.height() << ", box at " << b.x() << "," << b.y()
                << " " << b.width() << "x" << b.height();
        }
    });
    EXPECT_GE(coppie, 200);
}

// The clerk's complaint on the 770 drafting page: an X typed into the box that stands under the
// signers' "Tip." heading, where the first signer's type is shown, is stored as the first signer's
// type (field 78 at position 195 of record 3), and the second signer's (field 80 at 212) stays blank.
TEST(SchermiPiccoliQt, TheFirstSignersTypeIsTypedUnderItsHeading) {
    Archivi s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("REDAZ", [&](ui::Driver& d) {
        const ui::Form& f = d.form();
        const ui::Control* titolo = nullptr;
        for (const auto& c : f.controls())
            if (c->kind() == ui::Kind::Label &&
                static_cast<const ui::Label&>(*c).caption() == "Tip.   Soggetto")
                titolo = c.get();
        ASSERT_NE(titolo, nullptr);
        const QRect t = inFinestra(*s.desktop.widgetOf(*titolo));
        // The box right under the heading: the nearest below it that starts within its width.
        ui::TextBox* sotto = nullptr;
        for (const auto& c : f.controls()) {
            if (c->kind() != ui::Kind::TextBox) continue;
            const QRect r = inFinestra(*s.desktop.widgetOf(*c));
            if (r.top() >= t.bottom() && r.left() >= t.left() - 4 && r.left() < t.right() &&
                (!sotto || r.top() < inFinestra(*s.desktop.widgetOf(*sotto)).top()))
                sotto = static_cast<ui::TextBox*>(c.get());
        }
        ASSERT_NE(sotto, nullptr) << "no box under the heading";
        // The page's buttons (a frame of them, declared last) stay in view, outside what scrolls.
        QWidget* finestra = s.desktop.windowOf(f);
        const auto* area = finestra->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr) << "the page does not scroll on this screen";
        for (const char* b : {"Command1", "conferma", "Command3"}) {
            const QWidget* w = s.desktop.widgetOf(*f.find(b));
            EXPECT_FALSE(area->isAncestorOf(w)) << b << " scrolls away";
            EXPECT_TRUE(finestra->rect().contains(inFinestra(*w))) << b << " out of view";
        }
        d.clickIn(*sotto, 0.5);
        d.type("X");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        d.click("conferma");
        d.click("Command3");
    });
    mostraCatena(s.m, "REDAZ");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    const std::string fcu = s.leggi(dati + "FCU7.020");
    ASSERT_EQ(fcu.size(), 3600u);
    EXPECT_EQ(fcu.substr(2400 + 194, 1), "X") << "the first signer's type";
    EXPECT_EQ(fcu.substr(2400 + 211, 1), " ") << "the second signer's type";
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
                // The row that says whose record the page shows comes first, above every box.
                const ui::Control* riga = f.find("reco") ? f.find("reco") : f.find("lista");
                ASSERT_NE(riga, nullptr);
                const QRect dipendente = inFinestra(*s.desktop.widgetOf(*riga));
                for (const auto& c : f.controls()) {
                    if (c->kind() == ui::Kind::TextBox && c->name() == "Tx" && c->visible()) {
                        EXPECT_LT(dipendente.bottom(), inFinestra(*s.desktop.widgetOf(*c)).top())
                            << "the employee's row under " << c->path();
                    }
                }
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

// What each window of the walk shows on this screen, one line each: "<window> <what> x y width
// height" for the window, what scrolls in it and each control shown, in the window's coordinates.
std::vector<std::string> misure(Archivi& s) {
    std::vector<std::string> righe;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        const QWidget* finestra = s.desktop.windowOf(f);
        auto riga = [&](const std::string& cosa, const QRect& r) {
            righe.push_back(nome + " " + cosa + " " + std::to_string(r.x()) + " " + std::to_string(r.y()) +
                            " " + std::to_string(r.width()) + " " + std::to_string(r.height()));
        };
        riga("finestra", QRect(QPoint(), finestra->size()));
        if (const auto* area = finestra->findChild<QScrollArea*>(); area && area->widget())
            riga("contenuto", QRect(QPoint(), area->widget()->size()));
        for (const auto& c : f.controls())
            if (const QWidget* w = s.desktop.widgetOf(*c); w && w->isVisibleTo(finestra))
                riga(c->path(), inFinestra(*w));
    });
    return righe;
}

// Prints the measures of every window, for the program of another screen to compare (below).
TEST(SchermiPiccoliQt, DISABLED_Misure) {
    Archivi s;
    for (const std::string& r : misure(s)) std::printf("misura %s\n", r.c_str());
}

#ifdef CU770_A_96_DPI
// A screen of another logical dpi that Qt does not scale (X11 with Qt's scaling turned off, a
// desktop that sets the dpi of the fonts alone): every window is as it is at 96 dpi, the same size,
// each control in the same place at the same size, rows as far apart.
TEST(SchermiPiccoliQt, EveryWindowIsAsOnAScreenOf96Dpi) {
    ASSERT_NE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1);
    // The other program makes its own screen: the platform this one was given names this one's.
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const pdf_test::ProgramResult a96 =
        pdf_test::RunProgram({CU770_A_96_DPI, "--gtest_also_run_disabled_tests",
                              "--gtest_filter=SchermiPiccoliQt.DISABLED_Misure"},
                             false);
    qputenv("QT_QPA_PLATFORM", piattaforma);
    ASSERT_EQ(a96.exitCode, 0) << a96.output;
    std::vector<std::string> attese;
    std::istringstream righe(a96.output);
    for (std::string r; std::getline(righe, r);)
        if (r.rfind("misura ", 0) == 0) attese.push_back(r.substr(7));
    ASSERT_GT(attese.size(), 1000u) << "the windows' measures at 96 dpi";
    Archivi s;
    const std::vector<std::string> qui = misure(s);
    EXPECT_EQ(qui.size(), attese.size());
    int diverse = 0;
    for (std::size_t i = 0; i < std::min(qui.size(), attese.size()) && diverse < 20; ++i)
        if (qui[i] != attese[i]) {
            ++diverse;
            ADD_FAILURE() << "at " << CU770_DPI << " dpi: " << qui[i] << "\n    at 96 dpi: " << attese[i];
        }
}
#endif

}  // namespace

#ifndef CU770_DPI
#define CU770_DPI 96
#endif
#ifndef CU770_DPI_FISSI
#define CU770_DPI_FISSI 0
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_SCALE_FACTOR", CU770_SCALA);
    ::testing::AddGlobalTestEnvironment(
        new testing_support::QtApplication(QSize(CU770_LARGO, CU770_ALTO), CU770_DPI, !CU770_DPI_FISSI));
    return RUN_ALL_TESTS();
}
