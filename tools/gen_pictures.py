#!/usr/bin/env python3
"""Draws the game's flat pictures: every row of tools/pictures/*.tsv becomes one PNG under content/.

A row names the file (under content/, with its extension), its size in pixels, the kind of picture
(a shape drawn from a small set: panels, frames, buttons, coins, gems, chests, stars, icons of
things, backgrounds), one or two colours, an optional label of up to three characters set in a
blocky font over the shape, and an optional slicing border (l,b,r,t), which is written beside the
picture as <path>.json. Columns are separated by tabs; lines starting with # are comments. Every
.tsv file in the folder is read, so each topic keeps its own list.

The kinds: panel, frame, button, bar, gradient, circle, glow, koin, diamond, box (a mystery box),
chest (open, with treasure), star, heart, letter, totem, boss (an angry face), clock, lock, arrow,
check, medal, trophy, gift, wrench, bolt, flag, map, skull, dynamite, fuel, person, road, mountain
(hills, over colour2's sky or clear), fist, magnet, magnifier and tape (a roll of tape).

Shapes are drawn from signed distances in pixels, with one pixel of soft edge, in pure Python; the
output is the same on every run. With --check it only says which pictures are out of date.

Run from anywhere: python3 tools/gen_pictures.py [--check]
"""

import glob
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import run  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
ROWS = os.path.join(ROOT, "tools", "pictures")


# ---- colours ----

def colour(text):
    """'#rrggbb' or '#rrggbbaa' as four floats 0..1; None for '-'."""
    if text == "-":
        return None
    t = text.lstrip("#")
    if len(t) not in (6, 8) or any(c not in "0123456789abcdefABCDEF" for c in t):
        raise ValueError("not a colour: " + text)
    v = [int(t[i:i + 2], 16) / 255.0 for i in range(0, len(t), 2)]
    return tuple(v + [1.0] * (4 - len(v)))


def shade(c, k):
    """c darker (k < 1) or lighter (k > 1), alpha kept."""
    if k <= 1:
        return (c[0] * k, c[1] * k, c[2] * k, c[3])
    t = k - 1
    return (c[0] + (1 - c[0]) * t, c[1] + (1 - c[1]) * t, c[2] + (1 - c[2]) * t, c[3])


def alpha(c, a):
    return (c[0], c[1], c[2], c[3] * a)


WHITE = (1.0, 1.0, 1.0, 1.0)
DARK = (0.1, 0.1, 0.14, 1.0)
GOLD = (1.0, 0.8, 0.12, 1.0)


# ---- signed distances (pixels; negative inside) ----

def d_box(px, py, cx, cy, hw, hh, r=0.0):
    qx = abs(px - cx) - hw + r
    qy = abs(py - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def d_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def d_segment(px, py, ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy
    t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / ll))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - w


def d_polygon(px, py, pts):
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        d = min(d, d_segment(px, py, ax, ay, bx, by, 0.0))
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -d if inside else d


# ---- the canvas ----

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def bounds(self, box):
        x0, y0, x1, y1 = box
        return (max(0, int(x0) - 1), max(0, int(y0) - 1), min(self.w, int(x1) + 2), min(self.h, int(y1) + 2))

    BLOCK = 8

    def fill(self, dist, col, box=None, cull=True):
        """Paints col (or col(x, y)) where dist(x, y) < 0, with a soft one-pixel edge, over what is there.
        With cull, dist must not overstate the distance to the shape (true of the distances above and
        of their unions, intersections and rings), so that a block of pixels whose centre lies
        farther out than its half diagonal is skipped whole."""
        x0, y0, x1, y1 = self.bounds(box or (0, 0, self.w, self.h))
        for by in range(y0, y1, self.BLOCK):
            ey = min(by + self.BLOCK, y1)
            for bx in range(x0, x1, self.BLOCK):
                ex = min(bx + self.BLOCK, x1)
                if cull and dist((bx + ex) / 2.0, (by + ey) / 2.0) > math.hypot(ex - bx, ey - by) / 2.0 + 1.0:
                    continue
                for y in range(by, ey):
                    py = y + 0.5
                    for x in range(bx, ex):
                        px = x + 0.5
                        cover = 0.5 - dist(px, py)
                        if cover <= 0:
                            continue
                        c = col(px, py) if callable(col) else col
                        a = c[3] * min(1.0, cover)
                        if a <= 0:
                            continue
                        p = self.px[y * self.w + x]
                        out = a + p[3] * (1 - a)
                        for i in range(3):
                            p[i] = (c[i] * a + p[i] * p[3] * (1 - a)) / out
                        p[3] = out

    def png(self):
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                p = self.px[y * self.w + x]
                row.extend(int(round(255 * max(0.0, min(1.0, v)))) for v in p)
            rows.append(bytes(row))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        raw = b"".join(b"\x00" + r for r in rows)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---- the blocky font: 5 x 7 cells, '#' set ----

