// Raster files of 4000 x 3000 pixels drawn into a document: a 24-bit BMP, an 8-bit BMP, an 8-bit
// run-length BMP, a run-length TGA and a GIF (and the 24-bit BMP once more with the image streams
// deflated); and pictures of more than 64 MiB of samples: an A4 page scanned at 600 dpi (4960 x
// 7016) as a 24-bit BMP, a TGA and a run-length TGA, a 24-bit BMP of 4730 x 4730, an 8-bit
// run-length BMP of 8200 x 8200, a GIF of 10000 x 7000 and a PNG of 8000 x 6000 (and the scan's
// BMP and TGA once more with the image streams deflated, and the TGA in two files drawn one after the
// other). Reported per file:
// - cpu_ms: the processor time of one load, DrawImage (the file read, decoded and written as an
//   image object), in a process that has loaded nothing before;
// - pillow_ms: Pillow's decode of the same file (Image.open and load, by the system's python3, as
//   the tests run their judges), the first load of its process likewise, and x_pillow, the ratio
//   of the two (the aim: no slower than Pillow); pillow_again_ms, a later load of the same
//   process, in memory it had used before;
// - the time of the whole document, the file's size, the decoded raster's size and the peak
//   memory that the drawing added to its process, with the ratio of the two, x_raster (the aim: at
//   most twice the raster).
// Each file is made in a child process and drawn in others, so that each peak is the drawing's
// own; each figure is the least of five runs, the machine being shared.
//
// BM_AgainstPillow sets the TGA and 24-bit BMP decoders against Pillow's decode, in processor
// time; BM_FreshProcess sets DrawImage in a process started for it against Pillow's open and load
// in a Python process started for it, by the processor time of each, taking turns in one run (the
// aim: no slower than Pillow); BM_AsACallerWaits sets DrawImage against Pillow as their callers
// wait for them, by the wall clock, each in a warm process, taking turns in one run (the aim
// likewise). Both take the TGA, run-length TGA and 24-bit BMP files of the picture, and the GIF,
// 8-bit run-length BMP, PNG and JPEG files that Pillow (and ImageMagick) make of it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "misure.h"
#include "pdf/core/Marlpen.h"
#include "pdf/graphics/images/raster.h"
#include "platform/files.h"
#include "platform/services.h"
#include "radice_bench.h"
#include "run_program.h"

namespace {

constexpr int width = 4000, height = 3000;

struct World {
    explicit World(std::filesystem::path r) : root(std::move(r)), files(root), programs(files) {
        std::filesystem::create_directories(root / "c");
    }
    platform::Services host() { return {files, programs, clock, random}; }
    std::filesystem::path root;
    platform::FileSystem files;
    platform::HostPrograms programs;
    platform::HostClock clock;
    platform::HostRandom random;
};

void Le(std::string& out, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

// A picture with runs and detail: bands of 16 pixels, a gradient and a little noise.
std::uint8_t Index(int x, int y) {
    return static_cast<std::uint8_t>((x / 16 + y / 16) % 256);
}
std::array<std::uint8_t, 3> Colour(int x, int y, std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    const std::uint8_t n = (seed >> 24) % 4 == 0 ? static_cast<std::uint8_t>(seed >> 16 & 7) : 0;
    return {static_cast<std::uint8_t>(x * 255 / width + n), static_cast<std::uint8_t>(y * 255 / height),
            static_cast<std::uint8_t>(Index(x, y) + n)};
}

std::string BitmapHeader(int bits, int compression, std::uint32_t pixelBytes, int colours) {
    std::string h = "BM";
    const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(colours);
    Le(h, offset + pixelBytes, 4);
    Le(h, 0, 4);
    Le(h, offset, 4);
    Le(h, 40, 4);
    Le(h, width, 4);
    Le(h, height, 4);
    Le(h, 1, 2);
    Le(h, static_cast<std::uint32_t>(bits), 2);
    Le(h, static_cast<std::uint32_t>(compression), 4);
    Le(h, pixelBytes, 4);
    for (int i = 0; i < 4; ++i) Le(h, 0, 4);
    for (int i = 0; i < colours; ++i) Le(h, static_cast<std::uint32_t>(i * 0x010203) & 0xFFFFFF, 4);
    return h;
}

std::string Bmp24() {
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(3 * width * height));
    std::uint32_t seed = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto c = Colour(x, height - 1 - y, seed);
            pixels += {static_cast<char>(c[2]), static_cast<char>(c[1]), static_cast<char>(c[0])};
        }
    return BitmapHeader(24, 0, static_cast<std::uint32_t>(pixels.size()), 0) + pixels;
}

