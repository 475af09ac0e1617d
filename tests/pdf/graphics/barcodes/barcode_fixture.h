#pragma once
// What the barcode tests share: the bars a symbol wrote, read back from the content, and a symbol
// drawn alone on a page, painted by pdftoppm and read by zbarimg.

#include <string>
#include <vector>

#include "graphics_fixture.h"

namespace pdf_test {

// One "x y w h re f*" line, in points.
struct Bar {
    double x = 0, y = 0, width = 0, height = 0;
};
// The filled rectangles among the lines, in their order.
std::vector<Bar> FilledBars(const std::vector<std::string>& lines);

// The dark modules of bars one module wide from `start` on, as "1" and "0" up to the last one.
std::string Modules(const std::vector<Bar>& bars, double start, double module);

// What zbarimg reads in the first page of the file, painted by the reader at 300 dots per inch
// without smoothing: one line per symbol found.
std::vector<std::string> ZbarRead(const std::string& hostPath, Reader reader = Reader::poppler);

}  // namespace pdf_test
