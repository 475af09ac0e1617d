// Every window of the system on a small screen (a laptop's 1024 x 768, or 1366 x 768 with the
// desktop scaled by 1.5, which leaves 911 x 512, or 1024 x 768 at a logical dpi of 100 or 120,
// which Qt scales to 983 x 737 and 819 x 614), and on an office screen of 1366 x 768 and a large
// one of 1920 x 1080 as they are: a window wider or higher than the screen shows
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
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../pdf/core/run_program.h"
#include "../telematic/fornitura_fixture.h"
#include "controllo_finestre.h"
#include "giro_finestre.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "shell/catena.h"
#include "ui/keys.h"

namespace {

using namespace testing_support;

// A screen no wider than a laptop's 1024 pixels (the walks run on larger ones too).
bool schermoPiccolo() {
    return QGuiApplication::primaryScreen()->availableGeometry().width() <= 1024;
}

// A control's rectangle in its window.
QRect inFinestra(const QWidget& w) {
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

// A note: a label, or a frame of labels (the supply window's disclaimer under its buttons).
bool nota(const ui::Form& f, const ui::Control& c) {
    if (c.kind() == ui::Kind::Label) return true;
    if (c.kind() != ui::Kind::Frame) return false;
    for (const auto& o : f.controls())
        if (o->container() == &c && o->kind() != ui::Kind::Label) return false;
    return true;
}

// The buttons a window declares after every other control but the notes after them (its button
// row), shown; a button set beside a box (a search) stands with it.
std::vector<const ui::Control*> bottoniInFondo(const ui::Form& f) {
    std::vector<const ui::Control*> bottoni;
    bool note = true;  // still among the notes declared last
    for (auto it = f.controls().rbegin(); it != f.controls().rend(); ++it) {
        const ui::Control& c = **it;
        if (c.kind() == ui::Kind::Menu || c.kind() == ui::Kind::StatusBar || c.container() || c.beside())
            continue;
        if (note && nota(f, c)) continue;
        note = false;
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
    if (schermoPiccolo()) {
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
        if (schermoPiccolo()) {
            ASSERT_NE(area, nullptr) << "the page does not scroll on this screen";
        }
        for (const char* b : {"Command1", "conferma", "Command3"}) {
            const QWidget* w = s.desktop.widgetOf(*f.find(b));
            EXPECT_TRUE(!area || !area->isAncestorOf(w)) << b << " scrolls away";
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
// page buttons (back, save, exit, on) are there, in one column of boxes that scrolls down (on a
// larger screen, as the page arranges them); and the main window shows its version box whole,
// without scrolling.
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
                // On a small screen, the boxes in one column: each box of the page starts where the
                // first does.
                int sinistra = -1;
                for (const auto& c : f.controls())
                    if (schermoPiccolo() && c->kind() == ui::Kind::TextBox && c->name() == "Tx" &&
                        c->visible()) {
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

// The walk holds each window to what the engine that laid it out on this screen promises (see
// ui/qt/layout.h for when each applies), and each engine but the squeeze lays out some window:
// - Spread, Squeeze: the window's own arrangement. Each control the window placed keeps its row,
//   within the sliver (16 pixels) that two frames set edge to edge share or a caption grown about
//   its middle takes; the spread moves a column only right, where a text needs more room, the
//   squeeze closes the gaps between columns.
// - Column: every control in declaration order down one column: no box stands above the one
//   declared before it (but those that lead the page, which come first).
// - Flow: each box it lays out stands on its label's row, right of it.
TEST(SchermiPiccoliQt, EveryWindowKeepsWhatItsEnginePromises) {
    Archivi s;
    std::map<ui::qt::Engine, int> finestre;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        const ui::qt::Engine motore = *s.desktop.engineOf(f);
        ++finestre[motore];
        QWidget* finestra = s.desktop.windowOf(f);
        auto* area = finestra->findChild<QScrollArea*>();
        const QWidget* contenuto = area && area->widget() ? area->widget() : finestra;
        auto mostrato = [&](const ui::Control& c) {
            const QWidget* w = s.desktop.widgetOf(c);
            return w && w->isVisibleTo(finestra) && !w->size().isEmpty() && contenuto->isAncestorOf(w);
        };
        auto posto = [&](const ui::Control& c) {
            const QWidget* w = s.desktop.widgetOf(c);
            return QRect(w->mapTo(contenuto, QPoint(0, 0)), w->size());
        };
        auto pixel = [](int twips) { return (twips + 7) / 15; };
        const ui::Control* prima = nullptr;
        for (const auto& c : f.controls()) {
            if (c->kind() == ui::Kind::Menu || c->kind() == ui::Kind::StatusBar || !mostrato(*c)) continue;
            switch (motore) {
                case ui::qt::Engine::Spread:
                case ui::qt::Engine::Squeeze: {
                    if (!c->geometry().placed()) break;
                    // In the client area, as the window placed it and the frames that hold it.
                    QPoint dove(pixel(c->geometry().left), pixel(c->geometry().top));
                    for (const ui::Frame* cornice = c->container(); cornice; cornice = cornice->container())
                        dove += QPoint(pixel(cornice->geometry().left), pixel(cornice->geometry().top));
                    const QRect r = posto(*c);
                    EXPECT_LE(std::abs(r.top() - dove.y()), 16)
                        << nome << ": " << c->path() << " leaves its row, at y " << r.top();
                    if (motore == ui::qt::Engine::Spread) {
                        EXPECT_GE(r.left(), dove.x())
                            << nome << ": " << c->path() << " moves left, to x " << r.left();
                    }
                    break;
                }
                case ui::qt::Engine::Column:
                    if (!scatola(*c) || c->leads()) break;
                    if (prima) {
                        EXPECT_GE(posto(*c).bottom(), posto(*prima).top())
                            << nome << ": " << c->path() << " stands above " << prima->path();
                    }
                    prima = c.get();
                    break;
                case ui::qt::Engine::Flow: {
                    if (c->geometry().placed()) break;
                    const ui::Label* l =
                        c->kind() == ui::Kind::TextBox    ? static_cast<const ui::TextBox&>(*c).label()
                        : c->kind() == ui::Kind::ComboBox ? static_cast<const ui::ComboBox&>(*c).label()
                                                          : nullptr;
                    if (!l || !mostrato(*l)) break;
                    const QRect a = posto(*l), b = posto(*c);
                    EXPECT_TRUE(a.right() < b.left() && a.top() <= b.bottom() && b.top() <= a.bottom())
                        << nome << ": " << c->path() << " stands off its label's row";
                    break;
                }
            }
        }
    });
    for (const ui::qt::Engine e : {ui::qt::Engine::Flow, ui::qt::Engine::Spread})
        EXPECT_GT(finestre[e], 0) << "no window laid out by " << ui::qt::name(e);
    // On the small screens asked for, the large pages go into one column.
    if (schermoPiccolo()) {
        EXPECT_GE(finestre[ui::qt::Engine::Column], 5);
    }
}

// The walk of every window: the wheel turned over a combo box without the focus leaves it as it
// is and, where the page scrolls, scrolls the page down (the clerk's complaint: the wheel over the
// supply page turned "N=Normale" into "T=Normale SINGOLA").
TEST(SchermiPiccoliQt, TheWheelTurnsNoComboWithoutTheFocusAndScrollsThePage) {
    Archivi s;
    int girate = 0;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        QWidget* finestra = s.desktop.windowOf(f);
        auto* area = finestra->findChild<QScrollArea*>();
        QScrollBar* barra = area && area->widget() ? area->verticalScrollBar() : nullptr;
        QtDriver d(s.desktop, f);
        for (const auto& c : f.controls()) {
            if (c->kind() != ui::Kind::ComboBox || !c->visible() || !c->enabled() || c->hasFocus()) continue;
            if (!s.desktop.widgetOf(*c)->isVisibleTo(finestra)) continue;
            auto& combo = static_cast<ui::ComboBox&>(*c);
            if (combo.ListCount() < 2) continue;
            const int voce = combo.ListIndex();
            const std::string testo = combo.text();
            if (barra) barra->setValue(0);
            d.wheel(combo, -3);
            if (!f.loaded()) return;
            ++girate;
            EXPECT_EQ(combo.ListIndex(), voce) << nome << ": the wheel turned " << c->path();
            EXPECT_EQ(combo.text(), testo) << nome << ": the wheel turned " << c->path();
            if (barra && barra->maximum() > 0) {
                EXPECT_GT(barra->value(), 0)
                    << nome << ": the wheel over " << c->path() << " scrolls nothing";
            }
        }
    });
    EXPECT_GE(girate, 5);
}

// A root from which the employee supply can be made: CU 1, its frontispiece, one employee.
struct Fornitura : Schermo {
    Fornitura() {
        registraFinestre(m.finestre);
        m.anno = "2020";
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$1");
        fornitura_fixture::Frontespizio f;
        f.a(2, "0").a(3, "D").a(4, "RSSMRA80A01H501U").a(21, "ROSSI").a(45, "MARIO").a(193, "1");
        f.a(205, "10").a(207, "CRSGNN70A01F205K").a(223, "1").a(224, "15032021");
        scrivi(dati + "FCU1.020", f.s + "$11   0   0   ");
        std::string dipendente(6000, ' ');
        dipendente.replace(0, 17, "$BNCLRA85M41F205C");
        dipendente.replace(65, 9, "F01081985");
        scrivi(dati + "DCU1.020", dipendente);
    }
};

// The clerk's complaint on the supply window: the wheel turned over the supply type ("Combo1")
// while scrolling the page leaves "N=Normale" as chosen and scrolls; with the focus there, the
// wheel turns it, and back. "Elabora" and the exit button stay in view, outside what scrolls. The
// supply then made is a normal one: record B flags neither a cancellation nor a replacement
// (positions 91 and 92).
TEST(SchermiPiccoliQt, TheWheelOverTheSupplyTypeScrollsThePageAndLeavesTheTypeAsChosen) {
    Fornitura s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("createl", [&](ui::Driver& d) {
        ui::Form& f = d.form();
        auto& tipo = static_cast<ui::ComboBox&>(*f.find("Combo1"));
        const ui::TextBox& codice = d.box("tx", 1);
        QWidget* finestra = s.desktop.windowOf(f);
        auto* area = finestra->findChild<QScrollArea*>();
        QtDriver q(s.desktop, f);
        ASSERT_FALSE(tipo.hasFocus());
        ASSERT_EQ(tipo.text(), "N=Normale");
        q.wheel(tipo, -3);
        EXPECT_EQ(tipo.text(), "N=Normale");
        EXPECT_EQ(codice.text(), "N");
        if (area && area->widget()->height() > area->viewport()->height()) {
            EXPECT_GT(area->verticalScrollBar()->value(), 0) << "the page did not scroll";
        }
        for (const char* b : {"Command2", "Command3"}) {
            const QWidget* w = s.desktop.widgetOf(*f.find(b));
            EXPECT_TRUE(!area || !area->isAncestorOf(w)) << b << " scrolls away";
            EXPECT_TRUE(finestra->rect().contains(inFinestra(*w))) << b << " out of view";
        }
        q.focus(tipo);
        q.wheel(tipo, -1);
        EXPECT_EQ(tipo.text(), "A=Annullamento") << "the combo with the focus turns by the wheel";
        EXPECT_EQ(codice.text(), "A");
        q.wheel(tipo, 1);
        EXPECT_EQ(tipo.text(), "N=Normale");
        EXPECT_EQ(codice.text(), "N");
        d.click("Command2");
    });
    runner.onModal("createl", [](ui::Driver& d) { d.click("Command3"); });
    runner.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico", ui::mb::OK);
    runner.expect(
        "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati "
        "col nome rept1.txt",
        "rp2020", ui::mb::OK);
    mostraCatena(s.m, "createl");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    const std::string file = s.leggi(dati + "TCU1");
    ASSERT_EQ(file.size(), 4u * 1900) << "records A, B, D and Z";
    EXPECT_EQ(file.substr(1900, 1), "B");
    EXPECT_EQ(file.substr(1900 + 90, 2), "00") << "neither a cancellation nor a replacement";
}

// The section menus on every screen, the clerk's complaint at scale 1.5: the section buttons stand
// in columns (one under the other, more than one to a column), all in view and none in a bar, and
// the row below them holds the two return buttons alone, as on a menu that fits.
TEST(SchermiPiccoliQt, TheMenusShowTheirButtonsInColumnsAboveTheReturnButtons) {
    Archivi s;
    std::vector<std::string> scatole;
    for (const char* menu : {"mendip", "menlap", "men770"}) {
        SCOPED_TRACE(menu);
        const bool visto = mostra(
            s, menu,
            [&](const std::string&, ui::Form& f) {
                QWidget* finestra = s.desktop.windowOf(f);
                const auto* area = finestra->findChild<QScrollArea*>();
                EXPECT_TRUE(!area || area->widget()->height() <= area->viewport()->height())
                    << "the menu scrolls";
                std::vector<QRect> sezioni;
                std::set<int> colonne;
                for (const auto& c : f.controls())
                    if (c->kind() == ui::Kind::CommandButton && c->visible() &&
                        !static_cast<const ui::CommandButton&>(*c).caption().empty()) {
                        const QRect r = inFinestra(*s.desktop.widgetOf(*c));
                        EXPECT_TRUE(finestra->rect().contains(r)) << c->path() << " out of view";
                        EXPECT_TRUE(!area || area->isAncestorOf(s.desktop.widgetOf(*c)))
                            << c->path() << " in a bar";
                        sezioni.push_back(r);
                        colonne.insert(r.left());
                    }
                ASSERT_GE(sezioni.size(), 6u);
                EXPECT_LE(2 * colonne.size(), sezioni.size()) << "the section buttons are not in columns";
                int fondo = 0;
                for (const QRect& r : sezioni) fondo = std::max(fondo, r.bottom());
                for (const char* b : {"Command11", "indietro"}) {
                    const QRect r = inFinestra(*s.desktop.widgetOf(*f.find(b)));
                    EXPECT_TRUE(finestra->rect().contains(r)) << b << " out of view";
                    EXPECT_GT(r.top(), fondo) << b << " beside the section buttons";
                }
            },
            scatole);
        EXPECT_TRUE(visto);
    }
}

// Controls that stand on one row of a window, each right of the one before, at every screen: each
// domicile's province and municipality code after its search on employee (and self-employed) page
// 1, with their labels before them; the calendar of the 770 commitment date after its box.
TEST(SchermiPiccoliQt, EachDomicilesProvinceAndCodeAndTheCommitmentsCalendarStandOnTheirRows) {
    struct Riga {
        const char* finestra;
        std::vector<const char*> controlli;  // left to right; a box's own label stands before it
    };
    const Riga righe[] = {
        {"anagrafica1", {"Tx(17)", "Command2", "Tx(19)", "Tx(20)"}},
        {"anagrafica1", {"Tx(18)", "Command3", "Tx(21)", "Tx(22)"}},
        {"anagrafica3", {"Tx(11)", "Command2", "Tx(12)", "Tx(13)"}},
        {"anagrafica3", {"Tx(14)", "Command3", "Tx(15)", "Tx(16)"}},
        {"REDAZ", {"Tx(25)", "Command2"}},
    };
    Archivi s;
    std::vector<std::string> scatole;
    for (const Riga& riga : righe) {
        SCOPED_TRACE(std::string(riga.finestra) + " " + riga.controlli.front());
        mostra(
            s, riga.finestra,
            [&](const std::string&, ui::Form& f) {
                auto posto = [&](const ui::Control& c) {
                    const QWidget* w = s.desktop.widgetOf(c);
                    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
                };
                std::vector<std::pair<std::string, QRect>> fila;
                for (const char* nome : riga.controlli) {
                    const ui::Control* c = nullptr;
                    for (const auto& o : f.controls())
                        if (o->path() == nome) c = o.get();
                    ASSERT_NE(c, nullptr) << nome;
                    if (c->kind() == ui::Kind::TextBox)
                        if (const ui::Label* l = static_cast<const ui::TextBox&>(*c).label();
                            l && l->visible())
                            fila.emplace_back(l->caption(), posto(*l));
                    fila.emplace_back(nome, posto(*c));
                }
                for (std::size_t k = 1; k < fila.size(); ++k) {
                    const QRect& a = fila[k - 1].second;
                    const QRect& b = fila[k].second;
                    EXPECT_TRUE(righeComuni(fila.front().second, b))
                        << fila[k].first << " off the row of " << fila.front().first;
                    EXPECT_LT(a.right(), b.left()) << fila[k].first << " not right of " << fila[k - 1].first;
                }
            },
            scatole);
    }
}

// What each window of the walk shows on this screen, one line each: "<window> motore <engine>", the
// engine that laid it out, then "<window> <what> x y width height" for the window, what scrolls in
// it and each control shown, in the window's coordinates.
std::vector<std::string> misure(Archivi& s) {
    std::vector<std::string> righe;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        const QWidget* finestra = s.desktop.windowOf(f);
        auto riga = [&](const std::string& cosa, const QRect& r) {
            righe.push_back(nome + " " + cosa + " " + std::to_string(r.x()) + " " + std::to_string(r.y()) +
                            " " + std::to_string(r.width()) + " " + std::to_string(r.height()));
        };
        righe.push_back(nome + " motore " + ui::qt::name(*s.desktop.engineOf(f)));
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
