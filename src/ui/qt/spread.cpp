#include "ui/qt/spread.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace ui::qt::detail {

int Spread::container(const Frame* frame) {
    std::vector<Item> items = this->items(frame);
    if (items.empty()) return 0;
    settle(items);
    deepen(items, frame ? widgetOf_(*frame)->height() : clientHeight_);
    for (Item& it : items) it.need = need(*it.c, *it.w);
    Columns columns = columnsOf(items);
    shiftColumns(columns, items);
    const int originalRight = moveToColumns(items, columns);
    endPushedLabels(items);
    keepBeside(items);
    growShapes(items);
    int right = 0;
    for (const Item& it : items)
        if (it.c->visible()) right = std::max(right, it.w->geometry().right() + 1);
    // The margin a frame left on the right of its contents stays.
    const int margin = frame ? std::max(0, widgetOf_(*frame)->width() - originalRight) : 0;
    return right + margin;
}

std::vector<Spread::Item> Spread::items(const Frame* frame) {
    std::vector<Item> items;
    for (const auto& c : form_.controls()) {
        if (c->container() != frame || !c->geometry().placed() || c->kind() == Kind::Menu ||
            c->kind() == Kind::StatusBar)
            continue;
        if (QWidget* w = widgetOf_(*c)) {
            if (c->kind() == Kind::Frame)
                frameNeeds_[static_cast<const Frame*>(c.get())] =
                    container(static_cast<const Frame*>(c.get())) - w->width();
            items.push_back({c.get(), w, w->geometry(), 0, w->geometry().left()});
        }
    }
    return items;
}

int Spread::need(const Control& c, QWidget& w) {
    switch (c.kind()) {
        case Kind::TextBox:
            return std::max(w.width(), lineEditWidth(w, textRoom(static_cast<const TextBox&>(c),
                                                                 static_cast<QLineEdit&>(w))));
        case Kind::Label: {
            auto& l = static_cast<QLabel&>(w);
            const int line = lineWidth(l);
            if (line <= w.width()) return w.width();
            l.setWordWrap(true);  // over further lines, where its height holds them (see deepen)
            if (wraps(l, w.width()) && l.heightForWidth(w.width()) <= w.height()) return w.width();
            l.setWordWrap(false);
            return line;
        }
        case Kind::CommandButton:
            if (static_cast<const CommandButton&>(c).caption().empty()) return w.width();
            return std::max(w.width(), w.sizeHint().width());
        case Kind::CheckBox:
            return std::max(w.width(), w.sizeHint().width());
        case Kind::ComboBox:
            return std::max(w.width(),
                            comboWidth(static_cast<const ComboBox&>(c), static_cast<QComboBox&>(w)));
        case Kind::Frame:
            return w.width() + std::max(0, frameNeeds_[static_cast<const Frame*>(&c)]);
        default:
            return w.width();
    }
}

bool Spread::leavesFree(const Control& c, const QRect& band) const {
    if (c.kind() == Kind::Image || c.kind() == Kind::Shape) return true;
    if (c.kind() != Kind::Frame) return false;
    for (const auto& o : form_.controls())
        if (o->container() == &c && o->kind() != Kind::Menu)
            if (const QWidget* w = widgetOf_(*o); w && w->geometry().intersects(band)) return false;
    return true;
}

void Spread::moveContents(const Control& frame, QPoint by) {
    for (const auto& o : form_.controls())
        if (o->container() == &frame && o->kind() != Kind::Menu)
            if (QWidget* w = widgetOf_(*o)) w->move(w->pos() + by);
}

// Controls a window sets edge to edge often overlap by a sliver: a frame's top drawn under the
// bottom of the one above (its border runs lower, below half a caption), a pixel of rounding
// between two columns of frames. The sliver goes to one of the two where what it holds leaves it
// free: the upper (left) one loses its bottom (right) edge, else the lower (right) one its top
// (left) edge, its contents moving with that edge so that they stay where the window put them.
// Real overlaps (a control over another, more than a sliver) are left as they are. A decoration
// (shape, image) that starts before its container's edge shows only what lies inside, as it would
// on Windows.
void Spread::settle(std::vector<Item>& items) {
    endLabelsAtText(items);
    clipDecorations(items);
    shareSlivers(items);
}

// A label on one line whose empty end covers another control ends where its text ends.
void Spread::endLabelsAtText(std::vector<Item>& items) {
    for (Item& a : items) {
        if (a.c->kind() != Kind::Label || !a.c->visible()) continue;
        auto& l = static_cast<QLabel&>(*a.w);
        const int line = lineWidth(l);
        if (l.wordWrap() || line >= a.r.width()) continue;
        for (const Item& b : items)
            if (&b != &a && b.c->visible() && b.r.intersects(a.r) && !b.r.contains(a.r)) {
                a.r.setWidth(line);
                a.w->setGeometry(a.r);
                break;
            }
    }
}

