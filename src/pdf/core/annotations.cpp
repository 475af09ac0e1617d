// Annotations and attachments: free-text notes, text notes, stamps and file-attachment icons on
// the open page, and files embedded in the document itself, listed in the catalog's
// /EmbeddedFiles name tree. Every annotation is an object of its own, written at the call; its
// reference goes to the open page (or overlay), from which EndPage builds the page's /Annots, or,
// while a template records, to the template, whose pages take it.
//
// Positions are in the caller's unit from the top-left corner of the page (the margins play no
// part). Texts a viewer shows (contents, titles, descriptions) are written as PDF text strings;
// file names and the appearance string as the bytes they are.

#include <algorithm>

#include "pdf/core/Marlpen.h"
#include "pdf/core/text_string.h"

namespace {

constexpr char CR = '\r';

// The icon names of the text notes (0 to 6), the stamps (256 to 269) and the file attachments
// (512 to 515).
constexpr std::string_view noteIcons[] = {"Note", "Comment",   "Help",        "Insert",
                                          "Key",  "Paragraph", "NewParagraph"};
constexpr std::string_view stampIcons[] = {
    "Approved", "AsIs",     "Confidential", "Departmental",     "Draft",       "Experimental",
    "Expired",  "Final",    "ForComment",   "ForPublicRelease", "NotApproved", "NotForPublicRelease",
    "Sold",     "TopSecret"};
constexpr std::string_view attachmentIcons[] = {"PushPin", "Graph", "Paperclip", "Tag"};

}  // namespace

