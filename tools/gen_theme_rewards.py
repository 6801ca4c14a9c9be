#!/usr/bin/env python3
"""Writes what finishing a theme step shows: the treasure chests, the power totems, the chest panel
and the reward claim panel, and their effects.

- Prefabs/General/<treasure kind>, one per kind of the treasure enumeration: a chest with its
  Treasure_Item, the three dynamite points, the parts that fly apart (each with a kinematic rigid
  body until the blow-up) and, as its last three children, the lid, the lock and the shine that
  the blow-up removes. Each kind has its own colours (its icon's, where the theme steps name one).
- Prefabs/General/PowerTotem_<theme>: child 0 the totem's body with its animator (a landing
  state per piece, "p1" to "p5", each ending in TotemAnimationDone), child 1 one anchor per piece.
- Prefabs/Menu/TotemAnimator and Prefabs/Menu/RewardPanelAnimator (the panels' show and hide).
- Prefabs/Menu/Menu_Panels/MenuCanvas_missions_completed and MenuCanvas_reward_claim.
- Prefabs/Effects/UI_Koin_Reward (icon, shine, value text at child 2), Menu_effect_explosion,
  Koin_fountain and Totem_Landing_Effect (the chest's burst, Mystery_Box_EPIC, is the gacha's).
- Materials/Menu/<treasure kind>_Body and _Trim, Materials/Menu/Totem_<theme>.

The pictures (the shine behind a reward, the totem icons) are rows of tools/pictures/theme-rewards.tsv.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_theme_rewards.py [--check]
"""

import json
import os
import sys

from content_files import run
from enum_members import enum_members
from ui_nodes import command, image, loc, node, overlay_canvas, rect, sprite_image, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
GVAL = os.path.join(ROOT, "game", "base", "Gval.h")

THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "FILMSET"]
PIECES = 5
SHINE = "GeneralImages/Reward_Chest_Shine_Base"
TOTEM_ANIMATOR = "Prefabs/Menu/TotemAnimator"
PANEL_ANIMATOR = "Prefabs/Menu/RewardPanelAnimator"

# colours of the kinds the theme steps do not draw an icon for
EXTRA_COLOURS = {
    "Treasure_FilmChest": ("#3a2a4a", "#ffc71f"), "Treasure_OscarTrophy": ("#ffd23a", "#7a5200"),
    "Treasure_BigCamera": ("#333a44", "#9aa6b3"), "Treasure_SheriffMannequin": ("#c8974f", "#5a3a1a"),
    "Treasure_GoldenTrophy": ("#ffd23a", "#b37a00"), "Treasure_BigDiamond": ("#bfefff", "#3a8ab3"),
}
TOTEM_COLOURS = {"WOODS": "#6b8e23", "CITY": "#4682b4", "PARK": "#2e8b57", "WASTELAND": "#b8860b",
                 "FILMSET": "#8b3a8b"}


def hex_colour(text_value):
    h = text_value.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1]


