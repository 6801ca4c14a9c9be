#!/usr/bin/env python3
"""Writes the road of a run: the level template and the tutorial's, the ground pieces of every
theme, the theme table, the obstacle, hunter, boss and buddy templates, the per-run preload list,
and the look: the materials of the roads, verges, decorations, obstacles and pickups.

The road is three lanes at x = -10, 0 and +10. Every chunk is 200 long and is made of rows of
generic obstacle slots (mapped to each theme's own objects by XFiles/Themes/ThemeAssetObjects), so
one set of chunks serves every theme. A row never closes all three lanes with solid obstacles: at
least one lane stays open, or the closed lanes hold jump obstacles only. Gap chunks stand on the
river ground and carry a take-off ramp in every lane before the river.

The chunks are drawn from a generator seeded by their names, so the output is the same on every
run. With --check nothing is written: the exit code is 1 when a committed file differs from what
the script would write.

Run from anywhere: python3 tools/gen_run_content.py [--check]
"""

import json
import os
import random
import sys

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"]
LANES = [-10, 0, 10]
CHUNK_LENGTH = 200

# Generic obstacle kinds (Gval::BLOCKERTYPE) the chunks use.
SMALL = ("Blocker_general_small", 1)
LARGE = ("Blocker_general_large", 2)
JUMP = ("Blocker_general_jumpobstacle_small_01", 4)
RAMP = ("Blocker_general_takeofframp_60", 8)
DIVIDER = ("Blocker_general_lanedivider_01", 19)
MOVING = ("Blocker_moving_object_01", 20)
ENEMY = ("Enemy_general_type_01", 30)
BOSS = ("Boss_Object", 33)
BLOCKERTYPE_COUNT = 34

# Each theme's concrete kind of every generic kind used (Gval::GLOBALTYPE names).
THEME_OBJECTS = {
    "WOODS": {SMALL: "Object_Rock_Small_FOREST", LARGE: "Object_StoneFormation_Large_FOREST",
              JUMP: "Object_Logs_FOREST", MOVING: "Object_Moving_BubbleTank_FOREST", ENEMY: "Enemy_Hunter",
              BOSS: "Boss_WOODS"},
    "CITY": {SMALL: "Object_ConcreteRoadBarrier_Small_Suburban", LARGE: "Object_Big_Truck",
             JUMP: "Object_Spike_Strip", MOVING: "Object_Moving_Mustang", ENEMY: "Enemy_Repairman", BOSS: "Boss_CITY"},
    "PARK": {SMALL: "Object_ParkBench", LARGE: "Object_Fountain", JUMP: "Object_FlowerBush",
             MOVING: "Object_Moving_Lawn_Mower", ENEMY: "Enemy_Tourist", BOSS: "Boss_PARK"},
    "WASTELAND": {SMALL: "Object_Rock_Small_DESERT", LARGE: "Object_Cactus_Large_DESERT",
                  JUMP: "Object_Skeleton_Large_DESERT", MOVING: "Object_Moving_Buggy", ENEMY: "Enemy_Wasteland_Dude",
                  BOSS: "Boss_WASTELAND"},
    "MINE": {SMALL: "Object_TNTBarrels", LARGE: "Object_Mine_Pillar", JUMP: "Object_RubbleLine",
             MOVING: "Object_BoulderTrain_MOVING", ENEMY: "Enemy_Miner", BOSS: "None"},
    "FILMSET": {SMALL: "Object_FilmSetBarrier", LARGE: "Object_Film_Set_Trailer", JUMP: "Object_Film_Set_Junk",
                MOVING: "Object_Camera_Car_MOVING", ENEMY: "Enemy_Film_Crew_Man", BOSS: "Boss_FILMSET"},
}
SHARED_OBJECTS = {RAMP: "Object_TakeOff_Ramp_60_FOREST", DIVIDER: "Object_Road_Divider"}

