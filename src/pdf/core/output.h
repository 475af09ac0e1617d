#pragma once
// The output file of a PDF document: one buffered stream. Bytes are collected in memory and handed
// to the platform in large writes, and every byte is counted as it is given, so that the writer
// knows the offset of the next byte (the cross-reference table records one per object) without
// ever asking the file.
//
// The first failure sticks: once a write has failed, later bytes are counted but dropped, and the
// failure stays readable in error() until the file is closed. A file with a hole in the middle is
// of no use to anyone, so there is no point in going on writing after the hole.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace pdf {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // A file still open is flushed and closed: what was written stays on disk.
    ~OutputFile();

    // Creates the file, or empties an existing one, for sequential output from offset 0.
    platform::FileError open(const platform::FileSystem& files, std::string_view winPath);
    bool isOpen() const { return file_ != nullptr; }

    void write(std::string_view bytes);
    // Flushes and closes; returns the sticky failure, else the failure of the last flush or of the
    // close itself. Closing a closed file does nothing and returns no error.
    platform::FileError close();

    // The first failure since open(); empty while all is well.
    const platform::FileError& error() const { return error_; }
    // Offset of the next byte: the number of bytes written since open().
    std::int64_t offset() const { return offset_; }
    // The bytes the file actually holds from this output: after a failure fewer than offset();
    // once closed, what the file kept.
    std::int64_t written() const { return file_ ? file_->written() : written_; }

private:
    void flush();

    // Large enough that a page of text or a font program goes out in one or two writes.
    static constexpr std::size_t bufferSize = 64 * 1024;

    std::unique_ptr<platform::TextOutput> file_;
    std::string buffer_;
    std::int64_t offset_ = 0;
    std::int64_t written_ = 0;  // of the file last closed
    platform::FileError error_;
};

}  // namespace pdf
