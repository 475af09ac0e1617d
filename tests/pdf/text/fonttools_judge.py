#!/usr/bin/env python3
"""fontTools as the judge of the TrueType fonts the PDF writer embeds.

  fonttools_judge.py fonts DIR    writes the small fonts of the tests into DIR (and a collection
                                  of two of them, pair.ttc)
  fonttools_judge.py trimmed SRC DST
                                  writes a copy of the font SRC whose Windows Unicode character map
                                  is a trimmed table (format 6) of the codes up to U+7FFF
  fonttools_judge.py maps SRC TO  writes copies of the font SRC whose only character map is
                                  TO-symbolF000.ttf  a symbol map (3, 0) of format 4 placing each
                                                     code c of Windows-1252 at U+F000 + c, as
                                                     Wingdings does
                                  TO-symbol.ttf      the Unicode map of format 4 marked a symbol map
                                  TO-format12.ttf    the Unicode map as groups of 32-bit codes
                                                     (format 12)
  fonttools_judge.py platforms SRC TO
                                  writes copies of the font SRC whose only character map is one of
                                  another platform than Windows:
                                  TO-mac6.ttf        SRC's own Macintosh Roman map (format 6)
                                  TO-unicode3.ttf    the Unicode map under the Unicode platform's BMP
                                                     encoding (0, 3), format 4
                                  TO-unicode4.ttf    the same under its full encoding (0, 4), format 12
  fonttools_judge.py widths FONT  prints the widths of the codes 32 to 255 of Windows-1252 in FONT,
                                  in thousandths of an em (halves to even), one line, blank-separated:
                                  the advance of the glyph the Windows Unicode character map ((3, 1),
                                  else (3, 10)) gives each code's character, glyph 0 for a character
                                  it does not map and for a code the code page leaves undefined; in a
                                  font with a symbol map (3, 0) alone, the glyph it gives the code c
                                  itself, at U+F000 + c or else at c; in a font without Windows
                                  maps, the glyph the Unicode platform's map ((0, 3), else (0, 4))
                                  gives the character, or else the one the Macintosh Roman map
                                  (1, 0) gives its Macintosh Roman byte (glyph 0 for a character
                                  that set has not)
"""

import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable


def rectangle(x0, y0, x1, y1):
    pen = TTGlyphPen(None)
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()
    return pen.glyph()


def empty():
    return TTGlyphPen(None).glyph()


