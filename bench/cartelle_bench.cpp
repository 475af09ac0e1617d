// The looks at the archives' folder as the CUs grow: "Crea Nuova Certificazione" (the archive
// window's proposal of the lowest free code, which looks up FCU1, FCU2, ... in turn) and the CU list
// of "Cerca CU" (every code from 1 to 499 looked up, each CU's frontispiece opened and read), over
// a DATI folder of 1, 50, 200 and 498 CUs of four archives each, in one run. Each name looked up
// is matched against its folder's whole listing (two entries that differ only in case are one
// name), so a listing read for every look makes both grow with the square of the CUs; kept while
// its folder is unchanged, they grow with the CUs.
//
// Each step is measured twice: on a folder just changed (a file made and removed in DATI right
// before it, as every creation, deletion and group save changes it), and on a folder left still
// for four seconds beforehand (as a later session finds it). Reported: the milliseconds at each
// size, their ratios to the smallest, and the exponent of the growth fitted over the four sizes
// and over the three largest (1 for linear, 2 for the square). On the code that listed the folder
// at every look the proposal took 0.18 / 11 / 108 / 514 ms and the list 61 / 126 / 400 / 1,020 ms;
// keeping the listings of a still folder, 0.05 / 0.9 / 3.8 / 17 ms and 12 / 14 / 30 / 69 ms (one
// run each, on a loaded machine). Right after a change, where a listing was kept only for a folder
// still for three seconds, 0.13 / 6.4 / 73 / 412 ms and 29 / 66 / 249 / 873 ms (exponents from 50
// CUs 1.8 and 1.1); with a folder listed once per operation whatever its age, 0.14 / 0.9 / 3.3 /
// 8.8 ms and 6.9 / 10 / 13 / 22 ms (1.0 and 0.3), as on the still folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ambiente.h"
#include "cu_fixture.h"
#include "misure.h"
#include "shell/cercaCU.h"
#include "shell/crearchivio.h"

namespace {

using misure::Since;

constexpr int kSizes[] = {1, 50, 200, 498};
constexpr int kRepeats = 5;

struct Tempi {
    double proposta = 0, elenco = 0;  // seconds, the best of the repeats
};

// The folder just changed: a file made in DATI and removed again, as a creation or a group save
// changes it.
void Cambia(testing_support::Ambiente& a) {
    const std::string nota = cu_fixture::dati + "\\NOTA.TXT";
    a.scrivi(nota, "x");
    if (a.files.remove(nota)) std::abort();
}

// The best of the repeats of both steps on a root of `cu` CUs, each step on a folder just changed
// (`cambiata`) or on one left still since the CUs were made.
Tempi Misura(testing_support::Ambiente& a, int cu, bool cambiata) {
    Tempi t{1e9, 1e9};
    for (int i = 0; i < kRepeats; ++i) {
        crearchivio w(a.m);
        ui::Driver& d = a.desktop.open(w);
        if (cambiata) Cambia(a);
        const auto t0 = std::chrono::steady_clock::now();
        d.click("Command2");
        t.proposta = std::min(t.proposta, Since(t0));
        if (d.box("Tx", 1).text() != std::to_string(cu + 1)) std::abort();  // the lowest free code

        a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
        if (cambiata) Cambia(a);
        const auto t1 = std::chrono::steady_clock::now();
        static_cast<void>(cercaCU(a.m, false));
        t.elenco = std::min(t.elenco, Since(t1));
        if (a.m.nelenco != cu || !a.desktop.boxes().empty()) std::abort();  // every CU listed, no box
    }
    return t;
}

// Both measures on a root of `cu` CUs: just changed first, then still.
std::pair<Tempi, Tempi> Misura(int cu) {
    testing_support::Ambiente a;
    cu_fixture::avvia(a);
    for (int n = 1; n <= cu; ++n) {
        cu_fixture::cu(a, n, "AZIENDA " + std::to_string(n), "");
        for (const char* archivio : {"DCU", "ACU", "RCU"}) a.scrivi(cu_fixture::file(archivio, n), "");
    }
    const Tempi cambiata = Misura(a, cu, true);
    // A clerk's pause after the last change: the folder as a later session finds it (a folder
    // changed in the last three seconds is not kept between operations).
    ::sleep(4);
    return {cambiata, Misura(a, cu, false)};
}

// The least-squares slope of log(time) over log(CUs), over the sizes from `da` on.
double Esponente(const std::vector<double>& tempi, std::size_t da = 0) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(tempi.size() - da);
    for (std::size_t i = da; i < tempi.size(); ++i) {
        const double x = std::log(kSizes[i]), y = std::log(tempi[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The counters of one measure, their names ending with `nome`.
void Riporta(benchmark::State& state, const std::vector<double>& proposta, const std::vector<double>& elenco,
             const std::string& nome) {
    for (std::size_t i = 0; i < proposta.size(); ++i) {
        const std::string n = std::to_string(kSizes[i]) + nome;
        state.counters["crea_ms_" + n] = proposta[i] * 1000;
        state.counters["cerca_ms_" + n] = elenco[i] * 1000;
        state.counters["crea_x_" + n] = proposta[i] / proposta.front();
        state.counters["cerca_x_" + n] = elenco[i] / elenco.front();
    }
    // The proposal looks up one name more than there are CUs; the list looks up all 499 codes and
    // opens every CU, so its fixed part weighs on the small sizes.
    state.counters["crea_esponente" + nome] = Esponente(proposta);
    state.counters["cerca_esponente" + nome] = Esponente(elenco);
    // The same over 50 to 498 CUs, where the looks at the folder outweigh the window's own work.
    state.counters["crea_esponente_50" + nome] = Esponente(proposta, 1);
    state.counters["cerca_esponente_50" + nome] = Esponente(elenco, 1);
}

void BM_CartellaDati(benchmark::State& state) {
    std::vector<double> proposta, elenco, propostaFermo, elencoFermo;
    for (auto _ : state) {
        for (auto* v : {&proposta, &elenco, &propostaFermo, &elencoFermo}) v->clear();
        for (int cu : kSizes) {
            const auto [cambiata, ferma] = Misura(cu);
            proposta.push_back(cambiata.proposta);
            elenco.push_back(cambiata.elenco);
            propostaFermo.push_back(ferma.proposta);
            elencoFermo.push_back(ferma.elenco);
        }
    }
    Riporta(state, proposta, elenco, "");
    Riporta(state, propostaFermo, elencoFermo, "_fermo");
}
BENCHMARK(BM_CartellaDati)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
