#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <unordered_map>

#include "platform/cp1252.h"
#include "platform/host.h"
#include "platform/journal.h"

namespace platform {

namespace fs = std::filesystem;
using namespace host;

namespace {

// The host's answers that mean "nothing has this name": no such entry, a folder on the way is no
// folder, or the name is longer than any the host can hold. Any other failure of a look leaves it
// unknown.
bool noSuchEntry(int e) {
    return e == ENOENT || e == ENOTDIR || e == ENAMETOOLONG;
}

// A look at the entry `p`, after links (stat) or at the name itself (lstat): 0, or -1 with errno.
int lookAt(FaultPlan* plan, const fs::path& p, struct stat& st, bool followLinks) {
    return again([&] {
        if (injectedLook(plan)) return -1;
        return followLinks ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st);
    });
}

// A folder opened for listing, a look of its own: nullptr with errno when it fails.
DIR* openListing(FaultPlan* plan, const fs::path& p) {
    return again([&]() -> DIR* {
        if (injectedLook(plan)) return nullptr;
        return ::opendir(p.c_str());
    });
}

// The next entry of a listing, or nullptr at its end; `error` takes the host's error when the
// listing fails on the way (0 at its end).
const dirent* nextEntry(DIR* d, int& error) {
    const dirent* e = again([d] { return ::readdir(d); });
    error = e == nullptr ? errno : 0;
    return e;
}

bool separator(char c) {
    return c == '\\' || c == '/';
}

bool asciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters Windows does not allow in a file or folder name.
bool validName(std::string_view name) {
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20) return false;
        switch (c) {
            case '<':
            case '>':
            case ':':
            case '"':
            case '|':
            case '?':
            case '*':
                return false;
            default:
                break;
        }
    }
    return true;
}

// A Windows path taken apart: its drive letter (lower case) and its components, with "." and ".."
// already applied.
struct WinPath {
    char drive = 'c';
    std::vector<std::string> parts;
};

// Applies the components of `rest` to `path`. ".." above the drive's top folder leaves the data
// root and is refused.
FileError appendComponents(std::string_view rest, WinPath& path) {
    std::size_t i = 0;
    while (i < rest.size()) {
        std::size_t j = i;
        while (j < rest.size() && !separator(rest[j])) ++j;
        const std::string_view part = rest.substr(i, j - i);
        i = j + 1;
        if (part.empty() || part == ".") continue;  // "a\\b" and "a\.\b" are "a\b"
        if (part == "..") {
            if (path.parts.empty()) return failure(err::badFileName, "path leaves the data root");
            path.parts.pop_back();
            continue;
        }
        if (!validName(part)) return failure(err::badFileName, "invalid file name: " + std::string(part));
        path.parts.emplace_back(part);
    }
    return {};
}

// "X:..." is on drive X (a drive-relative "X:name" is taken from the drive's top folder), a path
// that starts with a separator is on drive c:, anything else is relative to the program's folder.
FileError parseWinPath(std::string_view text, std::string_view programFolder, WinPath& out) {
    out = WinPath{};
    if (text.empty()) return failure(err::badFileName, "empty file name");
    if (text.size() >= 2 && asciiLetter(text[0]) && text[1] == ':') {
        out.drive = static_cast<char>(cp1252::toLower(static_cast<unsigned char>(text[0])));
        return appendComponents(text.substr(2), out);
    }
    if (separator(text[0])) return appendComponents(text, out);
    // Relative: the program's folder first. It is itself taken from the top of drive c: when it
    // carries no drive, so that this cannot recurse.
    if (programFolder.size() >= 2 && asciiLetter(programFolder[0]) && programFolder[1] == ':') {
        if (FileError e = parseWinPath(programFolder, {}, out)) return e;
    } else if (FileError e = appendComponents(programFolder, out)) {
        return e;
    }
    return appendComponents(text, out);
}

bool lstatOk(const fs::path& p, struct stat& st) {
    return again([&] { return ::lstat(p.c_str(), &st); }) == 0;
}
bool statOk(const fs::path& p, struct stat& st) {
    return again([&] { return ::stat(p.c_str(), &st); }) == 0;
}
bool fstatOk(int fd, struct stat& st) {
    return again([&] { return ::fstat(fd, &st); }) == 0;
}

// A look at an entry that failed, as a user can act on it: the host's cause, a failing disk (EIO)
// or a host busy for the moment (EAGAIN) among them.
FileError lookFailure(int e, std::string_view what, const fs::path& host) {
    FileError f = hostFailure(e, what, host);
    if (f.cause == Cause::unknown)
        f.cause = e == EIO ? Cause::diskError : e == EAGAIN ? Cause::tryAgain : f.cause;
    return f;
}

// fs::weakly_canonical, made again when the host interrupted a look on its way (EINTR).
fs::path weaklyCanonical(const fs::path& p, std::error_code& ec) {
    for (;;) {
        ec.clear();
        fs::path r = fs::weakly_canonical(p, ec);
        if (ec != std::errc::interrupted) return r;
    }
}

bool folderExists(const fs::path& p) {
    struct stat st;
    return statOk(p, st) && S_ISDIR(st.st_mode);
}

// The entries of folder `dir` whose names, in upper case, are `wanted`, as stored: from a listing
// read now (`fresh` then says so), or from the one kept (FolderListings) while it still holds.
// `missing` tells a folder the host says is not there (the error then says why).
FileError matchingEntries(const fs::path& dir, const std::string& name, FaultPlan* faults,
                          FolderListings& listings, std::vector<std::string>& matches, bool& missing);

// The entry of folder `dir` that `name` designates, into `match`: the one entry whose name is equal
// to it without regard to case (its own spelling included), else the name as given. `found` tells
// whether an entry matched. Two entries or more that match make the name ambiguous: an error that
// names them, since taking either would split the data between them. The folder's listing is
// looked at even when the exact name is there, for that reason. "No entry matches" is told only by
// the host's own "no such entry": a look or a listing that fails otherwise is the error, since a
// name spelt otherwise may then be there unseen.
FileError matchEntry(const fs::path& dir, const std::string& name, FaultPlan* faults,
                     FolderListings& listings, std::string& match, bool& found) {
    match = name;
    found = false;
    std::vector<std::string> matches;
    bool missing = false;
    if (FileError e = matchingEntries(dir, name, faults, listings, matches, missing))
        return missing ? FileError{} : e;  // no folder: nothing in it has the name
    if (matches.size() > 1) {
        std::sort(matches.begin(), matches.end());
        FileError e =
            failure(err::pathFileAccess, "name matches several entries of " + dir.string(), Cause::ambiguous);
        e.entries = std::move(matches);
        return e;
    }
    if (!matches.empty()) {
        match = matches.front();
        found = true;
    }
    return {};
}

