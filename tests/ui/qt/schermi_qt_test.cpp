// A window on screens of other logical dpi, on a smaller screen and under another style: the same
// window is laid out the same on any screen whose room holds it, whatever dpi the screen reports
// (its fonts in the pixels their points take at 96 dpi, as its twips are), and is laid out again
// when what its layout depends on changes once it is shown. The screens, side by side: an office
// screen at 96 dpi (the primary one, where windows open), the same at 100, 120 and 144 dpi that Qt
// does not scale, and a small one at 96 dpi.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QtTest/QTest>
#include <map>
#include <sstream>
#include <string>

#include "controllo_finestre.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "ui/qt/qt_desktop.h"

namespace {

using testing_support::difetti;
using Screen = testing_support::QtApplication::Screen;

[[maybe_unused]] testing::Environment* const qtApplication =
    testing::AddGlobalTestEnvironment(new testing_support::QtApplication({
        Screen{{1366, 768}},
        Screen{{1366, 768}, 100, false},
        Screen{{1366, 768}, 120, false},
        Screen{{1366, 768}, 144, false},
        Screen{{1024, 600}},
    }));

// A data window as the system has them: a band of labels and boxes the window placed itself, with
// a caption at 8 points; frames of labelled boxes the toolkit lays out, some at the fixed-pitch
// font of the amounts; the buttons along the bottom and a status bar. `frames` frames of 8 boxes.
class Scheda : public ui::Form {
public:
    explicit Scheda(int frames) : Form("scheda", "Scheda anagrafica", 9000, 5000) {
        label("titolo", "Dati anagrafici del percipiente").setGeometry({120, 120, 3600, 300});
        label("nota", "Importi in euro").setGeometry({4200, 120, 1800, 300});
        find("nota")->setFont({"Tahoma", 8, false});
        auto& codice = textBox("codice", "Codice fiscale", 16);
        codice.label()->setGeometry({120, 540, 1800, 300});
        codice.setGeometry({2040, 480, 2700, 390});
        int n = 0;
        for (int f = 1; f <= frames; ++f) {
            beginFrame("Frame" + std::to_string(f), "Sezione " + std::to_string(f));
            for (int b = 1; b <= 8; ++b, ++n) {
                auto& box = textBox(Tx, n, "Importo del campo " + std::to_string(n), 1 + (n * 5) % 20);
                if (b % 2 == 0) box.setFont({"Consolas", 11.25, false});
            }
            endFrame();
        }
        pictureButton("conferma", "conferma", "Memorizza il record modificato");
        pictureButton("esci", "esci", "Esci").Click = [this] { Unload(); };
        statusBarControl("StatusBar1");
    }
    ui::TextBoxArray Tx{"Tx"};
};

// What a window shows: its size, and each control's place in the window and the pixels of its
// font's characters.
struct Misure {
    QSize finestra;
    std::map<std::string, QRect> posti;
    std::map<std::string, int> caratteri;
    bool operator==(const Misure&) const = default;
};

void PrintTo(const Misure& m, std::ostream* os) {
    *os << m.finestra.width() << "x" << m.finestra.height();
    for (const auto& [c, r] : m.posti)
        *os << "\n  " << c << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
            << " font " << m.caratteri.at(c) << "px";
}

Misure misura(const ui::qt::QtDesktop& desktop, const ui::Form& f) {
    Misure m;
    const QWidget* finestra = desktop.windowOf(f);
    m.finestra = finestra->size();
    for (const auto& c : f.controls()) {
        const QWidget* w = desktop.widgetOf(*c);
        if (!w || !w->isVisibleTo(finestra)) continue;
        m.posti[c->path()] = QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
        m.caratteri[c->path()] = QFontInfo(w->font()).pixelSize();
    }
    return m;
}

// Takes the window to screen `n`, as the user drags it there, and lets the events of the move
// run their course.
void portaSu(QWidget& finestra, int n) {
    const QScreen* schermo = QGuiApplication::screens().at(n);
    finestra.move(schermo->availableGeometry().topLeft() + QPoint(16, 16));
    QTest::qWait(20);
    ASSERT_EQ(finestra.screen(), schermo);
}

class SchermiTest : public testing_support::FinestreQtTest {
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::screens().size(), 5); }
};

// The screens at another dpi: what the user sees, a window taken there from the screen at 96 dpi
// is as it was, its fonts as large in pixels, every control where it was; and back again.
TEST_F(SchermiTest, AWindowTakenToAScreenOfAnotherDpiStaysAsItWas) {
    Scheda f(2);
    mostra(f, [&] {
        QWidget& finestra = *desktop.windowOf(f);
        const Misure a96 = misura(desktop, f);
        EXPECT_EQ(a96.caratteri.at("titolo"), 16) << "12 points at 96 dpi";
        EXPECT_EQ(a96.caratteri.at("nota"), 11) << "8 points at 96 dpi, in whole pixels";
        for (int schermo : {1, 2, 3}) {
            SCOPED_TRACE(QGuiApplication::screens().at(schermo)->logicalDotsPerInch());
            portaSu(finestra, schermo);
            EXPECT_EQ(misura(desktop, f), a96);
            for (const std::string& d : difetti(desktop, f)) ADD_FAILURE() << d;
        }
        portaSu(finestra, 0);
        EXPECT_EQ(misura(desktop, f), a96);
    });
}

// A window grown on the office screen, taken to a smaller screen: laid out again for the room
// there, wholly inside it, scrolling down only; taken back, as it first was.
TEST_F(SchermiTest, AWindowTakenToASmallerScreenIsLaidOutForItsRoom) {
    Scheda f(5);
    mostra(f, [&] {
        QWidget& finestra = *desktop.windowOf(f);
        const Misure grande = misura(desktop, f);
        ASSERT_GT(grande.finestra.width(), 1024) << "grown wider than the small screen";
        portaSu(finestra, 4);
        const QSize stanza = finestra.screen()->availableGeometry().size();
        EXPECT_LE(finestra.width(), stanza.width());
        EXPECT_LE(finestra.height(), stanza.height());
        if (const auto* area = finestra.findChild<QScrollArea*>()) {
            EXPECT_LE(area->widget()->width(), area->viewport()->width()) << "it scrolls sideways";
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        }
        for (const auto& [c, r] : misura(desktop, f).posti)
            EXPECT_TRUE(r.left() >= 0 && r.right() < finestra.width()) << c << " beyond the window's width";
        portaSu(finestra, 0);
        EXPECT_EQ(misura(desktop, f), grande);
    });
}

// The style changed with the window shown (a desktop's theme applied late): the window is laid out
// again for the new style's frames and margins, as a window opened under that style is.
TEST_F(SchermiTest, AWindowShownWhenTheStyleChangesIsLaidOutAsOneOpenedUnderIt) {
    const QString stile = QApplication::style()->name();
    ASSERT_TRUE(QStyleFactory::keys().contains(QStringLiteral("Windows"), Qt::CaseInsensitive));
    Misure cambiata, nuova;
    {
        Scheda f(2);
        mostra(f, [&] {
            const Misure prima = misura(desktop, f);
            QApplication::setStyle(QStringLiteral("Windows"));
            QTest::qWait(20);
            cambiata = misura(desktop, f);
            EXPECT_NE(cambiata, prima) << "the two styles draw boxes alike: the test shows nothing";
        });
    }
    {
        Scheda f(2);
        mostra(f, [&] { nuova = misura(desktop, f); });
    }
    QApplication::setStyle(stile);
    EXPECT_EQ(cambiata, nuova);
}

}  // namespace
