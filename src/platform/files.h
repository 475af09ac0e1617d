#pragma once
// Files on Windows-style paths ("c:\disco.ute", "D:\vrel\vr770\2020\DATI\FCU12.020") mapped onto a
// data root on the host: drive X: is the folder <root>/x/, a path that starts with "\" lies on the
// current drive c:, and every component is matched without regard to case against what exists.
// A component that more than one entry of its folder matches (a "DATI" and a "dati" folder, two
// files whose names differ only in case) is neither of them: the path fails with err::pathFileAccess
// and Cause::ambiguous, naming the entries, wherever it is used, so that nothing is read from one,
// written to the other, or created beside them. The listing of a folder is kept once read and used
// again while the folder is the same folder, unchanged since (its modification and change times)
// and was read only once those times were past; any other look reads it afresh, so that a file
// another program made or removed meanwhile is never missed and a name it doubled is never taken.
// Within one operation of the program that looks up many names (ListingOperation), a folder is
// listed once whatever its age, and what it read serves that operation alone.
// A path that would leave the data root is refused. Failures carry the error numbers the record
// layer shows to the user.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Error numbers, as the user sees them in the record layer's boxes.
namespace err {
inline constexpr int none = 0;
inline constexpr int badFileNumber = 52;  // read or write on a file that is not open
inline constexpr int fileNotFound = 53;
inline constexpr int permissionDenied = 70;  // locked or read-only
inline constexpr int pathFileAccess = 75;    // the path names a folder, or is refused
inline constexpr int pathNotFound = 76;      // a folder on the way does not exist
inline constexpr int badFileName = 64;       // outside the data root, or not a valid name
inline constexpr int diskFull = 61;
inline constexpr int deviceIo = 57;     // any other failure of the host
inline constexpr int alreadyOpen = 55;  // held by another process
inline constexpr int fileExists = 58;   // a new file's name is taken
}  // namespace err

// What the host gave as the cause of a failure, where it gave one that a user can act on: the
// record layer and the prints name it beside their error number.
enum class Cause : unsigned char {
    unknown,
    noSpace,       // the disk is full, or the file may grow no further on it
    readOnlyDisk,  // the disk (file system) is mounted read-only
    readOnlyFile,  // the file is read-only (no write permission bit, or locked by the host)
    noPermission,  // the user may not do this to the file or its folder
    inUse,         // another run of the program holds the folder of the file
    fileInUse,     // another process holds the archive itself: another run, or another program of the suite
    ambiguous,     // more than one entry of a folder has the name, without regard to case
    otherName,     // the archive is another name (a hard link) of one this run holds by the name in `entries`
    diskError,     // the disk failed the host's call (EIO)
    tryAgain,      // the host could not do it at that moment (EAGAIN), and may later
};

// What a failure met at an archive's rollback journal (RandomFile::writeGroup) says of it, for the
// user's box: the journal is then named in FileError::journalName.
enum class JournalState : unsigned char {
    none,       // the failure is none of a journal's
    unchecked,  // whether the archive has one could not be told (the host's cause in `cause`)
    pending,    // a save stopped half-way, not taken back (the host's cause, if any, in `cause`)
    damaged,    // neither whole nor cut short while it was written: not one a save left
    // Whole, but written for another file than the one of its name now, which holds at some of the
    // save's places bytes neither of before the save nor of the save (another archive put in its
    // place): `foreign` when it holds none of the save's bytes, `foreignInPart` when it holds some.
    foreign,
    foreignInPart,
};

// The places of a save stopped half-way that the open which took it back left as they are,
// another program having written them meanwhile (FileSystem::openRecords): their byte offsets in
// the file, and the journal by its name as stored, for the user's box.
struct KeptPlaces {
    std::string journalName;
    std::vector<std::uint64_t> offsets;
};

