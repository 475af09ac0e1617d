// Units, numbers, paper, margins and view settings. Every length a caller gives is multiplied by
// the unit factor current at the call and kept in points; every number written into the document
// goes through RoundPrecision and FormatNumber.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "pdf/core/Marlpen.h"

namespace {

struct Paper {
    int code;
    float width, height;  // points
};

// The paper sizes, each in portrait and landscape. The ISO sizes are whole points.
constexpr Paper papers[] = {
    {-8, 2384, 3371}, {-7, 3371, 2384},  // A0
    {-6, 1685, 2384}, {-5, 2384, 1685},  // A1
    {-4, 1192, 1685}, {-3, 1685, 1192},  // A2
    {-2, 842, 1192},  {-1, 1192, 842},   // A3
    {0, 596, 842},    {1, 842, 596},     // A4
    {2, 421, 596},    {3, 596, 421},     // A5
    {4, 298, 421},    {5, 421, 298},     // A6
    {6, 210, 298},    {7, 298, 210},     // A7
    {8, 612, 792},    {9, 792, 612},     // Letter
    {10, 792, 1224},  {11, 1224, 792},   // Tabloid
    {12, 612, 1008},  {13, 1008, 612},   // Legal
    {14, 396, 612},   {15, 612, 396},    // Statement
    {16, 522, 756},   {17, 756, 522},    // Executive
};

constexpr int userDefined = 255;

// The sides a PDF page may have, in points: a reader refuses (or cannot allocate) a page outside.
constexpr float smallestSide = 3;
constexpr float largestSide = 14400;
constexpr std::string_view noRoomInsideMargins =
    "Invalid procedure call or argument: the margins leave no room on the page";

// Decimal digits of a whole number.
int DigitCount(std::uint64_t n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// The margins leave a page of `width` x `height` points room to draw in: they are numbers, and
// the two of each direction together are less than the page's side. Margins that meet or cross
// would clip the page to nothing and put its origin off the page.
bool MarginsFit(float width, float height, float left, float right, float top, float bottom) {
    for (const float m : {left, right, top, bottom})
        if (!std::isfinite(m)) return false;
    return left + right < width && top + bottom < height;
}

}  // namespace

void Marlpen::SetScale(int ScaleMode, float UserFactor) {
    switch (ScaleMode) {
        case 0:
            m_UnitFactor = 1;
            break;
        case 1:
            m_UnitFactor = 72;
            break;
        case 2:
            m_UnitFactor = 2.8346455f;  // the single 0x40356AD5, one step below 72 / 25.4
            break;
        case 3:
            m_UnitFactor = 28.346457f;  // the single 0x41E2C58B
            break;
        case userDefined:
            // A unit of no length (or a negative or undefined one) is refused like an unknown
            // code: every length would vanish and the size queries would divide by zero.
            if (std::isfinite(UserFactor) && UserFactor > 0) m_UnitFactor = UserFactor;
            break;
        default:
            break;
    }
}

void Marlpen::SetPrecision(int w) {
    if (w >= 0 && w <= 6) m_Precision = w;
}

void Marlpen::SetPaperSize(int PaperSize, float UserWidth, float UserHeight) {
    if (PaperSize == userDefined) {
        const float width = UserWidth * m_UnitFactor, height = UserHeight * m_UnitFactor;
        const auto usable = [](float side) { return side >= smallestSide && side <= largestSide; };
        if (!usable(width) || !usable(height)) {
            StoreError("SetPaperSize", "", 5, "Invalid procedure call or argument");
            return;  // the page size stays as it was
        }
        SetPageSize(width, height);
        return;
    }
    for (const Paper& p : papers) {
        if (p.code == PaperSize) {
            SetPageSize(p.width, p.height);
            return;
        }
    }
}

void Marlpen::SetPageSize(float width, float height) {
    if (!MarginsFit(width, height, m_MarginLeft, m_MarginRight, m_MarginTop, m_MarginBottom)) {
        StoreError("SetPaperSize", "", 5, noRoomInsideMargins);
        return;  // the page size stays as it was
    }
    m_PageWidth = width;
    m_PageHeight = height;
}

void Marlpen::SetMargins(float Left, float Right, float Top, float Bottom, bool ClipPage) {
    const float left = Left * m_UnitFactor, right = Right * m_UnitFactor;
    const float top = Top * m_UnitFactor, bottom = Bottom * m_UnitFactor;
    if (!MarginsFit(m_PageWidth, m_PageHeight, left, right, top, bottom)) {
        StoreError("SetMargins", "", 5, noRoomInsideMargins);
        return;  // the margins stay as they were
    }
    m_MarginLeft = left;
    m_MarginRight = right;
    m_MarginTop = top;
    m_MarginBottom = bottom;
    m_ClipPage = ClipPage;
}

void Marlpen::SetPageView(int ViewMode) {
    if (m_PageOpen)
        m_PageRotation = ViewMode;
    else
        m_DefaultRotation = ViewMode;
}

void Marlpen::SetViewerPreferences(std::int32_t Mode) {
    // PDF/A wants the document title shown and the viewer's own controls hidden; only whether to
    // centre the window is left to the caller.
    m_ViewerPreferences = m_PDFa ? ((Mode & 0x200) | static_cast<std::int32_t>(0xFFFFF1E7u)) : Mode;
}

void Marlpen::SetPDFa(bool Value) {
    m_PDFa = Value;
    if (!Value) return;
    RequireVersion(1);
    // A standard font made before: the document cannot be what the mode asks.
    if (!m_UnembeddedFont.empty()) StoreUnembeddedFont("SetPDFa");
}

void Marlpen::SetDocProperty(const std::string& DocTitle, const std::string& DocSubject,
                             const std::string& DocAuthor, const std::string& DocCreator,
                             const std::string& DocProducer, const std::string& DocKeywords) {
    m_Title = DocTitle;
    m_Bookmarks[1].Caption = DocTitle;  // the outline's root shows the title
    m_Subject = DocSubject;
    m_Keywords = DocKeywords;
    if (!DocAuthor.empty()) m_Author = DocAuthor;
    if (!DocCreator.empty()) m_Creator = DocCreator;
    if (!DocProducer.empty()) m_Producer = DocProducer;
}

void Marlpen::SetMemoryUsage(std::uint8_t Value) {
    if (Value >= 1 && Value <= 10) m_MemoryUsage = Value;
}

float Marlpen::GetPageWidth(bool KeepMargins) const {
    return (m_PageWidth - (KeepMargins ? m_MarginLeft + m_MarginRight : 0)) / m_UnitFactor;
}

float Marlpen::GetPageHeight(bool KeepMargins) const {
    return (m_PageHeight - (KeepMargins ? m_MarginTop + m_MarginBottom : 0)) / m_UnitFactor;
}

// ---- Numbers

float Marlpen::RoundPrecision(float value) const {
    // Half away from zero at m_Precision decimals, worked in double precision.
    const double scale = m_Pow10[static_cast<std::size_t>(m_Precision)];
    const double t = std::floor(std::fabs(static_cast<double>(value)) * scale + 0.5) / scale;
    return static_cast<float>(value < 0 ? -t : t);
}

std::string Marlpen::FormatNumber(float value) const {
    std::string text;
    AppendNumber(text, value);
    return text;
}

void Marlpen::AppendNumber(std::string& out, float value) const {
    pdf::Appender a(out, numberTextMax);
    a.done(PutNumber(a.at(), value));
}

char* Marlpen::PutNewNumber(char* at, float value) const {
    if (m_NumberCache.empty()) m_NumberCache.resize(std::size_t{2} << numberCacheBits);
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    NumberText* set = &m_NumberCache[NumberSet(bits)];
    char* const end = FormatNumberText(at, value);
    const auto length = static_cast<std::size_t>(end - at);
    if (length <= sizeof set->text) {  // longer texts (huge magnitudes) are rare and not kept
        set[1] = set[0];
        set[0].bits = bits;
        set[0].precision = static_cast<std::int8_t>(m_Precision);
        set[0].length = static_cast<std::uint8_t>(length);
        std::memcpy(set[0].text, at, length);
    }
    return end;
}

char* Marlpen::FormatNumberText(char* out, float value) const {
    // The rounded single is written with at most seven significant digits and at most m_Precision
    // decimals, "." as the decimal point, no trailing zeros, no point for whole numbers, a "0"
    // before the point below 1 and a "-" for negative values. PDF has no exponent form, so
    // magnitudes of ten million and more are written whole, rounded to seven digits.
    //
    // The single's exact value times 10^q (q <= 6) is exact in double precision (24 + 14 bits), so
    // rounding it to a whole number decides halves exactly.
    const float r = RoundPrecision(value);
    if (!std::isfinite(r)) {
        *out++ = '0';
        return out;
    }
    const double magnitude = std::fabs(static_cast<double>(r));

    char digits[48] = {};
    int length = 0;    // digits[0, length) hold the number's digits without sign and point
    int decimals = 0;  // how many of them follow the point
    auto writeDigits = [&digits](std::uint64_t n) {
        return static_cast<int>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    };
    if (magnitude < 1e15) {
        const std::uint64_t whole = static_cast<std::uint64_t>(magnitude);
        const int wholeDigits = whole == 0 ? 0 : DigitCount(whole);
        if (wholeDigits > 7) {
            // Singles of this size are whole numbers: round them to seven digits and pad with zeros.
            std::uint64_t unit = 1;
            for (int i = 7; i < wholeDigits; ++i) unit *= 10;
            const std::uint64_t n = (whole + unit / 2) / unit;
            length = writeDigits(n);
            for (std::uint64_t u = unit; u > 1; u /= 10) digits[length++] = '0';
        } else {
            decimals = std::min(m_Precision, 7 - wholeDigits);
            const std::uint64_t n = static_cast<std::uint64_t>(std::floor(
                magnitude * static_cast<double>(m_Pow10[static_cast<std::size_t>(decimals)]) + 0.5));
            if (n == 0) {  // never "-0"
                *out++ = '0';
                return out;
            }
            length = writeDigits(n);
        }
    } else {
        // Far beyond any page: seven significant digits, then zeros.
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        const double n = std::round(magnitude / std::pow(10.0, exponent - 6));
        length = std::snprintf(digits, sizeof digits, "%.0f", n);
        for (int i = 6; i < exponent && length < static_cast<int>(sizeof digits) - 1; ++i)
            digits[length++] = '0';
    }
    while (decimals > 0 && digits[length - 1] == '0') {
        --length;
        --decimals;
    }

    auto copy = [&out](const char* from, int n) {
        std::memcpy(out, from, static_cast<std::size_t>(n));
        out += n;
    };
    if (r < 0) *out++ = '-';
    if (decimals >= length) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, decimals - length, '0');
        copy(digits, length);
    } else {
        copy(digits, length - decimals);
        if (decimals > 0) {
            *out++ = '.';
            copy(digits + (length - decimals), decimals);
        }
    }
    return out;
}
