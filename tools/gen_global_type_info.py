#!/usr/bin/env python3
"""Writes content/XFiles/Configs/GlobalTypeInfoAsset.json: one entry per Gval::GLOBALTYPE value.

The kinds are read from game/base/Gval.h and the text ids from game/base/Loc.h, so the table
follows the enumerations. Values without a member get a neutral entry that names the value by
number. Run from anywhere: python3 tools/gen_global_type_info.py
"""

import json
import os
import sys

from enum_members import enum_members

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "content", "XFiles", "Configs", "GlobalTypeInfoAsset.json")

# Gval::GLOBALTYPE_FLAG
FLAG_PLAYER = 2
FLAG_ENEMY = 4
FLAG_OBJECT = 8
FLAG_VEHICLE = 32
FLAG_BOSS = 64

# the vehicle category kinds are no vehicles themselves
VEHICLE_CATEGORIES = {"Vehicle_COMMON", "Vehicle_RARE", "Vehicle_EPIC", "Vehicle_LEGENDARY"}


def entry(value, name, loc_ids):
    info = {"myGlobalType": name if name else value, "myLocalizationID": "loc_none", "flags": 0,
            "globalTypeGroup": "None", "colliderSize": 1}
    if not name:
        return info
    if name.startswith("Vehicle_") and name not in VEHICLE_CATEGORIES:
        info["globalTypeGroup"] = "Vehicles"
        info["flags"] = FLAG_VEHICLE
        info["colliderSize"] = 2
    elif name.startswith("Character_"):
        info["globalTypeGroup"] = "Characters"
        info["flags"] = FLAG_PLAYER
    elif name.startswith("Enemy_"):
        info["globalTypeGroup"] = "Characters"
        info["flags"] = FLAG_ENEMY
    elif name.startswith("Boss_"):
        info["globalTypeGroup"] = "Characters"
        info["flags"] = FLAG_BOSS
    elif name.startswith("Obstacle_") or name.startswith("Object_"):
        info["globalTypeGroup"] = "Objects"
        info["flags"] = FLAG_OBJECT
    if "text_name_" + name in loc_ids:
        info["myLocalizationID"] = "text_name_" + name
    elif name.startswith("Character_") and "char_name_" + name[len("Character_"):] in loc_ids:
        info["myLocalizationID"] = "char_name_" + name[len("Character_"):]
    return info


def main():
    kinds = enum_members(os.path.join(ROOT, "game", "base", "Gval.h"), "GLOBALTYPE")
    loc_ids = {n for n, _ in enum_members(os.path.join(ROOT, "game", "base", "Loc.h"), "ID")}
    count = dict(kinds).get("COUNT")
    if count is None:
        sys.exit("Gval::GLOBALTYPE has no COUNT")
    by_value = {}
    for name, value in kinds:
        if name != "COUNT":
            by_value.setdefault(value, name)  # the first member of a value names it
    infos = [entry(v, by_value.get(v), loc_ids) for v in range(count)]
    lines = ['{', '  "$type": "GlobalTypeInfoAsset",', '  "infos": [']
    for i, info in enumerate(infos):
        lines.append("    " + json.dumps(info) + ("," if i + 1 < len(infos) else ""))
    lines += ["  ]", "}"]
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{os.path.relpath(OUTPUT, ROOT)}: {len(infos)} entries")


if __name__ == "__main__":
    main()
