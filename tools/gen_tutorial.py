#!/usr/bin/env python3
"""Writes the tutorial's content: the two tutorial assets, the first run's tutorial level with its
trigger zones and arrows, the indicators a step can create, and the three tutorial panels.

- "XFiles/Tutorials/Tutorial_Menu.json": the menu tutorial list. Its order is the order of the done
  bits saved in the player's TutorialGeneralFlags, so an id keeps its place for good; a place once
  given to an id that nothing asks about went to one that game code asks about. At most 32 ids.
- "XFiles/Tutorials/Tutorial_FirstGameplay.json": the steps of the first run.
- "Prefabs/Level/Tutorial_Level.json": the road of tools/gen_run_content.py's tutorial template, with
  one trigger zone per step laid into its chunks.
- "Prefabs/General/Tutorial/Indicator_*.json": screen hints a step creates and a later zone clears.
- "Prefabs/Menu/Menu_Panels/MenuCanvas_tutorial.json", "MenuCanvas_tutorial_menu.json" (one
  explanation element per menu tutorial, in list order) and "MenuCanvas_skip_tutorial.json".

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_tutorial.py [--check]
"""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import run  # noqa: E402
import gen_run_content  # noqa: E402
import ui_nodes  # noqa: E402
from ui_nodes import WHITE, overlay_canvas, rect, sprite_image, stretch  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

WINDOW = [0.08, 0.1, 0.16, 0.9]
GREEN = [0.2, 0.7, 0.35, 1]
RED = [0.85, 0.3, 0.25, 1]

# ---- the menu tutorial list ----

# (id, the step that follows when its explanation closes, darkens the screen around the button)
MENU = [
    ("Tuto_NewMysteryBox", "Tuto_ExplainGacha", True),
    ("Tuto_NewItem", None, True),
    ("Tuto_NewPart", None, True),
    ("Tuto_SelectTheme", None, True),
    ("Tuto_ExplainGacha", None, False),
    ("Tuto_NewVehicle", "Tuto_ExplainVehicle", True),
    ("Tuto_ExplainVehicle", None, False),
    ("Tuto_NewCharacter", "Tuto_ExplainCharacter", True),
    ("Tuto_ExplainCharacter", None, False),
    ("Tuto_GoToVehicles", None, True),
    ("Tuto_GoToCharacters", None, True),
    ("Tuto_ClaimLoginCalendarReward", None, True),
    ("Tuto_ExplainItems", None, False),
    ("Tuto_ExplainFearFactor", None, False),
    ("Tuto_ExplainDailyChallenges", None, False),
    ("Tuto_ExplainWeeklyChallenges", None, False),
    ("Tuto_BonusRunVehicle", None, False),
    ("Tuto_ExplainSpecialVehicleBox", None, False),
    ("Tuto_ExplainDailyTasksCompletionBonus", None, False),
    ("Tuto_UnlockedDailyTasksCompletionBonus", None, False),
    ("Tuto_HomeExplain_01", None, False),
    ("Tuto_ExplainBossAppear", None, False),
    ("Tuto_NewMysteryBoxFreeKoins", None, True),
    ("Tuto_DestroyVehicle", None, False),
    ("Tuto_ExplainEndScore", None, False),
    ("Tuto_CompletedFirstTreasureTasks", None, False),
    ("Tuto_ExplainCrashTotem", None, False),
    ("Tuto_ExplainJetPack", None, False),
    ("Tuto_CloseDuringRealGameplay", None, False),
    ("Tuto_ExplainThemeTreasures", None, False),
]
# the explanation elements with a behaviour of their own
ELEMENT_TYPES = {"Tuto_GoToCharacters": "Tuto_GoToCharacters", "Tuto_GoToVehicles": "Tuto_GoToVehicles",
                 "Tuto_NewMysteryBox": "Tuto_NewMysteryBox"}
MENU_BLOCK_TIME = 1.0


