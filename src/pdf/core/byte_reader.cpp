/*
 * Checks each range with Has before touching the data and reports failures through Fail, which
 * keeps an earlier error.
 */
#include "pdf/core/byte_reader.h"

namespace pdf {

std::int32_t ByteReader::Read(std::int64_t pos, int size, bool isUnsigned, bool bigEndian) {
    // Records no error; the shifts below rely on these sizes.
    if (size != 1 && size != 2 && size != 4) return 0;
    if (!Has(pos, size)) {
        Fail(subscriptOutOfRange);
        return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_.data()) + pos;
    std::uint32_t v = 0;
    // Takes the most significant byte first in either order: 34 12 read little-endian takes index
    // 1, then 0, giving 0x1234.
    for (int i = 0; i < size; ++i) v = v << 8 | bytes[bigEndian ? i : size - 1 - i];
    const std::uint32_t signBit = 1u << (8 * size - 1);
    if ((v & signBit) == 0) return static_cast<std::int32_t>(v);
    if (isUnsigned) {
        // At most 65535, which fits the signed result.
        if (size < 4) return static_cast<std::int32_t>(v);
        Fail(overflow);
        return 0;
    }
    // Two's complement: the value less 2^(8 x size).
    return static_cast<std::int32_t>(static_cast<std::int64_t>(v) - (std::int64_t{1} << (8 * size)));
}

std::string_view ByteReader::Bytes(std::int64_t pos, std::int64_t count) {
    // Comes before the range check, so an empty read outside the data records nothing.
    if (count == 0) return {};
    if (!Has(pos, count)) {
        Fail(subscriptOutOfRange);
        return {};
    }
    return data_.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count));
}

std::string_view ByteReader::Description(int error) {
    switch (error) {
        case overflow:
            return "Overflow";
        case subscriptOutOfRange:
            return "Subscript out of range";
        // Error 0, no failure, ends here too.
        default:
            return {};
    }
}

}  // namespace pdf