std::string BmpRle8() {
    std::string data;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width;) {
            const std::uint8_t v = Index(x, y);
            int n = 1;
            while (x + n < width && n < 255 && Index(x + n, y) == v) ++n;
            data += static_cast<char>(n);
            data += static_cast<char>(v);
            x += n;
        }
        data += std::string("\0\0", 2);
    }
    data += std::string("\0\1", 2);
    return BitmapHeader(8, 1, static_cast<std::uint32_t>(data.size()), 256) + data;
}

std::string TgaRle() {
    std::string t;
    Le(t, 0, 1);
    Le(t, 0, 1);
    Le(t, 10, 1);
    Le(t, 0, 4);
    Le(t, 0, 1);
    Le(t, 0, 4);
    Le(t, width, 2);
    Le(t, height, 2);
    Le(t, 24, 1);
    Le(t, 0, 1);
    std::uint32_t seed = 1;
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::array<std::uint8_t, 3>> row;
        for (int x = 0; x < width; ++x) row.push_back(Colour(x, y, seed));
        for (int x = 0; x < width;) {
            int n = 1;
            while (x + n < width && n < 128 &&
                   row[static_cast<std::size_t>(x + n)] == row[static_cast<std::size_t>(x)])
                ++n;
            if (n > 1) {  // a run packet
                t += static_cast<char>(127 + n);
                const auto& c = row[static_cast<std::size_t>(x)];
                t += {static_cast<char>(c[2]), static_cast<char>(c[1]), static_cast<char>(c[0])};
                x += n;
                continue;
            }
            int raw = 1;  // a raw packet up to the next run
            while (x + raw < width && raw < 128 &&
                   !(x + raw + 1 < width &&
                     row[static_cast<std::size_t>(x + raw)] == row[static_cast<std::size_t>(x + raw + 1)]))
                ++raw;
            t += static_cast<char>(raw - 1);
            for (int k = 0; k < raw; ++k) {
                const auto& c = row[static_cast<std::size_t>(x + k)];
                t += {static_cast<char>(c[2]), static_cast<char>(c[1]), static_cast<char>(c[0])};
            }
            x += raw;
        }
    }
    return t;
}

// A plain GIF LZW encoder with a direct table of (code, index) -> code, clearing when full.
std::string Gif() {
    std::string g = "GIF89a";
    Le(g, width, 2);
    Le(g, height, 2);
    Le(g, 0xF7, 1);  // a global table of 256 entries
    Le(g, 0, 2);
    for (int i = 0; i < 256; ++i) Le(g, static_cast<std::uint32_t>(i * 0x030507) & 0xFFFFFF, 3);
    g += ',';
    Le(g, 0, 4);
    Le(g, width, 2);
    Le(g, height, 2);
    Le(g, 0, 1);
    Le(g, 8, 1);  // the minimum code size
    std::string codes;
    std::uint32_t bits = 0;
    int held = 0, codeWidth = 9, next = 258;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << held;
        held += codeWidth;
        for (; held >= 8; held -= 8, bits >>= 8) codes += static_cast<char>(bits & 0xFF);
    };
    std::vector<std::int16_t> table(4096 * 256, -1);
    put(256);
    int current = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int k = Index(x, y);
            if (current < 0) {
                current = k;
                continue;
            }
            std::int16_t& slot = table[static_cast<std::size_t>(current) * 256 + static_cast<std::size_t>(k)];
            if (slot >= 0) {
                current = slot;
                continue;
            }
            put(current);
            slot = static_cast<std::int16_t>(next++);
            if (next > (1 << codeWidth) && codeWidth < 12) ++codeWidth;
            if (next == 4096) {
                put(256);
                std::fill(table.begin(), table.end(), std::int16_t{-1});
                codeWidth = 9;
                next = 258;
            }
            current = k;
        }
    put(current);
    put(257);
    if (held > 0) codes += static_cast<char>(bits & 0xFF);
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
        g += static_cast<char>(n);
        g.append(codes, at, n);
    }
    g += '\0';
    g += ';';
    return g;
}

// An 8-bit bitmap of the bands, uncompressed: rows of 4000 bytes need no padding.
std::string Bmp8() {
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) pixels += static_cast<char>(Index(x, y));
    return BitmapHeader(8, 0, static_cast<std::uint32_t>(pixels.size()), 256) + pixels;
}

