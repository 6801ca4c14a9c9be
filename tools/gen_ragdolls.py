#!/usr/bin/env python3
"""Writes the ragdoll template of every kind that can be knocked out or crash: each hunter, each
rider, each vehicle, each theme boss (its wrecked vehicle) and each boss character, under
content/Prefabs/Ragdolls/, and the boss ragdolls' animator. The hunters, riders and vehicles are the
Enemy_, Character_ and Vehicle_ members of Gval::GLOBALTYPE (without the four rarity groups
Vehicle_COMMON to Vehicle_LEGENDARY).

Hunters, riders and vehicles are named by their kind with "_ragdoll", bosses with "_Ragdoll".
A figure (hunter, rider, boss) is a model holder whose bones are boxes on the ragdoll layer; its
hips are the spine the kick pushes, and its bone list and mass are filled as the game's template
preparation fills them. A vehicle is a set of loose parts (body and four wheels) that the crash
throws apart; it has no bones.

It also writes the effects of a thrown hunter's flight under content/Prefabs/Effects/: its trail
and its two end bursts.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_ragdolls.py [--check]
"""

import json
import os
import sys

from content_files import run
from enum_members import enum_members

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

VEHICLE_GROUPS = {"Vehicle_COMMON", "Vehicle_RARE", "Vehicle_EPIC", "Vehicle_LEGENDARY"}
BOSSES = ["Boss_WOODS", "Boss_CITY", "Boss_PARK", "Boss_WASTELAND", "Boss_FILMSET"]
# The boss characters, one per theme: a defeated one becomes a figure that smashes what it meets.
BOSS_CHARACTERS = ["Boss_Lumberjack", "Boss_PavementJack", "Boss_Director", "Boss_Madam", "Boss_Oil_Director"]

# A figure's bones below its model holder: name, parent, local position, box size, mass.
BONES = [
    ("Hips", None, (0, 1.0, 0), (1.0, 0.6, 0.6), 30),
    ("Chest", "Hips", (0, 0.7, 0), (1.1, 0.8, 0.6), 30),
    ("Head", "Chest", (0, 0.8, 0), (0.6, 0.6, 0.6), 10),
    ("Arm_L", "Chest", (-0.8, 0.2, 0), (0.6, 0.3, 0.3), 5),
    ("Arm_R", "Chest", (0.8, 0.2, 0), (0.6, 0.3, 0.3), 5),
    ("Leg_L", "Hips", (-0.3, -0.6, 0), (0.35, 0.8, 0.35), 10),
    ("Leg_R", "Hips", (0.3, -0.6, 0), (0.35, 0.8, 0.35), 10),
]

VEHICLE_PARTS = [("Body", (0, 1, 0), (3, 1.5, 4), "Cube"), ("Wheel_FL", (-1.6, 0.5, 1.4), (0.4, 1, 1), "Cylinder"),
                 ("Wheel_FR", (1.6, 0.5, 1.4), (0.4, 1, 1), "Cylinder"),
                 ("Wheel_RL", (-1.6, 0.5, -1.4), (0.4, 1, 1), "Cylinder"),
                 ("Wheel_RR", (1.6, 0.5, -1.4), (0.4, 1, 1), "Cylinder")]


def f(v):
    return [float(x) for x in v]


def bone_path(name):
    path = [name]
    parents = {b[0]: b[1] for b in BONES}
    while parents[path[0]]:
        path.insert(0, parents[path[0]])
    return "Model/" + "/".join(path)


def renderer(material):
    return {"$type": "MeshRenderer", "material": {"$asset": material}}


def bone(name, scale, material):
    _, _, pos, size, mass = next(b for b in BONES if b[0] == name)
    return {"name": name, "layer": "Ragdoll", "position": f(p * scale for p in pos),
            "components": [{"$type": "Rigidbody", "mass": float(mass)},
                           {"$type": "BoxCollider", "size": f(s * scale for s in size)},
                           {"$type": "MeshFilter", "mesh": "Cube"}, renderer(material)],
            "children": [bone(b[0], scale, material) for b in BONES if b[1] == name]}


def figure(kind, suffix, lifetime, material, scale=1.0):
    # bones in hierarchy order, as the template preparation lists them
    order = []

    def walk(parent):
        for b in BONES:
            if b[1] == parent:
                order.append(b[0])
                walk(b[0])
    walk(None)
    return {"name": kind + suffix, "layer": "Ragdoll", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind, "spine": {"$ref": bone_path("Hips")},
         "generalObjects": [{"$ref": bone_path(b)} for b in order], "ragdollMass": float(sum(b[4] for b in BONES))},
        {"$type": "RagdollController", "draggingUndergroundEnabledTime": float(lifetime),
         "rigidBodies": [{"$ref": bone_path(b), "component": "Rigidbody"} for b in order]}],
        "children": [{"name": "Model", "children": [bone(b[0], scale, material) for b in BONES if b[1] is None]}]}


# A boss ragdoll bursts apart when the boss's vehicle is wrecked: each bone flies off along its own
# direction, out from the middle and upwards. None has a part along the road: the burst rolls a
# part by 2300 times that part of its push, which would spin the bones into each other so fast
# that they fly off anywhere. Until the burst its fumes rise; in the menu its animator rattles it.
BOSS_BURST = {"Hips": (0, 1, 0), "Chest": (0, 1.2, 0), "Head": (0, 1.4, 0), "Arm_L": (-1, 0.8, 0),
              "Arm_R": (1, 0.8, 0), "Leg_L": (-0.6, 0.6, 0), "Leg_R": (0.6, 0.6, 0)}
