#include "ui/input.h"

#include <algorithm>

#include "platform/text.h"
#include "ui/keys.h"

namespace ui::input {

namespace {

// KeyPress, raised on the control that has the focus once KeyDown has run (a KeyDown handler that
// moves the focus sends the character to the new control, as Windows does). Returns the character
// left after the handler, 0 when it was cancelled or the window closed.
int keyPress(Form& form, int ascii) {
    Control* c = form.activeControl();
    if (!c) return 0;
    if (c->KeyPress) c->KeyPress(ascii);
    if (!form.loaded() || form.activeControl() != c) return 0;
    return ascii;
}

void typeInto(Control& c, int ascii) {
    if (ascii < 32 && ascii != key::Back) return;
    switch (c.kind()) {
        case Kind::TextBox: {
            auto& box = static_cast<TextBox&>(c);
            if (box.locked()) return;
            if (ascii == key::Back)
                box.eraseBack();
            else if (!box.replaceSelection(std::string(1, static_cast<char>(ascii))))
                tellFull(box, box.maxLength());
            return;
        }
        case Kind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(c);
            if (combo.style() != ComboBox::Style::DropDownCombo) return;
            std::string t = combo.text();
            if (ascii == key::Back) {
                if (!t.empty()) t.pop_back();
            } else {
                t.push_back(static_cast<char>(ascii));
            }
            combo.setText(t);
            return;
        }
        case Kind::CheckBox:
            if (ascii == key::Space) {
                auto& box = static_cast<CheckBox&>(c);
                box.setValue(box.value() == 1 ? 0 : 1);
            }
            return;
        case Kind::CommandButton:
            if (ascii == key::Space) c.raise(c.Click);
            return;
        case Kind::ListBox:
            // A letter moves to the next line that starts with it.
            if (ascii != key::Back) {
                auto& list = static_cast<ListBox&>(c);
                if (const int i = list.nextStartingWith(static_cast<char>(ascii)); i >= 0)
                    list.setListIndex(i);
            }
            return;
        default:
            return;
    }
}

// What a key does with the clipboard in a box, if anything.
enum class ClipboardAction { None, SelectAll, Copy, Cut, Paste };

ClipboardAction clipboardActionOf(int keyCode, int shiftMask) {
    const bool ctrl = (shiftMask & shift::Ctrl) != 0, shifted = (shiftMask & shift::Shift) != 0;
    if ((shiftMask & shift::Alt) != 0 || ctrl == shifted) return ClipboardAction::None;
    if (ctrl) {
        switch (keyCode) {
            case 'A':
                return ClipboardAction::SelectAll;
            case 'C':
            case key::Insert:
                return ClipboardAction::Copy;
            case 'X':
                return ClipboardAction::Cut;
            case 'V':
                return ClipboardAction::Paste;
            default:
                return ClipboardAction::None;
        }
    }
    if (keyCode == key::Delete) return ClipboardAction::Cut;
    if (keyCode == key::Insert) return ClipboardAction::Paste;
    return ClipboardAction::None;
}

// A clipboard key in a box; false when the key is none.
bool clipboardKey(Form& form, TextBox& box, int keyCode, int shiftMask, Clipboard* clipboard) {
    const ClipboardAction a = clipboardActionOf(keyCode, shiftMask);
    if (a == ClipboardAction::None) return false;
    // Shift+Delete without a selection erases forward, as Delete does.
    if (a == ClipboardAction::Cut && keyCode == key::Delete && box.selLength() == 0) return false;
    if (a == ClipboardAction::SelectAll) {
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(box.text().size()));
    }
    if ((a == ClipboardAction::Copy || a == ClipboardAction::Cut) && clipboard && box.selLength() > 0) {
        clipboard->setText(box.selText());
        if (a == ClipboardAction::Cut && !box.locked()) box.eraseForward();
    }
    if (a == ClipboardAction::Paste && clipboard && !box.locked()) paste(form, clipboard->text());
    return true;
}

