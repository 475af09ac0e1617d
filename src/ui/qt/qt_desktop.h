#pragma once
// The real screen: a Desktop that shows forms with Qt Widgets. Each shown form gets a window whose
// widgets mirror its controls; what the user does to the widgets goes to the form first, through
// ui/input.h, and the widgets then show what the form made of it, so that the screen and the
// scripted desktop of the tests behave alike. Texts cross from Windows-1252 to Unicode here.
//
// Needs a QApplication that outlives it. A form destroyed while its window is shown takes its
// window with it.

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/desktop.h"

class QAction;
class QObject;
class QMessageBox;
class QPrinter;
class QString;
class QWidget;

namespace ui::qt {

// The engine that gave a window its arrangement (see layout.h for when each applies): the flow of
// the controls the window does not place itself (and of a menu's buttons on a screen too small for
// the menu); the spread of those it placed, where it placed them all; the squeeze of its own grid on a screen
// too narrow for it; the flow of every control in one column, where its own arrangement does not fit the
// screen.
enum class Engine { Flow, Spread, Squeeze, Column };
const char* name(Engine e);

// What a window's title bar takes beside its title, in pixels: the window's icon and its three
// buttons, with their margins, as the usual window managers draw them.
inline constexpr int titleBarRoom = 160;

class QtDesktop : public ui::Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    void showModal(Form& form) override;
    void show(Form& form) override;
    void show(std::unique_ptr<Form> form) override;
    int msgBox(std::string_view text, int buttons, int icon, std::string_view title) override;
    void beep() override;
    // The system's printer dialog, then the window's image scaled to the page. The printer's font
    // size does not change an image, so it has no effect here.
    bool printForm(Form& form, PrintSetup setup) override;
    // The system's file-open dialog over the newest window, all files shown.
    std::optional<ChosenFile> chooseFile(std::string_view title) override;

    // Shows the main form modelessly and runs the application until no form is loaded; returns
    // the application's exit code.
    int run(Form& mainForm);

    // The box of an event whose handling ran out of memory (std::bad_alloc from a form's handler,
    // or from Qt's own handling of the event, caught in Application::notify): the handling stops
    // there, the box says so, and the window and the run go on. No exception crosses Qt's event
    // loop. While a message box is being built or shown no second box comes over it: an
    // allocation that fails while Qt builds a box leaves that box half made, and the handler that
    // asked for it stops without a box (the box is left where nothing reaches it, never freed).
    static constexpr const char* memoriaInsufficiente = "Operazione non eseguita: memoria insufficiente";

    // Test hooks. The widget of a control, the action of a menu entry and the window of a form
    // (nullptr when the form has no window).
    QWidget* widgetOf(const Control& c) const;
    QAction* actionOf(const MenuItem& entry) const;
    QWidget* windowOf(const Form& form) const;
    // The engine that laid out the form's window, the last time it was laid out (none: the form
    // has no window).
    std::optional<Engine> engineOf(const Form& form) const;
    // Saves the form's window as a PNG picture; false when it has no window or the file fails.
    bool screenshot(const Form& form, const std::string& pngPath) const;
    // Called (from the event loop) right after a form's window has been shown; for a modal form,
    // inside its modal loop.
    void setShownHook(std::function<void(Form&)> hook) { shownHook_ = std::move(hook); }
    // Called (from the event loop) once a message box is shown, inside its own loop.
    void setMessageBoxHook(std::function<void(QMessageBox&)> hook) { boxHook_ = std::move(hook); }
    // Called in place of the printer dialog, with the printer set up: it may change the printer
    // (print to a file) and says whether to print.
    void setPrintDialogHook(std::function<bool(QPrinter&)> hook) { printHook_ = std::move(hook); }
    // Called in place of the file dialog with its title: the path of the file chosen, or an empty
    // text for Annulla.
    void setFileDialogHook(std::function<QString(const QString&)> hook) { fileHook_ = std::move(hook); }

private:
    class Window;
    friend class Window;
    friend class Application;
    class HeldKey;

    Window* open(Form& form, bool modal);
    // Says that an event's handling ran out of memory (memoriaInsufficiente): `failure` is what was
    // thrown. Nothing is shown while a message box is being built or shown, nor for a failure that
    // left a box half built.
    void outOfMemory(const std::bad_alloc& failure);
    Window* find(const Form& form) const;
    // The newest window still open, and bringing it to the front: the keyboard goes back to it, and
    // a key held down meanwhile repeats nowhere until it is pressed again.
    Window* newest() const;
    void activateNewest();
    // A form whose window is on the screen comes to the front; whether it was there.
    bool raiseIfShown(const Form& form) const;
    // Ends window `w`: its widgets go while it is still listed, then the desktop drops it (the
    // only owner of a window), its bookkeeping, and settles.
    void destroy(Window& w);
    // Drops the owned forms that have been unloaded, and ends run() when no form is loaded.
    void settle();
    // Deletes, from the event loop, the closed modeless windows none of whose handlers runs.
    void reapLater();

    std::vector<std::unique_ptr<Window>> windows_;  // oldest first; a form's newest window is its own
    std::function<void(Form&)> shownHook_;
    std::function<void(QMessageBox&)> boxHook_;
    std::function<bool(QPrinter&)> printHook_;
    std::function<QString(const QString&)> fileHook_;
    std::unique_ptr<QObject> anchor_;  // context of the desktop's own timers: they die with it
    std::unique_ptr<HeldKey> held_;    // where the key held down was pressed (HeldKey)
    bool running_ = false;
    bool closing_ = false;
    int boxes_ = 0;  // message boxes being built or shown (msgBox)
};

}  // namespace ui::qt
