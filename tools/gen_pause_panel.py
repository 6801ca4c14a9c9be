#!/usr/bin/env python3
"""Writes the in-run pause panel, "Prefabs/Menu/Menu_Panels/MenuCanvas_pause".

A portrait overlay dialog (1080 x 1920 reference, scaled with the screen) over the HUD: a shade that
takes the presses meant for the run, and a window with the title, the resume button (it closes the
pause, which gives the time back) and the button that leaves the run for the menu.

With --check nothing is written: the exit code is 1 when the committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_pause_panel.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import command, image, loc, overlay_canvas, rect, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PATH = "Prefabs/Menu/Menu_Panels/MenuCanvas_pause.json"

SHADE = [0, 0, 0, 0.6]
WINDOW = [0.12, 0.16, 0.26, 1]
GREEN = [0.2, 0.7, 0.35, 1]
BLUE = [0.22, 0.46, 0.86, 1]


def label(text_id, size):
    return {"name": "Text", "components": [stretch(), text("", size), loc(text_id)]}


def button(name, text_id, colour, y, cmd, arg=""):
    return {"name": name, "components": [
        rect((0.5, 0), (0.5, 0), (640, 170), (0, y), (0.5, 0)), image(colour, True), command(cmd, arg)],
        "children": [label(text_id, 64)]}


def template():
    return {"name": "MenuCanvas_pause", "components": overlay_canvas(40) + [
        {"$type": "MenuCanvas_pause", "panelType": "MenuCanvas_pause", "dialogPanel": True,
         "closeButton": {"$ref": "Window/Button_resume", "component": "MouseDownMethodCall"}},
    ], "children": [
        {"name": "Background", "components": [stretch(), image(SHADE, True)]},
        {"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (860, 760)), image(WINDOW, True)],
         "children": [
             {"name": "Text_title", "components": [
                 rect((0, 1), (1, 1), (-80, 200), (0, -40), (0.5, 1)), text("", 88), loc("button_pause")]},
             button("Button_resume", "button_continue_run_after_pause", GREEN, 270,
                    "button_continue_run_after_pause"),
             button("Button_menu", "button_menu", BLUE, 60, "button_menu", "skip_end"),
         ]},
    ]}


def files():
    return {PATH: json.dumps(template(), indent=2) + "\n"}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
