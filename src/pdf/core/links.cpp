// Links, actions and JavaScript: LinkTo makes the last drawn item a link, OnDocEvent attaches
// scripts to the events of the document and of the open page, OnFieldEvent to those of the open
// page's form fields. Every script is a stream object of its own; the page scripts are written
// when their page ends, the document scripts when the document closes.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_set>

#include "pdf/core/Marlpen.h"
#include "pdf/core/pdf_name.h"
#include "platform/cp1252.h"

namespace {

constexpr char CR = '\r';

// A whole number of at least one digit, without sign, that an int holds; false for any other text.
bool WholeNumber(std::string_view text, int& value) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A text as a JavaScript string literal between single quotes: printable ASCII as it stands but the
// quote and the backslash, every other character by its Unicode code point.
std::string JavaScriptString(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X",
                          static_cast<unsigned>(platform::cp1252::toUnicode(b)));
            out += escape;
        }
    }
    return out + "'";
}

}  // namespace

std::string Marlpen::LayerSwitchScript(std::string_view lists) {
    std::string s;
    for (const char c : lists)
        if (c != ' ') s += c;
    // A layer is found by its name in any letter case, as BeginLayer finds it.
    struct List {
        std::string_view opening, state;
    };
    const List kinds[] = {{"ON(", "true"}, {"OFF(", "false"}, {"TOGGLE(", "!ocgArray[i].state"}};
    std::string lines;
    for (const List& kind : kinds) {
        const std::size_t at = s.find(kind.opening);
        if (at == std::string::npos) continue;
        const std::size_t from = at + kind.opening.size();
        const std::size_t to = std::min(s.find(')', from), s.size());
        for (const std::string& name : SplitText(s.substr(from, to - from), ",")) {
            if (name.empty()) continue;
            lines +=
                "if (ocgArray[i].name.toUpperCase() == " + JavaScriptString(platform::cp1252::upper(name)) +
                ") { ocgArray[i].state = " + std::string(kind.state) + "; };" + CR;
        }
    }
    return "var ocgArray = this.getOCGs();for (var i=0; i < ocgArray.length; i++) {" + std::string(1, CR) +
           lines + "}";
}

bool Marlpen::LinkDestination(std::string_view Destination, std::int32_t TypeOfLink, float x, float Y,
                              float Width, float Height, float Zoom, DestRecord& dest) const {
    if (Destination.starts_with("bookmark:")) {
        // Only "@" and the number of an existing entry, as AddBookmark gives it.
        const std::string_view entry = Destination.substr(9);
        int n = 0;
        if (!entry.starts_with("@") || !WholeNumber(entry.substr(1), n) || n < 1 || n > m_BookmarkCount)
            return false;
        const BookmarkRecord& bookmark = m_Bookmarks[static_cast<std::size_t>(n)];
        dest.Page = bookmark.Page;
        dest.SourceRecord = bookmark.SourceRecord;
        // An entry that runs an action has no view to copy: the destination shows the whole page.
        if (bookmark.TypeOfBookmark != 5) dest.Target = bookmark.Target;
        return true;
    }
    const std::string_view spec = Destination.substr(5);  // after "page:"
    int number = 0;
    // "#" and a word, or a sign and a whole number: a page found when the document closes.
    const bool word = spec.starts_with("#") && spec.size() > 1;
    const bool counted =
        (spec.starts_with("+") || spec.starts_with("-")) && WholeNumber(spec.substr(1), number);
    if (word || counted) {
        dest.Page = m_CurrentPage;
        dest.PageSpec = spec;
        dest.SourceRecord = CurrentPageRecord();  // the page the link is on
    } else if (WholeNumber(spec, number)) {
        dest.Page = number;
    } else {
        return false;
    }
    const float u = m_UnitFactor;
    const std::string view = ViewText(TypeOfLink, x * u, m_PageHeight - Y * u, Width * u, Height * u, Zoom);
    if (!view.empty()) dest.Target = " " + view;
    return true;
}

