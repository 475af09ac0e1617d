#pragma once
// A window: a class derived from Form declares its controls in reading order (which is also the
// tab order), with the captions it shows, and overrides the events it handles. A form never sees
// the screen: a Desktop shows it and mirrors its controls.

#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace ui {

class Form;

// What a desktop that shows a form is told of it.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(Control& c, Prop p) = 0;
    virtual void captionChanged(Form& f) = 0;
    virtual void focusChanged(Form& f) = 0;
    // The form was unloaded or hidden: a modal loop on it ends.
    virtual void formClosed(Form& f) = 0;
    // The form object is being destroyed: forget it.
    virtual void formDestroyed(Form& /*f*/) {}
};

class Form {
public:
    enum class State { NotLoaded, Loaded, Unloaded };

    // name: the window's name (scripts and the desktop find it by it); size in twips.
    Form(std::string name, std::string caption, int widthTwips, int heightTwips);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    int width() const { return width_; }
    int height() const { return height_; }
    const Font& font() const { return font_; }
    void setFont(Font f) { font_ = std::move(f); }
    bool fixedBorder() const { return fixedBorder_; }
    void setFixedBorder(bool on) { fixedBorder_ = on; }
    bool centred() const { return centred_; }
    void setCentred(bool on) { centred_ = on; }
    // A picture that fills the window behind its controls.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name) { picture_ = std::move(name); }

    State state() const { return state_; }
    bool loaded() const { return state_ == State::Loaded; }
    // Shown on the screen (a hidden form stays loaded).
    bool shown() const { return shown_; }

    // Loads the form: raises Load once, unless it is loaded already. Desktops call it.
    void load();
    // Unloads the form from code: QueryUnload, then Unload, each of which may cancel.
    void Unload();
    // The close box: the same, with the close-box mode.
    void closeBox();
    // Hides the form: it stays loaded, and a modal loop on it ends.
    void Hide();

    // Controls, in declaration order.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;
    const std::vector<MenuItem*>& menus() const { return menus_; }
    StatusBar* statusBar() const { return statusBar_; }
    // Shows `text` in the status bar; a window without one shows nothing.
    void setStatusText(const std::string& text);

    Control* activeControl() const { return active_; }
    // Moves the focus (SetFocus, a click, Tab): LostFocus on the old control, then GotFocus. A
    // control whose GotFocus has not been raised yet (the focus was on its way there when a
    // LostFocus handler sent it elsewhere) is not left: it raises no LostFocus.
    void setFocus(Control* c);
    // The next (or previous) control in tab order that can take the focus and is a tab stop (a
    // locked box is none), wrapping around; from a control that is none, the next after it.
    Control* nextInTabOrder(Control* from, bool forward) const;

    // A key pressed in the window, wherever the focus is, before the control with the focus sees
    // it (as a form whose KeyPreview is on): the window may take it by setting keyCode to 0.
    // Desktops call it through ui::input::key.
    void previewKey(int& keyCode, int shift) { onKeyPreview(keyCode, shift); }
    // A paste into `box` refused whole, being longer than the box takes (ui::input::paste): the
    // window says so. Desktops call it through ui::input::paste.
    void pasteTooLong(TextBox& box, const std::string& text) { onPasteTooLong(box, text); }
    // A gesture of the user begins in the window (a key, a character typed, a press, a click, a
    // choice, a paste, the focus put on a control): the window sees its controls as they are before
    // the gesture acts. Desktops call it through ui::input.
    void gesture() { onGesture(); }

    void setObserver(FormObserver* o) { observer_ = o; }
    FormObserver* observer() const { return observer_; }
    void setShown(bool on) { shown_ = on; }
    void notify(Control& c, Prop p);

protected:
    // Events of the window.
    virtual void onLoad() {}
    virtual void onQueryUnload(int& /*cancel*/, int /*mode*/) {}
    virtual void onUnload(int& /*cancel*/) {}
    // The keys the window handles for itself wherever the focus is (none, unless a window says).
    virtual void onKeyPreview(int& /*keyCode*/, int /*shift*/) {}
    // A paste refused whole: by default the status bar says how much the box takes.
    virtual void onPasteTooLong(TextBox& box, const std::string& text);
    // Before each gesture of the user (none by default).
    virtual void onGesture() {}
    // The focus left control `c` for another of the window, after c's own LostFocus and only if
    // that left the focus where it was going: the window's rules that hold for many of its controls.
    virtual void onControlLostFocus(Control& /*c*/) {}

    // Declaration helpers, to be called in the constructor in reading order. Controls declared
    // between beginFrame and endFrame belong to that frame.
    Label& label(std::string name, std::string caption, int index = -1);
    // A text box, with the caption of the label it belongs to ("" for none).
    TextBox& textBox(std::string name, std::string labelCaption = "", int maxLength = 0, int index = -1);
    CommandButton& button(std::string name, std::string caption, int index = -1);
    CommandButton& pictureButton(std::string name, std::string picture, std::string toolTip, int index = -1);
    ComboBox& comboBox(std::string name, std::string labelCaption = "",
                       ComboBox::Style style = ComboBox::Style::DropDownCombo, int index = -1);
    ListBox& listBox(std::string name, int index = -1);
    CheckBox& checkBox(std::string name, std::string caption, int index = -1);
    Shape& shape(std::string name, int index = -1);
    Image& image(std::string name, std::string picture, int index = -1);
    StatusBar& statusBarControl(std::string name);
    Frame& beginFrame(std::string name, std::string caption, int index = -1);
    void endFrame();
    MenuItem& menu(std::string name, std::string caption);
    MenuItem& menuEntry(MenuItem& menu, std::string name, std::string caption);

    // An element of the text-box array (Tx(i)), named after the array.
    TextBox& textBox(TextBoxArray& array, int index, std::string labelCaption = "", int maxLength = 0) {
        return element(array, textBox(array.name(), std::move(labelCaption), maxLength, index));
    }
    // Adds an element to a control array.
    template <class C>
    C& element(ControlArray<C>& array, C& c) {
        array.add(c);
        return c;
    }

private:
    friend class Control;
    void unloadAs(int mode);
    template <class C, class... A>
    C& add(A&&... args) {
        auto c = std::make_unique<C>(*this, std::forward<A>(args)...);
        C& ref = *c;
        ref.setContainer(frame_);
        controls_.push_back(std::move(c));
        return ref;
    }

    std::string name_;
    std::string caption_;
    int width_, height_;
    Font font_{"Tahoma", 12, false};
    bool fixedBorder_ = false;
    bool centred_ = false;
    std::string picture_;
    State state_ = State::NotLoaded;
    bool shown_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<MenuItem*> menus_;
    StatusBar* statusBar_ = nullptr;
    Frame* frame_ = nullptr;
    Control* active_ = nullptr;
    Control* entering_ = nullptr;  // the control the focus is going to, until its GotFocus
    FormObserver* observer_ = nullptr;
};

}  // namespace ui
