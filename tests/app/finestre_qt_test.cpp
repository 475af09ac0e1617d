// Every window of the system on the real screen (Qt's offscreen platform), over one data root
// with a CU and its records: each is shown as a user sees it, and its controls must lie inside the
// client area, never over one another, with every caption, label and box text fitting at the
// control's font and every picture found among the application's own. The walk takes the windows
// from the registry, so that a window added to it is checked without a word here. With
// CU770_SCREENSHOTS=DIR it keeps one PNG per window, for a person to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ambiente.h"
#include "app/registro.h"
#include "controllo_finestre.h"
#include "giro_finestre.h"
#include "platform/cp1252.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/frmMain.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

TEST(FinestreQt, EveryWindowShowsItsControlsInsideItLegiblyAndApart) {
    Archivi s;
    const char* cartellaFoto = std::getenv("CU770_SCREENSHOTS");
    std::ostringstream misure;
    const int mostrate = percorri(s, [&](const std::string& nome, ui::Form& f) {
        for (const std::string& d : difetti(s.desktop, f)) ADD_FAILURE() << nome << ": " << d;
        // On the office screen the window stands wholly inside it, with a title bar of 30 pixels
        // above its client area; one that opens centred stands in the middle across.
        const QWidget* finestra = s.desktop.windowOf(f);
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect occupa(finestra->pos(), finestra->size() + QSize(0, 30));
        EXPECT_TRUE(schermo.contains(occupa))
            << nome << " runs off the screen: " << occupa.x() << "," << occupa.y() << " " << occupa.width()
            << "x" << occupa.height();
        if (f.centred()) {
            EXPECT_LE(std::abs(occupa.center().x() - schermo.center().x()), 1) << nome << " is not centred";
        }
        if (cartellaFoto) {
            s.desktop.screenshot(f, std::string(cartellaFoto) + "/" + nome + ".png");
            // Beside the pictures, each window's own size and the size it was shown at.
            const QSize shown = s.desktop.windowOf(f)->size();
            misure << nome << ' ' << f.width() / 15 << 'x' << f.height() / 15 << ' ' << shown.width() << 'x'
                   << shown.height() << '\n';
        }
    });
    EXPECT_GE(mostrate, 20);
    if (cartellaFoto) std::ofstream(std::string(cartellaFoto) + "/misure.txt") << misure.str();
}

// What every box, combo and label of a window shows, by control.
std::map<const ui::Control*, std::string> testiMostrati(const ui::Form& f) {
    std::map<const ui::Control*, std::string> testi;
    for (const auto& c : f.controls()) {
        if (c->kind() == ui::Kind::TextBox) testi[c.get()] = static_cast<const ui::TextBox&>(*c).text();
        if (c->kind() == ui::Kind::ComboBox) testi[c.get()] = static_cast<const ui::ComboBox&>(*c).text();
        if (c->kind() == ui::Kind::Label) testi[c.get()] = static_cast<const ui::Label&>(*c).caption();
    }
    return testi;
}

// Every description follows the code it describes from the moment the window opens: a box whose
// change updates another (its description) is told of a change that changes nothing, and no
// control may then show something else than it did, on every window, over the realistic root.
TEST(FinestreQt, EveryDescriptionFollowsItsCodeOnceTheWindowIsOpen) {
    Archivi s;
    int codici = 0;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        for (const auto& c : f.controls()) {
            if (!f.loaded()) return;
            if (c->kind() != ui::Kind::TextBox || !c->Change) continue;
            const auto prima = testiMostrati(f);
            c->raise(c->Change);
            ++codici;
            const auto dopo = testiMostrati(f);
            for (const auto& [controllo, testo] : dopo) {
                const auto it = prima.find(controllo);
                if (it != prima.end() && it->second != testo)
                    ADD_FAILURE() << nome << ": " << controllo->name() << " shows \"" << it->second
                                  << "\" for the code of " << c->name() << "(" << c->index()
                                  << "), whose text "
                                  << "gives \"" << testo << "\"";
            }
        }
    });
    EXPECT_GT(codici, 10);
}

