#!/usr/bin/env python3
"""Writes the theme page, the achievements screen and what they build from.

- "Prefabs/Menu/Menu_Panels/MenuCanvas_themeinfo": the theme's name, its fear meter with the count
  of treasure steps, the boss's speech bubble, the treasure entries (from the hidden entry template
  "Holder_treasure"), the mission list, the waiting text, the power totem (pressing it opens the
  achievements centred on that totem) and the button that opens the treasure once its three
  missions are done.
- "Prefabs/Menu/Menu_Panels/MenuCanvas_achievements": the rows in a scroll view and the press that
  closes the screen; the stage's totem position set and platform it builds from
  ("Prefabs/Menu/Totem_Positions_Achievement", "Prefabs/Menu/Totem_Platform").
- The mission row "Prefabs/Menu/Slider_completion" and the achievement row
  "Prefabs/Menu/Slider_Achievements", each filled by its SliderDataFiller.
- Per totem theme the page's flat totem "Prefabs/General/UI_PowerTotem_<theme>" (child 0 the pole,
  children 1 to 5 the pieces). The stage model "Prefabs/General/PowerTotem_<theme>" (its first child
  holds the five pieces) is the theme rewards' (tools/gen_theme_rewards.py).
- content/XFiles/Achievements/AchievementsAsset.json: one achievement per totem, its goal the
  totem's five pieces, counted in the totem's own slot.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_theme_pages.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import WHITE, command, image, loc, node, rect, sprite_image, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# the themes with a power totem, in the order of their achievements
TOTEM_THEMES = ["WOODS", "CITY", "PARK", "FILMSET", "WASTELAND"]
TOTEM_PIECES = 5
THEME_COLOURS = {"WOODS": [0.36, 0.68, 0.3, 1], "CITY": [0.45, 0.55, 0.75, 1], "PARK": [0.9, 0.55, 0.2, 1],
                 "FILMSET": [0.8, 0.3, 0.55, 1], "WASTELAND": [0.75, 0.6, 0.35, 1]}

INK = [0.12, 0.12, 0.16, 1]
PANEL = [0.1, 0.12, 0.2, 0.85]
ROW = [0.2, 0.24, 0.36, 1]
FILL = [0.3, 0.75, 0.4, 1]
ORANGE = [1, 0.55, 0.1, 1]
CLEAR = [1, 1, 1, 0]
GREY = [0.4, 0.4, 0.45, 1]

# stage positions: the set is scaled down, positions stand this far apart in its own units and
# this high over the stage's holder, so that the totems stand in a row over the list
POSITION_STEP = 3.2
POSITION_HEIGHT = 8.0
POSITION_SCALE = 0.7
POSITIONS = len(TOTEM_THEMES)
# the screen lifts each platform by 11.35 and scales it by 1.25: its disc is drawn that far below,
# so that the disc's top is the totem's foot (a totem's lowest piece reaches 1 below its origin)
PLATFORM_LIFT = 11.35
PLATFORM_SCALE = 1.25
PLATFORM_DISC = (2.0, 0.2, 2.0)  # a cylinder is 1 wide and 2 high
TOTEM_FOOT = -1


def scaler():
    return {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
            "matchWidthOrHeight": 0.5}


def menu_canvas(order):
    """A menu view's canvas; the views that show the hub's split-view background sort above the
    hub, which draws it."""
    return [stretch(), {"$type": "Canvas", "sortingOrder": order}, scaler(), {"$type": "GraphicRaycaster"}]


def filled(colour):
    return {"$type": "Image", "color": colour, "raycastTarget": False, "type": "Filled", "fillMethod": "Horizontal",
            "fillAmount": 0}


def label(name, value, size, anchor_min, anchor_max, box, pos, colour=WHITE, align="MiddleCenter", active=True):
    return node(name, [rect(anchor_min, anchor_max, box, pos), text(value, size, colour, align)], active=active)


def mid(box, pos):
    return rect((0.5, 0.5), (0.5, 0.5), box, pos)


# ---- rows ----

def filler():
    """The row's filler, over the row's children of the same names."""
    return {"$type": "SliderDataFiller",
            "Text_completion": {"$ref": "Text_completion", "component": "Text"},
            "Text_name": {"$ref": "Text_name", "component": "Text"},
            "Image_completed": {"$ref": "Image_completed", "component": "RectTransform"},
            "Image_rect": {"$ref": "Image_rect"}}


def mission_row():
    """A mission: its fill (child 0), count, text and the kind's picture, which becomes the
    completed mark."""
    return {"name": "Slider_completion", "components": [
        rect((0.5, 1), (0.5, 1), (900, 140)), image(ROW),
        {"$type": "LayoutElement", "preferredHeight": 140},
        filler()], "children": [
        node("Image_fill", [rect((0, 0), (1, 0), (-40, 16), (0, 14)), filled(FILL)]),
        node("Image_completed", [rect((0, 0.5), (0, 0.5), (100, 100), (70, 8)), image(WHITE)]),
        node("Image_rect", [rect((1, 0.5), (1, 0.5), (70, 70), (-60, 8)), image(GREY)]),
        label("Text_name", "", 36, (0, 0), (1, 1), (-300, -40), (20, 10), WHITE, "MiddleLeft"),
        label("Text_completion", "", 36, (1, 0.5), (1, 0.5), (180, 60), (-170, 8)),
    ]}


def achievement_row():
    """An achievement: the fill's frame (child 0) and fill (child 1), the totem's picture, the
    count, the item's name and effect, the completed mark, and last the text that takes the name
    once the totem is whole."""
    return {"name": "Slider_Achievements", "components": [
        rect((0.5, 1), (0.5, 1), (960, 220)), image(ROW),
        {"$type": "LayoutElement", "preferredHeight": 220},
        filler()], "children": [
        node("Image_fill_frame", [rect((0, 0), (1, 0), (-260, 24), (110, 20)), image(INK)]),
        node("Image_fill", [rect((0, 0), (1, 0), (-260, 24), (110, 20)), filled(FILL)]),
        node("Image_rect", [rect((0, 0.5), (0, 0.5), (180, 180), (110, 0)), image(WHITE)]),
        label("Text_completion", "", 34, (1, 0), (1, 0), (200, 50), (-120, 60), INK),
        label("Text_name", "", 32, (0, 0), (1, 1), (-260, -70), (110, 20), INK, "UpperCenter"),
        node("Image_completed", [rect((1, 1), (1, 1), (80, 80), (-60, -60)), image(FILL)], active=False),
        label("Text_completed_name", "", 32, (0, 0), (1, 1), (-260, -40), (110, 0), INK, "UpperCenter", active=False),
    ]}


# ---- the theme page ----

def theme_page():
    entry = node("Holder_treasure", [mid((220, 220), (0, 0)), {"$type": "LayoutElement", "preferredHeight": 220}], [
        # the current step's picture once its treasure is there; a waiting step keeps this one
        node("Image", [rect((0.5, 0.5), (0.5, 0.5), (180, 180), (0, 20)),
                       sprite_image("GeneralImages/Mission_COLLECTALLTREASURES", GREY)]),
        label("Text_step", "", 30, (0, 0), (1, 0), (0, 50), (0, 10)),
        label("Text_koins", "", 30, (0, 0), (1, 0), (0, 50), (0, -30), ORANGE),
    ], active=False)
    fear = node("Image_FearMeter", [rect((0.5, 1), (0.5, 1), (600, 60), (0, -330)), image(INK),
                                    {"$type": "FearMeter", "Image_FearMeter_Filled": {"$ref": "Image_FearMeter/Image_FearMeter_Filled",
                                                                                      "component": "Image"}}], [
        node("Image_boss", [rect((0, 0.5), (0, 0.5), (80, 80), (-30, 0)), image(WHITE)]),
        node("Image_FearMeter_Filled", [rect((0, 0), (1, 1), (-70, -14), (30, 0)), filled([0.85, 0.2, 0.2, 1])]),
    ])
    bubble = node("Boss_Bubble", [rect((0.5, 0.5), (0.5, 0.5), (460, 160), (90, 400)), image(WHITE)], [
        node("Bubble", [stretch()], [
            node("Text", [rect((0, 0), (1, 1), (-40, -30)), text("", 34, INK), loc("loc_none")])])], active=False)
    totem = node("TotemHolder", [rect((1, 0), (1, 0), (200, 420), (-130, 1460)), image(CLEAR, True),
                                 command("button_achievements", "ti"),
                                 {"$type": "NotificationIndicator", "myNotificationType": 1,
                                  "effectVectorValue": [1.2, 1.2, 1.2],
                                  "objects": [{"$ref": "TotemHolder", "component": "RectTransform"}]}])
    explode = node("Button_ExplodeForReward", [rect((0.5, 0), (0.5, 0), (620, 180), (0, 420)), image(ORANGE, True),
                                               command("button_claim_reward", "thememissions")], [
        node("Text", [stretch(), text("", 64), loc("button_claim_reward")])], active=False)
    description = node("Description", [rect((0.5, 0.5), (0.5, 0.5), (900, 300), (0, -200)), image(PANEL)], [
        node("Text", [rect((0, 0), (1, 1), (-60, -40)), text("", 44)])], active=False)
    refs = {name: {"$ref": name} for name in (
        "Holder_treasure", "Text_No_Treasures", "Description", "Button_ExplodeForReward", "Image_FearMeter",
        "Boss_Bubble", "TotemHolder", "Text_header_powertotem")}
    return {"name": "MenuCanvas_themeinfo", "components": menu_canvas(11) + [dict({
        "$type": "MenuCanvas_themeinfo", "panelType": "MenuCanvas_themeinfo",
        "grid_selection": {"$ref": "grid_selection"},
        "gridlayout_Treasures": {"$ref": "gridlayout_Treasures"},
        "Text_theme_name": {"$ref": "Text_theme_name", "component": "Text"},
        "Text_fearvalue": {"$ref": "Text_fearvalue", "component": "Text"}}, **refs)],
        "children": [
            label("Text_theme_name", "", 90, (0, 1), (1, 1), (0, 140), (0, -230)),
            fear,
            label("Text_fearvalue", "", 36, (0.5, 1), (0.5, 1), (700, 110), (0, -430), INK),
            entry,
            node("gridlayout_Treasures", [rect((0.5, 0.5), (0.5, 0.5), (900, 260), (0, 60)),
                                          {"$type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                                           "padding": {"left": 0, "right": 0, "top": 0, "bottom": 20},
                                           "childForceExpandWidth": False, "childForceExpandHeight": False}]),
            label("Text_No_Treasures", "", 40, (0.5, 0.5), (0.5, 0.5), (900, 120), (0, 60), active=False),
            node("grid_selection", [rect((0.5, 0), (0.5, 0), (900, 480), (0, 560)),
                                    {"$type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                                     "childControlHeight": True, "childForceExpandHeight": False}]),
            description,
            label("Text_header_powertotem", "", 32, (1, 0), (1, 0), (260, 60), (-130, 1215), active=True),
            totem,
            explode,
            bubble,
        ]}


# ---- the achievements screen ----

def achievements_panel():
    content = node("grid_selection", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                      {"$type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
                                       "childControlHeight": True, "childForceExpandHeight": False},
                                      {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    # the list fills the lower part of the split view; the totems stand over it on the stage
    view = node("Scroll_View", [rect((0.5, 0), (0.5, 0), (1000, 600), (0, 510)), image(PANEL, True),
                                {"$type": "ScrollRect", "content": {"$ref": "Scroll_View/Viewport/grid_selection",
                                                                    "component": "RectTransform"},
                                 "viewport": {"$ref": "Scroll_View/Viewport", "component": "RectTransform"},
                                 "horizontal": False, "vertical": True}], [
        node("Viewport", [stretch(), {"$type": "RectMask2D"}], [content])])
    return {"name": "MenuCanvas_achievements", "components": menu_canvas(11) + [{
        "$type": "MenuCanvas_achievements", "panelType": "MenuCanvas_achievements",
        "grid_selection": {"$ref": "Scroll_View/Viewport/grid_selection"},
        "Text_TapToContinue": {"$ref": "Text_TapToContinue"},
        "Totem_Positions_Achievement": {"$asset": "Prefabs/Menu/Totem_Positions_Achievement"},
        "Totem_Platform": {"$asset": "Prefabs/Menu/Totem_Platform"},
        "CenterScrollRectToThisObject": {"$ref": "Scroll_View"},
        "TotemPieceEffectPosition": [0, 1, 0]}],
        "children": [
            label("Text_title", "", 80, (0, 1), (1, 1), (0, 140), (0, -230)),
            view,
            node("Text_TapToContinue", [rect((0.5, 0), (0.5, 0), (700, 90), (0, 500)), text("", 40),
                                        loc("text_taptocontinue")], active=False),
        ]}


# ---- totems ----

def v(*xs):
    return [round(float(x), 4) for x in xs]


def mat_path(name):
    return "Materials/Menu/" + name


def material(colour):
    return {"$type": "Material", "shader": "Standard", "color": v(*colour)}


def mesh(name, shape, position, scale, mat):
    return {"name": name, "position": v(*position), "scale": v(*scale),
            "components": [{"$type": "MeshFilter", "mesh": shape}, {"$type": "MeshRenderer", "material": {"$asset": mat}}]}


def ui_totem(theme):
    """The page's flat totem: the pole, then one block per piece from the bottom up."""
    colour = THEME_COLOURS[theme]
    pieces = [node("Piece_%d" % (i + 1), [rect((0.5, 0), (0.5, 0), (120, 64), (0, 50 + i * 72)), image(colour)])
              for i in range(TOTEM_PIECES)]
    return {"name": "UI_PowerTotem_" + theme, "components": [rect((0.5, 0.5), (0.5, 0.5), (160, 420))],
            "children": [node("Pole", [rect((0.5, 0), (0.5, 0), (30, 420), (0, 210)), image(GREY)])] + pieces}


