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

"Prefabs/Menu/Menu_Panels/MenuCanvas_game_targets" is the home view: the row of theme buttons (its
first child, one per theme from WOODS on, each over its map icon), the big start button and the
rider's comment bubble. The map icons themselves are the hub's ("Image_map_icon_holder", one per
theme value, entry 0 an empty place), each with its picture, boss and fear holder, availability
marker and weekly-hunt anchor, and its animator ("Prefabs/Menu/MapIconAnimator"); beside them the
treasure and weekly-hunt markers and the burst over a newly opened theme.

The info toast "Prefabs/Menu/MenuCanvas_ProtoDevInfo_nodestroy" goes on the menu canvas as a
template child when that file is there. The canvas also carries the badge-event dispatcher, a
listener with a badge on each button that a badge event names, and the darkening canvas behind
rewards.

The menu widgets' templates are written here too: the highlight circle of a bump
("Prefabs/Menu/Image_press_circle_holder"), the resource-claim flight
("Prefabs/Menu/claim_resource_building"), the item card ("Prefabs/Menu/CardPrefab") with its
selection highlight ("Prefabs/Menu/highlight") and skill button ("Prefabs/Menu/Button_activate_skill"),
the treasure's dynamite ("Prefabs/General/Treasure_Dynamite"), the flying reward box
("Prefabs/Effects/UI_Item_Rewards_Holder"), the burning fuse ("Prefabs/Effects/Dynamite_Fuse_Burning")
the HUD's flying koin ("Prefabs/Menu/flying_resource_gamePlay_Koin"), the ad buttons' no-ad text
("Prefabs/Menu/Text_No_Ad_Available") and the highscore list's rows ("Prefabs/Menu/Holder_record_global",
"_friends" and the league header "_leagues").

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_menu_hub.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import command, image, node, rect, sprite_image, stretch, text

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

# The split view's background covers this much of the screen from the bottom (of 1920).
SPLIT_HEIGHT = 880

# Layout states per animator: one layer per group.
HUB_LAYERS = [["menu_buttons"]]
RESOURCE_LAYERS = [["resource_buttons"]]
PRESS_LAYERS = [["MenuCanvas_game_targets"], ["MenuCanvas_gatcha"], ["MenuCanvas_vehicles"],
                ["MenuCanvas_characters"], ["MenuCanvas_weekly_missions_completed"], ["press_buttons"]]


def label(value, size, colour=WHITE):
    return {"name": "Text", "components": [stretch(), text(value, size, colour)]}


# Indicator kinds (NotificationIndicator::NOTIFICATION_INDICATION_TYPE, stored as numbers)
BUMP = 1
BUMP_SLOW = 11


def bump_indicator(path, kind=BUMP):
    """An indicator that bumps its own object, given by its path from the template root."""
    return {"$type": "NotificationIndicator", "myNotificationType": kind, "effectVectorValue": [1.2, 1.2, 1.2],
            "objects": [{"$ref": path, "component": "RectTransform"}]}


def ad_availability(path):
    """Shows on the ad button at path whether an ad is ready: the no-ad text goes on the button itself,
    whose image fades and whose command pauses while none is."""
    return {"$type": "ButtonAvailability",
            "mouseDownMethodCallScript": {"$ref": path, "component": "MouseDownMethodCall"},
            "noAvailableIconHolder": {"$ref": path, "component": "RectTransform"},
            "fadeImage": {"$ref": path, "component": "Image"}}


def no_ad_text():
    """The text an ad button shows while no video is ready."""
    return {"name": "Text_No_Ad_Available",
            "components": [rect((0, 0), (1, 0), (0, 44), (0, -26)),
                           dict(text("NO AD RIGHT NOW", 28, RED), raycastTarget=False)]}