// A failure: its number, the host's cause, and a short English description (for logs of the
// host, never for users). A name that matches several entries of its folder (Cause::ambiguous)
// carries their names as stored, in byte order, for the user's box. A failure at a rollback
// journal names it (its name as stored), and one that the folder refused, not the file (a journal
// that may not be made there), names the folder as stored.
struct [[nodiscard]] FileError {
    int number = err::none;
    std::string description;
    Cause cause = Cause::unknown;
    std::vector<std::string> entries = {};
    JournalState journal = JournalState::none;
    std::string journalName = {};
    std::string folder = {};
    explicit operator bool() const { return number != err::none; }
};

// A test's plan of host failures (FileSystem::injectFaults): every call of the file system and of
// the files it opens that changes the disk (a creation, a write, a cut, a flush, a rename, a
// removal, a new folder) is counted in `calls`, and the one numbered `failAt` (from 1) fails with
// the host error `error` without reaching the host. With failAt 0 nothing fails: the calls are
// only counted. The clean-up of a work file that did not take its name is neither counted nor
// failed. With `kill` the process is killed at that call instead (SIGKILL, as kill -9 or a power
// cut stops it), before the call reaches the host. Without a plan (the program) the calls go
// straight to the host. A second call, numbered `failAlsoAt`, may fail the same way: a failure of
// the clean-up that follows the first. A failing call that is a write first gives the host the
// first `shortWrite` of its bytes (all of them at most), as a write that a kill or a power cut
// stops part way: with `kill`, the file keeps them; without, the write fails having taken them.
//
// Reads are planned apart: every read of a file's bytes through this layer (a record of a random
// file, a whole file) is counted in `reads`, and the one numbered `failReadAt` (from 1) fails with
// the host error `readError`, as a damaged disk fails it, without reaching the host.
//
// So are looks: every look at an entry through this layer (the stat of a name, each component's
// look-up when a path is matched without regard to case, a folder's listing) is counted in
// `looks`, and the one numbered `failLookAt` (from 1) fails with the host error `lookError`
// without reaching the host, as a damaged disk fails a stat. While a plan is set, every component
// is matched on a listing read afresh (none kept from earlier looks), so that the same operation
// makes the same looks each time it runs.
//
// `onCall`, when set, is called with the number of every counted call that changes the disk just
// before it reaches the host (or fails): a test's sibling program writes there, in the middle of
// an operation.
struct FaultPlan {
    int failAt = 0;
    int failAlsoAt = 0;
    int error = 5;  // EIO
    bool kill = false;
    int calls = 0;
    int failReadAt = 0;
    int readError = 5;  // EIO
    int reads = 0;
    int failLookAt = 0;
    int lookError = 5;  // EIO
    int looks = 0;
    std::function<void(int call)> onCall = {};
    std::size_t shortWrite = 0;
};

// A Windows path mapped onto the host once (FileSystem::mapped), for the several looks a caller
// makes at one name: each asks the same host path, and the mapping's own failure (a path that
// would leave the root, a folder on the way that could not be listed) is told by each of them as
// if it had mapped the name itself.
struct MappedPath {
    std::string win;             // as given
    std::filesystem::path host;  // empty when the mapping failed
    FileError error;             // the mapping's failure
};

// What a name designates on the host (FileSystem::lookUp).
enum class Entry : unsigned char {
    missing,  // nothing has the name: the host said so (no such entry, or a folder on the way is none)
    file,     // a regular file
    folder,
    other,  // a pipe, a device, a socket
};

// A file open for reading and writing by byte position (binary access). Not copyable.
class RandomFile {
public:
    RandomFile(const RandomFile&) = delete;
    RandomFile& operator=(const RandomFile&) = delete;
    ~RandomFile();

