#include "ui/qt/measures.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "ui/qt/widgets.h"

namespace ui::qt::detail {

const Label* labelOf(const Control& c) {
    if (c.kind() == Kind::TextBox) return static_cast<const TextBox&>(c).label();
    if (c.kind() == Kind::ComboBox) return static_cast<const ComboBox&>(c).label();
    return nullptr;
}

int lineEditWidth(const QWidget& w, int textWidth) {
    QStyleOptionFrame opt;
    opt.initFrom(&w);
    opt.lineWidth = w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &w);
    const QSize inner(textWidth + 2 * 2 + 2, w.fontMetrics().height());  // the edit's own margins, the caret
    return w.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, inner, &w).width();
}

// The room a text of `chars` characters of a record field takes: codes and names in capitals,
// amounts and dates in digits. A code in capitals and digits runs wider than digits alone (a
// fiscal code of M and W) but never as wide as a row of the widest capital: the room is that
// capital once, then each further character midway between it and a digit. A longer text is a
// name, an address or a description, whose blanks and narrow letters make up for its wide ones:
// past a code's 16 characters, each further character is a digit's width. In a font of fixed
// pitch all of this is the characters' own width.
int roomFor(const QFont& font, int chars) {
    if (chars <= 0) return 0;
    constexpr int codice = 16;
    const QFontMetricsF f(font);
    qreal capital = 0;
    for (char16_t c = u'A'; c <= u'Z'; ++c) capital = std::max(capital, f.horizontalAdvance(QChar(c)));
    const qreal digit = f.horizontalAdvance(QChar(u'0'));
    const int wide = std::min(chars, codice);
    return static_cast<int>(std::ceil(capital + (wide - 1) * (capital + digit) / 2 + (chars - wide) * digit));
}

int textRoom(const TextBox& box, const QLineEdit& w) {
    const QFontMetrics fm = w.fontMetrics();
    int known = roomFor(w.font(), box.shownLength());
    for (const std::string& t : box.shownTexts()) known = std::max(known, fm.horizontalAdvance(toQt(t)));
    if (box.shownLength() > 0 || !box.shownTexts().empty()) return known;
    const int now = fm.horizontalAdvance(w.text());
    return box.geometry().placed() ? now : std::max(fm.horizontalAdvance(QString(20, u'0')), now);
}

// A combo box's width for what its closed box shows, in the part that shows the choice, with that
// part's margins (an edit field's, or the label's) and the style's frame and arrow around it. A
// list shows the line chosen: room for the widest line. A combo whose window says how long a text
// it shows there (what it keeps of a line chosen, a name) makes room for that; its drop-down list
// is as wide as its lines (see mirrorItems).
int comboWidth(const ComboBox& c, const QComboBox& w) {
    const QFontMetrics fm = w.fontMetrics();
    int text = roomFor(w.font(), c.shownLength());
    const bool lines = !w.isEditable() || c.shownLength() <= 0;
    if (lines)
        for (const auto& item : c.items()) text = std::max(text, fm.horizontalAdvance(toQt(item)));
    QStyleOptionComboBox opt;
    opt.initFrom(&w);
    opt.editable = w.isEditable();
    const QRect field =
        w.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &w);
    const int around = w.width() - field.width();
    const int margins = w.isEditable() ? 2 * 2 + 1 : 2;  // the edit's own margins and caret; the label's
    return std::max(lines ? w.sizeHint().width() : 0, text + margins + around);
}

int lineWidth(const QLabel& l) {
    return l.fontMetrics().horizontalAdvance(l.text()) + 2 * l.margin() + 2;
}

int widestWord(const QLabel& l) {
    const QFontMetrics fm = l.fontMetrics();
    int widest = 0;
    for (const QString& word : l.text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word) + 2 * l.margin() + 2);
    return widest;
}

bool wraps(const QLabel& l, int width) {
    return widestWord(l) <= width;
}

}  // namespace ui::qt::detail
