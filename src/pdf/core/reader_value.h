#pragma once
// A value of a PDF file as the reader holds it: null, a boolean, a number, a string, a name, an
// array, a dictionary or an indirect reference. The parser (reader_parser.h) makes values from the
// tokens of a file; the page import writes them back into the output document with
// WriteValue, its references rewritten to the copies.
//
// Invariant: values come from the parser, which refuses nesting deeper than maxDepth, so the
// walks over a value (its writer, its destructor) never go deeper than that.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

class Value {
public:
    enum class Kind : std::uint8_t {
        Null,
        Boolean,
        Integer,
        Real,
        String,
        Name,
        Array,
        Dictionary,
        Reference
    };

    // The deepest nesting of arrays and dictionaries the parser accepts.
    static constexpr int maxDepth = 100;

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;  // Integer: the value; Reference: the object number
    int generation = 0;        // Reference
    double real = 0;           // Real
    // String: its bytes, escapes undone; Name: without the "/", "#xx" undone; Real: as written.
    std::string text;
    // Array: the elements; Dictionary: keys (Name values) and values alternately, in file order.
    std::vector<Value> items;

    static Value Null() { return {}; }
    static Value Integer(std::int64_t v);
    static Value Name(std::string_view name);
    static Value String(std::string_view bytes);
    static Value Reference(std::int64_t number, int generation = 0);

    bool isNull() const { return kind == Kind::Null; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool isName(std::string_view name) const { return kind == Kind::Name && text == name; }
    bool isDictionary() const { return kind == Kind::Dictionary; }
    bool isArray() const { return kind == Kind::Array; }
    bool isReference() const { return kind == Kind::Reference; }
    // The number as a double (0 for anything else).
    double number() const;

    // Dictionary: the value of key (without "/"), nullptr when absent. A key given twice counts
    // with its last value.
    const Value* get(std::string_view key) const;
    Value* get(std::string_view key);
    // Sets a key, replacing its value when it is there, else adding it at the end.
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    // Dictionary: the number of entries; Array: of elements.
    std::size_t size() const { return kind == Kind::Dictionary ? items.size() / 2 : items.size(); }
};

// How WriteValue writes what needs the output document: the reference to source object n, g
// (its text, such as "14 0 R", or "null"), and a string's bytes as a complete PDF string.
struct ValueWriter {
    std::function<std::string(std::int64_t number, int generation)> reference;
    std::function<std::string(std::string_view bytes)> string;
};

// The value in PDF syntax, appended to out. Without a reference writer references keep their
// numbers; without a string writer strings are written as literal strings.
void WriteValue(const Value& value, std::string& out, const ValueWriter& writer = {});
std::string ValueText(const Value& value, const ValueWriter& writer = {});

// A literal string: parentheses, backslashes and line ends escaped, every other byte as it is.
std::string LiteralText(std::string_view bytes);

}  // namespace pdf