    // Reads up to n bytes from offset; fewer (or none) when the file ends first.
    FileError readAt(std::int64_t offset, std::size_t n, std::string& out);
    // Writes the bytes at offset; a gap past the old end reads back as NUL bytes.
    FileError writeAt(std::int64_t offset, std::string_view bytes);
    // Writes the bytes at offset as writeAt does and puts them on the disk (sync), or leaves the
    // file as it was: after a failure of the write or of the flush, what it wrote is taken back
    // (undo: a place a sibling program wrote meanwhile, and a record it appended, stay), and that
    // is flushed too. The error is that of the step that failed.
    FileError writeDurable(std::int64_t offset, std::string_view bytes);
    // Several writes made durable together, as one: each in order as writeAt does, then one flush;
    // after a failure of any write or of the flush, what they wrote is taken back as writeDurable
    // takes it back, and that is flushed too.
    struct Write {
        std::int64_t offset;
        std::string_view bytes;
    };
    FileError writeDurable(std::span<const Write> writes);
    // Several writes made durable together in place, as one, so that a stop at any point (a
    // failure, a kill, a power cut) leaves every place written with its earlier bytes or every
    // place with the new ones. The file itself stays (its inode, its links, its permissions), so a
    // sibling program that holds it open keeps writing into it. Before the first write, the bytes
    // each write will cover and the file's length go into a rollback journal beside the file (see
    // journalOf), which is flushed, and its folder; then the writes, the file's flush, and the
    // journal's removal and the folder's flush. After a failure of any of these calls up to the
    // journal's removal, what the writes wrote is taken back as writeDurable takes it back, and the
    // journal goes; a run stopped on the way leaves the journal, which the next open of the file
    // takes back (FileSystem::openRecords). The error is that of the step that failed (a journal
    // its folder refuses names the folder). The journal's removal is the point of no return: a
    // failure of the folder's flush after it leaves the new records, and goes to `afterCommit`
    // (when given) for the caller to tell as a warning.
    FileError writeGroup(std::span<const Write> writes, FileError* afterCommit = nullptr);
    // Whether the file was opened for reading only (FileSystem::openRecords): every write is
    // refused with 70 and the cause of the open.
    bool readOnly() const { return readOnlyCause_ != Cause::unknown; }
    // The file's length in bytes, into `bytes` (0 on a failure). A length the host cannot give (the
    // file's status cannot be read) is the error, never a length: a look of the fault plan.
    FileError length(std::int64_t& bytes) const;
    // Makes what was written durable: returns once the host has put the file's data on its disk.
    FileError sync();

private:
    friend class FileSystem;
    friend class WorkFile;
    RandomFile(int fd, FaultPlan* faults, std::filesystem::path file, Cause readOnlyCause = Cause::unknown)
        : fd_(fd), faults_(faults), file_(std::move(file)), readOnlyCause_(readOnlyCause) {}
    FileError refuseWrite() const;
    // Before writes in place: refuses them on a file not open for writing or at a negative
    // position, else gives the file's status and, in `earlier`, what each write will cover of the
    // file as it is (the bytes that put it back).
    FileError earlierBytes(std::span<const Write> writes, struct stat& st, std::vector<std::string>& earlier);
    // Takes back what the writes wrote of the file of length `before` (the host took `done[i]` bytes
    // of each): each place that still holds their bytes gets `earlier` again, and the file is cut
    // back to `before` where nothing but their bytes lies past it (journal::rollBack); then flushes.
    FileError undo(std::span<const Write> writes, const std::vector<std::string>& earlier,
                   const std::vector<std::size_t>& done, std::int64_t before);
    int fd_;
    FaultPlan* faults_;
    std::filesystem::path file_;  // the file on the host, after a link of its name
    Cause readOnlyCause_;         // unknown: open for writing too
};

// The rollback journal of a file on the host (RandomFile::writeGroup): "~" + the file's name +
// ".giornale", in the file's folder, where no file of the suite has such a name. Its content, and
// how an open settles it: platform/journal.h.
std::filesystem::path journalOf(const std::filesystem::path& file);
// journalOf as the system's texts name a file: the Windows path of the file, its
// folder as given, with the journal's name in place of the file's.
std::string winJournalOf(std::string_view winPath);

