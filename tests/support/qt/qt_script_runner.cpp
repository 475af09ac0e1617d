/*
 * Plays a test's scripts and message-box answers on real Qt windows through two hooks set on the
 * desktop. One hook receives a form once it is on the screen, waits for its window to be active
 * and hands a driver to the script registered under the form's name. The other reads a message box
 * back into ui::mb codes, asks the script book for a reply and gives it with a click or a key
 * press. Both work while a modal loop is waiting, so each must leave its window closed or the test
 * would hang.
 */
#include "qt_script_runner.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/cp1252.h"
#include "qt_driver.h"

namespace testing_support {

namespace {

// How a box's buttons, icon and answers read as ui::mb codes (the judge of the desktop's own
// mapping, so written out here again).
struct ButtonSet {
    int buttons;
    QMessageBox::StandardButtons qt;
};
const ButtonSet kButtonSets[] = {
    {ui::mb::OKOnly, QMessageBox::Ok},
    {ui::mb::OKCancel, QMessageBox::Ok | QMessageBox::Cancel},
    {ui::mb::AbortRetryIgnore, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore},
    {ui::mb::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
    {ui::mb::YesNo, QMessageBox::Yes | QMessageBox::No},
    {ui::mb::RetryCancel, QMessageBox::Retry | QMessageBox::Cancel},
};

struct IconOf {
    int icon;
    QMessageBox::Icon qt;
};
const IconOf kIcons[] = {
    {ui::mb::NoIcon, QMessageBox::NoIcon},           {ui::mb::Critical, QMessageBox::Critical},
    {ui::mb::Question, QMessageBox::Question},       {ui::mb::Exclamation, QMessageBox::Warning},
    {ui::mb::Information, QMessageBox::Information},
};

// Read in both directions: answerOf goes from button to code, buttonFor from code to button.
struct AnswerOf {
    int answer;
    QMessageBox::StandardButton qt;
};
const AnswerOf kAnswers[] = {
    {ui::mb::OK, QMessageBox::Ok},         {ui::mb::Cancel, QMessageBox::Cancel},
    {ui::mb::Abort, QMessageBox::Abort},   {ui::mb::Retry, QMessageBox::Retry},
    {ui::mb::Ignore, QMessageBox::Ignore}, {ui::mb::Yes, QMessageBox::Yes},
    {ui::mb::No, QMessageBox::No},
};

// The whole set must match, so Ok with Cancel is not taken for a plain OK box; a set outside the
// table gives -1.
int buttonsOf(const QMessageBox& box) {
    for (const auto& s : kButtonSets)
        if (box.standardButtons() == s.qt) return s.buttons;
    return -1;
}

int iconOf(const QMessageBox& box) {
    for (const auto& i : kIcons)
        if (box.icon() == i.qt) return i.icon;
    return -1;
}

// A null button, as when the box has no default, gives 0.
int answerOf(const QMessageBox& box, QAbstractButton* button) {
    for (const auto& a : kAnswers)
        if (button && box.standardButton(button) == a.qt) return a.answer;
    return 0;
}

QAbstractButton* buttonFor(const QMessageBox& box, int answer) {
    for (const auto& a : kAnswers)
        if (a.answer == answer) return box.button(a.qt);
    return nullptr;
}

// Qt's text goes through UTF-8 to Windows-1252, the encoding in which box texts and titles reach
// the script book.
std::string bytes(const QString& text) {
    return platform::cp1252::fromUtf8(text.toStdString());
}

}  // namespace

QtScriptRunner::QtScriptRunner(ui::qt::QtDesktop& desktop) : desktop_(desktop) {
    desktop_.setShownHook([this](ui::Form& form) { play(form); });
    desktop_.setMessageBoxHook([this](QMessageBox& box) { reply(box); });
}

// The hooks capture `this`, so they are removed before the runner goes; the desktop may outlive
// it.
QtScriptRunner::~QtScriptRunner() {
    desktop_.setShownHook(nullptr);
    desktop_.setMessageBoxHook(nullptr);
}

void QtScriptRunner::play(ui::Form& form) {
    // Recorded before the modal check, so modeless windows count as shown too.
    recordShown(form.name());
    QWidget* window = desktop_.windowOf(form);
    if (!window || !window->isModal()) return;  // a test drives a modeless window itself
    if (!window->isActiveWindow()) (void)QTest::qWaitForWindowActive(window);
    // Asked afresh at each use, since the script or the close box may have hidden or unloaded the
    // form in the meantime.
    auto open = [&form] { return form.loaded() && form.shown(); };

    if (auto script = scriptFor(form.name())) {
        QtDriver driver(desktop_, form);
        // An exception becomes a test failure here, so that the steps below still close the
        // window.
        try {
            (*script)(driver);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "script for " << form.name() << " failed: " << e.what();
        }
        if (open()) ADD_FAILURE() << "window " << form.name() << " still open when its script ended";
    }
    // Also reached by a modal window that has no script: it is closed at once.
    if (open()) QtDriver(desktop_, form).closeBox();
    if (open()) form.Hide();  // it refused to close: the modal loop must end all the same
}

void QtScriptRunner::reply(QMessageBox& box) {
    Box b{bytes(box.text()),
          buttonsOf(box),
          iconOf(box),
          bytes(box.windowTitle()),
          0,
          answerOf(box, box.defaultButton())};
    // The default button as the flag the window gave: the second or third of the box's buttons.
    const std::vector<int> answers = ui::mb::answers(b.buttons);
    // The position in the box's own order of answers gives the flag: in a Retry/Cancel box with
    // Cancel as default, the position is 1 and DefaultButton2 is added once; a third button adds
    // it twice. The first button needs no flag.
    const auto posto = std::find(answers.begin(), answers.end(), b.defaultAnswer) - answers.begin();
    if (b.buttons >= 0 && posto > 0 && posto < 3)
        b.buttons += static_cast<int>(posto) * ui::mb::DefaultButton2;
    QAbstractButton* button = nullptr;
    const auto reply = replyTo(b);
    if (reply && *reply == invio) {
        // Enter, as the clerk presses it: the box answers with its default button.
        QAbstractButton* predefinito = box.defaultButton();
        b.answer = answerOf(box, predefinito);
        // The answer is worked out and recorded before the event is sent, because the event ends
        // the box.
        record(b);
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
        if (box.isVisible()) {
            ADD_FAILURE() << "Enter left the message box \"" << b.text << "\" open";
            // The failure is already noted; closing the box by hand lets its modal loop end and
            // the test go on.
            box.done(0);
        }
        return;
    }
    if (reply) {
        button = buttonFor(box, *reply);
        if (!button) ADD_FAILURE() << "message box \"" << b.text << "\" has no button for answer " << *reply;
    }
    if (button) {
        b.answer = answerOf(box, button);
        record(b);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // Reached when the box was not expected, or when the expected answer has no button in it.
        b.answer = answerOf(box, box.escapeButton());
        record(b);
        QTest::keyClick(&box, Qt::Key_Escape);
    }
}

}  // namespace testing_support
