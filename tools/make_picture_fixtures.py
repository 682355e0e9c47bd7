#!/usr/bin/env python3
"""Makes the small picture files that the loader's tests read.

Run once, from anywhere:  python3 tools/make_picture_fixtures.py
It writes tests/fixtures/pictures/. The icons, cursors, PCX and TGA files, the
bitmap and the Photo CD image are written here byte by byte; JPEG, GIF, PNG
and TIFF go through ImageMagick's `convert`, fed with the same pattern.

Every file holds the same pattern, so that one reference serves all:
48 x 32 pixels in blocks of 16 x 16; block (bx, by) has colour number
(bx + by) % 4, so that the rows read 0 1 2 / 1 2 3 and any flip shows.
Colour pictures use COLOURS, grey ones GREYS, 1-bit ones number % 2
(0 black, 1 white). Where a kind has transparency, block (2, 1) is clear.
The Photo CD picture is the pattern scaled to 768 x 512 (blocks of 256),
stored zlib-compressed because the kind always takes some 770 KB.
"""

import os
import struct
import subprocess
import tempfile
import zlib

WIDTH, HEIGHT, BLOCK = 48, 32, 16
COLOURS = [(200, 30, 30), (30, 160, 60), (40, 60, 200), (250, 250, 250)]
GREYS = [40, 100, 170, 240]
OTHER = (90, 90, 20)  # the colour of every second frame or page

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "pictures")


def number(x, y):
    return (x // BLOCK + y // BLOCK) % 4


def clear(x, y):
    return x // BLOCK == 2 and y // BLOCK == 1


def rows(kind="colour"):
    """The pattern as rows of pixels, top row first."""
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            n = number(x, y)
            if kind == "colour":
                row.append(COLOURS[n])
            elif kind == "grey":
                row.append((GREYS[n],) * 3)
            else:
                row.append((255, 255, 255) if n % 2 else (0, 0, 0))
        yield row


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def ppm(kind="colour", colour=None):
    if colour is not None:
        return b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + bytes(colour) * (WIDTH * HEIGHT)
    if kind == "grey":
        return b"P5\n%d %d\n255\n" % (WIDTH, HEIGHT) + bytes(p[0] for row in rows("grey") for p in row)
    return b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + bytes(c for row in rows() for p in row for c in p)


def pam_alpha():
    head = b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (WIDTH, HEIGHT)
    body = bytes(c for y, row in enumerate(rows()) for x, p in enumerate(row)
                 for c in (p + ((0,) if clear(x, y) else (255,))))
    return head + body


def convert(name, inputs, *options):
    """Runs ImageMagick's convert on the given pattern files."""
    with tempfile.TemporaryDirectory() as tmp:
        paths = []
        for i, data in enumerate(inputs):
            path = os.path.join(tmp, "in%d.%s" % (i, "pam" if data.startswith(b"P7") else "pnm"))
            with open(path, "wb") as f:
                f.write(data)
            paths.append(path)
        out = os.path.join(tmp, "out")
        prefix, _, target = options[-1].rpartition(":")
        subprocess.run(["convert", *paths, *options[:-1], (prefix + ":" if prefix else "") + out], check=True)
        with open(out, "rb") as f:
            return f.read()


# --- Windows bitmaps, icons and cursors ------------------------------------

def dib_rows_24(pixels_rows):
    stride = (WIDTH * 3 + 3) & ~3
    out = b""
    for row in reversed(list(pixels_rows)):  # bottom-up
        line = bytes(c for p in row for c in (p[2], p[1], p[0]))
        out += line + b"\0" * (stride - len(line))
    return out


def and_mask():
    stride = ((WIDTH + 31) // 32) * 4
    out = b""
    for y in reversed(range(HEIGHT)):
        bits = 0
        line = bytearray(stride)
        for x in range(WIDTH):
            if clear(x, y):
                line[x // 8] |= 0x80 >> (x % 8)
        out += bytes(line)
    return out


def bmp24():
    pixels = dib_rows_24(rows())
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 14 + 40)
    return head + info + pixels


def icon_entry(bits):
    """One icon image (BITMAPINFOHEADER, palette, XOR pixels, AND mask), transparent at block (2, 1)."""
    if bits == 24:
        masked = [[(0, 0, 0) if clear(x, y) else p for x, p in enumerate(row)] for y, row in enumerate(rows())]
        xor = dib_rows_24(masked)
        palette = b""
    elif bits == 8:
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in COLOURS + [(0, 0, 0)])
        palette += b"\0" * (256 * 4 - len(palette))
        stride = (WIDTH + 3) & ~3
        xor = b""
        for y in reversed(range(HEIGHT)):
            line = bytes(4 if clear(x, y) else number(x, y) for x in range(WIDTH))
            xor += line + b"\0" * (stride - len(line))
    elif bits == 4:  # a small 16 x 16 entry in one colour, to be passed over
        palette = bytes((0, 0, 0, 0)) + bytes((OTHER[2], OTHER[1], OTHER[0], 0)) + b"\0" * 14 * 4
        xor = bytes([0x11] * 8 + [0] * 0) * 16
        mask = b"\0\0\0\0" * 16
        info = struct.pack("<IiiHHIIiiII", 40, 16, 32, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
        return 16, 16, 16, info + palette + xor + mask
    mask = and_mask()
    colours = 256 if bits == 8 else 0
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT * 2, 1, bits, 0, len(xor) + len(mask), 0, 0, colours, 0)
    return WIDTH, HEIGHT, 0, info + palette + xor + mask


def icon_file(entries, kind=1, hotspot=(0, 0)):
    head = struct.pack("<HHH", 0, kind, len(entries))
    offset = 6 + 16 * len(entries)
    directory = b""
    data = b""
    for width, height, colours, body in entries:
        planes, bits = hotspot if kind == 2 else (1, struct.unpack_from("<H", body, 14)[0])
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, planes, bits, len(body), offset + len(data))
        data += body
    return head + directory + data