// The same data root with every field of the CU's records shorter than its width: each field is
// stored, and shown where a window shows it as stored, padded with blanks to its width (the date
// fields, which hold a date or nothing, blank).
struct CampiImbottiti : Archivi {
    CampiImbottiti() {
        scrivi(dati + "FCU7.020", record(1200, {{21, "ROSSI SPA"}, {45, "MILANO"}}) + "$3120 50  100 " +
                                      std::string(1186, ' ') + record(1200, {{3, "ROSSI"}}));
        std::string dipendenti;
        for (const char* nome : {"BIANCHI", "VERDI", "NERI"})
            dipendenti += record(6000, {{18, nome}, {42, "MARIO"}, {234, "1500"}, {4200, "12"}});
        scrivi(dati + "DCU7.020", dipendenti);
        scrivi(dati + "ACU7.020", record(800, {{18, "GALLI"}, {42, "LUIGI"}}));
    }
};

// Runs `prova` on each box of a shown window that a user can type into (shown, able to take the
// focus, not locked), in declaration order, for as long as the window stays loaded.
void perOgniBox(Archivi& s, ui::Form& f, const std::function<void(ui::TextBox&, QLineEdit*)>& prova) {
    for (const auto& c : f.controls()) {
        if (!f.loaded()) return;
        if (c->kind() != ui::Kind::TextBox) continue;
        auto& box = static_cast<ui::TextBox&>(*c);
        auto* e = qobject_cast<QLineEdit*>(s.desktop.widgetOf(box));
        if (e && e->isVisibleTo(e->window()) && box.canTakeFocus() && !box.locked()) prova(box, e);
    }
}

// A user clicks into each box of every window at its right end and types a digit: the digit
// shows in the box where the caret was, whatever blanks pad the field it was loaded with. Only a
// box full of text to its last character refuses it, as the maximum length wants.
TEST(FinestreQt, EveryBoxTakesADigitTypedAtItsRightEnd) {
    CampiImbottiti s;
    int provati = 0;
    std::vector<std::string> pieni;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        perOgniBox(s, f, [&](ui::TextBox& box, QLineEdit* e) {
            const std::string prima = box.text();
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));
            if (!f.loaded()) return;
            if (!box.hasFocus()) {
                ADD_FAILURE() << nome << ": " << box.path() << " did not take the focus";
                return;
            }
            const std::string entrato = box.text();
            const bool pieno = box.selLength() == 0 && box.maxLength() > 0 &&
                               static_cast<int>(entrato.size()) == box.maxLength() && entrato.back() != ' ';
            QtDriver(s.desktop, f).type("7");
            if (!f.loaded()) return;
            if (pieno) {
                pieni.push_back(nome + " " + box.path());
            } else {
                ++provati;
                const std::string dopo = box.text();
                const auto caret = static_cast<std::size_t>(box.selStart());
                EXPECT_TRUE(caret > 0 && caret <= dopo.size() && dopo[caret - 1] == '7')
                    << nome << ": " << box.path() << " refused the digit: \"" << entrato << "\" stays \""
                    << dopo << "\"";
                EXPECT_EQ(e->text().toStdString(), platform::cp1252::toUtf8(dopo))
                    << nome << ": " << box.path();
            }
            box.setText(prima);  // as it was loaded, for the boxes after it
        });
    });
    EXPECT_GE(provati, 300);
    EXPECT_LE(pieni.size(), 10u) << ::testing::PrintToString(pieni);
}

// A value as long as a field of n characters, every character different from its neighbours so
// that one lost or out of order shows: digits, or capitals for a box that takes letters only.
std::string valoreIntero(int n, bool lettere) {
    std::string v;
    for (int i = 0; i < n; ++i)
        v += lettere ? static_cast<char>('A' + i % 26) : static_cast<char>('1' + i % 9);
    return v;
}

