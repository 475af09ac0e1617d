/*
 * Starts a program with posix_spawnp, its output going into a pipe, reads that pipe to its end and
 * then reaps the child. A failed pipe or start returns early, with the exit code still at -1.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace pdf_test {

std::string OpzioniSenzaPerdite() {
    const char* opzioni = std::getenv("ASAN_OPTIONS");
    // With "a=1" in the environment this gives "ASAN_OPTIONS=a=1:detect_leaks=0"; unset or empty,
    // the colon is left out too.
    return "ASAN_OPTIONS=" + std::string(opzioni ? opzioni : "") + (opzioni && *opzioni ? ":" : "") +
           "detect_leaks=0";
}

ProgramResult RunProgram(const std::vector<std::string>& argv, bool errors) {
    ProgramResult run;
    std::vector<std::string> strings = argv;
    std::vector<char*> args;
    // The pointers lead into the local copies, which must neither move nor change until the spawn
    // has returned.
    for (std::string& s : strings) args.push_back(s.data());
    args.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (errors)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (rc != 0) {
        ::close(pipeEnds[0]);
        run.output = "cannot start " + argv[0];
        return run;
    }
    char buffer[65536];
    // The pipe is emptied before waitpid: a child that fills it would block, and waiting first
    // would then never end. The read returns 0 once no process holds the write end, which is why
    // the parent closed its own.
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and keeps the -1.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace pdf_test