// Plain stream output (reports): the file is created or emptied when opened.
class TextOutput {
public:
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;
    ~TextOutput();
    FileError write(std::string_view bytes);
    // Asks the host to start putting the bytes written since the last call on the disk, and
    // returns without waiting for it: a long output then finds most of itself on the disk when it
    // is flushed. Only a hint: the flush that makes the file durable reports every failure.
    void startWriteBack();
    FileError close();
    // The bytes the host has taken so far, a write that failed part of the way included.
    std::int64_t written() const { return written_; }

private:
    friend class FileSystem;
    TextOutput(int fd, FaultPlan* faults) : fd_(fd), faults_(faults) {}
    int fd_;
    FaultPlan* faults_;
    std::int64_t written_ = 0;
    std::int64_t writtenBack_ = 0;  // the bytes startWriteBack has handed on
};

// A file the user chose in a file dialog, anywhere on the host, read once and whole: it is only
// opened for reading, never written, and its path comes from the dialog alone. Regular files only
// (75 otherwise, 53 when missing). A file longer than maxBytes is not read: bytes stays empty, and
// size gives its length in every case it could be learnt.
FileError readChosenFile(const std::filesystem::path& hostPath, std::size_t maxBytes, std::string& bytes,
                         std::uint64_t& size);

class FileSystem;
struct FolderListings;

// One operation of the program that looks up many names of a folder (the proposal of a free CU
// code, the scan of the CU list), as long as the object lives: a folder is then listed at most once
// for the operation, whatever its age, while a look at the folder finds it the same and with the
// same times, instead of at every look while it is younger than the three seconds after which a
// listing is kept (FolderListings). Such a listing could miss a change another program made within
// the same tick of the host's clock as the listing itself, after it was read: it serves this
// operation's looks only, and goes when the operation ends, so that a later operation reads the
// folder afresh. A name that it lacks is looked at by itself (this operation's own creations, a
// file another program made since under the very name), and the folder is listed again when the
// name is there. Operations begun while one is under way are part of it. While a fault plan is set
// nothing is kept, in an operation or not (FaultPlan).
class ListingOperation {
public:
    explicit ListingOperation(const FileSystem& files);
    ~ListingOperation();
    ListingOperation(const ListingOperation&) = delete;
    ListingOperation& operator=(const ListingOperation&) = delete;

private:
    std::shared_ptr<FolderListings> listings_;
};

// A file written under a work name beside the file it is to become, which takes that file's name
// only when it is complete (commit): a run that stops on the way, or fails, leaves the earlier file
// of that name as it was, and no partial file under it.
//
// The work file is a new file in the target's folder, "~" + the target's name + "." + the number of
// this process + "-" + the number of the attempt (both hexadecimal) + ".tmp" ("~TCU2.5623-1.tmp"),
// created exclusively, so it is never a file that was there. While the object lives the process
// holds an OS lock on it (flock, on a descriptor of its own, so that opening and closing the file
// elsewhere in the process leaves the lock alone); the host drops the lock when the process ends,
// however it ends. A work file nobody holds is thus one that a stopped run left behind, and the next work
// file of the same target removes it (FileSystem::createWork).
class WorkFile {
public:
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    // A work file that has not taken its name is removed.
    ~WorkFile();
    // The work file's Windows path, for opening it.
    const std::string& path() const { return path_; }
    // The work file for reading and writing by byte position, on the descriptor that holds it: a
    // channel of the record layer can take it as it is. Opening the work file again by its path
    // through an open of records (FileSystem::openRecords) would hold it a second time, on a
    // descriptor of its own, and a second lock on it in this process is refused.
    FileError openRandom(std::unique_ptr<RandomFile>& file) const;
    // Puts the work file's data on the disk, then gives it the target's name at once and flushes
    // the folder (FileSystem::replace). After a failure before the rename the work file is still
    // there, and goes with the object; after a failure of the folder's flush the file has the
    // target's name (named), though a power cut may yet take the name back.
    FileError commit();
    // The same for a new file: the work file takes the target's name only while no entry has it,
    // in one step of the host (never a look and then a rename): a file, a folder or a link of that
    // name, there before or come meanwhile, is left as it is and the commit fails with 58.
    FileError commitNew();
    // Whether the work file has taken the target's name (a commit that failed at the folder's
    // flush has).
    bool named() const { return named_; }

private:
    friend class FileSystem;
    WorkFile(const FileSystem& files, std::string path, std::string target, std::filesystem::path host,
             int fd)
        : files_(files),
          path_(std::move(path)),
          target_(std::move(target)),
          host_(std::move(host)),
          fd_(fd) {}
    const FileSystem& files_;
    std::string path_;
    std::string target_;
    std::filesystem::path host_;  // the work file on the host, for its removal
    int fd_;                      // holds the lock
    bool named_ = false;
};

