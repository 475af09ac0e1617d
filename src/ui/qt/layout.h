#pragma once
// Private to the Qt desktop: the layout of a window's controls on this screen, by three engines.
// - Spread (spread.h) runs first, on the controls the window placed itself: they keep their
//   arrangement, widened where their texts need it, what stands right of a wider one moving right
//   with its column. A window that places every control is laid out by the spread alone.
// - Flow (flow.h) lays out the controls the window does not place, in columns of lines around the
//   placed ones; the window grows for them up to the screen, then its labels wrap narrower, then it
//   scrolls down. The dialogs and pages that declare their controls without places use it.
// - Squeeze (squeeze.h), where the window's own arrangement is wider than the screen and a grid
//   with headed columns: the gaps between its columns close, where that makes it fit.
// Where the window's own arrangement still does not fit the screen, the flow takes every control
// in one column (Column), in declaration order; one only too high, where that column too would
// scroll, keeps its own arrangement and scrolls down. A menu (buttons the window placed in rows,
// nothing to type into) is flowed instead, its buttons in columns below the row that heads it.
// Fit::engine says which it was.

#include <QSize>
#include <vector>

#include "ui/form.h"
#include "ui/qt/measures.h"
#include "ui/qt/qt_desktop.h"

class QWidget;

namespace ui::qt::detail {

// Lays out a form's controls in a client area of the size asked: those the window placed itself
// widen where their texts need it, their columns moving right together (Spread); the others flow
// in columns around them (Flow). Where the controls need more room the client area grows, to at
// most `most`; past that the controls keep the room they need (content) and the client area
// scrolls down over them, never sideways. A window whose own arrangement does not fit in `most`
// has all its controls laid out in one column instead, in their declaration order (the row that
// says whose record a page shows first), each frame the window arranged that fits the column
// keeping its arrangement; one that is only too high, where that column too would scroll, keeps its
// own arrangement and scrolls down. A client area that scrolls has the form's button row (and a
// frame of buttons declared last) in a bar of its own below it, always in view.
struct Fit {
    QSize client;                      // the client area's size
    QSize content;                     // the size of what it shows: larger than client when it scrolls
    int bar = 0;                       // the height of the button bar below the client area (0: none)
    std::vector<QWidget*> barButtons;  // the buttons placed in the bar, in its coordinates
    Engine engine = Engine::Flow;      // the engine that gave the controls their places
};
Fit layOut(const Form& form, const WidgetOf& widgetOf, QSize client, QSize most);

}  // namespace ui::qt::detail
