// Templates and page overlays. A template is content recorded once (BeginObject to EndObject,
// through ContentBuffer while m_InObject) and written as a form XObject without resources of its
// own: every page shares one resource dictionary, so the template finds its fonts, images and
// patterns wherever it is drawn. It is drawn by name (DrawObject), also before it is recorded, or
// placed by the page life cycle on the pages its options choose. An overlay opens an ended page
// again and adds one more content stream to it.
//
// A template drawn before it exists cannot give the page its annotations yet: the page keeps a
// placeholder, "##" + the template's resource name + "## ", which finishing the template and, for
// whatever is left, EndDoc replace. A resource name is a PDF name, in which "#" is always followed
// by a hexadecimal digit: "##" marks a placeholder unambiguously.

#include <algorithm>
#include <cctype>

#include "pdf/core/Marlpen.h"
#include "pdf/core/pdf_name.h"

namespace {

constexpr char CR = '\r';

// Run-time error 9, subscript out of range: a page position that holds no ended page.
constexpr int subscriptOutOfRange = 9;

// The names the page import gives its form XObjects: "PDF_" and two numbers joined by ".".
bool ImportedPageForm(std::string_view name) {
    if (!name.starts_with("PDF_")) return false;
    name.remove_prefix(4);
    const std::size_t dot = name.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

int Marlpen::FindTemplate(std::string_view Alias) const {
    for (int i = 1; i <= m_TemplateCount; ++i)
        if (m_Templates[static_cast<std::size_t>(i)].Alias == Alias) return i;
    return 0;
}

bool Marlpen::TemplateNameTaken(std::string_view name) const {
    if (ImportedPageForm(name)) return true;
    for (int i = 1; i <= m_TemplateCount; ++i)
        if (m_Templates[static_cast<std::size_t>(i)].Name == name) return true;
    return std::any_of(m_DrawnTemplates.begin(), m_DrawnTemplates.end(),
                       [name](const DrawnTemplateName& d) { return d.Name == name; });
}

std::string Marlpen::NewTemplateName(std::string_view Alias) const {
    // The alias as a name; when another template or a page's form has that name, the alias and a
    // number, the first one free.
    const std::string base = pdf::NameText(Alias);
    std::string name = base;
    for (int k = 2; TemplateNameTaken(name); ++k) name = base + "_" + std::to_string(k);
    return name;
}

void Marlpen::BeginObject(const std::string& Alias, std::int32_t Options) {
    if (m_InObject) return;  // templates do not nest
    if (!DocumentOpen("BeginObject")) return;
    std::string name;
    if (FindTemplate(Alias) == 0) {
        // The first template of an alias takes the name its earlier drawings used, if any.
        const auto drawn = std::find_if(m_DrawnTemplates.begin(), m_DrawnTemplates.end(),
                                        [&Alias](const DrawnTemplateName& d) { return d.Alias == Alias; });
        if (drawn != m_DrawnTemplates.end()) {
            name = drawn->Name;
            m_DrawnTemplates.erase(drawn);
        }
    }
    // A second template under a taken alias is written under a name of its own, so that the
    // resources never hold one key twice; DrawObject still finds the first.
    if (name.empty()) name = NewTemplateName(Alias);

    ++m_TemplateCount;
    GrowTable(m_Templates, m_TemplateCount);
    TemplateRecord& t = m_Templates[static_cast<std::size_t>(m_TemplateCount)];
    t = TemplateRecord{};
    t.Alias = Alias;
    t.Name = std::move(name);
    t.Options = Options;
    m_StateBeforeObject = CurrentDrawingState();
    m_InObject = true;
    m_ObjectBuffer.clear();
}

void Marlpen::EndObject() {
    if (!m_InObject) return;
    CloseSpaces(SpaceStream::object);
    m_InObject = false;
    TemplateRecord& t = m_Templates[static_cast<std::size_t>(m_TemplateCount)];
    std::string content = std::move(m_ObjectBuffer);
    m_ObjectBuffer.clear();
    WriteStateChangedSince(m_StateBeforeObject);
    if (!DocumentOpen("EndObject")) return;
    WriteTemplateForm(t.Name, content);
    t.Written = true;
    ResolvePlaceholders(t.Name);
    CheckOutput("EndObject");
}

void Marlpen::WriteTemplateForm(const std::string& name, std::string& content) {
    // The box is twice the page in every direction, so that content drawn anywhere on the page in
    // its top-down coordinates lies inside it; the identity matrix draws the template in the space
    // where it is drawn.
    const int n = OpenObj(0);
    std::string head = "<< /Type /XObject /Subtype /Form /FormType 1 /Name /" + m_NameTag + name;
    head += CR;
    head += "/BBox [";
    AppendNumber(head, -2 * m_PageWidth);
    head += ' ';
    AppendNumber(head, -2 * m_PageHeight);
    head += ' ';
    AppendNumber(head, 2 * m_PageWidth);
    head += ' ';
    AppendNumber(head, 2 * m_PageHeight);
    head += ']';
    head += CR;
    head += "/Matrix [1 0 0 1 0 0]";
    WriteLine(head);
    WriteStream(content, n);
    CloseObj();
    m_XObjectResources += "/" + m_NameTag + name + " " + std::to_string(n) + " 0 R " + CR;
}

void Marlpen::DrawObject(const std::string& Alias) {
    std::string name, annots;
    if (const int i = FindTemplate(Alias); i != 0) {
        // Found, also while it records: the annotations it has so far.
        const TemplateRecord& t = m_Templates[static_cast<std::size_t>(i)];
        name = t.Name;
        annots = t.Annots;
    } else {
        const auto drawn = std::find_if(m_DrawnTemplates.begin(), m_DrawnTemplates.end(),
                                        [&Alias](const DrawnTemplateName& d) { return d.Alias == Alias; });
        if (drawn != m_DrawnTemplates.end()) {
            name = drawn->Name;
        } else {
            name = NewTemplateName(Alias);
            m_DrawnTemplates.push_back({Alias, name});
        }
        annots = "##" + name + "## ";
    }
    AddContentLine("q /" + m_NameTag + name + " Do Q");
    m_PageAnnots += annots;
}

void Marlpen::DrawOnPageTemplates(bool AtEnd) {
    // The templates go on the page itself, also while a template records (whose buffer would
    // otherwise take them, and might take itself).
    const int p = m_CurrentPage;
    for (int i = 1; i <= m_TemplateCount; ++i) {
        const TemplateRecord& t = m_Templates[static_cast<std::size_t>(i)];
        const std::int32_t o = t.Options;
        if (o == 0) continue;
        if (((o & 16) != 0) != AtEnd) continue;  // 16: over the page's content, at its end
        if (p == 1 && (o & 8) != 0) continue;    // 8: never on the first page
        const bool every = (o & 7) == 7;
        const bool first = p == 1 && (o & 1) != 0;
        const bool odd = (o & 4) != 0 && p % 2 == 1;
        const bool even = (o & 2) != 0 && p % 2 == 0;
        if (!(every || first || odd || even)) continue;
        m_PageBuffer += CR;
        m_PageBuffer += "q /" + m_NameTag + t.Name + " Do Q";
        m_PageAnnots += t.Annots;
    }
}

void Marlpen::ResolvePlaceholders(std::string_view name) {
    // Each placeholder of an ended page (of the template `name`, or every one when name is empty)
    // becomes the annotations of the finished template of its name, or nothing when there is none.
    for (int i = 1; i <= m_PageCount; ++i) {
        PageRecord& page = m_Pages[static_cast<std::size_t>(i)];
        if (!page.HasPlaceholders) continue;
        std::string annots;
        bool left = false;
        std::size_t from = 0;
        for (std::size_t at; (at = page.Annots.find("##", from)) != std::string::npos;) {
            const std::size_t end = page.Annots.find("##", at + 2);
            if (end == std::string::npos) break;
            annots.append(page.Annots, from, at - from);
            const std::string_view found = std::string_view(page.Annots).substr(at + 2, end - at - 2);
            from = end + 2;
            if (from < page.Annots.size() && page.Annots[from] == ' ') ++from;
            if (!name.empty() && found != name) {
                annots.append(page.Annots, at, from - at);
                left = true;
                continue;
            }
            for (int k = 1; k <= m_TemplateCount; ++k) {
                const TemplateRecord& t = m_Templates[static_cast<std::size_t>(k)];
                if (t.Written && t.Name == found) {
                    annots += t.Annots;
                    break;
                }
            }
        }
        annots.append(page.Annots, from);
        page.Annots = std::move(annots);
        page.HasPlaceholders = left;
    }
}

void Marlpen::FinishTemplates() {
    // A template still recording is finished, so that what was drawn in it stays.
    EndObject();
    // An alias drawn but never recorded gets an empty form, so that no content names a missing
    // resource; the drawing was a mistake of the caller's, recorded as such.
    for (const DrawnTemplateName& d : m_DrawnTemplates) {
        std::string empty;
        WriteTemplateForm(d.Name, empty);
        StoreError("DrawObject", d.Alias, 5, "Invalid procedure call or argument: no template of this name");
    }
    m_DrawnTemplates.clear();
    ResolvePlaceholders({});
}

void Marlpen::BeginOnPage(int PageNumber) {
    if (!DocumentOpen("BeginOnPage")) return;
    if (m_PageOpen) EndPage();  // an overlay is ended as such, a page as a page
    if (PageNumber < 1 || PageNumber > m_PageCount ||
        m_PageOrder[static_cast<std::size_t>(PageNumber)] == 0) {
        StoreError("BeginOnPage", std::to_string(PageNumber), subscriptOutOfRange, "Subscript out of range");
        return;
    }
    m_PageBeforeOverlay = m_CurrentPage;
    m_CurrentPage = PageNumber;
    m_PageBuffer.clear();
    m_PageOpen = true;
    m_InOverlay = true;
    SetColorFill("Black");
    SetColorLine("Black");
    SetColorText("Black");
    // The overlay goes on in the state in which the page's content ended: the class's width is
    // written too, so that a line drawn here is as wide as one drawn on a page.
    AddContentLine(FormatNumber(m_LineWidth) + " w");
    ResetTextState();
    m_PageAnnots.clear();
}

void Marlpen::EndOnPage() {
    if (!m_InOverlay) return;
    if (!DocumentOpen("EndOnPage")) return;
    CloseSpaces(SpaceStream::page);
    m_PageOpen = false;
    m_InOverlay = false;
    const int n = OpenObj(0);
    WriteLine("<<");
    WriteStream({}, m_PageBuffer);
    m_PageBuffer.clear();
    CloseObj();
    PageRecord& page =
        m_Pages[static_cast<std::size_t>(m_PageOrder[static_cast<std::size_t>(m_CurrentPage)])];
    page.Annots += m_PageAnnots;
    if (m_PageAnnots.find("##") != std::string::npos) page.HasPlaceholders = true;
    page.OverlayContents += std::to_string(n) + " 0 R ";
    m_PageAnnots.clear();
    // The page position goes back to the last page begun, where labels and new pages count from.
    m_CurrentPage = m_PageBeforeOverlay;
    CheckOutput("EndOnPage");
}
