// The import window: the accounting product's working year, the company list and choice, the
// trimming and help of the boxes, the choosers, the refusals, and the accounting tree left as it
// was by every step but the working-year file's creation.

#include "einvoice/confel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "../payees/archivio.h"
#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "guasti.h"
#include "limite_file.h"
#include "platform/text.h"
#include "ui/keys.h"

namespace {

using payees_test::blanks;
using payees_test::Pezzo;

// The accounting product's files, as README.md names them.
const std::string annoGestione = "D:\\WVREL\\ANNOGEST.DAT";
// The extension is the working year's: 2021 gives ".021". A test that wants a company of another
// year passes its own, as SetUp does with ".020".
std::string azienda(int n, const char* ext = ".021") {
    return "D:\\vrel\\vrcontab\\" + std::to_string(n) + "\\AZIENDA" + std::to_string(n) + ext;
}
// Same numbering and extension as azienda. An empty extension gives the archive that serves all
// the years, which the window looks for when the company's record 10 says so.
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
    // Positions count from 1 and the record is 600 bytes long. The fiscal code and the VAT number
    // are the same for every company built here, so a test tells the companies apart by number and
    // name.
    std::string r1 = payees_test::record(
        {{1, inUso ? "$" : " "}, {3, nome}, {134, "ALFCNT80A01F205X"}, {150, "01234567890"}}, 600);
    // The form is a raw character code and may be 0. It goes in as a one-character string because
    // a C string would end at the zero and lose it.
    std::string r10 = payees_test::record({{178, std::string(1, piano)}}, 600);
    // Records 2 to 9 are eight blank records, so that record 10 starts at byte 5400, which is 9
    // times 600.
    return r1 + std::string(600 * 8, ' ') + r10;
}

// The files under the data root, by path, with their bytes.
std::map<std::string, std::string> albero(const std::filesystem::path& root) {
    return testing_support::istantanea(root);
}

// SetUp writes the accounting files, a test may change them, and apri then opens the window on
// them. Since the window reads the working year as it opens, whatever bears on that must be
// written before apri. FatturaTest and ImportaTest build on this fixture and open the window in
// their own SetUp.
struct ConfelTest : ::testing::Test {
    std::unique_ptr<einvoice::confel> w;  // outlives the desktop that shows it
    testing_support::Ambiente a;
    // Null until apri, and set anew by each apri. Every helper below that clicks or reads a box
    // needs the window open.
    ui::Driver* d = nullptr;
    // The lines of the last pick list handled by nellaLista, kept also when the list was
    // cancelled.
    std::vector<std::string> lista;

    // The working year is 2021, while the tax year in the shared data is 2020, so a test can see
    // which of the two a step uses. Companies 7 and 12 are in use, 9 is not, and 3 has an archive
    // of another year only: just 7 and 12 may be listed.
    void SetUp() override {
        cu_fixture::avvia(a);
        a.scrivi(annoGestione, "2021      ");
        a.scrivi(azienda(7), archivioAzienda(true, nome7, '\0'));
        a.scrivi(azienda(9), archivioAzienda(false, blanks("NON IN USO", 34), '\0'));
        a.scrivi(azienda(12), archivioAzienda(true, nome12, '\0'));
        a.scrivi(azienda(3, ".020"), archivioAzienda(true, blanks("ALTRO ANNO", 34), '\0'));
    }
    // May be called again once the window has closed: it makes a new window and points d at its
    // driver.
    void apri() {
        w = std::make_unique<einvoice::confel>(a.m);
        d = &a.desktop.open(*w);
    }
    // The next pick list: its lines are kept, line i is chosen (-1: Annulla).
    void nellaLista(int i) {
        // The handler is set before the click that opens the list, because the list is modal and
        // the click comes back only after it has closed. Line numbers start at 0. The lines are
        // copied first, so that a test can read them even after Annulla.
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
    // The line is the place in the list and not the company's number: with the files of SetUp, 0
    // is company 7 and 1 is company 12.
    void scegliAzienda(int riga) {
        nellaLista(riga);
        d->click("Command4");
    }
    std::string box(int i) { return d->box("Tx", i).text(); }
    std::string testo(const char* nome) { return d->box(nome).text(); }
};

// The shared year is lent to the window: it becomes the working year 2019 while the window is open
// and must be 2020 again after the close, or the rest of the program would go on in the wrong
// year.
TEST_F(ConfelTest, AMissingWorkingYearFileIsCreatedWith2019AndTheTaxYearComesBackOnClose) {
    // The file is taken away through the host's path: drive D: is the folder "d" under the test's
    // root.
    std::filesystem::remove(a.root.path() / "d" / "WVREL" / "ANNOGEST.DAT");
    apri();
    // The file holds the year padded with blanks to ten characters, the same form that SetUp
    // writes for 2021.
    EXPECT_EQ(a.leggi(annoGestione), "2019      ");
    EXPECT_EQ(testo("Text3"), "2019");
    EXPECT_EQ(testo("Text6"), "D:");
    EXPECT_EQ(a.m.anno, "2019");
    EXPECT_EQ(d->as<ui::StatusBar>("StatusBar1").text(),
              " Seleziona l'azienda e la fattura tramite i pulsanti verdi");
    // The extension is ".0" and the last two digits of the working year, so the year just created
    // decides which archives the window will look for.
    EXPECT_EQ(w->estensioneContabilita, ".019");
    d->click("Command3");
    EXPECT_FALSE(w->loaded());
    EXPECT_EQ(a.m.anno, "2020");
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
}

// A fresh installation has no maker's folder for the working year: the window makes it and the
// working-year file in it, and opens.
TEST_F(ConfelTest, AFreshInstallationWithoutTheWorkingYearsFolderOpens) {
    // The whole folder goes, not just the file as in the test before, so the window has to make
    // the folder first and then the file.
    std::filesystem::remove_all(a.root.path() / "d" / "WVREL");
    apri();
    EXPECT_TRUE(w->loaded());
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
    EXPECT_EQ(a.leggi(annoGestione), "2019      ");
    EXPECT_EQ(testo("Text3"), "2019");
    d->click("Command3");
}

TEST_F(ConfelTest, TheCompaniesInUseOfTheWorkingYearAndTheOneChosen) {
    // Taken before the window opens and compared at the end, so that the opening, the choices and
    // the cancelled choice are all shown to write nothing.
    const auto prima = albero(a.root.path());
    apri();
    EXPECT_EQ(testo("Text3"), "2021");
    EXPECT_EQ(w->estensioneContabilita, ".021");
    scegliAzienda(1);
    // A line is the number padded to four characters and then the name. Company 9 is left out
    // because its first character is blank, company 3 because its only archive ends in ".020".
    EXPECT_EQ(lista, (std::vector<std::string>{"7   " + nome7, "12  " + nome12}));
    EXPECT_EQ(testo("Text8"), "12 ");
    // The box shows the first 30 characters of the name, whereas the list and the heading show the
    // longer nome12.
    EXPECT_EQ(testo("Text1"), "ALFA CONTABILITA SRL DI MILANO");
    EXPECT_EQ(testo("Text2"), "01234567890");
    EXPECT_EQ(testo("Text4"), "ALFCNT80A01F205X");
    EXPECT_EQ(w->codiceAzienda, "12");
    // This is the character at 178 of the company's record 10, here code 0: the sub-accounts are
    // kept by year and their archive has the year's extension.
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
    // The boxes Tx(0) to Tx(94) must all exist, since the other tests and the posting reach them
    // by number.
    for (int i = 0; i <= 94; ++i) EXPECT_NO_THROW(d->box("Tx", i)) << i;
    EXPECT_EQ(d->box("Tx", 20).maxLength(), 14);
    EXPECT_EQ(d->box("Tx", 84).maxLength(), 45);
    EXPECT_TRUE(d->as<ui::CommandButton>("Command2").enabled());
    EXPECT_TRUE(d->as<ui::CommandButton>("Command1").enabled());
}

// The trimming hangs on the box's getting the focus, so each text is set first and the focus moved
// after. The numbers tried are the two ends of the range, 1 and 63, one inside it, and the
// neighbours 0 and 64 just outside.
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
        // The leading blank is still there: these boxes keep their text as it was when they are
        // entered.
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
    // Tx(5) has no help text of its own, and entering it does not clear the bar: the text of
    // Tx(71), the last one shown, stays.
    d->focus(d->at("Tx", 5));
    EXPECT_EQ(d->as<ui::StatusBar>("StatusBar1").text(), aiuti[3].aiuto);
}