// The data root held by this process: while the object lives no other process can take the same
// root, by whatever path it is reached (an OS lock on the root folder itself; nothing is written).
// Each drive folder of the root is held the same way, where it leads after links, from the start
// for those that exist and as the program first reaches it for those that come later: a second
// root whose drive folder is a link to this root's cannot run on the same archives. So is every
// folder in which the program opens a file to read it by record or to write it, as it first does,
// where the folder and the file lead after links, told by the host's device and inode: a second
// root whose archives' folder (or a folder above it) is a link or a bind mount to this root's
// reaches folders this run holds, and its opens there fail with err::alreadyOpen. A folder outside
// the root that a link leads to is held the same way. The host drops the locks when the process
// ends, however it ends, so a run that crashed leaves nothing to clear.
class RootLock {
public:
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;
    ~RootLock();

private:
    friend class FileSystem;
    RootLock(const FileSystem& files, int fd) : files_(files), fd_(fd) {}
    // Holds the drive folder `folder` (a host path), once: err::alreadyOpen when another process
    // holds it, nothing when it does not exist.
    FileError holdDrive(const std::filesystem::path& folder);
    // Holds the folder of the file `host` (a host path), and, when the file's name is a link, the
    // folder where the link leads: err::alreadyOpen when another process holds one of them, nothing
    // for a folder that does not exist.
    FileError holdFolderOf(const std::filesystem::path& host);
    // Holds the folder open on `fd` unless it is the root or a folder held already; takes `fd`.
    FileError hold(int fd, const std::filesystem::path& folder);
    // Holds the regular file open on `fd` (not taken) unless it is held already, by its device and
    // inode, on a descriptor of its own: err::alreadyOpen when another process holds it. A file
    // held already under another name of it (a hard link: two archives that are one file, whose
    // rollback journals would lie beside two names) is refused the same way (Cause::otherName),
    // while that name still leads to it.
    FileError holdFile(int fd, const std::filesystem::path& file);
    const FileSystem& files_;
    int fd_;
    std::mutex mutex_;                  // the windows and the supply's threads map paths at once
    std::vector<int> drives_;           // one descriptor per folder held
    std::vector<std::string> reached_;  // the drive folders' names already held
    std::vector<std::string> folders_;  // the folders of files already held, as named
    struct HeldFile {
        std::uint64_t device, inode;
        int fd;                      // the descriptor that holds the lock
        std::filesystem::path name;  // the name it was first reached by, after a link
    };
    std::vector<HeldFile> heldFiles_;  // the archive files held, by device and inode
};

class FileSystem {
public:
    // root: the data root; currentDrive: the drive of paths without one (c:); programFolder: the
    // program's own folder, as a Windows path.
    explicit FileSystem(std::filesystem::path root, std::string programFolder = "c:\\vrel\\vr770\\2020");

    const std::filesystem::path& root() const { return root_; }
    const std::string& programFolder() const { return programFolder_; }

    // The host path of a Windows path: existing components are matched without regard to case,
    // missing ones keep the spelling given. Error 64 when the path would leave the root.
    FileError map(std::string_view winPath, std::filesystem::path& host) const;
    // The same, kept with the path and the mapping's failure, for the looks below that take it.
    MappedPath mapped(std::string_view winPath) const;

