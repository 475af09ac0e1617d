// The width tables of the standard fonts against the rows and rules their metrics are known by.

#include "pdf/metrics/widths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using pdf::metrics::ArialWidths;
using pdf::metrics::TimesNewRomanWidths;

// Used by the range test of Times New Roman; the Arial test walks its own list, which pairs each
// page with its unassigned codes.
constexpr int codePages[] = {1252, 1250, 1251, 1253, 1254, 1257};

// Expected widths of one code in all four styles. The position in the array is the style number
// passed to the table function: 1 is bold, 2 is italic and 3 is both.
struct Row {
    int codePage;
    int code;
    std::array<int, 4> widths;  // regular, bold, italic, bold italic
};

// Takes the table function itself, so Arial and Times New Roman share the check. The code is used
// directly as an index and must lie between 0 and 255.
void ExpectRows(const pdf::metrics::WidthTable& (*table)(int, int), const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        for (int style = 0; style < 4; ++style) {
            // The comparison prints only two widths, so the trace supplies the page, code and
            // style they belong to.
            SCOPED_TRACE("code page " + std::to_string(r.codePage) + ", code " + std::to_string(r.code) +
                         ", style " + std::to_string(style));
            EXPECT_EQ(table(r.codePage, style)[static_cast<std::size_t>(r.code)],
                      r.widths[static_cast<std::size_t>(style)]);
        }
    }
}

// The rows show where the tables part by a single unit, so one cannot be derived from another. The
// space is 278 in three styles of 1252 but 277 in bold italic, and 277 throughout 1250. Code 160
// in 1252 stays at 278 in all four, unlike the space. Codes 129 of 1252 and 152 of 1251 have no
// character and get 750.
TEST(ArialWidths, TellingRows) {
    ExpectRows(ArialWidths, {
                                {1252, 32, {278, 278, 278, 277}},      {1252, 39, {191, 238, 191, 237}},
                                {1252, 48, {556, 556, 556, 556}},      {1252, 64, {1015, 975, 1015, 975}},
                                {1252, 87, {944, 944, 944, 943}},      {1252, 128, {556, 556, 556, 556}},
                                {1252, 129, {750, 750, 750, 750}},     {1252, 160, {278, 278, 278, 278}},
                                {1252, 198, {1000, 1000, 1000, 1000}}, {1252, 233, {556, 556, 556, 556}},
                                {1250, 32, {277, 277, 277, 277}},      {1250, 87, {943, 943, 943, 943}},
                                {1250, 128, {556, 556, 556, 556}},     {1250, 163, {556, 610, 556, 610}},
                                {1250, 190, {291, 385, 281, 395}},     {1250, 239, {614, 718, 625, 739}},
                                {1251, 136, {556, 556, 556, 556}},     {1251, 152, {750, 750, 750, 750}},
                                {1251, 185, {1072, 1114, 1083, 1114}}, {1251, 192, {666, 722, 666, 722}},
                                {1251, 198, {923, 903, 916, 903}},     {1251, 242, {458, 489, 833, 850}},
                                {1251, 254, {750, 854, 751, 854}},     {1253, 128, {556, 556, 556, 556}},
                                {1253, 193, {666, 722, 666, 722}},     {1253, 217, {747, 801, 760, 780}},
                                {1253, 225, {578, 614, 570, 620}},     {1254, 208, {777, 777, 777, 777}},
                                {1254, 221, {277, 277, 277, 277}},     {1254, 254, {500, 556, 500, 556}},
                                {1257, 192, {666, 722, 666, 722}},     {1257, 222, {610, 610, 610, 610}},
                                {1257, 254, {500, 500, 500, 500}},
                            });
}

// Codes without a character still have a width: 0 to 31 share one value per style, while 127 and
// the unassigned codes have 750 in all styles. The lists depend on the page: 142 is unassigned in
// 1254 but not in 1252.
TEST(ArialWidths, ControlCodesDeleteAndUnassignedCodes) {
    const std::pair<int, std::vector<int>> unassigned[] = {
        {1252, {129, 141, 143, 144, 157}},
        {1250, {129, 131, 136, 144, 152}},
        {1251, {152}},
        {1253, {129, 136, 138, 140, 141, 142, 143, 144, 152, 154, 156, 157, 158, 159, 170, 210, 255}},
        {1254, {129, 141, 142, 143, 144, 157, 158}},
        {1257, {129, 131, 136, 138, 140, 144, 152, 154, 156, 159, 161, 165}},
    };
    // Indexed by style, so regular has 272 and both bold styles have 311.
    const int control[] = {272, 311, 259, 311};
    for (const auto& [codePage, codes] : unassigned) {
        for (int style = 0; style < 4; ++style) {
            SCOPED_TRACE(std::to_string(codePage) + " style " + std::to_string(style));
            const auto& t = ArialWidths(codePage, style);
            for (int c = 0; c < 32; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], control[style]) << c;
            EXPECT_EQ(t[127], 750);
            for (int c : codes) EXPECT_EQ(t[static_cast<std::size_t>(c)], 750) << c;
            // Every other code is a glyph's width, within the family's range.
            for (int c = 32; c < 256; ++c) {
                // The unassigned codes pass through this check as well, since their 750 lies
                // within the bounds. The upper bound is reached, for instance by code 185 of page
                // 1251 in bold.
                EXPECT_GE(t[static_cast<std::size_t>(c)], 190) << c;
                EXPECT_LE(t[static_cast<std::size_t>(c)], 1114) << c;
            }
        }
    }
}

