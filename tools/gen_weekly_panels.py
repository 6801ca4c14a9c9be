#!/usr/bin/env python3
"""Writes the weekly hunt's panels, the daily bonus windows and the ad dialogs under
"Prefabs/Menu/Menu_Panels/", and the reward scene's animation "Prefabs/Menu/WeeklyRewardAnimator".

- MenuCanvas_weekly_missions: the scroll list of weeks with its three row templates (an active week,
  a boss week and a week not available), each a UI_Event_Holder whose Vehicle_Event_UI part is a
  SliderDataFillerEvents row: completion, description, target and frame images (the frame's child
  0 a fill, child 1 a text), a fill slider, the week label, the title, the claim button, the shine
  and the reward header.
- MenuCanvas_weekly_missions_completed: the reward scene's captions and close button; its animated
  holder fires the dynamite event half a second in.
- Prefabs/General/Bonus_Koin_Increase_02: the chest the reward scene puts on the menu stage (the
  weekly hunt's reward kind), built like the theme steps' treasure chests, with its two materials.
- MenuCanvas_weeklybonuses: the bonus model's holder, its explanation and the claim button
  ("bonus_totem").
- MenuCanvas_bonus_window: the item of the day, the base bonus, the theme icons' template, the two
  league elements, the totals, the claim ("bonus_dailyloginbonus") and the doubling ad
  ("doubleloginbonus"); its parts pop in one after the other, the double button last.
- MenuCanvas_dailytaskscompletedbonus_window: the task icons' template, the calculations, the runs
  slider, the bonus and the ad button ("dailytaskscompleted").
- MenuCanvas_ad_watch and MenuCanvas_acceptadvertisement: the ad wait with its hidden close button,
  and the consent dialog with its toggle row and accept button.

The pictures the templates and the panels' code name (the week kinds' frames, the missed week's mark,
the sparkles) are rows of tools/pictures/weekly.tsv.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_weekly_panels.py [--check]
"""

import json
import os
import sys

from content_files import run
from gen_theme_rewards import chest, hex_colour, material
from ui_nodes import command, image, loc, node, overlay_canvas, rect, sprite_image, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PANELS = "Prefabs/Menu/Menu_Panels/"
PANEL_ANIMATOR = "Prefabs/Menu/RewardPanelAnimator"
REWARD_ANIMATOR = "Prefabs/Menu/WeeklyRewardAnimator"
GRAY_SCALE = "Materials/Menu/UI_GrayScale"
# pictures of tools/pictures/*.tsv
SHINE = "GeneralImages/Reward_Chest_Shine_Base"
ROW_SHINE = "GeneralImages/UI_Event_Shine"
WEEK_FRAME = "GeneralImages/Icon_Weekly_Hunts"  # a week whose kind brings no picture of its own
WEEK_MISSED = "GeneralImages/UI_Weekly_Missed"
BOSSES = "GeneralImages/Icon_Bosses"
SPARKLE = "GeneralImages/UI_Bonus_Sparkle"
DAILY_TASK = "GeneralImages/Icon_Daily_Event"
DONE = "GeneralImages/Mission_All_Completed"
AD = "GeneralImages/UI_Currency_Ad"
WEEKLY_REWARD = "Bonus_Koin_Increase_02"  # the reward kind the weekly hunt's task carries
WEEKLY_REWARD_COLOURS = ("#2f4f9e", "#ffd23a")  # body, trim

SHADE = [0, 0, 0, 0.6]
WINDOW = [0.12, 0.16, 0.26, 1]
ROW = [0.2, 0.24, 0.36, 1]
GREEN = [0.2, 0.7, 0.35, 1]
BLUE = [0.22, 0.46, 0.86, 1]
TRACK = [0.08, 0.1, 0.18, 1]  # behind a progress fill
GOLD = [1, 0.8, 0.2, 1]
GREY = [0.45, 0.45, 0.5, 1]
WHITE = [1, 1, 1, 1]


