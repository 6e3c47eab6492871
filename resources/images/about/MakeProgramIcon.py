#!/usr/bin/env python3
"""Writes ProgramIcon.png: the About dialog's 32x32 picture in the 16 colours of
the standard palette, a torch before a columned building. Run by hand after
changing the drawing; the PNG is what the program uses."""
import struct
import zlib

# Standard 16-colour palette; index 0 (black) doubles as the transparent colour.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
CLEAR, MAROON, OLIVE, SILVER, GRAY, RED, YELLOW, WHITE, NAVY = 0, 1, 3, 7, 8, 9, 11, 15, 4
INK = 4  # navy outlines read better than black on a button-face background

N = 32
px = [[CLEAR] * N for _ in range(N)]


def put(x, y, c):
    if 0 <= x < N and 0 <= y < N:
        px[y][x] = c


def rect(x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(x, y, c)


# Pediment: a flat triangle over the whole front, outlined along its slopes.
def line(x0, y0, x1, y1, c):
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(steps + 1):
        put(x0 + round((x1 - x0) * i / steps), y0 + round((y1 - y0) * i / steps), c)


for y in range(5, 11):
    half = (y - 5) * 13 // 5
    rect(15 - half, y, 16 + half, y, SILVER)
line(15, 5, 2, 10, INK)
line(16, 5, 29, 10, INK)
rect(2, 10, 29, 10, INK)
# Entablature.
rect(2, 11, 29, 12, WHITE)
rect(2, 13, 29, 13, GRAY)
# Columns with a lit and a shaded side.
for x in (3, 8, 13, 18, 23, 27):
    rect(x, 14, x + 1, 24, WHITE)
    rect(x + 2, 14, x + 2, 24, GRAY)
# Steps.
rect(1, 25, 30, 26, SILVER)
rect(1, 27, 30, 27, GRAY)
rect(0, 28, 31, 29, SILVER)
rect(0, 30, 31, 30, INK)

# The torch, in front: handle, cup and flame.
rect(15, 15, 16, 30, OLIVE)
rect(17, 15, 17, 30, MAROON)
rect(13, 13, 19, 14, YELLOW)
rect(14, 15, 18, 15, OLIVE)
flame = [
    "....r....",
    "...rr....",
    "...rrr...",
    "..rryrr..",
    "..ryyyr..",
    ".rryyyrr.",
    ".ryywyyr.",
    ".ryywwyr.",
    "..ryyyr..",
]
for dy, row in enumerate(flame):
    for dx, ch in enumerate(row):
        if ch != ".":
            put(12 + dx, 3 + dy + 1, {"r": RED, "y": YELLOW, "w": WHITE}[ch])


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


raw = b"".join(
    b"\0" + bytes((row[x] << 4) | row[x + 1] for x in range(0, N, 2)) for row in px)
png = b"\x89PNG\r\n\x1a\n"
png += chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 4, 3, 0, 0, 0))
png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
png += chunk(b"tRNS", b"\0")
png += chunk(b"IDAT", zlib.compress(raw, 9))
png += chunk(b"IEND", b"")
with open("ProgramIcon.png", "wb") as f:
    f.write(png)
