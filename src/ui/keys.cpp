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
            return 0;
    }
}

}  // namespace ui
