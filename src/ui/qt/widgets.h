#pragma once
// Private to the Qt desktop: one widget per control kind, the mirroring of a control's properties
// onto its widget, and the layout of a window's controls. Texts cross from
// Windows-1252 to Unicode here and in qt_desktop.cpp, nowhere else.

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

class QWidget;

namespace ui::qt::detail {

// Windows-1252 bytes to a QString and back.
QString toQt(std::string_view bytes);
std::string fromQt(const QString& text);
// A caption for a widget that reads '&' as a mnemonic mark (buttons, frames, menus): our captions
// carry no accelerators, so every '&' is shown as it is.
QString literal(std::string_view bytes);

// A picture by the name a window gives it ("conferma", a background), from the application's
// resources (":/pictures/<name>.png"); null when there is none.
QPixmap picture(const std::string& name);
// A background picture stretched over an area of that size; null when there is none. Kept once
// made, since windows open again and again at the same size.
QPixmap background(const std::string& name, QSize size);

// Pixels of a length in twips (15 twips are one pixel at 96 dpi).
int pixels(int twips);

// The font of a control (or of the form, own = {}): its own name and size where it sets them, the
// form's otherwise; a family missing on this system falls back to the default sans or fixed font.
// Its size is in pixels, those its points take at 96 dpi (as the twips of the geometry), so that a
// window is the same at any logical dpi of the screen.
QFont fontOf(const Font& own, const Font& formFont);

// A new widget for a control (none for a menu entry), child of parent.
QWidget* makeWidget(const Control& c, QWidget* parent);
// Mirrors one property of the control onto its widget, without raising any signal of the widget.
void mirror(const Control& c, QWidget& w, Prop p);
// Mirrors every property (a freshly built widget).
void mirrorAll(const Control& c, QWidget& w);

// Lays out a form's controls in a client area of the size asked: those the window placed itself
// widen where their texts need it, their columns moving right together (Spread in widgets.cpp);
// the others flow in columns around them (Flow). Where the controls need more room the client
// area grows, to at most `most`; past that the controls keep the room they need (content) and the
// client area scrolls down over them, never sideways. A window whose own arrangement does not fit
// in `most` has all its controls laid out in one column instead, in their declaration order (the
// row that says whose record a page shows first), each frame the window arranged that fits the
// column keeping its arrangement; one that is only too high, where that column too would scroll,
// keeps its own arrangement and scrolls down. A client area that scrolls has the form's button row
// (and a frame of buttons declared last) in a bar of its own below it, always in view.
struct Fit {
    QSize client;                      // the client area's size
    QSize content;                     // the size of what it shows: larger than client when it scrolls
    int bar = 0;                       // the height of the button bar below the client area (0: none)
    std::vector<QWidget*> barButtons;  // the buttons placed in the bar, in its coordinates
};
Fit layOut(const Form& form, const std::function<QWidget*(const Control&)>& widgetOf, QSize client,
           QSize most);

}  // namespace ui::qt::detail
