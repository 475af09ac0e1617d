// Every window of the system on the real screen (Qt's offscreen platform), over one data root
// with a CU and its records: each is shown as a user sees it, and its controls must lie inside the
// client area, never over one another, with every caption, label and box text fitting at the
// control's font and every picture found among the application's own. The walk takes the windows
// from the registry, so that a window added to it is checked without a word here. With
// CU770_SCREENSHOTS=DIR it keeps one PNG per window, for a person to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ambiente.h"
#include "app/registro.h"
#include "controllo_finestre.h"
#include "platform/cp1252.h"
#include "qt_driver.h"
#include "schermo.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";

// Windows that never show a screen of their own, each with its reason: the walk opens them too
// and checks that they stay hidden; every other registered window must show.
const std::set<std::string> senzaFinestra = {
    "vqsx",  // its loading runs the print of the previous year's quadro SX and unloads it
};

std::string record(int lunghezza, std::initializer_list<std::pair<int, std::string>> pezzi) {
    std::string r(static_cast<std::size_t>(lunghezza), ' ');
    r[0] = '$';
    for (const auto& [posizione, testo] : pezzi)
        r.replace(static_cast<std::size_t>(posizione - 1), testo.size(), testo);
    return r;
}

// A data root as a user's after some work: drive D:, CU 7 current, its frontispiece (quadro CT
// presented) and archive table, three employees, one self-employed payee, the municipality, intermediary and
// ATECO tables.
struct Archivi : Schermo {
    Archivi() {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7      ");
        const std::string frontespizio =
            record(1200, {{2, "0"}, {3, "S"}, {4, "01234567890"}, {21, "ROSSI SPA"}, {201, "X"}});
        scrivi(dati + "FCU7.020", frontespizio + "$3120 50  100 " + std::string(1186, ' '));
        std::string dipendenti;
        for (const char* nome : {"BIANCHI", "VERDI", "NERI"})
            dipendenti += record(6000, {{2, "RSSMRA80A01H501U"}, {18, nome}, {42, "MARIO"}, {234, "1500"}});
        scrivi(dati + "DCU7.020", dipendenti);
        scrivi(dati + "ACU7.020", record(800, {{2, "GLLLGU70A01F205X"}, {18, "GALLI"}, {42, "LUIGI"}}));
        scrivi(dati + "RCU7.020", "");
        scrivi("D:\\vrel\\tabcom\\comici.dat",
               record(164, {{2, "H501"}, {6, "ROMA"}, {51, "RM"}, {53, "00100"}}));
        scrivi("D:\\vrel\\tabcom\\SOGGETO", record(500, {{2, "12345678901"}, {18, "STUDIO CONTABILE"}}));
        scrivi("D:\\vrel\\vr770\\2020\\ateco.dat",
               record(80, {{2, "011100"}, {8, "COLTIVAZIONE DI CEREALI"}}));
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
};

// Closes whatever window the walk meets: unloads it, or hides it where it refuses.
void chiudi(ui::Form& f) {
    f.Unload();
    if (f.loaded()) f.Hide();
}

// Shows every registered window in turn over the data root of s, as a user opens it, and calls
// guarda on it once it is on the screen; then closes it, and whatever it opened on its way. Message
// boxes are answered with their first button, as a user going on would; a window that keeps asking
// is answered with Esc from the twentieth box on, so that the walk always ends. Each window must
// show (but those that never show a screen of their own) and stop asking. Returns the number of
// windows shown.
int giro(Archivi& s, const std::function<void(const std::string& nome, ui::Form& f)>& guarda) {
    std::vector<std::string> scatole;
    s.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        const auto buttons = box.buttons();
        if (scatole.size() >= 20 && box.escapeButton())
            box.escapeButton()->click();
        else if (!buttons.isEmpty())
            buttons.front()->click();
    });
    int mostrate = 0;
    for (const std::string& nome : s.m.finestre.nomi()) {
        SCOPED_TRACE(nome);
        const bool nascosta = senzaFinestra.count(nome) > 0;
        std::unique_ptr<ui::Form> form = s.m.finestre.crea(nome, s.m);
        bool visto = false;
        s.desktop.setShownHook([&](ui::Form& f) {
            if (&f == form.get() && !visto) {
                visto = true;
                guarda(nome, f);
            }
            chiudi(f);  // this window, or one it opened on its way
        });
        scatole.clear();
        s.desktop.showModal(*form);
        if (form->loaded()) chiudi(*form);
        if (nascosta)
            EXPECT_FALSE(visto) << nome << " was shown";
        else
            EXPECT_TRUE(visto) << nome << " was not shown; boxes: " << scatole.size();
        EXPECT_LT(scatole.size(), 20u) << nome << " keeps asking";
        mostrate += visto;
        // Put the shared state back for the next window.
        s.m.codcu = "7";
        s.m.denominazione = "ROSSI SPA";
        s.m.recAnagrafica = 2;
        s.m.recFiscale = 2;
    }
    s.desktop.setShownHook({});
    s.desktop.setMessageBoxHook({});
    return mostrate;
}

