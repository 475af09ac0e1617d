// The program: the Qt screen, the host services on the data root (held for this run alone), the
// shared module, the windows of the system, and the main window, which starts everything else.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/radice.h"
#include "app/registro.h"
#include "platform/files.h"
#include "platform/services.h"
#include "recordfiles/modulo.h"
#include "shell/frmMain.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_desktop.h"

namespace {

// The data root: --root DIR, else CU770_ROOT, else ~/.local/share/cu770.
std::filesystem::path radiceDati(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--root") == 0) return argv[i + 1];
    if (const char* env = std::getenv("CU770_ROOT"); env && *env) return env;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "cu770";
}

}  // namespace

int main(int argc, char** argv) {
    ui::qt::Application app(argc, argv);
    const std::filesystem::path radice = radiceDati(argc, argv);
    ui::qt::QtDesktop desktop;
    if (!radiceValida(radice, desktop)) return 1;
    platform::FileSystem files(radice);
    platform::HostPrograms programs(files);
    platform::HostClock clock;
    platform::HostRandom random;
    Modulo m(desktop, {files, programs, clock, random});
    // The root held for this run alone, and the data drive.
    std::unique_ptr<platform::RootLock> presa;
    if (!avviaEsecuzione(m, presa)) return 1;
    registraFinestre(m.finestre);
    frmMain principale(m);
    return desktop.run(principale);
}
