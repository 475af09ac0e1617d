#include "qt_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/cp1252.h"
#include "ui/qt/application.h"

namespace testing_support {

namespace {

// The offscreen platform notes every window-manager request it cannot honour (raise, grabbing the
// keyboard, size hints); those notes say nothing about the test and are left out. Qt's message
// handler is a plain function, hence the handler it replaces kept here.
QtMessageHandler standardHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler) standardHandler(type, context, message);
}

}  // namespace

void repeatKey(QWidget* w, Qt::Key key, const QString& text, int times) {
    for (int i = 0; i < times; ++i)
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(w, &repeat);
        }
}

void QtApplication::SetUp() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!screens_.empty() && qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        // The offscreen platform reads its screens from a configuration file. Qt scales a screen
        // by its logical dpi over its base dpi.
        QStringList screens;
        int x = 0;
        for (std::size_t i = 0; i < screens_.size(); ++i) {
            const Screen& s = screens_[i];
            screens << QStringLiteral(
                           "{\"name\": \"screen%1\", \"x\": %2, \"y\": 0, \"width\": %3, "
                           "\"height\": %4, \"logicalDpi\": %5, \"logicalBaseDpi\": %6, \"dpr\": 1}")
                           .arg(i)
                           .arg(x)
                           .arg(s.size.width())
                           .arg(s.size.height())
                           .arg(s.dpi)
                           .arg(s.scaled ? 96 : s.dpi);
            x += s.size.width();
        }
        config_ = std::make_unique<QTemporaryDir>();
        const QString path = config_->filePath(QStringLiteral("screens.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write((QStringLiteral("{\"screens\": [") + screens.join(QStringLiteral(", ")) +
                        QStringLiteral("]}"))
                           .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    }
    app_ = std::make_unique<ui::qt::Application>(argc_, argv_);
    standardHandler = qInstallMessageHandler(quietOffscreen);
}

void QtApplication::TearDown() {
    qInstallMessageHandler(standardHandler);
    app_.reset();
}

namespace {

// The keys a script names by their Windows code, as a keyboard sends them to Qt.
struct KeyOf {
    int code;
    Qt::Key key;
    const char* text;
};
const KeyOf kKeys[] = {
    {ui::key::Return, Qt::Key_Return, "\r"},   {ui::key::Escape, Qt::Key_Escape, "\x1b"},
    {ui::key::Back, Qt::Key_Backspace, "\b"},  {ui::key::Tab, Qt::Key_Tab, "\t"},
    {ui::key::Space, Qt::Key_Space, " "},      {ui::key::Up, Qt::Key_Up, ""},
    {ui::key::Down, Qt::Key_Down, ""},         {ui::key::Left, Qt::Key_Left, ""},
    {ui::key::Right, Qt::Key_Right, ""},       {ui::key::Home, Qt::Key_Home, ""},
    {ui::key::End, Qt::Key_End, ""},           {ui::key::Delete, Qt::Key_Delete, "\x7f"},
    {ui::key::Insert, Qt::Key_Insert, ""},     {ui::key::PageUp, Qt::Key_PageUp, ""},
    {ui::key::PageDown, Qt::Key_PageDown, ""},
};

// Qt's key of a typed character: for Latin-1 letters and signs, the upper-case code point.
Qt::Key keyOfCharacter(QChar ch) {
    const char16_t u = ch.toUpper().unicode();
    if ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF)) return static_cast<Qt::Key>(u);
    return Qt::Key_unknown;
}

// A point of the box where a click leaves the caret at position.
QPoint caretPoint(QLineEdit& box, int position) {
    const int y = box.height() / 2;
    for (int x = 1; x < box.width(); ++x)
        if (box.cursorPositionAt(QPoint(x, y)) == position) return {x, y};
    return {1, y};
}

}  // namespace

QWidget* QtDriver::widget(const ui::Control& c) const {
    QWidget* w = desktop_.widgetOf(c);
    if (!w) ADD_FAILURE() << "no widget for " << c.path() << " in " << form_.name();
    return w;
}

QWidget* QtDriver::keyTarget() const {
    QWidget* window = desktop_.windowOf(form_);
    if (!window) return nullptr;
    QWidget* focused = window->focusWidget();
    return focused ? focused : window;
}

void QtDriver::focus(ui::Control& c) {
    if (c.hasFocus()) return;
    QWidget* w = widget(c);
    if (!w) return;
    switch (c.kind()) {
        case ui::Kind::TextBox:
            QTest::mousePress(
                w, Qt::LeftButton, {},
                caretPoint(static_cast<QLineEdit&>(*w), static_cast<ui::TextBox&>(c).selStart()));
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-1, -1));  // off the box: no Click
            return;
        case ui::Kind::CommandButton:
        case ui::Kind::CheckBox:
            QTest::mousePress(w, Qt::LeftButton);
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-1, -1));  // off the button: no click
            return;
        case ui::Kind::ComboBox:
            QTest::mouseClick(w, Qt::LeftButton);
            if (auto* view = static_cast<QComboBox*>(w)->view(); view->isVisible())
                QTest::keyClick(view, Qt::Key_Escape);
            return;
        case ui::Kind::ListBox:
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(1, 1));  // on the frame, not on a line
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-1, -1));
            return;
        default:
            return;  // nothing else takes the focus
    }
}

