#include "ui/qt/qt_desktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "platform/cp1252.h"
#include "ui/input.h"
#include "ui/qt/application.h"
#include "ui/qt/layout.h"
#include "ui/qt/widgets.h"

namespace ui::qt {

using detail::fromQt;
using detail::literal;
using detail::toQt;

namespace {

// The title bar's text: the form's caption. A form without one shows an empty title bar, as on
// Windows; Qt would put the program's name there instead.
QString titleOf(const Form& f) {
    return f.caption().empty() ? QStringLiteral(" ") : toQt(f.caption());
}

}  // namespace

namespace {

// Room left on the screen for a window's title bar and frame when a window grows.
constexpr int kFrameAllowance = 40;

// Keys that reach KeyDown by their Windows code; any other key types its text, if it has one.
struct KeyCode {
    int qt;
    int windows;
};
constexpr KeyCode kKeys[] = {
    {Qt::Key_Return, key::Return}, {Qt::Key_Enter, key::Return},
    {Qt::Key_Escape, key::Escape}, {Qt::Key_Backspace, key::Back},
    {Qt::Key_Tab, key::Tab},       {Qt::Key_Backtab, key::Tab},
    {Qt::Key_Up, key::Up},         {Qt::Key_Down, key::Down},
    {Qt::Key_Left, key::Left},     {Qt::Key_Right, key::Right},
    {Qt::Key_Home, key::Home},     {Qt::Key_End, key::End},
    {Qt::Key_Delete, key::Delete}, {Qt::Key_Insert, key::Insert},
    {Qt::Key_PageUp, key::PageUp}, {Qt::Key_PageDown, key::PageDown},
};

int windowsKey(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F(qtKey - Qt::Key_F1 + 1);
    for (const auto& k : kKeys)
        if (k.qt == qtKey) return k.windows;
    return 0;
}

int shiftMask(const QKeyEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    return ((m & Qt::ShiftModifier) || e.key() == Qt::Key_Backtab ? shift::Shift : 0) |
           (m & Qt::ControlModifier ? shift::Ctrl : 0) | (m & Qt::AltModifier ? shift::Alt : 0);
}

// Each answer, its Qt button and the button's text: the Italian of a Windows message box, whatever
// language Qt and the desktop speak.
struct Answer {
    int answer;
    QMessageBox::StandardButton button;
    const char* text;  // Windows-1252
};
constexpr Answer kAnswers[] = {
    {mb::OK, QMessageBox::Ok, "OK"},
    {mb::Cancel, QMessageBox::Cancel, "Annulla"},
    {mb::Abort, QMessageBox::Abort, "Interrompi"},
    {mb::Retry, QMessageBox::Retry, "Riprova"},
    {mb::Ignore, QMessageBox::Ignore, "Ignora"},
    {mb::Yes, QMessageBox::Yes, "S\xEC"},
    {mb::No, QMessageBox::No, "No"},
};

const char* buttonText(int answer) {
    for (const auto& a : kAnswers)
        if (a.answer == answer) return a.text;
    return "";
}

QMessageBox::StandardButton qtButton(int answer) {
    for (const auto& a : kAnswers)
        if (a.answer == answer) return a.button;
    return QMessageBox::NoButton;
}

int answerOf(QMessageBox::StandardButton button) {
    for (const auto& a : kAnswers)
        if (a.button == button) return a.answer;
    return 0;
}

QMessageBox::Icon qtIcon(int icon) {
    switch (icon) {
        case mb::Critical:
            return QMessageBox::Critical;
        case mb::Question:
            return QMessageBox::Question;
        case mb::Exclamation:
            return QMessageBox::Warning;
        case mb::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The system's clipboard, its text crossing to Windows-1252 here ('?' for a character it lacks).
class SystemClipboard : public input::Clipboard {
public:
    std::string text() const override { return fromQt(QGuiApplication::clipboard()->text()); }
    void setText(const std::string& text) override { QGuiApplication::clipboard()->setText(toQt(text)); }
};

// The letters whose Ctrl chord is a clipboard key: select all, copy, paste, cut.
bool clipboardLetter(int qtKey) {
    return qtKey == Qt::Key_A || qtKey == Qt::Key_C || qtKey == Qt::Key_V || qtKey == Qt::Key_X;
}

// What Esc or the close box answers: Cancel where there is one, else No, else OK (a box of
// Abort, Retry and Ignore, which Windows will not let go, answers Abort).
int escapeAnswer(const std::vector<int>& answers) {
    for (int a : {mb::Cancel, mb::No, mb::OK, mb::Abort})
        if (std::find(answers.begin(), answers.end(), a) != answers.end()) return a;
    return mb::OK;
}

// The text of a menu, or of an entry of one, with its accelerator (shown underlined; Alt and the
// letter open the menu, the letter alone chooses the entry of an open menu): the first letter of
// its caption that no caption before it among its siblings has taken. The caption itself stays
// as the window gave it.
QString menuText(const Form& form, const MenuItem& m) {
    const std::vector<MenuItem*>& siblings = m.parent() ? m.parent()->entries() : form.menus();
    std::set<unsigned char> taken;
    for (const MenuItem* s : siblings) {
        const std::string& t = s->caption();
        std::size_t at = std::string::npos;
        for (std::size_t i = 0; i < t.size() && at == std::string::npos; ++i) {
            const auto b = static_cast<unsigned char>(t[i]);
            const unsigned char upper = platform::cp1252::toUpper(b);
            if (upper != platform::cp1252::toLower(b) && taken.insert(upper).second) at = i;
        }
        if (s != &m) continue;
        if (at == std::string::npos) return literal(t);
        return literal(std::string_view(t).substr(0, at)) + u'&' + literal(std::string_view(t).substr(at));
    }
    return literal(m.caption());
}

// Where a window of that size opens: centred on the screen, or at the system's default place
// (the screen's top left corner, each window open a step further down and right); either way
// wholly inside the screen, its title bar and frame included.
QPoint placeOf(QSize size, bool centred, int open) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    // A window's position is its frame's; the title bar is above its client area.
    const QSize framed = size + QSize(0, kFrameAllowance);
    constexpr int step = 24;
    QPoint at = centred ? area.center() - QPoint(framed.width() / 2, framed.height() / 2)
                        : area.topLeft() + QPoint(step, step) * (open % 8);
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - framed.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - framed.height())));
    return at;
}

}  // namespace

