// The import of the agent's data from a sister product's company archive into the first
// frontispiece page: the name split, the role code, the company list, and what each product fills.

#include "frontispiece/prelevaDatiDitta.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frontespizio.h"
#include "frontispiece/bascu.h"
#include "ui/keys.h"

namespace {

using namespace frontespizio_test;

// The company archives, as README.md names them.
std::string paghe(int n) {
    // The number appears without leading zeros in both the folder and the file name, so company 45
    // of the payroll product is `45\DITTA45.020`.
    return "D:\\vrel\\vrpaghe\\" + std::to_string(n) + "\\DITTA" + std::to_string(n) + ".020";
}
std::string contab(int n) {
    return "D:\\vrel\\vrcontab\\" + std::to_string(n) + "\\AZIENDA" + std::to_string(n) + ".020";
}

std::string rec600(std::vector<Pezzo> pezzi) {
    return payees_test::record(std::move(pezzi), 600);
}

// Record 1 of a company: in use, its type character and name, and the rest of its data.
std::string azienda(const std::string& tipo, const std::string& nome, std::vector<Pezzo> altri = {}) {
    // The "$" at position 1 marks the company as in use; the list test blanks it to get a free
    // record. The name has positions 3 to 36, 34 characters, because the address in `datiComuni`
    // starts at 37.
    std::vector<Pezzo> pezzi{{1, "$"}, {2, tipo}, {3, nome}};
    pezzi.insert(pezzi.end(), altri.begin(), altri.end());
    return rec600(std::move(pezzi));
}

// A legal representative's record; the role is the character of that code at position 177.
std::string rappresentante(const std::string& cf, const std::string& cognome, const std::string& nome,
                           int carica) {
    // The role is stored as one raw byte, not as digits: role 7 is the byte of value 7. The codice
    // fiscale fills 14 to 29 and the surname 30 to 53, so a value longer than 16 or 24 characters
    // would run into its neighbour.
    return rec600({{14, cf}, {30, cognome}, {54, nome}, {177, std::string(1, static_cast<char>(carica))}});
}

// A company archive: record 1, and the representative at record k.
std::string archivio(const std::string& record1, int k = 0, const std::string& rapp = "") {
    // `k` must be 0 or at least 2, since k - 2 is converted to an unsigned size. With k = 7 the
    // 600 characters of record 1 are followed by 5 * 600 blanks, so the representative starts at
    // byte 3601, the first of record 7.
    if (k == 0) return record1;
    return record1 + std::string(600 * static_cast<std::size_t>(k - 2), ' ') + rapp;
}

// The company data of both kinds of product, each at its own positions.
const std::vector<Pezzo> datiComuni = {
    {37, "VIA GARIBALDI 5"},   {61, "10121"},        {66, "TORINO"},       {82, "TO"},
    {134, "RSSMRA80A01H501U"}, {150, "12345678903"}, {260, "amm@ditta.it"}};
std::vector<Pezzo> datiPaghe() {
    auto p = datiComuni;
    p.push_back({224, "999999"});  // the accounting ATECO position, not read by the payroll import
    p.push_back({238, "620100"});
    p.push_back({295, "011234567"});
    return p;
}
// The value for box 7 at 236 lies across the payroll ATECO position 238. Reading this archive with
// the payroll layout would put "987654" in box 27 instead of "692000", so a mix-up of the two
// layouts shows at once.
std::vector<Pezzo> datiContabilita() {
    auto p = datiComuni;
    p.push_back({224, "692000"});
    p.push_back({236, "029876543"});
    return p;
}

TEST(SeparaCognomeNome, SplitsAtTheFirstDashOrAtABlankFromPositionFour) {
    struct Caso {
        std::string nome, cognome, nomeProprio;
    };
    // The name is scanned over its first 24 positions and the separator itself is dropped. "DE
    // LUCA ANNA" passes over the blank at 3 and splits at the one at 8. Without a separator the
    // cut falls after 24, which leaves 10 of the 34 characters for the second part. "A B" is
    // padded before the call, so it splits at the padding blank at 4 and the second part is blank.
    const Caso casi[] = {
        {"ROSSI MARIO", "ROSSI", "MARIO"},
        {"DE LUCA ANNA", "DE LUCA", "ANNA"},  // the blank at 3 does not split
        {"LO BUE ANNA", "LO BUE", "ANNA"},
        {"ROSSI-BIANCHI MARIA", "ROSSI", "BIANCHI MARIA"},
        {"-ROSSI", "", "ROSSI"},  // a dash splits from position 1
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567", "ABCDEFGHIJKLMNOPQRSTUVWX", "YZ01234567"},
        {"ABCDEFGHIJKLMNOPQRSTUVW ANNA", "ABCDEFGHIJKLMNOPQRSTUVW", "ANNA"},     // a blank at 24
        {"ABCDEFGHIJKLMNOPQRSTUVWX-ANNA", "ABCDEFGHIJKLMNOPQRSTUVWX", "-ANNA"},  // 25 is not examined
        {"A B", "A B", ""},
        {"", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const CognomeNome s = separaCognomeNome(blanks(c.nome, 34));
        EXPECT_EQ(s.cognome, blanks(c.cognome, 24));
        EXPECT_EQ(s.nome, blanks(c.nomeProprio, 24));
    }
}

TEST(CodiceCarica, IsTheRoleNumberOfTheCharacterInTwoDigits) {
    struct Caso {
        int codice;
        std::string atteso;
    };
    // Only values 1 to 99 fit two digits and give a code, with a leading zero below 10. Both ends
    // are covered: 0 and 100 give an empty string, as does 255, which also shows that the byte is
    // read as unsigned.
    const Caso casi[] = {{7, "07"},  {1, "01"}, {10, "10"}, {12, "12"},
                         {99, "99"}, {0, ""},   {100, ""},  {255, ""}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(codiceCarica(rappresentante("", "", "", c.codice)), c.atteso);
    }
    EXPECT_EQ(codiceCarica(std::string(176, ' ')), "") << "a record that ends before the role";
    EXPECT_EQ(codiceCarica(std::string(177, ' ')), "32") << "a blank is the character of code 32";
}

TEST(RigaDitta, IsTheNumberInThreeABlankAndTheNameAsStored) {
    // The row is 38 characters: three for the number, one blank and the 34 of the name. "ROSSI
    // MARIO" has 11, hence 23 blanks after it. The name is not trimmed, so " X" keeps its leading
    // blank and the row reads "123  X".
    EXPECT_EQ(rigaDitta(7, azienda("D", "ROSSI MARIO")), "7   ROSSI MARIO" + std::string(23, ' '));
    EXPECT_EQ(rigaDitta(123, azienda("D", " X")).size(), 38u);
    EXPECT_EQ(rigaDitta(123, azienda("D", " X")), "123  X" + std::string(32, ' '));
}

// Each test starts from CU 7 on disk and opens the page itself with `apri`, so that it can first
// lay out the company archives it needs. `righe` keeps the rows of the list after the modal window
// has gone.
struct PrelevaTest : PaginaTest {
    ui::Driver* d = nullptr;
    std::vector<std::string> righe;
    void SetUp() override {
        avvia(a);
        a.scrivi(dcuDat, "$7");
        // The table record holds typology "2" while field 4 of the front page record holds "3".
        // The difference lets the tests tell whether box 4 was filled from the table or from the
        // field array.
        scriviCU(a, 7, pieno(), tabella("2", "50", "50"));
    }
    void apri() { d = &a.desktop.open(finestra<bascu>()); }
    void procedura(const std::string& codice) { sostituisci(*d, "Tx", 24, codice); }
    // Imports the company on line i of the list.
    void preleva(int i) {
        // The script must be registered before the click on Command4, because the click shows the
        // modal list and returns only when it has closed. The index counts list rows from 0, not
        // company numbers.
        a.desktop.onModal("scrol", [this, i](ui::Driver& s) {
            righe = s.as<ui::ListBox>("List1").items();
            s.choose(s.as<ui::ListBox>("List1"), i);
            s.click("Command3");
        });
        d->click("Command4");
    }
    std::string box(int i) { return d->box("Tx", i).text(); }
};

TEST_F(PrelevaTest, WithoutAProductInBoxTwentyFourNothingOpens) {
    // A readable payroll company exists, so an unopened list can only come from the code in box
    // 24. Codes 1, 2 and 3 are the ones the other tests import with; "0" and "4" lie just outside
    // them.
    a.scrivi(paghe(1), azienda("D", "ROSSI MARIO"));
    apri();
    for (const char* codice : {"", "0", "4", "A"}) {
        SCOPED_TRACE(codice);
        procedura(codice);
        d->click("Command4");  // a pick list shown here would fail the test: it has no script
        EXPECT_EQ(box(5), blanks("ALFA BETA SRL", 24));
        EXPECT_EQ(box(0), "12 ");
    }
    for (const auto& nome : a.desktop.shown()) EXPECT_NE(nome, "scrol");
}

TEST_F(PrelevaTest, TheListHoldsTheCompaniesInUseInOrderOfNumber) {
    // Company 12 is written before 3, and as text "12" would also sort before "3"; only a numeric
    // order gives the expected 3, 12. The remaining entries must be left out: a free record, a
    // number above 999, which the three-character column cannot hold, and an empty folder.
    a.scrivi(paghe(12), azienda("\x01", "BETA SPA"));
    a.scrivi(paghe(3), azienda("D", "ROSSI MARIO"));
    // Dropping the "$" and putting a blank in its place keeps the record at 600 characters, so it
    // is left out for being free and not for its length.
    a.scrivi(paghe(5), " " + azienda("D", "LIBERA").substr(1));
    a.scrivi(paghe(1000), azienda("D", "OLTRE IL 999"));
    a.cartella("D:\\vrel\\vrpaghe\\8");  // a folder without its file
    apri();
    procedura("1");
    a.desktop.onModal("scrol", [this](ui::Driver& s) {
        righe = s.as<ui::ListBox>("List1").items();
        s.click("Command1");
    });
    d->click("Command4");
    const std::vector<std::string> attese = {"3   " + blanks("ROSSI MARIO", 34),
                                             "12  " + blanks("BETA SPA", 34)};
    EXPECT_EQ(righe, attese);
    EXPECT_EQ(box(5), blanks("ALFA BETA SRL", 24)) << "cancelled: the page is unchanged";
    EXPECT_EQ(box(0), "12 ");
    // The scan has to close the archive it reads on channel 2, even when the user then cancels.
    EXPECT_FALSE(a.m.file[2]);
    EXPECT_FALSE(a.esiste("D:\\vrel\\vrpaghe\\8\\DITTA8.020"));
}

TEST_F(PrelevaTest, APayrollIndividualFillsTheAgentAndKeepsTheRepresentativeOfTheFieldArray) {
    // For type "D" the payroll import does not read record 7. Its contents are recognisable on
    // purpose: had they been read, boxes 9, 12 and 13 would show them in place of the loaded
    // representative.
    a.scrivi(paghe(45), archivio(azienda("D", "ROSSI MARIO", datiPaghe()), 7,
                                 rappresentante("XXXXXXXXXXXXXXXX", "NON", "LETTO", 3)));
    apri();
    d->typeInto("Tx", 12, "DIGITATO");  // typed, not saved: the import shows the field array again
    procedura("1");
    preleva(0);
    struct Caso {
        int box;
        std::string testo;
    };
    // Box 3 takes the codice fiscale at 134 because the type is "D"; other types take the VAT
    // number at 150. The company number goes to boxes 0 and 25, while box 44, which the accounting
    // import fills, is blank. Box 27 shows 620100 from position 238 and not the 999999 at 224.
    const Caso casi[] = {
        {0, "45"},
        {1, "0"},
        {2, "D"},
        {3, "RSSMRA80A01H501U"},
        {4, "2"},  // the CU's archive typology
        {5, blanks("ROSSI", 24)},
        {6, blanks("MARIO", 24)},
        {7, blanks("011234567", 12)},
        {8, blanks("amm@ditta.it", 35)},
        {9, "RSSMRA80A01H501U"},  // 9 to 13 as loaded
        {10, "01"},
        {12, blanks("ROSSI", 24)},
        {13, blanks("MARIO", 24)},
        {14, "5   "},
        {24, "1"},
        {25, "45"},
        {27, "620100"},
        {28, blanks("TORINO", 24)},
        {29, "TO"},
        {30, "10121"},
        {31, blanks("VIA GARIBALDI 5", 24)},
        {44, "   "},
        {45, "CFSTRAORDINARI01"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ")");
        EXPECT_EQ(box(c.box), c.testo);
    }
    // After the import the two 24-character parts are joined directly, 48 characters in all; on
    // loading, a blank stands between them, as the test of the unreadable company expects.
    EXPECT_EQ(d->box("Text1").text(), blanks("ROSSI", 24) + blanks("MARIO", 24));
    EXPECT_TRUE(a.desktop.boxes().empty()) << "a valid codice fiscale says nothing";
    EXPECT_FALSE(a.m.file[2]);
    EXPECT_EQ(record(a, 7), pieno()) << "the import writes nothing";

    // Saved: the imported fields at their positions.
    a.desktop.expect("Memorizzazione effettuata", "rp2020");
    d->click("conferma");
    std::string atteso = pieno();
    // These pieces are laid over the old record and do not overlap, so their order does not
    // matter. The stored widths are fixed: box 25 shows "45" but is saved as "45 ". The 745 blanks
    // from 456 reach position 1200.
    for (const Pezzo& p : std::vector<Pezzo>{{2, "0"},
                                             {3, "D"},
                                             {4, "RSSMRA80A01H501U"},
                                             {20, "2"},
                                             {21, blanks("ROSSI", 24)},
                                             {45, blanks("MARIO", 24)},
                                             {69, blanks("011234567", 12)},
                                             {81, blanks("amm@ditta.it", 35)},
                                             {202, "X"},
                                             {205, "9 "},
                                             {233, "1"},
                                             {234, "45 "},
                                             {245, "620100"},
                                             {251, blanks("TORINO", 24)},
                                             {275, "TO"},
                                             {277, "10121"},
                                             {282, blanks("VIA GARIBALDI 5", 24)},
                                             {388, blanks("PROT1234", 17)},
                                             {411, "   "},
                                             {456, std::string(745, ' ')},
                                             {193, "0   0   "}})  // the save recounts
        atteso = con(atteso, p.posizione, p.testo);
    EXPECT_EQ(record(a, 7), atteso);
}

TEST_F(PrelevaTest, APayrollCompanyTakesItsVatNumberAndItsRepresentative) {
    a.scrivi("D:\\vrel\\vrmarittimi\\7\\DITTA7.020",
             archivio(azienda("\x01", "ALFA BETA SRL", datiPaghe()), 7,
                      rappresentante("VRDGPP70A01F205X", "VERDI", "GIUSEPPE", 7)));
    apri();
    procedura("2");
    preleva(0);
    EXPECT_EQ(box(2), "S");
    EXPECT_EQ(box(3), "12345678903     ");
    // The VAT number has 11 digits and is padded to the 16 characters of the field it shares with
    // the codice fiscale. The name below is not split: as an individual's it would have been cut
    // at the blank at 5 into "ALFA" and "BETA SRL".
    EXPECT_EQ(box(5), blanks("ALFA BETA SRL", 24));
    EXPECT_EQ(box(6), std::string(24, ' '));
    EXPECT_EQ(box(9), "VRDGPP70A01F205X");
    EXPECT_EQ(box(10), "07");
    EXPECT_EQ(box(12), blanks("VERDI", 24));
    EXPECT_EQ(box(13), blanks("GIUSEPPE", 24));
    EXPECT_EQ(box(11), "98765432109") << "not imported";
    EXPECT_EQ(box(24), "2");
    EXPECT_EQ(box(25), "7");
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(PrelevaTest, AWrongCodeOfAPayrollCompanyIsReportedAndTheImportGoesOn) {
    struct Caso {
        std::string tipo;
        std::vector<Pezzo> codici;
        std::string avviso, box3;
    };
    // The three cases are a wrong check letter, a wrong check digit and a VAT number one digit
    // short. For 1234567890 the odd places add up to 25 and the doubled even ones to 22, together
    // 47, so the check digit is 3.
    const Caso casi[] = {
        {"D", {{134, "RSSMRA80A01H501X"}}, "Codice errato: il cin e'   U", "RSSMRA80A01H501X"},
        {"\x01", {{150, "12345678900"}}, "Codice errato: il cin e'    3", "12345678900     "},
        {"\x01", {{150, "1234567890 "}}, "Codice FORMALMENTE errato", "1234567890      "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.avviso);
        auto dati = datiPaghe();
        // The wrong code is appended after the valid one at the same position and replaces it, so
        // the order of insertion matters.
        dati.insert(dati.end(), c.codici.begin(), c.codici.end());
        a.scrivi(paghe(9), archivio(azienda(c.tipo, "CONTROLLATA", dati), 7, rappresentante("", "", "", 0)));
        apri();
        procedura("1");
        a.desktop.expect(c.avviso, "rp2020");
        preleva(0);
        // The focus goes to the box with the wrong code, yet the value stays as imported and the
        // other boxes are filled.
        EXPECT_EQ(d->form().activeControl(), &d->box("Tx", 3));
        EXPECT_EQ(box(3), c.box3);
        EXPECT_EQ(box(5), blanks("CONTROLLATA", 24));
    }
}

TEST_F(PrelevaTest, AnAccountingImportTakesItsOwnPositionsAndKeepsFieldsFourAndTwentyFive) {
    // The accounting archive keeps the representative in record 10, where payroll has record 7. In
    // the name, the blank at 3 is passed over and the one at 7 splits.
    a.scrivi(contab(45), archivio(azienda("D", "LO BUE ANNA", datiContabilita()), 10,
                                  rappresentante("LBUNNA80A41H501X", "LO BUE", "CARLO", 12)));
    apri();
    procedura("3");
    preleva(0);
    EXPECT_EQ(box(0), "45");
    EXPECT_EQ(box(44), "45");
    EXPECT_EQ(box(24), "3");
    EXPECT_EQ(box(4), "3") << "as the field array holds it";
    EXPECT_EQ(box(25), "12 ");
    EXPECT_EQ(box(5), blanks("LO BUE", 24));
    EXPECT_EQ(box(6), blanks("ANNA", 24));
    EXPECT_EQ(box(7), blanks("029876543", 12));
    EXPECT_EQ(box(27), "692000");
    EXPECT_EQ(box(9), "LBUNNA80A41H501X") << "the accounting product has a representative for both types";
    EXPECT_EQ(box(10), "12");
    EXPECT_EQ(box(12), blanks("LO BUE", 24));
    EXPECT_TRUE(a.desktop.boxes().empty()) << "the accounting import checks nothing";
}

TEST_F(PrelevaTest, EachPayrollImportShowsTheArchiveTypology) {
    a.scrivi(paghe(4), azienda("D", "ROSSI MARIO", datiPaghe()));
    a.scrivi(contab(4),
             archivio(azienda("D", "ROSSI MARIO", datiContabilita()), 10, rappresentante("", "", "", 0)));
    apri();
    // The accounting import in the middle keeps field 4 as it finds it, and the payroll import
    // before it has left "2" there. Without that earlier import it would be "3", as the previous
    // test expects.
    for (const char* codice : {"1", "3", "1"}) {
        SCOPED_TRACE(codice);
        procedura(codice);
        preleva(0);
        EXPECT_EQ(box(4), "2");
    }
    // The empty role comes from the accounting import; the payroll import after it is of type "D"
    // and leaves the representative alone.
    EXPECT_EQ(box(10), "") << "role 0: no role";
}

TEST_F(PrelevaTest, ACompanyThatCannotBeReadAfterTheChoiceImportsNothing) {
    a.scrivi(paghe(12), azienda("D", "ROSSI MARIO", datiPaghe()));
    apri();
    procedura("1");
    // The company's file goes between the scan and the choice.
    a.desktop.onModal("scrol", [this](ui::Driver& s) {
        std::filesystem::path host;
        // The file is removed inside the script, after the scan has listed the company and before
        // the choice is confirmed, so only the second reading fails.
        ASSERT_FALSE(a.files.map(paghe(12), host));
        std::filesystem::remove(host);
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    a.desktop.expect("Impossibile leggere i dati della ditta 12: nessun dato prelevato", "rp2020");
    d->click("Command4");
    EXPECT_EQ(box(0), "12 ");
    EXPECT_EQ(box(5), blanks("ALFA BETA SRL", 24));
    EXPECT_EQ(d->box("Text1").text(), blanks("ALFA BETA SRL", 24) + " " + blanks("DIVISIONE", 24));
    EXPECT_FALSE(a.esiste(paghe(12))) << "the open created no file in the sister product's folder";
}

TEST_F(PrelevaTest, AConfirmationWithoutALineCreatesNoFileInTheSisterProduct) {
    a.scrivi(paghe(12), azienda("D", "ROSSI MARIO", datiPaghe()));
    apri();
    procedura("1");
    // A line chosen, then cancelled: `scelta` is left blank.
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command1");
    });
    d->click("Command4");
    // Then confirmed without a click: the list asks for a line, and the close box leaves it.
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.click("Command3");
        s.closeBox();
    });
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    d->click("Command4");
    // A blank choice taken as a number would be company 0, and opening its archive for writing
    // would leave this file behind.
    EXPECT_FALSE(a.esiste("D:\\vrel\\vrpaghe\\0\\DITTA0.020"));
    EXPECT_EQ(box(5), blanks("ALFA BETA SRL", 24));
}

TEST_F(PrelevaTest, TheCompanyImportedBeforeIsNeverImportedAgainWithoutAChoice) {
    a.scrivi(paghe(12), azienda("D", "ROSSI MARIO", datiPaghe()));
    apri();
    procedura("1");
    preleva(0);
    ASSERT_EQ(box(0), "12");
    sostituisci(*d, "Tx", 5, "CORRETTO");
    // Boxes 0 and 5 are edited after the first import, so a second import of company 12 would be
    // visible as "12" and "ROSSI".
    sostituisci(*d, "Tx", 0, "5");
    // The list again, confirmed without a click, then closed: nothing is imported.
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        // The list opens with no choice carried over from the previous time, so Command3 has
        // nothing to confirm and must leave the window loaded.
        EXPECT_EQ(s.box("Text1").text(), "");
        s.click("Command3");
        EXPECT_TRUE(s.form().loaded());
        s.closeBox();
    });
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    d->click("Command4");
    EXPECT_EQ(box(0), "5");
    EXPECT_EQ(box(5), "CORRETTO");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(PrelevaTest, AnImportShowsBoxFortyFiveAsLastLoaded) {
    a.scrivi(paghe(2), azienda("D", "ROSSI MARIO", datiPaghe()));
    apri();
    d->typeInto("Tx", 45, "MODIFICATO");
    procedura("1");
    preleva(0);
    EXPECT_EQ(box(45), "CFSTRAORDINARI01");
    // Leaving the page without "conferma" keeps the record on disk; only the counts are recounted.
    d->focus(d->box("Tx", 5));
    d->key(ui::key::Escape);
    // Leaving with Escape still rewrites the counts at 193 and blanks the tail from 456, but
    // "MODIFICATO" and the imported fields do not reach the disk.
    EXPECT_EQ(record(a, 7), con(con(pieno(), 193, "0   0   "), 456, std::string(745, ' ')));
}

}  // namespace