void QtDriver::type(std::string_view text) {
    for (char ch : text) {
        QWidget* target = keyTarget();
        if (!target) return;
        const QString typed = QString::fromStdString(platform::cp1252::toUtf8(std::string_view(&ch, 1)));
        QTest::sendKeyEvent(QTest::Click, target, keyOfCharacter(typed.at(0)), typed, Qt::NoModifier);
    }
}

void QtDriver::key(int keyCode, int shiftMask) {
    Qt::KeyboardModifiers modifiers;
    if (shiftMask & ui::shift::Shift) modifiers |= Qt::ShiftModifier;
    if (shiftMask & ui::shift::Ctrl) modifiers |= Qt::ControlModifier;
    if (shiftMask & ui::shift::Alt) modifiers |= Qt::AltModifier;
    Qt::Key qtKey = Qt::Key_unknown;
    QString text;
    if (keyCode >= ui::key::F1 && keyCode <= ui::key::F12)
        qtKey = static_cast<Qt::Key>(Qt::Key_F1 + keyCode - ui::key::F1);
    for (const auto& k : kKeys)
        if (k.code == keyCode) {
            qtKey = k.key;
            text = QString::fromLatin1(k.text);
        }
    if (keyCode >= 'A' && keyCode <= 'Z') {
        // A letter's key; with Ctrl or Alt held it types nothing.
        qtKey = static_cast<Qt::Key>(Qt::Key_A + (keyCode - 'A'));
        if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
            text = (modifiers & Qt::ShiftModifier) ? QChar(keyCode) : QChar(keyCode).toLower();
    }
    if (qtKey == Qt::Key_unknown) {
        ADD_FAILURE() << "no key of code " << keyCode << " on the keyboard";
        return;
    }
    if (qtKey == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))
        qtKey = Qt::Key_Backtab;  // as Qt reports Shift+Tab
    if (QWidget* target = keyTarget()) QTest::sendKeyEvent(QTest::Click, target, qtKey, text, modifiers);
}

void QtDriver::paste(std::string_view utf8) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (QWidget* target = keyTarget())
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_V, QString(), Qt::ControlModifier);
}

std::string QtDriver::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtDriver::click(ui::Control& c) {
    QWidget* w = widget(c);
    if (!w) return;
    switch (c.kind()) {
        case ui::Kind::TextBox:
            QTest::mouseClick(
                w, Qt::LeftButton, {},
                caretPoint(static_cast<QLineEdit&>(*w), static_cast<ui::TextBox&>(c).selStart()));
            return;
        case ui::Kind::ListBox:
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(1, 1));  // on the frame, not on a line
            return;
        case ui::Kind::ComboBox:
            focus(c);
            return;
        default:
            QTest::mouseClick(w, Qt::LeftButton);
            return;
    }
}

void QtDriver::wheel(ui::Control& c, int notches) {
    QWidget* w = widget(c);
    if (!w) return;
    const QPointF at = QRectF(w->rect()).center();
    for (int k = 0; k < std::abs(notches); ++k) {
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
}

void QtDriver::clickIn(ui::TextBox& box, double across) {
    QWidget* w = widget(box);
    if (!w) return;
    // Within the frame, a pixel in from either edge.
    const int x = std::clamp(static_cast<int>(std::lround(across * (w->width() - 1))), 2, w->width() - 3);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, w->height() / 2));
}

void QtDriver::choose(ui::ListControl& list, int i) {
    QWidget* w = widget(list);
    if (!w) return;
    if (list.kind() == ui::Kind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(w);
        // Focus, and Qt opens the list: a click on the arrow, which an editable combo's edit field
        // leaves free (a click on that field only puts the caret there).
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        const QRect freccia =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
        QTest::mouseClick(combo, Qt::LeftButton, {},
                          freccia.isValid() ? freccia.center() : combo->rect().center());
        QAbstractItemView* view = combo->view();
        if (!view->isVisible()) return;
        if (i < 0 || i >= combo->count()) {
            QTest::keyClick(view, Qt::Key_Escape);
            return;
        }
        // The click picks the line; offscreen the list takes the choice from Return, not from
        // the click's release.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(i, 0)).center());
        if (view->isVisible()) QTest::keyClick(view, Qt::Key_Return);
        return;
    }
    auto* view = static_cast<QListWidget*>(w);
    if (i < 0 || i >= view->count()) {
        focus(list);
        return;
    }
    view->scrollToItem(view->item(i));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(i)).center());
}

void QtDriver::menu(ui::MenuItem& entry) {
    if (QAction* a = desktop_.actionOf(entry))
        a->trigger();  // a disabled entry does nothing, as a disabled menu line
    else
        ADD_FAILURE() << "no menu entry " << entry.path() << " in " << form_.name();
}

void QtDriver::closeBox() {
    if (QWidget* window = desktop_.windowOf(form_)) window->close();
}

}  // namespace testing_support
