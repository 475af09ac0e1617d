// Writes raw deflate streams made by zlib into the folder given, as the seeds of fuzz_inflate:
// stored, fixed-code and dynamic-code blocks of text like a page's content, of a few sizes.

#include <zlib.h>

#include <fstream>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::mt19937 g(1);
    const char* words[] = {"BT ",  "/F1 12 Tf ", "72 712 Td ", "(Certificazione) Tj ",
                           "ET\n", "0 0 1 rg ",  "re f\n"};
    int n = 0;
    for (std::size_t size : {0, 1, 40, 300, 3000}) {
        std::string text;
        while (text.size() < size) text += words[g() % 7];
        text.resize(size);
        for (int level : {0, 1, 9}) {
            for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY}) {
                z_stream z{};
                deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy);
                std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 16, '\0');
                z.next_in = reinterpret_cast<Bytef*>(text.data());
                z.avail_in = static_cast<uInt>(text.size());
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = static_cast<uInt>(out.size());
                deflate(&z, Z_FINISH);
                out.resize(z.total_out);
                deflateEnd(&z);
                std::ofstream(std::string(argv[1]) + "/deflate-" + std::to_string(n++), std::ios::binary)
                    << out;
            }
        }
    }
    return 0;
}