// The host names of a Windows path below the data root: the drive's folder, then one name per
// component. Matching stops at the first component that does not exist; the rest are as given.
FileError hostParts(const fs::path& root, std::string_view programFolder, std::string_view winPath,
                    std::vector<std::string>& names, FaultPlan* faults, FolderListings& listings) {
    names.clear();
    WinPath parsed;
    if (FileError e = parseWinPath(winPath, programFolder, parsed)) return e;
    bool found = true;
    fs::path at = root;
    std::string match;
    if (FileError e = matchEntry(root, std::string(1, parsed.drive), faults, listings, match, found))
        return e;
    names.push_back(match);
    at /= names.back();
    for (const std::string& part : parsed.parts) {
        if (!found) {
            names.push_back(part);
        } else {
            if (FileError e = matchEntry(at, part, faults, listings, match, found)) return e;
            names.push_back(match);
        }
        at /= names.back();
    }
    return {};
}

bool readOnlyMode(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Opens a regular file for writing (accessMode O_RDWR or O_WRONLY), creating it when missing if
// `create`. A file with no write permission bit is read-only, as the read-only attribute of the
// original system: refused even where the host would let the user write it (root). The open
// never waits: a pipe that nobody reads, or a device, must not hold the program up; what is not a
// regular file is refused, and the file is then used as any other.
FileError openWritable(const fs::path& host, int accessMode, int& fd, bool create = true,
                       FaultPlan* faults = nullptr) {
    const int flags = accessMode | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    bool created = false;
    fd = again([&] { return ::open(host.c_str(), flags); });
    if (fd < 0 && errno == ENOENT && create) {
        fd = again([&] { return injected(faults) ? -1 : ::open(host.c_str(), flags | O_CREAT, 0666); });
        created = true;
    }
    if (fd < 0) {
        // ENXIO: a pipe without a reader, or a device without its unit; neither is a file.
        if (errno == ENXIO) return failure(err::pathFileAccess, "not a regular file: " + host.string());
        return hostFailure(errno, "open", host);
    }
    struct stat st;
    FileError result;
    if (!fstatOk(fd, st)) {
        result = hostFailure(errno, "fstat", host);
    } else if (!S_ISREG(st.st_mode)) {
        result = failure(err::pathFileAccess, "not a regular file: " + host.string());
    } else if (!created && readOnlyMode(st)) {
        result = failure(err::permissionDenied, "read-only file: " + host.string(), Cause::readOnlyFile);
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        result = hostFailure(errno, "fcntl", host);
    }
    if (result) {
        ::close(fd);
        fd = -1;
    }
    return result;
}

// The file the host path names, after a link of its name (where its journal lies).
FileError fileOf(const fs::path& host, fs::path& file) {
    file = host;
    struct stat st;
    if (!lstatOk(host, st) || !S_ISLNK(st.st_mode)) return {};
    char* resolved = again([&] { return ::realpath(host.c_str(), nullptr); });
    if (resolved == nullptr) return hostFailure(errno, "resolve", host);
    file = resolved;
    std::free(resolved);
    return {};
}

}  // namespace

namespace {

std::string journalName(std::string_view fileName) {
    return "~" + std::string(fileName) + ".giornale";
}

}  // namespace

fs::path journalOf(const fs::path& file) {
    return file.parent_path() / journalName(file.filename().string());
}

std::string winJournalOf(std::string_view winPath) {
    const std::size_t nome = winPath.find_last_of('\\') + 1;
    return std::string(winPath.substr(0, nome)) + journalName(winPath.substr(nome));
}

// ---- RandomFile

RandomFile::~RandomFile() {
    if (fd_ >= 0) ::close(fd_);
}

FileError RandomFile::readAt(std::int64_t offset, std::size_t n, std::string& out) {
    out.clear();
    if (fd_ < 0) return failure(err::badFileNumber, "file not open");
    if (offset < 0) return failure(err::deviceIo, "negative file position");
    return host::readAt(fd_, offset, n, out, fs::path(), faults_);
}

FileError RandomFile::writeAt(std::int64_t offset, std::string_view bytes) {
    if (fd_ < 0) return failure(err::badFileNumber, "file not open");
    if (readOnly()) return refuseWrite();
    if (offset < 0) return failure(err::deviceIo, "negative file position");
    return writeAllAt(fd_, offset, bytes, faults_);
}

FileError RandomFile::refuseWrite() const {
    return failure(err::permissionDenied, "file open for reading only", readOnlyCause_);
}

FileError RandomFile::writeDurable(std::int64_t offset, std::string_view bytes) {
    const Write w{offset, bytes};
    return writeDurable(std::span<const Write>(&w, 1));
}

FileError RandomFile::earlierBytes(std::span<const Write> writes, struct stat& st,
                                   std::vector<std::string>& earlier) {
    if (fd_ < 0) return failure(err::badFileNumber, "file not open");
    if (readOnly()) return refuseWrite();
    for (const Write& w : writes)
        if (w.offset < 0) return failure(err::deviceIo, "negative file position");
    if (!fstatOk(fd_, st)) return hostFailure(errno, "fstat", file_);
    const std::int64_t before = st.st_size;
    earlier.assign(writes.size(), {});
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Write& w = writes[i];
        if (w.offset < before) {
            const auto n =
                std::min<std::int64_t>(static_cast<std::int64_t>(w.bytes.size()), before - w.offset);
            if (FileError e = readAt(w.offset, static_cast<std::size_t>(n), earlier[i])) return e;
        }
    }
    return {};
}

FileError RandomFile::writeDurable(std::span<const Write> writes) {
    // What each write will cover of the file as it is: the bytes to put back after a failure.
    struct stat st;
    std::vector<std::string> earlier;
    if (FileError e = earlierBytes(writes, st, earlier)) return e;
    std::vector<std::size_t> done(writes.size(), 0);
    FileError e;
    for (std::size_t i = 0; i < writes.size(); ++i)
        if ((e = writeAllAt(fd_, writes[i].offset, writes[i].bytes, faults_, &done[i]))) break;
    if (!e) e = sync();
    if (!e) return {};
    // The caller tells the write's failure; one of the taking back (the file may then hold some of
    // the new bytes) can only be added to its description.
    return withLater(e, undo(writes, earlier, done, st.st_size));
}

