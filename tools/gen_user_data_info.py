#!/usr/bin/env python3
"""Writes the privacy-data canvas, "Prefabs/Menu/StandaloneCanvas_UserDataInfo".

A portrait overlay canvas (1080 x 1920 reference, scaled with the screen, as the age gate) over the
menu, in the age gate's colours:

- the main view: the title, the button that opens the e-mail popup (FetchDataButton), the button
  that opens the erase confirmation, the links to the terms, the privacy policy and the joint
  controllers, and the close button;
- FetchDataPopup: the address prompt (Text_emailaddress), the address input (InputField), send
  (the waiting view's CallWaitingDialog with 0) and cancel;
- ConfirmDataErasePopup: the question, the erase button with its countdown label (EraseButton,
  EraseButtonText; the waiting view's CallWaitingDialog with 1) and cancel;
- WaitingPanel: "please wait" and the countdown (5 s);
- ErrorPanel: the wrong-address message and the data-not-erased message, and a button that
  dismisses the view;
- DataErasedPanel: the last view after an erase, with the quit button.

Views are children in drawing order: each later one covers the ones before it. Texts sit at 52
reference pixels or more, so that they read at 540 x 960.

With --check nothing is written: the exit code is 1 when the committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_user_data_info.py [--check]
"""

import json
import os
import sys

from content_files import run
from gen_accept_policies import (BACKDROP, BOX, BUTTON, CARD, CONTENT, WHITE, image, loc, node, rect,
                                 stretch, text)

PATH = "Prefabs/Menu/StandaloneCanvas_UserDataInfo.json"
CANVAS = "StandaloneCanvas_UserDataInfo"
DIM = [0, 0, 0, 0.6]
LINK = [0, 0.5, 1, 1]
DANGER = [0.8, 0.2, 0.18, 1]
INK = [0.08, 0.1, 0.16, 1]
HINT = [0.45, 0.48, 0.55, 1]
WAIT_SECONDS = 5
ERASE_SECONDS = 5


def call(target, component, method, argument=None):
    c = {"target": {"$ref": target}, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def on_click(*calls):
    return {"$type": "Button", "onClick": {"calls": list(calls)}}


def caption(text_id, size, colour=WHITE, literal=""):
    components = [stretch(), dict(text(literal, size), color=colour)]
    if text_id:
        components.append(loc(text_id))
    return node("Text", components)


def pill(name, y, colour, clicked, text_id="", literal="", width=760, anchor=0.5, ink=WHITE):
    return node(name, [rect((0.5, anchor), (0.5, anchor), (width, 170), (0, y)), image(colour, True),
                       clicked], [caption(text_id, 64, ink, literal)])


def link(name, y, text_id, method, literal=""):
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), (860, 110), (0, y)), image([0, 0, 0, 0], True),
                       on_click(call(".", CANVAS, method))], [caption(text_id, 58, LINK, literal)])


def message(name, y, text_id, size=64, height=220, literal="", active=True):
    return node(name, [rect((0, 0.5), (1, 0.5), (-120, height), (0, y)), text(literal, size)]
                + ([loc(text_id)] if text_id else []), active=active)


def card(children, height=1000):
    return node("Card", [rect((0.5, 0.5), (0.5, 0.5), (980, height)), image(CARD, True)], children)


def view(name, children, components=None):
    # a view covers what lies under it and takes its presses
    return node(name, [stretch()] + (components or []),
                [node("Dim", [stretch(), image(DIM, True)])] + children, active=False)


def main_view():
    return node("Main", [stretch()], [
        node("Text_title", [rect((0, 1), (1, 1), (-120, 200), (0, -220), (0.5, 1)), text("", 96),
                            loc("text_personaldata")]),
        node("Text_info", [rect((0, 1), (1, 1), (-120, 160), (0, -420), (0.5, 1)), text("", 60),
                           loc("text_additionalprivacydata")]),
        pill("FetchDataButton", 240, BUTTON, on_click(call(".", CANVAS, "FetchUserData")), "text_fetchdata"),
        pill("EraseDataButton", 20, DANGER, on_click(call(".", CANVAS, "SetConfirmDataErasePopupActive", True)),
             "text_deletedata"),
        link("Link_terms", -230, "button_open_eula", "TosClicked"),
        link("Link_privacy", -360, "button_open_privacy", "PrivacyPolicyClicked"),
        link("Link_jointcontrollers", -490, "", "JointControllersClicked", "Joint controllers"),
        pill("CloseButton", 240, BACKDROP, on_click(call(".", CANVAS, "Close")), "button_close_panel_and_sender",
             anchor=0),
    ])


def input_field():
    field = "FetchDataPopup/Card/InputField/"
    return node("InputField", [
        rect((0.5, 0.5), (0.5, 0.5), (860, 150), (0, 60)),
        image(BOX, True),
        {"$type": "InputField", "contentType": "EmailAddress", "characterLimit": 254,
         "textComponent": {"$ref": field + "Text", "component": "Text"},
         "placeholder": {"$ref": field + "Placeholder", "component": "Text"}},
    ], [
        node("Placeholder", [rect((0, 0), (1, 1), (-60, 0)), dict(text("name@example.com", 56, "MiddleLeft"),
                                                                  color=HINT)]),
        node("Text", [rect((0, 0), (1, 1), (-60, 0)), dict(text("", 56, "MiddleLeft"), color=INK)]),
    ])


