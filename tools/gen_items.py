#!/usr/bin/env python3
"""Writes the item assets the game loads: content/XFiles/Items, Abilities, PowerTotems and
EventBonuses, one file per kind.

The kinds come from Gval::GLOBALTYPE in game/base/Gval.h by their prefix (Item_, Ability_,
PowerTotem_, Bonus_); a kind's type and stats come from the tables below, and a kind the tables do
not name stops the script, so a new kind is given its values here first. With --check nothing is
written: the exit code is 1 when a committed file differs from what this script writes or a
generated folder holds a file it does not write.
Run from anywhere: python3 tools/gen_items.py [--check]
"""

import json
import os
import re
import sys

from content_files import sync
from enum_members import enum_members

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
XFILES = os.path.join(ROOT, "content", "XFiles")


def stat(kind, flat, per_level=1.0):
    return {"statType": kind, "flatValue": flat, "increasePerLevel": per_level}


# folder, kind prefix, item type, and the stats of each kind. The items are equipped on a vehicle
# and run their skills when it starts a run, which takes only ABILITY items.
GROUPS = [
    ("Items", "Item_", "ABILITY", {
        "Item_Permanent_JumpStart_Rocket_01": [stat("Time", 3)],
        "Item_Permanent_JumpStart_Rocket_02": [stat("Time", 5)],
        "Item_Permanent_Shield_01": [stat("Time", 1)],
        "Item_Throw_Hunters_Spawn_Extra_HP": [stat("Health", 1)],
        "Item_Jump_Spring_01": [stat("Time", 3)],
        "Item_Koin_Increase_01": [stat("Koin_Inc", 10, 1.1)],
        "Item_Score_Increase_01": [stat("Reward", 10, 1.1)],
        "Item_Boost_Increase_01": [stat("Time", 2, 1.1)],
        "Item_Repair_Damage_01": [stat("Health", 1)],
        "Item_BlownUpEnemy_01": [stat("Damage", 1)],
    }),
    ("Abilities", "Ability_", "ABILITY", {
        "Ability_Knock_Object_With_Hunter": [stat("Damage", 1, 1.1)],
        "Ability_Knock_Object_With_Hunter_Spawn_Koins": [stat("Koin_Inc", 5, 1.1)],
        "Ability_Throw_Hunters_Medium_Force": [stat("Damage", 2, 1.1)],
        "Ability_Character_Flyes_Further": [stat("Time", 1, 1.1)],
        "Ability_Throw_Hunters_Causes_Extra_Score": [stat("Reward", 50, 1.1)],
    }),
    ("PowerTotems", "PowerTotem_", "EXTRASTAT", {
        "PowerTotem_WOODS": [stat("Koin_Inc", 5)],
        "PowerTotem_CITY": [stat("Reward", 5)],
        "PowerTotem_PARK": [stat("Time", 5)],
        "PowerTotem_FILMSET": [stat("Health", 1)],
        "PowerTotem_WASTELAND": [stat("FearFactor", 5)],
    }),
    ("EventBonuses", "Bonus_", "EXTRASTAT", {
        "Bonus_Score_Increase_01": [stat("Reward", 10)],
        "Bonus_Koin_Increase_01": [stat("Koin_Inc", 2)],
        "Bonus_Powerup_Increase_01": [stat("Time", 10)],
        "Bonus_Koin_Increase_02": [stat("Koin_Inc", 3)],
    }),
]


# The groups whose items run a skill; the event bonuses only add to a run's record.
SKILLED = {"Items", "Abilities", "PowerTotems"}
# The groups whose items carry their translated name and description, which the achievements'
# rows, the item and ability lists and the ability dialog show.
NAMED = {"Items", "Abilities", "PowerTotems"}
# Kinds whose texts are named otherwise than after the kind.
TEXT_NAMES = {"Item_Permanent_JumpStart_Rocket_01": "Jump_Start_Rocket_01",
              "Item_Permanent_JumpStart_Rocket_02": "Jump_Start_Rocket_02"}


def text_ids(kind, texts):
    """The name and description ids of a kind, where the translations have them: after the kind
    itself, the kind without its number ("Item_Koin_Increase_01" reads "Item_Koin_Increase"), or
    the totems' "Item_" + kind."""
    base = TEXT_NAMES.get(kind, kind)
    for stem in (base, re.sub(r"_\d+$", "", base), "Item_" + base):
        if "text_name_" + stem in texts:
            return "text_name_" + stem, "text_desc_" + stem if "text_desc_" + stem in texts else None
    return None, None


def outputs():
    kinds = [name for name, _ in enum_members(os.path.join(ROOT, "game", "base", "Gval.h"), "GLOBALTYPE")]
    texts = {name for name, _ in enum_members(os.path.join(ROOT, "game", "base", "Loc.h"), "ID")}
    files = {}
    for folder, prefix, item_type, stats in GROUPS:
        for kind in kinds:
            if not kind.startswith(prefix):
                continue
            if kind not in stats:
                sys.exit(f"gen_items.py: {kind} has no stats in the {folder} table")
            kind_stats = [dict(s) for s in stats[kind]]
            if folder in SKILLED:
                # what the item does when it runs: its first stat's skill (tools/gen_characters.py)
                kind_stats[0]["skillAsset"] = {"$asset": "XFiles/Skills/" + kind}
            asset = {"$type": "ItemAsset", "globalType": kind, "itemType": item_type, "stats": kind_stats}
            if folder in NAMED:
                for field, text in zip(("itemName", "itemDescription"), text_ids(kind, texts)):
                    if text:
                        asset[field] = text
            files[os.path.join(XFILES, folder, kind + ".json")] = json.dumps(asset, indent=2) + "\n"
    return files


def main():
    check = "--check" in sys.argv[1:]
    files = outputs()
    stale = sync(files, check)
    for folder, _, _, _ in GROUPS:
        d = os.path.join(XFILES, folder)
        for name in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            path = os.path.join(d, name)
            if path not in files:
                stale.append(path)
                if not check:
                    os.remove(path)
    if check and stale:
        for path in stale:
            print("gen_items.py: out of date:", os.path.relpath(path, ROOT))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