void Spread::clipDecorations(std::vector<Item>& items) {
    for (Item& it : items)
        if ((it.c->kind() == Kind::Image || it.c->kind() == Kind::Shape) &&
            (it.r.left() < 0 || it.r.top() < 0) && it.r.right() > 0 && it.r.bottom() > 0) {
            it.r.setLeft(std::max(0, it.r.left()));
            it.r.setTop(std::max(0, it.r.top()));
            it.w->setGeometry(it.r);
        }
}

void Spread::shareSlivers(std::vector<Item>& items) {
    constexpr int kSliver = 16;  // pixels
    auto trimmable = [](const Item& it) {
        const Kind k = it.c->kind();
        return k == Kind::Frame || k == Kind::Image || k == Kind::Shape;
    };
    for (Item& a : items)
        for (Item& b : items) {
            if (&a == &b || !a.c->visible() || !b.c->visible() || !a.r.intersects(b.r) || a.r.contains(b.r) ||
                b.r.contains(a.r))
                continue;
            if (!trimmable(a) && !trimmable(b)) continue;
            const QRect o = a.r & b.r;
            const bool below = a.r.top() < b.r.top() && a.r.bottom() < b.r.bottom() &&
                               o.height() <= kSliver && 2 * o.height() < std::min(a.r.height(), b.r.height());
            const bool beside = a.r.left() < b.r.left() && a.r.right() < b.r.right() &&
                                o.width() <= kSliver && 2 * o.width() < std::min(a.r.width(), b.r.width());
            if (below && (!beside || o.height() <= o.width())) {
                const int d = o.height();
                if (leavesFree(*a.c, QRect(0, a.r.height() - d, a.r.width(), d))) {
                    a.r.setBottom(a.r.bottom() - d);
                    a.w->setGeometry(a.r);
                } else if (leavesFree(*b.c, QRect(0, 0, b.r.width(), d))) {
                    b.r.setTop(b.r.top() + d);
                    b.w->setGeometry(b.r);
                    moveContents(*b.c, {0, -d});
                }
            } else if (beside) {
                const int d = o.width();
                if (leavesFree(*a.c, QRect(a.r.width() - d, 0, d, a.r.height()))) {
                    a.r.setRight(a.r.right() - d);
                    a.w->setGeometry(a.r);
                } else if (leavesFree(*b.c, QRect(0, 0, d, b.r.height()))) {
                    b.r.setLeft(b.r.left() + d);
                    b.w->setGeometry(b.r);
                    moveContents(*b.c, {-d, 0});
                }
            }
        }
}

// Whether a control may take rectangle r in its container (room: the container's height): it
// covers nothing else there but a backdrop wholly under it.
bool Spread::clear(const Item& it, const QRect& r, const std::vector<Item>& items, int room) {
    if (r.top() < 0 || r.bottom() >= room) return false;
    for (const Item& o : items)
        if (&o != &it && o.c->visible() && o.r.intersects(r) &&
            !((o.c->kind() == Kind::Shape || o.c->kind() == Kind::Image) && o.r.contains(r)))
            return false;
    return true;
}

// Controls too low for their text grow in height where nothing stands in the way: a label that
// wraps, too narrow for its text on one line, runs over further lines, growing downward (one that
// cannot is widened instead, see need); a button with a caption grows about its middle to the
// height its caption needs.
void Spread::deepen(std::vector<Item>& items, int room) {
    for (Item& it : items) {
        QRect grown = it.r;
        if (it.c->kind() == Kind::CommandButton &&
            !static_cast<const CommandButton&>(*it.c).caption().empty()) {
            const int d = it.w->sizeHint().height() - it.r.height();
            if (d <= 0) continue;
            grown.adjust(0, -(d / 2), 0, d - d / 2);
            if (clear(it, grown, items, room)) {
                it.r = grown;
                it.w->setGeometry(grown);
            }
            continue;
        }
        if (it.c->kind() != Kind::Label || !static_cast<const Label&>(*it.c).wordWrap()) continue;
        auto& l = static_cast<QLabel&>(*it.w);
        if (lineWidth(l) <= it.r.width()) continue;
        if (!wraps(l, it.r.width())) continue;
        const bool wrapped = l.wordWrap();
        l.setWordWrap(true);
        grown.setHeight(l.heightForWidth(it.r.width()));
        if (grown.height() > it.r.height() && clear(it, grown, items, room)) {
            it.r = grown;
            it.w->setGeometry(grown);
        } else {
            l.setWordWrap(wrapped);
        }
    }
}