FileError RandomFile::undo(std::span<const Write> writes, const std::vector<std::string>& earlier,
                           const std::vector<std::size_t>& done, std::int64_t before) {
    // Only what this save wrote, and only where it still holds the save's bytes: a sibling program
    // that wrote a place meanwhile, or appended past what the save wrote, keeps its bytes.
    return journal::rollBack(fd_, file_,
                             journal::describe({}, static_cast<std::uint64_t>(before), writes, done, earlier),
                             faults_);
}

FileError RandomFile::writeGroup(std::span<const Write> writes, FileError* afterCommit) {
    if (afterCommit != nullptr) *afterCommit = {};
    // What each write will cover of the file as it is: the journal's content.
    struct stat st;
    std::vector<std::string> earlier;
    if (FileError e = earlierBytes(writes, st, earlier)) return e;
    if (writes.empty()) return {};
    journal::Identity identity;
    if (FileError e = journal::identityOf(fd_, file_, identity)) return e;
    std::vector<std::size_t> done(writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) done[i] = writes[i].bytes.size();
    const std::string content = journal::encode(
        journal::describe(identity, static_cast<std::uint64_t>(st.st_size), writes, done, earlier));

    // A new file, never one that is there: a journal left there is the next open's to settle. Read
    // by whoever may read the file, and by this user in any case, so that a later run can take it
    // back.
    const fs::path journalPath = journalOf(file_);
    const fs::path folder = journalPath.parent_path();
    int jfd = -1;
    if (FileError e =
            journal::make(journalPath, content, (st.st_mode & 0666) | S_IRUSR | S_IWUSR, faults_, jfd))
        return e;
    // The journal is on the disk: from here on the file is written.
    std::fill(done.begin(), done.end(), 0);
    FileError e;
    for (std::size_t i = 0; i < writes.size(); ++i)
        if ((e = writeAllAt(fd_, writes[i].offset, writes[i].bytes, faults_, &done[i]))) break;
    if (!e) e = dataSync(fd_, file_, faults_);
    // The records are on the disk: the journal's removal is the point of no return. Past it the
    // records stay new, and a failure of the folder's flush is only told (after a power cut the
    // journal may come back, and the next open take the whole save back).
    if (!e) {
        if (injected(faults_) || ::unlink(journalPath.c_str()) != 0) {
            e = hostFailure(errno, "remove", journalPath);
        } else {
            ::close(jfd);
            if (FileError f = syncFolderAt(folder, faults_); f && afterCommit != nullptr) *afterCommit = f;
            return {};
        }
    }
    // A failure before it: the file as it was, then no journal that a later open could take for a
    // save stopped half-way.
    if (FileError u = undo(writes, earlier, done, st.st_size)) {
        // The file may hold some of the new bytes: the journal stays, whole, for the next open.
        ::close(jfd);
        return withLater(e, u);
    }
    return withLater(e, journal::discard(journalPath, jfd, faults_));
}

FileError RandomFile::sync() {
    if (fd_ < 0) return failure(err::badFileNumber, "file not open");
    while (injected(faults_) || ::fsync(fd_) != 0)
        if (errno != EINTR) return hostFailure(errno, "sync");
    return {};
}

FileError RandomFile::length(std::int64_t& bytes) const {
    bytes = 0;
    if (fd_ < 0) return failure(err::badFileNumber, "file not open");
    struct stat st;
    if (again([&] { return injectedLook(faults_) ? -1 : ::fstat(fd_, &st); }) != 0)
        return hostFailure(errno, "fstat", file_);
    bytes = st.st_size;
    return {};
}

// ---- TextOutput

TextOutput::~TextOutput() {
    if (fd_ >= 0) ::close(fd_);
}

FileError TextOutput::write(std::string_view bytes) {
    if (fd_ < 0) return failure(err::badFileNumber, "file not open");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t r = injected(faults_) ? -1 : ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (r < 0) {
            if (errno == EINTR) continue;
            return hostFailure(errno, "write");
        }
        done += static_cast<std::size_t>(r);
        written_ += r;
    }
    return {};
}

