#!/usr/bin/env python3
"""Writes the road of a run: the level template and the tutorial's, the ground pieces of every
theme, the theme table, the obstacle, hunter and buddy templates, the per-run preload list, and the
look: the materials of the roads, verges, decorations, obstacles and pickups. The bosses are
written by tools/gen_bosses.py.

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
from gen_koin_streaks import SHAPES as STREAK_SHAPES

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
GATE = ("Blocker_general_select_tunnel_01", 13)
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
SHARED_OBJECTS = {RAMP: "Object_TakeOff_Ramp_60_FOREST", DIVIDER: "Object_Road_Divider", GATE: "Object_Triple_Gate"}

# How each theme's obstacles break (ResLoad::EffectPrefabs) and sound when smashed
# (AudioResLoad::SOUNDEFFCLIPS): wood splinters, stone crumbles, metal and machines blow up.
WOOD = ("WoodBreakEffect", "game_effect_wood_hit")
STONE = ("Game_Effect_Rock_Explosion", "game_hit_rock")
METAL = ("Explosion", "game_hit_vehicle")
BLAST = ("Explosion", "game_effect_explosion")
BUSH = ("WoodBreakEffect", "game_char_hit_bush")
SMASH_LOOKS = {
    "Object_Rock_Small_FOREST": STONE, "Object_StoneFormation_Large_FOREST": STONE, "Object_Logs_FOREST": WOOD,
    "Object_Moving_BubbleTank_FOREST": METAL,
    "Object_ConcreteRoadBarrier_Small_Suburban": STONE, "Object_Big_Truck": METAL, "Object_Spike_Strip": METAL,
    "Object_Moving_Mustang": METAL,
    "Object_ParkBench": WOOD, "Object_Fountain": STONE, "Object_FlowerBush": BUSH, "Object_Moving_Lawn_Mower": METAL,
    "Object_Rock_Small_DESERT": STONE, "Object_Cactus_Large_DESERT": BUSH, "Object_Skeleton_Large_DESERT": WOOD,
    "Object_Moving_Buggy": METAL,
    "Object_TNTBarrels": BLAST, "Object_Mine_Pillar": STONE, "Object_RubbleLine": STONE,
    "Object_BoulderTrain_MOVING": STONE,
    "Object_FilmSetBarrier": WOOD, "Object_Film_Set_Trailer": METAL, "Object_Film_Set_Junk": WOOD,
    "Object_Camera_Car_MOVING": METAL,
    "Object_Road_Divider": STONE, "Object_Triple_Gate": ("None", "game_hit_bump01"),
}
# The smash effects the obstacles use that no other content makes: bursts of splinters and of stone.
SMASH_EFFECTS = {"WoodBreakEffect": (0.62, 0.42, 0.22), "Game_Effect_Rock_Explosion": (0.55, 0.52, 0.48)}

# Collider size (x, y, z) of each generic kind's objects.
SIZES = {SMALL: (6, 3, 3), LARGE: (8, 8, 6), JUMP: (8, 1.5, 2), RAMP: (8, 3, 12), DIVIDER: (1, 2, 30),
         MOVING: (6, 4, 10), GATE: (8, 6, 2)}
# Solid obstacles cost health on any contact; the others bounce a vehicle that grazes their side.
# A ramp is no obstacle at all: it is driven up and launches the vehicle from its jump point.
SOLID = {LARGE, MOVING, GATE}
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
                    RAMP: (0.28, 0.6, 0.92), DIVIDER: (0.94, 0.94, 0.94), MOVING: (0.62, 0.3, 0.82),
                    GATE: (0.3, 0.78, 0.42)}
PICKUP_COLOURS = {"Koin": (1.0, 0.8, 0.1), "Collectable_Diamond": (0.3, 0.9, 1.0), "Collectable_Letter": (1.0, 0.35, 0.62)}
# The boss's loot chest (body, lid, glow), the weekly hunt's map piece and the conquistador who
# carries it, with its wooden parts.
PICKUP_COLOURS.update({"Collectable_BossLoot": (0.55, 0.34, 0.16), "Collectable_BossLoot_Lid": (0.9, 0.72, 0.2),
                       "Collectable_BossLoot_Glow": (1.0, 0.92, 0.5), "Collectable_WeeklyHunt": (0.94, 0.88, 0.7),
                       "Enemy_Conquistador": (0.7, 0.7, 0.76), "Enemy_Conquistador_Wood": (0.5, 0.33, 0.18)})
# The boss's health points: full and lost.
PICKUP_COLOURS.update({"BossHealth_Full": (0.86, 0.16, 0.14), "BossHealth_Lost": (0.24, 0.22, 0.22)})
PICKUP_COLOURS["Enemy"] = (0.86, 0.42, 0.28)  # the hunters' coats


# Each theme's obstacles in that theme's own shapes and colours. The body ("Model", the first
# child) keeps the box of the collider, in its primitive shape; the parts around it are decoration
# without colliders. A part: (primitive, colour, centre, size, rotation), its centre and size in
# shares of the collider's box (the centre from -0.5 to 0.5 on each axis), its rotation in degrees.
# A body: (primitive, colour, rotation[, size]); a cylinder or capsule lying on its side fills the box's
# length along x.
WOOD_RED, BONE, TYRE, STEEL = (0.62, 0.3, 0.14), (0.95, 0.92, 0.82), (0.12, 0.12, 0.14), (0.72, 0.75, 0.8)
SIDEWAYS = (0, 0, 90)


def wheels(z_front, z_back, size=0.3, y=-0.38):
    """Four tyres at the corners of a vehicle's box."""
    return [("Cylinder", TYRE, (x, y, z), (size * 0.6, 0.12, size), SIDEWAYS) for x in (-0.5, 0.5) for z in (z_front, z_back)]