// A key held down repeats (the keyboard sends it again and again, each marked as a repeat) where it
// was pressed, and only while the keyboard stays there: once a window or a message box comes or
// goes, or the repeats reach another window than the press did, they act nowhere until the key is
// pressed again. A clerk who holds Enter a moment long on a button that answers with boxes, or on
// the last of them, answers what is shown and no more: the repeats would close the next boxes
// unread and then press the button beneath again, and so on for as long as the key is down. Seen
// for the whole application, message boxes and dialogs of Qt's own included, before any window's
// own handling of keys.
class QtDesktop::HeldKey : public QObject {
public:
    HeldKey() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldKey() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    // The keyboard moves to another window: the key held down, if any, repeats nowhere.
    void forget() {
        window_ = nullptr;
        key_ = 0;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || !o->isWidgetType())
            return false;
        const auto& k = static_cast<const QKeyEvent&>(*e);
        QWidget* window = static_cast<QWidget*>(o)->window();
        if (k.isAutoRepeat()) {
            const bool here = key_ != 0 && k.key() == key_ && window_ == window;
            if (!here) forget();
            return !here;
        }
        if (e->type() == QEvent::KeyPress) {
            window_ = window;
            key_ = k.key();
        } else if (k.key() == key_) {
            forget();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;  // the window the key was pressed in
    int key_ = 0;               // the key (Qt's code), 0 when none is held
};

// The window of one shown form: builds the widgets, mirrors every change of the form onto them,
// and turns what the user does to them into ui::input calls.
class QtDesktop::Window : public QObject, public FormObserver {
public:
    Window(QtDesktop& desktop, Form& form, bool modal);
    ~Window() override;

    Form& form() const { return form_; }
    // The form object went away while its window was still listed (its owner dropped it): the
    // window refers to it no more, and waits to be deleted.
    bool formGone() const { return formGone_; }
    QWidget* top() const { return top_.get(); }
    bool modal() const { return modal_; }
    bool closed() const { return closed_; }
    // A closed modeless window can go once none of its handlers is running.
    bool reapable() const { return closed_ && !modal_ && busy_ == 0; }
    // Shown, and neither unloaded nor hidden since.
    bool isOpen() const { return !closed_ && form_.loaded() && form_.shown(); }
    void setLoop(QEventLoop* loop) { loop_ = loop; }
    QWidget* widgetOf(const Control& c) const {
        auto it = widgets_.find(&c);
        return it == widgets_.end() ? nullptr : it->second;
    }
    QAction* actionOf(const MenuItem& m) const {
        auto it = actions_.find(&m);
        return it == actions_.end() ? nullptr : it->second;
    }
    Engine engine() const { return engine_; }

    // Shows the window; a form that has no focused control yet gets the focus on its first
    // control in tab order, raising GotFocus as a Windows form does when it opens.
    void show();

    void controlChanged(Control& c, Prop p) override;
    void captionChanged(Form& f) override { top_->setWindowTitle(titleOf(f)); }
    void focusChanged(Form&) override { mirrorFocus(); }
    void formClosed(Form&) override;
    // The form object goes away with its window still there (a modeless form its owner dropped,
    // perhaps from a handler of this very window): its widgets go at once, so that nothing refers
    // to the form any more, and the desktop deletes the window itself once none of its handlers
    // runs (a modal one when its showModal returns).
    void formDestroyed(Form& f) override {
        closed_ = true;
        formGone_ = true;
        if (loop_) loop_->quit();
        dismantle();
        desktop_.untrack(f);
        if (!modal_ && busy_ == 0) desktop_.reapLater();
    }
    // Takes the window off the screen: the form forgets it, and its widgets go.
    void dismantle();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    // Lays the controls out and sizes the window for them; returns the window's size.
    QSize arrange();
    // What a layout of the window depends on besides its form: the metrics of its font, the style
    // and the room its screen leaves.
    struct Basis {
        QString style;
        QString family;
        int height = 0, average = 0, digits = 0;
        QSize room;
        bool operator==(const Basis&) const = default;
    };
    Basis basis() const;
    // The screen the window is on; before it is shown, the one it opens on.
    QScreen* screen() const;
    // The font, the style or the screen may change once the window is laid out (a theme's font,
    // the window taken to another screen, the screen's room or dpi changing): the window is laid
    // out again, once those events are over, where any of what its layout depends on has changed.
    void rearrangeSoon();
    void rearrangeIfChanged();
    // Follows the screen the window is on: a change of its room or dpi lays the window out again.
    void watchScreen();
    // Puts the buttons the layout gave a bar of their own into it, and the others back into the
    // client area.
    void placeBar(const detail::Fit& fit);
    QMenuBar* buildMenus();
    void addEntries(QMenu& menu, MenuItem& parent);
    void bind(MenuItem& m, QAction& a);
    void listen();
    void mirrorFocus();
    void mirrorMenu(const MenuItem& m, QAction& a, Prop p);
    // Runs f with the widgets being brought in step: whatever they signal meanwhile is not the user.
    template <class F>
    void mirroring(F f) {
        const bool was = mirroring_;
        mirroring_ = true;
        f();
        mirroring_ = was;
    }
    // A user's action on control c reported by a widget's signal; afterwards the widget shows the
    // form's state again, whatever the widget did by itself.
    template <class F>
    void act(Control& c, Prop p, F f) {
        if (!isOpen() || mirroring_) return;
        Busy busy(*this);
        handled(f);
        if (QWidget* w = widgetOf(c)) mirroring([&] { detail::mirror(c, *w, p); });
    }
    // Runs the form's handling of one event: a handler that runs out of memory stops there and is
    // told (QtDesktop::memoriaInsufficiente), and the window goes on; nothing is thrown into Qt.
    template <class F>
    void handled(F f) {
        try {
            f();
        } catch (const std::bad_alloc& e) {
            desktop_.outOfMemory(e);
        }
    }
    // Counts the handlers of this window running (one may open a modal window, whose loop runs
    // inside it): a closed window is deleted only when the count is back to 0.
    struct Busy {
        explicit Busy(Window& w) : w_(w) { ++w_.busy_; }
        ~Busy() {
            if (--w_.busy_ == 0 && w_.closed_ && !w_.modal_) w_.desktop_.reapLater();
        }
        Window& w_;
    };
    // The event filter's work: whether the event is taken from Qt.
    bool filter(QObject* o, QEvent* e);
    void key(const QKeyEvent& e);
    bool mouse(QObject* o, const QMouseEvent& e, Control& c);
    // The click that ends a press on c (the press has moved the focus already).
    void clicked(Control& c);