FONT = {
    "A": ".###.#...##...#######...##...##...#", "B": "####.#...#####.#...##...##...#####.",
    "C": ".#####....#....#....#....#.....####", "D": "####.#...##...##...##...##...#####.",
    "E": "######....####.#....#....#....#####", "F": "######....####.#....#....#....#....",
    "G": ".#####....#....#..###...##...#.####", "H": "#...##...#######...##...##...##...#",
    "I": "#####..#....#....#....#....#..#####", "J": "....#....#....#....##...##...#.###.",
    "K": "#...##..#.###..#.#..#..#.#...##...#", "L": "#....#....#....#....#....#....#####",
    "M": "#...###.###.#.##...##...##...##...#", "N": "#...###..##.#.##..###...##...##...#",
    "O": ".###.#...##...##...##...##...#.###.", "P": "####.#...##...#####.#....#....#....",
    "Q": ".###.#...##...##...##.#.##..#..##.#", "R": "####.#...##...#####.#.#..#..#.#...#",
    "S": ".#####....#.....###.....#....#####.", "T": "#####..#....#....#....#....#....#..",
    "U": "#...##...##...##...##...##...#.###.", "V": "#...##...##...##...#.#.#..#.#...#..",
    "W": "#...##...##...##.#.##.#.###.###...#", "X": "#...##...#.#.#...#...#.#.#...##...#",
    "Y": "#...##...#.#.#...#....#....#....#..", "Z": "#####....#...#...#...#...#....#####",
    "0": ".###.#...##..###.#.###..##...#.###.", "1": "..#...##....#....#....#....#...###.",
    "2": ".###.#...#....#..##..#...#....#####", "3": "####.....#....#.###.....#....#####.",
    "4": "...#...##..#.#.#..#.#####...#....#.", "5": "######....####.....#....#....#####.",
    "6": ".###.#....#....####.#...##...#.###.", "7": "#####....#...#...#...#....#....#...",
    "8": ".###.#...##...#.###.#...##...#.###.", "9": ".###.#...##...#.####....#....#.###.",
    "+": ".......#....#..#####..#....#.......", "-": "...............#####...............",
    "!": "..#....#....#....#....#.........#..", "?": ".###.#...#....#...#...#.........#..",
    "x": "......#...#.#.#...#...#.#.#...#....", "%": "##...##..#...#...#...#...#..##...##",
    "*": "..#..#.#.#.###.#####.###.#.#.#..#..",
}


