/*
 * Turns a form's controls into widget positions in two stages. block() sorts the controls of one
 * container into lines and a button row and keeps the result; pack() then runs those lines down
 * columns, first to measure and, when asked to apply, again to call setGeometry. A frame inside a
 * line is measured by frameSize(), which packs the frame's own block, so the two stages recurse
 * through nested frames. Blocks, frame sizes and the verdicts of whole() are cached for the life
 * of the flow, and useBar() drops them because it changes what counts as the button row. It
 * therefore has to come before any placing, and placeBar() after it.
 */
#include "ui/qt/flow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/qt/widgets.h"

namespace ui::qt::detail {

// The call to of() comes first because it takes the label's one-line size with wrapping off. A
// height found in the cache returns without touching the label, so the wrapping a label happens to
// have says nothing of the size chosen for it; placeLine sets it again from the line's flag.
int Flow::Labels::height(QLabel& l, int width) {
    Measure& m = of(l);
    if (auto it = m.heights.find(width); it != m.heights.end()) return it->second;
    if (!l.wordWrap()) l.setWordWrap(true);
    return m.heights[width] = l.heightForWidth(width);
}

Flow::Labels::Measure& Flow::Labels::of(QLabel& l) {
    if (auto it = measures_.find(&l); it != measures_.end()) return it->second;
    // Measured on one line, whatever wrapping an earlier layout of the window left it: a wrapped
    // label's own size is a guess of Qt's, narrower than the room it has.
    if (l.wordWrap()) l.setWordWrap(false);
    return measures_[&l] = {l.sizeHint(), detail::widestWord(l), {}};
}

// ownedLabels_ takes the label of every control, hidden ones too, so that sortControls gives none
// of them a line of its own as a heading.
Flow::Flow(const Form& form, const WidgetOf& widgetOf, Labels& labels, int width, int labelRoom, bool single,
           std::set<const Control*> loose)
    : form_(form),
      widgetOf_(widgetOf),
      labels_(labels),
      width_(width),
      labelRoom_(labelRoom),
      single_(single),
      loose_(std::move(loose)) {
    for (const auto& c : form.controls())
        if (const Label* l = labelOf(*c)) ownedLabels_.insert(l);
}

// The cached blocks were sorted with the buttons inside the page, so they go. whole_ goes too, and
// its next verdict reads the frame's width as it is then: call this before the flow has placed
// anything. Rebuilding the form's block here also fills emptied_, through addToButtons.
int Flow::useBar() {
    bar_ = true;
    blocks_.clear();
    frameSizes_.clear();
    besideOf_.clear();
    whole_.clear();
    const Block& b = block(nullptr);
    return b.buttons.empty() ? 0 : buttons(b).size.height() + 2 * kGap;
}

// Relies on the block that useBar built: the positions from buttons() start at 0,0 and are moved
// in by a margin from the left and a gap from the top, which matches the gap above and below
// counted in the bar's height.
std::vector<QWidget*> Flow::placeBar() {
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

void Flow::hideShapes() {
    for (const auto& c : form_.controls())
        if (c->kind() == Kind::Shape && !withinWhole(*c))
            if (QWidget* w = widgetOf_(*c)) w->setGeometry(0, 0, 0, 0);
}

bool Flow::flowsAny() {
    return !block(nullptr).lines.empty();
}

// The verdict is kept because placing a frame changes the very width it is judged by. placeLine
// sets a frame's geometry and asks again right after; judged afresh, a frame just made narrower
// could pass as whole and its contents would be left unpacked.
bool Flow::whole(const Frame* f) {
    if (!single_ || !f || !f->geometry().placed() || emptied_.count(f)) return false;
    if (auto it = whole_.find(f); it != whole_.end()) return it->second;
    return whole_[f] = widgetOf_(*f)->width() <= roomIn(f->container());
}

// The form itself gives the width less two margins, a frame directly on it less four, a frame
// within that one less six.
int Flow::roomIn(const Frame* container) const {
    int room = width_ - 2 * kMargin;
    for (const Frame* f = container; f; f = f->container()) room -= 2 * kMargin;
    return room;
}

bool Flow::withinWhole(const Control& c) {
    for (const Frame* f = c.container(); f; f = f->container())
        if (whole(f)) return true;
    return false;
}

// A frame with no visible button is none, even when it is empty, and one visible box, label or
// nested frame in it is enough to rule it out. Hidden controls and menus do not count.
bool Flow::buttonFrame(const Control& c) const {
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

int Flow::frameTitle(const QWidget& frame) {
    return frame.fontMetrics().height() + 6;
}

// The room is first raised to the widest word, so that no word is cut. With a room of 100, a
// widest word of 120 and a line of 300, the label is 120 wide and as high as its text wrapped at
// 120; a line of 110 would stay on one line. The widget has to be a QLabel, as the cast is
// unchecked.
QSize Flow::labelSize(QWidget& label, int room) const {
    auto& l = static_cast<QLabel&>(label);
    const QSize line = labels_.line(l);
    room = std::max(room, labels_.widestWord(l));
    if (line.width() <= room) return line;
    return {room, labels_.height(l, room)};
}

// Makes the same comparison as labelSize, which must stay so: the size and the wrapping flag of a
// label are worked out apart and have to agree when it is placed.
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
            // Eight text lines high whatever the list holds. A widest item of 300 pixels gives a
            // width of 340; an empty list gets 160, and very long items stop at 720.
            return {std::clamp(widest + 40, 160, 720), fm.lineSpacing() * 8 + 6};
        }
        case Kind::Label:
            return labelSize(w);  // placed by placeLine as a label piece (see labelPiece)
        case Kind::CommandButton: {
            const auto& b = static_cast<const CommandButton&>(c);
            // A button without a caption is at least as wide as it is high, so a picture button
            // does not shrink to a sliver.
            if (b.caption().empty()) return {std::max(hint.width(), hint.height()), hint.height()};
            return {std::max(hint.width(), kButtonWidth), hint.height()};
        }
        case Kind::Shape:
            return {60, 20};
        case Kind::Image: {
            // As large as its picture; an image without one takes no room.
            const QPixmap pixmap = static_cast<QLabel&>(w).pixmap();
            // The pixmap's size is in device pixels and the layout's in logical ones: a picture of
            // 64 by 64 at a ratio of 2 takes 32 by 32.
            return pixmap.isNull() ? QSize() : pixmap.size() / pixmap.devicePixelRatio();
        }
        default:
            return hint;
    }
}

