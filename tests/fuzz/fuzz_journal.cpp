// The rollback journal's reader and its undo on arbitrary bytes. Any bytes read as a whole journal
// of this build's format are written again as the same bytes, every prefix of a whole journal is
// one cut short, and its undo on the bytes as a file keeps to the rule of the taking back: after
// it, every place of the journal holds its earlier bytes, or is named as kept and holds what it
// held. Then the bytes as a save: a file (the first part), and writes made from the rest; the
// journal of the save reads back whole, its undo on the saved file gives the file as it was, and
// does nothing more on that; and, where the writes do not overlap, so does its undo on every state
// a stop can leave (a write cut at a byte, the sectors of the save written or not, a taking back
// cut at a byte), with nothing kept. A sibling's byte changed in the saved file leaves every place
// old or kept, the kept ones as they were.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/journal.h"

namespace {

using namespace platform::journal;

void Check(bool condition) {
    if (!condition) std::abort();
}

// The bytes [from, from + n) of `file`, "" past its end.
std::string Part(const std::string& file, std::uint64_t from, std::uint64_t n) {
    return from < file.size() ? file.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(n)) : "";
}

// Whether `now`, as the file holds a place, is its earlier bytes: those before the old end, then
// NULs or nothing.
bool Earlier(const Place& p, std::string now) {
    if (now.size() < p.earlier.size()) return false;
    std::string old = p.earlier;
    old.resize(static_cast<std::size_t>(p.size), '\0');
    now.resize(static_cast<std::size_t>(p.size), '\0');
    return now == old;
}

// The undo of `j` on `file`, applied, checked against the rule; the places it kept into `kept`.
std::string Undone(const Journal& j, std::string file, std::vector<std::uint64_t>* kept = nullptr) {
    Undo undo;
    const Reader read = [&file](std::uint64_t offset, std::size_t n, std::string& bytes) {
        bytes = Part(file, offset, n);
        return platform::FileError{};
    };
    const std::string before = file;
    Check(!plan(j, file.size(), read, undo));
    for (const Undo::Put& p : undo.puts) {
        // Only places the journal names, and at most their size.
        bool named = false;
        for (const Place& place : j.places)
            named = named || (place.offset == p.offset && p.bytes.size() <= place.size);
        Check(named);
        // Never past the file's end: a place past it is the cut's.
        Check(p.offset + p.bytes.size() <= std::max<std::uint64_t>(file.size(), p.offset));
        if (file.size() < p.offset + p.bytes.size()) file.resize(p.offset + p.bytes.size(), '\0');
        file.replace(static_cast<std::size_t>(p.offset), p.bytes.size(), p.bytes);
    }
    if (undo.cut) {
        Check(undo.cutTo == j.before && before.size() > j.before && before.size() <= j.after);
        file.resize(static_cast<std::size_t>(undo.cutTo));
    }
    // Each place wholly old, or kept as it stood: never part of the save left. (Places that overlap
    // another are the journal's own overlaps, checked as the later one left them: not here.)
    for (const Place& p : j.places) {
        bool overlapped = false;
        for (const Place& q : j.places)
            overlapped =
                overlapped || (&q != &p && q.offset < p.offset + p.size && p.offset < q.offset + q.size);
        if (overlapped) continue;
        if (std::find(undo.kept.begin(), undo.kept.end(), p.offset) != undo.kept.end()) {
            Check(!Earlier(p, Part(before, p.offset, p.size)));
            if (!undo.cut) Check(Part(file, p.offset, p.size) == Part(before, p.offset, p.size));
        } else {
            Check(Earlier(p, Part(file, p.offset, p.size)));
        }
    }
    if (kept != nullptr) *kept = undo.kept;
    return file;
}

std::uint64_t Take(std::string_view& in, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n && !in.empty(); ++i) {
        v = (v << 8) | static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
    }
    return v;
}

