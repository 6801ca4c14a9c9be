#!/usr/bin/env python3
"""Writes the records of every vehicle, rider, hunter and boss kind, the skills of the items,
abilities, totems and boosts, the boost assets, and the rider templates with their animator.

The kinds come from Gval::GLOBALTYPE in game/base/Gval.h by their group word: every Vehicle_
member except the four rarity groups (Vehicle_COMMON to Vehicle_LEGENDARY, which name a rarity, not
a vehicle), every Character_ (a rider) and every Enemy_ (a hunter). The bosses are the kinds the
theme table places as its boss; the boss variants (Boss_Lumberjack and the like) are the fight's
own behaviours and have no record of their own.

Each record is a CharacterInfoAsset with its base-stat item under XFiles/BaseStats:
  - vehicles (XFiles/Vehicles): Health and Damage by rarity, a five-level upgrade table;
  - riders and hunters (XFiles/Characters): riders are playable, hunters are not;
  - bosses (XFiles/Bosses): the first stat is the boss's health, the second its first-defeat loot.
Skills are XFiles/Skills/<kind>, one per item, ability, totem and boost kind; a boost is an item
asset under XFiles/Boosts whose first stat holds its skill.

The base speed of every vehicle and the run's distance speed-up (GeneralConfigsAsset's
GameSpeedIncreaseCurve) are tuned together: the run starts with a speed buff of -0.75 x the
vehicle's speed, which the run speed counts twice, so the speed-up at the start must be more than
half the fastest vehicle's speed for the run to move forward from its first step.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write, or a generated folder holds a file it does not write.
Run from anywhere: python3 tools/gen_characters.py [--check]
"""

import json
import os
import sys

from content_files import sync
from enum_members import enum_members
from gen_ragdolls import BONES

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

RARITIES = ["COMMON", "RARE", "EPIC", "LEGENDARY"]
VEHICLE_GROUPS = {"Vehicle_" + r for r in RARITIES}
THEMES = ["WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"]

# Every vehicle runs at this base speed; the start of the speed-up curve must stay above half of it.
VEHICLE_SPEED = 30.0

# Rarity of each vehicle; a vehicle not named here stops the script.
VEHICLE_RARITY = {
    "COMMON": ["Vehicle_OfficeChair", "Vehicle_Lawnmower", "Vehicle_Lollipop", "Vehicle_ColaScooter",
               "Vehicle_Hydrant", "Vehicle_Bathtub", "Vehicle_SoapBoxCar", "Vehicle_CoffeeCup", "Vehicle_FanBox",
               "Vehicle_ShoppingCart", "Vehicle_Wheelbarrow", "Vehicle_Suitcase", "Vehicle_Ladder"],
    "RARE": ["Vehicle_Metal_Gears", "Vehicle_Lada", "Vehicle_IceCreamCart", "Vehicle_Fridge",
             "Vehicle_Stone_Age_Car", "Vehicle_Hockey", "Vehicle_JunkBathtub", "Vehicle_Donut", "Vehicle_Stove",
             "Vehicle_Bike", "Vehicle_PopcornMachine", "Vehicle_RubberBoat", "Vehicle_Pool_Table",
             "Vehicle_Barrel_Bike", "Vehicle_Phone_Booth"],
    "EPIC": ["Vehicle_Formula", "Vehicle_BubbleTank", "Vehicle_JunkRocket", "Vehicle_Hoverboard",
             "Vehicle_Crashall", "Vehicle_Submarine", "Vehicle_Viking_Ship", "Vehicle_Fighter", "Vehicle_FatMobile"],
    # the themes' mission vehicles
    "LEGENDARY": ["Vehicle_" + t for t in THEMES],
}
VEHICLE_SIZE = {"COMMON": "SMALL", "RARE": "MEDIUM", "EPIC": "MEDIUM", "LEGENDARY": "LARGE"}
VEHICLE_HEALTH = {"COMMON": 3, "RARE": 4, "EPIC": 5, "LEGENDARY": 6}
VEHICLE_TURN = {"COMMON": 40.0, "RARE": 44.0, "EPIC": 48.0, "LEGENDARY": 52.0}
# Upgrade table per rarity, one row per level 1 to 5 with its health and item slots. Going from
# level L to L + 1 costs the points of row L (counted from 0), so row 0's points are never asked.
UPGRADE_POINTS = [0, 10, 20, 40, 80]

