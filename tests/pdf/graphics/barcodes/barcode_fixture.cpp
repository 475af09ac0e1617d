/*
 * Checks a barcode from two sides. FilledBars parses the rectangles out of the content lines and
 * Modules sets them on a grid, giving a string that tests compare with the symbol expected;
 * ZbarRead paints the finished file to a PNG beside it and has that decoded. Problems are reported
 * through EXPECT, so a function goes on and returns what it has, and the caller must still check
 * the result.
 */
#include "barcode_fixture.h"

#include <cmath>
#include <sstream>

#include "run_program.h"

namespace pdf_test {

std::vector<Bar> FilledBars(const std::vector<std::string>& lines) {
    std::vector<Bar> bars;
    for (const std::string& line : lines) {
        const std::string suffix = " re f*";
        // The length comes first: for a shorter line the subtraction below would wrap around.
        if (line.size() < suffix.size() ||
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::istringstream in(line);
        Bar b;
        in >> b.x >> b.y >> b.width >> b.height;
        EXPECT_TRUE(in) << line;
        bars.push_back(b);
    }
    return bars;
}

std::string Modules(const std::vector<Bar>& bars, double start, double module) {
    std::string modules;
    for (const Bar& b : bars) {
        const double at = (b.x - start) / module;
        // With start 107.2 and module 0.72, a bar at 109.36 gives 2.16 / 0.72 = 3, the fourth
        // character.
        const long index = std::lround(at);
        // The cursor is a running 32-bit sum: far along a long symbol it drifts by a little.
        EXPECT_NEAR(at, static_cast<double>(index), 0.25) << "a bar off the module grid at " << b.x;
        EXPECT_NEAR(b.width, module, 0.001);
        // A negative index would turn into a huge one when cast to size_t.
        if (index < 0) continue;
        if (modules.size() <= static_cast<std::size_t>(index))
            modules.resize(static_cast<std::size_t>(index) + 1, '0');
        modules[static_cast<std::size_t>(index)] = '1';
    }
    return modules;
}

std::vector<std::string> ZbarRead(const std::string& hostPath, Reader reader) {
    const std::string picture = hostPath + ".scan." + ReaderName(reader) + ".png";
    ProgramResult painted;
    if (reader == Reader::poppler) {
        // With -singlefile pdftoppm adds ".png" itself, so the four characters are taken off the
        // name.
        painted = RunProgram({"pdftoppm", "-r", "300", "-aa", "no", "-aaVector", "no", "-png", "-f", "1",
                              "-l", "1", "-singlefile", hostPath, picture.substr(0, picture.size() - 4)});
    } else if (reader == Reader::ghostscript) {
        painted = RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=png16m", "-r300",
                              "-dTextAlphaBits=1", "-dGraphicsAlphaBits=1", "-dFirstPage=1", "-dLastPage=1",
                              "-sOutputFile=" + picture, hostPath});
        EXPECT_EQ(painted.output, "") << "Ghostscript's messages about " << hostPath;
    } else {
        // mutool chats on standard error of what its build lacks (colour management).
        painted =
            RunProgram({"mutool", "draw", "-q", "-r", "300", "-A", "0", "-o", picture, hostPath, "1"}, false);
    }
    EXPECT_EQ(painted.exitCode, 0) << painted.output;
    const ProgramResult read = RunProgram({"zbarimg", "--raw", "-q", picture}, false);
    EXPECT_EQ(read.exitCode, 0) << ReaderName(reader) << ": zbarimg found no symbol: " << read.output;
    std::vector<std::string> symbols;
    std::istringstream in(read.output);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) symbols.push_back(line);
    return symbols;
}

}  // namespace pdf_test
