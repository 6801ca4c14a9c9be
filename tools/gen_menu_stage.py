#!/usr/bin/env python3
"""Writes the main menu scene and the menu stage's templates.

- content/Scenes/MainMenu.json: the scene's audio and input, the menu camera "Main Camera_player"
  carrying the stage (RotatingObjectPlatform) and the darkened camera, the panel holder with the
  toolbox, the stage's anchors under "Menu Stage" and the showroom scenery "Menu Scenery", which
  is combined into one static batch when the scene loads.
  The anchors: the home view's vehicle spot (Vehicle_Position_Home, under the fixed place where the
  home rider sits), the carousel (Vehicle_Positions, five holders 10 apart along its local x around
  holder 2; holder 0 at +20, the list running towards -x; the anchor is turned half round, so its
  local -x is the screen's right and a finger moving left brings the next record in from the
  right), the gacha yard (Gatcha_Positions with its claw machine: child 0 the yard, then the claw
  and the screen spot of a drawn box, then the pit it lies in, below the lawn in front of the
  camera) and its reveal spot, the reward,
  mission, boss, shop and achievement anchors, the reward claim spot, the current and upgraded
  rider spots, the home treasure spot and the light beam (child 0 the spotlight). Two cameras are
  named: "Main Camera_player" and "Main Camera_darkened", a child of the first.
- content/Prefabs/Effects/Glow_Vehicle_Selected.json: the glow under the player's own vehicle or
  rider on the carousel.
- content/Prefabs/General/Reward_Mission_Shine.json (a turning shine behind a reward) and
  content/Prefabs/General/character_shadow.json (a rider's shadow on the carousel).
- content/Prefabs/Menu/Menu_Panels/MenuCanvas_vehicles.json and MenuCanvas_characters.json: the
  garage's and the rider carousel's information areas with the children the menu toolbox
  addresses by index (the upgrade button's faces 0 to 2, the buy face's price text as its child 2,
  the bonus-run text's two children, the level badge as the parent of Text_level), their swipe
  areas and the stat bars' cell template; the garage's six ability slots (child 0 the empty slot,
  child 1 the ability's icon), its upgrade button's free and koin faces and the confirmation with
  its price as the last child.
- the glow's and the shine's materials under content/Materials/Menu/.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_menu_stage.py [--check]
"""

import json
import math
import os
import sys

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# Where the home view's rider sits (the stage moves it there) and the vehicle's spot below it.
HOME_RIDER = (-0.86, -5.87, 23.48)
GROUND_Y = -6.4
HOME_SPOT = (HOME_RIDER[0], GROUND_Y, HOME_RIDER[2] + 0.2)
CAMERA = (0.0, -3.8, 10.5)
CAROUSEL = (0.0, GROUND_Y, 35.0)  # the middle holder stands 5 in front of it
HOLDER_SPACING = 10
LAWN_Y = GROUND_Y - 0.6

# The gacha yard lies in a pit under the showroom: the menu camera turns GACHA_PITCH degrees down
# for it, and the yard's middle stands where the camera's axis meets the pit's floor. The lawn
# begins at LAWN_NEAR_Z, past the top of the turned camera's view (so the pit shows through) and
# short of what the level camera of the other views sees of the ground.
GACHA_PITCH = 65.0
VERTICAL_FOV = 60.0
YARD_FLOOR_Y = -19.22  # a box's shadow lies at -19.2, just over the floor
# a little up the view from the axis, clear of the draw buttons
YARD_Z = CAMERA[2] + (CAMERA[1] - YARD_FLOOR_Y) / math.tan(math.radians(GACHA_PITCH)) + 0.5
YARD_BOX_SIZE = 1.8  # a mystery box's edge
LAWN_NEAR_Z = 15.5
# Along the turned camera's axis: the spot where a drawn box waits to be tapped, turned to show
# the camera the box's side and a little of its top, and the reveal's spot, under the reveal's texts, turned with the camera, so that a vehicle and
# a rider (2 lower and 2.7 nearer in the spot's own axes) stand before it as before a level camera.
GACHA_FORWARD = (0.0, -math.sin(math.radians(GACHA_PITCH)), math.cos(math.radians(GACHA_PITCH)))
GACHA_UP = (0.0, math.cos(math.radians(GACHA_PITCH)), math.sin(math.radians(GACHA_PITCH)))


