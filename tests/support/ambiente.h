#pragma once
// A test's world: a fresh data root in a temporary folder, the host services with recorders in
// place of programs, clock and random, the scripted desktop and a fresh shared module over them.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

struct Ambiente {
    Ambiente();
    // Windows-path access to the data root, for fixtures and checks.
    void scrivi(const std::string& winPath, const std::string& bytes);  // creates the folders too
    std::string leggi(const std::string& winPath) const;                // "" when missing
    bool esiste(const std::string& winPath) const { return files.exists(winPath); }
    // A folder for a fixture (a test whose folder could not be made fails on its own checks).
    void cartella(const std::string& winPath) { static_cast<void>(files.makeFolders(winPath)); }

    TempRoot root;
    platform::FileSystem files;
    RecordingPrograms programs;
    FixedClock clock;
    CyclicRandom random;
    ScriptedDesktop desktop;
    Modulo m;
};

}  // namespace testing_support
