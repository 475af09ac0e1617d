#pragma once
// One saved drawing and text state of the state stack (Marlpen::PushState and PopState).

#include <cstdint>
#include <string>

struct StateRecord {
    float UnitFactor = 0;
    float X = 0, Y = 0;  // current point, points
    std::string FillColor, FillPatternColor;
    std::string LineColor, LinePatternColor;
    std::string TextColor, TextPatternColor;
    bool NoFillColor = false, NoLineColor = false, NoTextColor = false;
    bool FillColorGiven = false;
    std::string FontFamily;
    std::int32_t FontStyle = 0;
    float FontSize = 0;
    std::int32_t FontEncoding = 0;
    float LineWidth = 0;  // points
};
