// Draws the pictures the windows name (button pictures, backgrounds, the main window's two
// images) into PNG files of the given folder. The PNG files are kept beside this program and
// bundled with the desktop through Qt's resource system; run it again after changing a drawing:
//   ninja -C build draw_pictures && QT_QPA_PLATFORM=offscreen build/src/ui/qt/draw_pictures
//   src/ui/qt/pictures

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr int kIcon = 48;  // drawn at twice the size a button shows, for sharp scaling

const QColor kInk(0x2e, 0x4a, 0x6b);    // dark slate blue: outlines
const QColor kBlue(0x3b, 0x7d, 0xc4);   // navigation
const QColor kGreen(0x2f, 0x9e, 0x44);  // confirm
const QColor kRed(0xc6, 0x3b, 0x3b);    // cancel, delete
const QColor kPaper(0xf7, 0xf9, 0xfc);

QPen pen(const QColor& c, double w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arrow across the icon pointing right (dir 1) or left (dir -1).
void arrow(QPainter& p, int dir) {
    QPolygonF a;
    a << QPointF(6, 19) << QPointF(26, 19) << QPointF(26, 8) << QPointF(43, 24) << QPointF(26, 40)
      << QPointF(26, 29) << QPointF(6, 29);
    if (dir < 0)
        for (QPointF& pt : a) pt.setX(kIcon - pt.x());
    p.setPen(pen(kInk, 2));
    p.setBrush(kBlue);
    p.drawPolygon(a);
}

// An arrowhead alone, as a record bar draws it: the previous record (dir -1) or the next one
// (dir 1). (A bar against the tip would say the first or the last record.)
void arrowhead(QPainter& p, int dir) {
    QPolygonF t;
    t << QPointF(13, 8) << QPointF(37, 24) << QPointF(13, 40);
    if (dir < 0)
        for (QPointF& pt : t) pt.setX(kIcon - pt.x());
    p.setPen(pen(kInk, 2));
    p.setBrush(kBlue);
    p.drawPolygon(t);
}

void cerca(QPainter& p) {
    p.setPen(pen(kInk, 6));
    p.drawLine(QPointF(29, 29), QPointF(42, 42));
    p.setPen(pen(kInk, 3));
    p.setBrush(QColor(0xd9, 0xe8, 0xf7));
    p.drawEllipse(QPointF(20, 20), 13, 13);
}

void data(QPainter& p) {
    p.setPen(pen(kInk, 2));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(6, 9, 36, 33), 3, 3);
    p.setBrush(kRed);
    p.drawRect(QRectF(6, 9, 36, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(11 + c * 7.5, 22 + r * 6.5, 4.5, 4));
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(15, 5), QPointF(15, 12));
    p.drawLine(QPointF(33, 5), QPointF(33, 12));
}

void conferma(QPainter& p) {
    QPainterPath tick;
    tick.moveTo(8, 25);
    tick.lineTo(19, 37);
    tick.lineTo(41, 11);
    p.setPen(pen(kInk, 10));
    p.drawPath(tick);
    p.setPen(pen(kGreen, 6));
    p.drawPath(tick);
}

void annulla(QPainter& p) {
    for (const QPen& q : {pen(kInk, 10), pen(kRed, 6)}) {
        p.setPen(q);
        p.drawLine(QPointF(11, 11), QPointF(37, 37));
        p.drawLine(QPointF(37, 11), QPointF(11, 37));
    }
}

// An open door with an arrow leaving through it.
void esci(QPainter& p) {
    p.setPen(pen(kInk, 2));
    p.setBrush(QColor(0xe4, 0xd3, 0xb8));
    p.drawRect(QRectF(8, 5, 22, 38));
    QPolygonF door;
    door << QPointF(8, 5) << QPointF(20, 10) << QPointF(20, 46) << QPointF(8, 43);
    p.setBrush(QColor(0xa8, 0x7a, 0x4b));
    p.drawPolygon(door);
    QPolygonF a;
    a << QPointF(24, 21) << QPointF(34, 21) << QPointF(34, 14) << QPointF(45, 24) << QPointF(34, 34)
      << QPointF(34, 27) << QPointF(24, 27);
    p.setBrush(kGreen);
    p.drawPolygon(a);
}

// A waste bin: deleting a record or a CU's archives.
void cestino(QPainter& p) {
    p.setPen(pen(kInk, 2));
    p.setBrush(QColor(0xe9, 0xec, 0xf0));
    QPolygonF bin;
    bin << QPointF(12, 14) << QPointF(36, 14) << QPointF(33, 43) << QPointF(15, 43);
    p.drawPolygon(bin);
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(8, 9, 32, 5), 2, 2);
    p.drawRect(QRectF(19, 5, 10, 4));
    p.setPen(pen(kInk, 2));
    for (double x : {19.0, 24.0, 29.0}) p.drawLine(QPointF(x, 19), QPointF(x, 38));
}

// A pocket calculator: computing the contributions due and paid.
void calcola(QPainter& p) {
    p.setPen(pen(kInk, 2));
    p.setBrush(QColor(0xe9, 0xec, 0xf0));
    p.drawRoundedRect(QRectF(10, 4, 28, 40), 3, 3);
    p.setBrush(QColor(0xd9, 0xe8, 0xf7));
    p.drawRect(QRectF(14, 8, 20, 9));
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 2 && c == 2 ? kGreen : kInk);
            p.drawRect(QRectF(14 + c * 7.5, 21 + r * 7.5, 5, 5));
        }
}

