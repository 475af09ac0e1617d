// The three section menus (employees, self-employed, Modello 770) in one table: their captions and
// buttons in screen order, each button's gate, the program it starts and the window it shows; then
// what each menu does on its own (what it reads on opening, "Preleva da Procedure Paghe", the
// telematic window, the frontispiece after its program).

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "menu_supporto.h"
#include "shell/men770.h"
#include "shell/mendip.h"
#include "shell/menlap.h"

namespace {

using menu_supporto::Bottone;
using menu_supporto::MenuTest;
using testing_support::Ambiente;

// In the test bodies `cu` is the fixture's method that writes a CU, because a member hides this
// constant there. The constant is reachable under its plain name only outside the fixtures, as in
// the table below.
constexpr const char* cu = "Devi prima selezionare la CU su cui lavorare";
// Used by a single button, Command1 of the 770 menu. The other gated buttons of that menu ask for
// the CU.
constexpr const char* dichiarazione = "Devi prima selezionare la dichiarazione su cui lavorare";

// One menu as the clerk sees it. Its tests run in tax year 2019, so that the year folder and the
// 2020 folder differ.
struct Menu {
    // Also becomes the suffix of the test names, so it must be unique in the table and made of
    // letters and digits.
    const char* nome;
    const char* caption;
    std::function<std::unique_ptr<ui::Form>(Modulo&)> crea;
    // The CU is written with ".019", so the pick works only if that is the extension by then.
    // mendip starts from "" and menlap from ".020", and both must set it on opening; men770 reads
    // nothing on opening, so it needs ".019" beforehand.
    const char* estensione;  // the extension before the opening
    const char* titolo;      // the title of the gate's box
    // In screen order: the caption test compares the two sequences, not just their contents.
    std::vector<Bottone> bottoni;
    // Must not be empty, and must name each window in the button rows. The test of the disabled
    // buttons registers only the last name.
    std::vector<std::string> finestre;  // the windows its buttons show
    // Serves as the file number, as the content of dcu.dat and as the text expected in the first
    // box after the pick.
    int codice;                         // the CU the pick list offers, with its name fields and source
    const char* nome1;
    const char* nome2;
    // Written at position 233 of the record. It decides what "Preleva da Procedure Paghe" does, so
    // the blank in mendip's row makes that button do nothing.
    const char* fonte;
};

// Gives each menu class a factory with the same signature, so that the rows can hold different
// forms in one std::function type.
template <class M>
std::unique_ptr<ui::Form> fa(Modulo& m) {
    return std::make_unique<M>(m);
}

// The paths are written out in full, so a program looked for in the wrong year's folder fails the
// test. With tax year 2019, menlap uses the 2019 folder, men770 the 2020 folder, and mendip the
// 2019 folder except for cupretel. Later tests use menu[0] for mendip and menu[2] for men770, so
// the rows must keep their places.
const Menu menu[] = {
    {"mendip",
     "Men\xF9 dipendente CU",
     fa<mendip>,
     "",
     "rp2021",
     {
         {"Command1", "Dati anagrafici generali", cu, nullptr, "anagrafica1"},
         {"Command3", "Dati fiscali 1", cu, nullptr, "datifiscali1"},
         {"Command19", "Dati fiscali 2", cu, "D:\\vrel\\vr770\\2019\\cufiscali2", nullptr},
         {"Command18", "Arretrati anni precedenti", cu, "D:\\vrel\\vr770\\2019\\cuarretrati", nullptr},
         {"Command2", "Dati familiari a carico", cu, "D:\\vrel\\vr770\\2019\\cufamiliari", nullptr},
         {"Command8", "Dati rapporto di lavoro Bonus", cu, "D:\\vrel\\vr770\\2019\\cubonus", nullptr},
         {"Command4", "Assistenza Fiscale", cu, "D:\\vrel\\vr770\\2019\\cuassistenza", nullptr},
         {"Command6", "Dati previdenziali INPS\\INAL", cu, "D:\\vrel\\vr770\\2019\\cuinps", nullptr},
         {"Command7", "Dati previdenziali Co.Co.Co", cu, "D:\\vrel\\vr770\\2019\\cucococo", nullptr},
         {"Command5", "Dati del TFR", cu, "D:\\vrel\\vr770\\2019\\cutfr", nullptr},
         {"Command9", "Annotazioni", cu, "D:\\vrel\\vr770\\2019\\cuannotazioni", nullptr},
         {"Command12", "Preleva da Procedure Paghe", cu, nullptr, nullptr},  // blank import source: nothing
         {"Command15", "Stampa CU Ordinaria", cu, nullptr, "stordn"},
         {"Command16", "Stampa CU Sintetica Lavoratori", cu, nullptr, "stsint"},
         {"Command13", "Tabulato Controllo Certificazione", cu, "D:\\vrel\\vr770\\2019\\cutabdip", nullptr},
         {"Command14", "Distinta Certificazione Dipendenti", cu, "D:\\vrel\\vr770\\2019\\cudistdip", nullptr},
         {"Command17", "Telematico CU Lavoro Dipendente", cu, "D:\\vrel\\vr770\\2020\\cupretel", "createl"},
     },
     {"anagrafica1", "datifiscali1", "stordn", "stsint", "createl"},
     5,
     "ROSSI",
     "MARIO",
     " "},
    {"menlap",
     "Men\xF9 CU Lavoro Autonomo",
     fa<menlap>,
     ".020",
     "rp2020",
     {
         {"Command1", "Dati anagrafici generali", cu, nullptr, "anagrafica3"},
         {"Command3", "Dati fiscali", cu, "D:\\vrel\\vr770\\2019\\cufiscaliaut", nullptr},
         {"Command12", "Preleva da Contabilita' Dalvi", cu, "D:\\vrel\\vr770\\2019\\cucontabilita", nullptr},
         {"Command8", "Tabulato Controllo Certificazione", cu, "D:\\vrel\\vr770\\2019\\cutabaut", nullptr},
         {"Command6", "Distinta Certificazioni", cu, "D:\\vrel\\vr770\\2019\\cudistaut", nullptr},
         {"Command2", "Stampa Certificazione", cu, nullptr, "stlau"},
         {"Command4", "Telematico Lavoro Autonomo", cu, nullptr, "createl2"},  // no program first
     },
     {"anagrafica3", "stlau", "createl2"},
     4,
     "BIANCHI",
     "LUCA",
     "1"},  // the source names the payroll product: the accounting import starts all the same
    {"men770",
     "Men\xF9 Modello 770",
     fa<men770>,
     ".019",
     "rp2020",
     {
         {"Command1", "Frontespizio", dichiarazione, "D:\\vrel\\vr770\\2020\\m770indici", "sosti770"},
         {"Command15", "Creazione indici dichiarazioni", nullptr, "D:\\vrel\\vr770\\2020\\m770indici",
          nullptr},
         {"Command6", "Creazione telematico 770", cu, "D:\\vrel\\vr770\\2020\\m770tel", nullptr},
         {"Command3", "Ritenute prospetti ST/SV", cu, "D:\\vrel\\vr770\\2020\\m770stsv", nullptr},
         {"Command9", "Elenco Sostituti", nullptr, "D:\\vrel\\vr770\\2020\\m770sostituti", nullptr},
         {"Command7", "Verifica file telematico", cu, "D:\\vrel\\vr770\\2020\\m770verifica", nullptr},
         {"Command2", "Prospetto SX", cu, "D:\\vrel\\vr770\\2020\\m770sx", nullptr},
         {"Command12", "Stampa impegno trasmissione", cu, nullptr, "Impe77"},
         {"Command16", "Elimina dichiarazione", cu, "D:\\vrel\\vr770\\2020\\m770elimina", nullptr},
         {"Command5", "Blocca/Sblocca dichiarazione", cu, "D:\\vrel\\vr770\\2020\\m770blocco", nullptr},
         {"Command4", "Stampa modello 770", cu, nullptr, "laser770"},
     },
     {"sosti770", "Impe77", "laser770"},
     11,
     "GAMMA SRL",
     "",
     " "},
};

struct MenuComune : MenuTest, ::testing::WithParamInterface<Menu> {
    void SetUp() override {
        // Has to run first: it sets the year to 2020 and the extension to ".020", which would
        // overwrite the values below.
        MenuTest::SetUp();
        a.m.anno = "2019";
        a.m.estensione = GetParam().estensione;
    }
};

TEST_P(MenuComune, CaptionAndSectionButtonsInScreenOrder) {
    const Menu& p = GetParam();
    auto w = p.crea(a.m);
    EXPECT_EQ(w->name(), p.nome);
    EXPECT_EQ(w->caption(), p.caption);
    std::vector<std::string> visti, attesi;
    // Only buttons without a tooltip are collected, which leaves out the pick and the return
    // buttons. Name and caption are joined, as in "Command3=Dati fiscali", so one comparison
    // covers names, captions and order.
    for (const auto& c : w->controls())
        if (c->kind() == ui::Kind::CommandButton && c->toolTip().empty())
            visti.push_back(c->name() + "=" + dynamic_cast<ui::CommandButton&>(*c).caption());
    for (const Bottone& b : p.bottoni) attesi.push_back(std::string(b.controllo) + "=" + b.caption);
    EXPECT_EQ(visti, attesi);
}

TEST_P(MenuComune, EveryGatedButtonRefusesUntilAPickThenEveryButtonActs) {
    const Menu& p = GetParam();
    // The windows are registered before the menu is built, since a button whose window is unknown
    // is disabled and could not be clicked through the gate.
    finestre(p.finestre);
    cu("2019", p.codice, p.nome1, p.nome2, p.fonte);
    a.scrivi("D:\\vrel\\dcu.dat", "$" + std::to_string(p.codice));  // a current CU does not open the gate
    auto w = p.crea(a.m);
    auto& d = a.desktop.open(*w);
    // Runs before the pick on purpose: once a CU is picked the gate stays open, and the refusals
    // could no longer be seen.
    cancelloChiuso(d, p.bottoni, p.titolo);
    EXPECT_TRUE(aperture.empty()) << "no window was even made";
    // Buttons without a gate act even with no CU chosen. Only men770 has them: Command15 starts
    // m770indici and Command9 starts m770sostituti, in that order; for the other two menus the
    // list stays empty. Such a row must name a program, since a null pointer cannot become a
    // std::string.
    std::vector<std::string> senzaCancello;
    for (const Bottone& b : p.bottoni)
        if (!b.cancello) senzaCancello.push_back(b.programma);
    EXPECT_EQ(avviati(), senzaCancello);
    scegli(0);
    d.click("Command10");
    EXPECT_EQ(d.box("Tx", 1).text(), std::to_string(p.codice));
    agisceDopoLaScelta(d, p.bottoni);
    // One opening per window over both passes: none while the gate was closed, one after the pick.
    for (const auto& f : p.finestre) EXPECT_EQ(aperture[f], 1) << f;
}

TEST_P(MenuComune, ButtonsWhoseWindowIsNotBuiltAreDisabled) {
    const Menu& p = GetParam();
    // One window is registered and the rest are not, which shows that each button depends on its
    // own window. For mendip this is createl: Command17 is enabled, while Command1, Command3,
    // Command15 and Command16 are disabled. Buttons that only start a program stay enabled.
    const std::string costruita = p.finestre.back();
    finestre({costruita});
    auto w = p.crea(a.m);
    for (const Bottone& b : p.bottoni) {
        SCOPED_TRACE(b.controllo);
        EXPECT_EQ(w->find(b.controllo)->enabled(), !b.finestra || b.finestra == costruita);
    }
}

// Runs the three tests above once per row and names each run after its menu instead of by index.
INSTANTIATE_TEST_SUITE_P(Menu, MenuComune, ::testing::ValuesIn(menu),
                         [](const ::testing::TestParamInfo<Menu>& i) { return std::string(i.param.nome); });

// Each menu on its own, in tax year 2019 as well, with the extension the menu finds before it
// opens (none: the fixture's).
template <const char* estensione>
struct MenuDel2019 : MenuTest {
    void SetUp() override {
        MenuTest::SetUp();
        a.m.anno = "2019";
        // With a null argument the base's ".020" stays; an empty string is a real value and clears
        // the extension.
        if constexpr (estensione != nullptr) a.m.estensione = estensione;
    }
};

// Named arrays, because a string literal cannot be a template argument. Each different argument
// also gives a fixture class of its own.
constexpr char nessunaEstensione[] = "";
constexpr char estensione2019[] = ".019";
using MendipTest = MenuDel2019<nessunaEstensione>;
using MenlapTest = MenuDel2019<nullptr>;
using Men770Test = MenuDel2019<estensione2019>;

// The employee menu.

TEST_F(MendipTest, OpeningReadsTheDriveTheExtensionAndTheCurrentCUButShowsNothing) {
    // Replaces the "D:" written by the fixture, so that a drive of "E:" can only come from reading
    // this file. The current CU is placed on E: as well, so the drive must be known before dcu.dat
    // is read.
    a.scrivi("c:\\disco.ute", "E:        ");
    a.scrivi("E:\\vrel\\dcu.dat", "$12");
    a.m.disco = "";
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "E:");
    EXPECT_EQ(a.m.estensione, ".019");
    EXPECT_EQ(a.m.codcu, "12");
    // The stored CU is known to the program but is not a pick, so it is not shown.
    EXPECT_EQ(d.box("Tx", 1).text(), "");
    EXPECT_FALSE(a.m.file[10]);
    EXPECT_FALSE(a.m.file[6]);
}

