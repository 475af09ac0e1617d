// The Modello 770 print: the window and its loading, the frontispiece pages with their marks and
// dates, the withholding-payment pages and the rewrite of the RCU file, the quadro SX, and what
// the user is told when the output file cannot be written.

#include "prints/m770/laser770.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "guasti.h"
#include "laser770_fixture.h"
#include "letture_guaste.h"
#include "limite_file.h"
#include "prints/m770/sezioni770.h"
#include "prints/stampa.h"
#include "shell/men770.h"

namespace {

using namespace laser770_fixture;

bool contiene(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
}

TEST_F(Laser770Test, OpensWithItsBoxesTickedAndTheRecordsOfTheCurrentCU) {
    a.scrivi(fcu, agente() + tabellaRCU(" 17") + record3({{3, "ROMA"}}));
    for (int volta = 0; volta < 2; ++volta) {
        auto w = a.m.finestre.crea("laser770", a.m);
        ASSERT_TRUE(w);
        ui::Driver& d = a.desktop.open(*w);
        EXPECT_EQ(w->caption(), "Stampa modello 770");
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.as<ui::CheckBox>("Check", i).value(), 1) << i;
        auto& l = dynamic_cast<laser770&>(*w);
        EXPECT_EQ(l.capacita(), 17);
        EXPECT_EQ(l.campiStampa()[3], "01234567890     ");
        EXPECT_EQ(l.campiStampa()[51], blanks("ROMA", 24));
        EXPECT_EQ(l.fileStampa(), uscita);
        EXPECT_EQ(a.m.denominazione, "ALFA BETA SRL DIVISIONE");  // without the fields' padding
        EXPECT_EQ(a.m.recFiscale, 1);
        d.click("Check", 2);  // unticked: ticked again at the next opening
        d.click("Esci");
        EXPECT_FALSE(w->loaded());
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_FALSE(a.esiste(uscita));
}

TEST_F(Laser770Test, TheLoaderGivesACompanyItsStatusAndSituationAndAPersonNone) {
    struct Caso {
        const char* codice;  // field 3 as stored in its 16 characters
        bool inUso;          // record 3 begins with "$"
        const char* stato;   // fields 55, 56, 57 as stored
        const char* natura;
        const char* situazione;
        const char* attesi[3];
    };
    const Caso casi[] = {
        {"01234567890", true, " ", "  ", " ", {"1", "  ", "6"}},
        {"01234567890", true, "3", "12", "2", {"3", "12", "2"}},
        {"01234567890", true, "0", "12", " ", {"1", "12", "6"}},
        {"  01234567890", true, " ", "  ", " ", {"1", "  ", "6"}},  // blanks around: still 11
        {"012345678901", true, " ", "12", " ", {" ", "12", " "}},
        {"012345678901234", true, " ", "12", " ", {" ", "12", " "}},
        {"RSSMRA80A01H501U", true, "2", "12", "3", {" ", "  ", " "}},
        {"01234567890", false, "2", "12", "3", {" ", "  ", " "}},  // not in use: all blank
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + (c.inUso ? "" : " (record 3 not in use)"));
        std::string r3 = record3({{38, c.stato}, {39, c.natura}, {41, c.situazione}});
        if (!c.inUso) r3[0] = ' ';
        a.scrivi(fcu, agente(c.codice) + tabellaRCU("20") + r3);
        auto w = a.m.finestre.crea("laser770", a.m);
        a.desktop.open(*w);
        const Campi770& campi = dynamic_cast<laser770&>(*w).campiStampa();
        EXPECT_EQ(campi[55], c.attesi[0]);
        EXPECT_EQ(campi[56], c.attesi[1]);
        EXPECT_EQ(campi[57], c.attesi[2]);
        w->Unload();
    }
}

