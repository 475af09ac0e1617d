#include "ui/qt/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmapCache>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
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

QPixmap background(const std::string& name, QSize size) {
    const QString key =
        QStringLiteral("cu770-background:%1:%2x%3").arg(toQt(name)).arg(size.width()).arg(size.height());
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled)) return scaled;
    const QPixmap p = picture(name);
    if (p.isNull()) return {};
    scaled = p.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

// The stand-in for a proportional family the system lacks (Tahoma, above all): a sans as narrow as
// the windows' own fonts, so that captions measured for them still fit.
constexpr const char* kNarrowSans = "DejaVu Sans Condensed";

QFont fontOf(const Font& own, const Font& formFont) {
    const QString family = toQt(own.name.empty() ? formFont.name : own.name);
    const double size = own.size > 0 ? own.size : formFont.size;
    const bool fixed =
        family.contains(QLatin1String("courier"), Qt::CaseInsensitive) ||
        family.contains(QLatin1String("consol"), Qt::CaseInsensitive) ||  // Consolas, Lucida Console
        family.contains(QLatin1String("mono"), Qt::CaseInsensitive);
    QFont f;
    if (QFontDatabase::hasFamily(family))
        f.setFamily(family);
    else if (fixed)
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    else if (QFontDatabase::hasFamily(kNarrowSans))
        f.setFamily(kNarrowSans);
    if (fixed) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    // The size in pixels that many points take at 96 dpi, in whole pixels as Qt and Windows take
    // them: the geometry the windows give in twips assumes 96 dpi, and the fonts must agree with it
    // whatever the screen's logical dpi. Qt's scaling of the whole window (its device pixel ratio)
    // scales these pixels with everything else.
    if (size > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * 96 / 72))));
    const bool ownFont = !own.name.empty() || own.size > 0 || own.bold;
    f.setBold(ownFont ? own.bold : formFont.bold);
    return f;
}

namespace {

QIcon iconOf(const std::string& name) {
    const QPixmap p = picture(name);
    return p.isNull() ? QIcon() : QIcon(p);
}

void mirrorButton(const CommandButton& b, QPushButton& w) {
    const QIcon icon = iconOf(b.picture());
    w.setIcon(icon);
    if (!b.caption().empty())
        w.setText(literal(b.caption()));
    else if (icon.isNull())
        w.setText(literal(b.toolTip().empty() ? b.picture() : b.toolTip()));
    else
        w.setText({});
}

// A list whose line marked as current is always the list's own: Qt marks its first line as current
// when the list takes the focus by the keyboard or as its window opens, though nothing was chosen,
// and the marked line then reads as the one that Enter takes and that Down moves from.
class ListView : public QListWidget {
public:
    ListView(const ListControl& list, QWidget* parent) : QListWidget(parent), list_(list) {}

protected:
    void focusInEvent(QFocusEvent* e) override {
        QListWidget::focusInEvent(e);
        if (currentRow() != list_.ListIndex()) {
            const QSignalBlocker quiet(this);
            setCurrentRow(list_.ListIndex());
            if (list_.ListIndex() < 0) clearSelection();
        }
    }

private:
    const ListControl& list_;
};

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

// The drop-down list of a combo box shows its lines whole, however narrow the closed box.
void fitDropDown(QComboBox& w) {
    QAbstractItemView& list = *w.view();
    list.setFont(w.font());
    const int scrollBar = w.count() > w.maxVisibleItems()
                              ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list)
                              : 0;
    list.setMinimumWidth(w.count() == 0 ? 0 : list.sizeHintForColumn(0) + 2 * list.frameWidth() + scrollBar);
}

