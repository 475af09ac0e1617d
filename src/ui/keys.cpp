/*
 * Turns typed characters into the key codes KeyDown receives, and message-box flags into the
 * answers offered and the one Enter gives.
 */
#include "ui/keys.h"

namespace ui {

int keyCodeOf(char ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ') return ch;
    switch (ch) {
        case '.':
            return 190;
        case ',':
            return 188;
        case '-':
            return 189;
        case '+':
        case '=':
            return 187;
        case '/':
            return 191;
        case '\'':
            return 219;
        default:
            // The character is not lost: ui::input::type still passes it to KeyPress.
            return 0;
    }
}

namespace mb {

std::vector<int> answers(int buttons) {
    // Only the default-button bits are masked off; with an icon left in, as in 4 + 32, no case
    // matches.
    switch (buttons & ~(DefaultButton2 | DefaultButton3)) {
        case OKCancel:
            return {OK, Cancel};
        case AbortRetryIgnore:
            return {Abort, Retry, Ignore};
        case YesNoCancel:
            return {Yes, No, Cancel};
        case YesNo:
            return {Yes, No};
        case RetryCancel:
            return {Retry, Cancel};
        default:
            return {OK};
    }
}

int defaultAnswer(int buttons) {
    const std::vector<int> a = answers(buttons);
    // 260 (YesNo, DefaultButton2) gives index 1, No; 516 gives 2, past both answers, so Yes.
    const auto i = static_cast<std::size_t>((buttons & (DefaultButton2 | DefaultButton3)) / DefaultButton2);
    return i < a.size() ? a[i] : a.front();
}

}  // namespace mb

}  // namespace ui
