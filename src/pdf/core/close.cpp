// Document close: EndDoc writes what could only be written once every page and every resource was
// known, then the cross-reference table and the trailer, raises the version in the header when a
// feature of a later PDF version was used, closes the file and gives it the document's name.

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "pdf/core/Marlpen.h"
#include "pdf/core/text_string.h"

namespace {
constexpr char CR = '\r';

// "00" to "99", for numbers written two digits at a time.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// The ten digits of a number below 10^10, zeros in front, the way the cross-reference table has
// its offsets.
char* PutTenDigits(char* at, std::uint64_t n) {
    for (int i = 8; i >= 0; i -= 2, n /= 100)
        std::memcpy(at + i, &digitPairs[static_cast<std::size_t>(2 * (n % 100))], 2);
    return at + 10;
}
}  // namespace

void Marlpen::EndDoc() {
    if (!DocumentOpen("EndDoc")) return;
    // A template or a pattern still being recorded is finished, so that what was drawn in it stays.
    EndObject();
    EndTiling();
    if (m_PageCount < 1) BeginPage();  // a document has at least one page, if an empty one
    if (m_PageOpen) EndPage();         // or the open overlay
    FinishTemplates();
    DropUndefinedRefLinks();

    // The outline, the named destinations, the encryption dictionary, the document scripts and the
    // optional-content groups go here, before the metadata, when the document holds them.
    const int outlines = WriteOutlines();
    const int dests = WriteDests();
    const int encryption = WriteEncryptionDictionary();
    const DocumentScripts scripts = WriteDocumentScripts();
    const OptionalContent optionalContent = WriteOptionalContent();
    const int metadata = WriteMetadata();

    // Object 3: the resources of tiling patterns, which may not name patterns themselves. Object 2:
    // the resources of every page.
    const std::string resources = ResourceText(optionalContent.properties);
    OpenObj(3);
    WriteLine(resources + ">>");
    CloseObj();
    std::string patterns;
    if (!m_PatternResources.empty()) {
        patterns =
            "/ColorSpace << /CS-RGB [ /Pattern /DeviceRGB ] /CS-CMYK [ /Pattern /DeviceCMYK ] "
            "/CS-GRAY [ /Pattern /DeviceGray ] >> ";
        patterns += CR;
        patterns += "/Pattern <<";
        patterns += CR;
        patterns += m_PatternResources + ">>" + CR;
    }
    OpenObj(2);
    WriteLine(resources + patterns + ">>");
    CloseObj();

    // The page objects, in page order, under the numbers reserved when each page ended.
    std::string kids;
    for (int position = 1; position <= m_PageCount; ++position) {
        const PageRecord& page =
            m_Pages[static_cast<std::size_t>(m_PageOrder[static_cast<std::size_t>(position)])];
        // "N 0 obj" and, for a page of one content stream, the line after it go out in one piece,
        // and so do the end of the attributes and "endobj".
        StartObject(page.PageObject);
        char line[96];
        char* end = PutObjectLine(line, page.PageObject);
        if (page.OverlayContents.empty()) {
            end = pdf::Put(end, "<< /Type /Page /Contents ");
            end = std::to_chars(end, line + sizeof line, page.PageObject + 1).ptr;
            end = pdf::Put(end, " 0 R \n");
            m_File.write(std::string_view(line, static_cast<std::size_t>(end - line)));
        } else {
            m_File.write(std::string_view(line, static_cast<std::size_t>(end - line)));
            WriteLine("<< /Type /Page /Contents [" + std::to_string(page.PageObject + 1) + " 0 R " +
                      page.OverlayContents + "] ");
        }
        if (!page.Annots.empty()) WriteLine("/Annots [ " + page.Annots + " ] ");
        if (page.Attributes) m_File.write(*page.Attributes);
        m_File.write("\nendobj\n");
        char kid[24];
        char* kidEnd = std::to_chars(kid, kid + sizeof kid, page.PageObject).ptr;
        kidEnd = pdf::Put(kidEnd, " 0 R ");
        kids.append(kid, kidEnd);
    }
    OpenObj(1);
    WriteLine(std::string("<<") + CR + "/Type /Pages /Count " + std::to_string(m_PageCount) + CR + "/Kids [" +
              kids + "] " + CR + ">>");
    CloseObj();

    const int outputIntent = m_PDFa ? WriteOutputIntent() : 0;

    const int catalog = OpenObj(0);
    WriteCatalogLines(outputIntent, metadata, outlines, dests, scripts, optionalContent);
    CloseObj();

    // The information dictionary: every key, empty values as (); the properties as PDF text
    // strings, which every reader decodes as the metadata packet says them.
    const int info = OpenObj(0);
    const auto text = [this](const std::string& property) {
        return LiteralString(pdf::TextString(property));
    };
    WriteLine(std::string("<<") + CR + "/Title " + text(m_Title) + CR + "/Author " + text(m_Author) + CR +
              "/Creator " + text(m_Creator) + CR + "/Producer " + text(m_Producer) + CR + "/CreationDate " +
              LiteralString(m_CreationDate) + CR + "/Subject " + text(m_Subject) + CR + "/Keywords " +
              text(m_Keywords) + CR + ">>");
    CloseObj();

    WriteXrefAndTrailer(catalog, info, encryption);

    // The whole file, with the version it needs, on the disk, and then under the document's name.
    // A failure on the way removes the work file: no file was made, and the one that has the
    // document's name is as it was.
    platform::FileError e = m_File.close();
    m_FileSize = m_File.written();  // after a failed write, what the file took before it
    if (!e && m_VersionStep != 0) e = RewriteHeader();
    if (!e) e = m_Work->commit();
    m_Named = m_Work && m_Work->named();
    m_Work.reset();
    if (e) {
        StoreError("EndDoc", m_FileName, e);
        return;
    }
    m_Complete = true;
}

