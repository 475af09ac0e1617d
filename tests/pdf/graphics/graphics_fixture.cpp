/*
 * Tracks what a test has added to the open page and turns finished files into pixels. Content
 * hands out the bytes appended since the previous look and Lines cuts them up, so both move the
 * same offset and a test sees a piece of output once. TearDown ends the document and has qpdf
 * check the file. Paint runs an outside renderer, reads the pixmap it leaves beside the PDF and
 * returns a Picture, whose pixels Near compares with a colour.
 */
#include "graphics_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "run_program.h"

namespace pdf_test {

void GraphicsTest::TearDown() {
    // Copied before EndDoc, so the check does not depend on what ending the document leaves in the
    // state.
    const std::string name = w.state().m_FileName;
    pdf.EndDoc();  // an error here only says that the test ended it itself
    if (!name.empty()) {
        EXPECT_TRUE(QpdfCheck(hostPath(name))) << name;
    }
}

std::string GraphicsTest::Content() {
    const std::string& buffer = w.state().m_PageBuffer;
    // Without the reset, substr would throw for an offset past the end of the shorter buffer. With
    // 120 bytes read and a buffer of 30, all 30 are returned.
    if (buffer.size() < read_) read_ = 0;  // a new page began
    std::string added = buffer.substr(read_);
    read_ = buffer.size();
    return added;
}

std::vector<std::string> GraphicsTest::Lines() {
    const std::string added = Content();
    std::vector<std::string> lines;
    if (added.empty()) return lines;
    EXPECT_EQ(added[0], '\r') << "content that does not begin with CR";
    std::size_t at = 1;
    for (;;) {
        const std::size_t next = added.find('\r', at);
        // For "\rq\rQ" the cuts give "q" and "Q"; a CR at the very end would give an empty last
        // line.
        lines.push_back(added.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return lines;
}

std::array<int, 3> Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " outside the picture";
        return {-1, -1, -1};
    }
    const std::size_t i =
        3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

Picture Paint(const std::string& hostPath, Reader reader, int page, int dpi) {
    const std::string p = std::to_string(page), r = std::to_string(dpi);
    // Page, resolution and reader are part of the name, so different paintings of one file do not
    // overwrite each other.
    const std::string prefix = hostPath + "." + p + "." + r +
                               (reader == Reader::poppler       ? ".painted"
                                : reader == Reader::ghostscript ? ".ghostscript"
                                                                : ".mupdf");
    if (reader == Reader::poppler) {
        // With -singlefile pdftoppm adds just ".ppm" to the prefix and no page number, which is
        // the name opened below.
        const ProgramResult run =
            RunProgram({"pdftoppm", "-r", r, "-f", p, "-l", p, "-singlefile", hostPath, prefix});
        EXPECT_EQ(run.exitCode, 0) << run.output;
    } else if (reader == Reader::mupdf) {
        // mutool chats on standard error of what its build lacks (colour management).
        const ProgramResult run = RunProgram(
            {"mutool", "draw", "-q", "-r", r, "-c", "rgb", "-o", prefix + ".ppm", hostPath, p}, false);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    } else {
        const ProgramResult run =
            RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=ppmraw", "-r" + r,
                        "-dFirstPage=" + p, "-dLastPage=" + p, "-sOutputFile=" + prefix + ".ppm", hostPath});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, "") << "Ghostscript's messages about " << hostPath;
    }
    Picture picture;
    std::ifstream in(prefix + ".ppm", std::ios::binary);
    EXPECT_TRUE(in) << ReaderName(reader) << " wrote no picture";
    if (!in) return picture;
    // The binary portable pixmap: "P6", width, height, the largest value, one blank, the bytes;
    // a "#" before a value opens a comment up to the end of its line (Ghostscript writes one).
    const auto value = [&in](auto& v) {
        while (in >> std::ws && in.peek() == '#')
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        in >> v;
    };
    std::string magic;
    int maxValue = 0;
    value(magic);
    value(picture.width);
    value(picture.height);
    value(maxValue);
    // Exactly one blank is taken: the first pixel byte may itself have the value of a blank, and
    // skipping white space would lose it.
    in.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maxValue, 255);
    picture.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    EXPECT_EQ(picture.rgb.size(),
              3u * static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    // On a wrong byte count the size becomes zero, so at() reports a failure instead of indexing
    // past the bytes.
    if (picture.rgb.size() !=
        3u * static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        picture.width = picture.height = 0;
    return picture;
}

::testing::AssertionResult Near(const std::array<int, 3>& pixel, const std::array<int, 3>& color,
                                int tolerance) {
    // A difference equal to the tolerance still passes: with 3, a channel of 252 matches 255 and
    // 251 does not.
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(pixel[i] - color[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << pixel[0] << ", " << pixel[1] << ", " << pixel[2] << ") is not ("
                   << color[0] << ", " << color[1] << ", " << color[2] << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pdf_test