// The folder D:\vrel exists and only dcu.dat is missing. That gives an empty code without any box,
// unlike the next test, where the folder is missing too.
TEST_F(MendipTest, AMissingCurrentCUFileStillOpensTheMenu) {
    mendip w(a.m);
    a.desktop.open(w);
    EXPECT_EQ(a.m.codcu, "");
    EXPECT_TRUE(w.loaded());
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(MendipTest, AMissingDataDriveFileStillOpensTheMenuAfterTheRecordLayersBoxes) {
    // A separate environment, because the fixture has already written disco.ute in `a`.
    Ambiente b;
    b.cartella("c:\\");  // no disco.ute, no c:\vrel
    b.m.anno = "2020";
    // The boxes come up during the opening, so their answers must be queued before it.
    for (int i = 0; i < 3; ++i) b.desktop.answer(ui::mb::OK);
    mendip w(b.m);
    auto& d = b.desktop.open(w);
    EXPECT_TRUE(b.esiste("c:\\disco.ute")) << "created empty";
    EXPECT_EQ(b.m.disco, "");
    EXPECT_EQ(b.m.codcu, "");
    ASSERT_FALSE(b.desktop.boxes().empty());
    // With an empty drive the path begins at "\vrel". This is the first box, so the missing
    // disco.ute was passed over without one.
    EXPECT_EQ(b.desktop.boxes()[0].text, "Errore tipo  76 nell'apertura del  file binario\\vrel\\dcu.dat");
    EXPECT_TRUE(w.loaded());
    b.desktop.expect("Devi prima selezionare la CU su cui lavorare", "rp2021");
    // The gate still answers normally after the failed reads.
    d.click("Command19");
}

TEST_F(MendipTest, TheTelematicWindowOpensAtOnceAfterTheStart) {
    finestre(menu[0].finestre);
    cu("2019", 5, "ROSSI");
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    // The checks run while the window is open and the click has not yet returned, which is how the
    // order of program and window can be seen. After the click, both would have happened whatever
    // the order.
    a.desktop.onModal("createl", [this](ui::Driver& t) {
        ASSERT_EQ(a.programs.started.size(), 1u) << "started before the window opens";
        EXPECT_EQ(a.programs.started[0].path, "D:\\vrel\\vr770\\2020\\cupretel");
        t.closeBox();
    });
    d.click("Command17");
    EXPECT_EQ(aperture["createl"], 1);
}

// The failed start is reported in a box and does not stop what follows: Command17 still shows its
// window, and the menu stays loaded. The report has the title "rp2020", although this menu's gate
// uses "rp2021".
TEST_F(MendipTest, AProgramThatCannotStartIsReportedAndTheTelematicWindowStillOpens) {
    finestre(menu[0].finestre);
    cu("2019", 5, "ROSSI");
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    a.programs.succeeds = false;
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2020\\cupretel: non esiste o non e' eseguibile",
        "rp2020");
    chiudeAllApertura("createl");
    d.click("Command17");
    EXPECT_EQ(aperture["createl"], 1);
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2019\\cutfr: non esiste o non e' eseguibile",
        "rp2020");
    // This button shows no window, so the box is all that happens. Together with the one from
    // Command17 that makes two.
    d.click("Command5");
    ASSERT_EQ(a.desktop.boxes().size(), 2u);
    EXPECT_EQ(a.desktop.boxes()[1].buttons, ui::mb::OKOnly);
    EXPECT_TRUE(w.loaded());
}