def treasure_colours():
    """The icon colours of each treasure kind, read from the treasure pictures' list."""
    out = dict(EXTRA_COLOURS)
    with open(os.path.join(ROOT, "tools", "pictures", "treasures.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            name = os.path.splitext(os.path.basename(cols[0]))[0]
            out.setdefault(name, (cols[4], cols[5]))
    return out


def material(colour):
    return {"$type": "Material", "shader": "Standard", "color": colour}


def mesh(shape, mat):
    return [{"$type": "MeshFilter", "mesh": shape}, {"$type": "MeshRenderer", "material": {"$asset": mat}}]


def part(name, position, scale, mat):
    # a piece of the chest: still until the blow-up frees it
    return {"name": name, "position": position, "components": [
        {"$type": "Rigidbody", "mass": 1, "isKinematic": True, "useGravity": False},
        {"$type": "BoxCollider", "size": [1, 1, 1]}],
        "children": [{"name": "Model", "scale": scale, "components": mesh("Cube", mat)}]}


def chest(kind):
    body, trim = f"Materials/Menu/{kind}_Body", f"Materials/Menu/{kind}_Trim"
    return {"name": kind, "components": [
        {"$type": "Treasure_Item", "dynamitePositionHolder": {"$ref": "Dynamite_Positions"}}],
        "children": [
            {"name": "Dynamite_Positions", "children": [
                {"name": "Point_0", "position": [-1.2, 1.6, 1.1], "rotation": [0, 0, 15]},
                {"name": "Point_1", "position": [0, 1.7, 1.2]},
                {"name": "Point_2", "position": [1.2, 1.6, 1.1], "rotation": [0, 0, -15]}]},
            part("Bottom", [0, -0.9, 0], [3, 0.2, 2], body),
            part("Side_Left", [-1.4, 0, 0], [0.2, 1.8, 2], body),
            part("Side_Right", [1.4, 0, 0], [0.2, 1.8, 2], body),
            part("Side_Front", [0, 0, 0.9], [2.6, 1.8, 0.2], body),
            part("Side_Back", [0, 0, -0.9], [2.6, 1.8, 0.2], body),
            part("Band", [0, 0, 1.05], [0.4, 1.9, 0.1], trim),
            # the last three children go at the blow-up
            {"name": "Lid", "position": [0, 1.1, 0], "children": [
                {"name": "Model", "scale": [3, 0.5, 2], "components": mesh("Cube", body)}]},
            {"name": "Lock", "position": [0, 0.8, 1.05], "children": [
                {"name": "Model", "scale": [0.5, 0.6, 0.2], "components": mesh("Cube", trim)}]},
            {"name": "Shine", "position": [0, 0.5, -1.5], "scale": [6, 6, 6],
             "components": [{"$type": "SpriteRenderer", "sprite": {"$asset": SHINE}, "color": [1, 1, 1, 0.6]}]},
        ]}


def totem_animator():
    states = [{"name": "totem_idle", "length": 1.0, "loop": True}]
    transitions = []
    for n in range(1, PIECES + 1):
        states.append({"name": f"totem_piece_{n}_landing", "length": 1.0, "loop": False,
                       "behaviours": [{"$type": "TotemAnimationDone"}]})
        transitions.append({"to": f"totem_piece_{n}_landing", "conditions": [{"parameter": f"p{n}"}],
                            "duration": 0})
    return {"$type": "AnimatorController",
            "parameters": [{"name": f"p{n}", "type": "Trigger"} for n in range(1, PIECES + 1)],
            "layers": [{"name": "Layer 0", "weight": 1, "defaultState": "totem_idle", "states": states,
                        "anyStateTransitions": transitions}]}


def totem(theme):
    mat = f"Materials/Menu/Totem_{theme}"
    pieces = [{"name": f"Piece_{n}", "position": [0, 1.1 * (n - 1), 0], "scale": [1.6 - 0.15 * n, 1, 1.6 - 0.15 * n],
               "components": mesh("Cylinder", mat)} for n in range(1, PIECES + 1)]
    anchors = [{"name": f"Anchor_{n}", "position": [0, 1.1 * (n - 1), 0]} for n in range(1, PIECES + 1)]
    return {"name": f"PowerTotem_{theme}", "children": [
        {"name": "Totem_Body", "components": [{"$type": "Animator", "controller": {"$asset": TOTEM_ANIMATOR}}],
         "children": pieces},
        {"name": "Piece_Anchors", "children": anchors},
    ]}


def panel_animator():
    # the hide ends the panel's closing with its event
    return {"$type": "AnimatorController", "parameters": [{"name": "hide", "type": "Trigger"}],
            "layers": [{"name": "Layer 0", "weight": 1, "defaultState": "panel_show", "states": [
                {"name": "panel_show", "length": 0.25, "loop": False,
                 "transitions": [{"to": "panel_hide", "conditions": [{"parameter": "hide"}], "duration": 0}]},
                {"name": "panel_hide", "length": 0.5, "loop": False,
                 "events": [{"time": 1, "function": "AnimatorEventCall"}]}]}]}


def label(name, text_id, size, anchor_y, height, active=True):
    return node(name, [rect((0, anchor_y), (1, anchor_y), (-80, height), (0, 0)), text("", size), loc(text_id)],
                active=active)


def missions_completed_panel():
    explode = {"$type": "Button", "onClick": {"calls": [
        {"target": {"$ref": "."}, "component": "MenuCanvas_missions_completed", "method": "explodeBoxAndGiveReward"}]}}
    return {"name": "MenuCanvas_missions_completed", "components": overlay_canvas(30) + [
        {"$type": "Animator", "controller": {"$asset": PANEL_ANIMATOR}},
        {"$type": "MenuCanvas_missions_completed", "panelType": "MenuCanvas_missions_completed",
         "Text_vehiclename": {"$ref": "Text_missionscompleted", "component": "Text"},
         "Button_ClosePanel": {"$ref": "Button_ClosePanel", "component": "RectTransform"}}],
        "children": [
            label("Text_missionscompleted", "text_missionscompleted", 80, 0.85, 160),
            # the whole screen blows the chest up
            node("Button_Explode", [stretch(), image([0, 0, 0, 0], True), explode], [
                label("Text_taptoexplode", "text_taptoexplode", 64, 0.2, 120)]),
            node("Button_ClosePanel", [rect((1, 1), (1, 1), (140, 140), (-100, -100)), image([0.8, 0.2, 0.2, 1], True),
                                       command("button_close_panel_and_sender", "12")]),
        ]}


VIEW = "VehiclePartsHolder/VehicleGachaPartsView"  # references are paths from the panel's root


def ad_availability(path):
    # the ad button greys while no video is ready
    return {"$type": "ButtonAvailability",
            "mouseDownMethodCallScript": {"$ref": path, "component": "MouseDownMethodCall"},
            "noAvailableIconHolder": {"$ref": path, "component": "RectTransform"},
            "fadeImage": {"$ref": path, "component": "Image"}}


def reward_claim_panel():
    close = {"$ref": "Button_Continue", "component": "MouseDownMethodCall"}
    parts_view = node("VehicleGachaPartsView", [
        rect((0.5, 0.5), (0.5, 0.5), (700, 260)), image([0.12, 0.16, 0.26, 0.9]),
        {"$type": "VehicleGachaPartsView",
         "VehicleImage": {"$ref": VIEW + "/VehicleImage", "component": "Image"},
         "ExtraPartPrefab": {"$ref": VIEW + "/ExtraPartPrefab", "component": "RectTransform"},
         "Stat_Bar_LevelProgress": {"$ref": VIEW + "/Stat_Bar_LevelProgress", "component": "RectTransform"},
         "Stat_Bar_Prefab": {"$ref": VIEW + "/Stat_Bar_Prefab", "component": "RectTransform"}}], [
        node("VehicleImage", [rect((0, 0.5), (0, 0.5), (200, 200), (120, 0)), image([1, 1, 1, 1])]),
        node("Stat_Bar_LevelProgress", [rect((0, 0.5), (1, 0.5), (-300, 50), (120, 0)),
                                        {"$type": "HorizontalLayoutGroup", "spacing": 6}]),
        node("Stat_Bar_Prefab", [rect((0.5, 0.5), (0.5, 0.5), (36, 48)), sprite_image("GeneralImages/Stat_Bar_Gray")],
             active=False),
        # the extra part a rewarded ad buys
        node("ExtraPartPrefab", [rect((0.5, 0), (0.5, 0), (420, 120), (0, -80)), image([0.2, 0.7, 0.35, 1], True),
                                 command("button_watch_ad", "getextrapart"), ad_availability(VIEW + "/ExtraPartPrefab")],
             [label("Text", "text_getextrapart", 44, 0.5, 100)]),
    ])
    return {"name": "MenuCanvas_reward_claim", "components": overlay_canvas(32) + [
        {"$type": "Animator", "controller": {"$asset": PANEL_ANIMATOR}},
        {"$type": "MenuCanvas_reward_claim", "panelType": "MenuCanvas_reward_claim", "closeButton": close,
         "grid_selection": {"$ref": "Content", "component": "RectTransform"},
         "Image_chest": {"$ref": "reward_holder", "component": "RectTransform"},
         "reward_holder": {"$ref": "reward_holder", "component": "RectTransform"},
         "VehiclePartsHolder": {"$ref": "VehiclePartsHolder", "component": "RectTransform"},
         "Text_rewardname": {"$ref": "Text_rewardname", "component": "LocalizationUIElement"},
         "Text_Info": {"$ref": "Text_Info", "component": "LocalizationUIElement"},
         "Text_unlockedlocked": {"$ref": "Text_unlockedlocked"}}],
        "children": [
            # child 0: the displays of koins, boxes and items go here
            node("Content", [stretch()]),
            node("reward_holder", [rect((0.5, 0.5), (0.5, 0.5), (700, 700), (0, 150)), sprite_image(SHINE)]),
            node("Text_unlockedlocked", [rect((0, 0.85), (1, 0.85), (-80, 140))],
                 [label("Text", "text_unlocked", 76, 0.5, 140)], active=False),
            label("Text_rewardname", "loc_none", 60, 0.75, 120, active=False),
            label("Text_Info", "loc_none", 56, 0.3, 120),
            node("VehiclePartsHolder", [rect((0.5, 0.25), (0.5, 0.25), (700, 260))], [parts_view], active=False),
            node("Button_Continue", [rect((0.5, 0), (0.5, 0), (560, 160), (0, 120), (0.5, 0)),
                                     image([0.22, 0.46, 0.86, 1], True), command("button_close_panel_and_sender", "14")],
                 [label("Text", "text_taptocontinue", 56, 0.5, 140)]),
        ]}


def ui(name, size, colour, children=None):
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), size), image(colour)], children)


