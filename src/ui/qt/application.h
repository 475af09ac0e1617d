#pragma once
// The program's Qt application. Every event Qt delivers passes through its notify: an allocation
// that fails while the event is handled (a window's painting or layout, which no handler of a form
// runs, or a handler the desktop's own catch does not reach) stops that event there and is told by
// the newest Qt desktop (QtDesktop::memoriaInsufficiente), unless a message box is being built or
// shown meanwhile; no exception goes on through Qt's event loop, which cannot take one. main()
// runs the program on it, and the tests of the Qt screen run on it too.

#include <QApplication>
#include <vector>

namespace ui::qt {

class QtDesktop;

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    friend class QtDesktop;
    // The Qt desktops alive, oldest first: each one enters itself here while it lives.
    std::vector<QtDesktop*> desktops_;
};

}  // namespace ui::qt
