#pragma once
// What the user does to a window, as a Windows form processes it: the order of the events and the
// default action of each key. Both desktops feed the user's actions through here, so that a script
// has the same effect on the real screen and on the scripted one.

#include <string>
#include <string_view>

#include "ui/form.h"

namespace ui::input {

// The clipboard a desktop holds, as Windows-1252 text (the Qt desktop converts at the screen's
// edge, with '?' for a character Windows-1252 lacks).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

// A character typed into a box that is full (`most` characters, its maximum length or a limit of
// the window's) is refused, and the window's status bar says so: a key that seems to do nothing
// is never refused in silence.
void tellFull(TextBox& box, int most);
// Puts the focus on a control (from a script, without a click or a key): LostFocus, then GotFocus.
void focus(Form& form, Control& c);
// A mouse press into a box, at the character position it points to. A press that enters the box
// moves the focus there and, unless GotFocus set the box's text or selection itself, selects the
// whole text, so that what is typed replaces the value it holds (as Tab does). A press into the box
// that has the focus puts the caret at that position, or at the end of the box's real text where
// the press is past it (among the blanks that pad a field loaded as stored), so that what is
// typed next follows that text and takes the padding's place.
void press(Form& form, TextBox& box, int position);
// A key pressed in the window: first the window's own keys (Form::previewKey, wherever the focus
// is), then, unless the window took it, in the control that has the focus: KeyDown, then the key's own action
// (Tab moves the focus, Backspace and Delete erase, arrows move the caret or the list selection, a character
// goes through KeyPress and is typed). In a box, the clipboard's keys act on that clipboard: Ctrl+A
// selects the whole text, Ctrl+C and Ctrl+Insert copy the selection, Ctrl+X and Shift+Delete cut
// it (copy, then erase it as Delete does), Ctrl+V and Shift+Insert paste; Ctrl+Z undoes the last
// edit (TextBox::undo). Returns false when the form has no focused control.
bool key(Form& form, int keyCode, int shift = 0, Clipboard* clipboard = nullptr);
// Types characters one by one (Windows-1252 bytes) into the control that has the focus.
void type(Form& form, std::string_view text);
// Pastes text into the control that has the focus: trimmed of blanks, tabs and line ends at
// either end, each tab or line end inside it (CR LF as one) a blank, other control characters
// dropped; offered whole to a box's Paste event (which may take it), then, when what is left of it
// would make the box's text longer than the box takes, refused whole (Form::pasteTooLong), else
// typed
// character by character as the keyboard types them (KeyDown, KeyPress, the maximum length), for
// as long as the focus stays where the paste began.
void paste(Form& form, std::string_view text);
// A mouse click: on a button, the focus moves to it, then Click; on a check box, it toggles; on a
// label, a frame or an image, Click only.
void click(Form& form, Control& c);
// Chooses line i of a list or combo box with the mouse: focus, selection, Click.
void choose(Form& form, ListControl& list, int i);
// A menu entry clicked.
void menu(Form& form, MenuItem& entry);

}  // namespace ui::input
