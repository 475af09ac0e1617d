#include "platform/services.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <system_error>
#include <thread>

#include "platform/host.h"

extern char** environ;

namespace platform {

namespace {

// Starts `program` with argv[0] = program and then `args`, without a shell and without waiting.
// `searchPath` looks a name without "/" up on PATH. The child gets a session of its own (it is not
// stopped with our terminal), an empty signal mask and default signal handling, and is reaped by a
// thread of its own when it ends, so that no zombie stays behind however long the program runs.
bool spawnDetached(const std::string& program, const std::vector<std::string>& args, bool searchPath) {
    std::vector<std::string> strings;
    strings.reserve(args.size() + 1);
    strings.push_back(program);
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(strings.size() + 1);
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return false;
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    pid_t pid = -1;
    const int rc = searchPath ? posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ)
                              : posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;  // glibc reports a failed exec here, before the child runs anything

    try {
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the program runs all the same and stays a zombie until we exit.
    }
    return true;
}

bool executableFile(const std::filesystem::path& host) {
    struct stat st;
    return host::again([&] { return ::stat(host.c_str(), &st); }) == 0 && S_ISREG(st.st_mode) &&
           (st.st_mode & 0111) != 0 && ::access(host.c_str(), X_OK) == 0;
}

}  // namespace

HostPrograms::HostPrograms(const FileSystem& files, std::string opener)
    : files_(files), opener_(std::move(opener)) {}

bool HostPrograms::start(const std::string& winPath, const std::vector<std::string>& args) {
    std::filesystem::path host;
    if (files_.map(winPath, host)) return false;
    if (!executableFile(host)) return false;
    return spawnDetached(host.string(), args, false);
}

bool HostPrograms::openDocument(const std::string& winPath) {
    std::filesystem::path host;
    if (files_.map(winPath, host)) return false;
    struct stat st;
    if (host::again([&] { return ::stat(host.c_str(), &st); }) != 0) return false;
    return spawnDetached(opener_, {host.string()}, true);
}

DateTime HostClock::now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    DateTime d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    d.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    return d;
}

HostRandom::HostRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    gen_.seed(seed);
}

double HostRandom::next() {
    // The top 53 bits as a fraction: exactly representable, so never 1.0.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
