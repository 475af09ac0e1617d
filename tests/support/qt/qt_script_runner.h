#pragma once
// Plays a test's scripts on the Qt desktop, as the scripted desktop does on its own: per window
// name, the scripts for its modal showings in order, and the answers to the message boxes the
// test expects, in order, given by clicking the box's button. Every box shown is recorded; a box
// nobody expected fails the test and is closed with Esc, and so is a modal window left open when
// its script ends (through its close box).

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "copione.h"
#include "ui/driver.h"
#include "ui/qt/qt_desktop.h"

class QMessageBox;

namespace testing_support {

class QtScriptRunner : public Copione {
public:
    // Takes over the desktop's shown and message-box hooks for its lifetime.
    explicit QtScriptRunner(ui::qt::QtDesktop& desktop);
    ~QtScriptRunner();
    QtScriptRunner(const QtScriptRunner&) = delete;
    QtScriptRunner& operator=(const QtScriptRunner&) = delete;

private:
    void play(ui::Form& form);
    void reply(QMessageBox& box);

    ui::qt::QtDesktop& desktop_;
};

// A test of windows on the Qt desktop, its scripts played by a runner: `mostra` shows a form
// modally, runs `check` on it while it is on the screen, then closes it; every script has run by
// then.
class FinestreQtTest : public testing::Test {
protected:
    template <class F>
    void mostra(ui::Form& form, F check) {
        runner.onModal(form.name(), [&](ui::Driver& d) {
            check();
            d.closeBox();
        });
        desktop.showModal(form);
        EXPECT_EQ(runner.pendingScripts(), 0u);
    }
    ui::qt::QtDesktop desktop;
    QtScriptRunner runner{desktop};
};

}  // namespace testing_support