def along_gacha_view(distance, up):
    return tuple(c + distance * f + up * u for c, f, u in zip(CAMERA, GACHA_FORWARD, GACHA_UP))


DRAWN_BOX_SPOT = along_gacha_view(7.5, 0.3)
DRAWN_BOX_ROTATION = (-GACHA_PITCH - 20, 180, 0)  # the camera's turn and a little more, then half round
REVEAL_SPOT = along_gacha_view(12.5, -0.5)
REVEAL_ROTATION = (GACHA_PITCH, 0, 0)


def v(*xs):
    return [round(float(x), 4) for x in xs]


def material(colour, shader="Standard"):
    return {"$type": "Material", "shader": shader, "color": v(*colour)}


def mesh(name, shape, position, scale, mat, rotation=None):
    node = {"name": name, "position": v(*position), "scale": v(*scale),
            "components": [{"$type": "MeshFilter", "mesh": shape},
                           {"$type": "MeshRenderer", "material": {"$asset": mat}}]}
    if rotation:
        node["rotation"] = v(*rotation)
    return node


def offset(base, d):
    return tuple(b + x for b, x in zip(base, d))


def holder_z(x):
    return 5 - abs(x) if abs(x) < 15 else -10


def yard_poses():
    """The yard's box poses, a round pile that any turn of the yard keeps in the turned camera's view:
    a bottom layer of a middle box with two rings of six around it and a top layer of three boxes
    on every other box of the inner ring, each box turned a little; pose 0 (the middle of the bottom layer) never receives a box."""
    spacing, size = 2.0, YARD_BOX_SIZE

    def ring(radius, count, start):
        return [(radius * math.cos(math.radians(start + 360 / count * i)),
                 radius * math.sin(math.radians(start + 360 / count * i))) for i in range(count)]
    bottom = [(0.0, 0.0)] + ring(spacing, 6, 0) + ring(spacing * math.sqrt(3), 6, 30)
    top = ring(spacing, 3, 60)  # each on a box of the inner ring, leaving the middle one in sight
    poses = []
    for layer, (points, y) in enumerate(((bottom, size / 2), (top, size * 1.5 + 0.02))):
        for i, (x, z) in enumerate(points):
            yaw = ((i * 37 + layer * 19) % 30) - 15
            poses.append({"localPos": v(x, y, z), "localRot": v(0, yaw, 0), "mysteryBoxType": "Mystery_Box_COMMON"})
    return poses


def yard():
    return {"name": "Yard", "components": [{"$type": "RigidbodyPositionSaver", "objectsInfos": yard_poses()}]}


def claw_machine():
    at = "Menu Stage/Gatcha_Positions/"
    return {"$type": "Gatcha_Object", "Raccoon_Claw": {"$ref": at + "Raccoon_Claw"},
            "Spawn_positions": {"$ref": at + "Yard", "component": "RigidbodyPositionSaver"},
            "Pos_mysterybox": {"$ref": at + "Pos_mysterybox"}}


def claw_machine_parts():
    """The claw high over the yard, a little towards the top of the view so that it hides no box,
    and the spot in front of the camera where a drawn box waits."""
    at = (0, YARD_FLOOR_Y, YARD_Z)
    return [{"$template": "Prefabs/General/Raccoon_Claw", "name": "Raccoon_Claw", "position": v(0, 5, 3)},
            {"name": "Pos_mysterybox", "position": v(*(p - q for p, q in zip(DRAWN_BOX_SPOT, at))),
             "rotation": v(*DRAWN_BOX_ROTATION)}]