def draw_label(cv, text, cx, cy, height, col):
    """text centred on (cx, cy), each cell height/7 pixels, with a dark outline."""
    cell = height / 7.0
    width = len(text) * 6 * cell - cell
    left = cx - width / 2
    top = cy - height / 2
    for outline, c in ((True, (0.1, 0.1, 0.14, 0.85)), (False, col)):
        for i, ch in enumerate(text):
            glyph = FONT.get(ch.upper()) or FONT.get(ch) or FONT["?"]
            for k, bit in enumerate(glyph):
                if bit != "#":
                    continue
                gx = left + (i * 6 + k % 5) * cell
                gy = top + (k // 5) * cell
                grow = cell * 0.45 if outline else 0.5
                hw = cell / 2 + grow
                cv.fill(lambda px, py, gx=gx, gy=gy, hw=hw: d_box(px, py, gx + cell / 2, gy + cell / 2, hw, hw),
                        c, (gx - hw, gy - hw, gx + cell + hw, gy + cell + hw))


# ---- the kinds ----
# Each draws on the canvas with its two colours; c2 falls back to a darker c1.

def rounded_panel(cv, c1, c2, inset, radius, rim):
    w, h = cv.w, cv.h
    cv.fill(lambda x, y: d_box(x, y, w / 2, h / 2, w / 2 - inset, h / 2 - inset, radius), c2)
    cv.fill(lambda x, y: d_box(x, y, w / 2, h / 2, w / 2 - inset - rim, h / 2 - inset - rim, max(1, radius - rim)), c1)


def k_panel(cv, c1, c2):
    m = min(cv.w, cv.h)
    rounded_panel(cv, c1, c2, 0.5, m * 0.18, max(2, m * 0.06))


def k_frame(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    rim = max(3, m * 0.08)
    r = m * 0.18
    outer = lambda x, y: d_box(x, y, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, r)  # noqa: E731
    cv.fill(lambda x, y: max(outer(x, y), -(outer(x, y) + rim)), c1)
    if c2:
        cv.fill(lambda x, y: max(outer(x, y) + rim * 0.35, -(outer(x, y) + rim * 0.65)), c2)


def k_button(cv, c1, c2):
    w, h = cv.w, cv.h
    r = min(w, h) / 2 - 1
    cv.fill(lambda x, y: d_box(x, y, w / 2, h / 2 + 1, w / 2 - 1, h / 2 - 1.5, r), c2)
    cv.fill(lambda x, y: d_box(x, y, w / 2, h / 2 - 1, w / 2 - 3, h / 2 - 3.5, r - 2), c1)
    top = shade(c1, 1.35)
    cv.fill(lambda x, y: max(d_box(x, y, w / 2, h / 2 - 1, w / 2 - 3, h / 2 - 3.5, r - 2), y - h * 0.42), top)


def k_bar(cv, c1, c2):
    w, h = cv.w, cv.h
    r = h / 2 - 1
    cv.fill(lambda x, y: d_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, r), c2)
    cv.fill(lambda x, y: d_box(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, r - 2), c1)
    cv.fill(lambda x, y: max(d_box(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, r - 2), y - h * 0.4), shade(c1, 1.3))


def k_gradient(cv, c1, c2):
    h = cv.h
    cv.fill(lambda x, y: -1.0, lambda x, y: tuple(a + (b - a) * (y / h) for a, b in zip(c1, c2)))


def k_circle(cv, c1, c2):
    w, h = cv.w, cv.h
    r = min(w, h) / 2 - 1
    cv.fill(lambda x, y: d_circle(x, y, w / 2, h / 2, r), c2)
    cv.fill(lambda x, y: d_circle(x, y, w / 2, h / 2, r * 0.84), c1)


def k_glow(cv, c1, c2):
    w, h = cv.w, cv.h
    r = min(w, h) / 2

    def col(x, y):
        t = min(1.0, math.hypot(x - w / 2, y - h / 2) / r)
        return alpha(c1, (1 - t) ** 2)
    cv.fill(lambda x, y: d_circle(x, y, w / 2, h / 2, r), col)


def k_koin(cv, c1, c2):
    c1 = c1 or GOLD
    w, h = cv.w, cv.h
    r = min(w, h) / 2 - 1
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, r), c2)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, r * 0.86), c1)
    cv.fill(lambda x, y: abs(d_circle(x, y, cx, cy, r * 0.66)) - r * 0.05, shade(c1, 0.8))
    cv.fill(lambda x, y: d_box(x, y, cx, cy, r * 0.11, r * 0.38, r * 0.05), shade(c1, 0.7))
    cv.fill(lambda x, y: d_circle(x, y, cx - r * 0.42, cy - r * 0.42, r * 0.14), alpha(WHITE, 0.7))


def k_diamond(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    top, mid, bot = cy - m * 0.34, cy - m * 0.1, cy + m * 0.42
    outer = [(cx - m * 0.24, top), (cx + m * 0.24, top), (cx + m * 0.46, mid), (cx, bot), (cx - m * 0.46, mid)]
    cv.fill(lambda x, y: d_polygon(x, y, outer) - m * 0.03, c2)
    cv.fill(lambda x, y: d_polygon(x, y, outer), c1)
    crown = [(cx - m * 0.24, top), (cx + m * 0.24, top), (cx + m * 0.46, mid), (cx - m * 0.46, mid)]
    cv.fill(lambda x, y: d_polygon(x, y, crown), shade(c1, 1.35))
    facet = [(cx - m * 0.18, mid), (cx + m * 0.18, mid), (cx, bot)]
    cv.fill(lambda x, y: d_polygon(x, y, facet), shade(c1, 0.8))
    cv.fill(lambda x, y: d_circle(x, y, cx - m * 0.16, top + m * 0.08, m * 0.04), alpha(WHITE, 0.9))


def k_box(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: d_box(x, y, cx, cy, m * 0.42, m * 0.42, m * 0.08), c2)
    cv.fill(lambda x, y: d_box(x, y, cx, cy, m * 0.36, m * 0.36, m * 0.05), c1)
    cv.fill(lambda x, y: d_box(x, y, cx, cy, m * 0.42, m * 0.06), c2)
    draw_label(cv, "?", cx, cy, m * 0.5, WHITE)


def k_chest(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2 + m * 0.06
    gold = c2 or GOLD
    # an open lid leaning back, a glow of treasure, the body with its bands and lock
    cv.fill(lambda x, y: d_polygon(x, y, [(cx - m * 0.4, cy - m * 0.12), (cx + m * 0.4, cy - m * 0.12),
                                          (cx + m * 0.34, cy - m * 0.44), (cx - m * 0.34, cy - m * 0.44)]),
            shade(c1, 0.75))
    cv.fill(lambda x, y: d_circle(x, y, cx, cy - m * 0.12, m * 0.3), alpha(GOLD, 0.55))
    for dx in (-0.16, 0.0, 0.16):
        cv.fill(lambda x, y, dx=dx: d_circle(x, y, cx + m * dx, cy - m * 0.1, m * 0.1), GOLD)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.14, m * 0.42, m * 0.26, m * 0.05), shade(c1, 0.6))
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.14, m * 0.38, m * 0.22, m * 0.03), c1)
    for dx in (-0.26, 0.26):
        cv.fill(lambda x, y, dx=dx: d_box(x, y, cx + m * dx, cy + m * 0.14, m * 0.04, m * 0.25), gold)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.06, m * 0.07, m * 0.08, m * 0.02), gold)


