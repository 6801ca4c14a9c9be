#!/usr/bin/env python3
"""Writes the moving props that stand beside the road in every theme, under
content/Prefabs/Objects/<THEME>/, with their materials under content/Materials/Props/:

- Prop_<THEME>_Windmill: a mast whose sails turn for ever;
- Prop_<THEME>_Fan: a pole with a rotor that starts once the vehicle comes near, faster as the
  vehicle speeds up, turning the other way on the left of the road;
- Prop_<THEME>_SwingSign: a gantry with a sign board swinging from side to side once the vehicle
  comes near;
- Prop_<THEME>_PopSign: a board that pops up (grows past its size, then settles) when the
  vehicle comes within 120, turned to face the road on the left side.

They are decoration: the ground pieces' decorations carry them, so they stand outside the lanes
(|x| > 18) and never block driving; none has a collider.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_props.py [--check]
"""

import json
import os
import sys

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"]
PROPS = ["Windmill", "Fan", "SwingSign", "PopSign"]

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


MAKERS = {"Windmill": windmill, "Fan": fan, "SwingSign": swing_sign, "PopSign": pop_sign}


def materials():
    out = {}
    for theme, (frame, moving) in LOOK.items():
        for name, colour in (("Frame_" + theme, frame), ("Moving_" + theme, moving)):
            out[material_path(name) + ".json"] = {"$type": "Material", "shader": "Standard", "color": vec(*colour, 1)}
    return out


def files():
    out = materials()
    for theme in THEMES:
        for prop in PROPS:
            out["Prefabs/Objects/%s/Prop_%s_%s.json" % (theme, theme, prop)] = MAKERS[prop](theme)
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
