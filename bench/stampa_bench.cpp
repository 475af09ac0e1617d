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
#include <string>
#include <vector>

#include "misure.h"
#include "platform/files.h"
#include "platform/services.h"
#include "prints/cu/stordn.h"
#include "recordfiles/modulo.h"
#include "records/recordDipendente.h"
#include "ui/desktop.h"
#include "ui/input.h"

extern char** environ;

namespace {

// The user presses the print button as soon as the window is shown; boxes are counted, not shown.
struct Utente : ui::Desktop {
    void showModal(ui::Form& form) override {
        form.load();
        if (ui::Control* stampa = form.find("Command1")) ui::input::click(form, *stampa);
    }
    void show(ui::Form&) override {}
    void show(std::unique_ptr<ui::Form>) override {}
    int msgBox(std::string_view, int, int, std::string_view) override {
        ++boxes;
        return 1;
    }
    void beep() override {}
    bool printForm(ui::Form&, ui::PrintSetup) override { return false; }  // nobody at the printer
    // Nobody chooses a file: the dialog is cancelled.
    std::optional<ui::ChosenFile> chooseFile(std::string_view) override { return std::nullopt; }
    int boxes = 0;
};

// No viewer: the finished file stays where it is.
struct SenzaVisualizzatore : platform::Programs {
    bool start(const std::string&, const std::vector<std::string>&) override { return false; }
    bool openDocument(const std::string&) override { return true; }
};

struct World {
    World() : root(MakeRoot()), files(root) {}
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    static std::filesystem::path MakeRoot() {
        std::string templ = (std::filesystem::temp_directory_path() / "cu770-bench-XXXXXX").string();
        if (!mkdtemp(templ.data())) std::abort();
        return templ;
    }
    void write(const std::string& winPath, const std::string& bytes) {
        std::filesystem::path p;
        files.map(winPath, p);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::filesystem::path root;
    platform::FileSystem files;
    SenzaVisualizzatore programs;
    platform::HostClock clock;
    platform::HostRandom random;
    Utente utente;
};

// A one-page model whose content is 400 captions and a title in one Flate stream.
std::string Model(const std::string& name) {
    std::string content = "BT /F1 12 Tf 40 800 Td (MODELLO " + name + " - CERTIFICAZIONE UNICA 2021) Tj ET\n";
    for (int i = 0; i < 400; ++i)
        content += "BT /F1 6 Tf " + std::to_string(30 + (i % 4) * 140) + " " +
                   std::to_string(780 - (i / 4) * 7) + " Td (" + std::to_string(i + 1) +
                   " - dati del percipiente) Tj ET\n";
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
              content.size(), 9);
    packed.resize(size);
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 596 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed +
            "\nendstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    char line[32];
    for (std::size_t o : offsets) {
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
        pdf += line;
    }
    return pdf + "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
}

// An employee record with every field filled to its width; no further modules of points 520 to 526.
std::string FullRecord(int n) {
    std::string r(lunghezzaDipendente, ' ');
    r[0] = '$';
    for (const Campo& c : campiDipendente) {
        std::string v = std::to_string(1000 + (c.numero * 7 + n) % 9000) + ".25";
        v.resize(static_cast<std::size_t>(c.larghezza), '0');
        r.replace(static_cast<std::size_t>(c.posizione - 1), v.size(), v);
    }
    auto put = [&r](int position, const std::string& v) {
        r.replace(static_cast<std::size_t>(position - 1), v.size(), v);
    };
    put(2, "RSSMRA80A01H501U");
    put(5326, "0   ");  // campo2 110
    put(5406, "0   ");  // campo2 117
    return r;
}

void Prepare(World& w, int certificates) {
    w.write("c:\\disco.ute", "D:        ");
    w.write("D:\\vrel\\dcu.dat", "$7");
    std::string frontespizio(1200, ' ');
    frontespizio[0] = '$';
    frontespizio.replace(3, 16, "01234567890     ");
    frontespizio.replace(20, 10, "STUDIO SRL");
    frontespizio[200] = 'X';  // quadro CT
    frontespizio.replace(236, 8, "28022021");
    char tabella[16];
    std::snprintf(tabella, sizeof tabella, "$3%-4d0   0   ", certificates);
    w.write("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", frontespizio + tabella);
    std::string dcu;
    dcu.reserve(static_cast<std::size_t>(certificates) * lunghezzaDipendente);
    for (int i = 0; i < certificates; ++i) dcu += FullRecord(i);
    w.write("D:\\vrel\\vr770\\2020\\DATI\\DCU7.020", dcu);
    for (const char* m : {"cuo1021", "cuo2021", "cus1021", "cuo4021", "cuo5021", "cuo6021", "cuo7021",
                          "cuo8021", "cuo9021", "cuo10021", "cuo11021", "cuo12021"})
        w.write(std::string("D:\\vrel\\vr770\\2020\\") + m + ".pdf", Model(m));
    std::filesystem::path folder;
    w.files.map(w.files.programFolder(), folder);
    std::filesystem::create_directories(folder);
}

using misure::Since;

struct Report {
    double seconds = 0, qpdfSeconds = 0, plainSeconds = 0;
    long long bytes = 0;
    long pages = 0;
    long peakKb = 0;
    int boxes = 0;
    int qpdfExit = 0;
};

int Run(const std::vector<std::string>& argv) {
    std::vector<std::string> strings = argv;
    std::vector<char*> args;
    for (std::string& s : strings) args.push_back(s.data());
    args.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
    w.files.map("c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", out);
    r.bytes = static_cast<long long>(std::filesystem::file_size(out));

    // qpdf reads the print and writes the same pages to a new file.
    const auto t1 = std::chrono::steady_clock::now();
    r.qpdfExit = Run({"qpdf", out.string(), (w.root / "qpdf.pdf").string()});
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
