// The WMF converter: the polygons and polylines of a Windows metafile drawn as path operators,
// with the fill colour of the selected brush, the stroke colour, width and dash of the selected
// pen and the polygon fill mode, between "q" and "Q" under one placement built from the window
// origin and extent. The metafile's object table is kept so that object numbers stay right;
// every other record is skipped. Nothing but content lines is written.

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "pdf/core/Marlpen.h"
#include "pdf/core/byte_reader.h"
#include "pdf/graphics/images/errors.h"

namespace {

using namespace pdf::images;

// Record functions of the WMF format.
enum : std::int32_t {
    metaEof = 0x0000,
    metaSetPolyFillMode = 0x0106,
    metaSetWindowOrg = 0x020B,
    metaSetWindowExt = 0x020C,
    metaCreatePenIndirect = 0x02FA,
    metaCreateBrushIndirect = 0x02FC,
    metaDeleteObject = 0x01F0,
    metaSelectObject = 0x012D,
    metaPolygon = 0x0324,
    metaPolyline = 0x0325,
    metaPolyPolygon = 0x0538,
};

// The records that make an object of no interest here (palettes, pattern brushes, fonts,
// regions): they only take their number in the object table.
bool CreatesOtherObject(std::int32_t function) {
    switch (function) {
        case 0x00F7:
        case 0x0142:
        case 0x01F9:
        case 0x02FB:
        case 0x06FF:
        case 0x00F8:
        case 0x02FD:
        case 0x06FE:
            return true;
        default:
            return false;
    }
}

// The first bytes of a placeable metafile.
constexpr std::string_view placeableKey = "\xD7\xCD\xC6\x9A";
constexpr int placeableHeader = 22, metafileHeader = 18;

// One object of the metafile's table: a pen, a brush or another object.
struct WmfObject {
    bool Free = false;
    std::int32_t Style = 0;
    char Kind = 'D';  // 'P' pen, 'B' brush, 'D' any other object
    float Width = 0;  // a pen's width in logical units
    std::uint8_t Red = 0, Green = 0, Blue = 0;
};

// Entries are numbered as the metafile's object index plus 1; at most 32767 of them.
constexpr int maxObjects = 32767;

}  // namespace

std::string Marlpen::ByteFraction(std::uint8_t value) const {
    return FormatNumber(value / 255.0f);
}

