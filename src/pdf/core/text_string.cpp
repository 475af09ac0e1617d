#include "pdf/core/text_string.h"

#include <array>

#include "platform/cp1252.h"

namespace pdf {

namespace {

// PDFDocEncoding where it differs from Latin-1: bytes 0x18 to 0x1F and 0x80 to 0xA0 (0 where the
// encoding has no character: 0x7F, 0x9F and 0xAD).
constexpr char32_t diacritici[8] = {0x02D8, 0x02C7, 0x02C6, 0x02D9, 0x02DD, 0x02DB, 0x02DA, 0x02DC};
constexpr char32_t speciali[33] = {0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044, 0x2039,
                                   0x203A, 0x2212, 0x2030, 0x201E, 0x201C, 0x201D, 0x2018, 0x2019, 0x201A,
                                   0x2122, 0xFB01, 0xFB02, 0x0141, 0x0152, 0x0160, 0x0178, 0x017D, 0x0131,
                                   0x0142, 0x0153, 0x0161, 0x017E, 0,      0x20AC};

// The code point of a PDFDocEncoding byte, 0 when the encoding has none.
char32_t DaPdfDoc(unsigned char b) {
    if (b >= 0x18 && b <= 0x1F) return diacritici[b - 0x18];
    if (b >= 0x80 && b <= 0xA0) return speciali[b - 0x80];
    if (b == 0x7F || b == 0xAD) return 0;
    return b;
}

// The PDFDocEncoding byte of a code point, or -1.
int InPdfDoc(char32_t cp) {
    static const std::array<int, 0x10000> tabella = [] {
        std::array<int, 0x10000> t{};
        t.fill(-1);
        for (int b = 255; b >= 0; --b)
            if (const char32_t c = DaPdfDoc(static_cast<unsigned char>(b)); c != 0 || b == 0) t[c] = b;
        return t;
    }();
    return cp < tabella.size() ? tabella[cp] : -1;
}

void AppendWindows1252(std::string& out, char32_t cp) {
    const int b = platform::cp1252::fromUnicode(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
}

}  // namespace

std::string TextString(std::string_view windows1252) {
    std::u32string testo;
    for (char c : windows1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') continue;
        testo += platform::cp1252::toUnicode(b);
    }
    std::string pdfDoc;
    for (char32_t cp : testo) {
        const int b = InPdfDoc(cp);
        if (b < 0) {
            // A character PDFDocEncoding lacks: the whole text in UTF-16BE (Windows-1252 has no
            // character past the basic plane, so no surrogates).
            std::string utf16 = "\xFE\xFF";
            for (char32_t u : testo) {
                utf16 += static_cast<char>(u >> 8);
                utf16 += static_cast<char>(u & 0xFF);
            }
            return utf16;
        }
        pdfDoc += static_cast<char>(b);
    }
    return pdfDoc;
}

std::string PdfDocBytes(std::string_view windows1252) {
    std::string bytes;
    bytes.reserve(windows1252.size());
    for (char c : windows1252) {
        if (c == '\xA0') {
            bytes += ' ';  // a reader would read the byte A0 as the euro sign
            continue;
        }
        const int b = InPdfDoc(platform::cp1252::toUnicode(static_cast<unsigned char>(c)));
        bytes += b < 0 ? c : static_cast<char>(b);
    }
    return bytes;
}

std::string Windows1252FromTextString(std::string_view s) {
    std::string out;
    if (s.size() >= 2 && static_cast<unsigned char>(s[0]) == 0xFE &&
        static_cast<unsigned char>(s[1]) == 0xFF) {
        // UTF-16, big-endian, surrogate pairs joined.
        for (std::size_t i = 2; i + 1 < s.size(); i += 2) {
            char32_t u = static_cast<unsigned char>(s[i]) << 8 | static_cast<unsigned char>(s[i + 1]);
            if (u >= 0xD800 && u < 0xDC00 && i + 3 < s.size()) {
                const char32_t low =
                    static_cast<unsigned char>(s[i + 2]) << 8 | static_cast<unsigned char>(s[i + 3]);
                if (low >= 0xDC00 && low < 0xE000) {
                    u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            AppendWindows1252(out, u);
        }
        return out;
    }
    if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) return platform::cp1252::fromUtf8(s.substr(3));
    // PDFDocEncoding; a byte it leaves without a character is kept as it is.
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        const char32_t cp = DaPdfDoc(b);
        if (cp == 0 && b != 0)
            out += c;
        else
            AppendWindows1252(out, cp);
    }
    return out;
}

std::string UriString(std::string_view windows1252) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string uri;
    uri.reserve(windows1252.size());
    for (const char c : windows1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128) {
            uri += c;
            continue;
        }
        for (const char u : platform::cp1252::toUtf8(std::string_view(&c, 1))) {
            const auto v = static_cast<unsigned char>(u);
            uri += '%';
            uri += digits[v >> 4];
            uri += digits[v & 15];
        }
    }
    return uri;
}

}  // namespace pdf