RIDER_RARITY = {"Character_Bear": "COMMON", "Character_Fox": "COMMON", "Character_Moose": "RARE",
                "Character_Walrus": "RARE", "Character_Mountain_Goat": "RARE", "Character_Polar_Bear": "EPIC",
                "Character_Bison": "EPIC", "Character_Tiger": "LEGENDARY", "Character_Snow_Monkey": "LEGENDARY"}
RIDER_DAMAGE = {"COMMON": 1.0, "RARE": 1.5, "EPIC": 2.0, "LEGENDARY": 2.5}

# The theme bosses: the theme their first defeat opens and their speech lines (run bubble, theme page).
BOSSES = {
    "Boss_WOODS": ("CITY", ["text_Boss_Appear_01", "text_Boss_WOODS_desc"]),
    "Boss_CITY": ("FILMSET", ["text_Boss_Appear_02", "text_Boss_CITY_desc"]),
    "Boss_FILMSET": ("PARK", ["text_Boss_Appear_03", "text_Boss_FILMSET_desc"]),
    "Boss_PARK": ("WASTELAND", ["text_Boss_Appear_04", "text_Boss_PARK_desc"]),
    "Boss_WASTELAND": ("MINE", ["text_Boss_Appear_05", "text_Boss_WASTELAND_desc"]),
}
BOSS_HEALTH = 10
BOSS_FIRST_DEFEAT_LOOT = 5000


def skill(skill_type, duration=0.0, damage=0.0, radius=0.0, val1=0.0, effect="None"):
    return {"$type": "SkillAsset", "skillType": skill_type, "duration": float(duration), "effectDamage": float(damage),
            "effectRadius": float(radius), "val1": float(val1), "effectPrefabs": effect}


# The skill of every item, ability, totem and boost kind, by kind.
SKILLS = {
    "Item_Permanent_JumpStart_Rocket_01": skill("Item_Jump_Start", radius=300, val1=40),
    "Item_Permanent_JumpStart_Rocket_02": skill("Item_Jump_Start", radius=600, val1=50),
    "Item_Permanent_Shield_01": skill("Item_Shield", damage=3),
    "Item_Throw_Hunters_Spawn_Extra_HP": skill("None"),
    "Item_Jump_Spring_01": skill("Item_Spring_Jump"),
    "Item_Koin_Increase_01": skill("Item_Koin_Increase", damage=10),
    "Item_Score_Increase_01": skill("Item_Score_Increase", damage=10),
    "Item_Boost_Increase_01": skill("Item_Boost_Time_Increase", damage=20),
    "Item_Repair_Damage_01": skill("Item_Repair_Damage", val1=5, effect="Repair_Wrench"),
    "Item_BlownUpEnemy_01": skill("Item_BlownUpEnemy"),
    "Ability_Knock_Object_With_Hunter": skill("None"),
    "Ability_Knock_Object_With_Hunter_Spawn_Koins": skill("None"),
    "Ability_Throw_Hunters_Medium_Force": skill("None"),
    "Ability_Character_Flyes_Further": skill("None"),
    "Ability_Throw_Hunters_Causes_Extra_Score": skill("ThrownEnemyGivesExtraScore", damage=50),
    "PowerTotem_WOODS": skill("DestroyedObstacleGivesExtraScore", damage=50),
    "PowerTotem_CITY": skill("EveryWeekGivesExtraKoins", damage=1000),
    "PowerTotem_PARK": skill("UpgradePartFromGachaIsDoubled"),
    "PowerTotem_FILMSET": skill("PictureTakenGivesExtraKoins", damage=100, radius=3),
    "PowerTotem_WASTELAND": skill("EveryWeekGivesUpgradePartsForVehicles", damage=2),
    "Boost_Fists": skill("Smacker", duration=8),
    "Boost_Magnet": skill("Collector", duration=10, radius=30),
    "Boost_Slow_Speed": skill("Boost_Slow_Speed_Skill", duration=5, val1=0.3),
    "Boost_Gain_HP": skill("Boost_Gain_HP_Skill", val1=1),
    "Boost_Jetpack": skill("Boost_JetPack_Skill", duration=12),
    "Boost_SplitKoins": skill("Boost_SplitKoins_Skill", duration=10),
    "Boost_Underground": skill("Boost_Underground_Skill", duration=1500),
}
# The boosts a chest can hold. Boost_Any is the question "any boost"; Boost_Koin_Underground and
# Boost_Koin_HighLevel have skills that do nothing, so no chest offers them.
BOOSTS = ["Boost_Fists", "Boost_Magnet", "Boost_Slow_Speed", "Boost_Gain_HP", "Boost_Jetpack", "Boost_SplitKoins",
          "Boost_Underground"]

