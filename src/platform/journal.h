#pragma once
// The rollback journal of a save of several places of an archive at once, in place
// (RandomFile::writeGroup): "~" + the archive's name + ".giornale" beside it. Before the first
// write the save puts into it what it needs to be taken back: which file it was written for, the
// file's length before and after the save, and for each place its earlier bytes and the bytes the
// save leaves there. The next open of the archive settles a journal left behind by a run that
// stopped (FileSystem::openRecords): it takes back what this save wrote, also a write the stop cut
// part way, and keeps (and says) a place where another program's bytes stand, so that a sibling
// program's own writes, before, during or after the save, stay.
//
// The layout: the head (the mark "GIORNAL3", the journal's whole length, and the checksum of
// those two), the file's identity (device, inode, birth time), its lengths before and after the
// save, the number of places; for each place its offset, the number of bytes written, its earlier
// bytes (those of the file before its old end) and the bytes the save leaves there; then the
// checksum of all that and the closing mark "COMPLETO". Numbers are 8 bytes, least significant
// first. A journal of the previous build ("GIORNAL2": no check of its head, a checksum of the
// save's bytes in place of the bytes, and one of what the save leaves past the old end) is still
// read and taken back, by its own rule (Format::earlier).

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

// The journal's layout: this build's, or the previous build's (read, never written).
enum class Format : unsigned char { current, earlier };

// A place of the save: `size` bytes written at `offset`; `earlier` what the file held there before
// (the bytes before its old end: shorter than `size`, or empty, past it); `saved` the `size` bytes
// the save leaves there. A journal of the earlier format has, in place of `saved`, `written`: their
// checksum.
struct Place {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::string earlier;
    std::string saved;
    std::uint64_t written = 0;
};
struct Journal {
    Format format = Format::current;
    Identity file;
    std::uint64_t before = 0;  // the file's length before the save
    std::uint64_t after = 0;   // its length once the save has written: longer only when it grew
    std::uint64_t tail = 0;    // the earlier format: the checksum of what the save leaves past the old end
    std::vector<Place> places;
};

// The checksum of the journal and of its head (FNV-1a, 64 bits).
std::uint64_t checksum(std::string_view bytes);

// The journal of a save of the writes `writes` (RandomFile's, none at a negative offset), of which
// the host took `done[i]` bytes of each (all of them for a save about to be made), on a file of
// length `before` whose earlier bytes at each place are `earlier[i]`. A place that overlaps a later
// one is checked as the later one left it (the records of a group never overlap).
using Write = RandomFile::Write;
Journal describe(const Identity& file, std::uint64_t before, std::span<const Write> writes,
                 std::span<const std::size_t> done, std::span<const std::string> earlier);

// The journal as its file holds it (this build's format).
std::string encode(const Journal& journal);
// What a journal's file holds: a whole journal; one cut short, shorter than its head says (or than
// its head), as a run stopped while it wrote it leaves it, before the archive was touched; or a
// damaged one: as long as its head says or longer, a head that fails its check, or with another
// mark, and no whole journal (its checksum or its closing mark wrong, all NULs): none that a stop
// could leave, and the archive may be half saved. A journal of the earlier format, whose head has
// no check, is damaged, not cut short, when it is a whole one but for its length.
enum class Reading : unsigned char { whole, cutShort, damaged };
Reading decode(std::string_view bytes, Journal& journal);

// The bytes a disk writes whole (a power cut leaves each sector old or new): a place is checked
// sector by sector, the sectors counted from the start of the file.
inline constexpr std::uint64_t sector = 512;

// What taking the save back does to the file. A place is the save's when each of its sectors holds
// its earlier bytes (NULs, or nothing, past the old end) but for one run of the save's own bytes,
// as a write of the save cut part way (by a kill, or a power cut) and a taking back cut part way
// leave it: it gets its earlier bytes again (and NULs for what the save wrote past the old end,
// where the file cannot be cut back). A place that holds its earlier bytes is left as it is. A place
// with a sector that holds other bytes was written by another program, after the save or while it
// ran: it is kept as it is, and named in `kept`. The file is cut back to its old length when it
// ends between its old end and the save's, and what lies past its old end is only the save's, so
// that a sibling's record appended after them stays. (A journal of the earlier format takes a
// place back only when it holds exactly the save's bytes, and cuts the file only where it ends
// where the save left it, as the previous build did.)
struct Undo {
    struct Put {
        std::uint64_t offset;
        std::string bytes;
    };
    std::vector<Put> puts;
    bool cut = false;
    std::uint64_t cutTo = 0;
    std::vector<std::uint64_t> kept;  // the offsets of the places another program wrote
    bool found = false;               // whether the file holds any of the save's bytes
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
// journal cut short is removed (the file was not touched yet); a whole one is taken back (plan,
// then its writes), then removed and its folder flushed, and the places it kept go to `kept`. A
// journal written for this file is taken back whatever its places hold; one written for another
// file (the archive copied or moved: another inode, another birth time) only when every place
// holds its earlier bytes or the save's, which no other archive holds. The open is refused, the
// file left as it is, for a journal that is damaged, one of another file whose places hold other
// bytes (JournalState::foreign, or foreignInPart when the file holds some of the save's bytes), on
// a file open for reading only (`readOnly`, the open's own error), one that would keep a place
// where `kept` is null (the caller cannot say so), or one that could not be removed after it (its
// folder may not be written); and for a look at the journal that failed (EINTR is tried again).
FileError settle(int fd, const std::filesystem::path& file, const FileError* readOnly, FaultPlan* faults,
                 KeptPlaces* kept);

}  // namespace platform::journal
