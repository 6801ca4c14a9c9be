#!/usr/bin/env python3
"""Writes the settings, highscore and small dialog panels and the wait animation:

- "Prefabs/Menu/Menu_Panels/MenuCanvas_settings": the settings dialog with its two tabs. The
  settings tab carries the options block (sound, music and notification toggles, the Facebook and
  Google Play Games log-ins, the maker's links, the achievements button), the jump sensitivity
  slider, the colour modes as one toggle group and the version; the share tab shares the store page or
  invites friends. A button switches the tabs.
- "MenuCanvas_highscores": the global and friends lists with their tabs, the Facebook log-in shown
  when the friends list needs it, and the wait shown while a list loads.
- "MenuCanvas_login": the first start's name field with the guide's speech, shown after a wait.
- "MenuCanvas_no_network_connection", "MenuCanvas_update_sw_or_server", "MenuCanvas_continuetutorial",
  "MenuCanvas_start_menu" and "MenuCanvas_TEST": the small dialogs.
- "Prefabs/Menu/Loading_Panel_Animation": the spinner shown while a name is sent.

The addresses the links open are settings of the options block (terms, privacy, support) and of
the Facebook component (the store page).

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_settings_panels.py [--check]
"""

import json
import os
import sys

from content_files import run
from ui_nodes import command, image, loc, node, overlay_canvas, rect, sprite_image, stretch, text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PANELS = "Prefabs/Menu/Menu_Panels/"

SHADE = [0, 0, 0, 0.6]
WINDOW = [0.12, 0.16, 0.26, 1]
ROW = [0.2, 0.24, 0.36, 1]
GREEN = [0.2, 0.7, 0.35, 1]
BLUE = [0.22, 0.46, 0.86, 1]
GREY = [0.45, 0.45, 0.5, 1]
GOLD = [1, 0.8, 0.2, 1]
# the pictures of a switch that is on and off
TOGGLE_ON = "GeneralImages/UI_Calendar_Completed"
TOGGLE_OFF = "GeneralImages/UI_Calendar_CrossedOver"
WHITE = [1, 1, 1, 1]


def colour_modes():
    """One mode per world-map texture of the general configuration, in its order."""
    with open(os.path.join(CONTENT, "XFiles/Configs/GeneralConfigsAsset.json")) as f:
        return len(json.load(f)["Texture_Worldmap_Atlas_Textures"])


def label(text_id, size):
    return node("Text", [stretch(), text("", size), loc(text_id)])


def button(name, text_id, colour, size, pos, cmd, arg="", extra=None):
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), size, pos), image(colour, True), command(cmd, arg)] + (extra or []),
                [label(text_id, 48)])


def panel_sender(cmd, arg=""):
    """A press that names the panel itself as the sender."""
    c = command(cmd, arg)
    c["replaceTarget"] = {"$ref": ""}
    return c


def ref(path, component=None):
    r = {"$ref": path}
    if component:
        r["component"] = component
    return r


def dialog(name, order, panel, window_size, children, background=True):
    kids = [node("Background", [stretch(), image(SHADE, True)])] if background else []
    kids.append(node("Window", [rect((0.5, 0.5), (0.5, 0.5), window_size), image(WINDOW, True)], children))
    return {"name": name, "components": overlay_canvas(order) + [panel], "children": kids}


def title(text_id, y=-40):
    return node("Text_Title", [rect((0, 1), (1, 1), (-80, 160), (0, y), (0.5, 1)), text("", 80), loc(text_id)])


def close_button(panel_id):
    return node("Button_close", [rect((1, 1), (1, 1), (120, 120), (-30, -30), (1, 1)), image(GREY, True),
                                 command("button_close_panel_and_sender", str(panel_id))],
                [node("Text", [stretch(), text("X", 64)])])