void TextOutput::startWriteBack() {
    if (fd_ < 0 || written_ <= writtenBack_) return;
    // Neither a change of the disk's contents nor a wait: the fault plan has no part in it.
    ::sync_file_range(fd_, writtenBack_, written_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
    writtenBack_ = written_;
}

FileError TextOutput::close() {
    if (fd_ < 0) return {};
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return hostFailure(errno, "close");
    return {};
}

// ---- The folders' listings

// What the case-insensitive matching keeps of each folder it lists: the entries by their names in
// upper case, with the folder's identity and times as they were before it was read. A listing is
// used again only while a look at the folder finds the same folder (device and inode) with the same
// modification and change times, and only when it was read once those times were past: a change
// made in the same tick of the host's clock as the last one seen could leave both times as they
// were, so a listing read that soon is not kept for good. Any change to the folder's entries since
// (a file made, removed or renamed by this program or by any other) moves its times, and the folder
// is read again. A listing read that soon during an operation (ListingOperation) is kept for that
// operation alone, marked with its number.
struct FolderListings {
    struct Listing {
        dev_t device;
        ino_t inode;
        timespec modified, changed;
        std::unordered_map<std::string, std::vector<std::string>> byUpper;
        std::uint64_t during = 0;  // the operation it serves alone; 0: kept for good
    };
    std::mutex mutex;  // the windows and the supply's threads map paths at once
    std::unordered_map<std::string, Listing> folders;
    std::uint64_t operation = 0;  // the operation under way (0: none)
    std::uint64_t begun = 0;      // operations begun so far, each numbered from 1
    int depth = 0;                // ListingOperations alive
};

namespace {

constexpr std::size_t keptListings = 64;  // folders; a path of the suite crosses six at most

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool unchanged(const FolderListings::Listing& l, const struct stat& folder) {
    return l.device == folder.st_dev && l.inode == folder.st_ino && sameTime(l.modified, folder.st_mtim) &&
           sameTime(l.changed, folder.st_ctim);
}

// Whether a listing read at `now` of a folder whose times were those of `folder` before the read
// may be kept for good: its later changes will move the times. The host stamps a change with its
// clock as of its last tick, rounded to what the file system keeps (two seconds on FAT): a folder
// changed in the last three seconds is read afresh at every look but within one operation
// (ListingOperation). So is every folder a test has just laid out, and the host calls of an
// operation come in the same order each time it runs.
bool settled(const struct stat& folder, const timespec& now) {
    constexpr std::int64_t margin = 3'000'000'000;  // nanoseconds
    const auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return std::max(ns(folder.st_mtim), ns(folder.st_ctim)) + margin < ns(now);
}

FileError matchingEntries(const fs::path& dir, const std::string& name, FaultPlan* faults,
                          FolderListings& listings, std::vector<std::string>& matches, bool& missing) {
    matches.clear();
    missing = false;
    const std::string wanted = cp1252::upper(name);
    const bool keeping = faults == nullptr;  // under a test's plan every look reaches the host
    const std::string key = dir.string();
    struct stat folder {};
    if (keeping) {
        if (lookAt(faults, dir, folder, true) != 0) {
            missing = noSuchEntry(errno);
            return hostFailure(errno, "stat", dir);
        }
        if (!S_ISDIR(folder.st_mode)) {
            missing = true;  // no folder: nothing has the name in it
            return failure(err::pathNotFound, "not a folder: " + key);
        }
        std::unique_lock<std::mutex> guard(listings.mutex);
        if (const auto it = listings.folders.find(key); it != listings.folders.end()) {
            const std::uint64_t during = it->second.during;
            if (unchanged(it->second, folder) && (during == 0 || during == listings.operation)) {
                if (const auto m = it->second.byUpper.find(wanted); m != it->second.byUpper.end()) {
                    matches = m->second;
                    return {};
                }
                if (during == 0) return {};
                // The operation's own listing, which may lack what came within its tick: the name
                // by itself, and the folder again when the name is there.
                guard.unlock();
                struct stat st;
                if (lookAt(faults, dir / name, st, false) != 0) {
                    if (errno == ENOENT) return {};
                    if (noSuchEntry(errno)) {
                        missing = true;
                        return failure(err::pathNotFound, "no such name in " + key);
                    }
                    return hostFailure(errno, "stat", dir / name);
                }
                guard.lock();
                listings.folders.erase(key);
            } else {
                listings.folders.erase(it);
            }
        }
    }
    // The exact name, then the whole folder: a name the listing misses (made after it was read, or
    // spelt otherwise by the file system) is there all the same.
    struct stat st;
    const bool exact = lookAt(faults, dir / name, st, false) == 0;
    if (!exact) {
        // `dir` is no folder, or the name is longer than the host's names: nothing has it, in any case.
        if (noSuchEntry(errno) && errno != ENOENT) {
            missing = true;
            return failure(err::pathNotFound, "no such name in " + key);
        }
        if (errno != ENOENT) return hostFailure(errno, "stat", dir / name);
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    DIR* d = openListing(faults, dir);
    if (d == nullptr) {
        missing = !exact && noSuchEntry(errno);
        return hostFailure(errno, "list", dir);
    }
    FolderListings::Listing listing{folder.st_dev, folder.st_ino, folder.st_mtim, folder.st_ctim, {}};
    int error = 0;
    while (const dirent* e = nextEntry(d, error)) {
        const std::string_view entry(e->d_name);
        if (entry == "." || entry == "..") continue;
        std::string upper = cp1252::upper(entry);
        if (!keeping && upper != wanted) continue;
        listing.byUpper[std::move(upper)].emplace_back(entry);
    }
    ::closedir(d);
    if (error != 0) return hostFailure(error, "list", dir);
    if (const auto m = listing.byUpper.find(wanted); m != listing.byUpper.end()) matches = m->second;
    if (matches.empty() && exact) matches.push_back(name);
    if (keeping) {
        // Kept for good when the folder had stood still long enough, else for the operation under
        // way, if there is one.
        const bool forGood = settled(folder, now);
        const std::lock_guard<std::mutex> guard(listings.mutex);
        if (!forGood && listings.operation == 0) return {};
        listing.during = forGood ? 0 : listings.operation;
        if (listings.folders.size() >= keptListings) listings.folders.clear();
        listings.folders.insert_or_assign(key, std::move(listing));
    }
    return {};
}

}  // namespace

// ---- ListingOperation

ListingOperation::ListingOperation(const FileSystem& files) : listings_(files.listings_) {
    const std::lock_guard<std::mutex> guard(listings_->mutex);
    if (listings_->depth++ == 0) listings_->operation = ++listings_->begun;
}

ListingOperation::~ListingOperation() {
    const std::lock_guard<std::mutex> guard(listings_->mutex);
    if (--listings_->depth > 0) return;
    // What served this operation alone goes with it.
    listings_->operation = 0;
    std::erase_if(listings_->folders, [](const auto& f) { return f.second.during != 0; });
}

// ---- FileSystem

FileSystem::FileSystem(fs::path root, std::string programFolder)
    : root_(std::move(root)),
      programFolder_(std::move(programFolder)),
      listings_(std::make_shared<FolderListings>()) {}

FileError FileSystem::map(std::string_view winPath, fs::path& host) const {
    host.clear();
    std::vector<std::string> names;
    if (FileError e = hostParts(root_, programFolder_, winPath, names, faults_, *listings_)) return e;
    // The drive folder is this run's too, once it is reached.
    if (held_ != nullptr)
        if (FileError e = held_->holdDrive(root_ / names.front())) return e;
    host = root_;
    for (const std::string& name : names) host /= name;
    return {};
}

MappedPath FileSystem::mapped(std::string_view winPath) const {
    MappedPath m;
    m.win = std::string(winPath);
    m.error = map(winPath, m.host);
    return m;
}

FileError FileSystem::mapHeld(std::string_view winPath, fs::path& host) const {
    if (FileError e = map(winPath, host)) return e;
    if (held_ != nullptr)
        if (FileError e = held_->holdFolderOf(host)) {
            host.clear();
            return e;
        }
    return {};
}

FileError FileSystem::openRandom(std::string_view winPath, std::unique_ptr<RandomFile>& file) const {
    file.reset();
    fs::path host;
    if (FileError e = mapHeld(winPath, host)) return e;
    int fd = -1;
    if (FileError e = openWritable(host, O_RDWR, fd, true, faults_)) return e;
    fs::path own;
    if (FileError e = fileOf(host, own)) {
        ::close(fd);
        return e;
    }
    file.reset(new RandomFile(fd, faults_, std::move(own)));  // the constructor is private to this layer
    return {};
}

FileError FileSystem::openSettled(const fs::path& host, int accessMode, int& fd, fs::path& own,
                                  Cause& readOnlyCause, KeptPlaces* kept) const {
    readOnlyCause = Cause::unknown;
    const FileError e = openWritable(host, accessMode, fd, true, faults_);
    if (e) {
        // A file that exists but may not be written: read-only, locked, on a read-only disk.
        if (e.number != err::permissionDenied || accessMode != O_RDWR) return e;
        fd = again([&] { return ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); });
        if (fd < 0) return e;
        struct stat st;
        if (!fstatOk(fd, st) || !S_ISREG(st.st_mode)) {
            ::close(fd);
            fd = -1;
            return e;
        }
        // Reads wait for the disk as usual.
        if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            const FileError f = hostFailure(errno, "fcntl", host);
            ::close(fd);
            fd = -1;
            return f;
        }
        readOnlyCause = e.cause == Cause::unknown ? Cause::noPermission : e.cause;
    }
    FileError result = fileOf(host, own);
    if (!result && held_ != nullptr) result = held_->holdFile(fd, own);
    if (!result) result = journal::settle(fd, own, e ? &e : nullptr, faults_, kept);
    if (result) {
        ::close(fd);
        fd = -1;
    }
    return result;
}