TEST(FinestreQt, EveryWindowShowsItsControlsInsideItLegiblyAndApart) {
    Archivi s;
    const char* cartellaFoto = std::getenv("CU770_SCREENSHOTS");
    std::ostringstream misure;
    const int mostrate = giro(s, [&](const std::string& nome, ui::Form& f) {
        for (const std::string& d : difetti(s.desktop, f)) ADD_FAILURE() << nome << ": " << d;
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

// The same data root with every field of the CU's records shorter than its width: each field is
// stored, and shown where a window shows it as stored, padded with blanks to its width.
struct CampiImbottiti : Archivi {
    CampiImbottiti() {
        scrivi(dati + "FCU7.020", record(1200, {{21, "ROSSI SPA"}, {45, "MILANO"}}) + "$3120 50  100 " +
                                      std::string(1186, ' ') + record(1200, {{52, "ROSSI"}}));
        std::string dipendenti;
        for (const char* nome : {"BIANCHI", "VERDI", "NERI"})
            dipendenti += record(6000, {{18, nome}, {42, "MARIO"}, {234, "1500"}, {4200, "12"}});
        scrivi(dati + "DCU7.020", dipendenti);
        scrivi(dati + "ACU7.020", record(800, {{18, "GALLI"}, {42, "LUIGI"}}));
    }
};

// A user clicks into each box of every window at its right end and types a digit: the digit
// shows in the box where the caret was, whatever blanks pad the field it was loaded with. Only a
// box full of text to its last character refuses it, as the maximum length wants.
TEST(FinestreQt, EveryBoxTakesADigitTypedAtItsRightEnd) {
    CampiImbottiti s;
    int provati = 0;
    std::vector<std::string> pieni;
    giro(s, [&](const std::string& nome, ui::Form& f) {
        for (const auto& c : f.controls()) {
            if (c->kind() != ui::Kind::TextBox || !f.loaded()) continue;
            auto& box = static_cast<ui::TextBox&>(*c);
            auto* e = qobject_cast<QLineEdit*>(s.desktop.widgetOf(box));
            if (!e || !e->isVisibleTo(e->window()) || !box.canTakeFocus() || box.locked()) continue;
            const std::string prima = box.text();
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));
            if (!f.loaded()) break;
            if (!box.hasFocus()) {
                ADD_FAILURE() << nome << ": " << box.path() << " did not take the focus";
                continue;
            }
            const std::string entrato = box.text();
            const bool pieno = box.selLength() == 0 && box.maxLength() > 0 &&
                               static_cast<int>(entrato.size()) == box.maxLength() && entrato.back() != ' ';
            QtDriver(s.desktop, f).type("7");
            if (!f.loaded()) break;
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
        }
    });
    EXPECT_GE(provati, 300);
    EXPECT_LE(pieni.size(), 10u) << ::testing::PrintToString(pieni);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // An office screen of 1366 x 768: a window grows no larger than that.
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