// A clerk clicks into each box of every window that holds only the blanks its field is padded
// with, at its left edge, in its middle and in its right half, and types a value as long as the
// field: the box shows the whole value, in order, from its start (a box that refuses digits is
// given capitals).
TEST(FinestreQt, EveryPaddedBoxTakesAWholeValueAfterAClickAnywhere) {
    CampiImbottiti s;
    const struct {
        const char* dove;
        double frazione;
    } clic[] = {{"the left edge", 0.0}, {"the middle", 0.5}, {"the right half", 0.8}};
    int provati = 0;
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        QtDriver d(s.desktop, f);
        perOgniBox(s, f, [&](ui::TextBox& box, QLineEdit* e) {
            const std::string prima = box.text();
            if (box.maxLength() <= 0 || prima != std::string(static_cast<std::size_t>(box.maxLength()), ' '))
                return;
            for (const auto& k : clic) {
                std::string valore, dopo;
                for (bool lettere : {false, true}) {
                    box.setText(prima);
                    d.clickIn(box, k.frazione);
                    if (!f.loaded() || !box.hasFocus()) break;
                    valore = valoreIntero(box.maxLength(), lettere);
                    d.type(valore);
                    if (!f.loaded()) break;
                    dopo = box.text();
                    if (dopo != prima) break;  // the box took the digits, or some of them
                }
                if (!f.loaded()) return;
                ++provati;
                EXPECT_EQ(dopo, valore) << nome << ": " << box.path() << " after a click at " << k.dove;
                EXPECT_EQ(e->text().toStdString(), platform::cp1252::toUtf8(dopo))
                    << nome << ": " << box.path();
            }
            box.setText(prima);  // as it was loaded, for the boxes after it
        });
    });
    EXPECT_GE(provati, 300);
}

// The same data root with the frontispiece and the employees' records in use but their fields
// blank, save an employee's fiscal code and names.
struct CampiVuoti : Archivi {
    CampiVuoti() {
        scrivi(dati + "FCU7.020", record(1200, {}) + "$3120 50  100 " + std::string(1186, ' '));
        std::string dipendenti;
        for (const char* nome : {"BIANCHI", "VERDI", "NERI"})
            dipendenti += record(6000, {{2, "RSSMRA80A01H501U"}, {18, nome}, {42, "MARIO"}});
        scrivi(dati + "DCU7.020", dipendenti);
    }
};

// A clerk opens a page that saves, clicks into the middle of a box that holds only its field's
// padding, types a value as long as the field and saves (answering Yes to "Conferma "): the
// archive holds the whole value at the field's place in the record the page shows (the employee
// master data open on the first employee, the fiscal pages on the current one).
TEST(FinestreQt, AWholeValueTypedAfterAClickInTheMiddleIsSavedWhole) {
    struct Caso {
        const char* finestra;
        int box;             // Tx(box)
        const char* valore;  // as long as the field
        const char* file;
        std::size_t lunghezza, numero, posizione;  // the record's length and number, the field's place
    };
    const Caso casi[] = {
        {"bascu", 3, "RSSMRA80A01H501U", "FCU7.020", 1200, 1, 4},     // agent's codice fiscale
        {"bascu", 7, "021234567890", "FCU7.020", 1200, 1, 69},        // telephone
        {"bascu", 26, "10032021", "FCU7.020", 1200, 1, 237},          // Data Consegna CU
        {"inter", 20, "RSSMRA80A01H501U", "FCU7.020", 1200, 1, 207},  // intermediary's codice fiscale
        {"inter", 22, "10032021", "FCU7.020", 1200, 1, 224},          // Data impegno
        {"inter", 39, "333123456789", "FCU7.020", 1200, 1, 330},      // Cellulare Intermediario
        {"anagrafica1", 5, "01011980", "DCU7.020", 6000, 1, 67},      // Data di nascita
        {"datifiscali1", 6, "365", "DCU7.020", 6000, 2, 294},         // Giorni detrazioni
        {"datifiscali1", 7, "365", "DCU7.020", 6000, 2, 297},         // Giorni pensione
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " Tx(" + std::to_string(c.box) + ")");
        CampiVuoti s;
        std::vector<std::string> scatole;
        const std::string valore = c.valore;
        mostra(
            s, c.finestra,
            [&](const std::string&, ui::Form& f) {
                QtDriver d(s.desktop, f);
                ui::TextBox& box = d.box("Tx", c.box);
                ASSERT_EQ(box.text(), std::string(valore.size(), ' ')) << "the box holds its padding";
                d.clickIn(box, 0.5);
                d.type(valore);
                EXPECT_EQ(box.text(), valore);
                d.click("conferma");
            },
            scatole, true);
        const std::string archivio = s.leggi(dati + c.file);
        ASSERT_GE(archivio.size(), c.lunghezza * c.numero);
        EXPECT_EQ(archivio.substr((c.numero - 1) * c.lunghezza + c.posizione - 1, valore.size()), valore);
    }
}

