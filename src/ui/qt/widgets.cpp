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

// The width a label needs for its longest word.
int widestWord(const QLabel& l) {
    const QFontMetrics fm = l.fontMetrics();
    int widest = 0;
    for (const QString& word : l.text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word) + 2 * l.margin() + 2);
    return widest;
}

// Whether a label's text can run over lines of that width: each of its words fits it.
bool wraps(const QLabel& l, int width) {
    return widestWord(l) <= width;
}

// A label the window placed whose caption is wider than its place runs on over further lines.
void wrapPlacedLabel(QLabel& w) {
    w.setWordWrap(w.fontMetrics().horizontalAdvance(w.text()) > w.contentsRect().width());
}

// A combo box sized for its lines resizes itself to them a moment after its lines change (Qt's
// AdjustToContents), over whatever the layout put beside it. It keeps the size the layout gives
// it: held there between layouts, free while one runs.
void holdCombo(QWidget& w, bool hold) {
    if (!qobject_cast<QComboBox*>(&w)) return;
    if (hold) {
        w.setFixedSize(w.size());
    } else {
        w.setMinimumSize(0, 0);
        w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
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

namespace {

// The margin a flow leaves around a container's controls, and the gap between two controls side
// by side or one above the other; a squeezed grid keeps the same.
constexpr int kMargin = 8, kGap = 6;

// The label a box or a combo box belongs to, if any (laid out beside it, never on its own).
const Label* labelOf(const Control& c) {
    if (c.kind() == Kind::TextBox) return static_cast<const TextBox&>(c).label();
    if (c.kind() == Kind::ComboBox) return static_cast<const ComboBox&>(c).label();
    return nullptr;
}

// The flow of the controls a window does not place itself, container by container (the form, a
// frame). A container's controls make lines, in declaration order: a box or combo with its label,
// followed by the unlabelled boxes, combos and picture buttons declared right after it (a code and
// its description, a box and its search button); a label on its own, with what follows it in the
// same way; a frame, list, check box or image on a line of its own. Lines run down a column and
// continue in the next column to the right when the height is used up, labels of a column in one
// column of their own so that the boxes line up; a line never covers a control the window placed
// itself. A control set beside another goes on that one's line, right after it; a list takes the
// room its column leaves. The buttons declared last sit in one row along the container's bottom,
// or in a bar of their own below the client area (see useBar).
//
// A flow in one column (`single`) takes every control, the ones the window placed included, in
// the order the window declares them, which is the order the keyboard visits them: for a window
// whose own arrangement does not fit the screen. Shapes, mere decorations there, take no room. A
// line of boxes too wide for the column beside its label has the label above it instead.
class Flow {
public:
    // What a layout measures of the labels it lays out, each label once however many flows it
    // tries (a label's size on one line, its widest word, its height wrapped at a width): Qt
    // measures a label again whenever its wrapping is set, and a layout tries many rooms.
    class Labels {
    public:
        QSize line(QLabel& l) { return of(l).line; }
        int widestWord(QLabel& l) { return of(l).word; }
        // The label's height wrapped at that width; the label is left wrapping.
        int height(QLabel& l, int width) {
            Measure& m = of(l);
            if (auto it = m.heights.find(width); it != m.heights.end()) return it->second;
            if (!l.wordWrap()) l.setWordWrap(true);
            return m.heights[width] = l.heightForWidth(width);
        }

    private:
        struct Measure {
            QSize line;
            int word = 0;
            std::map<int, int> heights;
        };
        Measure& of(QLabel& l) {
            if (auto it = measures_.find(&l); it != measures_.end()) return it->second;
            // Measured on one line, whatever wrapping an earlier layout of the window left it: a
            // wrapped label's own size is a guess of Qt's, narrower than the room it has.
            if (l.wordWrap()) l.setWordWrap(false);
            return measures_[&l] = {l.sizeHint(), detail::widestWord(l), {}};
        }
        std::map<const QLabel*, Measure> measures_;
    };

    // labelRoom: the width a label beside its boxes takes at most; a wider one runs on over
    // further lines.
    Flow(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf, Labels& labels, int width,
         int labelRoom = kMaxLabel, bool single = false)
        : form_(form),
          widgetOf_(widgetOf),
          labels_(labels),
          width_(width),
          labelRoom_(labelRoom),
          single_(single) {
        for (const auto& c : form.controls())
            if (const Label* l = labelOf(*c)) ownedLabels_.insert(l);
    }

    // Lays out the controls of the form in a client area of the given height: the size the
    // controls take (the button row at the bottom included); with apply, the widgets are placed.
    QSize pack(int height, bool apply) { return pack(nullptr, height - kMargin, height, apply); }
    // The controls of the form in one column however high, the button row right below it: the
    // size they take; with apply, the widgets are placed.
    QSize column(bool apply) { return pack(nullptr, kTall, 0, apply); }

    // The form's button row goes to a bar of its own, below the client area that scrolls, so that
    // the buttons are always in view: the flows above leave it out. The bar's height (0: the form
    // has no button row).
    // In one column, a frame of buttons alone that the window declares last (its page buttons)
    // is that row, its buttons in the bar.
    int useBar() {
        bar_ = true;
        blocks_.clear();
        frameSizes_.clear();
        besideOf_.clear();
        whole_.clear();
        const Block& b = block(nullptr);
        return b.buttons.empty() ? 0 : buttons(b).size.height() + 2 * kGap;
    }
    // Places the buttons of the bar, from its left; returns them. A frame whose buttons went to
    // the bar takes no room.
    std::vector<QWidget*> placeBar() {
        std::vector<QWidget*> placed;
        const Block& b = block(nullptr);
        const Buttons row = buttons(b);
        for (std::size_t i = 0; i < b.buttons.size(); ++i) {
            b.buttons[i].widget->setGeometry(QRect(QPoint(kMargin, kGap) + row.at[i], b.buttons[i].size));
            placed.push_back(b.buttons[i].widget);
        }
        for (const Frame* f : emptied_) widgetOf_(*f)->setGeometry(0, 0, 0, 0);
        return placed;
    }
    // In one column the shapes are mere decorations and take no room, but for those of a frame
    // that keeps the window's own arrangement.
    void hideShapes() {
        for (const auto& c : form_.controls())
            if (c->kind() == Kind::Shape && !withinWhole(*c))
                if (QWidget* w = widgetOf_(*c)) w->setGeometry(0, 0, 0, 0);
    }

    // The rooms a flow may leave the labels beside the boxes, for a window too wide for the
    // screen: narrower by steps than the widest of the boxes' labels the toolkit lays out (and
    // than a label's most), down to the widest word of any of them, which no room may cut. A flow
    // in one column lays out the labels the window placed, too.
    static std::vector<int> labelRooms(const Form& form,
                                       const std::function<QWidget*(const Control&)>& widgetOf,
                                       Labels& labels, bool single = false);
    // The width a label takes at most, on a line of its own or beside its boxes.
    static constexpr int kMaxLabel = 480;

private:
    static constexpr int kColumnGap = 18, kButtonWidth = 80;
    static constexpr int kTall = 1 << 24;  // a height no column of controls reaches
    enum class Sort { Boxes, Alone };
    struct Piece {
        QWidget* widget;
        QSize size;
        const Frame* frame;      // a frame, whose size comes from its contents
        bool stretches = false;  // a list, which takes the room left in its column
        bool wrapped = false;    // a label that runs on over further lines
    };
    struct Line {
        QWidget* label = nullptr;
        QSize labelSize;
        Sort sort = Sort::Boxes;
        std::vector<Piece> pieces;
        bool wrapped = false;  // the label runs over further lines
        bool above = false;    // in one column: the label above the pieces, which start at its left
    };
    struct Block {
        int room = 0;  // the width its lines should not pass
        std::vector<Line> lines;
        std::vector<Piece> buttons;
        int buttonHeight = 0;
        std::vector<QRect> placed;  // what the window placed itself, in pixels
    };

    // A frame the window placed, laid out in one column as the window arranged it (its controls
    // spread where their texts need it): where that arrangement is no wider than the column, so
    // that each label stays with its box and a row of boxes under its captions stays a row.
    // Judged once, at the size the spread gave the frame, before this flow places it.
    bool whole(const Frame* f) {
        if (!single_ || !f || !f->geometry().placed() || emptied_.count(f)) return false;
        if (auto it = whole_.find(f); it != whole_.end()) return it->second;
        return whole_[f] = widgetOf_(*f)->width() <= roomIn(f->container());
    }
    // The width the lines of a container should not pass: the flow's, less the margins of the
    // form and of each frame around them.
    int roomIn(const Frame* container) const {
        int room = width_ - 2 * kMargin;
        for (const Frame* f = container; f; f = f->container()) room -= 2 * kMargin;
        return room;
    }
    bool withinWhole(const Control& c) {
        for (const Frame* f = c.container(); f; f = f->container())
            if (whole(f)) return true;
        return false;
    }
    // A frame holding buttons alone (and decorations): the window's own button row.
    bool buttonFrame(const Control& c) const {
        if (c.kind() != Kind::Frame) return false;
        bool any = false;
        for (const auto& o : form_.controls()) {
            if (o->container() != &c || !o->visible() || o->kind() == Kind::Menu) continue;
            if (o->kind() == Kind::CommandButton)
                any = true;
            else if (o->kind() != Kind::Shape)
                return false;
        }
        return any;
    }

    const Block& block(const Frame* container);
    // Where a block's buttons go, from the top left of their row, and the room they take: one
    // row, which in one column runs on over further rows where it is wider than the flow.
    struct Buttons {
        std::vector<QPoint> at;
        QSize size;
    };
    Buttons buttons(const Block& b) const;
    QSize sizeOf(const Control& c, QWidget& w) const;
    // A label's size on one line, or wrapped over further lines no wider than room where its
    // line is wider (as wide as its longest word at least).
    QSize labelSize(QWidget& label, int room = kMaxLabel) const;
    // Whether the label runs on over further lines in that room.
    bool labelWraps(QWidget& label, int room = kMaxLabel) const;
    // A label standing in a line as one of its pieces.
    Piece labelPiece(QWidget& label) const {
        return {&label, labelSize(label), nullptr, false, labelWraps(label)};
    }
    // The size of a frame laid out with its contents no lower than limit.
    QSize frameSize(const Frame* frame, int limit);
    int height(const Line& l, int limit);
    int width(const Line& l, int labelWidth, int limit);
    void placeLine(const Line& l, QPoint at, int labelWidth, int limit);
    // Where the column of lines from `first` ends, given that the lines before `end` fit in it: a
    // heading (a label on a line of its own) and the lines after it up to the next heading are a
    // group, which goes to the next column whole rather than split where it fits in a column of
    // its own (`room` high); a heading never ends a column.
    std::size_t heldBack(const Block& b, std::size_t first, std::size_t end, int room);
    // Places container's lines in columns from y = top down to limit, the buttons at bottom (0:
    // below the lines). Returns the size used, margins included.
    QSize pack(const Frame* container, int limit, int bottom, bool apply);
    static int frameTitle(const QWidget& frame) { return frame.fontMetrics().height() + 6; }

    const Form& form_;
    const std::function<QWidget*(const Control&)>& widgetOf_;
    Labels& labels_;
    int width_;  // the width a line of boxes should not pass
    int labelRoom_;
    bool single_;
    bool bar_ = false;                      // the form's button row is in a bar of its own
    std::set<const Control*> ownedLabels_;  // labels laid out beside their box
    std::map<const Frame*, Block> blocks_;
    std::map<std::pair<const Frame*, int>, QSize> frameSizes_;
    std::map<const QWidget*, const QWidget*> besideOf_;  // a control laid out beside another -> that one
    std::set<const Frame*> emptied_;                     // frames whose buttons went to the bar
    std::map<const Frame*, bool> whole_;                 // frames laid out as the window arranged them
};

// A box's width for a text of textWidth pixels, as the style draws a line edit (frame and margins).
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

// The room a box leaves its text: for the longest text it shows, at this font, and for the known
// texts it shows. A box that knows neither holds the text it holds now and, where the toolkit
// places it, 20 digits.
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

QSize Flow::labelSize(QWidget& label, int room) const {
    auto& l = static_cast<QLabel&>(label);
    const QSize line = labels_.line(l);
    room = std::max(room, labels_.widestWord(l));
    if (line.width() <= room) return line;
    return {room, labels_.height(l, room)};
}

bool Flow::labelWraps(QWidget& label, int room) const {
    auto& l = static_cast<QLabel&>(label);
    return labels_.line(l).width() > std::max(room, labels_.widestWord(l));
}

QSize Flow::sizeOf(const Control& c, QWidget& w) const {
    const QFontMetrics fm = w.fontMetrics();
    const QSize hint = w.sizeHint();
    switch (c.kind()) {
        case Kind::TextBox: {
            const int text = textRoom(static_cast<const TextBox&>(c), static_cast<QLineEdit&>(w));
            return {std::max(lineEditWidth(w, text), 24), hint.height()};
        }
        case Kind::ComboBox:
            return {std::max(comboWidth(static_cast<const ComboBox&>(c), static_cast<QComboBox&>(w)), 60),
                    hint.height()};
        case Kind::ListBox: {
            int widest = 0;
            for (const auto& item : static_cast<const ListBox&>(c).items())
                widest = std::max(widest, fm.horizontalAdvance(toQt(item)));
            return {std::clamp(widest + 40, 160, 720), fm.lineSpacing() * 8 + 6};
        }
        case Kind::Label:
            return labelSize(w);  // placed by placeLine as a label piece (see labelPiece)
        case Kind::CommandButton: {
            const auto& b = static_cast<const CommandButton&>(c);
            if (b.caption().empty()) return {std::max(hint.width(), hint.height()), hint.height()};
            return {std::max(hint.width(), kButtonWidth), hint.height()};
        }
        case Kind::Shape:
            return {60, 20};
        case Kind::Image: {
            // As large as its picture; an image without one takes no room.
            const QPixmap pixmap = static_cast<QLabel&>(w).pixmap();
            return pixmap.isNull() ? QSize() : pixmap.size() / pixmap.devicePixelRatio();
        }
        default:
            return hint;
    }
}

const Flow::Block& Flow::block(const Frame* container) {
    if (auto it = blocks_.find(container); it != blocks_.end()) return it->second;
    Block b;
    if (whole(container)) return blocks_[container] = std::move(b);  // its controls stay where they are
    std::vector<const Control*> own, besides;
    for (const auto& c : form_.controls()) {
        if (c->container() != container || !c->visible()) continue;
        if (c->kind() == Kind::Menu || c->kind() == Kind::StatusBar) continue;
        QWidget* w = widgetOf_(*c);
        if (!w) continue;
        if (single_ && c->kind() == Kind::Shape) continue;
        if (c->geometry().placed() && !single_) {
            b.placed.push_back(w->geometry());
            continue;
        }
        if (c->beside() && c->beside()->container() == container && c->beside()->visible() &&
            (single_ || !c->beside()->geometry().placed()))
            besides.push_back(c.get());
        else if (!ownedLabels_.count(c.get()))
            own.push_back(c.get());
    }
    // The buttons declared after every other control make the button row (in a bar, with those
    // of a frame of buttons declared last).
    std::size_t lastLine = own.size();
    while (lastLine > 0 && (own[lastLine - 1]->kind() == Kind::CommandButton ||
                            (single_ && bar_ && !container && buttonFrame(*own[lastLine - 1]))))
        --lastLine;
    // In one column the lines that lead come first.
    if (single_)
        std::stable_partition(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(lastLine),
                              [](const Control* c) { return c->leads(); });

    const int room = b.room = roomIn(container);
    // In one column every line of boxes starts where the widest label beside its boxes ends.
    int labelColumn = 0;
    for (std::size_t i = 0; single_ && i < lastLine; ++i)
        if (const Label* l = labelOf(*own[i]); l && l->visible())
            if (QWidget* lw = widgetOf_(*l))
                labelColumn = std::max(labelColumn, labelSize(*lw, labelRoom_).width());
    for (std::size_t i = 0; i < own.size(); ++i) {
        const Control& c = *own[i];
        QWidget* w = widgetOf_(c);
        const Piece piece{w, c.kind() == Kind::Frame ? QSize() : sizeOf(c, *w),
                          c.kind() == Kind::Frame ? static_cast<const Frame*>(&c) : nullptr,
                          c.kind() == Kind::ListBox};
        if (i >= lastLine) {
            std::vector<Piece> row{piece};
            if (piece.frame) {
                row.clear();
                emptied_.insert(piece.frame);
                for (const auto& o : form_.controls())
                    if (o->container() == piece.frame && o->visible() && o->kind() == Kind::CommandButton)
                        if (QWidget* bw = widgetOf_(*o)) row.push_back({bw, sizeOf(*o, *bw), nullptr});
            }
            for (const Piece& p : row) {
                b.buttons.push_back(p);
                b.buttonHeight = std::max(b.buttonHeight, p.size.height());
            }
            continue;
        }
        const Label* ownLabel = labelOf(c);
        QWidget* label = ownLabel && ownLabel->visible() && (single_ || !ownLabel->geometry().placed())
                             ? widgetOf_(*ownLabel)
                             : nullptr;
        const bool boxLike =
            c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox || c.kind() == Kind::CommandButton;
        if (c.kind() == Kind::Label) {
            b.lines.push_back({w, labelSize(*w), Sort::Boxes, {}});
            continue;
        }
        // A button with a caption is an action of its own and starts a line; a picture button
        // belongs with the box before it.
        const bool captioned =
            c.kind() == Kind::CommandButton && !static_cast<const CommandButton&>(c).caption().empty();
        if (boxLike && !label && !captioned && !b.lines.empty() && b.lines.back().sort == Sort::Boxes) {
            // Joins the line before, unless that would make it wider than the window.
            Line& line = b.lines.back();
            int used =
                (single_ ? std::max(labelColumn, line.labelSize.width()) : line.labelSize.width()) + kGap;
            for (const Piece& p : line.pieces) used += p.size.width() + kGap;
            if (used + piece.size.width() <= room || line.pieces.empty()) {
                line.pieces.push_back(piece);
                continue;
            }
        }
        Line line;
        line.sort = boxLike ? Sort::Boxes : Sort::Alone;
        if (label) {
            line.label = label;
            line.labelSize = labelSize(*label);
        }
        line.pieces.push_back(piece);
        b.lines.push_back(std::move(line));
    }
    // The controls that stand beside another go on its line, right after it (after what stands
    // beside it already), a box with its label before it; one that stands beside a control that
    // stands beside another goes on once that one has its place.
    std::vector<const Control*> pending = besides;
    for (bool progress = true; progress && !pending.empty();) {
        progress = false;
        std::vector<const Control*> left;
        for (const Control* c : pending) {
            QWidget* anchor = widgetOf_(*c->beside());
            QWidget* w = widgetOf_(*c);
            std::vector<Piece> pieces;
            const Label* boxLabel = labelOf(*c);
            if (boxLabel && boxLabel->visible() && (single_ || !boxLabel->geometry().placed()))
                if (QWidget* lw = widgetOf_(*boxLabel)) pieces.push_back(labelPiece(*lw));
            pieces.push_back(c->kind() == Kind::Label ? labelPiece(*w) : Piece{w, sizeOf(*c, *w), nullptr});
            bool put = false;
            for (Line& l : b.lines)
                for (std::size_t k = 0; k < l.pieces.size() && !put; ++k)
                    if (l.pieces[k].widget == anchor) {
                        std::size_t at = k + 1;
                        while (at < l.pieces.size() && besideOf_.count(l.pieces[at].widget) &&
                               besideOf_[l.pieces[at].widget] == anchor)
                            ++at;
                        l.pieces.insert(l.pieces.begin() + static_cast<std::ptrdiff_t>(at), pieces.begin(),
                                        pieces.end());
                        for (const Piece& p : pieces) besideOf_[p.widget] = anchor;
                        put = true;
                    }
            if (put)
                progress = true;
            else
                left.push_back(c);
        }
        pending = std::move(left);
    }
    for (const Control* c : pending) {
        QWidget* w = widgetOf_(*c);
        b.lines.push_back({nullptr, {}, Sort::Boxes, {{w, sizeOf(*c, *w), nullptr}}});
    }
    // A label beside its boxes in the room this flow leaves it, one on its own line in the most.
    for (Line& l : b.lines)
        if (l.label) {
            const int most = l.pieces.empty() ? kMaxLabel : labelRoom_;
            l.labelSize = labelSize(*l.label, most);
            l.wrapped = labelWraps(*l.label, most);
        }
    // In one column, a line of boxes that does not fit beside the column of labels has its label
    // above it, in the column's width, and starts at the column's left (so does one without a
    // label); the column of labels is then that of the other lines.
    for (bool again = single_; again;) {
        again = false;
        int labels = 0;
        for (const Line& l : b.lines)
            if (l.label && !l.pieces.empty() && !l.above) labels = std::max(labels, l.labelSize.width());
        for (Line& l : b.lines) {
            if (l.pieces.empty() || l.above || (!l.label && l.sort == Sort::Alone)) continue;
            int pieces = -kGap;
            for (const Piece& p : l.pieces) pieces += (p.frame ? 0 : p.size.width()) + kGap;
            if (labels + kGap + pieces <= room) continue;
            l.above = true;
            if (!l.label) continue;
            again = true;  // the column of labels may be narrower now
            l.labelSize = labelSize(*l.label, room);
            l.wrapped = labelWraps(*l.label, room);
        }
    }
    return blocks_[container] = std::move(b);
}

Flow::Buttons Flow::buttons(const Block& b) const {
    Buttons r;
    int x = 0, y = 0;
    for (const Piece& p : b.buttons) {
        if (single_ && x > 0 && x + p.size.width() > b.room) {
            x = 0;
            y += b.buttonHeight + kGap;
        }
        r.at.emplace_back(x, y);
        x += p.size.width() + kGap;
        r.size = r.size.expandedTo(QSize(x - kGap, y + b.buttonHeight));
    }
    return r;
}

QSize Flow::frameSize(const Frame* frame, int limit) {
    const auto key = std::make_pair(frame, limit);
    if (auto it = frameSizes_.find(key); it != frameSizes_.end()) return it->second;
    QWidget* w = widgetOf_(*frame);
    if (whole(frame)) return frameSizes_[key] = w->size();
    const QSize inner = pack(frame, limit, 0, false);
    const int title = frameTitle(*w);
    const QSize size(
        std::max(inner.width(), w->fontMetrics().horizontalAdvance(static_cast<QGroupBox*>(w)->title()) + 24),
        std::max(inner.height(), title + 2 * kMargin));
    return frameSizes_[key] = size;
}

int Flow::height(const Line& l, int limit) {
    int h = 0;
    for (const Piece& p : l.pieces)
        h = std::max(h, p.frame ? frameSize(p.frame, limit).height() : p.size.height());
    return l.above && l.label ? l.labelSize.height() + kGap + h : std::max(h, l.labelSize.height());
}

int Flow::width(const Line& l, int labelWidth, int limit) {
    if (l.pieces.empty()) return l.labelSize.width();
    int x = (l.sort == Sort::Alone && !l.label) || l.above ? 0 : (labelWidth > 0 ? labelWidth + kGap : 0);
    for (const Piece& p : l.pieces)
        x += (p.frame ? frameSize(p.frame, limit).width() : p.size.width()) + kGap;
    return l.above ? std::max(x - kGap, l.labelSize.width()) : x - kGap;
}

void Flow::placeLine(const Line& l, QPoint at, int labelWidth, int limit) {
    if (l.above) {
        // The label on a line of its own, the pieces on the next one, from the column's left.
        QPoint pieces = at;
        if (auto* label = static_cast<QLabel*>(l.label)) {
            if (label->wordWrap() != l.wrapped) label->setWordWrap(l.wrapped);
            label->setGeometry(QRect(at, l.labelSize));
            pieces.ry() += l.labelSize.height() + kGap;
        }
        Line row = l;
        row.label = nullptr;
        row.labelSize = {};
        row.above = false;
        row.sort = Sort::Alone;
        placeLine(row, pieces, 0, limit);
        return;
    }
    const int h = height(l, limit);
    if (l.label) {
        if (auto* label = static_cast<QLabel*>(l.label); label->wordWrap() != l.wrapped)
            label->setWordWrap(l.wrapped);
        const int lw = l.pieces.empty() ? l.labelSize.width() : labelWidth;
        l.label->setGeometry(at.x(), at.y() + (h - l.labelSize.height()) / 2, lw, l.labelSize.height());
    }
    if (l.pieces.empty()) return;
    int x = at.x() + (l.sort == Sort::Alone && !l.label ? 0 : (labelWidth > 0 ? labelWidth + kGap : 0));
    for (const Piece& p : l.pieces) {
        const QSize size = p.frame ? frameSize(p.frame, limit) : p.size;
        if (auto* label = qobject_cast<QLabel*>(p.widget); label && label->wordWrap() != p.wrapped)
            label->setWordWrap(p.wrapped);
        p.widget->setGeometry(x, at.y() + (h - size.height()) / 2, size.width(), size.height());
        if (p.frame && !whole(p.frame)) pack(p.frame, limit, 0, true);
        x += size.width() + kGap;
    }
}

std::size_t Flow::heldBack(const Block& b, std::size_t first, std::size_t end, int room) {
    if (end >= b.lines.size()) return end;
    auto heading = [&](std::size_t k) { return b.lines[k].label && b.lines[k].pieces.empty(); };
    std::size_t h = end;
    while (h > first + 1 && !heading(h - 1)) --h;
    if (h <= first + 1) return end;
    const std::size_t start = h - 1;
    if (start + 1 == end) return start;  // a heading never ends a column
    std::size_t stop = end;
    while (stop < b.lines.size() && !heading(stop)) ++stop;
    int group = -kGap;  // the group's height
    for (std::size_t k = start; k < stop; ++k) group += height(b.lines[k], room) + kGap;
    return group <= room ? start : end;
}

QSize Flow::pack(const Frame* container, int limit, int bottom, bool apply) {
    const Block& b = block(container);
    const int top = (container ? frameTitle(*widgetOf_(*container)) : 0) + kMargin;
    // The form's buttons in a bar of their own take no room here.
    const bool buttonsHere = !(bar_ && !container) && !b.buttons.empty();
    const Buttons row = buttons(b);
    const int buttonRow = buttonsHere ? row.size.height() + kGap : 0;
    const int lineLimit = (bottom > 0 ? bottom - kMargin : limit) - buttonRow;
    // A frame's contents break into columns no lower than the frame may reach.
    const int innerLimit = lineLimit - top;

    int x = kMargin, right = kMargin, lowest = top;
    std::size_t i = 0;
    while (i < b.lines.size()) {
        // The lines this column would take up to line `end` without the placed controls: their
        // labels' width.
        int labelWidth = 0;
        auto labels = [&](std::size_t end) {
            labelWidth = 0;
            int y0 = top;
            for (std::size_t j = i; j < end; ++j) {
                const int h = height(b.lines[j], innerLimit);
                if (y0 + h > lineLimit && j > i) break;
                if (b.lines[j].label && !b.lines[j].pieces.empty() && !b.lines[j].above)
                    labelWidth = std::max(labelWidth, b.lines[j].labelSize.width());
                y0 += h + kGap;
            }
        };
        // Places the column's lines from line i on, before line `end`; a list gets `stretch` more
        // height and the column's width. Returns where the column ends.
        struct Column {
            std::size_t end;
            int bottom, width;
        };
        auto column = [&](bool place, int stretch, int listWidth, std::size_t end) {
            int y = top, columnWidth = 0;
            std::size_t k = i;
            bool stretched = false;
            for (; k < end; ++k) {
                const Line& l = b.lines[k];
                int h = height(l, innerLimit), w = width(l, labelWidth, innerLimit);
                const bool list = !stretched && l.pieces.size() == 1 && l.pieces[0].stretches;
                if (list) {
                    stretched = true;
                    h += stretch;
                    w = std::max(w, listWidth);
                }
                for (bool moved = true; moved;) {  // below whatever the window placed there
                    moved = false;
                    for (const QRect& r : b.placed)
                        if (r.intersects(QRect(x, y, w, h))) {
                            y = r.bottom() + 1 + kGap;
                            moved = true;
                        }
                }
                if (y + h > lineLimit && k > i) break;
                if (place && list)
                    l.pieces[0].widget->setGeometry(x, y, w, h);
                else if (place)
                    placeLine(l, {x, y}, labelWidth, innerLimit);
                columnWidth = std::max(columnWidth, w);
                y += h + kGap;
            }
            return Column{k, y - kGap, columnWidth};
        };
        std::size_t end = b.lines.size();
        labels(end);
        Column c = column(false, 0, 0, end);
        if (const std::size_t h = heldBack(b, i, c.end, lineLimit - top); h < c.end) {
            end = h;
            labels(end);
            c = column(false, 0, 0, end);
        }
        if (apply) {
            // A list in the form takes the room its column leaves below it, and the column's width.
            const int spare = bottom > 0 ? std::max(0, lineLimit - c.bottom) : 0;
            c = column(true, spare, c.width, end);
        }
        const int columnWidth = c.width;
        lowest = std::max(lowest, c.bottom);
        const std::size_t k = c.end;
        right = std::max(right, x + columnWidth);
        x += columnWidth + kColumnGap;
        i = k;
    }

    if (!buttonsHere) return {right + kMargin, lowest + kMargin};
    const int buttonY =
        bottom > 0 ? bottom - kMargin - row.size.height() : (b.lines.empty() ? top : lowest + kGap);
    for (std::size_t k = 0; apply && k < b.buttons.size(); ++k)
        b.buttons[k].widget->setGeometry(QRect(QPoint(kMargin, buttonY) + row.at[k], b.buttons[k].size));
    right = std::max(right, kMargin + row.size.width());
    const int used = std::max(lowest + kGap, buttonY) + row.size.height();
    return {right + kMargin, used + kMargin};
}

// The controls a window placed itself keep their arrangement, but one too narrow for its text at
// this screen's fonts (a box for its maximum length, a label that cannot wrap in its height, a
// caption) is widened, and whatever stands to its right on the same row moves right with its
// column, so that columns stay aligned: the distinct left edges the window gave a container's
// controls are its columns, and a column moves as far as what its rows push it, so that a wider
// control moves only what stands beside it (the band across the top of a page leaves the grid
// below it where it was). A frame's contents are spread first, and
// the frame grows to hold them; a shape grows to hold what stood on it. Returns the width the
// container's placed controls now need (0: none placed).
class Spread {
public:
    // clientHeight: the height of the client area, which a label of the form grows no lower than.
    Spread(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf, int clientHeight)
        : form_(form), widgetOf_(widgetOf), clientHeight_(clientHeight) {}
    int container(const Frame* frame);

private:
    static constexpr int kGap = 4;
    struct Item {
        const Control* c;
        QWidget* w;
        QRect r;  // where the window placed it
        int need;
        int column;  // the left edge the window gave it, which names its column
    };
    // The width control c needs for its text, at least its own.
    int need(const Control& c, QWidget& w);
    void settle(std::vector<Item>& items);
    void deepen(std::vector<Item>& items, int room);
    static bool clear(const Item& it, const QRect& r, const std::vector<Item>& items, int room);
    // Whether the controls a frame holds leave the band of its own rectangle free (frame
    // coordinates); a frame that holds none, an image and a shape always do.
    bool leavesFree(const Control& c, const QRect& band) const;
    void moveContents(const Control& frame, QPoint by);
    const Form& form_;
    const std::function<QWidget*(const Control&)>& widgetOf_;
    int clientHeight_;
    // How much wider than itself a frame must be for its contents (a sliver cut off its edge
    // takes as much off its contents' need).
    std::map<const Frame*, int> frameNeeds_;
};

int Spread::need(const Control& c, QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    switch (c.kind()) {
        case Kind::TextBox:
            return std::max(w.width(), lineEditWidth(w, textRoom(static_cast<const TextBox&>(c),
                                                                 static_cast<QLineEdit&>(w))));
        case Kind::Label: {
            auto& l = static_cast<QLabel&>(w);
            const int line = fm.horizontalAdvance(l.text()) + 2 * l.margin() + 2;
            if (line <= w.width()) return w.width();
            l.setWordWrap(true);  // over further lines, where its height holds them (see deepen)
            if (wraps(l, w.width()) && l.heightForWidth(w.width()) <= w.height()) return w.width();
            l.setWordWrap(false);
            return line;
        }
        case Kind::CommandButton:
            if (static_cast<const CommandButton&>(c).caption().empty()) return w.width();
            return std::max(w.width(), w.sizeHint().width());
        case Kind::CheckBox:
            return std::max(w.width(), w.sizeHint().width());
        case Kind::ComboBox:
            return std::max(w.width(),
                            comboWidth(static_cast<const ComboBox&>(c), static_cast<QComboBox&>(w)));
        case Kind::Frame:
            return w.width() + std::max(0, frameNeeds_[static_cast<const Frame*>(&c)]);
        default:
            return w.width();
    }
}

bool Spread::leavesFree(const Control& c, const QRect& band) const {
    if (c.kind() == Kind::Image || c.kind() == Kind::Shape) return true;
    if (c.kind() != Kind::Frame) return false;
    for (const auto& o : form_.controls())
        if (o->container() == &c && o->kind() != Kind::Menu)
            if (const QWidget* w = widgetOf_(*o); w && w->geometry().intersects(band)) return false;
    return true;
}

void Spread::moveContents(const Control& frame, QPoint by) {
    for (const auto& o : form_.controls())
        if (o->container() == &frame && o->kind() != Kind::Menu)
            if (QWidget* w = widgetOf_(*o)) w->move(w->pos() + by);
}

// Controls a window sets edge to edge often overlap by a sliver: a frame's top drawn under the
// bottom of the one above (its border runs lower, below half a caption), a pixel of rounding
// between two columns of frames. The sliver goes to one of the two where what it holds leaves it
// free: the upper (left) one loses its bottom (right) edge, else the lower (right) one its top
// (left) edge, its contents moving with that edge so that they stay where the window put them.
// Real overlaps (a control over another, more than a sliver) are left as they are. A decoration
// (shape, image) that starts before its container's edge shows only what lies inside, as it would
// on Windows.
void Spread::settle(std::vector<Item>& items) {
    constexpr int kSliver = 16;  // pixels
    auto trimmable = [](const Item& it) {
        const Kind k = it.c->kind();
        return k == Kind::Frame || k == Kind::Image || k == Kind::Shape;
    };
    // A label on one line whose empty end covers another control ends where its text ends.
    for (Item& a : items) {
        if (a.c->kind() != Kind::Label || !a.c->visible()) continue;
        auto& l = static_cast<QLabel&>(*a.w);
        const int line = l.fontMetrics().horizontalAdvance(l.text()) + 2 * l.margin() + 2;
        if (l.wordWrap() || line >= a.r.width()) continue;
        for (const Item& b : items)
            if (&b != &a && b.c->visible() && b.r.intersects(a.r) && !b.r.contains(a.r)) {
                a.r.setWidth(line);
                a.w->setGeometry(a.r);
                break;
            }
    }
    for (Item& it : items)
        if ((it.c->kind() == Kind::Image || it.c->kind() == Kind::Shape) &&
            (it.r.left() < 0 || it.r.top() < 0) && it.r.right() > 0 && it.r.bottom() > 0) {
            it.r.setLeft(std::max(0, it.r.left()));
            it.r.setTop(std::max(0, it.r.top()));
            it.w->setGeometry(it.r);
        }
    for (Item& a : items)
        for (Item& b : items) {
            if (&a == &b || !a.c->visible() || !b.c->visible() || !a.r.intersects(b.r) || a.r.contains(b.r) ||
                b.r.contains(a.r))
                continue;
            if (!trimmable(a) && !trimmable(b)) continue;
            const QRect o = a.r & b.r;
            const bool below = a.r.top() < b.r.top() && a.r.bottom() < b.r.bottom() &&
                               o.height() <= kSliver && 2 * o.height() < std::min(a.r.height(), b.r.height());
            const bool beside = a.r.left() < b.r.left() && a.r.right() < b.r.right() &&
                                o.width() <= kSliver && 2 * o.width() < std::min(a.r.width(), b.r.width());
            if (below && (!beside || o.height() <= o.width())) {
                const int d = o.height();
                if (leavesFree(*a.c, QRect(0, a.r.height() - d, a.r.width(), d))) {
                    a.r.setBottom(a.r.bottom() - d);
                    a.w->setGeometry(a.r);
                } else if (leavesFree(*b.c, QRect(0, 0, b.r.width(), d))) {
                    b.r.setTop(b.r.top() + d);
                    b.w->setGeometry(b.r);
                    moveContents(*b.c, {0, -d});
                }
            } else if (beside) {
                const int d = o.width();
                if (leavesFree(*a.c, QRect(a.r.width() - d, 0, d, a.r.height()))) {
                    a.r.setRight(a.r.right() - d);
                    a.w->setGeometry(a.r);
                } else if (leavesFree(*b.c, QRect(0, 0, d, b.r.height()))) {
                    b.r.setLeft(b.r.left() + d);
                    b.w->setGeometry(b.r);
                    moveContents(*b.c, {-d, 0});
                }
            }
        }
}

// Whether a control may take rectangle r in its container (room: the container's height): it
// covers nothing else there but a backdrop wholly under it.
bool Spread::clear(const Item& it, const QRect& r, const std::vector<Item>& items, int room) {
    if (r.top() < 0 || r.bottom() >= room) return false;
    for (const Item& o : items)
        if (&o != &it && o.c->visible() && o.r.intersects(r) &&
            !((o.c->kind() == Kind::Shape || o.c->kind() == Kind::Image) && o.r.contains(r)))
            return false;
    return true;
}

// Controls too low for their text grow in height where nothing stands in the way: a label that
// wraps, too narrow for its text on one line, runs over further lines, growing downward (one that
// cannot is widened instead, see need); a button with a caption grows about its middle to the
// height its caption needs.
void Spread::deepen(std::vector<Item>& items, int room) {
    for (Item& it : items) {
        QRect grown = it.r;
        if (it.c->kind() == Kind::CommandButton &&
            !static_cast<const CommandButton&>(*it.c).caption().empty()) {
            const int d = it.w->sizeHint().height() - it.r.height();
            if (d <= 0) continue;
            grown.adjust(0, -(d / 2), 0, d - d / 2);
            if (clear(it, grown, items, room)) {
                it.r = grown;
                it.w->setGeometry(grown);
            }
            continue;
        }
        if (it.c->kind() != Kind::Label || !static_cast<const Label&>(*it.c).wordWrap()) continue;
        auto& l = static_cast<QLabel&>(*it.w);
        if (l.fontMetrics().horizontalAdvance(l.text()) + 2 * l.margin() + 2 <= it.r.width()) continue;
        if (!wraps(l, it.r.width())) continue;
        const bool wrapped = l.wordWrap();
        l.setWordWrap(true);
        grown.setHeight(l.heightForWidth(it.r.width()));
        if (grown.height() > it.r.height() && clear(it, grown, items, room)) {
            it.r = grown;
            it.w->setGeometry(grown);
        } else {
            l.setWordWrap(wrapped);
        }
    }
}

int Spread::container(const Frame* frame) {
    std::vector<Item> items;
    for (const auto& c : form_.controls()) {
        if (c->container() != frame || !c->geometry().placed() || c->kind() == Kind::Menu ||
            c->kind() == Kind::StatusBar)
            continue;
        if (QWidget* w = widgetOf_(*c)) {
            if (c->kind() == Kind::Frame)
                frameNeeds_[static_cast<const Frame*>(c.get())] =
                    container(static_cast<const Frame*>(c.get())) - w->width();
            items.push_back({c.get(), w, w->geometry(), 0, w->geometry().left()});
        }
    }
    if (items.empty()) return 0;
    settle(items);
    deepen(items, frame ? widgetOf_(*frame)->height() : clientHeight_);
    for (Item& it : items) it.need = need(*it.c, *it.w);

    // Columns: the controls shown that share a left edge the window gave them, the boxes, labels
    // and frames of a grid apart from the buttons, so that a button of the top band and a box of a
    // row below that only happen to start at the same x are columns of their own. Each column
    // moves as far as what stands left of its controls on their rows pushes it, and with the
    // backdrop it stands on. A hidden control moves with the column of its left edge (or the
    // nearest one before it) but pushes nothing and takes no room.
    struct Column {
        int left;
        bool buttons;
        int shift = 0;
    };
    auto button = [](const Item& it) { return it.c->kind() == Kind::CommandButton; };
    std::vector<Column> columns;
    for (const Item& it : items)
        if (it.c->visible()) columns.push_back({it.column, button(it)});
    std::sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
        return std::pair(a.left, a.buttons) < std::pair(b.left, b.buttons);
    });
    columns.erase(std::unique(columns.begin(), columns.end(),
                              [](const Column& a, const Column& b) {
                                  return a.left == b.left && a.buttons == b.buttons;
                              }),
                  columns.end());
    constexpr std::size_t none = SIZE_MAX;
    std::vector<std::size_t> columnOf(items.size(), none);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto own = std::find_if(columns.begin(), columns.end(), [&](const Column& c) {
            return c.left == items[i].column && c.buttons == button(items[i]);
        });
        if (own != columns.end()) {
            columnOf[i] = static_cast<std::size_t>(own - columns.begin());
            continue;
        }
        // A hidden control that starts no column: the last column starting at or before it.
        for (std::size_t k = 0; k < columns.size() && columns[k].left <= items[i].column; ++k)
            columnOf[i] = k;
    }
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].c->visible()) shown.push_back(i);
    auto shiftOf = [&](std::size_t i) { return columnOf[i] == none ? 0 : columns[columnOf[i]].shift; };
    // How far a control reaches for what stands right of it: a label on one line no further than
    // its text, the empty end of its place giving room to a column pushed into it (see below).
    auto pushes = [](const Item& a) {
        if (a.c->kind() != Kind::Label) return a.need;
        const auto& l = static_cast<const QLabel&>(*a.w);
        return l.wordWrap()
                   ? a.need
                   : std::min(a.need, l.fontMetrics().horizontalAdvance(l.text()) + 2 * l.margin() + 2);
    };
    for (std::size_t j = 0; j < columns.size(); ++j) {
        for (std::size_t bi : shown) {
            if (columnOf[bi] != j) continue;
            const Item& b = items[bi];
            for (std::size_t ai : shown) {
                const Item& a = items[ai];
                if (columnOf[ai] == j) continue;
                // b stands on a backdrop (a shape or an image): it moves with it.
                if ((a.c->kind() == Kind::Shape || a.c->kind() == Kind::Image) && a.r.contains(b.r))
                    columns[j].shift = std::max(columns[j].shift, shiftOf(ai));
                // a stands wholly left of b on the same row: b keeps clear of a's new right edge.
                const bool sameRow = a.r.top() <= b.r.bottom() && b.r.top() <= a.r.bottom();
                if (!sameRow || a.r.right() >= b.r.left()) continue;
                const int gap = std::min(b.r.left() - a.r.right() - 1, kGap);
                const int aRight = a.r.left() + shiftOf(ai) + pushes(a);
                columns[j].shift = std::max(columns[j].shift, aRight + gap - b.r.left());
            }
        }
    }
    int right = 0, originalRight = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        const QRect r(it.r.left() + shiftOf(i), it.r.top(), it.need, it.r.height());
        if (r != it.r) it.w->setGeometry(r);
        if (it.c->visible()) originalRight = std::max(originalRight, it.r.right() + 1);
    }
    // A label whose empty end a column moved into now ends where its text ends.
    for (Item& a : items) {
        if (a.c->kind() != Kind::Label || !a.c->visible() || pushes(a) >= a.need) continue;
        const QRect r = a.w->geometry();
        for (const Item& b : items)
            if (&b != &a && b.c->visible() && b.w->geometry().intersects(r) && !b.w->geometry().contains(r) &&
                !r.contains(b.w->geometry())) {
                a.w->resize(pushes(a), r.height());
                break;
            }
    }
    // A control set beside another (a search button beside its box) keeps its distance to it, as
    // far as that one moved and widened, whatever the rest of its column does.
    for (Item& b : items) {
        const auto a =
            std::find_if(items.begin(), items.end(), [&](const Item& o) { return o.c == b.c->beside(); });
        if (a == items.end()) continue;
        const int gap = std::max(0, b.r.left() - a->r.right() - 1);
        b.w->move(a->w->geometry().right() + 1 + gap, b.w->y());
    }
    // A shape grows to hold whatever stood on it.
    for (Item& s : items) {
        if (s.c->kind() != Kind::Shape) continue;
        QRect r = s.w->geometry();
        for (const Item& o : items)
            if (&o != &s && o.c->visible() && s.r.contains(o.r)) r |= o.w->geometry();
        s.w->setGeometry(r);
    }
    for (const Item& it : items)
        if (it.c->visible()) right = std::max(right, it.w->geometry().right() + 1);
    // The margin a frame left on the right of its contents stays.
    const int margin = frame ? std::max(0, widgetOf_(*frame)->width() - originalRight) : 0;
    return right + margin;
}

