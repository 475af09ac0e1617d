#!/usr/bin/env python3
"""The image files of the image tests, made by Pillow, and Pillow's judgement of two images.

    image_fixtures.py make FOLDER NAME...   writes each named fixture into FOLDER (every one
                                            without names)
    image_fixtures.py same FIRST SECOND     prints "same" when both decode to the same RGB pixels,
                                            else the size or the first pixel that differs
    image_fixtures.py painted PAGE IMAGE X Y SCALE
                                            the same for IMAGE and the part of PAGE, painted at SCALE
                                            pixels a point, from the point X, Y: the middle pixel of
                                            each point's square, each channel within 3
    image_fixtures.py correlation PAGE IMAGE X Y W H SCALE
                                            the brightness correlation of IMAGE, as Pillow decodes
                                            it, and the box of W x H points from the point X, Y of
                                            PAGE, painted at SCALE pixels a point, both taken at
                                            W x H: 1 for the same picture, -1 for its negative
    image_fixtures.py samples OUT W H BITS SAMPLES PALETTE
                                            writes OUT, a PNG of raw samples as a PDF image holds
                                            them: BITS 24 RGB, else indexes into the RGB palette
Fixtures whose form Pillow does not write (two IDAT chunks, interlacing, a suggested palette,
cut files) are Pillow's files with their chunks rearranged; PNG check values are recomputed.
"""
import io
import struct
import sys
import zlib

from PIL import Image


