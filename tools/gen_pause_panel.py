#!/usr/bin/env python3
"""Writes the in-run pause panel, "Prefabs/Menu/Menu_Panels/MenuCanvas_pause".

A portrait overlay dialog (1080 x 1920 reference, scaled with the screen) over the HUD: a shade that
takes the presses meant for the run, and a window with the title, the resume button (it closes the
pause, which gives the time back) and the button that leaves the run for the menu. Above the
buttons: the theme's mission list (rows "Prefabs/Menu/Slider_completion"), the note shown while the
next missions wait (child 1 its text, shown once every treasure is found), the day's letters
(a SliderDataFillerEvents: the word, the letter grid and its hidden cell template, whose child 0
shows a collected letter) and the weekly hunt's holder (child 0 the hunt's icon, child 2 the done
mark) below the buttons, and, for a mine run, the mine's view instead of all of these. The buttons
sit at the window's middle, where a short landscape screen still reaches them.

With --check nothing is written: the exit code is 1 when the committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_pause_panel.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import command, image, loc, node, overlay_canvas, rect, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PATH = "Prefabs/Menu/Menu_Panels/MenuCanvas_pause.json"

SHADE = [0, 0, 0, 0.6]
WINDOW = [0.12, 0.16, 0.26, 1]
GREEN = [0.2, 0.7, 0.35, 1]
ROW = [0.2, 0.24, 0.36, 1]
GOLD = [1, 0.8, 0.2, 1]
WHITE = [1, 1, 1, 1]
BLUE = [0.22, 0.46, 0.86, 1]


def label(text_id, size):
    return {"name": "Text", "components": [stretch(), text("", size), loc(text_id)]}


def button(name, text_id, colour, y, cmd, arg=""):
    return {"name": name, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (640, 170), (0, y)), image(colour, True), command(cmd, arg)],
        "children": [label(text_id, 64)]}


def content():
    letters = "Window/Letters_Event_UI/"
    return [
        node("Text_TasksToComplete", [rect((0, 1), (1, 1), (-80, 80), (0, -250), (0.5, 1)), text("", 40)]),
        node("grid_selection", [rect((0.5, 1), (0.5, 1), (860, 400), (0, -340), (0.5, 1)),
                                {"$type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter",
                                 "childControlHeight": True, "childForceExpandHeight": False}]),
        node("Image_TreasureNotAvailable", [rect((0.5, 1), (0.5, 1), (860, 300), (0, -340), (0.5, 1)), image(ROW)], [
            node("Image_treasure", [rect((0, 0.5), (0, 0.5), (200, 200), (130, 0)), image(GOLD)]),
            node("Text", [rect((0, 0), (1, 1), (-280, -20), (120, 0)), text("", 40), loc("text_alltreasurescollected")],
                 active=False),
        ], active=False),
        node("Letters_Event_UI", [rect((0.5, 0), (0.5, 0), (860, 200), (0, 200), (0.5, 0)), image(ROW),
                                  {"$type": "SliderDataFillerEvents",
                                   "Text_vehicle_name": {"$ref": letters + "Text_word", "component": "Text"},
                                   "Text_letters": {"$ref": letters + "Text_letter", "component": "Text"},
                                   "Image_frame": {"$ref": letters + "Image_frame", "component": "Image"}}], [
            node("Text_word", [rect((0, 1), (1, 1), (-40, 70), (0, -10), (0.5, 1)), text("", 40)]),
            node("Image_frame", [rect((0, 0), (1, 0), (-40, 100), (0, 20), (0.5, 0)), image([0, 0, 0, 0.25]),
                                 {"$type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter",
                                  "childForceExpandWidth": False, "childForceExpandHeight": False}]),
            node("Text_letter", [rect((0.5, 0.5), (0.5, 0.5), (64, 90)), text("", 60, [1, 1, 1, 0.35])], [
                node("Text_collected", [stretch(), text("", 60, GOLD)])], active=False),
        ]),
        node("WeeklyHunt_Holder", [rect((0.5, 0), (0.5, 0), (860, 150), (0, 30), (0.5, 0)), image(ROW)], [
            node("Image_icon", [rect((0, 0.5), (0, 0.5), (120, 120), (80, 0)), image(WHITE)]),
            node("Text", [rect((0, 0), (1, 1), (-200, 0), (80, 0)), text("", 40), loc("button_show_MenuCanvas_weekly_missions")]),
            node("Image_done", [rect((1, 0.5), (1, 0.5), (100, 100), (-70, 0)), image(GREEN)], active=False),
        ], active=False),
        node("ConfirmLeave_Holder", [rect((0.5, 0.5), (0.5, 0.5), (860, 40), (0, -360))]),
        node("Mine_UI_Holder", [rect((0.5, 1), (0.5, 1), (860, 400), (0, -340), (0.5, 1)), image(ROW)], [
            node("Text", [stretch(), text("", 56), loc("button_pause")])], active=False),
    ]


def template():
    return {"name": "MenuCanvas_pause", "components": overlay_canvas(40) + [
        {"$type": "MenuCanvas_pause", "panelType": "MenuCanvas_pause", "dialogPanel": True,
         "closeButton": {"$ref": "Window/Button_resume", "component": "MouseDownMethodCall"},
         "grid_selection": {"$ref": "Window/grid_selection"},
         "Text_TasksToComplete": {"$ref": "Window/Text_TasksToComplete", "component": "Text"},
         "Letters_Event_UI": {"$ref": "Window/Letters_Event_UI"},
         "Image_TreasureNotAvailable": {"$ref": "Window/Image_TreasureNotAvailable"},
         "WeeklyHunt_Holder": {"$ref": "Window/WeeklyHunt_Holder"},
         "ConfirmLeave_Holder": {"$ref": "Window/ConfirmLeave_Holder"},
         "Mine_UI_Holder": {"$ref": "Window/Mine_UI_Holder"}},
    ], "children": [
        {"name": "Background", "components": [stretch(), image(SHADE, True)]},
        {"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (920, 1640)), image(WINDOW, True)],
         "children": [
             {"name": "Text_title", "components": [
                 rect((0, 1), (1, 1), (-80, 200), (0, -40), (0.5, 1)), text("", 88), loc("button_pause")]},
         ] + content() + [
             button("Button_resume", "button_continue_run_after_pause", GREEN, -20,
                    "button_continue_run_after_pause"),
             button("Button_menu", "button_menu", BLUE, -210, "button_menu", "skip_end"),
         ]},
    ]}


def files():
    return {PATH: json.dumps(template(), indent=2) + "\n"}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
