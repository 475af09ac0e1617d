#pragma once
// Marlpen, the PDF writer. One object writes one PDF document straight to a file, front to back:
// BeginDoc creates the file and writes the header; every indirect object goes to the file as soon
// as it is complete (a page's content stream when the page ends); what needs every page and every
// resource waits for EndDoc, which writes the shared resource dictionaries, the page objects, the
// page tree, the catalog, the information dictionary, the metadata, the cross-reference table and
// the trailer, and closes the file. OpenDoc then shows the file in the user's viewer.
//
// The file is written under a work name beside the document's file (platform::WorkFile) and takes
// the document's name only when EndDoc has written it whole and it is on the disk: a document that
// fails on the way (a full disk), is abandoned or is never finished leaves no partial file, and an
// earlier file of the same name stays as it was.
//
// The class is one class whose members are defined across the PDF folders by concern: pdf/core
// (document and output, numbers and units, pages, close, document-level objects) and, as they come,
// pdf/text, pdf/graphics and pdf/metrics, which declare their members here and define them in their
// own files. Its state is MarlpenState below, so that Abort returns an object to exactly the state
// of a new one; a member added for a later concern goes there with its default. The few members
// that outlive Abort (the box style of the text boxes but its border, the open tables, the style
// tags of rich text, the transition of pages to come) are members of Marlpen itself.
//
// All text is Windows-1252 bytes in std::string and is written to the file byte for byte; binary
// data (streams, the colour profile) travels in the same strings. Lengths given by callers are in
// the current user unit and are stored in points (1/72 inch) when they are given; content runs from
// the top-left corner of the margin box with y downwards.
//
// Errors never leave the object: an operation that fails records the error (ErrNumber, ErrSource,
// ErrDescription) and does nothing further. Operations that write need an open document: between a
// successful BeginDoc and EndDoc. Outside it they record error 52 and do nothing.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/core/LayerRecord.h"
#include "pdf/core/NavigationRecords.h"
#include "pdf/core/TemplateRecord.h"
#include "pdf/core/appender.h"
#include "pdf/core/deflate.h"
#include "pdf/core/import_cache.h"
#include "pdf/core/output.h"
#include "pdf/core/rc4.h"
#include "pdf/graphics/StateRecord.h"
#include "pdf/graphics/TableRecord.h"
#include "pdf/graphics/images/ImageRecord.h"
#include "pdf/graphics/images/raster.h"
#include "pdf/metrics/codepages.h"
#include "pdf/text/FontRecord.h"
#include "pdf/text/TextTagRecord.h"
#include "platform/services.h"

namespace pdf {
class InputFile;
}

// A rectangle in points, page space with y upwards: (X1, Y1) and (X2, Y2) are two opposite corners.
struct Rect {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A page that has ended: its page object waits for EndDoc, which writes it in page order.
struct PageRecord {
    int PageObject = 0;  // number reserved for the page object; its content is PageObject + 1
    // The page dictionary's text from "/Parent " to the closing ">>"; pages with the same text share
    // it (most pages of a document are of one size and view).
    std::shared_ptr<const std::string> Attributes;
    bool HasPlaceholders = false;  // Annots holds "##" template placeholders still to be resolved
    std::string OverlayContents;   // " 0 R " references of content streams added by page overlays
    std::string Annots;            // annotation and widget references, each number + " 0 R "
};

// A file embedded in the document: its key in the catalog's /EmbeddedFiles name tree (plain text,
// made a string when the catalog is written) and its file specification's object.
struct EmbeddedFileEntry {
    std::string Key;
    int Object = 0;
};

// The label of the pages from one page on: " /S " and the numbering style, the prefix (plain text,
// made a string when the catalog is written) and the first number, -1 when not given.
struct PageLabelRecord {
    std::string Style;
    std::string Prefix;
    std::int16_t FirstValue = -1;
};

// The document state of a Marlpen object, with the defaults of a new object (Abort assigns a fresh
// MarlpenState and then the defaults that depend on the clock, the random source and the build).
// Lengths are in points. Tables indexed from 1 keep an unused entry 0.
struct MarlpenState {
    // Document and output.
    std::string m_FileName;                          // output file given to or made by BeginDoc
    std::int64_t m_FileSize = 0;                     // length of the last finished file
    bool m_Complete = false;                         // the last EndDoc finished its file whole
    bool m_Named = false;                            // and gave it the document's name (DocumentNamed)
    int m_ObjectCount = 0;                           // highest object number used so far (BeginDoc: 3)
    bool m_DocumentBegun = false;                    // a BeginDoc opened its file since Abort
    std::vector<std::int64_t> m_XrefEntries = {-1};  // byte offset of each object's "N 0 obj" line
    int m_CurrentObject = 0;                         // object most recently opened
    int m_VersionStep = 0;                           // the header says "%PDF-1." and 3 + this step
    std::string m_NameTag;                           // prefix of every resource name: "A", hex digits, "+"
    std::uint8_t m_MemoryUsage = 1;                  // growth factor of the growable tables, 1 to 10
    int m_ErrNumber = 0;
    std::string m_ErrSource;
    std::string m_ErrDescription;
    platform::Cause m_ErrCause = platform::Cause::unknown;  // the host's, of the last error
    std::vector<std::string> m_ErrEntries;                  // the entries an ambiguous name matched

    // Document properties (the information dictionary and the metadata).
    std::string m_Title = "(senza titolo)";
    std::string m_Subject;
    std::string m_Keywords;
    std::string m_Author;
    std::string m_Creator;
    std::string m_Producer = "Marlpen Library 2017.1";
    std::string m_CreationDate;  // "D:yyyymmddhhmmss" and the offset from UTC, "+01'00'"
    std::string m_FileId;        // source of the trailer /ID

    // Units, paper, margins, view.
    bool m_PDFa = false;
    std::int32_t m_ViewerPreferences = 0x2000;
    float m_UnitFactor = 1;  // points per user unit
    int m_Precision = 3;     // decimals of the numbers written
    float m_PageWidth = 596, m_PageHeight = 842;
    float m_MarginLeft = 0, m_MarginRight = 0, m_MarginTop = 0, m_MarginBottom = 0;
    bool m_ClipPage = false;
    int m_DefaultRotation = 0, m_PageRotation = 0;  // page view codes for new pages, the open page

    // Pages and content buffers.
    bool m_PageOpen = false;
    int m_PageCount = 0;                      // pages begun: the highest position
    int m_CurrentPage = 0;                    // position of the open or last page
    std::vector<PageRecord> m_Pages;          // by the order in which pages ended, from 1
    std::vector<int> m_PageOrder;             // position (from 1) -> m_Pages index; 0 while open
    std::string m_PageAnnots;                 // annotation references of the open page
    std::string m_PageBuffer;                 // content of the open page, each line after a CR
    std::string m_JsPageOpen, m_JsPageClose;  // scripts of the open page's open and close events
    // What EndPage writes alike for every page of one size, margins and precision: the opening of
    // the content (the flip of the y axis and the margin clip) and the page dictionary of a page
    // without rotation, transition or scripts. Made again when one of them changes.
    struct PageFrame {
        float width = 0, height = 0, left = 0, right = 0, top = 0, bottom = 0;
        bool clip = false;
        int precision = -1;  // none made yet
        std::string opening;
        std::string boxes;                              // "/MediaBox [...]" to "/Resources 2 0 R"
        std::shared_ptr<const std::string> attributes;  // "/Parent 1 0 R " CR, the boxes and ">>"
    };
    PageFrame m_PageFrame;
    bool m_InObject = false;  // a template is being recorded into m_ObjectBuffer
    std::string m_ObjectBuffer;
    bool m_InTiling = false;  // a tiling pattern is being recorded into m_TilingBuffer
    std::string m_TilingBuffer;
    // The local spaces (BeginSpace) open in each content stream: the page's (or overlay's), the
    // template's, the tiling pattern's, and those begun while none was recorded. EndSpace closes
    // only a space of the stream it writes to; the end of a stream closes those left open in it.
    int m_PageSpaces = 0, m_ObjectSpaces = 0, m_TilingSpaces = 0, m_LooseSpaces = 0;

    // ---- Templates and page overlays (templates.cpp)
    std::vector<TemplateRecord> m_Templates;  // in the order they were begun, from 1
    int m_TemplateCount = 0;
    std::vector<DrawnTemplateName> m_DrawnTemplates;  // aliases drawn that no template bears yet
    bool m_InOverlay = false;     // the open page is an overlay on an ended page (m_PageOpen too)
    int m_PageBeforeOverlay = 0;  // the position of the last page begun, back after the overlay

    // ---- Annotations and attachments (annotations.cpp)
    std::vector<EmbeddedFileEntry> m_EmbeddedFiles;

    // ---- Layers, page labels and the open page's transition (layers.cpp, page_labels.cpp)
    std::vector<LayerRecord> m_Layers;  // from 1
    int m_LayerCount = 0;
    std::vector<LayerGroupRecord> m_LayerGroups;  // from 1
    int m_LayerGroupCount = 0;
    std::map<int, PageLabelRecord> m_PageLabels;  // by page index from 0
    std::string m_PageTransition;                 // the open page's transition dictionary; "" for none
    float m_PageShowTime = 0;                     // its display time in seconds

    // Text state that every new page starts afresh.
    float m_CharSpacing = 0, m_WordSpacing = 0;
    float m_HorizontalScaling = 100;       // percent
    float m_LineSpacing = 1;               // factor
    float m_CurrentX = 0, m_CurrentY = 0;  // current point

    // Entries of the shared resource dictionaries, "/" + m_NameTag + name + " " + number + " 0 R ".
    std::string m_FontResources;
    std::string m_XObjectResources;
    std::string m_ExtGStateResources;
    std::string m_PatternResources;

    // The image table (pdf/graphics/images): entries 1 to m_ImageCount, never removed or
    // reordered; an entry's index n names its object "/" + m_NameTag + "IMG_" + n.
    std::vector<ImageRecord> m_Images;
    int m_ImageCount = 0;
    // The first entry of each key and frame, for the lookup of DrawImage.
    std::map<std::pair<std::string, std::int16_t>, int> m_ImageIndex;

    // ---- Outlines, named destinations, scripts and form fields (outlines.cpp, links.cpp, fields.cpp)
    // Outline entries from 1; the first is the root (Abort adds it, with the document's title,
    // "(senza titolo)" until one is set). The outline shows it as its single top-level entry, open,
    // with every added entry below it; a document without added entries has no outline.
    std::vector<BookmarkRecord> m_Bookmarks;
    int m_BookmarkCount = 0;
    std::vector<DestRecord> m_Dests;  // from 1
    int m_DestCount = 0;
    // The links to a name of DefineRef: the annotation's object and the destination's name
    // ("/" + tag + "REF_" + name), checked at the close against the names defined.
    struct RefLink {
        int Object = 0;
        std::string Name;
        std::string RefName;
    };
    std::vector<RefLink> m_RefLinks;
    // The document's scripts: opened, will close, will save, saved, will print, printed, and the
    // document-level script.
    std::string m_JsDocOpen, m_JsWillClose, m_JsWillSave, m_JsDidSave, m_JsWillPrint, m_JsDidPrint;
    std::string m_JsGlobal;
    std::vector<FieldRecord> m_PageFields;  // the fields of the open page, from 1
    int m_PageFieldCount = 0;
    std::string m_FieldRefs;  // every widget of the document, each number + " 0 R "
    std::string m_CalcOrder;  // the widgets with a calculate script, in the order they were written
    int m_CheckMarkFont = 0;  // the ZapfDingbats font of the check marks' appearances, 0 until needed
    // The first font of the document whose program is not in the file (a standard font, the check
    // marks' ZapfDingbats), as its object names it; "" while every font is embedded. PDF/A wants
    // every font embedded: with one such font the document declares no PDF/A conformance.
    std::string m_UnembeddedFont;

