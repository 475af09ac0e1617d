#pragma once
// The scripted desktop: a test registers, per window name, the scripts to play when that window is
// shown modally, and the answers to the message boxes it expects, in order. Every box shown is
// recorded; a box nobody expected fails the test. Windows run exactly as on the screen: the script
// acts through ui/input.h, as the Qt desktop does with real key and mouse events.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/driver.h"

namespace testing_support {

// One message box, as shown.
struct Box {
    std::string text;
    int buttons = 0;
    int icon = 0;
    std::string title;
    int answer = 0;
};

class ScriptedDesktop : public ui::Desktop {
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;

    // The script for the next modal showing of the window of that name (a queue per name).
    void onModal(std::string formName, ui::Script script);
    // The answer to the next message box, whatever it says.
    void answer(int reply);
    // The next message box must have this text and title; it is answered with reply.
    void expect(std::string text, std::string title, int reply = ui::mb::OK);

    // Loads and shows a window modelessly and hands the test a driver on it (the window stays
    // the test's: it must outlive the desktop's use of it).
    ui::Driver& open(ui::Form& form);

    // Every box shown, in order, and the names of the windows shown (modal or not), in order.
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<std::string>& shown() const { return shown_; }
    // Expectations not used up: a test ends with none left.
    std::size_t pendingAnswers() const { return answers_.size(); }
    std::size_t pendingScripts() const;

    void showModal(ui::Form& form) override;
    void show(ui::Form& form) override;
    void show(std::unique_ptr<ui::Form> form) override;
    int msgBox(std::string_view text, int buttons, int icon, std::string_view title) override;

private:
    struct Expected {
        std::optional<std::string> text, title;
        int reply;
    };
    class Observer;
    ui::Driver& driverFor(ui::Form& form);
    void forget(ui::Form& form);
    void attach(ui::Form& form);

    std::map<std::string, std::deque<ui::Script>> scripts_;
    std::deque<Expected> answers_;
    std::vector<Box> boxes_;
    std::vector<std::string> shown_;
    std::map<ui::Form*, std::unique_ptr<ui::Driver>> drivers_;
    std::unique_ptr<Observer> observer_;
};

}  // namespace testing_support
