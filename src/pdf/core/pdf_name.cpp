/*
 * Turns text into the body of a PDF name byte by byte, escaping each byte that NameByte refuses.
 */
#include "pdf/core/pdf_name.h"

#include "pdf/core/reader_tokenizer.h"

namespace pdf {

bool NameByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x21 && b <= 0x7E && !Tokenizer::IsDelimiter(b) && c != '#';
}

std::string NameText(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (NameByte(c)) {
            out += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += '#';
            // A space, 0x20, comes out as "#20": the high four bits pick "2", the low four "0".
            out += digits[b >> 4];
            out += digits[b & 15];
        }
    }
    return out;
}

}  // namespace pdf
