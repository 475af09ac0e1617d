#include "controllo_finestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <climits>

#include "platform/cp1252.h"

namespace testing_support {

namespace {

// A control's rectangle in its window's coordinates, the window unrolled where it scrolls: what
// the client area scrolls over at its place unscrolled, and what stands below the client area (a
// bar of buttons, the status bar) below all of that, so that two controls meet only where a user
// would see them meet.
QRect inFinestra(const QWidget& w) {
    const QWidget* finestra = w.window();
    QRect r(w.mapTo(finestra, QPoint(0, 0)), w.size());
    const auto* area = finestra->findChild<QScrollArea*>();
    if (!area || !area->widget() || !area->isVisibleTo(finestra)) return r;
    const QPoint vista = area->viewport()->mapTo(finestra, QPoint(0, 0));
    if (area->widget()->isAncestorOf(&w))
        return QRect(vista + w.mapTo(area->widget(), QPoint(0, 0)), w.size());
    const int rotolo = std::max(0, area->widget()->height() - area->viewport()->height());
    if (r.top() >= vista.y() + area->viewport()->height()) r.translate(0, rotolo);
    return r;
}

bool haPicture(const std::string& nome) {
    return QFile::exists(QStringLiteral(":/pictures/") + QString::fromStdString(nome) +
                         QStringLiteral(".png"));
}

// Room a grown window may leave beyond what it shows: about a line's height.
constexpr int kBordo = 24;

}  // namespace

int spazioTesto(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.rect();
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    return e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).width() - 4;
}

int spazioTesto(const QComboBox& c) {
    if (const QLineEdit* e = c.lineEdit()) return spazioTesto(*e);
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = false;
    // The label is drawn a pixel in from each side of the edit field.
    return c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c).width() - 2;
}

std::vector<std::string> difettiDiMisura(const ui::qt::QtDesktop& desktop, const ui::Form& f, QSize vista) {
    std::vector<std::string> d;
    const QSize dichiarata((f.width() + 7) / 15, (f.height() + 7) / 15);  // to the nearest pixel
    auto testo = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    // Never beyond the screen; smaller than its size only where that is larger than the screen,
    // which the window then fills (leaving room for its title bar), scrolling over the rest.
    QSize schermo(INT_MAX, INT_MAX);
    // The screen the window is on.
    const QWidget* shown = desktop.windowOf(f);
    if (const QScreen* s = shown ? shown->screen() : QGuiApplication::primaryScreen())
        schermo = s->availableGeometry().size();
    if (vista.width() > schermo.width() || vista.height() > schermo.height())
        d.push_back("window " + testo(vista) + " beyond the screen " + testo(schermo));
    if ((vista.width() < dichiarata.width() && vista.width() < schermo.width()) ||
        (vista.height() < dichiarata.height() && vista.height() < schermo.height() - kBarraTitolo))
        d.push_back("window " + testo(vista) + " smaller than its size " + testo(dichiarata));
    // How far what the window shows reaches: its controls' right and bottom edges, the status bar
    // (which runs along the bottom whatever the width) counting only downward.
    int destra = 0, fondo = 0;
    for (const auto& c : f.controls()) {
        if (c->kind() == ui::Kind::Menu) continue;
        const QWidget* w = desktop.widgetOf(*c);
        if (!w || !w->isVisibleTo(w->window()) || w->size().isEmpty()) continue;
        const QRect r = inFinestra(*w);
        if (c->kind() != ui::Kind::StatusBar) destra = std::max(destra, r.right() + 1);
        fondo = std::max(fondo, r.bottom() + 1);
    }
    // A window that scrolls down shows its scroll bar along its right edge.
    if (const QWidget* finestra = desktop.windowOf(f))
        if (const auto* area = finestra->findChild<QScrollArea*>();
            area && area->widget() && area->widget()->height() > area->height())
            destra = std::max(destra, inFinestra(*area).right() + 1);
    if (vista.width() > dichiarata.width() && destra < vista.width() - kBordo)
        d.push_back("window " + testo(vista) + " wider than its size " + testo(dichiarata) +
                    " and than its controls need (" + std::to_string(destra) + ")");
    if (vista.height() > dichiarata.height() && fondo < vista.height() - kBordo)
        d.push_back("window " + testo(vista) + " higher than its size " + testo(dichiarata) +
                    " and than its controls need (" + std::to_string(fondo) + ")");
    return d;
}

