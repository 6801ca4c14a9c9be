#!/usr/bin/env python3
"""Writes the shop catalogue and the shop's two panels:

  content/XFiles/Shop/ShopAsset.json                              the catalogue
  content/Prefabs/Menu/Menu_Panels/MenuCanvas_shop.json                  the storefront and its row
  content/Prefabs/Menu/Menu_Panels/MenuCanvas_shop_vehicle_purchase.json the vehicle listing

Koin packs come first (their ids are the ones the catalogue owner treats as packs), each with its
acquisition lines: one line, two lines and three lines, so that every cell size of the storefront's
line grid is used. Then one box per vehicle category, common to legendary, whose first acquisition
is the category's vehicle kind. The store product of an entry is its id's number as decimal text
("83" for IAP_Item_1); the store stand-in's own listing prices them all, and
docs/sdk-standins.sample.json all but the legendary box.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_shop.py [--check]
"""

import json
import os
import sys

from content_files import run
from gen_garage import ad_availability
from ui_nodes import WHITE, command, image, loc, node, overlay_canvas, rect, sprite_image, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
FOLDER = "Prefabs/Menu/Menu_Panels/"

ROW = [0.12, 0.16, 0.26, 0.92]
LINE = [0.2, 0.26, 0.4, 1]
GREEN = [0.24, 0.74, 0.3, 1]
RED = [0.86, 0.3, 0.26, 1]
CLEAR = [1, 1, 1, 0]

# (entry id, koins given, acquisitions as (kind, amount, name text id))
KOIN_PACKS = [
    ("IAP_Item_1", 5000, [("Koin", 5000, "IAP_Item_1")]),
    ("IAP_Item_2", 15000, [("Koin", 15000, "IAP_Item_2"), ("VehiclePart_RARE", 5, "text_getextrapart")]),
    ("IAP_Item_3", 40000, [("Koin", 40000, "IAP_Item_3"), ("VehiclePart_EPIC", 5, "text_getextrapart"),
                           ("VehiclePart_LEGENDARY", 2, "text_getextrapart")]),
]

# (entry id, the category's vehicle kind)
CATEGORY_BOXES = [
    ("IAP_Item_4", "Vehicle_COMMON"),
    ("IAP_Item_5", "Vehicle_RARE"),
    ("IAP_Item_6", "Vehicle_EPIC"),
    ("IAP_Item_7", "Vehicle_LEGENDARY"),
]

def acquisition(kind, amount, name="loc_none"):
    return {"GainAmount": amount, "GlobalType": kind, "Name": name}


def shop_asset():
    items = []
    for item_id, koins, lines in KOIN_PACKS:
        items.append({"itemID": item_id, "gainAmount": koins,
                      "ShopItemAcquisitions": [acquisition(*line) for line in lines]})
    for item_id, kind in CATEGORY_BOXES:
        items.append({"itemID": item_id, "ShopItemAcquisitions": [acquisition(kind, 1)]})
    return {"$type": "ShopAsset", "shopItems": items}


def centred(size, pos=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), size, pos)


def label(name, value, size, box, pos=(0, 0), text_id=None, active=True):
    comps = [centred(box, pos), text(value, size)]
    if text_id:
        comps.append(loc(text_id))
    return node(name, comps, active=active)


def scroll_view(pos, size, horizontal, content):
    # the content sits in a masked viewport; the panels scroll the view two levels above it
    return node("Scroll_View", [centred(size, pos), image([0, 0, 0, 0.25], True),
                                {"$type": "ScrollRect",
                                 "content": {"$ref": "Scroll_View/Viewport/grid_selection", "component": "RectTransform"},
                                 "viewport": {"$ref": "Scroll_View/Viewport", "component": "RectTransform"},
                                 "horizontal": horizontal, "vertical": not horizontal}],
                [node("Viewport", [stretch(), {"$type": "RectMask2D"}], [content])])


