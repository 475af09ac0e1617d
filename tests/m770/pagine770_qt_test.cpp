// The three Modello 770 frontispiece pages on the real screen (Qt's offscreen platform), opened one
// from the other as the user opens them, with real key and mouse events: one page on the screen at
// a time, the one beneath kept loaded and shown again as it was left; each page shows its boxes
// where its frames put them, and the saves of all three reach the file.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "app/registro.h"
#include "guasti.h"
#include "m770/sosti770.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "record_in_uso.h"
#include "shell/catena.h"
#include "ui/keys.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

struct Schermo : Esecuzione<ui::qt::QtDesktop> {
    Schermo() {
        registraFinestre(m.finestre);
        EXPECT_FALSE(files.makeFolders("d:\\vrel\\vr770\\2020\\DATI"));
        scrivi("c:\\disco.ute", "D:");
        scrivi("d:\\vrel\\dcu.dat", "$7");
        scrivi(cu_fixture::file("FCU", 7), cu_fixture::record1("ROSSI", "MARIO") + "$320  50  100 ");
        m.anno = "2020";
    }
    void scrivi(const std::string& percorso, const std::string& testo) {
        std::unique_ptr<platform::TextOutput> out;
        EXPECT_FALSE(files.makeFolders(percorso.substr(0, percorso.rfind('\\'))));
        ASSERT_FALSE(files.openOutput(percorso, out));
        EXPECT_FALSE(out->write(testo));
        EXPECT_FALSE(out->close());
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
    EXPECT_FALSE(s.files.readAll(cu_fixture::file("FCU", 7), fcu));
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
    ASSERT_FALSE(s.files.readAll(cu_fixture::file("FCU", 7), fcu));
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

// A current CU whose frontispiece file is not there (missing, empty, a link to nothing): each of
// the four pages, opened through the chain, says so on opening and at every save, before any
// question, and makes up no file: every file of the root is as before.
TEST(Pagine770Qt, APageOfACUWithoutItsFrontispieceSaysSoAndCreatesNothing) {
    struct Pagina {
        const char* nome;
        const char* chiudi;
        std::vector<const char*> salva;  // the buttons that save
    };
    const Pagina pagine[] = {
        {"sosti770", "esci", {"conferma", "Command7"}},
        {"rap770", "esci", {"conferma"}},
        {"REDAZ", "Command3", {"conferma"}},
        {"credbo", "esci", {"conferma"}},
    };
    struct Stato {
        const char* nome;
        std::function<void(Schermo&, const std::filesystem::path&)> prepara;
    };
    const Stato stati[] = {
        {"missing", [](Schermo&, const std::filesystem::path& fcu) { std::filesystem::remove(fcu); }},
        {"empty", [](Schermo& s, const std::filesystem::path&) { s.scrivi(cu_fixture::file("FCU", 7), ""); }},
        {"a link to nothing",
         [](Schermo& s, const std::filesystem::path& fcu) {
             std::filesystem::remove(fcu);
             std::filesystem::create_symlink(s.root.path() / "altrove" / "FCU7.020", fcu);
         }},
    };
    const std::string inesistente = "Archivio " + cu_fixture::file("FCU", 7) + " inesistente";
    for (const Pagina& p : pagine) {
        for (const Stato& st : stati) {
            SCOPED_TRACE(std::string(p.nome) + ", " + st.nome);
            Schermo s;
            std::filesystem::path fcu;
            ASSERT_FALSE(s.files.map(cu_fixture::file("FCU", 7), fcu));
            st.prepara(s, fcu);
            const Istantanea prima = istantanea(s.root.path());
            QtScriptRunner runner(s.desktop);
            runner.expect(inesistente, "rp2020");
            runner.onModal(p.nome, [&](ui::Driver& d) {
                EXPECT_EQ(runner.pendingAnswers(), 0u) << "said on opening";
                for (const char* bottone : p.salva) {
                    SCOPED_TRACE(bottone);
                    runner.expect(inesistente, "rp2020");
                    d.click(bottone);
                    EXPECT_EQ(runner.pendingAnswers(), 0u);
                }
                d.click(p.chiudi);
            });
            mostraCatena(s.m, p.nome);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(runner.pendingScripts(), 0u);
            EXPECT_EQ(runner.pendingAnswers(), 0u);
            EXPECT_EQ(nonComePrimaNeDopo(prima, istantanea(s.root.path()), prima), "");
        }
    }
}

// A frontispiece file that could not be looked at (the disk fails the look, EIO) is no missing
// file: each page's save says so with the file and the cause, asks nothing and writes nothing.
TEST(Pagine770Qt, AFrontispieceThatCouldNotBeCheckedIsToldWithItsCause) {
    for (const char* nome : {"sosti770", "rap770", "REDAZ", "credbo"}) {
        SCOPED_TRACE(nome);
        Schermo s;
        const Istantanea prima = istantanea(s.root.path());
        std::vector<std::string> scatole;
        s.desktop.setMessageBoxHook([&scatole](QMessageBox& box) {
            scatole.push_back(box.text().toStdString());
            box.buttons().front()->click();
        });
        bool fatto = false;
        s.desktop.setShownHook([&](ui::Form& f) {
            if (f.name() != nome || fatto) return;
            fatto = true;
            QtDriver d(s.desktop, f);
            platform::FaultPlan piano{.failLookAt = 1};
            s.files.injectFaults(&piano);
            d.click("conferma");
            s.files.injectFaults(nullptr);
            f.Unload();
        });
        mostraCatena(s.m, nome);
        s.desktop.setShownHook({});
        s.desktop.setMessageBoxHook({});
        ASSERT_EQ(scatole.size(), 1u);
        // 57: the error number of a device I/O error.
        EXPECT_EQ(scatole[0], "Errore tipo  57 nel controllo del file " + cu_fixture::file("FCU", 7));
        EXPECT_EQ(nonComePrimaNeDopo(prima, istantanea(s.root.path()), prima), "");
    }
}

// A save of the representative page stopped between its two records (record 3's write fails, and
// so does the taking back of record 1: record 1 new, the journal left for the next open), then the
// whole root copied with cp -a (new inodes, new birth times) and the program run on the copy: the
// page's open there takes the save back as its own, shows record 1 as it was before the save, and
// shows no box; every file of the copy is as before the save.
TEST(Pagine770Qt, ARootCopiedWithASaveStoppedHalfWayIsTakenBackWhereItOpens) {
    Schermo s;
    const Istantanea prima = istantanea(s.root.path());
    std::vector<std::string> scatole;
    const auto rispondi = [&scatole](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        if (QAbstractButton* si = box.button(QMessageBox::Yes))
            si->click();
        else
            box.buttons().front()->click();
    };
    s.desktop.setMessageBoxHook(rispondi);
    std::string primaDelSalvataggio;
    s.desktop.setShownHook([&](ui::Form& f) {
        if (f.name() != "rap770") return;
        QtDriver d(s.desktop, f);
        primaDelSalvataggio = d.box("tx", 16).text();
        d.typeInto("tx", 16, "11111111111");
        d.typeInto("tx", 2, "ROSSI");
        platform::FaultPlan piano{.failAt = 6, .failAlsoAt = 7};
        s.files.injectFaults(&piano);
        d.click("conferma");
        s.files.injectFaults(nullptr);
        d.click("esci");
    });
    mostraCatena(s.m, "rap770");
    s.desktop.setShownHook({});
    s.desktop.setMessageBoxHook({});
    ASSERT_EQ(scatole.size(), 2u) << "the question, and the save's failure";
    const std::string giornale = platform::winJournalOf(cu_fixture::file("FCU", 7));
    ASSERT_TRUE(s.files.exists(giornale));
    std::string fcu;
    ASSERT_FALSE(s.files.readAll(cu_fixture::file("FCU", 7), fcu));
    ASSERT_EQ(fcu.substr(133, 11), "11111111111") << "record 1 new, record 3 old";

    Esecuzione<ui::qt::QtDesktop> copia;
    registraFinestre(copia.m.finestre);
    copia.m.anno = "2020";
    const std::string cp = "cp -a '" + s.root.path().string() + "/.' '" + copia.root.path().string() + "'";
    ASSERT_EQ(std::system(cp.c_str()), 0) << cp;
    scatole.clear();
    copia.desktop.setMessageBoxHook(rispondi);
    std::string mostrato;
    copia.desktop.setShownHook([&](ui::Form& f) {
        if (f.name() != "rap770") return;
        QtDriver d(copia.desktop, f);
        mostrato = d.box("tx", 16).text();
        d.click("esci");
    });
    mostraCatena(copia.m, "rap770");
    copia.desktop.setShownHook({});
    copia.desktop.setMessageBoxHook({});
    EXPECT_TRUE(scatole.empty()) << scatole.front();
    EXPECT_EQ(mostrato, primaDelSalvataggio);
    EXPECT_FALSE(copia.files.exists(giornale));
    EXPECT_EQ(nonComePrimaNeDopo(prima, istantanea(copia.root.path()), prima), "");
}

using testing_support::record;

// What "Preleva dati Sostituto" left: the boxes shown, what the boxes of the agent's fiscal code,
// birthplace, birth date and sex show afterwards, and the calls that changed the disk.
struct Prelievo {
    std::vector<std::string> scatole;
    std::vector<std::string> mostrati;
    int chiamate = 0;
};

// The page opened through the chain, "Preleva dati Sostituto" clicked with the fault plan on the
// disk for that click alone, Yes to the question and OK to every other box, then "esci".
Prelievo preleva(Schermo& s, platform::FaultPlan piano) {
    Prelievo e;
    s.desktop.setMessageBoxHook([&e](QMessageBox& box) {
        e.scatole.push_back(box.text().toStdString());
        if (QAbstractButton* si = box.button(QMessageBox::Yes))
            si->click();
        else if (!box.buttons().isEmpty())
            box.buttons().front()->click();
    });
    bool fatto = false;
    s.desktop.setShownHook([&](ui::Form& f) {
        if (f.name() != "sosti770" || fatto) return;
        fatto = true;
        QtDriver d(s.desktop, f);
        s.files.injectFaults(&piano);
        d.click("Command7");
        s.files.injectFaults(nullptr);
        e.chiamate = piano.calls;
        for (int box : {6, 7, 9, 10}) e.mostrati.push_back(d.box("Tx", box).text());
        d.click("esci");
    });
    mostraCatena(s.m, "sosti770");
    s.desktop.setShownHook({});
    s.desktop.setMessageBoxHook({});
    return e;
}

// The same fields as they are on disk: record 1 field 3, record 3 fields 51, 53 and 54.
std::vector<std::string> suDisco(Schermo& s) {
    std::string fcu;
    EXPECT_FALSE(s.files.readAll(cu_fixture::file("FCU", 7), fcu));
    fcu.resize(3600, ' ');
    return {fcu.substr(3, 16), fcu.substr(2400 + 2, 24), fcu.substr(2400 + 28, 8), fcu.substr(2400 + 36, 1)};
}

// "Preleva dati Sostituto" writes records 1 and 3 in one write, the representative's fields with
// the agent's: each call of that write fails in turn, and every time the file is wholly as before
// or wholly as after, the page shows what is on disk, and a file left as before was told in a box.
TEST(Pagine770Qt, PrelevaWritesBothRecordsOnceAndShowsWhatIsOnDisk) {
    const std::string record1 = record(1200, {{3, "D"},
                                              {4, "rssmra80a41h501y"},
                                              {21, "ROSSI"},
                                              {45, "ANNA"},
                                              {116, "VRDGPP75M10F205T"},
                                              {132, "01"},
                                              {145, "VERDI"},
                                              {169, "GIUSEPPE"},
                                              {207, "BNCLCU75M52F205X"},
                                              {330, "3339876543"}});
    // Record 3 of an earlier representative.
    std::string record3 = record(441, {{296, "BNCGNN60A01H501Z"}, {312, "BIANCHI"}, {336, "GIOVANNI"}});
    record3 += std::string(1200 - record3.size(), '\0');
    const auto prepara = [&](Schermo& s) {
        s.scrivi(cu_fixture::file("FCU", 7), record1 + pad("$320  50  100 ", 1200) + record3);
        s.scrivi("D:\\vrel\\tabcom\\comici.dat",
                 record(164, {{2, "H501"}, {11, "ROMA"}, {36, "RM"}, {38, "00100"}}) +
                     record(164, {{2, "F205"}, {11, "MILANO"}, {36, "MI"}, {38, "20100"}}));
    };

    Istantanea prima, dopo;
    int chiamate = 0;
    {
        Schermo s;
        prepara(s);
        prima = istantanea(s.root.path());
        const Prelievo e = preleva(s, {});
        dopo = istantanea(s.root.path());
        chiamate = e.chiamate;
        EXPECT_EQ(e.scatole, std::vector<std::string>{"Conferma "}) << "no box says the data were taken over";
        EXPECT_EQ(e.mostrati,
                  (std::vector<std::string>{"RSSMRA80A41H501Y", pad("ROMA", 24), "01011980", "F"}));
        EXPECT_EQ(e.mostrati, suDisco(s));
        std::string fcu;
        EXPECT_FALSE(s.files.readAll(cu_fixture::file("FCU", 7), fcu));
        ASSERT_EQ(fcu.size(), 3600u);
        EXPECT_EQ(fcu.substr(2400 + 295, 16), "VRDGPP75M10F205T");   // field 92
        EXPECT_EQ(fcu.substr(2400 + 311, 24), pad("VERDI", 24));     // field 93
        EXPECT_EQ(fcu.substr(2400 + 335, 24), pad("GIUSEPPE", 24));  // field 94
        EXPECT_EQ(fcu.substr(2400 + 66, 24), pad("MILANO", 24));     // field 62
    }
    ASSERT_NE(prima, dopo);
    ASSERT_GT(chiamate, 0);
    for (int k = 1; k <= chiamate; ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + " of " + std::to_string(chiamate) + " fails");
        Schermo s;
        prepara(s);
        const Prelievo e = preleva(s, {.failAt = k});
        const Istantanea ora = istantanea(s.root.path());
        std::string scatole;
        for (const std::string& t : e.scatole) scatole += "[" + t + "] ";
        EXPECT_EQ(nonComePrimaNeDopo(prima, ora, dopo), "") << scatole;
        EXPECT_EQ(e.mostrati, suDisco(s)) << scatole;
        if (ora == prima) {
            EXPECT_GT(e.scatole.size(), 1u) << "a save that did not take place is told";
        }
    }
}

// A type of return stored in a small letter ("c", as a sibling program or an earlier version may
// leave field 50) is the type of its line: the combo beside the box shows "Correttiva", as it does
// for "C", and so does the sex beside its box; nothing is written by showing them. Before, the
// combo stood empty beside the stored type.
TEST(Pagine770Qt, TheTypeComboShowsTheLineOfAStoredTypeInSmallLetters) {
    for (const auto& [tipo, sesso] : {std::pair{'C', 'F'}, std::pair{'c', 'f'}}) {
        SCOPED_TRACE(tipo);
        Schermo s;
        std::string r3(1200, '\0');
        r3.replace(0, 441, "$" + std::string(440, ' '));
        r3[1] = tipo;    // position 2, field 50: the type of return
        r3[36] = sesso;  // position 37, field 54: the agent's sex
        const std::string fcu =
            cu_fixture::record1("ROSSI", "MARIO") + "$320  50  100 " + std::string(1186, ' ') + r3;
        s.scrivi(cu_fixture::file("FCU", 7), fcu);
        QtScriptRunner runner(s.desktop);
        runner.onModal("sosti770", [&](ui::Driver& p) {
            for (const auto& [nome, testo] :
                 {std::pair{"Combo1", "Correttiva"}, std::pair{"Combo2", "Femminile"}}) {
                auto* combo = qobject_cast<QComboBox*>(s.desktop.widgetOf(*p.form().find(nome)));
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(p.as<ui::ComboBox>(nome).text(), testo) << nome;
                EXPECT_EQ(combo->currentIndex() < 0 ? combo->placeholderText().toStdString()
                                                    : combo->currentText().toStdString(),
                          testo)
                    << nome << " on the screen";
            }
            p.click("esci");
        });
        mostraCatena(s.m, "sosti770");
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 7)), fcu);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