// The action of a key that types no character, once KeyDown has let it through.
void keyAction(Form& form, Control& c, int keyCode, int shiftMask, Clipboard* clipboard) {
    switch (c.kind()) {
        case Kind::TextBox: {
            auto& box = static_cast<TextBox&>(c);
            if (clipboardKey(form, box, keyCode, shiftMask, clipboard)) return;
            if (keyCode == 'Z' && shiftMask == shift::Ctrl) {
                if (!box.locked()) box.undo();
                return;
            }
            if (keyCode == key::Delete && !box.locked()) box.eraseForward();
            if (keyCode == key::Left) box.moveCaret(box.selStart() - 1);
            if (keyCode == key::Right) box.moveCaret(box.selStart() + box.selLength() + 1);
            if (keyCode == key::Home) box.moveCaret(0);
            if (keyCode == key::End) box.moveCaret(static_cast<int>(box.text().size()));
            return;
        }
        case Kind::ListBox:
        case Kind::ComboBox: {
            if (c.kind() == Kind::ComboBox && clipboard &&
                clipboardActionOf(keyCode, shiftMask) == ClipboardAction::Paste) {
                paste(form, clipboard->text());  // into the edit part, where there is one
                return;
            }
            auto& list = static_cast<ListControl&>(c);
            const int n = list.ListCount();
            if (n == 0) return;
            const int at = list.ListIndex();
            if (keyCode == key::Down && at + 1 < n) list.setListIndex(at + 1);
            if (keyCode == key::Up && at > 0) list.setListIndex(at - 1);
            if (c.kind() != Kind::ListBox) return;
            // Home, End and the page keys, as in any list: a page is the lines it shows, less the
            // one that stays in view.
            const int page = std::max(1, static_cast<ListBox&>(c).pageLines() - 1);
            if (keyCode == key::Home) list.setListIndex(0);
            if (keyCode == key::End) list.setListIndex(n - 1);
            if (keyCode == key::PageDown) list.setListIndex(std::min(n - 1, std::max(at, 0) + page));
            if (keyCode == key::PageUp) list.setListIndex(std::max(0, at - page));
            return;
        }
        case Kind::CommandButton:
            if (keyCode == key::Return) c.raise(c.Click);
            return;
        default:
            return;
    }
}

// Entering a box by a click or by Tab: unless its GotFocus set its text or selection itself, its
// whole text is selected, so that what is typed next replaces the value it holds.
void enter(Form& form, Control& c) {
    auto* box = c.kind() == Kind::TextBox ? static_cast<TextBox*>(&c) : nullptr;
    const unsigned before = box ? box->edits() : 0;
    form.setFocus(&c);
    if (box && form.loaded() && box->hasFocus() && box->edits() == before) {
        box->setSelStart(0);
        box->setSelLength(static_cast<int>(box->text().size()));
    }
}

bool reachable(const MenuItem& entry) {
    for (const MenuItem* m = &entry; m; m = m->parent())
        if (!m->enabled() || !m->visible()) return false;
    return true;
}

}  // namespace

void tellFull(TextBox& box, int most) {
    box.form().setStatusText(" Il campo accetta al massimo " + std::to_string(most) +
                             " caratteri: selezionare il testo da sostituire");
}

void focus(Form& form, Control& c) {
    if (form.loaded()) form.gesture();
    if (form.loaded() && c.canTakeFocus()) form.setFocus(&c);
}

void press(Form& form, TextBox& box, int position) {
    if (form.loaded()) form.gesture();
    if (!box.hasFocus()) {
        if (form.loaded() && box.canTakeFocus()) enter(form, box);
        return;
    }
    box.setSelStart(std::min(position, box.textEnd()));
}