OBSTACLE_LOOKS = {
    # the woods: a mossy stone, a pile of boulders with a sapling, logs across the road, a bubble tank
    "Object_Rock_Small_FOREST": (("Sphere", (0.5, 0.56, 0.7), None), [
        ("Sphere", (0.3, 0.62, 0.24), (0.1, 0.4, 0.0), (0.5, 0.3, 0.6), None),
        ("Sphere", (0.44, 0.5, 0.64), (-0.38, -0.25, 0.1), (0.35, 0.5, 0.7), None)]),
    "Object_StoneFormation_Large_FOREST": (("Sphere", (0.52, 0.54, 0.68), None), [
        ("Sphere", (0.46, 0.48, 0.62), (-0.35, -0.2, 0.2), (0.5, 0.6, 0.7), None),
        ("Sphere", (0.58, 0.6, 0.74), (0.32, -0.28, -0.1), (0.45, 0.45, 0.6), None),
        ("Cylinder", (0.42, 0.28, 0.16), (0.12, 0.62, 0.0), (0.06, 0.15, 0.08), None),
        ("Sphere", (0.2, 0.5, 0.22), (0.12, 0.78, 0.0), (0.3, 0.25, 0.35), None)]),
    "Object_Logs_FOREST": (("Cylinder", WOOD_RED, SIDEWAYS), [
        ("Cylinder", (0.92, 0.8, 0.55), (-0.5, 0.0, 0.0), (0.7, 0.01, 0.85), SIDEWAYS),
        ("Cylinder", (0.92, 0.8, 0.55), (0.5, 0.0, 0.0), (0.7, 0.01, 0.85), SIDEWAYS),
        ("Cylinder", (0.55, 0.26, 0.12), (0.1, 0.55, 0.0), (0.55, 0.4, 0.55), SIDEWAYS)]),
    "Object_Moving_BubbleTank_FOREST": (("Cube", (0.2, 0.58, 0.86), None), [
        ("Sphere", (0.72, 0.9, 1.0), (0.0, 0.62, -0.1), (0.7, 0.5, 0.45), None),
        ("Sphere", (0.85, 0.96, 1.0), (0.2, 0.9, 0.15), (0.25, 0.2, 0.15), None)] + wheels(0.32, -0.32)),
    # the city: a red and white barrier, a lorry with its cab, a spike strip, a muscle car
    "Object_ConcreteRoadBarrier_Small_Suburban": (("Cube", (0.9, 0.2, 0.18), None), [
        ("Cube", (0.96, 0.96, 0.96), (x, 0.0, 0.0), (0.1, 1.02, 1.02), None) for x in (-0.36, -0.12, 0.12, 0.36)]),
    "Object_Big_Truck": (("Cube", (0.96, 0.74, 0.1), None), [
        ("Cube", (0.2, 0.4, 0.85), (0.0, -0.15, 0.62), (0.96, 0.7, 0.3), None),
        ("Cube", (0.7, 0.85, 0.95), (0.0, 0.02, 0.78), (0.8, 0.25, 0.02), None),
        ("Cube", (0.96, 0.96, 0.96), (0.0, 0.3, -0.5), (0.7, 0.12, 0.02), None)] + wheels(0.6, -0.3, 0.35)),
    "Object_Spike_Strip": (("Cube", (0.96, 0.84, 0.1), None), [
        ("Cube", TYRE, (x, 0.5, 0.0), (0.06, 0.6, 0.3), (0, 45, 45)) for x in (-0.4, -0.2, 0.0, 0.2, 0.4)]),
    "Object_Moving_Mustang": (("Cube", (0.18, 0.36, 0.9), None), [
        ("Cube", (0.14, 0.28, 0.7), (0.0, 0.55, 0.05), (0.8, 0.5, 0.45), None),
        ("Cube", (0.7, 0.85, 0.95), (0.0, 0.55, -0.18), (0.7, 0.4, 0.02), None),
        ("Cube", (0.96, 0.96, 0.96), (-0.15, 0.5, 0.0), (0.1, 0.02, 1.0), None),
        ("Cube", (0.96, 0.96, 0.96), (0.15, 0.5, 0.0), (0.1, 0.02, 1.0), None)] + wheels(0.32, -0.32)),
    # the park: a red bench, a fountain, a bush in flower, a lawn mower
    "Object_ParkBench": (("Cube", (0.78, 0.22, 0.18), None), [
        ("Cube", (0.78, 0.22, 0.18), (0.0, 0.65, 0.42), (1.0, 0.5, 0.12), None),
        ("Cube", TYRE, (-0.42, -0.6, 0.0), (0.06, 0.25, 0.8), None),
        ("Cube", TYRE, (0.42, -0.6, 0.0), (0.06, 0.25, 0.8), None)]),
    "Object_Fountain": (("Cylinder", (0.3, 0.6, 0.96), None, (0.3, 1, 0.4)), [
        ("Cylinder", (0.94, 0.94, 0.96), (0.0, -0.38, 0.0), (1.0, 0.25, 1.0), None),
        ("Cylinder", (0.4, 0.7, 1.0), (0.0, -0.3, 0.0), (0.9, 0.2, 0.9), None),
        ("Sphere", (0.7, 0.9, 1.0), (0.0, 0.5, 0.0), (0.7, 0.3, 0.7), None)]),
    "Object_FlowerBush": (("Sphere", (0.2, 0.62, 0.25), None), [
        ("Sphere", colour, (x, 0.45, z), (0.1, 0.4, 0.35), None)
        for colour, x, z in (((0.96, 0.4, 0.62), -0.3, 0.2), ((1.0, 0.86, 0.2), 0.0, -0.2), ((0.96, 0.4, 0.62), 0.3, 0.1))]),
    "Object_Moving_Lawn_Mower": (("Cube", (0.9, 0.24, 0.2), None), [
        ("Cube", TYRE, (0.0, 0.52, 0.1), (0.6, 0.1, 0.4), None),
        ("Cylinder", STEEL, (0.0, 0.7, -0.55), (0.05, 0.35, 0.05), (-45, 0, 0)),
        ("Cube", (0.22, 0.22, 0.24), (0.0, 0.2, 0.3), (0.3, 0.3, 0.2), None)] + wheels(0.35, -0.35, 0.3)),
    # the wasteland: a rust-red rock, a cactus with its arms, a bleached skeleton, a dune buggy
    "Object_Rock_Small_DESERT": (("Sphere", (0.8, 0.34, 0.2), None), [
        ("Sphere", (0.7, 0.28, 0.16), (0.35, -0.2, 0.1), (0.45, 0.6, 0.7), None),
        ("Cube", (0.86, 0.42, 0.26), (-0.3, -0.3, 0.0), (0.3, 0.4, 0.6), (0, 30, 10))]),
    "Object_Cactus_Large_DESERT": (("Capsule", (0.26, 0.62, 0.3), None, (0.36, 1, 0.5)), [
        ("Capsule", (0.3, 0.68, 0.34), (-0.38, 0.12, 0.0), (0.2, 0.45, 0.3), None),
        ("Capsule", (0.3, 0.68, 0.34), (0.38, 0.2, 0.0), (0.2, 0.4, 0.3), None),
        ("Cylinder", (0.3, 0.68, 0.34), (-0.26, -0.08, 0.0), (0.16, 0.2, 0.24), SIDEWAYS),
        ("Cylinder", (0.3, 0.68, 0.34), (0.26, 0.02, 0.0), (0.16, 0.2, 0.24), SIDEWAYS),
        ("Sphere", (0.96, 0.5, 0.7), (0.0, 0.5, 0.0), (0.12, 0.06, 0.16), None)]),
    "Object_Skeleton_Large_DESERT": (("Capsule", BONE, SIDEWAYS), [
        ("Capsule", BONE, (x, 0.2, 0.0), (0.05, 0.6, 0.9), (90, 0, 0)) for x in (-0.25, -0.1, 0.05, 0.2)] + [
        ("Sphere", BONE, (0.5, 0.3, 0.0), (0.16, 1.2, 0.8), None)]),
    "Object_Moving_Buggy": (("Cube", (0.96, 0.55, 0.1), None), [
        ("Cylinder", STEEL, (-0.4, 0.55, 0.0), (0.05, 0.3, 0.05), None),
        ("Cylinder", STEEL, (0.4, 0.55, 0.0), (0.05, 0.3, 0.05), None),
        ("Cube", STEEL, (0.0, 0.85, 0.0), (0.85, 0.04, 0.06), None)] + wheels(0.36, -0.36, 0.45, -0.3)),
    # the mine: TNT barrels, a rock pillar held by timbers under a lamp, rubble, a cart with a boulder
    "Object_TNTBarrels": (("Cylinder", (0.86, 0.14, 0.12), None), [
        ("Cylinder", (0.86, 0.14, 0.12), (-0.33, -0.1, 0.1), (0.3, 0.4, 0.8), None),
        ("Cylinder", (0.86, 0.14, 0.12), (0.33, -0.1, -0.05), (0.3, 0.4, 0.8), None),
        ("Cylinder", (0.98, 0.86, 0.2), (0.0, 0.3, 0.0), (0.36, 0.05, 1.02), None)]),
    "Object_Mine_Pillar": (("Cube", (0.46, 0.5, 0.62), None), [
        ("Cube", (0.6, 0.42, 0.2), (-0.45, 0.0, -0.52), (0.15, 1.0, 0.12), None),
        ("Cube", (0.6, 0.42, 0.2), (0.45, 0.0, -0.52), (0.15, 1.0, 0.12), None),
        ("Cube", (0.6, 0.42, 0.2), (0.0, 0.45, -0.52), (1.05, 0.12, 0.12), None),
        ("Sphere", (1.0, 0.86, 0.4), (0.0, 0.3, -0.58), (0.12, 0.12, 0.12), None)]),
    "Object_RubbleLine": (("Sphere", (0.5, 0.52, 0.62), None), [
        ("Sphere", (0.56, 0.58, 0.68), (x, -0.1, z), (0.22, 1.0, 0.8), None) for x, z in ((-0.38, 0.1), (0.38, -0.1))]),
    "Object_BoulderTrain_MOVING": (("Cube", (0.36, 0.42, 0.54), None), [
        ("Sphere", (0.62, 0.56, 0.5), (0.0, 0.62, 0.0), (0.8, 0.6, 0.5), None),
        ("Cube", (0.98, 0.8, 0.2), (0.0, 0.45, 0.0), (1.02, 0.08, 1.02), None)] + wheels(0.3, -0.3)),
    # the film set: a striped barrier, a star's trailer, a pile of props and a lamp, a camera car
    "Object_FilmSetBarrier": (("Cube", (0.98, 0.8, 0.1), None), [
        ("Cube", TYRE, (x, 0.0, 0.0), (0.08, 1.02, 1.02), (0, 0, 30)) for x in (-0.36, -0.12, 0.12, 0.36)]),
    "Object_Film_Set_Trailer": (("Cube", (0.86, 0.3, 0.56), None), [
        ("Cube", (0.96, 0.96, 0.96), (0.0, 0.5, 0.0), (1.04, 0.06, 1.04), None),
        ("Cube", (1.0, 0.84, 0.2), (0.28, 0.22, -0.51), (0.2, 0.25, 0.02), (0, 0, 45)),
        ("Cube", (1.0, 0.84, 0.2), (0.28, 0.22, -0.51), (0.2, 0.25, 0.02), None)] + wheels(-0.3, 0.3, 0.3, -0.45)),
    "Object_Film_Set_Junk": (("Cube", (0.3, 0.5, 0.92), None), [
        ("Cube", (0.96, 0.5, 0.16), (-0.3, 0.5, 0.0), (0.25, 0.6, 0.8), (0, 20, 0)),
        ("Cylinder", TYRE, (0.3, 0.6, 0.0), (0.08, 0.6, 0.4), None),
        ("Sphere", (1.0, 0.95, 0.7), (0.3, 0.95, 0.0), (0.14, 0.6, 0.6), None)]),
    "Object_Camera_Car_MOVING": (("Cube", (0.86, 0.2, 0.2), None), [
        ("Cube", TYRE, (0.0, 0.75, -0.1), (0.3, 0.5, 0.3), None),
        ("Cylinder", (0.4, 0.6, 0.9), (0.0, 0.8, -0.28), (0.15, 0.05, 0.15), (90, 0, 0)),
        ("Cylinder", STEEL, (0.0, 0.55, -0.1), (0.04, 0.15, 0.04), None)] + wheels(0.32, -0.32)),
}


