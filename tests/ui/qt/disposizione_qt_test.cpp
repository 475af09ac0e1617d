// The toolkit's layout of windows with many boxes, on an office screen of 1366 x 768: columns,
// frames, a window that grows up to the screen and one that scrolls past it, a control that comes
// into view later, and controls the window placed itself. Each window is judged as every window of
// the system is (controllo_finestre.h): inside, apart, legible, in reading order.

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "controllo_finestre.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "ui/qt/qt_desktop.h"

namespace {

using testing_support::difetti;

[[maybe_unused]] testing::Environment* const qtApplication =
    testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));

// A data window of `frames` frames of `boxes` labelled boxes each (lengths from 1 to 25), a label
// the window placed itself at the top right, a heading, and the buttons along the bottom.
class Molti : public ui::Form {
public:
    Molti(int frames, int boxes, int widthTwips = 9000, int heightTwips = 6000)
        : Form("molti", "Molti campi", widthTwips, heightTwips) {
        label("posto", "Posto dato").setGeometry({widthTwips - 2400, 120, 2000, 300});
        label("titolo", "Dati del sostituto e del rappresentante");
        int n = 0;
        for (int f = 1; f <= frames; ++f) {
            beginFrame("Frame" + std::to_string(f), "Sezione " + std::to_string(f));
            for (int b = 1; b <= boxes; ++b, ++n)
                textBox(Tx, n, "Campo numero " + std::to_string(n), 1 + (n * 7) % 25);
            endFrame();
        }
        nascosto = &textBox("nascosto", "", 12);
        nascosto->setVisible(false);
        pictureButton("conferma", "conferma", "Memorizza il record modificato");
        pictureButton("esci", "esci", "Esci").Click = [this] { Unload(); };
        statusBarControl("StatusBar1");
    }
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* nascosto;
};

class DisposizioneTest : public testing::Test {
protected:
    // Shows the form modally and runs check on it, then closes it.
    template <class F>
    void mostra(ui::Form& form, F check) {
        runner.onModal(form.name(), [&](ui::Driver& d) {
            check();
            d.closeBox();
        });
        desktop.showModal(form);
        EXPECT_EQ(runner.pendingScripts(), 0u);
    }
    // No fault; with CU770_SCREENSHOTS=DIR the window is kept as a PNG named after the test.
    void senzaDifetti(const ui::Form& form) {
        for (const std::string& d : difetti(desktop, form)) ADD_FAILURE() << d;
        if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
            desktop.screenshot(form, std::string(dir) + "/" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name() +
                                         ".png");
    }
    ui::qt::QtDesktop desktop;
    testing_support::QtScriptRunner runner{desktop};
};

TEST_F(DisposizioneTest, AWindowThatHoldsItsControlsKeepsItsSize) {
    Molti f(1, 6);
    mostra(f, [&] {
        EXPECT_EQ(desktop.windowOf(f)->size(), QSize(600, 400));
        EXPECT_EQ(desktop.windowOf(f)->findChild<QScrollArea*>(), nullptr);
        senzaDifetti(f);
    });
}

TEST_F(DisposizioneTest, ManyBoxesInFramesGrowTheWindowNoFurtherThanTheScreen) {
    Molti f(3, 10);
    mostra(f, [&] {
        const QSize size = desktop.windowOf(f)->size();
        EXPECT_TRUE(size.width() > 600 || size.height() > 400) << "grown";
        EXPECT_LE(size.width(), 1366);
        EXPECT_LE(size.height(), 768);
        EXPECT_EQ(desktop.windowOf(f)->findChild<QScrollArea*>(), nullptr);
        senzaDifetti(f);
        // Several columns: the last frame stands to the right of the first.
        EXPECT_GT(desktop.widgetOf(*f.find("Frame3"))->x(), desktop.widgetOf(*f.find("Frame1"))->x());
    });
}

TEST_F(DisposizioneTest, MoreThanTheScreenHoldsScrollsAndTheFocusBringsABoxIntoView) {
    Molti f(4, 40);
    mostra(f, [&] {
        const QSize size = desktop.windowOf(f)->size();
        EXPECT_LE(size.width(), 1366);
        EXPECT_LE(size.height(), 768);
        auto* scroll = desktop.windowOf(f)->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "it scrolls down, not across";
        senzaDifetti(f);
        ui::TextBox& ultimo = f.Tx(159);
        ultimo.SetFocus();
        const QWidget* box = desktop.widgetOf(ultimo);
        const QRect inView(box->mapTo(scroll->viewport(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView));
    });
}

TEST_F(DisposizioneTest, ABoxThatComesIntoViewTakesAPlaceOfItsOwn) {
    Molti f(2, 8);
    mostra(f, [&] {
        f.nascosto->setVisible(true);
        EXPECT_TRUE(desktop.widgetOf(*f.nascosto)->isVisible());
        senzaDifetti(f);
        f.nascosto->setVisible(false);
        senzaDifetti(f);
    });
}

// A window that places its controls badly, as the windows did before the toolkit laid them out:
// the check finds each fault a user would see.
class Guasta : public ui::Form {
public:
    Guasta() : Form("guasta", "Guasta", 6000, 3000) {  // 400 x 200 pixels
        label("fuori_l", "Capienza").setGeometry({300, 300, 1500, 300});
        textBox("fuori", "", 4).setGeometry({6300, 300, 900, 300});  // at x = 420
        label("sopra", "Primo").setGeometry({300, 900, 1500, 300});
        label("sotto", "Secondo").setGeometry({900, 900, 1500, 300});
        label("stretta", "Denominazione del sostituto").setGeometry({300, 1500, 600, 240});
        textBox("corta", "", 20).setGeometry({2400, 1500, 450, 300});
        pictureButton("ignoto", "nessuna", "Pagina avanti").setGeometry({4500, 1500, 540, 540});
        setPicture("tappezzeria");
    }
};

TEST_F(DisposizioneTest, TheCheckFindsWhatAUserWouldFindWrong) {
    Guasta f;
    mostra(f, [&] {
        const std::vector<std::string> trovati = difetti(desktop, f);
        auto trovato = [&](const std::string& inizio) {
            return std::any_of(trovati.begin(), trovati.end(),
                               [&](const std::string& d) { return d.rfind(inizio, 0) == 0; });
        };
        for (const char* atteso : {"fuori lies outside its container", "sopra overlaps sotto", "stretta: label cut",
                                   "corta: box too small", "ignoto: picture nessuna missing",
                                   "ignoto: picture button without its picture",
                                   "background picture tappezzeria missing"})
            EXPECT_TRUE(trovato(atteso)) << atteso;
        EXPECT_EQ(trovati.size(), 7u);
    });
}

}  // namespace
