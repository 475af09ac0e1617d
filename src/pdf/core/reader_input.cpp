/*
 * Serves bytes by offset from a regular file or from a block of memory, through a window over the
 * data. load moves the window to an offset; read copies from it when the whole range lies inside,
 * and otherwise reads the file without moving it. Lengths are cut at the size noted on opening. A
 * read that fails gives no bytes and leaves its cause in error_, where the first one stays until
 * close.
 */
#include "pdf/core/reader_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pdf {

namespace {

// Takes the error code as an argument because a call made in between, such as ::close, may change
// errno.
platform::FileError Failure(int e, const std::filesystem::path& host) {
    namespace err = platform::err;
    int number = err::deviceIo;
    switch (e) {
        case ENOENT:
        case ENOTDIR:
            number = err::fileNotFound;
            break;
        case EACCES:
        case EPERM:
            number = err::permissionDenied;
            break;
        case EISDIR:
            number = err::pathFileAccess;
            break;
        default:
            break;
    }
    return {number, "read " + host.string() + ": " + std::strerror(e)};
}

}  // namespace

InputFile::~InputFile() {
    close();
}

// fd_ is set only after every check has passed, so a failed open leaves the object closed. The
// failure is returned and not kept in error_.
platform::FileError InputFile::open(const std::filesystem::path& host) {
    close();
    // Without waiting: opening a FIFO (or a device) for reading would wait for a writer, for ever.
    // Only a regular file is read; anything else is refused as a folder is. The reads that follow
    // wait as usual.
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Failure(errno, host);
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int e = errno;
        ::close(fd);
        return Failure(e, host);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        // EISDIR is used for its error number; its system text speaks of a directory, so other
        // kinds of file get their own description.
        platform::FileError e = Failure(EISDIR, host);
        if (!S_ISDIR(info.st_mode)) e.description = "read " + host.string() + ": not a regular file";
        return e;
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int e = errno;
        ::close(fd);
        return Failure(e, host);
    }
    fd_ = fd;
    length_ = info.st_size;
    return {};
}

// The bytes are not copied and must outlive their use here. The window spans all of them, so it
// never has to move.
void InputFile::openMemory(std::string_view bytes) {
    close();
    inMemory_ = true;
    length_ = static_cast<std::int64_t>(bytes.size());
    window_ = bytes.data();
    windowStart_ = 0;
    windowSize_ = length_;
}

// Also clears error_, so a caller must ask for the cause of a failed read before closing.
void InputFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    inMemory_ = false;
    length_ = 0;
    block_.clear();
    window_ = nullptr;
    windowStart_ = 0;
    windowSize_ = 0;
    error_ = {};
}

// pread may deliver less than asked, hence the loop. Reaching the end early is a success with got
// below n.
bool InputFile::readAt(std::int64_t offset, std::size_t n, char* to, std::size_t& got) {
    got = 0;
    while (got < n) {
        const ssize_t r =
            ::pread(fd_, to + got, n - got, static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            if (!error_) error_ = Failure(errno, "input");
            return false;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

// Returns the byte at offset as 0 to 255, or -1 when there is none. For offset 1000 the window
// starts at 744 and the byte is window_[256].
int InputFile::load(std::int64_t offset) {
    if (offset < 0 || offset >= length_ || fd_ < 0) return -1;
    // The window starts a little before the offset, so that a tokenizer that looks one byte back
    // does not move it again.
    const std::int64_t start = std::max<std::int64_t>(0, offset - 256);
    const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(blockSize, length_ - start));
    block_.resize(n);
    std::size_t got = 0;
    if (!readAt(start, n, block_.data(), got)) got = 0;
    block_.resize(got);
    window_ = block_.data();
    windowStart_ = start;
    windowSize_ = static_cast<std::int64_t>(got);
    const std::int64_t i = offset - windowStart_;
    // True after a failed read, or when the file has become shorter since it was opened.
    if (i < 0 || i >= windowSize_) return -1;
    return static_cast<unsigned char>(window_[i]);
}

std::string InputFile::read(std::int64_t offset, std::size_t n) {
    std::string out;
    if (offset < 0 || offset >= length_) return out;
    // With length 100, offset 90 and n 20, 10 bytes are read.
    n = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(n), length_ - offset));
    if (offset >= windowStart_ && offset + static_cast<std::int64_t>(n) <= windowStart_ + windowSize_) {
        out.assign(window_ + (offset - windowStart_), n);
        return out;
    }
    if (fd_ < 0) return out;
    out.resize(n);
    std::size_t got = 0;
    if (!readAt(offset, n, out.data(), got)) got = 0;
    out.resize(got);
    return out;
}

// The buffer at to must have room for n bytes; the result says how many were filled.
std::size_t InputFile::readInto(std::int64_t offset, std::size_t n, char* to) {
    if (offset < 0 || offset >= length_) return 0;
    n = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(n), length_ - offset));
    if (inMemory_) {
        std::memcpy(to, window_ + offset, n);
        return n;
    }
    if (fd_ < 0) return 0;
    std::size_t got = 0;
    if (!readAt(offset, n, to, got)) got = 0;
    return got;
}

}  // namespace pdf
