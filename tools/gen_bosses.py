#!/usr/bin/env python3
"""Writes the boss fight of every theme: the boss templates (content/Prefabs/Characters/Boss_<THEME>),
the boss characters' animators, the shots they fire and swing, the wasteland boss's lane walls and
lane-block patterns, the ring that marks a hanging hunter, the boss materials and the map pictures
of the completed-theme toast.

A boss object rides 10 units behind the player vehicle; its model group (vehicle and character)
drives in from far ahead and stays at BossObjectPhaseOnePosition, 118 ahead of the boss object.
Shots appear 115 ahead of the boss object. A thrown hunter flies 3 times as fast as the run, so it
gains about 85 units on the boss: the first-phase trigger box reaches from 70 to 150 ahead, which a
thrown hunter meets and the vehicle (at 10) never does. The park's boss lends the player a jetpack
and its hunters hang under balloons where it flies, so its box reaches up past the jetpack's height.

The lane-block patterns close lanes with walls; every row leaves at least one lane open, so every
row can be driven. A single blocker in an open lane is an obstacle; one in a walled lane is the
place where a due hanging hunter appears instead.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_bosses.py [--check]
"""

import json
import math
import os
import struct
import sys
import zlib

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

LANES = [-10, 0, 10]
ROAD_TOP = 0.5             # the road's surface: the boss object and its shots stand on it
PHASE_ONE_AHEAD = 118      # the model group's attack position ahead of the boss object
CHARACTER_SEAT = (0, 3, 0)  # the character on its vehicle, in the model group

# Per theme: the behaviour, the character kind, its weapon field, whether the vehicle's wheels
# spin (stopped when the boss is shown in the menu), the shots (ordinary, lane blocker or None,
# the one swung on foot) and the colours of the vehicle and the character.
THEMES = {
    "WOODS": {"behaviour": "BossBehaviour_BossWoods", "character": "Boss_Lumberjack", "weapon": "chainsaw",
              "wheels": False, "shot": "Object_Projectile_CircleSawBlade",
              "blocker": "Object_Projectile_BossWoods_LaneBlocker", "swung": "Object_Projectile_LumberJack",
              "vehicle_colour": (0.85, 0.62, 0.12), "character_colour": (0.72, 0.16, 0.14)},
    "CITY": {"behaviour": "BossBehaviour_Boss_CITY", "character": "Boss_PavementJack",
             "weapon": "Object_Paver_Propane_Tank", "wheels": False, "shot": "Object_Projectile_PavementJack",
             "blocker": "Object_Projectile_BossCITY_LaneBlocker", "swung": "Object_Paver_Block",
             "vehicle_colour": (0.95, 0.74, 0.1), "character_colour": (0.95, 0.5, 0.1)},
    "PARK": {"behaviour": "BossBehaviour_Boss_PARK", "character": "Boss_Director", "weapon": "Object_Saw_Hat",
             "wheels": False, "shot": "Object_Projectile_Missile", "blocker": None,
             "swung": "Object_Projectile_Director",
             "vehicle_colour": (0.3, 0.62, 0.3), "character_colour": (0.24, 0.3, 0.6)},
    "WASTELAND": {"behaviour": "BossBehaviour_Boss_WASTELAND", "character": "Boss_Oil_Director",
                  "weapon": "Object_Paver_Propane_Tank", "wheels": True, "shot": "Object_Oil_Grill",
                  "blocker": "Object_ExplodingLaneBlocker", "swung": "Object_Ducking_Barrier_Wasteland_Boss",
                  "vehicle_colour": (0.5, 0.36, 0.22), "character_colour": (0.16, 0.16, 0.16)},
    "FILMSET": {"behaviour": "BossBehaviour_Boss_FILMSET", "character": "Boss_Madam", "weapon": "Umbrella",
                "wheels": True, "shot": "Object_Projectile_Madam", "blocker": "Object_Projectile_LaneBlockerMadam",
                "swung": "Object_Projectile_FlamingBarrel_Madam",
                "vehicle_colour": (0.86, 0.86, 0.9), "character_colour": (0.8, 0.2, 0.5)},
}

