// The main window: start-up state, the menu bar, "Esci".

#include "shell/frmMain.h"

#include <gtest/gtest.h>

#include "ambiente.h"

namespace {

using testing_support::Ambiente;

struct FrmMainTest : ::testing::Test {
    Ambiente a;
    void SetUp() override { a.cartella("c:\\"); }
};

TEST_F(FrmMainTest, StartUpReadsTheDataDrive) {
    struct Caso {
        const char* disco_ute;
        const char* disco;
    };
    // The blanks that pad the first entry must be dropped, while "F" stays as written: no colon is
    // added to it.
    const Caso casi[] = {{"E:        ", "E:"}, {"D:", "D:"}, {"F", "F"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.disco_ute);
        Ambiente b;
        b.scrivi("c:\\disco.ute", c.disco_ute);
        frmMain w(b.m);
        b.desktop.open(w);
        EXPECT_EQ(b.m.disco, c.disco);
        EXPECT_EQ(b.m.anno, "2020");
        EXPECT_EQ(b.m.estensione, ".020");
        EXPECT_EQ(b.m.codcu, "");
        EXPECT_FALSE(b.m.file[10]) << "channel 10 is closed after start";
        EXPECT_TRUE(b.desktop.boxes().empty());
    }
    Ambiente e;
    e.scrivi("c:\\disco.ute", "E:        ");
    frmMain w(e.m);
    e.desktop.open(w);
    // Trailing blanks left in disco would end up in the middle of this path, between "E:" and
    // "\vrel".
    EXPECT_EQ(e.m.cartellaDati(), "E:\\vrel\\vr770\\2020\\DATI");
}

TEST_F(FrmMainTest, AMissingDataDriveFileIsCreatedEmpty) {
    frmMain w(a.m);
    a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "");
    EXPECT_TRUE(a.esiste("c:\\disco.ute"));
    // Length 0 shows that opening made the file but wrote no default drive into it, in keeping
    // with the empty disco.
    EXPECT_EQ(a.files.length("c:\\disco.ute"), 0);
}

TEST_F(FrmMainTest, WithoutDriveCTheWindowOpensAfterTheBox) {
    Ambiente b;                    // no c: folder at all
    b.desktop.answer(ui::mb::OK);  // the open's: no read is tried on no file
    frmMain w(b.m);
    b.desktop.open(w);
    ASSERT_EQ(b.desktop.boxes().size(), 1u);
    EXPECT_EQ(b.desktop.boxes()[0].text, "Errore tipo  76 nell'apertura del  file binarioc:\\disco.ute");
    EXPECT_EQ(b.m.disco, "");
    EXPECT_TRUE(w.loaded());
}

TEST_F(FrmMainTest, CaptionsMenusAndVersion) {
    frmMain w(a.m);
    a.desktop.open(w);
    EXPECT_EQ(w.caption(), "Certificazione Unica e Modello 770 Versione 2021");
    EXPECT_EQ(w.width(), 14685);
    EXPECT_EQ(w.height(), 10650);
    EXPECT_TRUE(w.fixedBorder());
    auto& text1 = dynamic_cast<ui::TextBox&>(*w.find("Text1"));
    EXPECT_EQ(text1.text(), "Versione 21.60");
    ASSERT_EQ(w.menus().size(), 2u);
    EXPECT_EQ(w.menus()[0]->caption(), "Certificazione Unica");
    EXPECT_EQ(w.menus()[1]->caption(), "Modello 770");
    std::vector<std::string> cu;
    // Name and caption joined in one string let a single comparison check both and the order of
    // the entries, down to the blank that ends "Impegno Trasmissione ".
    for (auto* e : w.menus()[0]->entries()) cu.push_back(e->name() + "=" + e->caption());
    EXPECT_EQ(cu, (std::vector<std::string>{"archivi=Creazione archivi", "tabarchivi=Tabella archivi",
                                            "frontespizio=Frontespizio", "dipendente=Lavoro dipendente",
                                            "autonomo=Lavoro autonomo", "impt=Impegno Trasmissione ",
                                            "eli=Elimina Certificazione", "esci=Esci"}));
    ASSERT_EQ(w.menus()[1]->entries().size(), 1u);
    EXPECT_EQ(w.menus()[1]->entries()[0]->caption(), "Gestione Dichiarazione");
}

// A window registered under a name stands in for the archive creation.
class Finta : public ui::Form {
public:
    explicit Finta(Modulo& m) : Form("crearchivio", "Finta", 3000, 2000) { ++aperture(m); }
    static int& aperture(Modulo&) {
        static int n = 0;
        return n;
    }
};

TEST_F(FrmMainTest, AnEntryOpensItsWindowModallyAndEntriesWithoutAWindowAreDisabled) {
    a.m.finestre.registra("crearchivio", [](Modulo& m) { return std::make_unique<Finta>(m); });
    frmMain w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_TRUE(d.as<ui::MenuItem>("archivi").enabled());
    for (const char* voce :
         {"tabarchivi", "frontespizio", "dipendente", "autonomo", "impt", "eli", "me770"}) {
        SCOPED_TRACE(voce);
        EXPECT_FALSE(d.as<ui::MenuItem>(voce).enabled());
        d.menu(voce);  // does nothing
    }
    // Runs inside d.menu("archivi") below; closing the window here lets that call return.
    a.desktop.onModal("crearchivio", [](ui::Driver& f) {
        EXPECT_TRUE(f.form().loaded());
        f.closeBox();
    });
    d.menu("archivi");
    // An entry of the loop above that opened a window would add its name between these two.
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"frmMain", "crearchivio"}));
    EXPECT_TRUE(w.loaded());
}

TEST_F(FrmMainTest, EsciAndTheCloseBoxUnloadWithoutAsking) {
    {
        // The inner scope destroys the first window before a second one is built on the same a.m.
        frmMain w(a.m);
        auto& d = a.desktop.open(w);
        d.menu("esci");
        EXPECT_FALSE(w.loaded());
    }
    frmMain w(a.m);
    auto& d = a.desktop.open(w);
    d.closeBox();
    EXPECT_FALSE(w.loaded());
    // Covers both ways of closing, since both windows were opened on this desktop.
    EXPECT_TRUE(a.desktop.boxes().empty());
}

}  // namespace
