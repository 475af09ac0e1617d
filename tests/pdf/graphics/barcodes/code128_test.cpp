// Code 128: the modules of each symbol by the standard's bar and space table, the switching
// between code sets B and C, the check symbol and the widths.

#include "barcode_fixture.h"

namespace pdf_test {
namespace {

using Code128Test = GraphicsTest;

// The symbols of the standard, as modules (1 dark), by value.
const std::map<std::string, std::string> symbols = {
    {"start B", "11010010000"},  {"start C", "11010011100"}, {"code B", "10111101110"},
    {"code C", "10111011110"},   {"stop", "1100011101011"},  {"A", "10100011000"},
    {"B", "10001011000"},        {"C", "10001000110"},       {"5", "11011100100"},
    {"12", "10110011100"},       {"34", "10001011000"},      {"check 1", "11001101100"},
    {"check 54", "11101011000"},
};

std::string Join(std::initializer_list<const char*> names) {
    std::string modules;
    for (const char* n : names) modules += symbols.at(n);
    return modules;
}

TEST_F(Code128Test, ModulesOfTheSymbols) {
    pdf.DrawBarCode(4, "ABC", 100, 200, false);
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "107.2 200 0.72 14.4 re f*");
    // ABC: start B, A, B, C, the check (104 + 33 + 2 x 34 + 3 x 35) mod 103 = 1, stop.
    const std::string abc = Join({"start B", "A", "B", "C", "check 1", "stop"});
    EXPECT_EQ(Modules(FilledBars(lines), 107.2, 0.72), abc.substr(0, abc.find_last_of('1') + 1));

    // 12345: start C, 12, 34, code B, 5; check (105 + 12 + 2 x 34 + 3 x 100 + 4 x 21) mod 103 = 54.
    pdf.DrawBarCode(4, "12345", 0, 0, false);
    EXPECT_EQ(Modules(FilledBars(Lines()), 7.2, 0.72),
              Join({"start C", "12", "34", "code B", "5", "check 54", "stop"}));
}

TEST_F(Code128Test, WidthsFollowTheCodeSets) {
    // s symbols before the check, the start included: (11 (s + 1) + 13 + 19) modules.
    const struct {
        const char* code;
        int symbols;
    } cases[] = {
        {"ABC", 4},                    // start B, A, B, C: 87 modules, 62.64 points
        {"12", 3},                     // two digits stay in B
        {"123", 4},      {"1234", 3},  // start C, 12, 34
        {"12345", 5},                  // start C, 12, 34, code B, 5
        {"A1234", 5},                  // start B, A, code C, 12, 34
        {"A12345", 6},                 // start B, A, 1, code C, 23, 45
        {"A123456B", 8},               // start B, A, code C, 12, 34, 56, code B, B
        {"1234A", 5},                  // start C, 12, 34, code B, A
        {"A12B", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(pdf.DrawBarCode(4, c.code, 100, 200, false), (11 * (c.symbols + 1) + 32) * 0.72, 0.001);
    }
}

TEST_F(Code128Test, LongTextsKeepTheirCheck) {
    // Past 327 symbols a 16-bit product of weight and value would overflow; the check stays right.
    const std::string text(400, 'z');
    pdf.DrawBarCode(4, text, 0, 0, false);
    const std::string modules = Modules(FilledBars(Lines()), 7.2, 0.72);
    // z is value 90; weights 1 to 400: 104 + 90 x 400 x 401 / 2 = 7218104, mod 103 = 70 ("f").
    ASSERT_GE(modules.size(), 11u * 402);
    EXPECT_EQ(modules.substr(11 * 401, 11), "10110000100");  // value 70: 1 1 2 4 1 2
}

TEST_F(Code128Test, CaptionCentredUnderTheBars) {
    pdf.SetScale(3);
    const float width = pdf.DrawBarCode(4, "ABC", 1, 1);
    EXPECT_NEAR(width * 28.346457, 62.64, 0.001);
    const std::vector<std::string> lines = Lines();
    bool caption = false;
    for (const std::string& line : lines) caption = caption || line.find("(ABC) Tj") != std::string::npos;
    EXPECT_TRUE(caption);
    EXPECT_EQ(w.state().m_FontFamily, "");  // no font before, none after
}

}  // namespace
}  // namespace pdf_test
