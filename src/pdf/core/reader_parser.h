#pragma once
// The parser: values from the tokenizer's tokens, and the frame of an indirect object in a file
// ("12 0 obj", its value, and "endobj", or "stream", the data and "endstream").
//
// Arrays and dictionaries nest: the parser keeps the containers it is inside on a stack of its
// own rather than calling itself, and refuses nesting deeper than Value::maxDepth, so that no
// input can exhaust the call stack. An integer followed by a second one and the keyword R is an
// indirect reference, whatever its generation.

#include <cstdint>
#include <string>

#include "pdf/core/reader_tokenizer.h"
#include "pdf/core/reader_value.h"

namespace pdf {

class Parser {
public:
    explicit Parser(Tokenizer& tokens) : tokens_(tokens) {}
    // Reads the value at the tokenizer's position, which then stands after it. False, with the
    // reason in problem, for malformed input.
    bool value(Value& out, std::string& problem);

private:
    Tokenizer& tokens_;
};

// An indirect object as its frame gives it.
struct IndirectObject {
    std::int64_t number = 0;
    int generation = 0;
    Value value;
    bool stream = false;         // the value is a stream's dictionary
    std::int64_t dataStart = 0;  // stream: offset of the first data byte
};

// Reads the object whose header is at offset. False, with the reason in problem, when there is
// no header there or the value cannot be read. A missing "endobj" is forgiven.
bool ReadIndirectObject(InputFile& in, std::int64_t offset, IndirectObject& out, std::string& problem);

// The length of the data of a stream that starts at dataStart: `declared` (the Length entry; -1
// when unknown) when "endstream" follows there, after an optional line end; otherwise the data
// runs to the first "endstream" after dataStart, less the line end before it. False when the
// file has no "endstream" after dataStart.
bool StreamLength(InputFile& in, std::int64_t dataStart, std::int64_t declared, std::int64_t& length);

}  // namespace pdf
