#pragma once
// What the drawing tests share: white-box access to the drawing members, a writer with an open
// document and page under a name tag the test chose, the content added since the last look (as
// bytes, carriage returns included, and as lines), and the page as pdftoppm paints it.

#include <array>
#include <string>
#include <vector>

#include "pdf_fixture.h"

class MarlpenGraphicsAccess {
public:
    explicit MarlpenGraphicsAccess(Marlpen& pdf) : pdf_(pdf) {}
    MarlpenState& state() { return pdf_; }
    float boxIndentation() const { return pdf_.m_BoxIndentation; }
    std::array<float, 4> boxPaddings() const {
        return {pdf_.m_BoxPaddingLeft, pdf_.m_BoxPaddingTop, pdf_.m_BoxPaddingRight, pdf_.m_BoxPaddingBottom};
    }
    float boxRay() const { return pdf_.m_BoxRay; }
    int tableCount() const { return pdf_.m_TableCount; }
    const TableRecord& table(int d) const { return pdf_.m_Tables.at(static_cast<std::size_t>(d)); }
    void PushState() { pdf_.PushState(); }

private:
    Marlpen& pdf_;
};

namespace pdf_test {

// A writer whose document "c:\g.pdf" and first page are open; resource names begin with "/T+".
class GraphicsTest : public PdfTest {
protected:
    GraphicsTest() : pdf(writer()), w(pdf) {
        pdf.BeginDoc("c:\\g.pdf");
        w.state().m_NameTag = "T+";
        pdf.BeginPage();
    }
    // Every document a test leaves is finished and judged.
    void TearDown() override;
    // The bytes added to the open page since the last call to Content or Lines.
    std::string Content();
    // The same, cut at every CR (the CR in front of each line is not part of it).
    std::vector<std::string> Lines();
    std::string file() const { return bytes("c:\\g.pdf"); }
    std::string path() const { return hostPath("c:\\g.pdf"); }

    Marlpen& pdf;
    MarlpenGraphicsAccess w;

private:
    std::size_t read_ = 0;
};

// A page as a reader paints it at 72 dots per inch: one pixel a point, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    std::array<int, 3> at(int x, int y) const;
};
// Page `page` of the file as the reader paints it, at `dpi` dots per inch. Fails the test when the
// reader cannot paint it, or when Ghostscript has anything to say about it (an error it drew past,
// a warning).
Picture Paint(const std::string& hostPath, Reader reader = Reader::poppler, int page = 1, int dpi = 72);

// The pixel is within `tolerance` of the colour on every channel.
::testing::AssertionResult Near(const std::array<int, 3>& pixel, const std::array<int, 3>& color,
                                int tolerance = 3);

}  // namespace pdf_test
