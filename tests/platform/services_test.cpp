/*
 * These tests run the host services against the real system: programs are started as child
 * processes, and the clock and random source are read live. The program tests build a temporary
 * root whose folder c serves as drive C:, and put there a shell script that writes down the
 * arguments it was given. Because a start need not wait for the script to end, they poll for its
 * args.txt before comparing. Tests that depend on PATH or TZ change them through a guard that
 * restores the old value when its scope ends.
 */
#include "platform/services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "temp_root.h"

namespace platform {
namespace {

using platform_test::TempRoot;

// A script that records how it was called into args.txt beside itself: its $0, then each
// argument in brackets, one a line. Written to a temporary name first so that a reader never sees
// half of it.
const char* const kRecorder =
    "#!/bin/sh\n"
    "out=\"$(dirname \"$0\")/args.txt\"\n"
    "{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$out.tmp\"\n"
    "mv \"$out.tmp\" \"$out\"\n";

// The content of a file once it appears, or "<missing>" after a few seconds.
std::string waitFor(const std::filesystem::path& p) {
    // At most 1000 polls of 10 ms, so about ten seconds. Existence is enough to wait for, since
    // the recorder moves its finished file into place.
    for (int i = 0; i < 1000 && !std::filesystem::exists(p); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return TempRoot::readHost(p);
}

// Children of this process that have ended but were never waited for.
int zombieChildren() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        // Entries of /proc that are not processes, and processes that end during the walk, fail to
        // open or to give a line and are skipped.
        if (!in || !std::getline(in, line)) continue;
        const auto close = line.rfind(')');  // the command name may hold blanks and brackets
        if (close == std::string::npos) continue;
        char state = 0;
        long ppid = 0;
        // The state and the parent's pid are the first two fields after the name: "12 (a) b) Z 7
        // ..." gives 'Z' and 7.
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &ppid) != 2) continue;
        if (ppid == ::getpid() && state == 'Z') ++count;
    }
    return count;
}

class ProgramsTest : public ::testing::Test {
protected:
    ProgramsTest() : files(root.path()) { root.folder("c"); }

    // Declared before files, because members are built in declaration order and files takes its
    // path from root.
    TempRoot root;
    FileSystem files;
};

TEST_F(ProgramsTest, StartsAProgramWithEachArgumentVerbatim) {
    const auto script = root.file("c/vrel/bin/registra.sh", kRecorder, 0755);
    const std::string trap = (root / "pwned").string();
    HostPrograms programs(files);
    // Each argument would come out changed if a shell read it: the two with touch would create the
    // trap file, the star would expand, the empty one would vanish. The last holds a lone byte
    // 0xE8, which is not valid UTF-8 and must pass unconverted.
    const std::vector<std::string> args = {
        "uno", "a b; touch " + trap, "$(touch " + trap + ")", "*", "", "\"q\" 'x' | >", "perch\xE8",
    };
    // The case differs from the names on disk, so the start also depends on finding
    // c/vrel/bin/registra.sh without regard to case.
    ASSERT_TRUE(programs.start("C:\\VREL\\BIN\\Registra.SH", args));
    const std::string expected = script.string() + "\n[uno]\n[a b; touch " + trap + "]\n[$(touch " + trap +
                                 ")]\n[*]\n[]\n[\"q\" 'x' | >]\n[perch\xE8]\n";
    EXPECT_EQ(waitFor(root / "c/vrel/bin/args.txt"), expected);
    EXPECT_FALSE(std::filesystem::exists(trap));
}

TEST_F(ProgramsTest, MissingOrNotExecutableProgramIsNotStarted) {
    root.file("c/testo.sh", kRecorder, 0644);
    root.folder("c/cartella");
    HostPrograms programs(files);
    // In order: no such file, a file without the execute bit, a folder, a path that climbs above
    // the drive's root, and a drive with no folder under the root.
    for (const char* win : {"c:\\manca.sh", "c:\\testo.sh", "c:\\cartella", "c:\\..\\x", "q:\\prog"}) {
        SCOPED_TRACE(win);
        EXPECT_FALSE(programs.start(win, {"x"}));
    }
}

TEST_F(ProgramsTest, AProgramThatEndsLeavesNoZombie) {
    root.file("c/breve.sh", kRecorder, 0755);
    HostPrograms programs(files);
    ASSERT_TRUE(programs.start("c:\\breve.sh", {}));
    ASSERT_NE(waitFor(root / "c/args.txt"), "<missing>");
    int zombies = zombieChildren();
    // The script may still be ending when args.txt appears, so its collection gets up to 500 waits
    // of 10 ms, about five seconds. The count covers all children of this process, whichever test
    // started them.
    for (int i = 0; i < 500 && zombies > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        zombies = zombieChildren();
    }
    EXPECT_EQ(zombies, 0);
}

