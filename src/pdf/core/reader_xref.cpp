/*
 * Locates the newest cross-reference section of a PDF and enters the place of each object it and
 * the older sections list into a table. FindStartXref supplies the starting offset;
 * XrefReader::read then follows Prev from newest to oldest and hands each section to classic or
 * stream according to its first character. The table keeps the first entry offered for an object,
 * and takeFacts keeps the first Root and Info it meets, so the newest-first order is what lets
 * newer data win. A section that fails stops the walk.
 */
#include "pdf/core/reader_xref.h"

#include <set>
#include <utility>
#include <vector>

#include "pdf/core/reader_parser.h"
#include "pdf/core/reader_tokenizer.h"
#include "pdf/core/stream_decoder.h"

namespace pdf {

namespace {

// A cross-reference stream holds a few bytes per object: a stream that decodes to more than this
// is not one.
constexpr std::size_t maxXrefStreamSize = 256u << 20;

bool Digit(int c) {
    return c >= '0' && c <= '9';
}

// A null pointer, a Real or a reference gives the fallback. The callers here pass -1, which their
// range checks then take as absent or refuse.
std::int64_t IntegerOr(const Value* v, std::int64_t fallback) {
    return v && v->kind == Value::Kind::Integer ? v->integer : fallback;
}

}  // namespace

std::int64_t FindStartXref(InputFile& input) {
    const std::int64_t tail = std::min<std::int64_t>(input.length(), 1024);
    const std::string end = input.read(input.length() - tail, static_cast<std::size_t>(tail));
    // The last occurrence counts, since each incremental update leaves the older startxref in
    // front of its own.
    const std::size_t at = end.rfind("startxref");
    if (at == std::string::npos) return -1;
    InputFile rest;
    rest.openMemory(std::string_view(end).substr(at + 9));
    Tokenizer tokens(rest);
    const Token t = tokens.next();
    if (t.kind != Token::Kind::Integer || t.integer < 0 || t.integer >= input.length()) return -1;
    return t.integer;
}

// A negative offset enters nothing and still returns true, so the -1 of FindStartXref has to be
// tested before this call.
bool XrefReader::read(std::int64_t offset, TrailerFacts& facts, std::string& problem) {
    std::set<std::int64_t> visited;
    for (std::int64_t next = offset; next >= 0;) {
        Tokenizer peek(in_, next);
        peek.skipWhite();
        const std::int64_t at = peek.position();
        // The position after white space is the key, so two Prev values that differ only in the
        // blanks before one section count as the same section.
        if (!visited.insert(at).second) break;  // a Prev that leads back: every section is read already
        const int c = in_.at(at);
        std::int64_t prev = -1;
        if (c == 'x') {
            if (!classic(at, facts, prev, problem)) return false;
        } else if (Digit(c)) {
            Value dictionary;
            if (!stream(at, dictionary, problem)) return false;
            takeFacts(dictionary, facts);
            prev = IntegerOr(dictionary.get("Prev"), -1);
        } else {
            problem = "Parsing XRef error: no cross-reference section at offset " + std::to_string(at);
            return false;
        }
        next = prev;
    }
    return true;
}

bool XrefReader::classic(std::int64_t offset, TrailerFacts& facts, std::int64_t& prev, std::string& problem) {
    Tokenizer tokens(in_, offset);
    if (!tokens.next().isKeyword("xref")) {
        problem = "Parsing XRef error: no cross-reference table at offset " + std::to_string(offset);
        return false;
    }
    // Entries are held back until the trailer is parsed: its XRefStm stream has to be offered
    // between the two lists, and a bad entry or trailer leaves nothing of this table entered.
    std::vector<std::pair<std::int64_t, XrefEntry>> inUse, free;
    for (;;) {
        const Token first = tokens.next();
        if (first.isKeyword("trailer")) break;
        const Token count = tokens.next();
        // The last number of the subsection is what must fit: "0 6" covers objects 0 to 5. A count
        // of 0 is accepted and reads no entries.
        if (first.kind != Token::Kind::Integer || count.kind != Token::Kind::Integer || first.integer < 0 ||
            count.integer < 0 || first.integer + count.integer - 1 > maxObjectNumber) {
            problem = "Parsing XRef error: bad subsection at offset " + std::to_string(first.start);
            return false;
        }
        for (std::int64_t i = 0; i < count.integer; ++i) {
            // Entries are "offset generation n" or "... f"; they are read as tokens, so that an
            // entry of 19 or 21 bytes (a writer's wrong line end) reads as well as one of 20.
            const Token where = tokens.next();
            const Token generation = tokens.next();
            const Token kind = tokens.next();
            const bool used = kind.isKeyword("n");
            if (where.kind != Token::Kind::Integer || generation.kind != Token::Kind::Integer ||
                (!used && !kind.isKeyword("f")) || where.integer < 0 || generation.integer < 0) {
                problem = "Parsing XRef error: bad entry at offset " + std::to_string(where.start);
                return false;
            }
            XrefEntry e;
            e.generation = static_cast<int>(std::min<std::int64_t>(generation.integer, 65535));
            if (used) {
                e.type = XrefEntry::Type::InFile;
                e.offset = where.integer;
                inUse.emplace_back(first.integer + i, e);
            } else {
                free.emplace_back(first.integer + i, e);
            }
        }
    }
    Value trailer;
    Parser parser(tokens);
    if (!parser.value(trailer, problem) || !trailer.isDictionary()) {
        if (problem.empty()) problem = "a trailer that is not a dictionary";
        problem = "Parsing XRef error: " + problem;
        return false;
    }
    for (const auto& [n, e] : inUse) table_.offer(n, e);
    // The order of offers decides here. If the table lists object 7 as free and the hidden stream
    // gives it a place, the stream's entry arrives first and stays; had the free entries gone in
    // before, object 7 would be hidden from this reader too.
    if (const std::int64_t hidden = IntegerOr(trailer.get("XRefStm"), -1); hidden >= 0) {
        Tokenizer peek(in_, hidden);
        peek.skipWhite();
        // Only the rows of the hidden stream are used. Root, Info, Encrypt and Prev are taken from
        // the classic trailer, so this dictionary is dropped.
        Value ignored;
        if (!Digit(in_.at(peek.position())) || !stream(peek.position(), ignored, problem)) {
            if (problem.empty()) problem = "no cross-reference stream at offset " + std::to_string(hidden);
            problem = "Parsing XRef error: " + problem;
            return false;
        }
    }
    for (const auto& [n, e] : free) table_.offer(n, e);
    takeFacts(trailer, facts);
    prev = IntegerOr(trailer.get("Prev"), -1);
    return true;
}

// Reads the object, decodes its data and cuts it into rows of fixed width, offering one entry per
// row. The dictionary goes back to the caller, because read takes the trailer facts and Prev from
// it.
bool XrefReader::stream(std::int64_t offset, Value& dictionary, std::string& problem) {
    IndirectObject object;
    if (!ReadIndirectObject(in_, offset, object, problem)) return false;
    if (!object.stream || !object.value.get("Type") || !object.value.get("Type")->isName("XRef")) {
        problem =
            "Parsing XRef error: object " + std::to_string(object.number) + " is no cross-reference stream";
        return false;
    }
    dictionary = object.value;
    std::int64_t length = 0;
    // A Length that is missing or an indirect reference is passed as -1: the table that would
    // resolve the reference is the one being built.
    if (!StreamLength(in_, object.dataStart, IntegerOr(dictionary.get("Length"), -1), length)) {
        problem = "a cross-reference stream without its end";
        return false;
    }
    const std::string raw = in_.read(object.dataStart, static_cast<std::size_t>(length));
    const Value* filter = dictionary.get("Filter");
    const Value* parms = dictionary.get("DecodeParms");
    if ((filter && filter->isReference()) || (parms && parms->isReference())) {
        problem = "a cross-reference stream whose filter is not given directly";
        return false;
    }
    std::string data;
    if (!DecodeStream(raw, filter ? *filter : Value(), parms ? *parms : Value(), data, problem,
                      maxXrefStreamSize)) {
        problem = "cross-reference stream " + std::to_string(object.number) + ": " + problem;
        return false;
    }

    // W: the widths of the three fields of a row, in bytes, big-endian.
    const Value* w = dictionary.get("W");
    int widths[3] = {};
    bool good = w && w->isArray() && w->items.size() >= 3;
    for (int i = 0; good && i < 3; ++i) {
        const std::int64_t v = IntegerOr(&w->items[static_cast<std::size_t>(i)], -1);
        // Eight bytes is the most a 64-bit field can hold. A missing or non-integer width arrives
        // as -1 and is refused here.
        good = v >= 0 && v <= 8;
        widths[i] = static_cast<int>(v);
    }
    const std::size_t rowWidth = static_cast<std::size_t>(widths[0] + widths[1] + widths[2]);
    // A row width of 0 would divide by zero when the rows are counted below.
    if (!good || rowWidth == 0) {
        problem = "a cross-reference stream without usable field widths";
        return false;
    }
    // Index: pairs of a first object and a count; by default the one pair 0, Size.
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    if (const Value* index = dictionary.get("Index"); index && index->isArray()) {
        for (std::size_t i = 0; i + 1 < index->items.size(); i += 2)
            ranges.emplace_back(IntegerOr(&index->items[i], -1), IntegerOr(&index->items[i + 1], -1));
    } else {
        ranges.emplace_back(0, IntegerOr(dictionary.get("Size"), -1));
    }

    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // Division drops an incomplete last row. The row counter runs on across the ranges: with Index
    // [0 1 5 2], row 0 is object 0 and rows 1 and 2 are objects 5 and 6. If the data has fewer
    // rows than the counts promise, the loop ends without an error.
    const std::size_t rows = data.size() / rowWidth;
    std::size_t row = 0;
    for (const auto& [first, count] : ranges) {
        if (first < 0 || count < 0 || first + count - 1 > maxObjectNumber) {
            problem = "a cross-reference stream with a bad Index";
            return false;
        }
        for (std::int64_t k = 0; k < count && row < rows; ++k, ++row) {
            const unsigned char* r = bytes + row * rowWidth;
            std::uint64_t field[3] = {};
            for (int f = 0; f < 3; ++f) {
                // With W [1 2 1] the bytes 01 01 2C 00 give the fields 1, 300 and 0: an object in
                // the file at offset 300, generation 0.
                for (int b = 0; b < widths[f]; ++b) field[f] = field[f] << 8 | *r++;
            }
            if (widths[0] == 0) field[0] = 1;  // without a type field every row is an object in the file
            XrefEntry e;
            if (field[0] == 1) {
                e.type = XrefEntry::Type::InFile;
                // The mask clears the top bit, so an 8-byte field cannot become a negative offset.
                e.offset = static_cast<std::int64_t>(field[1] & 0x7FFFFFFFFFFFFFFFull);
                e.generation = static_cast<int>(std::min<std::uint64_t>(field[2], 65535));
            } else if (field[0] == 2) {
                e.type = XrefEntry::Type::InStream;
                e.streamNumber =
                    static_cast<std::int64_t>(std::min<std::uint64_t>(field[1], maxObjectNumber));
                e.streamIndex = static_cast<std::int64_t>(std::min<std::uint64_t>(field[2], maxObjectNumber));
            }
            // Type 0 is a free object, and any other type names nothing: a reference to it is null.
            table_.offer(first + k, e);
        }
    }
    // The stream's own object is where it was just read.
    XrefEntry self;
    self.type = XrefEntry::Type::InFile;
    self.offset = offset;
    self.generation = object.generation;
    // Offered after the rows, so a row that lists the stream itself wins and this entry only fills
    // the gap.
    table_.offer(object.number, self);
    return true;
}

// Relies on being called from the newest section to the oldest: 0 means not found yet, and a Root
// that is not a reference leaves the place open for an older trailer. Encrypt works differently,
// as one trailer with a non-null value sets the flag for good.
void XrefReader::takeFacts(const Value& trailer, TrailerFacts& facts) {
    const Value* root = trailer.get("Root");
    if (facts.root == 0 && root && root->isReference()) facts.root = root->integer;
    const Value* info = trailer.get("Info");
    if (facts.info == 0 && info && info->isReference()) facts.info = info->integer;
    const Value* encrypt = trailer.get("Encrypt");
    if (encrypt && !encrypt->isNull()) facts.encrypted = true;
}

}  // namespace pdf
