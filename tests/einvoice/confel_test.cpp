// The import window: the accounting product's working year, the company list and choice, the
// trimming and help of the boxes, the choosers, the refusals, and the accounting tree left as it
// was by every step but the working-year file's creation.

#include "einvoice/confel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "../payees/archivio.h"
#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "ui/keys.h"

namespace {

using payees_test::blanks;
using payees_test::Pezzo;

// The accounting product's files, as README.md names them.
const std::string annoGestione = "D:\\WVREL\\ANNOGEST.DAT";
std::string azienda(int n, const char* ext = ".021") {
    return "D:\\vrel\\vrcontab\\" + std::to_string(n) + "\\AZIENDA" + std::to_string(n) + ext;
}
std::string sottoconti(int n, const char* ext = ".021") {
    return "D:\\VREL\\vrcontab\\" + std::to_string(n) + "\\PCONTI" + std::to_string(n) + ext;
}
const std::string causali = "D:\\VREL\\vrcontab\\causa";
const std::string codiciIva = "D:\\VREL\\vrcontab\\CODIVA";

const std::string nome12 = blanks("ALFA CONTABILITA SRL DI MILANO CENTRO", 34);
const std::string nome7 = blanks("BETA SNC", 34);

// A company archive: record 1 (in use or not, name, fiscal code at 134, VAT number at 150) and
// record 10 with the chart-of-accounts form as the character at 178.
std::string archivioAzienda(bool inUso, const std::string& nome, char piano) {
    std::string r1 = payees_test::record(
        {{1, inUso ? "$" : " "}, {3, nome}, {134, "ALFCNT80A01F205X"}, {150, "01234567890"}}, 600);
    std::string r10 = payees_test::record({{178, std::string(1, piano)}}, 600);
    return r1 + std::string(600 * 8, ' ') + r10;
}

// The files under the data root, by path, with their bytes.
std::map<std::string, std::string> albero(const std::filesystem::path& root) {
    std::map<std::string, std::string> tutto;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        tutto[e.path().string()] = s.str();
    }
    return tutto;
}

struct ConfelTest : ::testing::Test {
    std::unique_ptr<einvoice::confel> w;  // outlives the desktop that shows it
    testing_support::Ambiente a;
    ui::Driver* d = nullptr;
    std::vector<std::string> lista;

    void SetUp() override {
        cu_fixture::avvia(a);
        a.scrivi(annoGestione, "2021      ");
        a.scrivi(azienda(7), archivioAzienda(true, nome7, '\0'));
        a.scrivi(azienda(9), archivioAzienda(false, blanks("NON IN USO", 34), '\0'));
        a.scrivi(azienda(12), archivioAzienda(true, nome12, '\0'));
        a.scrivi(azienda(3, ".020"), archivioAzienda(true, blanks("ALTRO ANNO", 34), '\0'));
    }
    void apri() {
        w = std::make_unique<einvoice::confel>(a.m);
        d = &a.desktop.open(*w);
    }
    // The next pick list: its lines are kept, line i is chosen (-1: Annulla).
    void nellaLista(int i) {
        a.desktop.onModal("scrol", [this, i](ui::Driver& s) {
            lista = s.as<ui::ListBox>("List1").items();
            if (i < 0) {
                s.click("Command1");
            } else {
                s.choose(s.as<ui::ListBox>("List1"), i);
                s.click("Command3");
            }
        });
    }
    void scegliAzienda(int riga) {
        nellaLista(riga);
        d->click("Command4");
    }
    std::string box(int i) { return d->box("Tx", i).text(); }
    std::string testo(const char* nome) { return d->box(nome).text(); }
};

