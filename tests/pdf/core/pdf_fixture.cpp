/*
 * Examines a finished PDF in two ways. The byte-level functions follow startxref to the
 * cross-reference table and use its offsets to cut out single objects, from which numbers and
 * references are then picked by key. The others run qpdf, pdfinfo, python3 or a renderer through
 * RunProgram and turn the output into values a test can compare. Rendered pages all become a
 * GreyPicture, whichever renderer made them, and the ink measurements work on that. Many faults
 * are recorded as GoogleTest failures while the function still returns, so callers get an empty or
 * partial result and carry on.
 */
#include "pdf_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

namespace pdf_test {

// Stops at the first fault and returns what was read so far along with a test failure, so offsets
// can be shorter than the table claims to be.
Xref ReadXref(const std::string& file) {
    Xref x;
    const std::size_t at = file.rfind("startxref\n");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no startxref";
        return x;
    }
    // 10 is the length of "startxref" and its newline.
    x.start = std::atoll(file.c_str() + at + 10);
    // The range is tested before the compare, because compare throws when its position lies beyond
    // the end of the string.
    if (x.start < 0 || static_cast<std::size_t>(x.start) >= file.size() ||
        file.compare(x.start, 5, "xref\n") != 0) {
        ADD_FAILURE() << "startxref " << x.start << " does not point at an xref line";
        return x;
    }
    std::size_t pos = static_cast<std::size_t>(x.start) + 5;
    const std::size_t lineEnd = file.find('\n', pos);
    const std::string subsection = file.substr(pos, lineEnd - pos);
    int first = -1, count = -1;
    // Only a table that starts at object 0 is accepted, which makes an index into offsets the
    // object number itself.
    if (std::sscanf(subsection.c_str(), "%d %d", &first, &count) != 2 || first != 0) {
        ADD_FAILURE() << "bad subsection header " << subsection;
        return x;
    }
    pos = lineEnd + 1;
    // An entry is ten digits, a blank, five digits, a blank, a letter and \r\n: 10 + 1 + 5 + 1 + 1
    // + 2 = 20 bytes. At the end of the file substr gives a shorter piece, which the size tests
    // below turn into a failure.
    for (int i = 0; i < count; ++i, pos += 20) {
        const std::string e = file.substr(pos, 20);
        x.entries.push_back(e);
        const bool used = e.size() == 20 && e.substr(10, 8) == " 00000 n";
        const bool free = e.size() == 20 && e.substr(10, 8) == " 65535 f";
        if (!(used || free) || e.substr(18) != "\r\n") {
            ADD_FAILURE() << "entry " << i << " is not a 20-byte entry: " << e;
            return x;
        }
        // A free entry is stored as -1 instead of being skipped, so that later objects keep their
        // index; ObjectText refuses such a number.
        x.offsets.push_back(used ? std::atoll(e.substr(0, 10).c_str()) : -1);
    }
    if (file.compare(pos, 8, "trailer\n") != 0) ADD_FAILURE() << "no trailer after the table";
    return x;
}

std::string ObjectText(const std::string& file, int n) {
    const Xref x = ReadXref(file);
    // A negative n is expected here: ReferenceAfter returns -1 for a missing key, and that becomes
    // a plain test failure instead of a bad index.
    if (n < 0 || n >= static_cast<int>(x.offsets.size()) || x.offsets[static_cast<std::size_t>(n)] < 0) {
        ADD_FAILURE() << "object " << n << " is not in the table";
        return {};
    }
    const std::size_t at = static_cast<std::size_t>(x.offsets[static_cast<std::size_t>(n)]);
    const std::size_t end = file.find("endobj\n", at);
    if (end == std::string::npos) return file.substr(at);
    // The 7 characters added are "endobj" and its newline, so the returned text includes the
    // closing line.
    return file.substr(at, end + 7 - at);
}

std::string TrailerText(const std::string& file) {
    const std::size_t at = file.rfind("trailer\n");
    const std::size_t end = file.rfind("startxref\n");
    // Returns an empty text without a test failure; a key looked up in it then gives -1.
    if (at == std::string::npos || end == std::string::npos || end < at) return {};
    return file.substr(at, end - at);
}

long NumberAfter(const std::string& text, const std::string& key) {
    // The blank is part of the search, so "/Count" does not stop at a longer key such as
    // "/Counter". The first match counts, and text that is no number after it reads as 0.
    const std::size_t at = text.find(key + " ");
    if (at == std::string::npos) return -1;
    return std::atol(text.c_str() + at + key.size() + 1);
}

