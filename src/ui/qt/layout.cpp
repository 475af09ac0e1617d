#include "ui/qt/layout.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "ui/qt/flow.h"
#include "ui/qt/spread.h"
#include "ui/qt/squeeze.h"
#include "ui/qt/widgets.h"

namespace ui::qt::detail {

namespace {

bool holds(QSize need, QSize room) {
    return need.width() <= room.width() && need.height() <= room.height();
}

// The controls of the client area itself that the window placed, shown.
template <class F>
void forEachPlaced(const Form& form, const WidgetOf& widgetOf, F f) {
    for (const auto& c : form.controls())
        if (!c->container() && c->visible() && c->geometry().placed() && c->kind() != Kind::Menu &&
            c->kind() != Kind::StatusBar)
            if (QWidget* w = widgetOf(*c)) f(*c, *w);
}

// One layout of a form, step by step (see layOut).
class Layout {
public:
    Layout(const Form& form, const WidgetOf& widgetOf, QSize client, QSize most)
        : form_(form),
          widgetOf_(widgetOf),
          own_(client),
          client_(client),
          most_(most),
          scrollBar_(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2) {}

    Fit run() {
        // The combo boxes are free while the layout runs and held at the sizes it gives them after.
        holdCombos(false);
        spread();
        // A headed grid too wide for the screen closes its gaps, where that makes it fit.
        if (placed_.width() > most_.width() - scrollBar_) squeeze();
        Fit fit = holds(placed_, most_) ? flow() : tooLarge();
        holdCombos(true);
        return fit;
    }

private:
    void holdCombos(bool hold) {
        for (const auto& c : form_.controls())
            if (QWidget* w = c->kind() == Kind::ComboBox ? widgetOf_(*c) : nullptr) holdCombo(*w, hold);
    }
    // What the window placed itself first: the margin it left on the right stays, and a band (a
    // shape or frame reaching the right edge) still reaches it when the window grows. Sets how far
    // the placed controls reach.
    void spread();
    // The squeeze of a headed grid, kept where it makes the grid fit the screen's width.
    void squeeze();
    // What the window placed itself does not fit the screen: a menu goes into columns of buttons
    // (asMenu) where it can, any other window into one column.
    Fit tooLarge();
    // The buttons of a menu: a window the user only clicks (it types into no box, picks from no
    // list or combo, ticks no check box), which placed captioned buttons in rows: those, and the
    // buttons declared last (its row of return buttons). None for any other window.
    std::set<const Control*> menuButtons() const;
    // A menu too large for the screen: its buttons flow down columns, as many as the screen's
    // height asks, below the controls the window placed above them; the buttons on the row of the
    // last one (its return buttons) in a row along the bottom. None where no height of the screen
    // holds them.
    std::optional<Fit> asMenu(const std::set<const Control*>& buttons);
    // What the window placed itself does not fit the screen: every control goes in one column, as
    // wide as the screen leaves beside a scroll bar (the labels wrapping narrower where a line is
    // wider than that), which scrolls down where it is higher than the screen.
    Fit oneColumn();
    // Only too high, where one column too would scroll: the window keeps its own arrangement and
    // scrolls down over it, its button row in the bar below.
    Fit ownScrolling(Flow& single, const std::vector<std::pair<QLabel*, bool>>& wrapping);
    // What the toolkit lays out flows within the screen's width, around what the window placed.
    Fit flow();
    // The window grows: of the heights up to the screen's, the one at which the controls fit in
    // the least area (none: no height does).
    std::optional<QSize> grown(Flow& f) const;
    // The least height at which the controls are no wider than the screen beside a scroll bar:
    // the size they take there, the height they were packed at; false where none up to eight
    // screens is.
    bool least(Flow& f, QSize& need, int& height) const;
    // The window takes the screen's height and scrolls down over the rest, the labels wrapping
    // narrower where that is what keeps the lines within the screen; returns the flow used.
    Flow* scrolling(Flow& flow, const std::vector<int>& rooms, Fit& fit);
    // A client area larger than the screen scrolls, with room for the scroll bar where it has it;
    // one that scrolls down has the form's button row in a bar below it.
    void scrollOver(Fit& fit, Flow& used) const;
    Engine ownEngine() const { return squeezed_ ? Engine::Squeeze : Engine::Spread; }