def pit():
    """The pit the yard lies in: its floor and four walls, whose colliders keep pushed boxes in."""
    half_x, near, far = 9.0, -9.0, 15.0
    depth = LAWN_Y - YARD_FLOOR_Y - 0.1  # the tops stay under the lawn that covers the far part

    def part(name, centre, size, mat):
        n = mesh(name, "Cube", centre, size, mat)
        n["components"].append({"$type": "BoxCollider"})
        return n
    mid = (near + far) / 2
    return {"name": "Pit", "children": [
        part("Floor", (0, -0.5, mid), (2 * half_x + 2, 1, far - near + 2), "Materials/Menu/Pit_Floor"),
        part("Wall_Left", (-half_x - 0.5, depth / 2, mid), (1, depth, far - near), "Materials/Menu/Pit_Wall"),
        part("Wall_Right", (half_x + 0.5, depth / 2, mid), (1, depth, far - near), "Materials/Menu/Pit_Wall"),
        part("Wall_Near", (0, depth / 2, near - 0.5), (2 * half_x, depth, 1), "Materials/Menu/Pit_Wall"),
        part("Wall_Far", (0, depth / 2, far + 0.5), (2 * half_x, depth, 1), "Materials/Menu/Pit_Wall"),
    ]}


def stage():
    holders = [{"name": "Holder_%d" % i, "position": v(20 - HOLDER_SPACING * i, 0, holder_z(20 - HOLDER_SPACING * i))}
               for i in range(5)]
    middle = offset(CAROUSEL, (0, 0, -5))
    anchors = [
        {"name": "Vehicle_Position_Home", "position": v(*HOME_SPOT), "rotation": v(0, 150, 0)},
        {"name": "Treasure_Position_Home", "position": v(*offset(HOME_SPOT, (3.2, 0, 2))), "active": False},
        {"name": "Vehicle_Positions", "position": v(*CAROUSEL), "rotation": v(0, 180, 0), "active": False,
         "children": holders},
        {"name": "Gatcha_Positions", "position": v(0, YARD_FLOOR_Y, YARD_Z), "active": False,
         "components": [claw_machine()], "children": [yard(), *claw_machine_parts(), pit()]},
        {"name": "Vehicle_Position_Gatcha", "position": v(*REVEAL_SPOT), "rotation": v(*REVEAL_ROTATION)},
        {"name": "Vehicle_Position_Reward", "position": v(*middle), "rotation": v(0, 150, 0)},
        # the theme page's treasure, up and to the left; once its missions are done the page moves
        # it by (4.2, -5.18, -18.79) to the middle, near the camera
        {"name": "Vehicle_Position_Missions", "position": v(*offset(middle, (-4.2, 8.58, 10.29))), "active": False},
        # the theme page's boss: the broken one lies here, facing the camera; a mended one is moved
        # by (0, 4.8, -40) in its own frame, far behind it
        {"name": "Vehicle_Position_Boss", "position": v(*offset(middle, (2.5, 2.9, -2))), "rotation": v(0, 180, 0),
         "active": False},
        {"name": "Vehicle_Positions_ShopVehiclesPurchase", "position": v(*middle), "rotation": v(0, 150, 0),
         "active": False},
        {"name": "Object_Positions_Achievement", "position": v(*offset(middle, (0, 1, 0))), "active": False},
        {"name": "Reward_Claim_Position", "position": v(*middle), "active": False},
        {"name": "Character_Position_Current", "position": v(*offset(middle, (-2.5, 0, 0)))},
        {"name": "Character_Position_Upgraded", "position": v(*offset(middle, (2.5, 0, 0)))},
        {"name": "light_beam", "position": v(0, 4, middle[2] - 10), "active": False, "children": [
            {"name": "Spot", "position": v(0, 0, 10), "rotation": v(90, 0, 0),
             "components": [{"$type": "Light", "type": "Spot", "intensity": 1.4, "range": 30, "spotAngle": 40}]}]},
    ]
    return {"name": "Menu Stage", "children": anchors}


STAGE_FIELDS = ["Vehicle_Position_Home", "Vehicle_Positions", "Gatcha_Positions", "Vehicle_Position_Gatcha",
                "Vehicle_Position_Reward", "Vehicle_Position_Missions", "Vehicle_Position_Boss",
                "Vehicle_Positions_ShopVehiclesPurchase", "Object_Positions_Achievement", "Reward_Claim_Position",
                "light_beam", "Character_Position_Current", "Character_Position_Upgraded", "Treasure_Position_Home"]