TEST_F(Laser770Test, AFileWithoutRecordThreeLoadsBlanksAndTheCapacityOfRecordTwo) {
    a.scrivi(fcu, agente() + "$320  50  9   ");  // record 2 of 14 characters, no record 3
    auto w = a.m.finestre.crea("laser770", a.m);
    a.desktop.open(*w);
    auto& l = dynamic_cast<laser770&>(*w);
    EXPECT_EQ(l.capacita(), 9);
    EXPECT_EQ(l.campiStampa()[55], " ") << "no defaults without record 3";
    EXPECT_EQ(l.campiStampa()[108], std::string(16, ' '));
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// The RCU of capacity 20 that the file holds up to slot 18: 13 rows of section 1 (the 13th marked
// by an earlier print), one of section 2, none of section 3, rows of other codes and free slots.
struct RCUTest : Laser770Test {
    std::vector<std::string> slots;
    void SetUp() override {
        Laser770Test::SetUp();
        a.scrivi(fcu, agente() + tabellaRCU("20") + record3({{278, "CFSTRAORDINARI01"}, {294, "07"}}));
        for (int n = 1; n <= 12; ++n) {
            const std::string nome = "RIGA" + std::string(n < 10 ? "0" : "") + std::to_string(n);
            std::vector<Pezzo> altri;
            if (n == 2) altri = {{8, "12,50       "}};
            if (n == 3) altri = {{56, "1234567890  "}};
            if (n == 4) altri = {{68, "-250.5      "}};
            if (n == 5) altri = {{20, "0ZZZZZZZZZZZ"}};
            slots.push_back(riga(nome, "1", altri));
        }
        slots.push_back(libero);                                     // 13
        slots.push_back(riga("SEZ2", "2", {{80, "250.5       "}}));  // 14
        slots.push_back(riga("RIGA13", "1", {{127, "X"}}));          // 15
        slots.push_back(riga("ALTRO", "7"));                         // 16
        slots.push_back(riga("VUOTO", " "));                         // 17
        slots.push_back(std::string(300, '\0'));                     // 18
        std::string f;
        for (const std::string& s : slots) f += s;
        a.scrivi(rcu, f);
    }
};

// A slot whose amount the one reading of a stored amount does not take whole ("1E3", which the
// print showed as 1000.00 while the row kept "1E3") stops the print with a box naming the slot
// and the field: no print, and the RCU file as it was.
TEST_F(RCUTest, AnAmountNotReadWholeStopsThePrintAndMarksNoRow) {
    std::string f = a.leggi(rcu);
    f.replace(300 + 7, 12, "1E3         ");  // slot 2, field 3 at position 8
    a.scrivi(rcu, f);
    const auto prima = testing_support::istantanea(a.root.path());
    a.desktop.expect(
        "Importo non valido in \"record 2 dell'archivio versamenti, campo 3\": 1E3. Un importo in "
        "euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56: la stampa non "
        "e' stata eseguita",
        titoloApplicazione);
    stampa();
    EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
    EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
    EXPECT_TRUE(a.programs.opened.empty());
}

TEST_F(RCUTest, PrintsEverySectionOverItsModelsAndMarksThePrintedRows) {
    stampa();
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_TRUE(giudici::QpdfCheck(pdf()));
    EXPECT_EQ(modelliPagine(), (std::vector<std::string>{"fr0121", "fr0221", "fr0321", "st0121", "st0121",
                                                         "st0221", "sv0121", "sx0121", "sx0221"}));
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita});

    const std::string f = a.leggi(rcu);
    ASSERT_EQ(f.size(), 18u * 300) << "the file is not extended to its capacity";
    const std::vector<int> stampate = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
    for (int n = 1; n <= 18; ++n) {
        SCOPED_TRACE(n);
        const std::string s = slotRCU(n);
        const bool stampata = std::find(stampate.begin(), stampate.end(), n) != stampate.end();
        if (!stampata) {
            // A slot whose mark the print does not change is not written: as the file held it.
            EXPECT_EQ(s, slots[static_cast<std::size_t>(n - 1)]);
            continue;
        }
        EXPECT_EQ(s[0], '$');
        EXPECT_EQ(s.substr(127), std::string(173, '\0'));
        EXPECT_EQ(s[126], 'X');
    }
    // The fields go back at their places, the amounts in their printed form unless printing would
    // change them.
    const std::string r1 = slotRCU(1);
    EXPECT_EQ(r1.substr(1, 6), "011001");
    EXPECT_EQ(r1.substr(7, 12), "      100.00");
    EXPECT_EQ(r1.substr(19, 12), "5ABCDEFGHIJK");
    EXPECT_EQ(r1.substr(55, 36), "       20.50       30.00       40.25");
    EXPECT_EQ(r1.substr(91, 35), "A107RIGA01    2020 15032020        ");
    EXPECT_EQ(slotRCU(2).substr(7, 12), "       12.50");  // the Italian comma read as the supply reads it
    EXPECT_EQ(slotRCU(3).substr(55, 12), "1234567890  ");
    EXPECT_EQ(slotRCU(4).substr(67, 12), "     -250.50");
    EXPECT_EQ(slotRCU(14).substr(79, 12), "      250.50");

    // What the pages show of the awkward amounts: the comma's number, the large amount as stored,
    // the negative one signed (in the 2 cm before the next box on its line, without the three
    // blanks before it that would run it into that box: stampa::Documento).
    const auto st = giudici::testiPagina(pdf(), 4);
    EXPECT_TRUE(contiene(st, "       12.50"));
    EXPECT_TRUE(contiene(st, "1234567890  "));
    EXPECT_TRUE(contiene(st, "  -250.50"));
    for (const char* nome : {"ALTRO", "VUOTO"})
        for (int p = 4; p <= 7; ++p)
            EXPECT_FALSE(contiene(giudici::testiPagina(pdf(), p), blanks(nome, 10))) << nome;
}

