// The rollback journal's reader and its undo on arbitrary bytes. Any bytes read as a whole journal
// are written again as the same bytes, every prefix of them is a journal cut short, and its undo
// on the bytes as a file stays within what the journal names. Then the bytes as a save: a file
// (the first part), and writes made from the rest; the journal of the save reads back whole, and
// its undo on the saved file gives the file as it was, and does nothing more on that.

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

// The undo of `j` on `file`, applied; false when the plan failed.
std::string Undone(const Journal& j, std::string file) {
    Undo undo;
    const Reader read = [&file](std::uint64_t offset, std::size_t n, std::string& bytes) {
        bytes = offset < file.size() ? file.substr(static_cast<std::size_t>(offset), n) : "";
        return platform::FileError{};
    };
    Check(!plan(j, file.size(), read, undo));
    for (const Undo::Put& p : undo.puts) {
        // Only places the journal names, and at most their size.
        bool named = false;
        for (const Place& place : j.places)
            named = named || (place.offset == p.offset && p.bytes.size() <= place.size);
        Check(named);
        if (file.size() < p.offset + p.bytes.size()) file.resize(p.offset + p.bytes.size(), '\0');
        file.replace(static_cast<std::size_t>(p.offset), p.bytes.size(), p.bytes);
    }
    if (undo.cut) {
        Check(undo.cutTo == j.before && file.size() == j.after);
        file.resize(static_cast<std::size_t>(undo.cutTo));
    }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Journal j;
    if (decode(bytes, j) == Reading::whole) {
        Check(encode(j) == bytes);
        Journal cut;
        for (std::size_t n = 0; n < bytes.size(); n += 1 + n / 16)
            Check(decode(bytes.substr(0, n), cut) == Reading::cutShort);
        // Within reach: no file of this size holds a place past it.
        if (j.after <= 1 << 16) static_cast<void>(Undone(j, std::string(bytes)));
    }

    // The bytes as a save: the old file, then up to 8 writes of up to 64 bytes within 4 KB.
    std::string_view in = bytes;
    const std::size_t oldLength = std::min<std::size_t>(Take(in, 2) % 4096, in.size());
    const std::string old(in.substr(0, oldLength));
    in.remove_prefix(oldLength);
    std::vector<std::string> texts;
    std::vector<std::int64_t> offsets;
    while (in.size() >= 4 && texts.size() < 8) {
        offsets.push_back(static_cast<std::int64_t>(Take(in, 2) % 4096));
        const std::size_t n = std::min<std::size_t>(1 + Take(in, 1) % 64, in.size());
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
    for (const Write& w : writes) {
        if (saved.size() < w.offset + w.bytes.size()) saved.resize(w.offset + w.bytes.size(), '\0');
        saved.replace(static_cast<std::size_t>(w.offset), w.bytes.size(), w.bytes);
    }
    const Journal save = describe({1, 2, true, 3, 4}, old.size(), writes, done, earlier);
    Journal read;
    Check(decode(encode(save), read) == Reading::whole && encode(read) == encode(save));
    const std::string back = Undone(read, saved);
    Check(back == old);
    Check(Undone(read, back) == old);
    return 0;
}
