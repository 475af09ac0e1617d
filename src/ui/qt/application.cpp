#include "ui/qt/application.h"

#include <new>

#include "ui/qt/qt_desktop.h"

namespace ui::qt {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& e) {
        // The event is given up; the newest desktop says so, when it may show a box now.
        if (!desktops_.empty()) desktops_.back()->outOfMemory(e);
        return false;
    }
}

}  // namespace ui::qt