// A mark of an earlier print on a slot this print does not print (another code, a slot not in
// use) is cleared: that slot is written, whole as the print composes it; a slot in use whose
// blank mark stays blank, and a slot not in use, are not.
TEST_F(RCUTest, AnEarlierMarkIsClearedWhereNoRowIsPrinted) {
    const struct Caso {
        int slot;
        std::string prima, dopo;
    } casi[] = {
        {16, riga("ALTRO", "7", {{127, "X"}}),
         riga("ALTRO", "7",
              {{8, "      100.00"}, {56, "       20.50"}, {68, "       30.00"}, {80, "       40.25"}})
                 .substr(0, 127) +
             std::string(173, '\0')},
        {17, riga("VUOTO", " "), riga("VUOTO", " ")},
        {13, std::string(126, ' ') + "X" + std::string(173, ' '),
         std::string(126, ' ') + "X" + std::string(173, ' ')},
    };
    std::string f = a.leggi(rcu);
    for (const Caso& c : casi) f.replace(static_cast<std::size_t>(c.slot - 1) * 300, 300, c.prima);
    a.scrivi(rcu, f);
    stampaSolo({2});
    EXPECT_TRUE(a.desktop.boxes().empty());
    for (const Caso& c : casi) EXPECT_EQ(slotRCU(c.slot), c.dopo) << c.slot;
}

// The suite's program, on a descriptor of its own, enters a row into a free slot and corrects an
// amount of a row while the print runs (once the PDF is complete, as the viewer opens it): the
// marks written afterwards leave both as it wrote them, the changed row unmarked, and a box names
// it; every other printed row is marked.
TEST_F(RCUTest, ASlotChangedDuringThePrintKeepsWhatTheSiblingWrote) {
    const std::string nuova = riga("NUOVA", "1");
    std::string corretta = slots[2];
    corretta.replace(7, 12, "999.99      ");
    a.programs.onOpen = [&](const std::string&) {
        const int fd = ::open(a.host(rcu).c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::pwrite(fd, nuova.data(), 300, 12 * 300), 300);
        EXPECT_EQ(::pwrite(fd, corretta.data(), 300, 2 * 300), 300);
        ::close(fd);
    };
    a.desktop.expect(testoRigheCambiate(rcu, {3}), "rp2020");
    stampaSolo({2});
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita});
    EXPECT_EQ(slotRCU(13), nuova) << "the row entered into a free slot";
    EXPECT_EQ(slotRCU(3), corretta) << "the corrected amount, unmarked";
    for (int n : {1, 2, 4, 12, 14, 15}) EXPECT_EQ(slotRCU(n)[126], 'X') << n;
    EXPECT_FALSE(a.esiste("D:\\vrel\\vr770\\2020\\DATI\\~RCU7.020.giornale"));
}

// Each look at an entry that the print makes fails in turn (EIO, as a damaged disk fails a stat),
// the length of the RCU file among them: a print that reaches the viewer holds every row, and one
// that cannot learn what RCU holds stops with its box, never printing its sections empty.
TEST_F(RCUTest, ALookThatFailsNeverGivesAPrintWithoutItsRows) {
    const auto prova = [&](platform::FaultPlan& piano) {
        a.programs.opened.clear();
        stampa([&](ui::Driver& d) {
            d.click("Check", 1);
            d.click("Check", 3);
            a.files.injectFaults(&piano);
        });
        a.files.injectFaults(nullptr);
    };
    platform::FaultPlan conta;
    prova(conta);
    ASSERT_EQ(a.programs.opened, std::vector<std::string>{uscita});
    ASSERT_GT(conta.looks, 0);
    const std::string prima = a.leggi(rcu);
    int fermate = 0;
    for (int k = 1; k <= conta.looks; ++k) {
        SCOPED_TRACE("look " + std::to_string(k) + " of " + std::to_string(conta.looks));
        a.scrivi(rcu, prima);
        std::filesystem::remove(pdf());
        const std::size_t giaMostrate = a.desktop.boxes().size();
        for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);
        platform::FaultPlan piano{.failLookAt = k};
        prova(piano);
        if (a.programs.opened.empty()) {
            ++fermate;
            EXPECT_GT(a.desktop.boxes().size(), giaMostrate) << "a print not made says so";
            EXPECT_EQ(a.leggi(rcu), prima) << "no row marked";
            continue;
        }
        const auto st = giudici::testiPagina(pdf(), 1);
        EXPECT_TRUE(contiene(st, blanks("RIGA01", 10))) << "a print that is shown holds its rows";
    }
    EXPECT_GT(fermate, 0);
}