def ref(path, component=None):
    r = {"$ref": path}
    if component:
        r["component"] = component
    return r


def label(name, size, anchor, height, y=0, text_id=None, active=True):
    comps = [rect((0, anchor), (1, anchor), (-60, height), (0, y)), text("", size)]
    if text_id:
        comps.append(loc(text_id))
    return node(name, comps, active=active)


def button(name, colour, size, pos, cmd, arg, text_id=None, caption="", active=True):
    caption_comps = [stretch(), text(caption, 48)] + ([loc(text_id)] if text_id else [])
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), size, pos), image(colour, True), command(cmd, arg),
                       {"$type": "Button"}],
                [node("Text", caption_comps)], active=active)


def availability(path):
    """An ad button greys out while no ad is ready."""
    return {"$type": "ButtonAvailability", "mouseDownMethodCallScript": ref(path, "MouseDownMethodCall"),
            "noAvailableIconHolder": ref(path, "RectTransform"), "fadeImage": ref(path, "Image")}


def window(size=(920, 1500)):
    return [rect((0.5, 0.5), (0.5, 0.5), size), image(WINDOW, True)]


def panel(name, order, script, children, animator=PANEL_ANIMATOR, dialog=True):
    comps = overlay_canvas(order)
    if animator:
        comps.append({"$type": "Animator", "controller": {"$asset": animator}})
    script = dict({"$type": name, "panelType": name, "dialogPanel": dialog}, **script)
    comps.append(script)
    return {"name": name, "components": comps,
            "children": [node("Background", [stretch(), image(SHADE, True)])] + children}


# ---- the weekly list ----

def week_row(name, prefix, claim_arg, boss=False):
    """One week row; prefix is the row's path inside the panel template."""
    part = prefix + "/Vehicle_Event_UI/"
    filler = {"$type": "SliderDataFillerEvents",
              "Text_completion": ref(part + "Text_completion", "Text"),
              "Text_description": ref(part + "Text_description", "Text"),
              "Image_target": ref(part + "Image_target", "Image"),
              "Image_frame": ref(part + "Image_frame", "Image"),
              "Slider_playerEvent_Completion": ref(part + "Slider_playerEvent_Completion", "Slider"),
              "Text_letters": ref(part + "Text_letters", "Text"),
              "Text_vehicle_name": ref(part + "Text_vehicle_name", "Text"),
              "Button_claim_reward": ref(part + "Button_claim_reward", "Button"),
              "Image_shine": ref(part + "Image_shine"),
              "Text_Reward_Header": ref(part + "Text_Reward_Header", "Text")}
    fill = node("Fill", [stretch(), {"$type": "Image", "color": GOLD, "raycastTarget": False, "type": "Filled",
                                     "fillMethod": "Horizontal", "fillAmount": 0}])
    parts = [
        node("Image_shine", [rect((0, 0), (1, 1), (0, 0)), sprite_image(ROW_SHINE, [1, 1, 1, 0.7])], active=False),
        node("Image_frame", [rect((0, 0.5), (0, 0.5), (180, 180), (110, 0)),
                             sprite_image(BOSSES if boss else WEEK_FRAME)], [
            node("Fill", [stretch(), {"$type": "Image", "color": [0, 0, 0, 0.4], "raycastTarget": False,
                                      "type": "Filled", "fillMethod": "Vertical", "fillAmount": 0}]),
            node("Text", [stretch(), text("", 32)])]),
        node("Image_target", [rect((0, 0.5), (0, 0.5), (90, 90), (170, -50)), sprite_image(WEEK_MISSED)], active=False),
        node("Text_letters", [rect((0, 1), (1, 1), (-260, 56), (100, -30)), text("", 40, GOLD, "MiddleLeft")]),
        node("Text_vehicle_name", [rect((0, 1), (1, 1), (-260, 56), (100, -86)), text("", 28, WHITE, "MiddleLeft")]),
        node("Text_description", [rect((0, 0), (1, 0), (-260, 44), (100, 110)), text("", 30, WHITE, "MiddleLeft")]),
        node("Slider_playerEvent_Completion", [rect((0, 0), (1, 0), (-460, 40), (0, 50)), image(TRACK),
                                               {"$type": "Slider", "minValue": 0, "maxValue": 1, "value": 0,
                                                "interactable": False}], [fill]),
        node("Text_completion", [rect((0, 0), (1, 0), (-460, 40), (0, 50)), text("", 30)]),
        node("Text_Reward_Header", [rect((1, 1), (1, 1), (280, 44), (-150, -30)), text("", 24),
                                    loc("text_entermine")]),
        node("Button_claim_reward", [rect((1, 0.5), (1, 0.5), (200, 110), (-120, -20)), image(GREEN, True),
                                     {"$type": "Button"}, command("button_claim_reward", claim_arg)],
             [node("Text", [stretch(), text("", 36), loc("button_claim_reward")])], active=False),
    ]
    if boss:
        parts.append(node("Image_boss", [rect((1, 0.5), (1, 0.5), (90, 90), (-260, 0)), sprite_image(BOSSES)]))
    return node(name, [rect((0, 1), (1, 1), (0, 300)), {"$type": "LayoutElement", "preferredHeight": 300},
                       {"$type": "UI_Event_Holder", "Vehicle_Event_UI": ref(prefix + "/Vehicle_Event_UI", "RectTransform")}],
                [node("Vehicle_Event_UI", [stretch(), image(ROW), filler], parts)], active=False)


