#!/usr/bin/env python3
"""Writes the weekly hunt series, the login calendar and a sample of the day's and week's replies:

  content/XFiles/Progress/WeeklyHunt_01.json   one hunt series of three weeks: map pieces from the
                                               hunt enemy, then bosses to beat, then draws in the
                                               gacha yard; each week's first task names the hunt and
                                               its icon, its reward box the claim's
  content/XFiles/Rewards/WeeklyLoginRewards.json the login calendar: three weeks of five days each
  tools/sdk-standins.sample.json               an analytics stand-in configuration with "DailyEvent"
                                               and "WeeklyMissions" replies: copied as
                                               sdk-standins.json into the data folder (with
                                               --set analytics=true) it gives a player the day's
                                               events and the week's hunt

A series has three weeks at most: the claim flags of a series are three. The week's map-piece goal
comes with the "WeeklyMissions" reply; the boss and gacha goals are the series' own.

With --check nothing is written: the exit code is 1 when a committed file differs from what the
script would write.

Run from anywhere: python3 tools/gen_days_and_weeks.py [--check]
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import run  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The hunt weeks in turn: kind, goal, the hunt's icon and the claim's box.
# The save slot that counts a week's progress, for the kinds whose row reads it from the task.
HUNT_SLOTS = {"DRAWGACHA": "WeeklyDrawGacha"}
HUNT_WEEKS = [
    ("COLLECTMAPPEACES", 3, "Enemy_Explorer", "Mystery_Box_RARE", 2),
    ("DEFEATBOSSES", 2, "Boss_WOODS", "Mystery_Box_EPIC", 3),
    ("DRAWGACHA", 3, "Mystery_Box", "Mystery_Box_LEGENDARY", 4),
]

# The calendar's weeks, five days each: what a day gives and how much. The fifth day is the big one.
CALENDAR = [
    [("Koin", 250), ("Mystery_Box", 1), ("Item_Permanent_Shield_01", 2), ("Koin", 500), ("Vehicle_COMMON", 1)],
    [("Koin", 300), ("Item_Jump_Spring_01", 2), ("Mystery_Box", 1), ("VehiclePart_RARE", 2), ("Vehicle_RARE", 1)],
    [("Koin", 400), ("Mystery_Box", 2), ("VehiclePart_EPIC", 1), ("Koin", 1000), ("Vehicle_EPIC", 1)],
]

# The day's events of the sample reply: every kind the events panel shows (the letters word, the
# theme of the day, the bonus vehicle run, boost kinds, a plain count) as
# (kind, target, reward, maximum, id).
DAILY = [
    ("COLLECTLETTERS", "SKID", "Bonus_Score_Increase_01", 4, 101),
    ("DAILYTHEME", "PARK", "Bonus_Koin_Increase_01", 1, 102),
    ("BONUSVEHICLERUN", "Vehicle_Formula", "Bonus_Powerup_Increase_01", 3, 103),
    ("COLLECTBOOSTTYPES", "Boost_Magnet", "Bonus_Koin_Increase_01", 2, 104),
    ("COLLECTKOINS", "None", "Bonus_Score_Increase_01", 300, 105),
]
# The week's hunt of the sample reply: the map pieces to collect from the hunt enemy.
WEEKLY = [("COLLECTMAPPEACES", "Enemy_Explorer", "Bonus_Koin_Increase_02", 3, 201)]


def dump(value):
    return json.dumps(value, indent=1) + "\n"


def hunt_series():
    assert len(HUNT_WEEKS) <= 3
    steps = []
    for kind, goal, icon, box, mult in HUNT_WEEKS:
        task = {"taskType": kind, "targetGType": icon, "completionMax": goal}
        if kind in HUNT_SLOTS:
            task["userDataType"] = HUNT_SLOTS[kind]
        steps.append({"tasks": [task],
                      "reward": {"mysteryBoxType": box, "randomCount_KoinValue_Multiplier": mult}})
    return {"$type": "ProgressAsset", "progressTargets": steps}


def calendar():
    weeks = []
    for days in CALENDAR:
        assert len(days) == 5
        weeks.append({"loginRewards": [{"GlobalType": kind, "GainAmount": amount} for kind, amount in days]})
    return {"$type": "LoginRewardAsset", "LoginRewards": weeks}


def reply(tasks):
    params = {}
    for i, (kind, target, reward, maximum, task_id) in enumerate(tasks, start=1):
        params["playerEventTaskType%d" % i] = kind
        params["playerEventTargetType%d" % i] = target
        params["playerEventRewardType%d" % i] = reward
        params["playerEventCompletionMax%d" % i] = maximum
        params["playerEventId%d" % i] = task_id
    return {"eventParams": {"responseEngagementName": "sample"}, "parameters": params}


def standins():
    return {"analytics": {"engagements": {"DailyEvent": reply(DAILY), "WeeklyMissions": reply(WEEKLY)}}}


def files():
    return {
        "content/XFiles/Progress/WeeklyHunt_01.json": dump(hunt_series()),
        "content/XFiles/Rewards/WeeklyLoginRewards.json": dump(calendar()),
        "tools/sdk-standins.sample.json": dump(standins()),
    }


if __name__ == "__main__":
    sys.exit(run(files(), ROOT))
