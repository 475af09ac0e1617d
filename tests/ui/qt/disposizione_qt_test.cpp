// The toolkit's layout of windows with many boxes, on an office screen of 1366 x 768: columns,
// frames, a window that grows up to the screen and one that scrolls past it, a control that comes
// into view later, and controls the window placed itself. Each window is judged as every window of
// the system is (controllo_finestre.h): inside, apart, legible, in reading order.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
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

class DisposizioneTest : public testing_support::FinestreQtTest {
protected:
    // No fault; with CU770_SCREENSHOTS=DIR the window is kept as a PNG named after the test.
    void senzaDifetti(const ui::Form& form) {
        for (const std::string& d : difetti(desktop, form)) ADD_FAILURE() << d;
        if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
            desktop.screenshot(form, std::string(dir) + "/" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name() +
                                         ".png");
    }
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

// A window that places its controls badly, as the windows did before the toolkit mended them: a
// box beyond the window's edge, a label and a box too narrow for their texts, two labels over one
// another, a picture the application lacks.
class Guasta : public ui::Form {
public:
    Guasta() : Form("guasta", "Guasta", 6000, 3000) {  // 400 x 200 pixels
        label("fuori_l", "Capienza").setGeometry({300, 300, 1500, 300});
        textBox("fuori", "", 4).setGeometry({6300, 300, 900, 300});  // at x = 420
        label("sopra", "Primo").setGeometry({300, 900, 1500, 300});
        label("sotto", "Secondo").setGeometry({900, 900, 1500, 300});
        label("stretta", "Denominazione del sostituto").setGeometry({300, 1500, 600, 300});
        textBox("corta", "", 20).setGeometry({2400, 1500, 450, 300});
        pictureButton("ignoto", "nessuna", "Pagina avanti").setGeometry({4500, 1500, 540, 540});
        setPicture("tappezzeria");
    }
};

// The faults found, sorted, each cut to its first words.
std::vector<std::string> inizi(std::vector<std::string> trovati) {
    for (std::string& d : trovati) d = d.substr(0, d.find(" ("));
    std::sort(trovati.begin(), trovati.end());
    return trovati;
}

TEST_F(DisposizioneTest, TheToolkitWidensWhatTheWindowPlacedTooNarrowAndTheCheckFindsTheRest) {
    Guasta f;
    mostra(f, [&] {
        // Mended: the window widens for its box; the label and the box take the room their texts
        // need, and what stands to their right moves along.
        EXPECT_GT(desktop.windowOf(f)->width(), 400);
        const QWidget* corta = desktop.widgetOf(*f.find("corta"));
        EXPECT_GE(corta->width(), corta->fontMetrics().horizontalAdvance(QString(20, u'0')));
        EXPECT_GT(corta->x(), desktop.widgetOf(*f.find("stretta"))->geometry().right());
        EXPECT_GT(desktop.widgetOf(*f.find("ignoto"))->x(), corta->geometry().right());
        // Not for the toolkit to mend: two labels the window put over one another, pictures the
        // application does not have.
        EXPECT_EQ(inizi(difetti(desktop, f)),
                  (std::vector<std::string>{"background picture tappezzeria missing",
                                            "ignoto: picture button without its picture",
                                            "ignoto: picture nessuna missing", "sopra overlaps sotto"}));
        // The check finds, as well, what a toolkit that did not mend would leave.
        QWidget* fuori = desktop.widgetOf(*f.find("fuori"));
        fuori->move(fuori->parentWidget()->width() - 10, fuori->y());
        desktop.widgetOf(*f.find("corta"))->resize(30, corta->height());
        desktop.widgetOf(*f.find("stretta"))->resize(40, 16);
        EXPECT_EQ(inizi(difetti(desktop, f)),
                  (std::vector<std::string>{
                      "background picture tappezzeria missing", "corta: box too small for its text",
                      "fuori lies outside its container", "ignoto: picture button without its picture",
                      "ignoto: picture nessuna missing", "sopra overlaps sotto", "stretta: label cut"}));
    });
}

// Controls the window set edge to edge as Windows draws them: frames overlapping by a sliver (the
// one below under the bottom of the one above, two columns by a pixel), a label whose empty end
// lies under a box, a wrapped label too narrow for one line, a button too low for its caption, a
// backdrop starting above its frame and a hidden box far to the right.
class Accostati : public ui::Form {
public:
    Accostati() : Form("accostati", "Accostati", 9000, 4000) {
        beginFrame("alto", "").setGeometry({0, 0, 9000, 975});
        label("titolo", "REDAZIONE").setGeometry({120, 300, 3000, 300});
        endFrame();
        beginFrame("sinistra", "").setGeometry({0, 840, 4515, 2000});
        label("casi", "Casi di non trasmissione ST/SV").setGeometry({120, 300, 1455, 300});
        static_cast<ui::Label&>(*find("casi")).setWordWrap(true);
        textBox(Tx, 1, "", 1).setGeometry({1920, 420, 375, 390});
        label("quadri", "Quadri").setGeometry({120, 1300, 3000, 300});
        textBox(Tx, 2, "", 1).setGeometry({1500, 1300, 375, 390});
        endFrame();
        beginFrame("destra", "").setGeometry({4500, 840, 4500, 2000});
        shape("fascia").setGeometry({3000, -120, 1200, 600});
        button("seleziona", "Seleziona Azienda").setGeometry({120, 600, 2200, 330});
        endFrame();
        textBox("nascosto", "", 16).setGeometry({8000, 3000, 2000, 390});
        find("nascosto")->setVisible(false);
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(DisposizioneTest, ControlsSetEdgeToEdgeShareTheEdgeAndGrowWhereTheRoomIsFree) {
    Accostati f;
    mostra(f, [&] {
        senzaDifetti(f);
        auto rect = [&](const char* nome) {
            const QWidget* w = desktop.widgetOf(*f.find(nome));
            return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        };
        // The frames meet: the lower one begins below the upper one, the right one beside the left.
        EXPECT_LT(rect("alto").bottom(), rect("sinistra").top());
        EXPECT_LT(rect("sinistra").right(), rect("destra").left());
        // The wrapped label keeps its width and runs down over two lines; the button is as high as
        // its caption needs; nothing needed the window wider, the hidden box least of all.
        EXPECT_EQ(rect("casi").width(), 97);
        EXPECT_GT(rect("casi").height(), 2 * desktop.widgetOf(*f.find("casi"))->fontMetrics().height() - 1);
        EXPECT_GE(rect("seleziona").height(), desktop.widgetOf(*f.find("seleziona"))->sizeHint().height());
        EXPECT_EQ(desktop.windowOf(f)->width(), 600);
        // The backdrop begins at its frame's top edge.
        EXPECT_EQ(desktop.widgetOf(*f.find("fascia"))->y(), 0);
        // The hidden box comes into view: now it takes its room.
        f.find("nascosto")->setVisible(true);
        senzaDifetti(f);
        EXPECT_GT(desktop.windowOf(f)->width(), 600);
    });
}

// A band across the top of a window that must grow for a box too narrow for its length.
class Fascia : public ui::Form {
public:
    Fascia() : Form("fascia", "Fascia", 6000, 1500) {
        shape("banda").setGeometry({0, 0, 6000, 450});
        textBox(Tx, 1, "", 60).setGeometry({120, 600, 3000, 390});
        label("piede", "Nota").setGeometry({3240, 600, 600, 390});
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(DisposizioneTest, ABandAcrossTheWindowReachesItsEdgeWhenItGrows) {
    Fascia f;
    mostra(f, [&] {
        senzaDifetti(f);
        const QWidget* finestra = desktop.windowOf(f);
        EXPECT_GT(finestra->width(), 400) << "grown for the box";
        EXPECT_EQ(desktop.widgetOf(*f.find("banda"))->geometry().right() + 1, finestra->width());
    });
}

// A pick list whose own size is higher than the office screen.
class Alta : public ui::Form {
public:
    Alta() : Form("alta", "Alta", 9000, 13500) {
        listBox("lista");
        textBox(Tx, 1, "Elemento selezionato", 24);
        textBox(Tx, 2, "Filtra per descrizione", 24);
        pictureButton("conferma", "conferma", "Conferma");
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(DisposizioneTest, AFormHigherThanTheScreenTakesTheScreensRoomAndItsListShortens) {
    Alta f;
    mostra(f, [&] {
        senzaDifetti(f);
        const QWidget* finestra = desktop.windowOf(f);
        EXPECT_LE(finestra->height(), 768 - 40);
        EXPECT_EQ(finestra->findChild<QScrollArea*>(), nullptr) << "everything in view";
    });
}

// A page laid out by the window in three columns of label and box, its boxes in a fixed-pitch font
// measured for another screen: the columns widen and move right together, the window grows.
class Colonne : public ui::Form {
public:
    struct Riga {
        const char* etichetta;
        int lunghezza, sinistra, cima, larghezza;
    };
    Colonne() : Form("colonne", "Colonne", 15240, 6630) {
        static constexpr Riga righe[] = {
            {"Tipo dichiarazione", 1, 2160, 360, 375},
            {"Eventi eccezionali", 2, 7080, 360, 2895},
            {"Eventi eccez. quadri ST\\SV", 2, 12480, 360, 2535},
            {"Cognome\\ Denominazione", 24, 2160, 1080, 2895},
            {"Nome", 24, 7080, 1080, 2895},
            {"Codice fiscale", 16, 12480, 1080, 2535},
            {"Telefono", 12, 2160, 2520, 2895},
            {"Posta elettronica", 35, 7080, 2520, 2895},
            {"Codice fiscale sostituto op.str.", 16, 12480, 3960, 2535},
        };
        int i = 0;
        for (const Riga& r : righe) {
            const int etichetta = r.sinistra == 2160 ? 240 : r.sinistra == 7080 ? 5520 : 10560;
            auto& box = textBox(Tx, ++i, r.etichetta, r.lunghezza);
            box.label()->setGeometry({etichetta, r.cima, r.sinistra - etichetta - 60, 390});
            box.setGeometry({r.sinistra, r.cima, r.larghezza, 390});
            box.setFont({"Consolas", 11.25, false});
        }
        // Small picture buttons on a grey backdrop at the bottom right.
        shape("Shape1").setGeometry({12480, 5040, 2535, 975});
        pictureButton("indietro", "indietro", "Pagina 1").setGeometry({12600, 5040, 555, 555});
        pictureButton("conferma", "conferma", "Memorizza il record modificato")
            .setGeometry({13200, 5040, 555, 555});
        statusBarControl("StatusBar1");
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(DisposizioneTest, AWindowLaidOutByItsOwnPlacesWidensItsColumnsTogether) {
    Colonne f;
    mostra(f, [&] {
        senzaDifetti(f);
        EXPECT_GT(desktop.windowOf(f)->width(), 1016) << "grown";
        // Each column still lines up: the boxes of one column share their left edge, and the
        // labels stay on the left of their boxes, on the same row.
        for (int i : {1, 2, 3}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(desktop.widgetOf(f.Tx(i))->x(), desktop.widgetOf(f.Tx(i + 3))->x());
            EXPECT_LT(desktop.widgetOf(*f.Tx(i).label())->geometry().right(), desktop.widgetOf(f.Tx(i))->x());
        }
        // The buttons moved with their column and still stand on their backdrop.
        const QRect sfondo = desktop.widgetOf(*f.find("Shape1"))->geometry();
        EXPECT_TRUE(sfondo.contains(desktop.widgetOf(*f.find("indietro"))->geometry()));
        EXPECT_TRUE(sfondo.contains(desktop.widgetOf(*f.find("conferma"))->geometry()));
        EXPECT_GE(sfondo.left(), desktop.widgetOf(f.Tx(3))->x() - 2);
    });
}

// Searches declared last, as the tab order wants them, yet shown beside their boxes.
class Ricerche : public ui::Form {
public:
    Ricerche() : Form("ricerche", "Ricerche", 9000, 4000) {
        for (int i = 1; i <= 4; ++i) textBox(Tx, i, "Comune " + std::to_string(i), 24);
        pictureButton("conferma", "conferma", "Memorizza il record modificato");
        cerca = &pictureButton("cerca", "cerca", "Pagina avanti");
        data = &pictureButton("data", "data", "Inserisce data odierna");
        cerca->setBeside(&Tx(2));
        data->setBeside(&Tx(2));
    }
    ui::TextBoxArray Tx{"Tx"};
    ui::CommandButton* cerca;
    ui::CommandButton* data;
};

TEST_F(DisposizioneTest, AControlBesideAnotherStandsOnItsLineAndKeepsItsTabOrder) {
    Ricerche f;
    mostra(f, [&] {
        senzaDifetti(f);
        const QRect box = desktop.widgetOf(f.Tx(2))->geometry();
        const QRect cerca = desktop.widgetOf(*f.cerca)->geometry();
        const QRect data = desktop.widgetOf(*f.data)->geometry();
        EXPECT_GT(cerca.left(), box.right());
        EXPECT_GT(data.left(), cerca.right()) << "in the order they were declared";
        for (const QRect& r : {cerca, data}) EXPECT_TRUE(r.top() < box.bottom() && box.top() < r.bottom());
        EXPECT_EQ(f.nextInTabOrder(f.find("conferma"), true), f.cerca);
    });
}

// A section of many boxes that comes into view once the window is on the screen.
class Sezione : public ui::Form {
public:
    Sezione() : Form("sezione", "Sezione", 9000, 4000) {
        for (int i = 1; i <= 3; ++i) textBox(Tx, i, "Campo " + std::to_string(i), 10);
        riquadro = &beginFrame("Frame1", "Altri dati");
        for (int i = 4; i <= 150; ++i) textBox(Tx, i, "Campo " + std::to_string(i), 10);
        endFrame();
        riquadro->setVisible(false);
        statusBarControl("StatusBar1");
    }
    ui::TextBoxArray Tx{"Tx"};
    ui::Frame* riquadro;
};

// Boxes laid out by the toolkit and by the window, each for the longest value of its field: the
// widest such values (capitals and digits, a fiscal code of wide letters, a name in capitals) show
// whole whatever the boxes held when the window was shown, which changes nothing of the layout.
class Lunghezze : public ui::Form {
public:
    Lunghezze() : Form("lunghezze", "Lunghezze", 9000, 5000) {
        for (int i = 0; i < static_cast<int>(std::size(valori)); ++i)
            textBox(Tx, i + 1, "Campo " + std::to_string(i + 1), static_cast<int>(std::strlen(valori[i])));
        textBox(Tx, 6, "Importo").setShownLength(12);  // no limit to what is typed
        textBox(Tx, 7, "Impegno")
            .setShownTexts({"Predisposta dal contribuente", "Predisposta dal sogg. trasmittente"});
        auto& posto = textBox(Tx, 8, "", 24);  // placed by the window, far too narrow
        posto.setGeometry({8300, 4200, 600, 300});
    }
    static constexpr const char* valori[] = {"M", "MO", "MWWMRA80A01H501W", "MONTEMAGGIORE WALTER MAS",
                                             "MONTEMAGGIORE WALTER MASSIMO DI WOLMANN MWANGI D"};
    void riempi() {
        for (int i = 0; i < static_cast<int>(std::size(valori)); ++i) Tx(i + 1).setText(valori[i]);
        Tx(6).setText("999999999999");
        Tx(7).setText("Predisposta dal sogg. trasmittente");
        Tx(8).setText("MONTEMAGGIORE WALTER MAS");
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(DisposizioneTest, ABoxShowsTheWidestValueOfItsFieldWhateverItHeldWhenShown) {
    std::vector<QRect> vuote, piene;
    for (bool pieni : {false, true}) {
        SCOPED_TRACE(pieni);
        Lunghezze f;
        if (pieni) f.riempi();
        mostra(f, [&] {
            f.riempi();
            std::vector<QRect>& posti = pieni ? piene : vuote;
            for (const auto& [i, box] : f.Tx.items()) {
                auto* e = qobject_cast<QLineEdit*>(desktop.widgetOf(*box));
                ASSERT_NE(e, nullptr);
                posti.push_back(e->geometry());
                EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), testing_support::spazioTesto(*e))
                    << "Tx(" << i << ") cuts " << e->text().toStdString();
            }
            senzaDifetti(f);
        });
    }
    EXPECT_EQ(vuote, piene);
}

// A combo shows the text its window puts there from its start, as a box does; one that shows a
// text of its own rather than its lines is as wide as that text, and drops its lines down whole.
class Scelte : public ui::Form {
public:
    Scelte() : Form("scelte", "Scelte", 9000, 3000) {
        nome = &comboBox("nome");
        nome->setGeometry({300, 300, 1500, 390});  // placed, too narrow for its text
        tipo = &comboBox("tipo", "Tipo");
        tipo->setShownLength(8);
        for (const char* v : {"1 = Dichiarazione predisposta dal Contribuente", "2 = Soggetto che invia"})
            tipo->AddItem(v);
    }
    ui::ComboBox* nome;
    ui::ComboBox* tipo;
};

TEST_F(DisposizioneTest, AComboShowsItsTextFromTheStartAndDropsItsLinesDownWhole) {
    Scelte f;
    mostra(f, [&] {
        f.nome->setText("MONTEMAGGIORE WALTER MASSIMO DI WOLMANN");
        auto* nome = qobject_cast<QComboBox*>(desktop.widgetOf(*f.nome));
        ASSERT_NE(nome, nullptr);
        QLineEdit& riga = *nome->lineEdit();
        riga.grab();  // painted: the edit has scrolled to wherever its caret is
        EXPECT_EQ(riga.cursorPositionAt(riga.contentsRect().topLeft() + QPoint(3, riga.height() / 2)), 0)
            << "the name shows from its first letter";

        auto* tipo = qobject_cast<QComboBox*>(desktop.widgetOf(*f.tipo));
        ASSERT_NE(tipo, nullptr);
        const int otto = tipo->fontMetrics().horizontalAdvance(QStringLiteral("MWWMRA80"));
        EXPECT_LE(otto, testing_support::spazioTesto(*tipo));
        const int riga1 = tipo->fontMetrics().horizontalAdvance(tipo->itemText(0));
        EXPECT_LT(tipo->width(), riga1) << "no wider than the text it shows";
        tipo->showPopup();
        EXPECT_GE(tipo->view()->viewport()->width(), riga1) << "the drop-down list shows its lines whole";
        tipo->hidePopup();
    });
}

// Controls the window placed: a box of the top band that widens moves only what stands beside it,
// not a caption and a box far below that happen to start where its neighbour button does; a search
// button set beside its box follows that box.
class Banda : public ui::Form {
public:
    Banda() : Form("banda", "Banda", 5400, 4000) {
        label("Label1", "Dipendente").setGeometry({240, 270, 1200, 300});
        nome = &textBox("nome", "", 49);
        nome->setGeometry({1500, 240, 3000, 390});
        bottone = &pictureButton("recp", "precedente", "Record precedente");
        bottone->setGeometry({4600, 255, 495, 360});
        codice = &textBox("codice", "", 16);
        codice->setGeometry({1500, 1560, 1200, 390});
        cerca = &pictureButton("cerca", "cerca", "Cerca");
        cerca->setGeometry({2760, 1560, 375, 375});
        cerca->setBeside(codice);
        // A wider box below with its own search button in the same column.
        lungo = &textBox("lungo", "", 40);
        lungo->setGeometry({1500, 2040, 1200, 390});
        cerca2 = &pictureButton("cerca2", "cerca", "Cerca");
        cerca2->setGeometry({2760, 2040, 375, 375});
        cerca2->setBeside(lungo);
        label("sotto", "Mesi").setGeometry({4600, 2520, 600, 300});
        basso = &textBox("basso", "", 2);
        basso->setGeometry({4600, 2880, 360, 390});
    }
    ui::TextBox *nome, *basso, *codice, *lungo;
    ui::CommandButton *bottone, *cerca, *cerca2;
};

TEST_F(DisposizioneTest, APlacedControlMovesWithWhatStandsBesideIt) {
    Banda f;
    mostra(f, [&] {
        senzaDifetti(f);
        const QRect nome = desktop.widgetOf(*f.nome)->geometry();
        EXPECT_GT(desktop.widgetOf(*f.bottone)->x(), nome.right()) << "the band's button moved";
        EXPECT_EQ(desktop.widgetOf(*f.basso)->x(), (4600 + 7) / 15) << "the box below stays";
        EXPECT_EQ(desktop.widgetOf(*f.find("sotto"))->x(), (4600 + 7) / 15);
        const int distanza = (2760 + 7) / 15 - (1500 + 1200 + 7) / 15 + 1;
        EXPECT_EQ(desktop.widgetOf(*f.cerca)->x() - desktop.widgetOf(*f.codice)->geometry().right(), distanza)
            << "the search button keeps its distance to its box";
        EXPECT_EQ(desktop.widgetOf(*f.cerca2)->x() - desktop.widgetOf(*f.lungo)->geometry().right(),
                  distanza);
    });
}

// A notice wider than a label's room, laid out by the toolkit, above a box that comes and goes.
class Avviso : public ui::Form {
public:
    Avviso() : Form("avviso", "Avviso", 9000, 3000) {
        avviso =
            &label("Label7",
                   "L'uso di questo software pertanto implica, agli effetti della legge, l'accettazione di "
                   "queste condizioni.");
        textBox(Tx, 1, "Campo", 10);
        altro = &textBox(Tx, 2, "Altro", 10);
        altro->setVisible(false);
    }
    ui::TextBoxArray Tx{"Tx"};
    ui::Label* avviso;
    ui::TextBox* altro;
};

TEST_F(DisposizioneTest, ALongLabelRunsOverTheSameLinesEachTimeTheWindowIsLaidOut) {
    Avviso f;
    mostra(f, [&] {
        const auto* avviso = qobject_cast<const QLabel*>(desktop.widgetOf(*f.avviso));
        ASSERT_NE(avviso, nullptr);
        const QRect prima = avviso->geometry();
        const QFontMetrics fm(avviso->font());
        // It takes the room a label has, where two lines hold it (narrower than two of its place,
        // less a word at the end of the first).
        int parola = 0;
        for (const QString& p : avviso->text().split(u' '))
            parola = std::max(parola, fm.horizontalAdvance(p));
        EXPECT_LT(fm.horizontalAdvance(avviso->text()), 2 * avviso->contentsRect().width() - parola);
        EXPECT_LT(prima.height(), 3 * fm.lineSpacing());
        for (bool visibile : {true, false}) {
            SCOPED_TRACE(visibile);
            f.altro->setVisible(visibile);  // laid out again
            senzaDifetti(f);
            EXPECT_EQ(avviso->geometry().topLeft(), prima.topLeft());
            EXPECT_EQ(avviso->size(), prima.size());
        }
    });
}

// Two groups of boxes, each under its heading, more than a column holds.
class Gruppi : public ui::Form {
public:
    Gruppi() : Form("gruppi", "Gruppi", 9000, 5000) {
        label("sostituto", "Dati del sostituto");
        for (int i = 1; i <= 6; ++i) textBox(Tx, i, "Campo " + std::to_string(i), 10);
        label("rappresentante", "Dati del rappresentante");
        for (int i = 7; i <= 10; ++i) textBox(Tx, i, "Campo " + std::to_string(i), 10);
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(DisposizioneTest, AGroupUnderItsHeadingGoesToTheNextColumnWhole) {
    Gruppi f;
    mostra(f, [&] {
        senzaDifetti(f);
        ASSERT_GT(desktop.widgetOf(f.Tx(10))->x(), desktop.widgetOf(f.Tx(1))->geometry().right())
            << "one column holds all";
        const QRect titolo = desktop.widgetOf(*f.find("rappresentante"))->geometry();
        for (int i = 7; i <= 10; ++i) {
            SCOPED_TRACE(i);
            const QWidget* etichetta = desktop.widgetOf(*f.Tx(i).label());
            EXPECT_EQ(etichetta->x(), titolo.x()) << "in the heading's column";
            EXPECT_GT(etichetta->y(), titolo.bottom()) << "under the heading";
        }
    });
}

// Two columns' worth of boxes of 50 characters, some with labels of many words: on one line, the
// labels would make the window wider than the screen.
class Etichette : public ui::Form {
public:
    Etichette() : Form("etichette", "Etichette", 14400, 10200) {
        for (int i = 1; i <= 30; ++i)
            textBox(Tx, i,
                    i % 4 == 0
                        ? "Codice fiscale della societ\xE0 o dell'ente rappresentato " + std::to_string(i)
                        : "Campo " + std::to_string(i),
                    50);
        statusBarControl("StatusBar1");
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(DisposizioneTest, LabelsRunOverFurtherLinesWhereTheirWindowWouldNotFitTheScreen) {
    Etichette f;
    mostra(f, [&] {
        const QWidget* finestra = desktop.windowOf(f);
        EXPECT_LE(finestra->width(), 1366);
        EXPECT_EQ(finestra->findChild<QScrollArea*>(), nullptr) << "everything in view";
        senzaDifetti(f);
        const QWidget* lunga = desktop.widgetOf(*f.Tx(4).label());
        const QWidget* corta = desktop.widgetOf(*f.Tx(1).label());
        EXPECT_GT(desktop.widgetOf(f.Tx(30))->x(), desktop.widgetOf(f.Tx(1))->geometry().right())
            << "two columns";
        EXPECT_GE(lunga->height(), 2 * lunga->fontMetrics().lineSpacing()) << "the long label wraps";
        EXPECT_LT(corta->height(), 2 * corta->fontMetrics().lineSpacing()) << "a short one does not";
    });
}

TEST_F(DisposizioneTest, ASectionShownLaterMakesTheWindowScrollAndTheKeysStillReachTheForm) {
    Sezione f;
    runner.onModal("sezione", [&](ui::Driver& d) {
        EXPECT_EQ(desktop.windowOf(f)->findChild<QScrollArea*>(), nullptr);
        f.riquadro->setVisible(true);
        auto* scroll = desktop.windowOf(f)->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->focusPolicy(), Qt::NoFocus);
        senzaDifetti(f);
        d.focus(f.Tx(150));
        d.type("42");
        EXPECT_EQ(f.Tx(150).text(), "42");
        d.closeBox();
    });
    desktop.showModal(f);
    EXPECT_EQ(runner.pendingScripts(), 0u);
}

// A page that places its boxes in a grid of four columns, wider than the screen, with a band of
// picture buttons declared last, and a box of its own that comes into view later.
class Griglia : public ui::Form {
public:
    Griglia() : Form("griglia", "Griglia", 36000, 3600) {
        for (int i = 1; i <= 12; ++i) {
            const int x = 120 + ((i - 1) % 4) * 8800, y = 240 + ((i - 1) / 4) * 450;
            ui::TextBox& box = textBox(Tx, i, "Importo numero " + std::to_string(i), 16);
            box.label()->setGeometry({x, y, 4000, 330});
            box.setGeometry({x + 4100, y, 2000, 330});
        }
        nascosto = &textBox("nascosto", "", 20);
        nascosto->setGeometry({120, 1800, 3000, 330});
        nascosto->setVisible(false);
        pictureButton("indietro", "indietro", "Indietro").setGeometry({33000, 1800, 540, 540});
        pictureButton("conferma", "conferma", "Memorizza il record modificato")
            .setGeometry({33600, 1800, 540, 540});
        statusBarControl("StatusBar1");
    }
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* nascosto;
};

// Where what the window placed itself does not fit the screen, every control goes in one column,
// laid out the same each time the window is (a box that comes into view takes its room, and the
// rest stays where it was).
TEST_F(DisposizioneTest, AWindowWiderThanTheScreenTakesOneColumnEachTimeItIsLaidOut) {
    Griglia f;
    mostra(f, [&] {
        senzaDifetti(f);
        QWidget* finestra = desktop.windowOf(f);
        EXPECT_LE(finestra->width(), 1366);
        auto colonna = [&] {
            std::vector<QRect> posti;
            for (int i = 1; i <= 12; ++i) posti.push_back(desktop.widgetOf(f.Tx(i))->geometry());
            return posti;
        };
        const std::vector<QRect> prima = colonna();
        for (int i = 1; i < 12; ++i) {
            EXPECT_EQ(prima[i].x(), prima[0].x()) << "Tx(" << i + 1 << ") beside another";
            EXPECT_GT(prima[i].y(), prima[i - 1].y()) << "Tx(" << i + 1 << ") not below Tx(" << i << ")";
        }
        const QSize dimensione = finestra->size();
        f.nascosto->setVisible(true);
        f.nascosto->setVisible(false);
        EXPECT_EQ(colonna(), prima);
        EXPECT_EQ(finestra->size(), dimensione);
        f.nascosto->setVisible(true);
        senzaDifetti(f);
        EXPECT_EQ(colonna(), prima);
    });
}

}  // namespace