# Collider size (x, y, z) of each generic kind's objects.
SIZES = {SMALL: (6, 3, 3), LARGE: (8, 8, 6), JUMP: (8, 1.5, 2), RAMP: (8, 3, 12), DIVIDER: (1, 2, 30),
         MOVING: (6, 4, 10)}
# Solid obstacles cost health on any contact; the others bounce a vehicle that grazes their side.
# A ramp is no obstacle at all: it is driven up and launches the vehicle from its jump point.
SOLID = {LARGE, MOVING}
# How far the jump point at the top of a take-off ramp throws the vehicle: over the river of a gap.
RAMP_JUMP_DISTANCE = 90
# The road's surface: ground boxes have their top at this height.
ROAD_TOP = 0.5
# The river of a gap chunk, in chunk coordinates: no ground between these two z.
GAP_START, GAP_END = -28, 40

# The chunks of the level template: kind, how many, and their difficulties in turn.
CHUNK_PLAN = [
    ("STATIC", [10, 20, 25, 35, 50, 65, 80, 95]),
    ("LOOT", [10, 25, 40, 70]),
    ("DYNAMIC", [15, 25, 45, 60, 85]),
    ("DYNAMICVEHICLES", [20, 25, 50, 75]),
    ("GAP", [10, 25, 60]),
]

# Static chunks with a ramp onto a raised block, by difficulty.
RAISED_CHUNKS = [15, 55]

# Decoration bands of a ground (one per entry of ThemeLayoutChangeDistances).
BANDS = 4

# The look: each theme's road, verge and decoration colours (r, g, b), one material each under
# Materials/Run. The road is the middle 32 units; the verge spreads 120 units on either side.
THEME_LOOK = {
    "WOODS": {"road": (0.46, 0.36, 0.26), "verge": (0.32, 0.55, 0.24), "deco": [(0.18, 0.42, 0.2), (0.42, 0.3, 0.2)]},
    "CITY": {"road": (0.26, 0.27, 0.3), "verge": (0.62, 0.62, 0.64), "deco": [(0.78, 0.62, 0.48), (0.48, 0.6, 0.78)]},
    "PARK": {"road": (0.78, 0.7, 0.52), "verge": (0.42, 0.72, 0.3), "deco": [(0.24, 0.55, 0.24), (0.88, 0.5, 0.62)]},
    "WASTELAND": {"road": (0.62, 0.46, 0.3), "verge": (0.88, 0.74, 0.5), "deco": [(0.34, 0.56, 0.3), (0.62, 0.42, 0.3)]},
    "MINE": {"road": (0.36, 0.29, 0.22), "verge": (0.5, 0.4, 0.32), "deco": [(0.58, 0.46, 0.32), (0.3, 0.25, 0.2)]},
    "FILMSET": {"road": (0.36, 0.34, 0.38), "verge": (0.74, 0.58, 0.46), "deco": [(0.84, 0.3, 0.3), (0.3, 0.5, 0.84)]},
}
# Lane lines between the three lanes, the river of a gap ground.
LANE_LINE = (0.95, 0.93, 0.82)
WATER = (0.2, 0.46, 0.78)
# Obstacles by generic kind: bright against every road, so a lane's blocker reads at a glance.
OBSTACLE_COLOURS = {SMALL: (0.92, 0.46, 0.1), LARGE: (0.78, 0.18, 0.18), JUMP: (0.96, 0.82, 0.2),
                    RAMP: (0.28, 0.6, 0.92), DIVIDER: (0.94, 0.94, 0.94), MOVING: (0.62, 0.3, 0.82)}
PICKUP_COLOURS = {"Koin": (1.0, 0.8, 0.1), "Collectable_Diamond": (0.3, 0.9, 1.0), "Collectable_Letter": (1.0, 0.35, 0.62)}


def material_path(name):
    return "Materials/Run/" + name


def material(colour):
    return {"$type": "Material", "shader": "Standard", "color": vec(*colour, 1)}


def mesh(shape, material_name):
    """The components that draw a primitive shape with one of the run's materials."""
    return [{"$type": "MeshFilter", "mesh": shape},
            {"$type": "MeshRenderer", "material": {"$asset": material_path(material_name)}}]


