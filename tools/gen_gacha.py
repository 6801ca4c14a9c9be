#!/usr/bin/env python3
"""Writes the gacha yard's box templates.

- content/Prefabs/General/Mystery_Box_COMMON.json to Mystery_Box_LEGENDARY.json: one box per
  rarity, with two children (the box's model and its flat shadow), a kinematic rigid body, a box
  collider and the MysteryBox behaviour, whose shadow lies on the yard's floor.
- content/Prefabs/General/MysteryBox_VEHICLE.json: the marker on the box that carries a vehicle (the
  box's third child; its two children go on the UI layer with the box at the screen anchor).
- content/Prefabs/General/Raccoon_Claw.json and Raccoon_Claw_Animator.json: the claw machine's claw
  (the stage places it over the yard) with its idle, falling and pick-up states.
- content/Prefabs/Ragdolls/Mystery_Box_<rarity>_Ragdoll.json: the pieces an opened box bursts into.
- content/Prefabs/Effects/Mystery_Box_<rarity>.json: the burst of an opened box;
  Glow_Mystery_Box_Contents(_<rarity>).json: the glow behind a revealed reward;
  Effect_Gacha_Refresh.json: the puff of a new yard; UI_MysteryBox_Reward.json: a box's picture.
- content/Prefabs/Menu/Menu_Panels/MenuCanvas_gatcha.json: the gacha panel (panel 9) with the
  reveal's texts, holders and upgrade-part view.
- their materials under content/Materials/Gacha/.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_gacha.py [--check]
"""

import json
import os
import sys

from content_files import run
from gen_menu_stage import YARD_BOX_SIZE, YARD_FLOOR_Y
from ui_nodes import WHITE, command, image, node, rect, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

RARITIES = {
    "COMMON": (0.55, 0.75, 0.45, 1),
    "RARE": (0.3, 0.55, 0.95, 1),
    "EPIC": (0.7, 0.35, 0.9, 1),
    "LEGENDARY": (1.0, 0.75, 0.2, 1),
}
BOX_SIZE = YARD_BOX_SIZE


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
             "shadowHeight": round(YARD_FLOOR_Y + 0.02, 4)},
            # turns once the box waits at the screen anchor
            {"$type": "RotateObject", "enabled": False, "axis": v(0, 1, 0), "speed": 40, "continuousRotation": True},
        ],
        "children": [
            {"name": "Model", "scale": v(BOX_SIZE, BOX_SIZE, BOX_SIZE),
             "components": mesh_components("Cube", "Materials/Gacha/Box_" + rarity)},
            {"name": "Shadow", "position": v(0, -BOX_SIZE / 2 + 0.02, 0), "scale": v(0.25, 1, 0.25),
             "components": mesh_components("Plane", "Materials/Gacha/Shadow")},
        ],
    }


def vehicle_marker():
    return {"name": "MysteryBox_VEHICLE", "position": v(0, BOX_SIZE / 2 + 0.3, 0), "children": [
        {"name": "Ball", "scale": v(0.6, 0.6, 0.6),
         "components": mesh_components("Sphere", "Materials/Gacha/Vehicle_Marker")},
        {"name": "Ring", "position": v(0, -0.2, 0), "scale": v(0.9, 0.05, 0.9),
         "components": mesh_components("Cylinder", "Materials/Gacha/Vehicle_Marker")},
    ]}


CLAW_STATES = (("fall", "Fall"), ("pickup", "Pickup"), ("idle", "Idle"))


def claw_animator():
    """Idle until a draw: "fall" opens the claw on the way down, "pickup" closes it on the box,
    "idle" rests it once it is back up."""
    return {"$type": "AnimatorController", "parameters": [{"name": t, "type": "Trigger"} for t, _ in CLAW_STATES],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": s, "length": 0.5, "loop": s == "Idle"} for _, s in CLAW_STATES],
                        "anyStateTransitions": [{"to": s, "conditions": [{"parameter": t}], "duration": 0.1}
                                                for t, s in CLAW_STATES]}]}


def claw():
    fingers = [{"name": "Finger_%d" % i, "position": v(0.7 * x, -0.9, 0.7 * z), "rotation": v(20 * z, 0, -20 * x),
                "scale": v(0.2, 1.0, 0.2), "components": mesh_components("Cube", "Materials/Gacha/Claw")}
               for i, (x, z) in enumerate(((1, 0), (-1, 0), (0, 1), (0, -1)))]
    return {"name": "Raccoon_Claw", "active": False,
            "components": [{"$type": "Animator", "controller": {"$asset": "Prefabs/General/Raccoon_Claw_Animator"}}],
            "children": [
                {"name": "Cable", "position": v(0, 6, 0), "scale": v(0.1, 6, 0.1),
                 "components": mesh_components("Cylinder", "Materials/Gacha/Claw")},
                {"name": "Head", "position": v(0, 0.2, 0), "scale": v(0.9, 0.4, 0.9),
                 "components": mesh_components("Cylinder", "Materials/Gacha/Claw")},
            ] + fingers}


