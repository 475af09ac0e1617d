// Tiling patterns: between BeginTiling and EndTiling the drawing goes into the pattern's cell
// (m_TilingBuffer, through ContentBuffer) instead of the page; EndTiling writes the cell as a
// pattern object and lists it in the shared pattern resources, and the colour setters then take
// its alias as a colour ("alias|colour" for an uncoloured one).

#include "pdf/core/Marlpen.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace {

constexpr char CR = '\r';

}  // namespace

void Marlpen::BeginTiling(const std::string& Alias, float XMin, float YMin, float XMax, float YMax,
                          float XStep, float YStep, std::int32_t Style) {
    if (!m_InTiling) {
        if (!DocumentOpen("BeginTiling")) return;
        const std::string name = platform::cp1252::upper(trim(Alias));
        if (!PatternAliasFree("BeginTiling", name)) return;
        m_StateBeforeTiling = CurrentDrawingState();
        m_InTiling = true;
        m_TilingAlias = name;
        std::string h = "<< /Type /Pattern /PatternType 1 /PaintType ";
        h += Style == 0 ? '1' : '2';
        h += CR;
        h += "/TilingType 1";
        h += CR;
        h += "/BBox [";
        AppendPoint(h, XMin, YMin);
        h += ' ';
        AppendPoint(h, XMax, YMax);
        h += ']';
        h += CR;
        h += "/Resources 3 0 R";
        h += CR;
        h += "/XStep ";
        AppendCoord(h, XStep);
        h += " /YStep ";
        AppendCoord(h, YStep);
        h += CR;
        h += "/Matrix [1 0 0 1 0 0]";
        m_TilingHeader = std::move(h);
        // The cell's content runs downwards from its top-left corner, as a page's does.
        m_TilingBuffer = "1 0 0 -1 0 ";
        AppendCoord(m_TilingBuffer, YMax - YMin);
        m_TilingBuffer += " cm";
    }
    // Recordings do not nest: a second call only changes the colour lock.
    m_ColorLocked = Style == 1;
}

void Marlpen::EndTiling() {
    if (!m_InTiling) return;  // nothing is being recorded
    CloseSpaces(SpaceStream::tiling);
    std::string data = std::move(m_TilingBuffer);
    m_TilingBuffer.clear();
    m_InTiling = false;
    m_ColorLocked = false;
    // The colours and width set in a coloured pattern stay the class's.
    WriteStateChangedSince(m_StateBeforeTiling);
    if (!DocumentOpen("EndTiling")) return;
    const int n = OpenObj(0);
    WriteLine(m_TilingHeader);
    WriteStream(data, n);
    CloseObj();
    AddPatternResource(m_TilingAlias, n);
    CheckOutput("EndTiling");
}