    QtDesktop& desktop_;
    Form& form_;
    bool modal_;
    std::unique_ptr<QWidget> top_;
    QVBoxLayout* column_ = nullptr;  // menu bar, client area (or its scroll area), status bar
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    QScrollArea* scroll_ = nullptr;  // when the client area is larger than the screen allows
    QWidget* bar_ = nullptr;         // the button row below a client area that scrolls
    bool listening_ = false;         // the widgets report to the form (after build)
    QWidget* status_ = nullptr;
    Basis basis_;                   // what the last layout was made for
    Engine engine_ = Engine::Flow;  // the engine of the last layout
    bool rearranging_ = false;      // a new layout is due once the events of a change are over
    QPointer<QScreen> watched_;     // the screen whose changes reach rearrangeSoon
    QMetaObject::Connection roomChanged_, dpiChanged_;
    std::map<const Control*, QWidget*> widgets_;
    std::map<const QObject*, Control*> owners_;  // every widget of the window -> its control
    std::map<const MenuItem*, QAction*> actions_;
    QEventLoop* loop_ = nullptr;
    Control* pressed_ = nullptr;  // the control of the last mouse press
    bool mirroring_ = false;
    bool closed_ = false;
    bool dying_ = false;
    bool formGone_ = false;
    int busy_ = 0;
};

QtDesktop::Window::Window(QtDesktop& desktop, Form& form, bool modal)
    : desktop_(desktop), form_(form), modal_(modal) {
    build();
    listen();
    form_.setObserver(this);
}

QtDesktop::Window::~Window() {
    if (!dying_) dismantle();
}

void QtDesktop::Window::dismantle() {
    if (dying_) return;
    dying_ = true;
    if (!formGone_ && form_.observer() == this) form_.setObserver(nullptr);
    // A handler still running on this window finds no widget of it any more.
    widgets_.clear();
    owners_.clear();
    actions_.clear();
    pressed_ = nullptr;
    top_.reset();
}

void QtDesktop::Window::build() {
    Qt::WindowFlags flags = Qt::Window;
    if (form_.fixedBorder())
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
    top_ = std::make_unique<QWidget>(nullptr, flags);
    top_->setWindowTitle(titleOf(form_));
    top_->setFont(detail::fontOf({}, form_.font()));

    // Menu bar, client area, status bar, top to bottom.
    auto* column = new QVBoxLayout(top_.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QMenuBar* bar = form_.menus().empty() ? nullptr : buildMenus();
    if (bar) column->setMenuBar(bar);
    auto* client = new QWidget(top_.get());

    // Controls in declaration order: a frame comes before the controls it contains.
    QWidget* status = nullptr;
    for (const auto& c : form_.controls()) {
        if (c->kind() == Kind::Menu) continue;
        const bool isStatus = c->kind() == Kind::StatusBar;
        QWidget* parent = isStatus ? top_.get() : c->container() ? widgets_.at(c->container()) : client;
        QWidget* w = detail::makeWidget(*c, parent);
        if (isStatus) status = w;
        widgets_[c.get()] = w;
        detail::mirrorAll(*c, *w);
    }

    column_ = column;
    menuBar_ = bar;
    client_ = client;
    status_ = status;
    column->addWidget(client, 1);
    if (status) column->addWidget(status);
    // Polished before the layout measures anything, so that what the style sets as it polishes the
    // widgets is already there.
    top_->ensurePolished();
    const QSize size = arrange();

    if (modal_) top_->setWindowModality(Qt::ApplicationModal);
    const auto open = std::count_if(desktop_.windows_.begin(), desktop_.windows_.end(),
                                    [](const std::unique_ptr<Window>& w) { return w->isOpen(); });
    top_->move(placeOf(size, form_.centred(), static_cast<int>(open)));
}

QSize QtDesktop::Window::arrange() {
    // The client area at the form's size, grown where its controls need more room, never larger
    // than the screen; past that it scrolls (a form larger than the screen, too).
    QSize size(detail::pixels(form_.width()), detail::pixels(form_.height()));
    const int around = (menuBar_ ? menuBar_->sizeHint().height() : 0) +
                       (status_ && !status_->isHidden() ? status_->sizeHint().height() : 0);
    basis_ = basis();
    QSize most = size;
    if (!basis_.room.isEmpty()) most = basis_.room;
    // Each layout starts from the places the window gave its controls, not from those an earlier
    // layout of the window moved them to (widened, or taken into one column).
    if (listening_)
        mirroring([&] {
            for (const auto& c : form_.controls())
                if (c->geometry().placed() && c->kind() != Kind::Menu && c->kind() != Kind::StatusBar)
                    if (QWidget* w = widgetOf(*c)) detail::mirror(*c, *w, Prop::Geometry);
        });
    const detail::Fit fit = detail::layOut(
        form_, [this](const Control& c) { return widgetOf(c); }, QSize(size.width(), size.height() - around),
        QSize(most.width(), most.height() - around));
    engine_ = fit.engine;
    size = QSize(fit.client.width(), fit.client.height() + fit.bar + around);
    if (fit.content != fit.client && !scroll_) {
        scroll_ = new QScrollArea(top_.get());
        scroll_->setFrameShape(QFrame::NoFrame);
        // The layout hands back the client area's old item, which is ours to free.
        std::unique_ptr<QLayoutItem>(column_->replaceWidget(client_, scroll_)).reset();
        scroll_->setWidget(client_);
        // At once, on a window already shown: the layout would show it only at the next turn of
        // the event loop, and the window would show nothing till then.
        scroll_->show();
        if (listening_) {
            // A window already on the screen: the scroll area, too, leaves keys and focus to the form.
            QList<QWidget*> parts = scroll_->findChildren<QWidget*>();
            parts.append(scroll_);
            for (QWidget* w : parts)
                if (!owners_.count(w) && w != client_) {
                    w->installEventFilter(this);
                    w->setFocusPolicy(Qt::NoFocus);
                }
        }
    }
    if (scroll_) client_->setFixedSize(fit.content);
    placeBar(fit);
    if (const QPixmap p = detail::background(form_.picture(), fit.content); !p.isNull()) {
        QPalette palette = client_->palette();
        palette.setBrush(QPalette::Window, QBrush(p));
        client_->setPalette(palette);
        client_->setAutoFillBackground(true);
    }
    if (form_.fixedBorder())
        top_->setFixedSize(size);
    else
        top_->resize(size);
    return size;
}

QScreen* QtDesktop::Window::screen() const {
    const QWindow* w = top_->windowHandle();
    return w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

QtDesktop::Window::Basis QtDesktop::Window::basis() const {
    Basis b;
    b.style = top_->style()->name();
    const QFontMetrics fm = top_->fontMetrics();
    b.family = QFontInfo(top_->font()).family();
    b.height = fm.height();
    b.average = fm.averageCharWidth();
    b.digits = fm.horizontalAdvance(QStringLiteral("0123456789"));
    if (const QScreen* s = screen()) b.room = s->availableGeometry().size() - QSize(0, kFrameAllowance);
    return b;
}

void QtDesktop::Window::rearrangeSoon() {
    if (rearranging_ || dying_) return;
    rearranging_ = true;
    QTimer::singleShot(0, this, [this] {
        rearranging_ = false;
        rearrangeIfChanged();
    });
}

void QtDesktop::Window::rearrangeIfChanged() {
    if (dying_ || closed_) return;
    watchScreen();
    if (basis() == basis_) return;
    mirroring([&] { arrange(); });
    mirrorFocus();
}

void QtDesktop::Window::watchScreen() {
    QScreen* now = screen();
    if (now == watched_) return;
    disconnect(roomChanged_);
    disconnect(dpiChanged_);
    watched_ = now;
    if (!now) return;
    roomChanged_ = connect(now, &QScreen::availableGeometryChanged, this, [this] { rearrangeSoon(); });
    dpiChanged_ = connect(now, &QScreen::logicalDotsPerInchChanged, this, [this] { rearrangeSoon(); });
}

void QtDesktop::Window::placeBar(const detail::Fit& fit) {
    if (fit.bar > 0 && !bar_) {
        bar_ = new QWidget(top_.get());
        column_->insertWidget(column_->indexOf(scroll_ ? static_cast<QWidget*>(scroll_) : client_) + 1, bar_);
        bar_->show();
        if (listening_) {
            bar_->installEventFilter(this);
            bar_->setFocusPolicy(Qt::NoFocus);
        }
    }
    if (!bar_) return;
    // The buttons keep their places from the layout, in the bar's coordinates or, back in the
    // client area, in its own; a widget moved to another parent must be shown again.
    auto move = [this](QWidget* w, QWidget* to) {
        if (w->parentWidget() == to) return;
        w->setParent(to);
        auto it = owners_.find(w);
        w->setVisible(it == owners_.end() || it->second->visible());
    };
    // A button back from the bar goes back to what holds it: the client area, or its frame.
    const QList<QWidget*> there = bar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : there)
        if (std::find(fit.barButtons.begin(), fit.barButtons.end(), w) == fit.barButtons.end()) {
            auto it = owners_.find(w);
            const Frame* frame = it == owners_.end() ? nullptr : it->second->container();
            move(w, frame ? widgetOf(*frame) : client_);
        }
    for (QWidget* w : fit.barButtons) move(w, bar_);
    bar_->setFixedHeight(fit.bar);
    bar_->setVisible(fit.bar > 0);
}

QMenuBar* QtDesktop::Window::buildMenus() {
    auto* bar = new QMenuBar(top_.get());
    for (MenuItem* m : form_.menus()) {
        if (m->entries().empty()) {
            bind(*m, *bar->addAction(menuText(form_, *m)));  // a menu without entries is a command
        } else {
            QMenu* menu = bar->addMenu(menuText(form_, *m));
            addEntries(*menu, *m);
            bind(*m, *menu->menuAction());
        }
    }
    return bar;
}

void QtDesktop::Window::addEntries(QMenu& menu, MenuItem& parent) {
    for (MenuItem* e : parent.entries()) {
        if (e->caption() == "-") {
            bind(*e, *menu.addSeparator());
        } else if (!e->entries().empty()) {
            QMenu* sub = menu.addMenu(menuText(form_, *e));
            addEntries(*sub, *e);
            bind(*e, *sub->menuAction());
        } else {
            bind(*e, *menu.addAction(menuText(form_, *e)));
        }
    }
}

void QtDesktop::Window::bind(MenuItem& m, QAction& a) {
    actions_[&m] = &a;
    mirrorMenu(m, a, Prop::Enabled);
    mirrorMenu(m, a, Prop::Visible);
    if (m.entries().empty())
        connect(&a, &QAction::triggered, this, [this, &m] {
            if (!isOpen() || mirroring_) return;
            Busy busy(*this);
            handled([&] { input::menu(form_, m); });
        });
}

void QtDesktop::Window::mirrorMenu(const MenuItem& m, QAction& a, Prop p) {
    if (p == Prop::Caption && !a.isSeparator()) a.setText(menuText(form_, m));
    if (p == Prop::Enabled) a.setEnabled(m.enabled());
    if (p == Prop::Visible) a.setVisible(m.visible());
}

void QtDesktop::Window::listen() {
    std::map<const QWidget*, Control*> controlOf;
    for (const auto& c : form_.controls())
        if (QWidget* w = widgetOf(*c)) controlOf[w] = c.get();

    // Every widget of the window, down to a list's viewport and a combo's edit field, reports to
    // the form; the focus moves only when the form moves it. A combo's drop-down list is a window
    // of its own and works by itself: the choice comes back through activated.
    listening_ = true;
    top_->installEventFilter(this);
    for (QWidget* w : top_->findChildren<QWidget*>()) {
        if (w->window() != top_.get()) continue;
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::NoFocus);
        for (const QWidget* p = w; p && p != top_.get(); p = p->parentWidget())
            if (auto it = controlOf.find(p); it != controlOf.end()) {
                owners_[w] = it->second;
                break;
            }
    }

    for (const auto& cp : form_.controls()) {
        Control& c = *cp;
        QWidget* w = widgetOf(c);
        if (c.kind() == Kind::CommandButton || c.kind() == Kind::CheckBox)
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                    [this, &c] { act(c, Prop::Value, [&] { clicked(c); }); });
        if (c.kind() == Kind::ComboBox)
            connect(static_cast<QComboBox*>(w), &QComboBox::activated, this, [this, &c](int i) {
                act(c, Prop::ListIndex, [&] { input::choose(form_, static_cast<ComboBox&>(c), i); });
            });
    }
}

