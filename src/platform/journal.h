#pragma once
// The rollback journal of a save of several places of an archive at once, in place
// (RandomFile::writeGroup): "~" + the archive's name + ".giornale" beside it. Before the first
// write the save puts into it what it needs to be taken back: which file it was written for, the
// file's length before and after the save, and for each place its earlier bytes and a checksum of
// the bytes the save leaves there. The next open of the archive settles a journal left behind by a
// run that stopped (FileSystem::openRecords): it takes back only what this save wrote and what
// still holds the save's bytes, so that a sibling program's own writes, before, during or after the
// save, stay.
//
// The layout: the head (the mark "GIORNAL2" and the journal's whole length), the file's identity
// (device, inode, birth time), its lengths before and after the save and the checksum of what the
// save leaves past the old end, the number of places; for each place its offset, the number of
// bytes written, its earlier bytes (those of the file before its old end) and the checksum of what
// the save leaves there; then the checksum of all that and the closing mark "COMPLETO". Numbers are
// 8 bytes, least significant first.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform::journal {

// Which file a journal was written for: the host's device and inode, which it gives again to a
// file made after this one is gone, and the file's birth time, which it does not; a file system
// that keeps no birth time matches by device and inode alone.
struct Identity {
    std::uint64_t device = 0, inode = 0;
    bool birthKnown = false;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;
    bool operator==(const Identity&) const = default;
};
// The identity of the file open on `fd`.
FileError identityOf(int fd, const std::filesystem::path& file, Identity& identity);
// Whether a journal written for `written` belongs to the file `now`: the same device and inode, and
// the same birth time where the journal knows one.
bool sameFile(const Identity& written, const Identity& now);

// A place of the save: `size` bytes written at `offset`; `earlier` what the file held there before
// (the bytes before its old end: shorter than `size`, or empty, past it); `written` the checksum of
// what the save leaves there.
struct Place {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::string earlier;
    std::uint64_t written = 0;
};
struct Journal {
    Identity file;
    std::uint64_t before = 0;  // the file's length before the save
    std::uint64_t after = 0;   // its length once the save has written: longer only when it grew
    std::uint64_t tail = 0;    // the checksum of what the save leaves past the old end
    std::vector<Place> places;
};

// The checksum of the journal and of its places (FNV-1a, 64 bits).
std::uint64_t checksum(std::string_view bytes);

// The journal of a save of the writes `writes` (RandomFile's, none at a negative offset), of which
// the host took `done[i]` bytes of each (all of them for a save about to be made), on a file of
// length `before` whose earlier bytes at each place are `earlier[i]`. A place that overlaps a later
// one is checked as the later one left it.
using Write = RandomFile::Write;
Journal describe(const Identity& file, std::uint64_t before, std::span<const Write> writes,
                 std::span<const std::size_t> done, std::span<const std::string> earlier);

// The journal as its file holds it.
std::string encode(const Journal& journal);
// What a journal's file holds: a whole journal; one cut short, shorter than its head says (or than
// its head), as a run stopped while it wrote it leaves it, before the archive was touched; or a
// damaged one: as long as its head says or longer, or with another mark, and no whole journal (its
// checksum or its closing mark wrong, all NULs): none that a stop could leave, and the archive may
// be half saved.
enum class Reading : unsigned char { whole, cutShort, damaged };
Reading decode(std::string_view bytes, Journal& journal);

// What taking the save back does to the file: each place that still holds the save's bytes gets its
// earlier bytes again (and NULs for what the save wrote past the old end, where the file cannot be
// cut back); the file is cut back to its old length only when nothing but this save's bytes lies
// past it (a sibling's record appended after them stays). A place that holds other bytes (the
// earlier ones: the save never got there, or was taken back already; a sibling's, written after
// the save) is left as it is.
struct Undo {
    struct Put {
        std::uint64_t offset;
        std::string bytes;
    };
    std::vector<Put> puts;
    bool cut = false;
    std::uint64_t cutTo = 0;
    bool empty() const { return puts.empty() && !cut; }
};
// The undo of `journal` on a file of `length` bytes whose bytes `read` gives (up to n from an
// offset, fewer at the end; an error stops the planning).
using Reader = std::function<FileError(std::uint64_t offset, std::size_t n, std::string& bytes)>;
FileError plan(const Journal& journal, std::uint64_t length, const Reader& read, Undo& undo);

// Takes the save `journal` back on the file open on `fd` (plan, then the writes, the cut and the
// file's flush; the flush also when nothing was to be done, so that a taking back already made is
// on the disk). The calls are the fault plan's.
FileError rollBack(int fd, const std::filesystem::path& file, const Journal& journal, FaultPlan* faults);

// Makes the journal `bytes` at `path` as a new file (never one that is there), readable and
// writable as `mode` says and by this user, flushed with its folder: the save's first steps. On
// success `fd` holds it open; a journal made in part is removed again (discard).
FileError make(const std::filesystem::path& path, std::string_view bytes, mode_t mode, FaultPlan* faults,
               int& fd);

// Removes the journal `path`, open on `fd`, of a save that leaves its file as it was, flushes its
// folder and closes `fd`. A journal that cannot be removed is emptied: one cut short, which the
// next open removes. The failure of the removal, if any, with that of the emptying added.
FileError discard(const std::filesystem::path& path, int fd, FaultPlan* faults);

// Settles the rollback journal of `file` (the file on the host, after a link of its name), open on
// `fd`, before anything reads it (FileSystem::openRecords). Without a journal nothing is done; a
// journal cut short is removed (the file was not touched yet); a whole one written for this file is
// taken back (rollBack), then removed and its folder flushed. The open is refused, the file left as
// it is, for a journal that is damaged, written for another file, on a file open for reading only
// (`readOnly`, the open's own error), or that could not be removed after it (its folder may not be
// written); and for a look at the journal that failed (EINTR is tried again).
FileError settle(int fd, const std::filesystem::path& file, const FileError* readOnly, FaultPlan* faults);

}  // namespace platform::journal
