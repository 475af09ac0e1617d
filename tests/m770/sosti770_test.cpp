// The withholding-agent page of the Modello 770 frontispiece through the scripted desktop: the
// opening on a new CU and on a saved one, the save with its reload, the combos, "Preleva dati
// Sostituto", the two choosers, the refusals, and the way in from the Modello 770 menu.

#include "m770/sosti770.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/registro.h"
#include "frontespizio770.h"
#include "guasti.h"
#include "letture_guaste.h"
#include "shell/men770.h"
#include "ui/keys.h"

namespace {

using namespace m770_test;

// Record 1 of the CU: a natural person with a representative and an intermediary, blanks after
// position 455 as the CU frontispiece pages leave it.
std::string record1Cu() {
    return frontespizio({{1, "$"},
                         {2, "0"},
                         {3, "S"},
                         {4, "12345678903"},
                         {21, "ALFA BETA SRL"},
                         {45, "DIVISIONE"},
                         {69, "0612345678"},
                         {81, "info@alfa.it"},
                         {132, "01"},
                         {145, "ROSSI"},
                         {169, "MARIO"},
                         {207, "BNCLCU75M52F205X"},
                         {245, "620100"},
                         {330, "3339876543"},
                         {430, "AB"}});
}

struct Sosti770Test : Test770 {
    ui::Driver& apri() { return a.desktop.open(finestra<sosti770>()); }
    void cu(const std::string& r1, const std::string& resto = tabella14) { scriviCU(a, 7, r1, resto); }
};

TEST_F(Sosti770Test, ANewCUOpensBlankAndItsFirstSaveWritesRecordThree) {
    cu(record1Cu());
    ui::Driver& d = apri();
    EXPECT_TRUE(a.desktop.boxes().empty()) << "record 3 past the end of the file is no error";
    EXPECT_EQ(d.form().caption(), "Frontespizio Mod. 770 - Dati sostituto");
    struct Caso {
        int box;
        std::string testo;
    };
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 1)) << "trimmed on entering";
    const Caso aperti[] = {{2, "  "},
                           {3, "  "},
                           {4, blanks("ALFA BETA SRL", 24)},
                           {6, blanks("12345678903", 16)},
                           {7, std::string(24, ' ')},
                           {9, std::string(8, ' ')},
                           {13, "620100"},
                           {15, "  "},
                           {16, std::string(16, ' ')},
                           {17, " "}};
    for (const Caso& c : aperti) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ")");
        EXPECT_EQ(d.box("Tx", c.box).text(), c.testo);
        // The birth date's box takes a date typed with separators; its field keeps eight digits.
        EXPECT_EQ(d.box("Tx", c.box).maxLength(), c.box == 9 ? 10 : static_cast<int>(c.testo.size()));
    }
    // Each combo shows the text of the code its box holds: none for a blank one; the legal nature
    // that is blank is the table's "Nessun dato".
    EXPECT_EQ(d.as<ui::ComboBox>("Combo1").text(), "");
    EXPECT_EQ(d.as<ui::ComboBox>("Combo2").text(), "");
    EXPECT_EQ(d.as<ui::ComboBox>("Combo4").text(), "");
    EXPECT_EQ(d.box("carica").text(), "Nessun dato");
    EXPECT_EQ(a.m.denominazione, "ALFA BETA SRL DIVISIONE");  // without the fields' padding

    d.choose(d.as<ui::ComboBox>("Combo1"), 1);
    d.typeInto("Tx", 7, "  ab");
    d.typeInto("Tx", 8, " a");  // two characters wide: "  ab" cannot be typed in; a province in capitals
    sostituisci(d, "Tx", 11, "06 999");
    d.typeInto("Tx", 16, "  CFSTRAORD");
    confermaESuccesso();
    d.click("conferma");

    const std::string fcu = a.leggi(file("FCU", 7));
    ASSERT_EQ(fcu.size(), 3600u);
    EXPECT_EQ(fcu.substr(1200, 1200), tabella14 + std::string(1186, '\0'));
    // Record 3: field 50 at 2, 51 at 3, 52 at 27, 90 at 278, left-aligned; NULs from 442.
    EXPECT_EQ(fcu.substr(2400), record3({{2, "I"}, {3, "ab"}, {27, "A"}, {278, "CFSTRAORD"}}));
    // Record 1: only the telephone (69-80) changed of the 454 field characters, NULs from 456.
    EXPECT_EQ(fcu.substr(0, 1200), record1Da770(con(record1Cu(), 69, blanks("06 999", 12))));
    EXPECT_EQ(a.desktop.boxes().at(1).buttons, ui::mb::OKOnly);
    EXPECT_EQ(a.desktop.boxes().at(1).icon, ui::mb::NoIcon);
}