void QtDesktop::Window::show() {
    desktop_.held_->forget();  // the keyboard comes to the new window
    top_->show();
    watchScreen();
    // Shown on another screen than the one it was laid out for, or polished otherwise.
    rearrangeIfChanged();
    if (form_.activeControl())
        mirrorFocus();
    else if (Control* first = form_.nextInTabOrder(nullptr, true))
        handled([&] { input::focus(form_, *first); });
}

void QtDesktop::Window::mirrorFocus() {
    if (dying_) return;
    Control* c = form_.activeControl();
    QWidget* w = c ? widgetOf(*c) : nullptr;
    if (!w) return;
    if (scroll_ && client_->isAncestorOf(w)) {
        // The whole control comes into view, with a little room around it: Qt's own
        // ensureWidgetVisible looks at a box's caret only, and leaves the box half cut.
        const QRect r(w->mapTo(client_, QPoint(0, 0)), w->size());
        constexpr int room = 8;
        scroll_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + room, r.height() / 2 + room);
    }
    mirroring([&] {
        // The control with the focus shows it (a button its focus frame), whether the keyboard or
        // the mouse put it there: Enter acts on it.
        top_->setAttribute(Qt::WA_KeyboardFocusChange);
        w->setFocus(Qt::OtherFocusReason);
        // Qt drops a box's selection when it loses the focus; the form keeps it.
        if (c->kind() == Kind::TextBox) detail::mirror(*c, *w, Prop::Selection);
    });
}

