#pragma once
// Key codes, shift masks and message-box constants, with the values a Windows form uses, so that
// window code compares them as its handlers always have (13 Enter, 27 Esc, 38 Up, 120 F9).

#include <vector>

namespace ui {

namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F9 = 120;
inline constexpr int F12 = 123;
inline constexpr int F(int n) {
    return F1 + n - 1;
}
}  // namespace key

// Shift argument of KeyDown: a mask of these.
namespace shift {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift

// Buttons and icons of a message box, and the answers it returns.
namespace mb {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;

// Added to the buttons: which of them Enter presses (the first when none is given).
inline constexpr int DefaultButton1 = 0;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;

inline constexpr int NoIcon = 0;
inline constexpr int Critical = 16;  // the stop icon
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;

inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;

// The answers of a box's buttons, in the order they stand; `buttons` may carry a DefaultButton.
std::vector<int> answers(int buttons);
// The answer of the button Enter presses: the one its DefaultButton names, the first when there is
// no such button.
int defaultAnswer(int buttons);
}  // namespace mb

// Why a form is being unloaded (QueryUnload's mode).
namespace unloadMode {
inline constexpr int ControlMenu = 0;  // the close box
inline constexpr int Code = 1;         // Unload from code
inline constexpr int AppWindows = 2;
}  // namespace unloadMode

// The key code a typed character raises in KeyDown (letters as capitals, digits as themselves).
int keyCodeOf(char ch);

}  // namespace ui
