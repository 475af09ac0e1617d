#pragma once
// The controls a window is declared with. Each keeps its own state (text, selection, enabled, ...)
// and raises the events its window handles; a desktop only mirrors that state on the screen and
// feeds the user's actions back through ui/input.h, so that the real screen and the scripted one
// behave alike.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;
class Frame;
class Label;

// What changed in a control, for the desktop that mirrors it.
enum class Prop {
    Text,
    Caption,
    Enabled,
    Visible,
    Locked,
    Selection,
    Items,
    ListIndex,
    Value,
    ToolTip,
    Picture,
    Geometry,
    Colour,
    Font
};

enum class Kind {
    Label,
    TextBox,
    CommandButton,
    ComboBox,
    ListBox,
    CheckBox,
    Frame,
    Shape,
    Image,
    StatusBar,
    Menu
};

// Place and size in twips (15 twips a pixel at 96 dpi); all zero means "laid out by the toolkit".
struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
    bool placed() const { return width > 0 && height > 0; }
};

struct Font {
    std::string name;  // empty: the form's font
    double size = 0;   // points; 0: the form's size
    bool bold = false;
};

class Control {
public:
    Control(Form& form, Kind kind, std::string name, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    // "Tx(3)" or "conferma": how tests and messages name the control.
    std::string path() const;
    Form& form() const { return form_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string text);
    const Geometry& geometry() const { return geometry_; }
    void setGeometry(Geometry g);
    const Font& font() const { return font_; }
    void setFont(Font f);
    Frame* container() const { return container_; }
    void setContainer(Frame* frame) { container_ = frame; }
    // Laid out right after that control, on its line (a search button beside its box), wherever
    // it stands in the declaration order, which stays its tab order.
    Control* beside() const { return beside_; }
    void setBeside(Control* c) { beside_ = c; }
    // Where a window's controls stand in one column (a screen too small for its own arrangement),
    // this one's line comes first, before the controls declared ahead of it: the row that says
    // whose record the page shows. Its tab order stays its declaration order.
    bool leads() const { return leads_; }
    void setLeads(bool on) { leads_ = on; }

    // Whether the user (Tab, a click) or SetFocus can put the focus here.
    virtual bool focusable() const { return false; }
    bool canTakeFocus() const;
    // Whether Tab (and the window's first focus) stops here.
    virtual bool tabStop() const { return tabStop_; }
    // Moves the focus here, raising LostFocus on the control that had it and GotFocus here. A
    // control that cannot take the focus (disabled, hidden, a label) leaves it where it is.
    void SetFocus();
    bool hasFocus() const;

    // Events, set by the window that declares the control.
    std::function<void()> Click, DblClick, GotFocus, LostFocus, Change;
    std::function<void(int&keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;

    void raise(const std::function<void()>& event) {
        if (event) event();
    }

protected:
    void changed(Prop p);

private:
    Form& form_;
    Kind kind_;
    std::string name_;
    int index_;
    bool enabled_ = true;
    bool visible_ = true;
    bool tabStop_ = true;
    std::string toolTip_;
    Geometry geometry_;
    Font font_;
    Frame* container_ = nullptr;
    Control* beside_ = nullptr;
    bool leads_ = false;
};

class Label : public Control {
public:
    Label(Form& form, std::string name, int index, std::string caption);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    // A label that wraps runs on over further lines, growing downward, where its width is too
    // narrow for its caption; any other label grows to the right. Set before the window shows.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }

private:
    std::string caption_;
    bool wordWrap_ = false;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index, int maxLength);
    bool focusable() const override { return true; }

    const std::string& text() const { return text_; }
    // Sets the text (cut to the maximum length, as a Windows box does) and raises Change when it
    // differs; the caret goes to the start. A byte below 0x20 becomes a blank.
    void setText(std::string text);
    // 0: no limit. Never below the entry length of a box that has one.
    int maxLength() const { return maxLength_ > 0 ? std::max(maxLength_, entryLength_) : maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }
    // A box whose value is typed in a longer form than the field it keeps (a date typed with
    // separators, kept as eight digits): it takes texts of up to `n` characters, whatever maximum
    // length the window sets for its field. 0: none.
    void setEntryLength(int n) { entryLength_ = n; }
    // The length of the longest text the box is there to show, which the screen makes room for:
    // its maximum length, unless the window says otherwise (a box that shows a field or a name
    // without limiting what is typed into it). 0: not known.
    int shownLength() const { return shownLength_ > 0 ? shownLength_ : maxLength(); }
    void setShownLength(int n) { shownLength_ = n; }
    // A box that shows one of a few known texts (the description of a code from its table): the
    // screen makes room for the widest of them, as they are, beside the shown length if any.
    const std::vector<std::string>& shownTexts() const { return shownTexts_; }
    void setShownTexts(std::vector<std::string> texts) { shownTexts_ = std::move(texts); }
    // A locked box only shows what it holds (a description, a value the window does not use): it
    // takes no typing, looks locked on the screen, and Tab and the keys that move among a window's
    // boxes pass it by; a click still enters it, to copy what it shows.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    bool tabStop() const override { return !locked_ && Control::tabStop(); }
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);
    std::string selText() const { return text_.substr(selStart_, selLength_); }
    // Where the box's real text ends: its length without the blanks that pad it at the end.
    int textEnd() const;
    // How many times the text or the selection has changed, so that the desktop can tell whether
    // a handler set them meanwhile.
    unsigned edits() const { return edits_; }
    // The label the box belongs to, if it was declared with one.
    Label* label() const { return label_; }
    void setLabel(Label* l) { label_ = l; }

