#pragma once
// A test's world on the real screen: a fresh data root in a temporary folder, the host services
// with recorders in place of programs, clock and random, the Qt desktop and a fresh shared module
// over them (what Ambiente is for the scripted desktop).

#include <memory>
#include <string>

#include "ambiente.h"
#include "ui/qt/qt_desktop.h"

namespace testing_support {

struct Schermo {
    Schermo() : files(root.path()), m(desktop, {files, programs, clock, random}) {}
    // A file of the data root by its Windows path, written whole (its folders made first).
    void scrivi(const std::string& winPath, const std::string& bytes) {
        files.makeFolders(winPath.substr(0, winPath.rfind('\\')));
        std::unique_ptr<platform::TextOutput> out;
        files.openOutput(winPath, out);
        out->write(bytes);
        out->close();
    }
    TempRoot root;
    platform::FileSystem files;
    RecordingPrograms programs;
    FixedClock clock;
    CyclicRandom random;
    ui::qt::QtDesktop desktop;
    Modulo m;
};

}  // namespace testing_support