// A page above this one saved record 3 while it was open: the save reads both records again and
// writes only its own 17 fields over them.
TEST_F(Sosti770Test, TheSaveReadsBothRecordsAgainAndChangesOnlyItsBoxes) {
    const std::string salvato = record3({{2, "C"},
                                         {3, "TORINO"},
                                         {27, "TO"},
                                         {29, "01011970"},
                                         {39, "24"},
                                         {191, "R"},
                                         {270, "RISERV89"},
                                         {363, "RISERVATO97"},
                                         {408, "XX"},
                                         {426, "BNCLCU75M52F205X"}});
    cu(record1Da770(record1Cu()), tabella14 + std::string(1186, '\0') + salvato);
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 7).text(), blanks("TORINO", 24));
    EXPECT_EQ(d.box("Tx", 15).text(), "24");
    EXPECT_EQ(d.as<ui::ComboBox>("Combo1").text(), "Correttiva") << "the text of field 50's code";
    EXPECT_EQ(d.box("carica").text(), "S.N.C.");

    const std::string sopra = con(salvato, 169, "XX");  // quadri ST and SV ticked by the page above
    a.scrivi(file("FCU", 7), record1Da770(record1Cu()) + tabella14 + std::string(1186, '\0') + sopra);
    sostituisci(d, "Tx", 7, "ASTI");
    sostituisci(d, "Tx", 15, "");
    confermaESuccesso();
    d.click("conferma");
    // Fields 105 (408) and 108 (426) and the reserved 75, 89, 97 travel unchanged.
    EXPECT_EQ(record(a, 7, 3), con(con(sopra, 3, blanks("ASTI", 24)), 39, "  "));
    EXPECT_EQ(record(a, 7), record1Da770(record1Cu()));

    // Saving again without editing writes the same records; No writes nothing and shows nothing more.
    const std::string prima = a.leggi(file("FCU", 7));
    confermaESuccesso();
    d.click("conferma");
    EXPECT_EQ(a.leggi(file("FCU", 7)), prima);
    sostituisci(d, "Tx", 5, "LUCA");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    const auto visti = a.desktop.boxes().size();
    d.click("conferma");
    EXPECT_EQ(a.desktop.boxes().size(), visti + 1);
    EXPECT_EQ(a.leggi(file("FCU", 7)), prima);
    EXPECT_EQ(d.box("Tx", 5).text(), blanks("LUCA", 24));
}

TEST_F(Sosti770Test, ACombosEntryPutsItsCodeInTheBoxAndItsTextInTheCombo) {
    cu(record1Cu());
    ui::Driver& d = apri();
    struct Caso {
        const char* combo;
        int voce, box;
        std::string codice, testo;
    };
    const Caso casi[] = {
        {"Combo1", 1, 1, "I", "Integrativa"},
        {"Combo1", 2, 1, "C", "Correttiva"},
        {"Combo2", 1, 10, "F", "Femminile"},
        {"Combo3", 1, 14, "2", "Soggetto in liquidaz"},  // at most 20 characters
        {"Combo3", 3, 14, "4", "Soggetto estinto"},
        {"Combo4", 1, 17, "2", "Periodi successivi a quello di fallimento o messa "},  // at most 50
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.combo) + " " + std::to_string(c.voce));
        auto& combo = d.as<ui::ComboBox>(c.combo);
        d.choose(combo, c.voce);
        EXPECT_EQ(d.box("Tx", c.box).text(), c.codice);
        EXPECT_EQ(combo.text(), c.testo);
    }
}

