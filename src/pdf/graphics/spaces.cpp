// Local coordinate spaces and axis transforms: "cm" matrices in the active content. A space saves
// the drawing state and opens a "q" that its end closes; the axis methods change whatever space
// is current and save nothing.

#include <cmath>

#include "pdf/core/Marlpen.h"

namespace {

constexpr double radiansPerDegree = 0.0174532925199433;

}  // namespace

void Marlpen::AddMatrix(float a, float b, float c, float d, float e, float f) {
    std::string line;
    for (const float v : {a, b, c, d}) {
        AppendNumber(line, v);
        line += ' ';
    }
    AppendPoint(line, e, f);
    line += " cm";
    AddContentLine(line);
}

void Marlpen::BeginSpace(float NewX, float NewY, float ScaleX, float ScaleY, float Angle) {
    PushState();
    ++OpenSpaces();
    AddContentLine("q");
    if (!(NewX == 0 && NewY == 0 && ScaleX == 1 && ScaleY == 1)) AddMatrix(ScaleX, 0, 0, ScaleY, NewX, NewY);
    if (Angle != 0) AxisRotation(Angle);
    SetXY(0, 0);  // the origin of the new space
}

void Marlpen::EndSpace() {
    // Only a space of the stream being written is closed: a "Q" without its "q" there would
    // restore a state that stream never saved (the page's flip and clip, or nothing).
    int& open = OpenSpaces();
    if (open < 1) return;
    --open;
    AddContentLine("Q");
    PopState();  // its colour and width lines come after the "Q"
}

void Marlpen::CloseSpaces(SpaceStream stream) {
    int& open = stream == SpaceStream::page     ? m_PageSpaces
                : stream == SpaceStream::object ? m_ObjectSpaces
                                                : m_TilingSpaces;
    if (open == 0) return;
    // The stream that ends is made the one written to while its spaces close.
    const bool inObject = m_InObject, inTiling = m_InTiling, pageOpen = m_PageOpen;
    m_InObject = stream == SpaceStream::object;
    m_InTiling = stream == SpaceStream::tiling;
    m_PageOpen = stream == SpaceStream::page;
    while (open > 0) EndSpace();
    m_InObject = inObject;
    m_InTiling = inTiling;
    m_PageOpen = pageOpen;
}

void Marlpen::AxisRotation(float Angle) {
    if (!std::isfinite(Angle)) {
        StoreError("AxisRotation", "", 5, "Invalid procedure call or argument");
        return;
    }
    // Whole turns write nothing; the test is on the angle rounded to whole degrees (halves to
    // even). An angle too large for a whole number of 32 bits is first reduced by whole turns,
    // which is exact and leaves the same rotation.
    float angle = Angle;
    if (std::fabs(angle) >= 2147483648.0f) angle = std::fmod(angle, 360.0f);
    const long long degrees = std::llrint(angle);
    if (degrees % 360 == 0) return;
    const double a = angle * radiansPerDegree;
    const float minusSin = static_cast<float>(-std::sin(a));
    const float cosine = static_cast<float>(std::cos(a));
    AddMatrix(cosine, minusSin, -minusSin, cosine);
}

void Marlpen::AxisScaling(float ScaleX, float ScaleY) {
    AddMatrix(ScaleX, 0, 0, ScaleY);
}

void Marlpen::AxisSkewing(float AngleX, float AngleY) {
    const float tx = static_cast<float>(std::tan(AngleX * radiansPerDegree));
    const float ty = static_cast<float>(std::tan(AngleY * radiansPerDegree));
    // A tangent out of a single's range (or of an angle that is no number) has no matrix.
    if (!std::isfinite(tx) || !std::isfinite(ty)) {
        StoreError("AxisSkewing", "", 5, "Invalid procedure call or argument");
        return;
    }
    AddMatrix(1, tx, ty, 1);
}

void Marlpen::AxisTranslation(float TranslateX, float TranslateY) {
    AddMatrix(1, 0, 0, 1, TranslateX, TranslateY);
    SetXY(0, 0);
}
