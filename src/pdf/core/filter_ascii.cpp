/*
 * Turns binary data into hexadecimal or base-85 text and back. The decoders walk the input once,
 * collecting digits until a byte or a group is complete; on bad input they empty out and set
 * problem, which success leaves untouched. The encoders first size out for the longest result,
 * then write through a raw pointer. Since out is changed before the bytes of in are read, in must
 * not view the storage of out.
 */
#include "pdf/core/filter_ascii.h"

#include <cstdint>

namespace pdf {

namespace {

bool White(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool AsciiHexDecode(std::string_view in, std::string& out, std::string& problem) {
    out.clear();
    out.reserve(in.size() / 2);
    // The high digit that waits for its low one, or -1 for none; 0 cannot be the mark, being a
    // digit itself.
    int high = -1;
    for (char c : in) {
        if (c == '>') break;
        if (White(c)) continue;
        const int d = HexDigit(c);
        if (d < 0) {
            problem = "ASCIIHex data with a character that is no hexadecimal digit";
            out.clear();
            return false;
        }
        if (high < 0) {
            high = d;
        } else {
            out += static_cast<char>(high << 4 | d);
            high = -1;
        }
    }
    // A lone last digit is the high half of a byte: "4A7>" gives 0x4A, then 0x70.
    if (high >= 0) out += static_cast<char>(high << 4);
    return true;
}

bool Ascii85Decode(std::string_view in, std::string& out, std::string& problem) {
    out.clear();
    out.reserve(in.size() / 5 * 4 + 4);
    std::uint64_t group = 0;  // the digits of the group so far, as a number
    int digits = 0;
    std::size_t i = 0;
    if (in.substr(0, 2) == "<~") i = 2;  // the PostScript opening, which some writers keep
    for (; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '~') break;
        if (White(c)) continue;
        // Inside a group, "z" goes on to the range check below and is refused, as it lies above
        // "u".
        if (c == 'z' && digits == 0) {
            out.append(4, '\0');
            continue;
        }
        if (c < '!' || c > 'u') {
            problem = "ASCII85 data with a character outside the encoding";
            out.clear();
            return false;
        }
        // Five digits reach 85^5 - 1 = 4437053124, more than 32 bits hold, hence the wider type
        // and the check once the group is full.
        group = group * 85 + static_cast<std::uint64_t>(c - '!');
        if (++digits == 5) {
            if (group > 0xFFFFFFFFu) {
                problem = "ASCII85 data with a group above 2^32";
                out.clear();
                return false;
            }
            for (int s = 24; s >= 0; s -= 8) out += static_cast<char>(group >> s);
            group = 0;
            digits = 0;
        }
    }
    // One digit has 85 values, too few to tell the 256 of a byte apart.
    if (digits == 1) {
        problem = "ASCII85 data whose last group has a single digit";
        out.clear();
        return false;
    }
    if (digits > 1) {
        // A short last group stands for digits - 1 bytes: pad it with the highest digit.
        for (int k = digits; k < 5; ++k) group = group * 85 + 84;
        if (group > 0xFFFFFFFFu) {
            problem = "ASCII85 data with a group above 2^32";
            out.clear();
            return false;
        }
        // "5l" has the digits 20 and 75: padded with 84 it is 1090685999, whose top byte is 0x41,
        // the one byte meant. Padding with 0 would give 1090071875 and the wrong byte 0x40.
        for (int k = 0, s = 24; k < digits - 1; ++k, s -= 8) out += static_cast<char>(group >> s);
    }
    return true;
}

namespace {

// The digits of the bytes at `at`, which has room for them; returns the end of what it put.
char* PutHexDigits(std::string_view in, char* at) {
    static constexpr char digits[] = "0123456789ABCDEF";
    for (const char c : in) {
        // Taken as unsigned, since a negative char would index before the start of the table.
        const auto b = static_cast<unsigned char>(c);
        *at++ = digits[b >> 4];
        *at++ = digits[b & 15];
    }
    return at;
}

}  // namespace

void HexDigits(std::string_view in, std::string& out) {
    out.resize(2 * in.size());
    PutHexDigits(in, out.data());
}

void AsciiHexEncode(std::string_view in, std::string& out) {
    out.resize(2 * in.size() + 1);
    *PutHexDigits(in, out.data()) = '>';
}

void Ascii85Encode(std::string_view in, std::string& out) {
    // Five characters for each group begun and two for "~>"; "z" and a short last group take
    // fewer, so the last resize trims the rest.
    out.resize((in.size() + 3) / 4 * 5 + 2);
    char* const start = out.data();
    char* at = start;
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t whole = in.size() / 4 * 4;
    const auto digitsOf = [](std::uint32_t value, char* five) {
        for (int k = 4; k >= 0; --k) {
            five[k] = static_cast<char>('!' + value % 85);
            value /= 85;
        }
    };
    for (std::size_t i = 0; i < whole; i += 4) {
        const std::uint32_t value = std::uint32_t{p[i]} << 24 | std::uint32_t{p[i + 1]} << 16 |
                                    std::uint32_t{p[i + 2]} << 8 | p[i + 3];
        if (value == 0) {
            *at++ = 'z';
        } else {
            digitsOf(value, at);
            at += 5;
        }
    }
    if (const std::size_t rest = in.size() - whole; rest > 0) {
        // Padded with zero bytes; the first rest + 1 digits are enough for a reader to restore it.
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) value = value << 8 | (k < rest ? p[whole + k] : 0u);
        char five[5];
        digitsOf(value, five);
        // A short group of zeros is not shortened to "z", which would read back as four bytes: one
        // zero byte becomes "!!".
        for (std::size_t k = 0; k <= rest; ++k) *at++ = five[k];
    }
    *at++ = '~';
    *at++ = '>';
    out.resize(static_cast<std::size_t>(at - start));
}

}  // namespace pdf
