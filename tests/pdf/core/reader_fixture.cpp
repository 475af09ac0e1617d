/*
 * Builds small PDF files by hand, down to their cross-reference data, and paints PDF pages with
 * outside programs so that the pictures can be compared. The builder collects objects first;
 * classic and withXrefStream then lay them out, noting each object's byte offset just before
 * appending it, so the offsets hold only while nothing is inserted earlier in the text. Both leave
 * the builder unchanged, so one set of objects can be written in several forms, and AppendUpdate
 * adds a further revision to a finished file. The painting functions have a program write a grey
 * picture under a numbered name, read it and delete it.
 */
#include "reader_fixture.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pdf_test {

namespace {

// Compresses in a single call. The sign of windowBits decides the wrapping: positive gives a zlib
// header and checksum, negative bare deflate data. With fixedCodes zlib uses only the fixed
// Huffman codes, so a decoder's path for them can be tested.
std::string Deflate(const std::string& data, int level, bool fixedCodes, int windowBits) {
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, windowBits, 8, fixedCodes ? Z_FIXED : Z_DEFAULT_STRATEGY);
    // The output must have room for everything, because deflate is called only once with Z_FINISH.
    // The bound is asked for after deflateInit2 so that it fits these settings.
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())) + 16, '\0');
    // The cast is there only for the type of next_in; deflate reads the input and does not change
    // it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// An entry is exactly 20 bytes: ten digits, a blank, five digits, a blank, the letter, CR and LF.
// Offset 15 with generation 0 gives "0000000015 00000 n". Readers find entry n by multiplying, so
// the width must not vary.
std::string Entry(std::int64_t offset, int generation, char kind) {
    char text[32];
    std::snprintf(text, sizeof text, "%010lld %05d %c\r\n", static_cast<long long>(offset), generation, kind);
    return text;
}

std::string ObjectText(const PdfObject& o) {
    return std::to_string(o.number) + " " + std::to_string(o.generation) + " obj\n" + o.body + "\nendobj\n";
}

// Takes the last "startxref", since each update appends another one. The word has 9 letters, and
// atoll skips the line break before the number. Gives -1 when there is none.
std::int64_t LastStartXref(const std::string& file) {
    const std::size_t at = file.rfind("startxref");
    return at == std::string::npos ? -1 : std::atoll(file.c_str() + at + 9);
}

}  // namespace

// 15 window bits mean a 32 KB window with the zlib wrapping, the form that FlateDecode expects.
std::string ZlibCompress(const std::string& data, int level, bool fixedCodes) {
    return Deflate(data, level, fixedCodes, 15);
}

std::string DeflateRaw(const std::string& data, int level, bool fixedCodes) {
    return Deflate(data, level, fixedCodes, -15);
}

// Number 0 asks for the next free one. A number already in use has its object replaced in place,
// so the object keeps its position in the file and there is never a second one with that number.
int PdfBuilder::add(const std::string& body, int number, int generation) {
    if (number == 0) number = next();
    for (PdfObject& o : objects_) {
        if (o.number == number) {
            o = {number, generation, body};
            return number;
        }
    }
    objects_.push_back({number, generation, body});
    return number;
}

// The /Length counts the data alone, without the line feed before "endstream". The data is written
// as given, so compressed data needs its /Filter among the entries.
int PdfBuilder::addStream(const std::string& entries, const std::string& data, int number) {
    return add(
        "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream",
        number);
}

// One above the highest number, 1 when there are no objects. Gaps are not filled: after objects 1
// and 3 it gives 4. The same value serves as /Size, which counts entry 0 too.
int PdfBuilder::next() const {
    int highest = 0;
    for (const PdfObject& o : objects_) highest = std::max(highest, o.number);
    return highest + 1;
}