TEST_F(RCUTest, RowsStandOnTheBaselinesOfTheirModels) {
    stampaSolo({2});
    ASSERT_EQ(modelliPagine(), (std::vector<std::string>{"st0121", "st0121", "st0221", "sv0121"}));
    const auto p = giudici::parole(pdf());
    const Posto casi[] = {
        // st0121, page 1: the header, row 1 at its own baselines, rows 2 and 12 on the 1.6 step.
        {1, "0", 9.6, 2.3, 11},
        {1, "1", 9.6, 2.3, 11, 2},
        {1, "1", 16.6, 3.8, 11},
        {1, "CFSTRAORDINARI01", 11.0, 5.0, 10},
        {1, "07", 19.1, 5.0, 10},
        {1, "01", 5.4, 6.3, 10},
        {1, "1001", 6.4, 6.3, 10},
        {1, "100.00", 7.8, 6.3, 10, 6},
        {1, "20.50", 10.6, 6.3, 10, 7},
        {1, "30.00", 13.5, 6.3, 10, 4},  // without three blanks before it, clear of the next box
        {1, "40.25", 15.5, 6.3, 10, 7},
        {1, "A", 5.4, 7.4, 10},
        {1, "RIGA01", 6.5, 7.4, 10},
        {1, "2020", 9.6, 7.4, 10},
        {1, "15", 11.1, 7.4, 10},
        {1, "03", 11.9, 7.4, 10},
        {1, "2020", 12.6, 7.4, 10},
        {1, "5", 14.7, 7.4, 10},
        {1, "ABCDEFGHIJK", 16.8, 7.4, 10},
        {1, "RIGA02", 6.5, 9.0, 10},
        {1, "01", 5.4, 8.2, 10},
        {1, "RIGA12", 6.5, 25.0, 10},
        {1, "01", 5.4, 24.2, 10},
        {1, "ZZZZZZZZZZZ", 16.8, 13.8, 10},  // row 5: its first character 0 draws a blank
        // st0121, page 2: module 2, the 13th row at the row-1 baselines.
        {2, "2", 16.6, 3.8, 11},
        {2, "RIGA13", 6.5, 7.4, 10},
        {2, "01", 5.4, 6.3, 10},
        // ST0221: its own header and columns, field 12 on this model only.
        {3, "1", 12.4, 1.0, 10},
        {3, "01234567890", 5.0, 1.0, 10},
        {3, "01", 5.3, 2.7, 10},
        {3, "1001", 6.3, 2.7, 10},
        {3, "250.50", 15.5, 2.7, 10, 6},
        {3, "SEZ2", 6.5, 3.9, 10},
        {3, "07", 11.1, 3.9, 10},
        {3, "15", 12.5, 3.9, 10},
        {3, "03", 13.3, 3.9, 10},
        {3, "2020", 14.1, 3.9, 10},
        {3, "5", 15.6, 3.9, 10},
        // sv0121: the header alone.
        {4, "0", 9.6, 2.3, 11},
        {4, "1", 16.6, 3.8, 11},
        {4, "CFSTRAORDINARI01", 11.4, 5.0, 10},
    };
    for (const Posto& c : casi) inPosizione(p, c);
    // The fifth row's first box holds a blank; no row draws field 12 on st0121.
    const auto st = giudici::testiPagina(pdf(), 1);
    EXPECT_EQ(std::count(st.begin(), st.end(), "5"), 11);
    EXPECT_EQ(std::count(st.begin(), st.end(), "07"), 1) << "only the header's code";
    EXPECT_EQ(giudici::testiPagina(pdf(), 4).size(), 4u) << "sv0121: the header alone";
}

TEST_F(RCUTest, AnRCUOfNoCapacityGivesTheThreeHeadersAndStaysAsItWas) {
    const std::string prima = a.leggi(rcu);
    a.scrivi(fcu, agente() + tabellaRCU("    ") + record3({}));
    stampaSolo({2});
    EXPECT_EQ(modelliPagine(), (std::vector<std::string>{"st0121", "st0221", "sv0121"}));
    EXPECT_EQ(giudici::testiPagina(pdf(), 1).size(), 4u);
    EXPECT_EQ(giudici::testiPagina(pdf(), 2).size(), 2u);
    EXPECT_EQ(a.leggi(rcu), prima);
}

TEST_F(RCUTest, SlotsPastTheCapacityAreNeitherRowsNorRewritten) {
    const std::string prima = a.leggi(rcu);
    a.scrivi(fcu, agente() + tabellaRCU("5") + record3({}));
    stampaSolo({2});
    EXPECT_EQ(modelliPagine(), (std::vector<std::string>{"st0121", "st0221", "sv0121"}));
    const auto st = giudici::testiPagina(pdf(), 1);
    EXPECT_EQ(std::count(st.begin(), st.end(), "5"), 4) << "rows 1 to 5, row 5 with a blank first box";
    EXPECT_EQ(giudici::testiPagina(pdf(), 2).size(), 2u) << "the section-2 row lies past the capacity";
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(slotRCU(n)[126], 'X') << n;
    EXPECT_EQ(a.leggi(rcu).substr(5 * 300), prima.substr(5 * 300));
}

TEST_F(RCUTest, AnOutputFileThatCannotBeWrittenPrintsNothingAndLeavesTheRCU) {
    const std::string prima = a.leggi(rcu);
    a.cartella(uscita);  // a folder in the way, as a file the viewer holds open
    a.desktop.expect(stampa::testoFileNonScritto(uscita), "rp2020");
    stampa();
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_TRUE(a.programs.opened.empty());
    EXPECT_EQ(a.leggi(rcu), prima) << "no slot rewritten or marked";
}

