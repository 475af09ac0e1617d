// Outlines and named destinations. Both are collected while the document is built and written when
// it closes: AddBookmark records an outline entry below the root that Abort made, DefineRef and the
// page links of LinkTo record named destinations; EndDoc numbers, links and writes the outline
// tree and resolves the destinations' pages into the one /Dests dictionary.

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

#include "pdf/core/Marlpen.h"
#include "pdf/core/pdf_name.h"
#include "pdf/core/text_string.h"
#include "platform/cp1252.h"

namespace {
constexpr char CR = '\r';
}

std::string Marlpen::ViewText(std::int32_t kind, float left, float top, float width, float height,
                              float zoom) const {
    switch (kind) {
        case 0:
            return "/FitB";
        case 1:
            return "/FitV " + FormatNumber(left);
        case 2:
            return "/FitH " + FormatNumber(top);
        case 3:
            return "/FitR " + FormatNumber(left) + " " + FormatNumber(top) + " " +
                   FormatNumber(left + width) + " " + FormatNumber(top - height);
        case 4:
            return "/XYZ " + FormatNumber(left) + " " + FormatNumber(top) + " " + FormatNumber(zoom / 100);
        default:
            return {};
    }
}

std::string Marlpen::BookmarkAction(const std::string& LinkParam) {
    const std::string_view link(LinkParam);
    if (link.starts_with("mailto:") || link.starts_with("http:")) {
        const int n = OpenObj(0);
        WriteLine("<< /S /URI /URI " + LiteralString(pdf::UriString(LinkParam)) + " >> ");
        CloseObj();
        return "/A " + std::to_string(n) + " 0 R ";
    }
    if (link.starts_with("file:")) {
        const int n = OpenObj(0);
        WriteLine("<< /Type /Action /S /GoToR /F " + LiteralString(link.substr(5)) +
                  " /D [-1 /XYZ 0 0 0] >> ");
        CloseObj();
        return "/A " + std::to_string(n) + " 0 R ";
    }
    if (link.starts_with("script:")) {
        const int n = WriteJavaScript(LinkParam.substr(7));
        return "/A << /S /JavaScript /JS " + std::to_string(n) + " 0 R >>";
    }
    return {};
}

std::string Marlpen::AddBookmark(const std::string& Caption, std::int16_t Level, std::int32_t TypeOfBookmark,
                                 float Param1, float Param2, float Param3, float Param4,
                                 const std::string& LinkParam, const std::string& Color,
                                 std::int32_t FontStyle) {
    int level = 0;  // the root, the first entry of all
    if (m_BookmarkCount > 0) {
        const int last = m_Bookmarks[static_cast<std::size_t>(m_BookmarkCount)].Level;
        if (Level == -1)
            level = last + 1;
        else if (Level == 0)
            level = last;
        else
            level = std::min<int>(Level, last + 1);
        // A level with no parent (below -1, or a second root) would hang nowhere in the tree: it is
        // an entry directly below the root.
        if (level < 1) level = 1;
        if (level >= 255) return {};
    }
    const std::string_view link(LinkParam);
    const bool action = TypeOfBookmark == 5 && (link.starts_with("mailto:") || link.starts_with("http:") ||
                                                link.starts_with("file:") || link.starts_with("script:"));
    // An action is an object written at once: it needs the open document.
    if (action && !DocumentOpen("AddBookmark")) return {};

    ++m_BookmarkCount;
    GrowTable(m_Bookmarks, m_BookmarkCount);
    BookmarkRecord& entry = m_Bookmarks[static_cast<std::size_t>(m_BookmarkCount)];
    entry = BookmarkRecord{};
    entry.TypeOfBookmark = TypeOfBookmark;
    entry.Caption = Caption;
    entry.Level = static_cast<std::int16_t>(level);
    entry.Page = std::max(m_CurrentPage, 1);
    // The entry follows its page when pages are inserted before it or swapped; one made before
    // the first page opens the first page begun. The root stays on the first page.
    if (m_BookmarkCount > 1) entry.SourceRecord = std::max(CurrentPageRecord(), 1);
    if (TypeOfBookmark >= 0 && TypeOfBookmark <= 4) {
        // The first value is the top of a view from the top (kind 2), else the left edge.
        const float u = m_UnitFactor;
        const float top = m_PageHeight - (TypeOfBookmark == 2 ? Param1 : Param2) * u;
        entry.Target = ViewText(TypeOfBookmark, Param1 * u, top, Param3 * u, Param4 * u, Param3);
    } else if (action) {
        entry.Target = BookmarkAction(LinkParam);
    }
    if (!Color.empty()) {
        // An outline colour is RGB: a colour of another kind, or one that cannot be read, is left out.
        std::string form = Color, base;
        if (ParseColor(form, base) == 0 && form[0] == '#') {
            entry.Color = form.substr(1);
            RequireVersion(1);
        }
    }
    if (FontStyle != 0) {
        entry.Flags = static_cast<std::int16_t>(((FontStyle & 2) ? 1 : 0) + ((FontStyle & 1) ? 2 : 0));
        RequireVersion(1);
    }
    return "@" + std::to_string(m_BookmarkCount);
}

