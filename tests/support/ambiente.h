#pragma once
// A test's world: a fresh data root in a temporary folder, held as the program holds its root, the
// host services with recorders in place of programs, clock and random, the scripted desktop and a
// fresh shared module over them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/radice.h"
#include "platform/files.h"
#include "platform/services.h"
#include "recordfiles/modulo.h"
#include "scripted_desktop.h"

namespace testing_support {

// A temporary folder, removed with everything in it when the test ends.
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Records the programs started and the documents opened instead of running them.
class RecordingPrograms : public platform::Programs {
public:
    struct Start {
        std::string path;
        std::vector<std::string> args;
    };
    bool start(const std::string& winPath, const std::vector<std::string>& args) override;
    bool openDocument(const std::string& winPath) override;
    std::vector<Start> started;
    std::vector<std::string> opened;
    bool succeeds = true;
    // Called with each document as it is opened (a test's sibling program acting meanwhile).
    std::function<void(const std::string&)> onOpen;
};

class FixedClock : public platform::Clock {
public:
    platform::DateTime now() override { return time; }
    platform::DateTime time{2021, 3, 15, 10, 30, 0, 60};
};

// A repeatable source: 0, 1/8, 2/8, ... 7/8, then again.
class CyclicRandom : public platform::Random {
public:
    double next() override { return (n_++ % 8) / 8.0; }

private:
    unsigned n_ = 0;
};

// A test's run of the program on a fresh data root, started as main() starts one
// (avviaEsecuzione: the root held for the run, then the data drive), so that what the test does
// meets the holds the program meets: the host services with recorders in place of programs, clock
// and random, the desktop `Schermata` (the scripted one, or the Qt screen) and a fresh shared module
// over them.
template <class Schermata>
struct Esecuzione {
    Esecuzione() : files(root.path()), m(desktop, {files, programs, clock, random}) {
        if (!avviaEsecuzione(m, presa)) ADD_FAILURE() << "the run cannot start on " << root.path();
    }
    Esecuzione(const Esecuzione&) = delete;
    Esecuzione& operator=(const Esecuzione&) = delete;

    // Windows-path access to the data root, for checks: a file's bytes ("" when it is missing or
    // cannot be read, which the caller compares), and the path of a file on the host.
    std::string leggi(const std::string& winPath) const {
        std::string bytes;
        static_cast<void>(files.readAll(winPath, bytes));
        return bytes;
    }
    std::string host(const std::string& winPath) const {
        std::filesystem::path p;
        EXPECT_FALSE(files.map(winPath, p));
        return p.string();
    }

    TempRoot root;
    platform::FileSystem files;
    RecordingPrograms programs;
    FixedClock clock;
    CyclicRandom random;
    Schermata desktop;
    Modulo m;
    std::unique_ptr<platform::RootLock> presa;  // the run's hold on its root, until the test ends
};

struct Ambiente : Esecuzione<ScriptedDesktop> {
    // Windows-path access to the data root, for fixtures.
    void scrivi(const std::string& winPath, const std::string& bytes);  // creates the folders too
    bool esiste(const std::string& winPath) const { return files.exists(winPath); }
    // Whether the name is known to be a folder (a look that failed is not).
    bool cartellaPresente(const std::string& winPath) const {
        platform::Entry voce = platform::Entry::missing;
        return !files.lookUp(winPath, voce) && voce == platform::Entry::folder;
    }
    // A folder for a fixture (a test whose folder could not be made fails on its own checks).
    void cartella(const std::string& winPath) { static_cast<void>(files.makeFolders(winPath)); }
};

}  // namespace testing_support
