#pragma once
// The tokenizer of PDF syntax (ISO 32000-1, 7.2 and 7.3): cuts the bytes of a file into numbers,
// strings, names, the brackets of arrays and dictionaries, and keywords, skipping white space and
// comments. It knows nothing of objects: the parser (reader_parser.h) puts the tokens together.
//
// White space is NUL, TAB, LF, FF, CR and blank; the delimiters are ( ) < > [ ] { } / and %.
// Numbers are read as the format writes them, whatever their size: an integer is 64 bits wide,
// so the offsets and lengths of large files are exact.

#include <cstdint>
#include <string>

#include "pdf/core/reader_input.h"

namespace pdf {

struct Token {
    enum class Kind : std::uint8_t {
        End,         // the end of the input
        Integer,     // integer
        Real,        // real number (text: as written)
        String,      // literal or hexadecimal string (text: its bytes, escapes undone)
        Name,        // name (text: without "/", "#xx" undone)
        ArrayOpen,   // [
        ArrayClose,  // ]
        DictOpen,    // <<
        DictClose,   // >>
        Keyword,     // any other run of regular characters: obj, R, true, stream, ... (text)
        Bad,         // malformed input (text: what is wrong)
    };
    Kind kind = Kind::End;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::int64_t start = 0;  // offset of the token's first byte

    bool isKeyword(const char* word) const { return kind == Kind::Keyword && text == word; }
};

class Tokenizer {
public:
    explicit Tokenizer(InputFile& input, std::int64_t position = 0) : in_(input), pos_(position) {}

    // The next token; the position moves past it.
    Token next();
    std::int64_t position() const { return pos_; }
    void seek(std::int64_t position) { pos_ = position; }
    // Moves the position over white space and comments.
    void skipWhite();
    InputFile& input() { return in_; }

    static bool IsWhite(int c) { return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }
    static bool IsDelimiter(int c) {
        return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
               c == '/' || c == '%';
    }
    static bool IsRegular(int c) { return c >= 0 && !IsWhite(c) && !IsDelimiter(c); }

private:
    Token literalString(std::int64_t start);
    Token hexString(std::int64_t start);
    Token name(std::int64_t start);
    Token word(std::int64_t start);

    InputFile& in_;
    std::int64_t pos_;
};

}  // namespace pdf
