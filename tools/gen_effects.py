#!/usr/bin/env python3
"""Writes the effect templates that the menu and the run spawn and that no other generator makes,
under content/Prefabs/Effects/:

- Record_Score_Effect: the burst of stars over the vehicle when the run set a new record;
- Game_Letter_Received: the flash where the vehicle picked up a letter of the day's word;
- Particle_CoinsGained_Small, _Medium and _Large: the koin icon that flies to the menu's koin
  counter, sized by the amount it brings (the menu puts the koin sprite on its image);
- Particle_CoinsGained_Theme: the koin that flies from a theme's map icon to the koin counter.

The run's effects are particle bursts with a picture in the middle; the menu's are canvas images,
larger for more koins. It also draws the pictures they show, and the run camera's boost sprite
(Textures/Effects/Boost_Effect_1, named by the run scene): flat shapes, a star, two glows and a koin.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_effects.py [--check]
"""

import json
import math
import os
import sys

from content_files import run
from gen_vehicle_icons import png

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# The pictures the effects show.
RECORD_STAR = "Textures/Effects/Record_Star"
LETTER_GLOW = "Textures/Effects/Letter_Glow"
KOIN_GAINED = "GeneralImages/Koin_Gained"
BOOST_EFFECT = "Textures/Effects/Boost_Effect_1"


def picture(size, pixel):
    """A square picture; pixel(u, v) gives the RGBA of the point (u, v) in -1..1, v up."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = 1 - (y + 0.5) / size * 2
            row.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in pixel(u, v))
        rows.append(row)
    return png(size, size, rows)


def glow(colour, strength):
    # bright in the middle, fading to clear at the rim
    def pixel(u, v):
        d = min(1.0, math.hypot(u, v))
        return tuple(colour) + ((1 - d) ** 2 * strength,)
    return pixel


def star(fill, rim):
    # five points: the outline's radius at an angle is between the inner and the outer radius
    def pixel(u, v):
        r = math.hypot(u, v)
        a = (math.atan2(u, v) % (2 * math.pi / 5)) / (2 * math.pi / 5)
        edge = 0.42 + 0.5 * abs(a * 2 - 1) ** 1.6
        if r > edge:
            return (0, 0, 0, 0)
        return tuple(rim if r > edge - 0.1 else fill) + (1,)
    return pixel


def koin(fill, rim):
    def pixel(u, v):
        r = math.hypot(u, v)
        if r > 0.95:
            return (0, 0, 0, 0)
        inner = r < 0.6 and abs(u) < 0.12
        return tuple(rim if r > 0.8 or inner else fill) + (1,)
    return pixel


def pictures():
    return {
        RECORD_STAR + ".png": picture(128, star((1.0, 0.84, 0.2), (0.7, 0.47, 0.0))),
        LETTER_GLOW + ".png": picture(96, glow((0.55, 0.85, 1.0), 0.9)),
        KOIN_GAINED + ".png": picture(64, koin((1.0, 0.8, 0.2), (0.65, 0.44, 0.0))),
        BOOST_EFFECT + ".png": picture(128, glow((1.0, 0.95, 0.63), 0.65)),
    }


def burst(colour, count, speed, size, lifetime):
    return {"$type": "ParticleSystem", "duration": 0.5, "loop": False, "startLifetime": lifetime,
            "startSpeed": speed, "startSize": size, "startColor": list(colour) + [1.0], "playOnAwake": True,
            "maxParticles": max(count, 16), "rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": count}]}


def run_effect(name, picture, colour, count, picture_scale):
    # a burst around a picture that faces the camera from the pickup's place
    return {"name": name, "components": [burst(colour, count, 6.0, 0.8, 0.8)],
            "children": [{"name": "Picture", "position": [0.0, 1.5, 0.0],
                          "scale": [picture_scale] * 3,
                          "components": [{"$type": "SpriteRenderer", "sprite": {"$asset": picture},
                                          "color": [1.0, 1.0, 1.0, 1.0]}]}]}


def menu_koin(name, size):
    # a canvas image: the flying item carries it to the koin counter
    return {"name": name, "components": [
        {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [size, size]},
        {"$type": "Image", "sprite": {"$asset": KOIN_GAINED}, "raycastTarget": False}]}


def files():
    out = {
        "Record_Score_Effect": run_effect("Record_Score_Effect", RECORD_STAR, (1.0, 0.85, 0.2), 40, 2.0),
        "Game_Letter_Received": run_effect("Game_Letter_Received", LETTER_GLOW, (0.55, 0.85, 1.0), 14, 1.2),
        "Particle_CoinsGained_Small": menu_koin("Particle_CoinsGained_Small", 64),
        "Particle_CoinsGained_Medium": menu_koin("Particle_CoinsGained_Medium", 88),
        "Particle_CoinsGained_Large": menu_koin("Particle_CoinsGained_Large", 112),
        "Particle_CoinsGained_Theme": menu_koin("Particle_CoinsGained_Theme", 72),
    }
    files = {"Prefabs/Effects/%s.json" % name: json.dumps(data, indent=1) + "\n" for name, data in sorted(out.items())}
    files.update(pictures())
    return files


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
