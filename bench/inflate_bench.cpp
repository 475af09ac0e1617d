// The Flate decoder against zlib's inflate on the same compressed data, for each kind of block.
// Both decode raw deflate data; zlib is given an output buffer of the exact size (its best case),
// the decoder the guess that the reader makes (four times the input).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <string>

#include "content_like.h"
#include "pdf/core/filter_flate.h"
#include "pdf/core/inflate.h"

namespace {

// Measures how fast the same data is decompressed by the pdf decoders and by zlib, in four block
// kinds. Deflate builds the compressed forms and InputOf keeps them, so each benchmark fetches its
// input before its timed loop and compression is not measured there. Two benchmarks read the raw
// stream and two the zlib-wrapped one. The kind number from the benchmark's range picks both the
// input and its label, so the tables must stay in the same order.
std::string Deflate(const std::string& data, int level, int strategy, int windowBits = -15) {
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, windowBits, 8, strategy);
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct Input {
    std::string plain, raw, wrapped;
};

// 0 stored, 1 fixed codes, 2 dynamic codes (level 6), 3 dynamic codes (level 1).
const Input& InputOf(int kind) {
    // Filled on the first request for a kind and kept until exit, so later benchmarks of that kind
    // decode the very same bytes. The index is not checked: kind must be 0 to 3.
    static Input inputs[4];
    Input& in = inputs[kind];
    if (in.plain.empty()) {
        in.plain = ContentLike(8u << 20);
        // Read by column with the strategies below: kind 1 takes level 6 with Z_FIXED, which rules
        // out dynamic codes, while level 0 in kind 0 stores the data uncompressed.
        const int level[] = {0, 6, 6, 1};
        const int strategy[] = {Z_DEFAULT_STRATEGY, Z_FIXED, Z_DEFAULT_STRATEGY, Z_DEFAULT_STRATEGY};
        in.raw = Deflate(in.plain, level[kind], strategy[kind]);
        // Positive window bits add the zlib header and the Adler-32 trailer; the default -15
        // leaves both out.
        in.wrapped = Deflate(in.plain, level[kind], strategy[kind], 15);
    }
    return in;
}

const char* const kindNames[] = {"stored", "fixed", "dynamic6", "dynamic1"};

void BM_Inflater(benchmark::State& state) {
    const Input& in = InputOf(static_cast<int>(state.range(0)));
    pdf::Inflater inflater;
    std::string out;
    for (auto _ : state) {
        // The decoder and the output string outlive the iterations, so whatever capacity the
        // string keeps is there for the next pass.
        inflater.inflate(in.raw, out, in.raw.size() * 4);
        benchmark::DoNotOptimize(out.data());
    }
    // Compared after the loop, so the check costs no measured time and sees the last iteration's
    // output.
    if (out != in.plain) state.SkipWithError("wrong output");
    state.SetLabel(kindNames[state.range(0)]);
    // Counts decompressed bytes, which keeps the rates comparable between kinds whose compressed
    // sizes differ.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.plain.size()));
}

void BM_ZlibInflate(benchmark::State& state) {
    const Input& in = InputOf(static_cast<int>(state.range(0)));
    std::string out(in.plain.size(), '\0');
    for (auto _ : state) {
        z_stream z{};
        // Set up and torn down in every iteration, so zlib's state allocation is part of the
        // measured time.
        inflateInit2(&z, -15);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.raw.data()));
        z.avail_in = static_cast<uInt>(in.raw.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        // With Z_FINISH the whole stream must be decoded in this one call; anything short of its
        // end counts as failure.
        if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("zlib failed");
        inflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kindNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.plain.size()));
}

// The zlib-wrapped forms, checksums included: FlateDecode and zlib's uncompress.
void BM_FlateDecode(benchmark::State& state) {
    const Input& in = InputOf(static_cast<int>(state.range(0)));
    std::string out, problem;
    for (auto _ : state) {
        pdf::FlateDecode(in.wrapped, out, problem);
        benchmark::DoNotOptimize(out.data());
    }
    if (out != in.plain) state.SkipWithError("wrong output");
    state.SetLabel(kindNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.plain.size()));
}

void BM_ZlibUncompress(benchmark::State& state) {
    const Input& in = InputOf(static_cast<int>(state.range(0)));
    std::string out(in.plain.size(), '\0');
    for (auto _ : state) {
        // Set again on each pass because uncompress takes the capacity here and overwrites it with
        // the decoded length.
        uLongf size = static_cast<uLongf>(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(in.wrapped.data()),
                       static_cast<uLong>(in.wrapped.size())) != Z_OK)
            state.SkipWithError("zlib failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kindNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.plain.size()));
}

// Both ends are included: the kinds run are 0, 1, 2 and 3.
BENCHMARK(BM_Inflater)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlateDecode)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibUncompress)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
