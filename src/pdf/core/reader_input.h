#pragma once
// The reader's input: the bytes of a PDF file by offset, through a window of one block that
// moves as the reading does, so that the tokenizer takes one byte at a time without a system
// call for each; stream data, which is read in one piece, goes past the window. The same class
// serves bytes held in memory (the decoded body of an object stream), which are one window.
//
// The file is opened read-only on its host path: model pages are often installed read-only, and
// the platform's random-access files open for writing. Offsets are 0-based.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace pdf {

class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens a host file for reading, a regular file only: error 53 when it is missing, 75 for a
    // folder or anything else that is not a regular file (a FIFO, a device: refused without
    // waiting), 70 when it may not be read, 57 for any other failure.
    platform::FileError open(const std::filesystem::path& host);
    // Reads bytes held in memory, which must outlive the reading.
    void openMemory(std::string_view bytes);
    void close();
    bool isOpen() const { return fd_ >= 0 || inMemory_; }

    std::int64_t length() const { return length_; }
    // The byte at offset, or -1 outside the file (or when the read fails: see error()).
    int at(std::int64_t offset) {
        const std::int64_t i = offset - windowStart_;
        if (i >= 0 && i < windowSize_) return static_cast<unsigned char>(window_[i]);
        return load(offset);
    }
    // Up to n bytes from offset (fewer when the file ends first).
    std::string read(std::int64_t offset, std::size_t n);
    // The same into the caller's room of n bytes, past the window and without a copy of the
    // bytes held; the count of bytes read.
    std::size_t readInto(std::int64_t offset, std::size_t n, char* to);
    // The first read failure since open, if any.
    const platform::FileError& error() const { return error_; }

private:
    int load(std::int64_t offset);
    bool readAt(std::int64_t offset, std::size_t n, char* to, std::size_t& got);

    static constexpr std::size_t blockSize = 64 * 1024;

    int fd_ = -1;
    bool inMemory_ = false;
    std::int64_t length_ = 0;
    std::string block_;
    const char* window_ = nullptr;  // bytes [windowStart_, windowStart_ + windowSize_) of the input
    std::int64_t windowStart_ = 0;
    std::int64_t windowSize_ = 0;
    platform::FileError error_;
};

}  // namespace pdf