// Only the two low bits choose the style: 5 is binary 101 and leaves 1, 7 leaves 3. Whole tables
// are compared, not samples.
TEST(ArialWidths, StyleBitsAboveTheTwoLowOnesChangeNothing) {
    EXPECT_EQ(ArialWidths(1252, 4), ArialWidths(1252, 0));
    EXPECT_EQ(ArialWidths(1252, 5), ArialWidths(1252, 1));
    EXPECT_EQ(ArialWidths(1250, 7), ArialWidths(1250, 3));
    // A code page outside the six is Western.
    EXPECT_EQ(ArialWidths(0, 1), ArialWidths(1252, 1));
    // The fallback keeps the style: an unknown page with style 2 gives the Western italic table,
    // not the regular one.
    EXPECT_EQ(ArialWidths(1255, 2), ArialWidths(1252, 2));
}

// The Western table has its own rounding, for example 611 and 667 for code 65 where the other
// pages have 610 and 666, so its rows are kept apart from theirs.
TEST(TimesNewRomanWidths, TellingRowsOfTheWesternTable) {
    const std::vector<std::pair<int, std::array<int, 4>>> rows = {
        {32, {250, 250, 250, 250}},    {33, {333, 333, 333, 389}},     {34, {408, 555, 420, 555}},
        {39, {180, 278, 214, 278}},    {65, {722, 722, 611, 667}},     {73, {333, 389, 333, 389}},
        {87, {944, 1000, 833, 889}},   {97, {444, 500, 500, 500}},     {105, {278, 278, 278, 278}},
        {109, {778, 833, 722, 778}},   {126, {541, 520, 541, 570}},    {127, {778, 778, 778, 778}},
        {128, {500, 500, 500, 500}},   {133, {1000, 1000, 889, 1000}}, {151, {1000, 1000, 889, 1000}},
        {153, {980, 1000, 980, 1000}}, {160, {250, 250, 250, 250}},    {192, {722, 722, 611, 667}},
        {200, {611, 667, 611, 667}},   {224, {444, 500, 500, 500}},    {232, {444, 444, 444, 444}},
        {233, {444, 444, 444, 444}},   {236, {278, 278, 278, 278}},    {242, {500, 500, 500, 500}},
        {249, {500, 556, 500, 556}},   {255, {500, 500, 444, 444}},
    };
    std::vector<Row> r;
    for (const auto& [code, widths] : rows) r.push_back({1252, code, widths});
    // The digits have one width in all styles, which keeps columns of figures aligned.
    for (int c = 48; c <= 57; ++c) r.push_back({1252, c, {500, 500, 500, 500}});
    // The unassigned codes have the same 778 as code 127 in the rows above.
    for (int c : {129, 141, 143, 144, 157}) r.push_back({1252, c, {778, 778, 778, 778}});
    // Samples from the control codes; unlike in Arial, their width does not depend on the style.
    for (int c : {0, 9, 10, 13, 31}) r.push_back({1252, c, {333, 333, 333, 333}});
    ExpectRows(TimesNewRomanWidths, r);
}

// Mixes rows peculiar to one page with rows the five pages share.
TEST(TimesNewRomanWidths, TellingRowsOfTheOtherTables) {
    std::vector<Row> r = {
        {1257, 192, {722, 722, 610, 666}},     {1257, 225, {277, 277, 278, 277}},
        {1257, 254, {443, 443, 389, 389}},     {1251, 185, {954, 1004, 942, 915}},
        {1251, 217, {1008, 1098, 1042, 1125}}, {1251, 230, {690, 725, 930, 952}},
        {1250, 163, {610, 666, 556, 610}},     {1250, 190, {406, 468, 363, 520}},
        {1250, 213, {722, 777, 722, 722}},     {1253, 210, {777, 777, 777, 777}},
        {1253, 217, {743, 800, 723, 746}},     {1253, 242, {395, 421, 405, 445}},
        {1254, 208, {722, 777, 722, 722}},     {1254, 253, {277, 277, 277, 277}},
    };
    // Repeated for each page because the tables are looked up separately. Against 1252 these
    // values are often one lower: 443 for 444 at code 97, and 777 for 778 at code 127.
    for (int cp : {1250, 1251, 1253, 1254, 1257}) {
        r.push_back({cp, 65, {722, 722, 610, 666}});
        r.push_back({cp, 97, {443, 500, 500, 500}});
        r.push_back({cp, 127, {777, 777, 777, 777}});
        r.push_back({cp, 0, {333, 333, 333, 333}});
    }
    // Codes 142 and 158 have no character in 1254, though 1252 has one at both, so a table copied
    // from the Western page would fail here.
    r.push_back({1254, 142, {777, 777, 777, 777}});
    r.push_back({1254, 158, {777, 777, 777, 777}});
    ExpectRows(TimesNewRomanWidths, r);
}

