# Writes the raster fixtures of the image tests into the folder given as the first argument:
# BMP, TGA and GIF files made by Pillow's writers from seeded noise and gradients, and the PNG
# sources of the files that ImageMagick's writer makes (the tests convert those).
import random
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
