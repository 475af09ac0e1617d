#pragma once
// The judge of the Flate levels on real inputs: each stream of an input deflated at every level,
// as the writer deflates each stream on its own, and inflated back by zlib; a higher level may not
// write more than 1 % over the level below it.

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "pdf/core/deflate.h"

namespace pdf_test {

// The summed sizes of the streams at levels 0 to 5, or a failure naming the first stream that zlib
// does not inflate to itself or the first level that writes more than the one below it.
inline ::testing::AssertionResult EachLevelNoLarger(const std::vector<std::string>& streams) {
    pdf::Deflater d;
    std::string z, back;
    std::size_t previous = 0;
    std::string sizes;
    for (int level = 0; level <= 5; ++level) {
        std::size_t total = 0;
        for (std::size_t k = 0; k < streams.size(); ++k) {
            const std::string& in = streams[k];
            d.encode(in, z, level);
            back.assign(in.size() + 1, '\0');
            uLongf length = static_cast<uLongf>(back.size());
            if (uncompress(reinterpret_cast<Bytef*>(back.data()), &length,
                           reinterpret_cast<const Bytef*>(z.data()), static_cast<uLong>(z.size())) != Z_OK ||
                length != in.size() || back.compare(0, length, in) != 0)
                return ::testing::AssertionFailure()
                       << "zlib does not inflate stream " << k << " at level " << level << " to itself";
            total += z.size();
        }
        sizes += (level > 0 ? ", " : "") + std::to_string(total);
        if (level > 0 && total > previous + previous / 100)
            return ::testing::AssertionFailure()
                   << "level " << level << " writes " << total << " bytes, level " << level - 1 << " "
                   << previous << " (" << sizes << ")";
        previous = total;
    }
    return ::testing::AssertionSuccess() << sizes;
}

}  // namespace pdf_test