def build(path, full_name, upm=1000, weight=400, italic=0.0, fixed=False, symbol=False, advance_a=600,
          symbol_names=True):
    """A font of five glyphs: .notdef, space, A, a and agrave, with boxes of their own."""
    fb = FontBuilder(upm, isTTF=True)
    order = [".notdef", "space", "A", "a", "agrave"]
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({0x20: "space", 0x41: "A", 0x61: "a", 0xE0: "agrave"})
    fb.setupGlyf({
        ".notdef": rectangle(50, 0, 450, 700),
        "space": empty(),
        "A": rectangle(-30, -10, 620, 710),
        "a": rectangle(20, -120, 480, 500),
        "agrave": rectangle(20, 0, 480, 760),
    })
    fb.setupHorizontalMetrics({".notdef": (500, 50), "space": (250, 0), "A": (advance_a, -30),
                               "a": (510, 20), "agrave": (511, 20)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    family, _, style = full_name.partition(" Bold")
    fb.setupNameTable({"familyName": family, "styleName": "Bold" if style or "Bold" in full_name else "Regular",
                       "fullName": full_name, "psName": full_name.replace(" ", "")})
    fb.setupOS2(usWeightClass=weight, usWinAscent=900, usWinDescent=215, xAvgCharWidth=480,
                sTypoAscender=800, sTypoDescender=-200)
    fb.setupPost(italicAngle=italic, isFixedPitch=1 if fixed else 0)
    if symbol:
        # One Windows subtable of encoding 0, and (unless told) the names under encoding 0 too.
        cmap = fb.font["cmap"]
        windows = [t for t in cmap.tables if t.platformID == 3][0]
        windows.platEncID = 0
        windows.cmap = {0x41: "A"}
        cmap.tables = [windows]
        for record in fb.font["name"].names:
            if record.platformID == 3 and symbol_names:
                record.platEncID = 0
    fb.save(path)


def full_names(path, names):
    """The font at path with its full names (name ID 4) replaced by names: (text, platform,
    encoding, language) each."""
    font = TTFont(path)
    table = font["name"]
    table.names = [record for record in table.names if record.nameID != 4]
    for text, platform, encoding, language in names:
        table.setName(text, 4, platform, encoding, language)
    font.save(path)


def trimmed(source, target):
    font = TTFont(source)
    cmap = font["cmap"]
    for i, table in enumerate(cmap.tables):
        if (table.platformID, table.platEncID) == (3, 1):
            trim = CmapSubtable.newSubtable(6)
            trim.platformID, trim.platEncID, trim.language = 3, 1, 0
            trim.cmap = {code: glyph for code, glyph in table.cmap.items() if code <= 0x7FFF}
            cmap.tables[i] = trim
    font.save(target)


def only_map(font, platform, encoding, fmt, cmap):
    """The font's character maps replaced by one subtable."""
    table = CmapSubtable.newSubtable(fmt)
    table.platformID, table.platEncID, table.language = platform, encoding, 0
    table.cmap = cmap
    font["cmap"].tables = [table]


def maps(source, target):
    unicode = TTFont(source).getBestCmap()
    font = TTFont(source)
    placed = {}
    for code in range(32, 256):
        try:
            character = ord(bytes([code]).decode("cp1252"))
        except UnicodeDecodeError:
            continue
        if character in unicode:
            placed[0xF000 + code] = unicode[character]
    only_map(font, 3, 0, 4, placed)
    font.save(target + "-symbolF000.ttf")
    font = TTFont(source)
    only_map(font, 3, 0, 4, {code: glyph for code, glyph in unicode.items() if code <= 0xFFFF})
    font.save(target + "-symbol.ttf")
    font = TTFont(source)
    only_map(font, 3, 10, 12, dict(unicode))
    font.save(target + "-format12.ttf")


def platforms(source, target):
    unicode = TTFont(source).getBestCmap()
    font = TTFont(source)
    font["cmap"].tables = [t for t in font["cmap"].tables if (t.platformID, t.platEncID, t.format) == (1, 0, 6)]
    assert len(font["cmap"].tables) == 1
    font.save(target + "-mac6.ttf")
    font = TTFont(source)
    only_map(font, 0, 3, 4, {code: glyph for code, glyph in unicode.items() if code <= 0xFFFF})
    font.save(target + "-unicode3.ttf")
    font = TTFont(source)
    only_map(font, 0, 4, 12, dict(unicode))
    font.save(target + "-unicode4.ttf")


def fonts(folder):
    build(folder + "/sample.ttf", "Sample Sans Bold", upm=2048, weight=700, italic=-12.5, advance_a=1229)
    build(folder + "/plain.ttf", "Plain Face", weight=500, fixed=True)
    build(folder + "/symbol.ttf", "Pictures", symbol=True)
    # A name with the delimiters and the escape character of PDF names, and a letter above 127.
    build(folder + "/odd.ttf", "Odd (Name) #1 \u00e9")
    # Units so small that a width in thousandths of an em passes 32767.
    build(folder + "/wide.ttf", "Wide", upm=16)
    # A symbol character map beside Unicode (3, 1) and Macintosh names, which differ.
    build(folder + "/symnames.ttf", "Symbol Names", symbol=True, symbol_names=False)
    full_names(folder + "/symnames.ttf", [("Symbol Names", 3, 1, 0x409), ("Mac Symbol Names", 1, 0, 0)])
    # Names under one platform only: Macintosh Roman (with a letter above 127), Unicode, the
    # Macintosh Japanese encoding in plain ASCII and not.
    for name, records in [("macname", [("Caf\u00e9 Mac", 1, 0, 0)]), ("uniname", [("Unicode Name", 0, 3, 0)]),
                          ("kananame", [("Kana Face", 1, 1, 11)]), ("kanaonly", [("\u30ab\u30ca", 1, 1, 11)])]:
        build(folder + "/" + name + ".ttf", "Placeholder")
        full_names(folder + "/" + name + ".ttf", records)
    # The plain font with a trimmed character map (format 6), with groups (format 12), and with a
    # symbol map placing its codes from U+F000 on.
    trimmed(folder + "/plain.ttf", folder + "/trimmed.ttf")
    font = TTFont(folder + "/plain.ttf")
    only_map(font, 3, 10, 12, {0x20: "space", 0x41: "A", 0x61: "a", 0xE0: "agrave", 0x1F600: "A"})
    font.save(folder + "/groups.ttf")
    font = TTFont(folder + "/plain.ttf")
    only_map(font, 3, 0, 4, {0xF020: "space", 0xF041: "A", 0xF061: "a", 0xF0E0: "agrave"})
    font.save(folder + "/symbolF000.ttf")
    # The plain font with the Macintosh Roman map alone, as a byte table (format 0): "à" is its
    # byte 0x88.
    font = TTFont(folder + "/plain.ttf")
    only_map(font, 1, 0, 0, {0x20: "space", 0x41: "A", 0x61: "a", 0x88: "agrave"})
    font.save(folder + "/macbytes.ttf")
    # No full name.
    font = TTFont(folder + "/plain.ttf")
    font["name"].names = [record for record in font["name"].names if record.nameID != 4]
    font.save(folder + "/noname.ttf")
    # No units per em.
    font = TTFont(folder + "/plain.ttf")
    font["head"].unitsPerEm = 0
    font.save(folder + "/noem.ttf")
    # No post table.
    font = TTFont(folder + "/plain.ttf")
    del font["post"]
    font.save(folder + "/nopost.ttf")
    # A font collection of two faces.
    collection = TTCollection()
    collection.fonts = [TTFont(folder + "/plain.ttf"), TTFont(folder + "/sample.ttf")]
    collection.save(folder + "/pair.ttc")
    # Cut one byte before the end of the table that ends last.
    data = open(folder + "/plain.ttf", "rb").read()
    font = TTFont(folder + "/plain.ttf")
    end = max(font.reader.tables[tag].offset + font.reader.tables[tag].length for tag in font.reader.tables)
    open(folder + "/cut.ttf", "wb").write(data[:end - 1])


def widths(path):
    font = TTFont(path)
    upm = font["head"].unitsPerEm
    cmap = font["cmap"]
    windows = [t for t in cmap.tables if t.platformID == 3]
    unicode = cmap.getcmap(3, 1) or cmap.getcmap(3, 10)
    symbol = cmap.getcmap(3, 0).cmap if windows and not unicode else None
    mac = None
    if not windows:
        unicode = cmap.getcmap(0, 3) or cmap.getcmap(0, 4)
        mac = None if unicode else cmap.getcmap(1, 0).cmap
    notdef = font.getGlyphOrder()[0]
    out = []
    for code in range(32, 256):
        if symbol is not None:
            glyph = symbol.get(0xF000 + code) or symbol.get(code) or notdef
        elif mac is not None:
            try:
                glyph = mac.get(bytes([code]).decode("cp1252").encode("mac_roman")[0], notdef)
            except (UnicodeDecodeError, UnicodeEncodeError):
                glyph = notdef
        else:
            try:
                glyph = unicode.cmap.get(ord(bytes([code]).decode("cp1252")), notdef)
            except UnicodeDecodeError:
                glyph = notdef
        out.append(str(round(font["hmtx"][glyph][0] * 1000 / upm)))
    print(" ".join(out))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "fonts":
        fonts(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "widths":
        widths(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "trimmed":
        trimmed(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "maps":
        maps(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "platforms":
        platforms(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