def pieces(rarity):
    """An opened box: six panels that fly apart from where the box stood."""
    half = BOX_SIZE / 2
    faces = [((half, 0, 0), (0.1, BOX_SIZE, BOX_SIZE)), ((-half, 0, 0), (0.1, BOX_SIZE, BOX_SIZE)),
             ((0, half, 0), (BOX_SIZE, 0.1, BOX_SIZE)), ((0, -half, 0), (BOX_SIZE, 0.1, BOX_SIZE)),
             ((0, 0, half), (BOX_SIZE, BOX_SIZE, 0.1)), ((0, 0, -half), (BOX_SIZE, BOX_SIZE, 0.1))]
    return {"name": "Mystery_Box_%s_Ragdoll" % rarity, "layer": "UI", "children": [
        {"name": "Piece_%d" % i, "layer": "UI", "position": v(*at), "scale": v(*size),
         "components": [{"$type": "Rigidbody", "mass": 0.5}] + mesh_components("Cube", "Materials/Gacha/Box_" + rarity)}
        for i, (at, size) in enumerate(faces)]}


def burst(colour, count, speed, size, lifetime, loop=False):
    return {"$type": "ParticleSystem", "duration": 0.5 if not loop else 1.0, "loop": loop, "startLifetime": lifetime,
            "startSpeed": speed, "startSize": size, "startColor": list(colour), "playOnAwake": True,
            "maxParticles": max(count, 16), "rateOverTime": float(count) if loop else 0.0,
            "bursts": [] if loop else [{"time": 0.0, "count": count}]}


def opening_effect(rarity):
    return {"name": "Mystery_Box_" + rarity, "layer": "UI", "components": [burst(RARITIES[rarity], 40, 7.0, 0.5, 0.7)]}


def glow_effect(name, colour):
    return {"name": name, "layer": "UI", "components": [
        burst(colour[:3] + (0.3,), 8, 0.2, 0.6, 1.2, loop=True),
        {"$type": "RotateObject", "axis": v(0, 0, 1), "speed": 15, "continuousRotation": True}]}


def refresh_effect():
    return {"name": "Effect_Gacha_Refresh", "components": [burst((1, 1, 1, 0.8), 60, 5.0, 1.2, 1.0)]}


def box_picture():
    return node("UI_MysteryBox_Reward", [rect((0.5, 0.5), (0.5, 0.5), (160, 160))],
                [node("Icon", [rect((0.5, 0.5), (0.5, 0.5), (140, 140)), image(RARITIES["COMMON"])])])


def parts_view():
    """The upgrade-part view: the vehicle's picture, its part bar and the offer of an extra part."""
    return node("VehicleGachaPartsView", [
        rect((0.5, 0.5), (0.5, 0.5), (700, 260)),
        {"$type": "VehicleGachaPartsView",
         "Stat_Bar_Prefab": {"$ref": "Holder_VehicleParts/VehicleGachaPartsView/Stat_Bar_Prefab",
                             "component": "RectTransform"},
         "ExtraPartPrefab": {"$ref": "Holder_VehicleParts/VehicleGachaPartsView/ExtraPart", "component": "RectTransform"},
         "Stat_Bar_LevelProgress": {"$ref": "Holder_VehicleParts/VehicleGachaPartsView/Stat_Bar_LevelProgress",
                                    "component": "RectTransform"},
         "VehicleImage": {"$ref": "Holder_VehicleParts/VehicleGachaPartsView/VehicleImage", "component": "Image"}},
    ], [
        node("VehicleImage", [rect((0, 0.5), (0, 0.5), (180, 180), (110, 0)), image(WHITE)]),
        node("Stat_Bar_LevelProgress", [rect((0.5, 0.5), (0.5, 0.5), (420, 50), (80, 40)),
                                        {"$type": "HorizontalLayoutGroup", "spacing": 6}]),
        node("Stat_Bar_Prefab", [rect((0.5, 0.5), (0.5, 0.5), (30, 40)), image((0.3, 0.8, 0.4, 1))], active=False),
        node("ExtraPart", [rect((0.5, 0.5), (0.5, 0.5), (420, 90), (80, -70)), image((0.95, 0.7, 0.2, 1))],
             [node("Text", [rect((0, 0), (1, 1)), text("+1 PART: WATCH AD", 36, WHITE)])]),
    ])