def star_points(cx, cy, r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def k_star(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    pts = star_points(w / 2, h / 2 + m * 0.04, m * 0.47, m * 0.2)
    cv.fill(lambda x, y: d_polygon(x, y, pts) - m * 0.02, c2)
    cv.fill(lambda x, y: d_polygon(x, y, pts) + m * 0.02, c1)


def k_heart(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2

    def d(x, y):
        lobes = min(d_circle(x, y, cx - m * 0.2, cy - m * 0.12, m * 0.22), d_circle(x, y, cx + m * 0.2, cy - m * 0.12, m * 0.22))
        tip = d_polygon(x, y, [(cx - m * 0.41, cy - m * 0.04), (cx + m * 0.41, cy - m * 0.04), (cx, cy + m * 0.42)])
        return min(lobes, tip)
    cv.fill(lambda x, y: d(x, y) - m * 0.03, c2)
    cv.fill(d, c1)
    cv.fill(lambda x, y: d_circle(x, y, cx - m * 0.24, cy - m * 0.18, m * 0.06), alpha(WHITE, 0.7))


def k_letter(cv, c1, c2):
    k_panel(cv, c1, c2)


def k_totem(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx = w / 2
    for i in range(3):
        cy = h / 2 + (i - 1) * m * 0.28
        col = shade(c1, 1.0 - 0.15 * i)
        cv.fill(lambda x, y, cy=cy: d_box(x, y, cx, cy, m * 0.2, m * 0.13, m * 0.03), c2)
        cv.fill(lambda x, y, cy=cy: d_box(x, y, cx, cy, m * 0.17, m * 0.1, m * 0.02), col)
        for dx in (-0.07, 0.07):
            cv.fill(lambda x, y, cy=cy, dx=dx: d_box(x, y, cx + m * dx, cy - m * 0.02, m * 0.03, m * 0.02), DARK)
        cv.fill(lambda x, y, cy=cy: d_box(x, y, cx, cy + m * 0.05, m * 0.08, m * 0.015), DARK)
    cv.fill(lambda x, y: d_polygon(x, y, [(cx - m * 0.36, h / 2 - m * 0.3), (cx - m * 0.2, h / 2 - m * 0.34),
                                          (cx - m * 0.2, h / 2 - m * 0.22)]), c2)
    cv.fill(lambda x, y: d_polygon(x, y, [(cx + m * 0.36, h / 2 - m * 0.3), (cx + m * 0.2, h / 2 - m * 0.34),
                                          (cx + m * 0.2, h / 2 - m * 0.22)]), c2)


def k_boss(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.46), c2)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.41), c1)
    for s in (-1, 1):
        cv.fill(lambda x, y, s=s: d_circle(x, y, cx + s * m * 0.16, cy - m * 0.04, m * 0.09), WHITE)
        cv.fill(lambda x, y, s=s: d_circle(x, y, cx + s * m * 0.14, cy - m * 0.02, m * 0.045), DARK)
        cv.fill(lambda x, y, s=s: d_segment(x, y, cx + s * m * 0.3, cy - m * 0.22, cx + s * m * 0.06, cy - m * 0.12,
                                            m * 0.035), DARK)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.2, m * 0.18, m * 0.06, m * 0.04), DARK)
    for dx in (-0.09, 0.0, 0.09):
        cv.fill(lambda x, y, dx=dx: d_box(x, y, cx + m * dx, cy + m * 0.16, m * 0.03, m * 0.025), WHITE)


def k_clock(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.46), c2)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.38), c1)
    for i in range(12):
        a = i * math.pi / 6
        cv.fill(lambda x, y, a=a: d_segment(x, y, cx + m * 0.3 * math.cos(a), cy + m * 0.3 * math.sin(a),
                                            cx + m * 0.34 * math.cos(a), cy + m * 0.34 * math.sin(a), m * 0.015), c2)
    cv.fill(lambda x, y: d_segment(x, y, cx, cy, cx, cy - m * 0.26, m * 0.03), DARK)
    cv.fill(lambda x, y: d_segment(x, y, cx, cy, cx + m * 0.18, cy + m * 0.06, m * 0.03), DARK)