TEST_F(Sosti770Test, BoxesTrimOnEntryPadOnLeavingShowTheirHelpAndEscClosesWithoutSaving) {
    cu(record1Cu());
    ui::Driver& d = apri();
    d.focus(d.box("Tx", 4));
    EXPECT_EQ(d.box("Tx", 4).text(), "ALFA BETA SRL");
    EXPECT_EQ(d.box("Tx", 4).selLength(), 13);
    EXPECT_EQ(d.form().statusBar()->text(), " Cognome/Denominazione 24 caratteri");
    d.focus(d.box("Tx", 16));
    EXPECT_EQ(d.box("Tx", 4).text(), blanks("ALFA BETA SRL", 24));
    EXPECT_EQ(a.m.avviso, " Codice fiscale Sostituto per operazioni straordinarie");
    d.key(ui::key::Return);
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 16)) << "Enter does not move";
    d.type("X");
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_EQ(a.leggi(file("FCU", 7)), record1Cu() + tabella14);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// "Preleva dati Sostituto", one case a row, on one run of the program: the last row decodes a
// code whose municipality is not in the table right after one that was.
TEST_F(Sosti770Test, PrelevaTakesTheFieldsThatFollowFromTheCUFrontispiece) {
    a.scrivi("D:\\vrel\\tabcom\\comici.dat", payees_test::comune("$", "F205", "MILANO", "MI", "20100") +
                                                 payees_test::comune("$", "H501", "ROMA", "RM", "00100"));
    // Record 3 before: every field Preleva sets holds something else.
    const std::string prima = record3({{3, "VECCHIO"},
                                       {27, "VV"},
                                       {29, "99999999"},
                                       {37, "M"},
                                       {38, "3"},
                                       {41, "1"},
                                       {42, "11111111"},
                                       {50, "22222222"},
                                       {58, "X"},
                                       {93, "123 "},
                                       {97, "STATO"},
                                       {121, "LUOGO"},
                                       {145, "VIA"},
                                       {246, "1"},
                                       {258, "TEL"},
                                       {426, "VECCHIO108"}});
    struct Caso {
        const char* nome;
        std::vector<Pezzo> record1;       // over record1Cu()
        std::vector<Pezzo> atteso;        // record 3 after, over `prima`
        std::vector<std::string> avvisi;  // the boxes of the fiscal-code check
    };
    const std::string m24(24, ' ');
    // Both decoding rows: the agent a woman born on 1 January 1980, the representative a man born on
    // 10 August 1975 in the municipality given, his foreign residence blank.
    auto decodificati = [&m24](const std::string& comune, const std::string& provincia,
                               const std::string& rappresentante, const std::string& comuneRappresentante,
                               const std::string& provinciaRappresentante) {
        return std::vector<Pezzo>{{3, blanks(comune, 24)},
                                  {27, blanks(provincia, 2)},
                                  {29, "01011980"},
                                  {37, "F"},
                                  {42, "00000000"},
                                  {50, "00000000"},
                                  {58, "M"},
                                  {59, "10081975"},
                                  {67, blanks(comuneRappresentante, 24)},
                                  {91, provinciaRappresentante},
                                  {93, "    "},
                                  {97, m24},
                                  {121, m24},
                                  {145, m24},
                                  {246, "2"},
                                  {258, blanks("3339876543", 12)},
                                  {296, rappresentante},
                                  {312, blanks("ROSSI", 24)},
                                  {336, blanks("MARIO", 24)},
                                  {360, "01"},
                                  {426, "BNCLCU75M52F205X"}};
    };
    const Caso casi[] = {
        {"S without representative",
         {},
         {{3, m24},
          {27, "  "},
          {29, "00000000"},
          {37, " "},
          {38, "1"},
          {41, "6"},
          {42, "00000000"},
          {50, "00000000"},
          {246, "2"},
          {296, std::string(16, ' ')},
          {426, "BNCLCU75M52F205X"}},
         {}},
        {"d with representative",
         {{3, "d"}, {4, "rssmra80a41h501y"}, {116, "VRDGPP75M10F205T"}},
         decodificati("ROMA", "RM", "VRDGPP75M10F205T", "MILANO", "MI"),
         {}},
        {"D, municipality not in the table",
         {{3, "D"}, {4, "RSSMRA80A41Z999C"}, {116, "vrdgpp75m10h501q"}},
         decodificati("", "", "VRDGPP75M10H501Q", "ROMA", "RM"),
         {}},
        {"D, short code",
         {{3, "D"}, {4, blanks("RSSMRA80", 16)}},
         {{3, m24},
          {27, "  "},
          {29, "        "},
          {37, " "},
          {42, "00000000"},
          {50, "00000000"},
          {246, "2"},
          {296, std::string(16, ' ')},
          {426, "BNCLCU75M52F205X"}},
         {"Codice FORMALMENTE errato"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string r1 = record1Cu();
        for (const Pezzo& p : c.record1) r1 = con(r1, p.posizione, p.testo);
        cu(r1, tabella14 + std::string(1186, '\0') + prima);
        ui::Driver& d = apri();
        d.typeInto("Tx", 12, "mai salvato");
        a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        for (const std::string& testo : c.avvisi) a.desktop.expect(testo, titolo);
        const auto visti = a.desktop.boxes().size();
        d.click("Command7");
        EXPECT_EQ(a.desktop.boxes().size(), visti + 1 + c.avvisi.size()) << "no message of success";

        std::string atteso = prima;
        for (const Pezzo& p : c.atteso) atteso = con(atteso, p.posizione, p.testo);
        EXPECT_EQ(record(a, 7, 3), atteso);
        // Record 1 as read, the agent's fiscal code in capitals when it was decoded.
        std::string r1Atteso = record1Da770(r1);
        if (r1[2] != 'S') r1Atteso = con(r1Atteso, 4, blanks(maiuscolo(r1.substr(3, 16)), 16));
        EXPECT_EQ(record(a, 7), r1Atteso);
        EXPECT_EQ(d.box("Tx", 12).text(), blanks("info@alfa.it", 35)) << "typing not saved is dropped";
        EXPECT_EQ(d.box("Tx", 9).text(), atteso.substr(28, 8));
        EXPECT_FALSE(a.m.file[1]) << "every file is closed";
    }
}

// Without ateco.dat there is nothing to choose: the box names the file before any list, and no
// empty table is made.
TEST_F(Sosti770Test, AMissingAtecoTableIsNamedAndNotCreated) {
    cu(record1Cu());
    const std::string ateco = "D:\\vrel\\vr770\\2020\\ateco.dat";
    ui::Driver& d = apri();
    const std::string codice = d.box("Tx", 13).text();
    a.desktop.expect("Tabella mancante: il file " + ateco + " non esiste", "rp2020");
    d.click("Command1");
    EXPECT_FALSE(a.esiste(ateco));
    EXPECT_EQ(a.desktop.shown(), std::vector<std::string>{"sosti770"}) << "no pick list";
    EXPECT_EQ(d.box("Tx", 13).text(), codice);
    EXPECT_FALSE(a.m.file[9]);
}

TEST_F(Sosti770Test, TheAtecoChooserListsTheSectionsActivitiesInFileOrder) {
    cu(record1Cu());
    auto voce = [](char stato, char sezione, const std::string& codice, const std::string& descrizione) {
        return std::string(1, stato) + sezione + codice + blanks(descrizione, 65) + "NONLETT";
    };
    const std::string lunga(70, 'L');
    a.scrivi("D:\\vrel\\vr770\\2020\\ateco.dat",
             voce('$', 'C', "101100", "Lavorazione carni") + voce('$', 'A', "011100", "Cereali") +
                 voce('$', 'C', "102000", lunga) + voce('$', 'c', "109999", "minuscola") +
                 voce(' ', 'C', "999999", "Dopo la fine") + voce('$', 'C', "888888", "Mai letta"));
    ui::Driver& d = apri();

    // The sections list cancelled: no second list, the focus back on the button.
    std::vector<std::string> sezioni;
    a.desktop.onModal("scrol", [&sezioni](ui::Driver& s) {
        sezioni = s.as<ui::ListBox>("List1").items();
        s.click("Command1");
    });
    d.click("Command1");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    ASSERT_EQ(sezioni.size(), 21u);
    EXPECT_EQ(sezioni[2], "C ATTIVITITA' MANIFATTURIERE");
    EXPECT_EQ(sezioni[19],
              "T ATTIVITA' DI FAMIGLIE E CONVIVENZE COME DATORI DI LAVORO PERSONALE DOMESTICO;PRODUZIONE");
    EXPECT_EQ(d.form().activeControl(), d.form().find("Command1"));
    EXPECT_EQ(d.box("Tx", 13).text(), "620100");

    std::vector<std::string> attivita;
    a.desktop.onModal("scrol", scegli(2));
    a.desktop.onModal("scrol", [&attivita](ui::Driver& s) {
        attivita = s.as<ui::ListBox>("List1").items();
        s.choose(s.as<ui::ListBox>("List1"), 1);
        s.click("Command3");
    });
    d.click("Command1");
    ASSERT_EQ(attivita.size(), 2u);
    EXPECT_EQ(attivita[0], "101100 " + blanks("Lavorazione carni", 65));
    EXPECT_EQ(attivita[1], "102000 " + blanks(lunga, 65));
    EXPECT_EQ(attivita[1].size(), 72u);
    EXPECT_EQ(d.box("Tx", 13).text(), "102000");
    EXPECT_EQ(a.m.elenco[1], "") << "the list is emptied after a choice";
    EXPECT_FALSE(a.m.file[9]);

    // The activities cancelled: the code stays.
    a.desktop.onModal("scrol", scegli(0));
    a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
    d.click("Command1");
    EXPECT_EQ(d.box("Tx", 13).text(), "102000");

    confermaESuccesso();
    d.click("conferma");
    EXPECT_EQ(record(a, 7).substr(244, 6), "102000");
}

TEST_F(Sosti770Test, ASectionOfMoreActivitiesThanTheListHoldsIsCutAndSaysSo) {
    cu(record1Cu());
    std::string tabella;
    for (int i = 0; i < 9001; ++i)
        tabella += "$C" + blanks(std::to_string(100000 + i), 6) + std::string(72, ' ');
    a.scrivi("D:\\vrel\\vr770\\2020\\ateco.dat", tabella);
    ui::Driver& d = apri();
    std::size_t righe = 0;
    std::string ultima;
    a.desktop.onModal("scrol", scegli(2));
    a.desktop.onModal("scrol", [&](ui::Driver& s) {
        righe = s.as<ui::ListBox>("List1").items().size();
        ultima = s.as<ui::ListBox>("List1").items().back();
        s.click("Command1");
    });
    a.desktop.answer(ui::mb::OK);
    d.click("Command1");
    EXPECT_EQ(righe, 9000u);
    EXPECT_EQ(ultima.substr(0, 6), "108999");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_NE(a.desktop.boxes()[0].text.find("9000"), std::string::npos) << a.desktop.boxes()[0].text;
}

TEST_F(Sosti770Test, TheLegalNatureChooserPutsTheCodeInBoxFifteenAndTheDescriptionBeside) {
    cu(record1Cu());
    ui::Driver& d = apri();
    struct Caso {
        int voce;
        std::string codice, descrizione;
    };
    const Caso casi[] = {
        {1, "1 ", "Soc.in accomandita per azioni"},
        {24, "24", "S.N.C."},
        {51, "90", "Organi,amministrazioni Stato/Comuni/Prov"},  // at most 40 characters
        {0, "  ", "Nessun dato"},
    };
    std::vector<std::string> righe;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        a.desktop.onModal("scrol", [&righe, &c](ui::Driver& s) {
            righe = s.as<ui::ListBox>("List1").items();
            s.choose(s.as<ui::ListBox>("List1"), c.voce);
            s.click("Command3");
        });
        d.click("Command2");
        ASSERT_EQ(righe.size(), 52u);
        EXPECT_EQ(d.box("Tx", 15).text(), c.codice);
        EXPECT_EQ(d.box("carica").text(), c.descrizione);
    }
    EXPECT_EQ(righe[0], "   Nessun dato");
    EXPECT_EQ(righe[44], "50 S.P.A.aziende speciali e consorzi");
    // Cancelled: both boxes keep their texts.
    a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
    d.click("Command2");
    EXPECT_EQ(d.box("carica").text(), "Nessun dato");
    EXPECT_EQ(d.form().activeControl(), d.form().find("Command2"));

    confermaESuccesso();
    d.click("conferma");
    EXPECT_EQ(record(a, 7, 3).substr(38, 2), "  ");
}

// A frontispiece that cannot be read is never written back, by the save or by "Preleva".
TEST_F(Sosti770Test, AnFcuThatCannotBeReadIsNeverWrittenAndNoSuccessIsShown) {
    cu(record1Cu());
    ui::Driver& d = apri();
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("FCU", 7), host));
    // A folder in the file's place: it cannot be opened (a read-only file would still be read).
    const std::string contenuto = a.leggi(file("FCU", 7));
    std::filesystem::remove(host);
    std::filesystem::create_directory(host);
    d.typeInto("Tx", 5, "NUOVO");
    for (const char* bottone : {"conferma", "Command7"}) {
        SCOPED_TRACE(bottone);
        a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        a.desktop.answer(ui::mb::OK);  // the record layer: the open (no read is tried on no file)
        a.desktop.expect(nonLetto, titolo);
        d.click(bottone);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    }
    EXPECT_FALSE(successoMostrato());
    EXPECT_TRUE(std::filesystem::is_empty(host)) << "nothing was written";
    std::filesystem::remove(host);
    a.scrivi(file("FCU", 7), contenuto);
    EXPECT_EQ(contenuto, record1Cu() + tabella14);
}

