#pragma once
// Runs a program of the host (the PDF judges qpdf and pdfinfo) with an argument vector, without a
// shell, and captures what it prints.

#include <string>
#include <vector>

namespace pdf_test {

struct ProgramResult {
    int exitCode = -1;   // -1 when the program could not be started or did not exit normally
    std::string output;  // standard output and standard error, interleaved as written
};

// argv[0] is looked up on PATH. Without errors, standard error is thrown away (for a judge whose
// libraries chat there).
ProgramResult RunProgram(const std::vector<std::string>& argv, bool errors = true);

// "ASAN_OPTIONS=" and this run's options with the leak checker off, for a child run under a
// tracer (strace), where the leak checker of a sanitizer build cannot work.
std::string OpzioniSenzaPerdite();

}  // namespace pdf_test