RAISED = (0.58, 0.6, 0.66)  # raised blocks and the ramps onto them: grey concrete


def materials():
    out = {}
    for theme, look in THEME_LOOK.items():
        out["Road_" + theme] = material(look["road"])
        out["Verge_" + theme] = material(look["verge"])
        for k, colour in enumerate(look["deco"]):
            out["Deco_%s_%d" % (theme, k)] = material(colour)
    out["LaneLine"] = material(LANE_LINE)
    out["Verge_Raised"] = material(RAISED)
    out["Water"] = material(WATER)
    for generic, colour in OBSTACLE_COLOURS.items():
        out["Obstacle_" + generic[0]] = material(colour)
    for name, colour in PICKUP_COLOURS.items():
        out[name] = material(colour)
    return {material_path(name) + ".json": m for name, m in out.items()}


def dressed(template, generic, material_name=None):
    """An obstacle drawn at its collider's size in its kind's colour: the unit mesh moves from the
    root onto a "Model" child that fills the box (the root keeps its collider, so the obstacle
    still hits where it shows)."""
    for child in template.get("children", []):
        dressed(child, generic, material_name)  # a large obstacle is drawn by its body part
    comps = template.get("components", [])
    box = next((c for c in comps if c["$type"] == "BoxCollider"), None)
    if box is None or not any(c["$type"] == "MeshFilter" for c in comps):
        return template
    shape = next(c["mesh"] for c in comps if c["$type"] == "MeshFilter")
    template["components"] = [c for c in comps if c["$type"] not in ("MeshFilter", "MeshRenderer")]
    model = {"name": "Model", "position": box["center"], "scale": box["size"],
             "components": mesh(shape, material_name or "Obstacle_" + generic[0])}
    template["children"] = [model] + template.get("children", [])
    return template


def vec(*v):
    return [float(x) if isinstance(x, float) else x for x in v]


def slot(generic, x, y, z, extra=(0, 0, 0)):
    return {"globalType": "None", "localPosition": vec(x, y, z), "rot": {"x": 0, "y": 0, "z": 0, "w": 1},
            "generalBlockerType": generic[0], "extraValues": vec(*extra)}


def enemy_slot(x, z):
    return {"globalType": "None", "localPosition": vec(x, 0, z), "rot": {"x": 0, "y": 1, "z": 0, "w": 0},
            "generalBlockerType": ENEMY[0], "extraValues": vec(x, 0, z + 12)}


def solid_row(rng, z, open_lanes):
    """A row of solid obstacles on every lane but the open ones."""
    out = []
    for x in LANES:
        if x in open_lanes:
            continue
        out.append(slot(rng.choice([SMALL, LARGE]), x, 0, z))
    return out


