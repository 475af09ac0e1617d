// Every window of the system on the real screen (Qt's offscreen platform), over one data root
// with a CU and its records: each is shown as a user sees it, and its controls must lie inside the
// client area, never over one another, with every caption, label and box text fitting at the
// control's font and every picture found among the application's own. The walk takes the windows
// from the registry, so that a window added to it is checked without a word here. With
// CU770_SCREENSHOTS=DIR it keeps one PNG per window, for a person to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ambiente.h"
#include "platform/cp1252.h"
#include "app/registro.h"
#include "qt_driver.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";

// Windows that never show a screen of their own: none so far. A window listed here gives its
// reason; every other registered window must show.
const std::set<std::string> senzaFinestra = {};

std::string record(int lunghezza, std::initializer_list<std::pair<int, std::string>> pezzi) {
    std::string r(static_cast<std::size_t>(lunghezza), ' ');
    r[0] = '$';
    for (const auto& [posizione, testo] : pezzi) r.replace(static_cast<std::size_t>(posizione - 1), testo.size(), testo);
    return r;
}

// A data root as a user's after some work: drive D:, CU 7 current, its frontispiece and archive
// table, three employees, one self-employed payee, the municipality, intermediary and ATECO tables.
struct Schermo {
    Schermo() : files(root.path()), m(desktop, {files, programs, clock, random}) {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7      ");
        const std::string frontespizio = record(1200, {{2, "0"}, {3, "S"}, {4, "01234567890"}, {21, "ROSSI SPA"}});
        scrivi(dati + "FCU7.020", frontespizio + "$3120 50  100 " + std::string(1186, ' '));
        std::string dipendenti;
        for (const char* nome : {"BIANCHI", "VERDI", "NERI"})
            dipendenti += record(6000, {{2, "RSSMRA80A01H501U"}, {18, nome}, {42, "MARIO"}, {234, "1500"}});
        scrivi(dati + "DCU7.020", dipendenti);
        scrivi(dati + "ACU7.020", record(800, {{2, "GLLLGU70A01F205X"}, {18, "GALLI"}, {42, "LUIGI"}}));
        scrivi(dati + "RCU7.020", "");
        scrivi("D:\\vrel\\tabcom\\comici.dat", record(164, {{2, "H501"}, {6, "ROMA"}, {51, "RM"}, {53, "00100"}}));
        scrivi("D:\\vrel\\tabcom\\SOGGETO", record(500, {{2, "12345678901"}, {18, "STUDIO CONTABILE"}}));
        scrivi("D:\\vrel\\vr770\\2020\\ateco.dat", record(80, {{2, "011100"}, {8, "COLTIVAZIONE DI CEREALI"}}));
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
        m.denominazione = "ROSSI SPA";
        m.recAnagrafica = 2;
        m.recFiscale = 2;
        m.nelenco = 3;
        m.elenco[1] = "7 ROSSI SPA";
        m.elenco[2] = "8 BIANCHI SRL";
        m.elenco[3] = "9 VERDI SNC";
    }
    void scrivi(const std::string& winPath, const std::string& bytes) {
        files.makeFolders(winPath.substr(0, winPath.rfind('\\')));
        std::unique_ptr<platform::TextOutput> out;
        files.openOutput(winPath, out);
        out->write(bytes);
        out->close();
    }
    TempRoot root;
    platform::FileSystem files;
    RecordingPrograms programs;
    FixedClock clock;
    CyclicRandom random;
    ui::qt::QtDesktop desktop;
    Modulo m;
};

// A control's rectangle in its window's coordinates.
QRect inFinestra(const QWidget& w) {
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

bool haPicture(const std::string& nome) {
    return QFile::exists(QStringLiteral(":/pictures/") + QString::fromStdString(nome) + QStringLiteral(".png"));
}

// The width a line edit leaves its text, as the style draws it.
int spazioTesto(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.rect();
    opt.lineWidth = e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e);
    return e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).width() - 4;
}

