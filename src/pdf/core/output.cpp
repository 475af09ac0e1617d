#include "pdf/core/output.h"

namespace pdf {

OutputFile::~OutputFile() {
    close();
}

platform::FileError OutputFile::open(const platform::FileSystem& files, std::string_view winPath) {
    close();
    buffer_.clear();
    offset_ = 0;
    written_ = 0;
    error_ = {};
    platform::FileError e = files.openOutput(winPath, file_);
    if (e) file_.reset();
    return e;
}

void OutputFile::write(std::string_view bytes) {
    if (!file_) return;
    offset_ += static_cast<std::int64_t>(bytes.size());
    if (error_) return;
    if (buffer_.size() + bytes.size() <= bufferSize) {
        if (buffer_.capacity() < bufferSize) buffer_.reserve(bufferSize);
        buffer_.append(bytes);
        return;
    }
    flush();
    if (error_) return;
    if (bytes.size() >= bufferSize) {
        // A large piece (a font program, an image) goes out as it is, without a copy.
        if (platform::FileError e = file_->write(bytes)) error_ = e;
        return;
    }
    buffer_.append(bytes);
}

void OutputFile::flush() {
    if (!file_ || buffer_.empty()) return;
    if (!error_) {
        if (platform::FileError e = file_->write(buffer_)) error_ = e;
    }
    buffer_.clear();
}

platform::FileError OutputFile::close() {
    if (!file_) return {};
    flush();
    platform::FileError e = file_->close();
    written_ = file_->written();
    file_.reset();
    buffer_.clear();
    if (error_) return error_;
    return e;
}

}  // namespace pdf
