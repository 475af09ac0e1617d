// The Flate decoder on arbitrary bytes, with zlib as the judge: whatever zlib decodes, the decoder
// decodes to the same bytes; whatever zlib refuses, the decoder refuses. The zlib-wrapped form
// (FlateDecode) runs on the same bytes for its own checks; it accepts a stream without its
// checksum, which zlib does not, so only the sanitizers judge it. The output handed to a sink a
// piece at a time must be the one held whole.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "pdf/core/filter_flate.h"
#include "pdf/core/inflate.h"

namespace {

constexpr std::size_t limit = 16u << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    static std::vector<unsigned char> expected(
        limit);  // one buffer for every run: zlib fills what it decodes

    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = expected.data();
    z.avail_out = static_cast<uInt>(expected.size());
    const int zr = inflate(&z, Z_FINISH);
    const std::size_t zsize = z.total_out;
    inflateEnd(&z);

    pdf::Inflater inflater;
    std::string out;
    const pdf::Inflater::Result r = inflater.inflate(in, out, 0, limit);
    if (zr == Z_STREAM_END) {
        if (r.status != pdf::InflateStatus::Done || out.size() != zsize ||
            out.compare(0, out.size(), reinterpret_cast<const char*>(expected.data()), zsize) != 0)
            std::abort();  // zlib decoded it: so must we, to the same bytes
    } else if (zsize < limit && r.status == pdf::InflateStatus::Done) {
        std::abort();  // zlib refused it (and not for want of room): so must we
    }

    // Handed on a piece at a time, the output is the same, and so is the status.
    struct Pieces : pdf::InflateSink {
        void Take(std::string_view bytes) override { all.append(bytes); }
        std::string all;
    } pieces;
    const pdf::Inflater::Result handed = inflater.inflate(in, pieces, limit);
    if (handed.status != r.status || (r.status == pdf::InflateStatus::Done && pieces.all != out))
        std::abort();

    std::string wrapped, problem;
    if (pdf::FlateDecode(in, wrapped, problem, limit) != problem.empty()) std::abort();
    return 0;
}
