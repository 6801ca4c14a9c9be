"""Reads the members of an enumeration declared with ENGINE_NESTED_ENUM in a C++ header, for the
content generators beside this file."""

import re
import sys


def enum_members(header, enum_name):
    """(name, value) of an ENGINE_NESTED_ENUM whose members all carry a decimal value."""
    with open(header, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"ENGINE_NESTED_ENUM\(\s*" + re.escape(enum_name) + r"\s*,\s*\w+\s*,(.*?)\);", text, re.S)
    if not m:
        sys.exit(f"{header}: no enumeration {enum_name}")
    members = []
    for raw in m.group(1).split(","):
        item = re.sub(r"//.*", "", raw).strip()
        if not item:
            continue
        mm = re.fullmatch(r"(\w+)\s*=\s*(-?\d+)", item)
        if not mm:
            sys.exit(f"{header}: {enum_name}: cannot read member '{item}'")
        members.append((mm.group(1), int(mm.group(2))))
    return members
