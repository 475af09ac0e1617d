#pragma once
// Private to the layout (layout.h): the squeeze, the engine of a window's own grid on a screen too
// narrow for it.
//
// A window the toolkit spreads where its texts need it may still leave wide gaps between its
// columns (a label's place wider than its caption, a box's column wider than the box). On a
// screen too narrow for it, a grid whose columns carry headings (a label the window placed over
// the first box of its column) closes those gaps rather than go into one column, which would part
// each heading from its column: each column moves left as far as what stands left of it on its
// rows allows, a label reaching no further than its caption, and a backdrop (a shape, or a band)
// narrows to what stands on it. Only the controls of the client area itself move; a frame moves
// whole.

#include <QRect>
#include <QSize>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/measures.h"

namespace ui::qt::detail {

class Squeeze {
public:
    Squeeze(const Form& form, const WidgetOf& widgetOf) : form_(form), widgetOf_(widgetOf) {}
    // Whether the window's own arrangement is such a grid.
    bool headedGrid() const;
    // Closes the gaps; returns how far the controls reach now. Their places before are kept, for
    // undo to put back where the grid still does not fit.
    QSize apply();
    void undo() {
        for (const auto& [w, r] : before_) w->setGeometry(r);
    }

private:
    struct Item {
        const Control* c;
        QWidget* w;
        QRect r;    // as the spread left it
        int reach;  // how far right of its left edge it needs
    };
    // The controls of the client area the window placed, shown.
    std::vector<std::pair<const Control*, QWidget*>> items() const;
    static bool backdrop(const Item& it) {
        return it.c->kind() == Kind::Shape || it.c->kind() == Kind::Image;
    }
    // Where each column (a left edge of what does not merely stand under the others) moves: as
    // far left as what stands left of it on its rows allows, and no further than the column
    // before it moved where nothing does. Its left edge -> its new one.
    static std::map<int, int> columnsMoved(const std::vector<Item>& all);
    // Where a backdrop goes: it keeps its margins around what stands on it; one on which nothing
    // stands goes no further right than `reach`, how far the others reach.
    static QRect backdropAround(const Item& s, const std::vector<Item>& all, int reach);

    const Form& form_;
    const WidgetOf& widgetOf_;
    std::vector<std::pair<QWidget*, QRect>> before_;
};

}  // namespace ui::qt::detail
