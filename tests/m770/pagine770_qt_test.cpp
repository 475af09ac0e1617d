// The three Modello 770 frontispiece pages on the real screen (Qt's offscreen platform), opened one
// from the other as the user opens them, with real key and mouse events: one page on the screen at
// a time, the one beneath kept loaded and shown again as it was left; each page shows its boxes
// where its frames put them, and the saves of all three reach the file.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "app/registro.h"
#include "m770/sosti770.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "shell/catena.h"
#include "ui/keys.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

struct Schermo {
    Schermo() : files(root.path()), m(desktop, {files, programs, clock, random}) {
        registraFinestre(m.finestre);
        files.makeFolders("d:\\vrel\\vr770\\2020\\DATI");
        scrivi("c:\\disco.ute", "D:");
        scrivi("d:\\vrel\\dcu.dat", "$7");
        scrivi(cu_fixture::file("FCU", 7), cu_fixture::record1("ROSSI", "MARIO") + "$320  50  100 ");
        m.anno = "2020";
    }
    void scrivi(const std::string& percorso, const std::string& testo) {
        std::unique_ptr<platform::TextOutput> out;
        files.makeFolders(percorso.substr(0, percorso.rfind('\\')));
        files.openOutput(percorso, out);
        out->write(testo);
        out->close();
    }
    // A picture of the window, kept in CU770_SCREENSHOTS=DIR for a person to look at.
    void foto(const ui::Form& f) {
        const std::string png = (root.path() / (f.name() + ".png")).string();
        ASSERT_TRUE(desktop.screenshot(f, png));
        QImage img(QString::fromStdString(png));
        EXPECT_FALSE(img.isNull());
        if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
            img.save(QString::fromStdString(std::string(dir) + "/" + f.name() + ".png"));
    }
    TempRoot root;
    platform::FileSystem files;
    RecordingPrograms programs;
    FixedClock clock;
    CyclicRandom random;
    ui::qt::QtDesktop desktop;
    Modulo m;
};

TEST(Pagine770Qt, TheThreePagesStackAndEachSaves) {
    Schermo s;
    QtScriptRunner runner(s.desktop);
    // On the screen, the page shown and no other of the three.
    const auto sola = [&s](ui::Driver& p) {
        for (const char* nome : {"sosti770", "rap770", "REDAZ"}) {
            ui::Form* f = s.desktop.loadedForm(nome);
            const bool mostrata = f && s.desktop.windowOf(*f) && s.desktop.windowOf(*f)->isVisible();
            EXPECT_EQ(mostrata, nome == p.form().name()) << nome;
        }
    };
    runner.onModal("sosti770", [&](ui::Driver& p) {
        s.foto(p.form());
        sola(p);
        p.typeInto("Tx", 7, "ROMA");
        p.click("Command5");
    });
    runner.onModal("rap770", [&](ui::Driver& r) {
        s.foto(r.form());
        sola(r);
        r.typeInto("tx", 2, "BIANCHI");
        r.click("avanti");
    });
    runner.onModal("REDAZ", [&](ui::Driver& z) {
        s.foto(z.form());
        sola(z);
        // A box inside a frame sits inside that frame's widget.
        QWidget* box = s.desktop.widgetOf(z.box("Tx", 22));
        QWidget* frame = s.desktop.widgetOf(*z.form().find("Frame5"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), frame);
        z.typeInto("Tx", 1, "X");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        z.click("conferma");
        z.click("Command1");
    });
    runner.onModal("rap770", [&](ui::Driver& r) {
        sola(r);
        EXPECT_EQ(r.box("tx", 2).text().substr(0, 7), "BIANCHI") << "shown again as it was left";
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        r.click("conferma");
        r.click("indietro");
    });
    runner.onModal("sosti770", [&](ui::Driver& p) {
        sola(p);
        EXPECT_EQ(p.box("Tx", 7).text().substr(0, 4), "ROMA");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.click("esci");
    });
    mostraCatena(s.m, "sosti770");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    std::string fcu;
    s.files.readAll(cu_fixture::file("FCU", 7), fcu);
    ASSERT_EQ(fcu.size(), 3600u);
    EXPECT_EQ(fcu.substr(2400 + 2, 4), "ROMA");       // field 51 at position 3
    EXPECT_EQ(fcu.substr(2400 + 168, 1), "X");        // field 68 at position 169
    EXPECT_EQ(fcu.substr(2400 + 311, 7), "BIANCHI");  // field 93 at position 312
    EXPECT_EQ(fcu[2400 + 441], '\0');
}

