#pragma once
// A test's hold on a file the host locks against every change: while a FileImmutabile lives, the
// file carries the immutable flag (no write, rename over it or removal, even for root); the flag
// is cleared again when it goes, so that the test's root can be removed. Setting the flag needs the
// privilege to do so: set() tells whether it took.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

class FileImmutabile {
public:
    explicit FileImmutabile(const std::filesystem::path& p) : fd_(::open(p.c_str(), O_RDONLY)) {
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
        flags |= FS_IMMUTABLE_FL;
        set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~FileImmutabile() {
        int flags = 0;
        if (set_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    FileImmutabile(const FileImmutabile&) = delete;
    FileImmutabile& operator=(const FileImmutabile&) = delete;
    bool set() const { return set_; }

private:
    int fd_;
    bool set_ = false;
};

}  // namespace testing_support