# The wasteland boss's lane wall: a fire across one lane, as deep as the walls are apart (a row
# lays a new set every 50 units of travel), so a walled lane stays closed for the whole row.
LANE_FIRE = "Object_LaneFire"
WALL_SPACING = 50

# A boss's lines, in the order it speaks them: when it appears and after its first two hits.
BOSS_TAUNTS = {"WOODS": (1, 2, 3), "CITY": (4, 5, 6), "FILMSET": (7, 8, 9), "PARK": (10, 11, 12),
               "WASTELAND": (13, 14, 15)}

# The boss character's moves: the trigger, the state, its length, and whether it loops (a move
# that does not loop goes back to running when it ends). The throw lets go of the swung
# projectile half-way through.
MOVES = [("run", "Run", 0.6, True), ("hit", "Hit", 0.4, False), ("throw", "Throw", 0.6, False),
         ("jump", "Jump", 1.0, True), ("takehit", "TakeHit", 0.4, False), ("jumpim", "JumpIm", 0.5, True),
         ("headt", "HeadT", 0.8, False)]
THROW_EVENT_TIME = 0.5

# The heights of the fight, each a list of keys (time, value, in tangent, out tangent): a thrown-away
# weapon rises and falls off the road in its 2 s, a lane-change hop takes as long as the move to
# the next lane (10 units at 12 a second), and the jump out of the wreck is a high arc.
WEAPON_DESTROY = [[0, 0, 0, 24], [0.6, 8, 0, 0], [2, -12, -22, 0]]
CHANGE_LANE = [[0, 0, 0, 12], [0.42, 2.5, 0, 0], [0.84, 0, -12, 0]]
JUMPS_OUT = [[0, 0, 0, 32], [0.5, 9, 0, 0], [1.2, 0, -26, 0]]

# The first-phase trigger box of the boss object (see the top of this file).
PHASE_ONE_BOX = {"center": [0, 10, 110], "size": [34, 20, 80]}
# the park's: from the road up past the jetpack's ceiling (50), where its thrown hunters fly
PHASE_ONE_BOX_FLYING = {"center": [0, 40, 110], "size": [34, 80, 80]}

# The lane-block patterns: rows of (travel the row lasts, walled lanes -10/0/+10, single blockers
# as (kind, x, travel into the row)). A blocker in an open lane is an obstacle to steer round; one
# in a walled lane is where a due hanging hunter appears in its place, so every row has one.
GRILL, EXPLODING = "Object_Oil_Grill", "Object_ExplodingLaneBlocker"
PATTERNS = {
    "Pattern_Sides": [
        (120, (True, False, True), [(GRILL, 0, 60), (GRILL, -10, 40)]),
        (100, (False, False, True), [(GRILL, -10, 30), (GRILL, 0, 70), (GRILL, 10, 50)]),
    ],
    "Pattern_Middle": [
        (100, (False, True, False), [(GRILL, -10, 20), (GRILL, 10, 60), (GRILL, 0, 40)]),
        (150, (True, False, False), [(GRILL, 10, 40), (GRILL, 0, 100), (GRILL, -10, 70)]),
    ],
    "Pattern_Sweep": [
        (100, (True, False, False), [(GRILL, 10, 50), (GRILL, -10, 30)]),
        (100, (False, True, False), [(GRILL, -10, 30), (GRILL, 0, 60)]),
        (100, (False, False, True), [(GRILL, -10, 20), (GRILL, 0, 70), (GRILL, 10, 40)]),
    ],
}

# The kinds the wasteland boss never smashes: its walls and every blocker its patterns lay.
WASTELAND_PROTECTED = [LANE_FIRE, GRILL, EXPLODING]