TEST_F(ConfelTest, AMissingWorkingYearFileIsCreatedWith2019AndTheTaxYearComesBackOnClose) {
    std::filesystem::remove(a.root.path() / "d" / "WVREL" / "ANNOGEST.DAT");
    apri();
    EXPECT_EQ(a.leggi(annoGestione), "2019      ");
    EXPECT_EQ(testo("Text3"), "2019");
    EXPECT_EQ(testo("Text6"), "D:");
    EXPECT_EQ(a.m.anno, "2019");
    EXPECT_EQ(d->as<ui::StatusBar>("StatusBar1").text(),
              " Seleziona l'azienda e la fattura tramite i pulsanti verdi");
    EXPECT_EQ(w->estensioneContabilita, ".019");
    d->click("Command3");
    EXPECT_FALSE(w->loaded());
    EXPECT_EQ(a.m.anno, "2020");
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
}

TEST_F(ConfelTest, TheCompaniesInUseOfTheWorkingYearAndTheOneChosen) {
    const auto prima = albero(a.root.path());
    apri();
    EXPECT_EQ(testo("Text3"), "2021");
    EXPECT_EQ(w->estensioneContabilita, ".021");
    scegliAzienda(1);
    EXPECT_EQ(lista, (std::vector<std::string>{"7   " + nome7, "12  " + nome12}));
    EXPECT_EQ(testo("Text8"), "12 ");
    EXPECT_EQ(testo("Text1"), "ALFA CONTABILITA SRL DI MILANO");
    EXPECT_EQ(testo("Text2"), "01234567890");
    EXPECT_EQ(testo("Text4"), "ALFCNT80A01F205X");
    EXPECT_EQ(w->codiceAzienda, "12");
    EXPECT_EQ(w->pianoContiComune, 0);
    const std::string titolo = "DALVI  Importa Fatture Elettroniche " + nome12;
    EXPECT_EQ(d->as<ui::Label>("Label4").caption(), titolo);
    scegliAzienda(1);  // the same again: the heading is rebuilt, not appended to
    EXPECT_EQ(d->as<ui::Label>("Label4").caption(), titolo);
    scegliAzienda(-1);  // Annulla: nothing changes
    EXPECT_EQ(testo("Text8"), "12 ");
    EXPECT_EQ(d->as<ui::Label>("Label4").caption(), titolo);
    scegliAzienda(0);
    EXPECT_EQ(d->as<ui::Label>("Label4").caption(), "DALVI  Importa Fatture Elettroniche " + nome7);
    EXPECT_EQ(albero(a.root.path()), prima);
    for (int i = 0; i <= 94; ++i) EXPECT_NO_THROW(d->box("Tx", i)) << i;
    EXPECT_EQ(d->box("Tx", 20).maxLength(), 14);
    EXPECT_EQ(d->box("Tx", 84).maxLength(), 45);
    EXPECT_EQ(d->as<ui::CommandButton>("Command2").enabled(), false);
    EXPECT_EQ(d->as<ui::CommandButton>("Command1").enabled(), false);
}

TEST_F(ConfelTest, EnteringABoxTrimsOnlyOneToSixtyThreeAndShowsFourHelpTexts) {
    apri();
    for (int i : {1, 20, 63}) {
        d->box("Tx", i).setText(" AB");
        d->focus(d->at("Tx", i));
        EXPECT_EQ(box(i), "AB") << i;
    }
    for (int i : {0, 64, 68, 72, 94}) {
        d->box("Tx", i).setText(" AB");
        d->focus(d->at("Tx", i));
        EXPECT_EQ(box(i), " AB") << i;
    }
    const struct {
        int box;
        const char* aiuto;
    } aiuti[] = {
        {0, " Descrizione aggiuntiva numero 3 caratteri "},
        {69, " Data di ricezione del documento da parte del destinatario - Data di registrazione - ggmmaa"},
        {70,
         " Codice Sottoconto Cliente/Fornitore intercettato nel Piano dei Conti. Se inesistente sara' "
         "possibile crearlo in contabilita'"},
        {71, " Descrizione aggiuntiva di 45 caratteri "},
    };
    for (const auto& c : aiuti) {
        d->focus(d->at("Tx", c.box));
        EXPECT_EQ(d->as<ui::StatusBar>("StatusBar1").text(), c.aiuto);
    }
    d->focus(d->at("Tx", 5));
    EXPECT_EQ(d->as<ui::StatusBar>("StatusBar1").text(), aiuti[3].aiuto);
}

