// The ordinary CU print at scale: N certificates of full employee records through the print window's
// button, the quadro CT marked (1 + 11 N pages), over stand-in models of 400 small texts each in a
// compressed content stream. Reported per size: the time and pages per second, the file's size, the
// peak memory of the process that printed, the time qpdf needs to write the same pages (reading the
// finished print and writing a new file), and the time of a plain buffered write of the same bytes
// line by line, with the ratios of the print to both.
//
// Each run is a child process of its own, so that its peak memory is its own: the peak at 1,000
// certificates against that at 100 shows how memory grows with the certificates.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "misure.h"
#include "platform/files.h"
#include "platform/services.h"
#include "prints/cu/stordn.h"
#include "recordfiles/modulo.h"
#include "records/recordDipendente.h"
#include "stampa_cu.h"
#include "ui/desktop.h"
#include "ui/input.h"

extern char** environ;

namespace {

using namespace stampa_cu;

using misure::Since;

struct Report {
    double seconds = 0, qpdfSeconds = 0, plainSeconds = 0;
    long long bytes = 0;
    long pages = 0;
    long peakKb = 0;
    int boxes = 0;
    int qpdfExit = 0;
};

Report Print(int certificates) {
    Report r;
    World w;
    Prepare(w, certificates);
    {
        Modulo m(w.utente, {w.files, w.programs, w.clock, w.random});
        m.anno = "2020";
        const auto t0 = std::chrono::steady_clock::now();
        {
            stordn finestra(m);
            w.utente.showModal(finestra);
        }
        r.seconds = Since(t0);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    r.peakKb = usage.ru_maxrss;  // before the plain write below reads the whole file into memory
    r.boxes = w.utente.boxes;

    std::filesystem::path out;
    if (const platform::FileError e = w.files.map("c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", out))
        throw std::runtime_error(e.description);
    r.bytes = static_cast<long long>(std::filesystem::file_size(out));

    // qpdf reads the print and writes the same pages to a new file.
    const auto t1 = std::chrono::steady_clock::now();
    r.qpdfExit = misure::Run({"qpdf", out.string(), (w.root / "qpdf.pdf").string()});
    r.qpdfSeconds = Since(t1);

    // The same bytes, written plainly line by line.
    r.plainSeconds = misure::PlainWrite(out, w.root / "plain.pdf");
    std::string bytes;
    {
        std::ifstream in(out, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (std::size_t at = 0; (at = bytes.find("/Type /Page ", at)) != std::string::npos; ++at) ++r.pages;
    return r;
}

void BM_StampaOrdinaria(benchmark::State& state) {
    const int certificates = static_cast<int>(state.range(0));
    Report r;
    for (auto _ : state) {
        if (!misure::InAChild([certificates] { return Print(certificates); }, r))
            state.SkipWithError("the child failed");
        state.SetIterationTime(r.seconds);
    }
    if (r.boxes != 0) state.SkipWithError("the print showed a box");
    if (r.qpdfExit != 0) state.SkipWithError("qpdf could not rewrite the print");
    state.counters["pages"] = static_cast<double>(r.pages);
    state.counters["pages_s"] = static_cast<double>(r.pages) / r.seconds;
    state.counters["file_MB"] = static_cast<double>(r.bytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(r.peakKb) / 1024;
    state.counters["qpdf_ms"] = r.qpdfSeconds * 1000;
    state.counters["x_qpdf"] = r.seconds / r.qpdfSeconds;
    state.counters["plain_ms"] = r.plainSeconds * 1000;
    state.counters["x_plain"] = r.seconds / r.plainSeconds;
}

BENCHMARK(BM_StampaOrdinaria)
    ->Arg(100)
    ->Arg(1000)
    ->ArgNames({"certificates"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
