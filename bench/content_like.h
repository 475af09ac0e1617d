#pragma once
// Text that compresses like a page's content: operators, names and numbers. The Flate
// benchmarks (inflate_bench, deflate_bench) share it.

#include <random>
#include <string>

inline std::string ContentLike(std::size_t size) {
    std::mt19937 g(11);
    const char* words[] = {"BT ",    "/F1 12 Tf ", "72 712 Td ",        "(Certificazione Unica) Tj ",
                           "ET\n",   "0 0 1 rg ",  "q 1 0 0 1 0 0 cm ", "Q\n",
                           "re f\n", "0.5 w "};
    std::string s;
    while (s.size() < size) {
        s += words[g() % 10];
        if (g() % 5 == 0) s += std::to_string(g() % 100000) + " ";
    }
    s.resize(size);
    return s;
}
