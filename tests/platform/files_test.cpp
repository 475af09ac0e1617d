#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "../pdf/core/run_program.h"
#include "file_immutabile.h"
#include "letture_guaste.h"
#include "limite_file.h"
#include "temp_root.h"

namespace platform {
namespace {

using platform_test::TempRoot;

class FilesTest : public ::testing::Test {
protected:
    FilesTest() : files(root.path()) {
        root.folder("c");
        root.folder("d");
    }

    // The host path of a Windows path relative to the root ("c/dati/x"), or "error N".
    std::string mapped(std::string_view win, const FileSystem& through) const {
        std::filesystem::path host;
        if (FileError e = through.map(win, host)) return "error " + std::to_string(e.number);
        return host.lexically_relative(root.path()).generic_string();
    }
    std::string mapped(std::string_view win) const { return mapped(win, files); }

    TempRoot root;
    FileSystem files;
};

struct MapCase {
    std::string win;
    std::string host;
};

// The length of an open file, -1 when it could not be learnt.
std::int64_t lunghezza(const RandomFile& f) {
    std::int64_t n = 0;
    if (f.length(n)) return -1;
    return n;
}

// A length the host cannot give (its status fails) is an error, never a length of 0 or -1.
TEST_F(FilesTest, ALengthThatCannotBeLearntIsAnError) {
    root.file("c/x.dat", "abc");
    FaultPlan piano;
    files.injectFaults(&piano);
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRecords("c:\\x.dat", f));
    EXPECT_EQ(lunghezza(*f), 3);
    piano.failLookAt = piano.looks + 1;  // the file's next look: the status of the length
    std::int64_t n = 99;
    const FileError e = f->length(n);
    files.injectFaults(nullptr);
    EXPECT_EQ(e.number, err::deviceIo);
    EXPECT_EQ(n, 0);
}

TEST_F(FilesTest, MapsDrivesLeadingBackslashAndProgramFolder) {
    const std::vector<MapCase> cases = {
        {"c:\\disco.ute", "c/disco.ute"},
        {"D:\\vrel\\vr770\\2020\\DATI\\FCU12.020", "d/vrel/vr770/2020/DATI/FCU12.020"},
        {"\\vrel\\vr770", "c/vrel/vr770"},
        {"FCU12.020", "c/vrel/vr770/2020/FCU12.020"},
        {"stampe\\cu.pdf", "c/vrel/vr770/2020/stampe/cu.pdf"},
        {"..\\..\\..\\top.txt", "c/top.txt"},
        {"c:/a/b.txt", "c/a/b.txt"},
        {"c:\\a\\\\b", "c/a/b"},
        {"c:\\a\\.\\b", "c/a/b"},
        {"c:\\a\\x\\..\\b", "c/a/b"},
        {"X:\\Nuovo", "x/Nuovo"},
        {"c:", "c"},
        {"\\", "c"},
        {"c:\\nome con spazi \\f ", "c/nome con spazi /f "},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.win);
        EXPECT_EQ(mapped(c.win), c.host);
    }
}

TEST_F(FilesTest, RefusesPathsLeavingTheRootAndInvalidNames) {
    const std::vector<std::string> refused = {
        "c:\\..",
        "\\a\\..\\..\\b",
        "..\\..\\..\\..\\x",
        "d:\\vrel\\..\\..\\c\\x",
        "",
        "c:\\a?b",
        "c:\\a*",
        "c:\\a:b",
        "c:\\a|b",
        "c:\\a<b",
        "c:\\a\"b",
        std::string("c:\\a\x01z"),
        "1:\\x",
    };
    for (const std::string& win : refused) {
        SCOPED_TRACE(win);
        EXPECT_EQ(mapped(win), "error 64");
        std::unique_ptr<RandomFile> f;
        EXPECT_EQ(files.openRandom(win, f).number, err::badFileName);
    }
}

TEST_F(FilesTest, MatchesExistingNamesWithoutRegardToCase) {
    root.file("c/dati/st0221.pdf", "%PDF");
    root.folder("c/VRel/Vr770/2020/Dati");
    root.folder("E");
    root.folder("c/perch\xE8");  // "perchè" in Windows-1252 bytes
    root.folder(
        "c/\x9A"
        "ala");  // "šala"
    const std::vector<MapCase> cases = {
        {"\\DATI\\ST0221.pdf", "c/dati/st0221.pdf"},
        {"C:\\Dati\\St0221.PDF", "c/dati/st0221.pdf"},
        {"\\DATI\\Nuovo.TXT", "c/dati/Nuovo.TXT"},
        {"\\DATI\\NUOVA\\Sub\\x", "c/dati/NUOVA/Sub/x"},
        {"\\vrel\\VR770\\2020\\DATI\\f", "c/VRel/Vr770/2020/Dati/f"},
        {"Dati\\f", "c/VRel/Vr770/2020/Dati/f"},
        {"e:\\x", "E/x"},
        {"\\PERCH\xC8\\f", "c/perch\xE8/f"},  // È matches è
        {"\\PERCH\xC9", "c/PERCH\xC9"},       // É is another letter
        {"\\\x8A"
         "ALA",
         "c/\x9A"
         "ala"},  // Š matches š
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.win);
        EXPECT_EQ(mapped(c.win), c.host);
    }
}

// Two entries of one folder whose names differ only in case are one name on the original system:
// taking either, even the one spelt exactly, would split the data between them. The name is
// refused, with both entries, whatever the spelling and whatever is done with it; nothing is
// created beside them.
TEST_F(FilesTest, ANameMatchingTwoEntriesIsRefusedNamingBoth) {
    root.folder("c/Dati");
    root.folder("c/DATI");
    root.file("c/DATI/ST0221.pdf", "a");
    root.file("c/DATI/st0221.PDF", "b");
    for (const char* win : {"\\DATI\\x", "\\Dati\\x", "\\dati\\x", "c:\\dATi", "\\Dati\\x\\y"}) {
        SCOPED_TRACE(win);
        std::filesystem::path host;
        const FileError e = files.map(win, host);
        EXPECT_EQ(e.number, err::pathFileAccess);
        EXPECT_EQ(e.cause, Cause::ambiguous);
        EXPECT_EQ(e.entries, (std::vector<std::string>{"DATI", "Dati"}));
        Entry entry = Entry::missing;
        EXPECT_TRUE(files.lookUp(win, entry)) << "never taken as missing";
        std::unique_ptr<RandomFile> f;
        EXPECT_TRUE(files.openRandom(win, f));
        EXPECT_FALSE(files.exists(win));
    }
    // A file name the same way, in a folder that is not ambiguous itself.
    root.folder("d/stampe");
    root.file("d/stampe/ST0221.pdf", "a");
    root.file("d/stampe/st0221.PDF", "b");
    std::filesystem::path host;
    const FileError e = files.map("d:\\STAMPE\\St0221.pdf", host);
    EXPECT_EQ(e.cause, Cause::ambiguous);
    EXPECT_EQ(e.entries, (std::vector<std::string>{"ST0221.pdf", "st0221.PDF"}));
    std::unique_ptr<WorkFile> work;
    EXPECT_TRUE(files.createWork("d:\\stampe\\st0221.pdf", work));
    EXPECT_EQ(root.read("d/stampe/ST0221.pdf"), "a");
    EXPECT_EQ(root.read("d/stampe/st0221.PDF"), "b");
    EXPECT_EQ(files.list("d:\\stampe").size(), 2U) << "nothing created beside them";
    // One entry alone is found by any spelling, as before.
    EXPECT_EQ(mapped("d:\\STAMPE\\x"), "d/stampe/x");
}

