#!/usr/bin/env python3
"""Writes the content of the underground boost's tunnel.

- Prefabs/Objects/SPECIAL_CHUNKS/Terrain_Chunk_Underground: the run's tunnel object. It carries the
  SkillExecuter that runs the boost; its first child carries the CustomChunkSpawner; the diggers'
  turn point is a child of the tunnel, which stays where the boost began. The tunnel ground the
  vehicle drives on has its top at height 35 and runs on past the boost's distance: the boost
  ends once 10 or less is left, measured a frame late, and the road comes back only then, so
  the floor must still be under the vehicle however long that last frame was; the vehicle drops
  onto the road when the tunnel goes 12 frames later.
- Prefabs/General/CustomSpawningPatterns/*: the spawning patterns, offsets from a pass's start.
- Prefabs/General/Digger_Underground: the digger, with its model, driver and koin burst.
- Prefabs/Effects/Game_Effect_Underground_Buff: the short burst in front of the camera.

The output is the same on every run. With --check nothing is written: the exit code is 1 when a
committed file differs from what the script would write.

Run from anywhere: python3 tools/gen_underground.py [--check]
"""

import json
import math
import os
import sys

from content_files import run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
SKILL = os.path.join(CONTENT, "XFiles", "Skills", "Boost_Underground.json")

TUNNEL_HEIGHT = 35
# How far the floor runs on past the boost's distance: more than a longest frame (a third of a
# second) at the vehicle's top speed, on top of the boost's last frame.
FLOOR_BEYOND = 60

ENEMIES = ["Prefabs/Characters/Enemy_Miner", "Prefabs/Characters/Enemy_Hunter"]
BLOCKERS = ["Prefabs/Objects/Object_Mine_Pillar", "Prefabs/Objects/Object_RubbleLine",
            "Prefabs/Objects/Object_TNTBarrels"]

# Offsets from a pass's start point; every pass is one pattern walked once.
# Their height lifts the stream from the follow body's height onto the tunnel floor.
PATTERNS = {
    "Underground_Pattern_Slalom": [(-10, TUNNEL_HEIGHT, 20), (0, TUNNEL_HEIGHT, 60), (10, TUNNEL_HEIGHT, 100),
                                   (0, TUNNEL_HEIGHT, 140)],
    "Underground_Pattern_Pairs": [(-10, TUNNEL_HEIGHT, 30), (10, TUNNEL_HEIGHT, 30), (0, TUNNEL_HEIGHT, 90),
                                  (-10, TUNNEL_HEIGHT, 150), (10, TUNNEL_HEIGHT, 150)],
    "Underground_Pattern_Line": [(0, TUNNEL_HEIGHT, 40), (-10, TUNNEL_HEIGHT, 80), (10, TUNNEL_HEIGHT, 120)],
}


def vec(*v):
    return list(v)


