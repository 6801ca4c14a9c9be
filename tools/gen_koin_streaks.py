#!/usr/bin/env python3
"""Writes the koin streak shapes and the flying koin emitter.

Every member of Gval::KOINSTREAKTYPES has a shape template "Prefabs/Level/KoinStreaks/<member>": a
ChunkKoinStreak whose KoinNodePositions is the polyline a chunk walks to lay koins (one every 7
units), with one "Koin_Node_NN" child per node at the same local position. Positions are relative
to the streak object, which stands on the road at the streak's start: x is across the road (a lane
is 10 wide), y up from the road, z forward. The jump shapes rise over jump obstacles and the river
of a gap chunk; the lane changes move one lane in 21 units.

"Prefabs/Level/KoinGenerator" is the flying emitter: a kinematic trigger body that drops koin pairs
ahead of the vehicle. "Prefabs/Effects/Game_Effect_SplitKoins" is the split-koins boost's effect:
a gold trail (child 0) and sparks (child 2) that fly to a streak, and a burst (child 1) shown on
arrival.

SHAPES is read by tools/gen_run_content.py to fit streaks between a chunk's obstacles.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write. Run from anywhere: python3 tools/gen_koin_streaks.py [--check]
"""

import json
import os
import sys

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# Member name -> nodes (x, y, z), in Gval::KOINSTREAKTYPES order.
SHAPES = {
    "StraightThreeRow": [(0, 0, 0), (0, 0, 14)],
    "StraightFiveRow": [(0, 0, 0), (0, 0, 28)],
    "StraightTenRow": [(0, 0, 0), (0, 0, 63)],
    # an arc over a jump obstacle 21 ahead of the start, then a row on the ground
    "JumpOverKoinsAfter": [(0, 0, 0), (0, 3, 14), (0, 5, 21), (0, 3, 28), (0, 0, 42), (0, 0, 63)],
    "MiddleLaneToRightLane": [(0, 0, 0), (0, 0, 14), (10, 0, 35), (10, 0, 49)],
    "MiddleLaneToLeftLane": [(0, 0, 0), (0, 0, 14), (-10, 0, 35), (-10, 0, 49)],
    # a row, the arc over the obstacle 35 ahead, another row
    "KoinsBeforeJumpKoinsAfter": [(0, 0, 0), (0, 0, 21), (0, 3, 28), (0, 5, 35), (0, 3, 42), (0, 0, 49), (0, 0, 70)],
    # over the obstacle 21 ahead in the middle lane, down into the right lane
    "JumpMiddleToLowRight": [(0, 0, 0), (0, 3, 14), (0, 5, 21), (5, 3, 28), (10, 0, 42), (10, 0, 56)],
    # from the top of a raised block (3 high) down to the road
    "StraightToLow": [(0, 3, 0), (0, 3, 21), (0, 0, 35), (0, 0, 49)],
    # up a ramp onto a raised block
    "StraightToHigh": [(0, 0, 0), (0, 0, 14), (0, 3, 28), (0, 3, 49)],
    "JumpMiddleToLowLeft": [(0, 0, 0), (0, 3, 14), (0, 5, 21), (-5, 3, 28), (-10, 0, 42), (-10, 0, 56)],
    # from the top of a take-off ramp over a river, the vehicle's flight, to the landing
    "JumpGapStraight": [(0, 3, 0), (0, 8, 21), (0, 10, 42), (0, 8, 63), (0, 1, 84)],
    "JumpGapMiddleLeftMiddle": [(0, 3, 0), (0, 8, 21), (-10, 10, 42), (0, 8, 63), (0, 1, 84)],
}


def vec(p):
    return [float(v) if isinstance(v, float) else v for v in p]


def shape_template(name, nodes):
    return {
        "name": name,
        "components": [{"$type": "ChunkKoinStreak", "KoinStreakType": name,
                        "KoinNodePositions": [vec(p) for p in nodes]}],
        "children": [{"name": "Koin_Node_%02d" % i, "position": vec(p)} for i, p in enumerate(nodes)],
    }


def emitter():
    """The flying emitter: a kinematic body whose trigger, a little ahead of it, meets obstacles
    (which send it to another lane) but never the koins it drops behind itself. It starts at its
    lowest flying height, clear of the koins on the road; its layer keeps it out of ray casts."""
    return {
        "name": "KoinGenerator",
        "layer": "Ignore Raycast",
        "components": [
            {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"$type": "KoinGenerator", "koin_prefab": {"$asset": "Prefabs/General/Koin"}, "CurrentYPos": 17},
        ],
        "children": [{"name": "Sensor", "layer": "Ignore Raycast", "position": vec((0, 0, 5)),
                      "components": [{"$type": "BoxCollider", "isTrigger": True, "size": vec((3, 3, 3))}]}],
    }


def particles(name, colour, rate, burst=0, active=True):
    ps = {"$type": "ParticleSystem", "duration": 1.0, "loop": burst == 0, "startLifetime": 0.5, "startSpeed": 2.0,
          "startSize": 0.6, "startColor": list(colour) + [1.0], "playOnAwake": True, "maxParticles": 64,
          "rateOverTime": float(rate), "bursts": [{"time": 0.0, "count": burst}] if burst else []}
    return {"name": name, "active": active, "components": [ps]}


def split_effect():
    return {
        "name": "Game_Effect_SplitKoins",
        "components": [{"$type": "Game_Effect_SplitKoins"}],
        "children": [particles("Trail", (1.0, 0.8, 0.1), 40), particles("Burst", (1.0, 0.9, 0.4), 0, 30, False),
                     particles("Sparks", (1.0, 1.0, 0.7), 20)],
    }


def files():
    out = {"Prefabs/Level/KoinStreaks/%s.json" % name: shape_template(name, nodes) for name, nodes in SHAPES.items()}
    out["Prefabs/Level/KoinGenerator.json"] = emitter()
    out["Prefabs/Effects/Game_Effect_SplitKoins.json"] = split_effect()
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
