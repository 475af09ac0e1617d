// The CU commitment letter on the real screen (Qt's offscreen platform), opened from the main
// window's menu: after "Cerca CU" has filled its boxes with names of full width, every box still
// holds its text and overlaps nothing; the 770 letter at its size; and the intermediary's name
// that both letters print (read back from the PDF by pdftotext), each opened from its menu.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "controllo_finestre.h"
#include "giudici.h"
#include "modelli.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "recordfiles/testo.h"
#include "schermo_qt.h"
#include "shell/frmMain.h"
#include "shell/men770.h"

namespace {

using namespace testing_support;
using schermo_qt::Schermo;

TEST(ImpegnoQt, TheCULetterHoldsAFullNameAfterItsPick) {
    Schermo s;
    std::string fcu(1200, ' ');
    fcu.replace(0, 1, "$");
    fcu.replace(20, 48, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUV");
    fcu.replace(202, 2, "1 ");
    s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", fcu);
    s.scrivi(
        "D:\\vrel\\tabcom\\SOGGETO",
        "$" + std::string(18, ' ') + "ABCDEFGHIJKLMNOPQRSTUVWXABCDEFGHIJKLMNOPQRST" + std::string(437, ' '));
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    runner.onModal("scrol", [](ui::Driver& l) {
        l.choose(l.as<ui::ListBox>("List1"), 0);
        l.click("Command3");
    });
    runner.onModal("ImpeCU", [&s](ui::Driver& w) {
        EXPECT_EQ(s.desktop.windowOf(w.form())->windowTitle().toStdString(),
                  "Impegno alla presentazione telematica");
        w.click("Command10");
        EXPECT_EQ(w.box("Tx", 3).text().size(), 49u);
        EXPECT_EQ(w.box("Tx", 1).text().size(), 45u);
        // What this test is about: the boxes (the walk of every window judges the rest).
        for (const std::string& difetto : difetti(s.desktop, w.form()))
            if (difetto.find("Tx(") != std::string::npos) ADD_FAILURE() << difetto;
        s.fotografa(w.form(), "ImpeCU");
        w.click("esci");
    });
    d.menu("impt");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    principale.Unload();
}

TEST(ImpegnoQt, The770LetterAtItsSize) {
    Schermo s;
    s.scrivi("D:\\vrel\\tabcom\\SOGGETO", "$" + std::string(499, ' '));
    auto w = s.m.finestre.crea("Impe77", s.m);
    ASSERT_TRUE(w);
    QtScriptRunner runner(s.desktop);
    runner.expect("Contrllare Dati intermediario", "rp2020");
    s.desktop.show(*w);
    QWidget* finestra = s.desktop.windowOf(*w);
    ASSERT_NE(finestra, nullptr);
    EXPECT_GE(finestra->width(), (7965 + 7) / 15);
    EXPECT_GE(finestra->height(), (6210 + 7) / 15);
    auto* nome = qobject_cast<QLineEdit*>(s.desktop.widgetOf(*w->find("Tx", 3)));
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text().toStdString(), "ROSSI ");
    EXPECT_TRUE(nome->isReadOnly());
    s.fotografa(*w, "Impe77");
    w->Unload();
}

// One record of the intermediary table: fiscal code, surname, first name, denominazione and the
// kind-of-subject character at their positions.
std::string soggetto(const std::string& cognome, const std::string& nome, const std::string& denominazione,
                     char tipo) {
    std::string r(500, ' ');
    r.replace(0, 1, "$");
    r.replace(3, 16, "01234567890     ");
    r.replace(19, cognome.size(), cognome);
    r.replace(43, nome.size(), nome);
    r.replace(196, denominazione.size(), denominazione);
    r[420] = tipo;
    return r;
}

// Each letter opened from its menu, the CU picked there, printed: the intermediary's name in the
// box and in the print's text. A company is named by its denominazione, as the intermediary page
// shows it; a person by surname and first name; a table that ends before the intermediary's
// record says so, and the name is blank.
TEST(ImpegnoQt, BothLettersPrintTheIntermediarysName) {
    const std::string societa = "STUDIO D'ANGELO & ASSOCIATI SRL";
    struct Caso {
        const char* nome;
        std::string tabella;
        const char* intermediario;  // field 18
        std::string atteso;         // the name printed, trimmed
        const char* avviso;         // the box at the filling, nullptr: none
    };
    const Caso casi[] = {
        {"a company", soggetto("", "", societa, '\x01'), "1 ", societa, nullptr},
        {"a person", soggetto("VERDI", "ANNA", societa, ' '), "1 ", "VERDI ANNA", nullptr},
        {"past the table's end", soggetto("VERDI", "ANNA", "", ' '), "50", "",
         "Tabella incompleta: il file D:\\vrel\\tabcom\\SOGGETO non contiene l'intermediario 50"},
    };
    for (const Caso& c : casi) {
        for (const std::string lettera : {"ImpeCU", "Impe77"}) {
            SCOPED_TRACE(lettera + ", " + c.nome);
            Schermo s;
            std::string fcu(1200, ' ');
            fcu.replace(0, 1, "$");
            fcu.replace(20, 5, "ROSSI");
            fcu.replace(202, 2, c.intermediario);
            s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", fcu + "$3" + "25  " + "12  " + "0   ");
            s.scrivi("D:\\vrel\\vr770\\2020\\impegno.pdf", modelloFinto("impegno"));
            s.scrivi("D:\\vrel\\tabcom\\SOGGETO", c.tabella);
            QtScriptRunner runner(s.desktop);
            runner.onModal("scrol", [](ui::Driver& l) {
                l.choose(l.as<ui::ListBox>("List1"), 0);
                l.click("Command3");
            });
            if (lettera == "Impe77" && c.avviso) runner.expect(c.avviso, "rp2020");
            std::string mostrato;
            runner.onModal(lettera, [&](ui::Driver& w) {
                if (lettera == "ImpeCU") {
                    if (c.avviso) runner.expect(c.avviso, "rp2020");
                    w.click("Command10");
                }
                mostrato = w.box("Tx", 1).text();
                w.click("Command1");
            });
            std::unique_ptr<ui::Form> menu;
            if (lettera == "ImpeCU") {
                menu = s.m.finestre.crea("frmMain", s.m);
                s.desktop.show(*menu);
                QtDriver(s.desktop, *menu).menu("impt");
            } else {
                // The data drive and the extension as the main window leaves them.
                s.m.disco = "D:";
                s.m.estensione = ".020";
                menu = s.m.finestre.crea("men770", s.m);
                s.desktop.show(*menu);
                QtDriver d(s.desktop, *menu);
                d.click("Command10");
                d.click("Command12");
            }
            EXPECT_EQ(runner.pendingScripts(), 0u);
            EXPECT_EQ(runner.pendingAnswers(), 0u);
            EXPECT_EQ(trim(mostrato), c.atteso);
            std::filesystem::path pdf;
            ASSERT_FALSE(s.files.map("D:\\vrel\\vr770\\2020\\impt.pdf", pdf));
            const std::string testo = giudici::testoPagina(pdf.string(), 1);
            EXPECT_NE(testo.find("MODELLO impegno"), std::string::npos) << testo;
            // What the page shows above the letter's title: the name (the codice fiscale is blank).
            std::string sopra =
                testo.substr(0, std::min(testo.find("Certificazione"), testo.find("Dichiarazione")));
            while (!sopra.empty() && std::isspace(static_cast<unsigned char>(sopra.back()))) sopra.pop_back();
            EXPECT_EQ(sopra, c.atteso) << testo;
            menu->Unload();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
