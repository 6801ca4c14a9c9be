#!/usr/bin/env python3
"""Writes the menu hub's canvas, its animators and the home view.

"Prefabs/Menu/MenuCanvas_nodestroy" is the persistent menu canvas that the main menu scene puts under
its panel holder: a portrait canvas (1080 x 1920 reference, scaled with the screen) carrying the
MenuController and its furniture: the resource bar at the top (koins, mystery boxes, ad tickets),
the home-view buttons down the sides, the vehicle and buddy buttons above the bottom bar, the five
main buttons with their highlight, the press-button groups, the backgrounds, the events list and
the flying-icon layer. Each main button sends its command when pressed.

"Prefabs/Menu/MenuHubAnimator", "Prefabs/Menu/MenuResourcesAnimator" and
"Prefabs/Menu/MenuPressButtonsAnimator" hold the layout states the hub fires ("show_" / "hide_" +
a group or panel name); every state is reached from any state by its own trigger.

"Prefabs/Menu/Menu_Panels/MenuCanvas_game_targets" is the home view: the row of theme map icons
(its first child, one per theme from WOODS on) and the big start button.

The info toast "Prefabs/Menu/MenuCanvas_ProtoDevInfo_nodestroy" goes on the menu canvas as a
template child when that file is there.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_menu_hub.py [--check]
"""

import json
import os
import sys

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
TOAST = "Prefabs/Menu/MenuCanvas_ProtoDevInfo_nodestroy"

# colours of the menu
WHITE = [1, 1, 1, 1]
INK = [0.12, 0.12, 0.2, 1]
BAR = [0.1, 0.16, 0.34, 0.92]
BUTTON = [0.22, 0.46, 0.86, 1]
BUTTON_DARK = [0.15, 0.3, 0.62, 1]
GOLD = [1, 0.78, 0.12, 1]
GREEN = [0.24, 0.74, 0.3, 1]
ORANGE = [1, 0.55, 0.12, 1]
PURPLE = [0.55, 0.32, 0.85, 1]
RED = [0.9, 0.2, 0.22, 1]
CLEAR = [0, 0, 0, 0]

# The five main buttons: name, label, command.
MAIN_BUTTONS = [
    ("Button_Home", "HOME", "button_menu"),
    ("Button_Vehicles", "GARAGE", "button_vehicles_view"),
    ("Button_Gatcha", "PRIZES", "button_gacha_view"),
    ("Button_Buddy", "BUDDIES", "button_character_view"),
    ("Button_Chest", "SHOP", "button_shop_view"),
]

# Home-view side buttons: name, label, command, colour, side (-1 left, 1 right), row from the top.
HOME_BUTTONS = [
    ("Button_highscores", "SCORES", "button_highscores", PURPLE, -1, 0),
    ("Events", "EVENTS", "button_show_MenuCanvas_events", ORANGE, -1, 1),
    ("Missions_Holder", "MISSIONS", "button_missions_view", GREEN, -1, 2),
    ("Image_settings", "SETTINGS", "button_settings", BUTTON_DARK, 1, 0),
    ("Button_login_calendar", "CALENDAR", "button_login_calendar", ORANGE, 1, 1),
    ("button_achievements", "AWARDS", "button_achievements", PURPLE, 1, 2),
]

THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"]
THEME_COLOURS = [[0.2, 0.55, 0.25, 1], [0.45, 0.5, 0.6, 1], [0.4, 0.75, 0.35, 1], [0.7, 0.55, 0.3, 1],
                 [0.35, 0.3, 0.3, 1], [0.75, 0.35, 0.5, 1]]

# Layout states per animator: one layer per group.
HUB_LAYERS = [["menu_buttons"]]
RESOURCE_LAYERS = [["resource_buttons"]]
PRESS_LAYERS = [["MenuCanvas_game_targets"], ["MenuCanvas_gatcha"], ["MenuCanvas_vehicles"],
                ["MenuCanvas_characters"], ["MenuCanvas_weekly_missions_completed"], ["press_buttons"]]