    // Editing as the keyboard does it (used by ui/input.h): replaces the selection with the text,
    // within the maximum length, which blanks at the end of the text make room for (a field shown
    // as stored, padded to its width, still takes what is typed); returns false when nothing could
    // be typed.
    bool replaceSelection(const std::string& typed);
    void eraseBack();     // Backspace
    void eraseForward();  // Delete
    void moveCaret(int position);
    // Ctrl+Z, as a line edit does it: the text and the selection as they were before the last edit
    // from the keyboard (a run of typed characters, or of erasures, is one edit; moving the caret
    // ends it). A text the program sets is no edit to undo: it clears what there was. Returns
    // false when there is nothing to undo.
    bool undo();

    // A paste into the box (ui/input.h), raised with the whole line that the paste would type,
    // before it types anything: the window may take the paste whole, reading the value as it
    // wishes (it sets the box's text itself, or refuses it), by leaving `text` empty; what it leaves
    // there is typed character by character, as the keyboard types it.
    std::function<void(std::string& text)> Paste;

private:
    void edited(Prop p) {
        ++edits_;
        changed(p);
    }
    bool modifica(const std::string& typed, int selPrima, int lenPrima);
    std::string text_;
    int maxLength_;
    int entryLength_ = 0;
    int shownLength_ = 0;
    std::vector<std::string> shownTexts_;
    bool locked_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
    unsigned edits_ = 0;
    Label* label_ = nullptr;
    // What undo gives back, and the kind of the run of keyboard edits it was taken before.
    struct Stato {
        std::string text;
        int selStart = 0, selLength = 0;
    };
    enum class Corsa : unsigned char { nessuna, digitazione, cancellazione };
    std::optional<Stato> undo_;
    Corsa corsa_ = Corsa::nessuna;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int index, std::string caption);
    bool focusable() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    // A picture button shows its picture, named by what it stands for ("conferma", "annulla").
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name);

private:
    std::string caption_;
    std::string picture_;
};

// The common part of list and combo boxes: unsorted lines and the selected one (-1 none).
class ListControl : public Control {
public:
    using Control::Control;
    bool focusable() const override { return true; }
    void AddItem(std::string item);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int i) const { return items_.at(i); }
    const std::vector<std::string>& items() const { return items_; }
    int ListIndex() const { return listIndex_; }
    // Selects line i (-1: none) and raises Click when the selection changes, as a Windows list does.
    virtual void setListIndex(int i);

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class ListBox : public ListControl {
public:
    ListBox(Form& form, std::string name, int index);
    // The selected line's text, empty when none.
    std::string text() const;
    // How many lines the list shows at once, which Page Up and Page Down move by less one; the
    // screen that shows the list tells it.
    int pageLines() const { return pageLines_; }
    void setPageLines(int n) { pageLines_ = n; }
    // The next line after the selected one that starts with ch, wrapping round past the last
    // line; -1 when none does. A letter, in either case, is matched with a line's first letter,
    // past the code of digits many lines begin with ("238 ABU DHABI" starts with A); any other
    // character with the line's first character that is not a blank.
    int nextStartingWith(char ch) const;

private:
    int pageLines_ = 10;
};