def settings_tab():
    tab = "Window/Tab2/"

    def toggle_row(name, text_id, cmd, y):
        return node(name, [rect((0.5, 1), (0.5, 1), (760, 120), (0, y), (0.5, 1)), image(ROW, True), command(cmd)], [
            node("Text", [rect((0, 0), (1, 1), (-200, 0), (-80, 0)), text("", 44, WHITE, "MiddleLeft"), loc(text_id)]),
            node("Image_state", [rect((1, 0.5), (1, 0.5), (100, 100), (-70, 0)),
                                 dict(sprite_image(TOGGLE_ON), preserveAspect=True)]),
        ])

    def link(name, text_id, cmd, x, y):
        return node(name, [rect((0.5, 1), (0.5, 1), (360, 100), (x, y), (0.5, 1)), image(BLUE, True), command(cmd)],
                    [label(text_id, 36)])

    # The modes are one group: choosing one switches the others off. The first is on in the
    # template, so the group is whole before the panel sets the stored mode.
    group = tab + "ToggleGroup_ColorMode/"

    def mode(i):
        toggle = {"$type": "Toggle", "isOn": i == 0, "group": ref(tab + "ToggleGroup_ColorMode", "ToggleGroup"),
                  "graphic": ref(group + "Toggle_mode_%d/Image_selected" % i, "Image"),
                  "onValueChanged": {"calls": [{"target": ref(""), "component": "MenuCanvas_settings",
                                                "method": "ChangeColorModeEvent", "argument": i}]}}
        x = 190 * i - 95 * (count - 1)
        return node("Toggle_mode_%d" % i, [rect((0.5, 0.5), (0.5, 0.5), (170, 100), (x, 0)),
                                           image(ROW, True), toggle], [
            node("Image_selected", [rect((0, 0), (1, 1), (-16, -16)), image(GREEN)], active=i == 0),
            node("Text", [stretch(), text(str(i + 1), 48)])])

    count = colour_modes()
    modes = [mode(i) for i in range(count)]
    return node("Tab2", [stretch(), {
        "$type": "SettingsOptions",
        "MusicButton": ref(tab + "Button_music"), "SoundButton": ref(tab + "Button_sfx"),
        "DisableNotificationsButton": ref(tab + "Button_notifications"),
        "ActiveImage": {"$asset": TOGGLE_ON}, "DisabledImage": {"$asset": TOGGLE_OFF},
        "FacebookButton": ref(tab + "Button_facebook"), "GooglePlayButton": ref(tab + "Button_googleplay"),
        "fbLoginToggleText": ref(tab + "Button_facebook/Text", "Text"),
        "googlePlayLoginToggleText": ref(tab + "Button_googleplay/Text", "Text"),
        "eulaURL": "https://www.skidlark.example/terms", "privacyURL": "https://www.skidlark.example/privacy",
        "supportURL": "https://www.skidlark.example/"}], [
        toggle_row("Button_music", "button_toggle_music", "button_toggle_music", -310),
        toggle_row("Button_sfx", "button_toggle_sfx", "button_toggle_sfx", -440),
        toggle_row("Button_notifications", "button_notifications", "button_notifications", -570),
        node("Button_facebook", [rect((0.5, 1), (0.5, 1), (760, 110), (0, -710), (0.5, 1)), image(BLUE, True),
                                 command("button_fb_login")], [label("button_fb_login", 40)]),
        node("Button_googleplay", [rect((0.5, 1), (0.5, 1), (760, 110), (0, -835), (0.5, 1)), image(GREEN, True),
                                   command("button_gameservices"), {"$type": "NotificationIndicator"}],
             [label("button_gameservices", 40)]),
        node("Button_achievements", [rect((0.5, 1), (0.5, 1), (760, 110), (0, -960), (0.5, 1)), image(GOLD, True),
                                     command("button_playerachievements")], [label("button_playerachievements", 40)]),
        node("Text_JumpSensitivity", [rect((0.5, 1), (0.5, 1), (760, 60), (0, -1090), (0.5, 1)), text("", 40)]),
        # the bar fills up to the value, where its knob sits
        node("Slider_JumpSensitivity", [rect((0.5, 1), (0.5, 1), (760, 60), (0, -1160), (0.5, 1)), image(ROW, True),
                                        {"$type": "Slider", "wholeNumbers": True,
                                         "fillRect": ref("Window/Tab2/Slider_JumpSensitivity/Fill", "RectTransform"),
                                         "handleRect": ref("Window/Tab2/Slider_JumpSensitivity/Handle", "RectTransform"),
                                         "onValueChanged": {"calls": [
                                            {"target": ref(""), "component": "MenuCanvas_settings",
                                             "method": "JumpSensitivityChanged",
                                             "argument": ref("Window/Tab2/Slider_JumpSensitivity", "Slider")}]}}],
             [node("Fill", [rect((0, 0), (0, 1)), image(BLUE)]),
              node("Handle", [rect((0, 0), (0, 1), (90, 30)),
                              dict(sprite_image("GeneralImages/UI_SliderKnob"), preserveAspect=True)])]),
        node("ToggleGroup_ColorMode", [rect((0.5, 1), (0.5, 1), (760, 100), (0, -1250), (0.5, 1)),
                                       {"$type": "ToggleGroup"}], modes),
        link("Button_eula", "button_open_eula", "button_open_eula", -190, -1380),
        link("Button_privacy", "button_open_privacy", "button_open_privacy", 190, -1380),
        link("Button_support", "button_open_support", "button_open_support", -190, -1490),
        link("Button_credits", "button_open_credits", "button_open_credits", 190, -1490),
    ])


