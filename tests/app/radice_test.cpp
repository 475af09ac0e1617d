// One run of the program at a time on a data root, tried with real processes: the program itself
// on the offscreen screen, and the start-up of main() run on its own (avvio_radice) for the runs
// whose boxes the test reads. Each test has roots of its own, so it holds when the suite runs in
// parallel.

#include "app/radice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../pdf/core/run_program.h"
#include "ambiente.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TempRoot;

// A program started with its standard input and output on pipes of the test (its errors go where
// the test's go). Killed, if it still runs, when the object goes.
class Processo {
public:
    explicit Processo(const std::vector<std::string>& argv) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_adddup2(&azioni, in[0], 0);
        posix_spawn_file_actions_adddup2(&azioni, out[1], 1);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], &azioni, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&azioni);
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Processo() {
        uccidi();
        chiudiIngresso();
        if (out_ >= 0) ::close(out_);
    }
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    pid_t pid() const { return pid_; }
    // What the program prints up to the end of its output, or up to its first line.
    std::string uscita(bool unaRiga = false) {
        std::string testo;
        char c;
        for (ssize_t n; (n = ::read(out_, &c, 1)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            testo += c;
            if (unaRiga && c == '\n') break;
        }
        return testo;
    }
    void chiudiIngresso() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }
    bool vivo() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    // The exit code once it has ended (-1 when it did not exit by itself).
    int attendi() {
        int stato = 0;
        while (pid_ > 0 && ::waitpid(pid_, &stato, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    }
    // The end of a crash: no chance to clear anything up.
    void uccidi() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        attendi();
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
};

// Whether the host lists an flock lock of process `pid` on the folder `radice` (/proc/locks: the
// kernel's own account of the locks, which looking at takes no lock).
bool bloccaLaRadice(pid_t pid, const fs::path& radice) {
    struct stat st;
    if (::stat(radice.c_str(), &st) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string riga; std::getline(locks, riga);) {
        std::istringstream campi(riga);
        std::vector<std::string> t{std::istream_iterator<std::string>(campi), {}};
        for (std::size_t i = 0; i + 4 < t.size(); ++i) {
            if (t[i] != "FLOCK") continue;
            const std::string& file = t[i + 4];  // major:minor:inode
            if (t[i + 3] == std::to_string(pid) &&
                file.substr(file.rfind(':') + 1) == std::to_string(st.st_ino))
                return true;
        }
    }
    return false;
}

bool attendiBlocco(const Processo& p, const fs::path& radice) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < fine) {
        if (bloccaLaRadice(p.pid(), radice)) return true;
        if (!p.vivo()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A data root as a fresh installation lays it out.
void prepara(const fs::path& radice) {
    fs::create_directories(radice / "c/vrel/tabcom");
    fs::create_directories(radice / "c/vrel/vr770/2020/DATI");
    std::ofstream(radice / "c/disco.ute") << "C:        ";
}

// Every entry below the root with its kind, time and, for a file, its bytes.
std::map<std::string, std::string> fotografia(const fs::path& radice) {
    std::map<std::string, std::string> f;
    for (const auto& e : fs::recursive_directory_iterator(radice)) {
        std::string d = std::to_string(e.last_write_time().time_since_epoch().count());
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            d += " " + std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            d += e.is_directory() ? " folder" : " other";
        }
        f[e.path().lexically_relative(radice).string()] = d;
    }
    return f;
}

TEST(RadiceDati, ASecondRunOnTheSameRootSaysSoAndEndsWhileAnotherRootIsFree) {
    TempRoot uno, due;
    prepara(uno.path());
    prepara(due.path());
    const auto iniziale = fotografia(uno.path());

    // The program on the first root, as a user starts it.
    Processo programma({CU770_PROGRAMMA, "--root", uno.path().string()});
    ASSERT_TRUE(attendiBlocco(programma, uno.path())) << "the program does not hold its data root";

    // A second start on the same root: the box, the end, nothing touched.
    const auto prima = fotografia(uno.path());
    Processo seconda({CU770_AVVIO, uno.path().string()});
    seconda.chiudiIngresso();
    EXPECT_EQ(seconda.uscita(), "box: " + std::string(testoArchiviInUso) + " | rp2020\n");
    EXPECT_EQ(seconda.attendi(), 1);
    EXPECT_EQ(fotografia(uno.path()), prima);
    EXPECT_TRUE(programma.vivo()) << "the first run goes on";
    EXPECT_TRUE(bloccaLaRadice(programma.pid(), uno.path()));

    // Another data root meanwhile: its own run starts, and ends when it is done.
    Processo altra({CU770_AVVIO, due.path().string()});
    EXPECT_EQ(altra.uscita(true), "avviato\n");
    altra.chiudiIngresso();
    EXPECT_EQ(altra.uscita(), "");
    EXPECT_EQ(altra.attendi(), 0);

    // The first run crashes: the next start finds the root free, with nothing to clear.
    programma.uccidi();
    EXPECT_EQ(fotografia(uno.path()), iniziale) << "the hold leaves no file behind";
    Processo dopo({CU770_AVVIO, uno.path().string()});
    EXPECT_EQ(dopo.uscita(true), "avviato\n");
    dopo.chiudiIngresso();
    EXPECT_EQ(dopo.attendi(), 0);
}

// A second root whose drive folder is a link to the first root's: the same archives, so the same
// box and the end while the first run holds them; and the other way round, a link to the drive of
// a root started second.
TEST(RadiceDati, ARootWhoseDriveFolderLinksToAHeldRootsIsHeldToo) {
    TempRoot uno, due, tre;
    prepara(uno.path());
    fs::create_directory_symlink(uno.path() / "c", due.path() / "c");
    fs::create_directories(tre.path() / "d");
    fs::create_directory_symlink(uno.path() / "c", tre.path() / "d" / "c");  // not a drive folder itself

    Processo prima({CU770_AVVIO, uno.path().string()});
    ASSERT_EQ(prima.uscita(true), "avviato\n");
    const auto stato = fotografia(uno.path());
    Processo seconda({CU770_AVVIO, due.path().string()});
    seconda.chiudiIngresso();
    EXPECT_EQ(seconda.uscita(), "box: " + std::string(testoArchiviInUso) + " | rp2020\n");
    EXPECT_EQ(seconda.attendi(), 1);
    EXPECT_EQ(fotografia(uno.path()), stato);
    // A link inside another drive's folder is no drive of its own: that root is free.
    Processo terza({CU770_AVVIO, tre.path().string()});
    EXPECT_EQ(terza.uscita(true), "avviato\n");
    terza.chiudiIngresso();
    EXPECT_EQ(terza.attendi(), 0);
    prima.chiudiIngresso();
    EXPECT_EQ(prima.attendi(), 0);

    // The linked root first: the root it links to is held through it.
    Processo linkata({CU770_AVVIO, due.path().string()});
    ASSERT_EQ(linkata.uscita(true), "avviato\n");
    Processo originale({CU770_AVVIO, uno.path().string()});
    originale.chiudiIngresso();
    EXPECT_EQ(originale.uscita(), "box: " + std::string(testoArchiviInUso) + " | rp2020\n");
    EXPECT_EQ(originale.attendi(), 1);
    linkata.chiudiIngresso();
    EXPECT_EQ(linkata.attendi(), 0);
}

// A drive folder that comes into being while a run goes on is held once a path reaches it.
TEST(RadiceDati, ADriveFolderMadeDuringARunIsHeldWhenReached) {
    TempRoot uno, due;
    prepara(uno.path());
    platform::FileSystem files(uno.path());
    std::unique_ptr<platform::RootLock> presa;
    ASSERT_FALSE(files.lockRoot(presa));
    ASSERT_FALSE(files.makeFolders("D:\\vrel"));
    fs::create_directory_symlink(uno.path() / "d", due.path() / "d");
    Processo seconda({CU770_AVVIO, due.path().string()});
    seconda.chiudiIngresso();
    EXPECT_EQ(seconda.uscita(), "box: " + std::string(testoArchiviInUso) + " | rp2020\n");
    EXPECT_EQ(seconda.attendi(), 1);
}

// A data root that is no folder: the English line on the standard error and, for a clerk who
// started the program from the desktop, the reason in a box in Italian; the program ends.
TEST(RadiceDati, ARootThatIsNoFolderIsToldInABoxAndTheProgramEnds) {
    TempRoot cartella;
    std::ofstream(cartella.path() / "file") << "not a folder";
    struct Caso {
        fs::path radice;
        const char* perche;
    };
    const Caso casi[] = {{cartella.path() / "manca", " non esiste"},
                         {cartella.path() / "file", " non e' una cartella"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.radice.string());
        Processo avvio({CU770_AVVIO, c.radice.string()});
        avvio.chiudiIngresso();
        EXPECT_EQ(avvio.uscita(), "box: La cartella dei dati " + c.radice.string() + c.perche +
                                      ": il programma non puo' essere avviato. | rp2020\n");
        EXPECT_EQ(avvio.attendi(), 1);
        EXPECT_EQ(testoRadiceNonValida(c.radice, std::string(c.perche) != " non esiste"),
                  "La cartella dei dati " + c.radice.string() + c.perche +
                      ": il programma non puo' essere avviato.");
    }
    EXPECT_FALSE(fs::exists(cartella.path() / "manca")) << "nothing is made";
}

// A hold on the root that cannot be taken for any reason but another run's (here the host refuses
// the lock itself, as a file system without locks does; a root that cannot be listed is another)
// refuses the start with a box that says so: a run without the hold could overwrite another run's
// records. Nothing is written.
TEST(RadiceDati, AHoldThatCannotBeTakenRefusesTheStart) {
    TempRoot uno, traccia;
    prepara(uno.path());
    const auto prima = fotografia(uno.path());
    // The leak checker of a sanitizer build cannot work under the tracer.
    Processo avvio({"/usr/bin/strace", "-f", "-qq", "-e", "signal=none", "-e", "trace=flock", "-e",
                    "inject=flock:error=ENOLCK:when=1", "-o", (traccia.path() / "traccia").string(), "-E",
                    pdf_test::OpzioniSenzaPerdite(), CU770_AVVIO, uno.path().string()});
    avvio.chiudiIngresso();
    const platform::FileError e{platform::err::deviceIo, "", platform::Cause::unknown};
    EXPECT_EQ(avvio.uscita(), "box: " + testoRadiceNonRiservata(uno.path(), e) + " | rp2020\n");
    EXPECT_EQ(
        testoRadiceNonRiservata(uno.path(), e),
        "La cartella dei dati " + uno.path().string() +
            " non puo' essere riservata a questa esecuzione del programma (errore tipo  57): il programma "
            "non puo' essere avviato.");
    EXPECT_EQ(avvio.attendi(), 1);
    EXPECT_EQ(fotografia(uno.path()), prima);
    if (::geteuid() != 0) {
        // A root this user may enter but not list.
        ::chmod(uno.path().c_str(), 0311);
        Processo chiusa({CU770_AVVIO, uno.path().string()});
        chiusa.chiudiIngresso();
        EXPECT_EQ(chiusa.uscita().rfind("box: La cartella dei dati " + uno.path().string() +
                                            " non puo' essere riservata a questa esecuzione del programma "
                                            "(errore tipo  70: permesso negato)",
                                        0),
                  0u);
        EXPECT_EQ(chiusa.attendi(), 1);
        ::chmod(uno.path().c_str(), 0755);
    }
}

// A drive file that cannot be read (a pipe here) refuses the start before the first window, with
// the box that names it and the cause; nothing is written, and the pipe is never waited for.
TEST(RadiceDati, ADriveFileThatCannotBeReadRefusesTheStart) {
    TempRoot uno;
    prepara(uno.path());
    std::filesystem::remove(uno.path() / "c/disco.ute");
    ASSERT_EQ(::mkfifo((uno.path() / "c/disco.ute").c_str(), 0666), 0);
    const auto prima = fotografia(uno.path());
    Processo avvio({CU770_AVVIO, uno.path().string()});
    avvio.chiudiIngresso();
    EXPECT_EQ(avvio.uscita(),
              "box: Il file c:\\disco.ute dell'unita' dei dati non puo' essere letto (errore tipo  75): il "
              "programma non puo' essere avviato. | rp2020\n");
    EXPECT_EQ(avvio.attendi(), 1);
    EXPECT_EQ(fotografia(uno.path()), prima);
}

}  // namespace