# A rider's bones are those of its ragdoll, in the same order, so the pose copies bone for bone.
RIDER_BONES = [b[:4] for b in BONES]

RIDER_ANIMATOR = "XFiles/Animators/Rider"


def ref(path):
    return {"$asset": path}


def f(v):
    return [float(x) for x in v]


def stat(kind, flat, per_level=1.0):
    return {"statType": kind, "flatValue": float(flat), "increasePerLevel": float(per_level)}


def base_stats(kind, stats):
    return {"$type": "ItemAsset", "globalType": kind, "itemType": "BASESTAT", "stats": stats}


def level_values(health, damage, speed=0.0, turn=0.0):
    return {"Health": float(health), "Defence": 0.0, "speed": float(speed), "turnSpeed": float(turn),
            "Damage": float(damage)}


def upgrade_table(rarity):
    health = VEHICLE_HEALTH[rarity]
    rows = [{"PointsToUpgrade": p, "Health": health + i, "SlotCount": 1 + (i + 1) // 2}
            for i, p in enumerate(UPGRADE_POINTS)]
    return {"$type": "UpgradeAsset", "Stats": rows}


def vehicle(kind, rarity):
    return {"$type": "CharacterInfoAsset", "Playable_Character": False, "myType": kind,
            "category": "Mystery_Box_" + rarity, "vehicleSize": VEHICLE_SIZE[rarity],
            "UpgradeValues": ref("XFiles/Upgrades/Upgrade_" + rarity), "myBaseStats": ref("XFiles/BaseStats/" + kind),
            "characterLevelValues": level_values(VEHICLE_HEALTH[rarity], 1, VEHICLE_SPEED, VEHICLE_TURN[rarity])}


def character(kind, playable, rarity, loc_ids, health, damage):
    asset = {"$type": "CharacterInfoAsset", "Playable_Character": playable, "myType": kind,
             "category": "Mystery_Box_" + rarity if rarity else "NONE"}
    name = "char_name_" + kind[len("Character_"):]
    if playable and name in loc_ids:
        asset["charNameId"] = name
    if playable and name + "_lore" in loc_ids:
        asset["description"] = name + "_lore"  # the line the buddies view shows under the name
    asset["myBaseStats"] = ref("XFiles/BaseStats/" + kind)
    asset["characterLevelValues"] = level_values(health, damage)
    return asset


def boss(kind):
    theme, dialogs = BOSSES[kind]
    return {"$type": "CharacterInfoAsset", "Playable_Character": False, "myType": kind, "SpecialThemeBonus": theme,
            "dialogs": dialogs, "myBaseStats": ref("XFiles/BaseStats/" + kind),
            "characterLevelValues": level_values(BOSS_HEALTH, 1)}


def rider_animator():
    triggers = ["drive", "drive_f", "headdown", "jump", "air", "jumpramp", "jumplookcamera", "takedmg", "recovery",
                "startrun", "throw"]
    params = [{"name": "lean", "type": "Float", "default": 0.5}, {"name": "jumprampblend", "type": "Float"}]
    params += [{"name": t, "type": "Trigger"} for t in triggers]

    def to(state, trigger):
        return {"to": state, "conditions": [{"parameter": trigger}], "duration": 0.1}

    # each move is a state that any state can enter; a jump and a hit play once and drive on
    moves = [("Drive", "drive", True), ("Drive", "drive_f", True), ("HeadDown", "headdown", True),
             ("Jump", "jump", False), ("Air", "air", True), ("JumpRamp", "jumpramp", False),
             ("JumpLookCamera", "jumplookcamera", False), ("TakeDamage", "takedmg", False),
             ("Recovery", "recovery", False), ("StartRun", "startrun", False)]
    states = [{"name": "Idle", "length": 1.0, "loop": True}]
    for name, _, loop in moves:
        if any(s["name"] == name for s in states):
            continue
        state = {"name": name, "length": 1.0 if loop else 0.5, "loop": loop}
        if not loop:
            state["transitions"] = [{"to": "Drive", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]
        states.append(state)
    # The arms throw on a layer of their own, so that the moves the vehicle makes meanwhile do not
    # cut the throw short; the held hunter lets go as the arm swings through, halfway.
    throw = [{"name": "Empty", "loop": True, "transitions": [to("Throw", "throw")]},
             {"name": "Throw", "length": 0.5, "events": [{"time": 0.5, "function": "AnimationEventCall", "int": 2}],
              "transitions": [{"to": "Empty", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]}]
    return {"$type": "AnimatorController", "parameters": params, "layers": [
        {"name": "Base Layer", "defaultState": "Idle", "states": states,
         "anyStateTransitions": [to(name, trigger) for name, trigger, _ in moves]},
        {"name": "Arms", "defaultState": "Empty", "states": throw},
        # the pose the rider strikes in the showroom; a run turns it off
        {"name": "Showroom", "defaultState": "Pose", "states": [{"name": "Pose", "length": 2.0, "loop": True}]}]}


def bone_order():
    order = []

    def walk(parent):
        for b in RIDER_BONES:
            if b[1] == parent:
                order.append(b[0])
                walk(b[0])
    walk(None)
    return order


def bone_path(name):
    parents = {b[0]: b[1] for b in RIDER_BONES}
    path = [name]
    while parents[path[0]]:
        path.insert(0, parents[path[0]])
    return "Model/" + "/".join(path)


# each rider's coat, one material for all its parts
RIDER_COATS = {"Character_Bear": [0.45, 0.28, 0.15], "Character_Bison": [0.32, 0.2, 0.12],
               "Character_Fox": [0.9, 0.45, 0.12], "Character_Moose": [0.5, 0.36, 0.22],
               "Character_Mountain_Goat": [0.86, 0.8, 0.68], "Character_Polar_Bear": [0.84, 0.9, 0.96],
               "Character_Snow_Monkey": [0.62, 0.55, 0.5], "Character_Tiger": [0.95, 0.55, 0.1],
               "Character_Walrus": [0.55, 0.4, 0.35]}


def rider_material(kind):
    if kind not in RIDER_COATS:
        sys.exit(f"gen_characters.py: {kind} has no coat in RIDER_COATS")
    return {"$type": "Material", "shader": "Standard", "color": RIDER_COATS[kind] + [1.0]}


def rider_bone(name, material):
    _, _, pos, size = next(b for b in RIDER_BONES if b[0] == name)
    return {"name": name, "position": f(pos), "components": [
        {"$type": "MeshFilter", "mesh": "Cube"}, {"$type": "MeshRenderer", "material": ref(material)}],
        "children": [rider_bone(b[0], material) for b in RIDER_BONES if b[1] == name]}


def rider_template(kind):
    # the sound each rider makes as it jumps onto the seat; a rider without a voice of its own is silent
    start_sound = {"Character_Bear": "char_basic_bear", "Character_Polar_Bear": "char_basic_bear",
                   "Character_Bison": "char_basic_bison", "Character_Moose": "char_basic_moose",
                   "Character_Mountain_Goat": "char_basic_goat_mountain", "Character_Walrus": "char_basic_walrus",
                   "Character_Snow_Monkey": "char_basic_snowmonkey", "Character_Tiger": "char_basic_tiger"}
    # mount points: 2 is the hand that holds a grabbed hunter, 3 a second holding point
    mounts = ["Model", "Model/Hips/Chest", "Hand", "Hold"]
    return {"name": kind, "layer": "Player", "components": [
        {"$type": "ObjectGlobalInfo", "globalType": kind, "spine": {"$ref": bone_path("Hips")},
         "generalObjects": [{"$ref": bone_path(b)} for b in bone_order()]},
        {"$type": "Animator", "controller": ref(RIDER_ANIMATOR)},
        {"$type": "SecondaryCharacterController", "extraTransforms": [{"$ref": m} for m in mounts],
         "startSound": start_sound.get(kind, "default_none")},
        # the rider's abilities run here
        {"$type": "SkillExecuter"}],
        "children": [
            {"name": "Model", "children": [rider_bone(b[0], "Materials/Characters/" + kind)
                                           for b in RIDER_BONES if b[1] is None]},
            {"name": "Hand", "position": [1.0, 1.9, 0.6]},
            {"name": "Hold", "position": [0.0, 2.6, 0.0]}]}


def kinds_by_group():
    kinds = [name for name, _ in enum_members(os.path.join(ROOT, "game", "base", "Gval.h"), "GLOBALTYPE")]
    vehicles = [k for k in kinds if k.startswith("Vehicle_") and k not in VEHICLE_GROUPS]
    riders = [k for k in kinds if k.startswith("Character_")]
    hunters = [k for k in kinds if k.startswith("Enemy_")]
    return kinds, vehicles, riders, hunters


def rarity_of(kind):
    for rarity, names in VEHICLE_RARITY.items():
        if kind in names:
            return rarity
    sys.exit(f"gen_characters.py: {kind} has no rarity in VEHICLE_RARITY")


# Folders whose every file this script writes.
GENERATED = ["XFiles/BaseStats", "XFiles/Vehicles", "XFiles/Characters", "XFiles/Bosses", "XFiles/Upgrades",
             "XFiles/Skills", "XFiles/Boosts", "XFiles/Animators"]


def files():
    kinds, vehicles, riders, hunters = kinds_by_group()
    loc_ids = {n for n, _ in enum_members(os.path.join(ROOT, "game", "base", "Loc.h"), "ID")}
    out = {}
    for rarity in RARITIES:
        out["XFiles/Upgrades/Upgrade_%s.json" % rarity] = upgrade_table(rarity)
    for kind in vehicles:
        rarity = rarity_of(kind)
        out["XFiles/Vehicles/%s.json" % kind] = vehicle(kind, rarity)
        out["XFiles/BaseStats/%s.json" % kind] = base_stats(kind, [stat("Health", VEHICLE_HEALTH[rarity]),
                                                                   stat("Damage", 1)])
    for kind in riders:
        if kind not in RIDER_RARITY:
            sys.exit(f"gen_characters.py: {kind} has no rarity in RIDER_RARITY")
        rarity = RIDER_RARITY[kind]
        damage = RIDER_DAMAGE[rarity]
        out["XFiles/Characters/%s.json" % kind] = character(kind, True, rarity, loc_ids, 1, damage)
        out["XFiles/BaseStats/%s.json" % kind] = base_stats(kind, [stat("Health", 1), stat("Damage", damage, 1.1)])
        out["Prefabs/Characters/%s.json" % kind] = rider_template(kind)
        out["Materials/Characters/%s.json" % kind] = rider_material(kind)
    for kind in hunters:
        out["XFiles/Characters/%s.json" % kind] = character(kind, False, None, loc_ids, 1, 1)
        out["XFiles/BaseStats/%s.json" % kind] = base_stats(kind, [stat("Health", 1), stat("Damage", 1)])
    for kind in BOSSES:
        if kind not in kinds:
            sys.exit(f"gen_characters.py: {kind} is no Gval::GLOBALTYPE member")
        out["XFiles/Bosses/%s.json" % kind] = boss(kind)
        out["XFiles/BaseStats/%s.json" % kind] = base_stats(kind, [stat("Health", BOSS_HEALTH),
                                                                   stat("Reward", BOSS_FIRST_DEFEAT_LOOT)])
    for kind, data in SKILLS.items():
        if kind not in kinds:
            sys.exit(f"gen_characters.py: {kind} is no Gval::GLOBALTYPE member")
        out["XFiles/Skills/%s.json" % kind] = data
    for kind in BOOSTS:
        boost = {"$type": "ItemAsset", "globalType": kind, "itemType": "CONSUMABLE",
                 "stats": [dict(stat("Time", SKILLS[kind]["duration"]), skillAsset=ref("XFiles/Skills/" + kind))]}
        # the object the boost runs on (tools/gen_boost_content.py); the underground boost runs on
        # the run's tunnel ground instead
        if kind != "Boost_Underground":
            boost["prefab"] = ref("Prefabs/Effects/" + kind)
        out["XFiles/Boosts/%s.json" % kind] = boost
    out[RIDER_ANIMATOR + ".json"] = rider_animator()
    return {path: json.dumps(data, indent=1) + "\n" for path, data in sorted(out.items())}


def main():
    check = "--check" in sys.argv[1:]
    written = files()
    stale = sync(written, check, CONTENT)
    for folder in GENERATED:
        d = os.path.join(CONTENT, folder)
        for name in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            path = folder + "/" + name
            if path not in written:
                stale.append(path)
                if not check:
                    os.remove(os.path.join(CONTENT, path))
    if check and stale:
        print("gen_characters.py: out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