// The test writes the three archives, then works each chooser twice, first cancelled and then with
// a choice. The last part cancels the lists on purpose, only to look at the lines they offer.
TEST_F(ConfelTest, TheChoosersFillTheirBoxes) {
    // Sub-accounts of company 12: 12 an account, 13 a customer, 14 a supplier, 15 not in use,
    // 8001 beyond the scan.
    std::string piano;
    // The sub-account's kind is a character of code 0, 1 or 2 at position 62, passed as a
    // one-character string so that code 0 is not lost.
    auto sottoconto = [](const char* inUso, const std::string& nome, char tipo) {
        return payees_test::record({{1, inUso}, {4, nome}, {62, std::string(1, tipo)}}, 500);
    };
    // A sub-account's number is the place of its 500-byte record, so the blank records between are
    // needed to put the others at 12 to 15 and at 8001. If the scan read record 8001, the account
    // lists below would have two lines and not one.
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
    // Slot i is 14 characters wide and starts at offset 15 * i - 14: slot 1 at 1, slot 4 at 46,
    // slot 15 at 211. The code shown to the user is 200 plus the slot, so slot 4 is code 204.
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

    // Each case gives the button, the line to choose counted from 0, the number of lines expected
    // and the boxes filled. The order counts: Command11 and Command5 both write Tx(78), and the
    // later cases of Command15 find the boxes filled by the earlier ones, so their Annulla is
    // tried on boxes that are not empty.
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
        // Only the first box of the case is watched over the cancelled list; the others are
        // checked after the choice.
        const std::string testoPrima = box(c.caselle[0].first);
        d->click(c.bottone);
        EXPECT_EQ(box(c.caselle[0].first), testoPrima);
        // The same button is worked again, this time with a choice. The handler has to be set anew
        // because each one serves a single list.
        nellaLista(c.riga);
        d->click(c.bottone);
        EXPECT_EQ(lista.size(), c.righe);
        for (const auto& [i, atteso] : c.caselle) EXPECT_EQ(box(i), atteso) << "Tx(" << i << ")";
    }
    nellaLista(-1);
    d->click("Command10");
    // Of the five sub-accounts written, the list has number 12 alone: 13 and 14 are a customer and
    // a supplier, 15 is not in use and 8001 lies beyond the scan.
    EXPECT_EQ(lista, std::vector<std::string>{"12   " + blanks("CASSA", 34)});
    nellaLista(-1);
    d->click("Command9");
    EXPECT_EQ(lista[3], "204 ESENTE ART.10X");
    EXPECT_EQ(lista[14], "215 IVA 215       ");
    nellaLista(-1);
    d->click("Command15");
    // A blank causale is listed too, with its number and 13 blanks. The number is not padded here:
    // " 5  " has four characters and " 12  " has five.
    EXPECT_EQ(lista[4], " 5  " + std::string(13, ' '));
    EXPECT_EQ(lista[11], " 12  " + std::string(13, ' '));
    nellaLista(-1);
    d->click("Command20");
    EXPECT_EQ(lista[0], "0 = Operazione esclusa dalla Ventilazione Corrispettivi");
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
    EXPECT_EQ(albero(a.root.path()), prima);
}

// Code 1 at position 178 of record 10 says that one archive serves all the years. Only the archive
// without an extension is written, so a window that looked for ".021" would find nothing to
// choose.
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

// The refusals are met one after the other by supplying what the one before lacked: no company,
// then a company without its archive of sub-accounts, then a company whose form of the chart is
// unknown. The VAT codes are common to the companies, so their refusal comes with no company
// chosen.
TEST_F(ConfelTest, RefusalsSayWhatIsMissingAndReadNothing) {
    apri();
    a.desktop.expect(
        "Non e' stata selezionata alcuna Azienda di contabilita'!\r\nPremere il pulsante Seleziona Azienda",
        "");
    d->click("Command10");
    a.desktop.expect("Manca l'archivio dei codici Iva D:\\VREL\\vrcontab\\CODIVA: nessun codice da scegliere",
                     "");
    d->click("Command9");
    // With company 12 chosen, the next refusal can only come from the archive of sub-accounts,
    // which SetUp does not write.
    scegliAzienda(1);
    a.desktop.expect(
        "Manca l'archivio dei sottoconti D:\\VREL\\vrcontab\\12\\PCONTI12.021: nessun sottoconto da "
        "scegliere",
        "");
    d->click("Command7");
    // Looking for the missing archive must not leave an empty one behind.
    EXPECT_FALSE(a.esiste(sottoconti(12)));
    // The company's archive is changed while the window is open. The choice that follows has to
    // read it again to find code 2, which is neither 0 (by year) nor 1 (common to all years).
    a.scrivi(azienda(7), archivioAzienda(true, nome7, '\2'));
    scegliAzienda(0);
    a.desktop.expect(
        "Il piano dei conti dell'azienda 7 ha una forma sconosciuta (2): nessun sottoconto da scegliere", "");
    d->click("Command8");
    for (const auto& b : a.desktop.boxes()) EXPECT_EQ(b.icon, ui::mb::Exclamation) << b.text;
    // The pick list was shown for the two company choices only.
    EXPECT_EQ(std::count(a.desktop.shown().begin(), a.desktop.shown().end(), "scrol"), 2);
    // No answer is left over, so each of the four refusals did show its box.
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    // No causali archive: an empty list.
    nellaLista(-1);
    // A missing archive of causali is no refusal: the list opens with no lines, whereas with an
    // archive it has 99.
    d->click("Command15");
    EXPECT_TRUE(lista.empty());
}

// The program is started from the folder of the tax year 2020, not from one of the working year
// 2021, and gets the company's number as its only argument.
TEST_F(ConfelTest, TheListOfImportedInvoicesStartsWithTheCompanyAndTheWindowCloses) {
    apri();
    scegliAzienda(1);
    d->click("Command19");
    EXPECT_FALSE(w->loaded());
    // The number is also left in the shared data, without the padding that Text8 has.
    EXPECT_EQ(a.m.denominazione, "12");
    EXPECT_EQ(a.m.anno, "2020");
    ASSERT_EQ(a.programs.started.size(), 1u);
    EXPECT_EQ(a.programs.started[0].path, "D:\\vrel\\vr770\\2020\\elencofe");
    EXPECT_EQ(a.programs.started[0].args, std::vector<std::string>{"12"});

    // A program that cannot start is said, naming its path.
    a.programs.succeeds = false;
    // The click before closed the window, so a new one is opened. No company is chosen in it, and
    // the start is tried all the same.
    apri();
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2020\\elencofe: non esiste o non e' eseguibile",
        "rp2020");
    d->click("Command19");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

}  // namespace

namespace {

// The dialog is cancelled the first time and accepted the second. Both requests are recorded, so
// the settings can be checked on each, and only the second may count as printed.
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

// The invoice: its selection, classification and counterpart, and its posting.
namespace {

// One summary row of a fixture invoice; an empty natura is left out.
struct Riepilogo {
    std::string aliquota, natura, imponibile, imposta;
};

// A fixture invoice in the published format, one element per line (CRLF), as small as the
// reading needs: the two parties, the document data, one detail line and the summary rows.
struct Fattura {
    // The defaults make a sale of company 12: the seller's VAT number is the company's and the
    // buyer is someone else. A test changes just the fields it is about and writes the result of
    // xml() to a file.
    std::string cedenteIva = "01234567890", cedenteCf = "01234567890";
    std::string cessionarioIva = "09876543210", cessionarioCf = "BNCLCU80A01H501X";
    std::string tipo = "TD01", data = "2021-03-05", numero = "FPR 12/20", ritenuta;
    std::string descrizione = "Consulenza fiscale del primo trimestre dell'anno 2021";
    std::vector<Riepilogo> riepiloghi{{"22.00", "", "1000.00", "220.00"}};
    int linee = 1;  // detail lines