def chunk_rows(kind, difficulty, rng):
    """The obstacle and enemy slots of one chunk."""
    blockers, enemies = [], []
    rows = 2 + difficulty // 25  # harder chunks hold more rows
    zs = [-70 + i * (150 // max(1, rows - 1)) for i in range(rows)] if rows > 1 else [0]
    if kind == "LOOT":
        # a few single obstacles between the koin lines
        for z in zs[:2]:
            blockers.append(slot(SMALL, rng.choice(LANES), 0, z))
        return blockers, enemies
    if kind == "GAP":
        # take-off ramps in every lane before the river, then a quiet landing
        for x in LANES:
            blockers.append(slot(RAMP, x, 0, -40))
        blockers.append(slot(SMALL, rng.choice(LANES), 0, 85))
        return blockers, enemies
    for i, z in enumerate(zs):
        if kind == "STATIC" or i % 2 == 0:
            if rng.random() < 0.3 and difficulty >= 25:
                # a full row of jump obstacles: jumped, never driven round
                for x in LANES:
                    blockers.append(slot(JUMP, x, 0, z))
            else:
                open_lanes = rng.sample(LANES, 1 if difficulty >= 50 else 2)
                blockers.extend(solid_row(rng, z, open_lanes))
        elif kind == "DYNAMIC":
            x = rng.choice(LANES)
            enemies.append(enemy_slot(x, z))
            blockers.append(slot(SMALL, rng.choice([l for l in LANES if l != x]), 0, z))
        elif kind == "DYNAMICVEHICLES":
            x = rng.choice(LANES)
            blockers.append(slot(MOVING, x, 0, z, (0, 0, 20)))
    if difficulty >= 60:
        blockers.append(slot(DIVIDER, rng.choice([-5, 5]), 0, 0))
    return blockers, enemies


def ground_box(name, z0, z1):
    """A piece of the road's collider from z0 to z1 (chunk coordinates), its top at ROAD_TOP."""
    return {"name": name, "layer": "Terrain", "position": vec(0, 0, (z0 + z1) / 2),
            "components": [{"$type": "BoxCollider", "center": vec(0, ROAD_TOP - 0.5, 0), "size": vec(40, 1, z1 - z0)}]}


def chunk_ground(kind):
    """The ground colliders of a chunk: one box the chunk stretches to its length, or, over the
    river of a gap, a piece before it and one after it (the first child then has no collider, so
    it keeps its size)."""
    if kind != "GAP":
        return [{"name": "Ground", "layer": "Terrain", "scale": vec(1, 1, CHUNK_LENGTH + 1),
                 "components": [{"$type": "BoxCollider", "center": vec(0, ROAD_TOP - 0.5, 0), "size": vec(40, 1, 1)}]}]
    half = CHUNK_LENGTH / 2 + 0.5
    return [{"name": "River", "position": vec(0, 0, (GAP_START + GAP_END) / 2)},
            ground_box("Ground_Before", -half, GAP_START), ground_box("Ground_After", GAP_END, half)]


def raised_block(path, z0, z1, height, x=0, width=8):
    """A ramp in a lane leading onto a raised block ("terb") of the same height: driven up, it is
    ground; met from the side below its top it is a wall. Ramp and block share a parent, the block
    first; path is the parent's path in the template."""
    ramp_len = 12
    block = {"name": "Block", "layer": "Blocker", "tag": "terb", "position": vec(x, 0, (z0 + z1) / 2),
             "components": [{"$type": "BoxCollider", "center": vec(0, height / 2, 0), "size": vec(width, height, z1 - z0)},
                            {"$type": "Blocker_Child", "blockerChildExtents": vec(width / 2, height / 2, (z1 - z0) / 2)},
                            {"$type": "MeshFilter", "mesh": "Cube"}, {"$type": "MeshRenderer"}]}
    ramp = {"name": "Ramp", "layer": "Terrain", "position": vec(x, 0, z0 - ramp_len / 2),
            "components": [{"$type": "BoxCollider", "center": vec(0, height / 2, 0), "size": vec(width, height, ramp_len)},
                           {"$type": "Ramp", "highgroundObject": {"$ref": path + "/Block"}},
                           {"$type": "MeshFilter", "mesh": "Cube"}, {"$type": "MeshRenderer"}]}
    return [dressed(block, None, "Verge_Raised"), dressed(ramp, None, "Verge_Raised")]


def side_walls(length):
    """Terrain walls ("ter") along both sides of the road, outside the lanes' limits."""
    return [{"name": "Wall_%s" % side, "layer": "Blocker", "tag": "ter", "position": vec(sign * 18, 0, 0),
             "components": [{"$type": "BoxCollider", "center": vec(0, 3, 0), "size": vec(2, 6, length)}]}
            for side, sign in (("Left", -1), ("Right", 1))]


def chunk(name, kind, difficulty, z, blockers, enemies, terrain, extra=()):
    """One inactive chunk template under the level template."""
    return {
        "name": name,
        "active": False,
        "position": vec(0, 0, z),
        "components": [{
            "$type": "ChunkScript",
            "ChunkDifficulty": difficulty,
            "myChunkType": kind,
            "myTerrainType": terrain,
            "chunkLength": CHUNK_LENGTH,
            "terrain": {"$ref": name + "/Terrain"},
            "blocker_static_batch": {"$ref": name + "/Blockers"},
            "Extra_positions": [{"$ref": name + "/spawnpos_%d" % i} for i in range(3)],
            "blockersInfoArray": blockers,
            "enemiesInfoArray": enemies,
        }],
        "children": [
            {"name": "Terrain", "children": chunk_ground(kind)},
            {"name": "Blockers", "components": [{"$type": "RuntimeStaticBatchingForChildren"}]},
        ] + [{"name": "spawnpos_%d" % i, "position": vec(LANES[i], 1, -50 + 50 * i)} for i in range(3)] + list(extra),
    }


def raised_chunk(name, difficulty, z):
    """A static chunk with a ramp onto a raised block in the middle lane, walled at the sides;
    the outer lanes hold a row of small obstacles each, so a vehicle drives over the block or round
    it."""
    rng = random.Random(name)
    blockers = [slot(SMALL, rng.choice([-10, 10]), 0, -80), slot(SMALL, rng.choice([-10, 10]), 0, 60)]
    parts = raised_block(name + "/Raised", -40, 20, 3)
    extra = [{"name": "Raised", "children": parts}] + side_walls(CHUNK_LENGTH)
    return chunk(name, "STATIC", difficulty, z, blockers, [], "Terrain_Chunk_200_01_", extra)


def level_template():
    children = []
    z = 0
    for kind, difficulties in CHUNK_PLAN:
        for i, difficulty in enumerate(difficulties):
            name = "Chunk_%s_%02d" % (kind, i + 1)
            rng = random.Random(name)
            blockers, enemies = chunk_rows(kind, difficulty, rng)
            terrain = "Terrain_Chunk_River_200_01_" if kind == "GAP" else "Terrain_Chunk_200_01_"
            z += CHUNK_LENGTH
            children.append(chunk(name, kind, difficulty, z, blockers, enemies, terrain))
    for i, difficulty in enumerate(RAISED_CHUNKS):
        z += CHUNK_LENGTH
        children.append(raised_chunk("Chunk_RAISED_%02d" % (i + 1), difficulty, z))
    return {"name": "Level_Blocks", "components": [{"$type": "LevelTemplate"}], "children": children}


def tutorial_template():
    """The first run's road, laid in order: child 1 first, child 0 last of each pass."""
    plan = [
        ("Tutorial_00_Open", []),
        ("Tutorial_01_Start", []),
        ("Tutorial_02_Steer", [slot(SMALL, 0, 0, 0)]),
        ("Tutorial_03_SteerBack", [slot(SMALL, -10, 0, -40), slot(SMALL, 10, 0, 40)]),
        ("Tutorial_04_Jump", [slot(JUMP, x, 0, 0) for x in LANES]),
        ("Tutorial_05_Hunter", []),
        ("Tutorial_06_Mixed", [slot(SMALL, -10, 0, -50), slot(LARGE, 10, 0, -50), slot(JUMP, 0, 0, 40)]),
    ]
    children = []
    for i, (name, blockers) in enumerate(plan):
        enemies = [enemy_slot(0, 20)] if name.endswith("Hunter") else []
        children.append(chunk(name, "STATIC", 0, (i + 1) * CHUNK_LENGTH, blockers, enemies, "Terrain_Chunk_200_01_"))
    return {"name": "Tutorial_Level", "components": [{"$type": "LevelTemplate"}], "children": children}


def ground(theme, river):
    """A pooled ground piece: stored inactive, one decoration layout per band."""
    name = ("Terrain_Chunk_River_200_01_" if river else "Terrain_Chunk_200_01_") + theme
    layouts = []
    for b in range(BANDS):
        markers = [{"name": "pos_%d" % i, "position": vec(side * (28 + 4 * b), 0, -80 + 40 * i)}
                   for i in range(5) for side in ([-1] if i % 2 == 0 else [1])]
        layouts.append({
            "name": "Layout_%d" % b,
            "active": False,
            "components": [{"$type": "TerrainChunkObjectsAndPositions",
                            "Objects": [{"$asset": "Prefabs/Objects/%s/Deco_%s_%d" % (theme, theme, k)} for k in range(b + 1)],
                            "Positions": [{"$ref": "Layout_%d/%s" % (b, m["name"])} for m in markers]}],
            "children": markers,
        })
    # The plane primitive is 10 x 10: scales are a tenth of the sizes. A river ground's road and
    # verges stop at the river's banks, 20 units either side of the middle.
    spans = [(-CHUNK_LENGTH / 2, -20), (20, CHUNK_LENGTH / 2)] if river else [(-CHUNK_LENGTH / 2, CHUNK_LENGTH / 2)]
    road = []
    for n, (z0, z1) in enumerate(spans):
        part = "" if len(spans) == 1 else "_%d" % n
        z, length = (z0 + z1) / 2, (z1 - z0) / 10
        road.append({"name": "Road" + part, "position": vec(0, 0, z), "scale": vec(3.2, 1, length),
                     "components": mesh("Plane", "Road_" + theme)})
        for side in (-1, 1):
            lr = "L" if side < 0 else "R"
            road.append({"name": "Verge_" + lr + part, "position": vec(side * 76, -0.05, z), "scale": vec(12, 1, length),
                         "components": mesh("Plane", "Verge_" + theme)})
            road.append({"name": "LaneLine_" + lr + part, "position": vec(side * 5, 0.02, z), "scale": vec(0.06, 1, length),
                         "components": mesh("Plane", "LaneLine")})
    if river:
        road.append({"name": "River", "position": vec(0, -2, 0), "scale": vec(28, 1, 4),
                     "components": mesh("Plane", "Water")})
    return name, {
        "name": name,
        "active": False,
        "components": [{"$type": "Chunk_Terrain_Objects_Randomizer",
                        "ObjectLayouts": [{"$ref": "Layout_%d" % b} for b in range(BANDS)]},
                       {"$type": "RuntimeStaticBatchingForChildren_Terrain"}],
        "children": road + layouts,
    }


# The two props that stand beside decoration k of a theme, 10 before and 10 after it: the first
# two decorations (the ones every stretch of road has) carry all four between them.
DECORATION_PROPS = [("Windmill", "PopSign"), ("Fan", "SwingSign"), ("SwingSign", "Windmill"), ("PopSign", "Fan")]


def decoration(theme, k):
    # cylinders and cubes 2 units tall before scaling stand on the ground: lifted by half their height
    height = 6 + 2 * k
    shape = "Cylinder" if k % 2 == 0 else "Cube"
    lift = height / 2.0 if shape == "Cube" else height
    # the moving props beside it are written by tools/gen_props.py
    props = [{"$template": "Prefabs/Objects/%s/Prop_%s_%s" % (theme, theme, p), "position": vec(0, 0, z)}
             for p, z in zip(DECORATION_PROPS[k], (-10, 10))]
    return {"name": "Deco_%s_%d" % (theme, k),
            "children": [{"name": "Model", "position": vec(0, lift, 0), "scale": vec(3, height, 3),
                          "components": mesh(shape, "Deco_%s_%d" % (theme, k % 2))}] + props}


def obstacle(kind, generic):
    sx, sy, sz = SIZES[generic]
    collider = {"$type": "BoxCollider", "center": vec(0, sy / 2, 0), "size": vec(sx, sy, sz)}
    extents = vec(sx / 2, sy / 2, sz / 2)
    looks = [{"$type": "MeshFilter", "mesh": "Cube"}, {"$type": "MeshRenderer"}]
    if generic == RAMP:
        # driven up, then the jump point on its top throws the vehicle
        point = {"name": "JumpPoint", "layer": "Jumppoint", "position": vec(0, sy, sz / 2 - 1),
                 "components": [{"$type": "BoxCollider", "isTrigger": True, "center": vec(0, 0.5, 0), "size": vec(sx, 1, 2)},
                                {"$type": "JumpPoint", "distance": RAMP_JUMP_DISTANCE}]}
        return {"name": kind, "layer": "Blocker", "components": [
            {"$type": "ObjectGlobalInfo", "globalType": kind}, collider] + looks, "children": [point]}
    blocker = {"$type": "Blocker", "solidBlocker": generic in SOLID, "blockerExtents": extents}
    if generic == LARGE:
        # a large obstacle is hit through its body part ("bc"), which smashes the whole of it
        part = {"name": "Body", "layer": "Blocker", "tag": "bc", "components": [
            collider, {"$type": "Blocker_Child", "parentBlockerScript": {"$ref": ".", "component": "Blocker"},
                       "blockerChildExtents": extents}] + looks}
        return {"name": kind, "layer": "Blocker", "components": [
            {"$type": "ObjectGlobalInfo", "globalType": kind}, blocker], "children": [part]}
    movers = []
    if generic == MOVING:
        # a moving car drives on up the road ahead of the vehicle, slower than it, once the vehicle
        # comes within sight; its body is carried, not thrown. A step carries it s x min(s, 1) with
        # s = step x run speed x speed x 0.7: this speed keeps it well below the vehicle's pace.
        movers = [{"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
                  {"$type": "MoveRigidBody", "speed": 1.2, "direction": vec(0, 0, 1)}]
    return {"name": kind, "layer": "Blocker", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind}, collider, blocker] + movers + looks}


def hunter(kind):
    return {"name": kind, "layer": "Enemy", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind},
        {"$type": "EnemyController", "generalBlockerType": ENEMY[0], "extraTransforms": [{"$ref": "Target"}]},
        {"$type": "BoxCollider", "center": vec(0, 1.5, 0), "size": vec(2, 3, 2)}],
        "children": [{"name": "Target"}]}