def menu_asset():
    steps = []
    for tuto_id, follows, darken in MENU:
        step = {"tuto_id": tuto_id, "desc_ids": [tuto_id], "CompletedOnFirstPlay": False,
                "block_event_time": MENU_BLOCK_TIME, "darken_screen": darken}
        if follows:
            step["triggerEventOnDone"] = follows
        steps.append(step)
    return {"$type": "TutorialAsset", "tutorialType": "TUTORIAL_MENU", "myTutorialEvents": steps}


# ---- the first run ----

VEHICLE = "Vehicle_FanBox"


def gameplay_step(tuto_id, text, pace="NORMAL", waits=None, countdown=0.0, then=None, indicator="", raycast=True,
                  block=0.0):
    step = {"tuto_id": tuto_id, "desc_ids": [text], "timeScaleSetting": pace, "ShowTutorialCharacter": True,
            "completeOnDone": True, "gloTyp_highlight": VEHICLE, "CompletedOnFirstPlay": True,
            "noGraphicsRaycast": not raycast}
    if waits:
        step["blockingEventId"] = waits
    if countdown:
        step["endAutomaticallyTime"] = countdown
    if then:
        step["triggerEventOnDone"] = then
    if indicator:
        step["tutorial_indicator"] = indicator
    if block:
        step["block_event_time"] = block
    return step


def gameplay_asset():
    steps = [
        # the run stops for the welcome, which ends by itself (or with a tap)
        gameplay_step("tuto_txt_welcome", "tuto_txt_welcome", "PAUSED", countdown=2.5),
        # each swipe step waits for its swipe and for nothing else
        gameplay_step("tuto_finger_left", "tuto_finger_left", "SLOWEDDOWN", waits="tuto_finger_left", raycast=False),
        gameplay_step("tuto_finger_right", "tuto_finger_right", "SLOWEDDOWN", waits="tuto_finger_right", raycast=False),
        # a zone forgets the indicators made before it (and its own step's), so the jump's swipe hint
        # comes with the chained step and stays up until the next zone clears it
        gameplay_step("tuto_your_turn_to_jump", "tuto_your_turn_to_jump", "SLOWEDDOWNMORE", countdown=1.0,
                      then="tuto_finger_up"),
        gameplay_step("tuto_finger_up", "tuto_finger_up", "SLOWEDDOWNMORE", waits="tuto_finger_up",
                      indicator="Indicator_SwipeUp", raycast=False),
        gameplay_step("tuto_run_them_over", "tuto_run_them_over", countdown=2.0, raycast=False),
        gameplay_step("tuto_gameplay_end", "tuto_you_got_it_controls", countdown=2.0, raycast=False),
    ]
    # a damaging hit during the tutorial run; it may come again
    no_worries = gameplay_step("tuto_no_worries", "tuto_no_worries", countdown=1.5, raycast=False)
    no_worries["completeOnDone"] = False
    steps.append(no_worries)
    return {"$type": "TutorialAsset", "tutorialType": "TUTORIAL_FIRST_GAMEPLAY", "myTutorialEvents": steps}


# (chunk, local z of the zone, its step, steps it leaves without a hold, clears indicators, jump allowed)
ZONES = [
    ("Tutorial_01_Start", -60, "tuto_txt_welcome", [], False, False),
    ("Tutorial_02_Steer", -90, "tuto_finger_left", [], False, False),
    ("Tutorial_03_SteerBack", -95, "tuto_finger_right", [], False, False),
    ("Tutorial_04_Jump", -75, "tuto_your_turn_to_jump", [], False, True),
    ("Tutorial_05_Hunter", -60, "tuto_run_them_over", [], True, False),
    ("Tutorial_06_Mixed", -90, "tuto_gameplay_end", [], True, False),
]
ZONE_SIZE = [40, 8, 4]