# Colours of the pieces that are the same in every theme.
COLOURS = {"Wheel": (0.12, 0.12, 0.12), "Shot": (0.9, 0.3, 0.1), "LaneBlocker": (0.86, 0.12, 0.12),
           "Swung": (0.6, 0.2, 0.7), "LaneFire": (1.0, 0.42, 0.08), "Highlight": (1.0, 0.95, 0.2),
           "Weapon": (0.7, 0.72, 0.76)}

# The map pictures of the completed-theme toast: each theme's ground and road.
MAP_COLOURS = {"WOODS": ((0.32, 0.55, 0.24), (0.46, 0.36, 0.26)), "CITY": ((0.62, 0.62, 0.64), (0.26, 0.27, 0.3)),
               "PARK": ((0.42, 0.72, 0.3), (0.78, 0.7, 0.52)), "WASTELAND": ((0.88, 0.74, 0.5), (0.62, 0.46, 0.3)),
               "MINE": ((0.5, 0.4, 0.32), (0.36, 0.29, 0.22)), "FILMSET": ((0.74, 0.58, 0.46), (0.36, 0.34, 0.38))}
MAP_SIZE = 64


def vec(*v):
    return [float(x) for x in v]


def material_path(name):
    return "Materials/Bosses/" + name


def material(colour):
    return {"$type": "Material", "shader": "Standard", "color": vec(*colour, 1)}


def mesh(shape, material_asset):
    return [{"$type": "MeshFilter", "mesh": shape}, {"$type": "MeshRenderer", "material": {"$asset": material_asset}}]


def part(name, shape, position, scale, material_asset, rotation=None, active=True):
    node = {"name": name, "position": vec(*position), "scale": vec(*scale), "components": mesh(shape, material_asset)}
    if rotation:
        node["rotation"] = vec(*rotation)
    if not active:
        node["active"] = False
    return node


def particles(name, colour, rate, size=1.0, lifetime=1.0, active=True, position=(0, 0, 0)):
    node = {"name": name, "position": vec(*position), "components": [{
        "$type": "ParticleSystem", "duration": 1.0, "loop": True, "startLifetime": float(lifetime), "startSpeed": 2.0,
        "startSize": float(size), "startColor": vec(*colour, 1), "playOnAwake": True, "maxParticles": 48,
        "rateOverTime": float(rate)}]}
    if not active:
        node["active"] = False
    return node


def curve(keys):
    return [vec(*k) for k in keys]


# ---- the shots ----

def shot_path(kind):
    return "Prefabs/Objects/Bosses/" + kind


def shot(kind, size, solid, colour_name, blocker_type):
    """An obstacle that lies still on the road where it was placed: on the blocker layer, smashed
    like any obstacle, and known to the boss by its kind."""
    sx, sy, sz = size
    return {"name": kind, "layer": "Blocker", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind},
        {"$type": "BoxCollider", "center": vec(0, sy / 2, 0), "size": vec(sx, sy, sz)},
        {"$type": "Blocker", "explosionEffect": "Explosion", "soundEffect": "game_effect_explosion",
         "generalBlockerType": blocker_type, "solidBlocker": solid, "blockerExtents": vec(sx / 2, sy / 2, sz / 2)}],
        "children": [part("Model", "Cube", (0, sy / 2, 0), size, material_path(colour_name))]}


def shots():
    out = {}
    for t in THEMES.values():
        out[t["shot"]] = shot(t["shot"], (6, 3, 3), False, "Shot", "Blocker_general_small")
        if t["blocker"]:
            out[t["blocker"]] = shot(t["blocker"], (8, 5, 3), True, "LaneBlocker", "Blocker_general_large")
        out[t["swung"]] = shot(t["swung"], (4, 3, 3), False, "Swung", "Blocker_general_small")
    return out