def scenery():
    g = GROUND_Y
    hx, _, hz = HOME_SPOT
    return {"name": "Menu Scenery", "components": [{"$type": "RuntimeStaticBatchingForChildren_Menu"}], "children": [
        {"name": "Sun", "rotation": v(45, -30, 0), "components": [{"$type": "Light", "type": "Directional",
                                                                  "intensity": 0.8}]},
        mesh("Lawn", "Plane", (0, LAWN_Y, (LAWN_NEAR_Z + 130) / 2), (20, 1, (130 - LAWN_NEAR_Z) / 10), "Materials/Menu/Lawn"),
        mesh("Platform", "Cylinder", (hx, g - 0.3, hz), (5.2, 0.3, 5.2), "Materials/Menu/Platform"),
        mesh("Platform Rim", "Cylinder", (hx, g - 0.4, hz), (5.8, 0.3, 5.8), "Materials/Menu/Rim"),
        mesh("Tree 1", "Cylinder", (-5.5, g + 3.4, 34), (3, 4, 3), "Materials/Run/Deco_WOODS_0"),
        mesh("Tree 2", "Cylinder", (6.5, g + 4.4, 42), (3.5, 5, 3.5), "Materials/Run/Deco_WOODS_0"),
        mesh("Rock", "Cube", (4.5, g + 0.4, 30), (3, 2, 2.5), "Materials/Run/Obstacle_Blocker_general_small"),
        mesh("Crate", "Cube", (-3.5, g + 0.9, 48), (3, 3, 3), "Materials/Run/Obstacle_Blocker_general_large"),
    ]}


def main_menu():
    stage_component = {"$type": "RotatingObjectPlatform", "selectionEffectType": "Glow_Vehicle_Selected"}
    for field in STAGE_FIELDS:
        stage_component[field] = {"$ref": "Menu Stage/" + field}
    return {"objects": [
        {"name": "SceneAudio", "components": [{"$type": "AudioResLoad",
                                               "sceneAudioFiles": {"$asset": "XFiles/SceneAudio/MainMenu"}}]},
        {"name": "Input", "components": [{"$type": "InputHandler", "layerMask": 0}, {"$type": "InputActions"}]},
        # the darkened camera rides on the menu camera, so that it turns with it: a drawn box waits
        # and the reveal shows where both look, and a tap's ray from it meets the box
        {"name": "Main Camera_player", "tag": "MainCamera", "position": v(*CAMERA),
         "components": [{"$type": "Camera", "backgroundColor": v(0.62, 0.8, 0.96, 1)}, stage_component],
         "children": [{"name": "Main Camera_darkened",
                       "components": [{"$type": "Camera", "depth": 1, "clearFlags": "Depth", "cullingMask": 32},
                                      {"$type": "CameraDarkening"}]}]},
        {"name": "GUIPanels",
         "#": "the persistent panel holder: the menu canvas with the hub, then every open panel",
         "components": [{"$type": "GUIPanels"}, {"$type": "GUIPanelActions"}],
         "children": [{"$template": "Prefabs/Menu/MenuCanvas_nodestroy"}]},
        stage(),
        scenery(),
    ]}


# ---- templates ----

def glow():
    return {"name": "Glow_Vehicle_Selected", "children": [
        mesh("Ring", "Cylinder", (0, 0.05, 0), (4.2, 0.02, 4.2), "Materials/Menu/Glow_Selected")]}


def shine():
    return {"name": "Reward_Mission_Shine", "components": [
        {"$type": "RotateObject", "axis": v(0, 0, 1), "speed": 10, "continuousRotation": True}], "children": [
        mesh("Ray_%d" % i, "Cube", (0, 0, 0), (0.6, 9, 0.02), "Materials/Menu/Shine", (0, 0, 45 * i)) for i in range(4)]}


def character_shadow():
    return {"name": "character_shadow", "children": [
        {"name": "Sprite", "rotation": v(90, 0, 0), "scale": v(1.6, 1.6, 1),
         "components": [{"$type": "SpriteRenderer", "color": v(0, 0, 0, 0.45)}]}]}


# ---- the information areas ----

WHITE = (1, 1, 1, 1)
INK = (0.12, 0.12, 0.2, 1)
AREA = (0.1, 0.16, 0.34, 0.88)