def pattern(mode, size, colours=None):
    """A picture whose every pixel tells where it is: stripes and a gradient."""
    w, h = size
    im = Image.new("RGB", size)
    px = im.load()
    for y in range(h):
        for x in range(w):
            px[x, y] = ((x * 255) // max(w - 1, 1), (y * 255) // max(h - 1, 1), ((x // 3 + y // 2) % 2) * 255)
    if mode == "P":
        return im.quantize(colors=colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    return im.convert(mode)


def palette_image(size, colours):
    """A palette image using exactly `colours` entries, index (x + y) mod colours."""
    w, h = size
    im = Image.new("P", size)
    pal = []
    for k in range(colours):
        pal += [(k * 37) % 256, (k * 91 + 40) % 256, (255 - k * 13) % 256]
    im.putpalette(pal)
    px = im.load()
    for y in range(h):
        for x in range(w):
            px[x, y] = (x + y) % colours
    return im


def saved(im, fmt, **options):
    out = io.BytesIO()
    im.save(out, fmt, **options)
    return out.getvalue()


# ---- PNG chunks

def chunks(data):
    pos, out = 8, []
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        out.append((data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    return out


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def assemble(parts):
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunk(k, b) for k, b in parts)


def joined_idat(parts):
    return b"".join(b for k, b in parts if k == b"IDAT")


def two_idat(data):
    parts = chunks(data)
    idat = joined_idat(parts)
    rest = [p for p in parts if p[0] not in (b"IDAT", b"IEND")]
    half = len(idat) // 2
    return assemble(rest + [(b"IDAT", idat[:half]), (b"IDAT", idat[half:]), (b"IEND", b"")])


def with_ihdr_byte(data, offset, value):
    parts = chunks(data)
    ihdr = bytearray(parts[0][1])
    ihdr[offset] = value
    return assemble([(b"IHDR", bytes(ihdr))] + parts[1:])


def with_suggested_palette(data):
    parts = chunks(data)
    return assemble(parts[:1] + [(b"PLTE", bytes(range(48)))] + parts[1:])


def with_image_data(data, change):
    """The file with its image data (the joined IDAT chunks) replaced by change(data) in one chunk."""
    parts = chunks(data)
    rest = [p for p in parts if p[0] not in (b"IDAT", b"IEND")]
    return assemble(rest + [(b"IDAT", change(joined_idat(parts))), (b"IEND", b"")])


def unended(idat):
    """The same rows in a zlib stream whose last block is not marked as the last."""
    z = zlib.compressobj()
    return z.compress(zlib.decompress(idat)) + z.flush(zlib.Z_SYNC_FLUSH)


def bad_filter(idat):
    """The same rows, the first one under filter type 5, which PNG does not have."""
    rows = bytearray(zlib.decompress(idat))
    rows[0] = 5
    return zlib.compress(bytes(rows))


def broken(idat):
    """The compressed data with bytes in their middle changed."""
    damaged = bytearray(idat)
    for i in range(len(damaged) // 3, len(damaged) // 2):
        damaged[i] ^= 0x5A
    return bytes(damaged)


def cut_in_last_chunk(data):
    """An RGB file whose text chunk after the image data claims more bytes than the file holds."""
    parts = chunks(data)
    body = assemble([p for p in parts if p[0] != b"IEND"])
    return body + struct.pack(">I", 1000) + b"tEXt" + b"cut short"


def jpeg_with_thumbnail(size, thumb):
    """A JPEG whose EXIF segment holds a whole JPEG thumbnail, frame header and all."""
    main = saved(pattern("RGB", size), "JPEG", quality=90)
    small = saved(pattern("RGB", thumb), "JPEG", quality=50)
    payload = b"Exif\x00\x00" + small
    app1 = b"\xff\xe1" + struct.pack(">H", len(payload) + 2) + payload
    return main[:2] + app1 + main[2:]


def without_segment(data, marker):
    """A JPEG with every segment of the marker (FF and its code) left out."""
    i = 2
    out = data[:2]
    while data[i] == 0xFF and data[i + 1] != 0xDA:
        length = struct.unpack(">H", data[i + 2:i + 4])[0]
        if data[i + 1] != marker:
            out += data[i:i + 2 + length]
        i += 2 + length
    return out + data[i:]


def camera(size):
    """A camera-sized photo, made fast: three crossed gradients, as smooth as a sky."""
    horizontal = Image.linear_gradient("L").rotate(90).resize(size, Image.Resampling.BILINEAR)
    vertical = Image.linear_gradient("L").resize(size, Image.Resampling.BILINEAR)
    radial = Image.radial_gradient("L").resize(size, Image.Resampling.BILINEAR)
    return Image.merge("RGB", (horizontal, vertical, radial))


def fixtures():
    rgb = pattern("RGB", (20, 10))
    return {
        # JPEG
        "photo.jpg": lambda: saved(pattern("RGB", (100, 50)), "JPEG", quality=85),
        "vga.jpg": lambda: saved(pattern("RGB", (640, 480)), "JPEG", quality=60),
        "progressive.jpg": lambda: saved(pattern("RGB", (64, 48)), "JPEG", progressive=True),
        "grey.jpg": lambda: saved(pattern("L", (30, 20)), "JPEG"),
        "cmyk.jpg": lambda: saved(pattern("CMYK", (30, 20)), "JPEG"),  # Adobe's segment, samples inverted
        # Plain CMYK samples without Adobe's segment: the pattern's own, which Pillow stores inverted
        # when it writes the inverted pattern; the pattern they stand for beside them.
        "cmykplain.jpg": lambda: without_segment(saved(pattern("CMYK", (30, 20)).point(lambda v: 255 - v), "JPEG"),
                                                 0xEE),
        "cmykplain.png": lambda: saved(pattern("CMYK", (30, 20)).convert("RGB"), "PNG"),
        # 24 and 48 megapixels, as cameras take them.
        "camera24.jpg": lambda: saved(camera((6000, 4000)), "JPEG", quality=80),
        "camera48.jpg": lambda: saved(camera((8000, 6000)), "JPEG", quality=80),
        "thumbnail.jpg": lambda: jpeg_with_thumbnail((120, 80), (16, 8)),
        # Flat pictures under optimised codes: two bits a block of the grey one, the fewest coded bits
        # an encoder gives.
        "flat.jpg": lambda: saved(Image.new("L", (2000, 1500), 100), "JPEG", quality=1, optimize=True),
        "flatprogressive.jpg": lambda: saved(Image.new("RGB", (2000, 1500), (10, 200, 30)), "JPEG", quality=1,
                                             optimize=True, progressive=True),
        # PNG
        "rgb.png": lambda: saved(rgb, "PNG"),
        "rgb2idat.png": lambda: two_idat(saved(pattern("RGB", (60, 40)), "PNG")),
        "grey.png": lambda: saved(pattern("L", (17, 9)), "PNG"),
        "greykey.png": lambda: saved(pattern("L", (17, 9)), "PNG", transparency=64),
        "rgbkey.png": lambda: saved(rgb, "PNG", transparency=(255, 0, 0)),
        "grey1.png": lambda: saved(pattern("1", (19, 7)), "PNG"),
        "pal1.png": lambda: saved(palette_image((19, 7), 2), "PNG"),
        "pal2.png": lambda: saved(palette_image((13, 7), 4), "PNG"),
        "pal4.png": lambda: saved(palette_image((13, 7), 16), "PNG"),
        "pal8.png": lambda: saved(palette_image((40, 9), 256), "PNG"),
        "palkey.png": lambda: saved(palette_image((9, 5), 3), "PNG", transparency=bytes([255, 0, 128])),
        "palhalf.png": lambda: saved(palette_image((9, 5), 2), "PNG", transparency=bytes([255, 128])),
        # Palette images of 1, 2 and 4 bits an index with one entry fully transparent.
        "palkey1.png": lambda: saved(palette_image((9, 5), 2), "PNG", transparency=bytes([255, 0])),
        "palkey4.png": lambda: saved(palette_image((9, 5), 16), "PNG", transparency=bytes([255] * 5 + [0])),
        "gifkey2.gif": lambda: saved(palette_image((9, 5), 4), "GIF", transparency=1, optimize=False),
        "gifkey4.gif": lambda: saved(palette_image((9, 5), 16), "GIF", transparency=5, optimize=False),
        "rgbplte.png": lambda: with_suggested_palette(saved(rgb, "PNG")),
        "grey16.png": lambda: saved(Image.new("I;16", (5, 5), 1000), "PNG"),
        "rgba.png": lambda: saved(pattern("RGBA", (5, 5)), "PNG"),
        "greyalpha.png": lambda: saved(pattern("LA", (5, 5)), "PNG"),
        "interlaced.png": lambda: with_ihdr_byte(saved(rgb, "PNG"), 12, 1),
        "cut.png": lambda: cut_in_last_chunk(saved(rgb, "PNG")),
        "unended.png": lambda: with_image_data(saved(rgb, "PNG"), unended),
        "badfilter.png": lambda: with_image_data(saved(rgb, "PNG"), bad_filter),
        "brokenzlib.png": lambda: with_image_data(saved(rgb, "PNG"), broken),
        "shortzlib.png": lambda: with_image_data(saved(rgb, "PNG"), lambda idat: idat[:len(idat) // 2]),
    }


def same(first, second, at=None, scale=1):
    a = Image.open(first).convert("RGB")
    b = Image.open(second).convert("RGB")
    tolerance = 0
    if at:
        w, h = b.size
        page = a.load()
        a = Image.new("RGB", b.size)
        px = a.load()
        for y in range(h):
            for x in range(w):
                px[x, y] = page[(at[0] + x) * scale + scale // 2, (at[1] + y) * scale + scale // 2]
        tolerance = 3
    if a.size != b.size:
        return "sizes %s and %s" % (a.size, b.size)
    pa, pb = a.load(), b.load()
    for y in range(a.size[1]):
        for x in range(a.size[0]):
            if max(abs(p - q) for p, q in zip(pa[x, y], pb[x, y])) > tolerance:
                return "pixel %d, %d: %s and %s" % (x, y, pa[x, y], pb[x, y])
    return "same"


def correlation(page, image, at, box, scale):
    """Pearson's correlation of the brightness of the two pictures at the box's size."""
    x, y, w, h = at + box
    painted = Image.open(page).convert("L").crop((x * scale, y * scale, (x + w) * scale, (y + h) * scale))
    painted = painted.resize(box, Image.Resampling.BOX)
    source = Image.open(image).convert("L").resize(box, Image.Resampling.BOX)
    a, b = list(painted.getdata()), list(source.getdata())
    ma, mb = sum(a) / len(a), sum(b) / len(b)
    sab = sum((p - ma) * (q - mb) for p, q in zip(a, b))
    saa = sum((p - ma) ** 2 for p in a)
    sbb = sum((q - mb) ** 2 for q in b)
    return sab / (saa * sbb) ** 0.5 if saa and sbb else 0.0


if __name__ == "__main__":
    if sys.argv[1] == "make":
        makers = fixtures()
        for n in sys.argv[3:] or makers:
            with open(sys.argv[2] + "/" + n, "wb") as f:
                f.write(makers[n]())
    elif sys.argv[1] == "samples":
        out, w, h, bits = sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
        samples = open(sys.argv[6], "rb").read()
        if bits == 24:
            im = Image.frombytes("RGB", (w, h), samples)
        else:
            im = Image.frombytes("P", (w, h), samples, "raw", "P" if bits == 8 else "P;%d" % bits)
            palette = open(sys.argv[7], "rb").read()
            im.putpalette(palette + bytes(768 - len(palette)) if len(palette) < 768 else palette[:768])
        im.save(out, "PNG")
    elif sys.argv[1] == "same":
        print(same(sys.argv[2], sys.argv[3]))
    elif sys.argv[1] == "correlation":
        n = [int(v) for v in sys.argv[4:9]]
        print("%.3f" % correlation(sys.argv[2], sys.argv[3], (n[0], n[1]), (n[2], n[3]), n[4]))
    elif sys.argv[1] == "painted":
        print(same(sys.argv[2], sys.argv[3], (int(sys.argv[4]), int(sys.argv[5])), int(sys.argv[6])))
    else:
        sys.exit("unknown command " + sys.argv[1])