def lane_fire():
    """A fire across one lane: a vehicle that stays in it loses health (its own timer)."""
    depth = WALL_SPACING
    return {"name": LANE_FIRE, "layer": "TriggerBlocker", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": LANE_FIRE},
        {"$type": "BoxCollider", "isTrigger": True, "center": vec(0, 2, 0), "size": vec(8, 4, depth)},
        {"$type": "EntireLaneBlocker"}],
        "children": [part("Model", "Cube", (0, 0.6, 0), (8, 1.2, depth), material_path("LaneFire")),
                     particles("Flames", COLOURS["LaneFire"], 30, size=1.6, position=(0, 1, 0))]}


# ---- the boss ----

CHARACTER_ANIMATOR = "XFiles/BossAnimators/%s"


def character_animator():
    """The character sits driving until it jumps out; then it runs. Every move is reached from any
    state by its trigger; the short ones go back to running, the throw letting go of the swung
    projectile on the way."""
    states = [{"name": "Drive", "length": 1.0, "loop": True}]
    for trigger, state, length, loop in MOVES:
        s = {"name": state, "length": length, "loop": loop}
        if trigger == "throw":
            s["events"] = [{"time": THROW_EVENT_TIME, "function": "AnimatorEventCall"}]
        if not loop:
            s["transitions"] = [{"to": "Run", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]
        states.append(s)
    return {"$type": "AnimatorController", "parameters": [{"name": m[0], "type": "Trigger"} for m in MOVES],
            "layers": [{"name": "Base Layer", "defaultState": "Drive", "states": states,
                        "anyStateTransitions": [{"to": state, "conditions": [{"parameter": trigger}], "duration": 0.1}
                                                for trigger, state, _, _ in MOVES]}]}


def weapon(theme, t):
    """The weapon the character shows on foot (authored hidden) and throws away when afraid."""
    shapes = {"chainsaw": ("Cube", (0.5, 0.6, 2.4)), "Object_Paver_Propane_Tank": ("Cylinder", (0.9, 1.2, 0.9)),
              "Object_Saw_Hat": ("Cylinder", (1.6, 0.2, 1.6)), "Umbrella": ("Cylinder", (2.4, 0.15, 2.4))}
    shape, scale = shapes[t["weapon"]]
    at = (0, 3.4, 0) if t["weapon"] in ("Object_Saw_Hat", "Umbrella") else (1.2, 1.6, 0.8)
    return part(t["weapon"], shape, at, scale, material_path("Weapon"), active=False)


def character(theme, t):
    return {"name": "BossCharacter", "layer": "Boss", "position": vec(*CHARACTER_SEAT), "components": [
        {"$type": "ObjectGlobalInfo", "globalType": t["character"]},
        {"$type": "Boss_Lumberjack", "Projectile": {"$asset": shot_path(t["swung"])},
         "CollisionDirection": vec(0, 0.4, 1)},
        {"$type": "Animator", "controller": {"$asset": CHARACTER_ANIMATOR % t["character"]}},
        {"$type": "JumpAnimationCurve", "useGeneralCurveAsset": True},
        # sounds on foot; the vehicle's source plays until the wreck
        {"$type": "AudioSource", "enabled": False, "volume": 0.25, "playOnAwake": False}],
        "children": [part("Model", "Capsule", (0, 1.5, 0), (1.6, 1.5, 1.6), material_path("Character_" + theme)),
                     weapon(theme, t),
                     particles("SweatingEffect", (0.6, 0.85, 1.0), 10, size=0.4, lifetime=0.6, active=False,
                               position=(0, 3.2, 0))]}


def boss_vehicle(theme, t):
    body = material_path("Vehicle_" + theme)
    children = [part("Body", "Cube", (0, 1.5, 0), (9, 2.4, 11), body),
                part("Cab", "Cube", (0, 3.2, -3), (6, 1.4, 3), body),
                # smoke from the engine at 3 health, flames as well at 1
                {"name": "DamageEffect", "active": False, "position": vec(0, 3.5, 3), "components":
                    particles("", (0.3, 0.3, 0.3), 14, size=1.6)["components"],
                 "children": [particles("Fire", COLOURS["LaneFire"], 20, size=1.2, lifetime=0.6, active=False)]},
                particles("Exhaust", (0.5, 0.5, 0.5), 6, size=0.8, position=(-3, 2.5, -5.5))]
    if t["wheels"]:
        for n, (x, z) in enumerate([(-4.8, 3.5), (4.8, 3.5), (-4.8, -3.5), (4.8, -3.5)]):
            wheel = part("Wheel_%d" % n, "Cylinder", (x, 1.1, z), (2.2, 0.4, 2.2), material_path("Wheel"), (0, 0, 90))
            # rolls forward about the axle, its own long axis
            wheel["components"].append({"$type": "RotateObject", "axis": vec(0, 1, 0), "speed": 720,
                                        "continuousRotation": True})
            children.append(wheel)
    return {"name": "BossVehicle", "layer": "Boss", "children": children}


def health_bar():
    """The bar over the boss. Its first two children, switched off, are the templates of a full and
    a lost point; the bar copies them, one per health point, as flat discs facing the road. Their
    materials are the run's (tools/gen_run_content.py)."""
    def point(name):
        return {"name": name, "active": False, "scale": vec(1.6, 0.2, 1.6),
                "components": mesh("Cylinder", "Materials/Run/" + name)}
    return {"name": "HP_Bar", "position": vec(0, 12, 0), "components": [{"$type": "Boss_HP_Bar", "HpBarWidth": 20}],
            "children": [point("BossHealth_Full"), point("BossHealth_Lost")]}


def boss(theme):
    t = THEMES[theme]
    kind = "Boss_" + theme
    models = {"name": "Models", "layer": "Boss", "components": [
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "BoxCollider", "isTrigger": True, "center": vec(0, 3, 0), "size": vec(10, 6, 12)}],
        "children": [boss_vehicle(theme, t), character(theme, t), health_bar()] +
        [{"name": "FiringPoint_%d" % i, "position": vec(x, 6, 0)} for i, x in enumerate(LANES)]}
    behaviour = {
        "$type": t["behaviour"],
        "EnemyFiringPoints": [{"$ref": "Models/FiringPoint_%d" % i} for i in range(len(LANES))],
        "Effects": [{"$ref": "Models/BossVehicle/Exhaust"}],
        "Boss_HP_Bar": {"$ref": "Models/HP_Bar", "component": "Boss_HP_Bar"},
        "WeaponDestroyCurvature": curve(WEAPON_DESTROY),
        "ProjectileObject": {"$asset": shot_path(t["shot"])},
        "BossVehicle": {"$ref": "Models/BossVehicle"},
        "BossCharacter": {"$ref": "Models/BossCharacter"},
        "ChangeLaneCurvature": curve(CHANGE_LANE),
        "BossCharacterJumpsOutCurvature": curve(JUMPS_OUT),
        "SweatingEffect": {"$ref": "Models/BossCharacter/SweatingEffect"},
        t["weapon"]: {"$ref": "Models/BossCharacter/" + t["weapon"]},
    }
    if t["blocker"]:
        behaviour["ProjectileObjectLaneBlocker"] = {"$asset": shot_path(t["blocker"])}
    if t["wheels"]:
        behaviour["WheelsRotateScripts"] = [{"$ref": "Models/BossVehicle/Wheel_%d" % n, "component": "RotateObject"}
                                            for n in range(4)]
    if theme == "WASTELAND":
        behaviour["EntireLaneBlocker"] = {"$asset": shot_path(LANE_FIRE)}
        behaviour["projectileTypesNotToDestroyOverride"] = WASTELAND_PROTECTED
    return {"name": kind, "layer": "Boss", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind},
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        # switched on when the model group has driven in
        dict({"$type": "BoxCollider", "enabled": False, "isTrigger": True}, **{k: vec(*v) for k, v in (PHASE_ONE_BOX_FLYING if theme == "PARK" else PHASE_ONE_BOX).items()}),
        behaviour,
        {"$type": "BossController", "BossBaseBehaviourScript": {"$ref": ".", "component": t["behaviour"]},
         "BossObjectRigidbody": {"$ref": "Models", "component": "Rigidbody"},
         "BossObjectPhaseOnePosition": {"$ref": "BossObjectPhaseOnePosition"},
         "MyCharacterInfoAsset": {"$asset": "XFiles/Bosses/" + kind},
         "DamageEffect": {"$ref": "Models/BossVehicle/DamageEffect"},
         "GroundLevel": ROAD_TOP},
        {"$type": "BossDialogHandler", "DialogIds": ["text_Boss_Taunt_%02d" % n for n in BOSS_TAUNTS[theme]]},
        {"$type": "AudioSource", "volume": 0.5, "playOnAwake": False}],
        "children": [models, {"name": "BossObjectPhaseOnePosition", "position": vec(0, 0, PHASE_ONE_AHEAD)}]}