int ReferenceAfter(const std::string& text, const std::string& key) {
    // The key goes into the pattern unescaped, so characters special to a regular expression keep
    // that meaning. With "/Root", the text "/Root 3 0 R" gives 3; only generation 0 matches.
    const std::regex ref(key + " (\\d+) 0 R");
    std::smatch m;
    if (!std::regex_search(text, m, ref)) return -1;
    return std::atoi(m[1].str().c_str());
}

::testing::AssertionResult QpdfCheck(const std::string& hostPath) {
    const ProgramResult r = RunProgram({"qpdf", "--check", hostPath});
    if (r.exitCode == 0 && r.output.find("No syntax or stream encoding errors found") != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "qpdf --check exit " << r.exitCode << ":\n" << r.output;
}

std::map<std::string, std::string> PdfInfo(const std::string& hostPath,
                                           const std::vector<std::string>& options) {
    std::vector<std::string> argv = {"pdfinfo"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(hostPath);
    const ProgramResult r = RunProgram(argv);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::map<std::string, std::string> info;
    std::size_t pos = 0;
    while (pos < r.output.size()) {
        std::size_t end = r.output.find('\n', pos);
        if (end == std::string::npos) end = r.output.size();
        const std::string line = r.output.substr(pos, end - pos);
        pos = end + 1;
        // Splits at the first colon, so a value that holds colons itself, such as a time, stays
        // whole. Lines without a colon are skipped, and a repeated key keeps its last value.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::size_t value = line.find_first_not_of(' ', colon + 1);
        info[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    return info;
}

std::vector<std::string> QpdfPageObjects(const std::string& hostPath) {
    const ProgramResult r = RunProgram({"qpdf", "--json", "--json-key=pages", hostPath});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> pages;
    // The JSON is searched as text, not parsed, so the result follows the order of qpdf's output,
    // which lists the pages by position.
    const std::regex object("\"object\": \"(\\d+ 0 R)\"");
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), object);
         it != std::sregex_iterator(); ++it)
        pages.push_back((*it)[1].str());
    return pages;
}

std::string QpdfStreamData(const std::string& hostPath, int n) {
    // Raw data is the stream as stored in the file, with its filters still applied;
    // QpdfFilteredStreamData is the one that decodes.
    const ProgramResult r =
        RunProgram({"qpdf", "--show-object=" + std::to_string(n), "--raw-stream-data", hostPath});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

std::string QpdfFilteredStreamData(const std::string& hostPath, int n) {
    const ProgramResult r = RunProgram({"qpdf", "--show-object=" + std::to_string(n),
                                        "--filtered-stream-data", "--decode-level=specialized", hostPath});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

bool MupdfPresent() {
    return RunProgram({"mutool", "-v"}, false).exitCode == 0;
}

std::vector<Reader> Readers() {
    // Poppler and Ghostscript are taken as installed; MuPDF joins only where mutool runs, so a
    // loop over this list works without it.
    std::vector<Reader> r = {Reader::poppler, Reader::ghostscript};
    if (MupdfPresent()) r.push_back(Reader::mupdf);
    return r;
}

GreyPicture PaintGrey(const std::string& hostPath, int p, Reader reader, int dpi) {
    const std::string page = std::to_string(p), r = std::to_string(dpi);
    std::string picture;
    if (reader == Reader::poppler) {
        // With no output name pdftoppm writes the picture to standard output, so it is taken from
        // there; the other two renderers write a file beside the PDF that is read back.
        const ProgramResult run =
            RunProgram({"pdftoppm", "-gray", "-r", r, "-f", page, "-l", page, hostPath}, false);
        EXPECT_EQ(run.exitCode, 0);
        picture = run.output;
    } else if (reader == Reader::mupdf) {
        const std::string out = hostPath + ".mupdf.pgm";
        // mutool chats on standard error of what its build lacks (colour management).
        const ProgramResult run =
            RunProgram({"mutool", "draw", "-q", "-r", r, "-c", "gray", "-o", out, hostPath, page}, false);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(out, std::ios::binary);
        picture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        const std::string out = hostPath + ".ghostscript.pgm";
        const ProgramResult run =
            RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pgmraw", "-r" + r,
                        "-dFirstPage=" + page, "-dLastPage=" + page, "-sOutputFile=" + out, hostPath});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Ghostscript can report trouble in a PDF and still exit with 0, so any message at all
        // counts as a failure.
        EXPECT_EQ(run.output, "") << "Ghostscript's messages about " << hostPath;
        std::ifstream in(out, std::ios::binary);
        // If a comment line follows, the erase removes it from character 3 through its newline:
        // with the newline at 30 that is 30 - 2 = 28 characters.
        picture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Ghostscript puts a comment line after "P5": the header without it.
        if (picture.starts_with("P5\n#")) picture.erase(3, picture.find('\n', 3) - 2);
    }
    GreyPicture g;
    int max = 0, used = 0;
    // %n stores how many characters were read and is not counted in the result, so 3 means a
    // complete header.
    if (std::sscanf(picture.c_str(), "P5 %d %d %d%n", &g.width, &g.height, &max, &used) != 3) {
        ADD_FAILURE() << ReaderName(reader) << " gave no picture";
        g.width = g.height = 0;
        return g;
    }
    // One whitespace character separates the header from the pixels. For "P5 596 842 255" used is
    // 14, and the pixels start at 15.
    g.pixels = picture.substr(static_cast<std::size_t>(used) + 1);
    if (g.pixels.size() < static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height)) {
        ADD_FAILURE() << ReaderName(reader) << " gave a short picture";
        g.width = g.height = 0;
    }
    return g;
}