// Source "1" starts cupaghe and "2" starts cumarittimi, each after a message. Any other tested
// value, "3" or blank, gives neither message nor program.
TEST_F(MendipTest, PrelevaChoosesThePayrollProductByTheImportSource) {
    struct Caso {
        const char* fonte;
        const char* messaggio;  // nullptr: nothing happens
        const char* programma;
    };
    const Caso casi[] = {
        {"1", "Prelivo dati da proceura Paghe & Contributi", "D:\\vrel\\vr770\\2019\\cupaghe"},
        {"2", "Prelivo dati da proceura Paghe Marittimi", "D:\\vrel\\vr770\\2019\\cumarittimi"},
        {"3", nullptr, nullptr},
        {" ", nullptr, nullptr},
    };
    // One CU per case, picked in turn in the same opening: each pick replaces the source.
    int codice = 0;
    for (const Caso& c : casi) cu("2019", ++codice, "DITTA", "", c.fonte);
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    int riga = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fonte);
        // Cleared because the check below compares the whole list of started programs. The boxes
        // are not cleared, so they are counted from `prima`.
        a.programs.started.clear();
        const std::size_t prima = a.desktop.boxes().size();
        scegli(riga++);
        d.click("Command10");
        if (c.messaggio) a.desktop.expect(c.messaggio, "rp2020");
        d.click("Command12");
        ASSERT_EQ(a.desktop.boxes().size(), prima + (c.messaggio ? 1u : 0u));
        if (c.messaggio) {
            // The message is plain, whereas a failed start carries the exclamation icon.
            EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::NoIcon);
            EXPECT_EQ(avviati(), std::vector<std::string>{c.programma});
        } else {
            EXPECT_TRUE(a.programs.started.empty());
        }
    }
}