def positions():
    xs = [(i - (POSITIONS - 1) / 2) * POSITION_STEP for i in range(POSITIONS)]
    return {"name": "Totem_Positions_Achievement", "scale": v(POSITION_SCALE, POSITION_SCALE, POSITION_SCALE),
            "components": [],
            "children": [{"name": "Totem_Position_%d" % i, "position": v(x, POSITION_HEIGHT, 0), "components": []}
                         for i, x in enumerate(xs)]}


def platform():
    disc_y = (TOTEM_FOOT - PLATFORM_LIFT) / PLATFORM_SCALE - PLATFORM_DISC[1]
    return {"name": "Totem_Platform", "components": [],
            "children": [mesh("Platform", "Cylinder", (0, disc_y, 0), PLATFORM_DISC, mat_path("Totem_Platform"))]}


def achievements_asset():
    infos = [{"achievement": {"taskType": "GETTOTEM", "targetGType": "PowerTotem_" + t, "completionMax": TOTEM_PIECES,
                              "userDataType": "PowerTotem_" + t},
              "achievementAsset": {"$asset": "XFiles/PowerTotems/PowerTotem_" + t}} for t in TOTEM_THEMES]
    return {"$type": "AchievementsAsset", "AchievementInfos": infos}


def dump(obj):
    return json.dumps(obj, indent=1) + "\n"


def files():
    out = {
        "Prefabs/Menu/Menu_Panels/MenuCanvas_themeinfo.json": dump(theme_page()),
        "Prefabs/Menu/Menu_Panels/MenuCanvas_achievements.json": dump(achievements_panel()),
        "Prefabs/Menu/Slider_completion.json": dump(mission_row()),
        "Prefabs/Menu/Slider_Achievements.json": dump(achievement_row()),
        "Prefabs/Menu/Totem_Positions_Achievement.json": dump(positions()),
        "Prefabs/Menu/Totem_Platform.json": dump(platform()),
        "Materials/Menu/Totem_Platform.json": dump(material([0.55, 0.5, 0.45, 1])),
        "XFiles/Achievements/AchievementsAsset.json": dump(achievements_asset()),
    }
    for t in TOTEM_THEMES:
        out["Prefabs/General/UI_PowerTotem_" + t + ".json"] = dump(ui_totem(t))
    return out


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