TEST_F(ConfelTest, TheChoosersFillTheirBoxes) {
    // Sub-accounts of company 12: 12 an account, 13 a customer, 14 a supplier, 15 not in use,
    // 8001 beyond the scan.
    std::string piano;
    auto sottoconto = [](const char* inUso, const std::string& nome, char tipo) {
        return payees_test::record({{1, inUso}, {4, nome}, {62, std::string(1, tipo)}}, 500);
    };
    for (int n = 1; n <= 8001; ++n) {
        if (n == 12)
            piano += sottoconto("$", "CASSA", '\0');
        else if (n == 13)
            piano += sottoconto("$", "CLIENTE", '\1');
        else if (n == 14)
            piano += sottoconto("$", "FORNITORE", '\2');
        else if (n == 15)
            piano += sottoconto(" ", "LIBERO", '\0');
        else if (n == 8001)
            piano += sottoconto("$", "OLTRE", '\0');
        else
            piano += std::string(500, ' ');
    }
    a.scrivi(sottoconti(12), piano);
    std::string iva(600, ' ');
    for (int i = 1; i <= 15; ++i)
        iva.replace(static_cast<std::size_t>(15 * i - 14), 14, blanks("IVA " + std::to_string(200 + i), 14));
    iva.replace(46, 14, "ESENTE ART.10X");  // positions 47 to 60: slot 4
    a.scrivi(codiciIva, iva);
    a.scrivi(causali, payees_test::record({{2, "VENDITE"}}, 100) + std::string(100 * 6, ' ') +
                          payees_test::record({{1, "$"}, {2, "ACQUISTI MERCI"}}, 100));
    const auto prima = albero(a.root.path());
    apri();
    scegliAzienda(1);

    const struct {
        const char* bottone;
        int riga;
        std::size_t righe;
        std::vector<std::pair<int, std::string>> caselle;
    } casi[] = {
        {"Command6", 0, 1, {{74, "12  "}, {79, blanks("CASSA", 34)}}},
        {"Command11", 3, 15, {{50, "204"}, {78, "ESENTE ART.10X"}}},
        {"Command5", 0, 1, {{73, "12  "}, {78, blanks("CASSA", 34)}}},  // the chooser used last wins
        {"Command24", 1, 2, {{94, "1"}}},
        {"Command15", 0, 99, {{67, " 1 "}, {68, blanks("VENDITE", 13)}}},
        {"Command15", 4, 99, {{67, " 5 "}, {68, blanks("", 13)}}},
        {"Command15", 7, 99, {{67, " 8 "}, {68, "ACQUISTI MERC"}}},
        {"Command17", 9, 10, {{85, "11"}, {86, "Cessioni art.17,comma 6, lett.C"}}},
        {"Command18", 0, 13, {{87, "0 "}, {88, "Altri acquisti ed importazioni"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.bottone);
        nellaLista(-1);  // Annulla first: nothing changes
        const std::string prima = box(c.caselle[0].first);
        d->click(c.bottone);
        EXPECT_EQ(box(c.caselle[0].first), prima);
        nellaLista(c.riga);
        d->click(c.bottone);
        EXPECT_EQ(lista.size(), c.righe);
        for (const auto& [i, atteso] : c.caselle) EXPECT_EQ(box(i), atteso) << "Tx(" << i << ")";
    }
    nellaLista(-1);
    d->click("Command10");
    EXPECT_EQ(lista, std::vector<std::string>{"12   " + blanks("CASSA", 34)});
    nellaLista(-1);
    d->click("Command9");
    EXPECT_EQ(lista[3], "204 ESENTE ART.10X");
    EXPECT_EQ(lista[14], "215 IVA 215       ");
    nellaLista(-1);
    d->click("Command15");
    EXPECT_EQ(lista[4], " 5  " + std::string(13, ' '));
    EXPECT_EQ(lista[11], " 12  " + std::string(13, ' '));
    nellaLista(-1);
    d->click("Command20");
    EXPECT_EQ(lista[0], "0 = Operazione esclusa dalla Ventilazione Corrispettivi");
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
    EXPECT_EQ(albero(a.root.path()), prima);
}

TEST_F(ConfelTest, TheSubAccountArchiveCommonToAllYearsHasNoExtension) {
    a.scrivi(azienda(12), archivioAzienda(true, nome12, '\1'));
    a.scrivi(sottoconti(12, ""),
             payees_test::record({{1, "$"}, {4, "BANCA"}, {62, std::string(1, '\0')}}, 500));
    apri();
    scegliAzienda(1);
    EXPECT_EQ(w->pianoContiComune, 1);
    nellaLista(0);
    d->click("Command10");
    EXPECT_EQ(box(72), "1   ");
    EXPECT_EQ(box(77), blanks("BANCA", 34));
}

TEST_F(ConfelTest, RefusalsSayWhatIsMissingAndReadNothing) {
    apri();
    a.desktop.expect(
        "Non e' stata selezionata alcuna Azienda di contabilita'!\r\nPremere il pulsante Seleziona Azienda",
        "");
    d->click("Command10");
    a.desktop.expect("Manca l'archivio dei codici Iva D:\\VREL\\vrcontab\\CODIVA: nessun codice da scegliere",
                     "");
    d->click("Command9");
    scegliAzienda(1);
    a.desktop.expect(
        "Manca l'archivio dei sottoconti D:\\VREL\\vrcontab\\12\\PCONTI12.021: nessun sottoconto da "
        "scegliere",
        "");
    d->click("Command7");
    EXPECT_FALSE(a.esiste(sottoconti(12)));
    a.scrivi(azienda(7), archivioAzienda(true, nome7, '\2'));
    scegliAzienda(0);
    a.desktop.expect(
        "Il piano dei conti dell'azienda 7 ha una forma sconosciuta (2): nessun sottoconto letto", "");
    d->click("Command8");
    for (const auto& b : a.desktop.boxes()) EXPECT_EQ(b.icon, ui::mb::Exclamation) << b.text;
    // The pick list was shown for the two company choices only.
    EXPECT_EQ(std::count(a.desktop.shown().begin(), a.desktop.shown().end(), "scrol"), 2);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    // No causali archive: an empty list.
    nellaLista(-1);
    d->click("Command15");
    EXPECT_TRUE(lista.empty());
}

TEST_F(ConfelTest, TheListOfImportedInvoicesStartsWithTheCompanyAndTheWindowCloses) {
    apri();
    scegliAzienda(1);
    d->click("Command19");
    EXPECT_FALSE(w->loaded());
    EXPECT_EQ(a.m.denominazione, "12");
    EXPECT_EQ(a.m.anno, "2020");
    ASSERT_EQ(a.programs.started.size(), 1u);
    EXPECT_EQ(a.programs.started[0].path, "D:\\vrel\\vr770\\2020\\elencofe");
    EXPECT_EQ(a.programs.started[0].args, std::vector<std::string>{"12"});

    // A program that cannot start is said, naming its path.
    a.programs.succeeds = false;
    apri();
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2020\\elencofe: non esiste o non e' eseguibile",
        "rp2020");
    d->click("Command19");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

}  // namespace

namespace {

TEST_F(ConfelTest, ThePrintOfTheWindowIsLandscapeInSevenPointAfterThePrinterDialog) {
    apri();
    a.desktop.answerPrintDialog(false);
    d->click("Command16");
    a.desktop.answerPrintDialog(true);
    d->click("Command16");
    ASSERT_EQ(a.desktop.prints().size(), 2u);
    for (const auto& s : a.desktop.prints()) {
        EXPECT_EQ(s.formName, "confel");
        EXPECT_TRUE(s.landscape);
        EXPECT_EQ(s.fontSize, 7);
    }
    EXPECT_FALSE(a.desktop.prints()[0].printed);
    EXPECT_TRUE(a.desktop.prints()[1].printed);
}

}  // namespace
