#pragma once
// A rollback journal as the previous build wrote it ("GIORNAL2"), for the tests of a journal left
// pending on a clerk's disk across the upgrade: the mark and the whole length, the file's identity
// and lengths, the checksum of what the save leaves past the old end, the places (offset, size,
// earlier bytes, the checksum of what the save leaves there), the checksum of all that and
// "COMPLETO". journal_test checks it against bytes that build wrote.

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/journal.h"

namespace testing_support {

// The journal `j` (this build's, with the save's bytes) in the previous build's format.
inline std::string giornalePrecedente(const platform::journal::Journal& j) {
    using platform::journal::checksum;
    const auto numero = [](std::string& out, std::uint64_t n) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
    };
    // What the save leaves past the old end: NULs, with the places laid over them.
    std::string coda(static_cast<std::size_t>(j.after - j.before), '\0');
    for (const auto& p : j.places)
        for (std::uint64_t at = std::max(p.offset, j.before); at < p.offset + p.size; ++at)
            coda[static_cast<std::size_t>(at - j.before)] = p.saved[static_cast<std::size_t>(at - p.offset)];
    std::string out = "GIORNAL2";
    numero(out, 0);
    numero(out, j.file.device);
    numero(out, j.file.inode);
    numero(out, j.file.birthKnown ? 1 : 0);
    numero(out, static_cast<std::uint64_t>(j.file.birthSeconds));
    numero(out, j.file.birthNanoseconds);
    numero(out, j.before);
    numero(out, j.after);
    numero(out, checksum(coda));
    numero(out, j.places.size());
    for (const auto& p : j.places) {
        numero(out, p.offset);
        numero(out, p.size);
        numero(out, p.earlier.size());
        out += p.earlier;
        numero(out, checksum(p.saved));
    }
    std::string lunghezza;
    numero(lunghezza, out.size() + 16);
    out.replace(8, 8, lunghezza);
    numero(out, checksum(out));
    return out + "COMPLETO";
}

}  // namespace testing_support