def share_tab():
    return node("Tab1", [stretch()], [
        button("Button_share_text", "button_share_text", GREEN, (760, 130), (0, 300), "button_share_text"),
        button("Button_fb_sharelink", "button_fb_sharelink", BLUE, (760, 130), (0, 130), "button_fb_sharelink"),
        button("Button_fb_invite", "button_fb_invite_friends", BLUE, (760, 130), (0, -40), "button_fb_invite_friends"),
    ], active=False)


def settings():
    w = "Window/"
    panel = {"$type": "MenuCanvas_settings", "panelType": "MenuCanvas_settings", "dialogPanel": True,
             "closeButton": ref(w + "Button_close", "MouseDownMethodCall"),
             "grid_selection": ref(w + "Tab2"), "ToggleGroup_ColorMode": ref(w + "Tab2/ToggleGroup_ColorMode"),
             "fbLoginToggle": ref(w + "Tab2/Button_facebook"),
             "Text_Switch_Tab": ref(w + "SwitchTabButton/Text", "Text"), "Text_Title": ref(w + "Text_Title", "Text"),
             "SwitchTabButton": ref(w + "SwitchTabButton"), "Tab1": ref(w + "Tab1"), "Tab2": ref(w + "Tab2"),
             "Slider_JumpSensitivity": ref(w + "Tab2/Slider_JumpSensitivity", "Slider"),
             "Text_JumpSensitivity": ref(w + "Tab2/Text_JumpSensitivity", "Text"),
             "Text_Version": ref(w + "Text_Version", "Text")}
    return dialog("MenuCanvas_settings", 30, panel, (920, 1760), [
        node("Text_Title", [rect((0, 1), (1, 1), (-80, 160), (0, -40), (0.5, 1)), text("SETTINGS", 80)]),
        close_button(17),
        node("SwitchTabButton", [rect((0.5, 1), (0.5, 1), (420, 100), (0, -190), (0.5, 1)), image(BLUE, True),
                                 panel_sender("button_switch_settings_tab")],
             [node("Text", [stretch(), text("SHARE!", 44)])]),
        share_tab(),
        settings_tab(),
        node("Text_Version", [rect((0, 0), (1, 0), (-80, 60), (0, 20), (0.5, 0)), text("", 32)]),
    ])