// A folder's listing is kept from one look to the next: another program that changes the folder
// right after a look (within the same tick of the host's clock) is seen at the next look all the
// same. A file it made under another spelling is found, a twin it made makes the name ambiguous, a
// file it removed is missing, a folder it put in place of another is the one matched. So within one
// operation (ListingOperation), where a folder just laid out is listed once for the operation, and
// with the folder left alone for longer than the host's times may lag, where its listing is kept.
TEST_F(FilesTest, AListingKeptFromAnEarlierLookNeverHidesAnotherProgramsChange) {
    const struct Caso {
        const char* nome;
        const char* cerca;
        std::function<void(const std::filesystem::path& dati)> cambia;
        std::string atteso;  // the mapped path below the case's folder, or "ambiguous"
        Entry voce;
    } casi[] = {
        {"made", "FCU5.020", [](const auto& d) { std::ofstream(d / "fcu5.020") << "x"; }, "DATI/fcu5.020",
         Entry::file},
        {"doubled", "FCU1.020", [](const auto& d) { std::ofstream(d / "fcu1.020") << "x"; }, "ambiguous",
         Entry::other},
        {"removed", "fcu1.020", [](const auto& d) { std::filesystem::remove(d / "FCU1.020"); },
         "DATI/fcu1.020", Entry::missing},
        {"renamed", "FCU1.020",
         [](const auto& d) { std::filesystem::rename(d / "FCU1.020", d / "Fcu1.020"); }, "DATI/Fcu1.020",
         Entry::file},
        {"another folder", "fcu1.020",
         [](const auto& d) {
             std::filesystem::rename(d, d.parent_path() / "vecchia");
             std::filesystem::create_directory(d.parent_path() / "dati");
             std::ofstream(d.parent_path() / "dati" / "fCU1.020") << "x";
         },
         "dati/fCU1.020", Entry::file},
    };
    const auto cartella = [](bool operazione, std::size_t i) {
        return std::string(operazione ? "operazione" : "caso") + std::to_string(i + 1);
    };
    for (const bool operazione : {true, false})
        for (std::size_t i = 0; i < std::size(casi); ++i)
            for (int f = 1; f <= 3; ++f)
                root.file("d/" + cartella(operazione, i) + "/DATI/FCU" + std::to_string(f) + ".020", "x");
    for (const bool operazione : {true, false}) {
        // Every folder on the way left alone for longer than the host's times may lag, so that its
        // listing is kept; or the folders just laid out, and one operation.
        if (!operazione) ::sleep(4);
        std::optional<ListingOperation> unaOperazione;
        if (operazione) unaOperazione.emplace(files);
        for (std::size_t i = 0; i < std::size(casi); ++i) {
            const Caso& c = casi[i];
            const std::string caso = cartella(operazione, i);
            SCOPED_TRACE(caso + " " + c.nome);
            const std::filesystem::path dati = root.path() / "d" / caso / "DATI";
            const std::string win = "d:\\" + caso + "\\dati\\" + c.cerca;
            Entry voce = Entry::other;
            EXPECT_FALSE(files.lookUp(win, voce));
            EXPECT_EQ(files.exists(win),
                      std::string(c.cerca) == "fcu1.020" || std::string(c.cerca) == "FCU1.020");
            c.cambia(dati);
            const std::string m = mapped(win);
            if (c.atteso == "ambiguous") {
                std::filesystem::path host;
                EXPECT_EQ(files.map(win, host).cause, Cause::ambiguous);
            } else {
                EXPECT_EQ(m, "d/" + caso + "/" + c.atteso);
            }
            voce = Entry::other;
            const FileError e = files.lookUp(win, voce);
            EXPECT_EQ(static_cast<bool>(e), c.atteso == "ambiguous");
            EXPECT_EQ(voce, c.voce);
        }
    }
}

// Within one operation a name that its listing of the folder lacks is looked at by itself: a file
// made since under that very name (by this run, as a creation makes it, or by another program) is
// found in its own spelling, whether the folder's times have moved or not; and after the operation
// the same folder is listed again.
TEST_F(FilesTest, AnOperationFindsANameMadeSinceItsListing) {
    root.file("d/DATI/FCU1.020", "x");
    {
        const ListingOperation operazione(files);
        EXPECT_FALSE(files.exists("d:\\dati\\FCU2.020"));
        std::ofstream(root.path() / "d/DATI/FCU2.020") << "x";
        EXPECT_TRUE(files.isFile("d:\\dati\\FCU2.020"));
        EXPECT_EQ(mapped("d:\\dati\\fcu2.020"), "d/DATI/FCU2.020");
        std::filesystem::remove(root.path() / "d/DATI/FCU2.020");
        EXPECT_FALSE(files.exists("d:\\dati\\FCU2.020"));
    }
    std::ofstream(root.path() / "d/DATI/fcu3.020") << "x";
    EXPECT_EQ(mapped("d:\\dati\\FCU3.020"), "d/DATI/fcu3.020");
}

TEST_F(FilesTest, RelativePathsStartAtTheGivenProgramFolder) {
    const FileSystem other(root.path(), "d:\\Programmi\\VR770");
    EXPECT_EQ(mapped("x.txt", other), "d/Programmi/VR770/x.txt");
    root.folder("d/programmi");
    EXPECT_EQ(mapped("x.txt", other), "d/programmi/VR770/x.txt");
    EXPECT_EQ(mapped("..\\..\\..\\x.txt", other), "error 64");
}

TEST_F(FilesTest, OpeningForWritingReportsWhyItFails) {
    root.folder("c/dati");
    root.file("c/file.txt", "x");
    struct Case {
        const char* win;
        int number;
    };
    const Case cases[] = {
        {"c:\\dati\\nuovo.dat", err::none},     {"c:\\manca\\nuovo.dat", err::pathNotFound},
        {"q:\\nuovo.dat", err::pathNotFound},   {"c:\\dati", err::pathFileAccess},
        {"c:\\file.txt\\x", err::pathNotFound}, {"c:\\..\\x", err::badFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        std::unique_ptr<RandomFile> random;
        EXPECT_EQ(files.openRandom(c.win, random).number, c.number);
        EXPECT_EQ(random != nullptr, c.number == err::none);
        random.reset();
        std::unique_ptr<TextOutput> out;
        EXPECT_EQ(files.openOutput(c.win, out).number, c.number);
        EXPECT_EQ(out != nullptr, c.number == err::none);
    }
}

TEST_F(FilesTest, NewFileTakesTheNameAsGivenInTheMatchedFolder) {
    root.folder("c/dati");
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRandom("\\DATI\\Nuovo.Dat", f));
    EXPECT_EQ(lunghezza(*f), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "c/dati/Nuovo.Dat"));
    EXPECT_FALSE(std::filesystem::exists(root / "c/DATI"));
}

