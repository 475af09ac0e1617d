/*
 * Runs the outside programs that make the fixtures and judge the written PDF files, and turns what
 * they print into values a test can compare. Each helper builds an argument list, hands it to
 * RunProgram, checks the exit code and parses the output. The Pillow work goes through one Python
 * script, whose first argument chooses the task. The judges read the PDF from disk, so a test must
 * call EndDoc before it uses them. Extracted and painted files are written next to the PDF, under
 * names derived from its own.
 */
#include "images_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_program.h"

namespace pdf_test {
namespace {

// The judges use the system's Python, where the Debian Pillow lives.
constexpr const char* python = "/usr/bin/python3";

}  // namespace

void ImageTest::MakeFixtures(std::initializer_list<std::string> names) {
    std::vector<std::string> argv = {python, CU770_IMAGE_FIXTURES, "make", hostPath("c:\\img")};
    argv.insert(argv.end(), names.begin(), names.end());
    const ProgramResult r = RunProgram(argv);
    // A fatal assertion leaves only this function: the calling test runs on and may fail again
    // where it misses its fixtures.
    ASSERT_EQ(r.exitCode, 0) << "Pillow made no fixtures: " << r.output;
}

::testing::AssertionResult ImageTest::RefusedAlone(const std::string& alias, const std::string& bytes,
                                                   int error) {
    Marlpen& doc = writer();
    // The counter gives each call within a test its own file.
    const std::string name = "c:\\alone" + std::to_string(++alone_) + ".pdf";
    doc.BeginDoc(name);
    doc.BeginPage();
    MarlpenAccess access(doc);
    doc.AddImage(alias, bytes);
    doc.DrawImage(alias, 0, 0);
    // The error is copied before EndDoc, so that closing the document has no part in what is
    // compared.
    const int recorded = doc.ErrNumber();
    const std::string source = doc.ErrSource(), description = doc.ErrDescription();
    // Read while the page is still open, since the page buffer is looked at for the Do operator
    // that places an image. The document is new, so the alias is image 1; object number 0 means
    // that nothing was written for it.
    const bool written = MarlpenImageAccess(doc).image(1).Object != 0 ||
                         !access.state().m_XObjectResources.empty() ||
                         access.state().m_PageBuffer.find(" Do ") != std::string::npos;
    doc.EndDoc();
    if (recorded != error || source != "Marlpen.DrawImage")
        return ::testing::AssertionFailure()
               << "recorded " << recorded << " (" << description << ") from " << source << ", not " << error;
    if (written) return ::testing::AssertionFailure() << "an image object, resource or placement written";
    if (::testing::AssertionResult checked = QpdfCheck(hostPath(name)); !checked) return checked;
    // A count of -1, which an empty answer from qpdf leaves, fails here as well.
    if (const int n = QpdfImageObjects(hostPath(name)); n != 0)
        return ::testing::AssertionFailure() << "qpdf lists " << n << " image objects";
    return ::testing::AssertionSuccess();
}

std::vector<ListedImage> PdfImagesList(const std::string& hostPath) {
    const ProgramResult r = RunProgram({"pdfimages", "-list", hostPath});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<ListedImage> list;
    std::istringstream lines(r.output);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        if (n++ < 2) continue;  // the heading and its rule
        std::istringstream f(line);
        ListedImage i;
        int num = 0;
        std::string interpolate;
        // The fields follow the columns of the listing. The image's running number and the
        // interpolate flag are read only to reach the columns behind them, and whatever follows
        // the object number is ignored.
        f >> i.page >> num >> i.type >> i.width >> i.height >> i.color >> i.components >> i.bits >>
            i.encoding >> interpolate >> i.object;
        // A row that ends early or has text where a number belongs is left out, so tests compare
        // the list's size before they index it.
        if (f) list.push_back(i);
    }
    return list;
}

std::vector<std::string> PdfImagesPng(const std::string& hostPath) {
    return PdfImagesFiles(hostPath, "-png");
}

