// Code 128 in code sets B and C: set C for runs of digits (four at the start or at the end, six
// inside the text), set B for everything else, the check symbol always, one filled rectangle per
// dark module.

#include <array>
#include <string_view>

#include "pdf/core/Marlpen.h"

namespace {

// The widths of the bars and spaces of symbol values 0 to 105, bar first (six elements, eleven
// modules), and of the stop pattern (index 106: seven elements, thirteen modules).
constexpr std::array<std::string_view, 107> code128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213",  "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221",  "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313",  "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321",  "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121",  "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421",  "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114",  "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212",  "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311",  "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int codeC = 99, codeB = 100, startB = 104, startC = 105, stop = 106;

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// The modules of a symbol, "1" dark and "0" light, appended to out.
void AppendModules(std::string& out, int value) {
    char module = '1';
    for (const char width : code128Widths[static_cast<std::size_t>(value)]) {
        out.append(static_cast<std::size_t>(width - '0'), module);
        module = module == '1' ? '0' : '1';
    }
}

}  // namespace

float Marlpen::BarcodeCode128(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor,
                              float Height) {
    // DrawBarCode has refused the texts with characters outside 32 to 126.
    const std::size_t n = code.size();
    auto digits = [&code, n](std::size_t from, std::size_t count) {  // from is 1-based
        if (from + count - 1 > n) return false;
        for (std::size_t i = from; i < from + count; ++i)
            if (!Digit(code[i - 1])) return false;
        return true;
    };
    std::string modules;
    bool setC = false;
    long long weight = 0;
    long long sum = 0;  // kept modulo 103: no text is too long for it
    auto add = [&](int value) {
        ++weight;
        AppendModules(modules, value);
        sum = (sum + value * (weight % 103)) % 103;
    };
    for (std::size_t i = 1; i <= n;) {
        if (!setC) {
            const std::size_t need = (i == 1 || i + 3 == n) ? 4 : 6;
            if (digits(i, need)) {
                if (i == 1) {
                    AppendModules(modules, startC);
                    sum = startC;
                } else {
                    add(codeC);
                }
                setC = true;
            } else if (i == 1) {
                AppendModules(modules, startB);
                sum = startB;
            }
        }
        if (setC) {
            if (digits(i, 2)) {
                add((code[i - 1] - '0') * 10 + (code[i] - '0'));
                i += 2;
                continue;
            }
            add(codeB);
            setC = false;
        }
        add(static_cast<unsigned char>(code[i - 1]) - 32);
        ++i;
    }
    AppendModules(modules, static_cast<int>(sum % 103));
    AppendModules(modules, stop);

    const BarcodeFrame f = BarcodeSizes(ZoomFactor, 0.72, 14.4, ShowCode, Height);
    ZoomFactor = f.z;
    float cursor = x + 10 * f.m;
    for (const char module : modules) {
        if (module == '1') BarcodeBar(cursor, Y, f.m, f.h);
        cursor = cursor + f.m;
    }
    const float end = cursor + 9 * f.m;
    if (ShowCode) {
        BarcodeCaptionFont(f.z);
        DrawText(x + (end - x) / 2, Y + f.h + 1.6f * f.t, code, 4);
    }
    return end - x;
}
