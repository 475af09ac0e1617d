// The deflate encoder against zlib's compress2 on the same data: our levels 0, 2 and 5 against
// zlib's 4, 6 and 9 (our level table is zlib's configuration for its levels 4 to 9). The data:
// text like a page's content (the generator of inflate_bench), the fonts of fonts-dejavu-core
// one after the other, and raw RGB samples of a smooth picture with noise; 1 KB to 8 MB of each.
//
// Each run reports the time, the compressed size (out_KB) and, for ours, the size against
// zlib's at the matching level (x_zlib_size). The time against zlib's is read from the two lines
// of the same data and level.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "content_like.h"
#include "pdf/core/deflate.h"

namespace {

// Every font of fonts-dejavu-core in name order, as one run of bytes.
std::string Fonts() {
    const std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".ttf") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::string all;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        all.append(std::istreambuf_iterator<char>(in), {});
    }
    return all;
}

// A picture 1024 samples wide: soft gradients and waves, with a little noise in every sample.
std::string RawRgb(std::size_t size) {
    std::mt19937 g(5);
    std::string s(size, '\0');
    const std::size_t width = 1024;
    for (std::size_t i = 0; i < size / 3; ++i) {
        const double x = static_cast<double>(i % width), y = static_cast<double>(i / width);
        const double v[3] = {128 + 100 * std::sin(x / 90 + y / 150), 96 + x / 12 + 40 * std::cos(y / 70),
                             160 - y / 40 + 30 * std::sin((x + y) / 45)};
        for (int c = 0; c < 3; ++c) {
            const double noisy = v[c] + static_cast<double>(g() % 7) - 3;
            s[3 * i + static_cast<std::size_t>(c)] = static_cast<char>(std::clamp(noisy, 0.0, 255.0));
        }
    }
    return s;
}

const char* const kindNames[] = {"content", "fonts", "rgb"};
constexpr std::size_t sizes[] = {1u << 10, 64u << 10, 1u << 20, 8u << 20};

const std::string& Input(int kind, int sizeIndex) {
    static std::map<std::pair<int, int>, std::string> inputs;
    std::string& in = inputs[{kind, sizeIndex}];
    if (in.empty()) {
        const std::size_t size = sizes[sizeIndex];
        if (kind == 0) in = ContentLike(size);
        if (kind == 1) in = Fonts().substr(0, size);
        if (kind == 2) in = RawRgb(size);
    }
    return in;
}

std::string Zlib(const std::string& in, int level) {
    uLongf size = compressBound(static_cast<uLong>(in.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
              static_cast<uLong>(in.size()), level);
    out.resize(size);
    return out;
}

void Label(benchmark::State& state, const std::string& in, int level) {
    state.SetLabel(std::string(kindNames[state.range(0)]) + " " + std::to_string(in.size() >> 10) +
                   " KB, level " + std::to_string(level));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void BM_Deflater(benchmark::State& state) {
    const std::string& in = Input(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int level = static_cast<int>(state.range(2));
    if (in.size() < sizes[state.range(1)]) {
        state.SkipWithError("not that much data");
        return;
    }
    pdf::Deflater deflater;
    std::string out;
    for (auto _ : state) {
        deflater.encode(in, out, level);
        benchmark::DoNotOptimize(out.data());
    }
    const std::string z = Zlib(in, level + 4);
    Label(state, in, level);
    state.counters["out_KB"] = static_cast<double>(out.size()) / 1024;
    state.counters["x_zlib_size"] = static_cast<double>(out.size()) / static_cast<double>(z.size());
}

void BM_ZlibCompress2(benchmark::State& state) {
    const std::string& in = Input(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int level = static_cast<int>(state.range(2)) + 4;
    if (in.size() < sizes[state.range(1)]) {
        state.SkipWithError("not that much data");
        return;
    }
    std::string out(compressBound(static_cast<uLong>(in.size())), '\0');
    uLongf size = 0;
    for (auto _ : state) {
        size = static_cast<uLongf>(out.size());
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
                  static_cast<uLong>(in.size()), level);
        benchmark::DoNotOptimize(out.data());
    }
    Label(state, in, level);
    state.counters["out_KB"] = static_cast<double>(size) / 1024;
}

// Data kind, size, and our level (zlib's is 4 more).
void Arguments(benchmark::internal::Benchmark* b) {
    for (int kind = 0; kind < 3; ++kind)
        for (int size = 0; size < 4; ++size)
            for (int level : {0, 2, 5}) b->Args({kind, size, level});
}

BENCHMARK(BM_Deflater)->Apply(Arguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCompress2)->Apply(Arguments)->Unit(benchmark::kMillisecond);

}  // namespace
