/*
 * Builds a document through a test's callback, then reads its catalog from the bytes and its named
 * destinations from pdfinfo's listing; the functions that call pdfinfo read the file on disk, so
 * finished has to run before them.
 */
#include "navigation_fixture.h"

#include <sstream>

namespace pdf_test {

std::string NavigationTest::finished(const std::function<void(Marlpen&)>& build, int error) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\x.pdf");
    build(pdf);
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), error) << pdf.ErrDescription();
    EXPECT_TRUE(QpdfCheck(path()));
    return bytes("c:\\x.pdf");
}

std::string NavigationTest::catalog(const std::string& file) const {
    return ObjectText(file, ReferenceAfter(TrailerText(file), "/Root"));
}

std::vector<std::string> NavigationTest::dests() const {
    const ProgramResult r = RunProgram({"pdfinfo", "-dests", path()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> lines;
    std::istringstream in(r.output);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        // The page, the view in brackets, the name in quotes.
        std::istringstream words(line);
        std::string page;
        words >> page;
        const std::size_t quote = line.find('"');
        if (quote != std::string::npos)
            lines.push_back(page + " " + line.substr(quote + 1, line.rfind('"') - quote - 1));
    }
    return lines;
}

std::string NavigationTest::pageOf(const std::string& name) const {
    // The suffix match lets a caller leave out the document's own prefix. The first line that fits
    // wins, so a name that is also the tail of an earlier one gets that one's page.
    for (const std::string& line : dests())
        if (line.ends_with(name)) return line.substr(0, line.find(' '));
    return "none";
}

}  // namespace pdf_test
