// The EPS and AI converter: line art of an encapsulated PostScript or Illustrator file copied into
// the content as PDF path operators. PostScript is not interpreted: the file is read as text twice.
// The first pass takes the placement from the "%%BoundingBox:" comment and finds the markers
// around the drawing (the end of the setup or prolog, the page trailer or "showpage"); the second
// copies the lines between them whose last operator means the same in a PDF content stream,
// translating a few Illustrator operators on the way. Nothing but content lines is written, and
// nothing at all for a file without a box, whose lines have no place on the page.

#include <filesystem>
#include <string>
#include <string_view>

#include "pdf/core/Marlpen.h"
#include "pdf/core/reader_input.h"
#include "pdf/graphics/images/errors.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace {

using namespace pdf::images;

// The lines of a file, read a block at a time. A line ends at a carriage return (a line feed
// right after it belongs to the same end) or at a lone line feed, so that files written on
// Windows, on the Mac and on Unix all read line by line; the texts carry no line end.
class LineReader {
public:
    explicit LineReader(pdf::InputFile& in) : in_(in) {}
    // The next line into line; false at the end of the file or when a read fails (see failed).
    bool Next(std::string& line) {
        line.clear();
        bool any = false;  // a line ends here, even an empty one
        for (;;) {
            if (at_ == block_.size()) {
                if (offset_ >= in_.length()) return any;
                block_ = in_.read(offset_, blockSize);
                if (block_.empty() || in_.error()) {
                    failed_ = true;
                    return false;
                }
                offset_ += static_cast<std::int64_t>(block_.size());
                at_ = 0;
            }
            if (skipLineFeed_) {
                skipLineFeed_ = false;
                if (block_[at_] == '\n') {
                    ++at_;
                    continue;
                }
            }
            const std::size_t end = block_.find_first_of("\r\n", at_);
            if (end == std::string::npos) {
                line.append(block_, at_, std::string::npos);
                at_ = block_.size();
                any = true;
                continue;
            }
            line.append(block_, at_, end - at_);
            skipLineFeed_ = block_[end] == '\r';
            at_ = end + 1;
            return true;
        }
    }
    bool failed() const { return failed_; }

private:
    static constexpr std::size_t blockSize = 64 * 1024;
    pdf::InputFile& in_;
    std::string block_;
    std::size_t at_ = 0;
    std::int64_t offset_ = 0;
    bool skipLineFeed_ = false;
    bool failed_ = false;
};

bool StartsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// The operator a body line ends with: its last character when it is one character long or a blank
// stands before that character, else its last two when a blank stands before them; empty for any
// other line.
std::string_view LastOperator(std::string_view line) {
    const std::size_t n = line.size();
    if (n == 1 || (n >= 2 && line[n - 2] == ' ')) return line.substr(n - 1);
    if (n > 2 && line[n - 3] == ' ') return line.substr(n - 2);
    return {};
}

}  // namespace