BOSS_RAGDOLL_ANIMATOR = "XFiles/RagdollAnimators/Boss_Ragdoll"


def boss_figure(kind):
    data = figure(kind, "_Ragdoll", 0, boss_material(kind), 1.5)
    bones = [r["$ref"][len("Model/"):].split("/")[-1] for r in data["components"][0]["generalObjects"]]
    data["components"] += [
        {"$type": "Animator", "controller": {"$asset": BOSS_RAGDOLL_ANIMATOR}},
        {"$type": "BossMenuRagdollEffects", "RagdollPartsExplosionDirections": [f(BOSS_BURST[b]) for b in bones],
         "RagdollParts": [{"$ref": bone_path(b), "component": "Rigidbody"} for b in bones],
         "RagdollEffects": [{"$ref": "Fumes"}]}]
    data["children"].append({"name": "Fumes", "position": f((0, 4, -1)), "components": [{
        "$type": "ParticleSystem", "duration": 1.0, "loop": True, "startLifetime": 1.2, "startSpeed": 2.0,
        "startSize": 1.0, "startColor": f((0.3, 0.3, 0.3, 0.8)), "playOnAwake": True, "maxParticles": 32,
        "rateOverTime": 12.0}]})
    return data


def boss_ragdoll_animator():
    """The boss model stands still until it is told to rattle; the rattle plays once."""
    return {"$type": "AnimatorController", "parameters": [{"name": "rattle", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Still", "states": [
                {"name": "Still", "length": 1.0, "loop": True},
                {"name": "Rattle", "length": 0.6, "loop": False,
                 "transitions": [{"to": "Still", "hasExitTime": True, "exitTime": 1, "duration": 0}]}],
                "anyStateTransitions": [{"to": "Rattle", "conditions": [{"parameter": "rattle"}], "duration": 0}]}]}


# A wreck's parts in the vehicle's own colour; the theme mission vehicles, which have none, in trim.
def vehicle_material(kind):
    own = "Materials/Vehicles/" + kind
    return own if os.path.exists(os.path.join(CONTENT, own + ".json")) else "Materials/Vehicles/Trim"


# A boss figure in its theme's boss colours; the boss characters follow the themes' order.
def boss_material(kind):
    theme = kind if kind in BOSSES else BOSSES[BOSS_CHARACTERS.index(kind)]
    return "Materials/Bosses/Character_" + theme[len("Boss_"):]


def vehicle(kind):
    material = vehicle_material(kind)
    parts = [{"name": n, "layer": "Ragdoll", "position": f(p),
              "components": [{"$type": "Rigidbody", "mass": 20.0}, {"$type": "BoxCollider", "size": f(s)},
                             {"$type": "MeshFilter", "mesh": mesh}, renderer(material),
                             # a flying wreck smashes the obstacles it runs into
                             {"$type": "RagdollObjectDestroyer"}]}
             for n, p, s, mesh in VEHICLE_PARTS]
    return {"name": kind + "_ragdoll", "layer": "Ragdoll", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind, "ragdollMass": 100.0},
        {"$type": "RagdollController", "draggingUndergroundEnabledTime": 0.0,
         "rigidBodies": [{"$ref": p[0], "component": "Rigidbody"} for p in VEHICLE_PARTS]}],
        "children": parts}


def burst(name, colour, count):
    return {"name": name, "components": [{
        "$type": "ParticleSystem", "duration": 0.5, "loop": False, "startLifetime": 0.7, "startSpeed": 6.0,
        "startSize": 0.9, "startColor": f(list(colour) + [1]), "playOnAwake": True, "maxParticles": 64,
        "rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": count}]}]}


def flight_effects():
    # a thrown hunter's trail, and its end: a big burst when it smashed something, a puff when not
    return {
        "Prefabs/Effects/Thrown_Ragdoll_Trail.json": {"name": "Thrown_Ragdoll_Trail", "components": [
            {"$type": "TrailRenderer", "time": 0.35, "startWidth": 1.2, "endWidth": 0.0}]},
        "Prefabs/Effects/Game_effect_ragdoll_destroy.json": burst("Game_effect_ragdoll_destroy", (1.0, 0.85, 0.4), 30),
        "Prefabs/Effects/Game_effect_ragdoll_nodamage.json": burst("Game_effect_ragdoll_nodamage", (0.85, 0.85, 0.85), 10),
    }


def kinds(prefix):
    names = [n for n, _ in enum_members(os.path.join(ROOT, "game", "base", "Gval.h"), "GLOBALTYPE")]
    return [n for n in names if n.startswith(prefix) and n not in VEHICLE_GROUPS]


def files():
    out = {}
    for kind in kinds("Enemy_"):
        out["Prefabs/Ragdolls/%s_ragdoll.json" % kind] = figure(kind, "_ragdoll", 3, "Materials/Run/Enemy")
    # the crash ragdolls stay for the end of the run
    for kind in kinds("Character_"):
        out["Prefabs/Ragdolls/%s_ragdoll.json" % kind] = figure(kind, "_ragdoll", 0, "Materials/Characters/" + kind)
    for kind in kinds("Vehicle_"):
        out["Prefabs/Ragdolls/%s_ragdoll.json" % kind] = vehicle(kind)
    for kind in BOSSES:
        out["Prefabs/Ragdolls/%s_Ragdoll.json" % kind] = boss_figure(kind)
    for kind in BOSS_CHARACTERS:
        out["Prefabs/Ragdolls/%s_Ragdoll.json" % kind] = figure(kind, "_Ragdoll", 0, boss_material(kind), 1.2)
    out[BOSS_RAGDOLL_ANIMATOR + ".json"] = boss_ragdoll_animator()
    out.update(flight_effects())
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