def weekly_missions():
    w = "Window/"
    grid = node("grid_selection", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                   {"$type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
                                    "childControlHeight": True, "childForceExpandHeight": False},
                                   {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    view = node("ScrollRect_records", [rect((0.5, 0.5), (0.5, 0.5), (860, 1080), (0, -40)), image(ROW, True),
                                       {"$type": "ScrollRect", "content": ref(w + "ScrollRect_records/Viewport/grid_selection", "RectTransform"),
                                        "viewport": ref(w + "ScrollRect_records/Viewport", "RectTransform"),
                                        "horizontal": False, "vertical": True}],
                [node("Viewport", [stretch(), {"$type": "RectMask2D"}], [grid])])
    script = {"closeButton": ref(w + "Button_close", "MouseDownMethodCall"),
              "grid_selection": ref(w + "ScrollRect_records/Viewport/grid_selection"),
              "Holder_record": ref(w + "Holder_record"),
              "ScrollRect_records": ref(w + "ScrollRect_records"),
              "UI_Event_Holder": ref(w + "Templates/UI_Event_Holder"),
              "UI_Weekly_FearFactorEvent": ref(w + "Templates/UI_Weekly_FearFactorEvent"),
              "UI_Event_Holder_Weekly_Notavailable": ref(w + "Templates/UI_Event_Holder_Weekly_Notavailable"),
              "Text_Time": ref(w + "Text_Time", "Text"),
              "Image_updating": ref(w + "Image_updating")}
    t = "Window/Templates/"
    return panel("MenuCanvas_weekly_missions", 34, script, [node("Window", window(), [
        label("Text_title", 72, 1, 120, -90, "button_show_MenuCanvas_weekly_missions"),
        label("Text_Time", 36, 1, 60, -170),
        node("Holder_record", [rect((0.5, 0.5), (0.5, 0.5), (860, 1080), (0, -40))]),
        view,
        node("Image_updating", [rect((0.5, 0.5), (0.5, 0.5), (300, 300)), image(GREY)],
             [node("Text", [stretch(), text("...", 60)])], active=False),
        node("Templates", [rect((0.5, 0.5), (0.5, 0.5), (860, 300))], [
            week_row("UI_Event_Holder", t + "UI_Event_Holder", "weeklymine"),
            week_row("UI_Weekly_FearFactorEvent", t + "UI_Weekly_FearFactorEvent", "weeklyminetheme", boss=True),
            week_row("UI_Event_Holder_Weekly_Notavailable", t + "UI_Event_Holder_Weekly_Notavailable", ""),
        ]),
        button("Button_close", BLUE, (400, 130), (0, -660), "button_close_panel_and_sender", "", "button_continue"),
    ])])


# ---- the weekly reward scene ----

def reward_animator():
    # the captions settle, then the dynamite is lit; the hide ends the panel's closing
    return {"$type": "AnimatorController", "parameters": [],
            "layers": [{"name": "Layer 0", "weight": 1, "defaultState": "reward_show", "states": [
                {"name": "reward_show", "length": 0.5, "loop": False,
                 "events": [{"time": 1, "function": "AnimationEventCallSetDynamites"}]}]}]}


def weekly_missions_completed():
    script = {"Text_vehiclename": ref("Text_vehiclename", "Text"),
              "Text_TapToContinue": ref("Text_TapToContinue", "Text"),
              "Button_ClosePanel": ref("Button_ClosePanel", "RectTransform"),
              "closeButton": ref("Button_ClosePanel", "MouseDownMethodCall")}
    p = panel("MenuCanvas_weekly_missions_completed", 30, script, [
        label("Text_vehiclename", 80, 0.85, 160, 0, "text_rewardsruncompleted"),
        label("Text_TapToContinue", 44, 0.12, 80, 0, "text_taptocontinue"),
        node("Button_ClosePanel", [stretch(), image([0, 0, 0, 0], True),
                                   command("button_close_panel_and_sender", "")]),
        node("Reward_Animated", [rect((0.5, 0.5), (0.5, 0.5), (10, 10)),
                                 {"$type": "Animator", "controller": {"$asset": REWARD_ANIMATOR}},
                                 {"$type": "CallToSetDynamites", "MenuCanvas_rewardScript":
                                  ref(".", "MenuCanvas_weekly_missions_completed")}]),
    ])
    p["children"][0]["components"][1]["color"] = [0, 0, 0, 0]  # the stage shows through
    return p


# ---- the weekly totem bonuses ----

def weeklybonuses():
    w = "Window/"
    script = {"background_darkening": ref("Background"),
              "ShineSprite": ref(w + "ShineSprite"),
              "TotemHolder": ref(w + "TotemHolder"),
              "Text_BonusExplained": ref(w + "Text_BonusExplained", "Text"),
              "Button_claim_reward": ref(w + "Button_claim_reward", "RectTransform"),
              "ObjectToScale": ref(w + "TotemHolder")}
    return panel("MenuCanvas_weeklybonuses", 36, script, [node("Window", window((900, 1200)), [
        node("Text_title", [rect((0, 1), (1, 1), (-60, 120), (0, -90)), text("WEEKLY BONUS", 64)]),
        node("ShineSprite", [rect((0.5, 0.5), (0.5, 0.5), (600, 600), (0, 150)), sprite_image(SHINE, [1, 1, 1, 0.8])]),
        node("TotemHolder", [rect((0.5, 0.5), (0.5, 0.5), (400, 400), (0, 150)),
                             {"$type": "ScaleObject", "scaleValues": [[0, 0, 0], [1.15, 1.15, 1.15], [1, 1, 1]],
                              "speed": 4, "RemoveScriptAfter": False}]),
        node("Text_BonusExplained", [rect((0, 0.5), (1, 0.5), (-120, 220), (0, -230)), text("", 40)]),
        button("Button_claim_reward", GREEN, (520, 150), (0, -480), "button_claim_reward", "bonus_totem",
               "button_claim_reward"),
    ])])


# ---- the daily login bonus ----

def league(name, y, last=False):
    kids = [node("Image_medal", [rect((0, 0.5), (0, 0.5), (110, 110), (80, 0)), image(WHITE)]),
            node("Text_bonus", [rect((0, 0), (1, 1), (-200, 0), (60, 0)), text("", 44)]),
            node("Decoration_1", [rect((1, 0.5), (1, 0.5), (40, 40), (-40, 0)), sprite_image(SPARKLE)]),
            node("Text_header", [rect((0, 1), (1, 1), (0, 40), (0, 10)), text("", 28)])]
    if last:
        kids.append(node("Text_nonextleague", [stretch(), text("TOP LEAGUE", 40)], active=False))
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), (760, 130), (0, y))], kids)


