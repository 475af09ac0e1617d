#pragma once
// A bounds-checked reader of the numbers in a file's bytes (images, fonts, metafiles), in either
// byte order. It never reads outside its bytes and never throws: a read that fails gives 0 and
// records its error, the run-time overflow error (6) for a value that a 32-bit signed integer cannot
// hold, the subscript error (9) for bytes outside the data. The first failure stays recorded
// (sticky) until ClearError, so that a loader may read a whole header and look once; reads after
// a failure still give the values of bytes that exist.
//
// The readers at a position leave the cursor where it is; the Next readers read at the cursor and
// step it past what they read, whether or not the read succeeded. The cursor may stand past the end,
// where every read fails.

#include <cstdint>
#include <string>
#include <string_view>

namespace pdf {

class ByteReader {
public:
    static constexpr int overflow = 6;
    static constexpr int subscriptOutOfRange = 9;

    // The reader keeps a view of the bytes: they must outlive it.
    explicit ByteReader(std::string_view data) : data_(data) {}
    explicit ByteReader(std::string&&) = delete;

    std::string_view Data() const { return data_; }
    std::int64_t Size() const { return static_cast<std::int64_t>(data_.size()); }
    // True when the `count` bytes from pos all lie in the data; records nothing.
    bool Has(std::int64_t pos, std::int64_t count) const {
        return pos >= 0 && count >= 0 && pos <= Size() && count <= Size() - pos;
    }

    // ---- Reads at a position
    // The integer of `size` bytes (1, 2 or 4) from pos, most significant byte first. Signed: the
    // two's complement value (FF FE of size 2 is -2). Unsigned: the plain value (FF FE is 65534); a
    // 4-byte value of 2^31 or more fails with the overflow error. Any other size gives 0.
    std::int32_t ReadBigEndian(std::int64_t pos, int size, bool isUnsigned = true) {
        return Read(pos, size, isUnsigned, true);
    }
    // The same, least significant byte first.
    std::int32_t ReadLittleEndian(std::int64_t pos, int size, bool isUnsigned = true) {
        return Read(pos, size, isUnsigned, false);
    }
    // The byte at pos, 0 to 255.
    std::uint8_t Byte(std::int64_t pos) { return static_cast<std::uint8_t>(Read(pos, 1, true, true)); }
    // The `count` bytes from pos; an empty view, with the subscript error, when they run past the
    // end or the count is negative (a count of 0 is never a failure).
    std::string_view Bytes(std::int64_t pos, std::int64_t count);

    // ---- Reads at the cursor
    std::int64_t Pos() const { return pos_; }
    void Seek(std::int64_t pos) { pos_ = pos; }
    void Skip(std::int64_t count) { pos_ += count; }
    // Bytes from the cursor to the end; 0 when the cursor stands at or past it.
    std::int64_t Remaining() const { return pos_ >= 0 && pos_ < Size() ? Size() - pos_ : 0; }
    bool AtEnd() const { return Remaining() == 0; }
    std::int32_t NextBigEndian(int size, bool isUnsigned = true) {
        const std::int32_t v = ReadBigEndian(pos_, size, isUnsigned);
        pos_ += StepOf(size);
        return v;
    }
    std::int32_t NextLittleEndian(int size, bool isUnsigned = true) {
        const std::int32_t v = ReadLittleEndian(pos_, size, isUnsigned);
        pos_ += StepOf(size);
        return v;
    }
    std::uint8_t NextByte() { return static_cast<std::uint8_t>(NextBigEndian(1)); }
    std::string_view NextBytes(std::int64_t count) {
        const std::string_view bytes = Bytes(pos_, count);
        if (count > 0) pos_ += count;
        return bytes;
    }

    // ---- Failure
    // The first error since the start or the last ClearError: 0, overflow or subscriptOutOfRange.
    int Error() const { return error_; }
    bool Failed() const { return error_ != 0; }
    void ClearError() { error_ = 0; }
    // The run-time description of an error of the reader ("Overflow", "Subscript out of range").
    static std::string_view Description(int error);

private:
    std::int32_t Read(std::int64_t pos, int size, bool isUnsigned, bool bigEndian);
    void Fail(int error) {
        if (error_ == 0) error_ = error;
    }
    static std::int64_t StepOf(int size) { return size == 1 || size == 2 || size == 4 ? size : 0; }

    std::string_view data_;
    std::int64_t pos_ = 0;
    int error_ = 0;
};

}  // namespace pdf
