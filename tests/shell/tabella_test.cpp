// The archive table window: showing and saving record 2 of a CU's frontispiece file.

#include "shell/tabella.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "ambiente.h"
#include "cu_fixture.h"
#include "guasti.h"
#include "recordfiles/archivi.h"
#include "ui/keys.h"

namespace {

using testing_support::Ambiente;
using namespace cu_fixture;

const std::string titolo = "rp2020";
const std::string scegliPrima = "Devi prima selezionare la CU su cui lavorare";

// The window is built on a.m but not opened until apri(), so a test can first write the CU files
// and set codcu. The member order matters: a must be constructed before w, which refers to it.
struct TabellaTest : ::testing::Test {
    Ambiente a;
    tabella w{a.m};
    ui::Driver* d = nullptr;
    void SetUp() override { avvia(a); }
    void apri() { d = &a.desktop.open(w); }
    std::string testo(int i) { return d->box("Tx", i).text(); }
    // Queues the Yes, so it must be called before the click on conferma that raises the question.
    void confermaSi() { a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes); }
};

// The table is 14 characters: "$", one for the tipologia, then three capacities of four. "$250  50
// 100 " splits into 2, "50  ", "50  " and "100 ", and the boxes keep the trailing blanks.
TEST_F(TabellaTest, OpensOnTheCUInMemory) {
    cu(a, 7, "ROSSI", "MARIO", "$250  50  100 ");
    a.m.codcu = "7";
    a.m.disco = "";  // taken from "c:\disco.ute" at the opening
    apri();
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(testo(0), "7");
    // Two fields of 24 characters stand side by side: ROSSI and 19 blanks, then MARIO and 19
    // blanks.
    EXPECT_EQ(d->box("Text2").text(), "ROSSI" + std::string(19, ' ') + "MARIO" + std::string(19, ' '));
    EXPECT_EQ(testo(1), "2");
    EXPECT_EQ(testo(2), "50  ");
    EXPECT_EQ(testo(3), "50  ");
    EXPECT_EQ(testo(4), "100 ");
    EXPECT_EQ(d->box("Text1").text(), "Lavoro Autonomo");
    // Opening the window must leave neither channel 1 nor channel 10 holding a file.
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_FALSE(a.m.file[10]);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(TabellaTest, ARecordTwoTheFileDoesNotHoldShowsEmptyBoxes) {
    // No table is passed, so the file has only record 1. The code still shows, because it does not
    // come from the missing record.
    cu(a, 7, "ROSSI", "");
    a.m.codcu = "7";
    apri();
    EXPECT_EQ(testo(0), "7");
    // Trimmed because a box may hold blanks or nothing: both count as empty here.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(trim(testo(i)), "") << i;
    EXPECT_EQ(d->box("Text1").text(), "");
}

TEST_F(TabellaTest, SavingWritesTheFourteenCharactersOfRecordTwoOnly) {
    // 14 characters of table and 1186 of filler make a record of 1200, so a write longer than the
    // table would overwrite some of the R characters.
    const std::string resto = std::string(1186, 'R');  // what follows the table in record 2
    cu(a, 7, "ROSSI", "", "$350  50  100 " + resto);
    a.m.codcu = "7";
    apri();
    sostituisci(*d, "Tx", 2, "200");
    sostituisci(*d, "Tx", 4, "");
    // The blank before the 1 is dropped on saving. The result is "$", "1", "200 ", the untouched
    // "50  " and four blanks for the emptied box: "$1200 50      ".
    sostituisci(*d, "Tx", 1, " 1");
    confermaSi();
    d->click("conferma");
    EXPECT_EQ(a.leggi(file("FCU", 7)), record1("ROSSI", "") + "$1200 50      " + resto);
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "no message follows the save";
    EXPECT_TRUE(a.m.file[1]) << "the file stays open on channel 1";
    EXPECT_EQ(a.m.campo[2], "200 ");
}

TEST_F(TabellaTest, AnsweringNoSavesNothing) {
    cu(a, 7, "ROSSI", "", "$350  50  100 ");
    a.m.codcu = "7";
    apri();
    sostituisci(*d, "Tx", 2, "1");
    // The edit is valid, so the question is reached and only the No keeps the file as it was.
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d->click("conferma");
    EXPECT_EQ(a.leggi(file("FCU", 7)), record1("ROSSI", "") + "$350  50  100 ");
}

TEST_F(TabellaTest, EntriesThatDoNotFitAreRefusedAndNotStored) {
    struct Caso {
        int box;
        const char* testo;
        const char* messaggio;
    };
    // The cases cover an entry too long (33, and 50000 with five digits), a digit outside 1 to 3,
    // a letter, and 1e3, which a lenient numeric conversion would accept.
    const Caso casi[] = {
        {1, "33", "Tipologia non valida: indicare un solo carattere (1, 2 o 3)"},
        {1, "7", "Tipologia non valida: indicare un solo carattere (1, 2 o 3)"},
        {1, "9", "Tipologia non valida: indicare un solo carattere (1, 2 o 3)"},
        {2, "50000",
         "Numero di records non valido per Lavoratori Dipendenti: indicare un numero di al massimo 4 cifre"},
        {3, "x",
         "Numero di records non valido per Lavoratori Autonomi: indicare un numero di al massimo 4 cifre"},
        {4, "1e3",
         "Numero di records non valido per Ritenute ST\\SV: indicare un numero di al massimo 4 cifre"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // A fresh environment for each case keeps the count of boxes at one and the file at its
        // first content.
        Ambiente b;
        avvia(b);
        cu(b, 7, "ROSSI", "", "$350  50  100 ");
        b.m.codcu = "7";
        tabella f(b.m);
        auto& e = b.desktop.open(f);
        sostituisci(e, "Tx", c.box, c.testo);
        b.desktop.expect(c.messaggio, titolo);
        e.click("conferma");
        EXPECT_EQ(b.desktop.boxes().size(), 1u) << "not even asked";
        EXPECT_EQ(b.leggi(file("FCU", 7)), record1("ROSSI", "") + "$350  50  100 ");
        EXPECT_TRUE(f.loaded());
    }
}

// An archive of n records of `lunrec` characters: "$" in column 1 of those in `inUso`, a blank (a
// deleted record) in the others, blanks after it.
std::string archivio(int lunrec, int n, std::initializer_list<int> inUso) {
    // A record is the mark and lunrec - 1 blanks, so archivio(300, 2, {2}) gives 600 characters
    // with a "$" at offset 300 only.
    std::string f;
    for (int r = 1; r <= n; ++r) {
        const bool usato = std::find(inUso.begin(), inUso.end(), r) != inUso.end();
        f += (usato ? "$" : " ") + std::string(static_cast<std::size_t>(lunrec - 1), ' ');
    }
    return f;
}

TEST_F(TabellaTest, ACapacityBelowTheLastRecordInUseIsRefusedNamingIt) {
    const std::string prima = "$350  50  100 ";
    // Each capacity box guards one archive: 2 the DCU with records of 6000 characters, 3 the ACU
    // with 800, 4 the RCU with 300. The limit is the last record in use, not the number in use:
    // with only record 51 marked the least capacity is 51. A capacity equal to that record passes,
    // as lowering to 3 shows. A record of NUL characters is not in use, while a "$" in a record
    // cut short is.
    const struct Caso {
        const char* nome;
        int box;
        const char* capacita;
        std::string prefisso, archivio;
        const char* errore;  // nullptr: the table is saved as `salvata`
        const char* salvata = nullptr;
    } casi[] = {
        {"employees 1-3 in use, lowered to 2", 2, "2", "DCU", archivio(6000, 5, {1, 2, 3}),
         "Numero di records non valido per Lavoratori Dipendenti: il record 3 e' in uso, indicare almeno 3"},
        {"employees 1-3 in use, lowered to 3", 2, "3", "DCU", archivio(6000, 5, {1, 2, 3}), nullptr,
         "$33   50  100 "},
        {"a payee record 2 in use and a record never written after it", 3, "1", "ACU",
         archivio(800, 2, {2}) + std::string(800, '\0'),
         "Numero di records non valido per Lavoratori Autonomi: il record 2 e' in uso, indicare almeno 2"},
        {"a payment row the file holds only in part", 4, "2", "RCU",
         archivio(300, 2, {}) + "$" + std::string(9, ' '),
         "Numero di records non valido per Ritenute ST\\SV: il record 3 e' in uso, indicare almeno 3"},
        {"an emptied capacity is 0", 4, "", "RCU", archivio(300, 1, {1}),
         "Numero di records non valido per Ritenute ST\\SV: il record 1 e' in uso, indicare almeno 1"},
        {"a capacity kept below a record in use", 1, "1", "ACU", archivio(800, 51, {51}),
         "Numero di records non valido per Lavoratori Autonomi: il record 51 e' in uso, indicare almeno 51"},
        {"no record in use", 2, "1", "DCU", archivio(6000, 3, {}), nullptr, "$31   50  100 "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Ambiente b;
        avvia(b);
        cu(b, 7, "ROSSI", "", prima);
        b.scrivi(file(c.prefisso, 7), c.archivio);
        b.m.codcu = "7";
        tabella f(b.m);
        auto& e = b.desktop.open(f);
        // The box changed need not be the one refused: the case that edits box 1 changes only the
        // tipologia, yet the old capacity of 50 is checked against record 51.
        sostituisci(e, "Tx", c.box, c.capacita);
        // A refusal comes in place of the question, so either way exactly one box is shown.
        if (c.errore) {
            b.desktop.expect(c.errore, titolo);
        } else {
            b.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        }
        e.click("conferma");
        EXPECT_EQ(b.desktop.boxes().size(), 1u);
        EXPECT_EQ(b.leggi(file("FCU", 7)),
                  record1("ROSSI", "") + (c.errore ? prima : std::string(c.salvata)));
        EXPECT_EQ(b.leggi(file(c.prefisso, 7)), c.archivio) << "the archive is only read";
        EXPECT_TRUE(f.loaded());
    }
}

// Each look at an entry that the save makes fails in turn (EIO, as a damaged disk fails a stat): an
// archive that could not be looked at is never taken for one that holds no record, so a capacity
// below its records in use is never stored; the table is as before or as the refusal leaves it.
TEST(TabellaSulDisco, AnArchiveThatCouldNotBeLookedAtNeverLetsACapacityHideItsRecords) {
    const std::string prima = "$350  50  100 ";
    const std::string dipendenti = archivio(6000, 5, {1, 2, 3});
    // Runs one whole save under the given plan: employees 1 to 3 are in use and the capacity is
    // lowered to 2, which must not be stored whether or not a look fails.
    const auto salva = [&](Ambiente& b, platform::FaultPlan& piano) {
        avvia(b);
        cu(b, 7, "ROSSI", "", prima);
        b.scrivi(file("DCU", 7), dipendenti);
        b.m.codcu = "7";
        tabella f(b.m);
        auto& e = b.desktop.open(f);
        sostituisci(e, "Tx", 2, "2");
        // Which messages appear depends on the look that fails, so three OKs stand ready and the
        // test does not check how many are used.
        for (int i = 0; i < 3; ++i) b.desktop.answer(ui::mb::OK);
        // The faults cover only the click. The opening is left out of the count of looks, and the
        // files are read back afterwards without faults.
        b.files.injectFaults(&piano);
        e.click("conferma");
        b.files.injectFaults(nullptr);
    };
    int sguardi = 0;
    {
        Ambiente b;
        platform::FaultPlan piano;
        salva(b, piano);
        // The first run sets no failure and only counts the looks, so the loop below follows the
        // code if it comes to make more or fewer.
        sguardi = piano.looks;
    }
    // With no look counted the loop would not run and the test would pass without checking
    // anything.
    ASSERT_GE(sguardi, 1);
    for (int k = 1; k <= sguardi; ++k) {
        SCOPED_TRACE("look " + std::to_string(k));
        Ambiente b;
        platform::FaultPlan piano{.failLookAt = k};
        salva(b, piano);
        EXPECT_EQ(b.leggi(file("FCU", 7)), record1("ROSSI", "") + prima);
        EXPECT_EQ(b.leggi(file("DCU", 7)), dipendenti);
    }
}

// A "dati" folder beside "DATI": the frontispiece file's name matches two entries, and the window
// says so, naming both, when conferma asks it to save; it never calls the file one that does not
// exist, and nothing is written.
TEST_F(TabellaTest, AnAmbiguousFrontispieceIsNamedWithBothEntriesNeverAsMissing) {
    cu(a, 7, "ROSSI", "", "$350  50  100 ");
    std::filesystem::path anno;
    // map() gives the host path of the year folder, needed because the second folder is made
    // directly on the host disk. A false result means success.
    ASSERT_FALSE(a.files.map("D:\\vrel\\vr770\\2020", anno));
    std::filesystem::create_directory(anno / "dati");
    // Taken after the second folder is made, so any difference at the end comes from the window.
    const auto prima = testing_support::istantanea(a.root.path());
    a.m.codcu = "7";
    apri();
    // Accepts the box whatever it says; its text is examined below, because it has to name both
    // entries.
    a.desktop.answer(ui::mb::OK);
    d->click("conferma");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    const std::string& testo = a.desktop.boxes().back().text;
    EXPECT_EQ(testo.find("inesistente"), std::string::npos) << testo;
    // The search is case-sensitive, so "DATI" and "dati" must each appear in the message.
    EXPECT_NE(testo.find("DATI"), std::string::npos) << testo;
    EXPECT_NE(testo.find("dati"), std::string::npos) << testo;
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
}

TEST_F(TabellaTest, AnArchiveThatDoesNotExistHoldsNoRecordAndIsNotCreated) {
    cu(a, 7, "ROSSI", "", "$350  50  100 ");
    a.m.codcu = "7";
    apri();
    // An emptied capacity counts as 0, which is allowed here because there is no DCU file with a
    // record in use. It is saved as four blanks.
    sostituisci(*d, "Tx", 2, "");
    confermaSi();
    d->click("conferma");
    EXPECT_EQ(a.leggi(file("FCU", 7)), record1("ROSSI", "") + "$3    50  100 ");
    // The check for records in use looks at the archives, and that look must not create them.
    for (const char* p : {"DCU", "ACU", "RCU"}) EXPECT_FALSE(a.esiste(file(p, 7))) << p;
}

TEST_F(TabellaTest, WithoutACUTheWindowIsEmptyAndSavesNothing) {
    apri();
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(testo(i), "");
    EXPECT_EQ(d->box("Text2").text(), "");
    // Something is typed so that there is a change to save; the refusal comes from the lack of a
    // CU.
    sostituisci(*d, "Tx", 1, "3");
    a.desktop.expect(scegliPrima, titolo);
    d->click("conferma");
    // FCU.020 is the name that results when an empty code is put between the prefix and the
    // extension.
    EXPECT_FALSE(a.esiste(dati + "\\FCU.020"));
    EXPECT_TRUE(a.files.list(dati).empty());
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
}

TEST_F(TabellaTest, AProposedCodeWithoutFilesLeavesNoStrayFrontispiece) {
    cu(a, 1, "ROSSI", "");
    a.m.codcu = "2";  // as "Crea Nuova Certificazione" leaves it, without creating
    apri();
    EXPECT_FALSE(a.esiste(file("FCU", 2)));
    // The code in memory is "2", but the box stays empty because no frontispiece file stands
    // behind it.
    EXPECT_EQ(testo(0), "");
    sostituisci(*d, "Tx", 2, "10");
    // The save must report the absent file and not create it, since a new file would hold a table
    // without its record 1.
    a.desktop.expect("Archivio " + file("FCU", 2) + " inesistente", titolo);
    d->click("conferma");
    EXPECT_FALSE(a.esiste(file("FCU", 2)));
}

TEST_F(TabellaTest, ChoosingACUShowsItsTable) {
    cu(a, 7, "ROSSI", "MARIO", "$350  50  100 ");
    cu(a, 9, "BIANCHI SRL", "", "$1999 0   5   ");
    a.m.codcu = "7";
    apri();
    a.desktop.onModal("scrol", scegli(1));
    d->click("Command1");
    EXPECT_EQ(a.m.codcu, "9");
    EXPECT_EQ(testo(0), "9");
    // BIANCHI SRL has 11 characters, so 13 blanks fill the first field of 24 and 24 more stand for
    // the empty second one.
    EXPECT_EQ(d->box("Text2").text(), "BIANCHI SRL" + std::string(13 + 24, ' '));
    EXPECT_EQ(testo(1), "1");
    EXPECT_EQ(testo(2), "999 ");
    EXPECT_EQ(testo(3), "0   ");
    EXPECT_EQ(testo(4), "5   ");
    EXPECT_EQ(d->box("Text1").text(), "Lavoro Dipendente");
    EXPECT_TRUE(a.m.file[1]) << "channel 1 is left open";
    EXPECT_FALSE(a.esiste(dcuDat)) << "the current-CU file is not written";

    // The save goes to the chosen CU.
    sostituisci(*d, "Tx", 3, "40");
    confermaSi();
    d->click("conferma");
    // Offset 1200 skips record 1. Only the second capacity changes, from "0   " to "40  ", and CU
    // 7, shown before the choice, keeps its own table.
    EXPECT_EQ(a.leggi(file("FCU", 9)).substr(1200), "$1999 40  5   ");
    EXPECT_EQ(a.leggi(file("FCU", 7)).substr(1200), "$350  50  100 ");
}

TEST_F(TabellaTest, ACancelledChoiceChangesNothing) {
    cu(a, 7, "ROSSI", "", "$350  50  100 ");
    cu(a, 9, "BIANCHI", "", "$1999 0   5   ");
    a.m.codcu = "7";
    apri();
    // Command1 here is the cancel button of the pick list; on the next line it is the button of
    // this window that opens the list.
    a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
    d->click("Command1");
    EXPECT_EQ(a.m.codcu, "7");
    EXPECT_EQ(testo(2), "50  ");
}

TEST_F(TabellaTest, TheMeaningFollowsTheTipologiaAsItIsTyped) {
    // Opened without a CU: the meaning depends only on what the box holds, not on a table read
    // from disk.
    apri();
    struct Passo {
        const char* tipologia;
        const char* significato;
    };
    // A value without a meaning shows none: never the meaning of the value typed before.
    const Passo passi[] = {{"2", "Lavoro Autonomo"},
                           {"4", ""},
                           {"3", "Lavoro Dip+Autonomo"},
                           {"1", "Lavoro Dipendente"},
                           {"", ""}};
    for (const auto& p : passi) {
        SCOPED_TRACE(p.tipologia);
        sostituisci(*d, "Tx", 1, p.tipologia);
        EXPECT_EQ(d->box("Text1").text(), p.significato);
    }
}

TEST_F(TabellaTest, HelpTextsAndTheKeys) {
    cu(a, 7, "ROSSI", "", "$350  50  100 ");
    a.m.codcu = "7";
    apri();
    auto& barra = d->as<ui::StatusBar>("StatusBar1");
    struct Caso {
        int box;
        const char* aiuto;
    };
    // The order matters: box 0 comes right after box 2, so the text it repeats is that of box 2,
    // and box 4 comes last because the key checks below start with the focus there.
    const Caso casi[] = {{2, " Numero Max Lavoratori Dipendenti"},
                         {0, " Numero Max Lavoratori Dipendenti"},  // no text of its own: the last again
                         {1, " Selezionare la tipologia (1,2,3)"},
                         {3, " Numero Max Lavoratori Autonomi"},
                         {4, " Numero Max versamenti ritenute in F24"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.box);
        d->focus(d->box("Tx", c.box));
        EXPECT_EQ(barra.text(), c.aiuto);
        EXPECT_EQ(a.m.avviso, c.aiuto);
    }
    // Entering a box does not trim it; Enter and Up do nothing special; Esc closes every file and
    // the window without saving, as in every window that saves a record.
    EXPECT_EQ(testo(4), "100 ");
    for (int k : {ui::key::Return, ui::key::Up}) {
        d->key(k);
        EXPECT_EQ(w.activeControl(), &d->box("Tx", 4));
        EXPECT_TRUE(w.loaded());
    }
    // An edit is left pending so that the file can show that Esc discards it.
    sostituisci(*d, "Tx", 4, "200");
    // Opens a file on channel 5, which the window did not open itself, to show that Esc closes the
    // other channels too.
    impostaCanale(a.m, 5, file("RCU", 7), 300);
    EXPECT_TRUE(apriArchivio(a.m));
    d->key(ui::key::Escape);
    EXPECT_FALSE(w.loaded());
    EXPECT_FALSE(a.m.file[5]);
    EXPECT_EQ(a.leggi(file("FCU", 7)).substr(1200), "$350  50  100 ");
}

// A frontispiece file whose record 2 cannot be read (EIO, as a damaged disk gives it) while its
// record 1 reads as a table would: the window shows no table, never record 1's bytes in its place,
// and a save writes nothing and says why.
TEST_F(TabellaTest, ATableThatCouldNotBeReadIsNeitherShownNorSaved) {
    // Record 1 begins "$2", then "4567" and "8901": read as a table, tipologia 2 and two capacities.
    a.scrivi(file("FCU", 7), "$245678901" + std::string(1190, ' ') + "$350  50  100 ");
    a.m.codcu = "7";
    const auto prima = testing_support::istantanea(a.root.path());
    // The count depends on the order of the reads at the opening: another read added before the
    // table would move the failure to a different one.
    platform::FaultPlan piano{.failReadAt = 3};  // c:\disco.ute, record 1, then record 2
    a.files.injectFaults(&piano);
    a.desktop.answer(ui::mb::OK);  // the record layer's box
    apri();
    // Reads work again before conferma is pressed, so the refusal rests on the window remembering
    // that its table was not read, not on a second failure.
    a.files.injectFaults(nullptr);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(trim(testo(i)), "") << i;
    EXPECT_EQ(d->box("Text1").text(), "");
    a.desktop.expect("La tabella archivi della CU 7 non e' stata letta: nessun dato memorizzato", titolo);
    d->click("conferma");
    // Zero pending means that both boxes appeared: the one at the opening and the refusal of the
    // save.
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
}

TEST_F(TabellaTest, ClosingButtons) {
    for (const char* bottone : {"esci", "indietro"}) {
        SCOPED_TRACE(bottone);
        // Either button unloads the window, so each is tried on its own.
        Ambiente b;
        avvia(b);
        tabella f(b.m);
        auto& e = b.desktop.open(f);
        e.click(bottone);
        EXPECT_FALSE(f.loaded());
    }
}

TEST_F(TabellaTest, WindowAndControls) {
    apri();
    EXPECT_EQ(w.caption(), "Tabella archivi");
    EXPECT_EQ(w.width(), 8715);
    EXPECT_EQ(w.height(), 4290);
    // Serves both loops below: testo is the caption of a label in the first and the tooltip of a
    // button in the second.
    struct Etichetta {
        const char* nome;
        const char* testo;
    };
    for (const auto& l :
         {Etichetta{"Label9", "Seleziona Certificazione"}, Etichetta{"Label2", "Tipologia"},
          Etichetta{"Label10", "TIPO ARCHIVIO"}, Etichetta{"Label11", "RECORDS"},
          Etichetta{"Label5", "1   Lavoratori Dipendenti"}, Etichetta{"Label6", "2   Lavoratori Autonomi"},
          Etichetta{"Label7", "3   Ritenute ST\\SV"}}) {
        SCOPED_TRACE(l.nome);
        EXPECT_EQ(d->as<ui::Label>(l.nome).caption(), l.testo);
    }
    for (const auto& t :
         {Etichetta{"Command1", "Pagina avanti"}, Etichetta{"conferma", "Memorizza il record modificato"},
          Etichetta{"esci", "Torna al Menu' principale"}, Etichetta{"indietro", "Indietro"}}) {
        SCOPED_TRACE(t.nome);
        EXPECT_EQ(d->as<ui::CommandButton>(t.nome).toolTip(), t.testo);
    }
    // Compares addresses: the box must be tied to that very label, not to one with the same
    // caption.
    EXPECT_EQ(d->box("Tx", 2).label(), &d->as<ui::Label>("Label5"));
}

}  // namespace