FileError FileSystem::openRecords(std::string_view winPath, std::unique_ptr<RandomFile>& file,
                                  KeptPlaces* kept) const {
    file.reset();
    if (kept != nullptr) *kept = {};
    fs::path host;
    if (FileError e = mapHeld(winPath, host)) return e;
    int fd = -1;
    fs::path own;
    Cause readOnlyCause;
    if (FileError e = openSettled(host, O_RDWR, fd, own, readOnlyCause, kept)) return e;
    file.reset(new RandomFile(fd, faults_, std::move(own), readOnlyCause));
    return {};
}

FileError FileSystem::openOutput(std::string_view winPath, std::unique_ptr<TextOutput>& out) const {
    out.reset();
    fs::path host;
    if (FileError e = mapHeld(winPath, host)) return e;
    int fd = -1;
    if (FileError e = openWritable(host, O_WRONLY, fd, true, faults_)) return e;
    if (injected(faults_) || ::ftruncate(fd, 0) != 0) {
        FileError e = hostFailure(errno, "truncate", host);
        ::close(fd);
        return e;
    }
    out.reset(new TextOutput(fd, faults_));
    return {};
}

namespace {

// Opens a file for reading without waiting (a pipe or a device must not hold the reading up), and
// refuses it unless it is a regular file: 53 when it is missing from a folder that exists. On
// success `fd` is open and `st` describes it; the caller closes it. A failure leaves nothing open.
FileError openRegular(const fs::path& host, int& fd, struct stat& st) {
    fd = again([&] { return ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); });
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT && folderExists(host.parent_path()))
            return failure(err::fileNotFound, "file not found: " + host.string());
        return hostFailure(e, "open", host);
    }
    FileError result;
    if (!fstatOk(fd, st))
        result = hostFailure(errno, "fstat", host);
    else if (!S_ISREG(st.st_mode))
        result = failure(err::pathFileAccess, "not a regular file: " + host.string());
    if (result) {
        ::close(fd);
        fd = -1;
    }
    return result;
}

