#!/usr/bin/env python3
"""Writes the dialogs around the garage and the rider carousel, under content/Prefabs/Menu/Menu_Panels/:

- MenuCanvas_item_selection.json and MenuCanvas_ability_selection.json: the grid of every item
  (or ability) with the player's stock, the grid element template beside the grid (child 0 the
  icon, which a press sends as the chosen thing; child 1 the stock number), the info area shown
  once something is chosen (child 0 icon, child 1 name, child 2 description) with the "nothing
  chosen yet" text before it, the selection frame and the equip button (child 0 its label; the
  panel writes the argument it sends).
- MenuCanvas_ability_dialog.json: one equipped ability or item with its icon, name, description
  and the remove button (the panel sets which remove command it sends).
- MenuCanvas_ability_roll.json: the shell that hides the menu's buttons while it is open.
- MenuCanvas_character_upgrade.json: the small dialog that opens at its caller (its first child is
  the window whose pivot moves there).
- MenuCanvas_demolish.json: the offer to demolish the selected vehicle for a part, paid by an ad.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_garage.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import WHITE, command, image, loc, node, overlay_canvas, rect, sprite_image, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
FOLDER = "Prefabs/Menu/Menu_Panels/"

SHADE = [0, 0, 0, 0.6]
WINDOW = [0.12, 0.16, 0.26, 1]
CELL = [0.2, 0.26, 0.4, 1]
GREEN = [0.24, 0.74, 0.3, 1]
RED = [0.86, 0.3, 0.26, 1]
INK = [0.12, 0.12, 0.2, 1]


def centred(size, pos=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), size, pos)


def label(name, value, size, box, pos=(0, 0), text_id=None, colour=WHITE):
    comps = [centred(box, pos), text(value, size, colour)]
    if text_id:
        comps.append(loc(text_id))
    return node(name, comps)


def close_button(pos):
    # its argument becomes the panel's id when the panel is made
    return node("Button_close", [centred((110, 110), pos), image(RED, True),
                                 command("button_close_panel_and_sender")], [label("Text", "X", 56, (110, 110))])


def ad_availability(path):
    # the ad button fades and pauses its command while no ad is ready
    return {"$type": "ButtonAvailability",
            "mouseDownMethodCallScript": {"$ref": path, "component": "MouseDownMethodCall"},
            "noAvailableIconHolder": {"$ref": path, "component": "RectTransform"},
            "fadeImage": {"$ref": path, "component": "Image"}}


def dialog_canvas(order):
    # scaled by the screen's height, so that the whole window fits on any screen
    comps = overlay_canvas(order)
    comps[2]["matchWidthOrHeight"] = 1
    return comps


def dialog_root(name, order, window, extra_fields=None, closer=True):
    fields = {"$type": name, "panelType": name, "dialogPanel": True}
    if closer:
        fields["closeButton"] = {"$ref": "Window/Button_close", "component": "MouseDownMethodCall"}
    fields.update(extra_fields or {})
    return node(name, dialog_canvas(order) + [fields], [node("Background", [stretch(), image(SHADE, True)]), window])


def selection_panel(name, title, title_id, select_arg, nothing_text):
    w = "Window/"
    element = node("Image_item_template", [centred((150, 150)), image(CELL)], [
        node("Icon", [rect((0, 0), (1, 1), (-20, -20)), image(WHITE, True), {"$type": "ItemData"},
                      command("button_select_item", select_arg)]),
        node("Text_stock", [rect((1, 0), (1, 0), (80, 44), (-8, 8), (1, 0)), text("0", 32, WHITE, "LowerRight")]),
    ], active=False)
    # the equip button shows with the chosen item's view: before a choice it would be a blank box
    equip = node("Equip_button", [centred((420, 130), (0, -220)), image(WHITE, True), command("button_equip_item")],
                 [label("Text", "", 40, (400, 120), colour=INK)])
    info = node("Item_info_panel", [centred((900, 300), (0, -380))], [
        node("Icon", [centred((160, 160), (-340, 40)), image(WHITE)]),
        label("Text_name", "", 44, (600, 70), (110, 90)),
        label("Text_description", "", 30, (600, 160), (110, -30)),
        equip,
    ], active=False)
    window = node("Window", [centred((980, 1500)), image(WINDOW, True)], [
        label("Text_title", title, 64, (700, 100), (0, 660), title_id),
        node("grid_selection", [centred((900, 620), (0, 220)),
                                {"$type": "GridLayoutGroup", "cellSize": [150, 150], "spacing": [24, 24],
                                 "constraint": "FixedColumnCount", "constraintCount": 5,
                                 "childAlignment": "UpperCenter"}]),
        element,
        label("Item_info_panel_NO_INFO", nothing_text, 36, (900, 120), (0, -380)),
        info,
        node("Image_highlight", [centred((170, 170)), sprite_image("GeneralImages/UI_Frame_Selected")], active=False),
        close_button((430, 690)),
    ])
    refs = {f: {"$ref": w + f} for f in ["grid_selection", "Image_item_template", "Item_info_panel_NO_INFO",
                                         "Item_info_panel", "Image_highlight"]}
    refs["Equip_button"] = {"$ref": w + "Item_info_panel/Equip_button"}
    return dialog_root(name, 30, window, refs)


def ability_dialog():
    w = "Window/"
    window = node("Window", [centred((900, 900)), image(WINDOW, True)], [
        node("Image_ability_icon", [centred((220, 220), (0, 220)), image(WHITE)]),
        label("Text_ability_header", "", 52, (800, 80), (0, 60)),
        label("Text_ability_desc", "", 32, (800, 200), (0, -100)),
        node("Button_remove_ability", [centred((420, 130), (0, -330)), image(GREEN, True),
                                       command("button_remove_ability"),
                                       ad_availability("Window/Button_remove_ability")],
             [label("Text", "", 40, (400, 120), text_id="button_remove_ability", colour=INK)]),
        close_button((390, 390)),
    ])
    fields = {"grid_selection": {"$ref": "Window"},
              "Text_ability_desc": {"$ref": w + "Text_ability_desc", "component": "Text"},
              "Text_ability_header": {"$ref": w + "Text_ability_header", "component": "Text"},
              "Image_ability_icon": {"$ref": w + "Image_ability_icon", "component": "Image"},
              "Button_remove_ability": {"$ref": w + "Button_remove_ability", "component": "MouseDownMethodCall"}}
    return dialog_root("MenuCanvas_ability_dialog", 32, window, fields)


def ability_roll():
    window = node("Window", [centred((900, 900)), image(WINDOW, True)], [
        node("grid_selection", [centred((800, 600)), {"$type": "GridLayoutGroup", "cellSize": [150, 150],
                                                      "spacing": [24, 24]}]),
        close_button((390, 390)),
    ])
    return dialog_root("MenuCanvas_ability_roll", 32, window, {"grid_selection": {"$ref": "Window/grid_selection"}})


def character_upgrade():
    w = "Window/"
    window = node("Window", [centred((520, 300)), image(WINDOW, True)], [
        node("Slider_level_progress", [centred((440, 40), (0, 90)), image(CELL)]),
        node("button_upgrade", [centred((300, 100), (0, -60)), image(GREEN, True)],
             [label("Text", "UPGRADE", 34, (300, 90), colour=INK)]),
        label("text_price", "", 30, (200, 50), (0, 20)),
        close_button((230, 120)),
    ])
    fields = {f: {"$ref": w + f} for f in ["Slider_level_progress", "button_upgrade", "text_price"]}
    fields["addPanelCloser"] = True
    return dialog_root("MenuCanvas_character_upgrade", 32, window, fields)


def demolish():
    w = "Window/"
    window = node("Window", [centred((900, 900)), image(WINDOW, True)], [
        label("Text_title", "", 52, (800, 80), (0, 350), "button_demolishforparts"),
        node("Image_receivedpart", [centred((240, 240), (0, 140)), sprite_image("GeneralImages/VehiclePart_RARE")]),
        label("Text_partcategory", "", 44, (800, 140), (0, -70)),
        node("Button_Demolish_ad", [centred((480, 140), (0, -280)), image(GREEN, True),
                                    command("button_demolishforparts", "demolish"),
                                    ad_availability("Window/Button_Demolish_ad")], [
            node("Icon", [centred((70, 70), (-170, 0)), sprite_image("GeneralImages/UI_Currency_Ad")]),
            label("Text", "", 40, (340, 120), (40, 0), "button_demolishforparts", INK)]),
        close_button((390, 390)),
    ])
    fields = {"grid_selection": {"$ref": "Window"}, "Button_Demolish_ad": {"$ref": w + "Button_Demolish_ad"},
              "Image_receivedpart": {"$ref": w + "Image_receivedpart"},
              "Text_partcategory": {"$ref": w + "Text_partcategory", "component": "Text"}}
    return dialog_root("MenuCanvas_demolish", 32, window, fields)


def files():
    out = {
        "MenuCanvas_item_selection": selection_panel("MenuCanvas_item_selection", "", "text_items", "item",
                                                     "CHOOSE AN ITEM"),
        "MenuCanvas_ability_selection": selection_panel("MenuCanvas_ability_selection", "ABILITIES", None,
                                                        "ability", "CHOOSE AN ABILITY"),
        "MenuCanvas_ability_dialog": ability_dialog(),
        "MenuCanvas_ability_roll": ability_roll(),
        "MenuCanvas_character_upgrade": character_upgrade(),
        "MenuCanvas_demolish": demolish(),
    }
    return {FOLDER + name + ".json": json.dumps(data, indent=1) + "\n" for name, data in out.items()}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
