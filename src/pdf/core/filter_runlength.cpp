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

}  // namespace pdf
