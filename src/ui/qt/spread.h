#pragma once
// Private to the layout (layout.h): the spread, the engine of the controls a window placed itself.
//
// They keep their arrangement, but one too narrow for its text at this screen's fonts (a box for
// its maximum length, a label that cannot wrap in its height, a caption) is widened, and whatever
// stands to its right on the same row moves right with its column, so that columns stay aligned:
// the distinct left edges the window gave a container's controls are its columns, and a column
// moves as far as what its rows push it, so that a wider control moves only what stands beside it
// (the band across the top of a page leaves the grid below it where it was). A frame's contents
// are spread first, and the frame grows to hold them; a shape grows to hold what stood on it.

#include <QRect>
#include <cstddef>
#include <map>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/measures.h"

class QPoint;
class QWidget;

namespace ui::qt::detail {

class Spread {
public:
    // clientHeight: the height of the client area, which a label of the form grows no lower than.
    Spread(const Form& form, const WidgetOf& widgetOf, int clientHeight)
        : form_(form), widgetOf_(widgetOf), clientHeight_(clientHeight) {}
    // Spreads the controls the window placed in a container (the form: nullptr); returns the
    // width they now need (0: none placed).
    int container(const Frame* frame);

private:
    // The gap a column moved right keeps from what pushed it, at most.
    static constexpr int kGap = 4;
    struct Item {
        const Control* c;
        QWidget* w;
        QRect r;  // where the window placed it
        int need;
        int column;  // the left edge the window gave it, which names its column
    };
    // The columns of a container: the controls shown that share a left edge the window gave them,
    // the boxes, labels and frames of a grid apart from the buttons, so that a button of the top
    // band and a box of a row below that only happen to start at the same x are columns of their
    // own. A hidden control moves with the column of its left edge (or the nearest one before
    // it) but pushes nothing and takes no room.
    struct Columns {
        struct Column {
            int left;
            bool buttons;
            int shift = 0;  // how far it moves right
        };
        static constexpr std::size_t none = static_cast<std::size_t>(-1);
        std::vector<Column> list;     // left to right
        std::vector<std::size_t> of;  // the column of each item (none: it stands left of every column)
        int shiftOf(std::size_t item) const { return of[item] == none ? 0 : list[of[item]].shift; }
    };

    // The container's placed controls, the frames among them spread first.
    std::vector<Item> items(const Frame* frame);
    // The width control c needs for its text, at least its own.
    int need(const Control& c, QWidget& w);
    // Settles what the window set edge to edge (see spread.cpp): a label ends at its text where
    // its empty end covers another control, a decoration shows only what lies inside its
    // container, and a sliver that two controls overlap by goes to one of them.
    void settle(std::vector<Item>& items);
    void endLabelsAtText(std::vector<Item>& items);
    static void clipDecorations(std::vector<Item>& items);
    void shareSlivers(std::vector<Item>& items);
    void deepen(std::vector<Item>& items, int room);
    static bool clear(const Item& it, const QRect& r, const std::vector<Item>& items, int room);
    // Whether the controls a frame holds leave the band of its own rectangle free (frame
    // coordinates); a frame that holds none, an image and a shape always do.
    bool leavesFree(const Control& c, const QRect& band) const;
    void moveContents(const Control& frame, QPoint by);

    static Columns columnsOf(const std::vector<Item>& items);
    // Each column moves as far as what stands left of its controls on their rows pushes it, and
    // with the backdrop it stands on.
    static void shiftColumns(Columns& columns, const std::vector<Item>& items);
    // How far a control reaches for what stands right of it: a label on one line no further than
    // its text, the empty end of its place giving room to a column pushed into it.
    static int pushes(const Item& a);
    // Each control at its column's place and its need's width; returns how far right the shown
    // ones reached where the window placed them.
    static int moveToColumns(std::vector<Item>& items, const Columns& columns);
    // A label whose empty end a column moved into now ends where its text ends.
    static void endPushedLabels(std::vector<Item>& items);
    // A control set beside another (a search button beside its box) keeps its distance to it, as
    // far as that one moved and widened, whatever the rest of its column does; one the window
    // placed left of it, or over it, stands right after it.
    static void keepBeside(std::vector<Item>& items);
    // A shape grows to hold whatever stood on it.
    static void growShapes(std::vector<Item>& items);

    const Form& form_;
    const WidgetOf& widgetOf_;
    int clientHeight_;
    // How much wider than itself a frame must be for its contents (a sliver cut off its edge
    // takes as much off its contents' need).
    std::map<const Frame*, int> frameNeeds_;
};

}  // namespace ui::qt::detail
