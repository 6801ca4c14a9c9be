#!/usr/bin/env python3
"""Writes the gacha yard's box templates.

- content/Prefabs/General/Mystery_Box_COMMON.json to Mystery_Box_LEGENDARY.json: one box per
  rarity, with two children (the box's model and its flat shadow), a kinematic rigid body, a box
  collider and the MysteryBox behaviour, whose shadow lies on the yard's floor.
- content/Prefabs/General/MysteryBox_VEHICLE.json: the marker on the box that carries a vehicle (the
  box's third child).
- content/Prefabs/Menu/Menu_Panels/MenuCanvas_gatcha.json: the gacha panel (panel 9).
- their materials under content/Materials/Gacha/.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_gacha.py [--check]
"""

import json
import os
import sys

from content_files import run
from gen_menu_stage import GROUND_Y
from ui_nodes import WHITE, node, rect, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

RARITIES = {
    "COMMON": (0.55, 0.75, 0.45, 1),
    "RARE": (0.3, 0.55, 0.95, 1),
    "EPIC": (0.7, 0.35, 0.9, 1),
    "LEGENDARY": (1.0, 0.75, 0.2, 1),
}
BOX_SIZE = 2.0


def v(*xs):
    return [round(float(x), 4) for x in xs]


def material(colour, shader="Standard"):
    return {"$type": "Material", "shader": shader, "color": v(*colour)}


def mesh_components(shape, mat):
    return [{"$type": "MeshFilter", "mesh": shape}, {"$type": "MeshRenderer", "material": {"$asset": mat}}]


def box(rarity):
    return {
        "name": "Mystery_Box_" + rarity,
        "components": [
            {"$type": "Rigidbody", "isKinematic": True, "useGravity": True},
            {"$type": "BoxCollider", "size": v(BOX_SIZE, BOX_SIZE, BOX_SIZE)},
            {"$type": "MysteryBox", "mysteryBoxType": "Mystery_Box_" + rarity, "shadow": {"$ref": "Shadow"},
             "shadowHeight": round(GROUND_Y + 0.02, 4)},
        ],
        "children": [
            {"name": "Model", "scale": v(BOX_SIZE, BOX_SIZE, BOX_SIZE),
             "components": mesh_components("Cube", "Materials/Gacha/Box_" + rarity)},
            {"name": "Shadow", "position": v(0, -BOX_SIZE / 2 + 0.02, 0), "scale": v(0.25, 1, 0.25),
             "components": mesh_components("Plane", "Materials/Gacha/Shadow")},
        ],
    }


def vehicle_marker():
    return {"name": "MysteryBox_VEHICLE", "position": v(0, BOX_SIZE / 2 + 0.3, 0),
            "components": mesh_components("Sphere", "Materials/Gacha/Vehicle_Marker"),
            "scale": v(0.6, 0.6, 0.6)}


def gacha_panel():
    """Panel 9: the countdown to the day's new yard at the top and the tap prompt of the reveal."""
    return node("MenuCanvas_gatcha", [
        stretch(),
        {"$type": "Canvas", "sortingOrder": 5},
        {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "GraphicRaycaster"},
        {"$type": "MenuCanvas_gatcha", "panelType": "MenuCanvas_gatcha",
         "Text_Gacha_Reset_Time": {"$ref": "Text_Gacha_Reset_Time", "component": "Text"},
         "Text_TapToContinue": {"$ref": "Text_TapToContinue", "component": "Text"}},
    ], [
        node("Text_Gacha_Reset_Time", [rect((0.5, 1), (0.5, 1), (600, 90), (0, -260)), text("00:00:00", 64, WHITE)]),
        node("Text_TapToContinue", [rect((0.5, 0), (0.5, 0), (900, 90), (0, 420)), text("", 56, WHITE)],
             active=False),
    ])


def files():
    out = {"Prefabs/General/Mystery_Box_%s.json" % r: box(r) for r in RARITIES}
    out["Prefabs/General/MysteryBox_VEHICLE.json"] = vehicle_marker()
    out["Prefabs/Menu/Menu_Panels/MenuCanvas_gatcha.json"] = gacha_panel()
    for r, colour in RARITIES.items():
        out["Materials/Gacha/Box_%s.json" % r] = material(colour)
    out["Materials/Gacha/Shadow.json"] = material((0, 0, 0, 0.4), "Unlit/Color")
    out["Materials/Gacha/Vehicle_Marker.json"] = material((1, 0.3, 0.2, 1), "Unlit/Color")
    return {path: json.dumps(data, indent=1) + "\n" for path, data in out.items()}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