    // Opens for random access; a missing file is created empty when its folder exists (else 76).
    // This and every other open for writing take regular files only, and never wait for one: a
    // pipe, a device or a folder of the name is refused with 75 (a pipe nobody reads included).
    FileError openRandom(std::string_view winPath, std::unique_ptr<RandomFile>& file) const;
    // Opens an archive as openRandom does; an existing file that may only be read (read-only, locked
    // by the host, on a read-only disk, or without write permission for this user) is opened for
    // reading only instead, so that its records can still be shown (RandomFile::readOnly).
    // Before anything reads it, a rollback journal beside the file (journalOf) is settled
    // (journal::settle): a whole one is taken back (what its save wrote and still holds its bytes,
    // whole or in part, written back, flushed, the journal removed and the folder flushed), one cut
    // short is removed. The places the taking back kept, another program having written them
    // meanwhile, go to `kept` for the caller's box; without `kept` such a journal is not taken
    // back, and refuses the open. A journal that cannot be looked at, read, taken back or removed,
    // that is damaged, or that was written for another file (another device, inode or birth time)
    // whose places hold other bytes than the save's or those before it, refuses the open with the
    // failing step's error, which names the journal (FileError::journal): a file half saved is
    // never read.
    // While the run holds its root (lockRoot) the file itself is held too, by its device and inode:
    // a second root that reaches it by another name (a hard link) fails with err::alreadyOpen.
    FileError openRecords(std::string_view winPath, std::unique_ptr<RandomFile>& file,
                          KeptPlaces* kept = nullptr) const;
    // Creates or empties the file for stream output.
    FileError openOutput(std::string_view winPath, std::unique_ptr<TextOutput>& out) const;
    // Reads a whole file (53 when missing).
    FileError readAll(std::string_view winPath, std::string& bytes) const;
    // Reads up to n bytes from the start of an existing regular file, and its length, changing
    // nothing: 53 when no entry has the name (its folder exists), 76 when a folder on the way does
    // not exist, 75 when it is not a regular file (a pipe or a device is never waited for); any
    // other failure, of the name's check or of the read, is the host's error. The read is one of
    // the fault plan's reads.
    FileError readStart(std::string_view winPath, std::size_t n, std::string& bytes,
                        std::int64_t& length) const;
    FileError readStart(const MappedPath& path, std::size_t n, std::string& bytes,
                        std::int64_t& length) const;