    // Collects the elements as lines in the order of the document and joins them at the end. The
    // withholding, the detail lines after the first and the summary rows are put in only when the
    // fields ask for them.
    std::string xml() const {
        std::vector<std::string> r = {
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
            "<p:FatturaElettronica versione=\"FPR12\" "
            "xmlns:p=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\">",
            "<FatturaElettronicaHeader>",
            "<CedentePrestatore>",
            "<DatiAnagrafici>",
            "<IdFiscaleIVA>",
            "<IdPaese>IT</IdPaese>",
            "<IdCodice>" + cedenteIva + "</IdCodice>",
            "</IdFiscaleIVA>",
            "<CodiceFiscale>" + cedenteCf + "</CodiceFiscale>",
            "<Anagrafica>",
            "<Denominazione>ROSSI SRL</Denominazione>",
            "</Anagrafica>",
            "<RegimeFiscale>RF01</RegimeFiscale>",
            "</DatiAnagrafici>",
            "<Sede>",
            "<Indirizzo>VIA ROMA 1</Indirizzo>",
            "<CAP>00100</CAP>",
            "<Comune>ROMA</Comune>",
            "<Provincia>RM</Provincia>",
            "</Sede>",
            "</CedentePrestatore>",
            "<CessionarioCommittente>",
            "<DatiAnagrafici>",
            "<IdFiscaleIVA>",
            "<IdPaese>IT</IdPaese>",
            "<IdCodice>" + cessionarioIva + "</IdCodice>",
            "</IdFiscaleIVA>",
            "<CodiceFiscale>" + cessionarioCf + "</CodiceFiscale>",
            "<Anagrafica>",
            "<Denominazione>BIANCHI SPA</Denominazione>",
            "</Anagrafica>",
            "</DatiAnagrafici>",
            "<Sede>",
            "<Indirizzo>CORSO CAVOUR 10</Indirizzo>",
            "<CAP>70121</CAP>",
            "<Comune>BARI</Comune>",
            "<Provincia>BA</Provincia>",
            "</Sede>",
            "</CessionarioCommittente>",
            "</FatturaElettronicaHeader>",
            "<FatturaElettronicaBody>",
            "<DatiGenerali>",
            "<DatiGeneraliDocumento>",
            "<TipoDocumento>" + tipo + "</TipoDocumento>",
            "<Divisa>EUR</Divisa>",
            "<Data>" + data + "</Data>",
            "<Numero>" + numero + "</Numero>"};
        // With no amount the whole block is left out, as in an invoice without withholding.
        if (!ritenuta.empty()) {
            for (std::string l : {"<DatiRitenuta>", "<TipoRitenuta>RT01</TipoRitenuta>"}) r.push_back(l);
            r.push_back("<ImportoRitenuta>" + ritenuta + "</ImportoRitenuta>");
            r.push_back("</DatiRitenuta>");
        }
        // The document's total is always 1220.00, whatever the summary rows say. The total that
        // the tests expect in Tx(83) therefore has to come from the rows.
        for (std::string l :
             {"<ImportoTotaleDocumento>1220.00</ImportoTotaleDocumento>", "</DatiGeneraliDocumento>",
              "</DatiGenerali>", "<DatiBeniServizi>", "<DettaglioLinee>", "<NumeroLinea>1</NumeroLinea>"})
            r.push_back(l);
        r.push_back("<Descrizione>" + descrizione + "</Descrizione>");
        for (std::string l : {"<PrezzoTotale>1000.00</PrezzoTotale>", "<AliquotaIVA>22.00</AliquotaIVA>",
                              "</DettaglioLinee>"})
            r.push_back(l);
        // The added lines have an amount of 0.00, so they raise the number of lines without
        // changing any sum. With linee at 1 the loop does nothing.
        for (int n = 2; n <= linee; ++n) {
            for (std::string l :
                 {std::string("<DettaglioLinee>"), "<NumeroLinea>" + std::to_string(n) + "</NumeroLinea>",
                  std::string("<Descrizione>RIGA</Descrizione>"),
                  std::string("<PrezzoTotale>0.00</PrezzoTotale>"),
                  std::string("<AliquotaIVA>22.00</AliquotaIVA>"), std::string("</DettaglioLinee>")})
                r.push_back(l);
        }
        // An empty list gives an invoice without a summary block, which the reading has to refuse.
        for (const Riepilogo& s : riepiloghi) {
            r.push_back("<DatiRiepilogo>");
            r.push_back("<AliquotaIVA>" + s.aliquota + "</AliquotaIVA>");
            if (!s.natura.empty()) r.push_back("<Natura>" + s.natura + "</Natura>");
            r.push_back("<ImponibileImporto>" + s.imponibile + "</ImponibileImporto>");
            r.push_back("<Imposta>" + s.imposta + "</Imposta>");
            r.push_back("</DatiRiepilogo>");
        }
        for (std::string l : {"</DatiBeniServizi>", "</FatturaElettronicaBody>", "</p:FatturaElettronica>"})
            r.push_back(l);
        std::string testo;
        // Each line ends with CRLF, the last one too. The tests that cut a file short look for
        // these same line ends.
        for (const std::string& l : r) testo += l + "\r\n";
        return testo;
    }
};

// The same values that archivioAzienda writes at 150 and 134. They must stay equal, because the
// window recognises the company's part in an invoice by comparing them.
const std::string iva12 = "01234567890", cf12 = "ALFCNT80A01F205X";
const std::string archivioFatture = "D:\\VREL\\vrcontab\\12\\FATTELE12.021";

const std::string nessunaAzienda =
    "Non e' stata selezionata alcuna Azienda di contabilita'!\r\nPremere il pulsante Seleziona Azienda";

// A sub-account record: in use, name, kind (a character of code 0, 1 or 2), VAT number, counter-account.
std::string sottoconto(const std::string& nome, char tipo, const std::string& iva, const std::string& conto) {
    // The VAT number at 77 is what an invoice's counterpart is looked up by; the counter-account
    // at 436 is then proposed for the first summary row.
    return payees_test::record({{1, "$"}, {4, nome}, {62, std::string(1, tipo)}, {77, iva}, {436, conto}},
                               500);
}

// An imported-invoice record in use with the file name at 265, or a free one.
std::string importata(const std::string& nomeFile) {
    // The first character alone tells a used record from a free one: "$" or a blank. The rest is
    // zero bytes, as the posting leaves the end of its own records.
    std::string r(600, '\0');
    if (nomeFile.empty()) return r.replace(0, 1, " ");
    r.replace(0, 1, "$");
    r.replace(264, 25, blanks(nomeFile, 25));
    return r;
}

// Every test starts with the window open and company 12 chosen. The invoices are written to
// altrove so that the snapshots of the data root compare the accounting files alone.
struct FatturaTest : ConfelTest {
    testing_support::TempRoot altrove;  // the invoices lie outside the data root

