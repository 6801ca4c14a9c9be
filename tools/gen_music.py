#!/usr/bin/env python3
"""Writes content/Sounds/Music/<name>.wav: one short music loop per music id.

The ids are read from the MUSICCLIPS enumeration in game/base/AudioResLoad.h; every member but NONE
gets a loop. Each loop is eight bars of a small band (drums of shaped noise and a falling sine, a bass,
a chord pad, a lead line) synthesised from a table below, 16-bit mono PCM at 22050 Hz. The loop is
seamless: notes that ring past the end are folded back onto its start. The level stays below the
sound effects' (the mix peaks at MUSIC_PEAK), so that koins, hits and jumps are heard over it.
The output is the same on every run. With --check it only says which loops are out of date.

Run from anywhere: python3 tools/gen_music.py [--check]
"""

import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import run  # noqa: E402
from enum_members import enum_members  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = os.path.join(ROOT, "game", "base", "AudioResLoad.h")
CONTENT = os.path.join(ROOT, "content")

RATE = 22050
MUSIC_PEAK = 0.12  # about -18 dB below full scale; the effects peak at full scale
BARS = 8

# Notes by name in the octave from C4; a chord is its root and the notes above it.
NOTE = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}
MINOR, MAJOR = (0, 3, 7), (0, 4, 7)


