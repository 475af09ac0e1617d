#!/usr/bin/env python3
"""The large image files of the image tests, made by Pillow, and Pillow's judgement of how a reader
painted them.

    large_fixtures.py make KIND FILE W H   writes FILE, a picture of W x H pixels in 16 x 16 blocks,
                                           each of a colour of its own (index 16 x row + column of
                                           the block), as KIND: bmp (24 bits), tga, tgarle (run-length
                                           coded), gif (8-bit indexes), png (RGB) or palette.png (the
                                           indexes, for ImageMagick to turn into other forms)
    large_fixtures.py blocks PAGE IMAGE X Y W SCALE
                                           "same" when the middle of every block of IMAGE, as Pillow
                                           decodes it, is painted on PAGE (SCALE pixels a point), the
                                           image W points wide from the point X, Y, within 4 on every
                                           channel; else the first block that differs
"""
import sys

from PIL import Image

BLOCKS = 16


def colour(k):
    column, row = k % BLOCKS, k // BLOCKS
    return (column * 16 + 8, row * 16 + 8, ((column * 7 + row * 3) % BLOCKS) * 16 + 8)


def blocks(size):
    w, h = size
    im = Image.new("P", size)
    im.putpalette([c for k in range(BLOCKS * BLOCKS) for c in colour(k)])
    for row in range(BLOCKS):
        for column in range(BLOCKS):
            box = (column * w // BLOCKS, row * h // BLOCKS, (column + 1) * w // BLOCKS, (row + 1) * h // BLOCKS)
            im.paste(row * BLOCKS + column, box)
    return im


def make(kind, path, size):
    im = blocks(size)
    if kind == "bmp":
        im.convert("RGB").save(path, "BMP")
    elif kind == "tga":
        im.convert("RGB").save(path, "TGA")
    elif kind == "tgarle":
        im.convert("RGB").save(path, "TGA", compression="tga_rle")
    elif kind == "gif":
        im.save(path, "GIF", optimize=False)
    elif kind == "png":
        im.convert("RGB").save(path, "PNG", compress_level=1)
    elif kind == "palette.png":
        im.save(path, "PNG", compress_level=1)
    else:
        sys.exit("unknown kind " + kind)


def painted(page, image, x, y, width, scale):
    source = Image.open(image)
    w, h = source.size
    source = source.convert("RGB")
    painting = Image.open(page).convert("RGB")
    for row in range(BLOCKS):
        for column in range(BLOCKS):
            sx, sy = (column + 0.5) * w / BLOCKS, (row + 0.5) * h / BLOCKS
            expected = source.getpixel((int(sx), int(sy)))
            px, py = (x + sx * width / w) * scale, (y + sy * width / w) * scale
            got = painting.getpixel((int(px), int(py)))
            if max(abs(p - q) for p, q in zip(expected, got)) > 4:
                return "block %d, %d: painted %s, expected %s" % (column, row, got, expected)
    return "same"


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3], (int(sys.argv[4]), int(sys.argv[5])))
    elif sys.argv[1] == "blocks":
        n = [int(v) for v in sys.argv[4:8]]
        print(painted(sys.argv[2], sys.argv[3], n[0], n[1], n[2], n[3]))
    else:
        sys.exit("unknown command " + sys.argv[1])
