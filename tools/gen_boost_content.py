#!/usr/bin/env python3
"""Writes the content of the boosts a run offers and of the balloon wave.

- Prefabs/General/<boost>_Chest: the chest of every boost asset in content/XFiles/Boosts (the
  boost kind read from the asset's globalType): a Boost_Chest holding that boost, a trigger on the
  collectables' layer and a box in the boost's colour; the underground boost's chest also carries
  a Boost_Underground_Chest whose EntranceObject stands behind it.
- Prefabs/Effects/<boost>: the object a boost runs on, mounted on the vehicle when its chest is
  taken (a Boost_Holder, a SkillExecuter and a small model that blinks as the boost runs out; the
  jetpack's also flies), for every boost but the underground one, which runs on the run's tunnel
  ground.
- Prefabs/Models/Object_Underground_Entrance_<THEME>: the tunnel entrance of each theme.
- Prefabs/General/BossFiringPatterns/*: firing patterns whose x values are the road's lanes.
- Prefabs/General/Balloons/*: the balloons of the balloon wave; the config's
  BalloonEnemyPointObjects lists them, the last (index 3) the one that flies without a hunter. Each
  is a Balloon of its points kind with a trigger; the lone one pops for points on contact, those
  of the hunters pop when their hunter is knocked out.
- Prefabs/Effects/gameprojetile_*: the shots of the shooting skills (a ProjectileController with
  its speed, damage and end effect on a small kinematic body with a trigger).
- Prefabs/General/Chest_Item_Throw_Hunters_Spawn_Extra_HP: the health chest a thrown hunter may
  leave where it smashed an obstacle.
- Prefabs/Effects/Effect_Balloon_Pop and Boost_Ended: short particle bursts.
- Materials/Boosts/*: their colours.

The output is the same on every run. With --check nothing is written: the exit code is 1 when a
committed file differs from what the script would write.

Run from anywhere: python3 tools/gen_boost_content.py [--check]
"""

import json
import os
import sys

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
BOOSTS = os.path.join(CONTENT, "XFiles", "Boosts")

THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"]
UNDERGROUND = "Boost_Underground"

# Each boost's colour; a boost asset missing here stops the script, so a new boost gets one first.
BOOST_COLOURS = {
    "Boost_Fists": (0.9, 0.2, 0.2),
    "Boost_Magnet": (0.85, 0.1, 0.85),
    "Boost_Slow_Speed": (0.2, 0.7, 1.0),
    "Boost_Gain_HP": (0.2, 0.9, 0.3),
    "Boost_Jetpack": (1.0, 0.55, 0.1),
    "Boost_SplitKoins": (1.0, 0.85, 0.1),
    "Boost_Underground": (0.55, 0.4, 0.25),
}
ENTRANCE_COLOURS = {"WOODS": (0.35, 0.3, 0.25), "CITY": (0.45, 0.45, 0.5), "PARK": (0.4, 0.5, 0.35),
                    "WASTELAND": (0.7, 0.55, 0.35), "MINE": (0.3, 0.25, 0.2), "FILMSET": (0.5, 0.4, 0.5)}
# The wave's balloons: three that carry a hunter, then the one that flies alone.
BALLOONS = [("Balloon_Red", (0.95, 0.15, 0.15)), ("Balloon_Blue", (0.2, 0.4, 0.95)),
            ("Balloon_Green", (0.2, 0.85, 0.3)), ("Balloon_Points", (1.0, 0.85, 0.1))]
# Each balloon's points kind and whether a contact pops it: the hunters' balloons go with their
# hunter's knock-out, the lone balloon pops when anything flies into it.
BALLOON_KINDS = {"Balloon_Red": ("Balloon_LowPoints", False), "Balloon_Blue": ("Balloon_MediumPoints", False),
                 "Balloon_Green": ("Balloon_HighPoints", False), "Balloon_Points": ("Balloon_HighPoints", True)}
