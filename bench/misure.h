#pragma once
// What the print benchmarks share: a run in a child process of its own, so that its peak memory is
// its own, and the plain and durable writes that a PDF writer is measured against.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace misure {

// Runs a program (found on PATH) with its arguments and waits for it: its exit status, -1 when it
// could not be started or did not exit.
inline int Run(const std::vector<std::string>& argv) {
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

inline double Since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Runs `run` in a child process and hands back the report it returned (a plain struct of numbers).
// False when the child did not deliver one.
template <class Report, class Run>
bool InAChild(Run run, Report& report) {
    static_assert(std::is_trivially_copyable_v<Report>);
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const Report mine = run();
        if (write(ends[1], &mine, sizeof mine) != static_cast<ssize_t>(sizeof mine)) _exit(1);
        _exit(0);
    }
    close(ends[1]);
    const bool ok = read(ends[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return ok;
}

// The seconds a plain write of the file takes: its lines handed one at a time to a buffered stream,
// as the writer hands on its lines.
inline double PlainWrite(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        lines.emplace_back(bytes.data() + at, end - at);
        at = end + 1;
    }
    const auto t = std::chrono::steady_clock::now();
    {
        std::ofstream out(copy, std::ios::binary);
        for (std::string_view line : lines) {
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            out.put('\n');
        }
    }
    return Since(t);
}

// A durable write, as a program that keeps its output writes it: a new file, the bytes in writes
// of `blocco` each, then the flush to the disk (fsync, or fdatasync for the data alone with
// `soloDati`) and the close. With `rinomina` the bytes go to a work file beside the copy
// ("<copy>.tmp"), which once flushed is renamed over the copy, and the folder is flushed after. The
// seconds of the writes (the open included) and of the flush and close (the rename and the
// folder's flush included).
struct ComeDurevole {
    std::size_t blocco = 1 << 20;
    bool soloDati = false;
    bool rinomina = false;
};
struct Durevole {
    double writeSeconds = 0, syncSeconds = 0;
    bool ok = false;
    double seconds() const { return writeSeconds + syncSeconds; }
};
inline Durevole DurableWriteBytes(std::string_view bytes, const std::filesystem::path& copy,
                                  const ComeDurevole& come = {}) {
    Durevole d;
    const std::filesystem::path lavoro = come.rinomina ? std::filesystem::path(copy.string() + ".tmp") : copy;
    const auto t = std::chrono::steady_clock::now();
    const int fd = ::open(lavoro.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return d;
    bool ok = true;
    for (std::size_t at = 0; ok && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, std::min(bytes.size() - at, come.blocco));
        ok = n > 0;
        if (ok) at += static_cast<std::size_t>(n);
    }
    d.writeSeconds = Since(t);
    const auto s = std::chrono::steady_clock::now();
    ok = (come.soloDati ? ::fdatasync(fd) : ::fsync(fd)) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (come.rinomina) {
        ok = ok && ::rename(lavoro.c_str(), copy.c_str()) == 0;
        const int cartella = ::open(copy.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (cartella >= 0) {
            ok = ::fsync(cartella) == 0 && ok;
            ::close(cartella);
        }
    }
    d.syncSeconds = Since(s);
    d.ok = ok;
    return d;
}
// The same of the bytes of a file, in writes of a megabyte, without the rename.
inline Durevole DurableWrite(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    return DurableWriteBytes(bytes, copy);
}

}  // namespace misure
