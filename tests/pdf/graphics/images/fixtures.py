# Writes the raster fixtures of the image tests into the folder given as the first argument:
# BMP, TGA and GIF files made by Pillow's writers from seeded noise and gradients, and the PNG
# sources of the files that ImageMagick's writer makes (the tests convert those).
import random
import struct
import sys
from PIL import Image

out = sys.argv[1]
random.seed(36)


def noise(mode, size, colours=None):
    im = Image.new(mode, size)
    w, h = size
    if mode == 'P':
        im.putpalette([random.randrange(256) for _ in range(3 * colours)])
        im.putdata([random.randrange(colours) for _ in range(w * h)])
    elif mode == '1':
        im.putdata([random.choice((0, 255)) for _ in range(w * h)])
    elif mode == 'L':
        im.putdata([random.randrange(256) for _ in range(w * h)])
    elif mode == 'RGB':
        im.putdata([(random.randrange(256), (x * 7) % 256, (y * 11) % 256) for y in range(h) for x in range(w)])
    elif mode == 'RGBA':
        im.putdata([(random.randrange(256), x % 256, y % 256, random.choice((0, 128, 255)))
                    for y in range(h) for x in range(w)])
    return im


# Odd sizes, so that rows end inside a byte and every row is padded.
size = (37, 23)
noise('1', size).save(f'{out}/bits1.bmp')
noise('L', size).save(f'{out}/bits8.bmp')
noise('P', size, 256).save(f'{out}/palette8.bmp')
noise('RGB', size).save(f'{out}/bits24.bmp')
noise('RGBA', size).save(f'{out}/bits32.bmp')
noise('P', size, 16).save(f'{out}/colours16.png')    # ImageMagick: 4-bit and core-header BMP
noise('P', size, 200).save(f'{out}/colours200.png')  # ImageMagick: 8-bit run-length BMP

rgb = noise('RGB', size)
rgb.save(f'{out}/plain.tga')
rgb.save(f'{out}/rle.tga', compression='tga_rle')
rgb.save(f'{out}/top.tga', orientation=1)
rgb.save(f'{out}/toprle.tga', compression='tga_rle', orientation=1)
alpha = noise('RGBA', size)
alpha.save(f'{out}/alpha.tga')
alpha.save(f'{out}/alpharle.tga', compression='tga_rle', orientation=1)

for colours in (2, 4, 8, 16, 32, 64, 128, 256):
    noise('P', (41, 19), colours).save(f'{out}/colours{colours}.gif', interlace=False)
noise('P', (41, 19), 16).save(f'{out}/interlaced.gif', interlace=True)
noise('P', (41, 19), 16).save(f'{out}/transparent.gif', interlace=False, transparency=3)
# Two frames of the whole screen, each with a palette of its own.
first, second = noise('P', (41, 19), 4), noise('P', (41, 19), 64)
first.putpixel((0, 0), 0)
second.putpixel((0, 0), 1)
first.save(f'{out}/frames.gif', save_all=True, append_images=[second], interlace=False, optimize=False)
# Noise of 256 colours fills the code table to its last code before every clear code.
noise('P', (512, 512), 256).save(f'{out}/noise.gif', interlace=False)


def lzw_without_clearing(indexes, m):
    """GIF LZW codes of the indexes that clear the table once, at the start: when every code up to
    4095 is made the encoder keeps coding at 12 bits with the full table, as the format allows.
    Also the table: (code, index) -> code."""
    clear, end = 1 << m, (1 << m) + 1
    out, bits, held = bytearray(), 0, 0
    width, next_code, table, current = m + 1, clear + 2, {}, None

    def put(code):
        nonlocal bits, held
        bits |= code << held
        held += width
        while held >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            held -= 8

    put(clear)
    for k in indexes:
        if current is None:
            current = k
        elif (current, k) in table:
            current = table[(current, k)]
        else:
            put(current)
            if next_code < 4096:
                table[(current, k)] = next_code
                next_code += 1
                if next_code > (1 << width) and width < 12:
                    width += 1
            current = k
    put(current)
    put(end)
    if held:
        out.append(bits & 0xFF)
    return bytes(out), table


# Noise of 256 colours whose code table fills and is never cleared, then the two indexes of code
# 4095 again and again, and more noise: thousands of codes follow the full table, 4095 among them.
w, h = 160, 120
first = [random.randrange(256) for _ in range(6000)]
last = next(pair for pair, code in lzw_without_clearing(first, 8)[1].items() if code == 4095)
pixels = first + list(last) * 40
pixels += [random.randrange(256) for _ in range(w * h - len(pixels))]
data = lzw_without_clearing(pixels, 8)[0]
gif = b'GIF89a' + struct.pack('<HHBBB', w, h, 0xF7, 0, 0) + bytes(random.randrange(256) for _ in range(768))
gif += b',' + struct.pack('<HHHHB', 0, 0, w, h, 0) + b'\x08'
gif += b''.join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
with open(f'{out}/fulltable.gif', 'wb') as f:
    f.write(gif + b'\x00;')

# A bitmap of more than a megabyte of rows, which a file is read in blocks of.
noise('RGB', (700, 600)).save(f'{out}/large24.bmp')