TEST_F(ProgramsTest, OpenDocumentGivesTheOpenerTheHostPathAsItsOneArgument) {
    const auto opener = root.file("opener/apri.sh", kRecorder, 0755);
    const auto document = root.file("c/stampe/cu 2020.pdf", "%PDF-1.4");
    HostPrograms programs(files, opener.string());
    // The path names no drive and is found under c. The blank in the file name must not split it:
    // the expected output has a single bracketed line.
    ASSERT_TRUE(programs.openDocument("\\STAMPE\\CU 2020.PDF"));
    EXPECT_EQ(waitFor(root / "opener/args.txt"), opener.string() + "\n[" + document.string() + "]\n");
}

TEST_F(ProgramsTest, OpenDocumentFailsWithoutDocumentOrOpener) {
    const auto opener = root.file("opener/apri.sh", kRecorder, 0755);
    root.file("c/cu.pdf", "%PDF-1.4");
    EXPECT_FALSE(HostPrograms(files, opener.string()).openDocument("c:\\manca.pdf"));
    EXPECT_FALSE(HostPrograms(files, opener.string()).openDocument("c:\\..\\cu.pdf"));
    // The document exists in this call and the next, so what fails is the opener: first a full
    // path to no file, then a bare name to be looked up on PATH.
    EXPECT_FALSE(HostPrograms(files, (root / "opener/manca.sh").string()).openDocument("c:\\cu.pdf"));
    EXPECT_FALSE(HostPrograms(files, "cu770-no-such-opener").openDocument("c:\\cu.pdf"));
    EXPECT_FALSE(std::filesystem::exists(root / "opener/args.txt"));
}

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const std::string& value) : name_(name) {
        // The old value is copied, as setenv may invalidate the pointer getenv returned. An empty
        // optional means the variable was unset, which differs from set but empty.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
        ::tzset();
    }
    ~EnvGuard() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
        ::tzset();
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(ProgramsTest, OpenerWithoutFolderIsLookedUpOnPath) {
    root.file("bin/cu770-apri", kRecorder, 0755);
    const auto document = root.file("c/cu.pdf", "%PDF-1.4");
    const char* path = std::getenv("PATH");
    // The folder goes in front of the existing PATH rather than replacing it, because the recorder
    // itself needs dirname and mv from there.
    const EnvGuard guard("PATH", (root / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));
    ASSERT_TRUE(HostPrograms(files, "cu770-apri").openDocument("c:\\CU.PDF"));
    // $0 of a script found on PATH is the full path the lookup found.
    EXPECT_EQ(waitFor(root / "bin/args.txt"),
              (root / "bin/cu770-apri").string() + "\n[" + document.string() + "]\n");
}

TEST(HostClockTest, GivesLocalTimeAndItsOffsetFromUtc) {
    struct Case {
        const char* tz;
        int offsetMinutes;
    };
    // POSIX zone strings: the sign is that of UTC minus local time.
    const Case cases[] = {{"UTC0", 0}, {"IST-5:30", 330}, {"XYZ+3", -180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        // Built inside the loop, so each zone is undone before the next case sets its own.
        const EnvGuard guard("TZ", c.tz);
        const std::time_t before = std::time(nullptr);
        const DateTime d = HostClock().now();
        const std::time_t after = std::time(nullptr);
        EXPECT_EQ(d.utcOffsetMinutes, c.offsetMinutes);
        std::tm fields{};
        fields.tm_year = d.year - 1900;
        fields.tm_mon = d.month - 1;
        fields.tm_mday = d.day;
        fields.tm_hour = d.hour;
        fields.tm_min = d.minute;
        fields.tm_sec = d.second;
        // timegm reads the local fields as if they were UTC, so taking the offset away gives the
        // true instant: 17:30 at +330 minutes becomes 12:00 UTC. It must fall between the two
        // readings taken around now().
        const std::time_t instant = ::timegm(&fields) - c.offsetMinutes * 60;
        EXPECT_GE(instant, before);
        EXPECT_LE(instant, after);
    }
}

TEST(HostRandomTest, DrawsSpreadOverTheUnitInterval) {
    HostRandom random;
    std::set<double> seen;
    double sum = 0;
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        const double x = random.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        seen.insert(x);
        sum += x;
    }
    // At least 9991 distinct values, so up to nine repeats in 10000 draws are tolerated.
    EXPECT_GT(seen.size(), 9990u);
    // The mean of 10000 uniform draws has a standard deviation of about 0.003, so a margin of 0.02
    // is nearly seven of them.
    EXPECT_NEAR(sum / n, 0.5, 0.02);
    // Two sources are seeded apart.
    HostRandom a, b;
    EXPECT_NE(std::vector<double>({a.next(), a.next(), a.next()}),
              std::vector<double>({b.next(), b.next(), b.next()}));
}

}  // namespace
}  // namespace platform
