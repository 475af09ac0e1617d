// Code 39 with the full-ASCII extension and the optional modulo-43 check character. Its bars are
// stroked lines, each with its own line width; the writer's line width is written back at the end.

#include <array>
#include <string_view>

#include "pdf/core/Marlpen.h"

namespace {

// The 44 characters, their value being their place here ("*" is the start and stop character).
constexpr std::string_view code39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";

// Their patterns: b narrow bar, B wide bar, w narrow space, W wide space.
constexpr std::array<std::string_view, 44> code39Patterns = {
    "bwbWBwBwb", "BwbWbwbwB", "bwBWbwbwB", "BwBWbwbwb", "bwbWBwbwB", "BwbWBwbwb", "bwBWBwbwb", "bwbWbwBwB",
    "BwbWbwBwb", "bwBWbwBwb", "BwbwbWbwB", "bwBwbWbwB", "BwBwbWbwb", "bwbwBWbwB", "BwbwBWbwb", "bwBwBWbwb",
    "bwbwbWBwB", "BwbwbWBwb", "bwBwbWBwb", "bwbwBWBwb", "BwbwbwbWB", "bwBwbwbWB", "BwBwbwbWb", "bwbwBwbWB",
    "BwbwBwbWb", "bwBwBwbWb", "bwbwbwBWB", "BwbwbwBWb", "bwBwbwBWb", "bwbwBwBWb", "BWbwbwbwB", "bWBwbwbwB",
    "BWBwbwbwb", "bWbwBwbwB", "BWbwBwbwb", "bWBwBwbwb", "bWbwbwBwB", "BWbwbwBwb", "bWBwbwBwb", "bWbWbWbwb",
    "bWbWbwbWb", "bWbwbWbWb", "bwbWbWbWb", "bWbwBwBwb",
};

// How each character below 128 is written: itself, or its pair of the full-ASCII extension.
constexpr std::array<std::string_view, 128> fullAscii = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "$",  "%",  "/F", "/G", "/H", "/I", "*",  "+",  "/L", "-",  ".",  "/",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};

constexpr std::size_t star = 43;

}  // namespace

float Marlpen::BarcodeCode39(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor,
                             float Height, bool AddCheck) {
    // DrawBarCode has refused the texts with characters above 127.
    const float lineWidth = m_LineWidth;
    const BarcodeFrame f = BarcodeSizes(ZoomFactor, 0.72, 14.4, ShowCode, Height);
    ZoomFactor = f.z;
    float cursor = x + 10 * f.m;
    int sum = 0;
    auto draw = [&](std::string_view elements) {
        for (const char e : elements) {
            const float width = (e == 'B' || e == 'W') ? 3 * f.m : f.m;
            if (e == 'b' || e == 'B') {
                // Its own width, without touching the writer's.
                std::string widthLine;
                AppendCoord(widthLine, width);
                AddContentLine(widthLine + " w");
                std::string line;
                AppendPoint(line, cursor + width / 2, Y);
                line += " m ";
                AppendPoint(line, cursor + width / 2, Y + f.h);
                line += " l S";
                AddContentLine(line);
            }
            cursor = cursor + width;
        }
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        std::string expansion(fullAscii[static_cast<unsigned char>(code[i])]);
        if (i == 0) expansion.insert(0, "*");
        for (std::size_t j = 0; j < expansion.size(); ++j) {
            const std::size_t v = code39Characters.find(expansion[j]);
            std::string elements(code39Patterns[v]);
            if (v != star) sum += static_cast<int>(v);
            if (i + 1 == code.size() && j + 1 == expansion.size()) {
                // Check (when asked) and stop, each after two narrow spaces.
                if (AddCheck)
                    elements += "ww" + std::string(code39Patterns[static_cast<std::size_t>(sum % 43)]);
                elements += "ww" + std::string(code39Patterns[star]);
            }
            draw(elements);
            cursor = cursor + f.m;  // the gap between characters
        }
    }
    // The line width the writer had, in points as it keeps it.
    std::string restore;
    AppendNumber(restore, lineWidth);
    AddContentLine(restore + " w");
    const float end = cursor + 9 * f.m;
    if (ShowCode) {
        BarcodeCaptionFont(f.z);
        DrawText(x + (end - x) / 2, Y + f.h + 1.6f * f.t, code, 4);
    }
    return end - x;
}