TEST_F(FilesTest, ReadOnlyFileIsRefusedAndKept) {
    // No write permission bit is the read-only attribute: refused even for root.
    root.file("c/ro.dat", "abc", 0444);
    std::unique_ptr<RandomFile> f;
    EXPECT_EQ(files.openRandom("c:\\RO.DAT", f).number, err::permissionDenied);
    std::unique_ptr<TextOutput> out;
    EXPECT_EQ(files.openOutput("c:\\ro.dat", out).number, err::permissionDenied);
    EXPECT_EQ(files.remove("c:\\ro.dat").number, err::permissionDenied);
    EXPECT_EQ(root.read("c/ro.dat"), "abc");
    std::string bytes;
    EXPECT_FALSE(files.readAll("c:\\ro.dat", bytes));
    EXPECT_EQ(bytes, "abc");
}

TEST_F(FilesTest, FileLockedByTheHostIsRefused) {
    const auto host = root.file("c/locked.dat", "abc", 0666);
    const testing_support::FileImmutabile lock(host);
    const int probe = ::open(host.c_str(), O_RDWR);
    if (probe >= 0) ::close(probe);
    if (!lock.set() || probe >= 0) GTEST_SKIP() << "this host cannot lock a file against writing";
    std::unique_ptr<RandomFile> f;
    EXPECT_EQ(files.openRandom("c:\\locked.dat", f).number, err::permissionDenied);
    EXPECT_EQ(files.remove("c:\\locked.dat").number, err::permissionDenied);
    EXPECT_EQ(root.read("c/locked.dat"), "abc");
}

TEST_F(FilesTest, NewFileInAFolderWithoutWriteAccessIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    root.folder("c/chiusa");
    std::filesystem::permissions(root / "c/chiusa",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::unique_ptr<RandomFile> f;
    EXPECT_EQ(files.openRandom("c:\\chiusa\\x", f).number, err::permissionDenied);
    std::filesystem::permissions(root / "c/chiusa", std::filesystem::perms::owner_all);
}

TEST_F(FilesTest, ReadsGiveWhatTheFileHoldsAndNothingPastItsEnd) {
    root.file("c/r.dat", "ABCDE");
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRandom("c:\\r.dat", f));
    EXPECT_EQ(lunghezza(*f), 5);
    struct Case {
        std::int64_t offset;
        std::size_t n;
        const char* bytes;
    };
    const Case cases[] = {{0, 5, "ABCDE"}, {0, 10, "ABCDE"}, {3, 10, "DE"},
                          {5, 3, ""},      {100, 3, ""},     {1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::string out = "old buffer";
        EXPECT_FALSE(f->readAt(c.offset, c.n, out));
        EXPECT_EQ(out, c.bytes);
    }
}

// A test's plan fails the read it names, as a damaged disk fails it: the reads before and after it
// are made, and the one planned gives the host's error and nothing read.
TEST_F(FilesTest, APlannedReadFailsAloneWithTheHostsError) {
    root.file("c/r.dat", "ABCDE");
    FaultPlan piano;
    piano.failReadAt = 2;
    files.injectFaults(&piano);
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRandom("c:\\r.dat", f));
    std::string out;
    EXPECT_FALSE(f->readAt(0, 2, out));
    EXPECT_EQ(out, "AB");
    FileError e = f->readAt(2, 2, out);
    EXPECT_EQ(e.number, err::deviceIo);
    EXPECT_EQ(out, "");
    std::string whole;
    EXPECT_FALSE(files.readAll("c:\\r.dat", whole));
    EXPECT_EQ(whole, "ABCDE");
    piano.failReadAt = 4;
    EXPECT_EQ(files.readAll("c:\\r.dat", whole).number, err::deviceIo);
    EXPECT_EQ(whole, "");
    EXPECT_EQ(piano.reads, 4);
    EXPECT_EQ(piano.calls, 0) << "reads change nothing on the disk";
    files.injectFaults(nullptr);
}

// An archive that may only be read opens for reading: its bytes read as any others, and every
// write is refused with the cause, leaving the file as it was. The read-only attribute (no write
// bit) holds for root too; the host's lock is tried where the host lets the test set it.
TEST_F(FilesTest, AnArchiveThatMayOnlyBeReadOpensForReadingAndRefusesWrites) {
    root.file("c/ro.dat", "abcdef", 0444);
    const auto bloccato = root.file("c/locked.dat", "abcdef", 0666);
    const testing_support::FileImmutabile lock(bloccato);
    struct Caso {
        const char* win;
        const char* host;
        bool presente;
    };
    for (const Caso& c :
         {Caso{"c:\\RO.DAT", "c/ro.dat", true}, Caso{"c:\\locked.dat", "c/locked.dat", lock.set()}}) {
        SCOPED_TRACE(c.win);
        if (!c.presente) continue;  // the first case stands on any host
        std::unique_ptr<RandomFile> f;
        ASSERT_FALSE(files.openRecords(c.win, f));
        EXPECT_TRUE(f->readOnly());
        std::string out;
        EXPECT_FALSE(f->readAt(2, 3, out));
        EXPECT_EQ(out, "cde");
        for (const FileError& e : {f->writeAt(0, "X"), f->writeDurable(10, "Y")}) {
            EXPECT_EQ(e.number, err::permissionDenied);
            EXPECT_EQ(e.cause, Cause::readOnlyFile);
        }
        f.reset();
        EXPECT_EQ(root.read(c.host), "abcdef");
    }
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRecords("c:\\nuovo.dat", f)) << "a missing file is created as before";
    EXPECT_FALSE(f->readOnly());
}

// A durable write that the disk cannot take leaves the file as it was: an extension is cut back
// to the earlier length, an overwrite that runs past the end puts the old bytes back. The host
// refuses to let the file grow past the limit, as a full disk does.
TEST_F(FilesTest, ADurableWriteThatFailsLeavesTheFileAsItWas) {
    const std::string prima = std::string(1000, 'a') + std::string(500, 'b');
    struct Caso {
        std::int64_t offset;
        std::size_t n;
    };
    for (const Caso& c : {Caso{1500, 800}, Caso{3000, 800}, Caso{1300, 800}, Caso{0, 3000}}) {
        SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.n));
        root.file("c/pieno.dat", prima, 0666);
        std::unique_ptr<RandomFile> f;
        ASSERT_FALSE(files.openRecords("c:\\pieno.dat", f));
        FileError e;
        {
            testing_support::LimiteDimensione limite(2000);
            e = f->writeDurable(c.offset, std::string(c.n, 'N'));
        }
        EXPECT_EQ(e.number, err::diskFull);
        EXPECT_EQ(e.cause, Cause::noSpace);
        f.reset();
        EXPECT_TRUE(root.read("c/pieno.dat") == prima);
    }
    root.file("c/pieno.dat", prima, 0666);
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRecords("c:\\pieno.dat", f));
    {
        testing_support::LimiteDimensione limite(2000);
        EXPECT_FALSE(f->writeDurable(1200, std::string(700, 'N'))) << "a write that fits is made";
    }
    f.reset();
    EXPECT_EQ(root.read("c/pieno.dat"), prima.substr(0, 1200) + std::string(700, 'N'));
}

TEST_F(FilesTest, WritePastTheEndLeavesNulBytesInTheGap) {
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRandom("c:\\g.dat", f));
    EXPECT_FALSE(f->writeAt(0, "AB"));
    EXPECT_FALSE(f->writeAt(5, "XY"));
    EXPECT_EQ(lunghezza(*f), 7);
    EXPECT_FALSE(f->writeAt(1, "q"));
    std::string out;
    EXPECT_FALSE(f->readAt(0, 100, out));
    EXPECT_EQ(out, std::string("Aq\0\0\0XY", 7));
    f.reset();
    EXPECT_EQ(root.read("c/g.dat"), std::string("Aq\0\0\0XY", 7));
}

