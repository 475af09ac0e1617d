/*
 * Makes values, looks up and edits dictionary entries, and writes values back as PDF syntax. A
 * dictionary is a flat list in items, with each key at an even index and its value right after it,
 * and get, set, remove and WriteValue all step through it in pairs. The ValueWriter may take over
 * how strings and references are written, at whatever depth they stand, because WriteValue passes
 * it down to nested values.
 */
#include "pdf/core/reader_value.h"

#include <cstdio>

#include "pdf/core/pdf_name.h"

namespace pdf {

Value Value::Integer(std::int64_t v) {
    Value r;
    r.kind = Kind::Integer;
    r.integer = v;
    return r;
}

Value Value::Name(std::string_view name) {
    Value r;
    r.kind = Kind::Name;
    r.text = name;
    return r;
}

Value Value::String(std::string_view bytes) {
    Value r;
    r.kind = Kind::String;
    r.text = bytes;
    return r;
}

// The object number shares the field integer with plain integers, so kind must be checked before
// that field is read.
Value Value::Reference(std::int64_t number, int generation) {
    Value r;
    r.kind = Kind::Reference;
    r.integer = number;
    r.generation = generation;
    return r;
}

// A value that is not a number gives 0 as well, so a caller that must tell the two apart checks
// kind.
double Value::number() const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    if (kind == Kind::Real) return real;
    return 0;
}

// The loop does not stop at a match, so the last of several equal keys wins. The pointer leads
// into items, and adding or removing entries can invalidate it.
const Value* Value::get(std::string_view key) const {
    if (kind != Kind::Dictionary) return nullptr;
    const Value* found = nullptr;
    for (std::size_t i = 0; i + 1 < items.size(); i += 2)
        if (items[i].text == key) found = &items[i + 1];
    return found;
}

Value* Value::get(std::string_view key) {
    // The cast to const picks the other overload; without it this one would call itself.
    return const_cast<Value*>(static_cast<const Value&>(*this).get(key));
}

void Value::set(std::string_view key, Value value) {
    // An existing entry is replaced in place, which keeps the order of keys and changes the same
    // duplicate that get returns.
    if (Value* v = get(key)) {
        *v = std::move(value);
        return;
    }
    items.push_back(Name(key));
    items.push_back(std::move(value));
}

void Value::remove(std::string_view key) {
    if (kind != Kind::Dictionary) return;
    // Every pair with the key goes, or an earlier duplicate would show up in get. After an erase i
    // stays, as the next pair has moved into its place.
    for (std::size_t i = 0; i + 1 < items.size();) {
        if (items[i].text == key)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i),
                        items.begin() + static_cast<std::ptrdiff_t>(i + 2));
        else
            i += 2;
    }
}

std::string LiteralText(std::string_view bytes) {
    std::string out = "(";
    for (char c : bytes) {
        switch (c) {
            // Parentheses are escaped even when balanced, so the text reads back the same without
            // counting them.
            case '(':
            case ')':
            case '\\':
                out += '\\';
                out += c;
                break;
            case '\r':
                out += "\\r";  // a bare CR would read back as a line feed
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    out += ')';
    return out;
}

void WriteValue(const Value& value, std::string& out, const ValueWriter& writer) {
    switch (value.kind) {
        case Value::Kind::Null:
            out += "null";
            break;
        case Value::Kind::Boolean:
            out += value.boolean ? "true" : "false";
            break;
        case Value::Kind::Integer:
            out += std::to_string(value.integer);
            break;
        case Value::Kind::Real:
            // The original digits come first, so code that changes real must also clear text. A
            // real without text is written with six decimals, 0.5 as 0.500000.
            if (!value.text.empty()) {
                out += value.text;
            } else {
                char text[64];
                std::snprintf(text, sizeof text, "%.6f", value.real);
                out += text;
            }
            break;
        case Value::Kind::String:
            out += writer.string ? writer.string(value.text) : LiteralText(value.text);
            break;
        case Value::Kind::Name:
            out += '/';
            out += NameText(value.text);
            break;
        case Value::Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                if (i > 0) out += ' ';
                WriteValue(value.items[i], out, writer);
            }
            out += ']';
            break;
        case Value::Kind::Dictionary:
            out += "<<";
            // A last key without a value is left out. One entry A with the value 1 comes out as <<
            // /A 1 >>.
            for (std::size_t i = 0; i + 1 < value.items.size(); i += 2) {
                out += ' ';
                out += '/';
                out += NameText(value.items[i].text);
                out += ' ';
                WriteValue(value.items[i + 1], out, writer);
            }
            out += " >>";
            break;
        case Value::Kind::Reference:
            if (writer.reference)
                out += writer.reference(value.integer, value.generation);
            else
                out += std::to_string(value.integer) + " " + std::to_string(value.generation) + " R";
            break;
    }
}

std::string ValueText(const Value& value, const ValueWriter& writer) {
    std::string out;
    WriteValue(value, out, writer);
    return out;
}

}  // namespace pdf