std::vector<int> Flow::labelRooms(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf,
                                  Labels& labels, bool single) {
    constexpr int step = 8;
    int widest = 0, word = 0;
    for (const auto& c : form.controls())
        if (const Label* own = labelOf(*c);
            own && c->visible() && own->visible() && (single || !own->geometry().placed()))
            if (auto* l = static_cast<QLabel*>(widgetOf(*own))) {
                widest = std::max(widest, labels.line(*l).width());
                word = std::max(word, labels.widestWord(*l));
            }
    std::vector<int> rooms;
    const int most = std::min(widest, static_cast<int>(kMaxLabel));
    for (int room = most - step; room > word; room -= step) rooms.push_back(room);
    if (word < most) rooms.push_back(word);
    return rooms;
}

// A window the toolkit spreads where its texts need it may still leave wide gaps between its
// columns (a label's place wider than its caption, a box's column wider than the box). On a
// screen too narrow for it, a grid whose columns carry headings (a label the window placed over
// the first box of its column) closes those gaps rather than go into one column, which would part
// each heading from its column: each column moves left as far as what stands left of it on its
// rows allows, a label reaching no further than its caption, and a backdrop (a shape, or a band)
// narrows to what stands on it. Only the controls of the client area itself move; a frame moves
// whole. Returns how far the controls reach now, and keeps their places before in `before`, to be
// put back where the grid still does not fit.
class Squeeze {
public:
    Squeeze(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf)
        : form_(form), widgetOf_(widgetOf) {}
    // Whether the window's own arrangement is such a grid.
    bool headedGrid() const;
    QSize apply();
    void undo() {
        for (const auto& [w, r] : before_) w->setGeometry(r);
    }

private:
    std::vector<std::pair<const Control*, QWidget*>> items() const {
        std::vector<std::pair<const Control*, QWidget*>> r;
        for (const auto& c : form_.controls())
            if (!c->container() && c->visible() && c->geometry().placed() && c->kind() != Kind::Menu &&
                c->kind() != Kind::StatusBar)
                if (QWidget* w = widgetOf_(*c)) r.emplace_back(c.get(), w);
        return r;
    }
    const Form& form_;
    const std::function<QWidget*(const Control&)>& widgetOf_;
    std::vector<std::pair<QWidget*, QRect>> before_;
};