// A stand-in for the master-data page that unpacks another record into `campo`, as that page does.
class Anagrafica : public ui::Form {
public:
    // "3" is a source for which the import does nothing. If the menu read the field at the click
    // and not at the pick, the test below would see no message and no program.
    explicit Anagrafica(Modulo& m) : Form("anagrafica1", "Anagrafica", 3000, 2000) { m.campo[24] = "3"; }
};

TEST_F(MendipTest, PrelevaKeepsTheImportSourceOfThePickAcrossOtherWindows) {
    a.m.finestre.registra("anagrafica1", [](Modulo& m) { return std::make_unique<Anagrafica>(m); });
    cu("2019", 8, "ROSSI", "", "1");
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    chiudeAllApertura("anagrafica1");
    d.click("Command1");
    // Makes sure that the field was really overwritten; otherwise the rest of the test would prove
    // nothing.
    ASSERT_EQ(a.m.campo[24], "3");
    a.desktop.expect("Prelivo dati da proceura Paghe & Contributi", "rp2020");
    d.click("Command12");
    EXPECT_EQ(avviati(), std::vector<std::string>{"D:\\vrel\\vr770\\2019\\cupaghe"});
}

// The self-employed menu.

TEST_F(MenlapTest, OpeningReadsTheDriveTheExtensionAndTheCurrentCU) {
    a.scrivi("D:\\vrel\\dcu.dat", "$123");
    // Drive and extension are emptied here because this fixture starts from "D:" and ".020"; the
    // opening has to supply both again.
    a.m.disco = "";
    a.m.estensione = "";
    menlap w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(a.m.estensione, ".019");
    EXPECT_EQ(a.m.codcu, "123");
    EXPECT_EQ(d.box("Tx", 1).text(), "");
}

