#include "platform/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host.h"
#include "platform/precondition.h"

namespace platform::journal {

namespace fs = std::filesystem;
using namespace host;

namespace {

constexpr std::string_view mark = "GIORNAL3";
constexpr std::string_view earlierMark = "GIORNAL2";  // the previous build's journals
constexpr std::string_view closing = "COMPLETO";
constexpr std::size_t number = 8;
constexpr std::size_t head = mark.size() + 2 * number;     // the mark, the whole length, their check
constexpr std::size_t earlierHead = mark.size() + number;  // the mark and the whole length
constexpr std::size_t trailer = number + closing.size();   // the checksum and the closing mark

void putNumber(std::string& out, std::uint64_t n) {
    for (std::size_t i = 0; i < number; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
}

bool takeNumber(std::string_view& in, std::uint64_t& n) {
    if (in.size() < number) return false;
    n = 0;
    for (std::size_t i = number; i-- > 0;) n = (n << 8) | static_cast<unsigned char>(in[i]);
    in.remove_prefix(number);
    return true;
}

// The bytes the save leaves at [from, from + n): `base` (the file's bytes there before, NULs for a
// gap) with every write of the save laid over it in order, each as far as the host took it.
std::string laidOver(std::uint64_t from, std::string base, std::span<const Write> writes,
                     std::span<const std::size_t> done) {
    const std::uint64_t to = from + base.size();
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto offset = static_cast<std::uint64_t>(writes[i].offset);
        const std::uint64_t start = std::max(from, offset);
        const std::uint64_t end = std::min(to, offset + done[i]);
        if (start < end)
            base.replace(static_cast<std::size_t>(start - from), static_cast<std::size_t>(end - start),
                         writes[i].bytes.substr(static_cast<std::size_t>(start - offset),
                                                static_cast<std::size_t>(end - start)));
    }
    return base;
}

// The whole body of a journal whose length the head gives (the head checked, where it has a
// check): its checksum and closing mark, then the fields, which `fields` reads from after the head.
Reading body(std::string_view bytes, std::size_t headSize,
             const std::function<bool(std::string_view&)>& fields) {
    if (!bytes.ends_with(closing)) return Reading::damaged;
    // The callers checked the length against the head and the trailer: the slices below lie within.
    if (!CU770_PRECONDITION(bytes.size() >= headSize + trailer)) return Reading::damaged;
    const std::string_view sums = bytes.substr(0, bytes.size() - trailer);
    std::string_view sum = bytes.substr(sums.size(), number);
    std::uint64_t stored = 0;
    if (!takeNumber(sum, stored) || stored != checksum(sums)) return Reading::damaged;
    std::string_view in = sums.substr(headSize);
    return fields(in) && in.empty() ? Reading::whole : Reading::damaged;
}

// The file's identity and lengths, as both formats hold them.
bool takeFile(std::string_view& in, Journal& j) {
    std::uint64_t birthKnown = 0, birthSeconds = 0, birthNanoseconds = 0;
    if (!takeNumber(in, j.file.device) || !takeNumber(in, j.file.inode) || !takeNumber(in, birthKnown) ||
        !takeNumber(in, birthSeconds) || !takeNumber(in, birthNanoseconds) || !takeNumber(in, j.before) ||
        !takeNumber(in, j.after) || birthKnown > 1 || birthNanoseconds >= 1000000000u || j.after < j.before)
        return false;
    j.file.birthKnown = birthKnown == 1;
    j.file.birthSeconds = static_cast<std::int64_t>(birthSeconds);
    j.file.birthNanoseconds = static_cast<std::uint32_t>(birthNanoseconds);
    return true;
}

// A place's offset, size and earlier bytes, which lie before the old end, as both formats hold them.
bool takePlace(std::string_view& in, const Journal& j, Place& p) {
    std::uint64_t n = 0;
    if (!takeNumber(in, p.offset) || !takeNumber(in, p.size) || !takeNumber(in, n) || n > in.size() ||
        n > p.size || p.size > j.after || p.offset > j.after - p.size)
        return false;
    p.earlier = std::string(in.substr(0, static_cast<std::size_t>(n)));
    in.remove_prefix(static_cast<std::size_t>(n));
    return p.offset + n <= std::max(p.offset, std::min(j.before, p.offset + p.size));
}

// A journal of the previous build, read as it read it: no check of the head, so a length longer
// than the bytes is a journal cut short, unless the bytes are a whole journal but for their length
// (one changed since: damaged).
Reading decodeEarlier(std::string_view bytes, Journal& j) {
    j.format = Format::earlier;
    if (bytes.size() < earlierHead) return Reading::cutShort;
    std::string_view in = bytes.substr(mark.size());
    std::uint64_t length = 0;
    static_cast<void>(takeNumber(in, length));
    const auto fields = [&j](std::string_view& f) {
        std::uint64_t count = 0;
        if (!takeFile(f, j) || !takeNumber(f, j.tail) || !takeNumber(f, count)) return false;
        // Every place takes 32 bytes at least: a count beyond that is no journal's.
        if (count > f.size() / (4 * number)) return false;
        for (std::uint64_t i = 0; i < count; ++i) {
            Place p;
            if (!takePlace(f, j, p) || !takeNumber(f, p.written)) return false;
            j.places.push_back(std::move(p));
        }
        return true;
    };
    if (bytes.size() < length) {
        if (bytes.size() < earlierHead + trailer) return Reading::cutShort;
        std::string asLong(bytes);
        std::string own;
        putNumber(own, asLong.size());
        asLong.replace(mark.size(), number, own);
        Journal whole;
        const bool changed = decodeEarlier(asLong, whole) == Reading::whole;
        j = {};
        j.format = Format::earlier;
        return changed ? Reading::damaged : Reading::cutShort;
    }
    if (bytes.size() > length || length < earlierHead + trailer) return Reading::damaged;
    return body(bytes, earlierHead, fields);
}

// What a place holds now, against its earlier bytes `old` and the save's `saved` (all as long).
enum class Held : unsigned char { earlier, save, other };
// Each sector of [offset, offset + now.size()) holds the earlier bytes but for one run of the
// save's (empty: the earlier bytes alone), or other bytes.
Held heldIn(std::uint64_t offset, std::string_view now, std::string_view old, std::string_view saved) {
    Held held = Held::earlier;
    for (std::size_t from = 0; from < now.size();) {
        const std::size_t to = static_cast<std::size_t>(
            std::min<std::uint64_t>(now.size(), (offset + from) / sector * sector + sector - offset));
        std::size_t a = from, b = to;
        while (a < b && now[a] == old[a]) ++a;
        while (b > a && now[b - 1] == old[b - 1]) --b;
        if (a < b) {
            if (now.substr(a, b - a) != saved.substr(a, b - a)) return Held::other;
            held = Held::save;
        }
        from = to;
    }
    return held;
}

// The place as the file holds it, `n` bytes of its `size` read: the bytes the file no longer has
// are its earlier ones only past the old end (the save never got there); before it, another cut
// the file. False for that.
bool padded(const Place& p, std::string& now) {
    if (now.size() < p.earlier.size()) return false;
    now.resize(static_cast<std::size_t>(p.size), '\0');
    return true;
}

// The earlier bytes of a place, then NULs past the old end.
std::string earlierOf(const Place& p) {
    std::string old = p.earlier;
    old.resize(static_cast<std::size_t>(p.size), '\0');
    return old;
}

// The undo's put for a place of the save on a file of `length` bytes: its earlier bytes, and NULs
// for the part past the old end that the file still has where the cut does not take it.
void putBack(const Place& p, std::uint64_t length, Undo& undo) {
    std::string back = p.earlier;
    if (!undo.cut) {
        const std::uint64_t within = length > p.offset ? std::min(p.size, length - p.offset) : 0;
        back.resize(std::max(back.size(), static_cast<std::size_t>(within)), '\0');
    }
    undo.found = true;
    if (!back.empty()) undo.puts.push_back({p.offset, std::move(back)});
}

FileError planEarlier(const Journal& j, std::uint64_t length, const Reader& read, Undo& undo) {
    // Past the old end: cut back only when the file ends where the save left it and holds nothing
    // but what the save left there.
    if (j.after > j.before && length == j.after) {
        std::string tail;
        if (FileError e = read(j.before, static_cast<std::size_t>(j.after - j.before), tail)) return e;
        undo.cut = tail.size() == j.after - j.before && checksum(tail) == j.tail;
        undo.cutTo = j.before;
    }
    for (const Place& p : j.places) {
        std::string now;
        if (FileError e = read(p.offset, static_cast<std::size_t>(p.size), now)) return e;
        if (now.size() == p.size && checksum(now) == p.written) {
            putBack(p, length, undo);
        } else if (!padded(p, now) || now != earlierOf(p)) {
            undo.kept.push_back(p.offset);
        }
    }
    undo.found = undo.found || undo.cut;
    return {};
}

// The journal's file name, as the boxes name it.
std::string nameOf(const fs::path& journal) {
    return journal.filename().string();
}

// A failure at the journal `path`, in the state `state`.
FileError atJournal(FileError e, JournalState state, const fs::path& path) {
    e.journal = state;
    e.journalName = nameOf(path);
    return e;
}

// A look at the journal that failed: the host's cause, which a user can act on as far as it goes.
FileError lookFailed(int e, const fs::path& path) {
    FileError f = hostFailure(e, "open", path);
    if (f.cause == Cause::unknown)
        f.cause = e == EIO ? Cause::diskError : e == EAGAIN ? Cause::tryAgain : f.cause;
    return atJournal(std::move(f), JournalState::unchecked, path);
}

}  // namespace

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

FileError identityOf(int fd, const fs::path& file, Identity& identity) {
    identity = {};
    struct statx sx;
    if (again([&] { return ::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx); }) != 0)
        return hostFailure(errno, "statx", file);
    identity.device = ::makedev(sx.stx_dev_major, sx.stx_dev_minor);
    identity.inode = sx.stx_ino;
    identity.birthKnown = (sx.stx_mask & STATX_BTIME) != 0;
    if (identity.birthKnown) {
        identity.birthSeconds = sx.stx_btime.tv_sec;
        identity.birthNanoseconds = sx.stx_btime.tv_nsec;
    }
    return {};
}

