#!/usr/bin/env python3
"""Writes the vehicles' object templates and what they mount and play:

- content/Prefabs/Vehicles/<kind>.json for every playable vehicle kind of Gval::GLOBALTYPE (the
  Vehicle_ members that do not name a rarity; a theme's own vehicle, Vehicle_<theme>, is one of
  them), built from primitives with colours
  that vary by kind, a kinematic body with a trigger box, the eight mounts of extraTransforms,
  wheels that spin, two trails and a jetpack mount;
- content/Prefabs/General/Item_Positions.json, the item mount: slots 0 to 8 and a last slot for
  the spring;
- content/Prefabs/Effects/<item>.json, the model of every item the item assets list (items,
  abilities, power totems, event bonuses); an ability's model runs its skill; a jump-start
  rocket's carries the sweeper that clears the road ahead while the jump start runs;
- the effects the vehicle plays (landing, item received, hits, explosion) and the duck effect;
- their materials under content/Materials/, and the showroom's display material.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_vehicles.py [--check]
"""

import colorsys
import glob
import json
import os
import sys

from content_files import run
from enum_members import enum_members

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
GVAL = os.path.join(ROOT, "game", "base", "Gval.h")

ITEM_FOLDERS = ["Items", "Abilities", "PowerTotems", "EventBonuses"]
ITEM_COLOURS = {"Items": (0.95, 0.8, 0.2), "Abilities": (0.3, 0.8, 0.95), "PowerTotems": (0.85, 0.4, 0.9),
                "EventBonuses": (0.4, 0.9, 0.4)}
ITEM_MESHES = {"Items": "Cube", "Abilities": "Sphere", "PowerTotems": "Cylinder", "EventBonuses": "Capsule"}

# The item mount's slots: 0-2 on the roof, 3-5 on the right flank, 6-8 on the left flank (3 and
# 6 are also where a side bounce flashes), and the spring's slot under the floor.
SLOTS = [(-0.6, 2.3, 0.8), (0.6, 2.3, 0.8), (0, 2.3, -0.6),
         (1.7, 1.2, 0.6), (1.7, 1.2, -0.6), (1.7, 1.8, 0),
         (-1.7, 1.2, 0.6), (-1.7, 1.2, -0.6), (-1.7, 1.8, 0),
         (0, 0.1, 0)]

# A vehicle's wheels: name, side, position.
WHEELS = [("Wheel_FL", "left", (-1.45, 0.5, 1.3)), ("Wheel_RL", "left", (-1.45, 0.5, -1.3)),
          ("Wheel_FR", "right", (1.45, 0.5, 1.3)), ("Wheel_RR", "right", (1.45, 0.5, -1.3))]
ACCENTS = ["Sphere", "Cylinder", "Capsule", "Cube"]


def f(v):
    return [float(x) for x in v]


def playable_vehicles():
    """Vehicle_ kinds that are vehicles themselves: every one but Vehicle_<rarity>, the category
    names. A theme's vehicle (Vehicle_CITY and the others) is a vehicle the theme's progress unlocks."""
    rarities = {n[len("Mystery_Box_"):] for n, _ in enum_members(GVAL, "MYSTERYBOXTYPES") if n.startswith("Mystery_Box_")}
    out = []
    for name, value in enum_members(GVAL, "GLOBALTYPE"):
        if not name.startswith("Vehicle_"):
            continue
        rest = name[len("Vehicle_"):]
        if rest in rarities:
            continue
        out.append((name, value))
    return out


def items():
    """(globalType, folder, itemType) of every item asset, in folder and file order."""
    out = []
    for folder in ITEM_FOLDERS:
        for path in sorted(glob.glob(os.path.join(CONTENT, "XFiles", folder, "*.json"))):
            with open(path, encoding="utf-8") as fh:
                data = json.load(fh)
            out.append((data["globalType"], folder, data.get("itemType", "NONE")))
    return out


def material(colour, shader="Standard"):
    return {"$type": "Material", "shader": shader, "color": [round(float(c), 3) for c in colour] + [1.0]}


def mesh(name, mesh_name, position, scale, mat, rotation=None):
    node = {"name": name, "position": f(position), "scale": f(scale),
            "components": [{"$type": "MeshFilter", "mesh": mesh_name},
                           {"$type": "MeshRenderer", "material": {"$asset": mat}}]}
    if rotation:
        node["rotation"] = f(rotation)
    return node