    Rect m_LastRect;             // the last drawn item: the area of the next link
    bool m_LastRectSet = false;  // an item has been drawn since the document began

    // ---- Fonts, colours and the drawing state (pdf/text, pdf/graphics)
    std::vector<FontRecord> m_Fonts;  // the font table, from 1; entries are never removed
    int m_FontCount = 0;              // entries in use; the newest is entry m_FontCount
    int m_FontIndex = 0;              // the current font, 0 = none
    std::string m_FontName;           // the current font's resource name, after the tag
    std::string m_FontFamily;         // the family, style and charset last given to SetFont
    std::int32_t m_FontStyle = 0;     // 1 bold, 2 italic, 4 underline, 8 overline, 16 strike-out
    std::int32_t m_FontEncoding = 0;
    float m_FontSize = 0;  // points, never converted by the unit
    // The entry the last SetFont that chose a font chose, with the family, style and charset it was
    // given: a print gives the same font on every page, and entries never change nor move.
    std::string m_FontChosenFamily;
    std::int32_t m_FontChosenStyle = 0, m_FontChosenEncoding = 0;
    int m_FontChosenIndex = 0;  // 0 = none
    // Colours in their internal form ("#r g b", "@c m y k", "%g" or a pattern name), the base
    // colours of uncoloured patterns, and the flags an empty colour sets. The fill colour starts
    // as the PDF's own, black, which every page's content starts with: a shape or a barcode
    // drawn before any colour is set paints the colour the class holds.
    std::string m_FillColor = "#0 0 0", m_FillPatternColor;
    // A fill colour was given (SetColorFill, an overlay's black): until one is, the backgrounds of
    // notes, fields and rich text are white (BackgroundColor).
    bool m_FillColorGiven = false;
    std::string m_LineColor = "#0 0 0", m_LinePatternColor;
    std::string m_TextColor = "#0 0 0", m_TextPatternColor;
    bool m_NoFillColor = false, m_NoLineColor = false, m_NoTextColor = false;
    // The colour text TakeColor last took as a colour (not a pattern), the precision it was made in
    // and its internal form: a print gives the same colour on every page.
    std::string m_ColorTaken, m_ColorTakenForm;
    int m_ColorTakenPrecision = -1;  // -1: none taken
    bool m_ColorLocked = false;      // an uncoloured tiling pattern is being recorded
    // Points. A page's content starts at the PDF's 1 point, and so does the class: a line drawn
    // before any width is given is the page's own.
    float m_LineWidth = 1;
    std::vector<StateRecord> m_StateStack;  // saved states 1 to m_StateDepth
    int m_StateDepth = 0;
    // The sides and corners of a text box's frame (DrawRect's Border); the rest of the box style
    // outlives Abort and lives in Marlpen itself.
    std::int32_t m_BoxBorder = 15;
    // Which opacities (0 to 100) and blend modes (0 to 15) have their graphics-state object in
    // this document.
    std::array<bool, 101> m_AlphaUsed{}, m_FillAlphaUsed{}, m_LineAlphaUsed{};
    std::array<bool, 16> m_BlendUsed{};
    // The tiling pattern being recorded (m_InTiling): its upper-cased alias and its dictionary
    // without the closing ">>".
    std::string m_TilingAlias, m_TilingHeader;
    // The colours and the width the class held when a template or a tiling pattern began to
    // record: what the content stream it interrupted still paints with. What the recording
    // changes stays the class's, and its end writes it into that stream where it differs.
    struct DrawingState {
        std::string fill, fillBase, line, lineBase;
        float width = 1;
    };
    DrawingState m_StateBeforeObject, m_StateBeforeTiling;

    // ---- Stream filters (stream_filters.cpp): the filter bits and the level of each kind of
    // stream (text and every other stream, images, embedded files and font programs).
    std::int32_t m_TextFilters = 0, m_ImageFilters = 0, m_FileFilters = 0;
    std::uint8_t m_TextFilterLevel = 0, m_ImageFilterLevel = 0, m_FileFilterLevel = 0;

    // ---- Protection (protection.cpp): the standard security handler, revisions 2 and 3.
    bool m_Protected = false;
    std::string m_FileKey;               // 5 bytes (revision 2) or 16 (revision 3)
    std::string m_OValue, m_UValue;      // the 32 bytes of the O and U entries
    std::int16_t m_Permissions = 0;      // the P entry
    std::uint8_t m_ObjectKeyLength = 0;  // 10 (revision 2) or 16 (revision 3)
    mutable pdf::Rc4 m_Rc4;              // with the schedule of the last key
    // A string or a stream went out in clear: protection could no longer cover the document.
    mutable bool m_ClearWritten = false;

    // ---- PDF reader and page import (pdf/core/import.cpp)
    std::vector<pdf::ImportFileRecord> m_ImportFiles;  // the import cache, from 1; entry 0 stays empty
    int m_ImportFileCount = 0;                         // entries in use
    int m_ImportFileIndex = 0;                         // the current file: its entry, 0 = none
    // The names GetInfo found a file by, each with the host file it mapped to and that file's entry:
    // a print gives its few model names again on every page, in turn.
    struct ImportName {
        std::string name;
        std::filesystem::path host;
        int index = 0;
    };
    std::vector<ImportName> m_ImportNames;
    // The opening of the last form drawn, "q" CR "a b c d e f cm" CR "/", with its matrix and the
    // precision it was written in: a print draws its models at one place and size on every page.
    std::array<float, 6> m_ImportMatrix{};
    int m_ImportMatrixPrecision = -1;  // -1: none written
    std::string m_ImportMatrixText;
};

class Marlpen : private MarlpenState {
public:
    explicit Marlpen(const platform::Services& host);
    // Writes nothing: a document still open is abandoned, and its work file removed.
    ~Marlpen();
    Marlpen(const Marlpen&) = delete;
    Marlpen& operator=(const Marlpen&) = delete;

    // ---- Document and output
    // Abandons a document still open (its work file is removed) and returns the object to the state
    // of a new one.
    void Abort();
    // Creates the file (an empty name makes "~" + six hexadecimal digits + ".pdf" in the program's
    // folder) and writes the header. Returns the file name, or "" when the file cannot be created,
    // or when a file of that name is there and cannot be written (read-only, locked, a folder).
    std::string BeginDoc(const std::string& strFileName = "");
    // The length of the file so far while a document is open, else that of the last finished file
    // (after a failed write, the bytes the file took before it, though the file is not kept).
    std::int64_t FileSize() const;
    std::string Version() const { return "2017.1"; }
    int ErrNumber() const { return m_ErrNumber; }
    const std::string& ErrSource() const { return m_ErrSource; }
    const std::string& ErrDescription() const { return m_ErrDescription; }
    // The cause the host gave for the last error, when it was a failure of the document's own file
    // (a full disk, a read-only disk or file, no permission); unknown for any other error.
    platform::Cause ErrCause() const { return m_ErrCause; }
    // The entries of its folder that the document's name matched, when the cause is that it
    // matched several (platform::Cause::ambiguous); empty otherwise.
    const std::vector<std::string>& ErrEntries() const { return m_ErrEntries; }
    // True when the last EndDoc wrote the whole document and gave it its name without a failure:
    // false while a document is open, after a BeginDoc that could not create its file and after a
    // write that failed on the way (no file was made then: the file of that name is as it was).
    bool DocumentComplete() const { return m_Complete; }
    // True when the last EndDoc gave the whole document, on the disk, the document's name: with
    // DocumentComplete, and also when the flush of its folder then failed (the error recorded,
    // DocumentComplete false). The new file is then in place, but a power cut may yet take its
    // name back to the file that had it before.
    bool DocumentNamed() const { return m_Named; }
    // Opens the document's file with the user's default viewer, without waiting. Returns whether
    // the viewer could be started.
    bool OpenDoc();

    // ---- Units, numbers, paper, margins, view (none of them needs an open document)
    // 0 point, 1 inch, 2 millimetre, 3 centimetre, 255 UserFactor points per unit.
    void SetScale(int ScaleMode, float UserFactor = 1);
    void SetPrecision(int w);
    // Codes -8 (A0 portrait) to 17 (Executive landscape), 255 UserWidth x UserHeight in user units.
    void SetPaperSize(int PaperSize, float UserWidth = 0, float UserHeight = 0);
    // Margins that meet or cross (left and right together at least the page's width, or top and
    // bottom its height) are refused, error 5, keeping the margins as they were; so is a paper size
    // on which the margins would.
    void SetMargins(float Left = 0, float Right = 0, float Top = 0, float Bottom = 0, bool ClipPage = true);
    // 1 rotates by 270 degrees, 2 by 180, 3 by 90; the open page only, or every later page.
    void SetPageView(int ViewMode);
    void SetViewerPreferences(std::int32_t Mode);
    // PDF/A-1b mode: the output intent and the PDF/A identification in the metadata, and none of
    // the features PDF/A forbids (LZW, scripts, attachments, layers, transparency). PDF/A wants
    // every font embedded, and the standard fonts are not: a standard font in the document (made
    // by SetFont, or the check marks of a check box or radio button) is error 5, naming the font,
    // recorded where it is made or by SetPDFa when it was made before, and the document then
    // declares no PDF/A conformance (its metadata carries no PDF/A identification; the rest of the
    // mode stays). Only the fonts of AddFont are embedded.
    void SetPDFa(bool Value);
    void SetDocProperty(const std::string& DocTitle = "", const std::string& DocSubject = "",
                        const std::string& DocAuthor = "", const std::string& DocCreator = "",
                        const std::string& DocProducer = "", const std::string& DocKeywords = "");
    void SetMemoryUsage(std::uint8_t Value);
    // Page size in user units, without the margins when KeepMargins.
    float GetPageWidth(bool KeepMargins = false) const;
    float GetPageHeight(bool KeepMargins = false) const;

    // ---- Pages
    // Ends an open page and opens one at PageNumber (0, or past the end: after the last page;
    // 1 to GetPages: inserted before the page there). Returns the new page's position and stores
    // it back into PageNumber.
    int BeginPage();
    int BeginPage(int& PageNumber);
    int BeginPage(int&& PageNumber) { return BeginPage(PageNumber); }
    void EndPage();
    void SwapPages(int FirstPage, int SecondPage);
    int GetPage() const { return m_CurrentPage; }
    int GetPages() const { return m_PageCount; }

    // ---- Stream filters (none of them needs an open document)
    // The filters of every stream written from now on, for text and every other stream, for
    // images, and for embedded files and font programs: each the sum of 1 RunLength, 2 Flate,
    // 4 LZW (never in PDF/A), 8 ASCII85 and 16 ASCIIHex, applied in that order, plus 256 times a
    // level (Flate 0 to 5, LZW 0 to 3 for codes of 9 to 12 bits; a higher level counts as the
    // highest).
    void SetCompression(std::int32_t ForText, std::int32_t ForImage, std::int32_t ForEmbeddedFile);

    // ---- Protection
    // Encrypts every string and stream written from now on (RC4 under a key of each object) and
    // makes EndDoc write the encryption dictionary: Mode is the sum of the permissions granted
    // (4 print, 8 modify, 16 copy, 32 annotate; with 4096, which chooses 128-bit keys and PDF 1.4,
    // also 256 fill forms, 512 extract for accessibility, 1024 assemble, 2048 print at high
    // quality). An empty or blank owner password is the user password; passwords count by their
    // first 32 bytes and are not kept. Refused (error 5, nothing changed) once a string or stream
    // has been written in clear, or when the document is protected already.
    void SetProtection(std::int32_t Mode, std::string OwnerPwd, std::string UserPwd);

