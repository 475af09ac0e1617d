#pragma once
// Private to the Qt desktop: one widget per control kind, and the mirroring of a control's
// properties onto its widget (the layout of a window's controls is layout.h). Texts cross from
// Windows-1252 to Unicode here and in qt_desktop.cpp, nowhere else.

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string>
#include <string_view>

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

// A combo box sized for its lines resizes itself to them a moment after its lines change (Qt's
// AdjustToContents), over whatever the layout put beside it. It keeps the size the layout gives
// it: held there between layouts (hold), free while one runs.
void holdCombo(QWidget& w, bool hold);

}  // namespace ui::qt::detail