def fetch_popup():
    return view("FetchDataPopup", [card([
        node("Text_emailaddress", [rect((0, 1), (1, 1), (-100, 200), (0, -80), (0.5, 1)), text("", 64),
                                   loc("text_provideemailaddress")]),
        input_field(),
        pill("SendButton", -170, BUTTON, on_click(call("WaitingPanel", "WaitingPanel", "CallWaitingDialog", 0)),
             "text_confirm", width=640),
        pill("CancelButton", -370, BACKDROP, on_click(call(".", CANVAS, "SetFetchDataPopupActive", False)),
             "text_cancel", width=640),
    ])])


def erase_popup():
    return view("ConfirmDataErasePopup", [card([
        message("Text_question", 250, "text_questionedeletedata", height=300),
        # the canvas tints this button: half-transparent white while it waits, then white
        pill("EraseButton", -60, WHITE, on_click(call("WaitingPanel", "WaitingPanel", "CallWaitingDialog", 1)),
             width=640, ink=INK),
        pill("CancelButton", -290, BACKDROP, on_click(call(".", CANVAS, "SetConfirmDataErasePopupActive", False)),
             "text_cancel", width=640),
    ])])


def waiting_view():
    return view("WaitingPanel", [
        message("Text_wait", 300, "text_pleasewait", 80),
        node("WaitButtonText", [rect((0.5, 0.5), (0.5, 0.5), (600, 300), (0, -40)), text(str(WAIT_SECONDS), 200)]),
    ], [{"$type": "WaitingPanel", "StandaloneCanvas_UserDataInfoScript": {"$ref": ".", "component": CANVAS},
         "WaitButtonText": {"$ref": "WaitingPanel/WaitButtonText", "component": "Text"},
         "WaitButtonActivateTime": WAIT_SECONDS}])


def error_view():
    return view("ErrorPanel", [card([
        message("ErrorPanel_INCORRECTEMAIL", 150, "text_wrongemailadressprovided", active=False),
        node("ErrorPanel_DATANOTERASED", [rect((0, 0.5), (1, 0.5), (0, 400), (0, 150))], [
            message("Text_error", 90, "text_somethingwentwrong", height=180),
            message("Text_later", -90, "text_tryagainlater", 58, height=140),
        ], active=False),
        pill("OkButton", -280, BUTTON, on_click(call("ErrorPanel", "ErrorPanel", "Dismiss")), "text_ok", width=640),
    ], height=800)], [{"$type": "ErrorPanel",
                       "ErrorPanel_INCORRECTEMAIL": {"$ref": "ErrorPanel/Card/ErrorPanel_INCORRECTEMAIL"},
                       "ErrorPanel_DATANOTERASED": {"$ref": "ErrorPanel/Card/ErrorPanel_DATANOTERASED"}}])


def erased_view():
    return view("DataErasedPanel", [
        node("Backdrop", [stretch(), image(BACKDROP, True)]),
        message("Text_erased", 200, "", 80, 300, literal="Your data has been erased."),
        pill("QuitButton", -150, DANGER, on_click(call("DataErasedPanel", "DataErasedPanel", "QuitGame")),
             "button_quit_game", width=640),
    ], [{"$type": "DataErasedPanel"}])


def template():
    ref = lambda path, comp=None: {"$ref": path, **({"component": comp} if comp else {})}  # noqa: E731
    return node(CANVAS, [
        {"$type": "RectTransform"},
        {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 90},
        {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 0},
        {"$type": "GraphicRaycaster"},
        {"$type": CANVAS,
         "FetchDataPopup": ref("FetchDataPopup"),
         "ConfirmDataErasePopup": ref("ConfirmDataErasePopup"),
         "InputField": ref("FetchDataPopup/Card/InputField", "InputField"),
         "EraseButton": ref("ConfirmDataErasePopup/Card/EraseButton", "Button"),
         "EraseButtonText": ref("ConfirmDataErasePopup/Card/EraseButton/Text", "Text"),
         "FetchDataButton": ref("Main/FetchDataButton", "Button"),
         "DataErasedPanel": ref("DataErasedPanel"),
         "ErrorPanelGameobject": ref("ErrorPanel"),
         "WaitingPanel": ref("WaitingPanel"),
         "Text_emailaddress": ref("FetchDataPopup/Card/Text_emailaddress", "Text"),
         "EraseButtonActivateTime": ERASE_SECONDS,
         "JointControllersURL": "https://www.skidlark.example/joint-controllers"},
    ], [
        node("Background", [stretch(), image(BACKDROP, True)]),
        main_view(),
        fetch_popup(),
        erase_popup(),
        waiting_view(),
        error_view(),
        erased_view(),
    ])


def files():
    return {PATH: json.dumps(template(), indent=2) + "\n"}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