void Marlpen::DrawWmfFile(const std::string& Filename, float DestX, float DestY, float ImgWidth,
                          float ImgHeight) {
    const auto fail = [&](int number, std::string_view description = {}) {
        ImageError(Filename, number, description);
    };
    std::string bytes;
    if (!m_Host.files.isFile(Filename)) {
        fail(platform::err::fileNotFound);
        return;
    }
    if (platform::FileError e = m_Host.files.readAll(Filename, bytes)) {
        fail(e.number, e.description);
        return;
    }
    if (bytes.empty()) {
        // Its first record cannot be read: the drawing's state opens and closes on nothing.
        AddContentLine("q");
        AddContentLine("Q");
        ImageFileEmpty(Filename, 0);
        return;
    }
    if (bytes.size() == 1) {  // as for no file at all
        fail(platform::err::fileNotFound);
        return;
    }
    pdf::ByteReader r(bytes);
    // A number of `size` bytes at pos into v; a read that fails is recorded and leaves v as it was.
    const auto read = [&](std::int64_t pos, int size, bool isUnsigned, auto& v) {
        r.ClearError();
        const std::int32_t got = r.ReadLittleEndian(pos, size, isUnsigned);
        if (r.Failed()) {
            fail(r.Error());
            return false;
        }
        v = static_cast<std::remove_reference_t<decltype(v)>>(got);
        return true;
    };
    const auto byteAt = [&](std::int64_t pos, std::uint8_t& v) { return read(pos, 1, true, v); };

    AddContentLine("q");
    // The reading of the first record fails for a file shorter than its headers.
    std::int64_t p = metafileHeader;
    if (std::string_view(bytes).substr(0, 4) == placeableKey) p += placeableHeader;

    std::vector<WmfObject> objects(1);  // entry 0 is never used
    std::set<int> freeEntries;          // entries deleted, lowest first: a new object takes the lowest
    float orgX = 0, orgY = 0, extX = 0, extY = 0;
    bool orgSeen = false, extSeen = false;
    std::string placement;
    bool started = false;
    bool refused = false;  // the window gives no placement: nothing is drawn
    bool noFill = false, noStroke = false;
    std::int32_t fillMode = 0;
    std::int64_t param = 0;  // where the current record's parameters begin

    // Object `entry` (the metafile's index plus 1), or nullptr outside the table (recorded).
    const auto object = [&](std::int32_t index) -> WmfObject* {
        const std::int64_t entry = static_cast<std::int64_t>(index) + 1;
        if (entry < 1 || entry >= static_cast<std::int64_t>(objects.size())) {
            fail(subscriptError);
            return nullptr;
        }
        return &objects[static_cast<std::size_t>(entry)];
    };
    // A new object in the lowest free entry, else in a new one; nullptr (with the overflow recorded)
    // once the table is full.
    const auto newObject = [&](char kind) -> WmfObject* {
        WmfObject* o = nullptr;
        if (!freeEntries.empty()) {
            o = &objects[static_cast<std::size_t>(*freeEntries.begin())];
            freeEntries.erase(freeEntries.begin());
        } else if (objects.size() <= maxObjects) {
            o = &objects.emplace_back();
        } else {
            fail(overflowError);
            return nullptr;
        }
        o->Free = false;
        o->Kind = kind;
        return o;
    };
    const auto point = [&](std::int64_t at, std::string_view op, std::int32_t& x, std::int32_t& y) {
        read(at, 2, false, x);
        read(at + 2, 2, false, y);
        AddContentLine(FormatNumber(static_cast<float>(x)) + " " + FormatNumber(static_cast<float>(y)) + " " +
                       std::string(op));
    };
    // The path of a polygon of n points from `at`, from its last point to its first.
    const auto path = [&](std::int64_t at, std::int32_t n) {
        std::int32_t x = 0, y = 0;
        point(at + 4 * static_cast<std::int64_t>(n - 1), "m", x, y);
        for (std::int32_t i = n - 1; i >= 0; --i) point(at + 4 * static_cast<std::int64_t>(i), "l", x, y);
    };
    const auto paintPolygon = [&] {
        const char* op = noStroke ? (noFill ? "n" : "f") : (noFill ? "s" : "b");
        const bool evenOdd = fillMode == 1 && !noFill;
        AddContentLine(std::string(op) + (evenOdd ? "*" : ""));
    };

    for (;;) {
        std::int64_t size = 0;
        std::int32_t function = 0;
        if (!read(p, 4, true, size) || !read(p + 4, 2, true, function)) break;
        // A record of no size would never let the walk move on, one running past the data is cut.
        if (size == 0) {
            fail(invalidFormatError);
            break;
        }
        if (2 * size > static_cast<std::int64_t>(bytes.size()) - p) {
            fail(subscriptError);
            break;
        }
        const std::int64_t recordEnd = p + 2 * size;
        if (size > 3) param = p + 6;
        if (function == metaEof) break;

        // The placement, once both the origin and the extent are known and drawing has not begun.
        if (!started && orgSeen && extSeen) {
            float width = ImgWidth, height = ImgHeight, scaleX = 0, scaleY = 0;
            int failed = 0;
            const auto step = [&](int number) {
                if (failed == 0 && number != 0) failed = number;
            };
            if (ImgWidth == 0 && ImgHeight == 0) {
                step(Divide(20 * extX, m_UnitFactor * 72.0f, width));
                step(Divide(20 * extY, m_UnitFactor * 72.0f, height));
            } else if (ImgWidth == 0) {
                step(Divide(static_cast<float>(extX * ImgHeight), extY, width));
            } else if (ImgHeight == 0) {
                step(Divide(static_cast<float>(extY * ImgWidth), extX, height));
            }
            step(Divide(static_cast<float>(width * m_UnitFactor), extX, scaleX));
            step(Divide(static_cast<float>(height * m_UnitFactor), extY, scaleY));
            if (failed != 0) {
                // A window of no extent places nothing: the drawing is left out.
                fail(failed);
                refused = true;
                placement.clear();
            } else {
                refused = false;
                placement = FormatNumber(scaleX) + " 0 0 " + FormatNumber(scaleY) + " " + FormatCoord(DestX) +
                            " " + FormatCoord(DestY) + " cm\r1 0 0 1 " + FormatNumber(-orgX) + " " +
                            FormatNumber(-orgY) + " cm";
            }
            orgSeen = extSeen = false;
        }
        const bool draws = function == metaSelectObject || function == metaPolygon ||
                           function == metaPolyline || function == metaPolyPolygon;
        if (draws && !started) {
            if (!placement.empty() && !refused) AddContentLine(placement);
            started = true;
        }

        std::int32_t first = 0;  // the first parameter
        switch (function) {
            case metaSetPolyFillMode:
                read(param, 2, true, fillMode);
                break;
            case metaSetWindowOrg:
            case metaSetWindowExt:
                if (!started) {
                    const bool origin = function == metaSetWindowOrg;
                    read(param, 2, false, origin ? orgY : extY);
                    read(param + 2, 2, false, origin ? orgX : extX);
                    (origin ? orgSeen : extSeen) = true;
                }
                break;
            case metaCreatePenIndirect:
                if (WmfObject* o = newObject('P')) {
                    read(param, 2, true, o->Style);
                    std::int32_t width = 0;
                    if (read(param + 2, 2, true, width)) {
                        // Twentieths of a point at the metafile's 1440 units an inch, in user units.
                        float w = 0;
                        if (int e = Divide(width * 72.0, 20.0 * m_UnitFactor, w))
                            fail(e);
                        else
                            o->Width = w;
                    }
                    byteAt(param + 6, o->Red);
                    byteAt(param + 7, o->Green);
                    byteAt(param + 8, o->Blue);
                }
                break;
            case metaCreateBrushIndirect:
                if (WmfObject* o = newObject('B')) {
                    read(param, 2, true, o->Style);
                    byteAt(param + 2, o->Red);
                    byteAt(param + 3, o->Green);
                    byteAt(param + 4, o->Blue);
                }
                break;
            case metaDeleteObject:
                if (read(param, 2, true, first)) {
                    if (WmfObject* o = object(first)) {
                        o->Free = true;
                        freeEntries.insert(static_cast<int>(o - objects.data()));
                    }
                }
                break;
            case metaSelectObject: {
                if (!read(param, 2, true, first)) break;
                WmfObject* o = object(first);
                if (!o || refused) break;
                if (o->Kind == 'B') {
                    noFill = o->Style == 1;  // the null brush
                    AddContentLine(ByteFraction(o->Red) + " " + ByteFraction(o->Green) + " " +
                                   ByteFraction(o->Blue) + " rg");
                } else if (o->Kind == 'P') {
                    noStroke = false;
                    switch (o->Style) {
                        case 0:
                            AddContentLine("[ ] 0 d");
                            break;
                        case 1:
                            AddContentLine("[3 1] 0 d");
                            break;
                        case 2:
                            AddContentLine("[0.5 0.5] 0 d");
                            break;
                        case 3:
                            AddContentLine("[2 1 0.5 1] 0 d");
                            break;
                        case 4:
                            AddContentLine("[2 1 0.5 1 0.5 1] 0 d");
                            break;
                        case 5:
                            noStroke = true;
                            break;  // the null pen
                        default:
                            break;
                    }
                    if (!noStroke) {
                        AddContentLine(ByteFraction(o->Red) + " " + ByteFraction(o->Green) + " " +
                                       ByteFraction(o->Blue) + " RG");
                        AddContentLine(FormatNumber(o->Width) + " w");
                    }
                }
                break;
            }
            case metaPolygon:
            case metaPolyline: {
                if (!read(param, 2, true, first) || refused) break;
                // The points must lie in the record: a count beyond it is damage, not drawn.
                if (param + 2 + 4 * static_cast<std::int64_t>(first) > recordEnd) {
                    fail(subscriptError);
                    break;
                }
                if (first == 0) break;
                path(param + 2, first);
                if (function == metaPolyline)
                    AddContentLine("S");
                else
                    paintPolygon();
                break;
            }
            case metaPolyPolygon: {
                if (!read(param, 2, true, first) || refused) break;
                std::int64_t at = param + 2 + 2 * static_cast<std::int64_t>(first);  // the first point
                bool whole = at <= recordEnd;
                std::vector<std::int32_t> counts(whole ? static_cast<std::size_t>(first) : 0);
                for (std::int32_t i = 0; whole && i < first; ++i) {
                    whole = read(param + 2 + 2 * static_cast<std::int64_t>(i), 2, true,
                                 counts[static_cast<std::size_t>(i)]);
                    at += 4 * static_cast<std::int64_t>(counts[static_cast<std::size_t>(i)]);
                    whole = whole && at <= recordEnd;
                }
                if (!whole) {
                    fail(subscriptError);
                    break;
                }
                at = param + 2 + 2 * static_cast<std::int64_t>(first);
                bool any = false;
                for (std::int32_t n : counts) {
                    if (n > 0) path(at, n);
                    any = any || n > 0;
                    at += 4 * static_cast<std::int64_t>(n);
                }
                if (any) paintPolygon();
                break;
            }
            default:
                if (CreatesOtherObject(function)) newObject('D');
                break;
        }
        p = recordEnd;
        if (p >= static_cast<std::int64_t>(bytes.size())) break;
    }
    AddContentLine("Q");
}