def holder_record(name, header=False):
    """A highscore list row: its first child is the row's background, then the picture, the ranking,
    the name and the points. A league header row has no picture and a larger name."""
    fields = {"$type": "Holder_record",
              "Image_picture": {"$ref": "Image_picture", "component": "Image"},
              "Text_ranking": {"$ref": "Text_ranking", "component": "Text"},
              "Text_name": {"$ref": "Text_name", "component": "Text"},
              "Text_points": {"$ref": "Text_points", "component": "Text"}}
    def field(n, anchor_x, width, value, size, align):
        return {"name": n, "components": [rect((anchor_x, 0.5), (anchor_x, 0.5), (width, 80), pivot=(0, 0.5)),
                                          dict(text(value, size, WHITE, align), raycastTarget=False)]}
    return {"name": name, "active": False,
            "components": [rect((0.5, 1), (0.5, 1), (960, 100)),
                           {"$type": "LayoutElement", "preferredHeight": 100}, fields],
            "children": [
                {"name": "Background", "components": [stretch(), dict(image(BAR), raycastTarget=False)]},
                {"name": "Image_picture", "active": not header,
                 "components": [rect((0, 0.5), (0, 0.5), (80, 80), (150, 0)), image(WHITE)]},
                field("Text_ranking", 0.02, 100, "1", 40, "MiddleLeft"),
                field("Text_name", 0.22, 520, "NAME", 48 if header else 38, "MiddleLeft"),
                field("Text_points", 0.75, 220, "0", 38, "MiddleRight"),
            ]}


# Badge events (Loc::ID names) and the hub buttons whose listeners show them.
BADGE_LISTENERS = {
    "Button_Home": ["button_menu"],
    "Events": ["button_show_MenuCanvas_events", "button_events_list"],
    "Missions_Holder": ["button_show_MenuCanvas_weekly_missions"],
}
BADGE_IMAGE = 4  # UI_GENERAL_NOTIFICATION_IMAGE


def badge():
    return {"name": "Badge", "active": False,
            "components": [rect((1, 1), (1, 1), (54, 54), (-22, -22)), image(RED)],
            "children": [label("!", 38)]}


def badge_listener(path, events):
    """A listener on the button at path that shows its events with the button's Badge child and
    clears them when the button is pressed."""
    return [{"$type": "NotificationIndicator", "myNotificationType": BADGE_IMAGE,
             "objects": [{"$ref": path + "/Badge", "component": "RectTransform"}]},
            {"$type": "NotificationEventListener", "NotificationEvents": events,
             "mouseDownMethodCallTrigger": {"$ref": path, "component": "MouseDownMethodCall"}}]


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


def resource_counter(name, text_name, icon_name, picture, x, value):
    icon = dict(image(WHITE), sprite={"$asset": picture})
    return {"name": name, "components": [rect((0.5, 1), (0.5, 1), (300, 96), (x, -70)), image(BAR)],
            "children": [
                {"name": icon_name, "components": [rect((0, 0.5), (0, 0.5), (76, 76), (50, 0)), icon]},
                {"name": text_name, "components": [rect((0, 0), (1, 1), (-110, 0), (45, 0)),
                                                    text(value, 52, WHITE, "MiddleLeft")]},
            ]}


