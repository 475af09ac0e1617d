#pragma once
// What the tests of outlines, links and form fields share: a document built by the test and
// finished, its catalog, and the named destinations as pdfinfo lists them.

#include <functional>
#include <string>
#include <vector>

#include "pdf_fixture.h"

namespace pdf_test {

class NavigationTest : public PdfTest {
protected:
    // A finished document after `build`, which begins its own pages and leaves no error (or the
    // error numbered `error`); checked by qpdf.
    std::string finished(const std::function<void(Marlpen&)>& build, int error = 0);
    std::string path() const { return hostPath("c:\\x.pdf"); }
    std::string catalog(const std::string& file) const;
    // pdfinfo's named destinations: "page name" lines.
    std::vector<std::string> dests() const;
    // The page pdfinfo gives the destination whose name ends with `name`, "none" without one.
    std::string pageOf(const std::string& name) const;
};

}  // namespace pdf_test