def look_material(kind, i):
    return "Look_%s_%d" % (kind, i)


def look_materials():
    """One material per colour of each obstacle's look."""
    out = {}
    for kind, (body, parts) in OBSTACLE_LOOKS.items():
        for i, colour in enumerate([body[1]] + [p[1] for p in parts]):
            out[look_material(kind, i)] = material(colour)
    return out


def looked(template, kind):
    """The obstacle's body in its theme's shape, at its collider's box, and its decoration parts:
    the unit mesh moves from the object with the collider onto a "Model" child (the object keeps
    its collider, so the obstacle still hits where it shows)."""
    for child in template.get("children", []):
        looked(child, kind)  # a large obstacle is drawn by its body part
    comps = template.get("components", [])
    box = next((c for c in comps if c["$type"] == "BoxCollider"), None)
    if box is None or not any(c["$type"] == "MeshFilter" for c in comps):
        return template
    template["components"] = [c for c in comps if c["$type"] not in ("MeshFilter", "MeshRenderer")]
    body, parts = OBSTACLE_LOOKS[kind]
    shape, rotation = body[0], body[2]
    body_share = body[3] if len(body) > 3 else (1, 1, 1)  # a body narrower than its box
    centre, size = box["center"], box["size"]

    def placed(name, shape, material_name, at, share, rotation):
        # the mesh's own size: cylinders and capsules are two units tall
        tall = 2.0 if shape in ("Cylinder", "Capsule") else 1.0
        if rotation == SIDEWAYS:
            # lying along x: the mesh's height spans the box's width
            scale = vec(share[1] * size[1], share[0] * size[0] / tall, share[2] * size[2])
        else:
            scale = vec(share[0] * size[0], share[1] * size[1] / tall, share[2] * size[2])
        part = {"name": name, "position": vec(*[c + a * s for c, a, s in zip(centre, at, size)]), "scale": scale,
                "components": mesh(shape, material_name)}
        if rotation:
            part["rotation"] = vec(*rotation)
        return part
    children = [placed("Model", shape, look_material(kind, 0), (0, 0, 0), body_share, rotation)]
    for i, (pshape, _, at, share, prot) in enumerate(parts, 1):
        children.append(placed("Part_%d" % i, pshape, look_material(kind, i), at, share, prot))
    template["children"] = children + template.get("children", [])
    return template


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
        out["Deco_%s_accent" % theme] = material(DECO_ACCENT[theme])
    out["LaneLine"] = material(LANE_LINE)
    out["Verge_Raised"] = material(RAISED)
    out["Water"] = material(WATER)
    for generic, colour in OBSTACLE_COLOURS.items():  # the shared kinds' and the menu's showroom blocks
        out["Obstacle_" + generic[0]] = material(colour)
    out.update(look_materials())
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


