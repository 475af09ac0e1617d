// The deflate encoder against zlib's compress2 on the same bytes, at every level: our level L
// against zlib's L + 4 (our level table holds zlib's parameters of its levels 4 to 9). The inputs,
// 1 KB, 64 KB and 1 MB of each (a file shorter than that whole):
//   - page content: text like a page's content stream (the generator of inflate_bench);
//   - Italian text: the Italian manual pages of manpages-it (not its links to them), decompressed,
//     in the package's order;
//   - a picture: the raw RGB samples of ImageMagick's built-in wizard (480 x 640);
//   - a noisy picture: raw RGB samples of soft gradients with a little noise in every sample;
//   - a TrueType font: DejaVuSans.ttf of fonts-dejavu-core.
//
// And the page content of the prints: the content stream of every page of the ordinary CU print of
// 20 full certificates (221 pages, 1.0 MB), each page deflated as a stream of its own, as the
// writer deflates it, the sizes and times summed over the pages.
//
// Every iteration encodes with both, one after the other, and each is timed by its own thread's
// CPU clock: the time column is ours, x_zlib_time ours against zlib's on the same iterations (so
// that a machine shared with other work slows both alike), x_zlib_size our size against zlib's.
// Every output is inflated once by zlib and compared with its input.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content_like.h"
#include "pdf/core/deflate.h"
#include "run_program.h"
#include "stampa_cu.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The Italian manual pages that manpages-it installs, in the order of its file list.
std::string ItalianText() {
    std::ifstream list("/var/lib/dpkg/info/manpages-it.list");
    std::string all, path;
    while (std::getline(list, path)) {
        if (path.size() < 3 || path.compare(path.size() - 3, 3, ".gz") != 0 ||
            std::filesystem::is_symlink(path))
            continue;
        gzFile f = gzopen(path.c_str(), "rb");
        if (f == nullptr) continue;
        char chunk[65536];
        for (int got; (got = gzread(f, chunk, sizeof chunk)) > 0;)
            all.append(chunk, static_cast<std::size_t>(got));
        gzclose(f);
    }
    return all;
}

// What a command writes on its standard output.
std::string Output(const char* command) {
    std::string out;
    if (FILE* p = popen(command, "r")) {
        char chunk[65536];
        for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, p)) > 0;) out.append(chunk, got);
        pclose(p);
    }
    return out;
}

