// POSTNET: five or nine digits and the check digit in full and half bars between two full frame
// bars, at fixed sizes of its own.

#include <array>
#include <string_view>

#include "pdf/core/Marlpen.h"

namespace {

// The five bars of each digit, 1 full and 0 half.
constexpr std::array<std::string_view, 10> digitBars = {"11000", "00011", "00101", "00110", "01001",
                                                        "01010", "01100", "10001", "10010", "10100"};

int DigitValue(std::string_view text, std::size_t p) {  // p is 1-based; 0 past the end
    if (p > text.size()) return 0;
    const char c = text[p - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

float Marlpen::BarcodePostnet(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor) {
    float z = ZoomFactor;
    if (z < 0.8f) z = 0.8f;
    if (z > 2) z = 2;
    ZoomFactor = z;
    auto size = [this, z](double points) { return static_cast<float>(z * points / m_UnitFactor); };
    const float b = size(1.44), pitch = size(3.6), full = size(9), half = size(3.6), o = size(14.4);
    const float t = ShowCode ? size(4.68) : 0.0f;
    float cursor = x + 5 * b;

    // Five digits, or a ZIP+4 of ten characters: five digits, a separator, four digits.
    std::string bars = "1";
    int sum = 0;
    auto digit = [&](std::size_t p) {
        const int d = DigitValue(code, p);
        sum += d;
        bars += digitBars[static_cast<std::size_t>(d)];
    };
    for (std::size_t p = 1; p <= 5; ++p) digit(p);
    if (code.size() == 10)
        for (std::size_t p = 7; p <= 10; ++p) digit(p);
    bars += digitBars[static_cast<std::size_t>(sum % 10 == 0 ? 0 : 10 - sum % 10)];
    bars += '1';

    for (const char bar : bars) {
        if (bar == '1')
            BarcodeBar(cursor, Y, b, full);
        else
            BarcodeBar(cursor, Y + full - half, b, half);  // half bars stand on the same line
        cursor = cursor + pitch;
    }
    const float end = cursor + 5 * b;
    if (ShowCode) {
        BarcodeCaptionFont(z);
        DrawText(x + (end - x) / 2, Y + o + t, code, 4);
    }
    return end - x;
}
