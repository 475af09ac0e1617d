// The number and Windows-1252 text routines on arbitrary bytes. val: blanks, tabs and line feeds
// do not change a value wherever they stand (the text without them, and with one before every
// character, read the same). testoNumero, of the value read and of the first eight bytes taken as
// a double: the text of a value reads back within a unit of its fifteenth digit, gives the
// same text again, keeps its value when blanks are spread through it, and differs from the text of
// the opposite value only in its sign. Windows-1252: every byte goes to UTF-8 and back unchanged;
// UTF-8 of any bytes becomes one byte for each sequence it holds, broken ones included; upper
// casing keeps the length and is done after one pass.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/text.h"
#include "recordfiles/testo.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!Blank(c)) out += c;
    return out;
}

// A blank, a tab or a line feed in turn before every character, and one at the end.
std::string Spread(std::string_view text) {
    static constexpr char blanks[] = {' ', '\t', '\n'};
    std::string out;
    std::size_t k = 0;
    for (char c : text) {
        out += blanks[k++ % 3];
        out += c;
    }
    out += ' ';
    return out;
}

// The same value, -0 and 0 apart (val never gives -0).
bool Same(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The largest value whose fifteen significant digits still name a finite double.
constexpr double largestText = 1.79769313486231e308;

void NumberText(double v) {
    const std::string text = testoNumero(v);
    if (!std::isfinite(v)) {
        Check(text.empty());
        return;
    }
    Check(text.size() >= 2 && (text[0] == '-') == (v < 0) && (v < 0 || text[0] == ' '));
    if (v != 0) Check(testoNumero(-v) == (v < 0 ? " " : "-") + text.substr(1));
    const double back = val(text);
    Check(Same(val(Spread(text)), back));
    if (std::fabs(v) > largestText) return;
    Check(std::isfinite(back));
    // Fifteen significant digits: within a unit of the last one, and what they read gives them again.
    Check(std::fabs(back - v) <= 1.01e-14 * std::fabs(v));
    Check(testoNumero(back) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double v = val(text);
    Check(!std::isnan(v));
    const std::string plain = WithoutBlanks(text);
    Check(Same(val(plain), v));
    Check(Same(val(Spread(plain)), v));
    NumberText(v);
    if (size >= sizeof(double)) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        NumberText(bits);
    }

    namespace cp = platform::cp1252;
    Check(cp::fromUtf8(cp::toUtf8(text)) == text);
    std::size_t sequences = 0;
    for (std::size_t i = 0; i < size; ++sequences) {
        std::int32_t point = 0;
        const std::size_t n = cp::decodeUtf8(text, i, point);
        Check(n >= 1 && n <= 4 && i + n <= size);
        i += n;
    }
    Check(cp::fromUtf8(text).size() == sequences);
    const std::string upper = cp::upper(text);
    Check(upper.size() == size && cp::upper(upper) == upper);
    return 0;
}
