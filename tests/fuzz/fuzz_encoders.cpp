// The stream encoders on arbitrary bytes: one encoder at one of its levels for each input, and the
// output back through an independent reader (zlib for Flate, and our FlateDecode too) or, for the
// other filters, the reader's decoders; the bytes that come back must be the input. One Deflater serves
// every run, as one document serves every stream, so that what a stream leaves behind is tried
// on the next.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "pdf/core/deflate.h"
#include "pdf/core/filter_ascii.h"
#include "pdf/core/filter_flate.h"
#include "pdf/core/filter_lzw.h"
#include "pdf/core/filter_runlength.h"

namespace {

void Same(const std::string& back, std::string_view in) {
    if (back.size() != in.size() || back.compare(0, back.size(), in.data(), in.size()) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the encoder and its level: Flate 0 to 5, LZW 0 to 3, RunLength,
    // ASCII85, ASCIIHex; the rest is the stream. Flate goes in parts of 257 bytes when the
    // first byte's thirteens are odd, as a stream beyond its part size goes.
    const unsigned choice = data[0] % 13;
    const std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
    static pdf::Deflater deflater;
    static pdf::Deflater inParts(257);
    std::string out, back, problem;

    if (choice <= 5) {
        (data[0] / 13 % 2 ? inParts : deflater).encode(in, out, static_cast<int>(choice));
        back.assign(in.size() + 1, '\0');
        uLongf length = static_cast<uLongf>(back.size());
        if (uncompress(reinterpret_cast<Bytef*>(back.data()), &length,
                       reinterpret_cast<const Bytef*>(out.data()), static_cast<uLong>(out.size())) != Z_OK)
            std::abort();
        back.resize(length);
        Same(back, in);
        if (!pdf::FlateDecode(out, back, problem)) std::abort();
    } else if (choice <= 9) {
        pdf::LzwEncode(in, out, static_cast<int>(choice) - 6);
        if (!pdf::LzwDecode(out, back, problem)) std::abort();
    } else if (choice == 10) {
        pdf::RunLengthEncode(in, out);
        if (!pdf::RunLengthDecode(out, back, problem)) std::abort();
    } else if (choice == 11) {
        pdf::Ascii85Encode(in, out);
        if (!pdf::Ascii85Decode(out, back, problem)) std::abort();
    } else {
        pdf::AsciiHexEncode(in, out);
        if (!pdf::AsciiHexDecode(out, back, problem)) std::abort();
    }
    Same(back, in);
    return 0;
}
