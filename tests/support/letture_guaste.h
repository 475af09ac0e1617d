#pragma once
// Reads that fail as a damaged disk fails them: a disabled test of this same program runs in a
// process of its own under strace, which traces its reads (pread64) and, when asked, fails every
// one of them from a given read on with EIO. A first run without a failure finds, in the trace,
// where a file is first read (the calls come in the same order every run). The leak checker of a
// sanitizer build cannot work under a tracer, so the child runs without it.

#include <filesystem>
#include <fstream>
#include <string>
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

}  // namespace testing_support
