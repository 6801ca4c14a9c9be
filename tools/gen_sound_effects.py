#!/usr/bin/env python3
"""Writes content/Sounds/SoundEff/<name>.wav: one short placeholder sound per sound-effect id.

The ids are read from the SOUNDEFFCLIPS enumeration in game/base/AudioResLoad.h; every member but
default_none gets a file named after it. Each sound lasts less than a fifth of a second, 8-bit mono
PCM at 22050 Hz, made from the name: a kind of sound picked by words in the name (a click, a blip,
a rising or falling sweep, a noise burst, a growl), with its pitch and length varied by a hash of
the name so that no two sound alike. Every sound peaks at EFFECT_PEAK, above the music's level
(tools/gen_music.py), so that koins, hits, jumps and boosts are heard over it. The output is the
same on every run.

Run from anywhere: python3 tools/gen_sound_effects.py [--check]
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import run  # noqa: E402
from enum_members import enum_members  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = os.path.join(ROOT, "game", "base", "AudioResLoad.h")
CONTENT = os.path.join(ROOT, "content")
OUTPUT = os.path.join(CONTENT, "Sounds", "SoundEff")

RATE = 22050
EFFECT_PEAK = 0.95  # near full scale: the run plays koins and jumps at a tenth to a quarter of it
SKIPPED = {"default_none"}

# The kind of sound, by the first word of the name found in each list.
KINDS = [
    ("noise", ["explosion", "smackdown", "dynamite", "chainsaw"]),
    ("thud", ["hit", "bump", "gethit", "wood", "bush", "movable", "kick", "throw"]),
    ("rise", ["jump", "boost", "jetpack", "unlock", "trumpets", "challengecompleted", "levelbuff", "hpget"]),
    ("fall", ["reflect", "arrow", "firecatapult", "BalloonPop"]),
    ("growl", ["char_basic"]),
    ("blip", ["koin", "present", "guitar"]),
    ("click", ["click"]),
]


def kind_of(name):
    for kind, words in KINDS:
        if any(w in name for w in words):
            return kind
    return "blip"


class Noise:
    """A small linear congruential generator, so that the noise is the same on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def samples(name):
    h = zlib.crc32(name.encode("utf-8"))
    vary = (h % 1000) / 1000.0  # 0 .. 1, from the name
    kind = kind_of(name)
    noise = Noise(h)
    seconds = {"click": 0.03, "blip": 0.08, "thud": 0.07, "rise": 0.12, "fall": 0.1, "noise": 0.15,
               "growl": 0.12}[kind] + 0.03 * vary
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    low = 0.0
    for i in range(n):
        t = i / n  # 0 .. 1 through the sound
        env = (1.0 - t) ** 2 * min(1.0, i / 40.0)  # a short attack, then a fall to silence
        if kind == "click":
            f = 1800 + 800 * vary
        elif kind == "blip":
            f = (900 + 600 * vary) * (1.5 if t > 0.4 else 1.0)
        elif kind == "rise":
            f = (300 + 200 * vary) * (1.0 + 2.0 * t)
        elif kind == "fall":
            f = (1400 + 400 * vary) * (1.0 - 0.7 * t)
        elif kind == "growl":
            f = 110 + 80 * vary + 15 * math.sin(2 * math.pi * 18 * i / RATE)
        else:
            f = 150 + 100 * vary
        phase += 2 * math.pi * f / RATE
        if kind == "noise":
            low += 0.15 * (noise.next() - low)  # low-passed noise: a rumble
            v = 2.5 * low
        elif kind == "thud":
            low += 0.35 * (noise.next() - low)
            v = 0.6 * math.sin(phase) + 0.8 * low
        elif kind == "growl":
            v = 0.7 if math.sin(phase) >= 0 else -0.7  # a square wave
        else:
            v = math.sin(phase)
        out.append(env * v)
    # every effect peaks at one level, so that none is lost under the music or the others
    peak = max(abs(v) for v in out) or 1.0
    return bytes(int(round(128 + 127 * max(-1.0, min(1.0, EFFECT_PEAK * v / peak)))) for v in out)


def wav(data):
    """A RIFF WAVE file of 8-bit mono PCM at RATE."""
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    if len(data) & 1:
        body += b"\0"  # chunks are padded to an even size
    return b"RIFF" + struct.pack("<I", len(body)) + body


def files():
    return {"Sounds/SoundEff/%s.wav" % name: wav(samples(name))
            for name, _ in enum_members(HEADER, "SOUNDEFFCLIPS") if name not in SKIPPED}


def main():
    wanted = files()
    status = run(wanted, CONTENT)
    if "--check" not in sys.argv[1:]:
        # files of ids that are gone
        for old in sorted(os.listdir(OUTPUT)):
            if old.endswith(".wav") and "Sounds/SoundEff/" + old not in wanted:
                os.remove(os.path.join(OUTPUT, old))
        print(f"{os.path.relpath(OUTPUT, ROOT)}: {len(wanted)} sounds, {sum(len(d) for d in wanted.values())} bytes")
    return status


if __name__ == "__main__":
    sys.exit(main())