TEST_F(FilesTest, AWorkFileIsNewAndNeverOneThatWasThere) {
    root.file("c/dati/TCU1", "supply");
    root.file("c/dati/TCU1.tmp", "the user's own");
    std::unique_ptr<WorkFile> primo, secondo;
    ASSERT_FALSE(files.createWork("\\DATI\\TCU1", primo));
    ASSERT_FALSE(files.createWork("\\dati\\TCU1", secondo));
    EXPECT_NE(primo->path(), secondo->path());
    // "~", the name, the process's number and the attempt's in hexadecimal, ".tmp".
    char pid[16];
    std::snprintf(pid, sizeof pid, ".%x-", static_cast<unsigned>(::getpid()));
    EXPECT_EQ(primo->path().rfind(std::string("\\DATI\\~TCU1") + pid, 0), 0u) << "in the folder, as spelt";
    EXPECT_EQ(secondo->path().rfind(std::string("\\dati\\~TCU1") + pid, 0), 0u);
    for (const WorkFile* w : {primo.get(), secondo.get()}) {
        SCOPED_TRACE(w->path());
        EXPECT_EQ(w->path().substr(w->path().size() - 4), ".tmp");
        EXPECT_EQ(files.length(w->path()), 0);
    }
    EXPECT_EQ(root.read("c/dati/TCU1"), "supply");
    EXPECT_EQ(root.read("c/dati/TCU1.tmp"), "the user's own");
    EXPECT_EQ(files.list("\\dati").size(), 4u);
    std::unique_ptr<WorkFile> nessuno;
    EXPECT_EQ(files.createWork("\\manca\\TCU1", nessuno).number, err::pathNotFound);
    EXPECT_EQ(nessuno, nullptr);
    // A name without a folder lies in the program's folder, or at the top of its drive.
    root.folder("c/vrel/vr770/2020");
    std::unique_ptr<WorkFile> relativo, diDrive;
    ASSERT_FALSE(files.createWork("~200000.pdf", relativo));
    ASSERT_FALSE(files.createWork("d:x.pdf", diDrive));
    EXPECT_EQ(mapped(relativo->path()).rfind("c/vrel/vr770/2020/~~200000.pdf.", 0), 0u);
    EXPECT_EQ(mapped(diDrive->path()).rfind("d/~x.pdf.", 0), 0u);
}

TEST_F(FilesTest, AWorkFileTakesItsNameWhenCommittedAndIsGoneOtherwise) {
    root.file("c/dati/TCU1", "earlier supply");
    {
        std::unique_ptr<WorkFile> w;
        ASSERT_FALSE(files.createWork("\\dati\\tcu1", w));
        std::unique_ptr<RandomFile> f;
        ASSERT_FALSE(files.openRandom(w->path(), f));
        EXPECT_FALSE(f->writeAt(0, "new"));
    }
    EXPECT_EQ(root.read("c/dati/TCU1"), "earlier supply");
    EXPECT_EQ(files.list("\\dati"), std::vector<std::string>{"TCU1"}) << "the work file went with its object";

    std::unique_ptr<WorkFile> w;
    ASSERT_FALSE(files.createWork("\\dati\\tcu1", w));
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRandom(w->path(), f));
    EXPECT_FALSE(f->writeAt(0, "new supply"));
    f.reset();
    EXPECT_FALSE(w->commit());
    w.reset();
    EXPECT_EQ(root.read("c/dati/TCU1"), "new supply") << "the existing file, matched without regard to case";
    EXPECT_EQ(files.list("\\dati"), std::vector<std::string>{"TCU1"});

    // A name that cannot be taken (a folder in the way) leaves the folder and no work file.
    root.folder("c/dati/TCU2");
    ASSERT_FALSE(files.createWork("\\dati\\TCU2", w));
    EXPECT_TRUE(w->commit());
    w.reset();
    EXPECT_EQ(files.list("\\dati"), (std::vector<std::string>{"TCU1", "TCU2"}));
}

// A work file nobody holds was left by a run that is over; one held by a live run stays, and so
// does everything that is not a work file of the same target.
TEST_F(FilesTest, ANewWorkFileRemovesOnlyTheWorkFilesOfItsTargetThatNobodyHolds) {
    struct Entry {
        const char* name;
        bool removed;
    };
    const Entry entries[] = {
        {"~TCU1.5623-1.tmp", true},  // left by a run that was killed
        {"~tcu1.1a-ff.tmp", true},   // the same supply, spelt in another case
        {"~TCU1.5623-1.tmp.bak", false},
        {"~TCU1.5623-1.TMP", false},
        {"~TCU1.5623.tmp", false},
        {"~TCU1.-1.tmp", false},
        {"~TCU1.56g3-1.tmp", false},
        {"~TCU12.5623-1.tmp", false},
        {"~TCU1.5.5623-1.tmp", false},
        {"TCU1.5623-1.tmp", false},
        {"~TCU2.5623-1.tmp", false},
        {"TCU1", false},
        {"~TCU1", false},
    };
    for (const Entry& e : entries) root.file(std::string("c/dati/") + e.name, e.name);
    // Work-file names that are not plain files: a folder, and a link to a file elsewhere.
    root.folder("c/dati/~TCU1.1-2.tmp");
    const auto altrove = root.file("c/altrove.dat", "elsewhere");
    std::filesystem::create_symlink(altrove, root / "c/dati/~TCU1.1-3.tmp");
    // Two live runs: one of this process, one held through a descriptor of its own (the lock of
    // another process).
    std::unique_ptr<WorkFile> vivo;
    ASSERT_FALSE(files.createWork("\\dati\\TCU1", vivo));
    const auto altro = root.file("c/dati/~TCU1.77-1.tmp", "another run's");
    const int fd = ::open(altro.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    std::unique_ptr<WorkFile> nuovo;
    ASSERT_FALSE(files.createWork("\\DATI\\TCU1", nuovo));
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(root.read(std::string("c/dati/") + e.name), e.removed ? "<missing>" : e.name);
    }
    EXPECT_TRUE(std::filesystem::is_directory(root / "c/dati/~TCU1.1-2.tmp"));
    EXPECT_TRUE(std::filesystem::is_symlink(root / "c/dati/~TCU1.1-3.tmp"));
    EXPECT_EQ(root.read("c/altrove.dat"), "elsewhere");
    EXPECT_TRUE(files.exists(vivo->path()));
    EXPECT_EQ(root.read("c/dati/~TCU1.77-1.tmp"), "another run's");
    EXPECT_TRUE(files.exists(nuovo->path()));
    ::close(fd);
}

TEST_F(FilesTest, WritableTellsAFileThatMayBeReplacedAndChangesNothing) {
    root.file("c/x.pdf", "abc");
    root.file("c/ro.pdf", "abc", 0444);
    root.folder("c/cartella.pdf");
    struct Case {
        const char* win;
        int number;
    };
    const Case cases[] = {{"c:\\x.pdf", err::none},
                          {"c:\\nuovo.pdf", err::none},
                          {"c:\\ro.pdf", err::permissionDenied},
                          {"c:\\cartella.pdf", err::pathFileAccess},
                          {"c:\\..\\..\\x.pdf", err::badFileName}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        EXPECT_EQ(files.writable(c.win).number, c.number);
    }
    EXPECT_FALSE(files.exists("c:\\nuovo.pdf"));
    EXPECT_EQ(root.read("c/x.pdf"), "abc");
    EXPECT_EQ(root.read("c/ro.pdf"), "abc");
}

