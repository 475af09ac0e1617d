#!/usr/bin/python3
"""Writes the width tables of the standard fonts that the PDF writer measures text with:
arial_widths.cpp, times_widths.cpp and symbol_widths.cpp.

Sources, read once when the tables are made (the build does not need them):
  - Arial: the four Liberation Sans faces of Debian's fonts-liberation, which have the advance widths
    of the four Arial faces, 2048 units to the em;
  - Times New Roman: the four Liberation Serif faces of fonts-liberation, likewise for Times New Roman;
  - Symbol and ZapfDingbats: the font metrics (AFM) of StandardSymbolsPS and D050000L in Debian's
    fonts-urw-base35, metric-compatible with the standard Symbol and ZapfDingbats fonts;
  - which character each byte of a code page carries: glibc's iconv, as generate_codepages.py reads it.
The faces are read with python3-fonttools. Run it with Debian's own interpreter:
    /usr/bin/python3 src/pdf/metrics/generate_widths.py src/pdf/metrics
"""

import os
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_codepages  # noqa: E402

LIBERATION = "/usr/share/fonts/truetype/liberation/"
URW = "/usr/share/fonts/type1/urw-base35/"
STYLES = ["Regular", "Bold", "Italic", "BoldItalic"]
CODE_PAGES = [1252, 1250, 1251, 1253, 1254, 1257]


class Face:
    def __init__(self, path):
        font = TTFont(path)
        if font["head"].unitsPerEm != 2048:
            sys.exit("%s: not 2048 units to the em" % path)
        self.cmap = font.getBestCmap()
        self.hmtx = font["hmtx"]
        self.path = path

    def advance(self, u):
        """The advance of the glyph of character u, in thousandths of an em, fraction kept."""
        glyph = self.cmap.get(u)
        if glyph is None:
            sys.exit("%s has no glyph for U+%04X" % (self.path, u))
        return self.hmtx[glyph][0] * 1000 / 2048


def nearest(value):
    whole = int(value)
    if value - whole == 0.5:
        sys.exit("a width lies halfway between two whole numbers: %r" % value)
    return int(value + 0.5)


def family_tables(faces, control, undefined, rounds):
    """Per code page and style, 256 widths: control codes 0-31, 127 and the undefined bytes get
    fixed values; every other byte the advance of its character, rounded or with the fraction
    dropped as rounds(code_page, style, byte) says."""
    tables = {}
    for cp in CODE_PAGES:
        unicode = generate_codepages.code_table(cp)
        for s, face in enumerate(faces):
            t = []
            for byte in range(256):
                if byte < 32:
                    t.append(control[s])
                elif byte == 127 or unicode[byte] < 0:
                    t.append(undefined(cp))
                else:
                    a = face.advance(unicode[byte])
                    t.append(nearest(a) if rounds(cp, s, byte) else int(a))
            tables[(cp, s)] = t
    return tables


def arial_tables():
    faces = [Face(LIBERATION + "LiberationSans-%s.ttf" % s) for s in STYLES]
    # The Western regular, bold and italic tables round to the nearest width; the Western bold
    # italic drops the fraction for ASCII, and so do all other tables.
    tables = family_tables(faces, control=[272, 311, 259, 311], undefined=lambda cp: 750,
                           rounds=lambda cp, s, byte: cp == 1252 and s != 3)
    # The Western bold italic table takes bytes 128-255 from the Western bold one.
    tables[(1252, 3)][128:] = tables[(1252, 1)][128:]
    # Liberation Sans Bold Italic draws the Cyrillic letters (and the numero sign) with widths of
    # their own, where Arial Bold Italic has those of Arial Bold for all of them but the small te,
    # whose italic form is wider.
    te = 0xF2
    tables[(1251, 3)][128:] = tables[(1251, 1)][128:]
    tables[(1251, 3)][te] = 850
    return tables


def times_tables():
    faces = [Face(LIBERATION + "LiberationSerif-%s.ttf" % s) for s in STYLES]
    # The Western tables round to the nearest width, the other five drop the fraction.
    return family_tables(faces, control=[333, 333, 333, 333], undefined=lambda cp: 778 if cp == 1252 else 777,
                         rounds=lambda cp, s, byte: cp == 1252)