struct Report {
    double cpuSeconds = 0, seconds = 0;  // of the load; of the whole document
    long long fileBytes = 0, documentBytes = 0;
    long peakKb = 0, baseKb = 0;
    int error = 0;
};

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The processor time of this process and of every thread it runs.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Pillow's decode of the file: the processor time of each of `loads` loads in one process, each
// reading the file afresh. Pillow is handed the open file rather than its name, so that it reads
// and decodes the pixels, as a load of ours does, instead of mapping an uncompressed file into
// memory and reading nothing until its pixels are used.
constexpr const char* pillowLoad = R"(
import sys, time
from PIL import Image
for _ in range(int(sys.argv[2])):
    t = time.process_time()
    with open(sys.argv[1], 'rb') as f, Image.open(f) as im:
        im.load()
    print(time.process_time() - t)
)";

struct PillowTimes {
    double first = -1;  // the first load of a process, as ours are measured
    double again = -1;  // a later load, in memory the process had already used
};

// The least of each over `processes` processes of `loads` loads.
PillowTimes PillowSeconds(const std::filesystem::path& file, int processes, int loads) {
    PillowTimes best;
    for (int p = 0; p < processes; ++p) {
        const pdf_test::ProgramResult r = pdf_test::RunProgram(
            {"/usr/bin/python3", "-c", pillowLoad, file.string(), std::to_string(loads)});
        if (r.exitCode != 0) return {};
        std::istringstream in(r.output);
        double t = 0;
        for (int k = 0; k < loads && in >> t; ++k) {
            double& kept = k == 0 ? best.first : best.again;
            if (kept < 0 || t < kept) kept = t;
        }
    }
    return best;
}

constexpr int runs = 5;

// The pictures of more than 64 MiB of samples, made by Pillow (and ImageMagick) as the tests make
// them (tests/pdf/graphics/images/large_fixtures.py): 16 x 16 blocks of colours.
struct LargeFile {
    const char* name;
    const char* kind;  // of large_fixtures.py; "bmp8rle": its indexes turned by ImageMagick
    int width, height, bytesPerPixel;
};
const LargeFile largeFiles[] = {
    {"c:\\a4scan.bmp", "bmp", 4960, 7016, 3},   {"c:\\a4scan.tga", "tga", 4960, 7016, 3},
    {"c:\\a4rle.tga", "tgarle", 4960, 7016, 3}, {"c:\\square.bmp", "bmp", 4730, 4730, 3},
    {"c:\\rle8.bmp", "bmp8rle", 8200, 8200, 1}, {"c:\\wide.gif", "gif", 10000, 7000, 1},
    {"c:\\large.png", "png", 8000, 6000, 3},
};
constexpr int smallKinds = 5;

// Makes the large file at the host path; its size, or -1.
long long MakeLarge(const LargeFile& f, const std::filesystem::path& host) {
    const std::string fixtures = CU770_SOURCE_DIR "/tests/pdf/graphics/images/large_fixtures.py";
    const std::string w = std::to_string(f.width), h = std::to_string(f.height);
    const bool turned = std::string(f.kind) == "bmp8rle";
    const std::string made = turned ? host.string() + ".png" : host.string();
    if (pdf_test::RunProgram(
            {"/usr/bin/python3", fixtures, "make", turned ? "palette.png" : f.kind, made, w, h})
            .exitCode != 0)
        return -1;
    if (turned &&
        pdf_test::RunProgram({"/usr/bin/convert", made, "-compress", "RLE", "BMP3:" + host.string()})
                .exitCode != 0)
        return -1;
    std::error_code e;
    const auto size = std::filesystem::file_size(host, e);
    return e ? -1 : static_cast<long long>(size);
}