# --- PCX ---------------------------------------------------------------------

def pcx_rle(line):
    out = bytearray()
    i = 0
    while i < len(line):
        run = 1
        while i + run < len(line) and line[i + run] == line[i] and run < 63:
            run += 1
        if run > 1 or line[i] >= 0xC0:
            out += bytes((0xC0 | run, line[i]))
        else:
            out.append(line[i])
        i += run
    return bytes(out)


def pcx(bits):
    planes = 3 if bits == 24 else 1
    depth = 1 if bits == 1 else 8
    per_line = (WIDTH * depth + 7) // 8
    per_line += per_line % 2
    palette16 = bytes((0, 0, 0, 255, 255, 255)) + b"\0" * 42
    head = struct.pack("<BBBBHHHHHH48sBBHHHH54s", 0x0A, 5, 1, depth, 0, 0, WIDTH - 1, HEIGHT - 1, 96, 96,
                       palette16, 0, planes, per_line, 1, 0, 0, b"\0" * 54)
    body = b""
    for y, row in enumerate(rows("bw" if bits == 1 else "colour")):
        if bits == 1:
            line = bytearray(per_line)
            for x, p in enumerate(row):
                if p[0]:
                    line[x // 8] |= 0x80 >> (x % 8)
            body += pcx_rle(bytes(line))
        elif bits == 8:
            line = bytes(number(x, y) for x in range(WIDTH)) + b"\0" * (per_line - WIDTH)
            body += pcx_rle(line)
        else:
            for c in range(3):
                body += pcx_rle(bytes(p[c] for p in row) + b"\0" * (per_line - WIDTH))
    if bits == 8:
        body += b"\x0C" + b"".join(bytes(c) for c in COLOURS) + b"\0" * (768 - 12)
    return head + body


# --- TGA ---------------------------------------------------------------------

def tga_rle(pixels):
    """Run-length packets over a list of pixel byte strings."""
    out = b""
    i = 0
    while i < len(pixels):
        run = 1
        while i + run < len(pixels) and pixels[i + run] == pixels[i] and run < 128:
            run += 1
        if run > 1:
            out += bytes((0x80 | (run - 1),)) + pixels[i]
            i += run
        else:
            start = i
            while i < len(pixels) and i - start < 128 and (i + 1 >= len(pixels) or pixels[i + 1] != pixels[i]):
                i += 1
            if i == start:
                i += 1
            out += bytes((i - start - 1,)) + b"".join(pixels[start:i])
    return out


def tga(mapped, rle, top_down, footer, alpha=False, ident=b""):
    rows_list = list(rows())
    order = range(HEIGHT) if top_down else reversed(range(HEIGHT))
    pixels = []
    for y in order:
        for x in range(WIDTH):
            if mapped:
                pixels.append(bytes((number(x, y),)))
            else:
                r, g, b = rows_list[y][x]
                pixels.append(bytes((b, g, r)) + (bytes((0 if clear(x, y) else 255,)) if alpha else b""))
    image_type = (9 if rle else 1) if mapped else (10 if rle else 2)
    depth = 8 if mapped else (32 if alpha else 24)
    descriptor = (0x20 if top_down else 0) | (8 if alpha else 0)
    head = struct.pack("<BBBHHBHHHHBB", len(ident), 1 if mapped else 0, image_type, 0, 4 if mapped else 0,
                       24 if mapped else 0, 0, 0, WIDTH, HEIGHT, depth, descriptor)
    colour_map = b"".join(bytes((b, g, r)) for r, g, b in COLOURS) if mapped else b""
    body = tga_rle(pixels) if rle else b"".join(pixels)
    data = head + ident + colour_map + body
    if footer:
        data += struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\0"
    return data


# --- Photo CD -----------------------------------------------------------------

PCD_SECTOR = 0x800


def pcd():
    """A Photo CD image pack: a header with its signature, then the three
    uncompressed resolutions (192 x 128, 384 x 256 and the 768 x 512 base),
    each as pairs of luma rows followed by one row of each chroma at half
    width, in Kodak PhotoYCC."""
    def ycc(rgb):
        r, g, b = rgb
        luma = 0.299 * r + 0.587 * g + 0.114 * b
        clamp = lambda v: max(0, min(255, int(round(v))))
        return clamp(luma / 1.3584), clamp((b - luma) / 2.2179 + 156), clamp((r - luma) / 1.8215 + 137)

    def plane(width, height):
        scale = width // WIDTH
        out = bytearray()
        for y in range(0, height, 2):
            rows_ycc = [[ycc(COLOURS[number(x // scale, (y + k) // scale)]) for x in range(width)] for k in (0, 1)]
            for k in (0, 1):
                out += bytes(p[0] for p in rows_ycc[k])
            out += bytes(rows_ycc[0][x][1] for x in range(0, width, 2))
            out += bytes(rows_ycc[0][x][2] for x in range(0, width, 2))
        return bytes(out)

    data = bytearray(3 * PCD_SECTOR)
    data[PCD_SECTOR:PCD_SECTOR + 7] = b"PCD_IPI"
    for sector, (width, height) in ((4, (192, 128)), (23, (384, 256)), (96, (768, 512))):
        data += b"\0" * (sector * PCD_SECTOR - len(data))
        data += plane(width, height)
    return bytes(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    colour, grey = ppm(), ppm("grey")
    second = ppm(colour=OTHER)

    write("jpeg_baseline.jpg", convert("", [colour], "-strip", "-quality", "92", "JPEG:x"))
    write("jpeg_progressive.jpg", convert("", [colour], "-strip", "-quality", "92", "-interlace", "Plane", "JPEG:x"))
    write("jpeg_grey.jpg", convert("", [grey], "-strip", "-quality", "92", "-colorspace", "Gray", "JPEG:x"))
    write("jpeg_cmyk.jpg", convert("", [colour], "-strip", "-quality", "92", "-colorspace", "CMYK", "JPEG:x"))
    write("gif_two_frames.gif", convert("", [colour, second], "-delay", "10", "GIF:x"))
    write("png_palette.png", convert("", [colour], "-strip", "PNG8:x"))
    write("png_grey.png", convert("", [grey], "-strip", "-define", "png:color-type=0", "-define", "png:bit-depth=8", "PNG:x"))
    write("png_16bit.png", convert("", [colour], "-strip", "-depth", "16", "PNG48:x"))
    write("png_alpha.png", convert("", [pam_alpha()], "-strip", "PNG32:x"))
    write("png_interlaced.png", convert("", [colour], "-strip", "-interlace", "PNG", "PNG24:x"))
    write("tiff_uncompressed.tif", convert("", [colour], "-strip", "-compress", "None", "TIFF:x"))
    write("tiff_lzw.tif", convert("", [colour], "-strip", "-compress", "LZW", "TIFF:x"))
    write("tiff_jpeg.tif", convert("", [colour], "-strip", "-compress", "JPEG", "-quality", "92", "TIFF:x"))
    write("tiff_16bit.tif", convert("", [colour], "-strip", "-depth", "16", "-compress", "None", "TIFF:x"))
    write("tiff_two_pages.tif", convert("", [colour, second], "-strip", "-compress", "LZW", "TIFF:x"))
    write("photo_cd.pcd.zlib", zlib.compress(pcd(), 9))

    write("bitmap_24bit.bmp", bmp24())
    write("icon_24bit_mask.ico", icon_file([icon_entry(24)]))
    write("icon_8bit_mask.ico", icon_file([icon_entry(8)]))
    write("icon_two_entries.ico", icon_file([icon_entry(4), icon_entry(24)]))
    write("cursor_8bit_mask.cur", icon_file([icon_entry(8)], kind=2, hotspot=(16, 16)))

    write("pcx_1bit.pcx", pcx(1))
    write("pcx_8bit.pcx", pcx(8))
    write("pcx_24bit.pcx", pcx(24))

    write("tga_true_raw_bottomup.tga", tga(mapped=False, rle=False, top_down=False, footer=False))
    write("tga_true_raw_topdown_footer.tga", tga(mapped=False, rle=False, top_down=True, footer=True, ident=b"Brinselot"))
    write("tga_true_rle_bottomup_footer.tga", tga(mapped=False, rle=True, top_down=False, footer=True))
    write("tga_alpha_rle_topdown.tga", tga(mapped=False, rle=True, top_down=True, footer=False, alpha=True))
    write("tga_mapped_raw_bottomup_footer.tga", tga(mapped=True, rle=False, top_down=False, footer=True))
    write("tga_mapped_rle_topdown.tga", tga(mapped=True, rle=True, top_down=True, footer=False))


if __name__ == "__main__":
    main()
