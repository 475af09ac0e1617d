#pragma once
// What the tests of text, fonts and the drawing state share: white-box access to those private
// procedures of the writer, a writer with an open document and page, the content lines it adds,
// read back one by one, and poppler's views of the fonts and text of the file.

#include <string>
#include <utility>
#include <vector>

#include "pdf_fixture.h"

// The private procedures and state of a Marlpen that the text, font and colour tests reach.
class MarlpenTextAccess {
public:
    explicit MarlpenTextAccess(Marlpen& pdf) : pdf_(pdf) {}
    MarlpenState& state() { return pdf_; }
    const FontRecord& font(int index) const { return pdf_.m_Fonts.at(static_cast<std::size_t>(index)); }
    const FontRecord& currentFont() const { return font(pdf_.m_FontIndex); }

    void EmitText(float x, float Y, float Width, const std::string& Text, float Indent, std::int32_t Align,
                  bool NewLine) {
        pdf_.EmitText(x, Y, Width, Text, Indent, Align, NewLine);
    }
    float MeasureText(const std::string& text, int index, float size) const {
        return pdf_.MeasureText(text, index, size);
    }
    // Adds an empty entry to the font table, as AddFont does before it fills one.
    FontRecord& AddFontEntry() {
        ++pdf_.m_FontCount;
        pdf_.GrowTable(pdf_.m_Fonts, pdf_.m_FontCount);
        return pdf_.m_Fonts[static_cast<std::size_t>(pdf_.m_FontCount)];
    }
    int WriteFontObject(const std::string& name, const std::string& file, int length1,
                        const std::string& descriptor) {
        return pdf_.WriteFontObject(name, file, length1, descriptor);
    }
    static const pdf::metrics::CodeTable& CharsetUnicodeTable(int charset) {
        return Marlpen::CharsetUnicodeTable(charset);
    }
    static std::string DifferencesText(int charset) { return Marlpen::DifferencesText(charset); }

    int ParseColor(std::string& color, std::string& pattern) const { return pdf_.ParseColor(color, pattern); }
    bool HexColorToRgb(const std::string& text, std::string& rgb) const {
        return pdf_.HexColorToRgb(text, rgb);
    }
    void FillColorOp(const std::string& color, const std::string& pattern) {
        pdf_.FillColorOp(color, pattern);
    }
    void StrokeColorOp(const std::string& color, const std::string& pattern) {
        pdf_.StrokeColorOp(color, pattern);
    }
    void PaintOperator(std::int32_t options) { pdf_.PaintOperator(options); }
    void PushState() { pdf_.PushState(); }
    void PopState() { pdf_.PopState(); }
    void SetPrecision(int p) { pdf_.SetPrecision(p); }
    std::size_t StateStackSize() const { return pdf_.m_StateStack.size(); }

private:
    Marlpen& pdf_;
};

namespace pdf_test {

// A writer whose document "c:\x.pdf" and first page are open.
class TextTest : public PdfTest {
protected:
    TextTest() : pdf(writer()), w(pdf) {
        pdf.BeginDoc("c:\\x.pdf");
        pdf.BeginPage();
    }
    // The content lines added to the open page since the last call (each line went in after a CR).
    std::vector<std::string> Lines();
    // The resource name of a font as content names it: "/", the document's tag, the name.
    std::string Font(const std::string& name) { return "/" + w.state().m_NameTag + name; }
    std::string file() const { return bytes("c:\\x.pdf"); }
    std::string path() const { return hostPath("c:\\x.pdf"); }

    Marlpen& pdf;
    MarlpenTextAccess w;

private:
    std::size_t read_ = 0;
};

// The numbers among the words of a content line, in order ("10 20.5 6 -11.33 re" gives 10, 20.5,
// 6 and -11.33).
std::vector<double> Numbers(const std::string& line);
// The lines that end with tail.
std::vector<std::string> Ending(const std::vector<std::string>& lines, const std::string& tail);

// One font as pdffonts lists it.
struct ListedFont {
    std::string name, type, encoding, embedded;
    std::string subset;  // "yes" or "no"
};
// pdffonts' table of the fonts of a file.
std::vector<ListedFont> PdfFonts(const std::string& hostPath);
// The text pdftotext extracts, in UTF-8.
std::string PdfToText(const std::string& hostPath);
// The spans of text Ghostscript finds on page 1 (its text device), in the order drawn, as their
// left and right edges in whole points.
std::vector<std::pair<double, double>> GhostscriptSpans(const std::string& hostPath);

}  // namespace pdf_test