# The open lane a gate slot asks for, by its extra values: (0, 0, 1) left, (0, 1, 0) middle, (1, 0, 0)
# right. The shipped gates open the middle lane: it lies next to every lane (a side lane two lanes
# off means crossing the closed middle gate), and the middle entry is lifted clear of any vehicle.
GATE_OPEN_MIDDLE = (0, 1, 0)
# Static and dynamic chunks (by difficulty) whose first row is a gate across the road.
GATE_CHUNKS = {("STATIC", 20), ("STATIC", 65), ("DYNAMIC", 25), ("DYNAMIC", 60)}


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
        if i == 0 and (kind, difficulty) in GATE_CHUNKS:
            # three gates across the road, one of them open: the slot's values say which
            blockers.append(slot(GATE, 0, 0, z, GATE_OPEN_MIDDLE))
        elif kind == "STATIC" or i % 2 == 0:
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
            # no speed in the slot: the car keeps its own
            blockers.append(slot(MOVING, x, 0, z))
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


# How close (x, z) a koin may come to an obstacle's box, and how far a koin must be above an
# obstacle's top to pass over it.
KOIN_CLEARANCE = (2, 3)
KOIN_OVER = 1.5
# Koin streaks stay inside the chunk by this much.
STREAK_EDGE = 96


