/*
 * Runs forms without a screen: showing one loads it, marks it shown, focuses its first control
 * and, if it is modal, plays its script before returning. Scripts act through a driver that passes
 * each action to ui::input, and the drivers share one clipboard. Message boxes, print requests and
 * file choices take their answers from the script book instead of waiting for a user. A single
 * observer is attached to the forms so that a destroyed one is dropped from the desktop's maps.
 */
#include "scripted_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"
#include "ui/input.h"

namespace testing_support {

namespace {

class ScriptedDriver : public ui::Driver {
public:
    ScriptedDriver(ui::Form& form, Appunti& clipboard) : form_(form), clipboard_(clipboard) {}
    ui::Form& form() override { return form_; }
    void focus(ui::Control& c) override { ui::input::focus(form_, c); }
    void type(std::string_view text) override { ui::input::type(form_, text); }
    void key(int keyCode, int shiftMask) override { ui::input::key(form_, keyCode, shiftMask, &clipboard_); }
    // Pastes as a user does: the text is put on the shared clipboard, then Ctrl+V goes through
    // key(), so the form's key handling sees it.
    void paste(std::string_view utf8) override {
        clipboard_.utf8 = utf8;
        key('V', ui::shift::Ctrl);
    }
    std::string clipboardText() override { return clipboard_.utf8; }
    void click(ui::Control& c) override { ui::input::click(form_, c); }
    // The box is as wide as its shown length, every character taking the same room.
    void clickIn(ui::TextBox& box, double across) override {
        // The larger of the two lengths sets the width: a box of shown length 10 holding 4
        // characters, pressed at 0.5, gives position 5; with 16 characters, 0.25 gives position 4.
        const int wide = std::max(box.shownLength(), static_cast<int>(box.text().size()));
        ui::input::press(form_, box, static_cast<int>(std::lround(across * wide)));
        // The press may leave the focus on another control; the click follows only if the box got
        // it.
        if (box.hasFocus()) ui::input::click(form_, box);
    }
    void choose(ui::ListControl& list, int i) override { ui::input::choose(form_, list, i); }
    void menu(ui::MenuItem& entry) override { ui::input::menu(form_, entry); }
    void closeBox() override { form_.closeBox(); }

private:
    ui::Form& form_;
    Appunti& clipboard_;
};

}  // namespace

// The scripted screen mirrors nothing: a modal form ends when its script has run.
class ScriptedDesktop::Observer : public ui::FormObserver {
public:
    explicit Observer(ScriptedDesktop& desktop) : desktop_(desktop) {}
    void formDestroyed(ui::Form& f) override { desktop_.forget(f); }
    void controlChanged(ui::Control&, ui::Prop) override {}
    void captionChanged(ui::Form&) override {}
    void focusChanged(ui::Form&) override {}
    void formClosed(ui::Form&) override {}

private:
    ScriptedDesktop& desktop_;
};

// Drivers are keyed by the form's address and hold a reference to it: a stale entry would be
// handed to a new form created at the same address.
void ScriptedDesktop::forget(ui::Form& form) {
    drivers_.erase(&form);
    untrack(form);
}

// Windows get one byte per character: an "è" is two bytes in `utf8` and one here. setText goes the
// other way.
std::string Appunti::text() const {
    return platform::cp1252::fromUtf8(utf8);
}

void Appunti::setText(const std::string& text) {
    utf8 = platform::cp1252::toUtf8(text);
}

// Defined here, where Observer is a complete type: the header only declares it, and the unique_ptr
// needs the full type to destroy it.
ScriptedDesktop::ScriptedDesktop() = default;

// Forms still tracked point to `observer_`, which goes with the desktop; they are detached first,
// so that a form destroyed later does not call it.
ScriptedDesktop::~ScriptedDesktop() {
    for (ui::Form* f : forms()) f->setObserver(nullptr);
}

// One driver per form, made at first use. The reference holds until the form is forgotten or its
// modal showing ends.
ui::Driver& ScriptedDesktop::driverFor(ui::Form& form) {
    auto& d = drivers_[&form];
    if (!d) d = std::make_unique<ScriptedDriver>(form, clipboard_);
    return *d;
}

// Comes before load() in each way of showing a form, so the observer is already in place while the
// form's load code runs.
void ScriptedDesktop::attach(ui::Form& form) {
    if (!observer_) observer_ = std::make_unique<Observer>(*this);
    form.setObserver(observer_.get());
    track(form);
}

// A window that opens takes the focus on its first control in tab order, as on the screen.
static void focusFirst(ui::Form& form) {
    // A form may unload itself while loading, or have set its own focus; both are left as they
    // are.
    if (!form.loaded() || form.activeControl()) return;
    if (ui::Control* first = form.nextInTabOrder(nullptr, true)) ui::input::focus(form, *first);
}

// The driver is returned even if the form unloaded itself while loading; it is then neither shown
// nor focused.
ui::Driver& ScriptedDesktop::open(ui::Form& form) {
    attach(form);
    form.load();
    recordShown(form.name());
    if (form.loaded()) {
        form.setShown(true);
        focusFirst(form);
    }
    return driverFor(form);
}

// The script runs inside this call, so a modal window it opens is played to its end in a nested
// call before the outer script goes on. On return the form has no driver and no observer, and a
// later showing attaches it again.
void ScriptedDesktop::showModal(ui::Form& form) {
    attach(form);
    form.load();
    recordShown(form.name());
    if (form.loaded() && !form.shown()) {
        form.setShown(true);
        focusFirst(form);
        if (auto script = scriptFor(form.name())) {
            (*script)(driverFor(form));
            if (form.loaded() && form.shown())
                ADD_FAILURE() << "window " << form.name() << " still open when its script ended";
        }
        // Closes what the script left open, and also a window that had no script.
        if (form.loaded() && form.shown()) form.closeBox();
    }
    drivers_.erase(&form);
    form.setObserver(nullptr);
    untrack(form);
}

void ScriptedDesktop::show(ui::Form& form) {
    attach(form);
    form.load();
    recordShown(form.name());
    if (form.loaded() && !form.shown()) {
        form.setShown(true);
        focusFirst(form);
    }
}

void ScriptedDesktop::show(std::unique_ptr<ui::Form> form) {
    // Taken before the move, which leaves `form` null.
    ui::Form& f = *form;
    // Owned windows stay until the desktop goes: one that unloaded itself may still be running
    // the handler that showed this one.
    adopt(std::move(form));
    show(f);
}

int ScriptedDesktop::msgBox(std::string_view text, int buttons, int icon, std::string_view title) {
    Box b{std::string(text), buttons, icon, std::string(title), 0, ui::mb::defaultAnswer(buttons)};
    // A box nobody expected has failed the test; it is closed as Esc would close it.
    const int kind = buttons & ~(ui::mb::DefaultButton2 | ui::mb::DefaultButton3);
    const int reply =
        replyTo(b).value_or(kind == ui::mb::OKOnly                                 ? ui::mb::OK
                            : kind == ui::mb::YesNo || kind == ui::mb::YesNoCancel ? ui::mb::No
                                                                                   : ui::mb::Cancel);
    // Enter is turned into the default answer here, so the record and the caller get a real answer
    // code.
    b.answer = reply == invio ? b.defaultAnswer : reply;
    record(b);
    return b.answer;
}

bool ScriptedDesktop::printForm(ui::Form& form, ui::PrintSetup setup) {
    // Without an answer from the test the print counts as refused; the request is recorded either
    // way.
    const bool printed = replyToPrint(form.name()).value_or(false);
    recordPrint({form.name(), setup.landscape, setup.fontSize, printed});
    return printed;
}

std::optional<ui::ChosenFile> ScriptedDesktop::chooseFile(std::string_view title) {
    auto file = replyToFileDialog(std::string(title));
    if (!file) return std::nullopt;
    // The path is handed over whole, while the name is its last part: for /tmp/a/dati.txt it is
    // dati.txt.
    return ui::ChosenFile{*file, platform::cp1252::fromUtf8(file->filename().string())};
}

}  // namespace testing_support