def gacha_panel():
    """Panel 9: the countdown to the day's new yard at the top, the tap prompt, and the reveal: the
    headline, the reward's name on its frame, the upgrade-part view, the totem's bonus and the close
    button. Child 0 holds the reward holders the reveal creates."""
    def ref(name, component=None):
        r = {"$ref": name}
        if component:
            r["component"] = component
        return r
    return node("MenuCanvas_gatcha", [
        stretch(),
        {"$type": "Canvas", "sortingOrder": 5},
        {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "GraphicRaycaster"},
        {"$type": "MenuCanvas_gatcha", "panelType": "MenuCanvas_gatcha",
         "Text_Gacha_Reset_Time": ref("Text_Gacha_Reset_Time", "Text"),
         "Text_TapToContinue": ref("Text_TapToContinue", "Text"),
         "Text_vehiclename": ref("Image_vehiclenameholder/Text_vehiclename", "Text"),
         "Text_unlockedlocked": ref("Text_unlockedlocked", "Text"),
         "Button_ClosePanel": ref("Button_ClosePanel"),
         "Image_vehiclenameholder": ref("Image_vehiclenameholder"),
         "UI_Item_Rewards_Holder": ref("Holder_Rewards/UI_Item_Rewards_Holder"),
         "VehiclePartsHolder": ref("Holder_VehicleParts"),
         "PowerTotemBonusHolder": ref("PowerTotemBonusHolder")},
    ], [
        node("Holder_Rewards", [rect((0.5, 0.5), (0.5, 0.5), (600, 200), (0, 250))],
             [node("UI_Item_Rewards_Holder", [rect((0.5, 0.5), (0.5, 0.5), (120, 120))], active=False)]),
        node("Text_Gacha_Reset_Time", [rect((0.5, 1), (0.5, 1), (600, 90), (0, -260)), text("00:00:00", 64, WHITE)]),
        node("Text_TapToContinue", [rect((0.5, 0), (0.5, 0), (900, 90), (0, 420)), text("", 56, WHITE)],
             active=False),
        node("Text_unlockedlocked", [rect((0.5, 1), (0.5, 1), (900, 90), (0, -420)), text("", 60, WHITE)],
             active=False),
        node("Image_vehiclenameholder", [rect((0.5, 1), (0.5, 1), (800, 110), (0, -540)),
                                         image((0.15, 0.3, 0.62, 0.9))],
             [node("Text_vehiclename", [rect((0, 0), (1, 1)), text("", 52, WHITE)], active=False)], active=False),
        node("Holder_VehicleParts", [rect((0.5, 0), (0.5, 0), (700, 260), (0, 640))], [parts_view()], active=False),
        node("PowerTotemBonusHolder", [rect((0.5, 0), (0.5, 0), (500, 70), (0, 540)), image((0.8, 0.5, 0.2, 1))],
             [node("Text", [rect((0, 0), (1, 1)), text("+1 TOTEM BONUS PART", 34, WHITE)])], active=False),
        # under the resource bar
        node("Button_ClosePanel", [rect((1, 1), (1, 1), (120, 120), (-90, -220)), image((0.85, 0.25, 0.25, 1), True),
                                   command("button_close_panel_and_sender", "9")],
             [node("Text", [rect((0, 0), (1, 1)), text("X", 60, WHITE)])], active=False),
    ])


def files():
    out = {"Prefabs/General/Mystery_Box_%s.json" % r: box(r) for r in RARITIES}
    out["Prefabs/General/MysteryBox_VEHICLE.json"] = vehicle_marker()
    out["Prefabs/General/Raccoon_Claw.json"] = claw()
    out["Prefabs/General/Raccoon_Claw_Animator.json"] = claw_animator()
    for r, colour in RARITIES.items():
        out["Prefabs/Ragdolls/Mystery_Box_%s_Ragdoll.json" % r] = pieces(r)
        out["Prefabs/Effects/Mystery_Box_%s.json" % r] = opening_effect(r)
        out["Prefabs/Effects/Glow_Mystery_Box_Contents_%s.json" % r] = glow_effect(
            "Glow_Mystery_Box_Contents_" + r, colour)
    out["Prefabs/Effects/Glow_Mystery_Box_Contents.json"] = glow_effect("Glow_Mystery_Box_Contents", (1, 1, 0.8, 1))
    out["Prefabs/Effects/Effect_Gacha_Refresh.json"] = refresh_effect()
    out["Prefabs/Effects/UI_MysteryBox_Reward.json"] = box_picture()
    out["Prefabs/Menu/Menu_Panels/MenuCanvas_gatcha.json"] = gacha_panel()
    for r, colour in RARITIES.items():
        out["Materials/Gacha/Box_%s.json" % r] = material(colour)
    out["Materials/Gacha/Shadow.json"] = material((0, 0, 0, 0.4), "Unlit/Color")
    out["Materials/Gacha/Vehicle_Marker.json"] = material((1, 0.3, 0.2, 1), "Unlit/Color")
    out["Materials/Gacha/Claw.json"] = material((0.55, 0.55, 0.6, 1))
    return {path: json.dumps(data, indent=1) + "\n" for path, data in out.items()}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