void Marlpen::LinkTo(const std::string& Destination, std::int16_t BorderWidth, std::int32_t OnMouseDown,
                     std::int32_t TypeOfLink, float x, float Y, float Width, float Height, float Zoom) {
    const std::string_view d(Destination);
    const bool named = d.starts_with("bookmark:") || d.starts_with("page:");
    const bool own = d.starts_with("file:") || d.starts_with("ref:") || d.starts_with("script:") ||
                     d.starts_with("mailto:") || d.starts_with("layer:") || d.starts_with("http:");
    if (!named && !own) return;
    if (!DocumentOpen("LinkTo")) return;
    // The link covers the last item drawn: with none, it would have no area to be clicked in.
    if (!m_LastRectSet) {
        StoreError("LinkTo", Destination, 5,
                   "Invalid procedure call or argument: nothing has been drawn for the link to cover");
        return;
    }

    const std::string rect = FormatNumber(m_LastRect.X1) + " " + FormatNumber(m_LastRect.Y1) + " " +
                             FormatNumber(m_LastRect.X2) + " " + FormatNumber(m_LastRect.Y2);
    std::string border = BorderWidth != 0 ? "/Border [ 0 0 " + std::to_string(BorderWidth) + "]" + CR
                                          : std::string("/Border [ 0 0 0] ");
    static constexpr const char* highlights[] = {" /H /N", " /H /I", " /H /O", " /H /P"};
    if (OnMouseDown >= 0 && OnMouseDown <= 3) border += highlights[OnMouseDown] + std::string(1, CR);

    if (named) {
        DestRecord dest;
        // A page or an entry that cannot be found makes neither link nor destination.
        if (!LinkDestination(d, TypeOfLink, x, Y, Width, Height, Zoom, dest)) return;
        ++m_DestCount;
        GrowTable(m_Dests, m_DestCount);
        const std::string name = m_NameTag + "LINK_" + std::to_string(m_DestCount);
        dest.Name = "/" + name;
        m_Dests[static_cast<std::size_t>(m_DestCount)] = std::move(dest);
        WriteAnnotation(std::string("<< /Type /Annot") + CR + "/Subtype /Link" + CR + "/Rect [" + rect + "]" +
                            CR + border + "/Dest /" + name,
                        "", "", "", "", nullptr);
        return;
    }
    std::string annotation =
        std::string("<< /Type /Annot") + CR + "/Subtype /Link /Rect [" + rect + "]" + CR + border + CR;
    if (d.starts_with("mailto:") || d.starts_with("http:") || d.starts_with("file:")) {
        WriteAnnotation(annotation, "", "", "", Destination, nullptr);
        return;
    }
    if (d.starts_with("script:")) {
        annotation +=
            "/A << /S /JavaScript /JS " + std::to_string(WriteJavaScript(Destination.substr(7))) + " 0 R >>";
    } else if (d.starts_with("layer:")) {
        annotation += "/A << /S /JavaScript /JS " +
                      std::to_string(WriteJavaScript(LayerSwitchScript(d.substr(6)))) + " 0 R >> ";
    } else {  // "ref:"
        const std::string name = m_NameTag + "REF_" + pdf::NameText(d.substr(4));
        annotation += "/Dest /" + name;
        m_RefLinks.push_back(
            {WriteAnnotation(annotation, "", "", "", "", nullptr), "/" + name, std::string(d.substr(4))});
        return;
    }
    WriteAnnotation(annotation, "", "", "", "", nullptr);
}

void Marlpen::DropUndefinedRefLinks() {
    if (m_RefLinks.empty()) return;
    std::unordered_set<std::string> defined;
    for (int i = 1; i <= m_DestCount; ++i) defined.insert(m_Dests[static_cast<std::size_t>(i)].Name);
    for (const RefLink& link : m_RefLinks) {
        if (defined.contains(link.Name)) continue;
        // Its reference leaves every page that lists it (a template's link is on each page that
        // draws the template): a link to a destination the document lacks leads nowhere.
        const std::string reference = std::to_string(link.Object) + " 0 R ";
        for (int i = 1; i <= m_PageCount; ++i) {
            std::string& annots = m_Pages[static_cast<std::size_t>(i)].Annots;
            for (std::size_t at = 0; (at = annots.find(reference, at)) != std::string::npos;) {
                if (at == 0 || annots[at - 1] == ' ')
                    annots.erase(at, reference.size());
                else
                    at += reference.size();
            }
        }
        StoreError("LinkTo", "ref:" + link.RefName, 5,
                   "Invalid procedure call or argument: no destination of this name");
    }
    m_RefLinks.clear();
}

void Marlpen::OnDocEvent(std::int32_t EventType, const std::string& Script, bool ResetScript) {
    if (m_PDFa) return;
    std::string* const scripts[] = {&m_JsPageOpen,  &m_JsPageClose, &m_JsDocOpen,
                                    &m_JsWillClose, &m_JsWillPrint, &m_JsWillSave,
                                    &m_JsDidPrint,  &m_JsDidSave,   &m_JsGlobal};
    if (EventType < 0 || EventType > 8) return;
    if (EventType >= 3 && EventType <= 7) RequireVersion(1);
    std::string& script = *scripts[EventType];
    if (ResetScript)
        script = Script;
    else
        script += Script;
}

Marlpen::DocumentScripts Marlpen::WriteDocumentScripts() {
    DocumentScripts written;
    const auto write = [this](const std::string& script) {
        return script.empty() ? 0 : WriteJavaScript(script);
    };
    written.open = write(m_JsDocOpen);
    written.willClose = write(m_JsWillClose);
    written.willSave = write(m_JsWillSave);
    written.didSave = write(m_JsDidSave);
    written.willPrint = write(m_JsWillPrint);
    written.didPrint = write(m_JsDidPrint);
    if (const int global = write(m_JsGlobal); global != 0) {
        // The /JavaScript name tree, which the document's one name dictionary lists beside the
        // other trees.
        written.tree = OpenObj(0);
        WriteLine("<< /Names [ " + LiteralString("globalscript") + " << /S /JavaScript /JS " +
                  std::to_string(global) + " 0 R >> ] >>");
        CloseObj();
    }
    return written;
}