def k_lock(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: max(abs(d_circle(x, y, cx, cy - m * 0.12, m * 0.2)) - m * 0.06, y - (cy - m * 0.02)), c2)
    cv.fill(lambda x, y: d_segment(x, y, cx - m * 0.2, cy - m * 0.12, cx - m * 0.2, cy + m * 0.05, m * 0.06), c2)
    cv.fill(lambda x, y: d_segment(x, y, cx + m * 0.2, cy - m * 0.12, cx + m * 0.2, cy + m * 0.05, m * 0.06), c2)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.18, m * 0.34, m * 0.24, m * 0.06), c1)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy + m * 0.14, m * 0.06), DARK)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.24, m * 0.025, m * 0.08), DARK)


def k_arrow(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    pts = [(cx - m * 0.4, cy - m * 0.13), (cx + m * 0.02, cy - m * 0.13), (cx + m * 0.02, cy - m * 0.34),
           (cx + m * 0.44, cy), (cx + m * 0.02, cy + m * 0.34), (cx + m * 0.02, cy + m * 0.13), (cx - m * 0.4, cy + m * 0.13)]
    cv.fill(lambda x, y: d_polygon(x, y, pts) - m * 0.04, c2)
    cv.fill(lambda x, y: d_polygon(x, y, pts), c1)


def k_check(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    if c2:
        cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.46), c2)
    a, b, c = (cx - m * 0.26, cy + m * 0.02), (cx - m * 0.06, cy + m * 0.22), (cx + m * 0.28, cy - m * 0.2)
    cv.fill(lambda x, y: min(d_segment(x, y, *a, *b, m * 0.09), d_segment(x, y, *b, *c, m * 0.09)), c1)


def k_medal(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    ribbon = c2 or (0.2, 0.45, 0.9, 1)
    cv.fill(lambda x, y: d_polygon(x, y, [(cx - m * 0.3, cy - m * 0.46), (cx - m * 0.1, cy - m * 0.46), (cx + m * 0.08, cy),
                                          (cx - m * 0.1, cy)]), ribbon)
    cv.fill(lambda x, y: d_polygon(x, y, [(cx + m * 0.3, cy - m * 0.46), (cx + m * 0.1, cy - m * 0.46), (cx - m * 0.08, cy),
                                          (cx + m * 0.1, cy)]), shade(ribbon, 0.8))
    cv.fill(lambda x, y: d_circle(x, y, cx, cy + m * 0.16, m * 0.3), shade(c1, 0.7))
    cv.fill(lambda x, y: d_circle(x, y, cx, cy + m * 0.16, m * 0.25), c1)
    pts = star_points(cx, cy + m * 0.17, m * 0.16, m * 0.07)
    cv.fill(lambda x, y: d_polygon(x, y, pts), shade(c1, 1.4))


def k_trophy(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    for s in (-1, 1):
        cv.fill(lambda x, y, s=s: abs(d_circle(x, y, cx + s * m * 0.26, cy - m * 0.16, m * 0.12)) - m * 0.035, shade(c1, 0.8))
    cv.fill(lambda x, y: max(d_circle(x, y, cx, cy - m * 0.3, m * 0.3), (cy - m * 0.3) - y), c1)
    cv.fill(lambda x, y: d_box(x, y, cx, cy - m * 0.32, m * 0.3, m * 0.06), c1)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.14, m * 0.06, m * 0.12), shade(c1, 0.8))
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.34, m * 0.24, m * 0.09, m * 0.02), c2 or shade(c1, 0.6))
    cv.fill(lambda x, y: d_box(x, y, cx - m * 0.12, cy - m * 0.22, m * 0.04, m * 0.1, m * 0.03), alpha(WHITE, 0.5))


def k_gift(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    ribbon = c2 or GOLD
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.12, m * 0.36, m * 0.3, m * 0.03), c1)
    cv.fill(lambda x, y: d_box(x, y, cx, cy - m * 0.2, m * 0.42, m * 0.08, m * 0.03), shade(c1, 1.2))
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.04, m * 0.07, m * 0.38), ribbon)
    for s in (-1, 1):
        cv.fill(lambda x, y, s=s: abs(d_circle(x, y, cx + s * m * 0.13, cy - m * 0.36, m * 0.1)) - m * 0.035, ribbon)