TEST_F(FilesTest, TheDataRootIsHeldByOneHolderAtATime) {
    TempRoot altra;
    FileSystem stessa(root.path() / "c" / "..");  // another path to the same root
    FileSystem libera(altra.path());
    std::unique_ptr<RootLock> prima, seconda, terza;
    ASSERT_FALSE(files.lockRoot(prima));
    EXPECT_EQ(stessa.lockRoot(seconda).number, err::alreadyOpen);
    EXPECT_EQ(seconda, nullptr);
    EXPECT_FALSE(libera.lockRoot(terza)) << "another root is free";
    prima.reset();
    EXPECT_FALSE(stessa.lockRoot(seconda));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 2) << "nothing written";
}

TEST_F(FilesTest, ReplaceGivesTheNewNameAtOnce) {
    root.file("c/dati/TCU1", "old supply");
    root.file("c/dati/lavoro", "new supply");
    EXPECT_FALSE(files.replace("\\dati\\lavoro", "\\DATI\\tcu1"));
    EXPECT_EQ(root.read("c/dati/TCU1"), "new supply");
    EXPECT_FALSE(files.exists("\\dati\\lavoro"));
    EXPECT_EQ(files.replace("\\dati\\lavoro", "\\dati\\TCU1").number, err::pathNotFound);
    EXPECT_EQ(root.read("c/dati/TCU1"), "new supply");

    std::unique_ptr<platform::RandomFile> f;
    ASSERT_FALSE(files.openRandom("\\dati\\TCU1", f));
    EXPECT_FALSE(f->writeAt(0, "NEW"));
    EXPECT_FALSE(f->sync());
    EXPECT_EQ(root.read("c/dati/TCU1"), "NEW supply");
}

TEST_F(FilesTest, OutputReplacesTheOldContent) {
    root.file("c/stampa.txt", "old content, longer than the new one");
    std::unique_ptr<TextOutput> out;
    ASSERT_FALSE(files.openOutput("\\STAMPA.TXT", out));
    EXPECT_FALSE(out->write("uno\r\n"));
    EXPECT_FALSE(
        out->write("d\xF9"
                   "e"));
    EXPECT_FALSE(out->close());
    EXPECT_EQ(out->write("late").number, err::badFileNumber);
    EXPECT_EQ(root.read("c/stampa.txt"),
              "uno\r\nd\xF9"
              "e");
}

TEST_F(FilesTest, ReadAllTellsAMissingFileFromAMissingFolder) {
    root.file("c/dati/a.txt", "contenuto");
    root.folder("c/dati/sub");
    struct Case {
        const char* win;
        int number;
        const char* bytes;
    };
    const Case cases[] = {
        {"\\Dati\\A.TXT", err::none, "contenuto"}, {"\\dati\\manca.txt", err::fileNotFound, ""},
        {"\\manca\\a.txt", err::pathNotFound, ""}, {"\\dati\\sub", err::pathFileAccess, ""},
        {"c:\\..\\x", err::badFileName, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        std::string bytes = "old";
        EXPECT_EQ(files.readAll(c.win, bytes).number, c.number);
        EXPECT_EQ(bytes, c.bytes);
    }
}

// A file chosen in a dialog lies anywhere on the host: read whole and only read, regular files
// only, a file past the limit not read at all, and a pipe never waited for.
TEST_F(FilesTest, AChosenFileIsReadOnlyWhenRegularAndWithinTheLimit) {
    const auto fattura = root.file("altrove/fattura.xml", "0123456789", 0444);
    const auto fifo = root / "altrove/tubo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        std::size_t limit;
        int number;
        const char* bytes;
        std::uint64_t size;
    };
    const Case cases[] = {
        {fattura, 10, err::none, "0123456789", 10},
        {fattura, 9, err::none, "", 10},
        {root / "altrove/manca.xml", 10, err::fileNotFound, "", 0},
        {root / "manca/fattura.xml", 10, err::pathNotFound, "", 0},
        {root / "altrove", 10, err::pathFileAccess, "", 0},
        {fifo, 10, err::pathFileAccess, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string() + " " + std::to_string(c.limit));
        std::string bytes = "old";
        std::uint64_t size = 99;
        EXPECT_EQ(readChosenFile(c.path, c.limit, bytes, size).number, c.number);
        EXPECT_EQ(bytes, c.bytes);
        if (c.number == err::none) {
            EXPECT_EQ(size, c.size);
        }
    }
    struct stat st;
    ASSERT_EQ(::stat(fattura.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u) << "the chosen file is left as it was";
}

TEST_F(FilesTest, TellsFilesFromFoldersAndTheirLength) {
    root.file("c/dati/f.txt", "12345");
    root.file("c/dati/vuoto", "");
    struct Case {
        const char* win;
        bool exists, isFile, isFolder;
        std::int64_t length;
    };
    const Case cases[] = {
        {"\\DATI", true, false, true, -1},          {"\\dati\\F.TXT", true, true, false, 5},
        {"\\dati\\vuoto", true, true, false, 0},    {"\\dati\\nope", false, false, false, -1},
        {"\\nope\\f.txt", false, false, false, -1}, {"c:\\..", false, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        EXPECT_EQ(files.exists(c.win), c.exists);
        EXPECT_EQ(files.isFile(c.win), c.isFile);
        Entry entry = Entry::missing;
        EXPECT_EQ(!files.lookUp(c.win, entry) && entry == Entry::folder, c.isFolder);
        EXPECT_EQ(files.length(c.win), c.length);
    }
}

TEST_F(FilesTest, RemoveDeletesFilesOnly) {
    root.file("c/dati/via.txt", "x");
    root.folder("c/dati/sub");
    EXPECT_FALSE(files.remove("\\DATI\\VIA.TXT"));
    EXPECT_FALSE(std::filesystem::exists(root / "c/dati/via.txt"));
    EXPECT_EQ(files.remove("\\dati\\via.txt").number, err::fileNotFound);
    EXPECT_EQ(files.remove("\\manca\\via.txt").number, err::fileNotFound);
    EXPECT_EQ(files.remove("\\dati\\sub").number, err::pathFileAccess);
    EXPECT_TRUE(std::filesystem::is_directory(root / "c/dati/sub"));
}

TEST_F(FilesTest, MakeFoldersCreatesWhatIsMissing) {
    root.folder("c/dati");
    root.file("c/file.txt", "x");
    EXPECT_FALSE(files.makeFolders("\\DATI\\Nuovo\\Sub"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "c/dati/Nuovo/Sub"));
    EXPECT_FALSE(std::filesystem::exists(root / "c/DATI"));
    EXPECT_FALSE(files.makeFolders("\\dati\\nuovo\\sub"));  // already there
    EXPECT_FALSE(files.makeFolders("q:\\Nuovo"));           // a drive not yet in the root
    EXPECT_TRUE(std::filesystem::is_directory(root / "q/Nuovo"));
    const FileSystem fresh(root / "nuova");  // a data root not made yet
    EXPECT_FALSE(fresh.makeFolders("\\vrel\\vr770"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "nuova/c/vrel/vr770"));
    EXPECT_EQ(files.makeFolders("c:\\file.txt\\x").number, err::pathFileAccess);
    EXPECT_EQ(files.makeFolders("c:\\..\\x").number, err::badFileName);
}

TEST_F(FilesTest, ListGivesTheNamesAsStored) {
    root.file("c/dati/B.txt", "");
    root.file("c/dati/a.txt", "");
    root.folder("c/dati/sub");
    EXPECT_EQ(files.list("\\DATI"), (std::vector<std::string>{"B.txt", "a.txt", "sub"}));
    EXPECT_TRUE(files.list("\\manca").empty());
}

// The state of every entry below a host folder: a file with its bytes, a folder, a link where it
// leads. Nothing is missed.
std::map<std::string, std::string> stato(const std::filesystem::path& radice) {
    std::map<std::string, std::string> s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(radice)) {
        const std::string nome = e.path().lexically_relative(radice).generic_string();
        if (e.is_symlink())
            s[nome] = "-> " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_directory())
            s[nome] = "<folder>";
        else
            s[nome] = TempRoot::readHost(e.path());
    }
    return s;
}