// The PDF fails part of the way (the disk fills after the RCU file's size): the rows are marked
// printed only once the print is complete, so every file of the root stays as it was.
TEST_F(RCUTest, APrintThatFailsOnAFullDiskMarksNoRow) {
    const auto prima = testing_support::istantanea(a.root.path());
    ASSERT_EQ(a.leggi(rcu).size(), 18u * 300);
    a.desktop.expect(stampa::testoFileNonScritto(uscita, platform::Cause::noSpace), "rp2020");
    {
        testing_support::LimiteDimensione pieno(18 * 300 + 1000);
        stampa();
    }
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_TRUE(a.programs.opened.empty());
    EXPECT_EQ(testing_support::istantanea(a.root.path()), prima) << "no slot rewritten or marked";
}

// An archive the print needs that cannot be opened (a folder in its place, which holds for root
// too) stops the print with its box after the record layer's: nothing is printed, the earlier
// print stays byte for byte and no slot of RCU is rewritten or marked, even when the schedules ran
// before the quadro SX found its file unreadable.
TEST_F(RCUTest, AnArchiveThatCannotBeOpenedStopsThePrintAndKeepsEveryFile) {
    stampa();
    ASSERT_TRUE(giudici::QpdfCheck(pdf()));
    const struct Caso {
        const char* nome;
        std::string archivio;
        bool dopoLApertura;  // made unreadable once the window has loaded
        int boxLivello;      // the record layer's boxes before the print's own
    } casi[] = {
        {"FCU at the opening", fcu, false, 1},  // the open's: no read is tried on no file
        {"RCU", rcu, false, 1},
        {"FCU for the quadro SX", fcu, true, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string archivio = a.leggi(c.archivio);
        if (!c.dopoLApertura) inCartella(a, c.archivio);
        const auto prima = testing_support::istantanea(a.root.path());
        const std::size_t giaMostrate = a.desktop.boxes().size();
        a.programs.opened.clear();
        for (int i = 0; i < c.boxLivello; ++i) a.desktop.answer(ui::mb::OK);
        a.desktop.expect(stampa::testoArchivioIlleggibile(c.archivio), "rp2020");
        auto guasto = testing_support::Istantanea();
        stampa([&](ui::Driver&) {
            if (!c.dopoLApertura) return;
            inCartella(a, c.archivio);
            guasto = testing_support::istantanea(a.root.path());
        });
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        ASSERT_EQ(a.desktop.boxes().size() - giaMostrate, static_cast<std::size_t>(c.boxLivello + 1));
        for (std::size_t i = giaMostrate; i < a.desktop.boxes().size(); ++i)
            EXPECT_NE(a.desktop.boxes()[i].text.find(c.archivio), std::string::npos)
                << a.desktop.boxes()[i].text;
        EXPECT_TRUE(a.programs.opened.empty());
        EXPECT_FALSE(a.desktop.loadedForm("laser770"));
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == (c.dopoLApertura ? guasto : prima))
            << "the earlier print and RCU as they were, nothing beside them";
        std::filesystem::remove(a.host(c.archivio));
        a.scrivi(c.archivio, archivio);
    }
    const std::size_t giaMostrate = a.desktop.boxes().size();
    stampa();
    EXPECT_EQ(a.desktop.boxes().size(), giaMostrate) << "the archives back, the print is whole again";
    EXPECT_EQ(slotRCU(1)[126], 'X');
}

// The marks go into RCU in one durable step once the PDF is complete: in place, with a rollback
// journal beside RCU (made, written, flushed, the folder flushed), every slot written, RCU flushed,
// the journal removed and the folder flushed. Each of those calls up to the journal's removal
// failing in turn leaves every file as it was, and the record layer's box says so with the
// archive's name; the last, after the save's point of no return, leaves the marks with a warning.
// The print itself is complete and shown.
TEST_F(RCUTest, MarksThatCannotBeWrittenLeaveTheRCUAsItWasAndSaySo) {
    const std::string prima = a.leggi(rcu);
    platform::FaultPlan conta;
    a.files.injectFaults(&conta);
    stampa();
    a.files.injectFaults(nullptr);
    ASSERT_TRUE(a.desktop.boxes().empty());
    const std::string marcato = a.leggi(rcu);
    ASSERT_NE(marcato, prima);
    int slot = 0;  // the records the marks change
    for (std::size_t da = 0; da < marcato.size(); da += 300)
        slot += marcato.substr(da, 300) != (da < prima.size() ? prima.substr(da, 300) : std::string());
    ASSERT_GT(slot, 0);
    const int gruppo = 4 + slot + 3;
    for (int k = conta.calls - gruppo + 1; k <= conta.calls; ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + " of " + std::to_string(conta.calls));
        a.scrivi(rcu, prima);
        const std::size_t giaMostrate = a.desktop.boxes().size();
        a.programs.opened.clear();
        a.desktop.answer(ui::mb::OK);
        platform::FaultPlan piano{.failAt = k};
        a.files.injectFaults(&piano);
        stampa();
        a.files.injectFaults(nullptr);
        const bool oltre = k == conta.calls;  // past the journal's removal
        EXPECT_TRUE(a.leggi(rcu) == (oltre ? marcato : prima)) << "no slot marked, or all";
        EXPECT_FALSE(a.esiste("D:\\vrel\\vr770\\2020\\DATI\\~RCU7.020.giornale")) << "no journal left";
        EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita}) << "the print itself is whole";
        ASSERT_EQ(a.desktop.boxes().size() - giaMostrate, 1u);
        const std::string& testo = a.desktop.boxes().back().text;
        EXPECT_NE(testo.find(rcu), std::string::npos) << testo;
        EXPECT_NE(testo.find(oltre ? "Dati salvati" : "I dati non sono stati salvati"), std::string::npos)
            << testo;
    }
    a.scrivi(rcu, prima);
    stampa();
    EXPECT_TRUE(a.leggi(rcu) == marcato) << "the same marks once nothing fails";
}

