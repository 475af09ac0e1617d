// The stream filters: which encoders each kind of stream goes through, in which order, and the
// /Filter and /DecodeParms texts that tell a reader how to undo them.

#include "pdf/core/Marlpen.h"
#include "pdf/core/filter_ascii.h"
#include "pdf/core/filter_lzw.h"
#include "pdf/core/filter_runlength.h"

namespace {

constexpr std::size_t keptFilterRoom = 16 << 20;

}  // namespace

void Marlpen::SetCompression(std::int32_t ForText, std::int32_t ForImage, std::int32_t ForEmbeddedFile) {
    // The low byte holds the filter bits, bits 8 to 11 the level; the rest is ignored.
    const auto take = [](std::int32_t value, std::int32_t& filters, std::uint8_t& level) {
        filters = value & 255;
        level = static_cast<std::uint8_t>((value & 3840) / 256);
    };
    take(ForText, m_TextFilters, m_TextFilterLevel);
    take(ForImage, m_ImageFilters, m_ImageFilterLevel);
    take(ForEmbeddedFile, m_FileFilters, m_FileFilterLevel);
}

std::string Marlpen::EncodeStream(std::string& data, std::string_view filter, int kind, int& added) {
    std::int32_t bits = m_TextFilters;
    int level = m_TextFilterLevel;
    if (kind == 1) {
        bits = m_ImageFilters;
        level = m_ImageFilterLevel;
    } else if (kind == 2) {
        bits = m_FileFilters;
        level = m_FileFilterLevel;
    }
    std::string f(filter);
    added = 0;
    if (data.size() < 2) return f;
    // Each encoder takes the output of the one before; its decoder's name goes in front of the
    // names before it, so that the names stand in the order a reader applies them.
    const auto apply = [&](const char* name, auto encode) {
        encode(std::string_view(data), m_FilterOutput);
        data.swap(m_FilterOutput);
        f.insert(0, name);
        ++added;
    };
    if (f.empty()) {
        // Only raw data: data the caller encoded itself keeps its own filter.
        if (bits & 1) apply("/RunLengthDecode ", pdf::RunLengthEncode);
        if (bits & 2)
            apply("/FlateDecode ",
                  [&](std::string_view in, std::string& out) { m_Deflater.encode(in, out, level); });
        if ((bits & 4) && !m_PDFa)  // PDF/A does not allow LZW
            apply("/LZWDecode ",
                  [&](std::string_view in, std::string& out) { pdf::LzwEncode(in, out, level); });
        added = 0;  // these stand in front of nothing of the caller's
    }
    if (f != "none") {
        if (bits & 8) apply("/ASCII85Decode ", pdf::Ascii85Encode);
        if (bits & 16) apply("/ASCIIHexDecode ", pdf::AsciiHexEncode);
    }
    // The encoders' room is kept for the streams to come, but not that of a large stream (an
    // image's samples, swapped out above): the document would hold it to its end.
    if (m_FilterOutput.capacity() > keptFilterRoom) std::string().swap(m_FilterOutput);
    return f;
}

std::string Marlpen::AlignedDecodeParms(std::string_view decodeParms, int added) {
    if (added == 0) return std::string(decodeParms);
    std::string nulls;
    for (int k = 0; k < added; ++k) nulls += "null ";
    // Parameters already in an array (the caller gave several filters) take the nulls inside it.
    if (!decodeParms.empty() && decodeParms.front() == '[')
        return "[" + nulls + std::string(decodeParms.substr(1));
    return "[" + nulls + std::string(decodeParms) + "]";
}