def streak_points(shape, x, z):
    """The koin positions (x, y, z) of a shape placed at (x, z): the polyline sampled every 3.5."""
    nodes = STREAK_SHAPES[shape]
    points = []
    for (ax, ay, az), (bx, by, bz) in zip(nodes, nodes[1:]):
        length = max(abs(bx - ax), abs(bz - az), 1)
        n = int(length // 3.5) + 1
        for i in range(n + 1):
            t = i / n
            points.append((x + ax + (bx - ax) * t, ay + (by - ay) * t, z + az + (bz - az) * t))
    return points


def obstacle_boxes(blockers, extra):
    """The boxes koins keep clear of, as (x, z, size, solid, moving): the chunk's obstacle slots
    and its raised blocks with their ramps (solid to a koin on the road)."""
    boxes = []
    for b in blockers:
        generic = next(g for g in SIZES if g[0] == b["generalBlockerType"])
        bx, _, bz = b["localPosition"]
        boxes.append((bx, bz, SIZES[generic], generic in SOLID, generic == MOVING))
    for e in extra:
        for part in e.get("children", []) if e.get("name") == "Raised" else []:
            px, _, pz = part["position"]
            boxes.append((px, pz, tuple(part["components"][0]["size"]), True, False))
    return boxes


def koin_blocked(point, boxes):
    """Whether a koin at point would sit in or on an obstacle. Moving obstacles own their whole
    lane; a koin high enough above a low obstacle passes over it."""
    px, py, pz = point
    if abs(pz) > STREAK_EDGE or abs(px) > LANES[-1]:
        return True
    for bx, bz, (sx, sy, sz), solid, moving in boxes:
        if abs(px - bx) >= sx / 2 + KOIN_CLEARANCE[0]:
            continue
        if not moving and abs(pz - bz) >= sz / 2 + KOIN_CLEARANCE[1]:
            continue
        if not solid and py >= sy + KOIN_OVER:
            continue
        return True
    return False


def streak_layout(name, kind, blockers, extra=()):
    """The koin streaks of a chunk, as a list of (shape, x, z), and its Amount_Of_Koin_Streaks:
    shapes that fit between its obstacles, in open lanes. Rows of jump obstacles get an arc over
    them and a gap chunk an arc over its river from the top of a take-off ramp; the rest are rows
    and lane changes wherever they fit. A raised block gets a streak up its ramp and one down from
    its end. Loot chunks fill every streak, the others one or two."""
    rng = random.Random(name + "/koins")
    boxes = obstacle_boxes(blockers, extra)
    streaks = []

    def fits(shape, x, z):
        if "Middle" in shape and x != 0:
            return False  # these start in the middle lane
        points = streak_points(shape, x, z)
        if any(koin_blocked(p, boxes) for p in points):
            return False
        # not across another streak
        for other in streaks:
            for ox, _, oz in streak_points(*other):
                if any(abs(ox - px) < 5 and abs(oz - pz) < 5 for px, _, pz in points):
                    return False
        return True

    for e in extra:
        if e.get("name") == "Raised":
            block = e["children"][0]
            bx, _, bz = block["position"]
            half = block["components"][0]["size"][2] / 2
            # the shapes' third node is the first on the block, their second the last
            streaks.append(("StraightToHigh", bx, bz - half - STREAK_SHAPES["StraightToHigh"][2][2] + 2))
            streaks.append(("StraightToLow", bx, bz + half - STREAK_SHAPES["StraightToLow"][1][2] - 2))
    if kind == "GAP":
        ramp_top = max(b["localPosition"][2] for b in blockers if b["generalBlockerType"] == RAMP[0]) + SIZES[RAMP][2] / 2
        streaks.append(("JumpGapStraight" if rng.random() < 0.5 else "JumpGapMiddleLeftMiddle", 0, ramp_top))
    jump_rows = sorted({b["localPosition"][2] for b in blockers if b["generalBlockerType"] == JUMP[0]})
    for row in jump_rows:
        for shape, ahead in rng.sample([("JumpOverKoinsAfter", 21), ("KoinsBeforeJumpKoinsAfter", 35),
                                        ("JumpMiddleToLowRight", 21), ("JumpMiddleToLowLeft", 21)], 4):
            x = 0 if "Middle" in shape else rng.choice(LANES)
            if fits(shape, x, row - ahead):
                streaks.append((shape, x, row - ahead))
                break
    wanted = 4 if kind == "LOOT" else 3
    fillers = ["StraightTenRow", "StraightFiveRow", "StraightThreeRow", "MiddleLaneToRightLane", "MiddleLaneToLeftLane"]
    candidates = [(shape, x, z) for shape in fillers for x in LANES for z in range(-91, 60, 7)]
    rng.shuffle(candidates)
    for shape, x, z in candidates:
        if len(streaks) >= wanted:
            break
        if fits(shape, x, z):
            streaks.append((shape, x, z))
    amount = len(streaks) if kind == "LOOT" else min(len(streaks), 1 + rng.randrange(2))
    return streaks, amount


def streak_object(shape, x, z, i):
    return {"name": "KoinStreak_%02d" % i, "tag": "KoinStreak", "position": vec(x, 0, z),
            "components": [{"$type": "SingleKoinStreak", "KoinStreakType": shape}]}


def chunk(name, kind, difficulty, z, blockers, enemies, terrain, extra=()):
    """One inactive chunk template under the level template, with koin streaks that fit its
    obstacles."""
    layout, amount = streak_layout(name, kind, blockers, extra)
    streak_children = [streak_object(shape, sx, sz, i) for i, (shape, sx, sz) in enumerate(layout)]
    # a loot chunk also sends the flying koin emitter ahead while it lasts
    emitters = [{"$template": "Prefabs/Level/KoinGenerator"}] if kind == "LOOT" else []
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
            "KoinStreaks": [{"$ref": name + "/" + c["name"]} for c in streak_children],
            "Amount_Of_Koin_Streaks": amount,
        }],
        "children": [
            {"name": "Terrain", "children": chunk_ground(kind)},
            {"name": "Blockers", "components": [{"$type": "RuntimeStaticBatchingForChildren"}]},
        ] + [{"name": "spawnpos_%d" % i, "position": vec(LANES[i], 1, -50 + 50 * i)} for i in range(3)] + list(extra)
        + streak_children + emitters,
    }


def raised_chunk(name, difficulty, z):
    """A static chunk with a ramp onto a raised block in the middle lane, walled at the sides;
    the outer lanes hold a row of small obstacles each, so a vehicle drives over the block or round
    it."""
    rng = random.Random(name)
    blockers = [slot(SMALL, rng.choice([-10, 10]), 0, -80), slot(SMALL, rng.choice([-10, 10]), 0, 60)]
    parts = raised_block(name + "/Raised", -40, 20, 3)
    extra = [{"name": "Raised", "children": parts}] + side_walls(CHUNK_LENGTH) + chunk_props(name, "STATIC")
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
            children.append(chunk(name, kind, difficulty, z, blockers, enemies, terrain, chunk_props(name, kind)))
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


# The props further out along decoration k, 22 and 34 before and after it: the first decoration
# (on every stretch of road from the start) carries all four.
DECORATION_MORE_PROPS = [(("Roller", -34), ("Vent", -22), ("Lamp", 22), ("Crates", 34)),
                         (("Lamp", -22), ("Crates", 22)), (("Roller", -22), ("Vent", 22)), (("Crates", -22), ("Lamp", 22))]


def decoration_more_props(theme, k):
    return [{"$template": "Prefabs/Objects/%s/Prop_%s_%s" % (theme, theme, p), "position": vec(0, 0, z)}
            for p, z in DECORATION_MORE_PROPS[k]]


# The props that belong to one chunk, beside the road (|x| > 18) in every theme, from
# tools/gen_props.py: a fading sign, a burst of fireworks (on the right: its sparks fly outward) and
# hills far out. The ground pieces come round again; these are made afresh with their chunk.
CHUNK_PROPS = [("Prop_FadeSign", (-24, 0, 30)), ("Prop_Fireworks", (26, 0, -20)), ("Prop_Hills", (-90, 0, 0))]
# Camera zones by chunk kind: the camera setting a chunk switches to for a while as the vehicle
# comes near (1 lifts the camera over a gap's river, 2 drops it close behind the vehicle among the
# cars), where the zone stands and for how long in seconds.
CAMERA_ZONES = {"GAP": (1, -70, 3.0), "DYNAMICVEHICLES": (2, -60, 2.5)}