def boss(kind):
    return {"name": kind, "layer": "Boss", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind}, {"$type": "BossController"}]}


def buddy(kind):
    return {"name": kind, "layer": "Player", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind}, {"$type": "SecondaryCharacterController"}]}


def pickup(name, behaviour, radius, children=()):
    # a pickup is a trigger on the collectables' layer with the behaviour that credits it
    return {"name": name, "layer": "Collec", "components": [
        {"$type": "SphereCollider", "isTrigger": True, "center": vec(0, radius, 0), "radius": radius},
        {"$type": behaviour}],
        "children": list(children)}


def koin():
    # a coin standing on its edge, facing the road
    return pickup("Koin", "Collebtable_Koin", 1, [
        {"name": "Model", "position": vec(0, 1, 0), "rotation": vec(90, 0, 0), "scale": vec(1.6, 0.1, 1.6),
         "components": mesh("Cylinder", "Koin")}])


def letter():
    # child 1 shows the daily word's letter
    return pickup("Collectable_Letter", "Collectable_Letter", 1.5, [
        {"name": "Model", "position": vec(0, 1.5, 0), "scale": vec(2, 2, 0.4),
         "components": mesh("Cube", "Collectable_Letter")},
        {"name": "Letter", "position": vec(0, 1.5, 0), "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}])


def theme_table():
    entries = [{"themeType": "NONE", "objectDefinitions": []}]
    for theme in THEMES:
        defs = [{"globalType": "None"} for _ in range(BLOCKERTYPE_COUNT)]
        for generic, kind in list(THEME_OBJECTS[theme].items()) + list(SHARED_OBJECTS.items()):
            defs[generic[1]] = {"globalType": kind}
        entry = {"themeType": theme, "objectDefinitions": defs}
        if theme != "MINE":  # the mine has no power totem
            entry["TotemType"] = "PowerTotem_" + theme
        entries.append(entry)
    return {"$type": "ThemeAssetObjects", "themeObjectDefinitions": entries}


def preload_list():
    images = ["Mission_COLLECTKOINS", "Mission_COLLECTPOWERUPS", "Mission_DESTROYOBJECTS",
              "Mission_DESTROYOBJECTWITHTHROWNHUNTER", "Mission_GETSCORE", "Mission_KNOCKOUTHUNTERS",
              "Mission_REACHDISTANCE", "Mission_THROWHUNTERS", "Mission_All_Completed", "Daily_Event_General",
              "Icon_NewRecord", "Boss_WOODS_MayhemMeter", "Boss_CITY_MayhemMeter", "Boss_PARK_MayhemMeter",
              "Boss_FILMSET_MayhemMeter", "Boss_WASTELAND_MayhemMeter", "map_MINE", "Icon_Weekly_Hunts"]
    effects = ["Explosion", "Game_effect_hit_01", "game_effect_vehiclehit", "Vehicle_Landing_Effect",
               "Game_Effect_Rock_Explosion", "WoodBreakEffect", "Game_effect_knockedout", "Effect_Balloon_Pop"]
    return {"$type": "PreloadedGameResourcesAsset", "PreloadedEffects": effects,
            "PreloadedAssets": [{"id": i, "path": "GeneralImages/"} for i in images]}


def files():
    out = {
        "Prefabs/Level/Level_Blocks.json": level_template(),
        "Prefabs/Level/Tutorial_Level.json": tutorial_template(),
        "XFiles/Themes/ThemeAssetObjects.json": theme_table(),
        "XFiles/Configs/PreloadedGameResourcesAsset.json": preload_list(),
        "Prefabs/Objects/SPECIAL_CHUNKS/Terrain_Chunk_Underground.json": {
            "name": "Terrain_Chunk_Underground", "active": False,
            "components": [{"$type": "ChunkScript", "DoNotDestroy": True, "myChunkType": "UNDERGROUND"}]},
        "Prefabs/General/Koin.json": koin(),
        "Prefabs/General/Collectable_Letter.json": letter(),
        "Prefabs/General/Collectable_Diamond.json": pickup("Collectable_Diamond", "Collectable_Diamond", 1.5, [
            {"name": "Model", "position": vec(0, 1.5, 0), "scale": vec(1.8, 1.8, 1.8),
             "components": mesh("Sphere", "Collectable_Diamond")}]),
        # the weekly hunt's enemies, placed in any theme
        "Prefabs/Characters/Enemy_Explorer.json": hunter("Enemy_Explorer"),
        "Prefabs/Characters/Enemy_Conquistador.json": hunter("Enemy_Conquistador"),
    }
    for theme in THEMES:
        for river in (False, True):
            if river and theme == "MINE":
                continue  # no gaps in the mine
            name, g = ground(theme, river)
            out["Prefabs/Objects/%s/%s.json" % (theme, name)] = g
        for k in range(BANDS):
            out["Prefabs/Objects/%s/Deco_%s_%d.json" % (theme, theme, k)] = decoration(theme, k)
        for generic, kind in THEME_OBJECTS[theme].items():
            if kind == "None":
                continue
            if generic == ENEMY:
                out["Prefabs/Characters/%s.json" % kind] = hunter(kind)
            elif generic == BOSS:
                out["Prefabs/Characters/%s.json" % kind] = boss(kind)
            else:
                out["Prefabs/Objects/%s.json" % kind] = obstacle(kind, generic)
    for generic, kind in SHARED_OBJECTS.items():
        out["Prefabs/Objects/%s.json" % kind] = obstacle(kind, generic)
    out.update(materials())
    for path, data in out.items():
        kind = data.get("components", [{}])[0].get("globalType") if isinstance(data, dict) else None
        generic = next((g for g, k in list(SHARED_OBJECTS.items()) if k == kind), None) or next(
            (g for t in THEMES for g, k in THEME_OBJECTS[t].items() if k == kind and g not in (ENEMY, BOSS)), None)
        if generic and path.startswith("Prefabs/Objects/"):
            dressed(data, generic)
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
