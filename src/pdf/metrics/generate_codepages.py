#!/usr/bin/python3
"""Writes codepages.cpp: the six Windows code pages that PDF text can be written in, as the Unicode
value of every byte, and for each the /Differences array that names the glyph of every byte from 128
to 255 over the base encoding /WinAnsiEncoding.

Sources, read once when the tables are made (the build does not need them):
  - the code-page mappings: glibc's iconv (Debian package libc6, its gconv modules CP1250 to CP1257),
    asked byte by byte; a byte iconv refuses is one the code page leaves undefined;
  - the glyph names: the Adobe Glyph List 2.0, as shipped by python3-fonttools (fontTools.agl).

Run it with Debian's own interpreter, where python3-fonttools is installed:
    /usr/bin/python3 src/pdf/metrics/generate_codepages.py > src/pdf/metrics/codepages.cpp
"""

import ctypes
import ctypes.util
import sys

# Windows character-set number -> code page, in the order the tables are written.
CHARSETS = [(0, 1252), (238, 1250), (204, 1251), (161, 1253), (162, 1254), (186, 1257)]


def load_iconv():
    libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
    libc.iconv_open.restype = ctypes.c_void_p
    libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    libc.iconv.restype = ctypes.c_size_t
    libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                           ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
    libc.iconv_close.argtypes = [ctypes.c_void_p]
    return libc


LIBC = load_iconv()


def iconv_byte(code_page, byte):
    """The Unicode value of one byte of a code page, or -1 when iconv has no character for it."""
    libc = LIBC
    cd = libc.iconv_open(b"UTF-32LE", ("CP%d" % code_page).encode())
    if cd is None or cd == ctypes.c_void_p(-1).value:
        sys.exit("iconv does not know CP%d" % code_page)
    try:
        src = ctypes.create_string_buffer(bytes([byte]), 1)
        dst = ctypes.create_string_buffer(16)
        src_p = ctypes.c_char_p(ctypes.addressof(src))
        dst_p = ctypes.c_char_p(ctypes.addressof(dst))
        src_left = ctypes.c_size_t(1)
        dst_left = ctypes.c_size_t(16)
        r = libc.iconv(cd, ctypes.byref(src_p), ctypes.byref(src_left), ctypes.byref(dst_p), ctypes.byref(dst_left))
        if r == ctypes.c_size_t(-1).value or src_left.value != 0 or dst_left.value != 12:
            return -1
        return int.from_bytes(dst.raw[:4], "little")
    finally:
        libc.iconv_close(cd)


def code_table(code_page):
    """256 entries: bytes 0-127 are ASCII in all six code pages; 128-255 as iconv maps them."""
    table = list(range(128))
    for byte in range(128, 256):
        table.append(iconv_byte(code_page, byte))
    for byte in range(128):
        if iconv_byte(code_page, byte) != byte:
            sys.exit("CP%d: byte %d is not ASCII" % (code_page, byte))
    return table


def glyph_list():
    """Unicode value -> the names the Adobe Glyph List gives it (single-character entries only)."""
    from fontTools import agl
    names = {}
    for line in agl._aglText.splitlines():
        if not line or line.startswith("#"):
            continue
        name, values = line.split(";")
        if " " in values:
            continue
        names.setdefault(int(values, 16), []).append(name)
    return names


# Where the list names a character more than once, the name that viewers know best: the names of
# /WinAnsiEncoding for the Western characters, the afii names for Cyrillic (as the standard Type 1
# fonts carry them), and the accent names with commaaccent, dotaccent and hungarumlaut. The Greek
# letters whose names the list also gives to a look-alike sign (Delta the increment, Omega the ohm
# sign, mu the micro sign) or that the readers' fonts lack under the list's name (sigma1) take
# their uniXXXX names: poppler, Ghostscript and mupdf all draw and extract those as the letters.
CHOSEN = {
    0x00A0: "space", 0x00AD: "hyphen",
    0x0394: "uni0394", 0x03A9: "uni03A9", 0x03BC: "uni03BC",
    0x20AC: "Euro", 0x00B7: "periodcentered", 0x00B5: "mu", 0x00AF: "macron", 0x02DC: "tilde",
    0x0385: "dieresistonos", 0x03C2: "uni03C2",
    0x0110: "Dcroat", 0x0111: "dcroat",
}
COMMAACCENT = {0x0122, 0x0123, 0x0136, 0x0137, 0x013B, 0x013C, 0x0145, 0x0146, 0x0156, 0x0157, 0x0162, 0x0163}
DOTACCENT = {0x0116, 0x0117, 0x0130, 0x017B, 0x017C}
HUNGARUMLAUT = {0x0150, 0x0151, 0x0170, 0x0171}