// Reads a regular file whole, when it is no longer than maxBytes (openRegular: never waiting on a
// pipe or a device).
FileError readRegular(const fs::path& host, std::size_t maxBytes, std::string& bytes, std::uint64_t& size,
                      FaultPlan* faults = nullptr) {
    bytes.clear();
    size = 0;
    int fd = -1;
    struct stat st;
    if (FileError e = openRegular(host, fd, st)) return e;
    FileError result;
    if (size = static_cast<std::uint64_t>(st.st_size); size > maxBytes) {
        // Too long to be read: the caller says so with the length.
    } else {
        // Room for the whole file at once: growing as it comes would hold the old copy beside the
        // new one on every step, up to twice the file.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (bool first = true;; first = false) {
            const ssize_t r = first && injectedRead(faults) ? -1 : ::read(fd, buffer, sizeof buffer);
            if (r < 0) {
                if (errno == EINTR) continue;
                result = hostFailure(errno, "read", host);
                bytes.clear();
                break;
            }
            if (r == 0) break;
            // A file that grows while it is read stops at the limit.
            if (bytes.size() + static_cast<std::size_t>(r) > maxBytes) {
                size = bytes.size() + static_cast<std::size_t>(r);
                bytes.clear();
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(r));
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

FileError FileSystem::readAll(std::string_view winPath, std::string& bytes) const {
    bytes.clear();
    fs::path host;
    if (FileError e = map(winPath, host)) return e;
    std::uint64_t size = 0;
    return readRegular(host, bytes.max_size(), bytes, size, faults_);
}

FileError FileSystem::readStart(std::string_view winPath, std::size_t n, std::string& bytes,
                                std::int64_t& length) const {
    return readStart(mapped(winPath), n, bytes, length);
}

FileError FileSystem::readStart(const MappedPath& path, std::size_t n, std::string& bytes,
                                std::int64_t& length) const {
    bytes.clear();
    length = -1;
    if (path.error) return path.error;
    const fs::path& host = path.host;
    int fd = -1;
    struct stat st;
    if (FileError e = openRegular(host, fd, st)) return e;
    const FileError result = host::readAt(
        fd, 0, std::min<std::size_t>(n, static_cast<std::size_t>(st.st_size)), bytes, host, faults_);
    if (!result) length = st.st_size;
    ::close(fd);
    return result;
}

FileError readChosenFile(const std::filesystem::path& hostPath, std::size_t maxBytes, std::string& bytes,
                         std::uint64_t& size) {
    return readRegular(hostPath, maxBytes, bytes, size);
}

FileError FileSystem::lookUp(std::string_view winPath, Entry& entry, std::int64_t* length) const {
    return lookUp(mapped(winPath), entry, length);
}

FileError FileSystem::lookUp(const MappedPath& path, Entry& entry, std::int64_t* length) const {
    // Until the host has answered, the name is taken as there: never "missing" by default.
    entry = Entry::other;
    if (length != nullptr) *length = -1;
    if (path.error) return path.error;
    const fs::path& host = path.host;
    struct stat st;
    if (lookAt(faults_, host, st, true) != 0) {
        if (!noSuchEntry(errno)) return hostFailure(errno, "stat", host);
        entry = Entry::missing;
        return {};
    }
    entry = S_ISREG(st.st_mode) ? Entry::file : S_ISDIR(st.st_mode) ? Entry::folder : Entry::other;
    if (length != nullptr && entry == Entry::file) *length = st.st_size;
    return {};
}

bool FileSystem::exists(std::string_view winPath) const {
    Entry entry;
    return !lookUp(winPath, entry) && entry != Entry::missing;
}

bool FileSystem::isFile(std::string_view winPath) const {
    Entry entry;
    return !lookUp(winPath, entry) && entry == Entry::file;
}

std::int64_t FileSystem::length(std::string_view winPath) const {
    Entry entry;
    std::int64_t bytes = -1;
    if (lookUp(winPath, entry, &bytes)) return -1;
    return bytes;
}

namespace {

// Whether `entry` is a work file of the target whose work files begin with `stem` ("~" and the
// target's name, matched without regard to case as every name is): the stem, ".", hexadecimal
// digits, "-", hexadecimal digits, ".tmp", as createWork names them.
bool workFileOf(std::string_view entry, std::string_view stem) {
    if (entry.size() <= stem.size() || cp1252::upper(entry.substr(0, stem.size())) != cp1252::upper(stem))
        return false;
    std::string_view rest = entry.substr(stem.size());
    const auto hexRun = [&rest]() {
        std::size_t n = 0;
        while (n < rest.size() && ((rest[n] >= '0' && rest[n] <= '9') || (rest[n] >= 'a' && rest[n] <= 'f')))
            ++n;
        rest.remove_prefix(n);
        return n > 0;
    };
    const auto take = [&rest](std::string_view text) {
        if (rest.substr(0, text.size()) != text) return false;
        rest.remove_prefix(text.size());
        return true;
    };
    return take(".") && hexRun() && take("-") && hexRun() && rest == ".tmp";
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the work files of `stem` in `folder` that no process holds: a run that holds its work
// file keeps the lock until it ends, so a lock taken here means that the run is over. The file is
// removed only while this lock is held and only while its name is still this file.
void removeStaleWork(const fs::path& folder, std::string_view stem) {
    DIR* d = again([&] { return ::opendir(folder.c_str()); });
    if (d == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* e = again([d] { return ::readdir(d); }))
        if (workFileOf(e->d_name, stem)) names.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& name : names) {
        const fs::path host = folder / name;
        // Never a link followed, never a pipe waited for.
        const int fd = again(
            [&] { return ::open(host.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
        if (fd < 0) continue;
        struct stat open, named;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && fstatOk(fd, open) && S_ISREG(open.st_mode) &&
            lstatOk(host, named) && sameFile(open, named))
            ::unlink(host.c_str());
        ::close(fd);  // and the lock with it
    }
}

}  // namespace

FileError FileSystem::createWork(std::string_view winTarget, std::unique_ptr<WorkFile>& work) const {
    work.reset();
    // A target whose name is ambiguous (or cannot be matched) gets no work file beside it.
    if (fs::path target; FileError e = map(winTarget, target)) return e;
    // The work file's name takes the place of the target's last component.
    std::size_t cut = winTarget.find_last_of("\\/");
    if (cut == std::string_view::npos && winTarget.size() >= 2 && asciiLetter(winTarget[0]) &&
        winTarget[1] == ':')
        cut = 1;  // "c:name"
    const std::string_view prefix =
        cut == std::string_view::npos ? std::string_view() : winTarget.substr(0, cut + 1);
    const std::string stem = "~" + std::string(winTarget.substr(prefix.size()));
    // The process's number and the attempt's; a name already taken (by a user's file or another
    // run) is passed over, since O_EXCL never opens an existing file.
    static std::atomic<unsigned> attempt = 0;
    bool swept = false;
    for (int tries = 0; tries < 1000; ++tries) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%x-%x.tmp", static_cast<unsigned>(::getpid()), ++attempt);
        std::string winPath = std::string(prefix) + stem + suffix;
        fs::path host;
        if (FileError e = mapHeld(winPath, host)) return e;
        if (!swept) {
            removeStaleWork(host.parent_path(), stem);
            swept = true;
        }
        const int fd = again([&] {
            return injected(faults_) ? -1 : ::open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return hostFailure(errno, "create", host);
        }
        // Held from here on. Between the creation and the lock another run's sweep may have taken
        // the file for a stale one and removed it: then the name is no longer this file, and the
        // next attempt makes another.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const int lockError = errno;
        // What was made, and what has the name now. A look that fails leaves it unknown whether the
        // name is still this file, which is never a reason to try the next name: the file goes, by
        // its name (one of this process's own, which no other run makes: it is this file or none),
        // and the failure is told.
        struct stat open, named;
        const bool made = fstatOk(fd, open);
        const bool there = made && lstatOk(host, named);
        if (const int lookError = errno; !made || (!there && !noSuchEntry(lookError))) {
            FileError e = hostFailure(lookError, made ? "lstat" : "fstat", host);
            if (::unlink(host.c_str()) != 0 && errno != ENOENT)
                e.description += "; remove: " + std::generic_category().message(errno);
            ::close(fd);
            return e;
        }
        const bool ours = there && sameFile(open, named);
        if (locked && ours) {
            work.reset(new WorkFile(*this, std::move(winPath), std::string(winTarget), std::move(host), fd));
            return {};
        }
        // Not held: the file made here goes at once, while the name is still this file, so that no
        // empty work file stays behind (one whose removal fails is nobody's, and the next work file
        // of the target sweeps it).
        if (ours) ::unlink(host.c_str());
        ::close(fd);
        // A lock the host cannot give (a file system without locks) fails every attempt alike.
        if (!locked && lockError != EWOULDBLOCK && lockError != EINTR)
            return hostFailure(lockError, "lock", host);
    }
    return failure(err::pathFileAccess, "no free work name for " + std::string(winTarget));
}

WorkFile::~WorkFile() {
    if (!named_) ::unlink(host_.c_str());
    ::close(fd_);
}

FileError WorkFile::openRandom(std::unique_ptr<RandomFile>& file) const {
    file.reset();
    // One open description with the lock's descriptor: the lock stays this object's, and the
    // channel's close leaves it alone.
    const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return hostFailure(errno, "dup", host_);
    file.reset(new RandomFile(fd, files_.faults_, host_));  // the constructor is private to this layer
    return {};
}

FileError WorkFile::commit() {
    // The data first, through the descriptor that holds the file (any descriptor flushes the file).
    while (injected(files_.faults_) || ::fsync(fd_) != 0) {
        if (errno == EINTR) continue;
        return hostFailure(errno, "sync", host_);
    }
    // The target's name, then the folder's flush. Once renamed, the work name is free: removing it
    // again could only fail, and the file is the target's whether the flush holds or not.
    return files_.replace(path_, target_, named_);
}

FileError WorkFile::commitNew() {
    while (injected(files_.faults_) || ::fsync(fd_) != 0) {
        if (errno == EINTR) continue;
        return hostFailure(errno, "sync", host_);
    }
    fs::path target;
    if (FileError e = files_.mapHeld(target_, target)) return e;
    // One step of the host that gives the name only where none is. A file system that cannot
    // rename so takes a second name for the file (which fails on a name that is there too), and
    // the work name goes.
    if (injected(files_.faults_)) return hostFailure(errno, "rename", target);
    if (::renameat2(AT_FDCWD, host_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return hostFailure(errno, "rename", target);
        if (::link(host_.c_str(), target.c_str()) != 0) return hostFailure(errno, "link", target);
        ::unlink(host_.c_str());
    }
    named_ = true;
    return files_.syncFolder(target.parent_path());
}

FileError FileSystem::writable(std::string_view winPath) const {
    fs::path host;
    if (FileError e = map(winPath, host)) return e;
    struct stat st;
    if (lookAt(faults_, host, st, true) != 0) {
        if (noSuchEntry(errno)) return {};  // nothing there: the name is free
        return hostFailure(errno, "stat", host);
    }
    int fd = -1;
    if (FileError e = openWritable(host, O_WRONLY, fd, false)) return e;
    ::close(fd);
    return {};
}

FileError FileSystem::leadsInto(std::string_view winPath, std::string_view winFolder,
                                const std::function<bool(std::string_view upperName)>& nameMatches,
                                bool& leads) const {
    return leadsInto(mapped(winPath), winFolder, nameMatches, leads);
}

FileError FileSystem::leadsInto(const MappedPath& path, std::string_view winFolder,
                                const std::function<bool(std::string_view upperName)>& nameMatches,
                                bool& leads) const {
    leads = false;
    // A path that is no valid name leads nowhere; a look that failed on the way is not known.
    if (path.error) return path.error.number == err::badFileName ? FileError{} : path.error;
    const fs::path& host = path.host;
    fs::path folder;
    if (FileError e = map(winFolder, folder)) return e.number == err::badFileName ? FileError{} : e;
    struct stat cartella;
    if (lookAt(faults_, folder, cartella, true) != 0) {
        if (noSuchEntry(errno)) return {};  // no such folder: nothing leads into it
        return hostFailure(errno, "stat", folder);
    }
    // The entry as named, and, when the name is a link, the entry it leads to.
    std::vector<fs::path> entries{host};
    struct stat st;
    if (lookAt(faults_, host, st, false) == 0) {
        if (S_ISLNK(st.st_mode)) {
            std::error_code ec;
            fs::path target = weaklyCanonical(host, ec);
            if (ec) return hostFailure(ec.value(), "resolve", host);
            entries.push_back(std::move(target));
        }
    } else if (!noSuchEntry(errno)) {
        return hostFailure(errno, "stat", host);
    }
    for (const fs::path& entry : entries) {
        struct stat sua;
        if (lookAt(faults_, entry.parent_path(), sua, true) != 0) {
            if (noSuchEntry(errno)) continue;
            return hostFailure(errno, "stat", entry.parent_path());
        }
        if (sameFile(sua, cartella) && nameMatches(cp1252::upper(entry.filename().string()))) {
            leads = true;
            return {};
        }
    }
    return {};
}

RootLock::~RootLock() {
    if (files_.held_ == this) files_.held_ = nullptr;
    for (int fd : drives_) ::close(fd);
    for (const HeldFile& h : heldFiles_) ::close(h.fd);
    ::close(fd_);
}

namespace {

// Takes the lock on an open folder, or an archive, without waiting: err::alreadyOpen when another
// process has it, with the cause `held`.
FileError lockFolder(int fd, const fs::path& folder, Cause held = Cause::inUse) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK)
            return failure(err::alreadyOpen, "held by another process: " + folder.string(), held);
        return hostFailure(errno, "lock", folder);
    }
    return {};
}

// Opens a folder to hold it: -1 with errno when it cannot be opened.
int openFolder(const fs::path& folder) {
    return again([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
}

}  // namespace

FileError RootLock::hold(int fd, const fs::path& folder) {
    // Where it leads: two names of one folder (links, bind mounts, the root itself) hold it once.
    // An lock taken twice by one process on two descriptors would shut the process out of its own
    // folder.
    struct stat st;
    if (!fstatOk(fd, st)) {
        const FileError e = hostFailure(errno, "fstat", folder);
        ::close(fd);
        return e;
    }
    struct stat o;
    bool held = fstatOk(fd_, o) && sameFile(o, st);
    for (int other : drives_) held = held || (fstatOk(other, o) && sameFile(o, st));
    if (held) {
        ::close(fd);
        return {};
    }
    if (FileError e = lockFolder(fd, folder)) {
        ::close(fd);
        return e;
    }
    drives_.push_back(fd);
    return {};
}

FileError RootLock::holdFile(int fd, const fs::path& file) {
    const std::lock_guard<std::mutex> guard(mutex_);
    struct stat st;
    if (!fstatOk(fd, st)) return lookFailure(errno, "fstat", file);
    const auto isThis = [&st](const HeldFile& h) { return h.device == st.st_dev && h.inode == st.st_ino; };
    if (const auto h = std::find_if(heldFiles_.begin(), heldFiles_.end(), isThis); h != heldFiles_.end()) {
        // The same entry of the same folder, or another name of the file: a hard link. The rollback
        // journal of a save through one name would lie beside that name alone, and an open through
        // the other would read the file half saved: the second name is refused while the first
        // still leads to the file (a name removed or replaced since gives its place to this one).
        // A look that fails on the way leaves it unknown which of these the name is: the host's
        // cause is told, never "another name" of the file itself.
        if (h->name.filename() == file.filename()) {
            struct stat folder, firstFolder;
            if (!statOk(file.parent_path(), folder)) return lookFailure(errno, "stat", file.parent_path());
            if (statOk(h->name.parent_path(), firstFolder)) {
                if (sameFile(folder, firstFolder)) return {};
            } else if (!noSuchEntry(errno)) {
                return lookFailure(errno, "stat", h->name.parent_path());
            }
        }
        struct stat first;
        if (lstatOk(h->name, first)) {
            if (sameFile(first, st)) {
                FileError e = failure(err::alreadyOpen, "another name of an archive held: " + file.string(),
                                      Cause::otherName);
                e.entries = {h->name.filename().string()};
                return e;
            }
        } else if (!noSuchEntry(errno)) {
            return lookFailure(errno, "lstat", h->name);
        }
        h->name = file;
        return {};
    }
    // A descriptor of its own, on the file's open description, so that the channel's close leaves
    // the lock alone; a second open of the file in this process finds it held and takes no lock
    // of its own (which would shut the process out of its own file).
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return hostFailure(errno, "dup", file);
    // A folder only runs of this program hold; the archive itself, a sibling program of the suite
    // may lock too, as it writes.
    if (FileError e = lockFolder(own, file, Cause::fileInUse)) {
        ::close(own);
        return e;
    }
    // The holds of files no name leads to any more (removed, or replaced by a renamed file) go:
    // no other run can reach them.
    std::erase_if(heldFiles_, [](const HeldFile& h) {
        struct stat now;
        if (!fstatOk(h.fd, now) || now.st_nlink != 0) return false;
        ::close(h.fd);
        return true;
    });
    heldFiles_.push_back(
        {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), own, file});
    return {};
}

FileError RootLock::holdDrive(const fs::path& folder) {
    const std::lock_guard<std::mutex> guard(mutex_);
    const std::string name = folder.filename().string();
    if (std::find(reached_.begin(), reached_.end(), name) != reached_.end()) return {};
    const int fd = openFolder(folder);
    if (fd < 0) {
        if (noSuchEntry(errno)) return {};  // not there (yet), or no folder: nothing to hold
        return hostFailure(errno, "open", folder);
    }
    if (FileError e = hold(fd, folder)) return e;
    reached_.push_back(name);
    return {};
}

FileError RootLock::holdFolderOf(const fs::path& host) {
    const std::lock_guard<std::mutex> guard(mutex_);
    // The folder as named, then, when the file's name is a link, the folder of what it leads to
    // (a link that leads nowhere yet gives the folder where it would lead).
    std::vector<fs::path> folders{host.parent_path()};
    struct stat st;
    if (lstatOk(host, st) && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const fs::path target = weaklyCanonical(host, ec);
        if (ec) return hostFailure(ec.value(), "resolve", host);
        folders.push_back(target.parent_path());
    }
    for (const fs::path& folder : folders) {
        const std::string name = folder.string();
        if (std::find(folders_.begin(), folders_.end(), name) != folders_.end()) continue;
        const int fd = openFolder(folder);
        if (fd < 0) {
            if (noSuchEntry(errno)) continue;  // the open that follows says so
            return hostFailure(errno, "open", folder);
        }
        if (FileError e = hold(fd, folder)) return e;
        folders_.push_back(name);
    }
    return {};
}

FileError FileSystem::lockRoot(std::unique_ptr<RootLock>& lock) const {
    lock.reset();
    const int fd = openFolder(root_);
    if (fd < 0) return hostFailure(errno, "open", root_);
    if (FileError e = lockFolder(fd, root_)) {
        ::close(fd);
        return e;
    }
    std::unique_ptr<RootLock> held(new RootLock(*this, fd));
    // The drive folders there now: one letter each. A root that cannot be listed cannot be held
    // whole.
    DIR* d = again([&] { return ::opendir(root_.c_str()); });
    if (d == nullptr) return hostFailure(errno, "list", root_);
    std::vector<std::string> drives;
    int error = 0;
    while (const dirent* e = nextEntry(d, error))
        if (std::strlen(e->d_name) == 1 && asciiLetter(e->d_name[0])) drives.emplace_back(e->d_name);
    ::closedir(d);
    if (error != 0) return hostFailure(error, "list", root_);
    for (const std::string& drive : drives)
        if (FileError e = held->holdDrive(root_ / drive)) return e;
    held_ = held.get();
    lock = std::move(held);
    return {};
}

FileError FileSystem::replace(std::string_view from, std::string_view to) const {
    bool renamed = false;
    return replace(from, to, renamed);
}

FileError FileSystem::replace(std::string_view from, std::string_view to, bool& renamed) const {
    renamed = false;
    fs::path origine, destinazione;
    if (FileError e = mapHeld(from, origine)) return e;
    if (FileError e = mapHeld(to, destinazione)) return e;
    if (injected(faults_) || ::rename(origine.c_str(), destinazione.c_str()) != 0)
        return hostFailure(errno, "rename", destinazione);
    renamed = true;
    // The new name is an entry of the folder: flushing the folder makes it durable.
    return syncFolder(destinazione.parent_path());
}

FileError FileSystem::syncFolder(const fs::path& folder) const {
    return syncFolderAt(folder, faults_);
}

FileError FileSystem::remove(std::string_view winPath) const {
    fs::path host;
    if (FileError e = mapHeld(winPath, host)) return e;
    struct stat st;
    if (lookAt(faults_, host, st, false) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return failure(err::fileNotFound, "file not found: " + host.string());
        return hostFailure(errno, "stat", host);
    }
    if (S_ISDIR(st.st_mode)) return failure(err::pathFileAccess, "is a folder: " + host.string());
    if (S_ISREG(st.st_mode) && readOnlyMode(st))
        return failure(err::permissionDenied, "read-only file: " + host.string(), Cause::readOnlyFile);
    if (injected(faults_) || ::unlink(host.c_str()) != 0) return hostFailure(errno, "remove", host);
    // The name is gone from the folder: flushing the folder makes its going durable.
    return syncFolder(host.parent_path());
}

FileError FileSystem::removeJournal(std::string_view winPath) const {
    fs::path host;
    if (FileError e = mapHeld(winPath, host)) return e;
    struct stat st;
    if (lookAt(faults_, host, st, false) == 0)
        return failure(err::fileExists, "the archive is there: " + host.string());
    if (!noSuchEntry(errno)) return hostFailure(errno, "stat", host);
    const fs::path journal = journalOf(host);
    if (lookAt(faults_, journal, st, false) != 0) {
        if (noSuchEntry(errno)) return {};
        return hostFailure(errno, "stat", journal);
    }
    return removeAndSync(journal, faults_);
}

FileError FileSystem::makeFolders(std::string_view winPath) const {
    std::vector<std::string> names;
    if (FileError e = hostParts(root_, programFolder_, winPath, names, faults_, *listings_)) return e;
    // The data root and the drive's folder are made too, so that a fresh root can be laid out
    // with this call alone (opening a file on a missing drive still fails with 76).
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) return hostFailure(ec.value(), "mkdir", root_);
    fs::path at = root_;
    for (const std::string& name : names) {
        at /= name;
        if (!injected(faults_) && ::mkdir(at.c_str(), 0777) == 0) continue;
        const int e = errno;
        if (e == EEXIST) {
            if (folderExists(at)) continue;
            return failure(err::pathFileAccess, "a file is in the way: " + at.string());
        }
        return hostFailure(e, "mkdir", at);
    }
    // A drive folder made now is this run's from now on.
    if (held_ != nullptr) return held_->holdDrive(root_ / names.front());
    return {};
}

std::vector<std::string> FileSystem::list(std::string_view winFolder) const {
    std::vector<std::string> names;
    fs::path host;
    if (map(winFolder, host)) return names;
    DIR* d = openListing(faults_, host);
    if (d == nullptr) return names;
    while (const dirent* e = again([d] { return ::readdir(d); })) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        names.emplace_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
