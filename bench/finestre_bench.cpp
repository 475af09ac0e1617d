// The windows on the Qt screen (the offscreen platform) over a CU whose employee file holds 9,999
// records: the time to show a window (Load, its widgets built and laid out, the first paint) and
// close it again, and the time to move to the next record and see it painted, on the pages that
// browse the employees. Each should stay well under 50 ms.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/registro.h"
#include "platform/files.h"
#include "platform/services.h"
#include "radice_bench.h"
#include "recordfiles/modulo.h"
#include "ui/input.h"
#include "ui/qt/qt_desktop.h"

namespace {

constexpr int kRecords = 9999;
const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";

// Records no program: the windows shown start nothing.
class NoPrograms : public platform::Programs {
public:
    bool start(const std::string&, const std::vector<std::string>&) override { return true; }
    bool openDocument(const std::string&) override { return true; }
};

struct World {
    World() : root(radice.path()), files(root), m(desktop, {files, programs, clock, random}) {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7      ");
        std::string fcu(1200, ' ');
        fcu.replace(0, 1, "$");
        fcu.replace(20, 9, "ROSSI SPA");
        std::string tabella = "$3" + std::to_string(kRecords) + "50  100 ";
        scrivi(dati + "FCU7.020", fcu + tabella + std::string(1200 - tabella.size(), ' '));
        std::string dcu;
        dcu.reserve(static_cast<std::size_t>(kRecords) * 6000);
        for (int i = 1; i <= kRecords; ++i) {
            std::string r(6000, ' ');
            r[0] = '$';
            r.replace(1, 16, "RSSMRA80A01H501U");
            const std::string nome = "DIPENDENTE " + std::to_string(i);
            r.replace(17, nome.size(), nome);
            r.replace(233, 4, "1500");
            dcu += r;
        }
        scrivi(dati + "DCU7.020", dcu);
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
        m.denominazione = "ROSSI SPA";
        m.recAnagrafica = 1;
        m.recFiscale = 1;
        // A box nobody expected is answered at once: the benchmark must not wait for a user.
        desktop.setMessageBoxHook([](QMessageBox& box) {
            if (!box.buttons().isEmpty()) box.buttons().front()->click();
        });
    }
    void scrivi(const std::string& winPath, const std::string& bytes) {
        if (const platform::FileError e = files.makeFolders(winPath.substr(0, winPath.rfind('\\'))))
            throw std::runtime_error(e.description);
        std::unique_ptr<platform::TextOutput> out;
        if (const platform::FileError e = files.openOutput(winPath, out))
            throw std::runtime_error(e.description);
        if (const platform::FileError e = out->write(bytes)) throw std::runtime_error(e.description);
        if (const platform::FileError e = out->close()) throw std::runtime_error(e.description);
    }
    RadiceTemporanea radice;
    std::filesystem::path root;
    platform::FileSystem files;
    NoPrograms programs;
    platform::HostClock clock;
    platform::HostRandom random;
    ui::qt::QtDesktop desktop;
    Modulo m;
};

World& world() {
    static World w;
    return w;
}

// Shows the window and waits for it to be painted.
void showPainted(World& w, ui::Form& f) {
    w.desktop.show(f);
    if (QWidget* top = w.desktop.windowOf(f)) top->repaint();
    QApplication::processEvents();
}

void BM_ShowWindow(benchmark::State& state, const char* name) {
    World& w = world();
    for (auto _ : state) {
        std::unique_ptr<ui::Form> f = w.m.finestre.crea(name, w.m);
        showPainted(w, *f);
        f->Unload();
        QApplication::processEvents();
    }
}

// The next record, read from the file, shown in the boxes and painted; at the last record the
// page goes back to the first, outside the timing.
void BM_NextRecord(benchmark::State& state, const char* name, const char* next) {
    World& w = world();
    std::unique_ptr<ui::Form> f = w.m.finestre.crea(name, w.m);
    showPainted(w, *f);
    ui::Control* button = f->find(next);
    QWidget* top = w.desktop.windowOf(*f);
    if (!button || !top) {
        state.SkipWithError("window or button missing");
        return;
    }
    int shown = 1;
    for (auto _ : state) {
        if (shown == kRecords) {
            state.PauseTiming();
            f->Unload();
            f = w.m.finestre.crea(name, w.m);
            showPainted(w, *f);
            button = f->find(next);
            top = w.desktop.windowOf(*f);
            shown = 1;
            state.ResumeTiming();
        }
        ui::input::click(*f, *button);
        top->repaint();
        QApplication::processEvents();
        ++shown;
    }
    // The record the page read last: past 1 when the moves really went through the file.
    state.counters["ultimo"] = static_cast<double>(w.m.numrec);
    f->Unload();
    QApplication::processEvents();
}

BENCHMARK_CAPTURE(BM_ShowWindow, anagrafica1, "anagrafica1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowWindow, anagrafica3, "anagrafica3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowWindow, datifiscali1, "datifiscali1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowWindow, bascu, "bascu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowWindow, createl, "createl")->Unit(benchmark::kMillisecond);
// Windows that place their own controls, which the toolkit spreads where their texts need room.
BENCHMARK_CAPTURE(BM_ShowWindow, REDAZ, "REDAZ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowWindow, confel, "confel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowWindow, datibonus, "datibonus")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NextRecord, anagrafica1, "anagrafica1", "recos")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NextRecord, datibonus, "datibonus", "recos")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NextRecord, datifiscali1, "datifiscali1", "recs")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