    void SetUp() override {
        ConfelTest::SetUp();
        // The archive has to exist, even with one blank record, so that selecting an invoice finds
        // no counterpart but shows no box either.
        a.scrivi(sottoconti(12), std::string(500, ' '));  // a chart without customers or suppliers
        apri();
        scegliAzienda(1);  // company 12
    }
    // Writes the invoice under that name and selects it in the file dialog.
    std::filesystem::path scriviFattura(const std::string& nome, const std::string& testo) {
        const auto percorso = altrove.path() / nome;
        // Binary mode keeps the CRLF and the bytes as given. A file of the same name is replaced.
        std::ofstream(percorso, std::ios::binary) << testo;
        return percorso;
    }
    void seleziona(const Fattura& f, const std::string& nome = "fattura.xml") {
        // The dialog's answer is set before the click, because the reading runs inside the click.
        // With the default name each call replaces the invoice of the call before.
        a.desktop.answerFileDialog(scriviFattura(nome, f.xml()));
        d->click("Command2");
    }
    // The boxes the posting needs for the summary rows with a taxable amount.
    void completa() {
        // Goes by what the reading has put in the boxes. For the default invoice, row 1 has 1000
        // in Tx(57), so Tx(72) gets sub-account 12, while Tx(59) already holds 22.00 and stays. An
        // exempt row has no VAT code and gets 204. A withholding counts as a row too, since its
        // amount is not zero.
        for (int r = 0; r < 5; ++r) {
            if (val(box(grigliaImponibile[r])) == 0) continue;
            d->box("Tx", 72 + r).setText("12  ");
            if (val(box(grigliaIva[r])) == 0) d->box("Tx", grigliaIva[r]).setText("204");
        }
    }
    // The three boxes of a failure, answered, and their texts.
    void treBoxDiGuasto() {
        // A failure is told in three boxes, its number, its description and its source. The
        // answers must be queued before the step that fails.
        for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);
    }
    std::vector<std::string> testiDa(std::size_t primo) const {
        std::vector<std::string> t;
        // The desktop keeps the boxes of the whole test, so a caller notes their number before a
        // step and passes it here to get that step's boxes alone.
        for (std::size_t i = primo; i < a.desktop.boxes().size(); ++i) t.push_back(a.desktop.boxes()[i].text);
        return t;
    }
    // The boxes of summary rows 1 to 5 are not evenly numbered, so a row is found through these
    // two tables: row 2, index 1, has its VAT code in Tx(50) and its taxable amount in Tx(46).
    static constexpr int grigliaIva[5] = {59, 50, 39, 31, 25};
    static constexpr int grigliaImponibile[5] = {57, 46, 38, 29, 24};
};

// Either the VAT number or the fiscal code is enough to find the company's part: seller makes a
// sale, buyer a purchase, and TD04 turns each into its credit note. If the company is on both
// sides, the seller's part wins. The case "neither" must follow "buyer TD04", whose result it
// expects to find unchanged.
TEST_F(FatturaTest, TheCompanysPartInTheInvoiceClassifiesIt) {
    const struct {
        const char* caso;
        std::string cedenteIva, cedenteCf, cessionarioIva, cessionarioCf, tipo;
        const char* documento;
        int tipoRegistro;
        const char* causale;
        int operazione;  // the box of the operation type proposed
        const char* codice;
        const char* descrizione;
    } casi[] = {
        {"seller", iva12, "X", "09876543210", "Y", "TD01", "Fattura Emessa", 0, "1", 85, "0",
         "Normale operazione di vendita"},
        {"seller TD04", "X", cf12, "09876543210", "Y", "TD04", "Ns.Nota Credito", 0, "2", 85, "0",
         "Normale operazione di vendita"},
        {"buyer", "05555555555", "X", iva12, "Y", "TD01", "Fattura Acquisti", 1, "3", 87, "3",
         "Acquisti per la rivendita/prod.beni e servizi"},
        {"buyer TD04", "05555555555", "X", "Z", cf12, "TD04", "Vs.Nota Credito", 1, "4", 87, "3",
         "Acquisti per la rivendita/prod.beni e servizi"},
        // Neither: the classification of the invoice before stays.
        {"neither", "05555555555", "X", "06666666666", "Y", "TD01", "Vs.Nota Credito", 1, "4", 87, "3",
         "Acquisti per la rivendita/prod.beni e servizi"},
        {"both", iva12, "X", iva12, "Y", "TD01", "Fattura Emessa", 0, "1", 85, "0",
         "Normale operazione di vendita"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Fattura f;
        f.cedenteIva = c.cedenteIva;
        f.cedenteCf = c.cedenteCf;
        f.cessionarioIva = c.cessionarioIva;
        f.cessionarioCf = c.cessionarioCf;
        f.tipo = c.tipo;
        // Both operation boxes are emptied first, so that what they hold afterwards was put there
        // by this invoice and not by the case before.
        d->box("Tx", 85).setText("");
        d->box("Tx", 87).setText("");
        seleziona(f);
        EXPECT_EQ(box(66), c.documento);
        EXPECT_EQ(w->tipoRegistro, c.tipoRegistro);
        EXPECT_EQ(box(67), c.causale);
        EXPECT_EQ(box(c.operazione), c.codice);
        EXPECT_EQ(box(c.operazione + 1), c.descrizione);
        EXPECT_EQ(box(c.operazione == 85 ? 87 : 85), "") << "the other pair is left alone";
    }
    EXPECT_EQ(testo("Text5"), "fattura.xml");
    EXPECT_EQ(a.desktop.fileDialogs().back(), "Seleziona il file da aprire");
}

// The total is the sum of the taxable amounts and the taxes less the withholding, and the
// descriptions follow the natura of each row.
TEST_F(FatturaTest, TheWithholdingTheTotalTheNaturaAndTheDates) {
    Fattura f;
    f.ritenuta = "200.00";
    f.riepiloghi = {{"22.00", "", "1000.00", "220.00"}, {"10.00", "", "100.00", "10.00"}};
    seleziona(f);
    // The withholding takes the place of summary row 3, with its sign turned and its own
    // description in Tx(79).
    EXPECT_EQ(box(38), "-200.00");
    EXPECT_EQ(box(79), "Ritenuta Irpef");
    // 1000 + 220 + 100 + 10 - 200 = 1130, written with a leading blank and without decimals that
    // are zero.
    EXPECT_EQ(box(83), " 1130");
    // The invoice's date 2021-03-05 as day, month and two-digit year.
    EXPECT_EQ(box(69), "050321");
    EXPECT_EQ(box(82), "FPR 12/20");
    // The first detail line's description is cut to 45 characters.
    EXPECT_EQ(box(71), "Consulenza fiscale del primo trimestre dell'a");

    // Exempt rows are described by their natura, each afresh.
    Fattura g;
    // The mix is chosen so that a described row is followed by one without a description: row 2,
    // with N6, must not keep the text of row 1, nor row 4 that of row 3. N2.1 and N2 give the same
    // text.
    g.riepiloghi = {{"0.00", "N4", "50.00", "0.00"},
                    {"0.00", "N6", "30.00", "0.00"},
                    {"0.00", "N2.1", "20.00", "0.00"},
                    {"22.00", "", "10.00", "2.20"},
                    {"0.00", "N2", "5.00", "0.00"}};
    seleziona(g);
    const struct {
        int iva, descrizione;
        const char* codice;
        const char* atteso;
    } righe[] = {{59, 77, "", "Esesenti"},
                 {50, 78, "", ""},
                 {39, 79, "", "Non soggette"},
                 {31, 80, "22.00", ""},
                 {25, 81, "", "Non soggette"}};
    for (const auto& r : righe) {
        SCOPED_TRACE(r.descrizione);
        // A rate of 0.00 leaves the VAT code box empty, so the user has to choose a code before
        // the posting.
        EXPECT_EQ(box(r.iva), r.codice);
        EXPECT_EQ(box(r.descrizione), r.atteso);
    }
    // 50 + 30 + 20 + 10 + 2.20 + 5 = 117.2.
    EXPECT_EQ(box(83), " 117.2");
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
}

TEST_F(FatturaTest, TheCounterpartIsACustomerOrASupplierByItsVatNumber) {
    std::string piano;
    // The record's place is the sub-account's number: 1234 is a customer, 1235 a supplier and 1236
    // a plain account. Number 6001 is a customer with a matching VAT number, but the search ends
    // at 6000.
    for (int n = 1; n <= 6001; ++n) {
        if (n == 1234)
            piano += sottoconto("CLIENTE SPA", '\1', "09876543210", "401");
        else if (n == 1235)
            piano += sottoconto("FORNITORE SRL", '\2', "05555555555", "602");
        else if (n == 1236)
            piano += sottoconto("CONTO", '\0', "07777777777", "999");
        else if (n == 6001)
            piano += sottoconto("OLTRE", '\1', "08888888888", "111");
        else
            piano += std::string(500, ' ');
    }
    // The chart is replaced after the company was chosen, and the next invoice must already see
    // it: the search reads the archive at each selection.
    a.scrivi(sottoconti(12), piano);
    const auto prima = albero(a.root.path());
    // A sale looks among the customers and a purchase among the suppliers, so the right VAT number
    // of the wrong kind is not found. The order of the cases counts: when nothing is found, Tx(72)
    // keeps the counter-account of the last one found, first 401 and then 602.
    const struct {
        const char* caso;
        std::string cedente, cessionario;
        const char* codice;
        std::string nome;
        const char* contropartita;
    } casi[] = {
        {"a customer", iva12, "09876543210", "1234", blanks("CLIENTE SPA", 34), "401"},
        {"past 6000", iva12, "08888888888", "", "Codice inesistente", "401"},
        {"a supplier for a sale", iva12, "05555555555", "", "Codice inesistente", "401"},
        {"an account", iva12, "07777777777", "", "Codice inesistente", "401"},
        {"a supplier", "05555555555", iva12, "1235", blanks("FORNITORE SRL", 34), "602"},
        {"a customer for a purchase", "09876543210", iva12, "", "Codice inesistente", "602"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Fattura f;
        f.cedenteIva = c.cedente;
        f.cessionarioIva = c.cessionario;
        seleziona(f);
        EXPECT_EQ(box(70), c.codice);
        EXPECT_EQ(box(84), c.nome);
        EXPECT_EQ(box(72), c.contropartita);
    }
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
    EXPECT_EQ(albero(a.root.path()), prima);
}

TEST_F(FatturaTest, AFailedReadingLeavesNoInvoiceAndACancelledDialogChangesOnlyTheAdditionalDescription) {
    seleziona(Fattura{});
    // Makes sure that an invoice is there to be kept, or the checks after the cancelled dialog
    // would show nothing.
    ASSERT_EQ(box(66), "Fattura Emessa");
    // Cancelled: three boxes, the invoice stays, Tx(71) is taken again from the first line.
    d->box("Tx", 71).setText("A MANO");
    treBoxDiGuasto();
    // No path stands for Annulla in the dialog, which is told as error 32755 with its three boxes.
    a.desktop.answerFileDialog(std::nullopt);
    const std::size_t primo = a.desktop.boxes().size();
    d->click("Command2");
    EXPECT_EQ(testiDa(primo),
              (std::vector<std::string>{"errore numero: 32755", "descrizione: E' stato scelto Annulla",
                                        "sorgente dell'errore: CommonDialog1"}));
    EXPECT_EQ(box(71), "Consulenza fiscale del primo trimestre dell'a");
    EXPECT_EQ(box(66), "Fattura Emessa");
    EXPECT_EQ(testo("Text5"), "fattura.xml");

    Fattura sette;
    // Seven rows are two more than the window has room for. Unlike extra detail lines, they stop
    // the reading, because their VAT data would be lost.
    sette.riepiloghi.assign(7, {"22.00", "", "10.00", "2.20"});
    // Files cut short, and an invoice without its summary block, would post no amounts or no date.
    const std::string intera = Fattura{}.xml();
    Fattura senzaRiepilogo;
    senzaRiepilogo.riepiloghi.clear();
    // The bytes \xE8 in the expected texts are the accented e in Windows-1252, the encoding in
    // which the boxes' texts are compared.
    const std::string oltreLaFine =
        "descrizione: Lettura oltre la fine del file: la fattura \xE8 incompleta, mancano le righe di "
        "dettaglio o di riepilogo (DettaglioLinee, DatiRiepilogo) o la chiusura dell'elemento radice "
        "FatturaElettronica";
    // The line end belongs to the text searched for, so that the file is cut exactly between two
    // lines.
    const std::string fineAcquirente = "</CessionarioCommittente>\r\n";
    const struct {
        const char* caso;
        std::filesystem::path file;
        std::vector<std::string> testi;
    } casi[] = {
        {"not an invoice",
         scriviFattura("nota.txt", "<nota>\r\n</nota>\r\n"),
         {"errore numero: 31002",
          "descrizione: Il file non \xE8 una fattura elettronica: manca l'elemento radice FatturaElettronica",
          "sorgente dell'errore: leggiFattura"}},
        {"seven summary rows",
         scriviFattura("sette.xml", sette.xml()),
         {"errore numero: 31004",
          "descrizione: Non lette 2 righe di riepilogo oltre le prime 5: registrando la fattura si "
          "perderebbero i loro dati Iva",
          "sorgente dell'errore: leggiDettaglio"}},
        {"cut before its summary block",
         scriviFattura("corta.xml", intera.substr(0, intera.find("<DatiRiepilogo>"))),
         {"errore numero: 62", oltreLaFine, "sorgente dell'errore: leggiFattura"}},
        {"cut after the buyer's block",
         scriviFattura("acquirente.xml",
                       intera.substr(0, intera.find(fineAcquirente) + fineAcquirente.size())),
         {"errore numero: 62", oltreLaFine, "sorgente dell'errore: leggiFattura"}},
        {"no summary block",
         scriviFattura("senza.xml", senzaRiepilogo.xml()),
         {"errore numero: 62", oltreLaFine, "sorgente dell'errore: leggiDettaglio"}},
        {"missing",
         altrove.path() / "manca.xml",
         {"errore numero: 53", "descrizione: Impossibile aprire il file manca.xml: File non trovato",
          "sorgente dell'errore: leggiFattura"}},
        {"a folder",
         altrove.path(),
         {"errore numero: 75",
          "descrizione: Impossibile aprire il file " + altrove.path().filename().string() +
              ": Errore di accesso al percorso/file",
          "sorgente dell'errore: leggiFattura"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // A good invoice is read before each failure, so that the empty boxes found afterwards
        // show that the failure cleared them. It writes fattura.xml, a name that no case uses, and
        // leaves their files alone.
        seleziona(Fattura{});
        // Counted after the good invoice was read, so that the texts compared are those of the
        // failure alone.
        const std::size_t primoBox = a.desktop.boxes().size();
        treBoxDiGuasto();
        a.desktop.answerFileDialog(c.file);
        d->click("Command2");
        EXPECT_EQ(testiDa(primoBox), c.testi);
        for (int i = 0; i <= 89; ++i) EXPECT_EQ(box(i), "") << "Tx(" << i << ")";
        EXPECT_EQ(testo("Text5"), "");
        // The heading goes back to the company alone, without the number and date of the invoice
        // that was there.
        EXPECT_EQ(d->as<ui::Label>("Label4").caption(), "DALVI  Importa Fatture Elettroniche " + nome12);
        a.desktop.expect(
            "Non e' stata letta alcuna Fattura Elettronica!\r\nPremere il pulsante Seleziona la Fattura "
            "Elettronica",
            "");
        // The posting must see that there is no invoice, even though one was read before the
        // failure.
        d->click("Command1");
    }
    EXPECT_FALSE(a.esiste(archivioFatture));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(FatturaTest, DetailLinesPastTheFifthAreSaidAndTheInvoiceIsRead) {
    // Seven detail lines against the five that the window reads, hence the two named in the
    // message. The boxes come up and yet the invoice stays, the opposite of what happens with too
    // many summary rows.
    Fattura f;
    f.linee = 7;
    treBoxDiGuasto();
    seleziona(f);
    // Nothing has shown a box earlier in this test, so the texts are taken from the first one.
    EXPECT_EQ(testiDa(0),
              (std::vector<std::string>{
                  "errore numero: 31004",
                  "descrizione: Non lette 2 righe di dettaglio oltre le prime 5: non sono mostrate, "
                  "ma la fattura si puo' registrare",
                  "sorgente dell'errore: leggiDettaglio"}));
    EXPECT_EQ(box(0), "ELE");
    EXPECT_EQ(box(58), "RIGA");
    EXPECT_EQ(box(66), "Fattura Emessa");
    EXPECT_EQ(testo("Text5"), "fattura.xml");
    // The invoice can also be posted, as the message says.
    completa();
    a.desktop.expect("Documento correttamente importato, protocollo n. 1", "rp2020");
    d->click("Command1");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// Each case starts from an invoice ready for posting and spoils one thing, so that the message
// shown can only come from that check. Where two things are spoiled, the message tells which check
// comes first.
TEST_F(FatturaTest, TheChecksRefuseInOrderAndWriteNothing) {
    const int stop = ui::mb::Critical, attenzione = ui::mb::Exclamation;
    const struct {
        const char* caso;
        std::function<void(FatturaTest&)> prepara;
        const char* testo;
        int icona;
    } casi[] = {
        {"a year after the working year", [](FatturaTest& t) { t.d->box("Tx", 19).setText("05/03/2022"); },
         "La fattura selezionata ha una data incompatibile con l'esercizio !\r\nControlla ed eventualmente "
         "cambia "
         "l'anno di gestione nel Menu' Zenfaro",
         stop},
        {"no company", [](FatturaTest& t) { t.d->box("Text8").setText(""); }, nessunaAzienda.c_str(),
         attenzione},
        {"no sale operation", [](FatturaTest& t) { t.d->box("Tx", 85).setText(""); },
         "Non e' stata specificata la tipologia di Operazione di Vendita!\r\nPremere il pulsante apposito e "
         "seleziona la tipologia",
         attenzione},
        {"no purchase operation",
         [](FatturaTest& t) {
             // The operation of purchase is asked only of a purchase, so this case replaces the
             // sale with an invoice in which the company is the buyer.
             Fattura f;
             f.cedenteIva = "05555555555";
             f.cessionarioIva = iva12;
             t.seleziona(f);
             t.completa();
             t.d->box("Tx", 87).setText("");
             t.d->box("Tx", 85).setText("");  // a purchase needs no sale operation
         },
         "Non e' stata specificata la tipologia di Operazione di Acquisto!\r\nPremere il pulsante apposito e "
         "seleziona la tipologia",
         attenzione},
        {"no causale", [](FatturaTest& t) { t.d->box("Tx", 67).setText("x1"); },
         "Occorre specificare la causale della registrazione contabile!\r\nPremere il pulsante apposito e "
         "seleziona",
         attenzione},
        {"row 5's sub-account before row 1's VAT code",
         [](FatturaTest& t) {
             // Both boxes are missing, and the message must be about row 5's sub-account: all the
             // sub-accounts are checked before the first VAT code.
             t.d->box("Tx", 76).setText("");
             t.d->box("Tx", 59).setText("");
         },
         "Non e' stato specificato il sottoconto della 5^ contropartita contabile in presenza di operazioni "
         "imponibili!\r\nPremere il pulsante apposito e selezionare il sottoconto",
         attenzione},
        {"row 2's VAT code", [](FatturaTest& t) { t.d->box("Tx", 50).setText("0"); },
         "Non e' stato specificato il 2^ codice Iva in presenza di operazioni imponibili!\r\nPremere il "
         "pulsante "
         "apposito e selezionare il codice",
         attenzione},
        {"the fiscal code is not enough",
         [](FatturaTest& t) {
             // The company's fiscal code makes this a purchase when the file is read, but the
             // posting goes by the VAT number, which is another's, and refuses.
             Fattura f;
             f.cedenteIva = "05555555555";
             f.cessionarioIva = "06666666666";
             f.cessionarioCf = cf12;
             t.seleziona(f);
             t.completa();
         },
         "La fattura selezionata non e' di competenza dell'Azienda selezionata!\r\nSelezionare altro File "
         "Fattura o altra Azienda",
         stop},
    };
    Fattura f;
    // All five rows have an amount, because a row without one is not checked and the case of row 5
    // would then show nothing.
    f.riepiloghi.assign(5, {"22.00", "", "10.00", "2.20"});
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // One case empties the company's box and others change the invoice's, so company and
        // invoice are chosen again before each case.
        scegliAzienda(1);
        seleziona(f);
        completa();
        c.prepara(*this);
        // Taken after the case has done its damage: the refusal has to leave the boxes just as the
        // user had them, for correction.
        std::map<int, std::string> caselle;
        for (int i = 0; i <= 94; ++i) caselle[i] = box(i);
        a.desktop.expect(c.testo, "");
        d->click("Command1");
        ASSERT_FALSE(a.desktop.boxes().empty());
        EXPECT_EQ(a.desktop.boxes().back().icon, c.icona);
        for (int i = 0; i <= 94; ++i) EXPECT_EQ(box(i), caselle[i]) << "Tx(" << i << ")";
    }
    EXPECT_FALSE(a.esiste(archivioFatture));
    // An invoice of a year before the working year passes the first check.
    f.data = "2019-12-31";
    seleziona(f);
    completa();
    a.desktop.expect("Documento correttamente importato, protocollo n. 1", "rp2020");
    d->click("Command1");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

}  // namespace

namespace {

// The posting, record and archive.
struct ImportaTest : FatturaTest {
    // The protocol is the number of the record taken in the company's archive. The call only sets
    // what is expected, so it comes before the click.
    void successo(int protocollo) {
        a.desktop.expect("Documento correttamente importato, protocollo n. " + std::to_string(protocollo),
                         "rp2020");
    }
};

// The boxes are filled by hand with awkward values, and the whole record is then compared byte by
// byte.
TEST_F(ImportaTest, TheRecordIsBuiltFieldByFieldAndTheBoxesAreEmptied) {
    Fattura f;
    f.riepiloghi.assign(5, {"22.00", "", "10.00", "2.20"});
    seleziona(f);
    // The values try the writing of the numbers: 1200.00 becomes 1200, 0.50 becomes .5, -15.30
    // becomes -15.3, 123.45- loses its final minus, 050320 loses its zero, and an empty box
    // becomes 0.
    const std::map<int, std::string> caselle = {
        {69, "050320"}, {83, "1580.57"}, {85, "0"},       {87, ""},       {89, "MI"},      {70, "3"},
        {59, " 22 "},   {90, ""},        {57, "1200.00"}, {53, "264.00"}, {72, "12  "},    {50, "10"},
        {91, "1"},      {46, "0.50"},    {45, "0.05"},    {73, "13"},     {39, "22"},      {92, ""},
        {38, "-15.30"}, {36, "-3.37"},   {74, "14"},      {31, ""},       {93, ""},        {29, ""},
        {28, "7"},      {75, ""},        {25, "4"},       {94, ""},       {24, "123.45-"}, {23, "4.94"},
        {76, "15"},
    };
    for (const auto& [i, t] : caselle) d->box("Tx", i).setText(t);
    successo(1);
    d->click("Command1");

    // The fields in the order of the record, each padded to its width. The document number appears
    // twice: "0", because the numeric field finds no number at the start of FPR 12/20, and then in
    // full in a field of 14 characters.
    const std::string atteso =
        std::string("$") + "1  " + "Consulenza fiscale del primo trimestre dell'a" + "50320 " + "050321" +
        "0     " + "ELE" + "FPR 12/20     " + "MI " + "3   " + "1580.57     " + "22 " + "0" + "1200        " +
        "264         " + "12  " +                                 // row 1
        "10 " + "1" + ".5          " + ".05         " + "13  " +  // row 2
        "22 " + "0" + "-15.3       " + "-3.37       " + "14  " +  // row 3
        "0  " + "0" + "0           " + "7           " + "0   " +  // row 4
        "4  " + "0" + "123.45      " + "4.94        " + "15  " +  // row 5
        "0" + blanks("fattura.xml", 25) + "03-15-2021" + "0" + "0 " + "0 " + "09876543210" +
        blanks("BNCLCU80A01H501X", 16) + blanks("BIANCHI SPA", 34) + blanks("CORSO CAVOUR 10", 26) + "70121" +
        blanks("BARI", 24) + "BA" + "0000" + "00000";
    // Checks the expected text itself: a field typed too wide or too narrow is found here, before
    // the comparison with the archive.
    ASSERT_EQ(atteso.size(), 431u);
    // The fields end at 431 and zero bytes fill the record up to 600.
    EXPECT_EQ(a.leggi(archivioFatture), atteso + std::string(169, '\0'));
    // The window is ready for the next invoice of the company.
    for (int i = 1; i <= 89; ++i) EXPECT_EQ(box(i), "") << "Tx(" << i << ")";
    EXPECT_EQ(testo("Text5"), "");
    EXPECT_EQ(box(0), "ELE");
    // Tx(90) to Tx(94) are not emptied like the rest: those left blank come back as 0, and Tx(91),
    // set to 1 above, still reads 1.
    for (int i : {90, 92, 93, 94}) EXPECT_EQ(box(i), "0") << "Tx(" << i << ")";
    EXPECT_EQ(box(91), "1");
    EXPECT_EQ(testo("Text8"), "12 ");
    // The shared record number is left at the record just written.
    EXPECT_EQ(a.m.numrec, 1);
    EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::NoIcon);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(ImportaTest, TheFirstFreeRecordIsTheProtocolAndAFileImportedBeforeIsRefused) {
    // More than the 25 characters the record has for the name. Only those are stored, so two long
    // names that begin alike count as the same file.
    const std::string lungo = "fattura_dal_nome_molto_lungo_2021.xml";
    // A new invoice goes into the first free record or, if there is none, after the last. The case
    // "after a gap" has the duplicate beyond a free record: the whole archive must be searched
    // before the gap is taken.
    const struct {
        const char* caso;
        std::vector<std::string> archivio;  // the file names of records 1, 2, ...; "" a free record
        bool manca;                         // no archive at all
        std::string nomeFile;
        int protocollo;
        int doppione;  // the protocol of the same file imported before, 0: none
    } casi[] = {
        {"a new archive", {}, true, "fattura.xml", 1, 0},
        {"appended", {"a.xml", "b.xml", "c.xml"}, false, "fattura.xml", 4, 0},
        {"into a gap", {"a.xml", "", "c.xml"}, false, "fattura.xml", 2, 0},
        {"a duplicate", {"a.xml", "fattura.xml"}, false, "fattura.xml", 0, 2},
        {"in other capitals", {"FATTURA.XML"}, false, "fattura.xml", 0, 1},
        {"after a gap", {"a.xml", "", "fattura.xml"}, false, "fattura.xml", 0, 3},
        {"a name past 25 characters", {lungo.substr(0, 25)}, false, lungo, 0, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // The archive is built anew for each case, so that nothing posted by one case is seen by
        // the next.
        std::string prima;
        for (const std::string& n : c.archivio) prima += importata(n);
        if (c.manca)
            std::filesystem::remove(a.host(archivioFatture));
        else
            a.scrivi(archivioFatture, prima);
        seleziona(Fattura{}, c.nomeFile);
        completa();
        if (c.doppione) {
            a.desktop.expect("Il documento e' gia stato importato !! protocollo n. " +
                                 std::to_string(c.doppione) +
                                 " \r\nSelezionare altro File Fattura Elettronica",
                             "");
            // After this refusal the archive and the name of the file in the window must both be
            // unchanged.
            d->click("Command1");
            EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
            EXPECT_EQ(a.leggi(archivioFatture), prima);
            EXPECT_EQ(testo("Text5"), c.nomeFile);
            continue;
        }
        successo(c.protocollo);
        d->click("Command1");
        const std::string dopo = a.leggi(archivioFatture);
        // A record in a gap leaves the length as it was: for protocol 2 among three records it is
        // the larger of 1800 and 1200. An appended one adds 600: for protocol 4, the larger of
        // 1800 and 2400.
        ASSERT_EQ(dopo.size(), std::max(prima.size(), static_cast<std::size_t>(600 * c.protocollo)));
        const std::string nuovo = dopo.substr(static_cast<std::size_t>(600 * (c.protocollo - 1)), 600);
        EXPECT_EQ(nuovo[0], '$');
        EXPECT_EQ(nuovo.substr(264, 25), blanks(c.nomeFile, 25));
        // The records before the new one must be the same bytes, and so must those after it when
        // it fills a gap.
        EXPECT_EQ(dopo.substr(0, static_cast<std::size_t>(600 * (c.protocollo - 1))),
                  prima.substr(0, static_cast<std::size_t>(600 * (c.protocollo - 1))));
        if (static_cast<std::size_t>(600 * c.protocollo) < prima.size()) {  // records after it stay
            EXPECT_EQ(dopo.substr(static_cast<std::size_t>(600 * c.protocollo)),
                      prima.substr(static_cast<std::size_t>(600 * c.protocollo)));
        }
    }
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(ImportaTest, AValueLongerThanItsFieldIsRefusedBeforeAnythingIsWritten) {
    // Each value is one character longer than its field: 13 for 12, 7 for 6, 2 for 1. What counts
    // is the text as it would be written: FPR 12/20 passes in the field of 6 because it becomes 0,
    // while 1234567 stays as it is.
    const struct {
        int box;
        const char* valore;
        const char* testo;
    } casi[] = {
        {83, "1234567890123",
         "Il valore \"1234567890123\" di Totale documento (Tx(83)) non entra nei 12 caratteri del campo 10 "
         "della "
         "registrazione!\r\nCorreggere il valore: il documento non e' stato importato"},
        {82, "1234567",
         "Il valore \"1234567\" di N.Doc. (Tx(82)) non entra nei 6 caratteri del campo 5 della "
         "registrazione!\r\nCorreggere il valore: il documento non e' stato importato"},
        {91, "12",
         "Il valore \"12\" di Ventilaz. della riga 2 (Tx(91)) non entra nei 1 caratteri del campo 47 della "
         "registrazione!\r\nCorreggere il valore: il documento non e' stato importato"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.box);
        seleziona(Fattura{});
        completa();
        d->box("Tx", c.box).setText(c.valore);
        std::map<int, std::string> caselle;
        // The refusal keeps the boxes, the value that is too long included, so that the user can
        // correct it and try again.
        for (int i = 0; i <= 94; ++i) caselle[i] = box(i);
        a.desktop.expect(c.testo, "");
        d->click("Command1");
        EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
        for (int i = 0; i <= 94; ++i) EXPECT_EQ(box(i), caselle[i]) << "Tx(" << i << ")";
    }
    EXPECT_FALSE(a.esiste(archivioFatture));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(ImportaTest, AnArchiveThatCannotBeWrittenStopsThePostingAndShowsNoSuccess) {
    // Importa with the archive out of reach: the record layer's own box, then the refusal; the
    // window stays as it was.
    auto importaGuasto = [this] {
        std::map<int, std::string> caselle;
        for (int i = 0; i <= 94; ++i) caselle[i] = box(i);
        // The first answer is for the box of the record layer, whose text is not checked here. The
        // import's own refusal must come second and is compared in full.
        a.desktop.answer(ui::mb::OK);
        a.desktop.expect(
            "Impossibile registrare nell'archivio D:\\VREL\\vrcontab\\12\\FATTELE12.021!\r\nIl documento non "
            "e' stato importato",
            "");
        d->click("Command1");
        EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
        for (int i = 0; i <= 94; ++i) EXPECT_EQ(box(i), caselle[i]) << "Tx(" << i << ")";
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    };
    {
        SCOPED_TRACE("a read-only archive");
        a.scrivi(archivioFatture, importata("a.xml"));
        seleziona(Fattura{});
        completa();
        // The archive is made read-only after the selection, so that the posting is the step that
        // meets it. The rights are given back at the end of the block because the last block
        // writes the same file.
        std::filesystem::permissions(a.host(archivioFatture),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        const auto prima = albero(a.root.path());
        importaGuasto();
        EXPECT_EQ(albero(a.root.path()), prima);
        std::filesystem::permissions(a.host(archivioFatture), std::filesystem::perms::owner_all);
    }
    {
        SCOPED_TRACE("a missing company folder");
        seleziona(Fattura{});
        completa();
        // The folder is removed after the selection, which still needs the chart of sub-accounts
        // in it. The posting must not make the folder again to get its archive written.
        std::filesystem::remove_all(a.host("D:\\VREL\\vrcontab\\12"));
        const auto prima = albero(a.root.path());
        importaGuasto();
        EXPECT_EQ(albero(a.root.path()), prima);
    }
    {
        SCOPED_TRACE("a write that fails half-way");
        // The block before removed the company's folder with the chart in it, so the chart is
        // written again before an invoice is selected.
        a.scrivi(sottoconti(12), std::string(500, ' '));
        a.scrivi(archivioFatture, importata("a.xml"));
        seleziona(Fattura{});
        completa();
        {
            // The archive has one record of 600 bytes and the new one would end at 1200. A limit
            // of 900 lets only part of it through. The inner block ends the limit before the
            // archive is read and the next posting is made.
            testing_support::LimiteDimensione limite(900);
            importaGuasto();
        }
        const std::string dopo = a.leggi(archivioFatture);
        EXPECT_EQ(dopo, importata("a.xml")) << "a record half written is taken back";
        // The next posting takes the free record.
        successo(2);
        d->click("Command1");
        EXPECT_EQ(a.leggi(archivioFatture).substr(600, 1), "$");
    }
    // The last box is the success of the posting just made and is left out. None of those before
    // it may speak of a correct import.
    for (std::size_t i = 0; i + 1 < a.desktop.boxes().size(); ++i)
        EXPECT_EQ(a.desktop.boxes()[i].text.find("correttamente"), std::string::npos)
            << a.desktop.boxes()[i].text;
}

}  // namespace

namespace {

// One whole road through the window: the company, a fixture invoice written from the published
// format, the choosers, the posting.
TEST_F(ImportaTest, AnInvoiceFromItsFileIntoTheArchive) {
    // Record 1 is a plain account, which the sub-account choosers offer as their first line.
    // Record 2 is the customer with the buyer's VAT number and counter-account 501.
    a.scrivi(sottoconti(12),
             sottoconto("RICAVI", '\0', "", "") + sottoconto("LUCA BIANCHI", '\1', "09876543210", "501"));
    std::string iva(600, ' ');
    for (int i = 1; i <= 15; ++i)
        iva.replace(static_cast<std::size_t>(15 * i - 14), 14, blanks("IVA " + std::to_string(200 + i), 14));
    a.scrivi(codiciIva, iva);
    // The fixture's seller has company 12's VAT number: a sale to the customer of record 2.
    std::ifstream in(std::filesystem::path(CU770_FATTURE) / "ordinaria.xml", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string fixture = bytes.str();
    const std::string acquirente = "<IdCodice>09876543210</IdCodice>";
    // Guards the fixture: if its buyer had another VAT number, the customer of record 2 would not
    // be found and the checks below would fail for a reason hard to see.
    ASSERT_NE(fixture.find(acquirente), std::string::npos);
    a.desktop.answerFileDialog(scriviFattura("IT01234567890_00017.xml", fixture));
    d->click("Command2");
    EXPECT_EQ(box(66), "Fattura Emessa");
    EXPECT_EQ(box(70), "2");
    EXPECT_EQ(box(84), blanks("LUCA BIANCHI", 34));
    EXPECT_EQ(box(72), "501");
    // Row 2 is exempt (N1), row 3 the withholding of 40.00.
    EXPECT_EQ(box(50), "");
    EXPECT_EQ(box(78), "Escluse Art.15");
    EXPECT_EQ(box(38), "-40.00");
    // 208 + 45.76 for row 1, 2 for row 2, less the withholding of 40, gives 215.76.
    EXPECT_EQ(box(83), " 215.76");
    EXPECT_EQ(box(69), "150321");
    EXPECT_EQ(d->as<ui::Label>("Label4").caption(),
              "DALVI  Importa Fatture Elettroniche " + nome12 + " N.12/A Del 15/03/2021");

    const struct {
        const char* bottone;
        int riga;
    } scelte[] = {{"Command9", 0},  {"Command11", 3}, {"Command12", 3},  // VAT codes 201, 204, 204
                  {"Command5", 0},  {"Command6", 0},                     // sub-accounts of rows 2 and 3
                  {"Command20", 1}, {"Command17", 0}};
    for (const auto& s : scelte) {
        nellaLista(s.riga);
        d->click(s.bottone);
    }
    successo(1);
    d->click("Command1");
    const std::string r = a.leggi(archivioFatture);
    ASSERT_EQ(r.size(), 600u);
    // Positions count from 1. The summary rows start at 104, 136 and 168, 32 characters apart: a
    // VAT code of 3, one character, two amounts of 12 and a sub-account of 4. So "2011" is code
    // 201 followed by 1.
    const struct {
        int posizione;
        std::string atteso;
    } campi[] = {
        {1, "$"},
        {2, "1  "},
        {50, "150321"},
        {56, "150321"},
        {62, "12    "},
        {68, "ELE"},
        {71, blanks("12/A", 14)},
        {88, "2   "},
        {92, blanks("215.76", 12)},
        {104, "2011" + blanks("208", 12) + blanks("45.76", 12) + "501 "},
        {136, "2040" + blanks("2", 12) + blanks("0", 12) + "1   "},
        {168, "2040" + blanks("-40", 12) + blanks("0", 12) + "1   "},
        {264, "0"},
        {265, blanks("IT01234567890_00017.xml", 25)},
        {290, "03-15-2021"},
        {300, "00 0 "},
        {305, "09876543210"},
        {316, blanks("BNCLCU80A01H501X", 16)},
        {366, blanks("CORSO CAVOUR 10", 26) + "70121" + blanks("BARI", 24) + "BA" + "000000000"},
    };
    for (const auto& c : campi) {
        SCOPED_TRACE(c.posizione);
        EXPECT_EQ(r.substr(static_cast<std::size_t>(c.posizione - 1), c.atteso.size()), c.atteso);
    }
    EXPECT_EQ(r.substr(431), std::string(169, '\0'));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

}  // namespace

// The working year and the archive of imported invoices on a failing disk: a file that could not be
// looked at is never taken for a missing one, and the working-year file is never left half made.
namespace {

using testing_support::Ambiente;

// The whole file, ten characters, in the form that the window itself writes.
const std::string anno2021 = "2021      ";

// Each look at an entry that the window's opening makes fails in turn (EIO, as a damaged disk fails
// a stat): the working-year file is never made again over the one there ("2021" never becomes
// "2019"), and the root stays as it was. The window opens in 2021, or it does not open, after a
// box that names the file; so does a read of the year that fails.
TEST(AnnoGestioneSulDisco, EveryLookOrReadThatFailsLeavesTheWorkingYearAsItWas) {
    // A trial in two steps: prepara makes the files and esegui opens the window with the plan of
    // faults. The helper repeats both with another look failing each time, and verifica then
    // compares the root with its snapshot.
    testing_support::Prova prova;
    prova.prepara = [](Ambiente& a) {
        cu_fixture::avvia(a);
        a.scrivi(annoGestione, anno2021);
    };
    prova.esegui = [](Ambiente& a, const platform::FaultPlan& piano) {
        // More answers than an opening may need, so that a box always finds one; how many were
        // shown is not checked at this point.
        for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);
        einvoice::confel w(a.m);
        auto& d = a.desktop.open(w);
        // A failing look does not have to stop the opening. If the window does open, it must have
        // read 2021 and not fallen back to the 2019 of a new file.
        if (w.loaded()) {
            EXPECT_EQ(d.box("Text3").text(), "2021");
            EXPECT_EQ(a.m.anno, "2021");
            return;
        }
        EXPECT_NE(piano.failLookAt + piano.failReadAt, 0) << "the window opens when nothing fails";
        ASSERT_FALSE(a.desktop.boxes().empty());
        EXPECT_NE(a.desktop.boxes().front().text.find("D:\\WVREL\\ANNOGEST.DAT"), std::string::npos)
            << a.desktop.boxes().front().text;
        EXPECT_EQ(a.m.anno, "2020") << "the tax year comes back";
    };
    auto verifica = [](Ambiente& a, const platform::FaultPlan&, const testing_support::Istantanea& prima,
                       const testing_support::Istantanea&) {
        EXPECT_EQ(a.leggi(annoGestione), anno2021);
        EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
    };
    // The number of looks that were made to fail. The lower bound keeps the test from passing
    // without having tried anything.
    EXPECT_GE(testing_support::ogniSguardoFallisce(prova, verifica), 3);
    // The failing read is tried by hand with the same two steps. Here the window must show exactly
    // one box. The plan is taken away before the checks, because they read the file themselves.
    for (int k : {1}) {
        SCOPED_TRACE("read " + std::to_string(k));
        Ambiente a;
        prova.prepara(a);
        const auto prima = testing_support::istantanea(a.root.path());
        platform::FaultPlan piano{.failReadAt = k};
        a.files.injectFaults(&piano);
        prova.esegui(a, piano);
        a.files.injectFaults(nullptr);
        EXPECT_EQ(a.desktop.boxes().size(), 1u);
        verifica(a, piano, prima, prima);
    }
}

// A missing working-year file is made whole or not at all: each call of its making that changes the
// disk fails in turn (the root as before, a box naming the file, the window closed) or kills the
// run (the file missing, or whole); the next opening then works with a whole file.
TEST(AnnoGestioneSulDisco, AMissingWorkingYearFileIsMadeWholeOrNotAtAll) {
    testing_support::Prova prova;
    // The folder is there and the file is not, so the calls made to fail are those that make the
    // file, not the folder.
    prova.prepara = [](Ambiente& a) {
        cu_fixture::avvia(a);
        a.cartella("D:\\WVREL");
    };
    prova.esegui = [](Ambiente& a, const platform::FaultPlan& piano) {
        a.desktop.answer(ui::mb::OK);
        einvoice::confel w(a.m);
        a.desktop.open(w);
        // Here no failure may be passed over: the window opens only if nothing fails, and
        // otherwise closes after a single box.
        EXPECT_EQ(w.loaded(), piano.failAt == 0);
        EXPECT_EQ(a.desktop.boxes().size(), piano.failAt == 0 ? 0u : 1u);
        if (piano.failAt != 0 && !a.desktop.boxes().empty()) {
            // A search from the end that may match only at 0 asks whether the text begins with
            // these words; what follows them is left free.
            EXPECT_EQ(a.desktop.boxes()[0].text.rfind(
                          "Errore tipo  57 nella creazione del file D:\\WVREL\\ANNOGEST.DAT", 0),
                      0u)
                << a.desktop.boxes()[0].text;
        }
    };
    const int chiamate = testing_support::ogniChiamataFallisce(
        prova, [](Ambiente& a, const platform::FaultPlan& piano, const testing_support::Istantanea& prima,
                  const testing_support::Istantanea&) {
            SCOPED_TRACE("call " + std::to_string(piano.failAt));
            EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
        });
    // With fewer calls the file would not be going through a work file that is flushed before it
    // takes its name, and a run cut short could leave it half made.
    EXPECT_GE(chiamate, 4) << "the work file, its write, its flush, its name";
    // The number of calls found above is used again, so that the run is killed once at each of
    // them.
    for (int k = 1; k <= chiamate; ++k) {
        SCOPED_TRACE("killed at call " + std::to_string(k));
        Ambiente a;
        prova.prepara(a);
        ASSERT_TRUE(testing_support::uccisoAllaChiamata(
            a,
            [](Ambiente& b) {
                einvoice::confel w(b.m);
                b.desktop.open(w);
            },
            k));
        // Both states are good, no file or the whole ten characters; a shorter file would be a
        // year half written.
        const std::string dopo = a.esiste(annoGestione) ? a.leggi(annoGestione) : "<missing>";
        EXPECT_TRUE(dopo == "<missing>" || dopo == "2019      ") << "\"" << dopo << "\"";
        // A second opening on the same files shows that nothing left by the killed run gets in the
        // way.
        einvoice::confel w(a.m);
        auto& d = a.desktop.open(w);
        EXPECT_TRUE(w.loaded());
        EXPECT_EQ(d.box("Text3").text(), "2019");
        EXPECT_EQ(a.leggi(annoGestione), "2019      ");
    }
}

// The working-year file takes its name but its folder's flush fails, and the taking back of the
// name fails too: beside the creation's box, a second one says that the creation could not be
// undone and names the file, which is left.
TEST(AnnoGestioneSulDisco, AWorkingYearFileThatCannotBeTakenBackIsNamed) {
    // Used twice, so that the run that counts the calls and the run that fails start from the same
    // files and make the same calls.
    auto prepara = [](Ambiente& a) {
        cu_fixture::avvia(a);
        a.cartella("D:\\WVREL");
    };
    int chiamate = 0;
    {
        Ambiente a;
        prepara(a);
        // A plan without a failure only counts the calls that change the disk. The last of them is
        // the one to make fail in the second run.
        platform::FaultPlan conta;
        a.files.injectFaults(&conta);
        einvoice::confel w(a.m);
        a.desktop.open(w);
        a.files.injectFaults(nullptr);
        ASSERT_TRUE(w.loaded());
        chiamate = conta.calls;
    }
    Ambiente a;
    prepara(a);
    // The call after the last one does not exist in a run that goes well. It is made only to take
    // the name back, and failing it as well leaves the file in place.
    platform::FaultPlan piano{.failAt = chiamate, .failAlsoAt = chiamate + 1};
    a.files.injectFaults(&piano);
    a.desktop.answer(ui::mb::OK);
    a.desktop.answer(ui::mb::OK);
    einvoice::confel w(a.m);
    a.desktop.open(w);
    a.files.injectFaults(nullptr);
    EXPECT_FALSE(w.loaded());
    ASSERT_EQ(a.desktop.boxes().size(), 2u);
    EXPECT_EQ(a.desktop.boxes()[0].text.rfind("Errore tipo  57 nella creazione del file " + annoGestione, 0),
              0u)
        << a.desktop.boxes()[0].text;
    EXPECT_EQ(a.desktop.boxes()[1].text,
              "Errore tipo  57: impossibile annullare la creazione del file " + annoGestione);
    // The file that is left is whole, since its bytes were written before it took its name.
    EXPECT_EQ(a.leggi(annoGestione), "2019      ");
}

// Each look at an entry that the posting makes fails in turn: the company's archive keeps its three
// invoices. The invoice is posted as protocol 4, or refused with the record layer's box and the
// import's own, every file as it was.
TEST_F(ImportaTest, EveryLookOfThePostingThatFailsKeepsTheInvoicesOfTheArchive) {
    const std::string tre = importata("a.xml") + importata("b.xml") + importata("c.xml");
    const std::string rifiuto =
        "Impossibile registrare nell'archivio D:\\VREL\\vrcontab\\12\\FATTELE12.021!\r\nIl documento non e' "
        "stato importato";
    int sguardi = 0;
    // Round 0 fails nothing and counts the looks; the rounds after it fail one look each. The
    // condition lets round 0 in by itself, because the count is still zero then.
    for (int k = 0; k == 0 || k <= sguardi; ++k) {
        SCOPED_TRACE("look " + std::to_string(k));
        // Written again in each round, since a round that posts its invoice leaves a fourth
        // record.
        a.scrivi(archivioFatture, tre);
        seleziona(Fattura{});
        completa();
        const auto prima = albero(a.root.path());
        const std::size_t primo = a.desktop.boxes().size();
        // Two answers cover the worst round, the record layer's box and the refusal. A round that
        // posts the invoice shows just one box.
        a.desktop.answer(ui::mb::OK);
        a.desktop.answer(ui::mb::OK);
        platform::FaultPlan piano{.failLookAt = k};
        a.files.injectFaults(&piano);
        d->click("Command1");
        a.files.injectFaults(nullptr);
        // Only the round without a failure gives the true number, as a look that fails may cut the
        // posting short.
        if (k == 0) sguardi = piano.looks;
        const std::vector<std::string> t = testiDa(primo);
        const std::string archivio = a.leggi(archivioFatture);
        // Checked before the comparison: an archive made anew would be shorter than the three
        // invoices that were in it.
        ASSERT_GE(archivio.size(), tre.size());
        EXPECT_EQ(archivio.substr(0, tre.size()), tre);
        // A longer archive means the invoice was posted, so there must be the success box and
        // nothing else. With the same length it was refused, and no file may have changed.
        if (archivio.size() > tre.size()) {
            EXPECT_EQ(archivio.substr(tre.size()).substr(264, 25), blanks("fattura.xml", 25));
            EXPECT_EQ(t, std::vector<std::string>{"Documento correttamente importato, protocollo n. 4"});
        } else {
            // The round without a failure has to post the invoice.
            EXPECT_NE(k, 0);
            EXPECT_EQ(albero(a.root.path()), prima);
            ASSERT_EQ(t.size(), 2u);
            // The open's look, or the look at the open archive's length.
            EXPECT_TRUE(t[0].rfind("Errore tipo  57 nell'apertura del  file binario" + archivioFatture, 0) ==
                            0 ||
                        t[0].rfind("Errore tipo  57 nel controllo del file " + archivioFatture, 0) == 0)
                << t[0];
            EXPECT_EQ(t[1], rifiuto);
        }
    }
    // Makes sure that the posting did look at the disk several times and that the loop has tried
    // those failures.
    EXPECT_GE(sguardi, 3);
}

}  // namespace