// "Preleva" on a natural person whose municipality table cannot be read (EIO at each of the
// take-over's reads in turn; those of the table are the ones whose box names it) takes nothing
// over: record 3 keeps the birthplace it held, and the boxes show the records as read. Before, the
// municipality was taken for one the table does not hold, and written blank.
TEST_F(Sosti770Test, PrelevaTakesNothingOverFromAMunicipalityTableThatCannotBeRead) {
    a.scrivi("D:\\vrel\\tabcom\\comici.dat", payees_test::comune("$", "F205", "MILANO", "MI", "20100") +
                                                 payees_test::comune("$", "H501", "ROMA", "RM", "00100"));
    const std::string r1 = con(con(record1Cu(), 3, "D"), 4, "RSSMRA80A41H501Y");
    const std::string r3 = record3({{3, "TORINO"}, {27, "TO"}});
    // The reads of a take-over that goes well.
    cu(r1, tabella14 + std::string(1186, '\0') + r3);
    platform::FaultPlan conta;
    {
        ui::Driver& d = apri();
        a.files.injectFaults(&conta);
        a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        d.click("Command7");
        a.files.injectFaults(nullptr);
        ASSERT_EQ(record(a, 7, 3).substr(2, 24), blanks("ROMA", 24));
        d.form().Unload();
    }
    int dellaTabella = 0;
    for (int k = 1; k <= conta.reads; ++k) {
        SCOPED_TRACE("read " + std::to_string(k));
        cu(r1, tabella14 + std::string(1186, '\0') + r3);
        ui::Driver& d = apri();
        const auto prima = testing_support::istantanea(a.root.path());
        const auto visti = a.desktop.boxes().size();
        platform::FaultPlan piano{.failReadAt = k};
        a.files.injectFaults(&piano);
        a.desktop.answer(ui::mb::Yes);  // "Conferma "
        for (int i = 0; i < 4; ++i) a.desktop.answer(ui::mb::OK);
        d.click("Command7");
        a.files.injectFaults(nullptr);
        bool tabella = false;
        for (std::size_t i = visti; i < a.desktop.boxes().size(); ++i)
            tabella = tabella || a.desktop.boxes()[i].text.find("comici.dat") != std::string::npos;
        if (tabella) {
            ++dellaTabella;
            EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima) << "nothing written";
            EXPECT_EQ(d.box("Tx", 7).text(), blanks("TORINO", 24));
        }
        EXPECT_FALSE(a.m.file[1]) << "every file is closed";
        d.form().Unload();
        a.desktop.dropAnswers();
    }
    EXPECT_EQ(dellaTabella, 2) << "the table's two records";
}

