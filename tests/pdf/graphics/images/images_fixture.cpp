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
    ASSERT_EQ(r.exitCode, 0) << "Pillow made no fixtures: " << r.output;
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
        f >> i.page >> num >> i.type >> i.width >> i.height >> i.color >> i.components >> i.bits >>
            i.encoding >> interpolate >> i.object;
        if (f) list.push_back(i);
    }
    return list;
}

std::vector<std::string> PdfImagesPng(const std::string& hostPath) {
    return PdfImagesFiles(hostPath, "-png");
}

std::vector<std::string> PdfImagesFiles(const std::string& hostPath, const std::string& option) {
    const std::string prefix = hostPath + ".extracted" + option;
    const ProgramResult r = RunProgram({"pdfimages", option, hostPath, prefix});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(prefix).parent_path())) {
        const std::string name = entry.path().string();
        if (name.rfind(prefix + "-", 0) == 0) files.push_back(name);
    }
    std::sort(files.begin(), files.end());  // -000, -001, ...: the order of -list
    return files;
}

std::string PillowSame(const std::string& first, const std::string& second) {
    const ProgramResult r = RunProgram({python, "-W", "ignore", CU770_IMAGE_FIXTURES, "same", first, second});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output.substr(0, r.output.find('\n'));
}

std::string PaintedSame(const std::string& pdfHostPath, const std::string& image, int x, int y) {
    const std::string prefix = pdfHostPath + ".painted";
    const ProgramResult painted = RunProgram(
        {"pdftoppm", "-r", "288", "-f", "1", "-l", "1", "-singlefile", "-png", pdfHostPath, prefix});
    EXPECT_EQ(painted.exitCode, 0) << painted.output;
    const ProgramResult r = RunProgram({python, "-W", "ignore", CU770_IMAGE_FIXTURES, "painted",
                                        prefix + ".png", image, std::to_string(x), std::to_string(y), "4"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output.substr(0, r.output.find('\n'));
}

void PillowFromSamples(const std::string& hostPath, int width, int height, int bits,
                       const std::string& samples, const std::string& palette) {
    const std::string samplesPath = hostPath + ".samples", palettePath = hostPath + ".palette";
    {
        std::ofstream(samplesPath, std::ios::binary) << samples;
        std::ofstream(palettePath, std::ios::binary) << palette;
    }
    const ProgramResult r =
        RunProgram({python, CU770_IMAGE_FIXTURES, "samples", hostPath, std::to_string(width),
                    std::to_string(height), std::to_string(bits), samplesPath, palettePath});
    ASSERT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace pdf_test