def particles(name, colour, loop, burst, play_on_awake=True, lifetime=0.6, size=0.8, duration=0.5):
    ps = {"$type": "ParticleSystem", "duration": float(duration), "loop": loop, "startLifetime": float(lifetime),
          "startSpeed": 4.0, "startSize": float(size), "startColor": f(list(colour) + [1]),
          "playOnAwake": play_on_awake, "maxParticles": 64}
    if burst:
        ps["rateOverTime"] = 0.0
        ps["bursts"] = [{"time": 0.0, "count": burst}]
    else:
        ps["rateOverTime"] = 20.0
    return {"name": name, "components": [ps]}


def wheel_node(name, position):
    # a cylinder on its side; it spins about its own long axis, the axle
    node = mesh(name, "Cylinder", position, (1, 0.3, 1), "Materials/Vehicles/Wheel", (0, 0, 90))
    node["components"].append({"$type": "RotateObject", "axis": [0.0, 1.0, 0.0], "speed": 0.0,
                               "continuousRotation": True})
    return node


def vehicle(kind, value):
    # the look varies by the kind's value; the collider and mounts are the same for every kind,
    # so every vehicle drives alike
    hue = (value * 0.618034) % 1.0
    length = 3.6 + (value % 5) * 0.15
    width = 2.5 + (value % 3) * 0.15
    accent = ACCENTS[value % len(ACCENTS)]
    body_mat = "Materials/Vehicles/" + kind
    model = {"name": "Model", "children": [
        mesh("Chassis", "Cube", (0, 1.0, 0), (width, 1.0, length), body_mat),
        mesh("Cabin", accent, (0, 1.8, -0.3), (width * 0.6, 0.8, length * 0.4), body_mat),
        mesh("Bumper", "Cube", (0, 0.7, length / 2), (width * 0.9, 0.3, 0.2), "Materials/Vehicles/Trim")]
        + [wheel_node(n, p) for n, _, p in WHEELS]}
    body = {"name": "Body", "components": [{"$type": "VehicleDestruction", "model": {"$ref": "Body/Model"}}],
            "children": [model, {"name": "Seat", "position": [0.0, 0.5, -0.3]},
                         dict(particles("Duck", (0.6, 0.9, 1.0), True, 0), position=[0.0, 0.2, 0.0],
                              active=False)]}
    children = [
        {"name": "BoostMount", "position": [0.0, 1.5, -length / 2 - 0.4]},
        {"name": "ShowroomSparks", "position": [0.0, 0.5, 0.0],
         "children": [particles("Sparks", (1.0, 0.9, 0.5), True, 0)]},
        body,
        {"name": "Shadow", "position": [0.0, 0.3, 0.0],
         "children": [{"name": "Sprite", "rotation": [90.0, 0.0, 0.0], "scale": f((width, length, 1)),
                       "components": [{"$type": "SpriteRenderer", "color": [0.0, 0.0, 0.0, 0.5]}]}]},
        {"name": "Trail_L", "position": [-1.2, 0.3, -length / 2],
         "components": [{"$type": "TrailRenderer", "time": 0.4, "startWidth": 0.6, "endWidth": 0.0,
                         "emitting": False}]},
        {"name": "Trail_R", "position": [1.2, 0.3, -length / 2],
         "components": [{"$type": "TrailRenderer", "time": 0.4, "startWidth": 0.6, "endWidth": 0.0,
                         "emitting": False}]},
        {"name": "JetPack", "position": [0.0, 1.6, -length / 2]},
    ]
    wheel = lambda n: {"$ref": "Body/Model/" + n, "component": "RotateObject"}
    return {"name": kind, "layer": "Player", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind},
        {"$type": "MainCharacterController", "health": 3, "speed": 30, "speedBuffReductionSpeed": 15,
         "extraTransforms": [{"$ref": "BoostMount"}, {"$ref": "ShowroomSparks"}, {"$ref": "Body"}, None,
                             {"$ref": "Shadow"}, None, {"$ref": "Body/Seat"}, {"$ref": "Body/Duck"}],
         "trailParticleSystems": [{"$ref": "Trail_L"}, {"$ref": "Trail_R"}], "cutoff_particleffects": True,
         "leftSideWheels": [wheel(n) for n, side, _ in WHEELS if side == "left"],
         "rightSideWheels": [wheel(n) for n, side, _ in WHEELS if side == "right"],
         "JetPackPosition": {"$ref": "JetPack"}},
        {"$type": "JumpAnimationCurve", "useGeneralCurveAsset": True},
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "BoxCollider", "isTrigger": True, "center": [0.0, 1.0, 0.0], "size": [3.0, 2.0, 4.0]}],
        "children": children}, colorsys.hsv_to_rgb(hue, 0.7, 0.9)