def k_wrench(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    a = (cx - m * 0.26, cy + m * 0.26)
    b = (cx + m * 0.18, cy - m * 0.18)
    cv.fill(lambda x, y: d_segment(x, y, *a, *b, m * 0.08), c1)
    head = lambda x, y: max(d_circle(x, y, b[0] + m * 0.05, b[1] - m * 0.05, m * 0.2),  # noqa: E731
                            -d_box(x, y, b[0] + m * 0.13, b[1] - m * 0.13, m * 0.07, m * 0.07))
    cv.fill(head, c1)
    cv.fill(lambda x, y: d_circle(x, y, *a, m * 0.05), c2 or shade(c1, 0.6))


def k_bolt(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    pts = [(cx + m * 0.12, cy - m * 0.46), (cx - m * 0.26, cy + m * 0.06), (cx - m * 0.02, cy + m * 0.06),
           (cx - m * 0.12, cy + m * 0.46), (cx + m * 0.26, cy - m * 0.08), (cx + m * 0.02, cy - m * 0.08)]
    cv.fill(lambda x, y: d_polygon(x, y, pts) - m * 0.04, c2)
    cv.fill(lambda x, y: d_polygon(x, y, pts), c1)


def k_flag(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: d_box(x, y, cx - m * 0.3, cy, m * 0.035, m * 0.45), c2 or DARK)

    def wave(x, y):
        top = cy - m * 0.42 + m * 0.05 * math.sin((x - cx) / m * 7)
        return max(d_box(x, y, cx + m * 0.06, cy - m * 0.18, m * 0.34, m * 0.3), top - y, y - (top + m * 0.4))
    cv.fill(wave, c1, cull=False)


def k_map(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    xs = [cx - m * 0.42, cx - m * 0.14, cx + m * 0.14, cx + m * 0.42]
    for i in range(3):
        up = i % 2 == 0
        pts = [(xs[i], cy - m * (0.32 if up else 0.38)), (xs[i + 1], cy - m * (0.38 if up else 0.32)),
               (xs[i + 1], cy + m * (0.32 if up else 0.38)), (xs[i], cy + m * (0.38 if up else 0.32))]
        cv.fill(lambda x, y, pts=pts: d_polygon(x, y, pts), shade(c1, 1.0 if up else 0.85))
    route = c2 or (0.85, 0.2, 0.2, 1)
    for i in range(4):
        t = i / 3.0
        cv.fill(lambda x, y, t=t: d_circle(x, y, cx - m * 0.3 + t * m * 0.5, cy + m * 0.2 - t * m * 0.3 + m * 0.08 * math.sin(t * 6),
                                           m * 0.035), route)
    cv.fill(lambda x, y: min(d_segment(x, y, cx + m * 0.18, cy - m * 0.24, cx + m * 0.3, cy - m * 0.12, m * 0.035),
                             d_segment(x, y, cx + m * 0.3, cy - m * 0.24, cx + m * 0.18, cy - m * 0.12, m * 0.035)), route)


def k_skull(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: min(d_circle(x, y, cx, cy - m * 0.08, m * 0.34), d_box(x, y, cx, cy + m * 0.24, m * 0.18, m * 0.12, m * 0.04)), c1)
    eyes = c2 or DARK
    for s in (-1, 1):
        cv.fill(lambda x, y, s=s: d_circle(x, y, cx + s * m * 0.14, cy - m * 0.06, m * 0.09), eyes)
    cv.fill(lambda x, y: d_polygon(x, y, [(cx, cy + m * 0.06), (cx - m * 0.05, cy + m * 0.14), (cx + m * 0.05, cy + m * 0.14)]), eyes)
    for dx in (-0.08, 0.0, 0.08):
        cv.fill(lambda x, y, dx=dx: d_box(x, y, cx + m * dx, cy + m * 0.3, m * 0.012, m * 0.06), eyes)


def k_dynamite(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    for dx in (-0.2, 0.0, 0.2):
        cv.fill(lambda x, y, dx=dx: d_box(x, y, cx + m * dx, cy + m * 0.12, m * 0.09, m * 0.3, m * 0.04), c1)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.12, m * 0.31, m * 0.05), c2 or DARK)
    cv.fill(lambda x, y: d_segment(x, y, cx, cy - m * 0.18, cx + m * 0.14, cy - m * 0.34, m * 0.02), DARK)
    cv.fill(lambda x, y: d_circle(x, y, cx + m * 0.16, cy - m * 0.38, m * 0.07), GOLD)
    cv.fill(lambda x, y: d_circle(x, y, cx + m * 0.16, cy - m * 0.38, m * 0.035), WHITE)


def k_fuel(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    cv.fill(lambda x, y: d_box(x, y, cx - m * 0.06, cy - m * 0.38, m * 0.12, m * 0.06, m * 0.03), c2 or DARK)
    cv.fill(lambda x, y: d_box(x, y, cx, cy + m * 0.06, m * 0.32, m * 0.38, m * 0.06), c1)
    cv.fill(lambda x, y: abs(d_segment(x, y, cx - m * 0.16, cy - m * 0.12, cx + m * 0.16, cy + m * 0.24, 0)) - m * 0.04, shade(c1, 0.7))
    cv.fill(lambda x, y: abs(d_segment(x, y, cx + m * 0.16, cy - m * 0.12, cx - m * 0.16, cy + m * 0.24, 0)) - m * 0.04, shade(c1, 0.7))


def k_person(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    if c2:
        cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.48), c2)
    cv.fill(lambda x, y: max(d_circle(x, y, cx, cy + m * 0.44, m * 0.34), d_circle(x, y, cx, cy, m * 0.46)), c1)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy - m * 0.1, m * 0.18), c1)