// The print that the next test runs under strace, in a process of its own, with every read of the
// RCU file from the first one on failing as a damaged disk fails it: the print stops with its box
// after the record layer's, nothing is shown, and the earlier print and RCU stay as they were. It
// runs only when that test starts it (CU770_STAMPA_GUASTA set).
TEST_F(RCUTest, DISABLED_UnaStampaDaUnRCUIlleggibile) {
    const char* caso = std::getenv("CU770_STAMPA_GUASTA");
    ASSERT_NE(caso, nullptr) << "started only by ARowOfRCUThatCannotBeRead...";
    a.scrivi(uscita, "the earlier print");
    if (std::string(caso) == "1") {
        const auto prima = testing_support::istantanea(a.root.path());
        a.desktop.answer(ui::mb::OK);  // the record layer's box for the read
        a.desktop.expect(stampa::testoArchivioIlleggibile(rcu), "rp2020");
        stampa();
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(a.desktop.boxes().size(), 2u);
        EXPECT_TRUE(a.programs.opened.empty());
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima) << "the earlier print and RCU";
    } else {
        stampa();  // the run that finds where RCU is first read
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_EQ(slotRCU(1)[126], 'X');
    }
}

// A row of RCU that cannot be read stops the print (a print without that row would pass for a
// whole one, and its marks would be wrong). strace fails the reads: the first read of RCU is found
// in a run where nothing fails (the calls come in the same order every run), then every read from
// it on fails. The leak checker of a sanitizer build cannot work under a tracer.
TEST(StampaGuasta, ARowOfRCUThatCannotBeReadStopsThePrintAndKeepsEveryFile) {
    testing_support::TempRoot cartellaTraccia;
    const std::string traccia = (cartellaTraccia.path() / "strace.txt").string();
    const std::string test = "RCUTest.DISABLED_UnaStampaDaUnRCUIlleggibile";
    const auto base = testing_support::sottoStrace(traccia, test, "CU770_STAMPA_GUASTA", "0");
    ASSERT_EQ(base.exitCode, 0) << base.output;
    ASSERT_NE(base.output.find("[       OK ] RCUTest.DISABLED_"), std::string::npos) << base.output;
    const int primaRCU = testing_support::primaLettura(traccia, "/RCU7.020");
    ASSERT_GT(primaRCU, 0) << "RCU is read with pread64";
    const auto r = testing_support::sottoStrace(traccia, test, "CU770_STAMPA_GUASTA", "1", primaRCU);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[       OK ] RCUTest.DISABLED_"), std::string::npos) << r.output;
}

TEST_F(Laser770Test, TheBoxesChooseTheSections) {
    stampaSolo({});
    EXPECT_TRUE(giudici::QpdfCheck(pdf()));
    EXPECT_EQ(giudici::pagine(pdf()), 1);
    EXPECT_TRUE(giudici::testiPagina(pdf(), 1).empty()) << "one blank page";
    EXPECT_FALSE(a.esiste(rcu)) << "the RCU file is not touched";

    stampaSolo({1});
    EXPECT_EQ(modelliPagine(), (std::vector<std::string>{"fr0121", "fr0221", "fr0321"}));
    inPosizione(giudici::parole(pdf()), {1, "Originale", 1.1, 4.2, 10});

    stampaSolo({3});
    EXPECT_EQ(modelliPagine(), (std::vector<std::string>{"sx0121", "sx0221"}));
    EXPECT_EQ(a.programs.opened.size(), 3u);
}

// Page 2 of the frontispiece with one record 3, the texts drawn at y.
struct Marche {
    std::vector<Pezzo> record3;
    std::vector<Posto> presenti;
    int segni;  // the "X" marks on page 2
};

