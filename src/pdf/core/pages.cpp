// Pages and content buffers. Drawing operations never write to the file: they hand content lines
// to AddContentLine, which appends them to whatever is being recorded. EndPage writes the page's
// content stream and keeps its page dictionary; EndDoc writes the page objects in page order, so
// that pages can be inserted before others and swapped by changing only the page order.

#include <algorithm>

#include "pdf/core/Marlpen.h"

namespace {
constexpr char CR = '\r';
}

void Marlpen::AddContentLine(std::string_view line) {
    std::string* buffer = ContentBuffer();
    if (buffer == nullptr) return;  // nothing is being recorded: the line has nowhere to go
    buffer->push_back(CR);
    buffer->append(line);
}

int Marlpen::BeginPage() {
    int position = 0;
    return BeginPage(position);
}

int Marlpen::BeginPage(int& PageNumber) {
    if (!DocumentOpen("BeginPage")) return 0;
    if (m_PageOpen) EndPage();  // an open overlay is ended as an overlay

    ++m_PageCount;
    // A position before the first or past the one after the last page appends the page: positions
    // without a page would leave a hole that no page tree can hold.
    if (PageNumber < 1 || PageNumber > m_PageCount) PageNumber = m_PageCount;
    GrowTable(m_Pages, m_PageCount);
    GrowTable(m_PageOrder, m_PageCount);
    if (PageNumber < m_PageCount) {
        // Insertion: the pages from this position on move one place on.
        std::copy_backward(m_PageOrder.begin() + PageNumber, m_PageOrder.begin() + m_PageCount,
                           m_PageOrder.begin() + m_PageCount + 1);
        m_PageOrder[static_cast<std::size_t>(PageNumber)] = 0;
    }

    m_CurrentPage = PageNumber;
    m_PageAnnots.clear();
    m_JsPageOpen.clear();
    m_JsPageClose.clear();
    m_PageBuffer.clear();
    m_PageFieldCount = 0;
    m_PageOpen = true;
    WritePageState();
    if (m_TemplateCount > 0) DrawOnPageTemplates(false);

    // Each page starts with the document's view and a fresh text state; colours and line width
    // (written at the start of its content), font and the unit carry over from the page before.
    m_PageRotation = m_DefaultRotation;
    m_PageTransition = m_DefaultTransition;
    m_PageShowTime = m_DefaultShowTime;
    ResetTextState();
    return m_CurrentPage;
}

void Marlpen::ResetTextState() {
    m_CharSpacing = 0;
    m_WordSpacing = 0;
    m_HorizontalScaling = 100;
    m_CurrentX = 0;
    m_CurrentY = 0;
    m_LineSpacing = 1;
}

const MarlpenState::PageFrame& Marlpen::CurrentPageFrame() {
    PageFrame& frame = m_PageFrame;
    if (frame.precision == m_Precision && frame.width == m_PageWidth && frame.height == m_PageHeight &&
        frame.left == m_MarginLeft && frame.right == m_MarginRight && frame.top == m_MarginTop &&
        frame.bottom == m_MarginBottom && frame.clip == m_ClipPage)
        return frame;
    frame.precision = m_Precision;
    frame.width = m_PageWidth;
    frame.height = m_PageHeight;
    frame.left = m_MarginLeft;
    frame.right = m_MarginRight;
    frame.top = m_MarginTop;
    frame.bottom = m_MarginBottom;
    frame.clip = m_ClipPage;

    // Flip the y axis so that content runs from the top-left corner of the margin box downwards,
    // and clip it to the margin box when asked.
    std::string opening = "1 0 0 -1 ";
    AppendNumber(opening, m_MarginLeft);
    opening += ' ';
    AppendNumber(opening, m_PageHeight - m_MarginTop);
    opening += " cm ";
    opening += CR;
    if (m_ClipPage) {
        opening += "0 0 ";
        AppendNumber(opening, m_PageWidth - m_MarginRight - m_MarginLeft);
        opening += ' ';
        AppendNumber(opening, m_PageHeight - m_MarginBottom - m_MarginTop);
        opening += " re W n";
        opening += CR;
    }
    frame.opening = std::move(opening);

    // The three boxes are the page: "[0 0 width height]".
    std::string box = "[0 0 ";
    AppendNumber(box, m_PageWidth);
    box += ' ';
    AppendNumber(box, m_PageHeight);
    box += ']';
    box += CR;
    frame.boxes = "/MediaBox " + box + "/CropBox " + box + "/BleedBox " + box + "/Resources 2 0 R";
    frame.attributes =
        std::make_shared<const std::string>(std::string("/Parent 1 0 R ") + CR + frame.boxes + ">>");
    return frame;
}