def afm_widths(name):
    """Code of the font's built-in encoding -> advance width, from an AFM file."""
    widths = {}
    with open(URW + name) as f:
        for line in f:
            if not line.startswith("C "):
                continue
            fields = dict(part.strip().split(" ", 1) for part in line.split(";") if part.strip())
            code = int(fields["C"])
            if code >= 0:
                widths[code] = int(fields["WX"])
    return widths


def standard_table(afm, fixed):
    """256 widths: fixed(byte) where it gives a value, else the width at that code of the AFM."""
    t = []
    for byte in range(256):
        v = fixed(byte)
        if v is None:
            if byte not in afm:
                sys.exit("the metrics have no glyph at code %d" % byte)
            v = afm[byte]
        t.append(v)
    return t


def symbol_table():
    def fixed(b):
        if b < 30:
            return 332
        if b < 32 or 127 <= b <= 160 or b == 240 or b == 255:
            return 600
        return None
    return standard_table(afm_widths("StandardSymbolsPS.afm"), fixed)


def zapf_table():
    def fixed(b):
        if b < 32:
            return 600
        if b == 127 or 142 <= b <= 160 or b == 240 or b == 255:
            return 0
        return None
    return standard_table(afm_widths("D050000L.afm"), fixed)


def array_lines(values):
    lines = []
    for row in range(0, 256, 16):
        lines.append("        " + ", ".join("%d" % v for v in values[row:row + 16]) + ",  // %d" % row)
    return lines


HEADER = [
    "// Generated by generate_widths.py from %s.",
    "// Do not edit: change the generator and run it again.",
    "",
    '#include "pdf/metrics/widths.h"',
    "",
    "namespace pdf::metrics {",
    "",
]


def family_file(tables, prefix, family, source):
    out = [line % source if "%s" in line else line for line in HEADER]
    out.append("namespace {")
    out.append("")
    out.append("// %s, by code page, each with the regular, bold, italic and bold italic widths." % family)
    for cp in CODE_PAGES:
        out.append("constexpr FamilyWidths %s%d = {{" % (prefix, cp))
        for s in range(4):
            out.append("    {{  // %s" % STYLES[s])
            out.extend(array_lines(tables[(cp, s)]))
            out.append("    }},")
        out.append("}};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    function = family.replace(" ", "")
    out.append("const WidthTable& %sWidths(int codePage, int style) {" % function)
    out.append("    const std::size_t s = static_cast<std::size_t>(style & 3);")
    out.append("    switch (codePage) {")
    for cp in CODE_PAGES[1:]:
        out.append("        case %d:" % cp)
        out.append("            return %s%d[s];" % (prefix, cp))
    out.append("        default:")
    out.append("            return %s1252[s];" % prefix)
    out.append("    }")
    out.append("}")
    out.append("")
    out.append("}  // namespace pdf::metrics")
    return "\n".join(out) + "\n"


def standard_file():
    out = [line % "the AFM files of fonts-urw-base35" if "%s" in line else line for line in HEADER]
    for name, table, doc in (("symbolWidths", symbol_table(), "Symbol, by the code of its built-in encoding"),
                             ("zapfDingbatsWidths", zapf_table(), "ZapfDingbats, by the code of its built-in encoding")):
        out.append("// %s." % doc)
        out.append("const WidthTable %s = {" % name)
        out.extend(line[4:] for line in array_lines(table))
        out.append("};")
        out.append("")
    out.append("}  // namespace pdf::metrics")
    return "\n".join(out) + "\n"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    files = {
        "arial_widths.cpp": family_file(arial_tables(), "arial", "Arial",
                                        "the Liberation Sans faces of fonts-liberation"),
        "times_widths.cpp": family_file(times_tables(), "times", "Times New Roman",
                                        "the Liberation Serif faces of fonts-liberation"),
        "symbol_widths.cpp": standard_file(),
    }
    for name, text in files.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
