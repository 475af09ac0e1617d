#pragma once
// The outside judges of the prints' PDF files: poppler's pdftotext (the text of a page, the words
// of the document with their boxes) and qpdf (the content streams in their plain form, the form
// XObjects). They know nothing of the writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace giudici {

// pdftotext -f n -l n: the text of page n.
std::string testoPagina(const std::string& hostPath, int n);

// One word of pdftotext -bbox: its page (from 1), its box in points from the top-left corner of
// the page, and its text.
struct Parola {
    int pagina = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string testo;
};
std::vector<Parola> parole(const std::string& hostPath);

// Whether a word of the text stands on page `pagina` starting at x and with its baseline at y
// (centimetres from the top-left corner) in a Courier font of `corpo` points, within 0.05 points.
// The baseline of a Courier word lies 0.157 x size above the bottom of its box.
bool inPosizione(const std::vector<Parola>& p, int pagina, const std::string& testo, double x, double y,
                 double corpo);
// The words found on a page with that text, as "x/y" in centimetres (for the failure message).
std::string doveSta(const std::vector<Parola>& p, int pagina, const std::string& testo, double corpo);

// One character that mupdf finds on a page (mutool draw -F stext): its page (from 1), its box
// across (its advance) and its baseline, in points from the top-left corner of the page, the name
// and size of its font, and the character.
struct Carattere {
    int pagina = 0;
    double xMin = 0, xMax = 0, base = 0;
    std::string font;
    double corpo = 0;
    std::string c;
};
std::vector<Carattere> caratteri(const std::string& hostPath);
// Where two characters of one page whose font's name holds `font`, blanks aside, stand over each
// other: their advances share more than `tolleranza` points across, and the heights their glyphs
// take in Courier (Adobe's metrics: from 0.157 of the size below the baseline to 0.629 above it)
// more than `tolleranza` down. One line per pair, "page 3: 'x' (12.10 cm, 7.10 cm, 10 pt) over 'y'
// (12.05 cm, 7.10 cm, 10 pt)", at the start and the baseline of each.
std::vector<std::string> sovrapposizioni(const std::vector<Carattere>& cc, const std::string& font,
                                         double tolleranza = 0.01);

// The file as qpdf --qdf writes it: every content stream uncompressed, one object at a time.
std::string qdf(const std::string& hostPath);
// The strings drawn by Tj in the content of page n of qdf(), in order (page n's content stream).
std::vector<std::string> testiPagina(const std::string& hostPath, int n);
// The number of form XObjects in the file, as qpdf --json lists its objects.
int formXObject(const std::string& hostPath);
// qpdf --check: passes when qpdf exits 0 and finds no syntax or stream errors.
::testing::AssertionResult QpdfCheck(const std::string& hostPath);
// pdfinfo's page count.
int pagine(const std::string& hostPath);

}  // namespace giudici