void Marlpen::DefineRef(const std::string& RefName, std::int32_t TypeOfBookmark, float x, float Y,
                        float Width, float Height, float Zoom) {
    // A zero coordinate takes the current point, which is kept from the margins' corner with y
    // downwards: it is carried into page space like every other coordinate of the view.
    const float u = m_UnitFactor;
    const float left = x == 0 ? m_MarginLeft + m_CurrentX : x * u;
    const float top = Y == 0 ? m_PageHeight - m_MarginTop - m_CurrentY : m_PageHeight - Y * u;
    ++m_DestCount;
    GrowTable(m_Dests, m_DestCount);
    DestRecord& dest = m_Dests[static_cast<std::size_t>(m_DestCount)];
    dest = DestRecord{};
    dest.Page = std::max(m_CurrentPage, 1);
    // The destination follows its page as outline entries do; before the first page it is on the
    // first page begun.
    dest.SourceRecord = std::max(CurrentPageRecord(), 1);
    dest.Name = "/" + m_NameTag + "REF_" + pdf::NameText(RefName);
    dest.Target = ViewText(TypeOfBookmark, left, top, Width * u, Height * u, Zoom);
}

int Marlpen::PageObjectAt(int position) const {
    // A position past the last is the last page, one before the first the first. (A page counted
    // back from a link's own page past the first is the first page too, never the last.)
    position = std::clamp(position, 1, m_PageCount);
    return m_Pages[static_cast<std::size_t>(m_PageOrder[static_cast<std::size_t>(position)])].PageObject;
}

int Marlpen::CurrentPageRecord() const {
    const int record = m_CurrentPage >= 1 ? m_PageOrder[static_cast<std::size_t>(m_CurrentPage)] : 0;
    return record != 0 ? record : m_PageOpen ? m_PageCount : 0;
}

int Marlpen::PageObjectOf(std::int32_t position, int record) const {
    return record > 0 ? m_Pages[static_cast<std::size_t>(record)].PageObject : PageObjectAt(position);
}