def fitted(name, size, anchor_min, anchor_max):
    # a text that keeps to its share of the cell, whichever size the line grid gives the cell
    return node(name, [rect(anchor_min, anchor_max, (-8, 0)),
                       {**text("", size), "resizeTextForBestFit": True, "resizeTextMinSize": 12,
                        "resizeTextMaxSize": size}])


def acquisition_line():
    # child 0 image, child 1 icon, child 2 amount, child 3 name; laid out in shares of the cell
    return node("AcquisitionItem", [centred((220, 220)), image(LINE)], [
        node("Image", [stretch(), image(WHITE)]),
        node("Icon", [rect((0.28, 0.5), (0.72, 0.94)), image(WHITE)]),
        fitted("Amount", 34, (0, 0.3), (1, 0.5)),
        fitted("Name", 24, (0, 0.02), (1, 0.3)),  # room for a name in two lines
    ], active=False)


def shop_row():
    r = "IAP_Item_Holder/"
    holder = {"$type": "IAP_Item_Holder",
              "Image_item": {"$ref": r + "Image_item", "component": "Image"},
              "Button_purchase": {"$ref": r + "Button_purchase", "component": "MouseDownMethodCall"},
              "Button_purchase_ad": {"$ref": r + "Button_purchase_ad", "component": "MouseDownMethodCall"},
              "Text_gainamount": {"$ref": r + "Text_gainamount", "component": "Text"},
              "Text_price": {"$ref": r + "Text_price", "component": "Text"},
              "AcquisitionItem": {"$ref": r + "AcquisitionItem"},
              "GridLayout": {"$ref": r + "GridLayout"}}
    return node("IAP_Item_Holder", [rect((0.5, 1), (0.5, 1), (960, 300), (0, 0), (0.5, 1)), image(ROW), holder], [
        node("Image_item", [centred((220, 220), (-300, 10)), image(WHITE)]),
        node("GridLayout", [centred((700, 220), (-100, 10)),
                            {"$type": "GridLayoutGroup", "cellSize": [180, 180], "spacing": [12, 0],
                             "childAlignment": "MiddleLeft"}]),
        label("Text_gainamount", "", 40, (420, 60), (40, 60)),
        label("Text_price", "", 40, (240, 56), (330, 60)),
        # a purchase makes no payment: the button carries the product id, and a category box's
        # opens the listing of its vehicles
        node("Button_purchase", [centred((240, 100), (330, -60)), image(GREEN, True),
                                 {"$type": "MouseDownMethodCall"}], [label("Label", "", 36, (230, 90), text_id="text_buy")]),
        node("Button_purchase_ad", [centred((240, 100), (330, -60)), image(GREEN, True),
                                    command("button_purchase_item_by_ad"), ad_availability(r + "Button_purchase_ad")],
             active=False),
        acquisition_line(),
    ], active=False)


