// Lines, curves and shapes. Each method writes the path of one shape into the active content,
// ends it with the painting operator of its Options, moves the current point and, for a shape
// with an extent, keeps its rectangle for a following link. A coordinate that is a sum (a centre
// plus a radius) is summed as a single in user units before it is written.

#include <algorithm>
#include <cmath>

#include "pdf/core/Marlpen.h"

namespace {

constexpr char CR = '\r';
constexpr double radiansPerDegree = 0.0174532925199433;

}  // namespace

void Marlpen::MoveTo(float x, float Y) {
    std::string line;
    AppendPoint(line, x, Y);
    line += " m";
    AddContentLine(line);
    SetXY(x, Y);
}

void Marlpen::DrawLine(float X1, float Y1, float X2, float Y2, std::int32_t Options) {
    std::string line;
    AppendPoint(line, X1, Y1);
    line += " m ";
    AppendPoint(line, X2, Y2);
    line += " l";
    AddContentLine(line);
    PaintOperator(Options);
    SetXY(X2, Y2);
    SetLastRect(X1 * m_UnitFactor, m_PageHeight - Y1 * m_UnitFactor, m_CurrentX, m_PageHeight - m_CurrentY);
}

void Marlpen::DrawLineTo(float x, float Y, std::int32_t Options) {
    // No "m": the segment continues the path left open before it.
    std::string line;
    AppendPoint(line, x, Y);
    line += " l";
    AddContentLine(line);
    PaintOperator(Options);
    SetXY(x, Y);
}

void Marlpen::DrawCurve(std::int16_t CurveType, float X1, float Y1, float X2, float Y2, float X3, float Y3,
                        std::int32_t Options) {
    std::string line;
    AppendPoint(line, X1, Y1);
    line += ' ';
    AppendPoint(line, X2, Y2);
    switch (CurveType) {
        case 1:  // two control points, the end point
            line += ' ';
            AppendPoint(line, X3, Y3);
            AddContentLine(line + " c");
            SetXY(X3, Y3);
            break;
        case 2:  // the current point is the first control point
            AddContentLine(line + " v");
            SetXY(X2, Y2);
            break;
        case 3:  // the end point is the second control point
            AddContentLine(line + " y");
            SetXY(X2, Y2);
            break;
        default:
            break;
    }
    PaintOperator(Options);
}

void Marlpen::DrawArc(float x, float Y, float Ray, float StartAngle, float EndAngle, float Ratio, bool Pie,
                      std::int16_t Quality, std::int32_t Options) {
    std::string centre;
    AppendPoint(centre, x, Y);
    AddContentLine(centre + " m");
    if (Options & 4) Pie = true;  // a filled arc is a pie

    // One point every `step` degrees from the start up to the end angle inclusive (down to it for
    // a negative step); a span that is no whole multiple of the step stops short of the end. A
    // step of 0 would never get there and counts as 1; an angle so large that adding the step
    // leaves it as it is ends the arc there.
    const float step = Quality == 0 ? 1.0f : static_cast<float>(Quality);
    // A sweep of more than a full turn draws one full turn, from the start on. An angle that is no
    // number, or a start that is infinite, has no place on the circle: such an arc has no points.
    float end = EndAngle;
    if (step > 0 && end - StartAngle > 360) end = StartAngle + 360;
    if (step < 0 && StartAngle - end > 360) end = StartAngle - 360;
    const bool placed = std::isfinite(StartAngle) && !std::isnan(end);
    bool first = true;
    for (float a = StartAngle; placed && (step > 0 ? a <= end : a >= end);) {
        const float r = static_cast<float>(a * radiansPerDegree);
        const float dx = static_cast<float>(Ray * std::cos(static_cast<double>(r)));
        const float dy =
            static_cast<float>(static_cast<double>(Ray * Ratio) * std::sin(static_cast<double>(r)));
        std::string point;
        AppendPoint(point, x + dx, Y + dy);
        if (first && !Pie) AddContentLine(point + " m");
        first = false;
        AddContentLine(point + " l");
        const float next = a + step;
        if (next == a) break;
        a = next;
    }
    if (Pie) AddContentLine(centre + " l");  // back to the centre
    PaintOperator(Options);
    // The square of the whole circle, whatever the angles and the ratio.
    SetLastRect((x - Ray) * m_UnitFactor, m_PageHeight - (Y - Ray) * m_UnitFactor, (x + Ray) * m_UnitFactor,
                m_PageHeight - (Y + Ray) * m_UnitFactor);
    SetXY(x, Y);
}

