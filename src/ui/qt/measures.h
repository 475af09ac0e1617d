#pragma once
// Private to the layout engines (flow, spread, squeeze): what a control needs on this screen, in
// pixels, at its widget's font and style, and the spacing the engines share.

#include <QString>
#include <functional>

#include "ui/controls.h"

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace ui::qt::detail {

// The widget that shows a control (none for a menu entry).
using WidgetOf = std::function<QWidget*(const Control&)>;

// The margin a flow leaves around a container's controls, and the gap between two controls side
// by side or one above the other; a squeezed grid keeps the same.
inline constexpr int kMargin = 8, kGap = 6;

// The label a box or a combo box belongs to, if any (laid out beside it, never on its own).
const Label* labelOf(const Control& c);

// A box's width for a text of textWidth pixels, as the style draws a line edit (frame and margins).
int lineEditWidth(const QWidget& w, int textWidth);
// The room a text of `chars` characters of a record field takes (see measures.cpp).
int roomFor(const QFont& font, int chars);
// The room a box leaves its text: for the longest text it shows, at this font, and for the known
// texts it shows. A box that knows neither holds the text it holds now and, where the toolkit
// places it, 20 digits.
int textRoom(const TextBox& box, const QLineEdit& w);
// A combo box's width for what its closed box shows (see measures.cpp).
int comboWidth(const ComboBox& c, const QComboBox& w);

// The width a label's text takes on one line, its margins included.
int lineWidth(const QLabel& l);
// The width a label needs for its longest word.
int widestWord(const QLabel& l);
// Whether a label's text can run over lines of that width: each of its words fits it.
bool wraps(const QLabel& l, int width);

}  // namespace ui::qt::detail