void BM_DrawImage(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int compression = static_cast<int>(state.range(1));
    // Drawn from two files of the same bytes: two images, the second after the first is written.
    const bool twice = state.range(2) == 2;
    const char* const names[] = {"c:\\photo24.bmp", "c:\\bands8.bmp", "c:\\bandsrle8.bmp", "c:\\photo.tga",
                                 "c:\\bands.gif"};
    const LargeFile* large = kind >= smallKinds ? &largeFiles[kind - smallKinds] : nullptr;
    const double rasterBytes = large ? 1.0 * large->bytesPerPixel * large->width * large->height
                               : kind == 0 || kind == 3 ? 3.0 * width * height
                                                        : 1.0 * width * height;
    RadiceTemporanea radice;
    const std::string name = large ? large->name : names[kind];
    Report made;
    const bool written = misure::InAChild(
        [&] {
            World w(radice.path());
            Report r;
            std::filesystem::path host;
            if (const platform::FileError e = w.files.map(name, host))
                throw std::runtime_error(e.description);
            if (large) {
                r.fileBytes = MakeLarge(*large, host);
                if (twice)
                    std::filesystem::copy_file(host, host.string() + ".twin" + host.extension().string());
                return r;
            }
            const std::string bytes = kind == 0   ? Bmp24()
                                      : kind == 1 ? Bmp8()
                                      : kind == 2 ? BmpRle8()
                                      : kind == 3 ? TgaRle()
                                                  : Gif();
            r.fileBytes = static_cast<long long>(bytes.size());
            std::ofstream(host, std::ios::binary) << bytes;
            if (twice)
                std::ofstream(host.string() + ".twin" + host.extension().string(), std::ios::binary) << bytes;
            return r;
        },
        made);
    if (!written || made.fileBytes < 0) state.SkipWithError("the file could not be made");
    Report best;
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            Report r;
            const bool ok = misure::InAChild(
                [&] {
                    World w(radice.path());
                    // The document of the run before is no part of this one's work.
                    std::filesystem::path document;
                    if (const platform::FileError e = w.files.map("c:\\images.pdf", document))
                        throw std::runtime_error(e.description);
                    std::filesystem::remove(document);
                    Report mine;
                    mine.baseKb = PeakKb();
                    const auto t = std::chrono::steady_clock::now();
                    {
                        Marlpen pdf(w.host());
                        pdf.SetCompression(0, compression, 0);
                        pdf.BeginDoc("c:\\images.pdf");
                        pdf.BeginPage();
                        const double cpu = CpuSeconds();
                        pdf.DrawImage(name, 0, 0, 500, 0);
                        mine.cpuSeconds = CpuSeconds() - cpu;
                        if (twice)
                            pdf.DrawImage(name + ".twin." + name.substr(name.rfind('.') + 1), 0, 0, 500, 0);
                        mine.error = pdf.ErrNumber();
                        pdf.EndDoc();
                        mine.documentBytes = pdf.FileSize();
                    }
                    mine.seconds = misure::Since(t);
                    mine.peakKb = PeakKb();
                    return mine;
                },
                r);
            if (!ok) state.SkipWithError("the child failed");
            if (run == 0 || r.cpuSeconds < best.cpuSeconds) best.cpuSeconds = r.cpuSeconds;
            if (run == 0 || r.seconds < best.seconds) best.seconds = r.seconds;
            if (run == 0 || r.peakKb - r.baseKb > best.peakKb - best.baseKb) {
                best.peakKb = r.peakKb;
                best.baseKb = r.baseKb;
            }
            best.documentBytes = r.documentBytes;
            best.error = r.error;
        }
        state.SetIterationTime(best.seconds);
    }
    if (best.error != 0)
        state.SkipWithError(("the writer recorded error " + std::to_string(best.error)).c_str());
    std::filesystem::path host;
    if (const platform::FileError e = World(radice.path()).files.map(name, host))
        throw std::runtime_error(e.description);
    const PillowTimes pillow = PillowSeconds(host, runs, 3);
    if (pillow.first <= 0 || pillow.again <= 0) state.SkipWithError("Pillow did not load the file");
    state.counters["cpu_ms"] = best.cpuSeconds * 1e3;
    state.counters["pillow_ms"] = pillow.first * 1e3;
    state.counters["x_pillow"] = best.cpuSeconds / pillow.first;
    state.counters["pillow_again_ms"] = pillow.again * 1e3;
    state.counters["file_MB"] = static_cast<double>(made.fileBytes) / 1e6;
    state.counters["pdf_MB"] = static_cast<double>(best.documentBytes) / 1e6;
    state.counters["raster_MB"] = rasterBytes / 1e6;
    state.counters["added_MB"] = static_cast<double>(best.peakKb - best.baseKb) * 1024 / 1e6;
    state.counters["x_raster"] = static_cast<double>(best.peakKb - best.baseKb) * 1024 / rasterBytes;
}

// ---- The TGA and 24-bit BMP loaders against Pillow, from small pictures to large

// The picture's colours at (x, y) of a w x h picture: Colour's bands, gradient and noise, spread
// over the picture's own size.
std::array<std::uint8_t, 3> ColourOf(int x, int y, int w, int h, std::uint32_t& seed) {
    return Colour(x * width / w, y * height / h, seed);
}