TEST(TimesNewRomanWidths, RangeAndTheWidestGlyphs) {
    // The starting values lie outside the range of widths, so the first one read replaces both.
    int widest = 0, narrowest = 10000;
    for (int cp : codePages)
        for (int s = 0; s < 4; ++s)
            for (int c = 32; c < 256; ++c) {
                const int v = TimesNewRomanWidths(cp, s)[static_cast<std::size_t>(c)];
                widest = std::max(widest, v);
                narrowest = std::min(narrowest, v);
                // Only the Cyrillic table goes past 1000.
                if (cp != 1251) {
                    EXPECT_LE(v, 1000) << cp << " " << s << " " << c;
                }
            }
    // The exact extremes over all pages and styles, so one wrong entry beyond either end fails
    // even where no row names its code. The 180 appears at code 39 of the Western regular table.
    EXPECT_EQ(widest, 1125);
    EXPECT_EQ(narrowest, 180);
    // Capital SHA and SHCHA bold italic, capital YU bold.
    EXPECT_EQ(TimesNewRomanWidths(1251, 3)[216], 1125);
    EXPECT_EQ(TimesNewRomanWidths(1251, 3)[217], 1125);
    EXPECT_EQ(TimesNewRomanWidths(1251, 1)[222], 1125);
}

// Symbol has a single table, with neither page nor style to choose. Rows picked from both halves
// would reveal a shifted table, and the loops cover the stretches of equal width.
TEST(SymbolWidths, TellingRowsAndFixedRanges) {
    const auto& t = pdf::metrics::symbolWidths;
    const std::pair<int, int> rows[] = {
        {32, 250},   {33, 333},  {34, 713},  {65, 722},  {68, 612},   {87, 768},  {97, 631},  {124, 200},
        {126, 549},  {161, 620}, {162, 247}, {164, 167}, {171, 1042}, {172, 987}, {183, 460}, {188, 1000},
        {190, 1000}, {192, 823}, {212, 890}, {229, 713}, {241, 329},  {242, 274}, {254, 494},
    };
    for (const auto& [code, width] : rows) EXPECT_EQ(t[static_cast<std::size_t>(code)], width) << code;
    for (int c = 48; c <= 57; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], 500) << c;
    // The control codes are not uniform here: 0 to 29 have 332, but 30 and 31 have the 600 that
    // also stands for codes without a glyph.
    for (int c = 0; c < 30; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], 332) << c;
    for (int c : {30, 31, 240, 255}) EXPECT_EQ(t[static_cast<std::size_t>(c)], 600) << c;
    for (int c = 127; c <= 160; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], 600) << c;  // no Euro at 160
}

// Here the filler is 0 for codes 127, 142 to 160, 240 and 255, whereas the control codes 0 to 31
// have 600. Text using a filler code would not move on at all.
TEST(ZapfDingbatsWidths, TellingRowsAndFixedRanges) {
    const auto& t = pdf::metrics::zapfDingbatsWidths;
    const std::pair<int, int> rows[] = {
        {32, 278},  {33, 974},   {34, 961},  {72, 816},  {126, 668}, {161, 732}, {212, 894},
        {213, 838}, {214, 1016}, {215, 458}, {239, 874}, {241, 874}, {254, 918},
    };
    for (const auto& [code, width] : rows) EXPECT_EQ(t[static_cast<std::size_t>(code)], width) << code;
    for (int c = 172; c <= 211; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], 788) << c;  // circled numbers
    // Widths of codes 128 to 141 in order. They come in pairs, an opening and a closing bracket of
    // equal width; index 6, for example, is code 134 with 509.
    const int brackets[] = {390, 390, 317, 317, 276, 276, 509, 509, 410, 410, 234, 234, 334, 334};
    // The sum in the message needs no parentheses, since + binds tighter than <<, so the code is
    // printed and not the index.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(t[static_cast<std::size_t>(128 + i)], brackets[i]) << 128 + i;
    for (int c = 0; c < 32; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], 600) << c;
    for (int c = 142; c <= 160; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], 0) << c;
    for (int c : {127, 240, 255}) EXPECT_EQ(t[static_cast<std::size_t>(c)], 0) << c;
}

}  // namespace