# ---- the lane-block patterns ----

def pattern(name, rows):
    out = []
    for distance, lanes, blockers in rows:
        assert not all(lanes), name + ": a row must leave a lane open"
        assert any(lanes[LANES.index(x)] for _, x, _ in blockers), name + ": a row without a hanging hunter's place"
        for kind, x, at in blockers:
            assert 0 <= at < distance, name + ": a blocker is placed after its row ends"
        out.append({"DistanceActive": float(distance), "LanesBlocked": list(lanes),
                    "BlockersToInstantiate": [{"BlockerObject": {"$asset": shot_path(kind)}, "XAxel": float(x),
                                               "BlockerInstantiationDistance": float(at)}
                                              for kind, x, at in blockers]})
    return {"$type": "LaneBlockPatternAsset", "LaneBlockPattern": out}


# ---- the marker of a hanging hunter ----

def highlight():
    """A flat ring of twelve short bars on the ground plane; the fight stands it up facing the road."""
    radius, n = 3.0, 12
    bars = []
    for i in range(n):
        a = 2 * math.pi * i / n
        bars.append(part("Bar_%02d" % i, "Cube", (round(radius * math.sin(a), 4), 0, round(radius * math.cos(a), 4)),
                         (1.7, 0.1, 0.35), material_path("Highlight"), (0, round(math.degrees(a) + 90, 4), 0)))
    return {"name": "Gameplay_HighlightObject", "children": bars}