// A w x h file: 0 an uncompressed TGA (rows bottom first), 1 a run-length TGA (runs of equal
// pixels as run packets, the rest as raw packets, no packet across a row), 2 a 24-bit BMP (rows
// bottom first, padded to whole words).
std::string Picture(int kind, int w, int h) {
    std::uint32_t seed = 1;
    std::string f;
    if (kind == 2) {
        const int stride = (3 * w + 3) / 4 * 4;
        f = "BM";
        const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride) * static_cast<std::uint32_t>(h);
        Le(f, 54 + pixelBytes, 4);
        Le(f, 0, 4);
        Le(f, 54, 4);
        Le(f, 40, 4);
        Le(f, static_cast<std::uint32_t>(w), 4);
        Le(f, static_cast<std::uint32_t>(h), 4);
        Le(f, 1, 2);
        Le(f, 24, 2);
        Le(f, 0, 4);
        Le(f, pixelBytes, 4);
        for (int i = 0; i < 4; ++i) Le(f, 0, 4);
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) {
                const auto c = ColourOf(x, y, w, h, seed);
                f += {static_cast<char>(c[2]), static_cast<char>(c[1]), static_cast<char>(c[0])};
            }
            f.append(static_cast<std::size_t>(stride - 3 * w), '\0');
        }
        return f;
    }
    for (const int v : {0, 0, kind == 0 ? 2 : 10}) Le(f, static_cast<std::uint32_t>(v), 1);
    Le(f, 0, 4);
    Le(f, 0, 1);
    Le(f, 0, 4);
    Le(f, static_cast<std::uint32_t>(w), 2);
    Le(f, static_cast<std::uint32_t>(h), 2);
    Le(f, 24, 1);
    Le(f, 0, 1);
    const auto put = [&f](const std::array<std::uint8_t, 3>& c) {
        f += {static_cast<char>(c[2]), static_cast<char>(c[1]), static_cast<char>(c[0])};
    };
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::array<std::uint8_t, 3>> row;
        for (int x = 0; x < w; ++x) row.push_back(ColourOf(x, y, w, h, seed));
        if (kind == 0) {
            for (const auto& c : row) put(c);
            continue;
        }
        const auto at = [&row](int x) { return row[static_cast<std::size_t>(x)]; };
        for (int x = 0; x < w;) {
            int n = 1;
            while (x + n < w && n < 128 && at(x + n) == at(x)) ++n;
            if (n > 1) {
                f += static_cast<char>(127 + n);
                put(at(x));
                x += n;
                continue;
            }
            int raw = 1;
            while (x + raw < w && raw < 128 && !(x + raw + 1 < w && at(x + raw) == at(x + raw + 1))) ++raw;
            f += static_cast<char>(raw - 1);
            for (int k = 0; k < raw; ++k) put(at(x + k));
            x += raw;
        }
    }
    return f;
}

// The picture of the benchmark's kind, width and height (its first three arguments), written in
// the root: its name, host path and bytes, or an empty path (the benchmark skipped) when it
// cannot be made. Kinds 0 TGA, 1 run-length TGA and 2 24-bit BMP are written here; 3 GIF (its
// colours reduced to 256), 4 8-bit run-length BMP (of the same indexes), 5 PNG and 6 JPEG are
// the TGA turned by Pillow (and, for the run-length BMP, by ImageMagick, as the tests make theirs).
struct PictureFile {
    int kind = 0;
    std::string name;
    std::filesystem::path host;
    std::string bytes;
};
constexpr const char* pictureTurned = R"(
import sys
from PIL import Image
source, kind, target = sys.argv[1], sys.argv[2], sys.argv[3]
im = Image.open(source)
if kind == 'gif':
    im.convert('P', palette=Image.ADAPTIVE, colors=256).save(target)
elif kind == 'palette':
    im.convert('P', palette=Image.ADAPTIVE, colors=256).save(target, 'PNG')
elif kind == 'png':
    im.save(target)