void Marlpen::DrawEpsFile(const std::string& Filename, float DestX, float DestY, float ImgWidth,
                          float ImgHeight) {
    const auto fail = [&](int number, std::string_view description = {}) {
        ImageError(Filename, number, description);
    };
    std::filesystem::path host;
    if (!m_Host.files.isFile(Filename)) {
        fail(platform::err::fileNotFound);
        return;
    }
    if (platform::FileError e = m_Host.files.map(Filename, host)) {
        fail(e.number, e.description);
        return;
    }

    int opened = 0;  // "q" written, each closed by one "Q" at the end
    const auto close = [&] {
        for (; opened > 0; --opened) AddContentLine("Q");
    };
    std::string line;

    // ---- First pass: the placement and the markers. The count runs one ahead of the line's
    // number, so that the second pass draws the lines after a start marker.
    int boxLine = 0, setupLine = 0, prologLine = 0, trailerEnd = 0, showpageEnd = 0;
    bool anyBox = false, placed = false;  // a box line was read; one of them gave a placement
    {
        pdf::InputFile in;
        if (platform::FileError e = in.open(host)) {
            fail(e.number, e.description);
            return;
        }
        if (ImageFileEmpty(Filename, in.length())) return;
        LineReader lines(in);
        float box[4] = {0, 0, 0, 0};  // x1, y1, x2, y2 in PostScript points, kept from box to box
        for (int count = 2; lines.Next(line); ++count) {
            if (line.empty()) continue;
            if (line[0] != '%') {
                if (StartsWith(line, "showpage")) showpageEnd = count - 1;
                continue;
            }
            if (StartsWith(line, "%%BoundingBox:")) {
                anyBox = true;
                boxLine = count;
                // The steps of the placement stop at the first that fails: the box is then of no
                // use, and its "q" alone keeps the closing "Q" in step.
                int failed = 0;
                const auto step = [&](int number) {
                    if (failed == 0 && number != 0) {
                        fail(number);
                        failed = number;
                    }
                };
                const std::vector<std::string> fields =
                    SplitText(trim(std::string_view(line).substr(14)), " ");
                for (std::size_t i = 0; i < 4 && failed == 0; ++i)
                    step(i < fields.size() ? ToSingle(val(fields[i]), box[i]) : subscriptError);
                float boxWidth = 0, boxHeight = 0;
                step(ToSingle(static_cast<double>(box[2]) - box[0], boxWidth));
                step(ToSingle(static_cast<double>(box[3]) - box[1], boxHeight));
                // The drawn size: the caller's, or 20/72 of the box's in points at natural size, or
                // the box's proportions for the size not given.
                float width = ImgWidth, height = ImgHeight;
                if (ImgWidth == 0 && ImgHeight == 0) {
                    const float perUnit = m_UnitFactor * 72.0f;
                    step(Divide(20 * boxWidth, perUnit, width));
                    step(Divide(20 * boxHeight, perUnit, height));
                } else if (ImgWidth == 0) {
                    step(Divide(static_cast<float>(boxWidth * ImgHeight), boxHeight, width));
                } else if (ImgHeight == 0) {
                    step(Divide(static_cast<float>(boxHeight * ImgWidth), boxWidth, height));
                }
                float scaleX = 0, scaleY = 0;
                step(Divide(static_cast<float>(width * m_UnitFactor), boxWidth, scaleX));
                step(Divide(static_cast<float>(height * m_UnitFactor), boxHeight, scaleY));
                AddContentLine("q");
                ++opened;
                if (failed != 0) continue;
                placed = true;
                AddContentLine(FormatNumber(scaleX) + " 0 0 " + FormatNumber(scaleY) + " " +
                               FormatCoord(DestX) + " " + FormatCoord(DestY) + " cm");
                AddContentLine("1 0 0 -1 " + FormatNumber(-box[0]) + " " + FormatNumber(boxHeight + box[1]) +
                               " cm");
            } else if (StartsWith(line, "%%EndSetup")) {
                setupLine = count;
            } else if (StartsWith(line, "%%EndProlog")) {
                prologLine = count;
            } else if (StartsWith(line, "%%PageTrailer")) {
                trailerEnd = count - 1;
            }
        }
        if (lines.failed()) {
            fail(in.error() ? in.error().number : platform::err::deviceIo, in.error().description);
            close();
            return;
        }
    }

    // A file without a box (an empty one among them) has no placement: its box fields are missing,
    // and its lines would land unplaced on the page. Nothing is drawn.
    if (!anyBox) {
        fail(subscriptError);
        return;
    }

    // ---- Second pass: the body between the markers, unless every box was unusable.
    const int start = setupLine != 0 ? setupLine : prologLine != 0 ? prologLine : boxLine;
    const int end = trailerEnd != 0 ? trailerEnd : showpageEnd;
    if (placed && end != 0) {
        pdf::InputFile in;
        if (platform::FileError e = in.open(host)) {
            fail(e.number, e.description);
            close();
            return;
        }
        LineReader lines(in);
        bool painted = false;  // a fill has painted the current path
        bool pending = false;  // a path, colour or line-style line since the last fill
        for (int count = 1; lines.Next(line); ++count) {
            if (count < start) continue;
            if (count > end) break;
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            if (line[0] == '%' || line[0] == '/' || line[0] == '(') continue;
            const std::string_view op = LastOperator(line);
            if (op.size() == 1) {
                switch (op[0]) {
                    case 'm':
                    case 'l':
                    case 'c':
                    case 'v':
                    case 'y':
                    case 'n':
                    case 'k':
                    case 'K':
                    case 'g':
                    case 'G':
                    case 'w':
                    case 'J':
                    case 'j':
                    case 'M':
                    case 'd':
                        AddContentLine(line);
                        painted = false;
                        pending = true;
                        break;
                    case 's':
                    case 'S':
                        if (!painted) AddContentLine(line);
                        break;
                    case 'L':
                    case 'C':
                    case 'V':
                    case 'Y':
                    case 'N':
                        // Illustrator's smooth-point forms are the plain PDF operators.
                        for (char& ch : line)
                            ch = static_cast<char>(platform::cp1252::toLower(static_cast<unsigned char>(ch)));
                        AddContentLine(line);
                        pending = true;
                        break;
                    case 'f':
                    case 'F':
                        if (!painted && pending) AddContentLine("f*");
                        painted = true;
                        pending = false;
                        break;
                    case 'b':
                    case 'B':
                        if (!painted && pending) AddContentLine(std::string(op) + "*");
                        painted = true;
                        pending = false;
                        break;
                    default:
                        break;
                }
            } else if (op == "Xa" || op == "XR") {
                // Illustrator's RGB fill and grey stroke colours.
                const char* pdfOperator = op == "Xa" ? "rg" : "G";
                line.resize(line.size() - 2);
                AddContentLine(line + pdfOperator);
            }
        }
        if (lines.failed())
            fail(in.error() ? in.error().number : platform::err::deviceIo, in.error().description);
    }
    close();
}