    const Form& form_;
    const WidgetOf& widgetOf_;
    const QSize own_;  // the form's own size
    QSize client_;     // the client area, as it grows
    const QSize most_;
    const int scrollBar_;  // the room a scroll bar takes
    QSize placed_;         // how far the controls the window placed reach
    bool squeezed_ = false;
    Flow::Labels labels_;           // measured after the spread, which may set a placed label wrapping
    std::optional<Flow> narrower_;  // a flow whose labels wrap narrower
};

void Layout::spread() {
    Spread spread(form_, widgetOf_, client_.height());
    int original = 0;
    std::vector<QWidget*> bands;
    forEachPlaced(form_, widgetOf_, [&](const Control& c, QWidget& w) {
        original = std::max(original, w.geometry().right() + 1);
        if ((c.kind() == Kind::Shape || c.kind() == Kind::Frame) &&
            w.geometry().right() + 1 >= client_.width())
            bands.push_back(&w);
    });
    if (const int right = spread.container(nullptr); right > 0)
        client_.setWidth(std::max(client_.width(), right + std::max(0, client_.width() - original)));
    for (QWidget* w : bands)
        if (w->geometry().right() + 1 < client_.width()) w->resize(client_.width() - w->x(), w->height());
    forEachPlaced(form_, widgetOf_, [&](const Control&, QWidget& w) {
        placed_ = placed_.expandedTo(QSize(w.geometry().right() + 1, w.geometry().bottom() + 1));
    });
}

void Layout::squeeze() {
    Squeeze squeeze(form_, widgetOf_);
    if (!squeeze.headedGrid()) return;
    const QSize narrower = squeeze.apply();
    if (narrower.width() > most_.width() - scrollBar_) {
        squeeze.undo();
        return;
    }
    // The margin on the right, as a flow leaves it.
    client_.setWidth(std::max(std::min(own_.width(), most_.width()), narrower.width() + kMargin));
    placed_ = narrower;
    squeezed_ = true;
}

Fit Layout::tooLarge() {
    if (const std::set<const Control*> buttons = menuButtons(); !buttons.empty())
        if (std::optional<Fit> fit = asMenu(buttons)) return *fit;
    return oneColumn();
}

std::set<const Control*> Layout::menuButtons() const {
    std::set<const Control*> buttons;
    std::set<int> rows;
    for (const auto& c : form_.controls()) {
        if (!c->visible()) continue;
        switch (c->kind()) {
            case Kind::TextBox:
                if (!static_cast<const TextBox&>(*c).locked()) return {};
                break;
            case Kind::ComboBox:
            case Kind::ListBox:
            case Kind::CheckBox:
                return {};
            case Kind::CommandButton:
                if (!c->container() && c->geometry().placed() &&
                    !static_cast<const CommandButton&>(*c).caption().empty()) {
                    buttons.insert(c.get());
                    rows.insert(c->geometry().top);
                }
                break;
            default:
                break;
        }
    }
    if (rows.size() < 2) return {};
    for (auto it = form_.controls().rbegin(); it != form_.controls().rend(); ++it) {
        const Control& c = **it;
        if (c.kind() == Kind::Menu || c.kind() == Kind::StatusBar || !c.visible()) continue;
        if (c.kind() != Kind::CommandButton || c.container() || !c.geometry().placed()) break;
        buttons.insert(&c);
    }
    return buttons;
}

std::optional<Fit> Layout::asMenu(const std::set<const Control*>& buttons) {
    // The controls that keep their places (the row that heads the menu) and the room they take.
    QSize heading(0, 0);
    forEachPlaced(form_, widgetOf_, [&](const Control& c, QWidget& w) {
        if (!buttons.count(&c))
            heading = heading.expandedTo(
                QSize(w.geometry().right() + 1 + kMargin, w.geometry().bottom() + 1 + kGap));
    });
    Flow flow(form_, widgetOf_, labels_, most_.width(), Flow::kMaxLabel, false, buttons);
    flow.startAt(heading.height());
    // Of the heights up to the screen's, the one at which the buttons fit in the least area.
    const int width = std::max(std::min(own_.width(), most_.width()), heading.width());
    constexpr int step = 8;
    std::optional<QSize> best;
    for (int h = step; h <= most_.height(); h += step) {
        const QSize n = flow.pack(h, false);
        const QSize s(std::max(width, n.width()), h);
        if (n.height() > h || s.width() > most_.width()) continue;
        if (!best || s.width() * s.height() < best->width() * best->height()) best = s;
    }
    if (!best) return std::nullopt;
    // The window no lower than its own height, or the screen's where that is lower: the buttons
    // keep the columns of the height that suits them, the return buttons along its bottom.
    flow.breakColumnsAt(best->height());
    best->setHeight(std::max(best->height(), std::min(own_.height(), most_.height())));
    flow.pack(best->height(), true);
    // The captioned buttons of a column as wide as it, as in the window's own grid.
    std::map<int, int> columns;  // a column's left edge -> its width
    for (const Control* c : buttons)
        if (!static_cast<const CommandButton&>(*c).caption().empty()) {
            const QRect r = widgetOf_(*c)->geometry();
            columns[r.left()] = std::max(columns[r.left()], r.width());
        }
    for (const Control* c : buttons)
        if (!static_cast<const CommandButton&>(*c).caption().empty()) {
            QWidget* w = widgetOf_(*c);
            w->resize(columns[w->x()], w->height());
        }
    return Fit{*best, *best, 0, {}, Engine::Flow};
}

Fit Layout::oneColumn() {
    const int width = most_.width() - scrollBar_;
    // The wrapping the spread gave the labels the window placed, which the flows' measures undo.
    std::vector<std::pair<QLabel*, bool>> wrapping;
    for (const auto& c : form_.controls())
        if (auto* l = c->kind() == Kind::Label ? static_cast<QLabel*>(widgetOf_(*c)) : nullptr)
            wrapping.emplace_back(l, l->wordWrap());
    std::vector<int> rooms = Flow::labelRooms(form_, widgetOf_, labels_, true);
    rooms.insert(rooms.begin(), Flow::kMaxLabel);
    std::optional<Flow> single;
    QSize need;
    for (const int room : rooms) {
        single.emplace(form_, widgetOf_, labels_, width, room, true);
        if ((need = single->column(false)).width() <= width) break;
    }
    if (need.height() > most_.height() && placed_.width() <= width) return ownScrolling(*single, wrapping);
    Fit fit;
    fit.engine = Engine::Column;
    fit.client = own_.boundedTo(most_).expandedTo(QSize(std::min(most_.width(), need.width()), 0));
    if (need.height() <= most_.height()) {
        fit.client.setHeight(std::max(fit.client.height(), need.height()));
        fit.content = fit.client.expandedTo(need);
        single->pack(fit.content.height(), true);
    } else {
        fit.bar = single->useBar();
        fit.client = QSize(std::min(most_.width(), std::max(fit.client.width(), need.width() + scrollBar_)),
                           most_.height() - fit.bar);
        fit.content = single->column(false).expandedTo(QSize(fit.client.width() - scrollBar_, 0));
        single->column(true);
        fit.barButtons = single->placeBar();
    }
    single->hideShapes();
    return fit;
}

Fit Layout::ownScrolling(Flow& single, const std::vector<std::pair<QLabel*, bool>>& wrapping) {
    for (const auto& [l, wraps] : wrapping)
        if (l->wordWrap() != wraps) l->setWordWrap(wraps);
    Fit fit;
    fit.engine = ownEngine();
    fit.bar = single.useBar();
    fit.client = QSize(std::min(most_.width(), std::max(own_.width(), placed_.width()) + scrollBar_),
                       most_.height() - fit.bar);
    fit.content = QSize(fit.client.width() - scrollBar_, std::max(own_.height(), placed_.height()));
    fit.barButtons = single.placeBar();
    return fit;
}

Fit Layout::flow() {
    // A form wider than the screen gives up its width beyond it, which would only scroll sideways
    // (what the window placed itself fits that width).
    client_.setWidth(std::min(client_.width(), most_.width()));
    Flow flow(form_, widgetOf_, labels_, client_.width());
    // A form larger than the screen whose controls all fit in the screen's room takes that room
    // (a list shortens) rather than scroll.
    if (const QSize room = client_.boundedTo(most_);
        room != client_ && holds(placed_, room) && holds(flow.pack(room.height(), false), room))
        client_ = room;
    Fit fit{client_, client_, 0, {}};
    // The flow that lays the controls out: this one, or one whose labels wrap narrower.
    Flow* used = &flow;
    if (const QSize need = flow.pack(client_.height(), false); !holds(need, client_)) {
        // Failing every height, the labels beside the boxes wrap over further lines, as few as the
        // screen wants, the widest first; failing that too, it scrolls.
        std::optional<QSize> best = grown(flow);
        std::vector<int> rooms;  // the narrower rooms for the labels, once measured
        if (!best) {
            rooms = Flow::labelRooms(form_, widgetOf_, labels_);
            for (const int room : rooms) {
                narrower_.emplace(form_, widgetOf_, labels_, client_.width(), room);
                if ((best = grown(*narrower_))) break;
            }
            if (best) used = &*narrower_;
        }
        if (best)
            fit.client = fit.content = *best;
        else
            used = scrolling(flow, rooms, fit);
    }
    scrollOver(fit, *used);
    used->pack(fit.content.height(), true);
    fit.engine = used->flowsAny() || placed_.isEmpty() ? Engine::Flow : ownEngine();
    return fit;
}

std::optional<QSize> Layout::grown(Flow& f) const {
    constexpr int step = 8;
    std::optional<QSize> best;
    for (int h = client_.height(); h <= most_.height(); h += step) {
        const QSize n = f.pack(h, false);
        if (n.height() > h || n.width() > most_.width()) continue;
        const QSize s(std::max(client_.width(), n.width()), h);
        if (!best || s.width() * s.height() < best->width() * best->height()) best = s;
    }
    return best;
}

bool Layout::least(Flow& f, QSize& need, int& height) const {
    constexpr int step = 8;
    const int width = most_.width() - scrollBar_;
    height = most_.height();
    need = f.pack(height, false);
    while (!holds(need, {width, height}) && height < 8 * most_.height()) need = f.pack(height += step, false);
    return holds(need, {width, height});
}

Flow* Layout::scrolling(Flow& flow, const std::vector<int>& rooms, Fit& fit) {
    Flow* used = &flow;
    QSize need;
    int height = most_.height();
    if (!least(flow, need, height))
        for (const int room : rooms) {
            narrower_.emplace(form_, widgetOf_, labels_, client_.width(), room);
            used = &*narrower_;
            if (least(*narrower_, need, height)) break;
        }
    fit.content = QSize(std::max(std::min(client_.width(), most_.width()) - scrollBar_, need.width()),
                        std::max(height, need.height()));
    fit.client = QSize(std::min(most_.width(), fit.content.width() + scrollBar_), most_.height());
    return used;
}

void Layout::scrollOver(Fit& fit, Flow& used) const {
    if (!holds(fit.client, most_)) {
        fit.client = fit.client.boundedTo(most_);
        if (fit.content.height() > fit.client.height())
            fit.client.setWidth(std::min(most_.width(), fit.content.width() + scrollBar_));
        if (fit.content.width() > fit.client.width())
            fit.client.setHeight(std::min(most_.height(), fit.content.height() + scrollBar_));
    }
    if (fit.content.height() > fit.client.height() && (fit.bar = used.useBar()) > 0) {
        // It scrolls down: the buttons go to their bar, in view, and the lines take their room.
        fit.client.setHeight(std::max(1, fit.client.height() - fit.bar));
        fit.content.setHeight(
            std::max(fit.content.height(), used.pack(fit.content.height(), false).height()));
        fit.barButtons = used.placeBar();
    }
}

}  // namespace

Fit layOut(const Form& form, const WidgetOf& widgetOf, QSize client, QSize most) {
    return Layout(form, widgetOf, client, most).run();
}

}  // namespace ui::qt::detail