std::vector<std::string> difetti(const ui::qt::QtDesktop& desktop, const ui::Form& f) {
    const QWidget* finestra = desktop.windowOf(f);
    if (!finestra) return {"no window"};
    std::vector<std::string> d = difettiDiMisura(desktop, f, finestra->size());
    if (!f.picture().empty() && !haPicture(f.picture()))
        d.push_back("background picture " + f.picture() + " missing");

    struct Visto {
        const ui::Control* c;
        QWidget* w;
        QRect r;
    };
    std::vector<Visto> visti;
    for (const auto& cp : f.controls()) {
        const ui::Control& c = *cp;
        if (c.kind() == ui::Kind::Menu) continue;
        QWidget* w = desktop.widgetOf(c);
        if (!w) {
            d.push_back(c.path() + ": no widget");
            continue;
        }
        // An image shows its picture, whether it takes room of its own or the window placed it.
        if (c.kind() == ui::Kind::Image && c.visible())
            if (const auto& im = static_cast<const ui::Image&>(c);
                !im.picture().empty() && !haPicture(im.picture()))
                d.push_back(c.path() + ": picture " + im.picture() + " missing");
        if (!w->isVisibleTo(w->window()) || w->size().isEmpty()) continue;
        const std::string nome = c.path();
        // Inside what holds it: the client area (or what it scrolls), a frame.
        if (const QWidget* p = w->parentWidget(); !p->rect().contains(w->geometry()))
            d.push_back(nome + " lies outside its container");
        if (c.kind() != ui::Kind::StatusBar) visti.push_back({&c, w, inFinestra(*w)});

        const QFontMetrics fm(w->font());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const auto& box = static_cast<const ui::TextBox&>(c);
            int serve = fm.horizontalAdvance(e->text());
            if (box.shownLength() > 0)
                serve = std::max(serve, fm.horizontalAdvance(QString(box.shownLength(), u'0')));
            if (serve > spazioTesto(*e) || fm.height() > e->height())
                d.push_back(nome + ": box too small for its text (" + std::to_string(serve) + " > " +
                            std::to_string(spazioTesto(*e)) + ")");
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const auto& cb = static_cast<const ui::CommandButton&>(c);
            if (!cb.picture().empty() && !haPicture(cb.picture()))
                d.push_back(nome + ": picture " + cb.picture() + " missing");
            if (!cb.picture().empty() && cb.caption().empty()) {
                if (b->icon().isNull() || !b->text().isEmpty())
                    d.push_back(nome + ": picture button without its picture");
                if (b->toolTip().toStdString() != platform::cp1252::toUtf8(c.toolTip()))
                    d.push_back(nome + ": tooltip changed");
            } else if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height() + 4) {
                d.push_back(nome + ": caption cut");
            }
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            if (k->sizeHint().width() > k->width()) d.push_back(nome + ": caption cut");
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (fm.horizontalAdvance(g->title()) + 12 > g->width()) d.push_back(nome + ": frame caption cut");
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            // A combo that shows a text of its own rather than its lines drops them down whole.
            const bool righe = !cb->isEditable() || static_cast<const ui::ComboBox&>(c).shownLength() <= 0;
            if (righe && cb->sizeHint().width() > cb->width())
                d.push_back(nome + ": combo too narrow for its lines");
        } else if (auto* l = qobject_cast<QLabel*>(w); l && c.kind() == ui::Kind::Label) {
            // A wrapped label still cuts a word wider than itself.
            bool parola = false;
            for (const QString& p : l->text().split(u' ', Qt::SkipEmptyParts))
                parola = parola || fm.horizontalAdvance(p) > l->contentsRect().width();
            const bool cut = l->wordWrap() ? parola || l->heightForWidth(l->width()) > l->height()
                                           : fm.horizontalAdvance(l->text()) > l->contentsRect().width() ||
                                                 fm.height() > l->height();
            if (cut) d.push_back(nome + ": label cut (\"" + l->text().toStdString() + "\")");
        }
    }

    // No two controls over one another, unless one holds the other (a frame and what is in it) or
    // is the backdrop the other stands on (a shape or an image wholly under it).
    auto backdrop = [](const Visto& under, const Visto& over) {
        return (under.c->kind() == ui::Kind::Shape || under.c->kind() == ui::Kind::Image) &&
               under.r.contains(over.r);
    };
    for (std::size_t i = 0; i < visti.size(); ++i)
        for (std::size_t j = i + 1; j < visti.size(); ++j) {
            const Visto &a = visti[i], &b = visti[j];
            if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w) || backdrop(a, b) || backdrop(b, a))
                continue;
            if (a.r.intersects(b.r)) d.push_back(a.c->path() + " overlaps " + b.c->path());
        }

    // The tab order reads like the form: down a column, then on to the next one to the right;
    // only the step that wraps back to the start goes back up and to the left. A step into a line
    // that leads (the row that says whose record a page shows, which stands first in one column
    // whatever its place in the tab order) is no step back.
    std::vector<const ui::Control*> giro;
    const ui::Control* primo = f.nextInTabOrder(nullptr, true);
    for (const ui::Control* c = primo; c;) {
        giro.push_back(c);
        c = f.nextInTabOrder(const_cast<ui::Control*>(c), true);
        if (c == primo || giro.size() > f.controls().size()) break;
    }
    auto rettangolo = [&](const ui::Control* c) {
        QRect r = inFinestra(*desktop.widgetOf(*c));
        if (c->kind() == ui::Kind::TextBox)
            if (const ui::Label* l = static_cast<const ui::TextBox*>(c)->label())
                if (const QWidget* lw = desktop.widgetOf(*l); lw && lw->isVisibleTo(lw->window()))
                    r |= inFinestra(*lw);
        return r;
    };
    int indietro = 0;
    std::string passi;
    for (std::size_t i = 0; giro.size() > 1 && i < giro.size(); ++i) {
        const ui::Control* da = giro[i];
        const ui::Control* a = giro[(i + 1) % giro.size()];
        const QRect rd = rettangolo(da), ra = rettangolo(a);
        if (ra.top() < rd.top() - 4 && ra.left() < rd.right() && !a->leads()) {
            ++indietro;
            passi += " " + da->path() + "->" + a->path();
        }
    }
    if (indietro > 1) d.push_back("the tab order goes back up and to the left" + passi);
    return d;
}

}  // namespace testing_support
