// The CU telematic supply as a user makes it: the supply window opened on a CU, "Elabora" pressed,
// the whole run (checks, frontispiece, the walk over the payee file, every record of the supply
// file, record Z, the totals report) timed, against a plain copy of as many bytes read and written
// and against a durable write of a file of the same size, on the same disk in the same run. The
// counters say:
//   copia_ms   the plain copy: the run's input files read in 64 KiB blocks, as many bytes as the
//              run writes written in 64 KiB blocks to a new file;
//   rapporto   the run's time over the copy's;
//   durevole_ms a durable write of a file of the supply's size, as the run writes its own: a work
//              file written in the same chunks (FileTelematico::recordPerScrittura records a
//              write), flushed with fdatasync, renamed over the file and its folder flushed;
//   rapporto_durevole the run's time over the durable write's;
//   picco_MB   the peak resident memory of the process during the run (the high-water mark is reset
//              before each run), which must not grow with the number of payees;
//   scritti_MB the size of the supply file;
//   cpu_ms     the CPU time of the whole process during a run, every thread counted, beside the
//              wall time of the Time column (the employee run builds its certifications on several
//              threads);
//   cpu_tempo  cpu_ms over the wall time: how many processors the run kept busy on average.
// Before the timed runs an untimed reference run writes the supply once; every timed run must
// write a file of the same bytes, compared block by block, or the benchmark ends with the reason.
//
// A CU of the self-employed holds up to 9,999 payees (the largest capacity the archive table
// holds), every record in use with realistic data. A benchmark of the employee supply sits beside
// it with its own fixture, on the same bench (Banco) and the same copy.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "misure.h"
#include "platform/files.h"
#include "platform/services.h"
#include "radice_bench.h"
#include "recordfiles/controlli.h"
#include "recordfiles/modulo.h"
#include "telematic/createl.h"
#include "telematic/createl2.h"
#include "telematic/fileTelematico.h"
#include "telematic/tracciato.h"
#include "ui/desktop.h"
#include "ui/input.h"

