#include "ui/controls.h"

#include <algorithm>
#include <string_view>

#include "platform/cp1252.h"
#include "ui/form.h"

namespace ui {

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

std::string Control::path() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Prop p) {
    form_.notify(*this, p);
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    changed(Prop::Enabled);
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    changed(Prop::Visible);
}

void Control::setToolTip(std::string text) {
    toolTip_ = std::move(text);
    changed(Prop::ToolTip);
}

void Control::setGeometry(Geometry g) {
    geometry_ = g;
    changed(Prop::Geometry);
}

void Control::setFont(Font f) {
    font_ = std::move(f);
    changed(Prop::Font);
}

bool Control::canTakeFocus() const {
    if (!focusable() || !enabled_ || !visible_) return false;
    // A control inside a disabled or hidden frame cannot take the focus either.
    for (const Frame* f = container_; f; f = f->container())
        if (!f->enabled() || !f->visible()) return false;
    return true;
}

void Control::SetFocus() {
    if (canTakeFocus()) form_.setFocus(this);
}

bool Control::hasFocus() const {
    return form_.activeControl() == this;
}

Label::Label(Form& form, std::string name, int index, std::string caption)
    : Control(form, Kind::Label, std::move(name), index), caption_(std::move(caption)) {}

void Label::setCaption(std::string text) {
    if (caption_ == text) return;
    caption_ = std::move(text);
    changed(Prop::Caption);
}

TextBox::TextBox(Form& form, std::string name, int index, int maxLength)
    : Control(form, Kind::TextBox, std::move(name), index), maxLength_(maxLength) {}

void TextBox::setText(std::string text) {
    // A box holds one line of printable text: a byte below 0x20 that a stored field brings (a line
    // end, a NUL, a tab, written by a sibling program or an earlier version) is shown as a blank,
    // and a save takes the blank, so that it never reaches a supply or a print.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    if (const int most = maxLength(); most > 0 && static_cast<int>(text.size()) > most) text.resize(most);
    selStart_ = 0;
    selLength_ = 0;
    undo_.reset();
    corsa_ = Corsa::nessuna;
    if (text == text_) {
        edited(Prop::Selection);
        return;
    }
    text_ = std::move(text);
    edited(Prop::Text);
    raise(Change);
}

void TextBox::setLocked(bool on) {
    if (locked_ == on) return;
    locked_ = on;
    changed(Prop::Locked);
}

int TextBox::textEnd() const {
    const auto end = text_.find_last_not_of(' ');
    return end == std::string::npos ? 0 : static_cast<int>(end + 1);
}

void TextBox::setSelStart(int start) {
    selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    corsa_ = Corsa::nessuna;
    edited(Prop::Selection);
}

void TextBox::setSelLength(int length) {
    selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
    corsa_ = Corsa::nessuna;
    edited(Prop::Selection);
}

bool TextBox::replaceSelection(const std::string& typed) {
    return modifica(typed, selStart_, selLength_);
}

// The keyboard's edit of the selection; `selPrima` and `lenPrima` are the selection the key found,
// which undo gives back.
bool TextBox::modifica(const std::string& typed, int selPrima, int lenPrima) {
    const auto start = static_cast<std::size_t>(selStart_);
    std::string before = text_.substr(0, start);
    std::string after = text_.substr(start + static_cast<std::size_t>(selLength_));
    if (maxLength() > 0) {
        // A field shown as stored fills its box up to the maximum length with the blanks that pad
        // it: what is typed takes the place of those blanks. The blanks at the end, after the
        // caret, give way first (the text after the caret moves into them); when the caret stands
        // among the padding blanks themselves, so do the blanks before it.
        const std::size_t most = static_cast<std::size_t>(maxLength());
        std::size_t excess = before.size() + typed.size() + after.size();
        excess = excess > most ? excess - most : 0;
        while (excess > 0 && !after.empty() && after.back() == ' ') {
            after.pop_back();
            --excess;
        }
        const bool inPadding = text_.find_first_not_of(' ', start) == std::string::npos;
        while (excess > 0 && inPadding && !before.empty() && before.back() == ' ') {
            before.pop_back();
            --excess;
        }
        if (excess > 0) return false;
    }
    const Corsa corsa = typed.empty() ? Corsa::cancellazione : Corsa::digitazione;
    if (corsa != corsa_) undo_ = Stato{text_, selPrima, lenPrima};
    corsa_ = corsa;
    selStart_ = static_cast<int>(before.size() + typed.size());
    selLength_ = 0;
    text_ = std::move(before) + typed + after;
    edited(Prop::Text);
    raise(Change);
    return true;
}

void TextBox::eraseBack() {
    const int selPrima = selStart_, lenPrima = selLength_;
    if (selLength_ == 0) {
        if (selStart_ == 0) return;
        --selStart_;
        selLength_ = 1;
    }
    modifica("", selPrima, lenPrima);
}