def rect(anchor_min, anchor_max, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"$type": "RectTransform", "anchorMin": v(*anchor_min), "anchorMax": v(*anchor_max),
            "pivot": v(*pivot), "sizeDelta": v(*size), "anchoredPosition": v(*pos)}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def text_node(name, value, size, pos, box=None, colour=WHITE, children=None, active=True):
    # a box a line and a half high, so the text always fits its height
    box = box or (700, size * 1.6)
    box = (box[0], max(box[1], size * 1.6))
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), box, pos),
                       {"$type": "Text", "text": value, "fontSize": size, "color": v(*colour),
                        "alignment": "MiddleCenter", "raycastTarget": False}], children, active)


def image_node(name, colour, pos, size, children=None, active=True, sprite=None):
    img = {"$type": "Image", "color": v(*colour), "raycastTarget": False}
    if sprite:
        img["sprite"] = {"$asset": sprite}
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), size, pos), img], children, active)


def bar(name, pos, cell=(40, 40)):
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), (460, 48), pos),
                       {"$type": "GridLayoutGroup", "cellSize": v(*cell), "spacing": v(6, 0)}])


def canvas(name, order):
    return [rect((0, 0), (1, 1)), {"$type": "Canvas", "sortingOrder": order},
            {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5},
            {"$type": "GraphicRaycaster"}]


def swipe_area():
    # over the stage, under the information area: drags slide the carousel
    return node("SwipeArea", [rect((0, 0.3), (1, 0.85)), {"$type": "CanvasRaycastTarget"},
                              {"$type": "CarouselSwipeArea"}])


def cell_template():
    return node("Stat_Bar_Cell", [rect((0.5, 0.5), (0.5, 0.5), (40, 40)),
                                  {"$type": "Image", "color": v(*WHITE), "raycastTarget": False}], active=False)


def command(cmd, arg=""):
    c = {"$type": "MouseDownMethodCall", "arg2": cmd, "isButton": True}
    if arg:
        c["arg1"] = arg
    return c


def own_call(component, method, arg):
    # a button that calls a method of the panel itself with a fixed argument
    return {"$type": "Button", "onClick": {"calls": [{"target": {"$ref": "."}, "component": component, "method": method,
                                                      "argument": arg}]}}


def localised(n, text_id):
    # the text is the translation of text_id
    n["components"].append({"$type": "LocalizationUIElement", "id": text_id})
    return n


SLOT_OBJECTS = 6


def ability_slot(i):
    # child 0 the empty slot, child 1 the equipped ability's icon; both open the item selection,
    # the icon saying that it holds an item
    return node("Slot_" + str(i), [rect((0.5, 0.5), (0.5, 0.5), (120, 120))], [
        node("Empty", [rect((0, 0), (1, 1)),
                       {"$type": "Image", "sprite": {"$asset": "GeneralImages/UI_Ability_Slot"}, "color": v(*WHITE),
                        "raycastTarget": True},
                       command("button_open_MenuCanvas_item_selection")]),
        node("Ability", [rect((0, 0), (1, 1), (-16, -16)),
                         {"$type": "Image", "color": v(*WHITE), "raycastTarget": True},
                         {"$type": "ItemData"},
                         command("button_open_MenuCanvas_item_selection", "grid_item")], active=False)])