std::string Marlpen::ResourceText(const std::string& properties) const {
    std::string r = "<< ";
    if (!m_FontResources.empty()) r += std::string("/Font <<") + CR + m_FontResources + ">>" + CR;
    r += "/ProcSet [/PDF /Text";
    if (m_ImageCount > 0) r += " /ImageB /ImageC /ImageI";
    r += "]";
    r += CR;
    if (!properties.empty()) r += "/Properties <<" + properties + ">>" + CR;
    if (!m_XObjectResources.empty()) r += std::string("/XObject <<") + CR + m_XObjectResources + ">>" + CR;
    if (!m_ExtGStateResources.empty()) r += "/ExtGState << " + m_ExtGStateResources + " >>" + CR;
    return r;
}

void Marlpen::WriteCatalogLines(int outputIntent, int metadata, int outlines, int dests,
                                const DocumentScripts& scripts, const OptionalContent& oc) {
    // The texts of the catalog (page-label prefixes, file names, the layer order's title) become
    // strings here, under the catalog's key in a protected document.
    WriteLine(std::string("<< /Type /Catalog") + CR + "/Pages 1 0 R");
    if (outputIntent != 0) WriteLine("/OutputIntents [" + std::to_string(outputIntent) + " 0 R]");
    if (outlines != 0) WriteLine("/Outlines " + std::to_string(outlines) + " 0 R");
    if (dests != 0) WriteLine("/Dests " + std::to_string(dests) + " 0 R");
    if (!m_PageLabels.empty()) WriteLine("/PageLabels << /Nums [ " + PageLabelsNums() + " ] >>");
    WriteLine("/Metadata " + std::to_string(metadata) + " 0 R");
    // The one name dictionary of the document; each tree is an entry of it.
    std::string names;
    if (!m_EmbeddedFiles.empty()) names += "/EmbeddedFiles << /Names [ " + EmbeddedFilesNames() + " ] >>";
    if (scripts.tree != 0)
        names += (names.empty() ? "" : " ") + ("/JavaScript " + std::to_string(scripts.tree) + " 0 R");
    if (!names.empty()) WriteLine("/Names <<" + names + " >>");
    if (!m_FieldRefs.empty()) {
        // The check marks' font too, under the name a reader that draws the fields itself looks for.
        const std::string checkMarks =
            m_CheckMarkFont != 0 ? "/ZaDb " + std::to_string(m_CheckMarkFont) + " 0 R " : std::string();
        WriteLine("/AcroForm <</NeedAppearances true /Fields [" + m_FieldRefs + "] /CO [" + m_CalcOrder +
                  "] /DR << /Font <<" + CR + m_FontResources + checkMarks + ">> >> >>");
    }
    if (scripts.open != 0)
        WriteLine("/OpenAction << /S /JavaScript /JS " + std::to_string(scripts.open) + " 0 R >> ");
    const std::pair<int, const char*> events[] = {{scripts.willClose, " /WC"},
                                                  {scripts.willSave, " /WS"},
                                                  {scripts.didSave, " /DS"},
                                                  {scripts.willPrint, " /WP"},
                                                  {scripts.didPrint, " /DP"}};
    std::string actions;
    for (const auto& [object, key] : events)
        if (object != 0)
            actions += std::string(key) + " << /Type /Action /S /JavaScript /JS " + std::to_string(object) +
                       " 0 R >>" + CR;
    if (!actions.empty()) WriteLine("\n/AA <<" + actions + ">> ");
    if (oc.present) WriteLine(OptionalContentLine(oc));

    // How the viewer shows the document, from the viewer flag word.
    const std::int32_t layout = m_ViewerPreferences & static_cast<std::int32_t>(0xFFFFE000u);
    if (layout == 0x4000)
        WriteLine("/PageLayout /OneColumn");
    else if (layout == 0x10000)
        WriteLine("/PageLayout /TwoColumnRight");
    else if (layout == static_cast<std::int32_t>(0xFFFF8000u))
        WriteLine("/PageLayout /TwoColumnLeft");

    switch (m_ViewerPreferences & 0x1F) {
        case 1:
            WriteLine("/PageMode /FullScreen");
            break;
        case 2:
            if (m_BookmarkCount >= 2) WriteLine("/PageMode /UseOutlines");
            break;
        case 4:
            WriteLine("/PageMode /UseThumbs");
            break;
        case 8:
            WriteLine("/PageMode /UseOC");
            RequireVersion(2);
            break;
        case 16:
            WriteLine("/PageMode /UseAttachments");
            RequireVersion(3);
            break;
        default:
            break;
    }

    std::string flags;
    if (m_ViewerPreferences & 0x20) flags += "/HideMenubar true ";
    if (m_ViewerPreferences & 0x40) flags += "/HideToolbar true ";
    if (m_ViewerPreferences & 0x80) flags += "/HideWindowUI true ";
    if (m_ViewerPreferences & 0x100) {
        flags += "/DisplayDocTitle true ";
        RequireVersion(1);
    }
    if (m_ViewerPreferences & 0x200) flags += "/CenterWindow true ";
    if (m_ViewerPreferences & 0x1000) flags += "/FitWindow true ";
    WriteLine("/ViewerPreferences << " + flags + " >>");
    WriteLine(">>");
}