void TextBox::eraseForward() {
    const int selPrima = selStart_, lenPrima = selLength_;
    if (selLength_ == 0) {
        if (selStart_ >= static_cast<int>(text_.size())) return;
        selLength_ = 1;
    }
    modifica("", selPrima, lenPrima);
}

void TextBox::moveCaret(int position) {
    setSelStart(position);
}

bool TextBox::undo() {
    if (!undo_) return false;
    Stato prima = std::move(*undo_);
    undo_.reset();
    corsa_ = Corsa::nessuna;
    const bool cambia = prima.text != text_;
    text_ = std::move(prima.text);
    selStart_ = std::clamp(prima.selStart, 0, static_cast<int>(text_.size()));
    selLength_ = std::clamp(prima.selLength, 0, static_cast<int>(text_.size()) - selStart_);
    edited(Prop::Text);
    if (cambia) raise(Change);
    return true;
}

CommandButton::CommandButton(Form& form, std::string name, int index, std::string caption)
    : Control(form, Kind::CommandButton, std::move(name), index), caption_(std::move(caption)) {}

void CommandButton::setCaption(std::string text) {
    caption_ = std::move(text);
    changed(Prop::Caption);
}

void CommandButton::setPicture(std::string name) {
    picture_ = std::move(name);
    changed(Prop::Picture);
}

void ListControl::AddItem(std::string item) {
    items_.push_back(std::move(item));
    changed(Prop::Items);
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    changed(Prop::Items);
}

void ListControl::setListIndex(int i) {
    if (i < -1 || i >= ListCount()) i = -1;
    if (i == listIndex_) return;
    listIndex_ = i;
    changed(Prop::ListIndex);
    raise(Click);
}

ListBox::ListBox(Form& form, std::string name, int index)
    : ListControl(form, Kind::ListBox, std::move(name), index) {}

std::string ListBox::text() const {
    return ListIndex() < 0 ? std::string() : List(ListIndex());
}

namespace {

bool letter(unsigned char b) {
    return platform::cp1252::toUpper(b) != platform::cp1252::toLower(b);
}

// What a line starts with for a character typed: a letter looks at the line's first letter (past
// the code of digits that many lines begin with), any other character at its first one that is
// not a blank; letters in capitals.
unsigned char inizio(std::string_view line, bool perLettera) {
    for (char ch : line) {
        const auto b = static_cast<unsigned char>(ch);
        if (perLettera ? letter(b) : b != ' ') return platform::cp1252::toUpper(b);
    }
    return 0;
}

}  // namespace

int ListBox::nextStartingWith(char ch) const {
    const auto b = static_cast<unsigned char>(ch);
    const bool perLettera = letter(b);
    const unsigned char cercato = platform::cp1252::toUpper(b);
    const int n = ListCount();
    for (int step = 1; step <= n; ++step) {
        const int i = (ListIndex() + step) % n;
        if (inizio(List(i), perLettera) == cercato) return i;
    }
    return -1;
}

ComboBox::ComboBox(Form& form, std::string name, int index, Style style)
    : ListControl(form, Kind::ComboBox, std::move(name), index), style_(style) {}

void ComboBox::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed(Prop::Text);
    raise(Change);
}

void ComboBox::setListIndex(int i) {
    if (i >= 0 && i < ListCount() && text_ != List(i)) {
        text_ = List(i);
        changed(Prop::Text);
    }
    ListControl::setListIndex(i);
}

CheckBox::CheckBox(Form& form, std::string name, int index, std::string caption)
    : Control(form, Kind::CheckBox, std::move(name), index), caption_(std::move(caption)) {}

void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    raise(Click);
}

Frame::Frame(Form& form, std::string name, int index, std::string caption)
    : Control(form, Kind::Frame, std::move(name), index), caption_(std::move(caption)) {}

void Frame::setCaption(std::string text) {
    caption_ = std::move(text);
    changed(Prop::Caption);
}

Shape::Shape(Form& form, std::string name, int index) : Control(form, Kind::Shape, std::move(name), index) {}

void Shape::setFillColour(unsigned rgb) {
    fill_ = rgb;
    changed(Prop::Colour);
}

Image::Image(Form& form, std::string name, int index, std::string picture)
    : Control(form, Kind::Image, std::move(name), index), picture_(std::move(picture)) {}

void Image::setPicture(std::string name) {
    picture_ = std::move(name);
    changed(Prop::Picture);
}

StatusBar::StatusBar(Form& form, std::string name) : Control(form, Kind::StatusBar, std::move(name), -1) {}

void StatusBar::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed(Prop::Text);
}

MenuItem::MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent)
    : Control(form, Kind::Menu, std::move(name), -1), caption_(std::move(caption)), parent_(parent) {}

void MenuItem::setCaption(std::string text) {
    caption_ = std::move(text);
    changed(Prop::Caption);
}

}  // namespace ui