def shop_panel():
    content = node("grid_selection", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                      {"$type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": "UpperCenter",
                                       "childControlHeight": False, "childForceExpandHeight": False},
                                      {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    fields = {"$type": "MenuCanvas_shop", "panelType": "MenuCanvas_shop",
              "grid_selection": {"$ref": "Scroll_View/Viewport/grid_selection"},
              "IAP_Item_Holder": {"$ref": "IAP_Item_Holder"}}
    return node("MenuCanvas_shop", overlay_canvas(6) + [fields],
                [scroll_view((0, -60), (1000, 1400), False, content), shop_row()])


def vehicle_cell():
    # child 0 the selection mark, child 1 the icon that selects, child 2 the name
    return node("Image_item_template", [centred((200, 240))], [
        node("Highlight", [stretch(), {**sprite_image("GeneralImages/UI_Shop_Highlight"), "enabled": False}]),
        node("Icon", [centred((160, 160), (0, 30)), image(WHITE, True), command("button_select_item")]),
        node("Name", [centred((200, 50), (0, -90)),
                      {**text("", 30), "resizeTextForBestFit": True, "resizeTextMinSize": 12,
                       "resizeTextMaxSize": 38}]),
    ], active=False)


def stat_panel(name, pos):
    return node(name, [centred((460, 48), pos), {"$type": "GridLayoutGroup", "cellSize": [40, 40], "spacing": [6, 0]}])


def purchase_panel():
    i = "InfoArea/"
    content = node("grid_selection", [rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
                                      {"$type": "HorizontalLayoutGroup", "spacing": 16,
                                       "childControlWidth": False, "childForceExpandWidth": False},
                                      {"$type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])
    # below the stage's preview, and the purchase button clear of the menu bar
    info = node("InfoArea", [centred((900, 340), (0, -420)), image(ROW), {"$type": "NotificationIndicator"}], [
        label("Text_name", "", 48, (800, 70), (0, 125)),
        label("Text_category", "", 34, (400, 50), (-200, 70)),
        node("Image_level", [centred((90, 90), (330, 60)), image(WHITE)]),
        node("Slots", [centred((300, 50), (200, 0))], [label("Text_slots", "", 34, (120, 50), (90, 0))]),
        stat_panel("Stat_Bar_Panel_health", (0, -50)),
        stat_panel("Stat_Bar_Panel_speed", (0, -115)),
    ], active=False)
    fields = {"$type": "MenuCanvas_shop_vehicle_purchase", "panelType": "MenuCanvas_shop_vehicle_purchase",
              "closeButton": {"$ref": "Button_close", "component": "MouseDownMethodCall"},
              "grid_selection": {"$ref": "Scroll_View/Viewport/grid_selection"},
              "Image_item_template": {"$ref": "Image_item_template"},
              "Image_highlight": {"$ref": "Image_highlight", "component": "Image"},
              "PurchaseButton": {"$ref": "PurchaseButton"}, "InfoArea": {"$ref": "InfoArea"},
              "Image_level": {"$ref": i + "Image_level", "component": "Image"},
              "Stat_Bar_Panel_health": {"$ref": i + "Stat_Bar_Panel_health", "component": "RectTransform"},
              "Stat_Bar_Panel_speed": {"$ref": i + "Stat_Bar_Panel_speed", "component": "RectTransform"},
              "Stat_Bar_Prefab": {"$ref": "Stat_Bar_Cell"},
              "Text_name": {"$ref": i + "Text_name", "component": "Text"},
              "Text_category": {"$ref": i + "Text_category", "component": "Text"},
              "Text_slots": {"$ref": i + "Slots/Text_slots", "component": "Text"},
              "Text_FullyUpgradedHolder": {"$ref": "Text_FullyUpgradedHolder"}}
    return node("MenuCanvas_shop_vehicle_purchase", overlay_canvas(7) + [fields], [
        scroll_view((0, 640), (1000, 280), True, content),
        info,
        # a press buys nothing: the game has no purchase flow
        node("PurchaseButton", [centred((360, 110), (0, -665)), image(GREEN, True)],
             [label("Label", "", 40, (340, 100))], active=False),
        node("Text_FullyUpgradedHolder", [centred((900, 200), (0, 200))], [
            node("Image", [stretch(), image(ROW)]),
            label("Text", "", 40, (860, 120)),
            label("Text_sub", "", 30, (860, 60), (0, -70)),
        ], active=False),
        node("Button_close", [centred((110, 110), (440, 420)), image(RED, True),
                              command("button_close_panel_and_sender")], [label("Text", "X", 56, (110, 110))]),
        node("Image_highlight", [centred((10, 10)), sprite_image("GeneralImages/UI_Shop_Highlight")], active=False),
        node("Stat_Bar_Cell", [centred((40, 40)), image(WHITE)], active=False),
        vehicle_cell(),
    ])


def files():
    out = {"XFiles/Shop/ShopAsset.json": shop_asset(),
           FOLDER + "MenuCanvas_shop.json": shop_panel(),
           FOLDER + "MenuCanvas_shop_vehicle_purchase.json": purchase_panel()}
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