// A printer with a sheet coming out of it.
void stampa(QPainter& p) {
    p.setPen(pen(kInk, 2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(14, 5, 20, 14));
    p.setBrush(QColor(0xb8, 0xc4, 0xd2));
    p.drawRoundedRect(QRectF(5, 17, 38, 17), 3, 3);
    p.setBrush(kPaper);
    p.drawRect(QRectF(13, 28, 22, 15));
    p.setPen(pen(kInk, 1.5));
    for (double y : {33.0, 37.5}) p.drawLine(QPointF(17, y), QPointF(31, y));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(37, 22), 2, 2);
}

using Drawing = std::function<void(QPainter&)>;

bool icon(const QString& folder, const char* name, const Drawing& draw) {
    QImage img(kIcon, kIcon, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return img.save(folder + "/" + name + ".png", "PNG");
}

// The windows' background: a quiet wash from pale blue-grey at the top to near white.
bool sfondo(const QString& folder) {
    QImage img(256, 256, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 256);
    g.setColorAt(0, QColor(0xe3, 0xea, 0xf2));
    g.setColorAt(1, QColor(0xf6, 0xf8, 0xfa));
    p.fillRect(img.rect(), g);
    p.end();
    return img.save(folder + "/sfondo.png", "PNG");
}

// An emblem of a few letters on a pale rounded tile, quiet on the window's background: the main
// window's two images and the heading of the telematic windows.
bool emblema(const QString& folder, const char* name, const QString& text, const QColor& ink, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor tile = ink.lighter(190);
    tile.setAlpha(150);
    p.setPen(pen(ink.lighter(140), 1.5));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 10, 10);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(size.height() * 2 / 5);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    p.end();
    return img.save(folder + "/" + name + ".png", "PNG");
}

// The picture beside the Modello 770 drafting page: a white sheet headed "MODELLO" over a large
// "770" (the window writes "/2021" beside it and "Anno 2020" below), with a form page drawn in
// the band between them. Drawn at twice the size the window shows (281 x 353 pixels); the
// window's own labels stand at x 160, y 120 and at x 64, y 296 of it, where the sheet is bare.
bool modello(const QString& folder) {
    constexpr int scale = 2;
    const QSize size(281 * scale, 353 * scale);
    const QColor teal(0, 128, 128);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // A teal rule along the top and the bottom, as on the model's own pages.
    p.fillRect(QRectF(0, 0, 281, 6), teal);
    p.fillRect(QRectF(0, 345, 281, 8), teal);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(20);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(f);
    p.setPen(teal);
    p.drawText(QRectF(0, 28, 281, 30), Qt::AlignCenter, QStringLiteral("MODELLO"));
    // "770", ending where the window's "/2021" begins, on its line.
    f.setPixelSize(46);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    p.setFont(f);
    p.drawText(QRectF(0, 104, 156, 52), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("770"));
    // A page of the form with its rows of boxes and a folded corner, in the band from y 176 to
    // 273.
    QPolygonF page;
    page << QPointF(104, 184) << QPointF(166, 184) << QPointF(178, 196) << QPointF(178, 266)
         << QPointF(104, 266);
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPolygon(page);
    p.setBrush(QColor(0xd9, 0xe8, 0xf7));
    QPolygonF fold;
    fold << QPointF(166, 184) << QPointF(166, 196) << QPointF(178, 196);
    p.drawPolygon(fold);
    p.fillRect(QRectF(110, 190, 44, 6), teal);
    p.setPen(pen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < 6; ++r) {
        const double y = 204 + r * 10;
        p.drawLine(QPointF(110, y + 3), QPointF(136, y + 3));
        p.drawRect(QRectF(140, y, 30, 6));
    }
    p.end();
    return img.save(folder + "/modello.png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    ok &= icon(folder, "cerca", cerca);
    ok &= icon(folder, "data", data);
    ok &= icon(folder, "avanti", [](QPainter& p) { arrow(p, 1); });
    ok &= icon(folder, "indietro", [](QPainter& p) { arrow(p, -1); });
    ok &= icon(folder, "successivo", [](QPainter& p) { arrowhead(p, 1); });
    ok &= icon(folder, "precedente", [](QPainter& p) { arrowhead(p, -1); });
    ok &= icon(folder, "conferma", conferma);
    ok &= icon(folder, "annulla", annulla);
    ok &= icon(folder, "esci", esci);
    ok &= icon(folder, "elimina", cestino);
    ok &= icon(folder, "cancella", cestino);
    ok &= icon(folder, "calcola", calcola);
    ok &= icon(folder, "stampa", stampa);
    ok &= sfondo(folder);
    ok &= modello(folder);
    ok &= emblema(folder, "logo", QStringLiteral("CU"), QColor(0x4a, 0x6f, 0x9c), QSize(96, 96));
    ok &= emblema(folder, "marchio", QStringLiteral("770"), QColor(0x5a, 0x80, 0x5e), QSize(96, 96));
    ok &=
        emblema(folder, "intestazione", QStringLiteral("CU 2021"), QColor(0x4a, 0x6f, 0x9c), QSize(200, 50));
    return ok ? 0 : 1;
}