namespace {

// A desktop with nobody at it: a window shown modally loads and gets the bench's action (a press of
// "Elabora"), every message box is answered OK and kept for checking.
class DesktopBanco : public ui::Desktop {
public:
    void showModal(ui::Form& form) override {
        track(form);
        form.load();
        if (form.loaded()) {
            form.setShown(true);
            if (auto* b = form.find("Command2")) ui::input::click(form, *b);
            if (form.loaded()) form.Unload();
        }
        untrack(form);
    }
    void show(ui::Form& form) override { showModal(form); }
    void show(std::unique_ptr<ui::Form> form) override { showModal(*form); }
    int msgBox(std::string_view text, int, int, std::string_view) override {
        boxes.emplace_back(text);
        return ui::mb::OK;
    }
    bool printForm(ui::Form&, ui::PrintSetup) override { return false; }  // nobody at the printer
    // Nobody chooses a file: the dialog is cancelled.
    std::optional<ui::ChosenFile> chooseFile(std::string_view) override { return std::nullopt; }
    void beep() override {}
    std::vector<std::string> boxes;
};

// A data root in a temporary folder with the host's services, the desktop and the shared module.
struct Banco {
    Banco()
        : root(radice.path()), files(root), programs(files), m(desktop, {files, programs, clock, random}) {}
    std::filesystem::path host(const std::string& winPath) const {
        std::filesystem::path p;
        if (const platform::FileError e = files.map(winPath, p)) throw std::runtime_error(e.description);
        return p;
    }
    // A fixture file, written whole.
    void scrivi(const std::string& winPath, const std::string& bytes) {
        const auto p = host(winPath);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    RadiceTemporanea radice;
    std::filesystem::path root;
    platform::FileSystem files;
    platform::HostPrograms programs;
    platform::HostClock clock;
    platform::HostRandom random;
    DesktopBanco desktop;
    Modulo m;
};

// Peak resident memory: reset the high-water mark, read it back in MB.
void azzeraPicco() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double piccoMB() {
    std::ifstream s("/proc/self/status");
    std::string riga;
    while (std::getline(s, riga))
        if (riga.rfind("VmHWM:", 0) == 0) return std::stod(riga.substr(6)) / 1024.0;
    return 0;
}

// The plain copy: the input files read in 64 KiB blocks, then `scritti` bytes written in 64 KiB
// blocks over the file `destinazione` (emptied first: after the first iteration it holds the last
// copy, as the supply file of the run holds the last supply); seconds.
double copiaSemplice(const std::vector<std::filesystem::path>& letti, std::uintmax_t scritti,
                     const std::filesystem::path& destinazione) {
    const auto inizio = std::chrono::steady_clock::now();
    std::vector<char> blocco(64 * 1024);
    std::uintmax_t totale = 0;
    for (const auto& p : letti) {
        const int fd = ::open(p.c_str(), O_RDONLY);
        for (ssize_t n; fd >= 0 && (n = ::read(fd, blocco.data(), blocco.size())) > 0;) totale += n;
        if (fd >= 0) ::close(fd);
    }
    benchmark::DoNotOptimize(totale);
    const int fd = ::open(destinazione.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::uintmax_t fatto = 0; fd >= 0 && fatto < scritti;) {
        const auto n = static_cast<std::size_t>(std::min<std::uintmax_t>(blocco.size(), scritti - fatto));
        if (::write(fd, blocco.data(), n) != static_cast<ssize_t>(n)) break;
        fatto += n;
    }
    if (fd >= 0) ::close(fd);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// The durable write: `scritti` bytes written to a work file beside `destinazione` in the chunks
// the supply writes (1,024 records of 1,900 characters), flushed with fdatasync, renamed over
// `destinazione`, and the folder flushed; seconds. Nothing of it is left but `destinazione`.
double scritturaDurevole(std::uintmax_t scritti, const std::filesystem::path& destinazione) {
    // The bytes are made before the timing starts and let go after it, so that they hold no memory
    // while the next run is measured.
    const std::string byte(static_cast<std::size_t>(scritti), 'A');
    const misure::Durevole d = misure::DurableWriteBytes(
        byte, destinazione,
        {.blocco = telematico::FileTelematico::recordPerScrittura * telematico::lunghezzaRecord,
         .soloDati = true,
         .rinomina = true});
    if (!d.ok) throw std::runtime_error("the durable write of the reference failed");
    return d.seconds();
}

// A text placed at a 1-based position of a record.
void metti(std::string& r, int posizione, const std::string& t) {
    r.replace(static_cast<std::size_t>(posizione - 1), t.size(), t);
}

std::string cifre(long long n, int larghezza) {
    std::string s = std::to_string(n);
    return std::string(s.size() < static_cast<std::size_t>(larghezza) ? larghezza - s.size() : 0, '0') + s;
}

// A codice fiscale of the first 15 characters given, with its check letter.
std::string codiceFiscale(const std::string& quindici) {
    return quindici + cinCodiceFiscale(quindici);
}

// An amount as the windows store it: two decimals, "." as the point.
std::string importo(double v) {
    std::string t = std::to_string(v);
    return t.substr(0, t.find('.') + 3);
}

// CU 1 of tax year 2020 on drive D:: the frontispiece of a company agent with a representative, its
// archive table (self-employed and employees, capacities as given) and the current-CU file.
void preparaCU(Banco& b, int dipendenti, int autonomi) {
    b.scrivi("c:\\disco.ute", "D:");
    b.scrivi("D:\\vrel\\dcu.dat", "$1      ");
    std::string f(1200, ' ');
    metti(f, 1, "$0S01234567897     ");  // in use, normal supply, a company, its fiscal code
    metti(f, 21, "STUDIO ASSOCIATO CONTABILE ROSSI BIANCHI");
    metti(f, 69, "0612345678");
    metti(f, 81, "AMMINISTRAZIONE@STUDIOROSSI.IT");
    metti(f, 116, "RSSMRA60A01H501Q01");  // the representative and the role code
    metti(f, 145, "ROSSI");
    metti(f, 169, "MARIO");
    metti(f, 193, cifre(dipendenti, 4) + cifre(autonomi, 4));
    metti(f, 205, "10CRSGNN70A01F205K115032021");  // supplier and commitment
    metti(f, 237, "28022021692000ROMA");
    metti(f, 275, "RM00184VIA NAZIONALE 10");
    const std::string capienze =
        std::to_string(dipendenti) + std::string(4 - std::to_string(dipendenti).size(), ' ') +
        std::to_string(autonomi) + std::string(4 - std::to_string(autonomi).size(), ' ');
    b.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU1.020", f + "$3" + capienze + "0   ");
}

// Seconds of CPU the whole process has used so far, all its threads counted.
double secondiCpu() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Whether two files hold the same bytes, read side by side in 64 KiB blocks.
bool stessiByte(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    std::vector<char> ba(64 * 1024), bb(64 * 1024);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
            return false;
    }
    return fa.eof() && fb.eof();
}

// The runs of a supply window `Finestra` on the bench, each timed and followed by the plain copy
// of the files it reads (`letti`) and as many bytes as it wrote to `uscita`. A run that does not
// end with the success message, or whose file `difetto` finds fault with (it returns why, or
// nullptr), ends the benchmark with the reason.
template <typename Finestra, typename Difetto>
void misuraFornitura(benchmark::State& state, Banco& b, const std::vector<std::filesystem::path>& letti,
                     const std::string& uscita, Difetto difetto) {
    // One run of the window; the reason it failed, or nullptr.
    auto esegui = [&b]() -> const char* {
        b.desktop.boxes.clear();
        {
            Finestra w(b.m);
            b.desktop.showModal(w);
        }
        if (b.desktop.boxes.size() != 2 || b.desktop.boxes[0] != "Memorizazione regolarmente effettuata...")
            return b.desktop.boxes.empty() ? "no message" : b.desktop.boxes[0].c_str();
        return nullptr;
    };
    const std::filesystem::path riferimento = b.root / "riferimento.bin";
    if (const char* perche = esegui()) {
        state.SkipWithError(perche);
        return;
    }
    if (const char* perche = difetto(std::filesystem::file_size(b.host(uscita)))) {
        state.SkipWithError(perche);
        return;
    }
    std::filesystem::copy_file(b.host(uscita), riferimento,
                               std::filesystem::copy_options::overwrite_existing);

    double copia = 0, durevole = 0, run = 0, picco = 0, cpu = 0;
    std::uintmax_t scritti = 0;
    for (auto _ : state) {
        azzeraPicco();
        const double cpuPrima = secondiCpu();
        const auto inizio = std::chrono::steady_clock::now();
        const char* fallita = esegui();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        cpu += secondiCpu() - cpuPrima;
        picco = std::max(picco, piccoMB());
        state.SetIterationTime(s);
        run += s;
        if (fallita) {
            state.SkipWithError(fallita);
            break;
        }
        scritti = std::filesystem::file_size(b.host(uscita));
        if (const char* perche = difetto(scritti)) {
            state.SkipWithError(perche);
            break;
        }
        if (!stessiByte(b.host(uscita), riferimento)) {
            state.SkipWithError("the supply file differs from the one of the reference run");
            break;
        }
        copia += copiaSemplice(letti, scritti, b.root / "copia.bin");
        durevole += scritturaDurevole(scritti, b.root / "durevole.bin");
    }
    std::filesystem::remove(b.root / "copia.bin");
    std::filesystem::remove(b.root / "durevole.bin");
    std::filesystem::remove(riferimento);
    state.counters["copia_ms"] = 1000 * copia / static_cast<double>(state.iterations());
    state.counters["rapporto"] = copia > 0 ? run / copia : 0;
    state.counters["durevole_ms"] = 1000 * durevole / static_cast<double>(state.iterations());
    state.counters["rapporto_durevole"] = durevole > 0 ? run / durevole : 0;
    state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    state.counters["cpu_tempo"] = run > 0 ? cpu / run : 0;
    state.counters["picco_MB"] = picco;
    state.counters["scritti_MB"] = static_cast<double>(scritti) / (1024 * 1024);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * scritti));
}

