#pragma once
// The cross-reference data of a PDF file: where each object is. A file ends with "startxref" and
// the offset of its last cross-reference section; each section is a classic table ("xref",
// subsections of 20-byte entries, "trailer" and its dictionary) or a cross-reference stream (an
// object of type XRef whose rows are binary entries), and names the section before it with Prev.
// An incremental update appends a section, so the newest section says the last word on every
// object it lists: the reader starts from the newest and enters an object only while no newer
// section has (a free entry included, which hides the older ones). A classic trailer of a hybrid
// file names with XRefStm a stream of the objects that only readers of streams can see; its
// entries count after the table's objects in use and before its free entries and its Prev.
//
// The chain of sections is walked in a loop, each offset at most once, so a Prev that leads
// back to a section already read ends the walk.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "pdf/core/reader_input.h"
#include "pdf/core/reader_value.h"

namespace pdf {

struct XrefEntry {
    enum class Type : std::uint8_t { Free, InFile, InStream };
    Type type = Type::Free;
    int generation = 0;
    std::int64_t offset = 0;        // InFile: offset of the object's header
    std::int64_t streamNumber = 0;  // InStream: the object stream that holds the object
    std::int64_t streamIndex = 0;   // InStream: its place among the stream's objects, from 0
};

class XrefTable {
public:
    // The entry of object n, or nullptr when no section lists it.
    const XrefEntry* find(std::int64_t n) const {
        const auto it = entries_.find(n);
        return it == entries_.end() ? nullptr : &it->second;
    }
    // Enters e for object n unless a newer section has entered n already.
    void offer(std::int64_t n, const XrefEntry& e) { entries_.emplace(n, e); }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    std::unordered_map<std::int64_t, XrefEntry> entries_;
};

// What the trailers say of the document, the newest trailer that says it winning.
struct TrailerFacts {
    std::int64_t root = 0;   // the catalog's object number, 0 when no trailer names it
    std::int64_t info = 0;   // the information dictionary's, 0 when none
    bool encrypted = false;  // some trailer has an Encrypt entry
};

// The highest object number the reader accepts, the limit of PDF implementations being far below.
inline constexpr std::int64_t maxObjectNumber = 0x7FFFFFFF;

class XrefReader {
public:
    XrefReader(InputFile& input, XrefTable& table) : in_(input), table_(table) {}
    // Reads the section at offset and every older one. False, with the reason in problem, when a
    // section cannot be read; what the sections read so far gave stays in the table and facts.
    bool read(std::int64_t offset, TrailerFacts& facts, std::string& problem);

private:
    bool classic(std::int64_t offset, TrailerFacts& facts, std::int64_t& prev, std::string& problem);
    // stream: the cross-reference stream at offset; its rows are offered to the table.
    bool stream(std::int64_t offset, Value& dictionary, std::string& problem);
    void takeFacts(const Value& trailer, TrailerFacts& facts);

    InputFile& in_;
    XrefTable& table_;
};

// The offset that "startxref" gives near the end of the file, or -1.
std::int64_t FindStartXref(InputFile& input);

}  // namespace pdf
