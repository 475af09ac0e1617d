#include "platform/host.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform::host {

namespace fs = std::filesystem;

// The error number the user sees for a failure of the host.
int numberOf(int e) {
    switch (e) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:  // a program that is running
            return err::permissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return err::diskFull;
        case EBADF:
            return err::badFileNumber;
        case ENOENT:
        case ENOTDIR:
            return err::pathNotFound;
        case EISDIR:
            return err::pathFileAccess;
        case ENAMETOOLONG:
            return err::badFileName;
        case EEXIST:
            return err::fileExists;
        default:
            return err::deviceIo;
    }
}

// The cause a user can act on, where the host gives one.
Cause causeOf(int e) {
    switch (e) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Cause::noSpace;
        case EROFS:
            return Cause::readOnlyDisk;
        case EPERM:  // a file the host locks against writing (immutable, append-only)
            return Cause::readOnlyFile;
        case EACCES:
            return Cause::noPermission;
        default:
            return Cause::unknown;
    }
}

FileError failure(int number, std::string description, Cause cause) {
    return FileError{number, std::move(description), cause};
}

FileError hostFailure(int e, std::string_view what, const fs::path& host) {
    std::string text(what);
    if (!host.empty()) text += " " + host.string();
    text += ": " + std::generic_category().message(e);
    return failure(numberOf(e), std::move(text), causeOf(e));
}

FileError hostFailure(int e, std::string_view what) {
    return hostFailure(e, what, fs::path());
}

namespace {

// Counts the call; whether the plan fails it.
bool due(FaultPlan* plan) {
    if (plan == nullptr) return false;
    ++plan->calls;
    if (plan->onCall) plan->onCall(plan->calls);
    return plan->calls == plan->failAt || plan->calls == plan->failAlsoAt;
}

// The plan's failure of the call: the kill, or its error in errno.
void fail(FaultPlan* plan) {
    if (plan->kill) ::kill(::getpid(), SIGKILL);
    errno = plan->error;
}

}  // namespace

// Whether the plan fails this call that changes the disk; the host's errno is then its error.
bool injected(FaultPlan* plan) {
    if (!due(plan)) return false;
    fail(plan);
    return true;
}

// Whether the plan fails this read; the host's errno is then its error.
bool injectedRead(FaultPlan* plan) {
    if (plan == nullptr) return false;
    if (++plan->reads != plan->failReadAt) return false;
    errno = plan->readError;
    return true;
}

// Whether the plan fails this look at an entry; the host's errno is then its error.
bool injectedLook(FaultPlan* plan) {
    if (plan == nullptr) return false;
    if (++plan->looks != plan->failLookAt) return false;
    errno = plan->lookError;
    return true;
}

// Reads up to `n` bytes from `offset` of the file open on `fd` into `bytes` (one read of the plan,
// however many host reads it takes): fewer when the file ends first, none after a failure.
FileError readAt(int fd, std::int64_t offset, std::size_t n, std::string& bytes, const fs::path& host,
                 FaultPlan* faults) {
    bytes.assign(n, '\0');
    std::size_t got = 0;
    // The plan's read is the first host read; one the host interrupted is tried again, uncounted.
    for (bool first = true; got < n; first = false) {
        const ssize_t r = first && injectedRead(faults)
                              ? -1
                              : ::pread(fd, bytes.data() + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            bytes.clear();
            return hostFailure(e, "read", host);
        }
        if (r == 0) break;  // the end of the file: a short record, or a file cut meanwhile
        got += static_cast<std::size_t>(r);
    }
    bytes.resize(got);
    return {};
}

FileError writeAllAt(int fd, std::int64_t offset, std::string_view bytes, FaultPlan* faults,
                     std::size_t* written, const fs::path& host) {
    std::size_t done = 0;
    FileError result;
    while (done < bytes.size()) {
        ssize_t r = -1;
        if (due(faults)) {
            // A write the plan stops part way: the host takes its first bytes, then the stop.
            const std::size_t part = std::min(faults->shortWrite, bytes.size() - done);
            for (const std::size_t end = done + part; done < end;) {
                const ssize_t t =
                    ::pwrite(fd, bytes.data() + done, end - done, static_cast<off_t>(offset + done));
                if (t < 0 && errno != EINTR) break;
                if (t > 0) done += static_cast<std::size_t>(t);
            }
            fail(faults);
        } else {
            r = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        }
        if (r < 0) {
            if (errno == EINTR) continue;
            result = hostFailure(errno, "write", host);
            break;
        }
        done += static_cast<std::size_t>(r);
    }
    if (written != nullptr) *written = done;
    return result;
}

// Puts the file's data on the disk, its length included (not its times).
FileError dataSync(int fd, const fs::path& host, FaultPlan* faults) {
    while (injected(faults) || ::fdatasync(fd) != 0)
        if (errno != EINTR) return hostFailure(errno, "sync", host);
    return {};
}

// Puts the folder's entries on the disk (a new name, a removal).
FileError syncFolderAt(const fs::path& folder, FaultPlan* faults) {
    const int fd = again([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return hostFailure(errno, "open folder", folder);
    FileError result;
    while (injected(faults) || ::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        result = hostFailure(errno, "sync folder", folder);
        break;
    }
    ::close(fd);
    return result;
}

// Removes the file and flushes its folder.
FileError removeAndSync(const fs::path& host, FaultPlan* faults) {
    if (injected(faults) || ::unlink(host.c_str()) != 0) return hostFailure(errno, "remove", host);
    return syncFolderAt(host.parent_path(), faults);
}

// The error `first`, which the caller tells, with a later failure of its clean-up in its
// description (for the host's logs): the user acts on the first failure, the number it gives.
FileError withLater(FileError first, const FileError& later) {
    if (later) first.description += "; then " + later.description;
    return first;
}

}  // namespace platform::host
