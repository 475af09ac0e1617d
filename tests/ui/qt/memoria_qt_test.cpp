// A handler that runs out of memory on the Qt desktop: std::bad_alloc thrown while a form handles
// an event (a click, a key) is caught where the desktop hands the event to the form, told in a
// box, and the window and the run go on; the next event is handled as usual. The program's
// allocations are counted by a replaced operator new, which fails those above a limit the test
// sets (this binary only).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "ui/qt/qt_desktop.h"

namespace {

// Allocations larger than this fail (0: none fails).
std::atomic<std::size_t> limite{0};

}  // namespace

void* operator new(std::size_t n) {
    const std::size_t l = limite.load();
    if (l != 0 && n > l) throw std::bad_alloc();
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

[[maybe_unused]] testing::Environment* const qtApplication =
    testing::AddGlobalTestEnvironment(new testing_support::QtApplication);

// A button whose handler needs a large block, and a box whose keys need one.
class Prova : public ui::Form {
public:
    Prova() : Form("prova", "Prova", 6000, 3000) {
        casella = &textBox("Text1", "Testo", 10);
        conferma = &button("conferma", "Conferma");
        conferma->Click = [this] { lavora("click"); };
        casella->KeyDown = [this](int& k, int) {
            if (k == ui::key::F9) lavora("F9");
        };
    }
    void lavora(const std::string& evento) {
        log.push_back(evento);
        const std::string blocco(4'000'000, 'x');  // fails while the limit is set
        log.push_back(evento + " " + std::to_string(blocco.size()));
    }
    ui::TextBox* casella;
    ui::CommandButton* conferma;
    std::vector<std::string> log;
};

TEST(MemoriaQt, AHandlerThatRunsOutOfMemoryIsToldAndTheWindowGoesOn) {
    // The program's start-up routine gives the desktop the title of its box.
    testing_support::Schermo schermo;
    ui::qt::QtDesktop& desktop = schermo.desktop;
    testing_support::QtScriptRunner runner(desktop);
    Prova f;
    runner.onModal("prova", [&](ui::Driver& d) {
        for (int volta = 0; volta < 2; ++volta) {
            runner.expect(ui::qt::QtDesktop::memoriaInsufficiente, "rp2020");
            limite = 1'000'000;
            d.click(*f.conferma);
            limite = 0;
            runner.expect(ui::qt::QtDesktop::memoriaInsufficiente, "rp2020");
            d.focus(*f.casella);
            limite = 1'000'000;
            d.key(ui::key::F9);
            limite = 0;
        }
        EXPECT_TRUE(f.loaded()) << "the window goes on";
        d.click(*f.conferma);
        f.Unload();
    });
    desktop.showModal(f);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(f.log, (std::vector<std::string>{"click", "F9", "click", "F9", "click", "click 4000000"}));
}

}  // namespace
