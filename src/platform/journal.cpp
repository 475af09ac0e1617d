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

constexpr std::string_view mark = "GIORNAL2";
constexpr std::string_view closing = "COMPLETO";
constexpr std::size_t number = 8;
constexpr std::size_t head = mark.size() + number;  // the mark and the whole length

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
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) != 0)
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
        std::string base = p.earlier;
        base.resize(static_cast<std::size_t>(p.size), '\0');
        p.written = checksum(laidOver(p.offset, std::move(base), writes, done));
        j.places.push_back(std::move(p));
    }
    j.tail = checksum(
        laidOver(before, std::string(static_cast<std::size_t>(j.after - before), '\0'), writes, done));
    return j;
}

std::string encode(const Journal& j) {
    std::string out(mark);
    putNumber(out, 0);  // the whole length, once known
    putNumber(out, j.file.device);
    putNumber(out, j.file.inode);
    putNumber(out, j.file.birthKnown ? 1 : 0);
    putNumber(out, static_cast<std::uint64_t>(j.file.birthSeconds));
    putNumber(out, j.file.birthNanoseconds);
    putNumber(out, j.before);
    putNumber(out, j.after);
    putNumber(out, j.tail);
    putNumber(out, j.places.size());
    for (const Place& p : j.places) {
        putNumber(out, p.offset);
        putNumber(out, p.size);
        putNumber(out, p.earlier.size());
        out += p.earlier;
        putNumber(out, p.written);
    }
    std::string length;
    putNumber(length, out.size() + number + closing.size());
    out.replace(mark.size(), number, length);
    putNumber(out, checksum(out));
    out += closing;
    return out;
}

Reading decode(std::string_view bytes, Journal& j) {
    j = {};
    // A head not whole: cut short while it was written, as long as it is what a save begins with.
    if (bytes.size() < head) {
        const std::string_view begun = bytes.substr(0, std::min(bytes.size(), mark.size()));
        return mark.starts_with(begun) ? Reading::cutShort : Reading::damaged;
    }
    if (!bytes.starts_with(mark)) return Reading::damaged;
    std::string_view in = bytes.substr(mark.size());
    std::uint64_t length = 0;
    if (!takeNumber(in, length)) return Reading::damaged;
    if (bytes.size() < length) return Reading::cutShort;
    if (bytes.size() > length || length < head + number + closing.size()) return Reading::damaged;
    if (!bytes.ends_with(closing)) return Reading::damaged;
    // The length checked leaves room for the head, the checksum and the closing mark.
    if (!CU770_PRECONDITION(bytes.size() >= head + number + closing.size())) return Reading::damaged;
    const std::string_view body = bytes.substr(0, bytes.size() - closing.size() - number);
    std::string_view sum = bytes.substr(body.size(), number);
    std::uint64_t stored = 0;
    if (!takeNumber(sum, stored) || stored != checksum(body)) return Reading::damaged;
    in = body.substr(head);
    std::uint64_t birthKnown = 0, birthSeconds = 0, birthNanoseconds = 0, count = 0;
    if (!takeNumber(in, j.file.device) || !takeNumber(in, j.file.inode) || !takeNumber(in, birthKnown) ||
        !takeNumber(in, birthSeconds) || !takeNumber(in, birthNanoseconds) || !takeNumber(in, j.before) ||
        !takeNumber(in, j.after) || !takeNumber(in, j.tail) || !takeNumber(in, count) || birthKnown > 1 ||
        birthNanoseconds >= 1000000000u || j.after < j.before)
        return Reading::damaged;
    j.file.birthKnown = birthKnown == 1;
    j.file.birthSeconds = static_cast<std::int64_t>(birthSeconds);
    j.file.birthNanoseconds = static_cast<std::uint32_t>(birthNanoseconds);
    // Every place takes 32 bytes at least: a count beyond that is no journal's.
    if (count > in.size() / (4 * number)) return Reading::damaged;
    for (std::uint64_t i = 0; i < count; ++i) {
        Place p;
        std::uint64_t n = 0;
        if (!takeNumber(in, p.offset) || !takeNumber(in, p.size) || !takeNumber(in, n) || n > in.size() ||
            n > p.size || p.size > j.after || p.offset > j.after - p.size)
            return Reading::damaged;
        p.earlier = std::string(in.substr(0, static_cast<std::size_t>(n)));
        in.remove_prefix(static_cast<std::size_t>(n));
        // The earlier bytes lie before the old end.
        if (p.offset + n > std::max(p.offset, std::min(j.before, p.offset + p.size)) ||
            !takeNumber(in, p.written))
            return Reading::damaged;
        j.places.push_back(std::move(p));
    }
    if (!in.empty()) return Reading::damaged;
    return Reading::whole;
}

FileError plan(const Journal& j, std::uint64_t length, const Reader& read, Undo& undo) {
    undo = {};
    // A journal decoded or described ends no earlier than it begins: the length past the old end
    // is after - before.
    if (!CU770_PRECONDITION(j.after >= j.before))
        return failure(err::deviceIo, "rollback journal ending before its file's old end");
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
        if (now.size() != p.size || checksum(now) != p.written) continue;  // not (or no more) the save's
        std::string back = p.earlier;
        // The part past the old end: the cut takes it, else NULs, as a gap reads.
        if (!undo.cut) back.resize(static_cast<std::size_t>(p.size), '\0');
        if (!back.empty()) undo.puts.push_back({p.offset, std::move(back)});
    }
    return {};
}

FileError rollBack(int fd, const fs::path& file, const Journal& j, FaultPlan* faults) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return hostFailure(errno, "fstat", file);
    const Reader read = [fd, &file, faults](std::uint64_t offset, std::size_t n, std::string& bytes) {
        return readAt(fd, static_cast<std::int64_t>(offset), n, bytes, file, faults);
    };
    Undo undo;
    if (FileError e = plan(j, static_cast<std::uint64_t>(st.st_size), read, undo)) return e;
    // Every step is tried, the first failure told.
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

FileError make(const fs::path& path, std::string_view bytes, mode_t mode, FaultPlan* faults, int& fd) {
    fd = injected(faults) ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

FileError settle(int fd, const fs::path& file, const FileError* readOnly, FaultPlan* faults) {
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
    if (::fstat(jfd, &js) != 0)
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
    if (!sameFile(j.file, now))
        return atJournal(failure(err::deviceIo, "rollback journal of another file: " + path.string()),
                         JournalState::foreign, path);
    // A journal that cannot be removed after the taking back would be taken back again at every
    // open, over what was written meanwhile: its folder must let it go first.
    const fs::path folder = path.parent_path();
    if (injectedLook(faults) || ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        e = hostFailure(errno, "access", folder);
        e.folder = folder.filename().string();
        return atJournal(e, JournalState::pending, path);
    }
    if ((e = rollBack(fd, file, j, faults))) return atJournal(e, JournalState::pending, path);
    if ((e = removeAndSync(path, faults))) return atJournal(e, JournalState::pending, path);
    return {};
}

}  // namespace platform::journal
