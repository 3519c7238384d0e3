#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Draws the add-on's toggle button images, a magnifying glass, as PNG files.

Writes toggle_16.png and toggle_26.png (normal colours) and toggle_16_hc.png and
toggle_26_hc.png (high contrast) into the folder given, by default addon/data/images/.
Only the standard library: shapes are sampled 4x4 per pixel for smooth edges, and the PNG
is written with zlib and struct.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SAMPLES = 4

# Colours (red, green, blue, alpha) of the lens, its rim and the handle.
NORMAL = {"lens": (205, 228, 248, 255), "rim": (38, 70, 120, 255), "handle": (120, 72, 30, 255)}
HIGH_CONTRAST = {"lens": (0, 0, 0, 255), "rim": (255, 255, 255, 255), "handle": (255, 255, 0, 255)}


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def shape_at(x, y, size):
    """Which part of the glass covers the point (x, y) in pixels, or None."""
    s = size / 16.0
    cx, cy, radius, rim = 6.5 * s, 6.5 * s, 5.0 * s, 1.6 * s
    d = math.hypot(x - cx, y - cy)
    if d <= radius - rim:
        return "lens"
    if d <= radius:
        return "rim"
    if distance_to_segment(x, y, 10.2 * s, 10.2 * s, 14.6 * s, 14.6 * s) <= 1.5 * s:
        return "handle"
    return None


def pixel(px, py, size, colours):
    totals = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            part = shape_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, size)
            if part:
                r, g, b, a = colours[part]
                totals = [totals[0] + r * a, totals[1] + g * a, totals[2] + b * a, totals[3] + a]
    alpha = totals[3] / (SAMPLES * SAMPLES)
    if alpha == 0:
        return (0, 0, 0, 0)
    weight = totals[3]
    return tuple(round(c / weight) for c in totals[:3]) + (round(alpha),)


def png_bytes(size, colours):
    rows = b""
    for y in range(size):
        rows += b"\0" + b"".join(bytes(pixel(x, y, size, colours)) for x in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "addon" / "data" / "images"
    folder.mkdir(parents=True, exist_ok=True)
    for size in (16, 26):
        (folder / f"toggle_{size}.png").write_bytes(png_bytes(size, NORMAL))
        (folder / f"toggle_{size}_hc.png").write_bytes(png_bytes(size, HIGH_CONTRAST))


if __name__ == "__main__":
    main()