def zone(chunk, z, step, ends, clears, jump, stage):
    name = "TutorialZone_%02d" % stage
    arrow = name + "/Arrow"
    comps = [
        {"$type": "BoxCollider", "isTrigger": True, "center": [0, 4, 0], "size": ZONE_SIZE},
        {"$type": "SendTutorialEvent_Gameplay", "tutorialEvent": step, "endTutorialEvents": ends,
         "clearIndicators": clears,
         "EnableIndicationArrowObjectScript": {"$ref": chunk + "/" + arrow, "component": "EnableIndicationArrowObject"}},
        {"$type": "SendTutorialAnalytics"},
    ]
    if jump:
        comps.append({"$type": "TutorialEnableJumpByInput"})
    return {"name": name, "layer": "Collec", "position": [0, 0, z], "components": comps, "children": [
        # a marker on the road ahead that lights up as the zone is entered
        {"name": "Arrow", "active": False, "position": [0, 0.2, 30], "scale": [6, 0.2, 6],
         "components": [{"$type": "EnableIndicationArrowObject"},
                        {"$type": "MeshFilter", "mesh": "Cube"},
                        {"$type": "MeshRenderer", "material": {"$asset": "Materials/Boosts/Boost_Gain_HP"}}]}]}


def tutorial_level():
    level = gen_run_content.tutorial_template()
    by_name = {c["name"]: c for c in level["children"]}
    for stage, (chunk, z, step, ends, clears, jump) in enumerate(ZONES, 1):
        by_name[chunk].setdefault("children", []).append(zone(chunk, z, step, ends, clears, jump, stage))
    return level


# ---- panels ----

def text(size, text_id=None, colour=WHITE):
    comps = [ui_nodes.text("", size, colour)]
    if text_id:
        comps.append(ui_nodes.loc(text_id))
    return comps


def ingame_panel():
    return {"name": "MenuCanvas_tutorial",
            "#": "the in-run tutorial panel: the background catches presses only when a step asks for it (so the "
                 "steps that teach swiping never swallow a swipe); the text sits low, clear of the road ahead",
            "components": overlay_canvas(30) + [
                {"$type": "MenuCanvas_tutorial", "panelType": "MenuCanvas_tutorial", "dialogPanel": True,
                 "Text_desc": {"$ref": "Panel_text/Text_desc", "component": "Text"},
                 "Image_finger_Indicator": {"$ref": "Image_finger_Indicator"},
                 "Image_presshere": {"$ref": "Image_presshere"},
                 "background": {"$ref": "background", "component": "MouseDownMethodCall"}}],
            "children": [
                {"name": "background", "components": [
                    stretch(), {"$type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False},
                    {"$type": "MouseDownMethodCall", "arg2": "tuto_complete_any_press"}]},
                {"name": "Panel_text", "components": [
                    rect((0.5, 0.22), (0.5, 0.22), (940, 260)),
                    {"$type": "Image", "color": WINDOW, "raycastTarget": False}],
                 "children": [{"name": "Text_desc", "components": [rect((0, 0), (1, 1), (-60, -40))] + text(64)}]},
                # the pointers sit beside the followed object; the finger points back at it
                {"name": "Image_finger_Indicator", "active": False, "rotation": [0, 0, 200], "components": [
                    rect((0, 0), (0, 0), (200, 200)), sprite_image("GeneralImages/Tuto_Finger")]},
                {"name": "Image_presshere", "active": False, "components": [
                    rect((0, 0), (0, 0), (220, 220)), sprite_image("GeneralImages/Tuto_PressHere")]},
            ]}


def explanation(tuto_id):
    kind = ELEMENT_TYPES.get(tuto_id, "Tuto_Explain")
    comps = [stretch(), {"$type": kind}]
    if kind == "Tuto_Explain":
        comps[1]["TextExplain"] = {"$ref": "TutorialUIElements_KEEPORDER/%s/Window/Text" % tuto_id, "component": "Text"}
    window = {"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (920, 360)),
                                               {"$type": "Image", "color": WINDOW, "raycastTarget": False}],
              "children": [{"name": "Text", "components": [rect((0, 0), (1, 1), (-70, -50))] +
                            text(60, None if kind == "Tuto_Explain" else tuto_id)}]}
    return {"name": tuto_id, "active": False, "components": comps, "children": [window]}