bool sameFile(const Identity& written, const Identity& now) {
    if (written.device != now.device || written.inode != now.inode) return false;
    if (!written.birthKnown) return true;
    return now.birthKnown && written.birthSeconds == now.birthSeconds &&
           written.birthNanoseconds == now.birthNanoseconds;
}

Journal describe(const Identity& file, std::uint64_t before, std::span<const Write> writes,
                 std::span<const std::size_t> done, std::span<const std::string> earlier) {
    Journal j;
    j.file = file;
    j.before = before;
    j.after = before;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (done[i] == 0) continue;
        Place p;
        p.offset = static_cast<std::uint64_t>(writes[i].offset);
        j.after = std::max(j.after, p.offset + done[i]);
        p.size = done[i];
        p.earlier = earlier[i].substr(0, std::min<std::size_t>(earlier[i].size(), done[i]));
        // What lies there before: the earlier bytes, then NULs where the save extends the file.
        p.saved = laidOver(p.offset, earlierOf(p), writes, done);
        j.places.push_back(std::move(p));
    }
    return j;
}

std::string encode(const Journal& j) {
    std::string out(mark);
    putNumber(out, 0);  // the whole length and its check, once known
    putNumber(out, 0);
    putNumber(out, j.file.device);
    putNumber(out, j.file.inode);
    putNumber(out, j.file.birthKnown ? 1 : 0);
    putNumber(out, static_cast<std::uint64_t>(j.file.birthSeconds));
    putNumber(out, j.file.birthNanoseconds);
    putNumber(out, j.before);
    putNumber(out, j.after);
    putNumber(out, j.places.size());
    for (const Place& p : j.places) {
        putNumber(out, p.offset);
        putNumber(out, p.size);
        putNumber(out, p.earlier.size());
        out += p.earlier;
        out += p.saved;
    }
    std::string length;
    putNumber(length, out.size() + trailer);
    out.replace(mark.size(), number, length);
    std::string check;
    putNumber(check, checksum(std::string_view(out).substr(0, mark.size() + number)));
    out.replace(mark.size() + number, number, check);
    putNumber(out, checksum(out));
    out += closing;
    return out;
}

