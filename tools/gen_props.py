#!/usr/bin/env python3
"""Writes the moving props that stand beside the road in every theme, under
content/Prefabs/Objects/<THEME>/, with their materials under content/Materials/Props/:

- Prop_<THEME>_Windmill: a mast whose sails turn for ever;
- Prop_<THEME>_Fan: a pole with a rotor that starts once the vehicle comes near, faster as the
  vehicle speeds up, turning the other way on the left of the road;
- Prop_<THEME>_SwingSign: a gantry with a sign board swinging from side to side once the vehicle
  comes near;
- Prop_<THEME>_PopSign: a board that pops up (grows past its size, then settles) when the
  vehicle comes within 120, turned to face the road on the left side;
- Prop_<THEME>_Roller: a drum on a kinematic body rolling at the run's difficulty, from a random
  angle and in a random sense;
- Prop_<THEME>_Vent: a vent whose animator puffs steam and sparks through its particle player
  once a loop;
- Prop_<THEME>_Lamp: a lamp post that takes the x of one of three spots beside it, with the
  theme's own lamp head;
- Prop_<THEME>_Crates: a stack of the theme's own crates, tyres, bales or barrels that takes the
  place and the facing of one of three spots beside it.

Props that belong to one chunk (the chunks place them beside the road, the same in every theme),
under content/Prefabs/Objects/Props/:

- Prop_FadeSign: a glowing sign whose sprite fades in over the last 30 before the vehicle;
- Prop_Fireworks: a burst of sparks thrown up over the verge when the vehicle comes within 60;
  each spark (Prop_Spark) faces its point and goes 3 s later;
- Prop_Hills: hills far out on the verge, hidden once they lie 500 behind the vehicle.

The ground pieces are pooled and come round again, so what must happen once per stretch of road
(a fade, a burst, hiding) stands on the chunks, which are made afresh each time.

They are decoration: the ground pieces' decorations carry them, so they stand outside the lanes
(|x| > 18) and never block driving; none has a collider.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_props.py [--check]
"""

import json
import os
import struct
import sys
import zlib

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"]
PROPS = ["Windmill", "Fan", "SwingSign", "PopSign", "Roller", "Vent", "Lamp", "Crates"]
VENT_ANIMATOR = "XFiles/PropAnimators/Vent"
GLOW_SPRITE = "Textures/Props/Glow"
SPARK = "Prefabs/Objects/Props/Prop_Spark"

# Per theme: the colour of the masts and poles, and of the moving parts (r, g, b).
LOOK = {
    "WOODS": ((0.45, 0.32, 0.2), (0.9, 0.86, 0.7)),
    "CITY": ((0.5, 0.52, 0.56), (0.95, 0.78, 0.2)),
    "PARK": ((0.36, 0.5, 0.3), (0.95, 0.55, 0.65)),
    "WASTELAND": ((0.55, 0.4, 0.28), (0.85, 0.3, 0.2)),
    "MINE": ((0.32, 0.26, 0.2), (0.95, 0.7, 0.2)),
    "FILMSET": ((0.2, 0.2, 0.24), (0.95, 0.95, 0.95)),
}


def vec(*v):
    return [float(x) for x in v]


def material_path(name):
    return "Materials/Props/" + name


def shape(name, primitive, material, position, scale, rotation=(0, 0, 0)):
    return {"name": name, "position": vec(*position), "rotation": vec(*rotation), "scale": vec(*scale),
            "components": [{"$type": "MeshFilter", "mesh": primitive},
                           {"$type": "MeshRenderer", "material": {"$asset": material_path(material)}}]}