int Marlpen::WriteOutlines() {
    if (m_BookmarkCount < 2) return 0;
    const int b = m_ObjectCount + 1;
    for (int j = 1; j <= m_BookmarkCount; ++j) m_Bookmarks[static_cast<std::size_t>(j)].Object = b + j;
    m_Bookmarks[1].ParentObject = b;

    // One pass: lastAtLevel[L] is the latest entry of level L under the current parent of that
    // level (0 when none yet), so it is both the parent of the next deeper entry and the previous
    // sibling of the next entry at L. An entry is at most one level below the one before it, so a
    // deeper level is always reset before it is used again.
    std::array<int, 256> lastAtLevel{};
    lastAtLevel[0] = 1;
    int topLevel = 0;
    for (int j = 2; j <= m_BookmarkCount; ++j) {
        BookmarkRecord& entry = m_Bookmarks[static_cast<std::size_t>(j)];
        const int L = entry.Level;
        if (const int prev = lastAtLevel[static_cast<std::size_t>(L)]; prev != 0) {
            m_Bookmarks[static_cast<std::size_t>(prev)].NextObject = entry.Object;
            entry.PrevObject = m_Bookmarks[static_cast<std::size_t>(prev)].Object;
        }
        lastAtLevel[static_cast<std::size_t>(L)] = j;
        if (L < 255) lastAtLevel[static_cast<std::size_t>(L + 1)] = 0;
        BookmarkRecord& parent =
            m_Bookmarks[static_cast<std::size_t>(lastAtLevel[static_cast<std::size_t>(L - 1)])];
        entry.ParentObject = parent.Object;
        if (parent.FirstObject == 0) parent.FirstObject = entry.Object;
        parent.LastObject = entry.Object;
        if (L == 1) ++topLevel;
    }

    const std::string root = std::to_string(m_Bookmarks[1].Object);
    OpenObj(b);
    WriteLine("<< /Count 1 /First " + root + " 0 R /Last " + root + " 0 R >>");
    CloseObj();
    const auto reference = [](const char* key, int object) {
        return std::string(key) + std::to_string(object) + " 0 R" + CR;
    };
    for (int j = 1; j <= m_BookmarkCount; ++j) {
        const BookmarkRecord& entry = m_Bookmarks[static_cast<std::size_t>(j)];
        OpenObj(entry.Object);
        // The caption is a text string, so that every character of it reads back as given.
        std::string d = "<< /Title " + LiteralString(pdf::TextString(entry.Caption)) + CR;
        d += reference("/Parent ", entry.ParentObject);
        if (entry.FirstObject > 0) d += reference("/First ", entry.FirstObject);
        if (entry.LastObject > 0) d += reference("/Last ", entry.LastObject);
        if (entry.PrevObject > 0) d += reference("/Prev ", entry.PrevObject);
        if (entry.NextObject > 0) d += reference("/Next ", entry.NextObject);
        if (j == 1 && topLevel != 0) d += "/Count " + std::to_string(topLevel) + CR;
        if (!entry.Target.empty()) {
            if (entry.TypeOfBookmark == 5)
                d += entry.Target + CR;
            else
                d += "/Dest [" + std::to_string(PageObjectOf(entry.Page, entry.SourceRecord)) + " 0 R " +
                     entry.Target + "]" + CR;
        }
        if (!entry.Color.empty()) d += "/C [" + entry.Color + "]" + CR;
        if (entry.Flags != 0) d += "/F " + std::to_string(entry.Flags) + CR;
        d += ">>";
        WriteLine(d);
        CloseObj();
    }
    return b;
}

int Marlpen::WriteDests() {
    if (m_DestCount == 0) return 0;
    // A name defined twice points at its later place: one key a name.
    std::unordered_map<std::string, int> latest;
    for (int i = 1; i <= m_DestCount; ++i) latest[m_Dests[static_cast<std::size_t>(i)].Name] = i;
    // Where each page record finally stands, for the pages counted from a link's own page.
    std::vector<int> positionOf(m_Pages.size(), 0);
    for (int position = 1; position <= m_PageCount; ++position)
        positionOf[static_cast<std::size_t>(m_PageOrder[static_cast<std::size_t>(position)])] = position;

    const int e = OpenObj(0);
    WriteLine("<<");
    for (int i = 1; i <= m_DestCount; ++i) {
        const DestRecord& dest = m_Dests[static_cast<std::size_t>(i)];
        if (latest[dest.Name] != i) continue;
        // A destination opens the page it was made on (or the one it names) where that page finally
        // stands; a page counted from a link's own page counts from where that page stands.
        int object = 0;
        if (dest.PageSpec.empty()) {
            object = PageObjectOf(dest.Page, dest.SourceRecord);
        } else {
            const int own =
                dest.SourceRecord > 0 ? positionOf[static_cast<std::size_t>(dest.SourceRecord)] : dest.Page;
            const std::string_view spec(dest.PageSpec);
            int page = own;
            if (spec[0] == '#') {
                const std::string word = platform::cp1252::upper(spec.substr(1));
                page = word == "LAST"    ? m_PageCount
                       : word == "NEXT"  ? own + 1
                       : word == "PREV"  ? own - 1
                       : word == "FIRST" ? 1
                                         : own;
            } else {
                // A sign and a whole number, checked when the link was made.
                int offset = 0;
                std::from_chars(spec.data() + (spec[0] == '+' ? 1 : 0), spec.data() + spec.size(), offset);
                page = own + offset;
            }
            object = PageObjectAt(page);
        }
        // Every destination shows its page some way: the whole page when no view was given.
        const std::string& view = dest.Target.empty() ? std::string("/FitB") : dest.Target;
        WriteLine(dest.Name + " [" + std::to_string(object) + " 0 R " + view + "] ");
    }
    WriteLine(">>");
    CloseObj();
    return e;
}