def k_road(cv, c1, c2):
    w, h = cv.w, cv.h
    verge = c2 or (0.3, 0.6, 0.3, 1)
    cv.fill(lambda x, y: -1.0, verge)
    cv.fill(lambda x, y: d_box(x, y, w / 2, h / 2, w * 0.36, h), c1)
    for lane in (-1, 1):
        lx = w / 2 + lane * w * 0.12
        cv.fill(lambda x, y, lx=lx: max(d_box(x, y, lx, h / 2, max(1, w * 0.012), h),
                                        abs(((y / h * 6) % 1.0) - 0.5) * h / 6 - h / 24), (0.95, 0.93, 0.82, 1), cull=False)
    for s in (-1, 1):
        cv.fill(lambda x, y, s=s: d_box(x, y, w / 2 + s * w * 0.36, h / 2, max(1, w * 0.015), h), WHITE)


def k_mountain(cv, c1, c2):
    w, h = cv.w, cv.h
    sky = c2
    if sky:
        cv.fill(lambda x, y: -1.0, lambda x, y: tuple(a + (b - a) * (y / h) for a, b in zip(shade(sky, 1.3), sky)), cull=False)
    far = shade(c1, 1.25)
    cv.fill(lambda x, y: (h * 0.5 + h * 0.12 * math.sin(x / w * 9.0 + 1.0) + h * 0.05 * math.sin(x / w * 23.0)) - y, far, cull=False)
    cv.fill(lambda x, y: (h * 0.66 + h * 0.16 * math.sin(x / w * 6.0) + h * 0.04 * math.sin(x / w * 31.0)) - y, c1, cull=False)
    # snow on the far peaks
    cv.fill(lambda x, y: max((h * 0.5 + h * 0.12 * math.sin(x / w * 9.0 + 1.0) + h * 0.05 * math.sin(x / w * 23.0)) - y,
                             y - h * 0.42), alpha(WHITE, 0.85), cull=False)


def k_fist(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    edge = c2 or shade(c1, 0.6)
    palm = lambda x, y: d_box(x, y, cx, cy + m * 0.1, m * 0.3, m * 0.24, m * 0.1)  # noqa: E731
    cv.fill(lambda x, y: palm(x, y) - m * 0.03, edge)
    cv.fill(palm, c1)
    for i in range(4):
        fx = cx - m * 0.22 + i * m * 0.147
        cv.fill(lambda x, y, fx=fx: d_box(x, y, fx, cy - m * 0.16, m * 0.07, m * 0.12, m * 0.06) - m * 0.02, edge)
        cv.fill(lambda x, y, fx=fx: d_box(x, y, fx, cy - m * 0.16, m * 0.07, m * 0.12, m * 0.06), shade(c1, 1.1))
    cv.fill(lambda x, y: d_box(x, y, cx - m * 0.3, cy + m * 0.06, m * 0.1, m * 0.16, m * 0.08), shade(c1, 0.9))


def k_magnet(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2 - m * 0.04
    tips = c2 or (0.85, 0.86, 0.9, 1)
    u = lambda x, y: max(abs(d_circle(x, y, cx, cy, m * 0.27)) - m * 0.11, y - cy)  # noqa: E731
    legs = lambda x, y: min(d_box(x, y, cx - m * 0.27, cy + m * 0.16, m * 0.11, m * 0.16),  # noqa: E731
                            d_box(x, y, cx + m * 0.27, cy + m * 0.16, m * 0.11, m * 0.16))
    cv.fill(lambda x, y: min(u(x, y), legs(x, y)) - m * 0.03, shade(c1, 0.55))
    cv.fill(lambda x, y: min(u(x, y), legs(x, y)), c1)
    cv.fill(lambda x, y: min(d_box(x, y, cx - m * 0.27, cy + m * 0.27, m * 0.11, m * 0.06),
                             d_box(x, y, cx + m * 0.27, cy + m * 0.27, m * 0.11, m * 0.06)), tips)


def k_magnifier(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2 - m * 0.08, h / 2 - m * 0.08
    rim = c2 or shade(c1, 0.6)
    cv.fill(lambda x, y: d_segment(x, y, cx + m * 0.2, cy + m * 0.2, cx + m * 0.44, cy + m * 0.44, m * 0.08), rim)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.34), rim)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.26), c1)


