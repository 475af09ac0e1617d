// Record G after point 642, first stretch: the dependants' table (spouse, first child, rows 3 to 7,
// large families) and the social-security blocks (INPS, collaborators, INAIL), with their gates,
// their value forms and the totals they raise; the relationship letter of each row from its own
// flags only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordG_fixture.h"

namespace {

using namespace recordG_fixture;
using recordG_fixture::Valore;  // not telematico::Valore

// Adds nothing to the fixture; it gives these tests a suite name of their own.
struct FamiliariTest : RecordGTest {};

TEST_F(FamiliariTest, TheSpouseAndTheFirstChild) {
    // Each case gives a name, the fields to set, the blocks expected in file order and, where one
    // is raised, the total with its amount. The spouse's row is opened by an exact capital X in
    // 295, and its blank months are sent as 00. The first child's row is opened by months other
    // than 0 in 301; the X in 298 only chooses F instead of D. Column 303 gives an A07 block for a
    // percentage or a B07 block for C, never both.
    verificaCasi(
        *this,
        {
            {"spouse with blank months", {{0, 295, "X"}}, {"DB601001" + casella, "DB601005" + b(14) + "00"}},
            {"spouse whole",
             {{0, 295, "X"}, {0, 296, "RSSLRA82C41H501D"}, {0, 297, "12"}},
             {"DB601001" + casella, "DB601004RSSLRA82C41H501D", "DB601005" + b(14) + "12"}},
            {"no spouse box: nothing of the row",
             {{0, 295, "x"}, {0, 296, "RSSLRA82C41H501D"}, {0, 297, "12"}},
             {}},
            {"first child not marked X is sent as D",
             {{0, 301, "12"}},
             {"DB602001D" + b(15), "DB602005" + b(14) + "12"}},
            {"first child whole",
             {{0, 298, "X"},
              {0, 300, "01234567897"},
              {0, 301, "12"},
              {0, 302, "6"},
              {0, 303, "50"},
              {0, 304, "X"}},
             {"DB602001F" + b(15), "DB60200401234567897" + b(5), "DB602005" + b(14) + "12",
              "DB602006" + b(14) + "06", "DB602A07" + b(11) + "50,00", "DB602008" + casella}},
            {"first child with C in the percentage column",
             {{0, 298, "X"}, {0, 301, "3"}, {0, 302, "00"}, {0, 303, "C"}},
             {"DB602001F" + b(15), "DB602005" + b(14) + "03", "DB602B07C" + b(15)}},
            {"a percentage of 0 gives neither block",
             {{0, 301, "1"}, {0, 303, "0"}},
             {"DB602001D" + b(15), "DB602005" + b(14) + "01"}},
            {"months blank: nothing of the row, whatever else is filled",
             {{0, 298, "X"}, {0, 300, "01234567897"}, {0, 302, "6"}, {0, 303, "50"}, {0, 304, "X"}},
             {}},
            {"months 0: nothing of the row", {{0, 301, "0"}, {0, 303, "C"}}, {}},
            {"large families", {{0, 361, "25.5"}}, {"DB610001" + b(11) + "25,50"}},
            {"large families at 0", {{0, 361, "0"}}, {}},
        });
}

// Rows 3 to 7: base b = 305 + 8 (row - 3); flags F, A, D at b, b+1, b+2; the last flag set wins.
TEST_F(FamiliariTest, RowsThreeToSevenWithTheirLetter) {
    struct Bandiere {
        const char* f;
        const char* a;
        const char* d;
        // Without a letter only the 001 block is missing; the rest of the row is still sent.
        const char* lettera;  // nullptr: no relationship block
    };
    // The pairs show that a later flag overrides an earlier one: F with A gives A, F with D gives
    // D. A lower-case x does not count as a flag.
    const Bandiere bandiere[] = {
        {"X", "", "", "F"},  {"", "X", "", "A"},   {"", "", "X", "D"},     {"X", "X", "", "A"},
        {"X", "", "X", "D"}, {"X", "X", "X", "D"}, {"x", "", "", nullptr}, {"", "", "", nullptr},
    };
    for (int riga = 3; riga <= 7; ++riga) {
        // Eight fields to a row: row 3 starts at 305, row 5 at 321 and row 7 at 337, which ends at
        // 344.
        const int base = 305 + 8 * (riga - 3);
        const std::string k = "DB60" + std::to_string(riga);
        for (const Bandiere& f : bandiere) {
            SCOPED_TRACE("row " + std::to_string(riga) + " " + f.f + "|" + f.a + "|" + f.d);
            // Fields keep their values until cleared, so a flag of the previous combination would
            // otherwise decide this letter.
            azzera();
            metti({0, base, f.f});
            metti({0, base + 1, f.a});
            metti({0, base + 2, f.d});
            metti({0, base + 3, "RSSMRA10A01H501B"});
            metti({0, base + 4, "12"});
            metti({0, base + 5, "4"});
            // Odd rows carry C and even rows a percentage, so that both forms of block 07 are met
            // along the table.
            metti({0, base + 6, riga % 2 ? "C" : "100"});
            metti({0, base + 7, "X"});
            std::vector<std::string> attesi;
            if (f.lettera) attesi.push_back(k + "001" + f.lettera + b(15));
            attesi.push_back(k + "004RSSMRA10A01H501B");
            attesi.push_back(k + "005" + b(14) + "12");
            attesi.push_back(k + "006" + b(14) + "04");
            // The code itself changes with the form: B07 has the letter at the left, A07 the
            // amount at the right with a comma and two decimals.
            attesi.push_back(riga % 2 ? k + "B07C" + b(15) : k + "A07" + b(10) + "100,00");
            attesi.push_back(k + "008" + casella);
            EXPECT_EQ(blocchiScritti(), attesi);
        }
    }
}

// The letter of a row comes from that row's flags alone: never from an earlier row or an earlier
// employee of the run.
TEST_F(FamiliariTest, ARowWithoutAFlagCarriesNoOtherRowsLetter) {
    // Row 3 starts at 305, so 307 is its D flag and 309 its months; row 4 starts at 313, so 317 is
    // its months.
    metti({0, 307, "X"});  // row 3 disabled
    metti({0, 309, "12"});
    metti({0, 317, "6"});  // row 4 without a flag
    // Row 4 follows a row that was sent with D, and still has no 001 block.
    EXPECT_EQ(blocchiScritti(), (std::vector<std::string>{"DB603001D" + b(15), "DB603005" + b(14) + "12",
                                                          "DB604005" + b(14) + "06"}));
    // The next employee of the run: row 3 without a flag.
    azzera();
    // Only the months are set again, so a letter kept from the previous employee would show up
    // here.
    metti({0, 309, "12"});
    EXPECT_EQ(blocchiScritti(), (std::vector<std::string>{"DB603005" + b(14) + "12"}));
    EXPECT_EQ(letteraParentela(campo, 3), "");
    // Row 2 is the first child, where a missing X means D even with no field set; rows from 3 on
    // have no such default.
    EXPECT_EQ(letteraParentela(campo, 2), "D");
}

TEST_F(FamiliariTest, RowsEightAndNineNeverReachTheFile) {
    // By the same spacing of eight, rows 8 and 9 would take 345 to 352 and 353 to 360. Their
    // fiscal codes and months are filled properly below, so the result cannot be put down to a
    // blank row.
    for (int n = 345; n <= 360; ++n) metti({0, n, "X"});
    metti({0, 348, "RSSMRA10A01H501B"});
    metti({0, 349, "12"});
    metti({0, 356, "RSSMRA10A01H501B"});
    metti({0, 357, "12"});
    // No record at all is expected, not a record without blocks.
    EXPECT_TRUE(scrivi().empty());
}

TEST_F(FamiliariTest, Inps) {
    // A number in 362 other than blank or 0 opens the group, and only its first ten characters are
    // sent. An X in 368 sends DC001007 instead of the month string. Otherwise the boxes 369 to 380
    // become twelve digits, January first: 369 and 380 alone give 100000000001. The taxable pay of
    // 365 is also added to total 15.
    verificaCasi(*this,
                 {
                     {"INPS number 0: nothing, even with amounts",
                      {{0, 362, "0"}, {0, 363, "X"}, {0, 365, "1000"}, {0, 368, "X"}},
                      {}},
                     {"INPS number blank", {{0, 365, "1000"}, {0, 369, "X"}}, {}},
                     {"the whole group with the T box: the month boxes are ignored",
                      {{0, 362, "1234567890AB"},
                       {0, 363, "X"},
                       {0, 364, "X"},
                       {0, 365, "1000.5"},
                       {0, 366, "900"},
                       {0, 367, "91.25"},
                       {0, 368, "X"},
                       {0, 369, "X"}},
                      {"DC001001" + b(6) + "1234567890", "DC001002" + casella, "DC001003" + casella,
                       "DC001004" + b(9) + "1000,50", "DC001005" + b(10) + "900,00",
                       "DC001006" + b(11) + "91,25", "DC001007" + casella},
                      {{15, 1000.5}}},
                     {"January and December without the T box",
                      {{0, 362, "7"}, {0, 369, "X"}, {0, 380, "X"}},
                      {"DC001001" + b(6) + "7" + b(9), "DC001008" + b(4) + "100000000001"}},
                     {"no month box: the month string of zeros",
                      {{0, 362, "7"}, {0, 363, "x"}},
                      {"DC001001" + b(6) + "7" + b(9), "DC001008" + b(4) + "000000000000"}},
                     {"a taxable pay raises its total",
                      {{0, 362, "7"}, {0, 365, "200"}, {0, 368, "X"}},
                      {"DC001001" + b(6) + "7" + b(9), "DC001004" + b(10) + "200,00", "DC001007" + casella},
                      {{15, 200}}},
                 });
}

TEST_F(FamiliariTest, Collaborators) {
    // Fees other than 0 in 381 open the group and raise total 21. An X in 385 ends it with
    // DC001049, so months, code and fiscal code are left out even when filled. Without it the
    // month string goes out even if no box is set: 386 and 392 are the first and seventh months,
    // giving 100000100000. A blank code is sent as blanks, while a blank fiscal code gives no
    // block.
    verificaCasi(
        *this, {
                   {"fees 0: nothing", {{0, 381, "0"}, {0, 382, "10"}, {0, 385, "X"}}, {}},
                   {"the box of 49 closes the group",
                    {{0, 381, "1000"},
                     {0, 382, "100"},
                     {0, 383, "50"},
                     {0, 384, "40"},
                     {0, 385, "X"},
                     {0, 386, "X"},
                     {1, 101, "AB"},
                     {1, 102, "RSSMRA80A01H501U"}},
                    {"DC001045" + b(9) + "1000,00", "DC001046" + b(10) + "100,00",
                     "DC001047" + b(11) + "50,00", "DC001048" + b(11) + "40,00", "DC001049" + casella},
                    {{21, 1000}}},
                   {"months, code and fiscal code",
                    {{0, 381, "1000"}, {0, 386, "X"}, {0, 392, "X"}, {1, 101, "AB"}, {1, 102, "01234567897"}},
                    {"DC001045" + b(9) + "1000,00", "DC001050" + b(4) + "100000100000", "DC001051AB" + b(14),
                     "DC00105201234567897" + b(5)},
                    {{21, 1000}}},
                   {"a blank code is sent as blanks",
                    {{0, 381, "1"}},
                    {"DC001045" + b(12) + "1,00", "DC001050" + b(4) + "000000000000", "DC001051" + b(16)},
                    {{21, 1}}},
               });
}

TEST_F(FamiliariTest, Inail) {
    // The group depends on the position number in 441, sent from the left of an eleven-character
    // field after five blanks. Day and month are joined with two digits each: 1 and 3 give 0103. A
    // start day of 00 drops the start date even though the month is filled. The municipality code
    // is text, so 0123 keeps its leading zero.
    verificaCasi(
        *this,
        {
            {"position 0: nothing",
             {{0, 441, "0"}, {0, 440, "A"}, {0, 442, "01"}, {0, 446, "H501"}, {0, 447, "X"}},
             {}},
            {"the whole group",
             {{0, 440, "A"},
              {0, 441, "12345678901"},
              {0, 442, "1"},
              {0, 443, "3"},
              {0, 444, "31"},
              {0, 445, "12"},
              {0, 446, "H501"},
              {0, 447, "X"}},
             {"DC001071A" + b(15), "DC001072" + b(5) + "12345678901", "DC001073" + b(12) + "0103",
              "DC001074" + b(12) + "3112", "DC001075H501" + b(12), "DC001076" + casella}},
            {"a start day of 00, a blank qualification and municipality",
             {{0, 440, " "}, {0, 441, "99"}, {0, 442, "00"}, {0, 443, "05"}, {0, 446, "    "}, {0, 447, "x"}},
             {"DC001072" + b(5) + "99" + b(9)}},
            {"a numeric municipality code",
             {{0, 441, "5"}, {0, 446, "0123"}},
             {"DC001072" + b(5) + "5" + b(10), "DC0010750123" + b(12)}},
        });
}

// The stretch in file order after point 642 and before the severance pay, as one record.
TEST_F(FamiliariTest, TheBlocksInFileOrder) {
    // Fields 294 and 448 give the neighbours on either side, DB001642 and DF001801, which fix
    // where the stretch begins and ends.
    metti({0, 294, "X"});
    metti({0, 295, "X"});
    metti({0, 301, "12"});
    // Row 7 starts at 337, so 341 is its months and 337 its F flag. They are set in reverse, as
    // the order of the blocks comes from the writer and not from the order of these calls.
    metti({0, 341, "1"});
    metti({0, 337, "X"});
    metti({0, 361, "50"});
    metti({0, 362, "1"});
    // This box, like 385 below, keeps its group short by leaving out the month string.
    metti({0, 368, "X"});
    metti({0, 381, "2"});
    metti({0, 385, "X"});
    metti({0, 441, "3"});
    metti({0, 447, "X"});
    metti({0, 448, "4"});
    const auto r = scrivi();
    // Fifteen blocks are expected to fit in a single record; the check also protects r[0] below.
    ASSERT_EQ(r.size(), 1u);
    Record g;
    g.a(1, testaG());
    int k = 1;
    for (const std::string& blocco :
         {"DB001642" + casella, "DB601001" + casella, "DB601005" + b(14) + "00", "DB602001D" + b(15),
          "DB602005" + b(14) + "12", "DB607001F" + b(15), "DB607005" + b(14) + "01",
          "DB610001" + b(11) + "50,00", "DC001001" + b(6) + "1" + b(9), "DC001007" + casella,
          "DC001045" + b(12) + "2,00", "DC001049" + casella, "DC001072" + b(5) + "3" + b(10),
          "DC001076" + casella, "DF001801" + b(12) + "4,00"})
        g.blocco(k++, blocco.substr(0, 8), blocco.substr(8));
    // Comparing the whole text also checks the head, the place of each block and whatever follows
    // the last one.
    EXPECT_EQ(r[0], g.testo());
}

}  // namespace