Spread::Columns Spread::columnsOf(const std::vector<Item>& items) {
    auto button = [](const Item& it) { return it.c->kind() == Kind::CommandButton; };
    Columns columns;
    std::vector<Columns::Column>& list = columns.list;
    for (const Item& it : items)
        if (it.c->visible()) list.push_back({it.column, button(it)});
    std::sort(list.begin(), list.end(), [](const Columns::Column& a, const Columns::Column& b) {
        return std::pair(a.left, a.buttons) < std::pair(b.left, b.buttons);
    });
    list.erase(std::unique(list.begin(), list.end(),
                           [](const Columns::Column& a, const Columns::Column& b) {
                               return a.left == b.left && a.buttons == b.buttons;
                           }),
               list.end());
    columns.of.assign(items.size(), Columns::none);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto own = std::find_if(list.begin(), list.end(), [&](const Columns::Column& c) {
            return c.left == items[i].column && c.buttons == button(items[i]);
        });
        if (own != list.end()) {
            columns.of[i] = static_cast<std::size_t>(own - list.begin());
            continue;
        }
        // A hidden control that starts no column: the last column starting at or before it.
        for (std::size_t k = 0; k < list.size() && list[k].left <= items[i].column; ++k) columns.of[i] = k;
    }
    return columns;
}

int Spread::pushes(const Item& a) {
    if (a.c->kind() != Kind::Label) return a.need;
    const auto& l = static_cast<const QLabel&>(*a.w);
    return l.wordWrap() ? a.need : std::min(a.need, lineWidth(l));
}

void Spread::shiftColumns(Columns& columns, const std::vector<Item>& items) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].c->visible()) shown.push_back(i);
    for (std::size_t j = 0; j < columns.list.size(); ++j) {
        int& shift = columns.list[j].shift;
        for (std::size_t bi : shown) {
            if (columns.of[bi] != j) continue;
            const Item& b = items[bi];
            for (std::size_t ai : shown) {
                const Item& a = items[ai];
                if (columns.of[ai] == j) continue;
                // b stands on a backdrop (a shape or an image): it moves with it.
                if ((a.c->kind() == Kind::Shape || a.c->kind() == Kind::Image) && a.r.contains(b.r))
                    shift = std::max(shift, columns.shiftOf(ai));
                // a stands wholly left of b on the same row: b keeps clear of a's new right edge.
                const bool sameRow = a.r.top() <= b.r.bottom() && b.r.top() <= a.r.bottom();
                if (!sameRow || a.r.right() >= b.r.left()) continue;
                const int gap = std::min(b.r.left() - a.r.right() - 1, kGap);
                const int aRight = a.r.left() + columns.shiftOf(ai) + pushes(a);
                shift = std::max(shift, aRight + gap - b.r.left());
            }
        }
    }
}

int Spread::moveToColumns(std::vector<Item>& items, const Columns& columns) {
    int originalRight = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        const QRect r(it.r.left() + columns.shiftOf(i), it.r.top(), it.need, it.r.height());
        if (r != it.r) it.w->setGeometry(r);
        if (it.c->visible()) originalRight = std::max(originalRight, it.r.right() + 1);
    }
    return originalRight;
}

void Spread::endPushedLabels(std::vector<Item>& items) {
    for (Item& a : items) {
        if (a.c->kind() != Kind::Label || !a.c->visible() || pushes(a) >= a.need) continue;
        const QRect r = a.w->geometry();
        for (const Item& b : items)
            if (&b != &a && b.c->visible() && b.w->geometry().intersects(r) && !b.w->geometry().contains(r) &&
                !r.contains(b.w->geometry())) {
                a.w->resize(pushes(a), r.height());
                break;
            }
    }
}

void Spread::keepBeside(std::vector<Item>& items) {
    for (Item& b : items) {
        const auto a =
            std::find_if(items.begin(), items.end(), [&](const Item& o) { return o.c == b.c->beside(); });
        if (a == items.end()) continue;
        const int gap = b.r.left() > a->r.right() ? b.r.left() - a->r.right() - 1 : kGap;
        b.w->move(a->w->geometry().right() + 1 + gap, b.w->y());
    }
}

void Spread::growShapes(std::vector<Item>& items) {
    for (Item& s : items) {
        if (s.c->kind() != Kind::Shape) continue;
        QRect r = s.w->geometry();
        for (const Item& o : items)
            if (&o != &s && o.c->visible() && s.r.contains(o.r)) r |= o.w->geometry();
        s.w->setGeometry(r);
    }
}

}  // namespace ui::qt::detail