Reading decode(std::string_view bytes, Journal& j) {
    j = {};
    // Not even the mark whole: cut short while it was written, as long as it is what a save begins
    // with.
    if (bytes.size() < mark.size())
        return mark.starts_with(bytes) || earlierMark.starts_with(bytes) ? Reading::cutShort
                                                                         : Reading::damaged;
    if (bytes.starts_with(earlierMark)) return decodeEarlier(bytes, j);
    if (!bytes.starts_with(mark)) return Reading::damaged;
    // The length and its check not whole: cut short.
    if (bytes.size() < head) return Reading::cutShort;
    std::string_view in = bytes.substr(mark.size());
    std::uint64_t length = 0, check = 0;
    static_cast<void>(takeNumber(in, length));
    static_cast<void>(takeNumber(in, check));
    // A length that fails its check is no stop's doing.
    if (check != checksum(bytes.substr(0, mark.size() + number))) return Reading::damaged;
    if (bytes.size() < length) return Reading::cutShort;
    if (bytes.size() > length || length < head + trailer) return Reading::damaged;
    const Reading reading = body(bytes, head, [&j](std::string_view& f) {
        std::uint64_t count = 0;
        if (!takeFile(f, j) || !takeNumber(f, count)) return false;
        // Every place takes 24 bytes at least: a count beyond that is no journal's.
        if (count > f.size() / (3 * number)) return false;
        std::uint64_t end = j.before;
        for (std::uint64_t i = 0; i < count; ++i) {
            Place p;
            if (!takePlace(f, j, p) || p.size > f.size()) return false;
            p.saved = std::string(f.substr(0, static_cast<std::size_t>(p.size)));
            f.remove_prefix(static_cast<std::size_t>(p.size));
            end = std::max(end, p.offset + p.size);
            j.places.push_back(std::move(p));
        }
        // The save's end is that of its last place past the old end.
        return end == j.after;
    });
    if (reading != Reading::whole) j = {};
    return reading;
}

