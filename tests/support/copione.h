#pragma once
// A test's script book, the same for both desktops: per window name, the scripts for its modal
// showings in order; the answers to the message boxes the test expects, in order; and the record
// of every box and window shown.

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/driver.h"
#include "ui/keys.h"

namespace testing_support {

// One print of a window, as asked, and whether its printer dialog was confirmed.
struct Stampa {
    std::string formName;
    bool landscape = false;
    double fontSize = 0;
    bool printed = false;
};

// One message box, as shown, and the answer it got.
struct Box {
    std::string text;
    int buttons = 0;
    int icon = 0;
    std::string title;
    int answer = 0;
    int defaultAnswer = 0;  // the answer of the button Enter presses
};

// The reply of a box answered with Enter: the box's default button.
inline constexpr int invio = 0;

class Copione {
public:
    // The script for the next modal showing of the window of that name (a queue per name).
    void onModal(std::string formName, ui::Script script) {
        scripts_[std::move(formName)].push_back(std::move(script));
    }
    // The answer to the next message box, whatever it says.
    void answer(int reply) { answers_.push_back({std::nullopt, std::nullopt, reply}); }
    // The next message box must have this text and title; it is answered with reply (invio: with
    // Enter, its default button).
    void expect(std::string text, std::string title, int reply = ui::mb::OK) {
        answers_.push_back({std::move(text), std::move(title), reply});
    }

    // The answer to the next printer dialog: confirmed (the window prints) or cancelled.
    void answerPrintDialog(bool confirm) { printAnswers_.push_back(confirm); }
    // The answer the test gave for a printer dialog just shown; none when it was not expected (the
    // test then fails, and the dialog counts as cancelled).
    std::optional<bool> replyToPrint(const std::string& formName);
    void recordPrint(Stampa s) { prints_.push_back(std::move(s)); }
    const std::vector<Stampa>& prints() const { return prints_; }

    // The answer to the next file-open dialog: the host file chosen, or nothing (Annulla).
    void answerFileDialog(std::optional<std::filesystem::path> file) {
        fileAnswers_.push_back(std::move(file));
    }
    // The answer the test gave for a file dialog just shown, with that title; Annulla when it was not
    // expected (the test then fails).
    std::optional<std::filesystem::path> replyToFileDialog(const std::string& title);
    // The titles of the file dialogs shown, in order.
    const std::vector<std::string>& fileDialogs() const { return fileDialogs_; }

    // The next script for a window shown modally, if the test gave one.
    std::optional<ui::Script> scriptFor(const std::string& formName);
    // The answer the test gave for a box just shown, its text and title checked; none when the box
    // was not expected (the test then fails).
    std::optional<int> replyTo(const Box& box);
    void record(Box box) { boxes_.push_back(std::move(box)); }
    void recordShown(std::string formName) { shown_.push_back(std::move(formName)); }

    // Every box shown, in order, and the names of the windows shown (modal or not), in order.
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<std::string>& shown() const { return shown_; }
    // Expectations not used up: a test ends with none left.
    std::size_t pendingAnswers() const { return answers_.size() + fileAnswers_.size(); }
    // Forgets the answers not used up, for a test that tries one operation many ways, each showing
    // as many boxes as its way takes.
    void dropAnswers() { answers_.clear(); }
    std::size_t pendingScripts() const;

private:
    struct Expected {
        std::optional<std::string> text, title;
        int reply;
    };
    std::map<std::string, std::deque<ui::Script>> scripts_;
    std::deque<Expected> answers_;
    std::vector<Box> boxes_;
    std::deque<bool> printAnswers_;
    std::vector<Stampa> prints_;
    std::deque<std::optional<std::filesystem::path>> fileAnswers_;
    std::vector<std::string> fileDialogs_;
    std::vector<std::string> shown_;
};

}  // namespace testing_support