std::vector<std::string> PdfImagesFiles(const std::string& hostPath, const std::string& option) {
    // The option is part of the prefix, so a -j and a -png extraction of one PDF do not mix: x.pdf
    // gives x.pdf.extracted-png-000.png and so on.
    const std::string prefix = hostPath + ".extracted" + option;
    const ProgramResult r = RunProgram({"pdfimages", option, hostPath, prefix});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(prefix).parent_path())) {
        const std::string name = entry.path().string();
        if (name.rfind(prefix + "-", 0) == 0) files.push_back(name);
    }
    // The directory is walked in no defined order. Sorting as text equals sorting by number as
    // long as the counter keeps its three digits.
    std::sort(files.begin(), files.end());  // -000, -001, ...: the order of -list
    return files;
}

int QpdfImageObjects(const std::string& hostPath) {
    // Counts every stream whose dictionary has the subtype /Image, so a soft mask counts as an
    // image of its own.
    const std::string count = QpdfJsonQuery(hostPath,
                                            "print(sum(1 for v in objects.values() if 'stream' in v and\n"
                                            "          v['stream']['dict'].get('/Subtype') == '/Image'))\n");
    // Empty output leaves -1, which no expected count equals.
    int n = -1;
    std::istringstream(count) >> n;
    return n;
}

std::string PillowSame(const std::string& first, const std::string& second) {
    const ProgramResult r = RunProgram({python, "-W", "ignore", CU770_IMAGE_FIXTURES, "same", first, second});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Only the first line is the verdict; without a line break the whole output is returned.
    return r.output.substr(0, r.output.find('\n'));
}

std::string PaintedSame(const std::string& pdfHostPath, const std::string& image, int x, int y) {
    const std::string prefix = pdfHostPath + ".painted";
    // At 288 dots an inch a point is 288 / 72 = 4 pixels wide, the "4" handed to the script below;
    // the two must change together. With -singlefile the output is exactly prefix.png, without a
    // page number.
    const ProgramResult painted = RunProgram(
        {"pdftoppm", "-r", "288", "-f", "1", "-l", "1", "-singlefile", "-png", pdfHostPath, prefix});
    EXPECT_EQ(painted.exitCode, 0) << painted.output;
    const ProgramResult r = RunProgram({python, "-W", "ignore", CU770_IMAGE_FIXTURES, "painted",
                                        prefix + ".png", image, std::to_string(x), std::to_string(y), "4"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output.substr(0, r.output.find('\n'));
}

double PaintedCorrelation(const std::string& pdfHostPath, const std::string& image, int x, int y, int w,
                          int h, Painter painter) {
    // Each painter has its own output name, so both can paint the same PDF in one test. pdftoppm
    // adds .png itself, while Ghostscript is given the full name.
    const std::string page = pdfHostPath + (painter == Painter::poppler ? ".poppler" : ".ghostscript");
    const ProgramResult painted =
        painter == Painter::poppler
            ? RunProgram(
                  {"pdftoppm", "-r", "144", "-f", "1", "-l", "1", "-singlefile", "-png", pdfHostPath, page})
            : RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=png16m", "-r144",
                          "-dFirstPage=1", "-dLastPage=1", "-sOutputFile=" + page + ".png", pdfHostPath});
    EXPECT_EQ(painted.exitCode, 0) << painted.output;
    // The last argument is again the pixels in a point, here 144 / 72 = 2 for both painters.
    const ProgramResult r =
        RunProgram({python, "-W", "ignore", CU770_IMAGE_FIXTURES, "correlation", page + ".png", image,
                    std::to_string(x), std::to_string(y), std::to_string(w), std::to_string(h), "2"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Lies outside the range of a correlation, -1 to 1, so empty output cannot pass for a result.
    double correlation = -2;
    std::istringstream(r.output) >> correlation;
    return correlation;
}

void PillowFromSamples(const std::string& hostPath, int width, int height, int bits,
                       const std::string& samples, const std::string& palette) {
    // Samples and palette travel in files because they may hold zero bytes, which would cut a
    // program argument short.
    const std::string samplesPath = hostPath + ".samples", palettePath = hostPath + ".palette";
    {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before the script reads them. Without a palette the second file is simply
        // empty.
        std::ofstream(samplesPath, std::ios::binary) << samples;
        std::ofstream(palettePath, std::ios::binary) << palette;
    }
    const ProgramResult r =
        RunProgram({python, CU770_IMAGE_FIXTURES, "samples", hostPath, std::to_string(width),
                    std::to_string(height), std::to_string(bits), samplesPath, palettePath});
    ASSERT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace pdf_test
