// Record G, last stretch: the severance pay (page 1 always, the TFR up to 2000 and from 2001 each
// behind its gate, the summary page), the cap of point 862 kept in memory, and the annotation
// codes; the totals of slots 16 to 20.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "recordG_fixture.h"

namespace {

using namespace recordG_fixture;
using recordG_fixture::Valore;  // not telematico::Valore

// Checks the severance-pay and annotation blocks of record G by putting texts into a blank
// employee record, writing its certification to a supply file and comparing the blocks read back.
// Most tests build lists of cases and hand them to verificaCasi, which blanks the record and the
// totals, puts the values in, writes, and then compares both the blocks and the total slots from 2
// on. The test of the cap does these steps itself, because it also looks at the stored field after
// the write. Blocks are expected in the order of their codes, whichever order the values were put
// in.
struct TfrTest : RecordGTest {};

// 11 blanks and the 5 characters of "10,00" make the 16 characters of a block's value, so a code
// of 8 plus this string is a full block of 24.
const std::string dieci = b(11) + "10,00";  // the amount 10

TEST_F(TfrTest, PageOne) {
    // Filled first by the loop over the table and then by hand. The order of the cases does not
    // matter, since each starts from a blank record.
    std::vector<Caso> casi;
    // The amounts of page 1, one at a time, with the slot each raises.
    const std::map<int, std::pair<const char*, int>> importi = {
        {448, {"DF001801", 16}}, {449, {"DF001802", 17}}, {450, {"DF001803", 0}}, {451, {"DF001804", 18}},
        {452, {"DF001805", 0}},  {453, {"DF001806", 19}}, {454, {"DF001807", 0}}, {456, {"DF001809", 0}},
        {457, {"DF001810", 0}},  {458, {"DF001811", 0}},  {459, {"DF001812", 0}}, {460, {"DF001813", 0}},
        {463, {"DF001816", 0}},
    };
    // A 0 in the second part of the pair marks an amount that raises no total; it does not name
    // slot 0.
    for (const auto& [numero, p] : importi) {
        // The block code doubles as the name of the case. Caso keeps only a pointer, which stays
        // valid because it points to a string literal.
        Caso c{p.first, {{0, numero, "10"}}, {std::string(p.first) + dieci}};
        // For campo 448 this expects 10 in slot 16 and, since verificaCasi takes an unlisted slot
        // as 0, nothing in the others.
        if (p.second) c.slot[p.second] = 10;
        casi.push_back(c);
    }
    // The decimal point of the stored text becomes a comma and two decimals are written: "3000.4"
    // gives "3000,40", while slot 18 receives the number 3000.4.
    casi.push_back({"indemnity and withholding only",
                    {{0, 448, "15000"}, {0, 451, "3000.4"}},
                    {"DF001801" + b(8) + "15000,00", "DF001804" + b(9) + "3000,40"},
                    {{16, 15000}, {18, 3000.4}}});
    // Numbers and dates end at the right edge of the 16 characters, while the fiscal code of 11
    // starts at the left and is followed by 5 blanks. No slot is listed, so these fields must
    // leave the totals at 0.
    casi.push_back({"whole numbers, dates, the box and the fiscal code",
                    {{0, 455, "3"},
                     {0, 461, "01032015"},
                     {0, 462, "31122020"},
                     {0, 464, "12"},
                     {0, 465, "X"},
                     {0, 466, "01234567897"}},
                    {"DF001808" + b(15) + "3", "DF001814" + b(8) + "01032015", "DF001815" + b(8) + "31122020",
                     "DF001817" + b(14) + "12", "DF001818" + casella, "DF00181901234567897" + b(5)}});
    // Neither value yields a block: a date of zeros counts as no date, and this box is ticked by a
    // capital X only.
    casi.push_back({"dates of zeros and blank, a box not X", {{0, 461, "00000000"}, {0, 465, "x"}}, {}});
    casi.push_back({"a withholding of earlier years raises its total",
                    {{0, 453, "20"}},
                    {"DF001806" + b(11) + "20,00"},
                    {{19, 20}}});
    // Every case relies on the totals being cleared in between: otherwise slot 16 would still hold
    // the 10 of the first row when the 15000 arrives, and read 15010.
    verificaCasi(*this, casi);
}

// The gate is campo 488. With it above 0 each filled field gives its block; with it at 0 the same
// fields give none. No slot is listed in these cases, so the group must not raise any total.
TEST_F(TfrTest, UpToTheYear2000) {
    // Every field of the group, "TFR maturato" included.
    const std::vector<Valore> tutto = {
        {0, 482, "5"},   {0, 483, "5"},
        {0, 496, "2"},   {0, 497, "11"},
        {0, 484, "1"},   {0, 485, "6"},
        {0, 486, "50"},  {0, 488, "1000"},
        {0, 489, "900"}, {0, 490, "A"},
        {0, 491, "2"},   {0, 492, "3"},
        {0, 493, "10"},  {0, 498, "2019"},
        {0, 499, "10"},  {0, 500, "10"},
        {1, 1, "10"},    {1, 2, "10"},
        {1, 3, "C"},     {1, 4, "10"},
        {1, 5, "2018"},  {1, 6, "RSSMRA80A01H501U"},
    };
    std::vector<Valore> chiuso = tutto;
    // Position 7 is the entry of campo 488 in the list above. Adding or moving entries before it
    // would blank out another field and leave the gate open, so keep the two in step.
    chiuso[7] = {0, 488, "0"};
    // Paired fields have their own forms: the A half of 35 writes "5" as it is, the B half pads it
    // to "05". The titles are one letter at the left edge; D or a blank gives no block, though the
    // gate at "1" is open and writes block 839.
    verificaCasi(*this, {
                            {"the whole group",
                             tutto,
                             {"DF001A35" + b(15) + "5",
                              "DF001B35" + b(14) + "05",
                              "DF001A36" + b(15) + "2",
                              "DF001B36" + b(14) + "11",
                              "DF001A37" + b(15) + "1",
                              "DF001B37" + b(14) + "06",
                              "DF001838" + b(11) + "50,00",
                              "DF001839" + b(9) + "1000,00",
                              "DF001840" + b(10) + "900,00",
                              "DF001841A" + b(15),
                              "DF001842" + b(15) + "2",
                              "DF001843" + b(15) + "3",
                              "DF001844" + dieci,
                              "DF001845" + b(12) + "2019",
                              "DF001846" + dieci,
                              "DF001847" + dieci,
                              "DF001848" + dieci,
                              "DF001849" + dieci,
                              "DF001850C" + b(15),
                              "DF001851" + dieci,
                              "DF001852" + b(12) + "2018",
                              "DF001853RSSMRA80A01H501U"}},
                            {"TFR maturato at 0: nothing of the group", chiuso, {}},
                            {"a title D or blank",
                             {{0, 488, "1"}, {0, 490, "D"}, {1, 3, " "}},
                             {"DF001839" + b(12) + "1,00"}},
                        });
}

// Here the gate is campo2 17, the field of point 861, and it governs the summary page as well. The
// annotation code from campo2 75 lies outside it, which is why it appears in both cases.
TEST_F(TfrTest, FromTheYear2001AndTheSummary) {
    const std::vector<Valore> tutto = {
        {1, 7, "X"},
        {1, 8, "X"},
        {1, 9, "01234567897"},
        {1, 10, "5"},
        {1, 11, "5"},
        {1, 12, "3"},
        {1, 13, "7"},
        {1, 14, "5"},
        {1, 15, "1"},
        {1, 16, "10"},
        {1, 17, "1000"},
        {1, 18, "100"},
        {1, 19, "B"},
        {1, 20, "1"},
        {1, 21, "2"},
        {1, 22, "300"},
        {1, 23, "2020"},
        {1, 24, "10"},
        {1, 25, "10"},
        {1, 26, "A"},
        {1, 27, "10"},
        {1, 28, "2019"},
        {1, 29, "RSSMRA80A01H501U"},
        {1, 52, "10"},
        {1, 53, "X"},
        {1, 54, "10"},
        {1, 55, "A "},
        {1, 56, "10"},
        {1, 57, " B"},
        {1, 59, "1"},
        {1, 60, "2"},
        {1, 61, "3"},
        {1, 62, "4"},
        {1, 63, "5"},
        {1, 64, "6"},
        {1, 65, "7"},
        {1, 66, "8"},
        {1, 67, "9"},
        {1, 68, "10"},
        {1, 69, "11"},
        {1, 70, "12"},
        {1, 71, "13"},
        {1, 72, "01234567897"},
        {1, 73, "RSSMRA80A01H501U"},
        {1, 74, "4"},
        {1, 103, "10"},
        {1, 75, "AB"},
    };
    // Right-aligns a whole amount in 16 characters: 12 blanks before "1,00", 11 before "10,00". It
    // holds for 0 to 99; a third digit would make the value too wide.
    auto euro = [](int n) { return b(n < 10 ? 12 : 11) + std::to_string(n) + ",00"; };
    std::vector<Valore> chiuso = tutto;
    // Position 10 is the entry of campo2 17, so this closes the gate and leaves the other values
    // in place. The position must follow any change to the list.
    chiuso[10] = {1, 17, "0"};
    // The amounts 1 to 13 of campo2 59 to 71 differ from one another so that two swapped fields
    // would show. Slot 20 must end at 13, the amount of campo2 71; with the gate closed that
    // amount is still stored, yet the slot must stay at 0.
    verificaCasi(*this, {
                            {"the whole group and the summary",
                             tutto,
                             {"DF001854" + casella,
                              "DF001855" + casella,
                              "DF00185601234567897" + b(5),
                              "DF001A57" + b(15) + "5",
                              "DF001B57" + b(14) + "05",
                              "DF001A58" + b(15) + "3",
                              "DF001B58" + b(14) + "07",
                              "DF001A59" + b(14) + "05",
                              "DF001B59" + b(14) + "01",
                              "DF001860" + dieci,
                              "DF001861" + b(9) + "1000,00",
                              "DF001862" + b(10) + "100,00",
                              "DF001863B" + b(15),
                              "DF001864" + b(15) + "1",
                              "DF001865" + b(15) + "2",
                              "DF001866" + b(10) + "300,00",
                              "DF001867" + b(12) + "2020",
                              "DF001868" + dieci,
                              "DF001869" + dieci,
                              "DF001870A" + b(15),
                              "DF001871" + dieci,
                              "DF001872" + b(12) + "2019",
                              "DF001873RSSMRA80A01H501U",
                              "DF001894" + dieci,
                              "DF001895" + casella,
                              "DF001A96" + dieci,
                              "DF001B96A" + b(15),
                              "DF001A97" + dieci,
                              "DF001B97B" + b(15),
                              "DF001899" + euro(1),
                              "DF001900" + euro(2),
                              "DF001901" + euro(3),
                              "DF001902" + euro(4),
                              "DF001903" + euro(5),
                              "DF001904" + euro(6),
                              "DF001905" + euro(7),
                              "DF001906" + euro(8),
                              "DF001907" + euro(9),
                              "DF001908" + euro(10),
                              "DF001909" + euro(11),
                              "DF001910" + euro(12),
                              "DF001911" + euro(13),
                              "DF00191501234567897" + b(5),
                              "DF001916RSSMRA80A01H501U",
                              "DF001917" + b(15) + "4",
                              "DF001920" + dieci,
                              "DN001001AB" + b(14)},
                             {{20, 13}}},
                            {"point 861 at 0: nothing of it nor of the summary, the annotations still",
                             chiuso,
                             {"DN001001AB" + b(14)}},
                        });
}

// Point 862 carries the smaller of its own value and 861 less 866, only when above 0; the
// employee's field stays as stored.
TEST_F(TfrTest, TheCapOfPoint862) {
    // The three amounts as stored texts, and the written value without its leading blanks.
    struct Tetto {
        const char* p861;
        const char* p862;
        const char* p866;
        const char* atteso;  // nullptr: no block
    };
    // The first row gives 1000 - 300 = 700, below 800, so 700 is written. The second gives -200
    // and no block. In the third the field's own 100 is the smaller, in the fourth both are 700,
    // and the last keeps the decimals: 1000.5 - 0 is below 2000.
    const Tetto casi[] = {
        {"1000", "800", "300", "700,00"},   {"1000", "800", "1200", nullptr},
        {"1000", "100", "300", "100,00"},   {"1000", "700", "300", "700,00"},
        {"1000.5", "2000", "0", "1000,50"},
    };
    for (const Tetto& c : casi) {
        SCOPED_TRACE(std::string(c.p861) + "|" + c.p862 + "|" + c.p866);
        azzera();
        metti({1, 17, c.p861});
        metti({1, 18, c.p862});
        metti({1, 22, c.p866});
        // Copied after the values are put in and before the write, so that it holds the padded
        // text to compare with afterwards.
        const std::string prima = campo2[18];
        const auto blocchi = blocchiScritti();
        std::vector<std::string> di862;
        // Points 861 and 866 write blocks too, so those of 862 are picked by code. Collecting them
        // in a list makes a block written twice fail the comparison.
        for (const auto& k : blocchi)
            if (k.substr(0, 8) == "DF001862") di862.push_back(k.substr(8));
        // The expected text is padded on the left to 16, so "700,00" gets 10 blanks. The outer
        // parentheses keep the macro from splitting the braced list at its commas.
        if (c.atteso)
            EXPECT_EQ(di862, (std::vector<std::string>{std::string(16 - std::string(c.atteso).size(), ' ') +
                                                       c.atteso}));
        else
            EXPECT_TRUE(di862.empty());
        EXPECT_EQ(campo2[18], prima) << "the employee's field is left as stored";
    }
}

TEST_F(TfrTest, AnnotationCodes) {
    // The 19 codes, campo2 75 to 93: the even ones two letters, the odd ones a letter among blanks.
    std::vector<std::string> codici, attesi;
    // Even positions get two letters, "AZ", "CZ" and so on to "SZ" at 18; odd positions get " Q",
    // which must give no block.
    for (int i = 0; i < 19; ++i)
        codici.push_back(i % 2 ? " Q" : std::string(1, static_cast<char>('A' + i)) + "Z");
    for (int i = 0; i < 19; ++i) {
        metti({1, 75 + i, codici[static_cast<std::size_t>(i)].c_str()});
        if (i % 2 == 0) {
            // The code number is the position plus one on three digits: 0 gives "001" and 18 gives
            // "019".
            std::string numero = std::to_string(i + 1);
            numero.insert(0, 3 - numero.size(), '0');
            attesi.push_back("DN001" + numero + codici[static_cast<std::size_t>(i)] + b(14));
        }
    }
    // These fields sit right after the codes, and the expected list has nothing for them: a text
    // here must not be taken for a code.
    for (int n = 94; n <= 100; ++n) metti({1, n, "ANNOTAZIONE LIBERA"});  // the free texts
    EXPECT_EQ(blocchiScritti(), attesi);

    // campo2 93 is 75 + 18, hence number 019. A code needs both characters: a lone "A" writes
    // nothing.
    verificaCasi(*this, {
                            {"the free annotation code 7", {{1, 93, "ZZ"}}, {"DN001019ZZ" + b(14)}},
                            {"blank or one character", {{1, 75, "  "}, {1, 76, "A"}}, {}},
                        });
}

}  // namespace
