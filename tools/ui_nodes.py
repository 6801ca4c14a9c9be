"""Small builders for the UI templates the panel generators write: rect transforms, images, texts
and named nodes, in the field order the loader and the committed files use."""

WHITE = [1, 1, 1, 1]


def rect(anchor_min, anchor_max, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"$type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return rect((0, 0), (1, 1))


def image(colour, raycast=False):
    return {"$type": "Image", "color": colour, "raycastTarget": raycast}


def sprite_image(path, colour=WHITE, raycast=False):
    return {"$type": "Image", "sprite": {"$asset": path}, "color": colour, "raycastTarget": raycast}


def text(value, size, colour=WHITE, align="MiddleCenter"):
    return {"$type": "Text", "text": value, "fontSize": size, "color": colour, "alignment": align,
            "raycastTarget": False}


def loc(text_id):
    return {"$type": "LocalizationUIElement", "id": text_id}


def command(cmd, arg=""):
    c = {"$type": "MouseDownMethodCall", "arg2": cmd}
    if arg:
        c["arg1"] = arg
    return c


def node(name, components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def overlay_canvas(order):
    """The components of a portrait overlay canvas (1080 x 1920 reference, scaled with the screen)."""
    return [{"$type": "RectTransform"},
            {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
            {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 0},
            {"$type": "GraphicRaycaster"}]
