// EAN-13 and EAN-8: the check digit computed from the leading digits, guard bars reaching into the
// caption's band, the caption in the standard groups under the halves and written before the bars.

#include <array>
#include <string_view>

#include "pdf/core/Marlpen.h"

namespace {

// Number sets A (odd parity) and B (even parity) of the digits 0 to 9; set C, of the right half,
// is set B read backwards.
constexpr std::array<std::string_view, 10> setA = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr std::array<std::string_view, 10> setB = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                                   "0111001", "0000101", "0010001", "0001001", "0010111"};
// EAN-13: the sets of the six left digits by the first digit.
constexpr std::array<std::string_view, 10> parity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                     "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// The digit at 1-based position p of a text; 0 for any other character and past the end.
int DigitAt(std::string_view text, std::size_t p) {
    if (p < 1 || p > text.size()) return 0;
    const char c = text[p - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

float Marlpen::BarcodeEan13(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor,
                            float Height) {
    return BarcodeEan(code, x, Y, ShowCode, ZoomFactor, Height, true);
}

float Marlpen::BarcodeEan8(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor,
                           float Height) {
    return BarcodeEan(code, x, Y, ShowCode, ZoomFactor, Height, false);
}

float Marlpen::BarcodeEan(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor, float Height,
                          bool thirteen) {
    // The check digit of the 12 (7) data digits: weights 1 and 3 from the left for EAN-13, 3 and 1
    // for EAN-8; a 13th (8th) character is not read.
    int S = 0;
    const std::size_t data = thirteen ? 12 : 7;
    for (std::size_t p = 1; p <= data; ++p) {
        const bool heavy = thirteen ? p % 2 == 0 : p % 2 == 1;
        S += DigitAt(code, p) * (heavy ? 3 : 1);
    }
    const char check = static_cast<char>('0' + (10 - S % 10) % 10);
    // DrawBarCode has refused texts shorter than the data digits.
    const std::string first = thirteen ? code.substr(0, 1) : std::string();
    const std::string left = thirteen ? code.substr(1, 6) : code.substr(0, 4);
    const std::string right = (thirteen ? code.substr(7, 5) : code.substr(4, 3)) + check;
    const std::size_t half = thirteen ? 6 : 4;  // digits in each half

    const BarcodeFrame f = BarcodeSizes(ZoomFactor, 0.936, thirteen ? 64.8 : 48.96, ShowCode, Height);
    ZoomFactor = f.z;
    const float s = x + 11 * f.m;
    if (ShowCode) {
        BarcodeCaptionFont(f.z);
        const float baseline = Y + f.h + 1.6f * f.t;
        if (thirteen) {
            DrawText(s - 8 * f.m, baseline, first, 1);
            DrawText(s + 24 * f.m, baseline, left, 4);
            DrawText(s + 71 * f.m, baseline, right, 4);
        } else {
            DrawText(s + 17 * f.m, baseline, left, 4);
            DrawText(s + 50 * f.m, baseline, right, 4);
        }
    }
    auto module = [&](std::size_t p, float height) {
        BarcodeBar(s + static_cast<float>(p) * f.m, Y, f.m, height);
    };
    // The guards, left, centre and right, down into the caption's band.
    const std::size_t centre = thirteen ? 46 : 32, end = thirteen ? 92 : 64;
    for (const std::size_t guard : {std::size_t{0}, centre, end}) {
        module(guard, f.h + f.t);
        module(guard + 2, f.h + f.t);
    }
    const std::string_view sets = thirteen ? parity[static_cast<std::size_t>(DigitAt(code, 1))] : "AAAAAA";
    for (std::size_t i = 1; i <= half; ++i) {
        const int l = DigitAt(left, i);
        const std::string_view leftPattern =
            sets[i - 1] == 'A' ? setA[static_cast<std::size_t>(l)] : setB[static_cast<std::size_t>(l)];
        const std::string_view rightPattern = setB[static_cast<std::size_t>(DigitAt(right, i))];
        for (std::size_t k = 1; k <= 7; ++k) {
            if (leftPattern[k - 1] == '1') module(7 * (i - 1) + k + 2, f.h);
            if (rightPattern[7 - k] == '1') module(7 * (i - 1) + k + centre + 3, f.h);
        }
    }
    return (thirteen ? 113 : 85) * f.m;
}
