#include "ui/form.h"

#include <algorithm>

#include "ui/keys.h"

namespace ui {

Form::Form(std::string name, std::string caption, int widthTwips, int heightTwips)
    : name_(std::move(name)), caption_(std::move(caption)), width_(widthTwips), height_(heightTwips) {}

Form::~Form() {
    if (observer_) observer_->formDestroyed(*this);
}

void Form::setCaption(std::string text) {
    caption_ = std::move(text);
    if (observer_) observer_->captionChanged(*this);
}

void Form::load() {
    if (state_ == State::Loaded) return;
    state_ = State::Loaded;
    active_ = nullptr;
    entering_ = nullptr;
    onLoad();
}

void Form::Unload() {
    unloadAs(unloadMode::Code);
}

void Form::closeBox() {
    unloadAs(unloadMode::ControlMenu);
}

void Form::unloadAs(int mode) {
    if (state_ != State::Loaded) return;
    int cancel = 0;
    onQueryUnload(cancel, mode);
    if (cancel) return;
    onUnload(cancel);
    if (cancel) return;
    state_ = State::Unloaded;
    shown_ = false;
    active_ = nullptr;
    entering_ = nullptr;
    if (observer_) observer_->formClosed(*this);
}

void Form::Hide() {
    if (!shown_) return;
    shown_ = false;
    if (observer_) observer_->formClosed(*this);
}

Control* Form::find(const std::string& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

void Form::setFocus(Control* c) {
    if (c == active_ || state_ != State::Loaded) return;
    // A control the focus was going to, and that a LostFocus handler of the one it left sends it
    // away from (back into a box that refuses what it holds), never had it: it is not left, so
    // that its own rules do not run, and two boxes that refuse their texts do not send the focus
    // to each other without end.
    Control* old = active_ == entering_ ? nullptr : active_;
    active_ = c;
    entering_ = c;
    if (old) old->raise(old->LostFocus);
    // A LostFocus handler may have moved the focus elsewhere, or closed the window.
    if (active_ != c || state_ != State::Loaded) return;
    if (old) onControlLostFocus(*old);
    if (active_ != c || state_ != State::Loaded) return;
    entering_ = nullptr;
    if (observer_) observer_->focusChanged(*this);
    if (c) c->raise(c->GotFocus);
}

Control* Form::nextInTabOrder(Control* from, bool forward) const {
    const auto ferma = [](const Control& c) { return c.canTakeFocus() && c.tabStop(); };
    const std::size_t n = controls_.size();
    // From where `from` stands in the order, even where Tab does not stop (a locked box that a click
    // entered); from nothing, the first stop or the last.
    std::size_t da = n;
    for (std::size_t i = 0; i < n; ++i)
        if (controls_[i].get() == from) da = i;
    for (std::size_t k = 1; k <= n; ++k) {
        std::size_t i = 0;
        if (da == n)
            i = forward ? k - 1 : n - k;
        else
            i = forward ? (da + k) % n : (da + n - k) % n;
        if (ferma(*controls_[i])) return controls_[i].get();
    }
    return nullptr;
}

void Form::onPasteTooLong(TextBox& box, const std::string& text) {
    setStatusText(" Testo incollato di " + std::to_string(text.size()) +
                  " caratteri: il campo accetta al massimo " + std::to_string(box.maxLength()) +
                  " caratteri, nulla e' stato incollato");
}

void Form::notify(Control& c, Prop p) {
    if (observer_) observer_->controlChanged(c, p);
}

Label& Form::label(std::string name, std::string caption, int index) {
    return add<Label>(std::move(name), index, std::move(caption));
}

TextBox& Form::textBox(std::string name, std::string labelCaption, int maxLength, int index) {
    Label* l = nullptr;
    if (!labelCaption.empty())
        l = &label("lbl_" + name + (index < 0 ? "" : std::to_string(index)), labelCaption);
    auto& box = add<TextBox>(std::move(name), index, maxLength);
    box.setLabel(l);
    return box;
}

CommandButton& Form::button(std::string name, std::string caption, int index) {
    return add<CommandButton>(std::move(name), index, std::move(caption));
}

CommandButton& Form::pictureButton(std::string name, std::string picture, std::string toolTip, int index) {
    auto& b = add<CommandButton>(std::move(name), index, std::string());
    b.setPicture(std::move(picture));
    b.setToolTip(std::move(toolTip));
    return b;
}

ComboBox& Form::comboBox(std::string name, std::string labelCaption, ComboBox::Style style, int index) {
    Label* l = nullptr;
    if (!labelCaption.empty())
        l = &label("lbl_" + name + (index < 0 ? "" : std::to_string(index)), labelCaption);
    auto& box = add<ComboBox>(std::move(name), index, style);
    box.setLabel(l);
    return box;
}

ListBox& Form::listBox(std::string name, int index) {
    return add<ListBox>(std::move(name), index);
}

CheckBox& Form::checkBox(std::string name, std::string caption, int index) {
    return add<CheckBox>(std::move(name), index, std::move(caption));
}

Shape& Form::shape(std::string name, int index) {
    return add<Shape>(std::move(name), index);
}

Image& Form::image(std::string name, std::string picture, int index) {
    return add<Image>(std::move(name), index, std::move(picture));
}

StatusBar& Form::statusBarControl(std::string name) {
    Frame* outer = frame_;
    frame_ = nullptr;  // the status bar runs along the window's bottom edge, outside any frame
    auto& s = add<StatusBar>(std::move(name));
    frame_ = outer;
    statusBar_ = &s;
    return s;
}

void Form::setStatusText(const std::string& text) {
    if (statusBar_) statusBar_->setText(text);
}

Frame& Form::beginFrame(std::string name, std::string caption, int index) {
    auto& f = add<Frame>(std::move(name), index, std::move(caption));
    frame_ = &f;
    return f;
}

void Form::endFrame() {
    frame_ = frame_ ? frame_->container() : nullptr;
}

MenuItem& Form::menu(std::string name, std::string caption) {
    auto c = std::make_unique<MenuItem>(*this, std::move(name), std::move(caption), nullptr);
    MenuItem& ref = *c;
    controls_.push_back(std::move(c));
    menus_.push_back(&ref);
    return ref;
}

MenuItem& Form::menuEntry(MenuItem& parent, std::string name, std::string caption) {
    auto c = std::make_unique<MenuItem>(*this, std::move(name), std::move(caption), &parent);
    MenuItem& ref = *c;
    controls_.push_back(std::move(c));
    parent.addEntry(&ref);
    return ref;
}

}  // namespace ui