    // ---- Close
    // Ends the open page (or adds one empty page to a document without pages), writes the
    // document-level objects, the cross-reference table and the trailer, and closes the file.
    void EndDoc();

    // ---- Outlines and named destinations (outlines.cpp)
    // Positions in the current unit from the top-left corner of the page. A view of a page is
    // TypeOfBookmark 0 the page's box, 1 from the left edge x, 2 from the top Y, 3 the rectangle
    // x, Y, Width, Height, 4 the point x, Y at Zoom percent.
    // Adds an outline entry on the current page: Level 1 directly below the root, -1 a child of
    // the last entry, 0 its sibling, any other level at most one below the last entry's (a level
    // that would have no parent is 1; a level from 255 on is refused). TypeOfBookmark 0 to 4 shows
    // the page (Param1 to Param4 the x, Y, Width and Height of the view, Param3 also its zoom;
    // kind 2 takes its top from Param1), 5 runs LinkParam: "http:" or "mailto:" an address,
    // "file:" another file, "script:" a script. Color an RGB colour of the caption, FontStyle 1
    // bold, 2 italic. Returns "@" and the entry's number, which LinkTo takes after "bookmark:", or
    // "" when the entry was refused.
    std::string AddBookmark(const std::string& Caption, std::int16_t Level = 0,
                            std::int32_t TypeOfBookmark = 0, float Param1 = 0, float Param2 = 0,
                            float Param3 = 0, float Param4 = 0, const std::string& LinkParam = "",
                            const std::string& Color = "", std::int32_t FontStyle = 0);
    // Names a view of the current page, which LinkTo reaches with "ref:" + RefName; x or Y 0 take
    // the current point. A name defined again points at the later place.
    void DefineRef(const std::string& RefName, std::int32_t TypeOfBookmark = 0, float x = 0, float Y = 0,
                   float Width = 0, float Height = 0, float Zoom = 0);

    // ---- Links, actions and scripts (links.cpp)
    // Adds JavaScript to an event (nothing in PDF/A): 0 the open page opened, 1 closed (both
    // written when the page ends), 2 the document opened, 3 will close, 4 will print, 5 will
    // save, 6 printed, 7 saved, 8 the document-level script. ResetScript replaces what the event
    // had; else Script is appended to it.
    void OnDocEvent(std::int32_t EventType, const std::string& Script, bool ResetScript = false);
    // Makes the last drawn item a link to Destination: "page:" and a page number, or "#LAST",
    // "#FIRST", "#NEXT", "#PREV", or "+n" or "-n" pages from the link's own page (all resolved when
    // the document closes), shown by the view TypeOfLink with x, Y, Width, Height, Zoom as for
    // DefineRef; "bookmark:" and the result of AddBookmark; "ref:" and a name of DefineRef;
    // "file:" another file; "http:" or "mailto:" an address; "script:" a script; "layer:" and
    // ON(names), OFF(names), TOGGLE(names) to switch layers. BorderWidth its border; OnMouseDown
    // its highlight: 0 none, 1 invert, 2 outline, 3 push. A page or entry that cannot be found
    // makes no link; nor does a link before anything has been drawn in the document, which would
    // have no area (error 5).
    void LinkTo(const std::string& Destination, std::int16_t BorderWidth = 0, std::int32_t OnMouseDown = 1,
                std::int32_t TypeOfLink = 0, float x = 0, float Y = 0, float Width = 0, float Height = 0,
                float Zoom = 0);
    // Adds JavaScript to the fields of the open page named FieldName or below it ("address" reaches
    // "address.city"), nothing in PDF/A: OnEvent 0 the field's action, 1 mouse down, 2 enter,
    // 3 exit, 4 focus, 5 blur, 6 keystroke, 7 validate, 8 calculate, 9 format.
    void OnFieldEvent(std::int32_t OnEvent, const std::string& FieldName, const std::string& Action);

    // ---- Form fields (fields.cpp)
    // A form field on the open page, in the current font and text colour, its border the line
    // colour (when RGB) and its background the fill colour; position and size in the current unit
    // from the top-left corner of the page. FieldType 0 text (Param its maximum length), 1 check
    // box (Value "True" checks it), 2 list box and 3 combo box (Value the items separated by "|",
    // Param the chosen one from 1), 4 radio button, 5 push button (Value its caption, Param its
    // script). Options: 1 hidden, 2 not printed, 4 no background, 8 read-only, 10 multiline, 20
    // password, 80 multiple selection, 100 no spell check, 200 no scrolling, 400 comb, 800 right
    // and 1000 centred text, 2000 automatic font size, 4000 no border, 8000 and 10000 border width
    // 2 and 3, 20000 dashed, 40000 bevelled, 80000 inset and 100000 underlined border, 200000
    // circle, 400000 cross, 800000 "F", 1000000 star and 2000000 square check, 4000000, 8000000 and
    // 10000000 rotation by 90, 180 and 270 (hexadecimal). Without a font: error 9, nothing drawn.
    // A check box or radio button carries its appearances, on (its state /Yes) and /Off, and shows
    // the state its Value gives it; the check mark is drawn in the text colour at the font size
    // (the automatic size fills the box).
    void DrawField(const std::string& FieldName, std::int32_t FieldType, float x, float Y, float xDim,
                   float YDim, const std::string& Value = "", const std::string& Param = "",
                   const std::string& Tooltip = "", std::int32_t Options = 0);

    // ---- Templates and page overlays (templates.cpp)
    // Records the drawing up to EndObject as a template named Alias (templates do not nest: a
    // second call while one records is ignored). Options places it on pages by itself: 1 the
    // first page, 2 even pages, 4 odd pages (7 every page), 8 never on the first page; with 16 it
    // is drawn over a page's content when the page ends, without it under the content when the
    // page begins. 0: drawn only by DrawObject.
    void BeginObject(const std::string& Alias, std::int32_t Options = 0);
    // Writes the template being recorded; nothing when none is.
    void EndObject();
    // Draws the first template of that alias (letter case counts) on the current content, also
    // one recorded later; an alias no template ever bears is drawn as an empty form, and EndDoc
    // records the error.
    void DrawObject(const std::string& Alias);
    // Opens the ended page at position PageNumber again for drawing over it (error 9 and nothing
    // opened when no page has ended there), after ending what is open; EndOnPage adds what was
    // drawn as one more content stream of that page.
    void BeginOnPage(int PageNumber);
    void EndOnPage();

    // ---- Annotations and attachments (annotations.cpp)
    // Positions and sizes in the current unit from the top-left corner of the page.
    // A free-text note in the current font, line colour (its text) and fill colour (its
    // background): TextAlign 2 right, 4 centred; Border 0 solid, 1 dashed (DashOn, DashOff in
    // points), 2 bevelled, 3 inset, 4 underlined; Flag the annotation flags.
    void DrawNote(const std::string& Text, float x, float Y, float Width, float Height,
                  std::int32_t TextAlign = 0, std::int32_t Border = 0, float DashOn = 0, float DashOff = 0,
                  std::int32_t Flag = 0);
    // PlaceHolder 0 to 6 a text note with an icon (Note, Comment, Help, Insert, Key, Paragraph,
    // NewParagraph), other values below 512 but 256 to 269 one without; 256 to 269 a stamp
    // (Approved ... TopSecret) over the rectangle; 512 and above the file attachment of Content,
    // "path" or "path|description" (512 PushPin, 513 Graph, 514 Paperclip, 515 Tag). An attachment
    // whose file cannot be read records the error and writes nothing.
    void DrawPlaceHolder(const std::string& Content, std::int32_t PlaceHolder, float x, float Y,
                         float Width = 0, float Height = 0, std::int32_t Flag = 0);
    // Embeds a file in the document under Filename (empty: the path's last part). False, with
    // nothing written, in PDF/A and for a file that cannot be read (the error recorded).
    bool AddAttach(const std::string& FilePath, const std::string& Filename = "",
                   const std::string& Description = "");

    // ---- Layers (layers.cpp); nothing in PDF/A
    // Marks the content up to EndLayer as belonging to a layer, found again by its name in any
    // letter case (a layer keeps its first values); Parent nests it in the viewer's layer panel.
    void BeginLayer(const std::string& Layer, bool StartState = true, bool ShowInList = true,
                    const std::string& Parent = "");
    void EndLayer();
    // Content visible by the layers named in Layers (separated by ","): Visibility 0 any on,
    // 1 any off, 2 all on, 3 all off.
    void BeginConditionalLayer(const std::string& Layers, std::int16_t Visibility = 0);
    void EndConditionalLayer();

    // ---- Page labels and transitions (page_labels.cpp)
    // From the open page (or the next one) on: PageLabel 1 decimal, 2 and 3 upper and lower
    // roman, 4 and 5 upper and lower letters (any other value does nothing), a prefix, and the
    // first number (-1: not given).
    void SetLabel(std::int32_t PageLabel, const std::string& LabelPrefix = "", std::int16_t FirstValue = -1);
    // The transition of the open page, or of every page begun later: 0 none, 1 to 17 split, wipe,
    // box, blinds, dissolve, glitter, replace (other codes are ignored); ShowTime the page's
    // display time and TransTime the effect's, in seconds.
    void SetPageTransition(std::int32_t Transition, float ShowTime = 0, float TransTime = 1);

private:
    friend class MarlpenAccess;  // white-box tests of the private procedures