else:
    im.save(target, quality=90)
)";
PictureFile WritePicture(benchmark::State& state, const std::filesystem::path& root) {
    static constexpr const char* names[] = {"c:\\picture.tga", "c:\\picture.tga", "c:\\picture.bmp",
                                            "c:\\picture.gif", "c:\\picture.bmp", "c:\\picture.png",
                                            "c:\\picture.jpg"};
    PictureFile f;
    f.kind = static_cast<int>(state.range(0));
    f.name = names[f.kind];
    World world(root);
    if (world.files.map(f.name, f.host)) {
        state.SkipWithError("the picture's file cannot be mapped");
        return {};
    }
    const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
    if (f.kind <= 2) {
        f.bytes = Picture(f.kind, w, h);
        std::ofstream(f.host, std::ios::binary) << f.bytes;
        return f;
    }
    const std::string source = (root / "c" / "source.tga").string();
    std::ofstream(source, std::ios::binary) << Picture(0, w, h);
    const char* const kinds[] = {"gif", "palette", "png", "jpg"};
    const std::string made = f.kind == 4 ? f.host.string() + ".png" : f.host.string();
    bool ok = pdf_test::RunProgram({"/usr/bin/python3", "-c", pictureTurned, source, kinds[f.kind - 3], made})
                  .exitCode == 0;
    if (ok && f.kind == 4)
        ok = pdf_test::RunProgram({"/usr/bin/convert", made, "-compress", "RLE", "BMP3:" + f.host.string()})
                 .exitCode == 0;
    std::ifstream in(f.host, std::ios::binary);
    f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!ok || f.bytes.empty()) {
        state.SkipWithError("the picture could not be made");
        f.host.clear();
    }
    return f;
}

// The loader against Pillow on the same footing: the processor time of a load that reads the file
// and decodes it into its raster (the platform's read of the whole file, then the decoder, which
// takes the file's bytes over), the least of `runs` processes, against Pillow's Image.open and
// load of the same file, likewise. Each side's first load of its process (first_ms,
// pillow_first_ms: Pillow's includes the import of its module for the kind of file) and the
// least of three later ones (ms, pillow_ms: in memory the process had used before), with
// x_pillow, the ratio of the later loads (the aim: at most 1, at every size), and x_pillow_first. draw_ms:
// the processor time of DrawImage of the same file in a new process, the image object written as it is.
struct Decodes {
    double first = 0, again = 0, draw = 0;
    int error = 0;
};

void BM_AgainstPillow(benchmark::State& state) {
    RadiceTemporanea radice;
    const PictureFile picture = WritePicture(state, radice.path());
    if (picture.host.empty()) return;
    const auto& [kind, name, host, bytes] = picture;
    Decodes best{-1, -1, -1, 0};
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            Decodes r;
            const bool ok = misure::InAChild(
                [&] {
                    World world(radice.path());
                    Decodes mine;
                    for (int k = 0; k < 4; ++k) {
                        const double cpu = CpuSeconds();
                        {
                            std::string data;
                            pdf::images::Raster raster;
                            if (world.files.readAll(name, data)) {
                                mine.error = -1;
                            } else {
                                mine.error = kind == 2 ? pdf::images::DecodeBmp(data, nullptr, raster, &data)
                                                       : pdf::images::DecodeTga(data, raster, &data);
                            }
                            benchmark::DoNotOptimize(raster.samples.data());
                        }
                        const double t = CpuSeconds() - cpu;
                        if (k == 0)
                            mine.first = t;
                        else if (k == 1 || t < mine.again)
                            mine.again = t;
                    }
                    return mine;
                },
                r);
            Decodes d;
            const bool drawn = misure::InAChild(
                [&] {
                    World world(radice.path());
                    Decodes mine;
                    Marlpen pdf(world.host());
                    pdf.SetCompression(0, 0, 0);
                    pdf.BeginDoc("c:\\images.pdf");
                    pdf.BeginPage();
                    const double cpu = CpuSeconds();
                    pdf.DrawImage(name, 0, 0, 500, 0);
                    mine.draw = CpuSeconds() - cpu;
                    mine.error = pdf.ErrNumber();
                    pdf.Abort();
                    return mine;
                },
                d);
            if (!ok || !drawn) state.SkipWithError("the child failed");
            const auto least = [](double& kept, double t) {
                if (kept < 0 || t < kept) kept = t;
            };
            least(best.first, r.first);
            least(best.again, r.again);
            least(best.draw, d.draw);
            best.error = r.error != 0 ? r.error : d.error;
        }
        state.SetIterationTime(best.again);
    }
    if (best.error != 0) state.SkipWithError(("the load failed with " + std::to_string(best.error)).c_str());
    const PillowTimes pillow = PillowSeconds(host, runs, 4);
    if (pillow.first <= 0 || pillow.again <= 0) state.SkipWithError("Pillow did not load the file");
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1e3;
    state.counters["ms"] = best.again * 1e3;
    state.counters["pillow_ms"] = pillow.again * 1e3;
    state.counters["x_pillow"] = best.again / pillow.again;
    state.counters["first_ms"] = best.first * 1e3;
    state.counters["pillow_first_ms"] = pillow.first * 1e3;
    state.counters["x_pillow_first"] = best.first / pillow.first;
    state.counters["draw_ms"] = best.draw * 1e3;
}

// ---- As a caller waits: DrawImage against Pillow's Image.open and load, warm, alternating