// A clerk pastes values copied from other programs into the frontispiece pages and the employee's
// master data and saves: the archive holds them as the page would have them typed, trimmed, a tab
// inside a blank, '?' for a letter Windows-1252 lacks.
TEST(FinestreQt, APastedValueIsSavedAsIfTyped) {
    struct Caso {
        const char* finestra;
        int box;
        const char* incollato;  // UTF-8
        const char* atteso;     // Windows-1252, padded to the field's width
        std::size_t posizione;  // in the first record of the file
        const char* file = "FCU7.020";
    };
    const Caso casi[] = {
        {"bascu", 5, "Societ\u00E0 \u0141\u00F3d\u017A Srl",
         "Societ\xE0 ?\xF3"
         "d? Srl        ",
         21},
        {"inter", 20, "RSSMRA80A01H501U\r\n", "RSSMRA80A01H501U", 207},
        {"inter", 39, " 333 1234567\t", "333 1234567 ", 330},  // trimmed, without the tab
        {"anagrafica1", 1, " bncmra70a01h501y", "BNCMRA70A01H501Y", 2, "DCU7.020"},        // codice fiscale
        {"anagrafica1", 2, "BIANCHI\tMARIA", "BIANCHI MARIA           ", 18, "DCU7.020"},  // cognome
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " Tx(" + std::to_string(c.box) + ")");
        CampiVuoti s;
        std::vector<std::string> scatole;
        mostra(
            s, c.finestra,
            [&](const std::string&, ui::Form& f) {
                QtDriver d(s.desktop, f);
                d.clickIn(d.box("Tx", c.box), 0.5);
                d.key('A', ui::shift::Ctrl);  // over what the box holds
                d.paste(c.incollato);
                d.click("conferma");
            },
            scatole, true);
        EXPECT_EQ(s.leggi(dati + c.file).substr(c.posizione - 1, std::strlen(c.atteso)), c.atteso);
    }
}

// The widest values a field of n characters really holds, in capitals and digits: n digits (an
// amount, a date, a count), a fiscal code of wide letters where n is 16, and the first n
// characters of a name in capitals of wide letters (a code of letters is no wider).
std::vector<std::string> campioni(int n) {
    const std::string nome = "MONTEMAGGIORE WALTER MASSIMO DI WOLMANN MWANGI DOMENICO MAMMOLO GUGLIELMO ";
    std::string lungo;
    while (static_cast<int>(lungo.size()) < n) lungo += nome;
    std::vector<std::string> c = {std::string(static_cast<std::size_t>(n), '9'),
                                  lungo.substr(0, static_cast<std::size_t>(n))};
    if (n == 16) c.push_back("MWWMRA80A01H501W");
    return c;
}

