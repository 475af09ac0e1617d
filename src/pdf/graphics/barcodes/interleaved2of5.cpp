// Interleaved 2 of 5: digits in pairs, the first of each pair in the bars and the second in the
// spaces between them; an even count of digits (a leading "0" when needed) and an optional
// modulo-10 check digit.

#include <array>
#include <string_view>

#include "pdf/core/Marlpen.h"

namespace {

// The five elements of each digit, n narrow and w wide.
constexpr std::array<std::string_view, 10> digitPatterns = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                                            "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

float Marlpen::BarcodeInterleaved2of5(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor,
                                      float Height, bool AddCheck) {
    const std::string caption = code;
    const BarcodeFrame f = BarcodeSizes(ZoomFactor, 0.72, 14.4, ShowCode, Height);
    ZoomFactor = f.z;
    float cursor = x + 5 * f.m;
    if (AddCheck) {
        // Weights 3 and 1 from the right end.
        int S = 0;
        for (std::size_t n = 1; n <= code.size(); ++n)
            S += DigitValue(code[code.size() - n]) * (n % 2 == 1 ? 3 : 1);
        code += static_cast<char>('0' + (10 - S % 10) % 10);
    }
    if (code.size() % 2 != 0) code = "0" + code;
    std::string elements = "nnnn";
    for (std::size_t i = 0; i < code.size(); i += 2) {
        const std::string_view bars = digitPatterns[static_cast<std::size_t>(DigitValue(code[i]))];
        const std::string_view spaces = digitPatterns[static_cast<std::size_t>(DigitValue(code[i + 1]))];
        for (std::size_t j = 0; j < 5; ++j) {
            elements += bars[j];
            elements += spaces[j];
        }
    }
    elements += "wnnn";
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const float width = elements[e] == 'w' ? 3 * f.m : f.m;
        if (e % 2 == 0) BarcodeBar(cursor, Y, width, f.h);  // the bars stand at the odd counts from 1
        cursor = cursor + width;
    }
    const float end = cursor + 5 * f.m;
    if (ShowCode) {
        BarcodeCaptionFont(f.z);
        DrawText(x + (end - x) / 2, Y + f.h + 1.6f * f.t, caption, 4);
    }
    return end - x;
}