# The shots: name -> (speed, damage, end effect, colour).
PROJECTILES = {
    "gameprojetile_Squirrel_Bullet": (45.0, -1.0, "WoodBreakEffect", (0.55, 0.35, 0.15)),
    "gameprojetile_Hunter_Bullet": (35.0, -1.0, "Explosion", (0.2, 0.2, 0.2)),
}
# Firing patterns: lane x values (-10, 0, 10) with their offsets along the road.
PATTERNS = {
    "Pattern_Sweep": [(-10, 0, 0), (0, 0, 10), (10, 0, 20)],
    "Pattern_Zigzag": [(-10, 0, 0), (10, 0, 10), (0, 0, 20), (10, 0, 30), (-10, 0, 40)],
    "Pattern_Centre": [(0, 0, 0), (-10, 0, 10), (0, 0, 20), (10, 0, 30)],
}


def vec(*v):
    return [float(x) for x in v]


def material_path(name):
    return "Materials/Boosts/" + name


def material(colour):
    return {"$type": "Material", "shader": "Standard", "color": vec(*colour, 1)}


def model(name, shape, position, scale, material_name):
    return {"name": name, "position": vec(*position), "scale": vec(*scale),
            "components": [{"$type": "MeshFilter", "mesh": shape},
                           {"$type": "MeshRenderer", "material": {"$asset": material_path(material_name)}}]}


def particles(name, colour, burst):
    return {"name": name, "components": [{
        "$type": "ParticleSystem", "duration": 0.5, "loop": False, "startLifetime": 0.6, "startSpeed": 4.0,
        "startSize": 0.8, "startColor": vec(*colour, 1), "playOnAwake": True, "maxParticles": 64,
        "rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": burst}]}]}


def boost_kinds():
    kinds = []
    for name in sorted(os.listdir(BOOSTS)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(BOOSTS, name), encoding="utf-8") as f:
            kind = json.load(f)["globalType"]
        if kind not in BOOST_COLOURS:
            sys.exit(f"gen_boost_content.py: {kind} has no colour in BOOST_COLOURS")
        kinds.append(kind)
    return kinds


def chest(kind):
    # the chest is found by distance to the vehicle; its trigger lies on the collectables' layer,
    # which no obstacle rule of the vehicle reads
    components = [{"$type": "Boost_Chest", "myBoostGlobalType": kind},
                  {"$type": "SphereCollider", "isTrigger": True, "center": vec(0, 1.5, 0), "radius": 1.5}]
    children = [model("Model", "Cube", (0, 1.5, 0), (2.4, 2.4, 2.4), kind)]
    if kind == UNDERGROUND:
        components.append({"$type": "Boost_Underground_Chest", "EntranceObject": {"$ref": "Entrance"}})
        children.append({"name": "Entrance", "position": vec(0, 0, 6)})
    return {"name": kind + "_Chest", "layer": "Collec", "components": components, "children": children}


def extra_hp_chest():
    # dropped by a thrown hunter; it settles over the road by itself, so its body is kinematic and
    # its trigger lies on the collectables' layer like the boost chests
    name = "Chest_Item_Throw_Hunters_Spawn_Extra_HP"
    return {"name": name, "layer": "Collec", "components": [
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "SphereCollider", "isTrigger": True, "center": vec(0, 0, 0), "radius": 1.5},
        {"$type": "Chest_Ability_Throw_Hunters_Spawn_Extra_HP"}],
        "children": [model("Model", "Cube", (0, 0, 0), (1.8, 1.8, 1.8), name)]}


