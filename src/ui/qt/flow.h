#pragma once
// Private to the layout (layout.h): the flow, the engine of the controls a window does not place
// itself, and of every control of a window laid out in one column.
//
// The flow goes container by container (the form, a frame). A container's controls make lines, in
// declaration order: a box or combo with its label, followed by the unlabelled boxes, combos and
// picture buttons declared right after it (a code and its description, a box and its search
// button); a label on its own, with what follows it in the same way; a frame, list, check box or
// image on a line of its own. Lines run down a column and continue in the next column to the right
// when the height is used up, labels of a column in one column of their own so that the boxes line
// up; a line never covers a control the window placed itself. A control set beside another goes on
// that one's line, right after it; a list takes the room its column leaves. The buttons declared
// last sit in one row along the container's bottom, or in a bar of their own below the client area
// (see useBar).
//
// A flow in one column (`single`) takes every control, the ones the window placed included, in
// the order the window declares them, which is the order the keyboard visits them: for a window
// whose own arrangement does not fit the screen. Shapes, mere decorations there, take no room. A
// line of boxes too wide for the column beside its label has the label above it instead.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/measures.h"

class QLabel;
class QWidget;

namespace ui::qt::detail {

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
        int height(QLabel& l, int width);

    private:
        struct Measure {
            QSize line;
            int word = 0;
            std::map<int, int> heights;
        };
        Measure& of(QLabel& l);
        std::map<const QLabel*, Measure> measures_;
    };

    // The width a label takes at most, on a line of its own or beside its boxes.
    static constexpr int kMaxLabel = 480;

    // labelRoom: the width a label beside its boxes takes at most; a wider one runs on over
    // further lines. loose: controls the window placed that the flow lays out all the same (the
    // buttons of a menu too large for the screen), in declaration order among the others.
    Flow(const Form& form, const WidgetOf& widgetOf, Labels& labels, int width, int labelRoom = kMaxLabel,
         bool single = false, std::set<const Control*> loose = {});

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
    int useBar();
    // Places the buttons of the bar, from its left; returns them. A frame whose buttons went to
    // the bar takes no room.
    std::vector<QWidget*> placeBar();
    // In one column the shapes are mere decorations and take no room, but for those of a frame
    // that keeps the window's own arrangement.
    void hideShapes();
    // The form's lines start no higher than y, every column alike (below the row that heads a
    // menu).
    void startAt(int y) { top_ = y; }
    // The form's lines break into columns as they would in a client area of that height, however
    // high the one they are packed in (a menu fills the screen's height, its columns as even as
    // they come at the height that suits them).
    void breakColumnsAt(int height) { columnsAt_ = height; }
    // Whether the flow lays out any control of the form but its button row (false: the window
    // placed every other control itself).
    bool flowsAny();

    // The rooms a flow may leave the labels beside the boxes, for a window too wide for the
    // screen: narrower by steps than the widest of the boxes' labels the toolkit lays out (and
    // than a label's most), down to the widest word of any of them, which no room may cut. A flow
    // in one column lays out the labels the window placed, too.
    static std::vector<int> labelRooms(const Form& form, const WidgetOf& widgetOf, Labels& labels,
                                       bool single = false);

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
    // Where a block's buttons go, from the top left of their row, and the room they take: one
    // row, which in one column runs on over further rows where it is wider than the flow.
    struct Buttons {
        std::vector<QPoint> at;
        QSize size;
    };
    // Where a container's lines go: from `top` down to `lineLimit`, a frame among them breaking
    // its own lines into columns no lower than `innerLimit`.
    struct Room {
        int top, lineLimit, innerLimit;
    };
    // A column of lines: the line it stops before, where its last line ends, how wide it is.
    struct Column {
        std::size_t end;
        int bottom, width;
    };

    // A frame the window placed, laid out in one column as the window arranged it (its controls
    // spread where their texts need it): where that arrangement is no wider than the column, so
    // that each label stays with its box and a row of boxes under its captions stays a row.
    // Judged once, at the size the spread gave the frame, before this flow places it.
    bool whole(const Frame* f);
    // The width the lines of a container should not pass: the flow's, less the margins of the
    // form and of each frame around them.
    int roomIn(const Frame* container) const;
    bool withinWhole(const Control& c);
    // A frame holding buttons alone (and decorations): the window's own button row.
    bool buttonFrame(const Control& c) const;

    // The lines and buttons of a container, made once: its controls sorted, their lines made, the
    // controls set beside another put on that one's line, the labels sized.
    const Block& block(const Frame* container);
    // The controls of a container that the flow lays out, in declaration order: those that make
    // lines (`own`) and those that stand beside another (`besides`); what the window placed
    // itself goes to the block's `placed`.
    void sortControls(const Frame* container, Block& b, std::vector<const Control*>& own,
                      std::vector<const Control*>& besides);
    // Where the button row stands among a container's controls (begin, end): the buttons declared
    // after every other control (in a bar, with those of a frame of buttons declared last, and
    // before the notes declared after them: they stay in the page). Of the buttons of a menu (loose
    // ones, placed in rows), only those on the row of the last one. An empty row where there is none.
    std::pair<std::size_t, std::size_t> buttonRow(const Frame* container,
                                                  const std::vector<const Control*>& own) const;
    // A note: a label, or a frame holding nothing but labels and decorations.
    bool note(const Control& c) const;
    // In one column, where the boxes start: right of the widest label beside its boxes.
    int labelColumn(const std::vector<const Control*>& lines);
    // Puts control c on the block's last line, where it belongs with what is there and fits, or
    // on a line of its own.
    void addToLines(Block& b, const Control& c, int labelColumn);
    // Puts control c (a button, or a frame of them) in the block's button row.
    void addToButtons(Block& b, const Control& c);
    // Puts each control set beside another on that one's line, right after it (after what stands
    // beside it already); what stands beside nothing the flow lays out goes on a line of its own.
    void putBeside(Block& b, std::vector<const Control*> besides);
    // A label beside its boxes in the room this flow leaves it, one on its own line in the most.
    void sizeLabels(Block& b);
    // In one column, the label of a line of boxes too wide for the column beside it goes above
    // them.
    void liftLabels(Block& b);
    // The label of a box or combo that the flow lays out beside it (none: no label, or one the
    // window placed itself outside one column).
    QWidget* labelBeside(const Control& c) const;
    // A control's piece of a line, at the size it needs.
    Piece pieceOf(const Control& c, QWidget& w) const;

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
    // The width of the labels of the column that starts at line `first`, as far as its lines
    // before `end` fit in its height, the placed controls aside.
    int labelWidth(const Block& b, std::size_t first, std::size_t end, const Room& room);
    // Lays the lines from `first` (before `end`) down a column at x, as far as they fit, and,
    // with place, places them: a list gets `stretch` more height and at least `listWidth`.
    Column fillColumn(const Block& b, std::size_t first, std::size_t end, int x, int labelWidth,
                      const Room& room, bool place, int stretch = 0, int listWidth = 0);
    static int frameTitle(const QWidget& frame);

    const Form& form_;
    const WidgetOf& widgetOf_;
    Labels& labels_;
    int width_;  // the width a line of boxes should not pass
    int labelRoom_;
    bool single_;
    std::set<const Control*> loose_;
    int top_ = 0;        // where the form's lines start at the highest (startAt)
    int columnsAt_ = 0;  // the height whose columns the form's lines take (0: the one packed)
    bool bar_ = false;   // the form's button row is in a bar of its own
    std::set<const Control*> ownedLabels_;  // labels laid out beside their box
    std::map<const Frame*, Block> blocks_;
    std::map<std::pair<const Frame*, int>, QSize> frameSizes_;
    std::map<const QWidget*, const QWidget*> besideOf_;  // a control laid out beside another -> that one
    std::set<const Frame*> emptied_;                     // frames whose buttons went to the bar
    std::map<const Frame*, bool> whole_;                 // frames laid out as the window arranged them
};

}  // namespace ui::qt::detail