def ui_koin_reward():
    # child 2's text counts up to the koins
    return {"name": "UI_Koin_Reward", "components": [rect((0.5, 0.5), (0.5, 0.5), (240, 240))], "children": [
        node("Icon", [rect((0.5, 0.5), (0.5, 0.5), (160, 160)), sprite_image("GeneralImages/CURRENCY_Koin")]),
        node("Shine", [rect((0.5, 0.5), (0.5, 0.5), (260, 260)), sprite_image(SHINE, [1, 0.9, 0.4, 0.6])]),
        node("Value", [rect((0.5, 0), (0.5, 0), (400, 90), (0, -60)), text("0", 64)]),
    ]}


def burst(colour, count, speed, size, lifetime, loop=False, rate=0.0):
    return {"$type": "ParticleSystem", "duration": 1.0, "loop": loop, "startLifetime": lifetime,
            "startSpeed": speed, "startSize": size, "startColor": colour, "playOnAwake": True,
            "maxParticles": max(count, 32), "rateOverTime": rate, "bursts": [] if loop else [{"time": 0.0, "count": count}]}


def effect(name, *systems):
    return {"name": name, "components": [systems[0]],
            "children": [{"name": f"Burst_{i}", "components": [s]} for i, s in enumerate(systems[1:], 1)]}


