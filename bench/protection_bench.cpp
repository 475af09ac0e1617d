// The two primitives of PDF protection on their own: RC4 over a stream of a page's size and over
// a megabyte (a new key each time, as each object has its own), and MD5 over the short inputs the
// key derivation digests and over a megabyte.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "pdf/core/md5.h"
#include "pdf/core/rc4.h"

namespace {

std::string Random(std::size_t n) {
    std::mt19937 g(7);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(g());
    return s;
}

void BM_Rc4(benchmark::State& state) {
    const std::string data = Random(static_cast<std::size_t>(state.range(0)));
    std::string key = Random(16), out;
    pdf::Rc4 rc4;
    for (auto _ : state) {
        ++key[0];  // a new key: the schedule is paid every time
        rc4.apply(key, data, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_Md5(benchmark::State& state) {
    const std::string data = Random(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(pdf::Md5(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

BENCHMARK(BM_Rc4)->Arg(10000)->Arg(1 << 20);
BENCHMARK(BM_Md5)->Arg(21)->Arg(10000)->Arg(1 << 20);

}  // namespace