def resources_bar():
    koins = resource_counter("Koins_Holder", "Text_koinValue_count", "Image_koin_count", "GeneralImages/CURRENCY_Koin", -330, "0")
    koins["components"].append(bump_indicator("MenuCanvas_resources_nodestroy/Koins_Holder"))
    koins["children"].append({"name": "koins_positioning_object",
                              "components": [rect((0, 0.5), (0, 0.5), (10, 10), (50, 0))]})
    boxes = resource_counter("MysteryBox_Holder", "Text_mystery_box_count", "Image_Mystery_Box_Count", "GeneralImages/UI_Currency_MysteryBox", 0, "0")
    ads = resource_counter("Ad_Holder", "Text_ad_count", "Image_ad_count", "GeneralImages/UI_Currency_Ad", 330, "0")
    ads["components"].append(bump_indicator("MenuCanvas_resources_nodestroy/Ad_Holder"))
    return {"name": "MenuCanvas_resources_nodestroy",
            "components": [stretch(), {"$type": "Canvas", "overrideSorting": True, "sortingOrder": 20},
                           {"$type": "GraphicRaycaster"},
                           {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/MenuResourcesAnimator"}}],
            "children": [koins, boxes, ads]}


def side_button(name, caption, cmd, colour, side, row):
    b = {"name": name, "components": [rect((0.5, 1), (0.5, 1), (190, 150), (430 * side, -230 - row * 180)),
                                      image(colour, True), command(cmd)],
         "children": [label(caption, 32)]}
    if name in BADGE_LISTENERS:
        b["components"] += badge_listener("Home_Buttons/" + name, BADGE_LISTENERS[name])
        b["children"].append(badge())
    return b


def main_bar():
    children = [{"name": "Bar", "components": [stretch(), image(BAR)]}]
    width = 1080 / len(MAIN_BUTTONS)
    for i, (name, caption, cmd) in enumerate(MAIN_BUTTONS):
        x = -540 + width * (i + 0.5)
        kids = []
        if name == "Button_Gatcha":
            # the badge while mystery boxes wait: the first child
            kids.append(badge())
        kids.append(label(caption, 34))
        # the unselected frame from the start: the selection puts it back on the button it leaves
        comps = [rect((0.5, 0.5), (0.5, 0.5), (width - 16, 170), (x, 0)),
                 sprite_image("GeneralImages/UI_Frame", BUTTON, True), command(cmd)]
        if name in ("Button_Gatcha", "Button_Vehicles"):
            comps.append(bump_indicator("Main_Buttons/" + name))
        if name in BADGE_LISTENERS:
            comps += badge_listener("Main_Buttons/" + name, BADGE_LISTENERS[name])
            kids.append(badge())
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
        "Image_map_icon_holder": {"$ref": "Image_map_icon_holder"},
        "map_icons": map_icon_refs(),
        "Image_treasure": {"$ref": "Image_treasure"},
        "Image_explorer": {"$ref": "Image_explorer"},
        "Unlocked_Theme_Holder": {"$ref": "Unlocked_Theme_Holder"},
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

    def backdrop(o):
        """A menu background: drawn behind the stage's models and under every canvas, so one left
        shown covers no button."""
        o["components"].insert(1, {"$type": "Canvas", "backdrop": True})
        return o

    def lower(name, colour, children=None):
        o = {"name": name, "active": False, "components": [rect((0, 0), (1, 0), (0, SPLIT_HEIGHT), (0, SPLIT_HEIGHT / 2)),
                                                          image(colour)]}
        if children:
            o["children"] = children
        return backdrop(o)

    home = {"name": "Home_Buttons", "components": [stretch()],
            "children": [side_button(*b) for b in HOME_BUTTONS]}
    vehicle = {"name": "Button_select_Vehicle", "active": False,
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
    # the gacha's draw buttons, low on the screen, under its yard
    press = {"name": "press_buttons",
             "components": [rect((0.5, 0), (0.5, 0), (1000, 140), (0, 460)),
                            {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/MenuPressButtonsAnimator"}}],
             "children": [
                 # the draw: a prize token, or the koin price without one; child 0 the box's
                 # picture, child 1 the text the gacha panel sets
                 {"name": "Press_Button_Gatcha_by_Koins", "active": False,
                  "components": [rect((0.5, 0.5), (0.5, 0.5), (440, 130), (-240, 0)), image(GOLD, True),
                                 command("button_open_gatch_box", "use_koins")],
                  "children": [
                      {"name": "Icon", "components": [rect((0, 0.5), (0, 0.5), (96, 96), (64, 0)),
                                                      sprite_image("GeneralImages/Button_Gatcha")]},
                      {"name": "Text", "components": [rect((0, 0), (1, 1), (-120, 0), (56, 0)),
                                                      text("OPEN", 34, INK)]}]},
                 {"name": "Press_Button_Gatcha_by_Ad", "active": False,
                  "components": [rect((0.5, 0.5), (0.5, 0.5), (440, 130), (240, 0)), image(GREEN, True),
                                 command("button_open_gatch_box", "watch_ad"),
                                 bump_indicator("press_buttons/Press_Button_Gatcha_by_Ad"),
                                 ad_availability("press_buttons/Press_Button_Gatcha_by_Ad")],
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
        backdrop(plain("Image_background", [0.52, 0.78, 0.95, 1])),
        # the split view: the stage above, the view's own background over the lower part, its
        # picture faint and the colour it is given fading out downwards
        lower("Image_background_splitview", [1, 1, 1, 0.15], children=[
            {"name": "Tint", "components": [stretch(), sprite_image("BG/UI_Splitview_Tint", CLEAR)]}]),
        lower("Image_background_splitview_shine", [1, 1, 1, 0.2]),
        lower("Image_background_themeviewpanels", [0.1, 0.1, 0.2, 0.6]),
        darkening_canvas(),
        map_icon_holder(), *map_markers(),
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
                           hub, {"$type": "NotificationEventDispatcher"}],
            "children": children}


def darkening_canvas():
    """The darkened background behind rewards: its own canvas, drawn in the darkened camera's pass
    while shown (over the menu camera's scene, under the boxes and reveal that camera draws and
    under the other canvases), the background picture that fades in and the shine over it. It sorts
    under every other canvas too, so that it takes no press meant for a panel over it."""
    return {"name": "Canvas_Background_Darkening", "active": False,
            "components": [stretch(), {"$type": "Canvas", "overrideSorting": True, "sortingOrder": 0,
                                       "cameraPass": True},
                           {"$type": "Canvas_Background_Darkening",
                            "Image_background_rewards": {"$ref": "Canvas_Background_Darkening/Image_background_rewards",
                                                         "component": "Image"},
                            "Image_background_shine": {"$ref": "Canvas_Background_Darkening/Image_background_shine",
                                                       "component": "Image"}}],
            "children": [
                {"name": "Image_background_rewards", "components": [stretch(), image([1, 1, 1, 0])]},
                {"name": "Image_background_shine", "active": False,
                 "components": [stretch(), image([1, 0.95, 0.6, 0.25])]},
            ]}


# ---- the menu widgets' templates ----

def ui(name, size, colour=None, children=None, extra=None, active=True):
    comps = [rect((0.5, 0.5), (0.5, 0.5), size)]
    if colour:
        comps.append(image(colour))
    comps += extra or []
    o = {"name": name, "components": comps}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def press_circle():
    return ui("Image_press_circle_holder", (10, 10), children=[
        ui("Circle", (220, 220), [1, 1, 1, 0.45], extra=[{"$type": "FadeAndDestroy", "speed": 1.5,
                                                          "image_item": {"$ref": "Circle", "component": "Image"}}])])


def claim_resource_building():
    # child 0 takes the resource's icon
    return ui("claim_resource_building", (90, 90), extra=[{"$type": "NotificationItem"}],
              children=[ui("Icon", (90, 90), GOLD)])


def highlight():
    return ui("highlight", (230, 300), [1, 1, 1, 0.35])


def button_activate_skill():
    return ui("Button_activate_skill", (200, 80), GREEN, children=[label("USE", 34)],
              extra=[{"$type": "MouseDownMethodCall", "arg2": "button_activate_skill"}])


def card_prefab():
    def t(name, value, size, pos):
        return {"name": name, "components": [rect((0.5, 0.5), (0.5, 0.5), size, pos), text(value, 26, WHITE)]}
    info = {"name": "Button_info", "components": [rect((1, 1), (1, 1), (60, 60), (-34, -34)), image(BUTTON, True),
                                                  {"$type": "MouseDownMethodCall",
                                                   "replaceTarget": {"$ref": ""}}],
            "children": [label("i", 34)]}
    kids = [
        {"name": "Image_item_sprite", "components": [rect((0.5, 0.5), (0.5, 0.5), (160, 160), (0, 30)), image(WHITE)]},
        t("Text_itemName", "", (210, 40), (0, 125)),
        t("Text_level", "", (210, 34), (0, -70)),
        t("Text_upgrade_points", "", (210, 30), (0, -100)),
        t("Text_upgrade", "", (210, 30), (0, -125)),
        t("Text_description", "", (210, 30), (0, -150)),
        t("Text_count", "", (60, 34), (-80, 120)),
        {"name": "fill_item", "components": [rect((0.5, 0), (0.5, 0), (200, 12), (0, 10)), image(GREEN)]},
        info,
    ]
    refs = {n: {"$ref": n, "component": "Text"} for n in
            ("Text_itemName", "Text_level", "Text_upgrade_points", "Text_upgrade", "Text_description", "Text_count")}
    refs.update({"Image_item_sprite": {"$ref": "Image_item_sprite", "component": "Image"},
                 "fill_item": {"$ref": "fill_item", "component": "Image"},
                 "background": {"$ref": "", "component": "Image"},
                 "Button_info": {"$ref": "Button_info", "component": "MouseDownMethodCall"}})
    return {"name": "CardPrefab", "components": [rect((0.5, 0.5), (0.5, 0.5), (220, 290)), image(BAR, True),
                                                 {"$type": "CardPrefab", **refs}],
            "children": kids}


def treasure_dynamite():
    # child 1 is the fuse's tip, where a lit dynamite burns
    return {"name": "Treasure_Dynamite", "children": [
        {"name": "Stick", "scale": [0.3, 0.8, 0.3],
         "components": [{"$type": "MeshFilter", "mesh": "Cylinder"},
                        {"$type": "MeshRenderer", "material": {"$asset": "Materials/Menu/Dynamite"}}]},
        {"name": "Fuse", "position": [0, 0.9, 0]},
    ]}


def dynamite_material():
    return {"$type": "Material", "shader": "Standard", "color": [0.85, 0.16, 0.12, 1]}


def worldmap_material():
    """The world map's material: the start of each session puts the atlas of the player's colour
    mode on it (the atlases are drawn by tools/gen_pictures.py and listed in the general configs)."""
    return {"$type": "Material", "shader": "Standard"}


def ui_item_rewards_holder():
    # three reward slots side by side, each an icon (child 0) over its amount (child 1)
    def slot(i):
        return {"name": "Slot_%d" % i, "components": [rect((0.5, 0.5), (0.5, 0.5), (120, 160), ((i - 1) * 140, 0))],
                "children": [ui("Icon", (100, 100), PURPLE),
                             {"name": "Text", "components": [rect((0.5, 0.5), (0.5, 0.5), (120, 40), (0, -70)),
                                                             text("", 30)]}]}
    return {"name": "UI_Item_Rewards_Holder",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (120, 120)), {"$type": "NotificationItem"}],
            "children": [slot(0), slot(1), slot(2)]}


def dynamite_fuse_burning():
    return {"name": "Dynamite_Fuse_Burning", "components": [
        {"$type": "ParticleSystem", "duration": 1.0, "loop": True, "startLifetime": 0.4, "startSpeed": 1.5,
         "startSize": 0.15, "startColor": [1.0, 0.7, 0.2, 1.0], "playOnAwake": True, "maxParticles": 32,
         "rateOverTime": 30.0}]}


def flying_koin():
    return ui("flying_resource_gamePlay_Koin", (60, 60), GOLD, extra=[{"$type": "FlyingGamePlayKoin"}])


def scaler():
    return {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
            "matchWidthOrHeight": 0.5}


# The world map: the themes in two rows of three between the side buttons, each icon with its name
# under it, large enough to read on a small phone.
MAP_COLUMNS = 3
MAP_STEP_X = 215
MAP_STEP_Y = 215
MAP_ICON = 150
MAP_ENLARGED = 1.25


def map_row():
    """The rect of the world map's icons, shared by the hub's icons and the home view's buttons."""
    return rect((0.5, 1), (0.5, 1), (660, 440), (0, -350))


def map_icon_pos(i):
    column, row = i % MAP_COLUMNS, i // MAP_COLUMNS
    return (MAP_STEP_X * (column - (MAP_COLUMNS - 1) / 2), MAP_STEP_Y * (0.5 - row))


def boss_picture(theme):
    """The boss picture a map icon starts with: the theme's boss; the mine has none, so its place
    stays hidden."""
    picture = "GeneralImages/Boss_Repairing" if theme == "MINE" else "GeneralImages/Boss_" + theme + "_MayhemMeter"
    return node("Image_boss", [rect((0, 0.5), (0, 0.5), (40, 40), (-6, 0)), sprite_image(picture)],
                active=theme != "MINE")


def map_icon(theme, i):
    """A theme's map icon: its picture, the boss and fear holder (boss picture, boss marker, fill),
    the availability marker and the anchor of the weekly-hunt marker."""
    base = "Image_map_icon_holder/map_icon_" + theme + "/Boss_Fear_Holder/"
    holder = node("Boss_Fear_Holder", [rect((0.5, 1), (0.5, 1), (120, 30), (0, -22)),
                                       {"$type": "FearMeter",
                                        "Image_FearMeter_Filled": {"$ref": base + "Image_FearMeter_Filled",
                                                                   "component": "Image"}}], [
        boss_picture(theme),
        node("Image_boss_marker", [rect((1, 1), (1, 1), (26, 26), (4, 4)), image(RED)], active=False),
        node("Image_FearMeter_Filled", [rect((0, 0), (1, 1), (-44, -10), (18, 0)),
                                        {"$type": "Image", "color": RED, "raycastTarget": False,
                                         "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}]),
    ], active=False)
    return node("map_icon_" + theme, [rect((0.5, 0.5), (0.5, 0.5), (MAP_ICON, MAP_ICON), map_icon_pos(i)),
                                      {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/MapIconAnimator"}}], [
        # the theme's picture, drawn white when open and dark while locked, its name under it
        node("Image_icon", [stretch(), sprite_image("BG/map_" + theme)],
             [node("Text", [rect((0, 0), (1, 0), (60, 40), (0, -24)), text(theme, 28, INK)])]),
        holder,
        node("Image_available", [rect((1, 1), (1, 1), (34, 34), (-8, -8)), image(GOLD)], active=False),
        node("Explorer_Anchor", [rect((0, 0), (0, 0), (0, 0), (24, 24))]),
    ])


def map_icon_holder():
    """The hub's layer of map icons, one per theme value: entry 0 (no theme) is an empty place."""
    icons = [node("map_icon_NONE", [rect((0.5, 0.5), (0.5, 0.5), (0, 0))], active=False)]
    icons += [map_icon(t, i) for i, t in enumerate(THEMES)]
    return node("Image_map_icon_holder", [map_row()], icons, active=False)


def map_icon_refs():
    return [{"$ref": "Image_map_icon_holder/map_icon_" + t} for t in ["NONE"] + THEMES]


def map_markers():
    """The treasure marker, the weekly-hunt marker (its child shows the hunt's target) and the burst
    over a newly opened theme."""
    return [
        node("Image_treasure", [rect((0.5, 1), (0.5, 1), (40, 40), (0, -380)), image(GOLD)], active=False),
        node("Image_explorer", [rect((0.5, 0.5), (0.5, 0.5), (56, 56)), image(PURPLE)],
             [node("Image_target", [rect((0.5, 0.5), (0.5, 0.5), (44, 44)),
                                    sprite_image("GeneralImages/Mission_COLLECTMAPPEACES")])], active=False),
        node("Unlocked_Theme_Holder", [rect((0.5, 1), (0.5, 1), (210, 210), (0, -300)), image([1, 0.9, 0.3, 0.6]),
                                       {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/UnlockedThemeAnimator"}}],
             active=False),
    ]


def triggered(states, default):
    """A controller with one layer: each state is entered from any state by the triggers given."""
    params, out, any_state = [], [], []
    for name, length, triggers in states:
        out.append({"name": name, "length": length, "loop": False})
        for trig in triggers:
            params.append({"name": trig, "type": "Trigger"})
            any_state.append({"to": name, "conditions": [{"parameter": trig}], "duration": 0})
    return {"$type": "AnimatorController", "parameters": params,
            "layers": [{"name": "Layer 0", "weight": 1, "defaultState": default, "states": out,
                        "anyStateTransitions": any_state}]}


def map_icon_animator():
    """The map icon grows while its theme is selected and shrinks back; "enlargeimmediately" starts
    the enlarged state at its end, so the icon is at its enlarged size at once."""
    def scaled(name, length, k):
        return {"name": name, "length": length, "loop": False,
                "behaviours": [{"$type": "StateLocalScale", "scale": [k, k, 1]}]}
    def go(to, trigger, offset=0):
        t = {"to": to, "conditions": [{"parameter": trigger}], "duration": 0}
        if offset:
            t["offset"] = offset
        return t
    return {"$type": "AnimatorController",
            "parameters": [{"name": n, "type": "Trigger"} for n in ("diminish", "enlarge", "enlargeimmediately")],
            "layers": [{"name": "Layer 0", "weight": 1, "defaultState": "map_icon_idle",
                        "states": [scaled("map_icon_idle", 0.2, 1), scaled("enlarge_map_icon", 0.25, MAP_ENLARGED)],
                        "anyStateTransitions": [go("map_icon_idle", "diminish"), go("enlarge_map_icon", "enlarge"),
                                                go("enlarge_map_icon", "enlargeimmediately", 1)]}]}


def unlocked_theme_animator():
    return triggered([("idle", 1.0, []), ("show", 1.0, ["show"])], "idle")


def speak_bubble_animator():
    return triggered([("Icon_speak_bubble_idle", 1.0, ["close"]),
                      ("Icon_speak_bubble_charactercomment", 3.0, ["show"])], "Icon_speak_bubble_idle")


def home_view():
    # one button per theme over its map icon: locked themes say so, open ones select the theme
    buttons = [node("Button_theme_" + t, [rect((0.5, 0.5), (0.5, 0.5), (MAP_ICON, MAP_ICON), map_icon_pos(i)),
                                          image(CLEAR, True),
                                          command("text_completed_more_missions_to_unlock", str(i + 1))])
               for i, t in enumerate(THEMES)]
    bubble = node("Icon_speak_bubble", [rect((0.5, 1), (0.5, 1), (560, 130), (0, -690)),
                                        dict(sprite_image("GeneralImages/UI_Boss_Bubble"), type="Sliced"),
                                        {"$type": "Animator", "controller": {"$asset": "Prefabs/Menu/SpeakBubbleAnimator"}}],
                  [node("Text", [rect((0, 0), (1, 1), (-30, -20)), text("", 30, INK)])], active=False)
    return {"name": "MenuCanvas_game_targets",
            "components": [stretch(), {"$type": "Canvas", "sortingOrder": 5}, scaler(), {"$type": "GraphicRaycaster"},
                           {"$type": "MenuCanvas_game_targets", "panelType": "MenuCanvas_game_targets",
                            "Icon_speak_bubble": {"$ref": "Icon_speak_bubble"}}],
            "children": [
                node("Theme_Buttons", [map_row()], buttons),
                {"name": "Button_Start",
                 "components": [rect((0.5, 0), (0.5, 0), (560, 170), (0, 390)), image(ORANGE, True),
                                command("button_start"),
                                bump_indicator("Button_Start", BUMP_SLOW)],
                 "children": [label("PLAY", 90)]},
                bubble,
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
        "Prefabs/Menu/MapIconAnimator.json": dump(map_icon_animator()),
        "Prefabs/Menu/UnlockedThemeAnimator.json": dump(unlocked_theme_animator()),
        "Prefabs/Menu/SpeakBubbleAnimator.json": dump(speak_bubble_animator()),
        "Prefabs/Menu/Image_press_circle_holder.json": dump(press_circle()),
        "Prefabs/Menu/claim_resource_building.json": dump(claim_resource_building()),
        "Prefabs/Menu/CardPrefab.json": dump(card_prefab()),
        "Prefabs/Menu/highlight.json": dump(highlight()),
        "Prefabs/Menu/Button_activate_skill.json": dump(button_activate_skill()),
        "Prefabs/Menu/flying_resource_gamePlay_Koin.json": dump(flying_koin()),
        "Prefabs/Menu/Text_No_Ad_Available.json": dump(no_ad_text()),
        "Prefabs/Menu/Holder_record_global.json": dump(holder_record("Holder_record_global")),
        "Prefabs/Menu/Holder_record_friends.json": dump(holder_record("Holder_record_friends")),
        "Prefabs/Menu/Holder_record_leagues.json": dump(holder_record("Holder_record_leagues", header=True)),
        "Prefabs/General/Treasure_Dynamite.json": dump(treasure_dynamite()),
        "Materials/Menu/Dynamite.json": dump(dynamite_material()),
        "Materials/Menu/Worldmap_Atlas.json": dump(worldmap_material()),
        "Prefabs/Effects/UI_Item_Rewards_Holder.json": dump(ui_item_rewards_holder()),
        "Prefabs/Effects/Dynamite_Fuse_Burning.json": dump(dynamite_fuse_burning()),
    }


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
