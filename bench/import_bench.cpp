// Two measures of the page import.
//
// A print as the CU prints make them: a document of N pages, each importing page 1 of the same
// model and drawing 100 field values over it in bold CourierNew (and, to tell the import's share
// apart, the same document without the texts; the same document with its text streams deflated,
// SetCompression 514; and the same document protected, SetProtection 4096 + 4). Reported per size:
// the time, the file's size, the peak memory of the process that wrote it, and the time that a
// plain buffered write of the same bytes takes, with the ratio of the two. The plain write hands
// the file's lines one at a time to a buffered stream (as the writer hands on its lines); the bulk
// write, for scale, hands the whole file to stdio in 64 KB pieces.
//
// Every page of a large print imported into a new document: the print of 100 and of 1,000
// certificates as the ordinary CU print lays them out (1 + 11 N pages: the first over one model,
// each certificate's eleven over eleven more, 100 field values a page), then a document that
// imports each of its pages in turn, against qpdf reading the same print and writing it to a new
// file. Reported: the time of the import, qpdf's, their ratio, the pages, the print's size and
// the peak memory of the process that imported.
//
// Each run is a child process of its own, so that its peak memory is its own: the peak of 1,000
// pages against that of 10,000 shows how memory grows with the page count.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "misure.h"
#include "pdf/core/Marlpen.h"
#include "platform/files.h"
#include "platform/services.h"
#include "radice_bench.h"

extern char** environ;