// The opening could not read record 3 (EIO, as a damaged disk gives it): the boxes show blanks,
// and a save is refused though the save's own reading of both records would now go well, since
// the blanks of the boxes would go over the stored fields. "Preleva", which writes what it reads
// again, still works, and the boxes then show what it read.
TEST_F(Sosti770Test, ARecordTheOpeningCouldNotReadIsNeverWrittenBack) {
    cu(record1Da770(record1Cu()), tabella14 + std::string(1186, '\0') + record3({{3, "TORINO"}}));
    const auto prima = testing_support::istantanea(a.root.path());
    platform::FaultPlan piano{.failReadAt = 4};  // c:\disco.ute, dcu.dat, record 1, record 3
    a.files.injectFaults(&piano);
    a.desktop.answer(ui::mb::OK);  // the record layer's box
    ui::Driver& d = apri();
    a.files.injectFaults(nullptr);
    EXPECT_EQ(d.box("Tx", 7).text(), std::string(24, ' '));
    a.desktop.expect(nonLetto, titolo);
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_FALSE(successoMostrato());
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);

    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("Command7");
    EXPECT_EQ(d.box("Tx", 7).text(), std::string(24, ' ')) << "a company: no birthplace";
    EXPECT_EQ(record(a, 7, 3).substr(37, 1), "1");
    confermaESuccesso();
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(Sosti770Test, TheMenusFrontespizioStartsTheIndexesAndOpensThePage) {
    registraFinestre(a.m.finestre);
    cu(record1Cu());
    a.m.codcu.clear();
    men770 menu(a.m);
    ui::Driver& d = a.desktop.open(menu);
    EXPECT_TRUE(d.at("Command1").enabled());
    a.desktop.onModal("scrol", scegli(0));
    d.click("Command10");
    a.desktop.onModal("sosti770", [this](ui::Driver& p) {
        EXPECT_EQ(p.box("Tx", 4).text(), blanks("ALFA BETA SRL", 24));
        // The next pages open once the system has them.
        EXPECT_EQ(p.at("Command5").enabled(), a.m.finestre.esiste("rap770"));
        EXPECT_EQ(p.at("Command6").enabled(), a.m.finestre.esiste("REDAZ"));
        p.click("Command3");
        p.click("esci");
    });
    d.click("Command1");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    ASSERT_EQ(a.programs.started.size(), 2u);
    EXPECT_EQ(a.programs.started[0].path, "D:\\vrel\\vr770\\2020\\m770indici");
    EXPECT_EQ(a.programs.started[1].path, "D:\\vrel\\vr770\\2020\\m770crediti");
    EXPECT_TRUE(a.programs.started[1].args.empty());
    EXPECT_FALSE(a.m.file[1]) << "esci closes every file";
}

