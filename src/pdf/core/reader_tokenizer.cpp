/*
 * Cuts the input into tokens on demand, with pos_ as the only state that changes between calls.
 * next() skips white space and comments, picks a reader by the first byte, and that reader moves
 * pos_ past what it takes. No token is buffered, so the parser can look ahead and then seek back
 * to an earlier position() to read the same tokens again. The end of the input arrives as -1,
 * which is neither white nor regular and so stops the loops.
 */
#include "pdf/core/reader_tokenizer.h"

#include <cstdlib>

namespace pdf {

namespace {

int HexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The reason travels in text, and Parser::value adds the offset from start to make its message.
Token Bad(std::int64_t start, const char* what) {
    Token t;
    t.kind = Token::Kind::Bad;
    t.start = start;
    t.text = what;
    return t;
}

// A run of regular characters as a number: an optional sign, digits with at most one point, at
// least one digit. An integer too large for 64 bits is kept as a real.
bool ReadNumber(const std::string& s, Token& t) {
    // On false t is left untouched, so word() can still make a keyword of the run: "-", "1.2.3"
    // and "12ab" all end up that way.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    int digits = 0, points = 0;
    for (std::size_t j = i; j < s.size(); ++j) {
        if (s[j] >= '0' && s[j] <= '9')
            ++digits;
        else if (s[j] == '.')
            ++points;
        else
            return false;
    }
    if (digits == 0 || points > 1) return false;
    if (points == 0) {
        bool overflow = false;
        std::int64_t v = 0;
        for (std::size_t j = i; j < s.size(); ++j) {
            const int d = s[j] - '0';
            // Tests before multiplying, since signed overflow is undefined. With v at
            // 922337203685477580, a next digit 7 still fits, as (INT64_MAX - 7) / 10 equals v; for
            // 8 the quotient is one less, and the number becomes a real.
            if (v > (INT64_MAX - d) / 10) {
                overflow = true;
                break;
            }
            v = v * 10 + d;
        }
        if (!overflow) {
            t.kind = Token::Kind::Integer;
            // The sign is applied after the digits, so the lowest 64-bit value, whose magnitude
            // does not fit, is kept as a real.
            t.integer = s[0] == '-' ? -v : v;
            return true;
        }
    }
    t.kind = Token::Kind::Real;
    t.real = std::strtod(s.c_str(), nullptr);
    t.text = s;
    return true;
}

}  // namespace

void Tokenizer::skipWhite() {
    for (;;) {
        const int c = in_.at(pos_);
        if (IsWhite(c)) {
            ++pos_;
        } else if (c == '%') {
            // A comment runs to the end of its line.
            while (true) {
                const int d = in_.at(++pos_);
                // The line end is left in place for the outer loop to skip as white space; at the
                // end of the input the outer loop returns.
                if (d < 0 || d == '\n' || d == '\r') break;
            }
        } else {
            return;
        }
    }
}

Token Tokenizer::next() {
    skipWhite();
    const std::int64_t start = pos_;
    const int c = in_.at(pos_);
    Token t;
    t.start = start;
    // The position does not move, so further calls give End again.
    if (c < 0) return t;  // End
    switch (c) {
        case '[':
            ++pos_;
            t.kind = Token::Kind::ArrayOpen;
            return t;
        case ']':
            ++pos_;
            t.kind = Token::Kind::ArrayClose;
            return t;
        case '(':
            return literalString(start);
        case '/':
            return name(start);
        case '<':
            if (in_.at(pos_ + 1) == '<') {
                pos_ += 2;
                t.kind = Token::Kind::DictOpen;
                return t;
            }
            return hexString(start);
        case '>':
            if (in_.at(pos_ + 1) == '>') {
                pos_ += 2;
                t.kind = Token::Kind::DictClose;
                return t;
            }
            ++pos_;
            return Bad(start, "a lone >");
        case ')':
            ++pos_;
            return Bad(start, "a ) outside a string");
        case '{':
        case '}':
            ++pos_;
            return Bad(start, "a brace outside a function");
        default:
            // White space, comments and the delimiters are dealt with by now, so c is a regular
            // character and word() takes at least one byte.
            return word(start);
    }
}

Token Tokenizer::literalString(std::int64_t start) {
    // Parentheses nest: the string ends at the ")" that balances its "(". A line end in the
    // string, whatever its form, is one line feed; a backslash before a line end joins the lines.
    Token t;
    t.kind = Token::Kind::String;
    t.start = start;
    int depth = 1;
    ++pos_;
    for (;;) {
        int c = in_.at(pos_++);
        if (c < 0) return Bad(start, "a string without its end");
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // Returns before the append, so the outer parentheses stay out of the text while inner
            // ones are kept: (a(b)c) gives a(b)c.
            if (--depth == 0) return t;
        } else if (c == '\r') {
            if (in_.at(pos_) == '\n') ++pos_;
            c = '\n';
        } else if (c == '\\') {
            // An escaped parenthesis is handled in this branch and so does not change depth.
            c = in_.at(pos_++);
            switch (c) {
                case -1:
                    return Bad(start, "a string without its end");
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case '\r':
                    if (in_.at(pos_) == '\n') ++pos_;
                    // Goes on with the outer loop, past the append, so the joined line end leaves
                    // no byte.
                    continue;
                case '\n':
                    continue;
                default:
                    if (c >= '0' && c <= '7') {
                        // One to three octal digits; a value above 255 keeps its low byte.
                        int v = c - '0';
                        // Each digit is looked at before it is consumed, so a shorter escape
                        // leaves the next character alone. \53a gives 5 * 8 + 3 = 43 and then the
                        // a; \777 gives 511, kept as 255.
                        for (int k = 0; k < 2; ++k) {
                            const int d = in_.at(pos_);
                            if (d < '0' || d > '7') break;
                            v = v * 8 + (d - '0');
                            ++pos_;
                        }
                        c = v & 0xFF;
                    }
                    // Any other character stands for itself: the backslash is dropped.
                    break;
            }
        }
        t.text += static_cast<char>(c);
    }
}