// What is wrong with the shown window of form, one line a fault.
std::vector<std::string> difetti(const ui::qt::QtDesktop& desktop, const ui::Form& f) {
    std::vector<std::string> d;
    const QWidget* finestra = desktop.windowOf(f);
    if (!finestra) return {"no window"};
    if (!f.picture().empty() && !haPicture(f.picture())) d.push_back("background picture " + f.picture() + " missing");

    struct Visto {
        const ui::Control* c;
        QWidget* w;
        QRect r;
    };
    std::vector<Visto> visti;
    for (const auto& cp : f.controls()) {
        const ui::Control& c = *cp;
        if (c.kind() == ui::Kind::Menu) continue;
        QWidget* w = desktop.widgetOf(c);
        if (!w) {
            d.push_back(c.path() + ": no widget");
            continue;
        }
        if (!w->isVisibleTo(w->window()) || w->size().isEmpty()) {
            if (c.kind() == ui::Kind::Image && c.visible())
                if (const auto& im = static_cast<const ui::Image&>(c); !im.picture().empty() && !haPicture(im.picture()))
                    d.push_back(c.path() + ": picture " + im.picture() + " missing");
            continue;
        }
        const std::string nome = c.path();
        // Inside what holds it: the client area (or what it scrolls), a frame.
        if (const QWidget* p = w->parentWidget(); !p->rect().contains(w->geometry()))
            d.push_back(nome + " lies outside its container");
        if (c.kind() != ui::Kind::StatusBar) visti.push_back({&c, w, inFinestra(*w)});

        const QFontMetrics fm(w->font());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const auto& box = static_cast<const ui::TextBox&>(c);
            int serve = fm.horizontalAdvance(e->text());
            if (box.maxLength() > 0) serve = std::max(serve, fm.horizontalAdvance(QString(box.maxLength(), u'0')));
            if (serve > spazioTesto(*e) || fm.height() > e->height())
                d.push_back(nome + ": box too small for its text (" + std::to_string(serve) + " > " +
                            std::to_string(spazioTesto(*e)) + ")");
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const auto& cb = static_cast<const ui::CommandButton&>(c);
            if (!cb.picture().empty() && !haPicture(cb.picture())) d.push_back(nome + ": picture " + cb.picture() + " missing");
            if (!cb.picture().empty() && cb.caption().empty()) {
                if (b->icon().isNull() || !b->text().isEmpty()) d.push_back(nome + ": picture button without its picture");
                if (b->toolTip().toStdString() != platform::cp1252::toUtf8(c.toolTip()))
                    d.push_back(nome + ": tooltip changed");
            } else if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height() + 4) {
                d.push_back(nome + ": caption cut");
            }
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            if (k->sizeHint().width() > k->width()) d.push_back(nome + ": caption cut");
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (fm.horizontalAdvance(g->title()) + 12 > g->width()) d.push_back(nome + ": frame caption cut");
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->sizeHint().width() > cb->width()) d.push_back(nome + ": combo too narrow for its lines");
        } else if (auto* l = qobject_cast<QLabel*>(w); l && c.kind() == ui::Kind::Label) {
            const bool cut = l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                                           : fm.horizontalAdvance(l->text()) > l->contentsRect().width() ||
                                                 fm.height() > l->height();
            if (cut) d.push_back(nome + ": label cut (\"" + l->text().toStdString() + "\")");
        }
    }

    // No two controls over one another, unless one holds the other (a frame and what is in it).
    for (std::size_t i = 0; i < visti.size(); ++i)
        for (std::size_t j = i + 1; j < visti.size(); ++j) {
            const Visto &a = visti[i], &b = visti[j];
            if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w)) continue;
            if (a.r.intersects(b.r)) d.push_back(a.c->path() + " overlaps " + b.c->path());
        }

    // The tab order reads like the form: down a column, then on to the next one to the right;
    // only the step that wraps back to the start goes back up and to the left.
    std::vector<const ui::Control*> giro;
    const ui::Control* primo = f.nextInTabOrder(nullptr, true);
    for (const ui::Control* c = primo; c;) {
        giro.push_back(c);
        c = f.nextInTabOrder(const_cast<ui::Control*>(c), true);
        if (c == primo || giro.size() > f.controls().size()) break;
    }
    auto rettangolo = [&](const ui::Control* c) {
        QRect r = inFinestra(*desktop.widgetOf(*c));
        if (c->kind() == ui::Kind::TextBox)
            if (const ui::Label* l = static_cast<const ui::TextBox*>(c)->label())
                if (const QWidget* lw = desktop.widgetOf(*l); lw && lw->isVisibleTo(lw->window())) r |= inFinestra(*lw);
        return r;
    };
    int indietro = 0;
    std::string passi;
    for (std::size_t i = 0; i + 1 < giro.size() + 1 && giro.size() > 1; ++i) {
        const ui::Control* da = giro[i];
        const ui::Control* a = giro[(i + 1) % giro.size()];
        const QRect rd = rettangolo(da), ra = rettangolo(a);
        if (ra.top() < rd.top() - 4 && ra.left() < rd.right()) {
            ++indietro;
            passi += " " + da->path() + "->" + a->path();
        }
    }
    if (indietro > 1) d.push_back("the tab order goes back up and to the left" + passi);
    return d;
}

// Closes whatever window the walk meets: unloads it, or hides it where it refuses.
void chiudi(ui::Form& f) {
    f.Unload();
    if (f.loaded()) f.Hide();
}

TEST(FinestreQt, EveryWindowShowsItsControlsInsideItLegiblyAndApart) {
    Schermo s;
    const char* cartellaFoto = std::getenv("CU770_SCREENSHOTS");
    std::vector<std::string> scatole;
    // Boxes are answered with their first button, as a user going on would.
    s.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        const auto buttons = box.buttons();
        if (!buttons.isEmpty()) buttons.front()->click();
    });
    int mostrate = 0;
    for (const std::string& nome : s.m.finestre.nomi()) {
        if (senzaFinestra.count(nome)) continue;
        SCOPED_TRACE(nome);
        std::unique_ptr<ui::Form> form = s.m.finestre.crea(nome, s.m);
        bool visto = false;
        s.desktop.setShownHook([&](ui::Form& f) {
            if (&f == form.get() && !visto) {
                visto = true;
                for (const std::string& d : difetti(s.desktop, f)) ADD_FAILURE() << nome << ": " << d;
                if (cartellaFoto) s.desktop.screenshot(f, std::string(cartellaFoto) + "/" + nome + ".png");
            }
            chiudi(f);  // this window, or one it opened on its way
        });
        scatole.clear();
        s.desktop.showModal(*form);
        if (form->loaded()) chiudi(*form);
        EXPECT_TRUE(visto) << nome << " was not shown; boxes: " << scatole.size();
        mostrate += visto;
        // Put the shared state back for the next window.
        s.m.codcu = "7";
        s.m.denominazione = "ROSSI SPA";
        s.m.recAnagrafica = 2;
        s.m.recFiscale = 2;
    }
    s.desktop.setShownHook({});
    EXPECT_GE(mostrate, 20);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // An office screen of 1366 x 768: a window grows no larger than that.
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