// `file` with `bytes` at `offset` (NULs in a gap; no bytes, no gap).
std::string With(std::string file, std::uint64_t offset, std::string_view bytes) {
    if (bytes.empty()) return file;
    if (file.size() < offset + bytes.size())
        file.resize(static_cast<std::size_t>(offset + bytes.size()), '\0');
    file.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Journal j;
    if (decode(bytes, j) == Reading::whole) {
        if (j.format == Format::current) Check(encode(j) == bytes);
        Journal cut;
        for (std::size_t n = 0; n < bytes.size(); n += 1 + n / 16)
            Check(decode(bytes.substr(0, n), cut) == Reading::cutShort);
        // Within reach: no file of this size holds a place past it.
        if (j.after <= 1 << 16) static_cast<void>(Undone(j, std::string(bytes)));
    }

    // The bytes as a save: the old file, then up to 8 writes of up to 64 bytes within 4 KB (or, with
    // the first bit of the length set, of up to 1,200 within 8 KB: records across sectors).
    std::string_view in = bytes;
    const std::uint64_t first = Take(in, 2);
    const bool long_ = (first & 0x8000) != 0;
    const std::size_t reach = long_ ? 8192 : 4096, most = long_ ? 1200 : 64;
    const std::size_t oldLength = std::min<std::size_t>((first & 0x7fff) % reach, in.size());
    const std::string old(in.substr(0, oldLength));
    in.remove_prefix(oldLength);
    std::vector<std::string> texts;
    std::vector<std::int64_t> offsets;
    while (in.size() >= 5 && texts.size() < 8) {
        offsets.push_back(static_cast<std::int64_t>(Take(in, 2) % reach));
        const std::size_t n = std::min<std::size_t>(1 + Take(in, 2) % most, in.size());
        texts.emplace_back(in.substr(0, n));
        in.remove_prefix(n);
    }
    std::vector<Write> writes;
    std::vector<std::size_t> done;
    std::vector<std::string> earlier;
    std::string saved = old;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        writes.push_back({offsets[i], texts[i]});
        done.push_back(texts[i].size());
        const auto at = static_cast<std::size_t>(offsets[i]);
        earlier.push_back(at < old.size() ? old.substr(at, texts[i].size()) : "");
    }
    for (const Write& w : writes) saved = With(saved, static_cast<std::uint64_t>(w.offset), w.bytes);
    const Journal save = describe({1, 2, true, 3, 4}, old.size(), writes, done, earlier);
    Journal read;
    Check(decode(encode(save), read) == Reading::whole && encode(read) == encode(save));
    std::vector<std::uint64_t> kept;
    const std::string back = Undone(read, saved, &kept);
    Check(back == old);
    Check(Undone(read, back) == old);

    // The states a stop leaves, from what is left of the bytes: where the writes do not overlap,
    // each is taken back whole, nothing kept.
    bool overlap = false;
    for (std::size_t a = 0; a < writes.size(); ++a)
        for (std::size_t b = a + 1; b < writes.size(); ++b)
            overlap = overlap ||
                      (writes[a].offset < writes[b].offset + static_cast<std::int64_t>(texts[b].size()) &&
                       writes[b].offset < writes[a].offset + static_cast<std::int64_t>(texts[a].size()));
    if (writes.empty()) return 0;
    const std::size_t w = Take(in, 1) % writes.size();
    const std::size_t cutAt = Take(in, 2) % (texts[w].size() + 1);
    // A kill inside write w: the earlier ones whole, w cut at a byte.
    std::string torn = old;
    for (std::size_t i = 0; i < w; ++i)
        torn = With(torn, static_cast<std::uint64_t>(writes[i].offset), writes[i].bytes);
    torn =
        With(torn, static_cast<std::uint64_t>(writes[w].offset), std::string_view(texts[w]).substr(0, cutAt));
    // A power cut: the file grown as the save left it, each sector of it old (NULs past the old end)
    // or the save's, as the mask says.
    const std::uint64_t mask = Take(in, 8);
    std::string sectors = old;
    sectors.resize(std::max(old.size(), saved.size()), '\0');
    for (std::size_t s = 0; s * sector < saved.size(); ++s)
        if (mask & (1ull << (s % 64))) {
            const std::size_t from = s * sector, n = std::min<std::size_t>(sector, saved.size() - from);
            sectors.replace(from, n, saved.substr(from, n));
        }
    // A taking back cut at a byte of place w's earlier bytes, after the whole save.
    std::string undoneInPart = saved;
    const std::size_t putAt = std::min(cutAt, earlier[w].size());
    undoneInPart.replace(static_cast<std::size_t>(writes[w].offset), putAt, earlier[w].substr(0, putAt));
    for (const std::string* state : {&torn, &sectors, &undoneInPart}) {
        const std::string result = Undone(read, *state, &kept);
        if (!overlap) Check(result == old && kept.empty());
    }

    // A sibling's byte in the saved file: every place old or kept (Undone checks it).
    if (!saved.empty()) {
        std::string sibling = saved;
        const std::size_t at = Take(in, 2) % sibling.size();
        sibling[at] = static_cast<char>(sibling[at] ^ (1 + Take(in, 1) % 255));
        static_cast<void>(Undone(read, sibling));
    }
    return 0;
}
