#pragma once
// Plays a test's scripts on the Qt desktop, as the scripted desktop does on its own: per window
// name, the scripts for its modal showings in order, and the answers to the message boxes the
// test expects, in order, given by clicking the box's button. Every box shown is recorded; a box
// nobody expected fails the test and is closed with Esc, and so is a modal window left open when
// its script ends (through its close box).

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/driver.h"
#include "ui/qt/qt_desktop.h"

class QMessageBox;

namespace testing_support {

class QtScriptRunner {
public:
    // One message box, as shown: text, buttons and icon as ui::mb codes read back from the
    // QMessageBox, and the answer given.
    struct Box {
        std::string text;
        int buttons = 0;
        int icon = 0;
        std::string title;
        int answer = 0;
    };

    // Takes over the desktop's shown and message-box hooks for its lifetime.
    explicit QtScriptRunner(ui::qt::QtDesktop& desktop);
    ~QtScriptRunner();
    QtScriptRunner(const QtScriptRunner&) = delete;
    QtScriptRunner& operator=(const QtScriptRunner&) = delete;

    // The script for the next modal showing of the window of that name (a queue per name).
    void onModal(std::string formName, ui::Script script);
    // The answer to the next message box, whatever it says.
    void answer(int reply);
    // The next message box must have this text and title; it is answered with reply.
    void expect(std::string text, std::string title, int reply = ui::mb::OK);

    // Every box shown, in order, and the names of the windows shown (modal or not), in order.
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<std::string>& shown() const { return shown_; }
    // Expectations not used up: a test ends with none left.
    std::size_t pendingAnswers() const { return answers_.size(); }
    std::size_t pendingScripts() const;

private:
    struct Expected {
        std::optional<std::string> text, title;
        int reply;
    };
    void play(ui::Form& form);
    void reply(QMessageBox& box);

    ui::qt::QtDesktop& desktop_;
    std::map<std::string, std::deque<ui::Script>> scripts_;
    std::deque<Expected> answers_;
    std::vector<Box> boxes_;
    std::vector<std::string> shown_;
};

}  // namespace testing_support