// On an office screen of 1366 x 768, each box given the widest values its field holds and each
// chooser its lines: every window fits the screen's width and never scrolls sideways, and one whose
// own size fits the screen under its title bar never scrolls down either (one taller than that
// may); every box shows the whole of each value, every chooser the whole of its longest line and
// of the longest text the window shows in it. With CU770_SCREENSHOTS=DIR it keeps each window
// full, as <name>-pieno.png.
TEST(FinestreQt, EveryWindowFitsAnOfficeScreenWithItsBoxesFull) {
    Archivi s;
    const char* cartellaFoto = std::getenv("CU770_SCREENSHOTS");
    percorri(s, [&](const std::string& nome, ui::Form& f) {
        const QWidget* finestra = s.desktop.windowOf(f);
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(finestra->width(), schermo.width()) << nome << " is wider than the screen";
        const QSize propria((f.width() + 7) / 15, (f.height() + 7) / 15);
        const bool entra =
            propria.width() <= schermo.width() && propria.height() <= schermo.height() - kBarraTitolo;
        if (const auto* area = finestra->findChild<QScrollArea*>(); area && area->widget()) {
            EXPECT_LE(area->widget()->width(), area->viewport()->width()) << nome << " scrolls sideways";
            if (entra) {
                EXPECT_LE(area->widget()->height(), area->viewport()->height())
                    << nome << " scrolls down, though its own size of " << propria.width() << " x "
                    << propria.height() << " fits the screen";
            }
        }
        for (const auto& c : f.controls()) {
            QWidget* w = s.desktop.widgetOf(*c);
            if (!w || !w->isVisibleTo(w->window())) continue;
            const QFontMetrics fm(w->font());
            // The texts the control must show whole, and the room it has for them.
            std::vector<std::string> testi;
            int spazio = 0;
            if (auto* e = qobject_cast<QLineEdit*>(w); e && c->kind() == ui::Kind::TextBox) {
                const auto& box = static_cast<const ui::TextBox&>(*c);
                if (box.shownLength() > 0) testi = campioni(box.shownLength());
                for (const std::string& t : box.shownTexts()) testi.push_back(platform::cp1252::toUtf8(t));
                if (testi.empty()) {
                    ADD_FAILURE() << nome << ": " << c->path() << " does not say how long a text it shows";
                    continue;
                }
                spazio = spazioTesto(*e);
                e->setText(QString::fromStdString(testi.back()));
            } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
                const auto& combo = static_cast<const ui::ComboBox&>(*c);
                std::vector<std::string> righe;
                for (const std::string& item : combo.items()) righe.push_back(platform::cp1252::toUtf8(item));
                // Closed, a chooser shows its lines, the table's real ones, whole; a combo also the
                // text its window puts there, where the window says how long that is.
                testi = righe;
                if (cb->isEditable() && combo.shownLength() > 0)
                    for (const std::string& t : campioni(combo.shownLength())) testi.push_back(t);
                spazio = spazioTesto(*cb);
                // Open, its list shows every line whole, within the text margins of its lines.
                if (!righe.empty()) {
                    cb->showPopup();
                    const QAbstractItemView& lista = *cb->view();
                    const int margini =
                        2 * (lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1);
                    for (const std::string& r : righe)
                        EXPECT_LE(lista.fontMetrics().horizontalAdvance(QString::fromStdString(r)) + margini,
                                  lista.viewport()->width())
                            << nome << ": the list of " << c->path() << " cuts \"" << r << "\"";
                    cb->hidePopup();
                }
            }
            for (const std::string& t : testi)
                EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(t)), spazio)
                    << nome << ": " << c->path() << " cuts \"" << t << "\"";
        }
        if (cartellaFoto) s.desktop.screenshot(f, std::string(cartellaFoto) + "/" + nome + "-pieno.png");
    });
}

