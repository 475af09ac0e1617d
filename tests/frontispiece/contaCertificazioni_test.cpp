// The recount of certifications: which employee and self-employed records count, and record 1
// rewritten as stored with the two counts.

#include "frontispiece/contaCertificazioni.h"

#include <gtest/gtest.h>

#include "../payees/autonomi.h"
#include "frontespizio.h"
#include "guasti.h"

namespace {

using namespace frontespizio_test;
using payees_test::autonomo;

TEST(CertificazioneDaContare, AnEmployeeCountsWhenInUseWithANonZeroSumOfItsSixAmounts) {
    struct Caso {
        const char* nome;
        std::vector<Pezzo> pezzi;
        bool conta;
    };
    // The 0.10, 0.20, -0.30 row guards the arithmetic: added as binary doubles they leave about
    // 5.6e-17, which is not zero, so the sum has to be exact or rounded before it is tested.
    const Caso casi[] = {
        {"point 1", {{1, "$"}, {234, "000000030000"}}, true},
        {"point 2", {{1, "$"}, {246, "        1.50"}}, true},
        {"gross tax", {{1, "$"}, {1509, "7"}}, true},
        {"field 251", {{1, "$"}, {2542, "3"}}, true},
        {"field 252", {{1, "$"}, {2554, "-3"}}, true},
        {"field 365", {{1, "$"}, {3303, "12"}}, true},
        {"all blank", {{1, "$"}}, false},
        {"only an amount not counted", {{1, "$"}, {258, "5000"}}, false},
        {"amounts that cancel", {{1, "$"}, {234, "100.50"}, {246, "-100.50"}}, false},
        {"decimals that cancel", {{1, "$"}, {1509, "0.10"}, {2542, "0.20"}, {2554, "-0.30"}}, false},
        {"not in use", {{1, " "}, {234, "30000"}}, false},
        {"never written", {{1, std::string(1, '\0')}, {234, "30000"}}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(certificazioneDaContare(payees_test::record(c.pezzi), true), c.conta);
    }
    // An empty string has no "$" and no amounts, so it must come back as not counted rather than
    // be read past its end.
    EXPECT_FALSE(certificazioneDaContare("", true));
}

// The second argument selects the layout: false reads the payee amounts at 234, 246, 258, 270 and
// 282. Position 258 therefore counts here, although it does not for an employee.
TEST(CertificazioneDaContare, ASelfEmployedPayeeCountsWhenInUseWithANonZeroSumOfItsFiveAmounts) {
    struct Caso {
        const char* nome;
        std::vector<Pezzo> pezzi;
        bool conta;
    };
    const Caso casi[] = {
        {"gross amount", {{1, "$"}, {234, "1000"}}, true},
        {"not subject, conventional", {{1, "$"}, {246, "1"}}, true},
        {"other not subject", {{1, "$"}, {258, "1"}}, true},
        {"taxable", {{1, "$"}, {270, "1"}}, true},
        {"withholdings", {{1, "$"}, {282, "0.01"}}, true},
        {"only field 27", {{1, "$"}, {294, "9999"}}, false},
        {"amounts that cancel", {{1, "$"}, {234, "250"}, {282, "-250"}}, false},
        {"not in use", {{1, "X"}, {234, "1000"}}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(certificazioneDaContare(autonomo(c.pezzi), false), c.conta);
    }
}

struct ContaCertificazioniTest : ::testing::Test {
    testing_support::Ambiente a;
    void SetUp() override {
        avvia(a);
        // The recount takes the CU from codcu in memory, so it must be set before the call and
        // match the 7 used in the file names below.
        a.m.codcu = "7";
    }
    // Records are joined with no separator, so a record's number follows from its place in the
    // file alone and each must have the full record length.
    void dipendenti(const std::vector<std::string>& records) {
        std::string f;
        for (const auto& r : records) f += r;
        a.scrivi(file("DCU", 7), f);
    }
    void autonomi(const std::vector<std::string>& records) {
        std::string f;
        for (const auto& r : records) f += r;
        a.scrivi(file("ACU", 7), f);
    }
};

// Of the three employees only the first counts: the second is not in use and the third has no
// amounts. The stored counts 5 and 2 must become 1 and 0.
TEST_F(ContaCertificazioniTest, TypologyOneCountsTheEmployeesAndRewritesTheRecordAsStored) {
    scriviCU(a, 7, pieno(), tabella("1", "5", "5"));
    dipendenti({payees_test::record({{1, "$"}, {234, "30000"}}),
                payees_test::record({{1, " "}, {234, "30000"}}), payees_test::record({{1, "$"}})});
    autonomi({autonomo({{1, "$"}, {234, "1"}})});  // not read for typology 1
    contaCertificazioni(a.m);
    // Fields 14 and 15 at 193-200; every other field as read; blanks after position 455 in place
    // of the NUL characters a Modello 770 window left.
    std::string atteso = con(pieno(), 193, "1   0   ");
    // 745 blanks from position 456 reach exactly position 1200, the end of the record.
    atteso = con(atteso, 456, std::string(745, ' '));
    EXPECT_EQ(record(a, 7), atteso);
    EXPECT_EQ(record(a, 7, 2), tabella("1", "5", "5"));
    // The recount also leaves its results in memory, at the field's stored width of four
    // characters.
    EXPECT_EQ(a.m.campo[14], "1   ");
    EXPECT_EQ(a.m.campo[5], blanks("ALFA BETA SRL", 24));
    for (int c : {1, 2, 3}) EXPECT_FALSE(a.m.file[static_cast<std::size_t>(c)]) << c;
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(ContaCertificazioniTest, TypologyTwoReadsOnlyTheSelfEmployed) {
    scriviCU(a, 7, pieno(), tabella("2", "5", "5"));
    dipendenti({payees_test::record({{1, "$"}, {234, "30000"}})});
    autonomi({autonomo({{1, "$"}, {234, "1"}}), autonomo({{1, "$"}, {282, "2"}}), autonomo({{1, "$"}})});
    contaCertificazioni(a.m);
    // Offset 192 is position 193: two left-aligned counts of four characters each. A first count
    // of 1 would mean the employee archive had been read.
    EXPECT_EQ(record(a, 7).substr(192, 8), "0   2   ");
}

TEST_F(ContaCertificazioniTest, TypologyThreeCountsBothUpToFourDigits) {
    scriviCU(a, 7, pieno(), tabella("3", "20", "1300"));
    // Twelve employees with an amount plus one without give 12, and 1234 payees plus one whose 5
    // and -5 cancel give 1234. Both capacities, 20 and 1300, exceed the records present, so they
    // cut nothing off.
    std::vector<std::string> d(12, payees_test::record({{1, "$"}, {3303, "1"}}));
    d.push_back(payees_test::record({{1, "$"}}));
    dipendenti(d);
    std::vector<std::string> s(1234, autonomo({{1, "$"}, {270, "100"}}));
    s.push_back(autonomo({{1, "$"}, {234, "5"}, {246, "-5"}}));
    autonomi(s);
    contaCertificazioni(a.m);
    EXPECT_EQ(record(a, 7).substr(192, 8), "12  1234");
}

// The scan stops at the capacity or at the end of the archive, whichever comes first: capacity 2
// finds two of the three employees, 9999 finds all three. A blank capacity acts as zero.
TEST_F(ContaCertificazioniTest, TheCapacitiesBoundTheScan) {
    struct Caso {
        std::string dcu, acu, conti;
    };
    // Three employees and two payees in use, each with an amount.
    const Caso casi[] = {
        {"0", "0", "0   0   "}, {"2", "1", "2   1   "}, {"9999", "9999", "3   2   "}, {"", "", "0   0   "}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dcu);
        // Record 1 is written afresh for each case, so every pass starts from the stored counts 5
        // and 2 and a result cannot be left over from the previous one.
        scriviCU(a, 7, pieno(), tabella("3", c.dcu, c.acu));
        dipendenti(std::vector<std::string>(3, payees_test::record({{1, "$"}, {234, "1"}})));
        autonomi(std::vector<std::string>(2, autonomo({{1, "$"}, {234, "1"}})));
        contaCertificazioni(a.m);
        EXPECT_EQ(record(a, 7).substr(192, 8), c.conti);
    }
}

// An unknown typology is not an error: the stored 5 and 2 are still overwritten, with zeros.
TEST_F(ContaCertificazioniTest, ATypologyOtherThanOneToThreeCountsNothing) {
    for (const char* t : {"4", " ", "A"}) {
        SCOPED_TRACE(t);
        scriviCU(a, 7, pieno(), tabella(t, "5", "5"));
        dipendenti({payees_test::record({{1, "$"}, {234, "1"}})});
        contaCertificazioni(a.m);
        EXPECT_EQ(record(a, 7).substr(192, 8), "0   0   ");
    }
}

TEST_F(ContaCertificazioniTest, WithoutACurrentCUNothingIsWrittenOrCreated) {
    scriviCU(a, 7, pieno(), tabella("3", "5", "5"));
    for (const char* codice : {"", "0", "x"}) {
        a.m.codcu = codice;
        contaCertificazioni(a.m);
    }
    // The comparison includes the NUL filler, so even a rewrite with unchanged counts would show,
    // because a rewrite puts blanks there.
    EXPECT_EQ(record(a, 7), pieno());
    EXPECT_FALSE(a.esiste(dati + "\\FCU.020"));
    EXPECT_FALSE(a.esiste(file("DCU", 0)));
    EXPECT_FALSE(a.esiste(file("FCU", 0)));
}

// An employee or self-employed archive that cannot be opened (a folder in its place) or whose record
// cannot be read (EIO, as a damaged disk gives it) is no empty archive: after the record layer's box
// the clerk is told that the counts were not brought up to date, and the frontispiece keeps the
// counts it holds; nothing else changes.
TEST(ContaCertificazioniGuaste, AnArchiveThatCannotBeCountedLeavesTheStoredCounts) {
    struct Caso {
        const char* nome;
        const char* cartella;  // the archive that is a folder, if any
        int failReadAt;        // the read that fails (0: none)
    };
    // The reads: record 2 of FCU, then employees 1 and 2, then the payees.
    const Caso casi[] = {
        {"DCU a folder", "DCU", 0},
        {"ACU a folder", "ACU", 0},
        {"an employee not read", nullptr, 3},
        {"a payee not read", nullptr, 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own environment, since a folder put in an archive's place would spoil
        // the next case.
        testing_support::Ambiente a;
        avvia(a);
        a.m.codcu = "7";
        // The capacity of 2 equals the number of employees, so the scan makes no third employee
        // read and read 4 is the first payee.
        scriviCU(a, 7, pieno(), tabella("3", "2", "2"));
        a.scrivi(file("DCU", 7),
                 payees_test::record({{1, "$"}, {234, "1"}}) + payees_test::record({{1, "$"}}));
        a.scrivi(file("ACU", 7), autonomo({{1, "$"}, {234, "1"}}));
        // This must follow the writes above, because it deletes the file before making a folder
        // with its name.
        if (c.cartella) inCartella(a, file(c.cartella, 7));
        // Taken after the folder is in place and before the call, so any later difference comes
        // from the recount.
        const auto prima = testing_support::istantanea(a.root.path());
        platform::FaultPlan piano{.failReadAt = c.failReadAt};
        // The plan is passed by address, so it has to stay alive until the faults are lifted
        // below.
        a.files.injectFaults(&piano);
        a.desktop.answer(ui::mb::OK);  // the record layer's box
        a.desktop.expect(certificazioniNonContate("7"), "rp2020");
        EXPECT_FALSE(contaCertificazioni(a.m));
        a.files.injectFaults(nullptr);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
        EXPECT_EQ(record(a, 7).substr(192, 8), "5   2   ") << "the counts stored stay";
        // The failure path must close its channels too, just as a successful recount does.
        for (int k : {1, 2, 3}) EXPECT_FALSE(a.m.file[static_cast<std::size_t>(k)]) << k;
    }
}

}  // namespace