    // ---- Document and output (document.cpp)
    void WriteLine(std::string_view text);
    int OpenObj(int number = 0);
    // OpenObj but its "N 0 obj" line: the object begins at the next byte, and the caller writes
    // that line (with what follows it, in one piece).
    int StartObject(int number);
    // The line that opens object `number`, "N 0 obj" and its line end, at `at` (room:
    // objectLineRoom bytes); returns its end.
    static constexpr std::size_t objectLineRoom = 24;
    static char* PutObjectLine(char* at, int number) {
        return pdf::Put(std::to_chars(at, at + 16, number).ptr, " 0 obj\n");
    }
    void CloseObj();
    // Ends a stream object whose "N 0 obj" and "<<" (and own entries) the caller has written:
    // /Filter, /Length1, /Length, the data, "endstream". filter: "" for raw data, "none" for data
    // that takes no filter, or the filters of data the caller encoded. kind: 1 image, 2 embedded
    // file or font program, else text. number 0 is the current object. decodeParms: the
    // parameters of the caller's filters, written aligned with the filters in front of them.
    // data holds the filtered bytes afterwards, in clear (a protected document's output file
    // encrypts them on their way out).
    void WriteStream(std::string& data, int number = 0, std::string_view filter = {}, int length1 = 0,
                     int kind = 0, std::string_view decodeParms = {});
    // WriteStream of the text head + body, without joining the two: a page's content goes out
    // behind its opening lines without being copied.
    void WriteStream(std::string_view head, std::string_view body);
    // The stream's bytes head + body and their line end, encrypted under the key of object
    // number (0: the current object) when the document is protected; nothing when both are empty.
    void WriteStreamData(std::string_view head, std::string_view body, int number);
    int WriteJavaScript(const std::string& script);
    // The filters of the stream's kind applied to data of two bytes or more, in place; returns the
    // /Filter names in reading order, each with a blank after it, in front of the caller's
    // filter (or that filter as given), and counts the names put in front of it in added.
    std::string EncodeStream(std::string& data, std::string_view filter, int kind, int& added);
    // The caller's DecodeParms behind a null for each filter put in front of the caller's.
    static std::string AlignedDecodeParms(std::string_view decodeParms, int added);
    // True when text streams are filtered: a page's content is then joined before it is written.
    bool TextFiltered() const { return (m_TextFilters & 31) != 0; }
    void StoreError(std::string_view method, std::string_view detail, int number,
                    std::string_view description);
    // The same for a failure of a file, with the host's cause.
    void StoreError(std::string_view method, std::string_view detail, const platform::FileError& e);
    // True while a document is open; else records error 52 for method and returns false.
    bool DocumentOpen(std::string_view method);
    // Records the output file's failure, if any, for method.
    void CheckOutput(std::string_view method);
    void RequireVersion(int step) {
        if (step > m_VersionStep) m_VersionStep = step;
    }
    static std::string BoolText(bool flag) { return flag ? "true" : "false"; }
    static std::vector<std::string> SplitText(const std::string& text, const std::string& delimiter);
    void SetLastRect(float X1, float Y1, float X2, float Y2) {
        m_LastRect = {X1, Y1, X2, Y2};
        m_LastRectSet = true;
    }
    static std::string EscapeText(std::string_view text);
    // EscapeText appended to out.
    static void AppendEscaped(std::string& out, std::string_view text);
    // AppendEscaped at `at`, in room made by the caller (twice the text's length); returns the end
    // of what it put.
    static char* PutEscaped(char* at, std::string_view text);
    std::string LiteralString(std::string_view text) const;
    // The page size of new pages, unless the margins leave no room on it (error 5, SetPaperSize).
    void SetPageSize(float width, float height);
    int RandomNumber();
    // Index `index` of a growable table exists afterwards. A table is created with indices up to
    // 10 x m (m = m_MemoryUsage); when entry n lies past its end, it grows to the upper index
    // n x m / 5 (rounded; n x m is never a tie) + n + 10, so that fewer reallocations cost more room.
    // The memory behind it at least doubles (ReserveTable), so that a table of many pages is moved
    // a few times in all rather than every time it grows by a fifth.
    template <class T>
    void GrowTable(std::vector<T>& table, int index) {
        if (index < static_cast<int>(table.size())) return;
        int upper = table.empty() ? 10 * m_MemoryUsage : 0;
        if (index > upper) upper = (index * m_MemoryUsage + 2) / 5 + index + 10;
        ReserveTable(table, static_cast<std::size_t>(upper) + 1);
        table.resize(static_cast<std::size_t>(upper) + 1);
    }
    // Room for size entries, at least twice the room the table had when it has too little.
    template <class T>
    static void ReserveTable(std::vector<T>& table, std::size_t size) {
        if (size > table.capacity()) table.reserve(size > 2 * table.capacity() ? size : 2 * table.capacity());
    }

    // ---- Numbers (units.cpp)
    float RoundPrecision(float value) const;
    std::string FormatNumber(float value) const;
    std::string FormatCoord(float value) const { return FormatNumber(value * m_UnitFactor); }
    // FormatNumber and FormatCoord appended to out, for lines built in place.
    void AppendNumber(std::string& out, float value) const;
    void AppendCoord(std::string& out, float value) const { AppendNumber(out, value * m_UnitFactor); }
    // The most bytes the text of a number takes.
    static constexpr std::size_t numberTextMax = 48;
    // AppendNumber and AppendCoord at `at`, in room made by the caller (numberTextMax bytes a
    // number); they return the end of what they put. A number in the cache is copied from there at
    // once; any other is formatted and kept.
    char* PutNumber(char* at, float value) const;
    char* PutCoord(char* at, float value) const { return PutNumber(at, value * m_UnitFactor); }
    char* PutNewNumber(char* at, float value) const;
    // The first entry of the set of a number's bits in m_NumberCache.
    static std::size_t NumberSet(std::uint32_t bits) {
        // Fibonacci hashing: the top bits of the product pick the set.
        return 2 * ((bits * 2654435761u) >> (32 - numberCacheBits));
    }
    // The text of a number without the cache, written at out; returns the end of what it wrote.
    char* FormatNumberText(char* out, float value) const;

    // ---- Pages (pages.cpp)
    void AddContentLine(std::string_view line);
    // The buffer AddContentLine appends to, or nullptr while nothing is being recorded: a caller
    // building a line in place appends CR and the line to it.
    std::string* ContentBuffer() {
        return m_InObject   ? &m_ObjectBuffer
               : m_InTiling ? &m_TilingBuffer
               : m_PageOpen ? &m_PageBuffer
                            : nullptr;
    }
    // The count of open spaces of the stream ContentBuffer writes to.
    int& OpenSpaces() {
        return m_InObject   ? m_ObjectSpaces
               : m_InTiling ? m_TilingSpaces
               : m_PageOpen ? m_PageSpaces
                            : m_LooseSpaces;
    }
    // The spaces still open in the page's (or overlay's), the template's or the tiling pattern's
    // stream, closed into that stream as its end comes: a "Q" for each "q".
    enum class SpaceStream { page, object, tiling };
    void CloseSpaces(SpaceStream stream);
    // The text state every page and overlay starts with: no spacing, 100 percent scaling, the
    // current point at 0, 0, single line spacing.
    void ResetTextState();
    // m_PageFrame for the page size, margins and precision now set.
    const PageFrame& CurrentPageFrame();

    // ---- Protection (protection.cpp)
    // The RC4 key of object Number (0: the current object).
    std::string ObjectKey(int Number) const;
    // data encrypted in place under the key of object Number (0: the current object) when the
    // document is protected; else noted as gone out in clear.
    void EncryptForObject(std::string& data, int Number) const;
    // The encryption dictionary as an object of its own; its number, 0 when unprotected.
    int WriteEncryptionDictionary();

    // ---- Close and document-level objects (close.cpp, document_objects.cpp)
    // The optional content EndDoc wrote: the /Properties entries of the resources and what the
    // catalog's /OCProperties lists.
    struct OptionalContent {
        bool present = false;
        std::string properties, groups, on, off, order;
        int printGroup = 0, screenGroup = 0;
    };
    std::string ResourceText(const std::string& properties) const;
    // The objects of the document scripts EndDoc wrote, 0 for each that is not there; tree is
    // the /JavaScript name tree of the document-level script.
    struct DocumentScripts {
        int open = 0, willClose = 0, willSave = 0, didSave = 0, willPrint = 0, didPrint = 0, tree = 0;
    };
    DocumentScripts WriteDocumentScripts();
    // The named destination of a "page:" or "bookmark:" link; false when its page or entry cannot
    // be found (links.cpp).
    bool LinkDestination(std::string_view Destination, std::int32_t TypeOfLink, float x, float Y, float Width,
                         float Height, float Zoom, DestRecord& dest) const;
    // The script of a "layer:" link, from the lists after "layer:".
    static std::string LayerSwitchScript(std::string_view lists);
    // The widgets of the open page's fields, before its page object (fields.cpp).
    void WriteFields();
    // What a field's own appearance is drawn in: its box in points, the field's font size (0:
    // automatic), the background and border colours (internal form, empty for none), the border's
    // width and style (S, D, I, B, U), and the turn of its content (0, 90, 180 or 270 degrees
    // counter-clockwise, /MK /R).
    //
    // The form asks the viewer to draw the fields (/NeedAppearances), and a viewer that does (poppler)
    // lays out a field by rules of its own; the appearances are laid out by the same rules, so that
    // a viewer that draws the stored appearance (Ghostscript, mupdf) shows the value where and as
    // large as one that draws the field itself. In the turned box of dx x dy points, with b the
    // border's width (0 without a border): an automatic size is the box's height less the border,
    // no more than the width less 4 points and the border takes for the text, in whole points; one
    // line stands on the baseline 0.5 dy - 0.4 size, from b + 2 on the left, centred, or ending
    // b + 2 from the right; multiline text is wrapped at blanks to the box's width, its lines a size
    // apart from 3 points below the top (an automatic size the largest from 20 points down whose
    // lines, wrapped to the width less the border and 4 points, leave a third of it below the
    // last); a list's items are 1.1 sizes apart from a point below the top, the chosen one in
    // white on black.
    struct FieldLook {
        float width = 0, height = 0, size = 0;
        std::string background, border;
        float borderWidth = 1;
        char borderStyle = 'S';
        int rotation = 0;
    };
    // How a text appearance lays its lines out: one line across the middle (a text field, a combo
    // box), paragraphs wrapped from the top (multiline text), items from the top (a list).
    enum class TextLayout { line, wrapped, list };
    // The appearances of a check box or radio button, on and off, as two form objects: the
    // background and border, and the check mark when on. Returns the widget's /AP entry.
    std::string WriteButtonAppearances(const FieldLook& look, const std::string& mark);
    // The appearance of a push button, as one form object: its background and border, and its
    // caption centred in the current font. Returns the /AP entry.
    std::string WritePushButtonAppearance(const FieldLook& look, const std::string& caption);
    // The appearance of a text field, a list or a combo box, as one form object: its background
    // and border, and its lines (paragraphs for a wrapped layout) in the current font (align 0
    // left, 1 centred, 2 right), the line `chosen` of a list (from 1; 0 for none) on a highlight.
    // Returns the /AP entry.
    std::string WriteTextAppearance(const FieldLook& look, const std::vector<std::string>& lines, int chosen,
                                    int align, TextLayout layout);
    // A field's appearance content as a form object whose resources hold the current font;
    // returns the /AP entry.
    std::string WriteFieldForm(const FieldLook& look, std::string& content);
    // The content that turns a field's appearance and paints its background and border.
    std::string ButtonFrame(const FieldLook& look) const;
    void WriteCatalogLines(int outputIntent, int metadata, int outlines, int dests,
                           const DocumentScripts& scripts, const OptionalContent& oc);
    void WriteXrefAndTrailer(int catalog, int info, int encryption);
    platform::FileError RewriteHeader();

    // ---- Outlines and named destinations (outlines.cpp)
    // The view of a page of kind 0 to 4 ("/FitB", "/FitV x" ...): left and top in page space, the
    // width and height in points, the zoom in percent. "" for another kind.
    std::string ViewText(std::int32_t kind, float left, float top, float width, float height,
                         float zoom) const;
    // The object of an action of an outline entry or a link ("http:", "mailto:", "file:",
    // "script:"): the entry that refers to it, "" for any other text (nothing written).
    std::string BookmarkAction(const std::string& LinkParam);
    // The outline tree; returns the outline dictionary's object, 0 without entries but the root.
    int WriteOutlines();
    // The named-destination dictionary; returns its object, 0 without destinations.
    int WriteDests();
    // The page object of page position `position`, bounded to the document's pages.
    int PageObjectAt(int position) const;
    // The page record of the page at the current position (the open page takes the record that
    // ending it fills), 0 before the first page.
    int CurrentPageRecord() const;
    // The page object of a destination: that of its page record, else that of its position.
    int PageObjectOf(std::int32_t position, int record) const;
    std::string BuildXmpMetadata() const;
    int WriteMetadata();
    int WriteOutputIntent();

    // ---- Templates and overlays (templates.cpp)
    // The template entry of the first template of an alias, 0 when none.
    int FindTemplate(std::string_view Alias) const;
    // True when a form XObject of the document has, or will have, that resource name.
    bool TemplateNameTaken(std::string_view name) const;
    std::string NewTemplateName(std::string_view Alias) const;
    void WriteTemplateForm(const std::string& name, std::string& content);
    void DrawOnPageTemplates(bool AtEnd);
    // The placeholders of the ended pages for the template `name` (all of them when empty)
    // replaced by the annotations of the written template of their name, or by nothing.
    void ResolvePlaceholders(std::string_view name);
    // At the close: a template still recording is written, drawn aliases without a template get an
    // empty form, and no placeholder is left.
    void FinishTemplates();
    // At the close: the links to a name that no DefineRef gave leave their pages, each with an
    // error recorded (their objects stay unreferenced).
    void DropUndefinedRefLinks();

