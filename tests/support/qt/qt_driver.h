#pragma once
// A script's hands on a window of the Qt desktop: real key and mouse events (QTest) sent to the
// widgets, so that they go through the desktop's event filter to the form as a user's would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "ui/driver.h"
#include "ui/qt/qt_desktop.h"

namespace testing_support {

// The application of a test program (the program's own, ui::qt::Application), on Qt's offscreen
// platform unless another is set. A test file registers it:
// testing::AddGlobalTestEnvironment(new testing_support::QtApplication).
class QtApplication : public ::testing::Environment {
public:
    // A screen of the offscreen platform: its size and logical dpi. Qt scales a screen whose dpi
    // is not 96 by dpi / 96, as it does on X11 (the window's device pixel ratio), unless `scaled`
    // is false: then the screen reports that dpi to the windows at a ratio of 1, as X11 does when
    // Qt's scaling is turned off.
    struct Screen {
        QSize size;
        int dpi = 96;
        bool scaled = true;
    };
    QtApplication() = default;
    // On the offscreen platform, a screen of that size in place of the platform's own small one.
    explicit QtApplication(QSize screen, int dpi = 96, bool scaled = true)
        : screens_{{screen, dpi, scaled}} {}
    // Several screens side by side, left to right, the first the primary one.
    explicit QtApplication(std::vector<Screen> screens) : screens_(std::move(screens)) {}
    void SetUp() override;
    void TearDown() override;

private:
    int argc_ = 1;
    char name_[16] = "cu770_test";
    char* argv_[2] = {name_, nullptr};
    std::vector<Screen> screens_;
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<QApplication> app_;
};

// A key held down on the keyboard of an X server, after its press: each repeat comes as X and Qt
// deliver it, a release and a press both marked as repeats, to `w` (the widget that has the
// keyboard meanwhile); `text` is what the key types ("\r" for Enter, "\b" for Backspace).
void repeatKey(QWidget* w, Qt::Key key, const QString& text, int times);

// Drives one shown form. Focusing a control is a mouse press on it that does nothing more: a box
// is pressed where its caret already is, a button is released off it, a combo's list is closed
// again; so the form sees what ui::input::focus does.
class QtDriver : public ui::Driver {
public:
    QtDriver(ui::qt::QtDesktop& desktop, ui::Form& form) : desktop_(desktop), form_(form) {}

    ui::Form& form() override { return form_; }
    void focus(ui::Control& c) override;
    void type(std::string_view text) override;
    // A key that types a character (Space) types it, as on a keyboard.
    void key(int keyCode, int shiftMask = 0) override;
    void paste(std::string_view utf8) override;
    std::string clipboardText() override;
    // A click on a combo box only focuses it (its list opens): choose picks a line.
    void click(ui::Control& c) override;
    void clickIn(ui::TextBox& box, double across) override;
    void choose(ui::ListControl& list, int i) override;
    void menu(ui::MenuItem& entry) override;
    void closeBox() override;
    // Turns the mouse wheel over the control by that many notches (fewer than 0: down the page),
    // as Qt hands each notch to the widget under the pointer.
    void wheel(ui::Control& c, int notches);
    using ui::Driver::click;
    using ui::Driver::menu;

private:
    // The widget of a control; a missing one fails the test.
    QWidget* widget(const ui::Control& c) const;
    // Where the keyboard's events go: the window's focus widget.
    QWidget* keyTarget() const;

    ui::qt::QtDesktop& desktop_;
    ui::Form& form_;
};

}  // namespace testing_support