def highscores():
    w = "Window/"
    panel = {"$type": "MenuCanvas_highscores", "panelType": "MenuCanvas_highscores", "dialogPanel": True,
             "closeButton": ref(w + "Button_close", "MouseDownMethodCall"),
             "grid_selection": ref(w + "ScrollRect_records/Viewport/grid_selection"),
             "ScrollRect_records": ref(w + "ScrollRect_records", "ScrollRect"),
             "ButtonFacebook": ref(w + "ButtonFacebook"), "Image_Loading_Holder": ref(w + "Image_Loading_Holder"),
             "Button_scores_friend": ref(w + "Button_scores_friend"),
             "Button_score_global": ref(w + "Button_score_global"), "Image_Medal": ref(w + "Image_Medal")}
    return dialog("MenuCanvas_highscores", 30, panel, (920, 1640), [
        title("button_highscores"),
        close_button(19),
        node("Button_score_global", [rect((0.5, 1), (0.5, 1), (400, 110), (-210, -200), (0.5, 1)), image(BLUE, True),
                                     panel_sender("button_switch_highscores_list", "global")],
             [node("Text", [stretch(), text("GLOBAL", 44)])]),
        node("Button_scores_friend", [rect((0.5, 1), (0.5, 1), (400, 110), (210, -200), (0.5, 1)), image(BLUE, True),
                                      panel_sender("button_switch_highscores_list", "friends")],
             [node("Text", [stretch(), text("FRIENDS", 44)])]),
        node("ScrollRect_records", [rect((0.5, 0.5), (0.5, 0.5), (840, 1160), (0, -120)), image(ROW, True),
                                    {"$type": "ScrollRect", "horizontal": False,
                                     "viewport": ref(w + "ScrollRect_records/Viewport", "RectTransform"),
                                     "content": ref(w + "ScrollRect_records/Viewport/grid_selection", "RectTransform")}],
             [node("Viewport", [stretch(), {"$type": "RectMask2D"}], [
                 node("grid_selection", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                         {"$type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter",
                                          "childControlHeight": False, "childForceExpandHeight": False},
                                         {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])]),
        node("Image_Medal", [rect((0, 1), (0, 1), (140, 140), (60, -60), (0, 1)), image(GOLD)], active=False),
        node("ButtonFacebook", [rect((0.5, 0.5), (0.5, 0.5), (640, 140), (0, -120)), image(BLUE, True),
                                command("button_fb_login")], [label("button_fb_login", 44)], active=False),
        # shown while the lists are on their way: a turning koin
        node("Image_Loading_Holder", [rect((0.5, 0.5), (0.5, 0.5), (200, 200), (0, -120)),
                                      dict(sprite_image("GeneralImages/LoadingScreen_Koin"), preserveAspect=True),
                                      {"$type": "RotateObject", "continuousRotation": True, "axis": [0, 0, -1],
                                       "speed": 180}], active=False),
    ])


def login():
    w = "Window/"
    panel = {"$type": "MenuCanvas_login", "panelType": "MenuCanvas_login",
             "Text_racoon": ref(w + "Speech/Text_racoon", "Text"),
             "EnableAfterLoadingObjects": [ref(w + "Speech"), ref(w + "InputField_nick"), ref(w + "Button_confirm")],
             "Animation_Hunter": ref(w + "Animation_Hunter"), "WaitGoogleLoginTime": 6}
    field = w + "InputField_nick"
    return dialog("MenuCanvas_login", 60, panel, (920, 1200), [
        node("Animation_Hunter", [rect((0.5, 0.5), (0.5, 0.5), (300, 300)), image(GOLD)]),
        node("Speech", [rect((0.5, 1), (0.5, 1), (800, 300), (0, -60), (0.5, 1)), image(ROW)], [
            node("Text_racoon", [stretch(), text("", 44), loc("text_enternicknamefortheleaderboards")])], active=False),
        node("InputField_nick", [rect((0.5, 0.5), (0.5, 0.5), (760, 130), (0, -40)), image(WHITE, True),
                                 {"$type": "InputField", "characterLimit": 21,
                                  "textComponent": ref(field + "/Text", "Text")}],
             [node("Text", [stretch(), text("", 52, [0, 0, 0, 1])])], active=False),
        node("Button_confirm", [rect((0.5, 0), (0.5, 0), (560, 150), (0, 80), (0.5, 0)), image(GREEN, True),
                                dict(command("button_confirm_login_nick"), replaceTarget=ref(field))],
             [label("button_confirm_login_nick", 52)], active=False),
    ], background=True)


def no_network():
    w = "Window/"
    panel = {"$type": "MenuCanvas_no_network_connection", "panelType": "MenuCanvas_no_network_connection",
             "grid_selection": ref("Window"), "Button_try_again": ref(w + "Button_try_again", "Image"),
             "pressedSpriteActive": 0.25}
    return dialog("MenuCanvas_no_network_connection", 90, panel, (880, 700), [
        node("Text", [rect((0, 1), (1, 1), (-80, 360), (0, -40), (0.5, 1)), text("", 48), loc("text_connectionlost")]),
        node("Button_try_again", [rect((0.5, 0), (0.5, 0), (560, 150), (0, 60), (0.5, 0)), image(GREY, True)],
             [label("text_checkinternet", 44)]),
    ])


def update_required():
    panel = {"$type": "MenuCanvas_update_sw_or_server", "panelType": "MenuCanvas_update_sw_or_server"}
    return dialog("MenuCanvas_update_sw_or_server", 90, panel, (880, 700), [
        node("Text", [rect((0, 1), (1, 1), (-80, 360), (0, -40), (0.5, 1)), text("", 48), loc("text_goodnewsnewupdate")]),
        button("Button_update", "text_update", GREEN, (560, 150), (0, -200),
               "button_softwareUpdateRequired"),
    ])


def continue_tutorial():
    w = "Window/"
    panel = {"$type": "MenuCanvas_continuetutorial", "panelType": "MenuCanvas_continuetutorial", "dialogPanel": True,
             "closeButton": ref(w + "Button_continue", "MouseDownMethodCall"),
             "grid_selection": ref("Window"), "Image_FearMeter": ref(w + "Image_FearMeter")}
    return dialog("MenuCanvas_continuetutorial", 50, panel, (880, 900), [
        node("Image_FearMeter", [rect((0.5, 1), (0.5, 1), (600, 300), (0, -60), (0.5, 1)), image(ROW)]),
        node("Text", [rect((0, 0.5), (1, 0.5), (-80, 200), (0, -40)), text("", 44), loc("text_tuto_fearmeter")]),
        button("Button_continue", "button_continue", GREEN, (560, 150), (0, -320),
               "button_close_panel_and_sender", "45"),
    ])


def start_menu():
    panel = {"$type": "MenuCanvas_start_menu", "panelType": "MenuCanvas_start_menu", "grid_selection": ref("Window")}
    return dialog("MenuCanvas_start_menu", 20, panel, (880, 600), [
        button("Button_start", "button_start", GREEN, (560, 150), (0, 0), "button_start")], background=False)


def test_panel():
    panel = {"$type": "MenuCanvas_TEST", "panelType": "MenuCanvas_TEST", "dialogPanel": True,
             "closeButton": ref("Window/Button_close", "MouseDownMethodCall")}
    return dialog("MenuCanvas_TEST", 95, panel, (600, 400), [
        node("Text", [stretch(), text("TEST", 64)]), close_button(1)])


def loading_animation():
    return {"name": "Loading_Panel_Animation", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (160, 160), (0, -300)), image([1, 1, 1, 0.8]),
        {"$type": "Animator"}]}


def files():
    out = {}
    for tmpl in (settings(), highscores(), login(), no_network(), update_required(), continue_tutorial(),
                 start_menu(), test_panel()):
        out[PANELS + tmpl["name"] + ".json"] = json.dumps(tmpl, indent=2) + "\n"
    out["Prefabs/Menu/Loading_Panel_Animation.json"] = json.dumps(loading_animation(), indent=2) + "\n"
    return out


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