class ComboBox : public ListControl {
public:
    enum class Style { DropDownCombo, DropDownList };
    ComboBox(Form& form, std::string name, int index, Style style);
    Style style() const { return style_; }
    // The text in the edit part; with a line selected, that line.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setListIndex(int i) override;
    Label* label() const { return label_; }
    void setLabel(Label* l) { label_ = l; }
    // The length of the longest text the window puts in the edit part beyond its lines (an
    // employee's name), which the screen makes room for as it does for the lines. 0: none.
    int shownLength() const { return shownLength_; }
    void setShownLength(int n) { shownLength_ = n; }

private:
    Style style_;
    std::string text_;
    int shownLength_ = 0;
    Label* label_ = nullptr;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, int index, std::string caption);
    bool focusable() const override { return true; }
    const std::string& caption() const { return caption_; }
    int value() const { return value_; }  // 0 unchecked, 1 checked, 2 greyed
    // Sets the value and raises Click when it changes, as a Windows check box does.
    void setValue(int v);

private:
    std::string caption_;
    int value_ = 0;
};

// A frame groups the controls declared inside it under its caption.
class Frame : public Control {
public:
    Frame(Form& form, std::string name, int index, std::string caption);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);

private:
    std::string caption_;
};

class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index);
    unsigned fillColour() const { return fill_; }  // 0xRRGGBB
    void setFillColour(unsigned rgb);

private:
    unsigned fill_ = 0xFFFFFF;
};

class Image : public Control {
public:
    Image(Form& form, std::string name, int index, std::string picture);
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name);

private:
    std::string picture_;
};

// A status bar of one panel along the bottom edge.
class StatusBar : public Control {
public:
    StatusBar(Form& form, std::string name);
    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    std::string text_;
};

// A menu of the menu bar, or one of its entries.
class MenuItem : public Control {
public:
    MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    MenuItem* parent() const { return parent_; }
    const std::vector<MenuItem*>& entries() const { return entries_; }
    void addEntry(MenuItem* entry) { entries_.push_back(entry); }

private:
    std::string caption_;
    MenuItem* parent_;
    std::vector<MenuItem*> entries_;
};

// A control array such as Tx: Tx(12) is the control of index 12. Indices need not start at 0 or
// be contiguous; an event handler set on the array receives the index, as in a Windows form.
template <class C>
class ControlArray {
public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    C& operator()(int i) const { return *items_.at(i); }
    bool has(int i) const { return items_.count(i) != 0; }
    int count() const { return static_cast<int>(items_.size()); }
    const std::map<int, C*>& items() const { return items_; }
    void add(C& c) { items_[c.index()] = &c; }

    // Sets one handler for every element: handler(index).
    void onGotFocus(std::function<void(int)> h) {
        each([h](C& c) { c.GotFocus = [h, i = c.index()] { h(i); }; });
    }
    void onLostFocus(std::function<void(int)> h) {
        each([h](C& c) { c.LostFocus = [h, i = c.index()] { h(i); }; });
    }
    void onChange(std::function<void(int)> h) {
        each([h](C& c) { c.Change = [h, i = c.index()] { h(i); }; });
    }
    void onKeyDown(std::function<void(int, int&, int)> h) {
        each([h](C& c) { c.KeyDown = [h, i = c.index()](int& k, int s) { h(i, k, s); }; });
    }
    void onKeyPress(std::function<void(int, int&)> h) {
        each([h](C& c) { c.KeyPress = [h, i = c.index()](int& k) { h(i, k); }; });
    }
    // Text boxes only: handler(index, text) on a paste (TextBox::Paste).
    void onPaste(std::function<void(int, std::string&)> h) {
        each([h](C& c) { c.Paste = [h, i = c.index()](std::string& t) { h(i, t); }; });
    }

private:
    template <class F>
    void each(F f) {
        for (auto& [i, c] : items_) f(*c);
    }
    std::string name_;
    std::map<int, C*> items_;
};

using TextBoxArray = ControlArray<TextBox>;
using LabelArray = ControlArray<Label>;
using CommandButtonArray = ControlArray<CommandButton>;
using CheckBoxArray = ControlArray<CheckBox>;

}  // namespace ui
