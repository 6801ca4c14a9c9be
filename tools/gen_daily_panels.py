#!/usr/bin/env python3
"""Writes the daily side's panels and their parts:

- "Prefabs/Menu/Menu_Panels/MenuCanvas_events": the day's events view: the header, the theme of the
  day, the countdown to midnight, the waiting view and the scroll list (ScrollRect_records >
  Viewport > grid_selection) with its hidden row template. A row (UI_Event_Holder) holds four views,
  one per kind of task: the vehicle's bonus runs, the day's letters, the theme or boost task and the
  treasures. Each view is a SliderDataFillerEvents whose child 0 is its progress bar (a slider with
  a SliderDataFiller and the fill image as child 0), with the target picture (children: the first
  treasure icons, or the lock mark), the reward text, the claim button (a button_claim_reward with
  the view's argument), the claimed shine and the reward header.
- "Prefabs/Menu/Menu_Panels/MenuCanvas_firsttimeloginbonus": the login bonus dialog.
- "Prefabs/Menu/Menu_Panels/MenuCanvas_login_calendar": the login calendar: the hidden week template
  (child 0 a five-column grid, child 1 the week label), the hidden day template (a Holder_LoginInfo
  with the icon as child 0 and the amount as child 1), the two week containers, the bear's message,
  the new-week note and the claim holder (child 0 the icon with its amount, animated by
  "Prefabs/Menu/ClaimDailyReward_Animator", whose "claimactive" trigger plays the claim's pulse).

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_daily_panels.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import command, image, loc, node, overlay_canvas, rect, sprite_image, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PANELS = "Prefabs/Menu/Menu_Panels/"
CLAIM_ANIMATOR = "Prefabs/Menu/ClaimDailyReward_Animator"
ROW_PATH = "Window/UI_Event_Holder/"
DAY_PATH = "Window/Holder_LoginInfo/"

SHADE = [0, 0, 0, 0.6]
WINDOW = [0.12, 0.16, 0.26, 1]
ROW = [0.2, 0.24, 0.36, 1]
GREEN = [0.2, 0.7, 0.35, 1]
GOLD = [1, 0.8, 0.2, 1]
RED = [0.85, 0.25, 0.25, 1]
WHITE = [1, 1, 1, 1]
DIM = [0, 0, 0, 0.3]

# the views of a row: name, the claim's argument, how many treasure icons the target holds
VIEWS = [("Vehicle_Event_UI", "", 0), ("Letters_Event_UI", "getpart", 0),
         ("Daily_Theme_UI", "dailysnapshots", 1), ("CollectAllTreasures_UI", "alltreasurescol", 5)]


def centred(size, pos=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), size, pos)


def ref(path, component=None):
    r = {"$ref": path}
    if component:
        r["component"] = component
    return r


def label(name, size, box, pos=(0, 0), text_id=None, value="", colour=WHITE, active=True):
    comps = [centred(box, pos), text(value, size, colour)]
    if text_id:
        comps.append(loc(text_id))
    return node(name, comps, active=active)


def progress_bar(at):
    fill = node("Image_fill", [stretch(), dict(image(GREEN), type="Filled", fillMethod="Horizontal", fillAmount=0)])
    return node("Slider_playerEvent_Completion", [
        centred((520, 60), (-60, -50)), image(DIM), {"$type": "Slider", "minValue": 0, "maxValue": 1, "value": 0},
        {"$type": "SliderDataFiller", "Text_completion": ref(at + "Text_completion", "Text"),
         "Text_name": ref(at + "Text_name", "Text")}], [
        fill,
        label("Text_completion", 30, (500, 56)),
        label("Text_name", 26, (500, 40), (0, 48)),
    ])


def view(name, arg, icons):
    target_children = [node("Image_treasure_%d" % i, [centred((48, 48), (-70 + 35 * i, -60)), image(WHITE)],
                            active=False) for i in range(icons)]
    if name == "Vehicle_Event_UI":
        target_children = [node("Image_lock", [centred((60, 60), (50, -50)), sprite_image("GeneralImages/UI_Lock")],
                                active=False)]
    # references are paths from the template's root
    p = ROW_PATH + name + "/"
    fields = {"$type": "SliderDataFillerEvents",
              "Text_completion": ref(p + "Slider_playerEvent_Completion/Text_completion", "Text"),
              "Text_description": ref(p + "Text_description", "Text"),
              "Text_reward": ref(p + "Text_reward", "Text"),
              "Image_target": ref(p + "Image_target", "Image"),
              "Image_frame": ref(p + "Image_frame", "Image"),
              "Slider_playerEvent_Completion": ref(p + "Slider_playerEvent_Completion", "Slider"),
              "Button_get_vehicle": ref(p + "Button_get_vehicle", "Button"),
              "Text_letters": ref(p + "Text_letter", "Text"),
              "Text_vehicle_name": ref(p + "Text_vehicle_name", "Text"),
              "Button_claim_reward": ref(p + "Button_claim_reward", "Button"),
              "Image_bg_2": ref(p + "Image_bg_2", "Image"),
              "Image_shine": ref(p + "Image_shine"),
              "Text_Reward_Header": ref(p + "Text_Reward_Header", "Text")}
    claim = command("button_claim_reward", arg) if arg else command("button_claim_reward")
    frame_comps = [centred((520, 70), (-60, 0)), image(WHITE)]
    if name == "Letters_Event_UI":
        frame_comps.append({"$type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": "MiddleCenter",
                            "childForceExpandWidth": False, "childForceExpandHeight": False})
    slider = progress_bar(p + "Slider_playerEvent_Completion/")
    return node(name, [stretch(), image(ROW), fields], [
        slider,
        node("Image_shine", [stretch(), sprite_image("GeneralImages/UI_Event_Shine", [1, 1, 1, 0.5])], active=False),
        node("Image_bg_2", [centred((160, 160), (300, 20)), image(WHITE)]),
        node("Image_target", [centred((150, 150), (-380, 0)), image(WHITE)], target_children),
        node("Image_frame", frame_comps),
        label("Text_vehicle_name", 32, (520, 50), (-60, 60)),
        node("Text_letter", [centred((48, 64)), text("", 44, [1, 1, 1, 0.35])], [
            node("Text_collected", [stretch(), text("", 44, GOLD)])], active=False),
        label("Text_description", 26, (520, 40), (-60, -95)),
        label("Text_Reward_Header", 26, (200, 36), (330, 70), "text_reward"),
        label("Text_reward", 40, (200, 50), (330, 25), colour=GOLD),
        node("Button_get_vehicle", [centred((200, 80), (330, -60)), image(GOLD, True), {"$type": "Button"},
                                    command("button_get_vehicle_from_events")], [
            label("Text", 28, (190, 70), text_id="button_get_vehicle_from_events")]),
        node("Button_claim_reward", [centred((200, 80), (330, -60)), image(GREEN, True), {"$type": "Button"}, claim],
             [label("Text", 30, (190, 70), text_id="button_claim_reward")], active=False),
    ])


def event_row():
    fields = {"$type": "UI_Event_Holder"}
    for name, _, _ in VIEWS:
        fields[name] = ref(ROW_PATH + name, "RectTransform")
    return node("UI_Event_Holder", [rect((0, 1), (1, 1), (0, 240)), {"$type": "LayoutElement", "preferredHeight": 240},
                                    fields], [view(*v) for v in VIEWS], active=False)


def events_panel():
    w = "Window/"
    root_fields = {"$type": "MenuCanvas_events", "panelType": "MenuCanvas_events",
                   "grid_selection": ref(w + "ScrollRect_records/Viewport/grid_selection"),
                   "ScrollRect_records": ref(w + "ScrollRect_records", "ScrollRect"),
                   "UI_Event_Holder": ref(w + "UI_Event_Holder"),
                   "Text_Time": ref(w + "Text_Time", "Text"),
                   "Image_updating": ref(w + "Image_updating"),
                   "Text_Events": ref(w + "Text_Events", "Text"),
                   "Image_theme": ref(w + "Image_theme", "Image"),
                   "Text_Theme": ref(w + "Text_Theme", "Text"),
                   "LayoutToTopAfterFrames": 3}
    grid = node("grid_selection", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                   {"$type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                                    "childControlHeight": True, "childForceExpandHeight": False},
                                   {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    scroll = node("ScrollRect_records", [
        rect((0.5, 0.5), (0.5, 0.5), (1000, 1300), (0, -120)),
        {"$type": "ScrollRect", "content": ref(w + "ScrollRect_records/Viewport/grid_selection", "RectTransform"),
         "horizontal": False, "vertical": True, "viewport": ref(w + "ScrollRect_records/Viewport", "RectTransform")}], [
        node("Viewport", [stretch(), image([1, 1, 1, 0.01], True), {"$type": "RectMask2D"}], [grid])])
    window = node("Window", [stretch()], [
        label("Text_Events", 64, (900, 90), (0, 820)),
        node("Image_theme", [centred((110, 110), (-420, 700)), image(WHITE)]),
        label("Text_Theme", 40, (500, 60), (-120, 700)),
        label("Text_Time", 48, (300, 60), (330, 700)),
        scroll,
        event_row(),
        node("Image_updating", [centred((700, 200), (0, 0)), image(ROW)], [
            label("Text", 44, (680, 180), text_id="text_updatingpleasewait")], active=False),
    ])
    return node("MenuCanvas_events", overlay_canvas(20) + [root_fields], [window])


def login_bonus_panel():
    w = "Window/"
    fields = {"$type": "MenuCanvas_firsttimeloginbonus", "panelType": "MenuCanvas_firsttimeloginbonus",
              "dialogPanel": True, "closeButton": ref(w + "Button_close", "MouseDownMethodCall"),
              "KoinHolder": ref(w + "KoinHolder"),
              "Text_welcome": ref(w + "Text_welcome", "Text"),
              "Button_claim_reward": ref(w + "Button_claim_reward", "MouseDownMethodCall"),
              "Text_bonusvalue": ref(w + "KoinHolder/Text_bonusvalue", "Text"),
              "Text_loginbonus": ref(w + "Text_loginbonus", "Text")}
    window = node("Window", [centred((900, 1000)), image(WINDOW, True)], [
        label("Text_loginbonus", 56, (820, 90), (0, 400), "text_dailyloginbonus"),
        label("Text_welcome", 40, (820, 120), (0, 260), "tuto_txt_welcome"),
        node("KoinHolder", [centred((500, 200), (0, 40))], [
            node("Image_koin", [centred((160, 160), (-150, 0)), sprite_image("GeneralImages/IAP_Item_85")]),
            label("Text_bonusvalue", 72, (300, 120), (90, 0), colour=GOLD)]),
        node("Button_claim_reward", [centred((460, 150), (0, -300)), image(GREEN, True),
                                     command("button_claim_reward", "bonus_firsttimedailylogin")],
             [label("Text", 52, (440, 140), text_id="button_claim_reward")]),
        node("Button_close", [centred((110, 110), (390, 440)), image(RED, True),
                              command("button_close_panel_and_sender")], [label("Text", 56, (110, 110), value="X")]),
    ])
    return node("MenuCanvas_firsttimeloginbonus", overlay_canvas(30) + [fields],
                [node("Background", [stretch(), image(SHADE, True)]), window])


def day_cell():
    return node("Holder_LoginInfo", [
        centred((170, 220)), image(ROW),
        {"$type": "Holder_LoginInfo", "Image_icon": ref(DAY_PATH + "Image_icon", "Image"),
         "Text_Amount": ref(DAY_PATH + "Text_Amount", "Text"), "Text_Day": ref(DAY_PATH + "Text_Day", "Text")}], [
        node("Image_icon", [centred((100, 100), (0, 20)), image(WHITE)]),
        label("Text_Amount", 26, (170, 80), (0, -70), colour=GOLD),
        label("Text_Day", 28, (160, 40), (0, 88)),
    ], active=False)


def week_block():
    return node("WeekLayoutHolder", [centred((960, 300))], [
        node("Grid", [centred((960, 240), (0, -20)),
                      {"$type": "GridLayoutGroup", "cellSize": [170, 220], "spacing": [14, 14],
                       "constraint": "FixedColumnCount", "constraintCount": 5, "childAlignment": "MiddleCenter"}]),
        label("Text_week", 36, (400, 50), (0, 130)),
    ], active=False)


def calendar_panel():
    w = "Window/"
    fields = {"$type": "MenuCanvas_login_calendar", "panelType": "MenuCanvas_login_calendar", "dialogPanel": True,
              "closeButton": ref(w + "Button_close", "MouseDownMethodCall"),
              "Holder_LoginInfo": ref(w + "Holder_LoginInfo"),
              "WeekLayoutHolder": ref(w + "WeekLayoutHolder"),
              "gridLayoutCurrentWeek": ref(w + "gridLayoutCurrentWeek"),
              "gridLayoutWeeks": ref(w + "gridLayoutWeeks"),
              "background_darkening": ref("Background", "Image"),
              "Text_CurrentWeek": ref(w + "Text_CurrentWeek", "Text"),
              "ShineSprite": {"$asset": "GeneralImages/UI_Calendar_Shine"},
              "UI_Completed": {"$asset": "GeneralImages/UI_Calendar_Completed"},
              "UI_CrossedOver": {"$asset": "GeneralImages/UI_Calendar_CrossedOver"},
              "ClaimDailyRewardHolder": ref(w + "ClaimDailyRewardHolder"),
              "Image_Bear": ref(w + "Image_Bear"),
              "NewWeekHolder": ref(w + "NewWeekHolder"),
              "Text_Bear": ref(w + "Image_Bear/Text_Bear", "Text"),
              "MoveClaimToPositionStartDelay": 1.1}
    claim = node("ClaimDailyRewardHolder", [centred((300, 300), (0, -520))], [
        node("Image_reward", [centred((200, 200)), image(WHITE),
                              {"$type": "Animator", "controller": {"$asset": CLAIM_ANIMATOR}}], [
            label("Text_Amount", 44, (240, 60), (0, -130), colour=GOLD)]),
        node("Button_claim_reward", [centred((380, 120), (0, -260)), image(GREEN, True),
                                     command("button_claim_reward", "bonus_dailycalendarloginbonus")],
             [label("Text", 48, (360, 110), text_id="button_claim_reward")]),
    ], active=False)
    window = node("Window", [centred((1000, 1700)), image(WINDOW, True)], [
        label("Text_title", 64, (800, 90), (0, 780), "button_login_calendar"),
        label("Text_CurrentWeek", 44, (600, 60), (0, 690)),
        node("NewWeekHolder", [centred((600, 80), (0, 610)), image(GOLD)], [
            label("Text", 40, (580, 70), text_id="text_newweek", colour=[0.1, 0.1, 0.1, 1])], active=False),
        node("gridLayoutCurrentWeek", [centred((960, 320), (0, 380))]),
        node("gridLayoutWeeks", [centred((960, 280), (0, 20))]),
        node("Image_Bear", [centred((800, 260), (0, -420)), image(ROW)], [
            node("Image_bear_face", [centred((180, 180), (-290, 0)), sprite_image("GeneralImages/UI_Calendar_Bear")]),
            label("Text_Bear", 40, (560, 220), (90, 0))], active=False),
        claim,
        week_block(),
        day_cell(),
        node("Button_close", [centred((110, 110), (440, 790)), image(RED, True),
                              command("button_close_panel_and_sender")], [label("Text", 56, (110, 110), value="X")]),
    ])
    return node("MenuCanvas_login_calendar", overlay_canvas(30) + [fields],
                [node("Background", [stretch(), image(SHADE, True)]), window])


def claim_animator():
    return {"$type": "AnimatorController",
            "parameters": [{"name": "claimactive", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle", "length": 0.5, "loop": True},
                                   {"name": "ClaimActive", "length": 0.6, "loop": True}],
                        "anyStateTransitions": [{"to": "ClaimActive", "duration": 0,
                                                 "conditions": [{"parameter": "claimactive"}]}]}]}


def files():
    def dump(obj):
        return json.dumps(obj, indent=2) + "\n"
    return {PANELS + "MenuCanvas_events.json": dump(events_panel()),
            PANELS + "MenuCanvas_firsttimeloginbonus.json": dump(login_bonus_panel()),
            PANELS + "MenuCanvas_login_calendar.json": dump(calendar_panel()),
            CLAIM_ANIMATOR + ".json": dump(claim_animator())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
