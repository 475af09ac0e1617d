// The ordinary CU print at scale: N certificates of full employee records through the print window's
// button, the quadro CT marked (1 + 11 N pages), over stand-in models of 400 small texts each in a
// compressed content stream. Reported per size: the time and pages per second, the file's size, the
// peak memory of the process that printed, the time qpdf needs to write the same pages (reading the
// finished print and writing a new file), and the time of a plain buffered write of the same bytes
// line by line, with the ratios of the print to both. And the print of 9,999 certificates against
// a durable write of the same bytes, with the split of its time (BM_StampaDurevole below).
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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "misure.h"
#include "stampa_cu.h"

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
    const auto t0 = std::chrono::steady_clock::now();
    const std::filesystem::path out = PrintOrdinary(w);
    r.seconds = Since(t0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    r.peakKb = usage.ru_maxrss;  // before the plain write below reads the whole file into memory
    r.boxes = w.utente.boxes;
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

// The processor time of the calling thread, and of the whole process, user and system apart.
struct Cpu {
    double user = 0, system = 0;
};
Cpu CpuOf(int who) {
    rusage u{};
    getrusage(who, &u);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(u.ru_utime), seconds(u.ru_stime)};
}

struct Durevole {
    double seconds = 0;
    Cpu thread, process;  // of the print alone
    misure::Durevole durable;
    long long bytes = 0;
    int boxes = 0;
};

// The print, then a durable write of its bytes (a new file, written and flushed) in the same
// process; the time split of the print: the processor time of the thread that draws the pages
// (user: building the pages; system: the looks at the model files, the reads of the archive and
// the flush at the close), that of the other threads (the spooler's copy of the bytes into the
// host's cache) and the rest, spent waiting (for the spooler, for the disk at the close).
Durevole PrintDurable(int certificates) {
    Durevole r;
    World w;
    Prepare(w, certificates);
    const Cpu thread0 = CpuOf(RUSAGE_THREAD), process0 = CpuOf(RUSAGE_SELF);
    const auto t0 = std::chrono::steady_clock::now();
    const std::filesystem::path out = PrintOrdinary(w);
    r.seconds = Since(t0);
    const Cpu thread1 = CpuOf(RUSAGE_THREAD), process1 = CpuOf(RUSAGE_SELF);
    r.thread = {thread1.user - thread0.user, thread1.system - thread0.system};
    r.process = {process1.user - process0.user, process1.system - process0.system};
    r.boxes = w.utente.boxes;
    r.bytes = static_cast<long long>(std::filesystem::file_size(out));
    r.durable = misure::DurableWrite(out, w.root / "durable.pdf");
    return r;
}

// The ordinary print of 9,999 certificates (109,990 pages, about 540 MB) against a durable write
// of the same bytes, in one run: x_durable, the ratio of the two (the aim: at most 2). The split
// of the print's time (print_ms): draw_user_ms and draw_sys_ms of the thread that draws the pages,
// spool_ms of the other threads, wait_ms the rest; of the durable write's (durable_ms): write_ms
// and sync_ms. A profile of the print, by function:
//   perf record -g build-bench/bench/stampa_bench --benchmark_filter=Durevole
//   perf report --no-children --sort pid,symbol
// (pid apart: the child that prints, its spooler thread, and the parent).
void BM_StampaDurevole(benchmark::State& state) {
    const int certificates = static_cast<int>(state.range(0));
    Durevole r;
    for (auto _ : state) {
        if (!misure::InAChild([certificates] { return PrintDurable(certificates); }, r))
            state.SkipWithError("the child failed");
        state.SetIterationTime(r.seconds);
    }
    if (r.boxes != 0) state.SkipWithError("the print showed a box");
    if (!r.durable.ok) state.SkipWithError("the durable write failed");
    const double others = r.process.user + r.process.system - r.thread.user - r.thread.system;
    state.counters["file_MB"] = static_cast<double>(r.bytes) / 1e6;
    state.counters["print_ms"] = r.seconds * 1e3;
    state.counters["draw_user_ms"] = r.thread.user * 1e3;
    state.counters["draw_sys_ms"] = r.thread.system * 1e3;
    state.counters["spool_ms"] = others * 1e3;
    state.counters["wait_ms"] = (r.seconds - r.thread.user - r.thread.system) * 1e3;
    state.counters["durable_ms"] = r.durable.seconds() * 1e3;
    state.counters["write_ms"] = r.durable.writeSeconds * 1e3;
    state.counters["sync_ms"] = r.durable.syncSeconds * 1e3;
    state.counters["x_durable"] = r.seconds / r.durable.seconds();
}

BENCHMARK(BM_StampaDurevole)
    ->Arg(9999)
    ->ArgNames({"certificates"})
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
