/*
 * Turns tokens into values, and reads the frame around a value that stands in a file as a numbered
 * object. ReadIndirectObject takes the three header tokens, hands the same tokenizer to a Parser
 * for the value, and then looks at one more token to tell a stream from a plain object. For a
 * stream it gives only where the data starts; StreamLength finds the length in a separate call,
 * which needs that offset and the Length entry already resolved to a number.
 */
#include "pdf/core/reader_parser.h"

#include <vector>

namespace pdf {

bool Parser::value(Value& out, std::string& problem) {
    // Invariant: stack holds the arrays and dictionaries that are open, outermost first; a
    // finished value goes into the innermost one, or is the result when none is open.
    std::vector<Value> stack;
    for (;;) {
        Token t = tokens_.next();
        Value item;
        switch (t.kind) {
            case Token::Kind::Integer: {
                // Perhaps the object number of a reference: look two tokens ahead.
                const std::int64_t after = tokens_.position();
                if (t.integer >= 0) {
                    const Token g = tokens_.next();
                    // A second integer outside 0 to 65535 cannot be a generation, so the third
                    // token is not even read and the first integer stands alone.
                    if (g.kind == Token::Kind::Integer && g.integer >= 0 && g.integer <= 65535) {
                        const Token r = tokens_.next();
                        if (r.isKeyword("R")) {
                            item = Value::Reference(t.integer, static_cast<int>(g.integer));
                            // Leaves the switch without the seek below, so the position stays
                            // after the R.
                            break;
                        }
                    }
                }
                // The tokens looked at belong to later values, so the position goes back to just
                // after the first integer. In [1 2 3], reading 1 also takes 2 and 3, finds no R,
                // and returns to read 2 afresh.
                tokens_.seek(after);
                item = Value::Integer(t.integer);
                break;
            }
            case Token::Kind::Real:
                item.kind = Value::Kind::Real;
                item.real = t.real;
                // The digits as written are kept beside the double, so that WriteValue can give
                // the number back unchanged.
                item.text = std::move(t.text);
                break;
            case Token::Kind::String:
                item.kind = Value::Kind::String;
                item.text = std::move(t.text);
                break;
            case Token::Kind::Name:
                item.kind = Value::Kind::Name;
                item.text = std::move(t.text);
                break;
            case Token::Kind::Keyword:
                if (t.text == "true" || t.text == "false") {
                    item.kind = Value::Kind::Boolean;
                    item.boolean = t.text == "true";
                } else if (t.text != "null") {
                    problem = "unexpected keyword " + t.text.substr(0, 32) + " at offset " +
                              std::to_string(t.start);
                    return false;
                }
                break;
            case Token::Kind::ArrayOpen:
            case Token::Kind::DictOpen:
                if (static_cast<int>(stack.size()) >= Value::maxDepth) {
                    problem = "arrays or dictionaries nested too deep at offset " + std::to_string(t.start);
                    return false;
                }
                stack.emplace_back();
                stack.back().kind =
                    t.kind == Token::Kind::ArrayOpen ? Value::Kind::Array : Value::Kind::Dictionary;
                // An opening bracket finishes no value, so the placing step after the switch is
                // skipped.
                continue;
            case Token::Kind::ArrayClose:
            case Token::Kind::DictClose: {
                const Value::Kind expected =
                    t.kind == Token::Kind::ArrayClose ? Value::Kind::Array : Value::Kind::Dictionary;
                if (stack.empty() || stack.back().kind != expected) {
                    problem = "unbalanced brackets at offset " + std::to_string(t.start);
                    return false;
                }
                // The closed container is now a finished value itself and goes into the one around
                // it. For [1 [2]], the first ] puts [2] into the outer array, and the second makes
                // that array the result.
                item = std::move(stack.back());
                stack.pop_back();
                // A key without a value has the value null.
                if (item.kind == Value::Kind::Dictionary && item.items.size() % 2 != 0)
                    item.items.emplace_back();
                break;
            }
            case Token::Kind::End:
                problem = "the data ends inside a value";
                return false;
            case Token::Kind::Bad:
                problem = t.text + " at offset " + std::to_string(t.start);
                return false;
        }
        if (stack.empty()) {
            out = std::move(item);
            return true;
        }
        // Keys and values alternate in items, so an even count means that a key is due. In << /A 1
        // 2 >> the 2 arrives when items holds two entries and is refused.
        Value& open = stack.back();
        if (open.kind == Value::Kind::Dictionary && open.items.size() % 2 == 0 &&
            item.kind != Value::Kind::Name) {
            problem = "a dictionary key that is not a name at offset " + std::to_string(t.start);
            return false;
        }
        open.items.push_back(std::move(item));
    }
}

bool ReadIndirectObject(InputFile& in, std::int64_t offset, IndirectObject& out, std::string& problem) {
    out = IndirectObject{};
    Tokenizer tokens(in, offset);
    const Token n = tokens.next();
    const Token g = tokens.next();
    const Token obj = tokens.next();
    if (n.kind != Token::Kind::Integer || g.kind != Token::Kind::Integer || !obj.isKeyword("obj") ||
        n.integer < 0 || g.integer < 0 || g.integer > 65535) {
        problem = "no object at offset " + std::to_string(offset);
        return false;
    }
    out.number = n.integer;
    out.generation = static_cast<int>(g.integer);
    Parser parser(tokens);
    if (!parser.value(out.value, problem)) return false;
    // Any token other than stream is accepted here, the end of the input included, which is how a
    // missing endobj passes.
    const Token after = tokens.next();
    if (after.isKeyword("stream")) {
        if (!out.value.isDictionary()) {
            problem = "a stream without a dictionary in object " + std::to_string(out.number);
            return false;
        }
        // The keyword is followed by CR LF or LF (a CR alone is forgiven) and then the data.
        std::int64_t p = tokens.position();
        // The tokenizer stops right after the keyword without skipping white space, which could be
        // data. With the keyword ending before offset 100 and CR LF next, dataStart is 102; a
        // further line end would belong to the data.
        if (in.at(p) == '\r') ++p;
        if (in.at(p) == '\n') ++p;
        out.stream = true;
        out.dataStart = p;
    }
    return true;
}

namespace {

// True when the bytes at p spell word.
bool At(InputFile& in, std::int64_t p, std::string_view word) {
    // Past the end at() gives -1, which equals no unsigned byte, so no check of the length is
    // needed.
    for (std::size_t i = 0; i < word.size(); ++i)
        if (in.at(p + static_cast<std::int64_t>(i)) != static_cast<unsigned char>(word[i])) return false;
    return true;
}

}  // namespace

bool StreamLength(InputFile& in, std::int64_t dataStart, std::int64_t declared, std::int64_t& length) {
    if (declared >= 0 && dataStart + declared <= in.length()) {
        std::int64_t p = dataStart + declared;
        while (Tokenizer::IsWhite(in.at(p))) ++p;
        // The declared length counts only if the keyword really follows; otherwise the scan below
        // decides.
        if (At(in, p, "endstream")) {
            length = declared;
            return true;
        }
    }
    for (std::int64_t p = dataStart; p < in.length(); ++p) {
        if (in.at(p) == 'e' && At(in, p, "endstream")) {
            std::int64_t end = p;
            // LF goes before CR, so that CR LF, LF or CR alone is taken off, but never more than
            // one line end. With data at 100 and "abc" CR LF before the keyword at 105, end falls
            // to 103 and the length is 3. The tests against dataStart keep an empty stream at 0.
            if (end > dataStart && in.at(end - 1) == '\n') --end;
            if (end > dataStart && in.at(end - 1) == '\r') --end;
            length = end - dataStart;
            return true;
        }
    }
    return false;
}

}  // namespace pdf
