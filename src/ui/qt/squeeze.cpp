/*
 * Closes the gaps between the columns of a form's top-level controls, working on widget geometry
 * in pixels. Every step measures from the rectangles taken before anything moves: one pass works
 * out a new left edge per old left edge, the next places the ordinary controls, and the last fits
 * the backdrops around them. headedGrid only reads geometry, while apply changes it and fills the
 * record that undo puts back.
 */
#include "ui/qt/squeeze.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

namespace ui::qt::detail {

std::vector<std::pair<const Control*, QWidget*>> Squeeze::items() const {
    std::vector<std::pair<const Control*, QWidget*>> r;
    for (const auto& c : form_.controls())
        if (!c->container() && c->visible() && c->geometry().placed() && c->kind() != Kind::Menu &&
            c->kind() != Kind::StatusBar)
            if (QWidget* w = widgetOf_(*c)) r.emplace_back(c.get(), w);
    return r;
}

bool Squeeze::headedGrid() const {
    // Labels that labelOf ties to a control are captions of that control, so they don't count as
    // headings.
    std::set<const Control*> owned;
    for (const auto& c : form_.controls())
        if (const Label* l = labelOf(*c)) owned.insert(l);
    const auto all = items();
    for (const auto& [l, lw] : all) {
        if (l->kind() != Kind::Label || owned.count(l)) continue;
        const QRect h = lw->geometry();
        for (const auto& [b, bw] : all) {
            const Kind k = b->kind();
            if (k != Kind::TextBox && k != Kind::ComboBox && k != Kind::CheckBox) continue;
            const QRect r = bw->geometry();
            // With a label at top 0 and height 20, a box counts if its top lies from 9 to 59 and
            // its left edge is within 8 pixels.
            if (r.top() >= h.center().y() && r.top() - h.bottom() <= 2 * h.height() &&
                std::abs(r.left() - h.left()) <= 8)
                return true;
        }
    }
    return false;
}

QSize Squeeze::apply() {
    std::vector<Item> all;
    for (const auto& [c, w] : items()) {
        int reach = w->width();
        if (c->kind() == Kind::Label)
            if (auto* l = static_cast<QLabel*>(w); !l->wordWrap()) reach = std::min(reach, lineWidth(*l));
        all.push_back({c, w, w->geometry(), reach});
        before_.emplace_back(w, w->geometry());
    }
    const std::map<int, int> moved = columnsMoved(all);
    QSize reach;
    for (Item& it : all) {
        if (backdrop(it)) continue;
        QRect r = it.r;
        r.moveLeft(moved.at(it.r.left()));
        if (it.c->kind() == Kind::Label && it.reach < r.width()) r.setWidth(it.reach);
        it.w->setGeometry(r);
        reach = reach.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
    // Backdrops wait until the others are placed, because backdropAround reads the new widget
    // geometry of what stands on them.
    for (Item& s : all) {
        if (!backdrop(s)) continue;
        const QRect r = backdropAround(s, all, reach.width());
        s.w->setGeometry(r);
        reach = reach.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
    return reach;
}

std::map<int, int> Squeeze::columnsMoved(const std::vector<Item>& all) {
    std::vector<int> lefts;
    for (const Item& it : all)
        if (!backdrop(it)) lefts.push_back(it.r.left());
    // Ascending order matters: moved.at below looks up columns further left, which must already
    // have their entry.
    std::sort(lefts.begin(), lefts.end());
    lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
    std::map<int, int> moved;
    int previous = 0;  // how far the column before moved
    for (const int left : lefts) {
        std::optional<int> at;
        for (const Item& b : all) {
            if (backdrop(b) || b.r.left() != left) continue;
            // What stands on a backdrop keeps its room from the backdrop's edge.
            const Item* under = nullptr;
            for (const Item& o : all)
                if (backdrop(o) && o.r.contains(b.r) && !under) under = &o;
            for (const Item& a : all) {
                if (backdrop(a) || a.r.right() >= b.r.left()) continue;
                if (a.r.top() > b.r.bottom() || b.r.top() > a.r.bottom()) continue;  // not on its row
                const bool apart = under && !under->r.contains(a.r);
                const int edge = apart ? b.r.left() - under->r.left() : 0;
                const int gap = std::min((apart ? under->r.left() : b.r.left()) - a.r.right() - 1, kGap);
                // A control at 10 that stays put and reaches 40 lets a column at 150 come to 50
                // plus the gap. Across a backdrop's edge, the gap ends at that edge and the
                // column's inset from it is added.
                const int need = moved.at(a.r.left()) + a.reach + gap + edge;
                // The largest demand over all rows wins, so the column clears its widest
                // neighbour.
                at = std::max(at.value_or(need), need);
            }
        }
        // Capped at the old edge, so a column never moves right.
        const int to = std::min(left, at ? *at : left + previous);
        moved[left] = to;
        previous = to - left;
    }
    return moved;
}

QRect Squeeze::backdropAround(const Item& s, const std::vector<Item>& all, int reach) {
    QRect was, now;
    for (const Item& o : all)
        if (!backdrop(o) && s.r.contains(o.r)) {
            was |= o.r;
            now |= o.w->geometry();
        }
    QRect r = s.r;
    // Old margins carry over: a backdrop at 100 whose contents started at 110 and now start at 60
    // goes to 50. Top and bottom stay.
    if (!was.isNull())
        r = QRect(QPoint(now.left() - (was.left() - s.r.left()), s.r.top()),
                  QPoint(now.right() + (s.r.right() - was.right()), s.r.bottom()));
    else
        r.moveLeft(std::min(r.left(), reach));
    // An image shifts but keeps its size, so its picture isn't rescaled.
    if (s.c->kind() == Kind::Image) r.setSize(s.r.size());
    return r;
}

}  // namespace ui::qt::detail