TEST_F(MenlapTest, AProgramThatCannotStartIsReported) {
    cu("2019", 4, "BIANCHI");
    menlap w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    // Switched off only after the pick, so the report can concern nothing but the program of
    // Command6.
    a.programs.succeeds = false;
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2019\\cudistaut: non esiste o non e' eseguibile",
        "rp2020");
    d.click("Command6");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Exclamation);
    EXPECT_TRUE(w.loaded());
}

// The Modello 770 menu: every program is looked for in the 2020 folder, whatever the tax year.

TEST_F(Men770Test, OpeningReadsNothing) {
    // Both files contradict what is already in memory: E: against D:, and CU 9 against CU 4. The
    // values checked below would change if the opening read either of them.
    a.scrivi("c:\\disco.ute", "E:        ");
    a.scrivi("D:\\vrel\\dcu.dat", "$9");
    a.m.codcu = "4";
    men770 w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(a.m.estensione, ".019");
    EXPECT_EQ(a.m.codcu, "4");
    EXPECT_EQ(d.box("Tx", 1).text(), "");
    EXPECT_EQ(d.box("Tx", 2).text(), "");
}

TEST_F(Men770Test, TheFrontispieceOpensAfterItsProgramEvenWhenTheProgramCannotStart) {
    finestre(menu[2].finestre);
    cu("2019", 11, "GAMMA SRL");
    men770 w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    // Looks at the list of programs while the window is open, so it sees that m770indici was
    // started before the window was shown.
    a.desktop.onModal("sosti770", [this](ui::Driver& f) {
        EXPECT_EQ(a.programs.started.size(), 1u) << "the program is started first";
        f.closeBox();
    });
    d.click("Command1");
    // The second click repeats the action with a failing start: the box is reported, then the
    // window opens all the same.
    a.programs.succeeds = false;
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2020\\m770indici: non esiste o non e' eseguibile",
        "rp2020");
    chiudeAllApertura("sosti770");
    d.click("Command1");
    EXPECT_EQ(aperture["sosti770"], 2);
    // The list records attempts, so the failed start is counted along with the first one.
    EXPECT_EQ(a.programs.started.size(), 2u);
}

}  // namespace
