"""Writes the files a content generator makes, or, to check them, only says which differ."""

import os
import sys


def sync(files, check, root=""):
    """files maps a path (under root) to its text, or to its bytes for a binary file. Writes the files
    that differ, unless check is set; returns their paths either way."""
    stale = []
    for path, content in files.items():
        full = os.path.join(root, path)
        binary = isinstance(content, bytes)
        try:
            with open(full, "rb") if binary else open(full, encoding="utf-8") as f:
                if f.read() == content:
                    continue
        except FileNotFoundError:
            pass
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") if binary else open(full, "w", encoding="utf-8") as f:
                f.write(content)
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