std::string File(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A picture 1024 samples wide: soft gradients and waves, with a little noise in every sample.
std::string NoisyRgb(std::size_t size) {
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

struct Kind {
    const char* name;
    const char* missing;  // what to install when the input cannot be had
    std::string (*make)();
};
const Kind kinds[] = {
    {"page content", "", [] { return ContentLike(1u << 20); }},
    {"Italian text", "manpages-it", ItalianText},
    {"picture", "imagemagick", [] { return Output("convert wizard: -depth 8 rgb:- 2>/dev/null"); }},
    {"noisy picture", "", [] { return NoisyRgb(1u << 20); }},
    {"TrueType font", "fonts-dejavu-core",
     [] { return File("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); }},
};
constexpr std::size_t sizes[] = {1u << 10, 64u << 10, 1u << 20};

const std::string& Input(int kind) {
    static std::map<int, std::string> inputs;
    auto [at, added] = inputs.try_emplace(kind);
    if (added) at->second = kinds[kind].make();
    return at->second;
}

// Whether zlib inflates z to in.
bool ZlibGivesBack(const std::string& z, const std::string& in) {
    std::string back(in.size(), '\0');
    uLongf backSize = static_cast<uLongf>(back.size());
    return uncompress(reinterpret_cast<Bytef*>(back.data()), &backSize,
                      reinterpret_cast<const Bytef*>(z.data()), static_cast<uLong>(z.size())) == Z_OK &&
           backSize == in.size() && back == in;
}

void BM_DeflaterAgainstZlib(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(2));
    const std::string& all = Input(kind);
    if (all.size() < sizes[0]) {
        state.SkipWithError((std::string("no input: install ") + kinds[kind].missing).c_str());
        return;
    }
    const std::string in = all.substr(0, sizes[state.range(1)]);
    pdf::Deflater deflater;
    std::string ours, theirs(compressBound(static_cast<uLong>(in.size())), '\0');
    uLongf theirSize = 0;
    double ourTime = 0, theirTime = 0;
    for (auto _ : state) {
        double t = CpuSeconds();
        deflater.encode(in, ours, level);
        const double mine = CpuSeconds() - t;
        benchmark::DoNotOptimize(ours.data());
        t = CpuSeconds();
        theirSize = static_cast<uLongf>(theirs.size());
        compress2(reinterpret_cast<Bytef*>(theirs.data()), &theirSize,
                  reinterpret_cast<const Bytef*>(in.data()), static_cast<uLong>(in.size()), level + 4);
        theirTime += CpuSeconds() - t;
        benchmark::DoNotOptimize(theirs.data());
        ourTime += mine;
        state.SetIterationTime(mine);
    }
    if (!ZlibGivesBack(ours, in)) {
        state.SkipWithError("zlib does not inflate our output to the input");
        return;
    }
    state.SetLabel(std::string(kinds[kind].name) + ", " + std::to_string(in.size() >> 10) + " KB, level " +
                   std::to_string(level) + " against zlib's " + std::to_string(level + 4));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
    state.counters["out_KB"] = static_cast<double>(ours.size()) / 1024;
    state.counters["x_zlib_size"] = static_cast<double>(ours.size()) / static_cast<double>(theirSize);
    state.counters["x_zlib_time"] = ourTime / theirTime;
}

// The content streams of the pages of the ordinary print of 20 certificates, as qpdf finds them.
const std::vector<std::string>& PrintPages() {
    static const std::vector<std::string> pages = [] {
        stampa_cu::World w;
        stampa_cu::Prepare(w, 20);
        const std::string file = stampa_cu::PrintOrdinary(w).string();
        std::vector<std::string> streams;
        std::istringstream lines(pdf_test::RunProgram({"qpdf", "--show-pages", file}).output);
        bool content = false;
        for (std::string line; std::getline(lines, line);) {
            int object = 0;
            if (line.find("content:") != std::string::npos) {
                content = true;
            } else if (content && std::sscanf(line.c_str(), " %d 0 R", &object) == 1) {
                streams.push_back(
                    pdf_test::RunProgram(
                        {"qpdf", "--show-object=" + std::to_string(object), "--raw-stream-data", file}, false)
                        .output);
            } else {
                content = false;
            }
        }
        return streams;
    }();
    return pages;
}

void BM_PrintPagesAgainstZlib(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::vector<std::string>& pages = PrintPages();
    std::size_t bytes = 0;
    for (const std::string& p : pages) bytes += p.size();
    if (pages.size() != 221) {
        state.SkipWithError("the print did not give its 221 pages (qpdf missing?)");
        return;
    }
    pdf::Deflater deflater;
    std::string ours, theirs;
    std::size_t ourSize = 0, theirSize = 0;
    double ourTime = 0, theirTime = 0;
    for (auto _ : state) {
        ourSize = theirSize = 0;
        double mine = 0;
        for (const std::string& in : pages) {
            double t = CpuSeconds();
            deflater.encode(in, ours, level);
            mine += CpuSeconds() - t;
            benchmark::DoNotOptimize(ours.data());
            ourSize += ours.size();
            theirs.resize(compressBound(static_cast<uLong>(in.size())));
            uLongf size = static_cast<uLongf>(theirs.size());
            t = CpuSeconds();
            compress2(reinterpret_cast<Bytef*>(theirs.data()), &size,
                      reinterpret_cast<const Bytef*>(in.data()), static_cast<uLong>(in.size()), level + 4);
            theirTime += CpuSeconds() - t;
            benchmark::DoNotOptimize(theirs.data());
            theirSize += size;
        }
        ourTime += mine;
        state.SetIterationTime(mine);
    }
    for (const std::string& in : pages) {
        deflater.encode(in, ours, level);
        if (!ZlibGivesBack(ours, in)) {
            state.SkipWithError("zlib does not inflate our output to the input");
            return;
        }
    }
    state.SetLabel("print pages, " + std::to_string(bytes >> 10) + " KB, level " + std::to_string(level) +
                   " against zlib's " + std::to_string(level + 4));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["out_KB"] = static_cast<double>(ourSize) / 1024;
    state.counters["x_zlib_size"] = static_cast<double>(ourSize) / static_cast<double>(theirSize);
    state.counters["x_zlib_time"] = ourTime / theirTime;
}

BENCHMARK(BM_PrintPagesAgainstZlib)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Kind of input, size, and our level.
void Arguments(benchmark::internal::Benchmark* b) {
    for (int kind = 0; kind < static_cast<int>(std::size(kinds)); ++kind)
        for (int size = 0; size < static_cast<int>(std::size(sizes)); ++size)
            for (int level = 0; level <= 5; ++level) b->Args({kind, size, level});
}

BENCHMARK(BM_DeflaterAgainstZlib)->Apply(Arguments)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