// Callers hold the returned reference while the blocks of nested frames are added; that works
// because inserting into a std::map leaves references to its other entries valid. Clearing blocks_
// ends them.
const Flow::Block& Flow::block(const Frame* container) {
    if (auto it = blocks_.find(container); it != blocks_.end()) return it->second;
    Block b;
    // An empty block means pack() finds nothing to move inside a whole frame.
    if (whole(container)) return blocks_[container] = std::move(b);  // its controls stay where they are
    std::vector<const Control*> own, besides;
    sortControls(container, b, own, besides);
    // For the controls A, B, OK, Cancel, Note with a bar, the row is 2 to 4. The rotation gives A,
    // B, Note, OK, Cancel, and lines is 2 + 5 - 4 = 3, so the first three make lines and the rest
    // buttons. Without a button row both ends equal the size, and every control makes a line.
    const auto [row, rowEnd] = buttonRow(container, own);
    // The notes declared after the button row are lines all the same, after the others.
    std::rotate(own.begin() + static_cast<std::ptrdiff_t>(row),
                own.begin() + static_cast<std::ptrdiff_t>(rowEnd), own.end());
    const auto lines = static_cast<std::ptrdiff_t>(row + own.size() - rowEnd);
    // In one column the lines that lead come first.
    if (single_)
        std::stable_partition(own.begin(), own.begin() + lines, [](const Control* c) { return c->leads(); });
    b.room = roomIn(container);
    // Needed before the lines are made: addToLines decides whether a box still fits on a line by
    // where the boxes of the whole column start.
    const int boxes = single_ ? labelColumn({own.begin(), own.begin() + lines}) : 0;
    for (std::ptrdiff_t i = 0; i < lines; ++i) addToLines(b, *own[static_cast<std::size_t>(i)], boxes);
    for (auto i = static_cast<std::size_t>(lines); i < own.size(); ++i) addToButtons(b, *own[i]);
    // The order of these steps matters. A label on its own may have gained boxes from addToLines,
    // so labels are sized once the lines have all their pieces, and lifting compares those final
    // sizes with the room.
    putBeside(b, std::move(besides));
    sizeLabels(b);
    if (single_) liftLabels(b);
    return blocks_[container] = std::move(b);
}