    // ---- Annotations and attachments (annotations.cpp)
    static std::string FileNameOf(const std::string& path);
    // left top right bottom of a rectangle from its top-left corner, page space in points.
    std::string AnnotationRect(float x, float Y, float Width, float Height) const;
    static std::string UsableColor(const std::string& color, bool none);
    // The colour the backgrounds of notes, fields and rich text take: the fill colour once one was
    // given, white before.
    const std::string& BackgroundColor() const;
    // The whole file at path; false, with the error recorded for method, when it cannot be read.
    bool ReadAttachment(std::string_view method, const std::string& path, std::string& bytes);
    // Writes an annotation object: the dictionary so far, then /T, /Contents, /DA, and a file
    // embedded right after it (embedded not null) or the action of Path; lists it on the page.
    // Returns its object number.
    int WriteAnnotation(std::string dictionary, const std::string& Contents, const std::string& Title,
                        const std::string& Appearance, const std::string& Path, std::string* embedded);
    // The /EmbeddedFiles name tree's entries, for the catalog.
    std::string EmbeddedFilesNames() const;

    // ---- Layers, page labels (layers.cpp, page_labels.cpp)
    std::string BuildLayerOrder(const std::string& Parent, std::vector<bool>& placed,
                                std::vector<int>* direct);
    // Places layer i in the panel order with the layers below it nested: its order text.
    std::string PlaceLayer(int i, std::vector<bool>& placed);
    OptionalContent WriteOptionalContent();
    std::string OptionalContentLine(const OptionalContent& oc) const;
    std::string PageLabelsNums() const;

    // ---- String utilities (strings.cpp)
    // Text with at most Count occurrences of Find, searched left to right without overlap from
    // character Start (from 1) on, replaced by Replacement.
    static std::string ReplaceText(std::string_view Text, std::string_view Find, std::string_view Replacement,
                                   int Start = 1, int Count = std::numeric_limits<int>::max());
    // The bytes of a text of hexadecimal digits, two digits a byte.
    static std::string DecodeHexText(std::string_view text);
    // Each byte as two upper-case hexadecimal digits.
    static std::string HexText(std::string_view bytes);

    static constexpr std::array<float, 7> m_Pow10 = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // The texts of the numbers written last, by the single's bits and the precision: a print
    // writes the same positions and sizes on every page, some thousand of them over the pages of
    // one certificate, and 2,048 entries keep them all. Sets of two entries, picked by the
    // bits, filled by PutNewNumber (the newer entry first, so that two numbers of one set that
    // take turns both stay); an entry holds exactly what FormatNumberText gave for its key.
    struct NumberText {
        std::uint32_t bits = 0;
        std::int8_t precision = -1;  // -1: empty
        std::uint8_t length = 0;
        char text[26] = {};
    };
    static constexpr int numberCacheBits = 10;  // of the set number
    mutable std::vector<NumberText> m_NumberCache;
    // The widths MeasureText gave last, by the summed advances, the blank and byte counts and the
    // text state they were scaled with (compared bit for bit): a print measures the same few
    // values on every page, and the scaling is a chain of divisions. Direct-mapped; an entry holds
    // exactly what the scaling gave for its key.
    struct MeasuredWidth {
        bool used = false;
        std::int32_t whole = 0;
        std::int32_t blanks = 0;
        std::uint32_t length = 0;
        std::array<std::uint32_t, 5> state{};  // size, word and character spacing, scaling, unit
        float width = 0;
    };
    static constexpr int measureCacheBits = 6;
    mutable std::vector<MeasuredWidth> m_MeasureCache;
    // What the text objects of one font at one size share: the opening of the object up to its
    // position, and the descent and height that place its area. A print draws page after page of
    // texts in one font and size, so it is made at the first text drawn so and kept while the
    // font, the size, the unit and the precision stay. Abort empties it: the prefix of the
    // resource names changes there.
    struct TextHead {
        int font = 0;                      // 0: none made
        std::uint32_t size = 0, unit = 0;  // the bits of the singles
        int precision = -1;
        // "\rBT\r/" prefix font " " size " Tf \r1 0 0 -1 ", and its length: it is copied whole
        // (the room of a text object takes openingRoom bytes for it), then only its length counts.
        static constexpr std::size_t openingRoom = 64;
        char opening[openingRoom] = {};
        std::size_t length = 0;
        std::string longOpening;  // instead, when it is longer (a font of a very long name)
        float descent = 0;        // size x descent / 1000, points
        float height = 0;         // GetTextHeight
    };
    TextHead m_TextHead;
    // The head of the current font and size, made again when it is not theirs.
    [[gnu::always_inline]] const TextHead& CurrentTextHead() {
        std::uint32_t size, unit;
        std::memcpy(&size, &m_FontSize, sizeof size);
        std::memcpy(&unit, &m_UnitFactor, sizeof unit);
        const TextHead& t = m_TextHead;
        if (t.font == m_FontIndex && t.size == size && t.unit == unit && t.precision == m_Precision) return t;
        return MakeTextHead();
    }
    const TextHead& MakeTextHead();
    // The colour operators around a text object, kept while the text and fill colours (and their
    // pattern bases) stay those they were made from: a print draws its texts in one colour.
    // Abort empties it: a pattern's name carries the prefix of the resource names.
    struct TextColours {
        bool made = false;
        std::string text, textPattern, fill, fillPattern;  // the colours they were made from
        bool recolour = false;                             // the text colour is not the fill colour
        // CR and the fill operator of the text colour, and of the fill colour; nothing for a
        // colour that is none.
        std::string before, after;
    };
    TextColours m_TextColours;
    [[gnu::always_inline]] const TextColours& CurrentTextColours() {
        const TextColours& c = m_TextColours;
        if (c.made && pdf::SameBytes(c.text, m_TextColor) &&
            pdf::SameBytes(c.textPattern, m_TextPatternColor) && pdf::SameBytes(c.fill, m_FillColor) &&
            pdf::SameBytes(c.fillPattern, m_FillPatternColor))
            return c;
        return MakeTextColours();
    }
    const TextColours& MakeTextColours();
    // A text object at `at`: the head, the position (x in points, Y in the current unit), the
    // operators before the string, the string escaped, those after it. The text matrix flips y
    // back, so that the glyphs stand upright in the top-down page space. Room: the head, two
    // numbers, 13 bytes, the two operator pieces and twice the text.
    char* PutTextObject(char* at, const TextHead& head, float x, float Y, std::string_view before,
                        std::string_view text, std::string_view after) const;

    platform::Services m_Host;
    pdf::OutputFile m_File;  // open from a successful BeginDoc to EndDoc
    // The file m_File writes, until EndDoc gives it the document's name.
    std::unique_ptr<platform::WorkFile> m_Work;
    // The encoders' working memory, kept from one stream to the next (never reset by Abort: it
    // holds no state of the document).
    pdf::Deflater m_Deflater;
    std::string m_FilterOutput;  // each encoder's output, swapped with the stream's bytes
    std::string m_JoinedStream;  // a page's content joined for its filters

    // ---- Text and fonts (pdf/text)
public:
    // Selects the current font: a family (Times or TimesNewRoman, Courier or CourierNew, Helvetica
    // or Arial, Symbol, ZapfDingbats; blanks and letter case do not count; any other family is
    // measured and drawn as Arial under its own name), a size in points (0 keeps the current size,
    // which is 10 at first), a style (1 bold, 2 italic, 4 underline, 8 overline, 16 strike-out) and a
    // Windows charset (0 Western, 161 Greek, 162 Turkish, 186 Baltic, 204 Cyrillic, 238 Central
    // European). The font object of a font the document has not used yet is written at once.
    void SetFont(const std::string& FontFamily, float Size = 0, std::int32_t Style = 0,
                 std::int32_t Encoding = 0);
    // The size alone, as given (no unit, 0 and negative sizes included).
    void SetFontSize(float size) { m_FontSize = size; }
    // Width of a text and height of a line in the current font, in user units; 0 without a font.
    float GetTextWidth(const std::string& Phrase);
    float GetTextHeight() const;
    // Text on the baseline Y: Align 2 ends it at x, 4 centres it on x, anything else starts it at x.
    void DrawText(float x, float Y, const std::string& Text, std::int32_t Align = 1) {
        if (FontSelected("DrawText") && !TextTooLong(Text, "DrawText"))
            EmitText(x, Y, 0, Text, 0, Align & 7, false);
    }
    // Text at the current point; TextStyle 1 superscript, 2 subscript, 3 on the line, each at
    // PercenteSize percent of the size; 0 the text as it is.
    void WriteText(const std::string& Text, std::int32_t TextStyle = 0, float PercenteSize = 100);
    // Text at the current point, then the current point to the start of the next line.
    void WriteTextLn(const std::string& Text);
    void SetXY(float x, float Y);
    float GetX() const { return m_CurrentX / m_UnitFactor; }
    float GetY() const { return m_CurrentY / m_UnitFactor; }
    // Text state, written at once; spacing in points, scaling in percent.
    void SetCharSpacing(float w);
    void SetWordSpacing(float w);
    void SetTextHorizontalScaling(float Percent);
    void SetTextMode(std::int32_t Mode);

    // ---- Rich text, text boxes and circular text (pdf/text/rich.cpp, boxes.cpp)
    // Defines or redefines the style tag <TagName> ... </TagName> of rich text: a family (with its
    // charset; empty keeps the enclosing one), a size (0 keeps it), style bits added to the
    // enclosing style (-1 keeps it), a text colour and a background colour (empty keeps them). An
    // empty name forgets every tag; at most 255 names. Tags outlive Abort.
    void SetTextTag(const std::string& TagName, const std::string& FontFamily = "", float FontSize = 0,
                    std::int32_t FontStyle = -1, std::int32_t Encoding = 0, const std::string& FontColor = "",
                    const std::string& BackColor = "");
    // Sets a text with style tags into the box whose top-left corner is x, Y (Width 0: up to the
    // right margin; Height 0: as high as the text), with the box style of SetBoxStyle. Align: 2
    // right, 4 centred, 0x40 justified, else left; 0x20 middle, 0x10 bottom, else top. Options 1
    // draws no frame, any other value is DrawRect's paint options. A CR (or CR LF) starts a
    // paragraph; a leading NUL continues one (no indentation). Lines that do not fit are dropped.
    void DrawTextRich(float x, float Y, float Width, float Height, const std::string& Text,
                      std::int32_t Align = 1, std::int32_t Options = 1);
    // Sets paragraphs of text in the current font into a box (as DrawTextRich, without tags; Align
    // as EmitText takes it, plus 0x20 middle and 0x10 bottom) and returns what did not fit: a NUL
    // and the rest of a cut paragraph, then the later paragraphs joined by CR LF; "" when all fit.
    std::string DrawTextBox(float x, float Y, float Width, float Height, const std::string& Text,
                            std::int32_t Align = 1, std::int32_t Options = 1);
    // Writes a text along the circle of centre x, Y and radius Ray, clockwise from StartAngle
    // (degrees, 0 at the right of the centre); Align 2 ends it there, 4 centres it there.
    void DrawTextCircular(float x, float Y, float Ray, const std::string& Text, float StartAngle = 0,
                          std::int32_t Align = 1);