void Marlpen::EndPage() {
    if (!DocumentOpen("EndPage")) return;
    if (!m_PageOpen) return;
    if (m_InOverlay) {
        EndOnPage();  // an overlay open on an ended page is ended as an overlay, never as a page
        return;
    }
    CloseSpaces(SpaceStream::page);  // before the templates over the page, drawn in its own space
    if (m_TemplateCount > 0) DrawOnPageTemplates(true);
    m_PageOpen = false;

    // A print's pages are mostly of one size and margins: their opening and their dictionary are
    // made once.
    const PageFrame& frame = CurrentPageFrame();

    const int openScript = m_JsPageOpen.empty() ? 0 : WriteJavaScript(m_JsPageOpen);
    const int closeScript = m_JsPageClose.empty() ? 0 : WriteJavaScript(m_JsPageClose);
    if (m_PageFieldCount > 0) WriteFields();

    // The content object takes the number after next; the one between is the page object's, which
    // EndDoc writes.
    const int contentObject = StartObject(m_ObjectCount + 2);
    PageRecord& page = m_Pages[static_cast<std::size_t>(m_PageCount)];
    page.PageObject = contentObject - 1;
    m_PageOrder[static_cast<std::size_t>(m_CurrentPage)] = m_PageCount;
    {
        char line[objectLineRoom + 3];
        char* end = pdf::Put(PutObjectLine(line, contentObject), "<<\n");
        m_File.write(std::string_view(line, static_cast<std::size_t>(end - line)));
    }
    WriteStream(frame.opening, m_PageBuffer);
    m_PageBuffer.clear();
    CloseObj();

    if ((m_PageRotation >= 1 && m_PageRotation <= 3) || !m_PageTransition.empty() || openScript != 0 ||
        closeScript != 0) {
        std::string attributes = "/Parent 1 0 R ";
        attributes += CR;
        switch (m_PageRotation) {
            case 1:
                attributes += "/Rotate 270";
                attributes += CR;
                break;
            case 2:
                attributes += "/Rotate 180";
                attributes += CR;
                break;
            case 3:
                attributes += "/Rotate 90";
                attributes += CR;
                break;
            default:
                break;
        }
        attributes += frame.boxes;
        if (!m_PageTransition.empty()) {
            attributes += CR;
            attributes += "/Dur ";
            AppendNumber(attributes, m_PageShowTime);
            attributes += " /Trans " + m_PageTransition;
        }
        if (openScript != 0 || closeScript != 0) {
            attributes += "\n/AA <<";
            if (openScript != 0)
                attributes +=
                    " /O << /Type /Action /S /JavaScript /JS " + std::to_string(openScript) + " 0 R >>" + CR;
            if (closeScript != 0)
                attributes +=
                    " /C << /Type /Action /S /JavaScript /JS " + std::to_string(closeScript) + " 0 R >>" + CR;
            attributes += ">> ";
        }
        attributes += ">>";
        page.Attributes = std::make_shared<const std::string>(std::move(attributes));
    } else {
        page.Attributes = frame.attributes;
    }

    page.Annots = m_PageAnnots;
    page.HasPlaceholders = m_PageAnnots.find("##") != std::string::npos;
    CheckOutput("EndPage");
}

void Marlpen::SwapPages(int FirstPage, int SecondPage) {
    if (FirstPage < 1 || FirstPage > m_PageCount || SecondPage < 1 || SecondPage > m_PageCount) return;
    if (FirstPage == SecondPage) return;
    std::swap(m_PageOrder[static_cast<std::size_t>(FirstPage)],
              m_PageOrder[static_cast<std::size_t>(SecondPage)]);
    // Outline entries and named destinations follow their pages.
    const auto follow = [FirstPage, SecondPage](std::int32_t& page) {
        if (page == FirstPage)
            page = SecondPage;
        else if (page == SecondPage)
            page = FirstPage;
    };
    // The root stands for the whole document and stays on the first page.
    for (int i = 2; i <= m_BookmarkCount; ++i) follow(m_Bookmarks[static_cast<std::size_t>(i)].Page);
    for (int i = 1; i <= m_DestCount; ++i) follow(m_Dests[static_cast<std::size_t>(i)].Page);
    // The open page moves with its position, so that ending it fills the place it now has.
    if (m_PageOpen) follow(m_CurrentPage);
}