def chunk_props(name, kind):
    """The chunk's own props and, for some kinds, its camera zone; name is the chunk's path."""
    out = [{"$template": "Prefabs/Objects/Props/" + p, "position": vec(*at)} for p, at in CHUNK_PROPS]
    if kind in CAMERA_ZONES:
        setting, z, seconds = CAMERA_ZONES[kind]
        # the zone's setting waits, switched off, until the vehicle is within 30 of it
        out.append({"name": "CameraZone", "position": vec(0, 0, z), "components": [
            {"$type": "SetCameraMode", "enabled": False, "CameraSetting": setting, "cameraResetTime": seconds},
            {"$type": "EnableScriptBasedOnPlayerDistance", "distance": 30,
             "monoScript": {"$ref": name + "/CameraZone", "component": "SetCameraMode"}}]})
    return out


# The roadside decorations' shapes by theme: trees in the woods and the park, tower blocks in the
# city, cacti and mesas in the wasteland, timber frames and rock piles in the mine, studio lamps and
# scenery flats on the film set. A part: (primitive, colour, position, scale, rotation), colour a
# deco colour's index (0, 1) or "accent"; the first part is the "Model".
DECO_ACCENT = {"WOODS": (0.42, 0.28, 0.16), "CITY": (0.78, 0.9, 0.98), "PARK": (0.48, 0.34, 0.22),
               "WASTELAND": (0.86, 0.5, 0.3), "MINE": (1.0, 0.84, 0.36), "FILMSET": (0.16, 0.16, 0.2)}


def deco_parts(theme, k):
    h = 6 + 2 * k
    if theme in ("WOODS", "PARK"):
        trunk = ("Cylinder", "accent", (0, h / 4.0, 0), (1, h / 4.0, 1), None)
        if theme == "WOODS" and k % 2:  # a fir: stacked crowns narrowing upwards
            return [("Sphere", 0, (0, h * 0.55, 0), (5, h * 0.45, 5), None), trunk,
                    ("Sphere", 0, (0, h * 0.95, 0), (3.4, h * 0.35, 3.4), None)]
        if theme == "PARK" and k % 2:  # a hedge in flower
            return [("Cube", 0, (0, 1.5, 0), (6, 3, 3), None)] + [
                ("Sphere", 1, (x, 3.0, 0), (1.2, 1.2, 1.2), None) for x in (-2, 0, 2)]
        return [("Sphere", 0, (0, h * 0.7, 0), (5.5, h * 0.6, 5.5), None), trunk]
    if theme == "CITY":  # a tower block with bands of windows
        return [("Cube", k % 2, (0, h, 0), (6, 2 * h, 6), None)] + [
            ("Cube", "accent", (0, y, 0), (6.2, 0.7, 6.2), None) for y in range(3, 2 * h, 3)]
    if theme == "WASTELAND":
        if k % 2:  # a flat-topped mesa
            return [("Cube", 1, (0, h / 4.0, 0), (7, h / 2.0, 5), None),
                    ("Cube", "accent", (0, h / 2.0 + 0.3, 0), (7.4, 0.6, 5.4), None)]
        return [("Capsule", 0, (0, h / 2.0, 0), (1.6, h / 2.0, 1.6), None),
                ("Capsule", 0, (-1.6, h * 0.55, 0), (0.9, h / 6.0, 0.9), None),
                ("Capsule", 0, (1.6, h * 0.65, 0), (0.9, h / 7.0, 0.9), None),
                ("Cylinder", 0, (0, h * 0.45, 0), (0.6, 1.6, 0.6), (0, 0, 90))]
    if theme == "MINE":
        if k % 2:  # a pile of rocks
            return [("Sphere", 1, (0, 1.5, 0), (5, 3, 4), None), ("Sphere", 0, (1.5, 3, 0), (3, 2.4, 3), None),
                    ("Sphere", 1, (-1.8, 1.2, 1), (2.6, 2.2, 2.6), None)]
        return [("Cube", 0, (0, h - 0.5, 0), (6, 1, 1.2), None), ("Cube", 0, (-2.5, h / 2.0, 0), (1, h, 1), None),
                ("Cube", 0, (2.5, h / 2.0, 0), (1, h, 1), None), ("Sphere", "accent", (0, h - 1.5, 0), (1, 1, 1), None)]
    # the film set
    if k % 2:  # a painted scenery flat with its star
        return [("Cube", 0, (0, h / 2.0, 0), (6, h, 0.4), None), ("Cube", 1, (0, h * 0.6, -0.3), (2, 2, 0.2), (0, 0, 45)),
                ("Cube", "accent", (0, h / 4.0, 1), (0.4, h / 2.0, 2), (30, 0, 0))]
    return [("Cube", k % 2, (0, h, 0), (2.4, 1.8, 1.8), (20, 0, 0)), ("Cylinder", "accent", (0, h / 2.0, 0), (0.4, h / 2.0, 0.4), None),
            ("Cylinder", "accent", (0, 0.2, 0), (3, 0.2, 3), None), ("Cylinder", 1, (0, h, -0.95), (1.4, 0.05, 1.4), (90, 0, 0))]


def decoration(theme, k):
    # the moving props beside it are written by tools/gen_props.py
    props = [{"$template": "Prefabs/Objects/%s/Prop_%s_%s" % (theme, theme, p), "position": vec(0, 0, z)}
             for p, z in zip(DECORATION_PROPS[k], (-10, 10))] + decoration_more_props(theme, k)
    parts = []
    for i, (shape, colour, position, scale, rotation) in enumerate(deco_parts(theme, k)):
        material_name = "Deco_%s_accent" % theme if colour == "accent" else "Deco_%s_%d" % (theme, colour)
        part = {"name": "Model" if i == 0 else "Part_%d" % i, "position": vec(*position), "scale": vec(*scale),
                "components": mesh(shape, material_name)}
        if rotation:
            part["rotation"] = vec(*rotation)
        parts.append(part)
    return {"name": "Deco_%s_%d" % (theme, k), "children": parts + props}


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
    effect, sound = SMASH_LOOKS[kind]
    # no obstacle carries a mesh collider, so none leaves debris when smashed
    blocker = {"$type": "Blocker", "explosionEffect": effect, "soundEffect": sound, "generalBlockerType": generic[0],
               "solidBlocker": generic in SOLID, "blockerExtents": extents}
    if generic == GATE:
        return gate(kind, blocker)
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