def boost_object(kind):
    # the model blinks in the boost's last seconds; the jetpack's model grows in with its flame
    # (the model's first child) and is the one that flies
    components = [{"$type": "Boost_Holder"}, {"$type": "SkillExecuter"},
                  {"$type": "BlinkBoost", "boostRenderers": [{"$ref": "Model", "component": "MeshRenderer"}]}]
    body = model("Model", "Sphere", (0, 1.2, 0), (0.8, 0.8, 0.8), kind)
    if kind == "Boost_Jetpack":
        components.append({"$type": "JetPackController", "model": {"$ref": "Model"}})
        body["children"] = [model("Flame", "Cylinder", (0, -0.9, 0), (0.4, 0.6, 0.4), "Flame")]
    return {"name": kind, "components": components, "children": [body]}


def entrance(theme):
    # an arch over the lane: two pillars and a lintel
    name = "Entrance_" + theme
    return {"name": "Object_Underground_Entrance_" + theme, "children": [
        model("Pillar_L", "Cube", (-4, 4, 0), (2, 8, 3), name),
        model("Pillar_R", "Cube", (4, 4, 0), (2, 8, 3), name),
        model("Lintel", "Cube", (0, 8.5, 0), (10, 1.5, 3), name)]}


def pattern(name, positions):
    return {"name": name, "components": [
        {"$type": "BossFiringPattern", "ProjectileFiringPositions": [vec(*p) for p in positions]}]}


def balloon(name):
    kind, pops = BALLOON_KINDS[name]
    return {"name": name, "components": [
        {"$type": "Balloon", "BalloonType": kind, "PlayerHitReceivePoints": pops},
        {"$type": "SphereCollider", "isTrigger": True, "center": vec(0, 2, 0), "radius": 1.4}], "children": [
        model("Balloon", "Sphere", (0, 2, 0), (2.2, 2.6, 2.2), name),
        model("String", "Cylinder", (0, 0, 0), (0.05, 1.5, 0.05), "String")]}


def projectile(name):
    speed, damage, effect, _ = PROJECTILES[name]
    return {"name": name, "layer": "Projectile", "components": [
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "SphereCollider", "isTrigger": True, "radius": 0.4},
        {"$type": "ProjectileController", "speed": speed, "damage": damage, "destroyedEffect": effect}],
        "children": [model("Model", "Sphere", (0, 0, 0), (0.5, 0.5, 0.5), name)]}


def files():
    out = {}
    for kind in boost_kinds():
        out["Prefabs/General/%s_Chest.json" % kind] = chest(kind)
        out[material_path(kind) + ".json"] = material(BOOST_COLOURS[kind])
        if kind != UNDERGROUND:
            out["Prefabs/Effects/%s.json" % kind] = boost_object(kind)
    for theme in THEMES:
        out["Prefabs/Models/Object_Underground_Entrance_%s.json" % theme] = entrance(theme)
        out[material_path("Entrance_" + theme) + ".json"] = material(ENTRANCE_COLOURS[theme])
    for name, positions in PATTERNS.items():
        out["Prefabs/General/BossFiringPatterns/%s.json" % name] = pattern(name, positions)
    for name, colour in BALLOONS:
        out["Prefabs/General/Balloons/%s.json" % name] = balloon(name)
        out[material_path(name) + ".json"] = material(colour)
    for name, (_, _, _, colour) in PROJECTILES.items():
        out["Prefabs/Effects/%s.json" % name] = projectile(name)
        out[material_path(name) + ".json"] = material(colour)
    out[material_path("String") + ".json"] = material((0.9, 0.9, 0.9))
    out[material_path("Flame") + ".json"] = material((1.0, 0.45, 0.1))
    out["Prefabs/General/Chest_Item_Throw_Hunters_Spawn_Extra_HP.json"] = extra_hp_chest()
    out[material_path("Chest_Item_Throw_Hunters_Spawn_Extra_HP") + ".json"] = material((0.3, 0.9, 0.4))
    out["Prefabs/Effects/Effect_Balloon_Pop.json"] = particles("Effect_Balloon_Pop", (1.0, 0.3, 0.3), 20)
    out["Prefabs/Effects/Boost_Ended.json"] = particles("Boost_Ended", (0.7, 0.7, 1.0), 12)
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
