#pragma once
// The scripted desktop: a test registers in its script book (Copione), per window name, the scripts
// to play when that window is shown modally, and the answers to the message boxes it expects, in
// order. Every box shown is recorded; a box nobody expected fails the test. Windows run exactly as on the
// screen: the script acts through ui/input.h, as the Qt desktop does with real key and mouse events.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "copione.h"
#include "ui/desktop.h"
#include "ui/driver.h"
#include "ui/input.h"

namespace testing_support {

// The scripted screen's clipboard: text as another program leaves it (UTF-8), which the windows
// read and write in Windows-1252, as they do the system's.
class Appunti : public ui::input::Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
    std::string utf8;
};

class ScriptedDesktop : public ui::Desktop, public Copione {
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;

    // Loads and shows a window modelessly and hands the test a driver on it (the window stays
    // the test's: it must outlive the desktop's use of it).
    ui::Driver& open(ui::Form& form);

    void showModal(ui::Form& form) override;
    void show(ui::Form& form) override;
    void show(std::unique_ptr<ui::Form> form) override;
    int msgBox(std::string_view text, int buttons, int icon, std::string_view title) override;
    // Counts the beeps, for a test to check.
    void beep() override { ++beeps; }
    int beeps = 0;
    // The printer dialog takes the test's answer; every print asked is recorded.
    bool printForm(ui::Form& form, ui::PrintSetup setup) override;
    // The file dialog takes the test's answer; its name is the file's own, in Windows-1252.
    std::optional<ui::ChosenFile> chooseFile(std::string_view title) override;

private:
    class Observer;
    ui::Driver& driverFor(ui::Form& form);
    void forget(ui::Form& form);
    void attach(ui::Form& form);

    std::map<ui::Form*, std::unique_ptr<ui::Driver>> drivers_;
    std::unique_ptr<Observer> observer_;
    // The clipboard every window's driver pastes from and copies to.
    Appunti clipboard_;
};

}  // namespace testing_support