void Flow::sortControls(const Frame* container, Block& b, std::vector<const Control*>& own,
                        std::vector<const Control*>& besides) {
    for (const auto& c : form_.controls()) {
        if (c->container() != container || !c->visible()) continue;
        if (c->kind() == Kind::Menu || c->kind() == Kind::StatusBar) continue;
        QWidget* w = widgetOf_(*c);
        if (!w) continue;
        if (single_ && c->kind() == Kind::Shape) continue;
        // The rectangle is read from the widget, not from the form's description, so the window's
        // own controls must have their pixel geometry before the block is built. fillColumn keeps
        // the lines clear of these rectangles.
        if (c->geometry().placed() && !single_ && !loose_.count(c.get())) {
            b.placed.push_back(w->geometry());
            continue;
        }
        // A control counts as beside another only when that one is visible, in the same container
        // and laid out by the flow. Otherwise it is treated as if it stood alone, unless it is
        // some control's label.
        if (c->beside() && c->beside()->container() == container && c->beside()->visible() &&
            (single_ || !c->beside()->geometry().placed()))
            besides.push_back(c.get());
        else if (!ownedLabels_.count(c.get()))
            own.push_back(c.get());
    }
}

// Scans backwards from the last control. Without a bar, a label declared after the buttons means
// there is no button row; with one, the form's trailing notes are stepped over first.
std::pair<std::size_t, std::size_t> Flow::buttonRow(const Frame* container,
                                                    const std::vector<const Control*>& own) const {
    std::size_t end = own.size();
    if (bar_ && !container)
        while (end > 0 && note(*own[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && (own[start - 1]->kind() == Kind::CommandButton ||
                         (single_ && bar_ && !container && buttonFrame(*own[start - 1]))))
        --start;
    if (start == end) return {own.size(), own.size()};
    const Geometry& last = own[end - 1]->geometry();
    // Two buttons share a row when their heights overlap. With the last one at top 100 and height
    // 20, a button of that height at top 95 is on its row, while one at top 80 ends where the last
    // begins and is not.
    auto onLastRow = [&last](const Geometry& g) {
        return g.top < last.top + last.height && last.top < g.top + g.height;
    };
    // Drops loose buttons from the front of the run until one is on the last row. The bound end -
    // 1 keeps at least the last button in the row.
    while (start < end - 1 && loose_.count(own[start]) && loose_.count(own[end - 1]) &&
           !onLastRow(own[start]->geometry()))
        ++start;
    return {start, end};
}

// A frame with nothing visible in it is a note too, since no child speaks against it.
bool Flow::note(const Control& c) const {
    if (c.kind() == Kind::Label) return true;
    if (c.kind() != Kind::Frame) return false;
    for (const auto& o : form_.controls()) {
        if (o->container() != &c || !o->visible() || o->kind() == Kind::Menu) continue;
        if (o->kind() != Kind::Label && o->kind() != Kind::Image && o->kind() != Kind::Shape) return false;
    }
    return true;
}

// An estimate made before the lines exist, 0 when no control has a label; liftLabels later works
// from the sizes the lines really have.
int Flow::labelColumn(const std::vector<const Control*>& lines) {
    int column = 0;
    for (const Control* c : lines)
        if (QWidget* label = labelBeside(*c))
            column = std::max(column, labelSize(*label, labelRoom_).width());
    return column;
}

QWidget* Flow::labelBeside(const Control& c) const {
    const Label* l = labelOf(c);
    return l && l->visible() && (single_ || !l->geometry().placed()) ? widgetOf_(*l) : nullptr;
}

// A frame's piece carries no size, because that depends on the height its contents may take. Ask
// frameSize() with the limit whenever piece.frame is set.
Flow::Piece Flow::pieceOf(const Control& c, QWidget& w) const {
    if (c.kind() == Kind::Frame) return {&w, QSize(), static_cast<const Frame*>(&c), false};
    return {&w, sizeOf(c, w), nullptr, c.kind() == Kind::ListBox};
}

void Flow::addToLines(Block& b, const Control& c, int labelColumn) {
    QWidget* w = widgetOf_(c);
    if (c.kind() == Kind::Label) {
        // The label goes in as the label of a line without pieces, of the sort that takes boxes,
        // so that an unlabelled box declared next joins it. If none does, the line stays a
        // heading.
        b.lines.push_back({w, labelSize(*w), Sort::Boxes, {}});
        return;
    }
    const Piece piece = pieceOf(c, *w);
    QWidget* label = labelBeside(c);
    const bool boxLike =
        c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox || c.kind() == Kind::CommandButton;
    // A button with a caption is an action of its own and starts a line; a picture button
    // belongs with the box before it.
    const bool captioned =
        c.kind() == Kind::CommandButton && !static_cast<const CommandButton&>(c).caption().empty();
    if (boxLike && !label && !captioned && !b.lines.empty() && b.lines.back().sort == Sort::Boxes) {
        // Joins the line before, unless that would make it wider than the window.
        Line& line = b.lines.back();
        // The width so far counts a gap after the label and after each piece, so the gap before
        // the new one is included. With a gap of 6, a label column of 100 and a box of 80, used is
        // 192: in a room of 300 a box of 100 joins, and one of 110 starts a new line.
        int used = (single_ ? std::max(labelColumn, line.labelSize.width()) : line.labelSize.width()) + kGap;
        for (const Piece& p : line.pieces) used += p.size.width() + kGap;
        // The first box after a label on its own joins it at any width; in one column liftLabels
        // can still put the label above it.
        if (used + piece.size.width() <= b.room || line.pieces.empty()) {
            line.pieces.push_back(piece);
            return;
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

void Flow::addToButtons(Block& b, const Control& c) {
    QWidget* w = widgetOf_(c);
    std::vector<Piece> row;
    if (c.kind() == Kind::Frame) {
        // A frame of buttons: its buttons go to the row, and the frame is left empty.
        const auto* frame = static_cast<const Frame*>(&c);
        // From here on whole() refuses this frame, and placeBar gives it an empty rectangle.
        emptied_.insert(frame);
        for (const auto& o : form_.controls())
            if (o->container() == frame && o->visible() && o->kind() == Kind::CommandButton)
                if (QWidget* bw = widgetOf_(*o)) row.push_back({bw, sizeOf(*o, *bw), nullptr});
    } else {
        row.push_back(pieceOf(c, *w));
    }
    for (const Piece& p : row) {
        b.buttons.push_back(p);
        // The tallest button sets the height of every row that buttons() makes.
        b.buttonHeight = std::max(b.buttonHeight, p.size.height());
    }
}

// Repeats passes until one places nothing. With C beside B and B beside A, and C declared first,
// the first pass can only place B and the second places C. Two controls that name each other never
// find a place, which ends the loop and leaves them to the lines at the end.
void Flow::putBeside(Block& b, std::vector<const Control*> besides) {
    // A box goes with its label before it; one that stands beside a control that stands beside
    // another goes on once that one has its place.
    for (bool progress = true; progress && !besides.empty();) {
        progress = false;
        std::vector<const Control*> left;
        for (const Control* c : besides) {
            QWidget* anchor = widgetOf_(*c->beside());
            QWidget* w = widgetOf_(*c);
            std::vector<Piece> pieces;
            // The label travels as an ordinary piece in front of its control, so it has no part in
            // the width of the column's labels.
            if (QWidget* lw = labelBeside(*c)) pieces.push_back(labelPiece(*lw));
            pieces.push_back(c->kind() == Kind::Label ? labelPiece(*w) : Piece{w, sizeOf(*c, *w), nullptr});
            bool put = false;
            for (Line& l : b.lines)
                for (std::size_t k = 0; k < l.pieces.size() && !put; ++k)
                    if (l.pieces[k].widget == anchor) {
                        std::size_t at = k + 1;
                        // Steps over what already stands beside the same control, so that B and C,
                        // both beside A, come out as A, B, C in the order they were declared.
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
        besides = std::move(left);
    }
    for (const Control* c : besides) {
        QWidget* w = widgetOf_(*c);
        b.lines.push_back({nullptr, {}, Sort::Boxes, {{w, sizeOf(*c, *w), nullptr}}});
    }
}

void Flow::sizeLabels(Block& b) {
    for (Line& l : b.lines)
        if (l.label) {
            const int most = l.pieces.empty() ? kMaxLabel : labelRoom_;
            l.labelSize = labelSize(*l.label, most);
            // Kept with the line because measuring, also by other flows sharing the labels, may
            // leave the widget wrapped or not.
            l.wrapped = labelWraps(*l.label, most);
        }
}

// Ends because a lifted line is never lowered and a further pass needs a newly lifted label. With
// a gap of 6 and a room of 300, a label column of 120 beside boxes of 200 needs 326, so the line
// is lifted; if the labels left are at most 60 wide, another such line met in the next pass needs
// 266 and stays.
void Flow::liftLabels(Block& b) {
    // The line then starts at the column's left (so does one without a label); the column of
    // labels is that of the other lines, which may be narrower now: once more, till none lifts.
    for (bool again = true; again;) {
        again = false;
        int labels = 0;
        for (const Line& l : b.lines)
            if (l.label && !l.pieces.empty() && !l.above) labels = std::max(labels, l.labelSize.width());
        for (Line& l : b.lines) {
            if (l.pieces.empty() || l.above || (!l.label && l.sort == Sort::Alone)) continue;
            int pieces = -kGap;
            // A frame counts as no width here, since its size is not known without a height limit.
            for (const Piece& p : l.pieces) pieces += (p.frame ? 0 : p.size.width()) + kGap;
            if (labels + kGap + pieces <= b.room) continue;
            l.above = true;
            // Lifting a line without a label does not change the label column, so it calls for no
            // further pass.
            if (!l.label) continue;
            again = true;
            // Above its boxes the label has the full room, so it may need fewer lines than it did
            // beside them.
            l.labelSize = labelSize(*l.label, b.room);
            l.wrapped = labelWraps(*l.label, b.room);
        }
    }
}

Flow::Buttons Flow::buttons(const Block& b) const {
    Buttons r;
    int x = 0, y = 0;
    for (const Piece& p : b.buttons) {
        // The test on x keeps a button wider than the room on the row it starts, instead of
        // leaving an empty row before it. With a room of 200, a gap of 6 and buttons of 80, the
        // first two stand at 0 and 86; the third would end at 252 and starts a second row.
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

// The limit is part of the key because a lower one can break the same contents into more columns,
// and so give another size.
QSize Flow::frameSize(const Frame* frame, int limit) {
    const auto key = std::make_pair(frame, limit);
    if (auto it = frameSizes_.find(key); it != frameSizes_.end()) return it->second;
    QWidget* w = widgetOf_(*frame);
    if (whole(frame)) return frameSizes_[key] = w->size();
    const QSize inner = pack(frame, limit, 0, false);
    const int title = frameTitle(*w);
    // At least wide enough for the title, and high enough for the title and two margins when the
    // frame is empty.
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

// Must agree with where placeLine puts the pieces. An unlabelled line of boxes is indented like a
// labelled one, so that boxes line up: with a label column of 90, a gap of 6 and pieces of 100 and
// 40, the width is 96 + 106 + 46 - 6 = 242.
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
        // The copy without label and lift goes through the ordinary path below; clearing above is
        // what stops the recursion, and Sort::Alone makes it start at the left.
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
        // Wrapping is set only where it differs, as each change makes Qt measure the label again.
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
        // Uses the same limit and a bottom of 0, as frameSize did when it measured the frame;
        // another limit could break the contents into columns that do not match the size just set.
        if (p.frame && !whole(p.frame)) pack(p.frame, limit, 0, true);
        x += size.width() + kGap;
    }
}

// With headings at 0 and 3 among six lines and a column that ends before 5, the group is 3 to 5:
// if it fits in a column of its own, 3 is returned and the whole group moves on. A heading at
// `first` is not considered, since moving it would leave the column empty and pack() would make no
// progress.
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
    // The form's buttons in a bar of their own take no room here.
    const bool buttonsHere = !(bar_ && !container) && !b.buttons.empty();
    const Buttons row = buttons(b);
    const int buttonRow = buttonsHere ? row.size.height() + kGap : 0;
    Room room;
    room.top = container ? frameTitle(*widgetOf_(*container)) + kMargin : std::max(kMargin, top_);
    // The height set by breakColumnsAt counts for the form alone, and only when it is packed to a
    // given height; the buttons still go by the real bottom.
    const int height = !container && columnsAt_ > 0 ? columnsAt_ : bottom;
    room.lineLimit = (bottom > 0 ? height - kMargin : limit) - buttonRow;
    // A frame's contents break into columns no lower than the frame may reach.
    room.innerLimit = room.lineLimit - room.top;

    int x = kMargin, right = kMargin, lowest = room.top;
    for (std::size_t i = 0; i < b.lines.size();) {
        std::size_t end = b.lines.size();
        // The label width depends on which lines the column holds and their places depend on it,
        // so the column is filled once as a trial. If heldBack then shortens it, the labels are
        // measured again, because the widest may have left with the group.
        int labels = labelWidth(b, i, end, room);
        Column c = fillColumn(b, i, end, x, labels, room, false);
        if (const std::size_t h = heldBack(b, i, c.end, room.lineLimit - room.top); h < c.end) {
            end = h;
            labels = labelWidth(b, i, end, room);
            c = fillColumn(b, i, end, x, labels, room, false);
        }
        if (apply) {
            // A list in the form takes the room its column leaves below it, and the column's width.
            const int spare = bottom > 0 ? std::max(0, room.lineLimit - c.bottom) : 0;
            c = fillColumn(b, i, end, x, labels, room, true, spare, c.width);
        }
        lowest = std::max(lowest, c.bottom);
        right = std::max(right, x + c.width);
        x += c.width + kColumnGap;
        i = c.end;
    }

    if (!buttonsHere) return {right + kMargin, lowest + kMargin};
    const int buttonY =
        bottom > 0 ? bottom - kMargin - row.size.height() : (b.lines.empty() ? room.top : lowest + kGap);
    for (std::size_t k = 0; apply && k < b.buttons.size(); ++k)
        b.buttons[k].widget->setGeometry(QRect(QPoint(kMargin, buttonY) + row.at[k], b.buttons[k].size));
    right = std::max(right, kMargin + row.size.width());
    // When the lines run below the place of the buttons, the size reported is the one really
    // needed, so it exceeds the height asked for. With a bottom of 300, a margin of 8, a gap of 6,
    // a row of 24 and lines down to 320, the result is 326 + 24 + 8 = 358 high.
    const int used = std::max(lowest + kGap, buttonY) + row.size.height();
    return {right + kMargin, used + kMargin};
}

int Flow::labelWidth(const Block& b, std::size_t first, std::size_t end, const Room& room) {
    int labels = 0;
    int y = room.top;
    for (std::size_t j = first; j < end; ++j) {
        const int h = height(b.lines[j], room.innerLimit);
        // The same stop as in fillColumn: the first line counts even when it is too high for the
        // column.
        if (y + h > room.lineLimit && j > first) break;
        if (b.lines[j].label && !b.lines[j].pieces.empty() && !b.lines[j].above)
            labels = std::max(labels, b.lines[j].labelSize.width());
        y += h + kGap;
    }
    return labels;
}

Flow::Column Flow::fillColumn(const Block& b, std::size_t first, std::size_t end, int x, int labelWidth,
                              const Room& room, bool place, int stretch, int listWidth) {
    int y = room.top, columnWidth = 0;
    std::size_t k = first;
    bool stretched = false;
    for (; k < end; ++k) {
        const Line& l = b.lines[k];
        int h = height(l, room.innerLimit), w = width(l, labelWidth, room.innerLimit);
        // Only the first list of a column that is alone on its line is stretched, so the spare
        // height is given out once.
        const bool list = !stretched && l.pieces.size() == 1 && l.pieces[0].stretches;
        if (list) {
            stretched = true;
            h += stretch;
            w = std::max(w, listWidth);
        }
        // Every move restarts the check, since the new place may meet a rectangle already passed;
        // y only grows, so it ends. QRect::bottom() is the last row inside, hence the 1: a
        // rectangle at top 50 and 20 high gives 69, and the line goes to 70 plus a gap.
        for (bool moved = true; moved;) {  // below whatever the window placed there
            moved = false;
            for (const QRect& r : b.placed)
                if (r.intersects(QRect(x, y, w, h))) {
                    y = r.bottom() + 1 + kGap;
                    moved = true;
                }
        }
        // The first line is taken even beyond the limit. Without that, pack() would try the same
        // line in new columns without end.
        if (y + h > room.lineLimit && k > first) break;
        if (place && list)
            l.pieces[0].widget->setGeometry(x, y, w, h);
        else if (place)
            placeLine(l, {x, y}, labelWidth, room.innerLimit);
        columnWidth = std::max(columnWidth, w);
        y += h + kGap;
    }
    return Column{k, y - kGap, columnWidth};
}

// Returned from widest to narrowest, without the full width itself. A widest label of 300 and a
// widest word of 270 give 292, 284, 276 and 270; without labels, or when the widest word already
// takes the full width, the list is empty.
std::vector<int> Flow::labelRooms(const Form& form, const WidgetOf& widgetOf, Labels& labels, bool single) {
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

}  // namespace ui::qt::detail
