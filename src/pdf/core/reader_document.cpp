/*
 * Looks up a numbered object in the cross-reference table and parses it, either at its file offset
 * or inside a decoded object stream. The input must be open before load, which fills the table
 * that the lookups depend on. Requests for objects and references meet in fetch, which calls
 * itself for an indirect Length and, through fromStream and loadObjectStream, for the stream that
 * holds an object. Two guards end circular references: the depth passed along these calls and the
 * set of streams being loaded.
 */
#include "pdf/core/reader_document.h"

#include "pdf/core/reader_parser.h"
#include "pdf/core/reader_tokenizer.h"
#include "pdf/core/stream_decoder.h"

namespace pdf {

namespace {

// How many references deep the reader follows to read one object: a stream's indirect Length,
// the object stream that holds it, that stream's own Length, and so on. Well-formed files need two.
constexpr int maxDepth = 8;

}  // namespace

platform::FileError SourceDocument::open(const std::filesystem::path& host) {
    return input_.open(host);
}

// State from an earlier load is dropped first, so object streams decoded from another file cannot
// answer for this one.
bool SourceDocument::load(std::string& problem) {
    table_.clear();
    objectStreams_.clear();
    facts_ = {};
    versionDigit_ = -1;
    parsed_ = 0;
    const std::string head = input_.read(0, 1024);
    // A head that could not be read is no file without a version: the file is unreadable, and
    // readError() says why.
    if (input_.error()) return false;
    // The marker may stand anywhere in the first 1024 bytes. With "%PDF-1.4" at byte 0, the digit
    // is at index 7 and gives 4. A header without a digit there leaves -1 and does not fail the
    // load.
    if (const std::size_t at = head.find("%PDF-1."); at != std::string::npos && at + 7 < head.size()) {
        const char d = head[at + 7];
        if (d >= '0' && d <= '9') versionDigit_ = d - '0';
    }
    const std::int64_t start = FindStartXref(input_);
    if (start < 0) {
        problem = "Parsing XRef error: no startxref at the end of the file";
        return false;
    }
    XrefReader reader(input_, table_);
    return reader.read(start, facts_, problem);
}

bool SourceDocument::object(std::int64_t n, SourceObject& out, bool withData, std::string& problem) {
    return fetch(n, out, withData, 0, problem);
}

// Depth starts at 0 for a caller's request and grows with each nested need, so depth 8 is still
// read and 9 is refused. A missing object is a success with out.missing set; false is kept for an
// entry that leads to something unusable.
bool SourceDocument::fetch(std::int64_t n, SourceObject& out, bool withData, int depth,
                           std::string& problem) {
    out = SourceObject{};
    if (depth > maxDepth) {
        problem = "object " + std::to_string(n) + " needs references nested too deep";
        return false;
    }
    const XrefEntry* e = n > 0 ? table_.find(n) : nullptr;
    if (!e || e->type == XrefEntry::Type::Free) {
        out.missing = true;
        return true;
    }
    // An object held in an object stream returns here with out.stream still false, so withData has
    // no effect on it.
    if (e->type == XrefEntry::Type::InStream) return fromStream(*e, n, out, depth, problem);

    // Counted before parsing, so a failed attempt counts too. The first object taken from an
    // object stream with a direct Length adds 2, one for the stream and one for itself; the next
    // from that stream adds 1.
    ++parsed_;
    IndirectObject o;
    if (!ReadIndirectObject(input_, e->offset, o, problem)) {
        problem = "object " + std::to_string(n) + ": " + problem;
        return false;
    }
    // A wrong offset can still land on a well-formed object, so the number found there has to
    // match the one asked for.
    if (o.number != n) {
        problem = "object " + std::to_string(n) + " is not where the cross-reference data puts it";
        return false;
    }
    out.value = std::move(o.value);
    out.stream = o.stream;
    if (!o.stream || !withData) return true;

    // The Length entry, direct or in an object of its own; a wrong or unreadable one is
    // mended by looking for "endstream".
    std::int64_t declared = -1;
    if (const Value* length = out.value.get("Length")) {
        if (length->kind == Value::Kind::Integer) {
            declared = length->integer;
        } else if (length->isReference()) {
            SourceObject l;
            std::string ignored;
            // A failure here is not passed on: declared stays -1 and StreamLength has to find the
            // end by itself. This also lets an object stream load when its Length is stored inside
            // that same stream.
            if (fetch(length->integer, l, false, depth + 1, ignored) && l.value.kind == Value::Kind::Integer)
                declared = l.value.integer;
        }
    }
    std::int64_t size = 0;
    if (!StreamLength(input_, o.dataStart, declared, size)) {
        problem = "stream " + std::to_string(n) + " has no end";
        return false;
    }
    out.data = input_.read(o.dataStart, static_cast<std::size_t>(size));
    // A failed or short read yields fewer bytes than asked for, and truncated data must not pass
    // for the whole stream.
    if (static_cast<std::int64_t>(out.data.size()) != size) {
        problem = "stream " + std::to_string(n) + " could not be read";
        return false;
    }
    return true;
}

bool SourceDocument::fromStream(const XrefEntry& e, std::int64_t n, SourceObject& out, int depth,
                                std::string& problem) {
    // The stream must be loaded before the map is read below, since at() throws for a number that
    // is not there.
    if (!loadObjectStream(e.streamNumber, depth + 1, problem)) return false;
    const ObjectStream& s = objectStreams_.at(e.streamNumber);
    // The entry's index is the place among the stream's objects; a writer that got it wrong
    // still lists the number in the stream's header.
    std::int64_t offset = -1;
    if (e.streamIndex < static_cast<std::int64_t>(s.objects.size()) &&
        s.objects[static_cast<std::size_t>(e.streamIndex)].first == n) {
        offset = s.objects[static_cast<std::size_t>(e.streamIndex)].second;
    } else {
        for (const auto& [number, at] : s.objects)
            if (number == n) {
                offset = at;
                break;
            }
    }
    // loadObjectStream refuses negative offsets, so -1 can only mean that neither the index nor
    // the search found the number.
    if (offset < 0) {
        problem =
            "object " + std::to_string(n) + " is not in object stream " + std::to_string(e.streamNumber);
        return false;
    }
    ++parsed_;
    InputFile body;
    body.openMemory(s.body);
    // Offsets count from First, not from the start of the body: with First 10 and offset 25,
    // parsing starts at byte 35.
    Tokenizer tokens(body, s.first + offset);
    Parser parser(tokens);
    if (!parser.value(out.value, problem)) {
        problem = "object " + std::to_string(n) + ": " + problem;
        return false;
    }
    return true;
}

// Decodes the stream and reads its header into the cache. The entry is stored only at the end, so
// a failed stream leaves nothing behind and is tried again at the next request.
bool SourceDocument::loadObjectStream(std::int64_t n, int depth, std::string& problem) {
    if (objectStreams_.count(n)) return true;
    if (!loading_.insert(n).second) {
        problem = "object stream " + std::to_string(n) + " needs itself to be read";
        return false;
    }
    // Takes the number out of loading_ on every way out; left in after a failure, it would make a
    // later request look like a stream that needs itself.
    struct Done {
        std::unordered_set<std::int64_t>& set;
        std::int64_t n;
        ~Done() { set.erase(n); }
    } done{loading_, n};

    SourceObject o;
    if (!fetch(n, o, true, depth, problem)) return false;
    if (!o.stream) {
        problem = "object stream " + std::to_string(n) + " is no stream";
        return false;
    }
    ObjectStream s;
    std::string decodeProblem;
    // Decoding comes before the checks of N and First because both are compared with the decoded
    // size. A Filter stored in this same stream is caught by loading_, since resolve starts again
    // at depth 0.
    if (!decode(o, s.body, decodeProblem)) {
        problem = "object stream " + std::to_string(n) + ": " + decodeProblem;
        return false;
    }
    const Value* count = o.value.get("N");
    const Value* first = o.value.get("First");
    // Each header pair takes more than one byte, so an N above the body size cannot be true;
    // refusing it also bounds the loop below.
    if (!count || count->kind != Value::Kind::Integer || !first || first->kind != Value::Kind::Integer ||
        count->integer < 0 || first->integer < 0 ||
        first->integer > static_cast<std::int64_t>(s.body.size()) ||
        count->integer > static_cast<std::int64_t>(s.body.size())) {
        problem = "object stream " + std::to_string(n) + " without a usable N and First";
        return false;
    }
    s.first = first->integer;
    // The header: N pairs of an object number and its offset from First.
    InputFile header;
    // The tokenizer sees only the bytes before First, so an N that is too large cannot take
    // numbers from the objects themselves as header pairs.
    header.openMemory(std::string_view(s.body).substr(0, static_cast<std::size_t>(s.first)));
    Tokenizer tokens(header);
    for (std::int64_t i = 0; i < count->integer; ++i) {
        const Token number = tokens.next();
        const Token offset = tokens.next();
        if (number.kind != Token::Kind::Integer || offset.kind != Token::Kind::Integer ||
            offset.integer < 0) {
            problem = "object stream " + std::to_string(n) + " with a bad header";
            return false;
        }
        s.objects.emplace_back(number.integer, offset.integer);
    }
    objectStreams_.emplace(n, std::move(s));
    return true;
}

bool SourceDocument::resolve(const Value& v, Value& out, std::string& problem) {
    return resolveDirect(v, out, 0, problem);
}

// Follows one reference only: if the object found is itself a reference, it is handed back as it
// is. A direct value is copied.
bool SourceDocument::resolveDirect(const Value& v, Value& out, int depth, std::string& problem) {
    if (!v.isReference()) {
        out = v;
        return true;
    }
    SourceObject o;
    if (!fetch(v.integer, o, false, depth, problem)) return false;
    out = std::move(o.value);
    return true;
}

// An absent Filter or DecodeParms leaves its Value as constructed. The references are resolved
// here, in local copies, so the caller's dictionary stays unchanged.
bool SourceDocument::decode(const SourceObject& stream, std::string& out, std::string& problem) {
    Value filter, parms;
    if (const Value* f = stream.value.get("Filter"); f && !resolve(*f, filter, problem)) return false;
    if (const Value* p = stream.value.get("DecodeParms"); p && !resolve(*p, parms, problem)) return false;
    // The parameters of a chain of filters may each be given by reference.
    if (parms.isArray()) {
        for (Value& item : parms.items) {
            Value direct;
            if (!resolve(item, direct, problem)) return false;
            item = std::move(direct);
        }
    }
    return DecodeStream(stream.data, filter, parms, out, problem, maxDecodedSize);
}

}  // namespace pdf