def vehicles_panel():
    area = "Info"
    p = area + "/"
    # the upgrade button's faces: a level-up paid for by the points held, the marker that one is
    # ready, and buying the missing points with koins (which asks to confirm first)
    upgrade_faces = [
        node("Face_Upgrade", [rect((0.5, 0.5), (0.5, 0.5), (300, 90)),
                              {"$type": "Image", "color": v(1, 1, 1, 0), "raycastTarget": True},
                              command("button_upgrade_vehicle", "free")], [
            text_node("Label", "UPGRADE", 34, (0, 0), (300, 90), INK)]),
        image_node("Face_Ready", (1, 0.78, 0.12, 1), (120, 40), (40, 40)),
        node("Face_Buy", [rect((0.5, 0.5), (0.5, 0.5), (300, 90)),
                          {"$type": "Image", "color": v(1, 1, 1, 0), "raycastTarget": True},
                          own_call("MenuCanvas_vehicles", "EnabledConfirmUpgradeButtons", True)], [
            image_node("Koin", (1, 0.78, 0.12, 1), (-100, 0), (50, 50), sprite="GeneralImages/UI_Currency_Coin"),
            text_node("Label", "UPGRADE", 24, (0, 20), (200, 40), INK),
            text_node("Price", "0", 30, (20, -20), (200, 40), INK)]),
    ]
    info = node(area, [rect((0, 0.1), (1, 0.36), pos=(0, 0)), {"$type": "Image", "color": v(*AREA),
                                                            "raycastTarget": False}], [
        text_node("Text_name", "", 46, (0, 250)),
        text_node("Text_category", "", 30, (-240, 200), (300, 40)),
        text_node("Text_Size", "", 30, (240, 200), (300, 40)),
        text_node("Text_vehiclecount", "", 26, (0, 200), (200, 40)),
        image_node("Image_level", (1, 1, 1, 1), (-420, 250), (110, 110), [
            text_node("Text_level", "1", 44, (0, 0), (110, 110), INK)]),
        text_node("Text_levelprogress", "", 26, (-420, 170), (160, 40)),
        image_node("Image_level_next", (1, 1, 1, 1), (-330, 250), (40, 40), active=False),
        image_node("Image_shine_maxlevel", (1, 1, 1, 0.6), (-420, 250), (160, 160), active=False),
        text_node("Text_try_your_luck", "TRY YOUR LUCK!", 34, (0, 80)),
        text_node("Text_bonusruninfo", "", 28, (0, -230), (600, 40), children=[
            image_node("Marker", (1, 0.55, 0.12, 1), (-320, 0), (30, 30)),
            image_node("Icon", (1, 1, 1, 1), (320, 0), (30, 30))], active=False),
        node("Stats", [rect((0.5, 0.5), (0.5, 0.5), (900, 260), (0, 40))], [
            image_node("Icon_health", (1, 1, 1, 1), (-450, 60), (40, 40), sprite="GeneralImages/UI_Stat_Icon_Health"),
            text_node("Label_health", "HEALTH", 26, (-330, 60), (200, 40)),
            bar("Stat_Bar_Panel_health", (60, 60)),
            image_node("Icon_speed", (1, 1, 1, 1), (-450, 0), (40, 40), sprite="GeneralImages/UI_Stat_Icon_Speed"),
            text_node("Label_speed", "SPEED", 26, (-330, 0), (200, 40)),
            bar("Stat_Bar_Panel_speed", (60, 0)),
            bar("Stat_Bar_LevelProgress", (60, -60), (30, 30))]),
        node("grid_selection_items", [rect((0.5, 0.5), (0.5, 0.5), (860, 120), (0, -150)),
                                      {"$type": "GridLayoutGroup", "cellSize": [120, 120], "spacing": [10, 0],
                                       "childAlignment": "MiddleCenter"}],
             [ability_slot(i) for i in range(SLOT_OBJECTS)]),
        node("Button_Upgrade", [rect((0.5, 0.5), (0.5, 0.5), (300, 90), (330, 120)),
                                {"$type": "Image", "color": v(0.24, 0.74, 0.3, 1)},
                                {"$type": "MouseDownMethodCall", "arg2": "button_upgrade_vehicle"}],
             upgrade_faces, active=False),
        # the question before koins buy the missing points, in the upgrade button's place: yes, no,
        # and the price as the last child
        node("Buttons_ConfirmUpgrade", [rect((0.5, 0.5), (0.5, 0.5), (440, 90), (300, 120))], [
            node("Button_Confirm", [rect((0.5, 0.5), (0.5, 0.5), (180, 90), (-130, 0)),
                                    {"$type": "Image", "color": v(0.24, 0.74, 0.3, 1), "raycastTarget": True},
                                    command("button_upgrade_vehicle", "koins")], [
                localised(text_node("Label", "YES", 34, (0, 0), (180, 90), INK), "text_yes")]),
            node("Button_Cancel", [rect((0.5, 0.5), (0.5, 0.5), (90, 90), (175, 0)),
                                   {"$type": "Image", "color": v(0.86, 0.3, 0.26, 1), "raycastTarget": True},
                                   own_call("MenuCanvas_vehicles", "EnabledConfirmUpgradeButtons", False)], [
                localised(text_node("Label", "NO", 30, (0, 0), (90, 90), INK), "text_no")]),
            image_node("Koin", (1, 0.78, 0.12, 1), (0, 0), (40, 40), sprite="GeneralImages/UI_Currency_Coin"),
            text_node("Price", "0", 30, (70, 0), (100, 50))], active=False),
    ])
    fields = {"$type": "MenuCanvas_vehicles", "panelType": "MenuCanvas_vehicles",
              "Stat_Bar_Prefab": {"$ref": "Stat_Bar_Cell"}, "hidableObjects": [{"$ref": p + "Stats"}],
              "grid_selection": {"$ref": area}, "swipearea": {"$ref": "SwipeArea"},
              "UI_Ability_Slot": {"$asset": "GeneralImages/UI_Ability_Slot"}}
    for f, path in [("Text_name", "Text_name"), ("Text_category", "Text_category"), ("Text_Size", "Text_Size"),
                    ("Text_vehiclecount", "Text_vehiclecount"), ("Text_level", "Image_level/Text_level"),
                    ("Text_levelprogress", "Text_levelprogress"), ("Text_try_your_luck", "Text_try_your_luck"),
                    ("Text_bonusruninfo", "Text_bonusruninfo")]:
        fields[f] = {"$ref": p + path, "component": "Text"}
    for f in ["Stat_Bar_Panel_health", "Stat_Bar_Panel_speed", "Stat_Bar_LevelProgress"]:
        fields[f] = {"$ref": p + "Stats/" + f, "component": "RectTransform"}
    for f in ["Image_level_next", "Image_shine_maxlevel", "Button_Upgrade", "Buttons_ConfirmUpgrade",
              "grid_selection_items"]:
        fields[f] = {"$ref": p + f}
    return {"name": "MenuCanvas_vehicles", "components": canvas("MenuCanvas_vehicles", 5) + [fields],
            "children": [swipe_area(), info, cell_template()]}