// The self-employed file: `n` records, all in use. Four payees in five are natural persons with a
// birth date, the fifth a company; one in twenty lives abroad; every payee has a gross amount, a
// taxable amount and withholdings, most have contributions and refunds, some codes of points 1 to 6.
void preparaAutonomi(Banco& b, int n) {
    const auto p = b.host("D:\\vrel\\vr770\\2020\\DATI\\ACU1.020");
    std::ofstream out(p, std::ios::binary);
    const char* cognomi[] = {"ROSSI", "BIANCHI", "VERDI", "ESPOSITO", "ROMANO", "COLOMBO", "RICCI", "MARINO"};
    const char* nomi[] = {"MARIO", "LUIGI", "ANNA", "GIULIA", "FRANCESCO", "CHIARA", "MARCO", "ELENA"};
    const char* comuni[][3] = {
        {"ROMA", "RM", "H501"}, {"MILANO", "MI", "F205"}, {"NAPOLI", "NA", "F839"}, {"TORINO", "TO", "L219"}};
    for (int i = 1; i <= n; ++i) {
        std::string r(800, ' ');
        const bool societa = i % 5 == 0;
        const auto* c = comuni[i % 4];
        metti(r, 1, "$");
        if (societa) {
            const std::string iva = cifre(1000000000LL + i, 10);
            metti(r, 2, iva + std::to_string(cinPartitaIva(iva)));
            metti(r, 18, std::string(cognomi[i % 8]) + " CONSULTING SRL");
            metti(r, 230, "1");
        } else {
            metti(r, 2,
                  codiceFiscale(std::string("RSSMRA") + cifre(60 + i % 40, 2) + "A" + cifre(1 + i % 28, 2) +
                                c[2]));
            metti(r, 18, cognomi[i % 8]);
            metti(r, 42, std::string(nomi[(i / 8) % 8]) + (i % 3 == 0 ? " MARIA ANTONIETTA" : ""));
            metti(r, 66, i % 2 ? "M" : "F");
            metti(r, 67, cifre(1 + i % 28, 2) + cifre(1 + i % 12, 2) + cifre(1950 + i % 50, 4));
            metti(r, 75, comuni[(i + 1) % 4][0]);
            metti(r, 99, comuni[(i + 1) % 4][1]);
            metti(r, 230, "0");
        }
        for (int campo : {106, 136}) {  // the fiscal domicile at 1 January 2020 and 2021
            metti(r, campo, c[0]);
            metti(r, campo + 24, c[1]);
            metti(r, campo + 26, c[2]);
        }
        if (i % 20 == 0) {
            metti(r, 166, "DE" + cifre(i, 9));
            metti(r, 182, "BERLIN");
            metti(r, 206, "UNTER DEN LINDEN " + std::to_string(i % 100));
            metti(r, 231, "094");
        }
        const double lordo = 1000 + (i % 997) * 13.37;
        metti(r, 234, importo(lordo));                          // 22 gross
        if (i % 7 == 0) metti(r, 258, importo(lordo / 10));     // 24 other sums
        metti(r, 270, importo(lordo * 0.9));                    // 25 taxable
        metti(r, 282, importo(lordo * 0.18));                   // 26 withholdings on account
        if (i % 11 == 0) metti(r, 298, importo(lordo * 0.02));  // 28 as final tax
        if (i % 3 == 0) metti(r, 418, importo(35.5));           // 38 expenses refunded
        metti(r, 491, importo(lordo * 0.04));                   // 44 contributions by the payer
        metti(r, 503, importo(lordo * 0.02));                   // 45 by the payee
        metti(r, 576, "A 2020");                                // 52, 53
        if (i % 7 == 0) metti(r, 583, "1");                     // 55, beside point 7
        out.write(r.data(), static_cast<std::streamsize>(r.size()));
    }
}