// The provinces of birth of the agent and of the representative typed "rm" and "mi" are shown and
// saved in capitals (fields 52 and 63 of record 3, positions 27 and 91).
TEST(Pagine770Qt, TheProvincesOfBirthTakeCapitals) {
    Schermo s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("sosti770", [&](ui::Driver& p) {
        p.clickIn(p.box("Tx", 8), 0.5);
        p.type("rm");
        EXPECT_EQ(p.box("Tx", 8).text(), "RM");
        p.click("avanti");
    });
    runner.onModal("rap770", [&](ui::Driver& r) {
        r.clickIn(r.box("tx", 7), 0.5);
        r.type("mi");
        EXPECT_EQ(r.box("tx", 7).text(), "MI");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        r.click("conferma");
        r.click("indietro");
    });
    runner.onModal("sosti770", [&](ui::Driver& p) {
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.click("esci");
    });
    mostraCatena(s.m, "sosti770");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    std::string fcu;
    s.files.readAll(cu_fixture::file("FCU", 7), fcu);
    ASSERT_EQ(fcu.size(), 3600u);
    EXPECT_EQ(fcu.substr(2400 + 26, 2), "RM");
    EXPECT_EQ(fcu.substr(2400 + 90, 2), "MI");
}

// The 770 frontispiece reopened on a saved record 3: the company status, the situation and the
// legal nature show the texts of their codes as the combos and the chooser left them, and so does
// each after a code is typed over; the type of return shows its own, not "Normale" whatever it is.
TEST(Pagine770Qt, TheDescriptionsFollowTheirCodesOnOpeningAndAfterEachChange) {
    Schermo s;
    std::string r3(1200, '\0');
    r3.replace(0, 441, "$" + std::string(440, ' '));
    r3[1] = 'I';              // field 50: supplementary
    r3[37] = '2';             // field 55: in liquidation
    r3.replace(38, 2, "3 ");  // field 56: S.P.A.
    r3[40] = '6';             // field 57: normal tax period
    s.scrivi(cu_fixture::file("FCU", 7),
             cu_fixture::record1("ROSSI", "MARIO") + "$320  50  100 " + std::string(1186, ' ') + r3);
    QtScriptRunner runner(s.desktop);
    runner.onModal("sosti770", [&](ui::Driver& p) {
        const auto testo = [&p](const char* nome) { return p.as<ui::ComboBox>(nome).text(); };
        EXPECT_EQ(testo("Combo1"), "Integrativa");
        EXPECT_EQ(testo("Combo3"), "Soggetto in liquidaz");
        EXPECT_EQ(testo("Combo4"), "Periodo normale di imposta");
        EXPECT_EQ(p.box("carica").text(), "S.P.A.");
        p.clickIn(p.box("Tx", 14), 0.5);
        p.type("4");
        EXPECT_EQ(testo("Combo3"), "Soggetto estinto");
        p.clickIn(p.box("Tx", 15), 0.5);
        p.type("2");
        EXPECT_EQ(p.box("carica").text(), "S.R.L.");
        p.clickIn(p.box("Tx", 17), 0.5);
        p.type("1");
        EXPECT_EQ(testo("Combo4").substr(0, 20), "Periodo con inizio d");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        p.click("conferma");
        p.click("esci");
    });
    runner.onModal("sosti770", [&](ui::Driver& p) {
        EXPECT_EQ(p.as<ui::ComboBox>("Combo3").text(), "Soggetto estinto");
        EXPECT_EQ(p.box("carica").text(), "S.R.L.");
        p.click("esci");
    });
    mostraCatena(s.m, "sosti770");
    mostraCatena(s.m, "sosti770");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