    // ---- TrueType fonts (pdf/text/truetype.cpp)
    // Adds the font of a TrueType file to the document under an alias (blanks left out; empty: the
    // font's full name without blanks), by which SetFont selects it, and writes its objects with the
    // whole file embedded. Its widths are those of the Western code page: Embedded and Encoding are
    // not consulted. Returns the alias; "" when the file cannot be read or is no font whose tables
    // can be read whole, with the error recorded and nothing added.
    std::string AddFont(const std::string& TTFFile, const std::string& FontAlias = "", bool Embedded = true,
                        std::int32_t Encoding = 0);

private:
    friend class MarlpenTextAccess;  // white-box tests of text, fonts and colours
    void EmitText(float x, float Y, float Width, std::string_view Text, float Indent, std::int32_t Align,
                  bool NewLine) {
        if (m_FontIndex < 1 || m_FontIndex > m_FontCount) return;  // the callers have reported it
        // Fitting (0x80, 0x100), justification (0x40), indentation and decoration lines (style 4,
        // 8, 16) take the long way.
        if ((Align & 0x1C0) == 0 && Indent == 0 && (m_FontStyle & 0x1C) == 0)
            EmitPlainText(x, Y, Width, Text, Align & 7, NewLine);
        else
            EmitPlacedText(x, Y, Width, Text, Indent, Align, NewLine);
    }
    // EmitText of a text without fitting, justification, indentation or decoration lines; Align
    // is its alignment bits (Align AND 7).
    void EmitPlainText(float x, float Y, float Width, std::string_view Text, std::int32_t Align,
                       bool NewLine);
    // EmitText of any other text.
    void EmitPlacedText(float x, float Y, float Width, std::string_view Text, float Indent,
                        std::int32_t Align, bool NewLine);
    // Width in user units of a text in font `index` at `size` (points); 0 for index < 1. A text of
    // a fixed-pitch font without word spacing is measured here: its width is its length times the
    // one advance, scaled.
    float MeasureText(std::string_view text, int index, float size) const {
        if (index >= 1 && index <= m_FontCount && m_WordSpacing == 0 && text.size() <= 512) {
            const FontRecord& r = m_Fonts[static_cast<std::size_t>(index)];
            if (r.FixedWidth >= 0)
                return ScaleWidth(static_cast<float>(r.FixedWidth * static_cast<std::int32_t>(text.size())),
                                  0, text.size(), size);
        }
        return MeasureWidths(text, index, size);
    }
    // MeasureText of any other text, by its widths.
    float MeasureWidths(std::string_view text, int index, float size) const;
    // The summed advances of `length` bytes, `blanks` of them blanks, at `size` points scaled by the
    // text state to user units. Character spacing applies after every character and word spacing
    // after every blank, as the PDF text state applies them; both are points.
    float ScaleWidth(float sum, int blanks, std::size_t length, float size) const {
        const float n = static_cast<float>(length);
        return (sum * size / 1000 + static_cast<float>(blanks) * m_WordSpacing + n * m_CharSpacing) *
               m_HorizontalScaling / 100 / m_UnitFactor;
    }
    // True when a text is too long to be measured; records the overflow for method.
    bool TextTooLong(std::string_view text, std::string_view method) {
        return text.size() > 32767 && StoreTooLong(method);
    }
    // True when a font is selected; else records the missing font for method.
    bool FontSelected(std::string_view method) {
        return (m_FontIndex >= 1 && m_FontIndex <= m_FontCount) || StoreNoFont(method);
    }
    // The errors of the two above; both give the answer of the check that failed.
    bool StoreTooLong(std::string_view method);
    bool StoreNoFont(std::string_view method);
    // A font whose program the document does not carry (its name as its object gives it), made
    // by `method`: kept as the document's first such font and, in PDF/A mode, recorded as error 5.
    void NoteUnembeddedFont(std::string_view method, const std::string& baseFont);
    void StoreUnembeddedFont(std::string_view method);
    int WriteFontObject(const std::string& name, std::string fontFile, int length1,
                        const std::string& descriptor);
    // The inside of a text box whose top-left corner is x, Y, in user units: the box less the
    // paddings of SetBoxStyle. Width 0 becomes the width up to the right margin (given back in
    // Width); Height 0 counts down to the bottom margin.
    struct InnerBox {
        float left = 0, width = 0, top = 0, height = 0;
    };
    InnerBox TextBoxInside(float x, float Y, float& Width, float Height) const;
    // The resource name of a new font: the name as a PDF name, with a number behind it when a font
    // of the document already has that resource name.
    std::string FontResourceName(const std::string& full) const;
    // The metric loaders fill the newest entry of the font table.
    void LoadCourierWidths(std::int32_t Style);
    void LoadSymbolWidths();
    void LoadZapfDingbatsWidths();
    void LoadArialWidths(std::int32_t Style);
    void LoadTimesWidths(std::int32_t Style);
    static const pdf::metrics::CodeTable& CharsetUnicodeTable(std::int32_t Charset);
    static std::string DifferencesText(std::int32_t Charset);

    // ---- Graphics state and colours (pdf/graphics)
public:
    // Colours by name ("Black"), "#RRGGBB", "%grey" (percent of black), "@c;m;y;k" (percent),
    // "@r;g;b" (0-255), or a pattern's name with an optional "|" and base colour. The text colour
    // is applied by the text drawing; the fill and line colours are written at once. An empty
    // colour means no colour. A colour that cannot be read is recorded as an error and changes
    // nothing.
    void SetColorText(const std::string& Color = "");
    void SetColorFill(const std::string& Color = "");
    void SetColorLine(const std::string& Color = "");
    // Line width in user units (a negative width is ignored).
    void SetLineWidth(float Width);
    // Cap (0 butt, 32 round, 64 square) plus join (0 miter, 2 round, 4 bevel); a miter limit from 1.
    // Other bits give the nearest of these styles.
    void SetLineStyle(std::int32_t Style, float MiterLimit = 0);
    // "", "Solid", "Dash", "Dot", "DashDot", "DashDotDot" or lengths separated by ";", user units.
    void SetDash(const std::string& Pattern = "", float Phase = 0);

private:
    // Turns a colour text into the internal form; returns 0, 13 for a "#" colour whose digits are
    // not hexadecimal, or 5 for a "%" or "@" colour without its numbers (the colour and base
    // colour are then left as they were). pattern tells
    // whether the colour became a pattern name, basePattern whether its base colour did.
    int ParseColor(std::string& Color, std::string& PatternColor, bool* pattern = nullptr,
                   bool* basePattern = nullptr) const;
    // ParseColor for a setter: false, with the error recorded for method, when the colour cannot
    // be used (unreadable digits, missing numbers, a name that is neither a colour nor a defined
    // pattern).
    bool TakeColor(std::string_view method, std::string& Color, std::string& PatternColor);
    bool PatternDefined(std::string_view name) const;
    // "#" and up to six hexadecimal digits -> "r g b" fractions; false for digits that are not.
    bool HexColorToRgb(std::string_view Text, std::string& rgb) const;
    // The fill and stroke colour operators of a colour in internal form and its base colour.
    void FillColorOp(const std::string& Color, const std::string& PatternColor);
    void StrokeColorOp(const std::string& Color, const std::string& PatternColor);
    // At the start of a page's content: the class's stroke and fill colours where they are not
    // the PDF's initial black, and its line width where it is not the PDF's 1 point (the
    // no-colour flags keep their value).
    void WritePageState();
    // The colours and the width the class holds now.
    DrawingState CurrentDrawingState() const;
    // After a recording: the class's colours and width that differ from `before` (what the
    // interrupted stream still paints with), written into the content that now receives lines.
    void WriteStateChangedSince(const DrawingState& before);
    // FillColorOp (StrokeColorOp when stroke) at `at`, in room made by the caller (1 +
    // ColorOperatorRoom bytes); returns the end of what it put.
    char* PutColorOp(char* at, const std::string& Color, const std::string& PatternColor, bool stroke);
    // The colour operator of a colour (the stroke one when stroke) at `at`, in room made by the
    // caller (ColorOperatorRoom bytes); returns the end of what it put.
    char* PutColorOperator(char* at, const std::string& Color, const std::string& PatternColor,
                           bool stroke) const;
    // PutColorOperator of a pattern's name.
    char* PutPatternOperator(char* at, const std::string& Color, const std::string& PatternColor,
                             bool stroke) const;
    std::size_t ColorOperatorRoom(const std::string& Color, const std::string& PatternColor) const {
        // The longest fixed pieces are those of an uncoloured pattern: "/CS-CMYK cs ", " /", " scn".
        return Color.size() + PatternColor.size() + m_NameTag.size() + 24;
    }
    void PaintOperator(std::int32_t Options);
    void PushState();
    void PopState();

    // ---- Lines, curves, shapes and rectangles (pdf/graphics/shapes.cpp, rectangles.cpp)
    // Coordinates and lengths in user units from the top-left corner of the margin box, y
    // downwards; angles in degrees, clockwise on the page from the right of the centre. Options:
    // 1 no stroke (alone: the path stays open for a later segment), 2 close, 4 fill (even-odd),
    // 128 clip to the path (with 1 and without 4 it paints nothing: "W n").
public:
    void MoveTo(float x, float Y);
    void DrawLine(float X1, float Y1, float X2, float Y2, std::int32_t Options = 0);
    // Continues the open path.
    void DrawLineTo(float x, float Y, std::int32_t Options = 0);
    // 1: two control points and the end point (c); 2: the second control point and the end point
    // (v); 3: the first control point and the end point (y).
    void DrawCurve(std::int16_t CurveType, float X1, float Y1, float X2, float Y2, float X3 = 0, float Y3 = 0,
                   std::int32_t Options = 0);
    // An arc of straight segments, one every Quality degrees (0 counts as 1), y radius Ray x Ratio;
    // a pie (or a filled arc) runs back to the centre.
    void DrawArc(float x, float Y, float Ray, float StartAngle = 0, float EndAngle = 360, float Ratio = 1,
                 bool Pie = false, std::int16_t Quality = 1, std::int32_t Options = 0);
    void DrawCircle(float x, float Y, float Ray, std::int32_t Options = 0);
    void DrawEllipse(float x, float Y, float XRay, float YRay, std::int32_t Options = 0);
    // A regular polygon inscribed in the circle of radius |Ray|, first vertex on the right (on the
    // left for a negative count). 0 sides is an error.
    void DrawPolygon(float x, float Y, float Ray, std::int16_t Sides, std::int32_t Options = 0);
    // The points as x, y pairs; an empty or odd list is an error.
    void DrawPolyline(const std::vector<float>& Points, std::int32_t Options = 0);
    // A rectangle from its top-left corner, xDim wide and YDim high. Border: 1 left, 2 right, 4 top,
    // 8 bottom side; 16 top-left, 32 top-right, 64 bottom-right, 128 bottom-left corner rounded
    // with the radius Ray.
    void DrawRect(float x, float Y, float xDim, float YDim, std::int32_t Options = 0,
                  std::int32_t Border = 255, float Ray = 0);
    // The style of the text boxes: line spacing (a negative one is ignored), first-line
    // indentation and paddings (user units, kept in points), the frame's Border and radius.
    void SetBoxStyle(float LineSpacing = 1, float Indentation = 0, float PaddingLeft = 0,
                     float PaddingTop = 0, float PaddingRight = 0, float PaddingBottom = 0,
                     std::int32_t BoxBorder = 15, float Ray = 0);

    // ---- Local coordinate spaces and axis transforms (pdf/graphics/spaces.cpp)
    // Saves the drawing state and opens a space with its origin at NewX, NewY, scaled and turned
    // counter-clockwise by Angle degrees; EndSpace closes the innermost one.
    void BeginSpace(float NewX = 0, float NewY = 0, float ScaleX = 1, float ScaleY = 1, float Angle = 0);
    void EndSpace();
    void AxisRotation(float Angle);
    void AxisScaling(float ScaleX, float ScaleY);
    // A skew whose tangent is not finite is an error.
    void AxisSkewing(float AngleX, float AngleY);
    void AxisTranslation(float TranslateX, float TranslateY);

