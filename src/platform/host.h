#pragma once
// The host calls the file layer shares between its parts (files.cpp, journal.cpp): the error
// numbers and causes of the host's failures, the fault plan's counting, and the writes and
// flushes every durable step is made of. Not for use outside src/platform.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/files.h"

namespace platform::host {

// A look or an open of the host (a stat, an open, a folder's next entries) that the host interrupted
// (EINTR) before it did anything, made again until it is not, as the reads and writes are: `call`
// makes it (a look of the fault plan with it, which the plan may fail with EINTR too) and gives -1,
// or a null pointer, with errno on a failure. errno is 0 before each try, so that a listing's end
// (a null entry, errno untouched) is told from its failure.
template <class Call>
auto again(Call call) {
    for (;;) {
        errno = 0;
        const auto r = call();
        if constexpr (std::is_pointer_v<std::remove_const_t<decltype(r)>>) {
            if (r != nullptr || errno != EINTR) return r;
        } else {
            if (r >= 0 || errno != EINTR) return r;
        }
    }
}

// The error number the user sees for a failure of the host.
int numberOf(int e);
// The cause a user can act on, where the host gives one.
Cause causeOf(int e);
FileError failure(int number, std::string description, Cause cause = Cause::unknown);
// A failure of the host call `what` on `host` with errno `e`.
FileError hostFailure(int e, std::string_view what, const std::filesystem::path& host);
FileError hostFailure(int e, std::string_view what);

// Whether the plan fails this call that changes the disk (or kills the process at it); the host's
// errno is then its error.
bool injected(FaultPlan* plan);
// Whether the plan fails this read; the host's errno is then its error.
bool injectedRead(FaultPlan* plan);
// Whether the plan fails this look at an entry; the host's errno is then its error.
bool injectedLook(FaultPlan* plan);

// Reads up to `n` bytes from `offset` of the file open on `fd` into `bytes` (one read of the plan,
// however many host reads it takes): fewer when the file ends first (a short record, a file cut
// meanwhile), none after a failure. `host`, when given, names the file in the failure.
FileError readAt(int fd, std::int64_t offset, std::size_t n, std::string& bytes,
                 const std::filesystem::path& host, FaultPlan* faults);
// Writes all the bytes at offset (a call of the plan for each host write); `written`, when given,
// takes how many of them the host took, also when it failed on the way. `host`, when given, names
// the file in the failure.
FileError writeAllAt(int fd, std::int64_t offset, std::string_view bytes, FaultPlan* faults,
                     std::size_t* written = nullptr, const std::filesystem::path& host = {});
// Puts the file's data on the disk, its length included (not its times).
FileError dataSync(int fd, const std::filesystem::path& host, FaultPlan* faults);
// Puts the folder's entries on the disk (a new name, a removal).
FileError syncFolderAt(const std::filesystem::path& folder, FaultPlan* faults);
// Removes the file and flushes its folder.
FileError removeAndSync(const std::filesystem::path& host, FaultPlan* faults);
// The error `first`, which the caller tells, with a later failure of its clean-up in its
// description (for the host's logs): the user acts on the first failure, the number it gives.
FileError withLater(FileError first, const FileError& later);

}  // namespace platform::host