void QtDesktop::Window::controlChanged(Control& c, Prop p) {
    if (c.kind() == Kind::Menu) {
        if (QAction* a = actionOf(static_cast<const MenuItem&>(c)))
            mirroring([&] { mirrorMenu(static_cast<const MenuItem&>(c), *a, p); });
        return;
    }
    if (QWidget* w = widgetOf(c)) mirroring([&] { detail::mirror(c, *w, p); });
    // A control the toolkit places that comes or goes moves the others; one the window placed
    // that comes into view takes its room (hidden, it took none).
    if (p == Prop::Visible && (!c.geometry().placed() || c.visible()) && c.kind() != Kind::StatusBar)
        arrange();
}

void QtDesktop::Window::formClosed(Form&) {
    if (closed_) return;
    closed_ = true;
    desktop_.held_->forget();  // the keyboard leaves the window
    top_->hide();
    if (loop_) loop_->quit();
    // A modal window goes when showModal returns; a modeless one once none of its handlers is
    // running any more (one may be waiting for a modal window it opened after closing itself).
    if (!modal_ && busy_ == 0) desktop_.reapLater();
}

bool QtDesktop::Window::eventFilter(QObject* o, QEvent* e) {
    if (dying_) return false;
    Busy busy(*this);
    bool taken = true;
    handled([&] { taken = filter(o, e); });
    return taken;
}

