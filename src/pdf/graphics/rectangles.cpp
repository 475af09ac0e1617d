// Rectangles with rounded corners and chosen sides, and the box style of the text boxes, which
// frame their text with DrawRect.

#include "pdf/core/Marlpen.h"

namespace {

constexpr char CR = '\r';

// Border bits: the sides and the rounded corners.
constexpr std::int32_t leftSide = 1, rightSide = 2, topSide = 4, bottomSide = 8, allSides = 15;
constexpr std::int32_t topLeft = 16, topRight = 32, bottomRight = 64, bottomLeft = 128;

}  // namespace

void Marlpen::DrawRect(float x, float Y, float xDim, float YDim, std::int32_t Options, std::int32_t Border,
                       float Ray) {
    const float W = xDim, H = YDim;
    const bool full = (Border & allSides) == allSides;
    if (Ray <= 0 && full) {
        AddContentLine(RectanglePath(x, Y, W, H));
        PaintOperator(Options);
    } else {
        // The radius fits both halves; the corners' control points lie at 0.55 of it.
        float R = Ray;
        if (W / 2 < R) R = W / 2;
        if (H / 2 < R) R = H / 2;
        const float f = static_cast<float>(R * 0.55);
        const float tl = (Border & topLeft) ? 1.0f : 0.0f;
        const float tr = (Border & topRight) ? 1.0f : 0.0f;
        const float br = (Border & bottomRight) ? 1.0f : 0.0f;
        const float bl = (Border & bottomLeft) ? 1.0f : 0.0f;

        // Each text line of the path goes with its own CR behind it.
        auto move = [this](std::string& out, float px, float py, const char* op) {
            AppendPoint(out, px, py);
            out += op;
            out += CR;
        };
        auto curve = [this](std::string& out, float x1, float y1, float x2, float y2, float x3, float y3,
                            const char* op) {
            AppendPoint(out, x1, y1);
            out += ' ';
            AppendPoint(out, x2, y2);
            out += ' ';
            AppendPoint(out, x3, y3);
            out += op;
            out += CR;
        };
        // The corners, each from the end of one side to the start of the next, clockwise.
        auto topRightCorner = [&](std::string& out, const char* op) {
            curve(out, x + W - R + f, Y, x + W, Y + R - f, x + W, Y + R, op);
        };
        auto bottomRightCorner = [&](std::string& out, const char* op) {
            curve(out, x + W, Y + H - R + f, x + W - R + f, Y + H, x + W - R, Y + H, op);
        };
        auto bottomLeftCorner = [&](std::string& out, const char* op) {
            curve(out, x + R - f, Y + H, x, Y + H - R + f, x, Y + H - R, op);
        };
        auto topLeftCorner = [&](std::string& out, const char* op) {
            curve(out, x, Y + R - f, x + R - f, Y, x + R, Y, op);
        };

        if (Options != 0 || full) {
            // The outline, clockwise from the top-left, ending where it began.
            std::string outline;
            move(outline, x + tl * R, Y, " m");
            move(outline, x + W - tr * R, Y, " l");
            if (tr != 0) topRightCorner(outline, " c");
            move(outline, x + W, Y + H - br * R, " l");
            if (br != 0) bottomRightCorner(outline, " c");
            move(outline, x + bl * R, Y + H, " l");
            if (bl != 0) bottomLeftCorner(outline, " c");
            move(outline, x, Y + tl * R, " l");
            if (tl != 0) topLeftCorner(outline, " c");
            AddContentLine(outline);
        }
        if (full) {
            PaintOperator(Options);
        } else {
            // The outline is filled or clipped unstroked; the chosen sides and corners are then
            // stroked one by one, each a path of its own (a corner also when R is 0).
            if (Options != 0) PaintOperator(Options | 1);
            std::string pieces;
            if (Border & topSide) {
                move(pieces, x + tl * R, Y, " m");
                move(pieces, x + W - tr * R, Y, " l S");
            }
            if (Border & topRight) {
                move(pieces, x + W - R, Y, " m");
                topRightCorner(pieces, " c S");
            }
            if (Border & rightSide) {
                move(pieces, x + W, Y + tr * R, " m");
                move(pieces, x + W, Y + H - br * R, " l S");
            }
            if (Border & bottomRight) {
                move(pieces, x + W, Y + H - R, " m");
                bottomRightCorner(pieces, " c S");
            }
            if (Border & bottomSide) {
                move(pieces, x + W - br * R, Y + H, " m");
                move(pieces, x + bl * R, Y + H, " l S");
            }
            if (Border & bottomLeft) {
                move(pieces, x + R, Y + H, " m");
                bottomLeftCorner(pieces, " c S");
            }
            if (Border & leftSide) {
                move(pieces, x, Y + H - bl * R, " m");
                move(pieces, x, Y + tl * R, " l S");
            }
            if (Border & topLeft) {
                move(pieces, x, Y + R, " m");
                topLeftCorner(pieces, " c S");
            }
            AddContentLine(pieces);  // also when no side is chosen
        }
    }
    SetXY(x, Y);
    SetLastRect(m_CurrentX, m_PageHeight - m_CurrentY, W * m_UnitFactor + m_CurrentX,
                (m_PageHeight - m_CurrentY) - H * m_UnitFactor);
}

void Marlpen::SetBoxStyle(float LineSpacing, float Indentation, float PaddingLeft, float PaddingTop,
                          float PaddingRight, float PaddingBottom, std::int32_t BoxBorder, float Ray) {
    if (LineSpacing >= 0) m_LineSpacing = LineSpacing;
    // Indentation and paddings keep their size in points if the unit changes later; the radius
    // is read in the unit current when a box is drawn.
    m_BoxIndentation = Indentation * m_UnitFactor;
    m_BoxPaddingLeft = PaddingLeft * m_UnitFactor;
    m_BoxPaddingTop = PaddingTop * m_UnitFactor;
    m_BoxPaddingRight = PaddingRight * m_UnitFactor;
    m_BoxPaddingBottom = PaddingBottom * m_UnitFactor;
    m_BoxBorder = BoxBorder;
    m_BoxRay = Ray;
}