def rect(anchor_min, anchor_max, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"$type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return rect((0, 0), (1, 1))


def image(colour, raycast=False):
    return {"$type": "Image", "color": colour, "raycastTarget": raycast}


def text(value, size, colour=WHITE, align="MiddleCenter"):
    return {"$type": "Text", "text": value, "fontSize": size, "color": colour, "alignment": align,
            "raycastTarget": False}


def label(value, size, colour=WHITE):
    return {"name": "Text", "components": [stretch(), text(value, size, colour)]}


def command(cmd, arg=""):
    c = {"$type": "MouseDownMethodCall", "arg2": cmd}
    if arg:
        c["arg1"] = arg
    return c


# Indicator kinds (NotificationIndicator::NOTIFICATION_INDICATION_TYPE, stored as numbers)
BUMP = 1
BUMP_SLOW = 11


def bump_indicator(path, kind=BUMP):
    """An indicator that bumps its own object, given by its path from the template root."""
    return {"$type": "NotificationIndicator", "myNotificationType": kind, "effectVectorValue": [1.2, 1.2, 1.2],
            "objects": [{"$ref": path, "component": "RectTransform"}]}


def controller(layers):
    params = []
    out_layers = []
    for i, groups in enumerate(layers):
        states = [{"name": "idle", "length": 1.0, "loop": True}]
        any_state = []
        for g in groups:
            for word in ("show_", "hide_"):
                name = word + g
                params.append({"name": name, "type": "Trigger"})
                states.append({"name": name, "length": 0.25, "loop": False})
                any_state.append({"to": name, "conditions": [{"parameter": name}], "duration": 0})
        out_layers.append({"name": "Layer %d" % i, "weight": 1, "defaultState": "idle", "states": states,
                           "anyStateTransitions": any_state})
    return {"$type": "AnimatorController", "parameters": params, "layers": out_layers}


def resource_counter(name, text_name, icon_name, colour, x, value):
    return {"name": name, "components": [rect((0.5, 1), (0.5, 1), (300, 96), (x, -70)), image(BAR)],
            "children": [
                {"name": icon_name, "components": [rect((0, 0.5), (0, 0.5), (76, 76), (50, 0)), image(colour)]},
                {"name": text_name, "components": [rect((0, 0), (1, 1), (-110, 0), (45, 0)),
                                                    text(value, 52, WHITE, "MiddleLeft")]},
            ]}


def resources_bar():
    koins = resource_counter("Koins_Holder", "Text_koinValue_count", "Image_koin_count", GOLD, -330, "0")
    koins["components"].append(bump_indicator("MenuCanvas_resources_nodestroy/Koins_Holder"))
    koins["children"].append({"name": "koins_positioning_object",
                              "components": [rect((0, 0.5), (0, 0.5), (10, 10), (50, 0))]})
    boxes = resource_counter("MysteryBox_Holder", "Text_mystery_box_count", "Image_Mystery_Box_Count", PURPLE, 0, "0")
    ads = resource_counter("Ad_Holder", "Text_ad_count", "Image_ad_count", GREEN, 330, "0")
    ads["components"].append(bump_indicator("MenuCanvas_resources_nodestroy/Ad_Holder"))
    return {"name": "MenuCanvas_resources_nodestroy",
            "components": [stretch(), {"$type": "Canvas", "overrideSorting": True, "sortingOrder": 20},
                           {"$type": "GraphicRaycaster"},
                           {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/MenuResourcesAnimator"}}],
            "children": [koins, boxes, ads]}


def side_button(name, caption, cmd, colour, side, row):
    return {"name": name, "components": [rect((0.5, 1), (0.5, 1), (190, 150), (430 * side, -230 - row * 180)),
                                         image(colour, True), command(cmd)],
            "children": [label(caption, 32)]}


def main_bar():
    children = [{"name": "Bar", "components": [stretch(), image(BAR)]}]
    width = 1080 / len(MAIN_BUTTONS)
    for i, (name, caption, cmd) in enumerate(MAIN_BUTTONS):
        x = -540 + width * (i + 0.5)
        kids = []
        if name == "Button_Gatcha":
            # the badge while mystery boxes wait: the first child
            kids.append({"name": "Badge", "active": False,
                         "components": [rect((1, 1), (1, 1), (54, 54), (-22, -22)), image(RED)],
                         "children": [label("!", 38)]})
        kids.append(label(caption, 34))
        comps = [rect((0.5, 0.5), (0.5, 0.5), (width - 16, 170), (x, 0)), image(BUTTON, True), command(cmd)]
        if name == "Button_Gatcha":
            comps.append(bump_indicator("Main_Buttons/" + name))
        children.append({"name": name, "components": comps, "children": kids})
    children.insert(1, {"name": "Image_highlight",
                        "components": [rect((0.5, 0.5), (0.5, 0.5), (width + 4, 186), (-540 + width / 2, 0)),
                                       image([1, 1, 1, 0.35])]})
    return {"name": "Main_Buttons", "components": [rect((0, 0), (1, 0), (0, 200), (0, 100))], "children": children}


def hub_template():
    refs = {name: {"$ref": "Main_Buttons/" + name, "component": "RectTransform"} for name, _, _ in MAIN_BUTTONS}
    refs["Image_highlight"] = {"$ref": "Main_Buttons/Image_highlight", "component": "RectTransform"}
    for name, *_ in HOME_BUTTONS:
        refs[name] = {"$ref": "Home_Buttons/" + name}
    res = "MenuCanvas_resources_nodestroy/"
    refs.update({
        "Button_select_Vehicle": {"$ref": "Button_select_Vehicle"},
        "Buttons_Buddy_Upgrade": {"$ref": "Buttons_Buddy_Upgrade"},
        "Button_dailybonuscollect": {"$ref": "Button_dailybonuscollect"},
        "Koins_Holder": {"$ref": res + "Koins_Holder"},
        "Text_koinValue_count": {"$ref": res + "Koins_Holder/Text_koinValue_count", "component": "Text"},
        "Image_koin_count": {"$ref": res + "Koins_Holder/Image_koin_count", "component": "Image"},
        "koins_positioning_object": {"$ref": res + "Koins_Holder/koins_positioning_object", "component": "RectTransform"},
        "Text_mystery_box_count": {"$ref": res + "MysteryBox_Holder/Text_mystery_box_count", "component": "Text"},
        "Image_Mystery_Box_Count": {"$ref": res + "MysteryBox_Holder/Image_Mystery_Box_Count", "component": "Image"},
        "Text_ad_count": {"$ref": res + "Ad_Holder/Text_ad_count", "component": "Text"},
        "Image_ad_count": {"$ref": res + "Ad_Holder/Image_ad_count", "component": "Image"},
        "MenuCanvas_resources_nodestroy": {"$ref": "MenuCanvas_resources_nodestroy"},
        "press_buttons": {"$ref": "press_buttons"},
        "anim_press_buttons": {"$ref": "press_buttons", "component": "Animator"},
        "Press_Button_Gatcha_by_Koins": {"$ref": "press_buttons/Press_Button_Gatcha_by_Koins"},
        "Press_Button_Gatcha_by_Ad": {"$ref": "press_buttons/Press_Button_Gatcha_by_Ad"},
        "Image_background": {"$ref": "Image_background", "component": "Image"},
        "Image_background_splitview": {"$ref": "Image_background_splitview", "component": "Image"},
        "Image_background_splitview_shine": {"$ref": "Image_background_splitview_shine", "component": "Image"},
        "Image_background_themeviewpanels": {"$ref": "Image_background_themeviewpanels", "component": "Image"},
        "Canvas_Background_Darkening": {"$ref": "Canvas_Background_Darkening"},
        "Canvas_Vehicles_camera_overlay": {"$ref": "Canvas_Vehicles_camera_overlay"},
        "events_grid_selection": {"$ref": "MenuCanvas_events_nodestroy/events_grid_selection"},
        "ui_event": {"$ref": "MenuCanvas_events_nodestroy/ui_event"},
        "MenuCanvas_events_nodestroy": {"$ref": "MenuCanvas_events_nodestroy"},
        "trash": {"$ref": "trash"},
        "menuEffects": {"$ref": "menuEffects"},
    })
    toast = os.path.exists(os.path.join(CONTENT, TOAST + ".json"))
    if toast:
        refs["MenuCanvas_ProtoDevInfo_nodestroy"] = {"$ref": "MenuCanvas_ProtoDevInfo_nodestroy"}
    hub = {"$type": "MenuController", **refs,
           "ResourceLoadedGUIPanels": ["MenuCanvas_vehicles", "MenuCanvas_gatcha", "MenuCanvas_characters",
                                       "MenuCanvas_shop", "MenuCanvas_events"]}

    def plain(name, colour, active=False, children=None):
        o = {"name": name, "active": active, "components": [stretch(), image(colour)]}
        if children:
            o["children"] = children
        return o

    home = {"name": "Home_Buttons", "components": [stretch()],
            "children": [side_button(*b) for b in HOME_BUTTONS]}
    vehicle = {"name": "Button_select_Vehicle",
               "components": [rect((0.5, 0), (0.5, 0), (300, 100), (-370, 580)), image(GREEN, True),
                              command("button_select_vehicle")],
               "children": [label("MY RIDE", 38)]}
    buddy = {"name": "Buttons_Buddy_Upgrade", "active": False,
             "components": [rect((0.5, 0), (0.5, 0), (300, 100), (370, 580)), image(ORANGE, True),
                            command("button_character_view")],
             "children": [label("UPGRADE", 40)]}
    daily = {"name": "Button_dailybonuscollect", "active": False,
             "components": [rect((0.5, 1), (0.5, 1), (420, 110), (0, -800)), image(GOLD, True),
                            command("button_dailybonuscollect")],
             "children": [label("DAILY BONUS", 40, INK)]}
    press = {"name": "press_buttons",
             "components": [rect((0.5, 0), (0.5, 0), (1000, 140), (0, 720)),
                            {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/MenuPressButtonsAnimator"}}],
             "children": [
                 {"name": "Press_Button_Gatcha_by_Koins", "active": False,
                  "components": [rect((0.5, 0.5), (0.5, 0.5), (440, 130), (-240, 0)), image(GOLD, True),
                                 command("button_gacha_view")],
                  "children": [label("OPEN WITH KOINS", 34, INK)]},
                 {"name": "Press_Button_Gatcha_by_Ad", "active": False,
                  "components": [rect((0.5, 0.5), (0.5, 0.5), (440, 130), (240, 0)), image(GREEN, True),
                                 command("button_watch_ad"),
                                 bump_indicator("press_buttons/Press_Button_Gatcha_by_Ad")],
                  "children": [label("OPEN WITH AD", 34)]},
             ]}
    events = {"name": "MenuCanvas_events_nodestroy", "components": [stretch()],
              "children": [
                  {"name": "events_grid_selection",
                   "components": [rect((1, 1), (1, 1), (420, 600), (-230, -820))]},
                  {"name": "ui_event", "active": False,
                   "components": [rect((0.5, 0.5), (0.5, 0.5), (400, 80)), image(BAR)],
                   "children": [
                       {"name": "Mark", "components": [rect((0, 0.5), (0, 0.5), (20, 60), (20, 0)), image(GREEN)]},
                       {"name": "Text", "components": [rect((0, 0), (1, 1), (-50, 0), (20, 0)),
                                                       text("", 30, WHITE, "MiddleLeft")]},
                   ]},
              ]}
    children = [
        {"name": "Canvas_Vehicles_camera_overlay",
         "components": [stretch(), {"$type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5}]},
        plain("Image_background", [0.52, 0.78, 0.95, 1]),
        plain("Image_background_splitview", WHITE, children=[
            {"name": "Tint", "components": [stretch(), image(CLEAR)]}]),
        plain("Image_background_splitview_shine", [1, 1, 1, 0.2]),
        plain("Image_background_themeviewpanels", [0.1, 0.1, 0.2, 0.6]),
        plain("Canvas_Background_Darkening", [0, 0, 0, 0.6]),
        home, vehicle, buddy, daily, press, events,
        main_bar(),
        resources_bar(),
        {"name": "trash", "active": False, "components": [stretch()]},
        {"name": "menuEffects", "components": [stretch()]},
    ]
    if toast:
        children.append({"$template": TOAST})
    return {"name": "MenuCanvas_nodestroy",
            "components": [stretch(), {"$type": "Canvas", "sortingOrder": 10},
                           scaler(),
                           {"$type": "GraphicRaycaster"},
                           {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/MenuHubAnimator"}},
                           hub],
            "children": children}


def scaler():
    return {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
            "matchWidthOrHeight": 0.5}


def home_view():
    step = 110
    icons = []
    for i, (theme, colour) in enumerate(zip(THEMES, THEME_COLOURS)):
        x = -step * 2.5 + step * i
        icons.append({"name": "map_icon_" + theme,
                      "components": [rect((0.5, 0.5), (0.5, 0.5), (100, 100), (x, 0)), image(colour)],
                      "children": [{"name": "Text", "components": [rect((0, 0), (1, 0), (20, 36), (0, -26)),
                                                                  text(theme, 17, INK)]}]})
    return {"name": "MenuCanvas_game_targets",
            "components": [stretch(), {"$type": "Canvas", "sortingOrder": 5}, scaler(), {"$type": "GraphicRaycaster"},
                           {"$type": "MenuCanvas_game_targets", "panelType": "MenuCanvas_game_targets"}],
            "children": [
                {"name": "Map_Icons", "components": [rect((0.5, 1), (0.5, 1), (700, 140), (0, -300))],
                 "children": icons},
                {"name": "Button_Start",
                 "components": [rect((0.5, 0), (0.5, 0), (560, 170), (0, 390)), image(ORANGE, True),
                                command("button_start"),
                                bump_indicator("Button_Start", BUMP_SLOW)],
                 "children": [label("PLAY", 90)]},
            ]}


def dump(obj):
    return json.dumps(obj, indent=1) + "\n"


def files():
    return {
        "Prefabs/Menu/MenuCanvas_nodestroy.json": dump(hub_template()),
        "Prefabs/Menu/MenuHubAnimator.json": dump(controller(HUB_LAYERS)),
        "Prefabs/Menu/MenuResourcesAnimator.json": dump(controller(RESOURCE_LAYERS)),
        "Prefabs/Menu/MenuPressButtonsAnimator.json": dump(controller(PRESS_LAYERS)),
        "Prefabs/Menu/Menu_Panels/MenuCanvas_game_targets.json": dump(home_view()),
    }


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