bool QtDesktop::Window::filter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::Close:
            if (o != top_.get()) return false;
            // The close box asks the form; if it unloads, formClosed hides the window.
            e->ignore();
            if (isOpen() && !mirroring_) form_.closeBox();
            return true;
        case QEvent::KeyPress:
            if (isOpen() && !mirroring_) key(static_cast<const QKeyEvent&>(*e));
            return true;
        case QEvent::KeyRelease:
            return true;
        case QEvent::InputMethod: {
            const QString typed = static_cast<const QInputMethodEvent&>(*e).commitString();
            if (isOpen() && !mirroring_ && !typed.isEmpty()) input::type(form_, fromQt(typed));
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto it = owners_.find(o);
            if (it == owners_.end()) return false;
            if (!isOpen() || mirroring_) return true;
            return mouse(o, static_cast<const QMouseEvent&>(*e), *it->second);
        }
        case QEvent::Wheel: {
            // A combo box turns by the wheel only when it has the focus; over another, the wheel
            // scrolls the page, as it does over a box or a label, and the combo stays as it is.
            auto it = owners_.find(o);
            if (it == owners_.end() || it->second->kind() != Kind::ComboBox || it->second->hasFocus())
                return false;
            if (scroll_) QCoreApplication::sendEvent(scroll_->viewport(), e);
            return true;
        }
        case QEvent::WindowActivate:
            if (o == top_.get()) mirrorFocus();  // Qt may have put the focus back elsewhere
            return false;
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ScreenChangeInternal:
        case QEvent::ApplicationFontChange:
            if (o == top_.get()) rearrangeSoon();
            return false;
        default:
            return false;
    }
}

void QtDesktop::Window::key(const QKeyEvent& e) {
    // A list's page keys move by the lines it shows now.
    if (Control* c = form_.activeControl(); c && c->kind() == Kind::ListBox)
        if (auto* view = qobject_cast<QListWidget*>(widgetOf(*c)); view && view->count() > 0)
            static_cast<ListBox&>(*c).setPageLines(
                std::max(1, view->viewport()->height() / std::max(1, view->sizeHintForRow(0))));
    // F10 opens the first menu of the menu bar, as on Windows.
    if (e.key() == Qt::Key_F10 && menuBar_ && !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (QAction* a : menuBar_->actions())
            if (a->isVisible() && a->isEnabled()) {
                menuBar_->setActiveAction(a);
                break;
            }
        return;
    }
    SystemClipboard clipboard;
    if (const int code = windowsKey(e.key())) {
        input::key(form_, code, shiftMask(e), &clipboard);
        return;
    }
    if ((clipboardLetter(e.key()) || e.key() == Qt::Key_Z) && (e.modifiers() & Qt::ControlModifier)) {
        input::key(form_, e.key(), shiftMask(e), &clipboard);  // Qt's letter keys are their capitals' codes
        return;
    }
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    const QString text = e.text();
    const bool printable = std::all_of(text.begin(), text.end(),
                                       [](QChar ch) { return ch.unicode() >= 32 && ch.unicode() != 127; });
    if (!text.isEmpty() && printable) input::type(form_, fromQt(text));
}

bool QtDesktop::Window::mouse(QObject* o, const QMouseEvent& e, Control& c) {
    QWidget* w = widgetOf(c);
    const QPoint pos = e.position().toPoint();
    const bool left = e.button() == Qt::LeftButton;
    const bool press = left && e.type() == QEvent::MouseButtonPress;
    // A release over the control the press was on ends a click.
    const bool release =
        left && e.type() == QEvent::MouseButtonRelease && pressed_ == &c && o == w && w->rect().contains(pos);
    if (press) pressed_ = &c;

    switch (c.kind()) {
        case Kind::TextBox: {
            auto& box = static_cast<TextBox&>(c);
            if (press) {
                input::press(form_, box, static_cast<QLineEdit*>(w)->cursorPositionAt(pos));
            } else if (release) {
                clicked(c);
            }
            return true;  // the form edits: no drag selection, no double-click word selection
        }
        case Kind::ListBox: {
            auto& list = static_cast<ListBox&>(c);
            auto* view = static_cast<QListWidget*>(w);
            if (o == w) {  // the frame
                if (press)
                    input::focus(form_, c);
                else if (release)
                    clicked(c);
                return true;
            }
            if (o != view->viewport()) {
                if (press) input::focus(form_, c);
                return false;  // the scroll bars work by themselves
            }
            const int row = view->row(view->itemAt(pos));
            if (press && row >= 0)
                input::choose(form_, list, row);
            else if (press)
                input::focus(form_, c);
            else if (left && e.type() == QEvent::MouseButtonDblClick && row >= 0) {
                // The double-click's first click chose the line; one that came without it (the
                // press went elsewhere) chooses it now, as that click would have.
                if (!list.hasFocus() || list.ListIndex() != row) input::choose(form_, list, row);
                if (isOpen() && list.hasFocus() && list.ListIndex() == row) list.raise(list.DblClick);
            }
            return true;
        }
        case Kind::ComboBox:
        case Kind::CommandButton:
        case Kind::CheckBox:
            // The focus moves on the press, as on Windows; then Qt opens a combo's list (a choice
            // comes back through activated) or presses the button (the click through clicked).
            if (press || (left && e.type() == QEvent::MouseButtonDblClick)) input::focus(form_, c);
            return !isOpen();
        default:
            if (press) return true;  // a label's press is its own, not its frame's
            if (release) clicked(c);
            return release;
    }
}

