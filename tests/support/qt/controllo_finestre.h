#pragma once
// What a user would find wrong with a window on the Qt screen: a control outside what holds it
// (the client area, a frame), two controls over one another, a caption, label or box text that
// does not fit its control at the control's font, a picture the application does not have, a
// picture button without its picture, and a tab order that does not read like the form (down a
// column, then the next). Used on every window of the system and on the toolkit's own forms.

#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/qt/qt_desktop.h"

namespace testing_support {

// The faults of form's shown window, one line each; empty when there is none.
std::vector<std::string> difetti(const ui::qt::QtDesktop& desktop, const ui::Form& form);

}  // namespace testing_support
