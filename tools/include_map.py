#!/usr/bin/env python3
"""Counts how the game layer's folders lean on each other, from the project's own includes.

  files outside game/frame that include game/frame/Main.h
  calls of UserData::modifyInt or Main::addCurrency in game/ui and game/run (player values change
  in game/progression only)
  pairs of game/ folders that include each other (game/run/world with its rooms, run/actors and
  run/enemies each count as a folder of their own)

With --check it fails when a count is over its limit; without, it prints the counts and the lists.
--limit NAME=N sets another limit for one count (a ceiling that holds the line while the targets are
not reached yet).
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIMITS = {"main_includes": 25, "direct_value_writes": 0, "mutual_pairs": 12}
INCLUDE = re.compile(r'^\s*#\s*include\s+"(game/[^"]+)"', re.M)
DIRECT_WRITE = re.compile(r'(\bmodifyInt\s*\(|\baddCurrency\s*\()')


def folder_of(path):
    parts = path.split("/")
    if parts[1] == "run" and len(parts) > 3:
        return "/".join(parts[:3])  # game/run/world and its rooms, run/actors, run/enemies
    if parts[1] == "ui" and len(parts) > 3:
        return "/".join(parts[:3])
    return "/".join(parts[:2])


def game_files():
    for base, _, names in os.walk(os.path.join(ROOT, "game")):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                full = os.path.join(base, name)
                yield os.path.relpath(full, ROOT), full


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def measure():
    main_includes, direct_writes, edges = [], [], set()
    for rel, full in game_files():
        with open(full, encoding="utf-8") as f:
            text = f.read()
        includes = INCLUDE.findall(text)
        if "game/frame/Main.h" in includes and not rel.startswith("game/frame/"):
            main_includes.append(rel)
        if rel.startswith(("game/ui/", "game/run/")):
            for n, line in enumerate(strip_comments(text).splitlines(), 1):
                if DIRECT_WRITE.search(line):
                    direct_writes.append(f"{rel}:{n}: {line.strip()}")
        src = folder_of(rel)
        for inc in includes:
            dst = folder_of(inc)
            if dst != src:
                edges.add((src, dst))
    pairs = sorted({tuple(sorted(e)) for e in edges if (e[1], e[0]) in edges})
    return {"main_includes": main_includes, "direct_value_writes": direct_writes,
            "mutual_pairs": [f"{a} <-> {b}" for a, b in pairs]}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="fail when a count is over its limit")
    ap.add_argument("--quiet", action="store_true", help="counts only, without the lists")
    ap.add_argument("--limit", action="append", default=[], metavar="NAME=N", help="another limit for one count")
    args = ap.parse_args()
    for item in args.limit:
        name, _, value = item.partition("=")
        if name not in LIMITS or not value.isdigit():
            ap.error(f"--limit {item}: expected one of {', '.join(LIMITS)} = a number")
        LIMITS[name] = int(value)
    counts = measure()
    over = False
    for key, items in counts.items():
        limit = LIMITS[key]
        flag = "" if len(items) <= limit else "  OVER"
        over = over or bool(flag)
        print(f"{key}: {len(items)} (at most {limit}){flag}")
        if not args.quiet or flag:
            for item in items:
                print(f"  {item}")
    return 1 if args.check and over else 0


if __name__ == "__main__":
    sys.exit(main())