# ---- the map pictures ----

def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def map_picture(theme):
    """The theme's ground with its road winding up through it."""
    ground, road = ([int(round(255 * c)) for c in colour] for colour in MAP_COLOURS[theme])
    rows = []
    for y in range(MAP_SIZE):
        centre = MAP_SIZE / 2 + 12 * math.sin(y * 2 * math.pi / MAP_SIZE)
        rows.append([c for x in range(MAP_SIZE) for c in (road if abs(x - centre) < 5 else ground)])
    return png(MAP_SIZE, MAP_SIZE, rows)


def files():
    out = {}
    for theme, t in THEMES.items():
        out["Prefabs/Characters/Boss_%s.json" % theme] = boss(theme)
        out[CHARACTER_ANIMATOR % t["character"] + ".json"] = character_animator()
        out[material_path("Vehicle_" + theme) + ".json"] = material(t["vehicle_colour"])
        out[material_path("Character_" + theme) + ".json"] = material(t["character_colour"])
    for kind, template in shots().items():
        out[shot_path(kind) + ".json"] = template
    out[shot_path(LANE_FIRE) + ".json"] = lane_fire()
    for name, rows in PATTERNS.items():
        out["XFiles/LaneBlockPatterns/%s.json" % name] = pattern(name, rows)
    out["Prefabs/General/Gameplay_HighlightObject.json"] = highlight()
    for name, colour in COLOURS.items():
        out[material_path(name) + ".json"] = material(colour)
    text = {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}
    for theme in MAP_COLOURS:
        text["BG/map_%s.png" % theme] = map_picture(theme)
    return text


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