void QtDesktop::Window::clicked(Control& c) {
    if (!c.focusable() || c.hasFocus()) {
        input::click(form_, c);
        return;
    }
    // The press moved the focus here and a LostFocus handler sent it back: the click happens all
    // the same, as with ui::input::click.
    if (!c.enabled() || !c.visible()) return;
    if (c.kind() == Kind::CheckBox) {
        auto& box = static_cast<CheckBox&>(c);
        box.setValue(box.value() == 1 ? 0 : 1);
    } else {
        c.raise(c.Click);
    }
}

QtDesktop::QtDesktop() : anchor_(std::make_unique<QObject>()), held_(std::make_unique<HeldKey>()) {
    // The forms decide when the program ends, not the last window Qt sees closing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The style's margins, frames and marks at their sizes for 96 dpi, as the windows' twips and
    // fonts are (see detail::fontOf), whatever logical dpi the screen reports: a window is the
    // same at any. Qt's scaling of a whole window by its device pixel ratio is left as it is.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // The application tells this desktop of an event whose handling ran out of memory.
    if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance())) app->desktops_.push_back(this);
}

QtDesktop::~QtDesktop() {
    if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance()))
        std::erase(app->desktops_, this);
    closing_ = true;
    while (!windows_.empty()) destroy(*windows_.front());
}

QtDesktop::Window* QtDesktop::find(const Form& form) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (&(*it)->form() == &form) return it->get();
    return nullptr;
}

QtDesktop::Window* QtDesktop::newest() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if ((*it)->isOpen()) return it->get();
    return nullptr;
}

void QtDesktop::activateNewest() {
    held_->forget();
    if (const Window* w = newest()) w->top()->activateWindow();
}

QtDesktop::Window* QtDesktop::open(Form& form, bool modal) {
    Window* w = windows_.emplace_back(std::make_unique<Window>(*this, form, modal)).get();
    w->show();
    if (w->isOpen())
        QTimer::singleShot(0, w->top(), [this, &form] {
            if (shownHook_ && form.loaded() && form.shown()) shownHook_(form);
        });
    return w;
}

void QtDesktop::destroy(Window& w) {
    // Its widgets go first, while the window is still listed, as they always have.
    w.dismantle();
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&w](const std::unique_ptr<Window>& p) { return p.get() == &w; });
    if (it == windows_.end()) return;
    std::unique_ptr<Window> gone = std::move(*it);
    windows_.erase(it);
    // The form of a window whose form went away was untracked then.
    Form* form = gone->formGone() ? nullptr : &gone->form();
    const bool modal = gone->modal();
    gone.reset();
    if (closing_) return;
    if (!modal && form && !form->loaded()) untrack(*form);
    settle();
}

void QtDesktop::reapLater() {
    QTimer::singleShot(0, anchor_.get(), [this] {
        std::vector<Window*> windows;
        for (const auto& w : windows_) windows.push_back(w.get());
        const auto listed = [this](const Window* w) {
            return std::any_of(windows_.begin(), windows_.end(),
                               [w](const std::unique_ptr<Window>& p) { return p.get() == w; });
        };
        // A window ended by an earlier one's going is no longer listed, and is passed over.
        for (Window* w : windows)
            if (listed(w) && w->reapable()) destroy(*w);
    });
}

void QtDesktop::settle() {
    // An unloaded owned form is deleted once no window of an unloaded form waits to be deleted:
    // until then a handler of it may still be running.
    for (const auto& w : windows_)
        if (w->formGone() || !w->form().loaded()) return;
    collect();
    if (!running_) return;
    for (const Form* f : forms())
        if (f->loaded()) return;
    QCoreApplication::exit(0);
}

bool QtDesktop::raiseIfShown(const Form& form) const {
    Window* w = find(form);
    if (!w || w->closed()) return false;
    w->top()->raise();
    w->top()->activateWindow();
    return true;
}

void QtDesktop::showModal(Form& form) {
    // Already on the screen: brought to the front rather than shown twice.
    if (raiseIfShown(form)) return;
    // Shown from the start of Load, so that a Hide in Load ends the showing before it begins.
    form.setShown(true);
    form.load();
    if (!form.loaded() || !form.shown()) return;
    track(form);
    Window* w = open(form, true);
    QEventLoop loop;
    w->setLoop(&loop);
    while (w->isOpen()) loop.exec();
    destroy(*w);
    untrack(form);
    activateNewest();  // the window beneath takes the keyboard again
    settle();
}

void QtDesktop::show(Form& form) {
    if (raiseIfShown(form)) return;
    form.setShown(true);
    form.load();
    if (!form.loaded() || !form.shown()) return;
    track(form);
    open(form, false);
}

void QtDesktop::show(std::unique_ptr<Form> form) {
    Form& f = *form;
    adopt(std::move(form));
    show(f);
    settle();  // a form that unloaded itself in Load goes at once
}

namespace {

// A box whose text is short ("Conferma ") is narrower than its title, and the title bar then cuts
// the title ("Modi... i dati"): the box is made at least as wide as its title in the title bar's
// font, with room for the bar's icon and buttons beside it.
void keepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int title =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
    const int room = title + titleBarRoom;
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

namespace {

// What msgBox throws when an allocation fails while Qt builds or shows its box: the box is left
// half made (see msgBox), and no second box may come over it.
class BoxNotBuilt : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "message box not built: out of memory"; }
};

// Counts a message box as being built or shown for as long as it lives.
class BoxUnderWay {
public:
    explicit BoxUnderWay(int& boxes) : boxes_(boxes) { ++boxes_; }
    ~BoxUnderWay() { --boxes_; }
    BoxUnderWay(const BoxUnderWay&) = delete;
    BoxUnderWay& operator=(const BoxUnderWay&) = delete;

private:
    int& boxes_;
};

}  // namespace