namespace {

struct World {
    World() : root(radice.path()), files(root), programs(files) {
        std::filesystem::create_directories(root / "c");
    }
    platform::Services host() { return {files, programs, clock, random}; }
    RadiceTemporanea radice;
    std::filesystem::path root;
    platform::FileSystem files;
    platform::HostPrograms programs;
    platform::HostClock clock;
    platform::HostRandom random;
};

// A model page: an A4 page of 400 small captions and a few titles.
void WriteModel(World& w, const std::string& name = "c:\\modello.pdf",
                const std::string& title = "CERTIFICAZIONE UNICA 2021") {
    Marlpen model(w.host());
    model.BeginDoc(name);
    model.BeginPage();
    model.SetFont("Times", 12, 1);
    model.DrawText(40, 40, title);
    model.SetFont("Helvetica", 6);
    for (int i = 0; i < 400; ++i)
        model.DrawText(30.0f + static_cast<float>(i % 4) * 140, 70.0f + static_cast<float>(i / 4) * 7.5f,
                       "Campo " + std::to_string(i + 1) + " - dati del percipiente");
    model.EndDoc();
}

struct Report {
    double seconds = 0, plainSeconds = 0, bulkSeconds = 0;
    long long bytes = 0;
    long peakKb = 0;
    int error = 0;
};

using misure::Since;

Report Print(World& w, int pages, int texts, int compression, int protection) {
    const char* const values[] = {"RSSMRA80A01H501U", "ROSSI MARIO", "MILANO", "01/01/2020",  "12.345,67",
                                  "1.234,00",         "X",           "2020",   "00123456789", "VIA ROMA 1"};
    Report r;
    const auto t0 = std::chrono::steady_clock::now();
    {
        Marlpen pdf(w.host());
        pdf.SetScale(3);
        pdf.SetCompression(compression, 0, 0);
        pdf.BeginDoc("c:\\stampa.pdf");
        if (protection >= 0) pdf.SetProtection(protection, "padrone", "utente");
        pdf.SetFont("CourierNew", 10, 1);
        pdf.SetColorText("Black");
        for (int p = 0; p < pages; ++p) {
            pdf.BeginPage();
            pdf.ImportPage("c:\\modello.pdf", 1, 0, 0, 0, 0);
            for (int i = 0; i < texts; ++i)
                pdf.DrawText(1.0f + static_cast<float>(i % 4) * 5, 1.5f + static_cast<float>(i / 4) * 1.1f,
                             values[(i + p) % 10]);
        }
        pdf.EndDoc();
        r.error = pdf.ErrNumber();
        r.bytes = pdf.FileSize();
    }
    r.seconds = Since(t0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    r.peakKb = usage.ru_maxrss;  // before the plain write below reads the whole file into memory

    // The same bytes, written plainly.
    r.plainSeconds = misure::PlainWrite(w.root / "c" / "stampa.pdf", w.root / "c" / "plain.pdf");
    std::string bytes;
    {
        std::ifstream in(w.root / "c" / "stampa.pdf", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto t2 = std::chrono::steady_clock::now();
    if (std::FILE* f = std::fopen((w.root / "c" / "bulk.pdf").c_str(), "wb")) {
        for (std::size_t at = 0; at < bytes.size(); at += 65536)
            std::fwrite(bytes.data() + at, 1, std::min<std::size_t>(65536, bytes.size() - at), f);
        std::fclose(f);
    }
    r.bulkSeconds = Since(t2);
    return r;
}

void BM_Print(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int texts = static_cast<int>(state.range(1));
    const int compression = static_cast<int>(state.range(2));
    const int protection = static_cast<int>(state.range(3));
    Report r;
    for (auto _ : state) {
        const bool ok = misure::InAChild(
            [pages, texts, compression, protection] {
                World w;
                WriteModel(w);
                return Print(w, pages, texts, compression, protection);
            },
            r);
        if (!ok) state.SkipWithError("the child failed");
        state.SetIterationTime(r.seconds);
    }
    if (r.error != 0) state.SkipWithError(("the writer recorded error " + std::to_string(r.error)).c_str());
    state.counters["file_MB"] = static_cast<double>(r.bytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(r.peakKb) / 1024;
    state.counters["plain_ms"] = r.plainSeconds * 1000;
    state.counters["x_plain"] = r.seconds / r.plainSeconds;
    state.counters["bulk_ms"] = r.bulkSeconds * 1000;
    state.counters["x_bulk"] = r.seconds / r.bulkSeconds;
}

// Pages, texts a page, the compression of text streams and the protection Mode (-1 none);
// without texts the document is the imports alone.
BENCHMARK(BM_Print)
    ->Args({1000, 100, 0, -1})
    ->Args({10000, 100, 0, -1})
    ->Args({10000, 0, 0, -1})
    ->Args({1000, 100, 514, -1})
    ->Args({10000, 100, 514, -1})
    ->Args({10000, 100, 0, 4096 + 4})
    ->ArgNames({"pages", "texts", "compression", "protection"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- Every page of a large print imported into a new document

const char* const fieldValues[] = {"RSSMRA80A01H501U", "ROSSI MARIO", "MILANO", "01/01/2020",  "12.345,67",
                                   "1.234,00",         "X",           "2020",   "00123456789", "VIA ROMA 1"};

// The print of `certificates` certificates laid out as the ordinary CU print lays it out: a first
// page over model 1, then eleven pages per certificate over models 2 to 12, each with 100 values.
// Returns its page count.
int WriteLargePrint(World& w, int certificates) {
    for (int m = 1; m <= 12; ++m)
        WriteModel(w, "c:\\cuo" + std::to_string(m) + ".pdf", "MODELLO " + std::to_string(m));
    Marlpen pdf(w.host());
    pdf.SetScale(3);
    pdf.BeginDoc("c:\\stampa.pdf");
    pdf.SetFont("CourierNew", 8, 1);
    const int pages = 1 + 11 * certificates;
    for (int p = 0; p < pages; ++p) {
        pdf.BeginPage();
        const int m = p == 0 ? 1 : 2 + (p - 1) % 11;
        pdf.ImportPage("c:\\cuo" + std::to_string(m) + ".pdf", 1, 0, 0, 0, 0);
        pdf.SetFont("CourierNew", 10, 1);
        pdf.SetColorText("Black");
        for (int i = 0; i < 100; ++i)
            pdf.DrawText(1.0f + static_cast<float>(i % 4) * 5, 1.5f + static_cast<float>(i / 4) * 1.1f,
                         fieldValues[(i + p) % 10]);
    }
    pdf.EndDoc();
    return pdf.ErrNumber() == 0 ? pages : -pdf.ErrNumber();
}

struct ImportReport {
    double seconds = 0, qpdfSeconds = 0;
    long long bytes = 0;
    int pages = 0;
    int imported = 0;  // pages of the importing document
    long peakKb = 0;
    int error = 0;
    int qpdfExit = 0;
};

// packed: the print as qpdf rewrites it with object streams (the page objects compressed in
// them, a cross-reference stream), which the import then reads in place of the print.
ImportReport ImportEveryPage(int certificates, bool packed) {
    ImportReport r;
    World w;
    r.pages = WriteLargePrint(w, certificates);
    if (r.pages <= 0) {
        r.error = -r.pages;
        return r;
    }
    const std::filesystem::path print = w.root / "c" / "stampa.pdf";
    if (packed) {
        const std::filesystem::path written = w.root / "c" / "scritta.pdf";
        std::filesystem::rename(print, written);
        r.qpdfExit = misure::Run({"qpdf", "--object-streams=generate", written.string(), print.string()});
        if (r.qpdfExit != 0) return r;
    }
    r.bytes = static_cast<long long>(std::filesystem::file_size(print));

    const auto t0 = std::chrono::steady_clock::now();
    {
        Marlpen pdf(w.host());
        pdf.BeginDoc("c:\\copia.pdf");
        for (int p = 1; p <= r.pages; ++p) {
            pdf.BeginPage();
            pdf.ImportPage("c:\\stampa.pdf", p, 0, 0, 0, 0);
        }
        pdf.EndDoc();
        r.error = pdf.ErrNumber();
    }
    r.seconds = Since(t0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    r.peakKb = usage.ru_maxrss;
    {
        std::ifstream in(w.root / "c" / "copia.pdf", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        for (std::size_t at = 0; (at = bytes.find("/Type /Page ", at)) != std::string::npos; ++at)
            ++r.imported;
    }

    // qpdf reads the same print and writes its pages to a new file.
    const auto t1 = std::chrono::steady_clock::now();
    r.qpdfExit = misure::Run({"qpdf", print.string(), (w.root / "qpdf.pdf").string()});
    r.qpdfSeconds = Since(t1);
    return r;
}

void BM_ImportEveryPage(benchmark::State& state) {
    const int certificates = static_cast<int>(state.range(0));
    const bool packed = state.range(1) != 0;
    ImportReport r;
    for (auto _ : state) {
        if (!misure::InAChild([certificates, packed] { return ImportEveryPage(certificates, packed); }, r))
            state.SkipWithError("the child failed");
        state.SetIterationTime(r.seconds);
    }
    if (r.error != 0) state.SkipWithError(("the writer recorded error " + std::to_string(r.error)).c_str());
    if (r.imported != r.pages) state.SkipWithError("the import has not every page of the print");
    if (r.qpdfExit != 0) state.SkipWithError("qpdf could not rewrite the print");
    state.counters["pages"] = r.pages;
    state.counters["print_MB"] = static_cast<double>(r.bytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(r.peakKb) / 1024;
    state.counters["qpdf_ms"] = r.qpdfSeconds * 1000;
    state.counters["x_qpdf"] = r.seconds / r.qpdfSeconds;
}

// Certificates of the print (1,101 and 11,001 pages), and whether qpdf has packed it in object
// streams.
BENCHMARK(BM_ImportEveryPage)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->ArgNames({"certificates", "packed"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