def characters_panel():
    p = "Info/"
    info = node("Info", [rect((0, 0), (1, 0.3)), {"$type": "Image", "color": v(*AREA), "raycastTarget": False}], [
        text_node("Text_name", "", 46, (0, 230)),
        text_node("Text_category", "", 30, (0, 170), (300, 40)),
        text_node("Text_charactercount", "", 26, (380, 230), (200, 40)),
        text_node("Text_lore", "", 26, (0, 40), (900, 160)),
        text_node("Text_try_your_luck", "TRY YOUR LUCK!", 34, (0, -120)),
    ])
    fields = {"$type": "MenuCanvas_characters", "panelType": "MenuCanvas_characters", "swipeArea": {"$ref": "SwipeArea"}}
    for f in ["Text_name", "Text_category", "Text_charactercount", "Text_lore", "Text_try_your_luck"]:
        fields[f] = {"$ref": p + f, "component": "Text"}
    return {"name": "MenuCanvas_characters", "components": canvas("MenuCanvas_characters", 5) + [fields],
            "children": [swipe_area(), info]}


def files():
    out = {
        "Scenes/MainMenu.json": main_menu(),
        "Prefabs/Effects/Glow_Vehicle_Selected.json": glow(),
        "Prefabs/General/Reward_Mission_Shine.json": shine(),
        "Prefabs/General/character_shadow.json": character_shadow(),
        "Prefabs/Menu/Menu_Panels/MenuCanvas_vehicles.json": vehicles_panel(),
        "Prefabs/Menu/Menu_Panels/MenuCanvas_characters.json": characters_panel(),
        "Materials/Menu/Glow_Selected.json": material((1, 0.92, 0.35, 1), "Unlit/Color"),
        "Materials/Menu/Shine.json": material((1, 0.95, 0.6, 1), "Unlit/Color"),
        "Materials/Menu/Pit_Floor.json": material((0.62, 0.5, 0.36, 1)),
        "Materials/Menu/Pit_Wall.json": material((0.47, 0.37, 0.27, 1)),
    }
    return {path: json.dumps(data, indent=1) + "\n" for path, data in out.items()}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