Token Tokenizer::hexString(std::int64_t start) {
    // White space between the digits does not count; an odd last digit is followed by a 0.
    Token t;
    t.kind = Token::Kind::String;
    t.start = start;
    ++pos_;
    // -1 means that no first digit is waiting. For <4A7>, 4 and A make the byte 0x4A, and the 7
    // left over makes 0x70.
    int high = -1;
    for (;;) {
        const int c = in_.at(pos_++);
        if (c < 0) return Bad(start, "a hexadecimal string without its end");
        if (c == '>') break;
        if (IsWhite(c)) continue;
        const int d = HexValue(c);
        if (d < 0) return Bad(start, "a hexadecimal string with a character that is no digit");
        if (high < 0) {
            high = d;
        } else {
            t.text += static_cast<char>(high << 4 | d);
            high = -1;
        }
    }
    if (high >= 0) t.text += static_cast<char>(high << 4);
    return t;
}

Token Tokenizer::name(std::int64_t start) {
    Token t;
    t.kind = Token::Kind::Name;
    t.start = start;
    ++pos_;
    for (;;) {
        const int c = in_.at(pos_);
        if (!IsRegular(c)) break;
        ++pos_;
        if (c == '#') {
            // Without two hexadecimal digits after it the # stands for itself: A#42 becomes AB,
            // while A#4G stays as written. A decoded byte is not tested again, so #20 puts a blank
            // in the name without ending it.
            const int h = HexValue(in_.at(pos_));
            const int l = h < 0 ? -1 : HexValue(in_.at(pos_ + 1));
            if (h >= 0 && l >= 0) {
                t.text += static_cast<char>(h << 4 | l);
                pos_ += 2;
                continue;
            }
        }
        t.text += static_cast<char>(c);
    }
    return t;
}

Token Tokenizer::word(std::int64_t start) {
    Token t;
    t.start = start;
    std::string s;
    for (;;) {
        const int c = in_.at(pos_);
        if (!IsRegular(c)) break;
        s += static_cast<char>(c);
        ++pos_;
    }
    const char first = s.empty() ? 0 : s[0];
    if ((first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.') {
        // Only a run that starts like a number is tried as one.
        if (ReadNumber(s, t)) return t;
    }
    t.kind = Token::Kind::Keyword;
    t.text = std::move(s);
    return t;
}

}  // namespace pdf