def menu_panel():
    return {"name": "MenuCanvas_tutorial_menu",
            "#": "the menu tutorial panel: a shade over the menu (a press on it closes the explanation), the "
                 "hole's ring over the button to press, and one explanation element per menu tutorial",
            "components": overlay_canvas(45) + [
                {"$type": "MenuCanvas_tutorial_menu", "panelType": "MenuCanvas_tutorial_menu", "dialogPanel": True,
                 "TutorialUIElements_KEEPORDER": {"$ref": "TutorialUIElements_KEEPORDER", "component": "RectTransform"},
                 "BackGroundTutorial": {"$ref": "BackGroundTutorial", "component": "Image"},
                 "Image_Seethrough": {"$ref": "Image_Seethrough"}}],
            "children": [
                {"name": "BackGroundTutorial", "components": [
                    stretch(), {"$type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True},
                    {"$type": "ImageColorLerp", "StartColor": [0, 0, 0, 0], "EndColor": [0, 0, 0, 0.7]},
                    {"$type": "MouseDownMethodCall", "target": {"$ref": "."}, "componentName": "MenuCanvas_tutorial_menu",
                     "methodName": "BackGroundCallToClosePanel"}]},
                {"name": "Image_Seethrough", "active": False, "components": [
                    rect((0.5, 0.5), (0.5, 0.5), (300, 300)), sprite_image("GeneralImages/Tuto_Seethrough")]},
                {"name": "TutorialUIElements_KEEPORDER", "components": [stretch()],
                 "children": [explanation(tuto_id) for tuto_id, _, _ in MENU]},
            ]}


def skip_panel():
    def button(name, text_id, colour, x, cmd, arg):
        return {"name": name, "components": [
            rect((x, 0), (x, 0), (340, 140), (0, 60), (0.5, 0)), {"$type": "Image", "color": colour},
            {"$type": "MouseDownMethodCall", "arg1": arg, "arg2": cmd}],
            "children": [{"name": "Text", "components": [stretch()] + text(52, text_id)}]}

    return {"name": "MenuCanvas_skip_tutorial", "components": overlay_canvas(50) + [
        {"$type": "MenuCanvas_skip_tutorial", "panelType": "MenuCanvas_skip_tutorial", "dialogPanel": True,
         "closeButton": {"$ref": "Window/Button_no", "component": "MouseDownMethodCall"}}],
        "children": [
            {"name": "Background", "components": [stretch(), {"$type": "Image", "color": [0, 0, 0, 0.6]}]},
            {"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (860, 560)),
                                              {"$type": "Image", "color": [0.12, 0.16, 0.26, 1]}],
             "children": [
                 {"name": "Text_question", "components": [rect((0, 1), (1, 1), (-80, 260), (0, -40), (0.5, 1))] +
                  text(56, "text_surewanttoskiptutorial")},
                 button("Button_yes", "text_yes", RED, 0.27, "button_skiptutorial", "CONFIRMSKIP"),
                 button("Button_no", "text_no", GREEN, 0.73, "button_close_panel_and_sender", "39"),
             ]},
        ]}


# ---- indicators ----

def indicator(name, rotation, x, y):
    return {"name": name, "components": overlay_canvas(29), "children": [
        {"name": "Arrow", "rotation": [0, 0, rotation], "components": [
            rect((0.5, 0.5), (0.5, 0.5), (260, 260), (x, y)),
            sprite_image("GeneralImages/Tuto_SwipeArrow", [1, 1, 1, 0.9])]}]}


INDICATORS = {"Indicator_SwipeUp": (90, 0, 250)}


def files():
    out = {
        "XFiles/Tutorials/Tutorial_Menu.json": menu_asset(),
        "XFiles/Tutorials/Tutorial_FirstGameplay.json": gameplay_asset(),
        "Prefabs/Level/Tutorial_Level.json": tutorial_level(),
        "Prefabs/Menu/Menu_Panels/MenuCanvas_tutorial.json": ingame_panel(),
        "Prefabs/Menu/Menu_Panels/MenuCanvas_tutorial_menu.json": menu_panel(),
        "Prefabs/Menu/Menu_Panels/MenuCanvas_skip_tutorial.json": skip_panel(),
    }
    for name, (rotation, x, y) in INDICATORS.items():
        out["Prefabs/General/Tutorial/%s.json" % name] = indicator(name, rotation, x, y)
    return {path: json.dumps(copy.deepcopy(data), indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