TEST_F(Laser770Test, FrontispieceMarksAndDatesFollowTheirFields) {
    const Marche casi[] = {
        {{{2, "c"}}, {{2, "X", 6.1, 2.2, 10}}, 1},
        {{{2, "I"}}, {{2, "X", 8.6, 2.2, 10}}, 1},
        {{{2, "N"}}, {}, 0},
        {{{256, "01"}}, {{2, "X", 19.1, 2.2, 10}}, 1},
        {{{256, "00"}}, {}, 0},
        {{{29, "00000000"}, {37, "M"}}, {}, 0},
        {{{29, "15031970"}, {37, "M"}},
         {{2, "15", 14.3, 4.7, 10},
          {2, "03", 15.4, 4.7, 10},
          {2, "1970", 16.5, 4.7, 10},
          {2, "X", 18.2, 4.7, 10}},
         1},
        {{{29, "15031970"}, {37, "F"}}, {{2, "X", 19.3, 4.7, 10}}, 1},
        {{{29, "15031970"}, {37, "m"}}, {{2, "1970", 16.5, 4.7, 10}}, 0},
        {{{58, "m"}}, {{2, "X", 18.1, 11.1, 10}}, 1},
        {{{58, "F"}}, {{2, "X", 19.2, 11.1, 10}}, 1},
        {{{42, "01022019"}, {50, "02032019"}, {59, "04051960"}},
         {{2, "01", 12.6, 9.9, 10},
          {2, "2019", 14.7, 9.9, 10},
          {2, "02", 16.6, 9.9, 10},
          {2, "03", 17.6, 9.9, 10},
          {2, "04", 4.8, 12.2, 10},
          {2, "1960", 6.9, 12.2, 10}},
         0},
        {{{248, "31122020"}},
         {{3, "31", 6.8, 4.7, 10}, {3, "12", 7.6, 4.7, 10}, {3, "2020", 8.3, 4.7, 10}},
         0},
    };
    for (const Marche& c : casi) {
        SCOPED_TRACE(c.record3.front().testo);
        a.scrivi(fcu, agente() + tabellaRCU("20") + record3(c.record3));
        stampaSolo({1});
        const auto parole = giudici::parole(pdf());
        for (const Posto& p : c.presenti) inPosizione(parole, p);
        const auto t = giudici::testiPagina(pdf(), 2);
        EXPECT_EQ(std::count(t.begin(), t.end(), "X"), c.segni);
        const bool nata = c.record3.front().posizione == 29 && c.record3.front().testo != "00000000";
        EXPECT_EQ(contiene(t, "15"), nata) << "the agent's birth date only when above 0";
    }
    // A blank commitment date still draws its three pieces.
    a.scrivi(fcu, agente() + tabellaRCU("20") + record3({}));
    stampaSolo({1});
    const std::string sedici(16, ' ');
    EXPECT_EQ(giudici::testiPagina(pdf(), 3),
              (std::vector<std::string>{"01234567890     ", sedici, " ", " ", "  ", "  ", "    ", sedici}));
}

// The representative is one person on fr0221: the 770 representative page's (record 3, fields 92
// to 95) whenever that page holds any of them, else the CU frontispiece's (record 1, fields 9, 10,
// 12, 13).
TEST_F(Laser770Test, TheRepresentativeComesWholeFromThe770PageWhenItHoldsOne) {
    const std::vector<Pezzo> sulla770 = {
        {296, "ZZZZZZ99Z99Z999Z"}, {312, "BIANCHI"}, {336, "LUCIA"}, {360, "07"}};
    const std::string senzaRappresentante =
        frontespizio({{1, "$"}, {4, "01234567890"}, {21, "ALFA BETA SRL"}, {45, "DIVISIONE"}});
    const std::vector<Posto> dalla770 = {{2, "ZZZZZZ99Z99Z999Z", 4.8, 9.9, 10},
                                         {2, "07", 11.1, 9.9, 10},
                                         {2, "BIANCHI", 4.8, 11.1, 10},
                                         {2, "LUCIA", 12.8, 11.1, 10}};
    const std::vector<Posto> dallaCU = {{2, "RSSMRA80A01H501U", 4.8, 9.9, 10},
                                        {2, "01", 11.1, 9.9, 10},
                                        {2, "ROSSI", 4.8, 11.1, 10},
                                        {2, "MARIO", 12.8, 11.1, 10}};
    const std::vector<std::string> nomi770 = {"ZZZZZZ99Z99Z999Z", "BIANCHI", "LUCIA"};
    const std::vector<std::string> nomiCU = {"RSSMRA80A01H501U", "ROSSI", "MARIO"};
    const struct Caso {
        const char* nome;
        std::string record1;
        std::vector<Pezzo> record3;
        std::vector<Posto> presenti;
        std::vector<std::string> assenti;
    } casi[] = {
        {"only the 770 page", senzaRappresentante, sulla770, dalla770, nomiCU},
        {"only the CU frontispiece", agente(), {}, dallaCU, nomi770},
        {"both, two people", agente(), sulla770, dalla770, nomiCU},
        {"the 770 page with its role alone", agente(), {{360, "07"}}, {{2, "07", 11.1, 9.9, 10}}, nomiCU},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        a.scrivi(fcu, c.record1 + tabellaRCU("20") + record3(c.record3));
        stampaSolo({1});
        const auto p = giudici::parole(pdf());
        for (const Posto& w : c.presenti) inPosizione(p, w);
        inPosizione(p, {2, "01234567890", 4.6, 1.2, 10});
        inPosizione(p, {2, "ALFA", 4.8, 3.5, 10});
        const std::string testo = giudici::testoPagina(pdf(), 2);
        for (const std::string& n : c.assenti) EXPECT_EQ(testo.find(n), std::string::npos) << n;
    }
}

