#pragma once
// Reads that fail as a damaged disk fails them: a disabled test of this same program runs in a
// process of its own under strace, which traces its reads (pread64) and, when asked, fails every
// one of them from a given read on with EIO. A first run without a failure finds, in the trace,
// where a file is first read (the calls come in the same order every run). Other calls can be
// traced and failed the same way (sottoStraceCon: the second open of a file, say). The leak checker
// of a sanitizer build cannot work under a tracer, so the child runs without it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../pdf/core/run_program.h"

namespace testing_support {

// Runs the test `filtro` ("Suite.DISABLED_Name") with the environment variable `variabile` set to
// `caso`, its reads traced into the file `traccia`; with `daLettura` above 0 every read from that
// one (counted from 1) on fails.
inline pdf_test::ProgramResult sottoStrace(const std::string& traccia, const std::string& filtro,
                                           const std::string& variabile, const std::string& caso,
                                           int daLettura = 0) {
    std::vector<std::string> argv{"strace", "-f",
                                  "-qq",    "-y",
                                  "-e",     "signal=none",
                                  "-e",     "trace=pread64",
                                  "-o",     traccia,
                                  "-E",     pdf_test::OpzioniSenzaPerdite(),
                                  "-E",     variabile + "=" + caso};
    if (daLettura > 0)
        argv.insert(argv.end(), {"-e", "inject=pread64:error=EIO:when=" + std::to_string(daLettura) + "+"});
    argv.insert(argv.end(), {std::filesystem::read_symlink("/proc/self/exe").string(),
                             "--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro});
    return pdf_test::RunProgram(argv);
}

// The same run with the system calls `tracciate` traced ("openat,pread64") and, when `iniezione` is
// given, that injection of strace ("openat:error=EMFILE:when=12": the 12th openat fails).
inline pdf_test::ProgramResult sottoStraceCon(const std::string& traccia, const std::string& filtro,
                                              const std::string& variabile, const std::string& caso,
                                              const std::string& tracciate,
                                              const std::string& iniezione = "") {
    std::vector<std::string> argv{"strace", "-f",
                                  "-qq",    "-y",
                                  "-e",     "signal=none",
                                  "-e",     "trace=" + tracciate,
                                  "-o",     traccia,
                                  "-E",     pdf_test::OpzioniSenzaPerdite(),
                                  "-E",     variabile + "=" + caso};
    if (!iniezione.empty()) argv.insert(argv.end(), {"-e", "inject=" + iniezione});
    argv.insert(argv.end(), {std::filesystem::read_symlink("/proc/self/exe").string(),
                             "--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro});
    return pdf_test::RunProgram(argv);
}

// The same run with the calls `tracciate` traced and the further arguments `opzioni` of strace
// given ("-e", "inject=..." for each injection: one per call name).
inline pdf_test::ProgramResult sottoStraceConOpzioni(const std::string& traccia, const std::string& filtro,
                                                     const std::string& variabile, const std::string& caso,
                                                     const std::string& tracciate,
                                                     const std::vector<std::string>& opzioni) {
    std::vector<std::string> argv{"strace", "-f",
                                  "-qq",    "-y",
                                  "-e",     "signal=none",
                                  "-e",     "trace=" + tracciate,
                                  "-o",     traccia,
                                  "-E",     pdf_test::OpzioniSenzaPerdite(),
                                  "-E",     variabile + "=" + caso};
    argv.insert(argv.end(), opzioni.begin(), opzioni.end());
    argv.insert(argv.end(), {std::filesystem::read_symlink("/proc/self/exe").string(),
                             "--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro});
    return pdf_test::RunProgram(argv);
}

// One call of a trace: its name, its number among the calls of that name (from 1, as strace counts
// them for an injection), and its line.
struct Chiamata {
    std::string nome;
    int numero = 0;
    std::string riga;
};

// The calls of a trace, in order.
inline std::vector<Chiamata> chiamateTracciate(const std::string& traccia) {
    std::ifstream in(traccia);
    std::vector<Chiamata> chiamate;
    std::map<std::string, int> contate;
    for (std::string riga; std::getline(in, riga);) {
        // "1234 openat(...) = 5</...>": the process number, then the call; a line that goes on
        // from an earlier one ("<... resumed>") or tells of the process is no call of its own.
        std::size_t inizio = riga.find_first_not_of("0123456789 ");
        if (inizio == std::string::npos) continue;
        const std::size_t aperta = riga.find('(', inizio);
        if (aperta == std::string::npos || riga[inizio] == '<' || riga[inizio] == '+') continue;
        const std::string nome = riga.substr(inizio, aperta - inizio);
        chiamate.push_back({nome, ++contate[nome], riga});
    }
    return chiamate;
}

// The number, from 1, of the first read in the trace of a file whose path ends with `nome`
// ("/DCU1.020"); 0 when the trace has none.
inline int primaLettura(const std::string& traccia, const std::string& nome) {
    std::ifstream in(traccia);
    int n = 0;
    for (std::string riga; std::getline(in, riga);) {
        if (riga.find("pread64(") == std::string::npos) continue;
        ++n;
        if (riga.find(nome + ">") != std::string::npos) return n;
    }
    return 0;
}

// The options of strace that interrupt (EINTR) once each call named in `nomi` that the trace
// `traccia` shows between the marks "/cu770-<inizio>" and "/cu770-<fine>" (an access of a name that
// does not exist, which the run makes): in a run that makes each interrupted call again at once,
// the n calls of a name in that stretch are its invocations from the first on, every second one up
// to the first plus 2 (n - 1). strace counts the calls of each thread apart: the stretch is one
// thread's.
inline std::vector<std::string> interruzioniTra(const std::string& traccia, const std::string& inizio,
                                                const std::string& fine,
                                                const std::vector<std::string>& nomi) {
    std::map<std::string, std::pair<int, int>> tratto;  // per name: the first call's number, the calls
    bool dentro = false;
    for (const Chiamata& c : chiamateTracciate(traccia)) {
        if (c.nome == "access" && c.riga.find("\"/cu770-" + inizio + "\"") != std::string::npos)
            dentro = true;
        if (c.nome == "access" && c.riga.find("\"/cu770-" + fine + "\"") != std::string::npos) break;
        if (!dentro || std::find(nomi.begin(), nomi.end(), c.nome) == nomi.end()) continue;
        auto& [primo, quante] = tratto[c.nome];
        if (quante++ == 0) primo = c.numero;
    }
    std::vector<std::string> opzioni;
    for (const auto& [nome, t] : tratto)
        opzioni.insert(opzioni.end(),
                       {"-e", "inject=" + nome + ":error=EINTR:when=" + std::to_string(t.first) + ".." +
                                  std::to_string(t.first + 2 * (t.second - 1)) + "+2"});
    return opzioni;
}

}  // namespace testing_support