void mirrorItems(const ComboBox& combo, QComboBox& w, Prop p) {
    if (p == Prop::Items) {
        w.clear();
        for (const auto& item : combo.items()) w.addItem(toQt(item));
        fitDropDown(w);
    }
    if (p != Prop::Items && p != Prop::ListIndex && p != Prop::Text) return;
    w.setCurrentIndex(combo.ListIndex());
    if (!w.isEditable()) {
        // A list the user only chooses from may show a text the window puts there that is none of
        // its lines (the description of the code a box holds): it shows in place of the line, in
        // the colour of any text, and nothing can be typed over it.
        if (combo.ListIndex() < 0 || combo.text() != combo.List(combo.ListIndex())) {
            QPalette palette = w.palette();
            palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
            w.setPalette(palette);
            w.setPlaceholderText(toQt(combo.text()));
            w.setCurrentIndex(-1);
        }
        return;
    }
    // A text the window puts there shows from its start, as a box's does; what the user types
    // (a character more or less at the end, in the combo that has the focus) goes on at its end.
    const QString prima = w.currentText(), dopo = toQt(combo.text());
    const bool digitato = combo.hasFocus() && (dopo.startsWith(prima) || prima.startsWith(dopo)) &&
                          std::abs(dopo.size() - prima.size()) == 1;
    w.setEditText(dopo);
    if (!digitato) w.lineEdit()->setCursorPosition(0);
}

void mirrorText(const TextBox& box, QLineEdit& w, Prop p) {
    if (p == Prop::Locked) {
        // A locked box looks locked: the ground of the window behind its text, not a box's.
        w.setReadOnly(box.locked());
        QPalette palette = w.palette();
        const QPalette app = QApplication::palette();
        palette.setColor(QPalette::Base, app.color(box.locked() ? QPalette::Window : QPalette::Base));
        w.setPalette(palette);
    }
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
    // An image the application has no picture for shows nothing (and the layout gives it no room).
    w.setPixmap(p);
    w.setFrameShape(QFrame::NoFrame);
}

// A label the window placed whose caption is wider than its place runs on over further lines.
void wrapPlacedLabel(QLabel& w) {
    w.setWordWrap(w.fontMetrics().horizontalAdvance(w.text()) > w.contentsRect().width());
}

}  // namespace

void holdCombo(QWidget& w, bool hold) {
    if (!qobject_cast<QComboBox*>(&w)) return;
    if (hold) {
        w.setFixedSize(w.size());
    } else {
        w.setMinimumSize(0, 0);
        w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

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
            // Its text a little way in from the frame. Not by contents margins: a frame's are its
            // frame's width, which the style sets again whenever it changes.
            w->setIndent(7);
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
            w->setIconSize(QSize(24, 24));
            return w;
        }
        case Kind::ComboBox: {
            auto* w = new QComboBox(parent);
            w->setEditable(static_cast<const ComboBox&>(c).style() == ComboBox::Style::DropDownCombo);
            w->setInsertPolicy(QComboBox::NoInsert);
            // Sized for its lines from the start, so that the layout can give it the room they take.
            w->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            if (QLineEdit* e = w->lineEdit()) {
                e->setContextMenuPolicy(Qt::NoContextMenu);
                e->setAcceptDrops(false);
            }
            return w;
        }
        case Kind::ListBox: {
            auto* w = new ListView(static_cast<const ListControl&>(c), parent);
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
            if (const Geometry& g = c.geometry(); g.placed()) {
                holdCombo(w, false);
                w.setGeometry(pixels(g.left), pixels(g.top), pixels(g.width), pixels(g.height));
                holdCombo(w, true);
                if (c.kind() == Kind::Label) wrapPlacedLabel(static_cast<QLabel&>(w));
            }
            return;
        case Prop::Font: {
            const Font& f = c.font();
            const bool own = !f.name.empty() || f.size > 0 || f.bold;
            w.setFont(own ? fontOf(f, c.form().font()) : QFont());  // a default font inherits the form's
            if (c.kind() == Kind::ComboBox) fitDropDown(static_cast<QComboBox&>(w));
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
            if (p == Prop::Caption) {
                static_cast<QLabel&>(w).setText(toQt(static_cast<const Label&>(c).caption()));
                if (c.geometry().placed()) wrapPlacedLabel(static_cast<QLabel&>(w));
            }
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

}  // namespace ui::qt::detail