def windmill(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    sails = {"name": "Sails", "position": vec(0, 14, -1.2),
             "components": [{"$type": "RotateObject", "continuousRotation": True, "axis": vec(0, 0, 1),
                             "speed": 40}],
             "children": [shape("Sail_%d" % i, "Cube", moving, (0, 0, 0), (1.2, 12, 0.2), (0, 0, 90 * i))
                          for i in range(2)]}
    # the mast's cube is 1 high before scaling: lifted by half its height
    return {"name": "Prop_%s_Windmill" % theme,
            "children": [shape("Mast", "Cube", frame, (0, 7, 0), (2, 14, 2)), sails]}


def fan(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    rotor = {"name": "Rotor", "position": vec(0, 9, 0),
             "components": [{"$type": "RotateObject_PlayerDistanceSpeedTest", "continuousRotation": True,
                             "axis": vec(0, 1, 0), "speed_multiplied_by_playerspeed": 6}],
             "children": [shape("Blade_%d" % i, "Cube", moving, (0, 0, 0), (9, 0.2, 1), (0, 60 * i, 0))
                          for i in range(3)]}
    # the cylinder primitive is 2 high before scaling: lifted by its half height, its scale
    return {"name": "Prop_%s_Fan" % theme,
            "children": [shape("Pole", "Cylinder", frame, (0, 4.5, 0), (0.6, 4.5, 0.6)), rotor]}


def swing_sign(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    # the board hangs below its pivot on the beam and swings about the road's direction
    pivot = {"name": "Pivot", "position": vec(0, 10, 0),
             "components": [{"$type": "RotateObject_Swinger", "axis": vec(0, 0, 25),
                             "speed_multiplied_by_playerspeed": 1.5}],
             "children": [shape("Board", "Cube", moving, (0, -3, 0), (5, 3, 0.3))]}
    return {"name": "Prop_%s_SwingSign" % theme,
            "children": [shape("Post_L", "Cube", frame, (-3.5, 5, 0), (0.5, 10, 0.5)),
                         shape("Post_R", "Cube", frame, (3.5, 5, 0), (0.5, 10, 0.5)),
                         shape("Beam", "Cube", frame, (0, 10, 0), (7.5, 0.5, 0.5)), pivot]}


def pop_sign(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    # the board's growth waits, switched off, until the vehicle is within 120
    # (the sequence scales the holder; the face keeps its own size below it)
    board = {"name": "Board", "position": vec(0, 6, 0),
             "components": [{"$type": "ScaleObject", "enabled": False,
                             "scaleValues": [vec(0, 0, 0), vec(1.2, 1.2, 1.2), vec(1, 1, 1)], "speed": 3}],
             "children": [shape("Face", "Cube", moving, (0, 0, 0), (6, 4, 0.3))]}
    holder = {"name": "Sign", "children": [shape("Post", "Cube", frame, (0, 2, 0), (0.5, 4, 0.5)), board]}
    # authored for the right of the road; the side rotator turns a left-side one round
    return {"name": "Prop_%s_PopSign" % theme,
            "components": [{"$type": "XAxelSideRotator"},
                           {"$type": "EnableScriptBasedOnPlayerDistance", "distance": 120,
                            "monoScript": {"$ref": "Sign/Board", "component": "ScaleObject"}}],
            "children": [holder]}


def roller(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    # the drum lies along the road's width; its body turns it about that axis (no collider: the
    # body only carries the turn)
    drum = {"name": "Drum", "position": vec(0, 3, 0),
            "components": [{"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"$type": "RotateObjectRigidbody", "SpeedMultiplyer": 3, "axis": vec(1, 0, 0),
                            "RandomDirection": True}],
            "children": [shape("Barrel", "Cylinder", moving, (0, 0, 0), (4, 2.2, 4), (0, 0, 90)),
                         shape("Band", "Cube", frame, (0, 0, 0), (4.6, 0.6, 4.6))]}
    return {"name": "Prop_%s_Roller" % theme,
            "children": [shape("Stand_L", "Cube", frame, (-2.6, 1.5, 0), (0.4, 3, 1)),
                         shape("Stand_R", "Cube", frame, (2.6, 1.5, 0), (0.4, 3, 1)), drum]}


def particles(name, colour, speed, size, lifetime, position):
    # emitted only when the particle player asks
    return {"name": name, "position": vec(*position), "components": [{
        "$type": "ParticleSystem", "duration": 1.0, "loop": False, "startLifetime": lifetime,
        "startSpeed": speed, "startSize": size, "startColor": vec(*colour, 1), "playOnAwake": False,
        "maxParticles": 48, "rateOverTime": 0.0}]}


def vent(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    # the animator's loop calls the particle player halfway through each round
    return {"name": "Prop_%s_Vent" % theme,
            "components": [{"$type": "Animator", "controller": {"$asset": VENT_ANIMATOR}},
                           {"$type": "partsysPlayer", "particleSystems": [
                               {"particleCountToEmit": 16, "partSys": {"$ref": "Steam", "component": "ParticleSystem"}},
                               {"particleCountToEmit": 4, "partSys": {"$ref": "Sparks", "component": "ParticleSystem"}}]}],
            "children": [shape("Chimney", "Cylinder", frame, (0, 3, 0), (1.6, 3, 1.6)),
                         shape("Cap", "Cube", moving, (0, 6.2, 0), (2.2, 0.4, 2.2)),
                         particles("Steam", (0.92, 0.92, 0.94), 3.0, 1.4, 1.6, (0, 6.5, 0)),
                         particles("Sparks", LOOK[theme][1], 7.0, 0.3, 0.6, (0, 6.5, 0))]}


def vent_animator():
    return {"$type": "AnimatorController", "parameters": [],
            "layers": [{"name": "Base Layer", "defaultState": "Puff", "states": [
                {"name": "Puff", "length": 2.5, "loop": True, "events": [{"time": 0.5, "function": "playEffect"}]}]}]}


def spots(offsets):
    return [{"name": "Spot_%d" % i, "position": vec(*p), "rotation": vec(0, yaw, 0)}
            for i, (p, yaw) in enumerate(offsets)]


# Each theme's own lamp head on the post, and its own stack beside the road: a lantern in the woods,
# a street light in the city, a globe in the park, a hanging bulb in the wasteland, a caged lamp in
# the mine, a spotlight on the film set; crates, tyres, hay bales, barrels, TNT and flight cases.
LAMP_HEADS = {
    "WOODS": lambda m, f: [shape("Light", "Cube", m, (0, 8.6, 0), (1, 1.4, 1)),
                           shape("Roof", "Cube", f, (0, 9.5, 0), (1.4, 0.3, 1.4), (0, 45, 0))],
    "CITY": lambda m, f: [shape("Arm", "Cube", f, (0.9, 8.2, 0), (2.2, 0.3, 0.3)),
                          shape("Light", "Cube", m, (1.8, 7.9, 0), (1.4, 0.4, 0.8))],
    "PARK": lambda m, f: [shape("Light", "Sphere", m, (0, 8.6, 0), (1.4, 1.4, 1.4))],
    "WASTELAND": lambda m, f: [shape("Arm", "Cube", f, (0.8, 8.1, 0), (1.8, 0.25, 0.25)),
                               shape("Light", "Sphere", m, (1.6, 7.3, 0), (0.8, 1.0, 0.8))],
    "MINE": lambda m, f: [shape("Light", "Cylinder", m, (0, 8.5, 0), (1, 0.6, 1)),
                          shape("Cage", "Cube", f, (0, 8.5, 0), (0.2, 1.3, 1.2))],
    "FILMSET": lambda m, f: [shape("Light", "Cylinder", m, (0, 8.5, -0.4), (1.4, 0.6, 1.4), (70, 0, 0)),
                             shape("Yoke", "Cube", f, (0, 8.2, 0), (1.8, 0.3, 0.3))],
}


def _stack(primitive, frame, moving, scale, lying=False):
    turn = (0, 0, 90) if lying else (0, 0, 0)
    h = scale[0] if lying else scale[1] * (2 if primitive in ("Cylinder", "Capsule") else 1)
    return [shape("Crate_0", primitive, frame, (-1.1, h / 2, 0), scale, turn),
            shape("Crate_1", primitive, frame, (1.1, h / 2, 0), scale, (turn[0], 20, turn[2])),
            shape("Crate_2", primitive, moving, (0, h * 1.5, 0), scale, (turn[0], -15, turn[2]))]


STACKS = {
    "WOODS": lambda f, m: _stack("Cylinder", f, m, (2, 1, 2), lying=True),     # hay bales
    "CITY": lambda f, m: _stack("Cylinder", f, m, (2, 0.4, 2)),                # tyres
    "PARK": lambda f, m: _stack("Cube", f, m, (2, 2, 2)),                      # crates
    "WASTELAND": lambda f, m: _stack("Cylinder", f, m, (1.8, 1, 1.8)),         # oil barrels
    "MINE": lambda f, m: _stack("Cylinder", f, m, (1.6, 0.9, 1.6)),            # powder kegs
    "FILMSET": lambda f, m: _stack("Cube", f, m, (2.4, 1.4, 1.6)),             # flight cases
}


def lamp(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    # the post stands at the x of one spot, its height and place along the road kept; the spots
    # keep it 4 or less from the prop's place, out on the verge
    post = {"name": "Post", "components": [{"$type": "ObjectCustomRandomizer",
                                            "randomSpawnPositions": [{"$ref": "Spot_%d" % i} for i in range(3)]}],
            "children": [shape("Pole", "Cylinder", frame, (0, 4, 0), (0.4, 4, 0.4))] + LAMP_HEADS[theme](moving, frame)}
    return {"name": "Prop_%s_Lamp" % theme,
            "children": spots([((-4, 0, 0), 0), ((0, 0, 0), 0), ((4, 0, 0), 0)]) + [post]}


def crates(theme):
    frame, moving = "Frame_" + theme, "Moving_" + theme
    # the stack takes the place and facing of one spot when it is made
    stack = {"name": "Stack", "components": [{"$type": "ObjectCustomPositionRandomizer",
                                              "randomSpawnPositions": [{"$ref": "Spot_%d" % i} for i in range(3)]}],
             "children": STACKS[theme](frame, moving)}
    return {"name": "Prop_%s_Crates" % theme,
            "children": spots([((-3, 0, -3), 30), ((0, 0, 2), 0), ((3, 0, -2), -40)]) + [stack]}


MAKERS = {"Windmill": windmill, "Fan": fan, "SwingSign": swing_sign, "PopSign": pop_sign, "Roller": roller,
          "Vent": vent, "Lamp": lamp, "Crates": crates}

# The chunks' own props: one look for every theme.
SHARED_LOOK = {"Sign": (0.16, 0.18, 0.22), "Glow": (1.0, 0.86, 0.4), "Spark": (1.0, 0.78, 0.3),
               "Hill": (0.4, 0.46, 0.36)}


def fade_sign():
    # the sprite starts clear and fades in to half over the last 30 before the vehicle
    glow = {"name": "Glow", "position": vec(0, 6, -0.3), "scale": vec(5, 3, 1),
            "components": [{"$type": "SpriteRenderer", "sprite": {"$asset": GLOW_SPRITE},
                            "color": vec(*SHARED_LOOK["Glow"], 1)},
                           {"$type": "SpriteAlphaIncreaseBasedOnPlayerDistance"}]}
    return {"name": "Prop_FadeSign", "components": [{"$type": "XAxelSideRotator"}],
            "children": [shape("Post", "Cube", "Shared_Sign", (0, 2.5, 0), (0.4, 5, 0.4)),
                         shape("Board", "Cube", "Shared_Sign", (0, 6, 0), (5.4, 3.4, 0.3)), glow]}


# The sparks' flight, in burst time (25 a second): out over the verge and up, then down.
SPARK_X = [[(0, 0), (25, 6)], [(0, 0), (25, 10)], [(0, 0), (25, 3)]]
SPARK_Y = [[(0, 0), (10, 14), (25, 4)], [(0, 0), (12, 18), (25, 6)], [(0, 0), (8, 10), (25, 2)]]
SPARK_Z = [-6.0, -2.0, 2.0, 6.0]


def curve(points):
    return {"keys": [{"time": float(t), "value": float(v), "inTangent": 0.0, "outTangent": 0.0} for t, v in points]}


def fireworks():
    # the burst waits, switched off, until the vehicle is within 60; it throws its sparks away
    # from the road: the chunks place it on the right side, where the curves' x points outward
    return {"name": "Prop_Fireworks",
            "components": [{"$type": "ObjectBurst", "enabled": False, "Prefab": {"$asset": SPARK},
                            "ObjectInstantiationCount": 6,
                            "AnimationCurves_XAxel": [curve(c) for c in SPARK_X],
                            "AnimationCurves_YAxel": [curve(c) for c in SPARK_Y],
                            "Distance_ZAxel": SPARK_Z},
                           {"$type": "EnableScriptBasedOnPlayerDistance", "distance": 60,
                            "monoScript": {"$ref": ".", "component": "ObjectBurst"}}],
            "children": [shape("Mortar", "Cylinder", "Shared_Sign", (0, 1, 0), (1.2, 1, 1.2))]}


def spark():
    # a spark of the burst: a glowing bit with a short trail of particles, gone 3 s after it is made
    return {"name": "Prop_Spark",
            "components": [{"$type": "Game_effect_hit"},
                           {"$type": "MeshFilter", "mesh": "Sphere"},
                           {"$type": "MeshRenderer", "material": {"$asset": material_path("Shared_Spark")}},
                           {"$type": "ParticleSystem", "duration": 1.0, "loop": False, "startLifetime": 0.5,
                            "startSpeed": 2.0, "startSize": 0.4, "startColor": vec(*SHARED_LOOK["Spark"], 1),
                            "playOnAwake": True, "maxParticles": 16, "rateOverTime": 12.0}],
            "scale": vec(0.6, 0.6, 0.6)}


def hills():
    # far out on the verge: hidden once they lie 500 behind a living vehicle
    return {"name": "Prop_Hills", "components": [{"$type": "HideTerrainBasedOnPlayerDistance"}],
            "children": [shape("Hill_%d" % i, "Sphere", "Shared_Hill", (x, 0, z), (s, s * 0.5, s))
                         for i, (x, z, s) in enumerate([(0, 0, 30), (18, 30, 22), (-10, -40, 26)])]}


def glow_png(size=32):
    """A white disc fading to clear at its rim, as an 8-bit RGBA PNG."""
    rows = b""
    c = (size - 1) / 2.0
    for y in range(size):
        row = b"\x00"
        for x in range(size):
            r = ((x - c) ** 2 + (y - c) ** 2) ** 0.5 / c
            a = max(0, min(255, int(round(255 * (1 - r) * 1.5))))
            row += bytes((255, 255, 255, a))
        rows += row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def materials():
    out = {}
    for theme, (frame, moving) in LOOK.items():
        for name, colour in (("Frame_" + theme, frame), ("Moving_" + theme, moving)):
            out[material_path(name) + ".json"] = {"$type": "Material", "shader": "Standard", "color": vec(*colour, 1)}
    for name, colour in SHARED_LOOK.items():
        out[material_path("Shared_" + name) + ".json"] = {"$type": "Material", "shader": "Standard",
                                                          "color": vec(*colour, 1)}
    return out


def files():
    out = materials()
    for theme in THEMES:
        for prop in PROPS:
            out["Prefabs/Objects/%s/Prop_%s_%s.json" % (theme, theme, prop)] = MAKERS[prop](theme)
    out[VENT_ANIMATOR + ".json"] = vent_animator()
    out["Prefabs/Objects/Props/Prop_FadeSign.json"] = fade_sign()
    out["Prefabs/Objects/Props/Prop_Fireworks.json"] = fireworks()
    out["Prefabs/Objects/Props/Prop_Hills.json"] = hills()
    out[SPARK + ".json"] = spark()
    text = {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}
    text[GLOW_SPRITE + ".png"] = glow_png()
    return text


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
