#pragma once
// The one door to the screen. Windows show one another and ask questions through it; the Qt
// desktop (ui/qt) is the real screen, the scripted desktop (tests/support) plays a test's script.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/keys.h"

namespace ui {

// How a window is printed: the printer's orientation and font size while it prints.
struct PrintSetup {
    bool landscape = false;
    double fontSize = 0;  // points; 0: the printer's own
};

// The file chosen in a file-open dialog: where it lies on the host, and its name alone as the
// system's texts write it (Windows-1252).
struct ChosenFile {
    std::filesystem::path path;
    std::string name;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Loads the form if needed (raising Load), shows it and returns when it is unloaded or hidden.
    // A form that unloads itself while loading is not shown.
    virtual void showModal(Form& form) = 0;
    // Shows a form the caller keeps alive (the main window) without waiting; a form already shown
    // comes to the front.
    virtual void show(Form& form) = 0;
    // Shows a new form without waiting; the desktop keeps it until it is unloaded.
    virtual void show(std::unique_ptr<Form> form) = 0;
    // A message box; returns the answer (mb::OK, mb::Yes, mb::No, ...).
    virtual int msgBox(std::string_view text, int buttons, int icon, std::string_view title) = 0;
    // The system's warning sound, as a box that refuses a key gives it.
    virtual void beep() = 0;
    // Prints an image of the whole window: the printer dialog first, the printer set up as given
    // while it prints, back to portrait afterwards. A cancelled dialog prints nothing. Returns
    // whether the window was printed.
    virtual bool printForm(Form& form, PrintSetup setup) = 0;
    // A file-open dialog with the title, no file-type filter and no folder of its own; any file of
    // the machine may be chosen. Nothing when the user cancels. The process's current folder never
    // changes.
    virtual std::optional<ChosenFile> chooseFile(std::string_view title) = 0;

    // The program's name: the title of the boxes the desktop shows of its own accord (the Qt
    // desktop's out-of-memory box). The program sets it as it starts; none until then.
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    // A loaded form by name, or nullptr.
    Form* loadedForm(std::string_view name) const;
    // Forms loaded and known to the desktop, oldest first.
    const std::vector<Form*>& forms() const { return forms_; }

protected:
    // Bookkeeping shared by the desktops.
    void track(Form& form);
    void untrack(Form& form);
    // Owned modeless forms that have been unloaded are dropped here.
    void adopt(std::unique_ptr<Form> form);
    void collect();

private:
    std::vector<Form*> forms_;
    std::string title_;
    std::vector<std::unique_ptr<Form>> owned_;
};

}  // namespace ui
