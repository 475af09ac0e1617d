#include "pdf/core/filter_runlength.h"

namespace pdf {

bool RunLengthDecode(std::string_view in, std::string& out, std::string& problem) {
    out.clear();
    std::size_t i = 0;
    while (i < in.size()) {
        const unsigned n = static_cast<unsigned char>(in[i++]);
        if (n == 128) break;
        if (n < 128) {
            if (in.size() - i < n + 1) {
                problem = "RunLength data that ends inside a run";
                out.clear();
                return false;
            }
            out.append(in.substr(i, n + 1));
            i += n + 1;
        } else {
            if (i >= in.size()) {
                problem = "RunLength data that ends inside a run";
                out.clear();
                return false;
            }
            out.append(257 - n, in[i++]);
        }
    }
    return true;
}

void RunLengthEncode(std::string_view in, std::string& out) {
    const std::size_t n = in.size();
    out.clear();
    // The worst case is a lone byte before every pair: 4 bytes for 3, plus a last lone byte, a last
    // copy run of two and the end byte.
    out.resize(n + (n + 2) / 3 + 2);
    char* const start = out.data();
    char* at = start;
    std::size_t i = 0;
    while (i < n) {
        if (i == n - 1) {
            *at++ = 0;
            *at++ = in[i++];
        } else if (in[i] == in[i + 1]) {
            std::size_t run = 2;
            while (run < 128 && i + run < n && in[i + run] == in[i]) ++run;
            *at++ = static_cast<char>(257 - run);
            *at++ = in[i];
            i += run;
        } else {
            // Bytes join the copy run while each differs from the next; the last byte of the input
            // joins it too.
            std::size_t count = 1;
            while (count < 128 && i + count < n && (i + count == n - 1 || in[i + count] != in[i + count + 1]))
                ++count;
            *at++ = static_cast<char>(count - 1);
            for (std::size_t k = 0; k < count; ++k) *at++ = in[i + k];
            i += count;
        }
    }
    *at++ = static_cast<char>(128);
    out.resize(static_cast<std::size_t>(at - start));
}

}  // namespace pdf
