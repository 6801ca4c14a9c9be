#!/usr/bin/env python3
"""Writes the HUD's vehicle icons, content/VehicleIcons/<kind>.png: a side view of a small cart in
the vehicle's body colour (the colour its model is built in), on a clear background. With --check it
only says which icons are out of date."""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import run  # noqa: E402
from gen_vehicles import CONTENT, playable_vehicles, vehicle  # noqa: E402

SIZE = 128


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(colour):
    body = [int(round(255 * max(0.0, min(1.0, c)))) for c in colour[:3]]
    edge = [c * 3 // 5 for c in body]
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            px = (0, 0, 0, 0)
            # the body: a rounded box with a darker rim
            if 14 <= x < 114 and 34 <= y < 90:
                dx = max(0, max(30 - x, x - 97))
                dy = max(0, 50 - y)
                if dx * dx + dy * dy <= 16 * 16:
                    rim = x < 18 or x >= 110 or y < 38 or y >= 86
                    px = tuple(edge if rim else body) + (255,)
            # the seat
            if 44 <= x < 84 and 20 <= y < 36:
                px = tuple(edge) + (255,)
            # two wheels
            for cx in (36, 92):
                d = (x - cx) ** 2 + (y - 94) ** 2
                if d <= 17 * 17:
                    px = (30, 30, 34, 255) if d > 7 * 7 else (200, 200, 205, 255)
            row.extend(px)
        rows.append(row)
    return png(SIZE, SIZE, rows)


def files():
    return {"VehicleIcons/%s.png" % kind: icon(vehicle(kind, value)[1]) for kind, value in playable_vehicles()}


if __name__ == "__main__":
    sys.exit(run(dict(sorted(files().items())), CONTENT))
