#!/usr/bin/env python3
"""Writes the daily side's panels and their parts:

- "Prefabs/Menu/Menu_Panels/MenuCanvas_events": the day's events view, a main view drawn under the
  hub's canvas on its own background: the header, the theme of the day (hidden until a list names
  it), the countdown to midnight, the waiting view and the scroll list (ScrollRect_records >
  Viewport > grid_selection) between the hub's resource bar and main buttons, with its hidden row
  template. A row (UI_Event_Holder) holds four views, one per kind of task: the vehicle's bonus
  runs, the day's letters, the theme or boost task and the treasures. Each view is a
  SliderDataFillerEvents whose child 0 is its progress bar (a slider with a SliderDataFiller and the
  fill image as child 0), with the target picture (children: the first treasure icons, or the lock
  mark), the reward text, the claim button (a button_claim_reward with the view's argument), the
  claimed shine and the reward header. The letters view lays the word out as copies of its hidden
  letter cell (Text_vehicle_name, whose child is the collected letter) in its frame; only the
  vehicle view offers the way to the vehicle.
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
CLEAR = [1, 1, 1, 0]
BACKDROP = [0.08, 0.1, 0.18, 1]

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


def progress_bar(at, active=True):
    fill = node("Image_fill", [stretch(), dict(image(GREEN), type="Filled", fillMethod="Horizontal", fillAmount=0)])
    return node("Slider_playerEvent_Completion", [
        centred((500, 52), (-60, -20)), image(DIM), {"$type": "Slider", "minValue": 0, "maxValue": 1, "value": 0},
        {"$type": "SliderDataFiller", "Text_completion": ref(at + "Text_completion", "Text"),
         "Text_name": ref(at + "Text_name", "Text")}], [
        fill,
        label("Text_completion", 28, (490, 50)),
        label("Text_name", 24, (500, 36), (0, 46)),
    ], active=active)


# A row is 1000 x 240: the task's picture on the left, its texts and progress in the middle, the
# reward and the buttons on the right. A view holds only the parts its kind shows; a picture the
# panel sets from the task starts without one only where the panel always sets it.
TARGET_AT = (-405, 0)
REWARD_X = 365


def view(name, arg, icons):
    letters = name == "Letters_Event_UI"
    vehicle = name == "Vehicle_Event_UI"
    treasures = name == "CollectAllTreasures_UI"
    # the treasure icons of the day sit along the picture's foot; the vehicle's lock on its corner
    target_children = [node("Image_treasure_%d" % i, [centred((44, 44), (-60 + 30 * i, -62)), image(WHITE)],
                            active=False) for i in range(icons)]
    if vehicle:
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
              "Text_vehicle_name": ref(p + "Text_vehicle_name", "Text"),
              "Button_claim_reward": ref(p + "Button_claim_reward", "Button"),
              "Image_bg_2": ref(p + "Image_bg_2", "Image"),
              "Image_shine": ref(p + "Image_shine"),
              "Text_Reward_Header": ref(p + "Text_Reward_Header", "Text")}
    claim = command("button_claim_reward", arg) if arg else command("button_claim_reward")
    if letters:
        # the word's letters, laid out one by one as copies of the letter cell
        frame = node("Image_frame", [centred((440, 80), (-50, 40)), image(CLEAR),
                                     {"$type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter",
                                      "childForceExpandWidth": False, "childForceExpandHeight": False}])
    elif vehicle:
        # the vehicle's rarity frame round its picture
        frame = node("Image_frame", [centred((176, 176), TARGET_AT), dict(image(WHITE), type="Sliced")])
    else:
        frame = node("Image_frame", [centred((176, 176), TARGET_AT), image(CLEAR)], active=False)
    if letters:
        target = sprite_image("GeneralImages/Mission_COLLECTLETTERS")
    elif treasures:
        target = sprite_image("GeneralImages/Mission_COLLECTALLTREASURES")
    else:
        target = image(WHITE)
    if letters:
        # the letter cell: the letter dim, its copy in gold over it once collected
        title = node("Text_vehicle_name", [centred((56, 72)), text("", 52, [1, 1, 1, 0.35])], [
            node("Text_collected", [stretch(), text("", 52, GOLD)])], active=False)
        description = label("Text_description", 24, (460, 64), (-50, -60))
    else:
        title = label("Text_vehicle_name", 30, (500, 44), (-60, 82))
        description = label("Text_description", 24, (500, 36), (-60, -84))
    slider = progress_bar(p + "Slider_playerEvent_Completion/", active=not letters)
    return node(name, [stretch(), image(ROW), fields], [
        slider,
        node("Image_shine", [stretch(), sprite_image("GeneralImages/UI_Event_Shine", [1, 1, 1, 0.5])], active=False),
        # the vehicle the letters give parts for, under the reward (the claim button covers it)
        node("Image_bg_2", [centred((120, 120), (REWARD_X, -50)), image(WHITE)], active=letters),
        frame,
        node("Image_target", [centred((150, 150), TARGET_AT), target], target_children),
        title,
        description,
        label("Text_Reward_Header", 24, (250, 34), (REWARD_X, 88), "text_reward"),
        label("Text_reward", 36, (250, 50), (REWARD_X, 45), colour=GOLD),
        node("Button_get_vehicle", [centred((230, 80), (REWARD_X, -65)), image(GOLD, True), {"$type": "Button"},
                                    command("button_get_vehicle_from_events")], [
            label("Text", 26, (220, 70), text_id="button_get_vehicle_from_events", colour=[0.1, 0.1, 0.1, 1])],
             active=vehicle),
        node("Button_claim_reward", [centred((230, 80), (REWARD_X, -65)), image(GREEN, True), {"$type": "Button"},
                                     claim],
             [label("Text", 30, (220, 70), text_id="button_claim_reward")], active=False),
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
    # the list fills the screen between the hub's resource bar (top) and main buttons (bottom)
    scroll = node("ScrollRect_records", [
        rect((0.5, 0.5), (0.5, 0.5), (1000, 1320), (0, -80)),
        {"$type": "ScrollRect", "content": ref(w + "ScrollRect_records/Viewport/grid_selection", "RectTransform"),
         "horizontal": False, "vertical": True, "viewport": ref(w + "ScrollRect_records/Viewport", "RectTransform")}], [
        node("Viewport", [stretch(), image(CLEAR, True), {"$type": "RectMask2D"}], [grid])])
    # the theme of the day shows once a list names it
    window = node("Window", [stretch()], [
        label("Text_Events", 56, (1000, 80), (0, 760)),
        node("Image_theme", [centred((100, 100), (-440, 650)), image(WHITE)], active=False),
        label("Text_Theme", 40, (420, 60), (-160, 650), active=False),
        label("Text_Time", 48, (300, 60), (340, 650)),
        scroll,
        event_row(),
        node("Image_updating", [centred((700, 200), (0, 0)), image(ROW)], [
            label("Text", 44, (680, 180), text_id="text_updatingpleasewait")], active=False),
    ])
    # a main view: under the hub's canvas, whose bars stay on top and take their presses
    return node("MenuCanvas_events", overlay_canvas(8) + [root_fields],
                [node("Background", [stretch(), image(BACKDROP, True)]), window])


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
