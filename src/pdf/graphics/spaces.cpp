// Local coordinate spaces and axis transforms: "cm" matrices in the active content. A space saves
// the drawing state and opens a "q" that its end closes; the axis methods change whatever space
// is current and save nothing.

#include <cmath>

#include "pdf/core/Marlpen.h"

namespace {

constexpr double radiansPerDegree = 0.0174532925199433;

}  // namespace

void Marlpen::BeginSpace(float NewX, float NewY, float ScaleX, float ScaleY, float Angle) {
    PushState();
    AddContentLine("q");
    if (!(NewX == 0 && NewY == 0 && ScaleX == 1 && ScaleY == 1)) {
        std::string line;
        AppendNumber(line, ScaleX);
        line += " 0 0 ";
        AppendNumber(line, ScaleY);
        line += ' ';
        AppendPoint(line, NewX, NewY);
        line += " cm";
        AddContentLine(line);
    }
    if (Angle != 0) AxisRotation(Angle);
    SetXY(0, 0);  // the origin of the new space
}

void Marlpen::EndSpace() {
    AddContentLine("Q");
    PopState();  // its colour and width lines come after the "Q"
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
    const float sine = -minusSin;
    std::string line;
    AppendNumber(line, cosine);
    line += ' ';
    AppendNumber(line, minusSin);
    line += ' ';
    AppendNumber(line, sine);
    line += ' ';
    AppendNumber(line, cosine);
    line += " 0 0 cm";
    AddContentLine(line);
}

void Marlpen::AxisScaling(float ScaleX, float ScaleY) {
    std::string line;
    AppendNumber(line, ScaleX);
    line += " 0 0 ";
    AppendNumber(line, ScaleY);
    line += " 0 0 cm";
    AddContentLine(line);
}

void Marlpen::AxisSkewing(float AngleX, float AngleY) {
    const float tx = static_cast<float>(std::tan(AngleX * radiansPerDegree));
    const float ty = static_cast<float>(std::tan(AngleY * radiansPerDegree));
    // A tangent out of a single's range (or of an angle that is no number) has no matrix.
    if (!std::isfinite(tx) || !std::isfinite(ty)) {
        StoreError("AxisSkewing", "", 5, "Invalid procedure call or argument");
        return;
    }
    std::string line = "1 ";
    AppendNumber(line, tx);
    line += ' ';
    AppendNumber(line, ty);
    line += " 1 0 0 cm";
    AddContentLine(line);
}

void Marlpen::AxisTranslation(float TranslateX, float TranslateY) {
    std::string line = "1 0 0 1 ";
    AppendPoint(line, TranslateX, TranslateY);
    line += " cm";
    AddContentLine(line);
    SetXY(0, 0);
}