// The self-employed supply of a CU of state.range(0) payees.
void BM_FornituraAutonomi(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Banco b;
    preparaCU(b, 0, n);
    preparaAutonomi(b, n);
    b.m.anno = "2020";
    b.m.denominazione = "STUDIO ASSOCIATO CONTABILE ROSSI BIANCHI";
    const auto fcu = b.host("D:\\vrel\\vr770\\2020\\DATI\\FCU1.020");
    const auto acu = b.host("D:\\vrel\\vr770\\2020\\DATI\\ACU1.020");
    const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\CUA121";

    // Every payee's D and H, with A, B and Z.
    misuraFornitura<createl2>(state, b, {fcu, acu}, uscita, [n](std::uintmax_t scritti) {
        return scritti == (2 + 2 * static_cast<std::uintmax_t>(n) + 1) * 1900
                   ? nullptr
                   : "the supply file does not hold A, B, D and H for every payee, and Z";
    });
}
BENCHMARK(BM_FornituraAutonomi)->Arg(1000)->Arg(9999)->UseManualTime()->Unit(benchmark::kMillisecond);

// The employee file: `n` records, all in use, each with a realistic certification that fills the
// three modules of record G: incomes, 365 days, IRPEF and surcharges, gross tax and deductions,
// spouse and two children, INPS with its months, INAIL, the severance pay of the year for one in
// ten, two annotation codes, and the amounts of points 520 to 526 of modules 2 and 3.
void preparaDipendenti(Banco& b, int n) {
    const auto p = b.host("D:\\vrel\\vr770\\2020\\DATI\\DCU1.020");
    std::ofstream out(p, std::ios::binary);
    const char* cognomi[] = {"ROSSI", "BIANCHI", "VERDI", "ESPOSITO", "ROMANO", "COLOMBO", "RICCI", "MARINO"};
    const char* nomi[] = {"MARIO", "LUIGI", "ANNA", "GIULIA", "FRANCESCO", "CHIARA", "MARCO", "ELENA"};
    const char* comuni[][3] = {
        {"ROMA", "RM", "H501"}, {"MILANO", "MI", "F205"}, {"NAPOLI", "NA", "F839"}, {"TORINO", "TO", "L219"}};
    std::string r;
    for (int i = 1; i <= n; ++i) {
        r.assign(6000, ' ');
        const auto* c = comuni[i % 4];
        const std::string cf =
            codiceFiscale(std::string("RSSMRA") + cifre(60 + i % 40, 2) + "A" + cifre(1 + i % 28, 2) + c[2]);
        metti(r, 1, "$");
        metti(r, 2, cf);
        metti(r, 18, cognomi[i % 8]);
        metti(r, 42, nomi[(i / 8) % 8]);
        metti(r, 66, i % 2 ? "M" : "F");
        metti(r, 67, cifre(1 + i % 28, 2) + cifre(1 + i % 12, 2) + cifre(1950 + i % 50, 4));
        metti(r, 75, comuni[(i + 1) % 4][0]);
        metti(r, 99, comuni[(i + 1) % 4][1]);
        for (int campo : {106, 136}) {  // the fiscal domicile at 1 January 2020 and 2021
            metti(r, campo, c[0]);
            metti(r, campo + 24, c[1]);
            metti(r, campo + 26, c[2]);
        }
        const double lordo = 18000 + (i % 997) * 31.7;
        metti(r, 234, importo(lordo));                 // point 1
        metti(r, 294, "365");                          // 6
        metti(r, 318, importo(lordo * 0.23));          // 21
        metti(r, 330, importo(lordo * 0.017));         // 22
        metti(r, 378, importo(lordo * 0.002));         // 26
        metti(r, 390, importo(lordo * 0.006));         // 27
        metti(r, 1509, importo(lordo * 0.27));         // 361
        metti(r, 1581, importo(1200));                 // 367
        metti(r, 1653, importo(1900));                 // 374
        metti(r, 1257, importo(lordo * 0.27 - 1900));  // 375
        // The spouse, the first child with half the deduction, a second child with "C".
        metti(r, 3025, "X" + cf + "12");
        metti(r, 3044, "X");
        metti(r, 3046, cf + "12  50");
        metti(r, 3073, "X  " + cf + "12  C");
        // INPS with its twelve months, INAIL.
        metti(r, 3289, "1234567890  X");
        metti(r, 3303, importo(lordo));
        metti(r, 3315, importo(lordo));
        metti(r, 3327, importo(lordo * 0.0919));
        metti(r, 3340, "XXXXXXXXXXXX");
        metti(r, 3712,
              std::string("A12345678901"
                          "01013112") +
                  c[2]);    // qualification, PAT, dates, comune
        if (i % 10 == 0) {  // the severance pay of a leaver
            metti(r, 3737, importo(lordo / 13.5));
            metti(r, 3773, importo(lordo / 13.5 * 0.23));
            metti(r, 3893, "0101200031122020");
            metti(r, 4211, importo(lordo / 13.5));
            metti(r, 4223, importo(lordo / 20));
            metti(r, 4646, importo(42.5));
        }
        metti(r, 4702, "AABB");
        metti(r, 5266, importo(150));  // module 2, points 520 and 525
        metti(r, 5326, "1");
        metti(r, 5346, importo(75));  // module 3
        metti(r, 5406, "2");
        out.write(r.data(), static_cast<std::streamsize>(r.size()));
    }
}

// The employee supply of a CU of state.range(0) employees.
void BM_FornituraDipendenti(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Banco b;
    preparaCU(b, n, 0);
    preparaDipendenti(b, n);
    b.m.anno = "2020";
    const auto fcu = b.host("D:\\vrel\\vr770\\2020\\DATI\\FCU1.020");
    const auto dcu = b.host("D:\\vrel\\vr770\\2020\\DATI\\DCU1.020");
    const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\TCU1";

    // A, B and Z; per employee D, the G records of module 1 (a continuation past 75 blocks) and
    // of modules 2 and 3.
    misuraFornitura<createl>(state, b, {fcu, dcu}, uscita, [n](std::uintmax_t scritti) {
        return scritti % 1900 == 0 && scritti >= (3 + 4 * static_cast<std::uintmax_t>(n)) * 1900
                   ? nullptr
                   : "the supply file does not hold D and three modules of G for every employee";
    });
}
BENCHMARK(BM_FornituraDipendenti)->Arg(1000)->Arg(9999)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