# Items whose jump start clears the road ahead: their second child is the sweeper that the jump
# start switches on with the item's effects.
ROAD_CLEARING_ITEMS = {"Item_Permanent_JumpStart_Rocket_01", "Item_Permanent_JumpStart_Rocket_02"}


def forward_destroyer():
    # a trigger across all three lanes, on a layer that no other contact rule reads
    return {"name": "ForwardDestroyer", "layer": "TriggerBlocker", "active": False, "components": [
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "BoxCollider", "isTrigger": True, "center": [0.0, 4.0, 0.0], "size": [26.0, 8.0, 6.0]},
        {"$type": "ForwardDestroyer"}]}


def item_model(kind, folder, item_type):
    components = [{"$type": "VehicleItem", "model": {"$ref": "Model"}}]
    if item_type == "ABILITY":
        components.append({"$type": "SkillExecuter"})
    children = [mesh("Model", ITEM_MESHES[folder], (0, 0, 0), (0.6, 0.6, 0.6), "Materials/Items/" + folder)]
    if kind in ROAD_CLEARING_ITEMS:
        children.append(forward_destroyer())
        components[0]["effects"] = [{"$ref": "ForwardDestroyer"}]
    return {"name": kind, "components": components, "children": children}


def effects():
    # name: colour, burst size, plays when made
    table = {
        "Vehicle_Landing_Effect": ((0.8, 0.7, 0.55), 12, False),
        "Boost_Received": ((1.0, 0.95, 0.4), 16, True),
        "Game_effect_hit_01": ((1.0, 1.0, 1.0), 10, True),
        "game_effect_vehiclehit": ((1.0, 0.6, 0.2), 14, True),
        "Explosion": ((1.0, 0.45, 0.1), 30, True),
        "Game_effect_knockedout": ((1.0, 0.9, 0.3), 12, True),
        # the boss's wreck blowing up, and the flash of the projectile its character swings
        "Explosion_Huge": ((1.0, 0.5, 0.12), 64, True),
        "Boss_CharacterProjectileSpawnBuff_01": ((0.7, 0.5, 1.0), 16, True),
    }
    out = {}
    for name, (colour, burst, awake) in table.items():
        node = particles(name, colour, False, burst, awake)
        out["Prefabs/Effects/%s.json" % name] = node
    out["Prefabs/Effects/VechileLimboEffect.json"] = particles("VechileLimboEffect", (0.6, 0.9, 1.0), True, 0,
                                                               lifetime=0.4, size=0.5)
    return out


def files():
    out = {}
    for kind, value in playable_vehicles():
        template, colour = vehicle(kind, value)
        out["Prefabs/Vehicles/%s.json" % kind] = template
        out["Materials/Vehicles/%s.json" % kind] = material(colour)
    out["Materials/Vehicles/Wheel.json"] = material((0.12, 0.12, 0.12))
    out["Materials/Vehicles/Trim.json"] = material((0.8, 0.8, 0.82))
    out["Materials/Vehicle_Display_VertexLit.json"] = material((1, 1, 1), "VertexLit")
    out["Prefabs/General/Item_Positions.json"] = {
        "name": "Item_Positions", "children": [{"name": str(i), "position": f(p)} for i, p in enumerate(SLOTS)]}
    for kind, folder, item_type in items():
        out["Prefabs/Effects/%s.json" % kind] = item_model(kind, folder, item_type)
    for folder, colour in ITEM_COLOURS.items():
        out["Materials/Items/%s.json" % folder] = material(colour)
    out.update(effects())
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