def pops(path):
    return {"$type": "ScaleObject", "enabled": False, "scaleValues": [[0, 0, 0], [1.15, 1.15, 1.15], [1, 1, 1]],
            "speed": 6, "RemoveScriptAfter": False}


def bonus_window():
    w = "Window/"
    sequence = ["Image_reward_item", "Text_bonusvalue", "Gridlayout_ThemeOpened", "CurrentLeague", "NextLeague",
                "Text_totalbonus", "Button_claim_reward", "Button_double"]
    script = {"KoinHolder": ref(w + "KoinHolder"),
              "Text_welcome": ref(w + "Text_welcome", "Text"),
              "Button_claim_reward": ref(w + "Button_claim_reward"),
              "Text_bonusvalue": ref(w + "Text_bonusvalue", "Text"),
              "Image_mapiconbonusPrefab": ref(w + "Image_mapiconbonusPrefab"),
              "Gridlayout_ThemeOpened": ref(w + "Gridlayout_ThemeOpened"),
              "Text_themebonus": ref(w + "Text_themebonus", "Text"),
              "CurrentLeague": ref(w + "CurrentLeague"),
              "NextLeague": ref(w + "NextLeague"),
              "Text_totalbonus": ref(w + "Text_totalbonus", "Text"),
              "Text_totalbonus_doubled": ref(w + "Button_double/Text_totalbonus_doubled", "Text"),
              "Image_reward_item": ref(w + "Image_reward_item", "Image"),
              "Text_itemcount": ref(w + "Image_reward_item/Text_itemcount", "Text"),
              "ScriptsEnabledInSequence": [ref(w + n, "ScaleObject") for n in sequence],
              "closeButton": ref(w + "Button_close", "MouseDownMethodCall")}

    def popping(n):
        n["components"].append(pops(n["name"]))
        n["scale"] = [0, 0, 0]
        return n

    icon = node("Image_mapiconbonusPrefab", [rect((0.5, 0.5), (0.5, 0.5), (140, 140)), image(WHITE)], [
        node("Text_bonus", [rect((0, 0), (1, 0), (60, 44), (0, -26)), text("", 26, GOLD)]),
        node("Decoration_1", [rect((1, 1), (1, 1), (30, 30)), sprite_image(SPARKLE)]),
        node("Decoration_2", [rect((0, 1), (0, 1), (30, 30)), sprite_image(SPARKLE)])], active=False)
    double = node("Button_double", [rect((0.5, 0.5), (0.5, 0.5), (360, 140), (200, -560)), image(BLUE, True),
                                    {"$type": "Button"}, command("button_watch_ad", "doubleloginbonus"),
                                    availability(w + "Button_double")],
                  [node("Text_totalbonus_doubled", [stretch(), text("", 48)])])
    claim = button("Button_claim_reward", GREEN, (360, 140), (-200, -560), "button_claim_reward",
                   "bonus_dailyloginbonus", "button_claim_reward")
    return panel("MenuCanvas_bonus_window", 38, script, [node("Window", window((940, 1500)), [
        label("Text_welcome", 60, 1, 110, -80, "text_dailyloginbonus"),
        node("KoinHolder", [rect((0.5, 1), (0.5, 1), (10, 10), (0, -200))]),
        popping(node("Image_reward_item", [rect((0.5, 1), (0.5, 1), (180, 180), (-200, -300)), image(WHITE)],
                     [node("Text_itemcount", [rect((1, 0), (1, 0), (80, 50), (0, 0)), text("x1", 36)])])),
        popping(node("Text_bonusvalue", [rect((0.5, 1), (0.5, 1), (360, 100), (160, -300)), text("", 56, GOLD)])),
        popping(node("Gridlayout_ThemeOpened", [rect((0.5, 0.5), (0.5, 0.5), (860, 180), (0, 250)),
                                                {"$type": "HorizontalLayoutGroup", "spacing": 20,
                                                 "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                                                 "childControlWidth": False, "childControlHeight": False}])),
        node("Text_themebonus", [rect((0.5, 0.5), (0.5, 0.5), (400, 60), (0, 80)), text("", 40)]),
        icon,
        popping(league("CurrentLeague", -20)),
        popping(league("NextLeague", -180, last=True)),
        popping(node("Text_totalbonus", [rect((0.5, 0.5), (0.5, 0.5), (600, 120), (0, -360)), text("", 80, GOLD)])),
        popping(claim),
        popping(double),
        button("Button_close", GREY, (100, 100), (400, 680), "button_close_panel_and_sender", "", caption="X"),
    ])])


# ---- the daily tasks bonus ----

def daily_tasks_bonus_window():
    w = "Window/"
    script = {"gridLayout": ref(w + "gridLayout"),
              "Text_bonuscalctasks": ref(w + "Text_bonuscalctasks", "Text"),
              "Slider_runs": ref(w + "Slider_runs", "Slider"),
              "Text_bonuscalcruns_slider": ref(w + "Slider_runs/Text_bonuscalcruns_slider", "Text"),
              "Text_bonuscalcnruns": ref(w + "Text_bonuscalcnruns", "Text"),
              "Text_bonus": ref(w + "Text_bonus", "Text"),
              "Press_Button_Gatcha_by_Ad": ref(w + "Press_Button_Gatcha_by_Ad"),
              "Image_dailytaskbonusicon": ref(w + "Image_dailytaskbonusicon"),
              "closeButton": ref(w + "Button_close", "MouseDownMethodCall")}
    ad = node("Press_Button_Gatcha_by_Ad", [rect((0.5, 0.5), (0.5, 0.5), (560, 160), (0, -480)), image(BLUE, True),
                                            {"$type": "Button"}, command("button_watch_ad", "dailytaskscompleted"),
                                            availability(w + "Press_Button_Gatcha_by_Ad")], [
        node("Image_ad", [rect((0, 0.5), (0, 0.5), (90, 90), (70, 0)), sprite_image(AD)]),
        node("Text", [rect((0, 0), (1, 1), (-140, 0), (60, 0)), text("WATCH AD TO COLLECT", 44)])])
    return panel("MenuCanvas_dailytaskscompletedbonus_window", 38, script, [node("Window", window((920, 1400)), [
        node("Text_title", [rect((0, 1), (1, 1), (-60, 110), (0, -80)), text("DAILY BONUS", 60)]),
        node("gridLayout", [rect((0.5, 0.5), (0.5, 0.5), (820, 150), (0, 380)),
                            {"$type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "MiddleCenter",
                             "childForceExpandWidth": False, "childControlWidth": False,
                             "childControlHeight": False}]),
        node("Image_dailytaskbonusicon", [rect((0.5, 0.5), (0.5, 0.5), (130, 130)), sprite_image(DAILY_TASK)],
             [node("Image_check", [rect((1, 0), (1, 0), (64, 64), (-8, 8)), sprite_image(DONE)])], active=False),
        node("Text_bonuscalctasks", [rect((0.5, 0.5), (0.5, 0.5), (820, 70), (0, 250)), text("", 44)]),
        node("Slider_runs", [rect((0.5, 0.5), (0.5, 0.5), (760, 60), (0, 80)), image(ROW),
                             {"$type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False}],
             [node("Text_bonuscalcruns_slider", [stretch(), text("", 34)])]),
        node("Text_bonuscalcnruns", [rect((0.5, 0.5), (0.5, 0.5), (820, 70), (0, -40)), text("", 44)]),
        node("Text_bonus", [rect((0.5, 0.5), (0.5, 0.5), (600, 130), (0, -220)), text("", 90, GOLD)]),
        ad,
        button("Button_close", GREY, (100, 100), (390, 630), "button_close_panel_and_sender", "", caption="X"),
    ])])


# ---- the ad dialogs ----

def ad_watch():
    w = "Window/"
    script = {"grid_selection": ref("Window"), "background": ref("Background", "Image"),
              "Text_Header": ref(w + "Text_Header", "Text"), "ButtonClose": ref(w + "ButtonClose"),
              "closeButton": ref(w + "ButtonClose", "MouseDownMethodCall")}
    return panel("MenuCanvas_ad_watch", 60, script, [node("Window", window((820, 600)), [
        node("Text_Header", [rect((0, 0.5), (1, 0.5), (-80, 200), (0, 80)), text("", 52), loc("text_loading")]),
        button("ButtonClose", GREY, (360, 130), (0, -170), "button_close_panel_and_sender", "", "button_continue",
               active=False),
    ])], animator=None)


def accept_advertisement():
    w = "Window/"
    row = w + "Advertisement_Holder/"
    script = {"AcceptButton": ref(w + "AcceptButton", "Button"), "grayScale": {"$asset": GRAY_SCALE},
              "Advertisement_Holder": ref(w + "Advertisement_Holder", "NotificationIndicator"),
              "closeButton": ref(w + "Button_close", "MouseDownMethodCall")}
    box = node("Toggle_advertisement", [rect((0, 0.5), (0, 0.5), (110, 110), (40, 0), (0, 0.5)), image(WHITE, True),
                                        {"$type": "Toggle", "isOn": False,
                                         "graphic": ref(row + "Toggle_advertisement/Checkmark", "Image")}],
               [node("Checkmark", [rect((0.5, 0.5), (0.5, 0.5), (70, 70)), image(GREEN)])])
    return panel("MenuCanvas_acceptadvertisement", 62, script, [node("Window", window((900, 900)), [
        # clear of the close button in the corner
        node("Text_title", [rect((0, 1), (1, 1), (-260, 140), (0, -90)), text("", 48),
                            loc("text_stepbeforeshowadvertisements")]),
        node("Advertisement_Holder", [rect((0.5, 0.5), (0.5, 0.5), (800, 220), (0, 60)), image(ROW),
                                      {"$type": "NotificationIndicator", "myNotificationType": 1,
                                       "objects": [ref(w + "Advertisement_Holder", "RectTransform")]}],
             [box, node("Text", [rect((0, 0), (1, 1), (-200, -20), (80, 0)), text("", 36),
                                 loc("text_servetargetedadvertisements")])]),
        node("AcceptButton", [rect((0.5, 0.5), (0.5, 0.5), (460, 140), (0, -250)), image(GREEN, True),
                              {"$type": "Button"}], [node("Text", [stretch(), text("ACCEPT", 48)])]),
        button("Button_close", GREY, (100, 100), (380, 380), "button_close_panel_and_sender", "", caption="X"),
    ])], animator=None)


def files():
    out = {}
    for make in (weekly_missions, weekly_missions_completed, weeklybonuses, bonus_window, daily_tasks_bonus_window,
                 ad_watch, accept_advertisement):
        t = make()
        out[PANELS + t["name"] + ".json"] = json.dumps(t, indent=2) + "\n"
    out[REWARD_ANIMATOR + ".json"] = json.dumps(reward_animator(), indent=2) + "\n"
    out["Prefabs/General/" + WEEKLY_REWARD + ".json"] = json.dumps(chest(WEEKLY_REWARD), indent=2) + "\n"
    for part, colour in zip(("Body", "Trim"), WEEKLY_REWARD_COLOURS):
        out[f"Materials/Menu/{WEEKLY_REWARD}_{part}.json"] = json.dumps(material(hex_colour(colour)), indent=2) + "\n"
    return out


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