void Marlpen::WriteXrefAndTrailer(int catalog, int info, int encryption) {
    // One subsection from object 0; each entry is 20 bytes: ten digits of offset, the generation,
    // the kind, CR and the line feed of WriteLine.
    const std::int64_t xref = m_File.offset();
    const int n = m_ObjectCount;
    WriteLine("xref\n0 " + std::to_string(n + 1) + "\n0000000000 65535 f\r");
    // The entries go out a few hundred at a time.
    constexpr std::size_t entrySize = 20, batch = 256;
    char entries[entrySize * batch + 32];
    char* at = entries;
    for (int object = 1; object <= n; ++object) {
        const std::int64_t offset = object < static_cast<int>(m_XrefEntries.size())
                                        ? m_XrefEntries[static_cast<std::size_t>(object)]
                                        : -1;
        if (offset < 0) {
            at = pdf::Put(at, "0000000000 65535 f\r\n");  // a number never written
        } else if (offset < 10000000000) {
            at = PutTenDigits(at, static_cast<std::uint64_t>(offset));
            at = pdf::Put(at, " 00000 n\r\n");
        } else {
            char entry[32];
            std::snprintf(entry, sizeof entry, "%010" PRId64 " 00000 n\r", offset);
            m_File.write(std::string_view(entries, static_cast<std::size_t>(at - entries)));
            at = entries;
            WriteLine(entry);
        }
        if (at >= entries + entrySize * batch) {
            m_File.write(std::string_view(entries, static_cast<std::size_t>(at - entries)));
            at = entries;
        }
    }
    m_File.write(std::string_view(entries, static_cast<std::size_t>(at - entries)));
    WriteLine("trailer\n<< /Size " + std::to_string(n + 1) + " /Info " + std::to_string(info) +
              " 0 R /Root " + std::to_string(catalog) + " 0 R");
    const std::string id = HexText(m_FileId);
    WriteLine("/ID [<" + id + "><" + id + ">] ");
    if (encryption != 0) WriteLine("/Encrypt " + std::to_string(encryption) + " 0 R ");
    WriteLine(">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF");
}

platform::FileError Marlpen::RewriteHeader() {
    // The header line and its line feed are overwritten by one of the same length, in the work
    // file, before it takes the document's name.
    std::unique_ptr<platform::RandomFile> file;
    platform::FileError e = m_Work->openRandom(file);
    if (!e) e = file->writeAt(0, "%PDF-1." + std::to_string(3 + m_VersionStep) + "\n");
    return e;
}
