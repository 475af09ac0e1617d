// Opacity and blend modes. Each value has one graphics-state object per document, written on
// its first use and listed in the shared resources; every use selects it with "gs". Transparency
// is PDF 1.4, and PDF/A leaves it out altogether.

#include <algorithm>
#include <array>

#include "pdf/core/Marlpen.h"

namespace {

constexpr std::array<std::string_view, 16> blendModes = {
    "Normal",    "Multiply",  "Screen",     "Overlay",   "Darken", "Lighten",    "ColorDodge", "ColorBurn",
    "HardLight", "SoftLight", "Difference", "Exclusion", "Hue",    "Saturation", "Color",      "Luminosity",
};

}  // namespace

void Marlpen::SelectGraphicsState(std::string_view method, bool& used, std::string_view part, int value,
                                  std::string_view dictionary) {
    if (!DocumentOpen(method)) return;
    std::string name = "/" + m_NameTag;
    name += part;
    name += std::to_string(value);
    if (!used) {
        used = true;
        const int n = OpenObj(0);
        WriteLine(dictionary);
        CloseObj();
        m_ExtGStateResources += name + " " + std::to_string(n) + " 0 R ";
    }
    AddContentLine(name + " gs");
    RequireVersion(1);
}

void Marlpen::SelectAlpha(std::string_view method, std::array<bool, 101>& used, std::string_view part,
                          std::string_view keys, std::int16_t Value) {
    if (m_PDFa) return;
    const int v = std::clamp<int>(Value, 0, 100);
    const std::string q = FormatNumber(static_cast<float>(v) / 100);
    // keys: the fill opacity (ca), the stroke opacity (CA) or both, each followed by the value.
    std::string dictionary = "<</Type /ExtGState";
    for (const char key : keys) {
        dictionary += key == 'f' ? " /ca " : " /CA ";
        dictionary += q;
    }
    dictionary += " /BM /Normal >>";
    SelectGraphicsState(method, used[static_cast<std::size_t>(v)], part, v, dictionary);
}

void Marlpen::SetAlpha(std::int16_t Value) {
    SelectAlpha("SetAlpha", m_AlphaUsed, "GS_", "fs", Value);
}

void Marlpen::SetAlphaFill(std::int16_t Value) {
    SelectAlpha("SetAlphaFill", m_FillAlphaUsed, "GSF_", "f", Value);
}

void Marlpen::SetAlphaLine(std::int16_t Value) {
    SelectAlpha("SetAlphaLine", m_LineAlphaUsed, "GSL_", "s", Value);
}

void Marlpen::SetBlend(std::int32_t Mode) {
    if (m_PDFa) return;
    const int m = std::clamp<std::int32_t>(Mode, 0, 15);
    SelectGraphicsState(
        "SetBlend", m_BlendUsed[static_cast<std::size_t>(m)], "GSB_", m,
        "<</Type /ExtGState /BM /" + std::string(blendModes[static_cast<std::size_t>(m)]) + " >>");
}