def glyph_name(names, u):
    if u in CHOSEN:
        return CHOSEN[u]
    candidates = names.get(u, [])

    def only(pick):
        found = [n for n in candidates if pick(n)]
        if len(found) != 1:
            sys.exit("U+%04X: no single name among %s" % (u, candidates))
        return found[0]

    if 0x0400 <= u <= 0x04FF or u in (0x2015, 0x2116):
        return only(lambda n: n.startswith("afii"))
    if u in COMMAACCENT:
        return only(lambda n: n.endswith("commaaccent"))
    if u in DOTACCENT:
        return only(lambda n: n.endswith("dotaccent"))
    if u in HUNGARUMLAUT:
        return only(lambda n: n.endswith("hungarumlaut"))
    return only(lambda n: True)


def differences(names, table):
    """The /Differences array of bytes 128-255: a code number at 128 and after every gap."""
    tokens = []
    gap = True
    for byte in range(128, 256):
        u = table[byte]
        if u < 0:
            gap = True
            continue
        if gap:
            tokens.append(str(byte))
            gap = False
        tokens.append("/" + glyph_name(names, u))
    return "[" + " ".join(tokens) + "]"


def cpp_string(text, indent):
    """A C++ string literal split into adjacent pieces of about 100 characters, at blanks."""
    pieces, line = [], ""
    for word in text.split(" "):
        if line and len(line) + len(word) > 96:
            pieces.append(line)
            line = ""
        line += word + " "
    pieces.append(line[:-1])
    return "\n".join(indent + '"' + p + '"' for p in pieces)


def main():
    names = glyph_list()
    out = []
    out.append("// Generated by generate_codepages.py from glibc's iconv (Debian package libc6) and the Adobe Glyph")
    out.append("// List 2.0 shipped by python3-fonttools. Do not edit: change the generator and run it again.")
    out.append("")
    out.append('#include "pdf/metrics/codepages.h"')
    out.append("")
    out.append("namespace pdf::metrics {")
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("// Bytes 128 to 255 of each code page: the Unicode value of the byte, -1 where the code page")
    out.append("// leaves the byte undefined. Bytes 0 to 127 are ASCII in all six.")
    for charset, cp in CHARSETS:
        table = code_table(cp)
        out.append("constexpr std::int32_t upper%d[128] = {" % cp)
        for row in range(128, 256, 8):
            values = ", ".join("%d" % table[b] for b in range(row, row + 8))
            out.append("    %s,  // %02X" % (values, row))
        out.append("};")
    out.append("")
    out.append("// The glyph names of bytes 128 to 255, as a PDF differences array.")
    for charset, cp in CHARSETS:
        out.append("constexpr std::string_view differences%d =" % cp)
        out.append(cpp_string(differences(names, code_table(cp)), "    ") + ";")
    out.append("")
    out.append("constexpr CodeTable Widen(const std::int32_t (&upper)[128]) {")
    out.append("    CodeTable t{};")
    out.append("    for (int b = 0; b < 128; ++b) t[static_cast<std::size_t>(b)] = b;")
    out.append("    for (int b = 0; b < 128; ++b) t[static_cast<std::size_t>(b + 128)] = upper[b];")
    out.append("    return t;")
    out.append("}")
    out.append("")
    for charset, cp in CHARSETS:
        out.append("constexpr CodeTable table%d = Widen(upper%d);" % (cp, cp))
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const CodeTable& CodePageUnicode(int codePage) {")
    out.append("    switch (codePage) {")
    for charset, cp in CHARSETS[1:]:
        out.append("        case %d:" % cp)
        out.append("            return table%d;" % cp)
    out.append("        default:")
    out.append("            return table1252;")
    out.append("    }")
    out.append("}")
    out.append("")
    out.append("std::string_view CodePageDifferences(int codePage) {")
    out.append("    switch (codePage) {")
    for charset, cp in CHARSETS[1:]:
        out.append("        case %d:" % cp)
        out.append("            return differences%d;" % cp)
    out.append("        default:")
    out.append("            return differences1252;")
    out.append("    }")
    out.append("}")
    out.append("")
    out.append("}  // namespace pdf::metrics")
    print("\n".join(out))


if __name__ == "__main__":
    main()