    // What the Windows path designates, after links: Entry::missing only when the host says that
    // nothing has the name (ENOENT, ENOTDIR, at the name or at a folder on the way; ENAMETOOLONG, a
    // name no entry can have). A look that
    // fails for any other reason (a failing disk, a folder that may not be searched, a loop of
    // links) is an error, never "missing": a caller that would create or replace a file only where
    // none is must stop on it. With `length`, the length in bytes of a file (else -1).
    FileError lookUp(std::string_view winPath, Entry& entry, std::int64_t* length = nullptr) const;
    FileError lookUp(const MappedPath& path, Entry& entry, std::int64_t* length = nullptr) const;
    // Whether the name is known to be there (lookUp): each of them is false also when the look
    // failed, which only a reader may take as "not there".
    bool exists(std::string_view winPath) const;
    bool isFile(std::string_view winPath) const;
    // Length in bytes, or -1 when the file does not exist (or could not be looked at).
    std::int64_t length(std::string_view winPath) const;
    // Removes the file, then flushes its folder, so that the removal survives a power cut.
    FileError remove(std::string_view winPath) const;
    // Removes the rollback journal (journalOf) beside the name, when there is one, and flushes the
    // folder: a journal whose archive is gone (deleted, or never made) belongs to no file, and a
    // file made later under that name must not take it for its own. Refused with 58 while the name
    // designates an entry (whose journal its open settles).
    FileError removeJournal(std::string_view winPath) const;
    // Gives the file `from` the name `to` at once (a file of that name is replaced, never left half
    // written), then flushes the folder, so that the new name survives a power cut. Both lie in
    // the same folder.
    FileError replace(std::string_view from, std::string_view to) const;
    // Creates the work file of the file `winTarget` (see WorkFile). First removes the work files
    // of the same target that no process holds any more, those of runs that were stopped while
    // they wrote; nothing else of the folder is touched. 76 when the folder does not exist. A look
    // at the new file that fails (its status, or what its name holds now) removes it, and is the
    // error: no work file is left behind.
    FileError createWork(std::string_view winTarget, std::unique_ptr<WorkFile>& work) const;
    // Whether a file may be written under this name: none when no file has it, or when it is a
    // regular file this process may write; else the error that opening it for output gives (70
    // read-only or locked, 75 a folder), or that of a look that failed. Nothing is created or
    // changed.
    FileError writable(std::string_view winPath) const;
    // Takes the data root for this process without waiting, and its drive folders (see RootLock);
    // err::alreadyOpen when another process holds the root or one of them, the host's error when a
    // lock cannot be taken for another reason (a root that may not be listed, a file system without
    // locks). While the lock lives, a path on a drive folder another process holds, and a file in a
    // folder another process holds, fail with err::alreadyOpen.
    FileError lockRoot(std::unique_ptr<RootLock>& lock) const;
    // Creates the folder and the missing folders above it.
    FileError makeFolders(std::string_view winPath) const;
    // Names (as stored) of the entries of a folder.
    std::vector<std::string> list(std::string_view winFolder) const;

    // Whether the Windows path `winPath` leads, on the host, to an entry of the folder `winFolder`
    // whose name, in upper case, `nameMatches` accepts: after the case-insensitive mapping and
    // after links, both of a folder on the way and of the name itself, the folders compared as the
    // host identifies them (never as texts). `leads` is false when either folder does not exist,
    // or when a path is no valid name. A look that fails otherwise is the error: then whether the
    // path leads there is not known, and `leads` is false without meaning "no".
    FileError leadsInto(std::string_view winPath, std::string_view winFolder,
                        const std::function<bool(std::string_view upperName)>& nameMatches,
                        bool& leads) const;
    FileError leadsInto(const MappedPath& path, std::string_view winFolder,
                        const std::function<bool(std::string_view upperName)>& nameMatches,
                        bool& leads) const;

    // Tests only: fails the host calls that change the disk as `plan` says, until it is set back
    // to nullptr. The plan outlives every file opened meanwhile.
    void injectFaults(FaultPlan* plan) { faults_ = plan; }

private:
    friend class WorkFile;
    friend class RootLock;
    friend class ListingOperation;
    // Puts the folder's entries on the disk (a new name, a removal).
    FileError syncFolder(const std::filesystem::path& folder) const;
    // replace(), saying in `renamed` whether `to` names the file now (also when the folder's flush
    // then failed).
    FileError replace(std::string_view from, std::string_view to, bool& renamed) const;
    // map(), then the folder of the file held for this run (RootLock), for a file to be opened by
    // record or written.
    FileError mapHeld(std::string_view winPath, std::filesystem::path& host) const;
    // Opens the mapped archive `host` for writing (accessMode O_RDWR: for reading only when it
    // may not be written, readOnlyCause then saying why), holds it and settles its journal
    // (openRecords); `own` is the file after a link of its name.
    FileError openSettled(const std::filesystem::path& host, int accessMode, int& fd,
                          std::filesystem::path& own, Cause& readOnlyCause, KeptPlaces* kept) const;
    std::filesystem::path root_;
    std::string programFolder_;
    FaultPlan* faults_ = nullptr;
    mutable RootLock* held_ = nullptr;  // the lock of this run, while it lives
    // The folders' listings that the case-insensitive matching keeps, each checked against its
    // folder before it is used (files.cpp).
    std::shared_ptr<FolderListings> listings_;
};

}  // namespace platform