std::string Marlpen::FileNameOf(const std::string& path) {
    // The part after the last "\", else after the last ":", else the path itself.
    std::size_t at = path.rfind('\\');
    if (at == std::string::npos) at = path.rfind(':');
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string Marlpen::AnnotationRect(float x, float Y, float Width, float Height) const {
    const float left = x * m_UnitFactor;
    const float top = m_PageHeight - Y * m_UnitFactor;
    std::string r;
    AppendNumber(r, left);
    r += ' ';
    AppendNumber(r, top);
    r += ' ';
    AppendNumber(r, left + Width * m_UnitFactor);
    r += ' ';
    AppendNumber(r, top - Height * m_UnitFactor);
    return r;
}

std::string Marlpen::UsableColor(const std::string& color, bool none) {
    // The components of a colour in internal form, or "" when the colour is none or a pattern.
    if (none || color.empty() || (color[0] != '#' && color[0] != '@' && color[0] != '%')) return {};
    return color.substr(1);
}

const std::string& Marlpen::BackgroundColor() const {
    static const std::string white = "#1 1 1";
    return m_FillColorGiven ? m_FillColor : white;
}

bool Marlpen::ReadAttachment(std::string_view method, const std::string& path, std::string& bytes) {
    // The whole file, before any object is written: a file that cannot be read leaves no
    // half-written object behind.
    if (!m_Host.files.isFile(path)) {
        StoreError(method, path, platform::err::fileNotFound, {});
        return false;
    }
    if (const platform::FileError e = m_Host.files.readAll(path, bytes)) {
        StoreError(method, path, e.number, e.description);
        return false;
    }
    return true;
}

int Marlpen::WriteAnnotation(std::string dictionary, const std::string& Contents, const std::string& Title,
                             const std::string& Appearance, const std::string& Path, std::string* embedded) {
    const int n = OpenObj(0);
    if (!Title.empty()) dictionary += " /T " + LiteralString(pdf::TextString(Title));
    if (!Contents.empty()) dictionary += " /Contents " + LiteralString(pdf::TextString(Contents));
    if (!Appearance.empty()) dictionary += " /DA " + LiteralString(Appearance);
    if (embedded != nullptr) {
        dictionary += " /FS << /Type /Filespec /F " + LiteralString(FileNameOf(Path)) + " /EF << /F " +
                      std::to_string(n + 1) + " 0 R >> >>";
    } else if (Path.starts_with("file:")) {
        dictionary +=
            " /A << /Type /Action /S /GoToR /F " + LiteralString(Path.substr(5)) + " /D [-1 /XYZ 0 0 0] >> ";
    } else if (!Path.empty()) {
        dictionary += " /A << /S /URI /URI " + LiteralString(pdf::UriString(Path)) + " >> ";
    }
    WriteLine(dictionary + " >>");
    CloseObj();
    if (embedded != nullptr) {
        OpenObj(0);
        WriteLine("<< /Type /EmbeddedFile ");
        WriteStream(*embedded, 0, {}, 0, 2);
        CloseObj();
    }
    const std::string reference = std::to_string(n) + " 0 R ";
    if (m_InObject)
        m_Templates[static_cast<std::size_t>(m_TemplateCount)].Annots += reference;
    else
        m_PageAnnots += reference;
    return n;
}

void Marlpen::DrawNote(const std::string& Text, float x, float Y, float Width, float Height,
                       std::int32_t TextAlign, std::int32_t Border, float DashOn, float DashOff,
                       std::int32_t Flag) {
    if (!DocumentOpen("DrawNote")) return;
    std::string d = "<< /Type /Annot /Subtype /FreeText";
    d += CR;
    d += "/Rect [" + AnnotationRect(x, Y, Width, Height) + "]";
    d += CR;
    d += " /F " + std::to_string(Flag);
    if (TextAlign == 2) d += std::string(1, CR) + "/Q 2";  // right-aligned
    if (TextAlign == 4) d += std::string(1, CR) + "/Q 1";  // centred

    // The font and the text colour a viewer writes the note with.
    std::string appearance = "/" + m_NameTag + m_FontName + " ";
    AppendNumber(appearance, m_FontSize);
    appearance += " Tf";
    if (const std::string line = UsableColor(m_LineColor, m_NoLineColor); !line.empty())
        appearance += " " + line + (m_LineColor[0] == '#' ? " rg " : m_LineColor[0] == '@' ? " k " : " g ");

    if (const std::string fill = UsableColor(BackgroundColor(), m_NoFillColor); !fill.empty())
        d += std::string(1, CR) + "/C [" + fill + "]";
    d += CR;
    d += "/BS << /Type /Border /W ";
    AppendNumber(d, m_LineWidth);
    switch (Border) {
        case 0:
            d += "/S /S";  // solid
            break;
        case 1:
            d += "/S /D /D [";  // dashed
            AppendNumber(d, DashOn);
            d += ' ';
            AppendNumber(d, DashOff);
            d += ']';
            break;
        case 2:
            d += "/S /B";  // bevelled
            break;
        case 3:
            d += "/S /I";  // inset
            break;
        case 4:
            d += "/S /U";  // underline
            break;
        default:
            break;
    }
    d += ">>";
    d += CR;
    WriteAnnotation(std::move(d), Text, m_Author, appearance, {}, nullptr);
    CheckOutput("DrawNote");
}

void Marlpen::DrawPlaceHolder(const std::string& Content, std::int32_t PlaceHolder, float x, float Y,
                              float Width, float Height, std::int32_t Flag) {
    if (!DocumentOpen("DrawPlaceHolder")) return;
    const bool stamp = PlaceHolder >= 256 && PlaceHolder <= 269;
    const bool attachment = PlaceHolder >= 512;

    // The file of an attachment is read first: nothing is written for one that cannot be read.
    std::string path, description, file;
    if (attachment) {
        const std::size_t bar = Content.find('|');
        path = Content.substr(0, bar);
        if (bar != std::string::npos) description = Content.substr(bar + 1);
        if (!ReadAttachment("DrawPlaceHolder", path, file)) return;
    }

    std::string icon;
    if (PlaceHolder >= 0 && PlaceHolder <= 6)
        icon = noteIcons[PlaceHolder];
    else if (stamp)
        icon = stampIcons[PlaceHolder - 256];
    else if (PlaceHolder >= 512 && PlaceHolder <= 515)
        icon = attachmentIcons[PlaceHolder - 512];

    std::string d = "<< /Type /Annot";
    d += CR;
    d += "/F " + std::to_string(Flag);
    if (const std::string fill = UsableColor(BackgroundColor(), m_NoFillColor); !fill.empty())
        d += std::string(1, CR) + "/C [" + fill + "]";
    d += CR;
    d += attachment ? "/Subtype /FileAttachment " : stamp ? "/Subtype /Stamp" : "/Subtype /Text";
    d += CR;
    // A stamp covers its rectangle; a note and an attachment are an icon at a point.
    d += "/Rect [" + (stamp ? AnnotationRect(x, Y, Width, Height) : AnnotationRect(x, Y, 0, 0)) + "]";
    if (!icon.empty()) d += std::string(1, CR) + "/Name /" + icon;
    if (attachment)
        WriteAnnotation(std::move(d), description, m_Author, {}, path, &file);
    else
        WriteAnnotation(std::move(d), Content, m_Author, {}, {}, nullptr);
    CheckOutput("DrawPlaceHolder");
}

bool Marlpen::AddAttach(const std::string& FilePath, const std::string& Filename,
                        const std::string& Description) {
    if (m_PDFa) return false;  // PDF/A-1 allows no embedded files
    std::string bytes;
    if (!ReadAttachment("AddAttach", FilePath, bytes)) return false;
    if (!DocumentOpen("AddAttach")) return false;
    const std::string name = Filename.empty() ? FileNameOf(FilePath) : Filename;

    const int p = OpenObj(0);
    WriteLine("<< /Type /Filespec /F " + LiteralString(name) + " /EF <</F " + std::to_string(p + 1) +
              " 0 R>>");
    if (!Description.empty()) WriteLine("/Desc " + LiteralString(pdf::TextString(Description)));
    WriteLine(">>");
    CloseObj();
    OpenObj(0);
    WriteLine("<< /Type /EmbeddedFile");
    WriteStream(bytes, 0, {}, 0, 2);
    CloseObj();

    // One key per file in the name tree: a name given twice gets a number behind it (the file
    // specification keeps the name). The key stays plain until the catalog is written.
    const auto taken = [this](const std::string& key) {
        return std::any_of(m_EmbeddedFiles.begin(), m_EmbeddedFiles.end(),
                           [&key](const EmbeddedFileEntry& e) { return e.Key == key; });
    };
    std::string key = name;
    for (int k = 2; taken(key); ++k) key = name + " (" + std::to_string(k) + ")";
    m_EmbeddedFiles.push_back({std::move(key), p});
    RequireVersion(1);
    CheckOutput("AddAttach");
    return !m_File.error();
}

std::string Marlpen::EmbeddedFilesNames() const {
    // The entries of the name tree's one leaf, sorted by key as a name tree must be, each key
    // a literal string of the object being written (the catalog).
    std::vector<const EmbeddedFileEntry*> sorted;
    for (const EmbeddedFileEntry& e : m_EmbeddedFiles) sorted.push_back(&e);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const EmbeddedFileEntry* a, const EmbeddedFileEntry* b) { return a->Key < b->Key; });
    std::string names;
    for (const EmbeddedFileEntry* e : sorted)
        names += LiteralString(e->Key) + " " + std::to_string(e->Object) + " 0 R ";
    return names;
}