// Record 4 of the quadro SX: amounts in fields 1, 3 and 46, codes in 18 to 22.
inline std::string quadroSX() {
    return payees_test::record({{1, "$"},
                                {2, "  12.5      "},
                                {26, "000000123456"},
                                {38, "000000000000"},
                                {460, "99.9999     "},
                                {206, "AB"},
                                {208, "C"},
                                {209, "D"},
                                {210, "E F  G"},
                                {216, "H"},
                                {217, "-3          "},
                                {253, "7.07        "}},
                               1200);
}

TEST_F(Laser770Test, TheQuadroSXDrawsItsAmountsShapedAndItsCodesAsStored) {
    a.scrivi(fcu, agente() + tabellaRCU("20") + record3({}) + quadroSX());
    stampaSolo({3});
    const auto p = giudici::parole(pdf());
    // The amounts are texts of twelve characters, 2.54 cm at 10 points: in the 2.5 cm and 2.4 cm
    // before the next box on their line they are drawn without their first blank, to stay clear of
    // it (stampa::Documento).
    const Posto casi[] = {
        {1, "0", 9.6, 2.3, 11},           {1, "0", 9.6, 2.3, 11, 20},  // spaced code, "0 1 2 ... 0"
        {1, "1", 16.8, 3.8, 11},          {1, "12.50", 4.9, 5.9, 10, 6}, {1, "123456.00", 7.4, 5.9, 10, 3},
        {1, "100.00", 16.7, 15.5, 10, 6}, {1, "7.07", 7.3, 26.2, 10, 7}, {2, "01234567890", 4.6, 1.1, 10},
        {2, "1", 12.6, 1.1, 10},          {2, "H", 8.7, 2.3, 10},        {2, "AB", 10.2, 2.3, 10},
        {2, "C", 12.3, 2.3, 10},          {2, "E", 13.7, 2.3, 10},       {2, "D", 16.1, 2.3, 10},
        {2, "-3.00", 16.4, 2.3, 10, 7},
    };
    for (const Posto& c : casi) inPosizione(p, c);
    EXPECT_TRUE(contiene(giudici::testiPagina(pdf(), 2), "E F  G")) << "field 21 as its six characters stand";
    EXPECT_TRUE(contiene(giudici::testiPagina(pdf(), 2), "01234567890     ")) << "field 3 unspaced";
    const auto pagina1 = giudici::testiPagina(pdf(), 1);
    EXPECT_TRUE(contiene(pagina1, "0 1 2 3 4 5 6 7 8 9 0           "));
    EXPECT_EQ(std::count(pagina1.begin(), pagina1.end(), std::string(12, ' ')), 31 - 4)
        << "zero and blank amounts draw blanks";
}

TEST_F(Laser770Test, AQuadroSXMissingOrNotInUseGivesBlanks) {
    auto senzaImporti = [this](const char* caso) {
        SCOPED_TRACE(caso);
        for (int pagina = 1; pagina <= 2; ++pagina)
            for (const std::string& t : giudici::testiPagina(pdf(), pagina))
                for (const char* s : {"12.50", "123456.00", "AB", "-3.00", "E F  G"})
                    EXPECT_EQ(t.find(s), std::string::npos) << s << " on page " << pagina;
        EXPECT_EQ(giudici::testiPagina(pdf(), 1).size(), 36u);
    };
    // CU 7 with its quadro SX, then CU 8 without one: nothing of 7's amounts on 8's pages.
    a.scrivi(fcu, agente() + tabellaRCU("20") + record3({}) + quadroSX());
    stampaSolo({3});
    ASSERT_TRUE(contiene(giudici::testiPagina(pdf(), 1), "      12.50"));
    a.scrivi(dcuDat, "$8");
    a.scrivi(file("FCU", 8), agente() + tabellaRCU("20") + record3({}));
    stampaSolo({3});
    senzaImporti("missing");

    std::string fuoriUso = quadroSX();
    fuoriUso[0] = ' ';
    a.scrivi(file("FCU", 8), agente() + tabellaRCU("20") + record3({}) + fuoriUso);
    stampaSolo({3});
    senzaImporti("not in use");
}

TEST_F(Laser770Test, TheMenuOpensThePrint) {
    men770 w(a.m);
    EXPECT_TRUE(w.find("Command4")->enabled());
}

}  // namespace
