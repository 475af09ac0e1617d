#include "ui/qt/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "platform/cp1252.h"
#include "ui/form.h"

namespace ui::qt::detail {

QString toQt(std::string_view bytes) {
    return QString::fromStdString(platform::cp1252::toUtf8(bytes));
}

std::string fromQt(const QString& text) {
    return platform::cp1252::fromUtf8(text.toStdString());
}

QString literal(std::string_view bytes) {
    return toQt(bytes).replace(u'&', QStringLiteral("&&"));
}

int pixels(int twips) {
    return (twips + 7) / 15;
}

QPixmap picture(const std::string& name) {
    if (name.empty()) return {};
    const QString base = QStringLiteral(":/pictures/") + toQt(name);
    for (const QString& path : {base, base + QStringLiteral(".png"), base + QStringLiteral(".bmp")})
        if (QFile::exists(path)) return QPixmap(path);
    return {};
}

QFont fontOf(const Font& own, const Font& formFont) {
    const QString family = toQt(own.name.empty() ? formFont.name : own.name);
    const double size = own.size > 0 ? own.size : formFont.size;
    const bool fixed = family.contains(QLatin1String("courier"), Qt::CaseInsensitive) ||
                       family.contains(QLatin1String("console"), Qt::CaseInsensitive) ||
                       family.contains(QLatin1String("mono"), Qt::CaseInsensitive);
    QFont f;
    if (QFontDatabase::hasFamily(family))
        f.setFamily(family);
    else if (fixed)
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (fixed) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    if (size > 0) f.setPointSizeF(size);
    const bool ownFont = !own.name.empty() || own.size > 0 || own.bold;
    f.setBold(ownFont ? own.bold : formFont.bold);
    return f;
}

namespace {

// Picture buttons whose picture the style has a standard icon for; others show their tooltip.
struct StandardIcon {
    std::string_view picture;
    QStyle::StandardPixmap icon;
};
constexpr StandardIcon kStandardIcons[] = {
    {"conferma", QStyle::SP_DialogOkButton}, {"annulla", QStyle::SP_DialogCancelButton},
    {"esci", QStyle::SP_DialogCloseButton},  {"avanti", QStyle::SP_ArrowForward},
    {"indietro", QStyle::SP_ArrowBack},      {"cerca", QStyle::SP_FileDialogContentsView},
    {"salva", QStyle::SP_DialogSaveButton},  {"aiuto", QStyle::SP_DialogHelpButton},
};

QIcon iconOf(const std::string& name, const QWidget& w) {
    if (name.empty()) return {};
    if (QPixmap p = picture(name); !p.isNull()) return QIcon(p);
    for (const auto& s : kStandardIcons)
        if (s.picture == name) return w.style()->standardIcon(s.icon, nullptr, &w);
    return {};
}

void mirrorButton(const CommandButton& b, QPushButton& w) {
    const QIcon icon = iconOf(b.picture(), w);
    w.setIcon(icon);
    if (!b.caption().empty())
        w.setText(literal(b.caption()));
    else if (icon.isNull())
        w.setText(literal(b.toolTip().empty() ? b.picture() : b.toolTip()));
    else
        w.setText({});
}

void mirrorItems(const ListControl& list, QListWidget& w, Prop p) {
    if (p == Prop::Items) {
        w.clear();
        for (const auto& item : list.items()) w.addItem(toQt(item));
    }
    if (p != Prop::Items && p != Prop::ListIndex) return;
    w.setCurrentRow(list.ListIndex());
    if (list.ListIndex() < 0)
        w.clearSelection();
    else
        w.scrollToItem(w.item(list.ListIndex()));
}

void mirrorItems(const ComboBox& combo, QComboBox& w, Prop p) {
    if (p == Prop::Items) {
        w.clear();
        for (const auto& item : combo.items()) w.addItem(toQt(item));
    }
    if (p != Prop::Items && p != Prop::ListIndex && p != Prop::Text) return;
    w.setCurrentIndex(combo.ListIndex());
    if (w.isEditable()) w.setEditText(toQt(combo.text()));
}

void mirrorText(const TextBox& box, QLineEdit& w, Prop p) {
    if (p == Prop::Locked) w.setReadOnly(box.locked());
    if (p == Prop::Text) {
        w.setMaxLength(box.maxLength() > 0 ? box.maxLength() : 32767);
        if (const QString t = toQt(box.text()); w.text() != t) w.setText(t);
    }
    if (p != Prop::Text && p != Prop::Selection) return;
    if (box.selLength() > 0)
        w.setSelection(box.selStart(), box.selLength());
    else
        w.setCursorPosition(box.selStart());
}

void mirrorPicture(const Image& image, QLabel& w) {
    const QPixmap p = picture(image.picture());
    w.setPixmap(p);
    // An image the application has no picture for is an empty framed area.
    w.setFrameShape(p.isNull() ? QFrame::Box : QFrame::NoFrame);
}

}  // namespace

QWidget* makeWidget(const Control& c, QWidget* parent) {
    switch (c.kind()) {
        case Kind::Label:
        case Kind::Image: {
            auto* w = new QLabel(parent);
            w->setTextFormat(Qt::PlainText);
            w->setScaledContents(c.kind() == Kind::Image);
            return w;
        }
        case Kind::StatusBar: {
            auto* w = new QLabel(parent);
            w->setTextFormat(Qt::PlainText);
            w->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            w->setContentsMargins(4, 1, 4, 1);
            return w;
        }
        case Kind::TextBox: {
            auto* w = new QLineEdit(parent);
            // The form does the editing: no context menu, no drops, nothing Qt edits by itself.
            w->setContextMenuPolicy(Qt::NoContextMenu);
            w->setAcceptDrops(false);
            return w;
        }
        case Kind::CommandButton: {
            auto* w = new QPushButton(parent);
            w->setAutoDefault(false);
            w->setIconSize(QSize(20, 20));
            return w;
        }
        case Kind::ComboBox: {
            auto* w = new QComboBox(parent);
            w->setEditable(static_cast<const ComboBox&>(c).style() == ComboBox::Style::DropDownCombo);
            w->setInsertPolicy(QComboBox::NoInsert);
            if (QLineEdit* e = w->lineEdit()) {
                e->setContextMenuPolicy(Qt::NoContextMenu);
                e->setAcceptDrops(false);
            }
            return w;
        }
        case Kind::ListBox: {
            auto* w = new QListWidget(parent);
            w->setSelectionMode(QAbstractItemView::SingleSelection);
            return w;
        }
        case Kind::CheckBox:
            return new QCheckBox(parent);
        case Kind::Frame:
            return new QGroupBox(parent);
        case Kind::Shape: {
            auto* w = new QFrame(parent);
            w->setFrameShape(QFrame::Box);
            w->setAutoFillBackground(true);
            return w;
        }
        case Kind::Menu:
            return nullptr;
    }
    return nullptr;
}

void mirror(const Control& c, QWidget& w, Prop p) {
    const QSignalBlocker quiet(&w);
    switch (p) {
        case Prop::Enabled:
            w.setEnabled(c.enabled());
            return;
        case Prop::Visible:
            w.setVisible(c.visible());
            return;
        case Prop::Geometry:
            if (const Geometry& g = c.geometry(); g.placed())
                w.setGeometry(pixels(g.left), pixels(g.top), pixels(g.width), pixels(g.height));
            return;
        case Prop::Font: {
            const Font& f = c.font();
            const bool own = !f.name.empty() || f.size > 0 || f.bold;
            w.setFont(own ? fontOf(f, c.form().font()) : QFont());  // a default font inherits the form's
            return;
        }
        case Prop::ToolTip:
            w.setToolTip(toQt(c.toolTip()));
            break;  // a picture button without an icon shows its tooltip
        default:
            break;
    }
    switch (c.kind()) {
        case Kind::Label:
            if (p == Prop::Caption)
                static_cast<QLabel&>(w).setText(toQt(static_cast<const Label&>(c).caption()));
            return;
        case Kind::TextBox:
            mirrorText(static_cast<const TextBox&>(c), static_cast<QLineEdit&>(w), p);
            return;
        case Kind::CommandButton:
            if (p == Prop::Caption || p == Prop::Picture || p == Prop::ToolTip)
                mirrorButton(static_cast<const CommandButton&>(c), static_cast<QPushButton&>(w));
            return;
        case Kind::ComboBox:
            mirrorItems(static_cast<const ComboBox&>(c), static_cast<QComboBox&>(w), p);
            return;
        case Kind::ListBox:
            mirrorItems(static_cast<const ListControl&>(c), static_cast<QListWidget&>(w), p);
            return;
        case Kind::CheckBox: {
            auto& box = static_cast<const CheckBox&>(c);
            auto& check = static_cast<QCheckBox&>(w);
            if (p == Prop::Caption) check.setText(literal(box.caption()));
            if (p == Prop::Value) {
                check.setTristate(box.value() == 2);
                check.setCheckState(box.value() == 1   ? Qt::Checked
                                    : box.value() == 2 ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
            }
            return;
        }
        case Kind::Frame:
            if (p == Prop::Caption)
                static_cast<QGroupBox&>(w).setTitle(literal(static_cast<const Frame&>(c).caption()));
            return;
        case Kind::Shape:
            if (p == Prop::Colour) {
                QPalette palette = w.palette();
                palette.setColor(QPalette::Window,
                                 QColor::fromRgb(static_cast<const Shape&>(c).fillColour()));
                w.setPalette(palette);
            }
            return;
        case Kind::Image:
            if (p == Prop::Picture) mirrorPicture(static_cast<const Image&>(c), static_cast<QLabel&>(w));
            return;
        case Kind::StatusBar:
            if (p == Prop::Text)
                static_cast<QLabel&>(w).setText(toQt(static_cast<const StatusBar&>(c).text()));
            return;
        case Kind::Menu:
            return;
    }
}

void mirrorAll(const Control& c, QWidget& w) {
    for (Prop p : {Prop::Text, Prop::Caption, Prop::Enabled, Prop::Visible, Prop::Locked, Prop::Selection,
                   Prop::Items, Prop::ListIndex, Prop::Value, Prop::ToolTip, Prop::Picture, Prop::Geometry,
                   Prop::Colour, Prop::Font})
        mirror(c, w, p);
}

namespace {

// The flow of unplaced controls in one container: rows top to bottom, a new column when the
// height is used up; buttons gathered in one row at the bottom.
class Flow {
public:
    Flow(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf, int height)
        : form_(form), widgetOf_(widgetOf), height_(height) {
        for (const auto& c : form.controls())
            if (const Label* l = labelOf(*c)) ownedLabels_.insert(l);
    }

    // Places the controls of container (nullptr: the form) from y = top; with bottom > 0 the
    // buttons sit on that line's row, otherwise below the others. Returns the size used.
    QSize place(const Frame* container, int top, int bottom);

private:
    static constexpr int kMargin = 8, kGap = 6, kMaxWidth = 360, kButtonWidth = 80;
    struct Row {
        QWidget* label;
        QWidget* widget;
        QSize size;
    };

    static const Label* labelOf(const Control& c) {
        if (c.kind() == Kind::TextBox) return static_cast<const TextBox&>(c).label();
        if (c.kind() == Kind::ComboBox) return static_cast<const ComboBox&>(c).label();
        return nullptr;
    }
    QSize sizeOf(const Control& c, QWidget& w);

    const Form& form_;
    const std::function<QWidget*(const Control&)>& widgetOf_;
    int height_;
    std::set<const Control*> ownedLabels_;  // labels laid out beside their box
};

QSize Flow::sizeOf(const Control& c, QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    const QSize hint = w.sizeHint();
    switch (c.kind()) {
        case Kind::TextBox: {
            // As wide as its maximum length in digits.
            const int chars = std::max(static_cast<const TextBox&>(c).maxLength(), 0);
            const int width = fm.horizontalAdvance(QString(chars > 0 ? chars : 20, u'0')) + 12;
            return {std::clamp(width, 40, kMaxWidth), hint.height()};
        }
        case Kind::ComboBox:
            return {std::clamp(hint.width(), 80, kMaxWidth), hint.height()};
        case Kind::ListBox: {
            int widest = 0;
            for (const auto& item : static_cast<const ListBox&>(c).items())
                widest = std::max(widest, fm.horizontalAdvance(toQt(item)));
            return {std::clamp(widest + 40, 160, 480), fm.lineSpacing() * 8 + 6};
        }
        case Kind::Frame: {
            const int title = fm.height() + 4;
            const QSize inner = place(static_cast<const Frame*>(&c), title, 0);
            return {std::max(inner.width(), fm.horizontalAdvance(w.property("title").toString()) + 24),
                    std::max(inner.height(), title + 2 * kMargin)};
        }
        case Kind::Label:
            if (hint.width() > 480) {
                static_cast<QLabel&>(w).setWordWrap(true);
                return {480, w.heightForWidth(480)};
            }
            return hint;
        case Kind::Shape:
            return {60, 20};
        case Kind::Image:
            return {64, 64};
        default:
            return hint;
    }
}

QSize Flow::place(const Frame* container, int top, int bottom) {
    std::vector<Row> rows;
    std::vector<QWidget*> buttons;
    int labelWidth = 0;
    for (const auto& c : form_.controls()) {
        if (c->container() != container || c->geometry().placed() || ownedLabels_.count(c.get())) continue;
        if (c->kind() == Kind::Menu || c->kind() == Kind::StatusBar) continue;
        QWidget* w = widgetOf_(*c);
        if (!w) continue;
        if (c->kind() == Kind::CommandButton) {
            buttons.push_back(w);
            continue;
        }
        QWidget* label = nullptr;
        if (const Label* l = labelOf(*c); l && !l->geometry().placed() && (label = widgetOf_(*l)))
            labelWidth = std::max(labelWidth, label->sizeHint().width());
        rows.push_back({label, w, sizeOf(*c, *w)});
    }

    int buttonHeight = 0;
    for (QWidget* b : buttons) buttonHeight = std::max(buttonHeight, b->sizeHint().height());
    const int buttonRow = buttons.empty() ? 0 : buttonHeight + kGap;
    // Rows continue in a further column below this line.
    const int limit = (bottom > 0 ? bottom : height_ - kMargin) - kMargin - buttonRow;

    const int firstY = top + kMargin;
    int x = kMargin, y = firstY, columnWidth = 0, right = kMargin, lowest = firstY;
    for (const Row& r : rows) {
        const int labelHeight = r.label ? r.label->sizeHint().height() : 0;
        const int h = std::max(r.size.height(), labelHeight);
        if (y + h > limit && y > firstY) {
            x += columnWidth + 2 * kGap;
            y = firstY;
            columnWidth = 0;
        }
        int boxX = x;
        if (r.label) {
            r.label->setGeometry(x, y + (h - labelHeight) / 2, labelWidth, labelHeight);
            boxX += labelWidth + kGap;
        }
        r.widget->setGeometry(boxX, y + (h - r.size.height()) / 2, r.size.width(), r.size.height());
        columnWidth = std::max(columnWidth, boxX - x + r.size.width());
        right = std::max(right, x + columnWidth);
        lowest = std::max(lowest, y + h);
        y += h + kGap;
    }

    const int buttonY =
        bottom > 0 ? bottom - kMargin - buttonHeight : (rows.empty() ? firstY : lowest + kGap);
    int buttonX = kMargin;
    for (QWidget* b : buttons) {
        const int width = std::max(b->sizeHint().width(), kButtonWidth);
        b->setGeometry(buttonX, buttonY, width, buttonHeight);
        buttonX += width + kGap;
    }
    if (!buttons.empty()) {
        right = std::max(right, buttonX - kGap);
        lowest = std::max(lowest, buttonY + buttonHeight);
    }
    return {right + kMargin, lowest + kMargin};
}

}  // namespace

void layOut(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf, QSize clientSize) {
    Flow flow(form, widgetOf, clientSize.height());
    // A frame's contents are placed when its row comes up, and the frame takes their size.
    flow.place(nullptr, 0, clientSize.height());
}

}  // namespace ui::qt::detail