// BM_AgainstPillow times the decoder alone (the file read into memory and turned into its raster,
// processor time): a caller of DrawImage waits for more, and Pillow's user for less than a cold
// process. Here each side is timed as its caller waits, by the wall clock: DrawImage of the file
// into a new document of a process that has drawn it before (the name's look-up on the disk, the
// file read, its header, the pixels turned into samples and copied into the document's file),
// and Pillow's Image.open of the file's name and load in a Python process that has loaded it
// before. The two take turns in one run, so that a busy moment of the shared machine falls on
// both alike; the figure of each is the least of its turns after the first.

// A Python process that loads the file with Pillow at each line it is sent and answers with the
// seconds the load took.
constexpr const char* pillowServer = R"(
import sys, time
from PIL import Image
path = sys.argv[1]
for line in sys.stdin:
    t = time.perf_counter()
    with Image.open(path) as im:
        im.load()
    print(time.perf_counter() - t, flush=True)
)";

class PillowProcess {
public:
    explicit PillowProcess(const std::filesystem::path& file) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            const std::string path = file.string();
            execl("/usr/bin/python3", "python3", "-c", pillowServer, path.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = fdopen(out[0], "r");
    }
    ~PillowProcess() {
        if (to_ >= 0) close(to_);
        if (from_) fclose(from_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    PillowProcess(const PillowProcess&) = delete;
    PillowProcess& operator=(const PillowProcess&) = delete;
    // One load's seconds, -1 when the process gave none.
    double Load() {
        if (to_ < 0 || !from_ || write(to_, "\n", 1) != 1) return -1;
        char line[64];
        if (!fgets(line, sizeof line, from_)) return -1;
        return std::strtod(line, nullptr);
    }

private:
    pid_t pid_ = -1;
    int to_ = -1;
    FILE* from_ = nullptr;
};

struct Turns {
    double ours = -1, pillow = -1;
    int error = 0;
};

void BM_AsACallerWaits(benchmark::State& state) {
    RadiceTemporanea radice;
    const PictureFile picture = WritePicture(state, radice.path());
    if (picture.host.empty()) return;
    const auto& [kind, name, host, bytes] = picture;
    constexpr int turns = 12;
    Turns best;
    for (auto _ : state) {
        const bool ok = misure::InAChild(
            [&] {
                World world(radice.path());
                PillowProcess pillow(host);
                Turns mine;
                for (int turn = 0; turn < turns; ++turn) {
                    double ours = 0;
                    {
                        Marlpen pdf(world.host());
                        pdf.SetCompression(0, 0, 0);
                        pdf.BeginDoc("c:\\images.pdf");
                        pdf.BeginPage();
                        const auto start = std::chrono::steady_clock::now();
                        pdf.DrawImage(name, 0, 0, 500, 0);
                        ours =
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                        if (pdf.ErrNumber() != 0) mine.error = pdf.ErrNumber();
                        pdf.Abort();
                    }
                    const double theirs = pillow.Load();
                    if (theirs < 0) mine.error = -1;
                    if (turn == 0) continue;  // each side's first: the process is not warm yet
                    if (mine.ours < 0 || ours < mine.ours) mine.ours = ours;
                    if (mine.pillow < 0 || theirs < mine.pillow) mine.pillow = theirs;
                }
                return mine;
            },
            best);
        if (!ok) state.SkipWithError("the child failed");
        state.SetIterationTime(best.ours);
    }
    if (best.error != 0) state.SkipWithError(("the turns failed with " + std::to_string(best.error)).c_str());
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1e3;
    state.counters["ms"] = best.ours * 1e3;
    state.counters["pillow_ms"] = best.pillow * 1e3;
    state.counters["x_pillow"] = best.ours / best.pillow;
}

// ---- In a fresh process: DrawImage against Pillow's Image.open and load, taking turns

// What a caller of a program that draws one picture waits for: DrawImage of the file in a process
// started for it, which has touched no memory before, its processor time (every thread's) from the
// call to its return, against Pillow's open and load of the same file in a Python process started
// for it, its modules imported beforehand (Image.init, so that no plugin is imported during the
// load), by the processor time of the open and the load. Both processes are new each round, the
// two taking turns for `freshRounds` rounds; each figure is the median of its rounds.
constexpr int freshRounds = 7;

constexpr const char* pillowFresh = R"(
import sys, time
from PIL import Image
Image.init()
t = time.process_time()
with open(sys.argv[1], 'rb') as f, Image.open(f) as im:
    im.load()
print(time.process_time() - t)
)";

// The child of this program that draws the file once: "--draw-once", the data root, the file's
// name. It prints the processor seconds of the DrawImage, and exits 0 when the image was drawn.
constexpr std::string_view drawOnce = "--draw-once";

int DrawOnce(const char* root, const std::string& name) {
    World world(root);
    Marlpen pdf(world.host());
    pdf.SetCompression(0, 0, 0);
    pdf.BeginDoc("c:\\fresh.pdf");
    pdf.BeginPage();
    const double cpu = CpuSeconds();
    pdf.DrawImage(name, 0, 0, 500, 0);
    const double seconds = CpuSeconds() - cpu;
    const int error = pdf.ErrNumber();
    pdf.Abort();
    std::printf("%.9f\n", seconds);
    return error == 0 ? 0 : 1;
}

std::string ThisProgram() {
    std::error_code e;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", e);
    return e ? std::string() : self.string();
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_FreshProcess(benchmark::State& state) {
    RadiceTemporanea radice;
    const PictureFile picture = WritePicture(state, radice.path());
    if (picture.host.empty()) return;
    const std::string self = ThisProgram();
    if (self.empty()) {
        state.SkipWithError("this program's own path is unknown");
        return;
    }
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        for (int round = 0; round < freshRounds; ++round) {
            const pdf_test::ProgramResult mine =
                pdf_test::RunProgram({self, std::string(drawOnce), radice.path().string(), picture.name});
            const pdf_test::ProgramResult pillow =
                pdf_test::RunProgram({"/usr/bin/python3", "-c", pillowFresh, picture.host.string()});
            if (mine.exitCode != 0 || pillow.exitCode != 0) {
                state.SkipWithError(mine.exitCode != 0 ? "DrawImage failed" : "Pillow did not load the file");
                return;
            }
            ours.push_back(std::strtod(mine.output.c_str(), nullptr));
            theirs.push_back(std::strtod(pillow.output.c_str(), nullptr));
        }
        state.SetIterationTime(Median(ours));
    }
    state.counters["file_kB"] = static_cast<double>(picture.bytes.size()) / 1e3;
    state.counters["ms"] = Median(ours) * 1e3;
    state.counters["pillow_ms"] = Median(theirs) * 1e3;
    state.counters["x_pillow"] = Median(ours) / Median(theirs);
}

// The kind (0 TGA, 1 run-length TGA, 2 24-bit BMP, 3 GIF, 4 8-bit run-length BMP, 5 PNG, 6
// JPEG), the width and the height.
BENCHMARK(BM_FreshProcess)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1000}, {750}})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {4000}, {3000}})
    ->ArgNames({"kind", "width", "height"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The kind (as BM_FreshProcess's), the width and the height.
BENCHMARK(BM_AsACallerWaits)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1000}, {750}})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {4000}, {3000}})
    ->ArgNames({"kind", "width", "height"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The kind (0 TGA, 1 run-length TGA, 2 24-bit BMP), the width and the height.
BENCHMARK(BM_AgainstPillow)
    ->ArgsProduct({{0, 1, 2}, {64}, {64}})
    ->ArgsProduct({{0, 1, 2}, {320}, {240}})
    ->ArgsProduct({{0, 1, 2}, {1000}, {750}})
    ->ArgsProduct({{0, 1, 2}, {2000}, {1500}})
    ->ArgNames({"kind", "width", "height"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The file (0 a 24-bit BMP, 1 an 8-bit BMP, 2 an 8-bit run-length BMP, 3 a run-length TGA, 4 a
// GIF of 4000 x 3000; 5 to 11 the large files), the image streams' compression
// (SetCompression's ForImage), and the number of files of those bytes drawn (1, or 2: the second
// image made after the first is written, the peak still the raster's of one).
BENCHMARK(BM_DrawImage)
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({2, 0, 1})
    ->Args({3, 0, 1})
    ->Args({4, 0, 1})
    ->Args({0, 2, 1})
    ->Args({5, 0, 1})
    ->Args({6, 0, 1})
    ->Args({7, 0, 1})
    ->Args({8, 0, 1})
    ->Args({9, 0, 1})
    ->Args({10, 0, 1})
    ->Args({11, 0, 1})
    ->Args({5, 2, 1})
    ->Args({6, 2, 1})
    ->Args({6, 2, 2})
    ->ArgNames({"file", "compression", "files"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks, or the child that draws one file in a fresh process (BM_FreshProcess).
int main(int argc, char** argv) {
    if (argc == 4 && argv[1] == drawOnce) return DrawOnce(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