int GreyPicture::at(int x, int y) const {
    // Points off the page read as white, so a caller need not clip its coordinates.
    if (x < 0 || y < 0 || x >= width || y >= height) return 255;
    // The cast keeps bright pixels positive where char is signed; without it 255 would come back
    // as -1.
    return static_cast<unsigned char>(
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
}

int Darkest(const std::string& hostPath, int p, int left, int top, int width, int height, Reader reader) {
    // At 72 dpi one pixel is one point, so the box is given in points from the top left corner of
    // the page.
    const GreyPicture g = PaintGrey(hostPath, p, reader, 72);
    // -1 means there was no picture, as opposed to 255, which is also the answer for a box wholly
    // off the page.
    if (g.width == 0) return -1;
    int darkest = 255;
    for (int y = std::max(top, 0); y < top + height && y < g.height; ++y)
        for (int x = std::max(left, 0); x < left + width && x < g.width; ++x)
            darkest = std::min(darkest, g.at(x, y));
    return darkest;
}

Ink InkBox(const GreyPicture& g, int left, int top, int width, int height, int threshold) {
    Ink ink;
    for (int y = std::max(top, 0); y < top + height && y < g.height; ++y)
        for (int x = std::max(left, 0); x < left + width && x < g.width; ++x) {
            // A pixel exactly at the threshold is not ink.
            if (g.at(x, y) >= threshold) continue;
            // A right edge before the left one marks a box that is still empty. The first dark
            // pixel becomes the box and later ones widen it, edges included: (10, 5) and (14, 7)
            // give 10, 5, 14, 7, which is five pixels wide.
            if (ink.right < ink.left) {
                ink = {x, y, x, y};
            } else {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    return ink;
}

std::string QpdfJsonQuery(const std::string& hostPath, const std::string& program,
                          const std::vector<std::string>& args) {
    // Runs ahead of each query and gives it doc, objects, obj, text, root and args. If qpdf prints
    // no JSON, json.loads raises an exception, and python3's exit code then fails the test.
    static const std::string prelude =
        "import json, subprocess, sys\n"
        "doc = json.loads(subprocess.run(['qpdf', '--json', '--json-stream-data=none', sys.argv[1]],\n"
        "                                capture_output=True).stdout.decode('utf-8', 'replace'))\n"
        "objects = doc['qpdf'][1]\n"
        "def obj(ref):\n"
        "    v = objects['obj:' + ref]\n"
        "    return v['value'] if 'value' in v else v['stream']['dict']\n"
        "def text(s):\n"
        "    if s.startswith('u:'): return s[2:]\n"
        "    if s.startswith('b:'): return bytes.fromhex(s[2:]).decode('latin-1')\n"
        "    return s\n"
        "root = obj(objects['trailer']['value']['/Root'])\n"
        "args = sys.argv[2:]\n";
    // Under -c the first entry of sys.argv is "-c" itself, so the path is at index 1 and the
    // caller's arguments start at 2.
    std::vector<std::string> argv = {"python3", "-c", prelude + program, hostPath};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProgramResult r = RunProgram(argv);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

}  // namespace pdf_test