int QtDesktop::msgBox(std::string_view text, int buttons, int icon, std::string_view title) {
    const std::vector<int> answers = mb::answers(buttons);
    const int onEscape = escapeAnswer(answers);
    const QString qtTitle = toQt(title), qtText = toQt(text);
    const BoxUnderWay underWay(boxes_);
    // Qt's code takes no clean-up on the way out of an allocation that fails: a box whose building
    // stops half-way is left with its parts as they are, entered among the application's widgets.
    // So the box is built on memory of its own, never given back if its building fails, and takes
    // the newest window for its parent only once it is made (a box never outlives that window: a
    // window goes only once the handler that closed it has returned). A half-built box is left
    // where nothing reaches it: never on the stack, whose frame goes, never freed or destroyed, and
    // among no window's children; the handler that asked for it stops.
    void* memory = ::operator new(sizeof(QMessageBox));
    std::unique_ptr<QMessageBox> box;
    try {
        box.reset(::new (memory) QMessageBox(qtIcon(icon), qtTitle, qtText, QMessageBox::NoButton));
        const Window* over = newest();
        if (over) box->setParent(over->top(), box->windowFlags());
        box->setTextFormat(Qt::PlainText);
        for (int a : answers)
            if (QAbstractButton* b = box->addButton(qtButton(a))) b->setText(literal(buttonText(a)));
        box->setDefaultButton(qtButton(mb::defaultAnswer(buttons)));
        box->setEscapeButton(box->button(qtButton(onEscape)));
        keepTitleWhole(*box);
        if (boxHook_) {
            QMessageBox* shown = box.get();
            QTimer::singleShot(0, shown, [this, shown] { boxHook_(*shown); });
        }
        held_->forget();  // the keyboard comes to the box
        box->exec();
    } catch (const std::bad_alloc&) {
        // Left as it is (see above), out of the window it was to go over, whose end would destroy
        // it among its children: a second failure on the way leaves it there.
        if (QMessageBox* left = box.release(); left && left->parent()) {
            try {
                left->setParent(nullptr);
            } catch (const std::bad_alloc&) {
            }
        }
        throw BoxNotBuilt();
    }
    activateNewest();
    const int answer = box->clickedButton() ? answerOf(box->standardButton(box->clickedButton())) : 0;
    return answer ? answer : onEscape;
}

void QtDesktop::outOfMemory(const std::bad_alloc& failure) {
    // Never a box over a box being built or shown, nor after one left half built.
    if (boxes_ > 0 || dynamic_cast<const BoxNotBuilt*>(&failure) != nullptr) return;
    // The box needs memory too: one that cannot be shown leaves the run as it is.
    try {
        msgBox(memoriaInsufficiente, mb::OKOnly, mb::Critical, title());
    } catch (const std::bad_alloc&) {
    }
}

int QtDesktop::run(Form& mainForm) {
    show(mainForm);
    auto anyLoaded = [this] {
        return std::any_of(forms().begin(), forms().end(), [](const Form* f) { return f->loaded(); });
    };
    if (!anyLoaded()) return 0;
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return code;
}

QWidget* QtDesktop::widgetOf(const Control& c) const {
    const Window* w = find(c.form());
    return w ? w->widgetOf(c) : nullptr;
}

QAction* QtDesktop::actionOf(const MenuItem& entry) const {
    const Window* w = find(entry.form());
    return w ? w->actionOf(entry) : nullptr;
}

QWidget* QtDesktop::windowOf(const Form& form) const {
    const Window* w = find(form);
    return w ? w->top() : nullptr;
}

std::optional<Engine> QtDesktop::engineOf(const Form& form) const {
    const Window* w = find(form);
    return w ? std::optional(w->engine()) : std::nullopt;
}

const char* name(Engine e) {
    switch (e) {
        case Engine::Flow:
            return "Flow";
        case Engine::Spread:
            return "Spread";
        case Engine::Squeeze:
            return "Squeeze";
        case Engine::Column:
            return "Column";
    }
    return "?";
}

bool QtDesktop::printForm(Form& form, PrintSetup setup) {
    QWidget* w = windowOf(form);
    if (!w) return false;
    // A printer of its own for each print: portrait again once it is done.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    bool confirmed;
    if (printHook_) {
        confirmed = printHook_(printer);
    } else {
        QPrintDialog dialog(&printer, w);
        confirmed = dialog.exec() == QDialog::Accepted;
        activateNewest();
    }
    if (!confirmed) return false;
    const QPixmap image = w->grab();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    return painter.end();
}

std::optional<ChosenFile> QtDesktop::chooseFile(std::string_view title) {
    QString chosen;
    if (fileHook_) {
        chosen = fileHook_(toQt(title));
    } else {
        // No filter and no starting folder; the dialog never changes the process's current folder.
        const Window* over = newest();
        chosen = QFileDialog::getOpenFileName(over ? over->top() : nullptr, toQt(title));
        activateNewest();
    }
    if (chosen.isEmpty()) return std::nullopt;
    const QByteArray host = QFile::encodeName(chosen);
    return ChosenFile{
        std::filesystem::path(std::string(host.constData(), static_cast<std::size_t>(host.size()))),
        fromQt(QFileInfo(chosen).fileName())};
}

bool QtDesktop::screenshot(const Form& form, const std::string& pngPath) const {
    QWidget* w = windowOf(form);
    return w && w->grab().save(QString::fromStdString(pngPath), "PNG");
}

void QtDesktop::beep() {
    QApplication::beep();
}

}  // namespace ui::qt
