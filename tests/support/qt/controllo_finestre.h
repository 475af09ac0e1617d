#pragma once
// What a user would find wrong with a window on the Qt screen: a control outside what holds it
// (the client area, a frame), two controls over one another, a caption, label or box text that
// does not fit its control at the control's font, a picture the application does not have, a
// picture button without its picture, and a tab order that does not read like the form (down a
// column, then the next). Used on every window of the system and on the toolkit's own forms.

#include <QSize>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/qt/qt_desktop.h"

class QComboBox;
class QLineEdit;

namespace testing_support {

// Room a window as high as the screen leaves for its title bar and frame, at most.
inline constexpr int kBarraTitolo = 48;

// The width a line edit leaves its text (a box, a combo box's edit field), as the style draws it.
int spazioTesto(const QLineEdit& e);
// The width a combo box leaves the text of its choice, as the style draws it: its edit field's,
// or the part that shows the line chosen.
int spazioTesto(const QComboBox& c);

// The faults of form's shown window, one line each; empty when there is none. Its size is among
// them (see difettiDiMisura).
std::vector<std::string> difetti(const ui::qt::QtDesktop& desktop, const ui::Form& form);

// The faults of the size of form's shown window, whose picture is `shown` pixels: a window is the
// size its form gives (15 twips a pixel), never beyond the screen (a form larger than the screen
// fills it and scrolls), and larger than its form only where it grew to hold its controls: in each
// direction it grew, what it shows reaches to within a line's height of its edge.
std::vector<std::string> difettiDiMisura(const ui::qt::QtDesktop& desktop, const ui::Form& form, QSize shown);

}  // namespace testing_support