def curve(points):
    return {"keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in points]}


def boost_distance():
    # the tunnel is as long as the boost drives
    with open(SKILL, encoding="utf-8") as f:
        return float(json.load(f)["duration"])


def cube(name, position, scale):
    return {"name": name, "position": vec(*position), "scale": vec(*scale),
            "components": [{"$type": "MeshFilter", "mesh": "Cube"},
                           {"$type": "MeshRenderer", "material": {"$asset": "Materials/Boosts/Boost_Underground"}}]}


def tunnel(distance):
    start, end = -50, distance + FLOOR_BEYOND
    length = end - start
    # the floor is laid in pieces of at most 200, as long as a chunk's ground: the ground probe's box
    # sweep misses now and then against a single box many hundred units long
    pieces = int(math.ceil(length / 200.0))
    piece = length / pieces
    ground = {"name": "Tunnel_Ground",
              "position": vec(0, TUNNEL_HEIGHT - 0.5, (start + end) / 2),
              "children": [{"name": "Floor_%02d" % i, "layer": "Terrain", "tag": "ter",
                            "position": vec(0, 0, -length / 2 + piece * (i + 0.5)),
                            "components": [{"$type": "BoxCollider", "center": vec(0, 0, 0), "size": vec(40, 1, piece)}]}
                           for i in range(pieces)]}
    # the turn point stays with the tunnel: the spawner runs ahead with the camera
    turn = {"name": "TurnToTunnelsPoint", "position": vec(0, 0, distance - 150)}
    spawner = {"name": "Spawner",
               "components": [{
                   "$type": "CustomChunkSpawner",
                   "ChanceToRandomEnemy": 5,
                   "EnemyObjects": [{"$asset": p} for p in ENEMIES],
                   "ChanceToRandomObject": 5,
                   "BlockerObjets": [{"$asset": p} for p in BLOCKERS],
                   "HowManyDrivingEnemiesOnView": 2,
                   "HowFastToSpawnNewDrivingEnemy": 2,
                   "DrivingEnemyPrefabs": [{"$asset": "Prefabs/General/Digger_Underground"}],
                   "DrivingEnemiesDrivingDistances": [40, 60, 80],
                   "MaximumSpeedTowardsPlayer": -30,
                   "TurnToTunnelsPoint": {"$ref": "TurnToTunnelsPoint"},
                   "DistanceToStopSpawning": 1000}]}
    return {"name": "Terrain_Chunk_Underground", "active": False,
            "components": [{"$type": "ChunkScript", "DoNotDestroy": True, "myChunkType": "UNDERGROUND"},
                           {"$type": "SkillExecuter"}],
            "children": [spawner, ground, turn]}


def pattern(name, points):
    return {"name": name, "components": [
        {"$type": "BossFiringPattern", "ProjectileFiringPositions": [vec(*p) for p in points]}]}


def digger():
    model = cube("Model", (0, 0, 0), (4, 2, 6))
    model["children"] = [cube("Driver", (0, 1.5, 0), (1, 1, 1))]
    model["children"][0]["active"] = False
    return {"name": "Digger_Underground", "layer": "Object", "components": [
        {"$type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"$type": "SphereCollider", "isTrigger": True, "center": vec(0, 1, 0), "radius": 4},
        {"$type": "BoxCollider", "enabled": False, "center": vec(0, 1, 0), "size": vec(4, 2, 6)},
        {"$type": "KoinGeneratorUnderground",
         "model": {"$ref": "Model"},
         "ModelInToPositionCurvatureY": curve([(0, 12), (0.7, 4), (1, 0)]),
         "ModelExitCurvature": curve([(0, 0), (50, 0.3), (150, 1)]),
         "GameplayKoinBurstPrefab": {"$asset": "Prefabs/Effects/Game_Effect_KoinBurst"},
         "DriverModel": {"$ref": "Model/Driver"},
         # the diggers drive on the tunnel floor
         "TargetYPos": TUNNEL_HEIGHT, "CurrentYPos": TUNNEL_HEIGHT}],
        "children": [model]}


def buff():
    return {"name": "Game_Effect_Underground_Buff", "components": [{
        "$type": "ParticleSystem", "duration": 0.8, "loop": False, "startLifetime": 1.0, "startSpeed": 6.0,
        "startSize": 0.6, "startColor": vec(0.9, 0.7, 0.3, 1), "playOnAwake": True, "maxParticles": 64,
        "rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": 30}]}]}


def files():
    out = {"Prefabs/Objects/SPECIAL_CHUNKS/Terrain_Chunk_Underground.json": tunnel(boost_distance()),
           "Prefabs/General/Digger_Underground.json": digger(),
           "Prefabs/Effects/Game_Effect_Underground_Buff.json": buff()}
    for name, points in PATTERNS.items():
        out["Prefabs/General/CustomSpawningPatterns/%s.json" % name] = pattern(name, points)
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


if __name__ == "__main__":
    sys.exit(run(files(), CONTENT))