FileError plan(const Journal& j, std::uint64_t length, const Reader& read, Undo& undo) {
    undo = {};
    if (j.format == Format::earlier) return planEarlier(j, length, read, undo);
    // A journal decoded or described ends no earlier than it begins: the length past the old end
    // is after - before.
    if (!CU770_PRECONDITION(j.after >= j.before))
        return failure(err::deviceIo, "rollback journal ending before its file's old end");
    // Past the old end: cut back when the file ends after its old end and no later than the save
    // left it, and holds there, in each place, NULs but for runs of the save's bytes (the save, or
    // a taking back, cut part way), and NULs between the places.
    if (length > j.before && length <= j.after) {
        std::string tail;
        const auto n = static_cast<std::size_t>(length - j.before);
        if (FileError e = read(j.before, n, tail)) return e;
        undo.cut = tail.size() == n;
        std::vector<bool> placed(undo.cut ? n : 0, false);
        for (const Place& p : j.places) {
            const std::uint64_t from = std::max(p.offset, j.before), to = std::min(p.offset + p.size, length);
            if (!undo.cut || from >= to) continue;
            const auto at = static_cast<std::size_t>(from - j.before),
                       count = static_cast<std::size_t>(to - from);
            std::fill_n(placed.begin() + static_cast<std::ptrdiff_t>(at), count, true);
            undo.cut = heldIn(from, std::string_view(tail).substr(at, count), std::string(count, '\0'),
                              std::string_view(p.saved).substr(static_cast<std::size_t>(from - p.offset),
                                                               count)) != Held::other;
        }
        for (std::size_t i = 0; undo.cut && i < n; ++i) undo.cut = placed[i] || tail[i] == '\0';
        undo.cutTo = j.before;
    }
    for (const Place& p : j.places) {
        std::string now;
        if (FileError e = read(p.offset, static_cast<std::size_t>(p.size), now)) return e;
        const Held held = padded(p, now) ? heldIn(p.offset, now, earlierOf(p), p.saved) : Held::other;
        if (held == Held::other)
            undo.kept.push_back(p.offset);
        else if (held == Held::save)
            putBack(p, length, undo);
    }
    undo.found = undo.found || undo.cut;
    return {};
}

namespace {

// The undo of `j` on the file open on `fd`.
FileError planOn(int fd, const fs::path& file, const Journal& j, FaultPlan* faults, Undo& undo) {
    struct stat st;
    if (again([&] { return ::fstat(fd, &st); }) != 0) return hostFailure(errno, "fstat", file);
    const Reader read = [fd, &file, faults](std::uint64_t offset, std::size_t n, std::string& bytes) {
        return readAt(fd, static_cast<std::int64_t>(offset), n, bytes, file, faults);
    };
    return plan(j, static_cast<std::uint64_t>(st.st_size), read, undo);
}

// The undo's writes, its cut and the file's flush: every step is tried, the first failure told.
FileError apply(int fd, const fs::path& file, const Undo& undo, FaultPlan* faults) {
    FileError first;
    for (const Undo::Put& put : undo.puts)
        if (FileError e = writeAllAt(fd, static_cast<std::int64_t>(put.offset), put.bytes, faults);
            e && !first)
            first = e;
    if (undo.cut)
        while (injected(faults) || ::ftruncate(fd, static_cast<off_t>(undo.cutTo)) != 0)
            if (errno != EINTR) {
                if (!first) first = hostFailure(errno, "truncate", file);
                break;
            }
    if (FileError e = dataSync(fd, file, faults); e && !first) first = e;
    return first;
}

}  // namespace