void Marlpen::DrawCircle(float x, float Y, float Ray, std::int32_t Options) {
    DrawEllipse(x, Y, Ray, Ray, Options);
}

void Marlpen::DrawEllipse(float x, float Y, float XRay, float YRay, std::int32_t Options) {
    // Four cubic quarters from the right end, upwards on the page; the control points lie at
    // 4/3 (sqrt 2 - 1) of the radius.
    const double factor = (std::sqrt(2.0) - 1) * 4 / 3;
    const float kx = static_cast<float>(factor * XRay);
    const float ky = static_cast<float>(factor * YRay);
    std::string path;
    auto curve = [&](float x1, float y1, float x2, float y2, float x3, float y3) {
        path += CR;
        AppendPoint(path, x1, y1);
        path += ' ';
        AppendPoint(path, x2, y2);
        path += ' ';
        AppendPoint(path, x3, y3);
        path += " c";
    };
    AppendPoint(path, x + XRay, Y);
    path += " m";
    curve(x + XRay, Y - ky, x + kx, Y - YRay, x, Y - YRay);
    curve(x - kx, Y - YRay, x - XRay, Y - ky, x - XRay, Y);
    curve(x - XRay, Y + ky, x - kx, Y + YRay, x, Y + YRay);
    curve(x + kx, Y + YRay, x + XRay, Y + ky, x + XRay, Y);
    AddContentLine(path);
    PaintOperator(Options);
    SetXY(x, Y);
    SetLastRect((x - XRay) * m_UnitFactor, m_PageHeight - (Y - YRay) * m_UnitFactor,
                (x + XRay) * m_UnitFactor, m_PageHeight - (Y + YRay) * m_UnitFactor);
}

void Marlpen::DrawPolygon(float x, float Y, float Ray, std::int16_t Sides, std::int32_t Options) {
    if (Sides == 0) {
        StoreError("DrawPolygon", "", 11, "Division by zero");
        return;
    }
    Ray = std::fabs(Ray);
    // The vertices every b degrees, clockwise from the right; a negative count turns the polygon
    // by half a turn. The angle adds up as a single, so for some counts the last one stays just
    // below a full turn and repeats the first vertex.
    const float b = static_cast<float>(360.0 / Sides);
    const float s = b < 0 ? -1.0f : 1.0f;
    std::string path;
    AppendPoint(path, s * Ray + x, Y);
    path += " m";
    for (float e = b; std::fabs(e) < 360; e = e + b) {
        const double k = e * radiansPerDegree;
        path += CR;
        AppendPoint(path, static_cast<float>(s * Ray * std::cos(k) + x),
                    static_cast<float>(Ray * std::sin(k) + Y));
        path += " l";
    }
    AddContentLine(path);
    PaintOperator(Options | 2);  // always closed
    SetLastRect((x - Ray) * m_UnitFactor, m_PageHeight - (Y - Ray) * m_UnitFactor, (x + Ray) * m_UnitFactor,
                m_PageHeight - (Y + Ray) * m_UnitFactor);
    SetXY(x, Y);
}

void Marlpen::DrawPolyline(const std::vector<float>& Points, std::int32_t Options) {
    // Points are x, y pairs: without a whole pair there is no path to draw.
    if (Points.empty() || Points.size() % 2 != 0) {
        StoreError("DrawPolyline", "", 9, "Subscript out of range");
        return;
    }
    std::string path;
    Rect box;
    for (std::size_t i = 0; i < Points.size(); i += 2) {
        const float px = m_UnitFactor * Points[i];
        const float py = m_UnitFactor * Points[i + 1];
        AppendNumber(path, px);
        path += ' ';
        AppendNumber(path, py);
        path += i == 0 ? " m" : " l";
        path += CR;
        // The box in page space with its bottom edge as Y1, unlike the other shapes.
        const float up = m_PageHeight - py;
        if (i == 0) {
            box = {px, up, px, up};
        } else {
            box.X1 = std::min(box.X1, px);
            box.X2 = std::max(box.X2, px);
            box.Y1 = std::min(box.Y1, up);
            box.Y2 = std::max(box.Y2, up);
        }
    }
    SetLastRect(box.X1, box.Y1, box.X2, box.Y2);
    AddContentLine(path);
    PaintOperator(Options);
    const std::size_t at = (Options & 2) ? 0 : Points.size() - 2;  // a closed path ends where it began
    SetXY(Points[at], Points[at + 1]);
}