// A sibling program of the suite holds a lock on the frontispiece file as it writes (flock, on a
// descriptor of its own) when the page opens it: the record layer's box says that the file is in
// use by another program of the suite or another run of this one (before, it named another run
// alone), the page shows nothing of it and its save writes nothing; every file is as it was.
TEST_F(Sosti770Test, ASiblingProgramsLockOnTheArchiveMayBeAnotherProgramOfTheSuite) {
    cu(record1Cu());
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("FCU", 7), host));
    const int gemello = ::open(host.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(gemello, 0);
    ASSERT_EQ(::flock(gemello, LOCK_EX | LOCK_NB), 0);
    const auto prima = testing_support::istantanea(a.root.path());
    const std::string inUso =
        "Errore tipo  55 nell'apertura del  file binario" + file("FCU", 7) +
        ": in uso da un altro programma della suite o da un'altra esecuzione del programma";
    a.desktop.expect(inUso, titolo);
    ui::Driver& d = apri();
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    a.desktop.expect(nonLetto, titolo);
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_FALSE(successoMostrato());
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    ::close(gemello);
}

// The child of the test below: the page opened, then its save, which opens the frontispiece file
// again after the mark strace sees; the boxes shown by the save, one a line, and whether the files
// are as before.
TEST_F(Sosti770Test, DISABLED_UnSalvataggioDellaPagina) {
    ASSERT_NE(std::getenv("CU770_CARTELLA_GUASTA"), nullptr) << "started only by the test below";
    cu(record1Cu());
    ui::Driver& d = apri();
    const auto prima = testing_support::istantanea(a.root.path());
    const std::size_t mostrati = a.desktop.boxes().size();
    for (int i = 0; i < 4; ++i) a.desktop.answer(ui::mb::Yes);
    ::access("/cu770-salvataggio", F_OK);
    d.click("conferma");
    for (std::size_t i = mostrati; i < a.desktop.boxes().size(); ++i)
        std::printf("\nBOX %s\n", a.desktop.boxes()[i].text.c_str());
    std::printf("\nFILE %s\n",
                testing_support::istantanea(a.root.path()) == prima ? "COME PRIMA" : "CAMBIATI");
}

