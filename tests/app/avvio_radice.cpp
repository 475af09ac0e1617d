// The program's start-up on a data root without the screen, for the tests that start the program
// twice: what main() does before its first window (radiceValida, avviaEsecuzione), with a
// desktop that prints the boxes it is asked to show, one line each ("box: " + text + " | " + title), and
// answers them OK.
//   avvio_radice ROOT
// Once the root is taken it prints "avviato" and keeps the root until its standard input ends,
// then exits with 0; a start that may not go on ends as main() does, with 1.

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/radice.h"
#include "platform/files.h"
#include "platform/services.h"
#include "recordfiles/modulo.h"
#include "ui/desktop.h"
#include "ui/keys.h"

namespace {

class DesktopStampato : public ui::Desktop {
public:
    void showModal(ui::Form&) override { std::cout << "window\n"; }
    void show(ui::Form&) override { std::cout << "window\n"; }
    void show(std::unique_ptr<ui::Form>) override { std::cout << "window\n"; }
    int msgBox(std::string_view text, int, int, std::string_view title) override {
        std::cout << "box: " << text << " | " << title << "\n";
        return ui::mb::OK;
    }
    void beep() override {}
    bool printForm(ui::Form&, ui::PrintSetup) override { return false; }
    std::optional<ui::ChosenFile> chooseFile(std::string_view) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: avvio_radice ROOT\n";
        return 2;
    }
    DesktopStampato desktop;
    if (!radiceValida(argv[1], desktop)) return 1;
    platform::FileSystem files(argv[1]);
    platform::HostPrograms programs(files);
    platform::HostClock clock;
    platform::HostRandom random;
    Modulo m(desktop, {files, programs, clock, random});
    std::unique_ptr<platform::RootLock> presa;
    if (!avviaEsecuzione(m, presa)) return 1;
    std::cout << "avviato" << std::endl;
    for (std::string riga; std::getline(std::cin, riga);) {
    }
    return 0;
}