std::string PdfBuilder::classic(const std::string& trailer) const {
    std::string out = header;
    std::map<int, std::pair<std::int64_t, int>> where;
    for (const PdfObject& o : objects_) {
        where[o.number] = {static_cast<std::int64_t>(out.size()), o.generation};
        out += ObjectText(o);
    }
    const std::size_t xref = out.size();
    const int size = next();
    out += "xref\n0 " + std::to_string(size) + "\n" + Entry(0, 65535, 'f');
    // Numbers nobody used become free entries, because the table is a single run from 0. With
    // objects 1 and 3 the size is 4 and entry 2 is free.
    for (int n = 1; n < size; ++n) {
        const auto it = where.find(n);
        out += it == where.end() ? Entry(0, 65535, 'f') : Entry(it->second.first, it->second.second, 'n');
    }
    out += "trailer\n<< /Size " + std::to_string(size) + " " + trailer + " >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

// Writes the objects that are not packed, then an object stream with the packed ones, then the
// cross-reference stream and, for a hybrid file, a classic table after it. The two extra streams
// take the numbers after the highest object, so they cannot clash with the builder's own.
std::string PdfBuilder::withXrefStream(const std::string& trailer, const std::set<int>& packed,
                                       bool predicted, bool hybrid) const {
    std::string out = header;
    // The meaning of the fields depends on the type: 0 is a free number, 1 an object at offset
    // field2 with generation field3, and 2 an object inside object stream field2 at index field3.
    struct Row {
        int type = 0;
        std::int64_t field2 = 0;
        int field3 = 0;
    };
    std::map<int, Row> rows;
    for (const PdfObject& o : objects_) {
        if (packed.count(o.number)) continue;
        rows[o.number] = {1, static_cast<std::int64_t>(out.size()), o.generation};
        out += ObjectText(o);
    }
    int last = next() - 1;
    if (!packed.empty()) {
        // The object stream: "number offset" pairs, then the objects' values.
        const int stream = ++last;
        // Offsets in the index count from the first value, not from the start of the stream, and
        // /First gives the length of the index. Objects 7 and 9 with the value "<< >>" give "7 0 9
        // 6 ", since the first value takes 5 bytes and a line feed.
        std::string index, bodies;
        int k = 0;
        for (const PdfObject& o : objects_) {
            if (!packed.count(o.number)) continue;
            index += std::to_string(o.number) + " " + std::to_string(bodies.size()) + " ";
            bodies += o.body + "\n";
            rows[o.number] = {2, stream, k++};
        }
        const std::string data = ZlibCompress(index + bodies);
        rows[stream] = {1, static_cast<std::int64_t>(out.size()), 0};
        out += ObjectText({stream, 0,
                           "<< /Type /ObjStm /N " + std::to_string(k) + " /First " +
                               std::to_string(index.size()) + " /Filter /FlateDecode /Length " +
                               std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream"});
    }
    const int xs = ++last;
    const std::int64_t xsOffset = static_cast<std::int64_t>(out.size());
    // The cross-reference stream lists itself too, so its offset has to be taken before its table
    // is built.
    rows[xs] = {1, xsOffset, 0};
    rows[0] = {0, 0, 65535};
    // Rows of W [1 4 2]: type, offset or stream number, generation or index.
    std::string table;
    // The row above the first one counts as zeros.
    std::string previous(7, '\0');
    for (int n = 0; n <= xs; ++n) {
        const Row r = rows.count(n) ? rows[n] : Row{};
        std::string row(7, '\0');
        row[0] = static_cast<char>(r.type);
        // Four bytes, the highest first: offset 300 becomes 00 00 01 2C.
        for (int b = 0; b < 4; ++b) row[1 + b] = static_cast<char>(r.field2 >> (24 - 8 * b));
        row[5] = static_cast<char>(r.field3 >> 8);
        row[6] = static_cast<char>(r.field3);
        if (predicted) {
            // PNG Up: each byte less the byte above it.
            std::string up(1, '\2');
            // The difference wraps at 256: 05 below 10 (hexadecimal) gives F5, and the reader's
            // addition wraps back to 05.
            for (int b = 0; b < 7; ++b) up += static_cast<char>(row[b] - previous[b]);
            table += up;
        } else {
            table += row;
        }
        // Keeps the row as it was before prediction, since the reader also adds to the restored
        // row above.
        previous = row;
    }
    const std::string data = ZlibCompress(table);
    std::string entries = "/Type /XRef /Size " + std::to_string(xs + 1) + " /W [1 4 2] /Filter /FlateDecode";
    // The 7 columns leave out the tag byte, so each predicted row takes 8 bytes in the stream.
    if (predicted) entries += " /DecodeParms << /Predictor 12 /Columns 7 >>";
    // In a hybrid file the caller's trailer entries go into the classic trailer below instead.
    if (!hybrid) entries += " " + trailer;
    out += ObjectText({xs, 0,
                       "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
                           "\nendstream"});
    std::int64_t start = xsOffset;
    if (hybrid) {
        // The table that old readers see: it leaves out the objects in the object stream, one
        // subsection for each run of the others.
        start = static_cast<std::int64_t>(out.size());
        out += "xref\n";
        for (int n = 0; n <= xs;) {
            // With objects 1 to 3 and number 2 packed, the object stream is 4 and the
            // cross-reference stream 5. The runs are then "0 2" and "3 3". The count is checked
            // before rows[k] so that looking up a gap does not create a row.
            const auto listed = [&](int k) { return k == 0 || (rows.count(k) && rows[k].type == 1); };
            if (!listed(n)) {
                ++n;
                continue;
            }
            int end = n;
            while (end + 1 <= xs && listed(end + 1)) ++end;
            out += std::to_string(n) + " " + std::to_string(end - n + 1) + "\n";
            for (int k = n; k <= end; ++k)
                out += k == 0 ? Entry(0, 65535, 'f') : Entry(rows[k].field2, rows[k].field3, 'n');
            n = end + 1;
        }
        out += "trailer\n<< /Size " + std::to_string(xs + 1) + " /XRefStm " + std::to_string(xsOffset) + " " +
               trailer + " >>\n";
    }
    out += "startxref\n" + std::to_string(start) + "\n%%EOF\n";
    return out;
}

// Leaves the old bytes in place and appends the new objects with a table of their own, so the old
// offsets stay valid and the new ones count from the start of the whole file.
std::string AppendUpdate(const std::string& file, const std::vector<PdfObject>& objects,
                         const std::string& trailer) {
    std::string out = file;
    if (!out.empty() && out.back() != '\n') out += '\n';
    int size = 0;
    // The size starts from the last one in the old file, so an update that touches only low
    // numbers does not make it smaller.
    if (const std::size_t at = file.rfind("/Size "); at != std::string::npos)
        size = std::atoi(file.c_str() + at + 6);
    std::map<int, std::pair<std::int64_t, int>> where;
    for (const PdfObject& o : objects) {
        where[o.number] = {static_cast<std::int64_t>(out.size()), o.generation};
        out += ObjectText(o);
        size = std::max(size, o.number + 1);
    }
    const std::size_t xref = out.size();
    out += "xref\n";
    // Each object gets its own subsection of one entry. The map puts the numbers in ascending
    // order and, for a number given twice, keeps the later offset.
    for (const auto& [n, w] : where) out += std::to_string(n) + " 1\n" + Entry(w.first, w.second, 'n');
    out += "trailer\n<< /Size " + std::to_string(size) + " /Prev " + std::to_string(LastStartXref(file)) +
           " " + trailer + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

void Qpdf(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"qpdf"};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProgramResult r = RunProgram(argv);
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.output;  // 3: warnings only
}

namespace {

// The grey picture a painter wrote (binary PGM), which is then removed.
Raster ReadPgm(const std::string& file) {
    Raster raster;
    std::ifstream in(file, std::ios::binary);
    // The header's fields, of which Ghostscript puts a comment line between the first two.
    const auto field = [&in] {
        // A word that starts with "#" opens a comment, so the rest of its line is dropped and the
        // next word is tried. A missing file gives empty fields, hence size 0 and a failed check
        // of the magic.
        std::string f;
        while (in >> f && f[0] == '#') std::getline(in, f);
        return f;
    };
    const std::string magic = field();
    raster.width = std::atoi(field().c_str());
    raster.height = std::atoi(field().c_str());
    field();  // the largest grey value
    // Exactly one white-space byte separates the header from the pixels. Skipping more could
    // swallow pixels whose values look like blanks.
    in.get();
    EXPECT_EQ(magic, "P5");
    raster.pixels.resize(static_cast<std::size_t>(std::max(0, raster.width * raster.height)));
    in.read(reinterpret_cast<char*>(raster.pixels.data()),
            static_cast<std::streamsize>(raster.pixels.size()));
    // Closed before the removal, since Windows does not delete a file that is open.
    in.close();
    std::filesystem::remove(file);
    return raster;
}

}  // namespace

Raster Render(const std::string& hostPath, int page, int dpi) {
    static std::atomic<int> serial{0};
    // With -singlefile pdftoppm adds only ".pgm" to this name and no page number. The counter
    // gives each call its own file, even for the same document.
    const std::string prefix = hostPath + ".render" + std::to_string(serial++);
    const ProgramResult r =
        RunProgram({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                    std::to_string(page), "-singlefile", hostPath, prefix});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return ReadPgm(prefix + ".pgm");
}

Raster RenderShown(Judge judge, const std::string& hostPath, int page, int dpi) {
    static std::atomic<int> serial{0};
    const std::string prefix = hostPath + ".shown" + std::to_string(serial++);
    const std::string p = std::to_string(page), r = std::to_string(dpi);
    // Both programs are told to paint the crop box. pdftoppm adds the extension itself, while
    // Ghostscript takes the complete file name.
    const ProgramResult painted =
        judge == Judge::pdftoppm
            ? RunProgram({"pdftoppm", "-cropbox", "-gray", "-r", r, "-f", p, "-l", p, "-singlefile", hostPath,
                          prefix})
            : RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dUseCropBox", "-sDEVICE=pgmraw",
                          "-r" + r, "-dFirstPage=" + p, "-dLastPage=" + p, "-sOutputFile=" + prefix + ".pgm",
                          hostPath});
    EXPECT_EQ(painted.exitCode, 0) << painted.output;
    // Ghostscript tells of a damaged file on its output and paints what it can.
    if (judge == Judge::ghostscript) {
        EXPECT_EQ(painted.output, "");
    }
    return ReadPgm(prefix + ".pgm");
}

// The rectangle may reach past the picture, with negative corners too. Pixels outside are white,
// so the result always has width times height of them.
Raster Cut(const Raster& r, int left, int top, int width, int height) {
    Raster out;
    out.width = width;
    out.height = height;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            out.pixels.push_back(x >= 0 && y >= 0 && x < r.width && y < r.height
                                     ? r.pixels[static_cast<std::size_t>(y * r.width + x)]
                                     : 255);
    return out;
}

::testing::AssertionResult RastersAlike(const Raster& a, const Raster& b, double tolerance) {
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure()
               << "sizes differ: " << a.width << "x" << a.height << " and " << b.width << "x" << b.height;
    std::size_t differing = 0;
    // A pixel counts as different only when its greys are more than 24 apart, which lets small
    // differences in smoothing pass. The tolerance is a share of the pixels: 0.01 of a 100 by 100
    // picture allows 100. Two empty pictures fail, so a painting that produced nothing cannot pass
    // as alike.
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (std::abs(int(a.pixels[i]) - int(b.pixels[i])) > 24) ++differing;
    if (a.pixels.empty() || static_cast<double>(differing) > tolerance * static_cast<double>(a.pixels.size()))
        return ::testing::AssertionFailure() << differing << " of " << a.pixels.size() << " pixels differ";
    return ::testing::AssertionSuccess();
}

bool Inked(const Raster& r) {
    return std::any_of(r.pixels.begin(), r.pixels.end(), [](unsigned char p) { return p < 128; });
}

void WriteFixture(testing_support::Ambiente& a, const std::string& winPath, const std::string& bytes) {
    a.scrivi(winPath, bytes);
    // When the variable names a directory, each document is also saved there. The directory must
    // already exist, as ofstream does not create it.
    if (const char* seeds = std::getenv("CU770_FUZZ_SEEDS")) {
        static std::atomic<int> serial{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // There is no current test outside a running one, hence the fallback name. Parameterised
        // tests have "/" in their names, which would be taken as a directory, so it is replaced
        // below.
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "fixture";
        for (char& c : name)
            if (c == '/') c = '_';
        std::ofstream out(std::filesystem::path(seeds) / (name + "-" + std::to_string(serial++) + ".pdf"),
                          std::ios::binary);
        out << bytes;
    }
}

}  // namespace pdf_test