def freq(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


def pitch(name, octave):
    return NOTE[name] - 9 + 12 * (octave - 4)


# Each song: tempo, four chords (one a bar, played twice through the eight bars), the bass's
# pattern of eighths (chord degree, or None for a rest), the lead's pattern per bar (pairs of
# scale step and length in eighths), the drums' pattern of sixteenths, the lead's sound.
SONGS = {
    # the menu: a bright, bouncy loop in C major
    "MUSIC_MENU": {
        "bpm": 124, "chords": [("C", MAJOR), ("G", MAJOR), ("A", MINOR), ("F", MAJOR)],
        "scale": [0, 2, 4, 5, 7, 9, 11], "key": "C",
        "bass": [0, None, 0, 2, None, 1, 0, None],
        "lead": [[(4, 2), (2, 1), (4, 1), (7, 2), (6, 2)], [(5, 2), (4, 2), (2, 2), (1, 2)],
                 [(2, 1), (4, 1), (5, 2), (4, 2), (2, 2)], [(0, 3), (1, 1), (2, 4)]],
        "kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "..x...x...x...x.",
        "lead_sound": "square", "pad": 0.12,
    },
    # a run: a driving loop in A minor
    "MUSIC_GAME": {
        "bpm": 140, "chords": [("A", MINOR), ("F", MAJOR), ("C", MAJOR), ("G", MAJOR)],
        "scale": [0, 2, 3, 5, 7, 8, 10], "key": "A",
        "bass": [0, 0, 0, 0, 0, 0, 2, 1],
        "lead": [[(0, 1), (2, 1), (4, 2), (2, 1), (4, 1), (6, 2)], [(5, 2), (4, 2), (2, 3), (0, 1)],
                 [(4, 1), (4, 1), (6, 2), (7, 2), (6, 2)], [(4, 2), (3, 2), (1, 2), (4, 2)]],
        "kick": "x...x...x...x.x.", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x.",
        "lead_sound": "saw", "pad": 0.08,
    },
    # the wasteland and the film set: a dusty, twanging loop in E minor with a shuffle
    "MUSIC_MENU_FILMSET_WASTELAND": {
        "bpm": 116, "chords": [("E", MINOR), ("E", MINOR), ("C", MAJOR), ("B", MAJOR)],
        "scale": [0, 2, 3, 5, 7, 8, 10], "key": "E",
        "bass": [0, None, 2, None, 0, None, 2, 1],
        "lead": [[(0, 2), (3, 1), (4, 1), (5, 3), (4, 1)], [(3, 2), (2, 2), (0, 4)],
                 [(4, 2), (5, 1), (7, 1), (5, 2), (4, 2)], [(3, 2), (2, 1), (1, 1), (4, 4)]],
        "kick": "x.......x.x.....", "snare": "....x.......x..x", "hat": "x..x..x.x..x..x.",
        "lead_sound": "pluck", "pad": 0.1, "shuffle": True,
    },
}


class Noise:
    """A small linear congruential generator, so that the drums are the same on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def add(buf, start, wave):
    """Adds the samples of wave into buf from sample start, wrapping past the end (the loop)."""
    n = len(buf)
    for i, v in enumerate(wave):
        buf[(start + i) % n] += v


def tone(f, seconds, sound, level):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    step = f / RATE
    for i in range(n):
        t = i / RATE
        if sound == "pluck":
            env = math.exp(-t * 7.0)
            saw = 2.0 * (phase % 1.0) - 1.0
            v = 0.6 * saw * math.exp(-t * 10.0) + 0.6 * math.sin(2 * math.pi * phase)
        elif sound == "saw":
            env = min(1.0, t / 0.01) * math.exp(-t * 3.0)
            v = 0.7 * (2.0 * (phase % 1.0) - 1.0) + 0.3 * math.sin(2 * math.pi * phase)
        elif sound == "square":
            env = min(1.0, t / 0.005) * math.exp(-t * 4.0)
            v = 0.6 if (phase % 1.0) < 0.5 else -0.6
            v += 0.3 * math.sin(2 * math.pi * phase)
        elif sound == "bass":
            env = min(1.0, t / 0.005) * math.exp(-t * 4.5)
            tri = 4.0 * abs((phase % 1.0) - 0.5) - 1.0
            v = 0.8 * tri + 0.3 * math.sin(4 * math.pi * phase)
        else:  # pad: a soft chord voice
            env = min(1.0, t / 0.08) * min(1.0, (seconds - t) / 0.15)
            v = math.sin(2 * math.pi * phase) + 0.25 * math.sin(4 * math.pi * phase)
        # a short fade at the end keeps every note free of clicks
        env *= min(1.0, (n - i) / 60.0)
        out.append(level * env * v)
        phase += step
    return out


def kick():
    n = int(0.18 * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 50 + 110 * math.exp(-t * 30.0)
        phase += f / RATE
        out.append(math.sin(2 * math.pi * phase) * math.exp(-t * 16.0))
    return out


def noise_hit(seconds, decay, brightness, seed):
    rng = Noise(seed)
    out = []
    low = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        w = rng.next()
        low += brightness * (w - low)
        out.append((w - low if brightness < 0.5 else low) * math.exp(-t * decay))
    return out


def song(name, s):
    beat = 60.0 / s["bpm"]
    eighth = beat / 2
    bar = 4 * beat
    total = int(round(BARS * bar * RATE))
    buf = [0.0] * total
    key = s["key"]
    at = lambda seconds: int(round(seconds * RATE))  # noqa: E731
    k, sn, hh = kick(), noise_hit(0.16, 22.0, 0.35, 7), noise_hit(0.05, 70.0, 0.2, 11)
    for b in range(BARS):
        root_name, shape = s["chords"][b % len(s["chords"])]
        root = pitch(root_name, 3)
        t0 = b * bar
        # drums, by sixteenths
        for i in range(16):
            t = t0 + i * beat / 4
            if s.get("shuffle") and i % 2:
                t += beat / 12
            if s["kick"][i] == "x":
                add(buf, at(t), [0.55 * v for v in k])
            if s["snare"][i] == "x":
                add(buf, at(t), [0.5 * v for v in sn])
            if s["hat"][i] == "x":
                add(buf, at(t), [0.22 * v for v in hh])
        # the bass, by eighths
        for i, degree in enumerate(s["bass"]):
            if degree is None:
                continue
            p = root - 12 + shape[degree]
            add(buf, at(t0 + i * eighth), tone(freq(p), eighth * 0.95, "bass", 0.45))
        # the pad: the chord held through the bar
        for d in shape:
            add(buf, at(t0), tone(freq(root + 12 + d), bar, "pad", s["pad"]))
        # the lead, an octave above the key
        t = t0
        for step, length in s["lead"][b % len(s["lead"])]:
            octave, idx = divmod(step, len(s["scale"]))
            p = pitch(key, 5) + s["scale"][idx] + 12 * octave
            add(buf, at(t), tone(freq(p), length * eighth, s["lead_sound"], 0.28))
            t += length * eighth
    # a gentle limiter evens out the drums' peaks against the rest of the band
    level = max(abs(v) for v in buf) or 1.0
    buf = [math.tanh(1.8 * v / level) for v in buf]
    peak = max(abs(v) for v in buf) or 1.0
    scale = MUSIC_PEAK / peak
    return [v * scale for v in buf]


def wav16(samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def files():
    out = {}
    for name, _ in enum_members(HEADER, "MUSICCLIPS"):
        if name == "NONE":
            continue
        if name not in SONGS:
            raise SystemExit(f"gen_music.py: no song for the music id {name}; add one to SONGS")
        out["Sounds/Music/%s.wav" % name] = wav16(song(name, SONGS[name]))
    return out


def main():
    wanted = files()
    status = run(wanted, CONTENT)
    # loops of ids that are gone
    if "--check" not in sys.argv[1:]:
        folder = os.path.join(CONTENT, "Sounds", "Music")
        for old in sorted(os.listdir(folder)):
            if "Sounds/Music/" + old not in wanted:
                os.remove(os.path.join(folder, old))
    return status


if __name__ == "__main__":
    sys.exit(main())