def gate(kind, blocker):
    """Three gates side by side, one per lane (0 left, 1 middle, 2 right), grown in when the vehicle
    comes near; the open one is lifted and flattened into a sign above its lane, the others close
    their lanes. Each gate is a part ("bc") of the one obstacle: a hit on a closed gate costs health,
    and the gates, driven through like a tunnel, never count as smashed."""
    sx, sy, sz = SIZES[GATE]
    lanes = []
    for i, x in enumerate(LANES):
        lanes.append({"name": "Gate_%d" % i, "layer": "Blocker", "tag": "bc", "position": vec(x, 0, 0), "components": [
            {"$type": "BoxCollider", "center": vec(0, sy / 2, 0), "size": vec(sx, sy, sz)},
            {"$type": "Blocker_Child", "parentBlockerScript": {"$ref": ".", "component": "Blocker"},
             "blockerChildExtents": vec(sx / 2, sy / 2, sz / 2)},
            {"$type": "MeshFilter", "mesh": "Cube"}, {"$type": "MeshRenderer"}]})
    models = [{"$ref": "Gate_%d" % i} for i in range(len(LANES))]
    return {"name": kind, "layer": "Blocker", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind}, blocker,
        {"$type": "Animator", "controller": {"$asset": GATE_ANIMATOR}},
        {"$type": "OpenGateAnimatorController", "Models": models},
        {"$type": "RandomObjects", "objectsToRandom": models,
         "OpenGateAnimatorController": {"$ref": ".", "component": "OpenGateAnimatorController"}}],
        "children": lanes}


GATE_ANIMATOR = "XFiles/ObstacleAnimators/Gate"
# The gate's opening by lane: the trigger the gate controller sets and the state it leads to.
GATE_OPENINGS = [("openleftgate", "OpenLeft"), ("openmiddlegate", "OpenMiddle"), ("openrightgate", "OpenRight")]


def gate_animator():
    """The gates stand closed until the vehicle comes near; then the open lane's opening plays
    once and the gates stay open."""
    states = [{"name": "Closed", "length": 1.0, "loop": True}]
    states += [{"name": state, "length": 0.35, "loop": False,
                "transitions": [{"to": "Open", "hasExitTime": True, "exitTime": 1, "duration": 0}]}
               for _, state in GATE_OPENINGS]
    states.append({"name": "Open", "length": 1.0, "loop": True})
    return {"$type": "AnimatorController",
            "parameters": [{"name": trigger, "type": "Trigger"} for trigger, _ in GATE_OPENINGS],
            "layers": [{"name": "Base Layer", "defaultState": "Closed", "states": states,
                        "anyStateTransitions": [{"to": state, "conditions": [{"parameter": trigger}], "duration": 0}
                                                for trigger, state in GATE_OPENINGS]}]}


def smash_effect(name, colour):
    """A burst of pieces in the obstacle's colour, played once when it appears."""
    return {"name": name, "components": [{
        "$type": "ParticleSystem", "duration": 0.5, "loop": False, "startLifetime": 0.7, "startSpeed": 6.0,
        "startSize": 0.6, "startColor": vec(*colour, 1.0), "playOnAwake": True, "maxParticles": 48,
        "rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": 24}]}]}


HUNTER_ANIMATOR = "XFiles/EnemyAnimators/Hunter"


def hunter_animator():
    """A hunter walks from the start and stands shaking once afraid; both play on until the next."""
    moves = [("Walk", "walk"), ("Afraid", "afraid")]
    return {"$type": "AnimatorController", "parameters": [{"name": t, "type": "Trigger"} for _, t in moves],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": n, "length": 1.0, "loop": True} for n in ["Idle"] + [m for m, _ in moves]],
                        "anyStateTransitions": [{"to": n, "conditions": [{"parameter": t}], "duration": 0.1}
                                                for n, t in moves]}]}


def hunter(kind, model=None):
    # a kinematic body that the walker moves, a trigger sphere on the enemy layer that the vehicle
    # and flying ragdolls meet (a grabbed hunter loses it with its body, so that it cannot touch
    # anything from the buddy's hand), and the model as the first child (the afraid hunter shakes
    # it, so the mesh sits one level down); the patrol marker is extra transform 0, moved by the chunk
    if model is None:
        model = {"name": "Model", "children": [
            {"name": "Body", "position": vec(0, 1.5, 0), "scale": vec(1.4, 1.5, 1.4),
             "components": mesh("Capsule", "Enemy")}]}
    return {"name": kind, "layer": "Enemy", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind},
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "EnemyController", "generalBlockerType": ENEMY[0], "extraTransforms": [{"$ref": "Target"}],
         "CheckObjectUnder": True},
        {"$type": "AIMover"},
        {"$type": "AIBehaviour"},
        {"$type": "Animator", "controller": {"$asset": HUNTER_ANIMATOR}},
        {"$type": "SphereCollider", "isTrigger": True, "center": vec(0, 1.5, 0), "radius": 1.5}],
        "children": [model, {"name": "Target"}]}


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