    // ---- Transparency and blend modes (pdf/graphics/transparency.cpp); nothing in PDF/A
    // Opacity in percent (clamped to 0-100) of painting, of filling, of stroking.
    void SetAlpha(std::int16_t Value);
    void SetAlphaFill(std::int16_t Value);
    void SetAlphaLine(std::int16_t Value);
    // 0 Normal, 1 Multiply, 2 Screen, 3 Overlay, 4 Darken, 5 Lighten, 6 ColorDodge, 7 ColorBurn,
    // 8 HardLight, 9 SoftLight, 10 Difference, 11 Exclusion, 12 Hue, 13 Saturation, 14 Color,
    // 15 Luminosity (clamped).
    void SetBlend(std::int32_t Mode);

    // ---- Gradients and tiling patterns (pdf/graphics/gradients.cpp, tiling.cpp)
    // A colour ramp selected as a colour by its alias: Style 1 radial between two circles, else
    // axial; coordinates from the top-left corner of the page. Both colours must be of one kind
    // (RGB, CMYK or grey); an alias already taken is refused.
    void AddGradient(const std::string& Alias, std::int32_t Style, const std::string& StartColor,
                     const std::string& EndColor, float XStart, float YStart, float XEnd, float YEnd,
                     float RStart = 0, float REnd = 0, bool ExtendBefore = false, bool ExtendAfter = false);
    // Records the drawing up to EndTiling as the cell of a pattern selected as a colour by its
    // alias: Style 0 coloured, 1 uncoloured (colours locked while recording; painted as
    // "alias|colour"), any other uncoloured without the lock. A pattern still recording when the
    // document ends is finished then.
    void BeginTiling(const std::string& Alias, float XMin, float YMin, float XMax, float YMax, float XStep,
                     float YStep, std::int32_t Style = 0);
    void EndTiling();

    // ---- Images (pdf/graphics/images, image_patterns.cpp)
    // Draws an image file (found without regard to letter case) or an alias of AddImage or
    // AddImagePattern with its top-left corner at DestX, DestY, ImgWidth x ImgHeight user units:
    // both 0 draw one pixel a point, one of them 0 keeps the image's proportions. The last four
    // characters of the upper-cased name choose the loader (".JPG", ".PNG", ".BMP", ".TGA",
    // ".GIF", whose FrameNumber counts from 1; ColorMask reaches the BMP loader only); each name
    // and frame is loaded and written once per document, and drawn again by reference. A name that
    // no loader takes, or an image that could not be loaded (the error recorded), draws nothing.
    // ".EPS" and ".AI" line art and ".WMF" metafiles are drawn as drawing operators instead, every
    // time, with the size their box or window gives for a size of 0.
    void DrawImage(const std::string& Filename, float DestX, float DestY, float ImgWidth = 0,
                   float ImgHeight = 0, std::int16_t FrameNumber = 1, const std::string& ColorMask = "");
    // Loads the bytes of an image file at once and keeps it under the upper-cased Alias, whose last
    // four characters choose the loader. Returns Alias when a loader took it, else "" (nothing
    // loaded); whether the load succeeded shows in ErrNumber only.
    std::string AddImage(const std::string& Alias, const std::string& ImgSample, std::int16_t FrameNumber = 1,
                         const std::string& ColorMask = "");
    // An image of raw samples, rows from the top, each row on a byte boundary: without a palette
    // three 8-bit components a pixel; with a palette of RGB triples an index of 1 bit (2 entries),
    // 4 bits (16 entries) or 8 bits (any other number) a pixel. ColorMask, an RGB colour in any
    // form SetColorFill takes, is made transparent. Kept under the upper-cased Alias for DrawImage;
    // returns Alias. Samples short of the size (or a size below 1 pixel) are refused (error 5).
    std::string AddImagePattern(const std::string& Alias, std::int32_t ImgWidth, std::int32_t ImgHeight,
                                const std::string& ImgSample, const std::string& ImgPalette,
                                const std::string& ColorMask = "");

private:
    friend class MarlpenImageAccess;  // white-box tests of the image table
    // Writes an image XObject and, for an indexed image, its palette object right after it (the
    // image's number + 1); returns the image's number. Kind: 0 JPEG, 1 TGA, 2 image pattern, 3 GIF,
    // 4 BMP, 5 PNG with a palette, 6 PNG without. Data: the stream bytes as stored (raw samples,
    // or data coded as Filter names: "/DCTDecode " or "/FlateDecode", the latter with PNG
    // predictors of Bits and Width). Palette: RGB triples, of which no more entries are written
    // than the index bits reach. ColorSpace: without slash, "" for DeviceRGB; kinds 1 to 5 are
    // always over DeviceRGB. Mask: the numbers of a colour-key mask, each followed by a blank.
    // Decode: the numbers of a decode array (none when empty), as the samples' ranges are mapped.
    int WriteImageObject(std::uint8_t Kind, std::string Data, std::string_view Palette, std::int32_t Width,
                         std::int32_t Height, int Bits, std::string_view Name, std::string_view ColorSpace,
                         std::string_view Filter, std::string_view Mask, std::string_view Decode = {});
    // WriteImageObject in its parts: the object opened and its dictionary written up to its
    // stream's lines (the arguments as there); then, after the stream, the object closed and the
    // palette object written.
    struct ImageHead {
        int number = 0;
        bool indexed = false;
        std::string palette;      // as the palette object holds it
        std::string decodeParms;  // of the stream's filter
    };
    ImageHead OpenImageObject(std::uint8_t Kind, std::string_view Palette, std::int32_t Width,
                              std::int32_t Height, int Bits, std::string_view Name,
                              std::string_view ColorSpace, std::string_view Filter, std::string_view Mask,
                              std::string_view Decode = {});
    void CloseImageObject(ImageHead& h);
    // The newest entry (m_ImageCount) becomes the image of object n under the resource name.
    void ListImage(std::uint8_t Kind, std::int32_t Width, std::int32_t Height, std::int16_t Frame, int n,
                   const std::string& name);
    // What a raster loader calls once it has the image of the newest table entry (m_ImageCount):
    // writes the object through WriteImageObject (the arguments as there) under the entry's name,
    // fills the entry's size, row order (Kind, 0 for PNG's 5 and 6), frame and object, and lists
    // the object in the XObject resources. Returns the object number. The entry's Key is the
    // caller's (DrawImage or AddImage) business.
    int StoreImage(std::uint8_t Kind, std::string Data, std::string_view Palette, std::int32_t Width,
                   std::int32_t Height, int Bits, std::string_view ColorSpace, std::string_view Filter,
                   std::string_view Mask, std::int16_t Frame = 1, std::string_view Decode = {});
    // True when image streams go into the file as they are (no filter, no encryption): a raster's
    // rows may then be written as they are made, StoreImageRows, without the raster held whole.
    bool ImageRowsStreamed() const;
    // StoreImage of raw samples of the raster's size, bits, palette and mask (its samples unused),
    // bottom row first, made by fill(first row, rows, bytes) at most rowsPerFill rows a call, in
    // order, while the stream is written; the fill may write imageRowsSlack bytes past the rows.
    // Only when ImageRowsStreamed().
    int StoreImageRows(std::uint8_t Kind, const pdf::images::Raster& head, std::int64_t rowsPerFill,
                       const std::function<void(std::int64_t, std::int64_t, char*)>& fill);
    // Records a loader's or converter's failure: method "DrawImage", the file name (empty for
    // AddImage) as detail, the run-time text of the number when no description is given.
    void ImageError(const std::string& Filename, int number, std::string_view description = {});
    // True, with error 9 "the file is empty" recorded, when the image file of `size` bytes is empty.
    bool ImageFileEmpty(const std::string& Filename, std::int64_t size);
    // A new empty entry at the end of the table; returns its index.
    int NewImageEntry();
    // The first entry of key and frame, 0 when there is none.
    int FindImage(const std::string& key, std::int16_t frame) const;
    // The entry's key and frame become findable (unless an earlier entry has them).
    void IndexImage(int index);
    // The frame an image of the extension tail is looked up and kept under: formats of one picture
    // have the one frame 1, whatever the caller asked.
    static std::int16_t ImageFrame(std::string_view tail, std::int16_t FrameNumber);
    // Hands the image's bytes to the raster loader of the extension tail (the last four characters
    // of the upper-cased name); with Data null, DrawImage's case, the bytes are those of the file
    // Filename. False when no loader takes the extension.
    bool LoadRaster(std::string_view tail, const std::string& Filename, const std::string* Data,
                    std::int16_t Frame, const std::string& ColorMask);
    // The placement of entry b; nothing for an entry without object.
    void PlaceImage(int b, float DestX, float DestY, float ImgWidth, float ImgHeight);
    // The raster loaders: Filename is the detail of their errors, Data the file's bytes.
    void LoadJpeg(const std::string& Filename, const std::string& Data);
    void LoadPng(const std::string& Filename, const std::string& Data);
    // BMP, TGA and GIF are decoded (pdf/graphics/images/raster.h) and stored as raw samples, rows
    // bottom row first. ColorMask: a colour in any form SetColorFill takes, made transparent (an
    // RGB colour; any other form masks black). Frame: the GIF frame, from 1.
    // owned: Data itself when the loader may take its bytes over (a file read for it), else null.
    void LoadBmp(const std::string& Filename, const pdf::images::MaskColor* mask, const std::string& Data,
                 std::string* owned = nullptr);
    // The BMP loader of a file: uncompressed rows go into the document as they are read, when the
    // image streams allow it (StoreBmpRows), any other bitmap through LoadBmp.
    void LoadBmpFile(const std::string& Filename, const std::string& ColorMask);
    void StoreBmpRows(const std::string& Filename, pdf::InputFile& in, const pdf::images::Raster& raster,
                      const pdf::images::BmpRows& rows);
    // The mask colour of a BMP's ColorMask (its error recorded); false for none.
    bool BmpMask(const std::string& Filename, const std::string& ColorMask, pdf::images::MaskColor& mask);
    void LoadTga(const std::string& Filename, const std::string& Data, std::string* owned = nullptr);
    // The TGA loader of a file: a true-colour picture without a mask goes into the document a block
    // of rows at a time, when the image streams allow it (StoreTgaRows), any other through LoadTga.
    void LoadTgaFile(const std::string& Filename);
    void StoreTgaRows(const std::string& Filename, pdf::InputFile& in, const pdf::images::Raster& raster,
                      const pdf::images::TgaLayout& t);
    // The stored bytes of the rows a streamed loader reads and writes at a time, and the rows of
    // storedRow bytes that make them.
    static constexpr std::int64_t imageBlockBytes = 256 * 1024;
    // Bytes past a block of rows that a fill may write over (StoreImageRows): room for a decoder
    // that writes whole words.
    static constexpr std::int64_t imageRowsSlack = 64;
    static std::int64_t ImageRowsPerFill(std::int64_t storedRow);
    void LoadGif(const std::string& Filename, const std::string& Data, std::int16_t Frame);
    // Stores a decoded raster as the newest entry's image of row order Kind (1, 3 or 4), or records
    // the decoder's error (nothing written).
    void StoreRaster(const std::string& Filename, int error, std::uint8_t Kind, pdf::images::Raster& raster,
                     std::int16_t Frame = 1);

public:
    // ---- Tables (pdf/graphics/tables.cpp)
    // Opens a grid at x, Y with the columns' widths and the rows' height, saving the drawing
    // state; cells name rows and columns from 1, and rows below the last are made on demand.
    void BeginTable(float x, float Y, float RowsHeight, const std::vector<float>& ColsWidth);
    // Draws a cell or a block of cells with DrawRect and returns its left, top, width and height;
    // zeros without a table or for a cell outside the grid's edges (an error).
    std::array<float, 4> TableCell(std::int32_t Row, std::int32_t Col, std::int32_t RowSpan = 1,
                                   std::int32_t ColSpan = 1, std::int32_t Options = 1,
                                   std::int32_t BoxBorder = 15, float Ray = 0);
    // The height of rows made from now on (a value not above 0 is ignored).
    void TableRowHeight(float Value);
    void EndTable();

