#!/usr/bin/env python3
"""Pictures for idle_series.sh, with nothing but the standard library.

  idle_series.py png OUT FRAME.xwd...   Xvfb framebuffer dumps -> OUT/idle_NN.png
  idle_series.py compare BEFORE AFTER   for every picture of AFTER, the picture
                                        of BEFORE nearest to it, and how far
"""
import struct
import sys
import zlib
from pathlib import Path


def read_xwd(path):
    data = Path(path).read_bytes()
    f = struct.unpack(">25I", data[:100])
    header, width, height, order, bpp, line, ncolors = f[0], f[4], f[5], f[7], f[11], f[12], f[19]
    if bpp != 32:
        raise SystemExit(f"{path}: {bpp} bits a pixel, 32 expected")
    px = data[header + ncolors * 12:]
    rows = []
    for y in range(height):
        row = px[y * line:y * line + width * 4]
        # Little-endian words: blue, green, red, unused.
        if order == 0:
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        else:
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[1::4], row[2::4], row[3::4]
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + r for r in rows)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def read_png(path):
    """Only the pictures write_png makes: 8-bit RGB, no filters."""
    data = Path(path).read_bytes()
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + n
    raw = zlib.decompress(idat)
    stride = width * 3 + 1
    return width, height, b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(height))


def compare(before_dir, after_dir):
    def load(p):
        w, h, px = read_png(p)
        return [px[y * w * 3:(y + 1) * w * 3] for y in range(h)]

    def differ(a, b):
        # Pixels whose colour moved by more than a faint step; rows alike skipped.
        off = 0
        for ra, rb in zip(a, b):
            if ra != rb:
                off += sum(1 for i in range(0, len(ra), 3) if max(abs(ra[i] - rb[i]), abs(ra[i + 1] - rb[i + 1]), abs(ra[i + 2] - rb[i + 2])) > 24)
        return off

    before = {p.name: load(p) for p in sorted(Path(before_dir).glob("*.png"))}
    worst = 0
    for p in sorted(Path(after_dir).glob("*.png")):
        a = load(p)
        best = min((differ(a, b), name) for name, b in before.items())
        worst = max(worst, best[0])
        print(f"{p.name}: nearest {best[1]}, {best[0]} of {sum(len(r) for r in a) // 3} pixels differ")
    print(f"worst: {worst}")


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "png":
        out = Path(sys.argv[2])
        for i, f in enumerate(sys.argv[3:], 1):
            write_png(out / f"idle_{i:02d}.png", *read_xwd(f))
    elif len(sys.argv) == 4 and sys.argv[1] == "compare":
        compare(sys.argv[2], sys.argv[3])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
