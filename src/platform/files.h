#pragma once
// Files on Windows-style paths ("c:\disco.ute", "D:\vrel\vr770\2020\DATI\FCU12.020") mapped onto a
// data root on the host: drive X: is the folder <root>/x/, a path that starts with "\" lies on the
// current drive c:, and every component is matched without regard to case against what exists.
// A path that would leave the data root is refused. Failures carry the error numbers the record
// layer shows to the user.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
}  // namespace err

// What the host gave as the cause of a failure, where it gave one that a user can act on: the
// record layer and the prints name it beside their error number.
enum class Cause : unsigned char {
    unknown,
    noSpace,       // the disk is full, or the file may grow no further on it
    readOnlyDisk,  // the disk (file system) is mounted read-only
    readOnlyFile,  // the file is read-only (no write permission bit, or locked by the host)
    noPermission,  // the user may not do this to the file or its folder
};

// A failure: its number, the host's cause, and a short English description (for logs of the
// host, never for users).
struct FileError {
    int number = err::none;
    std::string description;
    Cause cause = Cause::unknown;
    explicit operator bool() const { return number != err::none; }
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
    // file as it was: after a failure of the write or of the flush, the bytes it held there are
    // written back, a file that grew is cut back to its earlier length, and that is flushed too.
    // The error is that of the step that failed.
    FileError writeDurable(std::int64_t offset, std::string_view bytes);
    // Whether the file was opened for reading only (FileSystem::openRecords): every write is
    // refused with 70 and the cause of the open.
    bool readOnly() const { return readOnlyCause_ != Cause::unknown; }
    std::int64_t length() const;
    // Makes what was written durable: returns once the host has put the file's data on its disk.
    FileError sync();

private:
    friend class FileSystem;
    explicit RandomFile(int fd, Cause readOnlyCause = Cause::unknown)
        : fd_(fd), readOnlyCause_(readOnlyCause) {}
    FileError refuseWrite() const;
    int fd_;
    Cause readOnlyCause_;  // unknown: open for writing too
};

// Plain stream output (reports): the file is created or emptied when opened.
class TextOutput {
public:
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;
    ~TextOutput();
    FileError write(std::string_view bytes);
    FileError close();
    // The bytes the host has taken so far, a write that failed part of the way included.
    std::int64_t written() const { return written_; }

private:
    friend class FileSystem;
    explicit TextOutput(int fd) : fd_(fd) {}
    int fd_;
    std::int64_t written_ = 0;
};

// A file the user chose in a file dialog, anywhere on the host, read once and whole: it is only
// opened for reading, never written, and its path comes from the dialog alone. Regular files only
// (75 otherwise, 53 when missing). A file longer than maxBytes is not read: bytes stays empty, and
// size gives its length in every case it could be learnt.
FileError readChosenFile(const std::filesystem::path& hostPath, std::size_t maxBytes, std::string& bytes,
                         std::uint64_t& size);

class FileSystem;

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
    // Puts the work file's data on the disk, then gives it the target's name at once and flushes
    // the folder (FileSystem::replace). After a failure the work file is still there, and goes with
    // the object.
    FileError commit();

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
// The host drops the lock when the process ends, however it ends, so a run that crashed leaves
// nothing to clear.
class RootLock {
public:
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;
    ~RootLock();

private:
    friend class FileSystem;
    explicit RootLock(int fd) : fd_(fd) {}
    int fd_;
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

    // Opens for random access; a missing file is created empty when its folder exists (else 76).
    FileError openRandom(std::string_view winPath, std::unique_ptr<RandomFile>& file) const;
    // Opens an archive as openRandom does; an existing file that may only be read (read-only, locked
    // by the host, on a read-only disk, or without write permission for this user) is opened for
    // reading only instead, so that its records can still be shown (RandomFile::readOnly).
    FileError openRecords(std::string_view winPath, std::unique_ptr<RandomFile>& file) const;
    // Creates the file empty or cuts an existing one to length 0.
    FileError truncate(std::string_view winPath) const;
    // Creates or empties the file for stream output.
    FileError openOutput(std::string_view winPath, std::unique_ptr<TextOutput>& out) const;
    // Reads a whole file (53 when missing).
    FileError readAll(std::string_view winPath, std::string& bytes) const;

    bool exists(std::string_view winPath) const;
    bool isFile(std::string_view winPath) const;
    bool isFolder(std::string_view winPath) const;
    // Length in bytes, or -1 when the file does not exist.
    std::int64_t length(std::string_view winPath) const;
    FileError remove(std::string_view winPath) const;
    // Gives the file `from` the name `to` at once (a file of that name is replaced, never left half
    // written), then flushes the folder, so that the new name survives a power cut. Both lie in
    // the same folder.
    FileError replace(std::string_view from, std::string_view to) const;
    // Creates the work file of the file `winTarget` (see WorkFile). First removes the work files
    // of the same target that no process holds any more, those of runs that were stopped while
    // they wrote; nothing else of the folder is touched. 76 when the folder does not exist.
    FileError createWork(std::string_view winTarget, std::unique_ptr<WorkFile>& work) const;
    // Whether a file may be written under this name: none when no file has it, or when it is a
    // regular file this process may write; else the error that opening it for output gives (70
    // read-only or locked, 75 a folder). Nothing is created or changed.
    FileError writable(std::string_view winPath) const;
    // Takes the data root for this process without waiting; err::alreadyOpen when another process
    // holds it.
    FileError lockRoot(std::unique_ptr<RootLock>& lock) const;
    // Creates the folder and the missing folders above it.
    FileError makeFolders(std::string_view winPath) const;
    // Names (as stored) of the entries of a folder.
    std::vector<std::string> list(std::string_view winFolder) const;

private:
    std::filesystem::path root_;
    std::string programFolder_;
};

}  // namespace platform