def effects():
    return {
        "UI_Koin_Reward": ui_koin_reward(),
        "Menu_effect_explosion": effect("Menu_effect_explosion", burst([1, 0.6, 0.15, 1], 60, 14, 1.2, 0.8),
                                        burst([0.35, 0.33, 0.3, 0.8], 30, 5, 2.4, 1.6)),
        "Koin_fountain": effect("Koin_fountain", burst([1, 0.8, 0.2, 1], 0, 9, 0.6, 1.2, loop=True, rate=25)),
        "Totem_Landing_Effect": effect("Totem_Landing_Effect", burst([1, 0.95, 0.6, 1], 40, 8, 0.9, 0.7),
                                       burst([0.6, 0.5, 0.35, 0.7], 24, 3, 2.0, 1.2)),
    }


def dump(obj):
    return json.dumps(obj, indent=1) + "\n"


def files():
    out = {}
    colours = treasure_colours()
    for kind, value in enum_members(GVAL, "Treasure_Types"):
        if value == 0:
            continue
        body, trim = colours.get(kind, ("#8a5a2b", "#ffc71f"))
        out[f"Prefabs/General/{kind}.json"] = dump(chest(kind))
        out[f"Materials/Menu/{kind}_Body.json"] = dump(material(hex_colour(body)))
        out[f"Materials/Menu/{kind}_Trim.json"] = dump(material(hex_colour(trim)))
    for theme in THEMES:
        out[f"Prefabs/General/PowerTotem_{theme}.json"] = dump(totem(theme))
        out[f"Materials/Menu/Totem_{theme}.json"] = dump(material(hex_colour(TOTEM_COLOURS[theme])))
    out[TOTEM_ANIMATOR + ".json"] = dump(totem_animator())
    out[PANEL_ANIMATOR + ".json"] = dump(panel_animator())
    out["Prefabs/Menu/Menu_Panels/MenuCanvas_missions_completed.json"] = dump(missions_completed_panel())
    out["Prefabs/Menu/Menu_Panels/MenuCanvas_reward_claim.json"] = dump(reward_claim_panel())
    for name, obj in effects().items():
        out[f"Prefabs/Effects/{name}.json"] = dump(obj)
    return out


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