FileError rollBack(int fd, const fs::path& file, const Journal& j, FaultPlan* faults) {
    Undo undo;
    if (FileError e = planOn(fd, file, j, faults, undo)) return e;
    return apply(fd, file, undo, faults);
}

FileError make(const fs::path& path, std::string_view bytes, mode_t mode, FaultPlan* faults, int& fd) {
    fd = again([&] {
        return injected(faults) ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    });
    if (fd < 0) {
        const int e = errno;
        FileError f = hostFailure(e, "create", path);
        // The folder refused the new name: it is the folder's doing, not the archive's.
        if (e == EACCES || e == EPERM || e == EROFS) f.folder = path.parent_path().filename().string();
        return f;
    }
    FileError e = writeAllAt(fd, 0, bytes, faults, nullptr, path);
    if (!e) e = dataSync(fd, path, faults);
    if (!e) e = syncFolderAt(path.parent_path(), faults);
    if (!e) return {};
    // Nothing of the archive was written: the journal goes.
    e = withLater(e, discard(path, fd, faults));
    fd = -1;
    return e;
}

FileError discard(const fs::path& path, int fd, FaultPlan* faults) {
    FileError e = removeAndSync(path, faults);
    if (e && ::access(path.c_str(), F_OK) == 0)
        if (::ftruncate(fd, 0) != 0 || ::fdatasync(fd) != 0)
            e = withLater(e, hostFailure(errno, "empty", path));
    ::close(fd);
    return e;
}

FileError settle(int fd, const fs::path& file, const FileError* readOnly, FaultPlan* faults,
                 KeptPlaces* kept) {
    const fs::path path = journalOf(file);
    // Never a link followed, never a pipe waited for.
    int jfd = -1;
    for (;;) {
        jfd = injectedLook(faults)
                  ? -1
                  : ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (jfd >= 0) break;
        if (errno == EINTR) continue;
        if (errno == ENOENT) return {};
        return lookFailed(errno, path);
    }
    struct stat js;
    FileError e;
    std::string bytes;
    if (again([&] { return ::fstat(jfd, &js); }) != 0)
        e = hostFailure(errno, "fstat", path);
    else if (!S_ISREG(js.st_mode))
        e = failure(err::pathFileAccess, "not a regular file: " + path.string());
    else
        e = readAt(jfd, 0, static_cast<std::size_t>(js.st_size), bytes, path, faults);
    ::close(jfd);
    if (e) return atJournal(e, JournalState::pending, path);
    Journal j;
    const Reading reading = decode(bytes, j);
    if (reading == Reading::cutShort) {
        if ((e = removeAndSync(path, faults))) return atJournal(e, JournalState::pending, path);
        return {};
    }
    if (reading == Reading::damaged)
        return atJournal(failure(err::deviceIo, "damaged rollback journal: " + path.string()),
                         JournalState::damaged, path);
    if (readOnly != nullptr) return atJournal(*readOnly, JournalState::pending, path);
    Identity now;
    if ((e = identityOf(fd, file, now))) return atJournal(e, JournalState::pending, path);
    Undo undo;
    if ((e = planOn(fd, file, j, faults, undo))) return atJournal(e, JournalState::pending, path);
    // Another inode or birth time: the archive copied or moved with its journal, which its bytes
    // show, every place holding its earlier bytes or the save's; one with other bytes is another
    // archive's, and nothing of it is touched.
    if (!sameFile(j.file, now) && !undo.kept.empty())
        return atJournal(failure(err::deviceIo, "rollback journal of another file: " + path.string()),
                         undo.found ? JournalState::foreignInPart : JournalState::foreign, path);
    if (!undo.kept.empty() && kept == nullptr)
        return atJournal(
            failure(err::deviceIo, "rollback journal keeping places another program wrote: " + path.string()),
            JournalState::pending, path);
    // A journal that cannot be removed after the taking back would be taken back again at every
    // open, over what was written meanwhile: its folder must let it go first.
    const fs::path folder = path.parent_path();
    if (injectedLook(faults) || ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        e = hostFailure(errno, "access", folder);
        e.folder = folder.filename().string();
        return atJournal(e, JournalState::pending, path);
    }
    if ((e = apply(fd, file, undo, faults))) return atJournal(e, JournalState::pending, path);
    if ((e = removeAndSync(path, faults))) return atJournal(e, JournalState::pending, path);
    if (kept != nullptr) *kept = {nameOf(path), std::move(undo.kept)};
    return {};
}

}  // namespace platform::journal