// The save opens the frontispiece file again, held by this run since the page opened it, and the
// look at the data folder that tells whether it is the same entry fails (EIO, as a damaged disk
// fails a stat; strace fails it): the open is refused with the host's cause, the page says that
// nothing was saved, and every file is as it was. Before, the file was refused as another name of
// itself ("e' un altro nome dello stesso file di un archivio gia' aperto, FCU7.020").
TEST(CartellaGuasta, ALookAtTheFolderThatFailsOnASecondOpenNamesTheHostsCause) {
    testing_support::TempRoot cartella;
    const std::string traccia = (cartella.path() / "strace.txt").string();
    const std::string test = "Sosti770Test.DISABLED_UnSalvataggioDellaPagina";
    const auto base = testing_support::sottoStraceCon(traccia, test, "CU770_CARTELLA_GUASTA", "1",
                                                      "access,openat,newfstatat");
    ASSERT_EQ(base.exitCode, 0) << base.output;
    ASSERT_NE(base.output.find("\nBOX Memorizzazione effettuata\n"), std::string::npos) << base.output;
    // After the mark, the open of FCU7.020, then the first look at its folder.
    int stat = 0;
    bool marcato = false, aperto = false;
    for (const testing_support::Chiamata& c : testing_support::chiamateTracciate(traccia)) {
        marcato = marcato || (c.nome == "access" && c.riga.find("/cu770-salvataggio") != std::string::npos);
        if (marcato && c.nome == "openat" && c.riga.find("/FCU7.020\"") != std::string::npos &&
            c.riga.find("O_RDWR") != std::string::npos)
            aperto = true;
        if (aperto && c.nome == "newfstatat" && c.riga.find("/DATI\"") != std::string::npos) {
            stat = c.numero;
            break;
        }
    }
    ASSERT_GT(stat, 0) << "no look at the folder after the second open";
    const auto r = testing_support::sottoStraceCon(traccia, test, "CU770_CARTELLA_GUASTA", "1",
                                                   "access,openat,newfstatat",
                                                   "newfstatat:error=EIO:when=" + std::to_string(stat));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("\nBOX Errore tipo  57 nell'apertura del  file binario" + file("FCU", 7) +
                            ": errore del disco\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("\nBOX " + nonLetto + "\n"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("altro nome"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\nFILE COME PRIMA\n"), std::string::npos) << r.output;
}

}  // namespace
