#pragma once
// A script's hands on one window: what a user does, on either desktop. The scripted desktop acts
// through ui/input.h directly; the Qt desktop's driver sends real key and mouse events to the
// widgets, which reach the same code. A test written against Driver runs on both.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/form.h"
#include "ui/keys.h"

namespace ui {

class Driver {
public:
    virtual ~Driver() = default;
    virtual Form& form() = 0;

    virtual void focus(Control& c) = 0;
    // Types Windows-1252 characters into the control that has the focus.
    virtual void type(std::string_view text) = 0;
    virtual void key(int keyCode, int shiftMask = 0) = 0;
    // Puts the text (UTF-8, as another program leaves it) on the clipboard, then presses Ctrl+V.
    virtual void paste(std::string_view utf8) = 0;
    // What the clipboard holds, in UTF-8.
    virtual std::string clipboardText() = 0;
    virtual void click(Control& c) = 0;
    // A click into a box at that fraction of its width from its left edge (0 the left edge, 0.5
    // the middle, 1 the right edge).
    virtual void clickIn(TextBox& box, double across) = 0;
    virtual void choose(ListControl& list, int i) = 0;
    virtual void menu(MenuItem& entry) = 0;
    virtual void closeBox() = 0;

    // A control by name ("conferma") or by name and index ("Tx", 3); a missing one is a fault of
    // the script and throws.
    Control& at(const std::string& name, int index = -1) {
        Control* c = form().find(name, index);
        if (!c)
            throw std::logic_error("no control " + name +
                                   (index < 0 ? "" : "(" + std::to_string(index) + ")") + " in " +
                                   form().name());
        return *c;
    }
    template <class C>
    C& as(const std::string& name, int index = -1) {
        return dynamic_cast<C&>(at(name, index));
    }
    TextBox& box(const std::string& name, int index = -1) { return as<TextBox>(name, index); }

    // Focus a box and type into it.
    void typeInto(Control& c, std::string_view text) {
        focus(c);
        type(text);
    }
    void typeInto(const std::string& name, int index, std::string_view text) {
        typeInto(at(name, index), text);
    }
    void click(const std::string& name, int index = -1) { click(at(name, index)); }
    void menu(const std::string& name) { menu(as<MenuItem>(name)); }
};

// A script plays one window from the moment it is shown.
using Script = std::function<void(Driver&)>;

}  // namespace ui