bool Squeeze::headedGrid() const {
    std::set<const Control*> owned;
    for (const auto& c : form_.controls())
        if (const Label* l = labelOf(*c)) owned.insert(l);
    const auto all = items();
    for (const auto& [l, lw] : all) {
        if (l->kind() != Kind::Label || owned.count(l)) continue;
        const QRect h = lw->geometry();
        for (const auto& [b, bw] : all) {
            const Kind k = b->kind();
            if (k != Kind::TextBox && k != Kind::ComboBox && k != Kind::CheckBox) continue;
            const QRect r = bw->geometry();
            if (r.top() >= h.center().y() && r.top() - h.bottom() <= 2 * h.height() &&
                std::abs(r.left() - h.left()) <= 8)
                return true;
        }
    }
    return false;
}

QSize Squeeze::apply() {
    struct Item {
        const Control* c;
        QWidget* w;
        QRect r;    // as the spread left it
        int reach;  // how far right of its left edge it needs
    };
    std::vector<Item> all;
    for (const auto& [c, w] : items()) {
        int reach = w->width();
        if (c->kind() == Kind::Label)
            if (auto* l = static_cast<QLabel*>(w); !l->wordWrap())
                reach = std::min(reach, l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 2);
        all.push_back({c, w, w->geometry(), reach});
        before_.emplace_back(w, w->geometry());
    }
    auto backdrop = [](const Item& it) { return it.c->kind() == Kind::Shape || it.c->kind() == Kind::Image; };
    // The columns: the distinct left edges of what does not merely stand under the others.
    std::vector<int> lefts;
    for (const Item& it : all)
        if (!backdrop(it)) lefts.push_back(it.r.left());
    std::sort(lefts.begin(), lefts.end());
    lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
    std::map<int, int> moved;  // a column's left edge -> its new one
    int previous = 0;          // how far the column before moved
    for (const int left : lefts) {
        std::optional<int> at;
        for (const Item& b : all) {
            if (backdrop(b) || b.r.left() != left) continue;
            // What stands on a backdrop keeps its room from the backdrop's edge.
            const Item* under = nullptr;
            for (const Item& o : all)
                if (backdrop(o) && o.r.contains(b.r) && !under) under = &o;
            for (const Item& a : all) {
                if (backdrop(a) || a.r.right() >= b.r.left()) continue;
                if (a.r.top() > b.r.bottom() || b.r.top() > a.r.bottom()) continue;  // not on its row
                const bool apart = under && !under->r.contains(a.r);
                const int edge = apart ? b.r.left() - under->r.left() : 0;
                const int gap = std::min((apart ? under->r.left() : b.r.left()) - a.r.right() - 1, kGap);
                const int need = moved.at(a.r.left()) + a.reach + gap + edge;
                at = std::max(at.value_or(need), need);
            }
        }
        const int to = std::min(left, at ? *at : left + previous);
        moved[left] = to;
        previous = to - left;
    }
    QSize reach;
    for (Item& it : all) {
        if (backdrop(it)) continue;
        QRect r = it.r;
        r.moveLeft(moved.at(it.r.left()));
        if (it.c->kind() == Kind::Label && it.reach < r.width()) r.setWidth(it.reach);
        it.w->setGeometry(r);
        reach = reach.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
    // A backdrop keeps its margins around what stands on it.
    for (Item& s : all) {
        if (!backdrop(s)) continue;
        QRect was, now;
        for (const Item& o : all)
            if (!backdrop(o) && s.r.contains(o.r)) {
                was |= o.r;
                now |= o.w->geometry();
            }
        QRect r = s.r;
        if (!was.isNull())
            r = QRect(QPoint(now.left() - (was.left() - s.r.left()), s.r.top()),
                      QPoint(now.right() + (s.r.right() - was.right()), s.r.bottom()));
        else
            r.moveLeft(std::min(r.left(), reach.width()));
        if (s.c->kind() == Kind::Image) r.setSize(s.r.size());
        s.w->setGeometry(r);
        reach = reach.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
    return reach;
}

}  // namespace

Fit layOut(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf, QSize client,
           QSize most) {
    // The combo boxes are free while the layout runs and held at the sizes it gives them after.
    const auto holdCombos = [&form, &widgetOf](bool hold) {
        for (const auto& c : form.controls())
            if (QWidget* w = c->kind() == Kind::ComboBox ? widgetOf(*c) : nullptr) holdCombo(*w, hold);
    };
    holdCombos(false);
    const QSize own = client;  // the form's own size
    // What the window placed itself first: the margin it left on the right stays, and a band (a
    // shape or frame reaching the right edge) still reaches it when the window grows.
    QSize placed;  // how far the controls the window placed reach
    {
        Spread spread(form, widgetOf, client.height());
        int original = 0;
        std::vector<QWidget*> bands;
        for (const auto& c : form.controls())
            if (!c->container() && c->visible() && c->geometry().placed() && c->kind() != Kind::Menu &&
                c->kind() != Kind::StatusBar)
                if (QWidget* w = widgetOf(*c)) {
                    original = std::max(original, w->geometry().right() + 1);
                    if ((c->kind() == Kind::Shape || c->kind() == Kind::Frame) &&
                        w->geometry().right() + 1 >= client.width())
                        bands.push_back(w);
                }
        if (const int right = spread.container(nullptr); right > 0)
            client.setWidth(std::max(client.width(), right + std::max(0, client.width() - original)));
        for (QWidget* w : bands)
            if (w->geometry().right() + 1 < client.width()) w->resize(client.width() - w->x(), w->height());
        for (const auto& c : form.controls())
            if (!c->container() && c->visible() && c->geometry().placed() && c->kind() != Kind::Menu &&
                c->kind() != Kind::StatusBar)
                if (const QWidget* w = widgetOf(*c))
                    placed = placed.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
    }
    auto holds = [](QSize need, QSize room) {
        return need.width() <= room.width() && need.height() <= room.height();
    };
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    Flow::Labels labels;  // after the spread, which may set a placed label wrapping
    // What the window placed itself does not fit the screen: every control goes in one column, as
    // wide as the screen leaves beside a scroll bar (the labels wrapping narrower where a line is
    // wider than that), which scrolls down where it is higher than the screen.
    // A headed grid too wide for the screen closes its gaps, where that makes it fit.
    if (placed.width() > most.width() - bar) {
        Squeeze squeeze(form, widgetOf);
        if (squeeze.headedGrid()) {
            const QSize narrower = squeeze.apply();
            if (narrower.width() <= most.width() - bar) {
                // The margin on the right, as a flow leaves it.
                client.setWidth(std::max(std::min(own.width(), most.width()), narrower.width() + kMargin));
                placed = narrower;
            } else {
                squeeze.undo();
            }
        }
    }
    if (!holds(placed, most)) {
        const int width = most.width() - bar;
        // The wrapping the spread gave the labels the window placed, which the flows' measures undo.
        std::vector<std::pair<QLabel*, bool>> wrapping;
        for (const auto& c : form.controls())
            if (auto* l = c->kind() == Kind::Label ? static_cast<QLabel*>(widgetOf(*c)) : nullptr)
                wrapping.emplace_back(l, l->wordWrap());
        std::vector<int> rooms = Flow::labelRooms(form, widgetOf, labels, true);
        rooms.insert(rooms.begin(), Flow::kMaxLabel);
        std::optional<Flow> single;
        QSize need;
        for (const int room : rooms) {
            single.emplace(form, widgetOf, labels, width, room, true);
            if ((need = single->column(false)).width() <= width) break;
        }
        Fit fit;
        if (need.height() > most.height() && placed.width() <= width) {
            // Only too high, where one column too would scroll: the window keeps its own
            // arrangement and scrolls down over it, its button row in the bar below.
            for (const auto& [l, wraps] : wrapping)
                if (l->wordWrap() != wraps) l->setWordWrap(wraps);
            fit.bar = single->useBar();
            fit.client = QSize(std::min(most.width(), std::max(own.width(), placed.width()) + bar),
                               most.height() - fit.bar);
            fit.content = QSize(fit.client.width() - bar, std::max(own.height(), placed.height()));
            fit.barButtons = single->placeBar();
            holdCombos(true);
            return fit;
        }
        fit.client = own.boundedTo(most).expandedTo(QSize(std::min(most.width(), need.width()), 0));
        if (need.height() <= most.height()) {
            fit.client.setHeight(std::max(fit.client.height(), need.height()));
            fit.content = fit.client.expandedTo(need);
            single->pack(fit.content.height(), true);
        } else {
            fit.bar = single->useBar();
            fit.client = QSize(std::min(most.width(), std::max(fit.client.width(), need.width() + bar)),
                               most.height() - fit.bar);
            fit.content = single->column(false).expandedTo(QSize(fit.client.width() - bar, 0));
            single->column(true);
            fit.barButtons = single->placeBar();
        }
        single->hideShapes();
        holdCombos(true);
        return fit;
    }
    // What the toolkit lays out flows within the screen's width: a form wider than the screen
    // gives up its width beyond it, which would only scroll sideways (what the window placed
    // itself fits that width).
    client.setWidth(std::min(client.width(), most.width()));
    Flow flow(form, widgetOf, labels, client.width());
    // A form larger than the screen whose controls all fit in the screen's room takes that room
    // (a list shortens) rather than scroll.
    if (const QSize room = client.boundedTo(most);
        room != client && holds(placed, room) && holds(flow.pack(room.height(), false), room))
        client = room;
    Fit fit{client, client, 0, {}};
    // The flow that lays the controls out: this one, or one whose labels wrap narrower.
    std::optional<Flow> narrower;
    Flow* used = &flow;
    if (const QSize need = flow.pack(client.height(), false); !holds(need, client)) {
        // The window grows: of the heights up to the screen's, the one at which the controls
        // fit in the least area; failing all, the labels beside the boxes wrap over further
        // lines, as few as the screen wants, the widest first; failing that too, it scrolls.
        constexpr int step = 8;
        auto grown = [&](Flow& f) {
            std::optional<QSize> best;
            for (int h = client.height(); h <= most.height(); h += step) {
                const QSize n = f.pack(h, false);
                if (n.height() > h || n.width() > most.width()) continue;
                const QSize s(std::max(client.width(), n.width()), h);
                if (!best || s.width() * s.height() < best->width() * best->height()) best = s;
            }
            return best;
        };
        std::optional<QSize> best = grown(flow);
        std::vector<int> rooms;  // the narrower rooms for the labels, once measured
        if (!best) {
            rooms = Flow::labelRooms(form, widgetOf, labels);
            for (const int room : rooms) {
                narrower.emplace(form, widgetOf, labels, client.width(), room);
                if ((best = grown(*narrower))) break;
            }
            if (best) used = &*narrower;
        }
        if (best) {
            fit.client = fit.content = *best;
        } else {
            // The least height at which the controls are no wider than the screen: the window
            // takes the screen's height and scrolls down over the rest.
            // The labels wrap narrower where that is what keeps the lines within the screen.
            const int width = most.width() - bar;
            int h = most.height();
            QSize n;
            auto least = [&](Flow& f) {
                h = most.height();
                n = f.pack(h, false);
                while (!holds(n, {width, h}) && h < 8 * most.height()) n = f.pack(h += step, false);
                return holds(n, {width, h});
            };
            if (!least(flow))
                for (const int room : rooms) {
                    narrower.emplace(form, widgetOf, labels, client.width(), room);
                    used = &*narrower;
                    if (least(*narrower)) break;
                }
            fit.content = QSize(std::max(std::min(client.width(), most.width()) - bar, n.width()),
                                std::max(h, n.height()));
            fit.client = QSize(std::min(most.width(), fit.content.width() + bar), most.height());
        }
    }
    // A form's own size may be larger than the screen: the client area scrolls, with room for the
    // scroll bar where the screen has it.
    if (!holds(fit.client, most)) {
        fit.client = fit.client.boundedTo(most);
        if (fit.content.height() > fit.client.height())
            fit.client.setWidth(std::min(most.width(), fit.content.width() + bar));
        if (fit.content.width() > fit.client.width())
            fit.client.setHeight(std::min(most.height(), fit.content.height() + bar));
    }
    if (fit.content.height() > fit.client.height() && (fit.bar = used->useBar()) > 0) {
        // It scrolls down: the buttons go to their bar, in view, and the lines take their room.
        fit.client.setHeight(std::max(1, fit.client.height() - fit.bar));
        fit.content.setHeight(
            std::max(fit.content.height(), used->pack(fit.content.height(), false).height()));
        fit.barButtons = used->placeBar();
    }
    used->pack(fit.content.height(), true);
    holdCombos(true);
    return fit;
}

}  // namespace ui::qt::detail