bool key(Form& form, int keyCode, int shiftMask, Clipboard* clipboard) {
    if (!form.loaded()) return false;
    form.gesture();
    if (!form.loaded()) return false;
    // The window's own keys first, wherever the focus is (a button, a list, or nothing at all).
    int preview = keyCode;
    form.previewKey(preview, shiftMask);
    if (preview == 0 || !form.loaded()) return true;
    Control* c = form.activeControl();
    if (!c) return false;
    if (keyCode == key::Tab) {
        // Tab moves the focus without raising KeyDown, as long as another control can take it.
        Control* next = form.nextInTabOrder(c, (shiftMask & shift::Shift) == 0);
        if (next && next != c) {
            enter(form, *next);
            return true;
        }
    }
    int k = keyCode;
    if (c->KeyDown) c->KeyDown(k, shiftMask);
    if (!form.loaded()) return true;
    // Enter, Esc and Backspace also type a character, which reaches KeyPress even when KeyDown
    // cleared the key code.
    if (keyCode == key::Return || keyCode == key::Escape || keyCode == key::Back) {
        int ascii = keyPress(form, keyCode);
        if (ascii == key::Back) typeInto(*form.activeControl(), ascii);
        if (!form.loaded()) return true;
    }
    if (k != 0 && form.activeControl() == c) keyAction(form, *c, k, shiftMask, clipboard);
    return true;
}

void type(Form& form, std::string_view text) {
    if (form.loaded()) form.gesture();
    for (char ch : text) {
        Control* c = form.activeControl();
        if (!c || !form.loaded()) return;
        int k = keyCodeOf(ch);
        if (c->KeyDown) c->KeyDown(k, 0);
        if (!form.loaded()) return;
        int ascii = keyPress(form, static_cast<unsigned char>(ch));
        if (ascii) typeInto(*form.activeControl(), ascii);
    }
}

void paste(Form& form, std::string_view text) {
    if (form.loaded()) form.gesture();
    Control* into = form.activeControl();
    // What another program copies often carries blanks, a tab or a line end at either end (a
    // spreadsheet's cell, a line of a mail) and tabs or line ends between its parts (cells of a row,
    // lines of an address): the text is trimmed, and a tab or a line end inside it (CR LF as one)
    // becomes a blank, so that "BIANCHI<Tab>MARIA" reads "BIANCHI MARIA". Other control characters
    // are dropped.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (ch == '\t' || ch == '\r' || ch == '\n')
            line += ' ';
        else if (static_cast<unsigned char>(ch) >= 32)
            line += ch;
    }
    line = trim(line);
    if (into && into->kind() == Kind::TextBox) {
        auto& box = static_cast<TextBox&>(*into);
        if (box.Paste && !box.locked()) box.Paste(line);
        // A paste that the box cannot hold whole is refused whole: a name or an address cut to the
        // box's width would pass for the one copied.
        if (!line.empty() && !box.locked() && box.maxLength() > 0) {
            const std::string& t = box.text();
            const auto da = std::min<std::size_t>(static_cast<std::size_t>(box.selStart()), t.size());
            const auto a = std::min(t.size(), da + static_cast<std::size_t>(box.selLength()));
            const std::string dopo = trimRight(t.substr(0, da) + line + t.substr(a));
            if (dopo.size() > static_cast<std::size_t>(box.maxLength())) {
                form.pasteTooLong(box, line);
                return;
            }
        }
    }
    for (char ch : line) {
        if (!form.loaded() || form.activeControl() != into) return;
        type(form, std::string_view(&ch, 1));
    }
}

void click(Form& form, Control& c) {
    if (form.loaded()) form.gesture();
    if (!form.loaded() || !c.enabled() || !c.visible()) return;
    if (c.focusable()) {
        if (!c.canTakeFocus()) return;
        form.setFocus(&c);
        if (!form.loaded() || !c.enabled()) return;
    }
    if (c.kind() == Kind::CheckBox) {
        auto& box = static_cast<CheckBox&>(c);
        box.setValue(box.value() == 1 ? 0 : 1);  // raises Click
        return;
    }
    c.raise(c.Click);
}

void choose(Form& form, ListControl& list, int i) {
    if (form.loaded()) form.gesture();
    if (!form.loaded() || !list.canTakeFocus()) return;
    form.setFocus(&list);
    if (!form.loaded() || i < 0 || i >= list.ListCount()) return;
    if (list.ListIndex() == i)
        list.raise(list.Click);  // a click on the selected line is still a click
    else
        list.setListIndex(i);
}

void menu(Form& form, MenuItem& entry) {
    if (form.loaded()) form.gesture();
    if (form.loaded() && reachable(entry)) entry.raise(entry.Click);
}

}  // namespace ui::input
