#!/usr/bin/env python3
"""Writes the age gate and consent canvas, "Prefabs/Menu/StandaloneCanvas_AcceptPolicies".

A portrait overlay canvas (1080 x 1920 reference, scaled with the screen) over everything else, with
two pages:

- AgeGate_Panel: the title, the chosen age in big figures (ageText), the age slider (whole years,
  0 to 99, starting at 0) with its handle and the 7- and 12-year markers, the minimum-age notice
  and the continue button (AcceptButton_Age);
- GDPR_Panel: the title, three rows each with a check box (analytics off, advertisement on, terms
  on, as the canvas's flags start) and its text (the terms row holds the consent sentence with its
  two links), and the accept button (AcceptButton_Policies).

Beside it the grey-scale material of the buttons that may not be used yet, "Materials/Menu/UI_GrayScale".

The canvas brings the touch handler that turns fingers and the mouse into presses, since the start-up
scene has none. The canvas component binds the slider, the boxes and the buttons itself. Texts sit at 52 reference
pixels or more, so that they read at 540 x 960.

With --check nothing is written: the exit code is 1 when the committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_accept_policies.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import image, loc, node, rect, stretch

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PATH = "Prefabs/Menu/StandaloneCanvas_AcceptPolicies.json"
# the look of a button that may not be used yet (the canvas also tints it grey)
GRAY_SCALE = "Materials/Menu/UI_GrayScale"

WHITE = [1, 1, 1, 1]
BACKDROP = [0.09, 0.14, 0.3, 1]
CARD = [0.14, 0.22, 0.44, 1]
TRACK = [0.06, 0.09, 0.2, 1]
FILL = [0.35, 0.68, 1, 1]
BUTTON = [0.2, 0.72, 0.34, 1]
BOX = [0.95, 0.95, 0.98, 1]
TICK = [0.12, 0.55, 0.22, 1]
MARK = [1, 0.78, 0.12, 1]

MIN_AGE = 7
SLIDER = "AgeGate_Panel/AgeSlider/"
MAX_AGE = 99


def text(value, size, align="MiddleCenter", rich=False, raycast=False):
    return {"$type": "Text", "text": value, "fontSize": size, "color": WHITE, "alignment": align,
            "richText": rich, "raycastTarget": raycast}


def label(text_id, size):
    return node("Text", [stretch(), text("", size), loc(text_id)])


def button(name, text_id, y):
    # a wide pill near the bottom of its page
    return node(name, [rect((0.5, 0), (0.5, 0), (720, 190), (0, y)), image(BUTTON, True),
                       {"$type": "Button"}],
                [label(text_id, 72)])


def indicator(objects):
    return {"$type": "NotificationIndicator", "myNotificationType": 1,
            "objects": [{"$ref": o, "component": "RectTransform"} for o in objects]}


def age_page():
    marker = lambda name, age, active: node(  # noqa: E731
        name, [rect((age / MAX_AGE, 1), (age / MAX_AGE, 1), (16, 60), (0, 40), (0.5, 0)), image(MARK)],
        [node("Text", [rect((0.5, 1), (0.5, 1), (160, 90), (0, 0), (0.5, 0)), text(str(age), 56)])],
        active)
    slider = node("AgeSlider", [
        rect((0.5, 0.5), (0.5, 0.5), (860, 90), (0, -60)),
        image(TRACK, True),
        {"$type": "Slider", "minValue": 0, "maxValue": MAX_AGE, "wholeNumbers": True, "value": 0,
         "fillRect": {"$ref": SLIDER + "Fill", "component": "RectTransform"},
         "handleRect": {"$ref": SLIDER + "Handle", "component": "RectTransform"}},
    ], [
        node("Fill", [rect((0, 0), (0, 1)), image(FILL)]),
        marker("Image_agepointer_7years", MIN_AGE, True),
        marker("Image_agepointer_12years", 12, False),
        node("Handle", [rect((0, 0.5), (0, 0.5), (130, 130)),
                        dict(image(WHITE, True), sprite={"$asset": "GeneralImages/UI_SliderKnob"}),
                        indicator([SLIDER + "Handle"])]),
    ])
    return node("AgeGate_Panel", [stretch()], [
        node("Text_title", [rect((0, 1), (1, 1), (-120, 200), (0, -260), (0.5, 1)), text("", 96), loc("text_age")]),
        node("Text_age", [rect((0.5, 0.5), (0.5, 0.5), (600, 260), (0, 260)), text("0", 200),
                          indicator(["AgeGate_Panel/Text_age"])]),
        slider,
        node("Text_MustBe16YearsOld", [rect((0, 0.5), (1, 0.5), (-120, 140), (0, -260)), text("", 60),
                                       loc("text_atleastthisold")]),
        node("Text_keys", [rect((0, 0), (1, 0), (-120, 110), (0, 120), (0.5, 0)),
                           text("\u2190 \u2192 choose, Enter continues", 52)]),
        button("AcceptButton_Age", "button_continue", 440),
    ])


def consent_row(name, y, box_name, on, content):
    box = node(box_name, [rect((0, 0.5), (0, 0.5), (130, 130), (40, 0), (0, 0.5)), image(BOX, True),
                          {"$type": "Toggle", "isOn": on,
                           "graphic": {"$ref": "GDPR_Panel/%s/%s/Checkmark" % (name, box_name), "component": "Image"}}],
               [node("Checkmark", [rect((0.5, 0.5), (0.5, 0.5), (84, 84)), image(TICK)])])
    return node(name, [rect((0, 1), (1, 1), (-80, 300), (0, y), (0.5, 1)), image(CARD),
                       indicator(["GDPR_Panel/" + name])], [box, content])


def row_text(name, components):
    return node(name, [rect((0, 0), (1, 1), (-240, -20), (90, 0))] + components)


def consent_page():
    return node("GDPR_Panel", [stretch()], [
        node("Text_title", [rect((0, 1), (1, 1), (-120, 260), (0, -140), (0.5, 1)), text("", 76),
                            loc("text_thismobileapplicationusescookies")]),
        consent_row("Analyze_Holder", -420, "Toggle_analyze", False,
                    row_text("Text", [text("", 58, "MiddleLeft"), loc("text_analyzeandundestand")])),
        consent_row("Advertisement_Holder", -730, "Toggle_advertisement", True,
                    row_text("Text", [text("", 58, "MiddleLeft"), loc("text_consenttrackingtechnologies")])),
        consent_row("TermsAndPolicyHolder", -1040, "Toggle_terms", True,
                    row_text("PoliciesTextTermsToS", [text("", 54, "MiddleLeft", rich=True, raycast=True)])),
        node("Text_keys", [rect((0, 0), (1, 0), (-120, 110), (0, 120), (0.5, 0)),
                           text("1 2 3 tick the boxes, Enter accepts", 52)]),
        button("AcceptButton_Policies", "text_iaccept", 400),
    ], active=False)


def template():
    age = "AgeGate_Panel/"
    gdpr = "GDPR_Panel/"
    ref = lambda path, comp=None: {"$ref": path, **({"component": comp} if comp else {})}  # noqa: E731
    return node("StandaloneCanvas_AcceptPolicies", [
        {"$type": "RectTransform"},
        {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 100},
        {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 0},
        {"$type": "GraphicRaycaster"},
        {"$type": "StandaloneCanvas_AcceptPolicies",
         "PoliciesTextTermsToS": ref(gdpr + "TermsAndPolicyHolder/PoliciesTextTermsToS", "Text"),
         "ageText": ref(age + "Text_age", "Text"),
         "ageSlider": ref(age + "AgeSlider", "Slider"),
         "AcceptButton_Age": ref(age + "AcceptButton_Age", "Button"),
         "AcceptButton_Policies": ref(gdpr + "AcceptButton_Policies", "Button"),
         "Handle": ref(age + "AgeSlider/Handle"),
         "Text_MustBe16YearsOld": ref(age + "Text_MustBe16YearsOld", "LocalizationUIElement"),
         "AgeGate_Panel": ref("AgeGate_Panel"),
         "GDPR_Panel": ref("GDPR_Panel"),
         "grayScale": {"$asset": GRAY_SCALE},
         "Image_agepointer_7years": ref(age + "AgeSlider/Image_agepointer_7years"),
         "Image_agepointer_12years": ref(age + "AgeSlider/Image_agepointer_12years"),
         "Analyze_Holder": ref(gdpr + "Analyze_Holder", "NotificationIndicator"),
         "Advertisement_Holder": ref(gdpr + "Advertisement_Holder", "NotificationIndicator"),
         "TermsAndPolicyHolder": ref(gdpr + "TermsAndPolicyHolder", "NotificationIndicator"),
         "AnalyzeToggle": ref(gdpr + "Analyze_Holder/Toggle_analyze", "Toggle"),
         "AdvertisementToggle": ref(gdpr + "Advertisement_Holder/Toggle_advertisement", "Toggle"),
         "TosandPPToggle": ref(gdpr + "TermsAndPolicyHolder/Toggle_terms", "Toggle"),
         "MinimumAge": MIN_AGE},
    ], [
        node("Background", [stretch(), image(BACKDROP, True)]),
        # the start-up scene has no touch handler of its own: the page brings one for its presses
        node("Input", [stretch(), {"$type": "InputHandler", "layerMask": 0}]),
        age_page(),
        consent_page(),
    ])


def gray_scale():
    return {"$type": "Material", "shader": "UI/Grayscale", "color": [0.5, 0.5, 0.5, 1]}


def files():
    return {PATH: json.dumps(template(), indent=2) + "\n",
            GRAY_SCALE + ".json": json.dumps(gray_scale(), indent=2) + "\n"}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