// How the first frontispiece page looks: its size, whether it scrolls, whether the
// representative's heading and boxes stand together in one column, what its choosers read.
struct Aspetto {
    QSize dimensione;
    bool scorre = false;
    bool rappresentante = false;
    std::vector<std::string> scelte;
    bool operator==(const Aspetto&) const = default;
};
Aspetto aspetto(const ui::qt::QtDesktop& desktop, ui::Form& f) {
    Aspetto a;
    const QWidget* finestra = desktop.windowOf(f);
    a.dimensione = finestra->size();
    a.scorre = finestra->findChild<QScrollArea*>() != nullptr;
    // The heading, then the labels of surname, name, fiscal code, role and the body's fiscal
    // code, one under the other at its left edge.
    const QRect titolo = desktop.widgetOf(*f.find("Label15"))->geometry();
    a.rappresentante = true;
    int sotto = titolo.bottom();
    for (int i : {12, 13, 9, 10, 11}) {
        const QRect r = desktop.widgetOf(*static_cast<ui::TextBox&>(*f.find("Tx", i)).label())->geometry();
        a.rappresentante = a.rappresentante && r.left() == titolo.left() && r.top() > sotto;
        sotto = r.bottom();
    }
    for (const char* nome : {"tipocom", "tipodit", "tipocert"})
        a.scelte.push_back(static_cast<ui::ComboBox&>(*f.find(nome)).text());
    return a;
}
void PrintTo(const Aspetto& a, std::ostream* os) {
    *os << a.dimensione.width() << "x" << a.dimensione.height() << (a.scorre ? " scrolling" : "")
        << (a.rappresentante ? "" : " representative apart");
    for (const std::string& s : a.scelte) *os << " [" << s << "]";
}

// A clerk opens the first frontispiece page of a new CU from the menu on the office screen, fills
// it with long values and the types, saves, goes on to the intermediary page and comes back with
// "indietro": the page shows whole without scrolling, the representative's block together, and
// comes back as it was left, of the same size, its choosers reading as the codes the boxes hold.
TEST(FinestreQt, TheFirstFrontispiecePageLooksTheSameHoweverItIsReached) {
    Archivi s;
    s.scrivi(dati + "FCU7.020", record(1200, {}) + "$3120 50  100 " + std::string(1186, ' '));
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    Aspetto prima, lasciata, dopo;
    runner.onModal("bascu", [&](ui::Driver& p) {
        prima = aspetto(s.desktop, p.form());
        EXPECT_EQ(prima.scelte, (std::vector<std::string>{"", "", ""})) << "a new CU holds no codes";
        p.typeInto("Tx", 3, "MWWMRA80A01H501W");
        p.typeInto("Tx", 5, "MONTEMAGGIORE WALTER MAS");
        p.typeInto("Tx", 6, "DI WOLMANN MWANGI DOMENI");
        p.typeInto("Tx", 8, "MONTEMAGGIORE.WALTER@WOLMANN.IT");
        p.typeInto("Tx", 12, "MONTEMAGGIORE WALTER MAS");
        for (const char* nome : {"tipocom", "tipodit", "tipocert"}) p.choose(p.as<ui::ComboBox>(nome), 1);
        lasciata = aspetto(s.desktop, p.form());
        p.click("conferma");
        p.click("avanti");
    });
    runner.answer(ui::mb::OK);  // "Memorizzazione effettuata"
    runner.onModal("inter", [](ui::Driver& p) { p.click("indietro"); });
    runner.onModal("bascu", [&](ui::Driver& p) {
        dopo = aspetto(s.desktop, p.form());
        EXPECT_EQ(p.box("Tx", 5).text(), "MONTEMAGGIORE WALTER MAS");
        p.closeBox();
    });
    QtDriver(s.desktop, principale).menu("frontespizio");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_FALSE(prima.scorre);
    EXPECT_TRUE(prima.rappresentante);
    EXPECT_EQ(prima.dimensione, dopo.dimensione);
    EXPECT_EQ(prima.scorre, dopo.scorre);
    EXPECT_EQ(lasciata.scelte, (std::vector<std::string>{"Annullamento", "Societ\xE0", "Lavoro Autonomo"}));
    EXPECT_EQ(dopo, lasciata);
    principale.Unload();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // An office screen of 1366 x 768: a window grows no larger than that.
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
