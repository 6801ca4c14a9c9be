#!/usr/bin/env python3
"""Writes the theme progression and the mystery-box reward table:

  content/XFiles/Progress/ThemeProgress.json  every theme's six steps in playing order, each with
                                              three missions and its treasure (the chest the player
                                              blows open, its koin multiplier and box rarity)
  content/XFiles/Rewards/Gacha.json           one reward row per box rarity, COMMON to LEGENDARY
  content/Prefabs/General/RewardClaimData.json the object that hands a reward to the claim panel
  tools/pictures/treasures.tsv                the treasure icons under GeneralImages/, drawn by
                                              tools/gen_pictures.py

A theme opens at progress 0 and finishes a step per blown-open treasure; at 6 all its treasures are
collected, so six steps a theme. Missions grow with the step; each step asks three different kinds.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_progression.py [--check]
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import run  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"]
STEPS = 6

# The treasure of each step, per theme, with its icon's kind and colours. The big diamond's icon
# is drawn with the first start's pictures.
TREASURES = {
    "WOODS": [("Treasure_Chest", "chest", "#8a5a2b", "#ffc71f"), ("Treasure_ChainSaw", "wrench", "#e0631a", "#3a3a3a"),
              ("Treasure_PigBank", "circle", "#ff9ec4", "#b3406e"), ("Treasure_GoldWatch", "clock", "#ffd23a", "#7a5200"),
              ("Treasure_BigEmerald", "diamond", "#3ddc84", "#12734a"), ("Treasure_Moneycase", "box", "#4a3a2a", "#ffc71f")],
    "CITY": [("Treasure_CityChest", "chest", "#5a6a80", "#ffc71f"), ("Treasure_Mailbox", "box", "#2f62c9", "#e8e8e8"),
             ("Treasure_FedExPackage", "gift", "#c8974f", "#6b3fa0"), ("Treasure_HotDogCart", "box", "#e84a3a", "#ffe066"),
             ("Treasure_SlotMachine", "star", "#d43f8d", "#ffd23a"), ("Treasure_Vault", "lock", "#8d99a6", "#3a4450")],
    "PARK": [("Treasure_ParkChest", "chest", "#4f8a3a", "#ffc71f"), ("Treasure_Pinjata", "gift", "#ff7a2e", "#3ac2e8"),
             ("Treasure_Bowl", "circle", "#e8d9b0", "#8a6a3a"), ("Treasure_BigSmaragd", "diamond", "#26b07a", "#0d5c3e"),
             ("Treasure_GoldenTruckHorn", "medal", "#ffd23a", "#7a5200"),
             ("Treasure_BigSapphire", "diamond", "#3a6df0", "#15307a")],
    "WASTELAND": [("Treasure_WastelandChest", "chest", "#7a5a3a", "#ffc71f"),
                  ("Treasure_MoneyBarrel", "fuel", "#4f7a3a", "#ffd23a"),
                  ("Treasure_CarStereos", "box", "#333a44", "#3ac2e8"), ("Treasure_SubWoofer", "circle", "#2a2a2a", "#9aa6b3"),
                  ("Treasure_Caravan", "box", "#d9c9a0", "#8a5a2b"), ("Treasure_BigRuby", "diamond", "#e8304a", "#7a0d1e")],
    "MINE": [("Treasure_BigDiamond", None, None, None), ("Treasure_Chest", None, None, None),
             ("Treasure_BigEmerald", None, None, None), ("Treasure_BigRuby", None, None, None),
             ("Treasure_BigSapphire", None, None, None), ("Treasure_Vault", None, None, None)],
    "FILMSET": [("Treasure_FilmChest", "chest", "#3a3a3a", "#ffc71f"), ("Treasure_OscarTrophy", "trophy", "#ffd23a", "#7a5200"),
                ("Treasure_BigCamera", "box", "#2a2a2a", "#c9c9c9"),
                ("Treasure_SheriffMannequin", "person", "#c98a4a", "#ffd23a"),
                ("Treasure_BigDiamond", None, None, None), ("Treasure_GoldWatch", None, None, None)],
}

# The mission kinds in turn, with the target of step 0 and what each further step adds.
MISSIONS = [
    ("REACHDISTANCE", 1000, 750),
    ("COLLECTKOINS", 150, 100),
    ("KNOCKOUTHUNTERS", 10, 8),
    ("THROWHUNTERS", 5, 4),
    ("GETSCORE", 20000, 15000),
    ("DESTROYOBJECTWITHTHROWNHUNTER", 3, 3),
    ("COLLECTPOWERUPS", 3, 2),
    ("DESTROYOBJECTS", 10, 8),
]

# A step's koin multiplier and the rarity of its treasure's box, by step.
STEP_MULTIPLIER = [1, 1, 2, 2, 3, 4]
STEP_BOX = ["Mystery_Box_COMMON", "Mystery_Box_COMMON", "Mystery_Box_RARE", "Mystery_Box_RARE", "Mystery_Box_EPIC",
            "Mystery_Box_LEGENDARY"]

ITEMS = ["Item_Permanent_Shield_01", "Item_Jump_Spring_01", "Item_Permanent_JumpStart_Rocket_01",
         "Item_Permanent_JumpStart_Rocket_02", "Item_Koin_Increase_01", "Item_Score_Increase_01",
         "Item_Boost_Increase_01", "Item_Repair_Damage_01", "Item_Throw_Hunters_Spawn_Extra_HP", "Item_BlownUpEnemy_01"]
ABILITIES = ["Ability_Character_Flyes_Further", "Ability_Knock_Object_With_Hunter",
             "Ability_Knock_Object_With_Hunter_Spawn_Koins", "Ability_Throw_Hunters_Causes_Extra_Score",
             "Ability_Throw_Hunters_Medium_Force"]

# Per rarity: koin multiplier, character and item chances (percent), count of each item, ability
# chance and the item kinds the row draws from (rarer boxes hold the rarer items).
GACHA = [
    ("Mystery_Box_COMMON", 1, 5, 60, (1, 3), 0, ITEMS[:6]),
    ("Mystery_Box_RARE", 2, 10, 50, (2, 4), 5, ITEMS[:8]),
    ("Mystery_Box_EPIC", 3, 15, 40, (3, 5), 10, ITEMS[2:]),
    ("Mystery_Box_LEGENDARY", 5, 20, 30, (4, 6), 15, ITEMS[4:]),
]


def dump(value):
    return json.dumps(value, indent=1) + "\n"


def missions(theme_index, step):
    first = (theme_index * 3 + step * 2) % len(MISSIONS)
    tasks = []
    for i in range(3):
        kind, base, per_step = MISSIONS[(first + i * 3) % len(MISSIONS)]
        tasks.append({"taskType": kind, "completionMax": base + per_step * step})
    assert len({t["taskType"] for t in tasks}) == 3
    return tasks


def theme_progress():
    targets = []
    for ti, theme in enumerate(THEMES):
        assert len(TREASURES[theme]) == STEPS
        for step in range(STEPS):
            targets.append({
                "tasks": missions(ti, step),
                "themeFlow": [{"theme": theme, "count": 555, "countLeft": 555}],
                "reward": {"mysteryBoxType": STEP_BOX[step], "randomCount_KoinValue_Multiplier": STEP_MULTIPLIER[step],
                           "treasureType": TREASURES[theme][step][0]},
            })
    return {"$type": "ProgressAsset", "progressTargets": targets}


def gacha():
    rows = []
    for rarity, mult, char, item, amount, ability, kinds in GACHA:
        assert len(kinds) >= 3
        rows.append({"mysteryBoxType": rarity, "randomCount_KoinValue_Multiplier": mult,
                     "randomCount_Character_Chance": char, "randomCount_Item_Chance": item,
                     "randomTypeCount": {"MinValue": 3, "MaxValue": 3},
                     "randomAmount": {"MinValue": amount[0], "MaxValue": amount[1]},
                     "randomCount_Ability_Chance": ability, "random_items": kinds, "random_abilities": ABILITIES})
    return {"$type": "RewardsAsset", "rewardInfos": rows}


def reward_claim_data():
    return {"name": "RewardClaimData", "components": [{"$type": "RewardClaimData", "reward_arg": ""}]}


def treasure_pictures():
    lines = ["# The treasure icons of the theme steps, written by tools/gen_progression.py. Columns: path width height",
             "# kind colour1 colour2 label."]
    seen = set()
    for theme in THEMES:
        for name, kind, c1, c2 in TREASURES[theme]:
            if kind is None or name in seen:
                continue
            seen.add(name)
            lines.append("\t".join(["GeneralImages/%s.png" % name, "128", "128", kind, c1, c2, "-"]))
    return "\n".join(lines) + "\n"


def files():
    return {
        "content/XFiles/Progress/ThemeProgress.json": dump(theme_progress()),
        "content/XFiles/Rewards/Gacha.json": dump(gacha()),
        "content/Prefabs/General/RewardClaimData.json": dump(reward_claim_data()),
        "tools/pictures/treasures.tsv": treasure_pictures(),
    }


if __name__ == "__main__":
    sys.exit(run(files(), ROOT))