// Every look at an entry is counted, and the one planned fails alone with the host's error: the
// stat of the name, each component's look-up when the path is matched without regard to case,
// and the listing of a folder to find a name spelt otherwise. A look that fails is never "missing":
// lookUp says why it could not tell, and the old questions say no more than "not known to be there".
TEST_F(FilesTest, APlannedLookFailsAloneAndIsNeverTakenForMissing) {
    root.file("c/dati/fcu7.020", "rows");
    root.folder("c/dati/sub");
    struct Case {
        const char* win;
        Entry entry;
        std::int64_t length;
    };
    const Case cases[] = {
        {"\\DATI\\FCU7.020", Entry::file, 4},      {"\\dati\\fcu7.020", Entry::file, 4},
        {"\\Dati\\Sub", Entry::folder, -1},        {"\\dati\\FCU8.020", Entry::missing, -1},
        {"\\manca\\FCU7.020", Entry::missing, -1}, {"\\dati\\fcu7.020\\x", Entry::missing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        FaultPlan conta;
        files.injectFaults(&conta);
        Entry entry = Entry::other;
        std::int64_t length = 99;
        EXPECT_FALSE(files.lookUp(c.win, entry, &length));
        files.injectFaults(nullptr);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(length, c.length);
        ASSERT_GT(conta.looks, 1) << "the components and the name";
        EXPECT_EQ(conta.calls + conta.reads, 0);
        for (int k = 1; k <= conta.looks; ++k) {
            SCOPED_TRACE("look " + std::to_string(k));
            // Each question on a world of its own whose look k fails.
            const auto conPiano = [this, k](const auto& domanda) {
                FaultPlan piano{.failLookAt = k};
                files.injectFaults(&piano);
                const auto risposta = domanda();
                files.injectFaults(nullptr);
                return risposta;
            };
            entry = Entry::missing;
            const FileError e = conPiano([&] { return files.lookUp(c.win, entry, &length); });
            EXPECT_EQ(e.number, err::deviceIo);
            EXPECT_NE(entry, Entry::missing) << "a look that failed is never \"missing\"";
            EXPECT_EQ(length, -1);
            EXPECT_FALSE(conPiano([&] { return files.exists(c.win); }));
            EXPECT_FALSE(conPiano([&] { return files.isFile(c.win); }));
            EXPECT_EQ(conPiano([&] { return files.length(c.win); }), -1);
        }
    }
    // Another error of the host is the plan's to give.
    FaultPlan piano{.failLookAt = 1, .lookError = EACCES};
    files.injectFaults(&piano);
    Entry entry;
    const FileError e = files.lookUp("\\dati\\fcu7.020", entry);
    files.injectFaults(nullptr);
    EXPECT_EQ(e.number, err::permissionDenied);
    EXPECT_EQ(e.cause, Cause::noPermission);
}

// A path matched without regard to case whose folder cannot be listed (a look that fails) could
// name an entry spelt otherwise: no file is opened, made or emptied under the name as given, each
// look of each open failing in turn, and the root stays as it was.
TEST_F(FilesTest, AnOpenWhoseLookFailsMakesNoFileBesideTheOneSpeltOtherwise) {
    root.file("c/dati/fcu7.020", "the frontispiece");
    const auto prima = stato(root.path());
    const std::function<FileError()> aperture[] = {
        [this] {
            std::unique_ptr<RandomFile> f;
            return files.openRandom("\\DATI\\FCU7.020", f);
        },
        [this] {
            std::unique_ptr<RandomFile> f;
            return files.openRecords("\\DATI\\FCU7.020", f);
        },
        [this] {
            std::unique_ptr<TextOutput> out;
            return files.openOutput("\\DATI\\FCU7.020", out);
        },
        [this] { return files.writable("\\DATI\\FCU7.020"); },
        [this] { return files.remove("\\DATI\\FCU7.020"); },
    };
    for (std::size_t i = 0; i < std::size(aperture); ++i) {
        SCOPED_TRACE("open " + std::to_string(i));
        FaultPlan conta;  // counts, fails nothing
        files.injectFaults(&conta);
        root.file("c/dati/fcu7.020", "the frontispiece");
        const int looks = [&] {
            const FileError e = aperture[i]();
            files.injectFaults(nullptr);
            EXPECT_FALSE(e) << e.description;
            return conta.looks;
        }();
        ASSERT_GT(looks, 0);
        for (int k = 1; k <= looks; ++k) {
            SCOPED_TRACE("look " + std::to_string(k));
            root.file("c/dati/fcu7.020", "the frontispiece");
            FaultPlan piano{.failLookAt = k};
            files.injectFaults(&piano);
            const FileError e = aperture[i]();
            files.injectFaults(nullptr);
            EXPECT_EQ(e.number, err::deviceIo);
            EXPECT_EQ(stato(root.path()), prima);
        }
    }
}

// A new file takes its name only where no entry has it, in one step: a file, a folder, a link or a
// link that leads nowhere of that name stays as it was and the commit says 58; the work file goes
// with its object. A free name is taken, matched without regard to case in its folder.
TEST_F(FilesTest, ANewFileTakesItsNameOnlyWhereNoneIs) {
    root.file("c/dati/RCU7.020", "18 payment rows");
    root.folder("c/dati/DCU7.020");
    std::filesystem::create_symlink(root / "c/dati/RCU7.020", root / "c/dati/ACU7.020");
    std::filesystem::create_symlink(root / "c/dati/manca", root / "c/dati/FCU9.020");
    const auto prima = stato(root.path());
    for (const char* nome : {"\\dati\\RCU7.020", "\\DATI\\rcu7.020", "\\dati\\DCU7.020", "\\dati\\ACU7.020",
                             "\\dati\\FCU9.020"}) {
        SCOPED_TRACE(nome);
        std::unique_ptr<WorkFile> w;
        ASSERT_FALSE(files.createWork(nome, w));
        std::unique_ptr<RandomFile> f;
        ASSERT_FALSE(files.openRandom(w->path(), f));
        ASSERT_FALSE(f->writeAt(0, "empty"));
        f.reset();
        EXPECT_EQ(w->commitNew().number, err::fileExists);
        EXPECT_FALSE(w->named());
        w.reset();
        EXPECT_EQ(stato(root.path()), prima);
    }
    std::unique_ptr<WorkFile> w;
    ASSERT_FALSE(files.createWork("\\DATI\\FCU7.020", w));
    std::unique_ptr<RandomFile> f;
    ASSERT_FALSE(files.openRandom(w->path(), f));
    ASSERT_FALSE(f->writeAt(0, "$"));
    f.reset();
    EXPECT_FALSE(w->commitNew());
    EXPECT_TRUE(w->named());
    w.reset();
    auto dopo = prima;
    dopo["c/dati/FCU7.020"] = "$";
    EXPECT_EQ(stato(root.path()), dopo);
}

// A pipe (one that nobody reads, too) is no file: every open for writing, the record layer's
// random opens and the check of a name to be written refuse it with 75 at once, and never wait for
// a reader. Run in a process of its own, which the alarm ends should an open wait.
TEST_F(FilesTest, APipeIsRefusedAndNeverWaitedFor) {
    const auto tubo = root / "c/dati/FCU7.020";
    root.folder("c/dati");
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0666), 0);
    int risposte[2];
    ASSERT_EQ(::pipe(risposte), 0);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::alarm(60);
        std::unique_ptr<RandomFile> f;
        std::unique_ptr<TextOutput> out;
        const int numeri[] = {
            files.openRandom("\\dati\\FCU7.020", f).number, files.openRecords("\\dati\\FCU7.020", f).number,
            files.openOutput("\\dati\\FCU7.020", out).number, files.writable("\\dati\\FCU7.020").number};
        const ssize_t n = ::write(risposte[1], numeri, sizeof numeri);
        ::_exit(n == static_cast<ssize_t>(sizeof numeri) ? 0 : 1);
    }
    ::close(risposte[1]);
    int numeri[4] = {};
    const ssize_t letti = ::read(risposte[0], numeri, sizeof numeri);
    ::close(risposte[0]);
    int esito = 0;
    ASSERT_EQ(::waitpid(figlio, &esito, 0), figlio);
    ASSERT_TRUE(WIFEXITED(esito)) << "an open waited for the pipe (signal " << WTERMSIG(esito) << ")";
    ASSERT_EQ(letti, static_cast<ssize_t>(sizeof numeri));
    for (int n : numeri) EXPECT_EQ(n, err::pathFileAccess);
    struct stat st;
    ASSERT_EQ(::lstat(tubo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";
}

// Whether a path leads into a folder: a look that fails on the way is told as such, never as "no".
TEST_F(FilesTest, LeadsIntoTellsALookThatFailedFromNo) {
    root.file("c/vrel/vr770/2020/dati/FCU7.020", "frontispiece");
    root.folder("c/altrove");
    std::filesystem::create_symlink(root / "c/vrel/vr770/2020/dati/FCU7.020", root / "c/altrove/fornitura");
    const auto archivio = [](std::string_view n) { return n == "FCU7.020"; };
    struct Case {
        const char* win;
        const char* folder;
        bool leads;
    };
    const Case cases[] = {
        {"c:\\VREL\\VR770\\2020\\DATI\\fcu7.020", "c:\\vrel\\vr770\\2020\\DATI", true},
        {"c:\\altrove\\fornitura", "c:\\vrel\\vr770\\2020\\DATI", true},
        {"c:\\altrove\\FCU7.020", "c:\\vrel\\vr770\\2020\\DATI", false},
        {"c:\\vrel\\vr770\\2020\\DATI\\FCU7.020", "c:\\vrel\\vr770\\2019\\DATI", false},
        {"c:\\vrel\\vr770\\2020\\DATI\\FCU7?.020", "c:\\vrel\\vr770\\2020\\DATI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        FaultPlan conta;
        files.injectFaults(&conta);
        bool leads = !c.leads;
        EXPECT_FALSE(files.leadsInto(c.win, c.folder, archivio, leads));
        files.injectFaults(nullptr);
        EXPECT_EQ(leads, c.leads);
        for (int k = 1; k <= conta.looks; ++k) {
            SCOPED_TRACE("look " + std::to_string(k));
            FaultPlan piano{.failLookAt = k};
            files.injectFaults(&piano);
            const FileError e = files.leadsInto(c.win, c.folder, archivio, leads);
            files.injectFaults(nullptr);
            // Where the failed look could not change the answer, the answer comes; otherwise the
            // error, and never a "no" for a path that leads there.
            if (!e) {
                EXPECT_EQ(leads, c.leads);
            } else {
                EXPECT_EQ(e.number, err::deviceIo);
                EXPECT_FALSE(leads);
            }
            EXPECT_TRUE(e || !c.leads || leads) << "a failed look taken for no";
        }
    }
}

// Two runs on one set of archives: the second root reaches the first root's archives through a
// link (a folder on the way, or the archive itself), so its drive folders are its own and its
// start is free; the folder of the archives is held by the run that opens a file there first, by
// the host's device and inode, and the other run's opens there fail with 55. A folder outside
// the root that the archives' name leads to keeps working and is held the same way.
TEST_F(FilesTest, AFolderOfArchivesIsHeldByTheRunThatOpensAFileThereFirst) {
    root.file("c/vrel/vr770/2020/DATI/FCU7.020", "$frontispiece");
    TempRoot altra, terza, fuori, quarta;
    altra.folder("c");
    std::filesystem::create_directory_symlink(root / "c/vrel", altra / "c/vrel");
    terza.folder("c/vrel/vr770/2020/DATI");
    std::filesystem::create_symlink(root / "c/vrel/vr770/2020/DATI/FCU7.020",
                                    terza / "c/vrel/vr770/2020/DATI/FCU7.020");
    FileSystem a(root.path()), b(altra.path()), c(terza.path());
    std::unique_ptr<RootLock> la, lb, lc;
    ASSERT_FALSE(a.lockRoot(la));
    ASSERT_FALSE(b.lockRoot(lb)) << "a root of its own";
    ASSERT_FALSE(c.lockRoot(lc));
    const std::string fcu = "c:\\vrel\\vr770\\2020\\DATI\\FCU7.020";
    std::unique_ptr<RandomFile> fa, fb, fc;
    ASSERT_FALSE(a.openRecords(fcu, fa));
    for (const FileSystem* altro : {&b, &c}) {
        const FileError e = altro->openRecords(fcu, fb);
        EXPECT_EQ(e.number, err::alreadyOpen);
        EXPECT_EQ(e.cause, Cause::inUse);
        EXPECT_EQ(fb, nullptr);
        // A work file in a folder of its own is made; it cannot take the held archive's name.
        std::unique_ptr<WorkFile> w;
        const FileError lavoro = altro->createWork(fcu, w);
        if (altro == &b) {
            EXPECT_EQ(lavoro.number, err::alreadyOpen);
        } else {
            ASSERT_FALSE(lavoro);
            EXPECT_EQ(w->commit().number, err::alreadyOpen);
            EXPECT_EQ(w->commitNew().number, err::alreadyOpen);
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(terza / "c/vrel/vr770/2020/DATI/FCU7.020"));
    EXPECT_EQ(root.read("c/vrel/vr770/2020/DATI/FCU7.020"), "$frontispiece");
    // The run goes on in its own folders; a second open of its own is free.
    ASSERT_FALSE(a.openRecords(fcu, fc));
    ASSERT_FALSE(fa->writeDurable(0, "$"));
    ASSERT_FALSE(b.makeFolders("c:\\tmp"));
    std::unique_ptr<RandomFile> proprio;
    EXPECT_FALSE(b.openRandom("c:\\tmp\\x.dat", proprio));

    // The first run ends: the second takes the folder, and a third one is refused in turn.
    fa.reset();
    fc.reset();
    la.reset();
    ASSERT_FALSE(b.openRecords(fcu, fb));
    EXPECT_EQ(c.openRecords(fcu, fc).number, err::alreadyOpen);
    fb.reset();
    lb.reset();
    lc.reset();

    // Archives that lie outside the root, through a link of the user's: they open, and they are
    // held against another root that reaches them.
    fuori.file("DATI/FCU7.020", "$outside");
    std::filesystem::create_directories(altra / "d/vrel/vr770/2020");
    std::filesystem::create_directory_symlink(fuori / "DATI", altra / "d/vrel/vr770/2020/DATI");
    std::filesystem::create_directories(quarta / "d/vrel/vr770/2020");
    std::filesystem::create_directory_symlink(fuori / "DATI", quarta / "d/vrel/vr770/2020/DATI");
    FileSystem d(quarta.path());
    std::unique_ptr<RootLock> ld;
    ASSERT_FALSE(b.lockRoot(lb));
    ASSERT_FALSE(d.lockRoot(ld));
    const std::string fuoriFcu = "d:\\vrel\\vr770\\2020\\DATI\\FCU7.020";
    ASSERT_FALSE(b.openRecords(fuoriFcu, fb));
    std::string letto;
    EXPECT_FALSE(fb->readAt(0, 100, letto));
    EXPECT_EQ(letto, "$outside");
    EXPECT_EQ(d.openRecords(fuoriFcu, fc).number, err::alreadyOpen);
}

// A bind mount of the first root's archives' folder into a second root: the same folder to the
// host (device and inode), so it is held the same way. Mounting needs the privilege to do so.
TEST_F(FilesTest, AFolderOfArchivesBoundIntoAnotherRootIsHeldToo) {
    root.file("c/vrel/vr770/2020/DATI/FCU7.020", "$frontispiece");
    TempRoot altra;
    const auto punto = altra.folder("c/vrel/vr770/2020/DATI");
    if (::mount((root / "c/vrel/vr770/2020/DATI").c_str(), punto.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "this host does not let the test mount a folder";
    struct Smonta {
        std::filesystem::path punto;
        ~Smonta() { ::umount2(punto.c_str(), MNT_DETACH); }
    } smonta{punto};
    FileSystem b(altra.path());
    std::unique_ptr<RootLock> la, lb;
    ASSERT_FALSE(files.lockRoot(la));
    ASSERT_FALSE(b.lockRoot(lb));
    const std::string fcu = "c:\\vrel\\vr770\\2020\\DATI\\FCU7.020";
    std::unique_ptr<RandomFile> fa, fb;
    ASSERT_FALSE(files.openRecords(fcu, fa));
    EXPECT_EQ(b.openRecords(fcu, fb).number, err::alreadyOpen);
    EXPECT_EQ(root.read("c/vrel/vr770/2020/DATI/FCU7.020"), "$frontispiece");
}

// The work file of a print that the tests below make under strace, which fails a call of the host
// (CU770_LAVORO_GUASTO set): the making's error number and the entries left in the print's folder,
// for the test to read. It runs only when such a test starts it.
TEST(FileDiLavoroGuasto, DISABLED_UnFileDiLavoro) {
    ASSERT_NE(std::getenv("CU770_LAVORO_GUASTO"), nullptr) << "started only by the tests below";
    TempRoot root;
    root.folder("d/vrel/vr770/2020");
    FileSystem files(root.path());
    std::unique_ptr<WorkFile> work;
    const FileError e = files.createWork("D:\\vrel\\vr770\\2020\\770out.pdf", work);
    EXPECT_EQ(work == nullptr, e.number != 0);
    const auto lasciati = std::distance(std::filesystem::directory_iterator(root / "d/vrel/vr770/2020"), {});
    std::printf("\nERRORE %d LASCIATI %d\n", e.number, static_cast<int>(lasciati));
}

// A work file whose lock the host refuses (a file system without locks: strace fails every flock
// with ENOLCK) is removed at once: the making fails with the host's error and leaves no empty
// "~*.tmp" behind.
TEST(FileDiLavoroSenzaLock, AWorkFileThatCannotBeLockedIsRemoved) {
    const std::string programma = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto r = pdf_test::RunProgram(
        {"strace", "-f", "-qq", "-e", "trace=flock", "-e", "signal=none", "-e", "inject=flock:error=ENOLCK",
         "-o", "/dev/null", "-E", pdf_test::OpzioniSenzaPerdite(), "-E", "CU770_LAVORO_GUASTO=1", programma,
         "--gtest_also_run_disabled_tests", "--gtest_filter=FileDiLavoroGuasto.DISABLED_UnFileDiLavoro"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(" LASCIATI 0\n"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("\nERRORE 0 "), std::string::npos) << "the making fails: " << r.output;
}

// A look at a fresh work file that fails (the status of the file just made, or the look at what
// its name holds, failing with EIO as a damaged disk fails them) is no reason to try the next work
// name: the file made goes, and the making fails with the host's error, leaving nothing in the
// folder. Before, the next name was taken and the empty "~770out.pdf.<pid>-1.tmp" stayed behind.
// strace fails the call: a run without the failure finds it in the trace, after the work file's
// creation (the calls come in the same order every run).
TEST(FileDiLavoroSenzaStato, AWorkFileWhoseLookFailsIsRemovedAndTheErrorTold) {
    TempRoot cartella;
    const std::string traccia = (cartella / "strace.txt").string();
    const std::string test = "FileDiLavoroGuasto.DISABLED_UnFileDiLavoro";
    const std::string chiamate = "openat,newfstatat,fstat,lstat";
    const auto base = testing_support::sottoStraceCon(traccia, test, "CU770_LAVORO_GUASTO", "1", chiamate);
    ASSERT_EQ(base.exitCode, 0) << base.output;
    ASSERT_NE(base.output.find("\nERRORE 0 LASCIATI 1\n"), std::string::npos) << base.output;
    // After the creation: the status of the open file, then the look at its name.
    std::vector<std::string> guasti;
    bool creato = false;
    for (const testing_support::Chiamata& c : testing_support::chiamateTracciate(traccia)) {
        if (c.nome == "openat" && c.riga.find("~770out.pdf.") != std::string::npos &&
            c.riga.find("O_CREAT") != std::string::npos)
            creato = true;
        if (!creato || c.nome == "openat") continue;
        const bool delFile = c.riga.find(".tmp>") != std::string::npos &&
                             (c.nome == "fstat" || c.riga.find("AT_EMPTY_PATH") != std::string::npos);
        const bool delNome = c.riga.find(".tmp\"") != std::string::npos &&
                             (c.nome == "lstat" || c.riga.find("AT_SYMLINK_NOFOLLOW") != std::string::npos);
        if ((delFile && guasti.empty()) || (delNome && guasti.size() == 1))
            guasti.push_back(c.nome + ":error=EIO:when=" + std::to_string(c.numero));
        if (guasti.size() == 2) break;
    }
    ASSERT_EQ(guasti.size(), 2u) << "the file's status and its name's, in the trace";
    for (const std::string& iniezione : guasti) {
        SCOPED_TRACE(iniezione);
        const auto r =
            testing_support::sottoStraceCon(traccia, test, "CU770_LAVORO_GUASTO", "1", chiamate, iniezione);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("\nERRORE 57 LASCIATI 0\n"), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace platform