def k_tape(cv, c1, c2):
    w, h = cv.w, cv.h
    m = min(w, h)
    cx, cy = w / 2, h / 2
    edge = c2 or shade(c1, 0.6)
    cv.fill(lambda x, y: d_box(x, y, cx + m * 0.22, cy + m * 0.3, m * 0.22, m * 0.08), c1)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.44), edge)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.38), c1)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.2), edge)
    cv.fill(lambda x, y: d_circle(x, y, cx, cy, m * 0.15), (0.96, 0.92, 0.82, 1))


KINDS = {
    "panel": k_panel, "frame": k_frame, "button": k_button, "bar": k_bar, "gradient": k_gradient, "circle": k_circle,
    "glow": k_glow, "koin": k_koin, "diamond": k_diamond, "box": k_box, "chest": k_chest, "star": k_star,
    "heart": k_heart, "letter": k_letter, "totem": k_totem, "boss": k_boss, "clock": k_clock, "lock": k_lock,
    "arrow": k_arrow, "check": k_check, "medal": k_medal, "trophy": k_trophy, "gift": k_gift, "wrench": k_wrench,
    "bolt": k_bolt, "flag": k_flag, "map": k_map, "skull": k_skull, "dynamite": k_dynamite, "fuel": k_fuel,
    "person": k_person, "road": k_road, "mountain": k_mountain, "fist": k_fist, "magnet": k_magnet,
    "magnifier": k_magnifier, "tape": k_tape,
}
# Kinds that read a missing colour2 their own way (a clear sky, no ring, a default ribbon); the
# others get a darker colour1 for their rims.
OWN_COLOUR2 = {"gradient", "mountain", "check", "person", "road", "medal", "gift", "chest", "flag", "map", "skull",
               "dynamite", "fuel", "wrench", "trophy", "fist", "magnet", "magnifier", "tape"}


# ---- the rows ----

class Row:
    def __init__(self, where, cells):
        if len(cells) not in (7, 8):
            raise ValueError(f"{where}: 7 or 8 columns wanted, {len(cells)} found")
        self.where = where
        self.path = cells[0]
        if not self.path.endswith(".png") or self.path.startswith("/") or ".." in self.path.split("/"):
            raise ValueError(f"{where}: '{self.path}' is not a .png path under content/")
        try:
            self.width, self.height = int(cells[1]), int(cells[2])
        except ValueError:
            raise ValueError(f"{where}: the size must be two whole numbers") from None
        if not (8 <= self.width <= 1024 and 8 <= self.height <= 1024):
            raise ValueError(f"{where}: {self.width} x {self.height} is not a size from 8 to 1024")
        self.kind = cells[3]
        if self.kind not in KINDS:
            raise ValueError(f"{where}: unknown kind '{self.kind}'")
        self.c1 = colour(cells[4])
        if self.c1 is None:
            raise ValueError(f"{where}: colour1 is needed")
        self.c2 = colour(cells[5])
        # "-" is no label; a minus sign is written as U+2212
        self.label = "" if cells[6] == "-" else cells[6].replace("\u2212", "-")
        if len(self.label) > 3:
            raise ValueError(f"{where}: a label has at most 3 characters")
        self.border = None
        if len(cells) == 8 and cells[7] not in ("", "-"):
            parts = cells[7].split(",")
            if len(parts) != 4 or not all(p.strip().isdigit() for p in parts):
                raise ValueError(f"{where}: the border is l,b,r,t in pixels")
            self.border = [int(p) for p in parts]

    def draw(self):
        cv = Canvas(self.width, self.height)
        if self.kind == "gradient":
            c2 = self.c2 or self.c1
        elif self.kind in OWN_COLOUR2:
            c2 = self.c2
        else:
            c2 = self.c2 or shade(self.c1, 0.6)
        KINDS[self.kind](cv, self.c1, c2)
        if self.label:
            m = min(self.width, self.height)
            size = m * (0.5 if len(self.label) == 1 else 0.36 if len(self.label) == 2 else 0.26)
            draw_label(cv, self.label, self.width / 2, self.height / 2, size, WHITE)
        return cv.png()


def read_rows(folder=ROWS):
    rows = {}
    for name in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        with open(name, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                where = f"{os.path.relpath(name, ROOT)}:{n}"
                row = Row(where, line.split("\t"))
                if row.path in rows:
                    raise ValueError(f"{where}: '{row.path}' is listed twice (first at {rows[row.path].where})")
                rows[row.path] = row
    return rows


def files():
    out = {}
    for path, row in sorted(read_rows().items()):
        out[path] = row.draw()
        if row.border:
            out[path + ".json"] = '{"border": [%d, %d, %d, %d]}\n' % tuple(row.border)
    return out


if __name__ == "__main__":
    try:
        wanted = files()
    except ValueError as e:
        print(e, file=sys.stderr)
        sys.exit(2)
    sys.exit(run(wanted, CONTENT))