def boss_loot():
    # the boss's loot chest: a trigger box that comes on 1 s after the boss leaves it, a kinematic
    # body so that it meets the obstacles on its flight, the sphere that clears where it lands, and
    # the chest model (first child) that grows in and spins its lid open on landing. The arc starts
    # and ends at the road's height and climbs 30 over the middle of the flight.
    blocker_mask = 1 << 13
    lid = {"name": "Lid", "position": vec(0, 2.4, -1.2),
           "components": [{"$type": "RotateObject", "enabled": False, "axis": vec(-1, 0, 0), "speed": 180,
                           "continuousRotation": False, "stopAfterDegrees": 110}],
           "children": [{"name": "Model", "position": vec(0, 0.3, 1.2), "scale": vec(4, 0.6, 2.4),
                         "components": mesh("Cube", "Collectable_BossLoot_Lid")}]}
    chest = {"name": "Chest", "components": [
        {"$type": "Boss_Chest", "RotateObjectScript": {"$ref": "Chest/Lid", "component": "RotateObject"},
         "GlowObject": {"$ref": "Chest/Glow"}}],
        "children": [
            {"name": "Body", "position": vec(0, 1.2, 0), "scale": vec(4, 2.4, 2.4),
             "components": mesh("Cube", "Collectable_BossLoot")},
            lid,
            {"name": "Glow", "active": False, "position": vec(0, 2, 0), "scale": vec(5, 5, 5),
             "components": mesh("Sphere", "Collectable_BossLoot_Glow")}]}
    return {"name": "Collectable_BossLoot", "layer": "Collec", "components": [
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "BoxCollider", "isTrigger": True, "center": vec(0, 2, 0), "size": vec(6, 4, 4)},
        {"$type": "Collectable_BossLoot", "AnimationCurvature": [[0, 0, 0, 120], [0.5, 30, 0, 0], [1, 2, -120, 0]]},
        {"$type": "DestroyObjectsInsideSphere", "layerMask": blocker_mask, "radious": 14}],
        "children": [chest]}


def koin_burst():
    # koins bursting out of the opened boss chest
    return {"name": "Game_Effect_KoinBurst", "components": [
        {"$type": "ParticleSystem", "duration": 0.6, "loop": False, "startLifetime": 1.2, "startSpeed": 14.0,
         "startSize": 1.2, "startColor": vec(*PICKUP_COLOURS["Koin"], 1), "playOnAwake": True, "maxParticles": 80,
         "rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": 60}]}]}


def conquistador():
    # the weekly hunt's conquistador carries a map piece and two wooden parts that break off when
    # the piece is taken (the wood breaks at the second); its model is held 9 up, so the mesh
    # inside sits 7.5 below that
    model = {"name": "Model", "position": vec(0, 9, 0), "children": [
        {"name": "Body", "position": vec(0, -7.5, 0), "scale": vec(1.6, 1.5, 1.6),
         "components": mesh("Capsule", "Enemy_Conquistador")}]}
    h = hunter("Enemy_Conquistador", model)
    # listed after the hunter, so that its start sets the end point after the hunter's own
    h["components"].append({"$type": "Enemy_Conquistador", "Model": {"$ref": "Model"},
                            "ExtraTransforms": [{"$ref": "Shield"}, {"$ref": "Plank"}]})
    h["children"] += [
        {"name": "Shield", "position": vec(-1.2, 1.6, 0.4), "scale": vec(0.3, 1.6, 1.2),
         "components": mesh("Cube", "Enemy_Conquistador_Wood")},
        {"name": "Plank", "position": vec(1.2, 2, 0), "scale": vec(0.3, 0.3, 2.6),
         "components": mesh("Cube", "Enemy_Conquistador_Wood")},
        pickup("MapPiece", "Collectable_WeeklyHunt", 1.5, [
            {"name": "Model", "position": vec(0, 1.5, 0), "scale": vec(1.4, 0.1, 1),
             "components": mesh("Cube", "Collectable_WeeklyHunt")}])]
    h["children"][-1]["position"] = vec(0, 3.5, 0)
    return h


def conquistador_jump_off():
    # the knocked-out conquistador leaping off the road where its map piece was
    return {"name": "ConquistadorJumpOff", "children": [
        {"name": "Model", "rotation": vec(-30, 0, 0), "scale": vec(1.6, 1.5, 1.6),
         "components": mesh("Capsule", "Enemy_Conquistador")}]}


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
        # the tutorial's road, with its trigger zones, is written by gen_tutorial.py
        "XFiles/Themes/ThemeAssetObjects.json": theme_table(),
        "XFiles/Configs/PreloadedGameResourcesAsset.json": preload_list(),
        # the tunnel of the underground boost comes from gen_underground.py
        "Prefabs/General/Koin.json": koin(),
        "Prefabs/General/Collectable_Letter.json": letter(),
        "Prefabs/General/Collectable_Diamond.json": pickup("Collectable_Diamond", "Collectable_Diamond", 1.5, [
            {"name": "Model", "position": vec(0, 1.5, 0), "scale": vec(1.8, 1.8, 1.8),
             "components": mesh("Sphere", "Collectable_Diamond")}]),
        # the weekly hunt's enemies, placed in any theme
        "Prefabs/Characters/Enemy_Explorer.json": hunter("Enemy_Explorer"),
        "Prefabs/Characters/Enemy_Conquistador.json": conquistador(),
        "Prefabs/General/Collectable_BossLoot.json": boss_loot(),
        "Prefabs/General/ConquistadorJumpOff.json": conquistador_jump_off(),
        "Prefabs/Effects/Game_Effect_KoinBurst.json": koin_burst(),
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
                continue  # the bosses come from tools/gen_bosses.py
            else:
                out["Prefabs/Objects/%s.json" % kind] = obstacle(kind, generic)
    for generic, kind in SHARED_OBJECTS.items():
        out["Prefabs/Objects/%s.json" % kind] = obstacle(kind, generic)
    out[GATE_ANIMATOR + ".json"] = gate_animator()
    out[HUNTER_ANIMATOR + ".json"] = hunter_animator()
    for name, colour in SMASH_EFFECTS.items():
        out["Prefabs/Effects/%s.json" % name] = smash_effect(name, colour)
    out.update(materials())
    for path, data in out.items():
        kind = data.get("components", [{}])[0].get("globalType") if isinstance(data, dict) else None
        generic = next((g for g, k in list(SHARED_OBJECTS.items()) if k == kind), None) or next(
            (g for t in THEMES for g, k in THEME_OBJECTS[t].items() if k == kind and g not in (ENEMY, BOSS)), None)
        if generic and path.startswith("Prefabs/Objects/"):
            if kind in OBSTACLE_LOOKS:
                looked(data, kind)
            else:
                dressed(data, generic)
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
