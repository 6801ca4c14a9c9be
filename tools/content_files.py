"""Writes the files a content generator makes, or, to check them, only says which differ."""

import os
import sys


def sync(files, check, root=""):
    """files maps a path (under root) to its text. Writes the files that differ, unless check is set;
    returns their paths either way."""
    stale = []
    for path, text in files.items():
        full = os.path.join(root, path)
        try:
            with open(full, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
    return stale


def run(files, root=""):
    """A generator's command line: writes its files, or with --check says which are out of date
    (exit status 1)."""
    check = "--check" in sys.argv[1:]
    stale = sync(files, check, root)
    if check and stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0
