// String utilities of the class: replacement, and hexadecimal text to bytes and back.

#include "pdf/core/Marlpen.h"
#include "pdf/core/filter_ascii.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string Marlpen::ReplaceText(std::string_view Text, std::string_view Find, std::string_view Replacement,
                                 int Start, int Count) {
    if (Find.empty() || Count <= 0) return std::string(Text);
    const std::size_t start = Start < 2 ? 0 : static_cast<std::size_t>(Start - 1);
    if (start >= Text.size()) return std::string(Text);

    std::string result(Text.substr(0, start));
    result.reserve(Text.size());
    std::size_t from = start;
    for (int done = 0; done < Count; ++done) {
        const std::size_t at = Text.find(Find, from);
        if (at == std::string_view::npos) break;
        result.append(Text.substr(from, at - from)).append(Replacement);
        from = at + Find.size();
    }
    result.append(Text.substr(from));
    return result;
}

std::string Marlpen::DecodeHexText(std::string_view text) {
    // Two digits a byte, high digit first, either case. As in a PDF hexadecimal string, anything
    // that is not a digit is skipped and a last digit without its pair stands for digit and 0.
    std::string bytes;
    bytes.reserve(text.size() / 2);
    int high = -1;
    for (char c : text) {
        const int v = HexValue(c);
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0) bytes.push_back(static_cast<char>(high * 16));
    return bytes;
}

std::string Marlpen::HexText(std::string_view bytes) {
    std::string text;
    pdf::HexDigits(bytes, text);
    return text;
}
