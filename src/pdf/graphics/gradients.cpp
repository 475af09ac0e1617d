// Axial and radial gradients: a shading pattern written at once as an object and listed in the
// shared pattern resources under its alias, which the colour setters then accept as a colour.
// Also the check that every new pattern (gradient or tiling) gets a name of its own.

#include "pdf/core/Marlpen.h"
#include "pdf/core/pdf_name.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace {

constexpr char CR = '\r';

}  // namespace

bool Marlpen::PatternAliasFree(std::string_view method, const std::string& name) {
    // The alias becomes a resource name, "/" + tag + alias, in the resources and in every colour
    // operator that selects it: it must be a name, and one name selects one pattern.
    bool free = !name.empty();
    for (const char c : name) free = free && pdf::NameByte(c);
    if (free && (PatternDefined(name) || (m_InTiling && name == m_TilingAlias))) free = false;
    if (!free) StoreError(method, name, 5, "Invalid procedure call or argument");
    return free;
}

void Marlpen::AddGradient(const std::string& Alias, std::int32_t Style, const std::string& StartColor,
                          const std::string& EndColor, float XStart, float YStart, float XEnd, float YEnd,
                          float RStart, float REnd, bool ExtendBefore, bool ExtendAfter) {
    if (!DocumentOpen("AddGradient")) return;
    const std::string name = platform::cp1252::upper(trim(Alias));
    if (!PatternAliasFree("AddGradient", name)) return;

    // Both ends are colours of one kind, which is the shading's colour space; a pattern's name,
    // an empty colour or two kinds would leave the shading without one.
    std::string start = StartColor, end = EndColor, base;
    for (std::string* color : {&start, &end}) {
        const std::string given = *color;
        // The parser's own verdict: 13 for a colour it cannot read, 5 for a malformed one.
        if (const int e = ParseColor(*color, base); e != 0) {
            StoreError("AddGradient", given, e,
                       e == 13 ? "Type mismatch" : "Invalid procedure call or argument");
            return;
        }
    }
    const char kind = start.empty() ? 0 : start[0];
    const char* space = kind == '#'   ? "/DeviceRGB"
                        : kind == '@' ? "/DeviceCMYK"
                        : kind == '%' ? "/DeviceGray"
                                      : nullptr;
    if (space == nullptr || end.empty() || end[0] != kind) {
        StoreError("AddGradient", StartColor + " - " + EndColor, 5, "Invalid procedure call or argument");
        return;
    }

    std::string d = "<</Type /Pattern /PatternType 2 /Matrix [ 1 0 0 -1 0 ";
    AppendNumber(d, m_PageHeight);
    d += "] /Shading <<";
    d += CR;
    d += "\n/ColorSpace ";
    d += space;
    d += CR;
    // The pattern's space runs from the top-left corner of the page; inside a template, whose
    // content runs upwards from the bottom of the margin box, the y coordinates are turned over.
    if (m_InObject) {
        const float H = GetPageHeight(true);
        YStart = H - YStart;
        YEnd = H - YEnd;
    }
    if (Style == 1) {
        d += "/ShadingType 3 /Coords [";
        AppendPoint(d, XStart, YStart);
        d += ' ';
        AppendCoord(d, RStart);
        d += ' ';
        AppendPoint(d, XEnd, YEnd);
        d += ' ';
        AppendCoord(d, REnd);
    } else {
        d += "/ShadingType 2 /Coords [";
        AppendPoint(d, XStart, YStart);
        d += ' ';
        AppendPoint(d, XEnd, YEnd);
    }
    d += ']';
    d += CR;
    d += "/Extend [" + BoolText(ExtendBefore) + " " + BoolText(ExtendAfter) + "] " + CR;
    // A linear ramp from one end's components to the other's, in a stitching function of one piece.
    d += std::string("/Function ") + CR +
         "<< /FunctionType 3 /Domain [0.000 1.000] /Bounds [] /Encode [0 1 ] " + CR + "/Functions [" + CR +
         "<< /FunctionType 2 /Domain [0.000 1.000] /C0 [" + start.substr(1) + "] /C1 [" + end.substr(1) +
         "] /N 1 >>]" + CR + ">>" + CR + ">>" + CR + ">>";

    const int n = OpenObj(0);
    WriteLine(d);
    CloseObj();
    AddPatternResource(name, n);
}