    // ---- Barcodes (pdf/graphics/barcodes)
    // Draws a symbol with the top-left corner of its leading quiet zone at x, Y: 0 EAN-13, 1 Code
    // 39, 2 Interleaved 2 of 5, 3 POSTNET, 4 Code 128, 5 EAN-8; with its caption in CourierNew
    // under it when ShowCode. ZoomFactor (0.8 to 2) scales every size; Height (user units, with
    // the caption's band) replaces the default bar height; AddCheck adds the optional check
    // character of Code 39 and Interleaved 2 of 5. Returns the symbol's width in user units, 0
    // when nothing is drawn (another type, or a text the symbology cannot carry). The caller's
    // font, colours, line width and current point are as before.
    float DrawBarCode(std::int32_t BarCodeType, const std::string& code, float x, float Y,
                      bool ShowCode = true, float ZoomFactor = 1, float Height = 0, bool AddCheck = false);

private:
    friend class MarlpenGraphicsAccess;  // white-box tests of the drawing
    // The sizes every symbology derives from the zoom, in user units.
    struct BarcodeFrame {
        float z = 1;  // the zoom, clamped
        float m = 0;  // the module (narrow element)
        float t = 0;  // the caption's band under the bars, 0 without caption
        float h = 0;  // the bar height
    };
    // module and defaultHeight in points; Height as DrawBarCode takes it.
    BarcodeFrame BarcodeSizes(float ZoomFactor, double module, double defaultHeight, bool ShowCode,
                              float Height) const;
    // A bar as a filled rectangle: left, top, width, height in user units.
    void BarcodeBar(float left, float top, float width, float height);
    // The caption's font: CourierNew at 10.08 points times the zoom.
    void BarcodeCaptionFont(float z);
    // Whether a symbology can carry a text: Code 128 takes the characters 32 to 126, Code 39 those
    // below 128, EAN-13 and EAN-8 at least 12 and 7 characters; every other text is drawn.
    static bool BarcodeAccepts(std::int32_t BarCodeType, std::string_view code);
    float BarcodeEan13(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor, float Height);
    float BarcodeEan8(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor, float Height);
    float BarcodeEan(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor, float Height,
                     bool thirteen);
    float BarcodeCode39(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor, float Height,
                        bool AddCheck);
    float BarcodeInterleaved2of5(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor,
                                 float Height, bool AddCheck);
    float BarcodePostnet(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor);
    float BarcodeCode128(std::string& code, float x, float Y, bool ShowCode, float& ZoomFactor, float Height);
    // FormatCoord(x) " " FormatCoord(y) appended to out: a point of a path.
    void AppendPoint(std::string& out, float x, float y) const {
        AppendCoord(out, x);
        out += ' ';
        AppendCoord(out, y);
    }
    // The line "a b c d e f cm" of a matrix; e and f are a translation in user units.
    void AddMatrix(float a, float b, float c, float d, float e = 0, float f = 0);
    // An opacity setter: nothing in PDF/A; the value clamped to 0-100; keys "f" (fill), "s"
    // (stroke) or both for the opacities its dictionary sets.
    void SelectAlpha(std::string_view method, std::array<bool, 101>& used, std::string_view part,
                     std::string_view keys, std::int16_t Value);
    // "x y w h re": a rectangle's path from its top-left corner, in user units.
    std::string RectanglePath(float x, float y, float width, float height) const {
        std::string path;
        AppendPoint(path, x, y);
        path += ' ';
        AppendPoint(path, width, height);
        path += " re";
        return path;
    }
    // One opacity or blend-mode selection: the object on the value's first use, then "gs".
    void SelectGraphicsState(std::string_view method, bool& used, std::string_view part, int value,
                             std::string_view dictionary);
    // False, with error 5 recorded for method, when name is no usable resource name for a new
    // pattern: empty after trimming, holding a byte a PDF name cannot hold as it is, or taken.
    bool PatternAliasFree(std::string_view method, const std::string& name);
    // The pattern resource entry of object n under name.
    void AddPatternResource(const std::string& name, int n) {
        m_PatternResources += "/" + m_NameTag + name + " " + std::to_string(n) + " 0 R \r";
    }

    // Box style members that Abort keeps: indentation and paddings in points, radius in the unit
    // current when a box is drawn.
    float m_BoxIndentation = 0;
    float m_BoxPaddingLeft = 0, m_BoxPaddingTop = 0, m_BoxPaddingRight = 0, m_BoxPaddingBottom = 0;
    float m_BoxRay = 0;
    // The open tables, innermost at m_TableCount; they too outlive Abort.
    std::vector<TableRecord> m_Tables;
    int m_TableCount = 0;
    // The style tags of rich text, from 1 to m_TextTagCount (entry 0 unused); they outlive Abort.
    std::vector<TextTagRecord> m_TextTags;
    int m_TextTagCount = 0;
    // The transition dictionary and display time of the pages begun from now on: a setting of the
    // caller's that outlives Abort.
    std::string m_DefaultTransition;
    float m_DefaultShowTime = 0;

    // ---- EPS/AI and WMF converters (pdf/graphics/images/eps.cpp, wmf.cpp): the drawing of such
    // a file as content operators, its top-left corner at DestX, DestY (user units), ImgWidth x
    // ImgHeight in size (0 for a size the file's box or window gives). Failures are recorded under
    // "DrawImage" with the file name.
    void DrawEpsFile(const std::string& Filename, float DestX, float DestY, float ImgWidth, float ImgHeight);
    void DrawWmfFile(const std::string& Filename, float DestX, float DestY, float ImgWidth, float ImgHeight);
    // A colour component 0 to 255 as the fraction that a colour operator takes.
    std::string ByteFraction(std::uint8_t value) const;

    // ---- PDF reader and page import (pdf/core/import.cpp)
public:
    // Reads an existing PDF file into the import cache, once per file, and makes it the current
    // file: returns its number of pages, 0 when it cannot be read. The outputs receive its
    // title, subject, author, whether it is encrypted (never, for a file that could be read: an
    // encrypted file is refused) and whether it declares PDF/A conformance; on failure they keep
    // what the caller gave. Failures are recorded in the error properties.
    int GetInfo(const std::string& Filename, std::string& PDFTitle, std::string& PDFSubject,
                std::string& PDFAuthor, bool& PDFEncrypted, bool& PDFa);
    int GetInfo(const std::string& Filename);
    // The size of page PageNumber (from 1) of a file in the current unit, cut to one decimal, and
    // its rotation in degrees: the size of the part a viewer shows, its crop box within its media
    // box, before the rotation. False, with the outputs untouched, when the file cannot be read or
    // has no such page. Page 0 gives 0, 0 and 0.
    bool GetInfoPage(const std::string& Filename, int PageNumber, float& Width, float& Height, int& Rotate);
    // Draws page PageNumber of a file as a viewer shows it (its crop box, turned by its rotation)
    // with its top-left corner at DestX, DestY, xDim wide and YDim high (current unit; both 0: its
    // size as shown; one of them 0: its proportions as shown). The first import of a page copies
    // it into the document as a form XObject with everything its resources need; every later one
    // draws that XObject again. A file that cannot be read, or a page that cannot be imported,
    // draws nothing and is recorded in the error properties.
    void ImportPage(const std::string& Filename, int PageNumber = 1, float DestX = 0, float DestY = 0,
                    float xDim = 0, float YDim = 0);

private:
    // Writes page p of the current file into the document as a form XObject. False, with the
    // reason in problem and nothing written, when it cannot be read.
    bool ImportPageObject(pdf::ImportFileRecord& file, int p, std::string& problem);
    // The cache entry of the file a name reaches, entered first when the cache does not hold it;
    // 0, with the error recorded for method (the public operation the caller called), when there
    // is none.
    int FindImportFile(const std::string& Filename, std::string_view method);
    // GetInfo's look-up for method: the file's cache entry, also made the current file
    // (m_ImportFileIndex), or 0 with the error recorded for method.
    int OpenImportFile(const std::string& Filename, std::string_view method);
    // The import file remembered under `name` (m_ImportNames), or nullptr.
    ImportName* KnownImport(const std::string& name);
    // The resource name of page p of cache entry f.
    std::string ImportedPageName(int f, int p) const;
    // ImportedPageName at `at`, in room made by the caller (ImportedPageNameRoom bytes); returns
    // the end of what it put.
    char* PutImportedPageName(char* at, int f, int p) const;
    std::size_t ImportedPageNameRoom() const { return m_NameTag.size() + 4 + 11 + 1 + 11; }
};

// The writers of the pieces of a text drawing, inline so that the drawing calls nothing for them
// in the common case.

inline char* Marlpen::PutNumber(char* at, float value) const {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (!m_NumberCache.empty()) {
        const NumberText* set = &m_NumberCache[NumberSet(bits)];
        for (const NumberText* entry = set; entry != set + 2; ++entry) {
            if (entry->precision == m_Precision && entry->bits == bits) {
                // The whole entry is copied (the room is larger), then only its length counts.
                std::memcpy(at, entry->text, sizeof entry->text);
                return at + entry->length;
            }
        }
    }
    return PutNewNumber(at, value);
}

inline char* Marlpen::PutTextObject(char* at, const TextHead& head, float x, float Y, std::string_view before,
                                    std::string_view text, std::string_view after) const {
    using pdf::Put;
    if (head.longOpening.empty()) {
        std::memcpy(at, head.opening, sizeof head.opening);
        at += head.length;
    } else {
        at = Put(at, head.longOpening);
    }
    at = PutNumber(at, x);
    at = Put(at, ' ');
    at = PutCoord(at, Y);
    at = Put(at, " Tm\r");
    at = Put(at, before);
    at = Put(at, '(');
    at = PutEscaped(at, text);
    at = Put(at, ") Tj");
    at = Put(at, after);
    return Put(at, "\rET");
}

inline char* Marlpen::PutColorOperator(char* at, const std::string& Color, const std::string& PatternColor,
                                       bool stroke) const {
    // "#" RGB (RG, rg), "@" CMYK (K, k), "%" grey (G, g): upper case strokes, lower case fills.
    const char lower = stroke ? 0 : 'a' - 'A';
    const char kind = Color[0];
    if (kind != '#' && kind != '@' && kind != '%') return PutPatternOperator(at, Color, PatternColor, stroke);
    at = pdf::Put(at, std::string_view(Color).substr(1));
    *at++ = ' ';
    if (kind == '#') {
        *at++ = static_cast<char>('R' + lower);
        *at++ = static_cast<char>('G' + lower);
    } else {
        *at++ = static_cast<char>((kind == '@' ? 'K' : 'G') + lower);
    }
    return at;
}

inline char* Marlpen::PutColorOp(char* at, const std::string& Color, const std::string& PatternColor,
                                 bool stroke) {
    if (m_ColorLocked) return at;
    bool& noColor = stroke ? m_NoLineColor : m_NoFillColor;
    if (Color.empty()) {
        noColor = true;
        return at;
    }
    *at++ = '\r';
    at = PutColorOperator(at, Color, PatternColor, stroke);
    noColor = false;
    return at;
}
