#!/usr/bin/env python3
"""Checks that the shipped Tiled maps are what the conversion makes from the
ASCII maps now.

    python3 tools/levels/check_generated.py

The levels were made as ASCII maps (tools/levels/maps) and are converted into
Tiled maps by tools/levels/make_tiled_levels.py, which also writes the Tiled
project (assets/tiled). The conversion runs on a copy of the tree in a
temporary folder (its maps and code, the scenes and the Tiled project as
copies, the other assets through links: Python resolves a linked script's
folder, so linked code would write into the checkout), so nothing in the checkout
is written. Every map and project file it writes must match the committed one
byte for byte. Exit 0 when they all match, 1 with the differing files named.

Once a level is edited in Tiled itself, its .tmj is the source: take its ASCII
map out of tools/levels/maps and this check leaves it alone.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
COPIED = ("scenes", "tiled")  # written by the conversion


def mirror_tree(tmp):
    """tmp/tools/levels is a copy of the real one; tmp/assets holds links to every
    asset folder except the ones the conversion writes, which are copied."""
    os.makedirs(os.path.join(tmp, "tools"))
    shutil.copytree(HERE, os.path.join(tmp, "tools", "levels"), ignore=shutil.ignore_patterns("__pycache__"))
    os.makedirs(os.path.join(tmp, "assets"))
    for entry in os.listdir(ASSETS):
        src = os.path.join(ASSETS, entry)
        dst = os.path.join(tmp, "assets", entry)
        if entry in COPIED:
            shutil.copytree(src, dst)
        else:
            os.symlink(src, dst)


def written_files(folder):
    out = set()
    for base, _, files in os.walk(folder):
        for f in files:
            out.add(os.path.relpath(os.path.join(base, f), folder))
    return out


def main():
    maps = sorted(n[:-4] for n in os.listdir(os.path.join(HERE, "maps")) if n.endswith(".txt"))
    with tempfile.TemporaryDirectory(prefix="levels-") as tmp:
        mirror_tree(tmp)
        for name in maps:  # so a map the conversion no longer writes cannot pass as written
            path = os.path.join(tmp, "assets", "scenes", name + ".tmj")
            if os.path.exists(path):
                os.remove(path)
        run = subprocess.run([sys.executable, os.path.join(tmp, "tools", "levels", "make_tiled_levels.py")],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(f"make_tiled_levels.py failed ({run.returncode}):\n{run.stdout}{run.stderr}")
            return 1
        problems = []
        for name in maps:
            if not os.path.exists(os.path.join(tmp, "assets", "scenes", name + ".tmj")):
                problems.append(f"{name}: the conversion wrote no map")
        for folder in COPIED:
            made_dir, shipped_dir = os.path.join(tmp, "assets", folder), os.path.join(ASSETS, folder)
            for rel in sorted(written_files(made_dir) | written_files(shipped_dir)):
                made, shipped = os.path.join(made_dir, rel), os.path.join(shipped_dir, rel)
                if not os.path.exists(made):
                    problems.append(f"assets/{folder}/{rel}: committed, but the conversion does not make it")
                elif not os.path.exists(shipped):
                    problems.append(f"assets/{folder}/{rel}: made by the conversion, but not committed")
                elif not filecmp.cmp(made, shipped, shallow=False):
                    problems.append(f"assets/{folder}/{rel}: differs from what the conversion makes")
    if problems:
        print("\n".join(problems))
        print("regenerate with: python3 tools/levels/make_tiled_levels.py --prove build/debug/game")
        return 1
    print(f"all {len(maps)} level maps and the Tiled project match the conversion")
    return 0


if __name__ == "__main__":
    sys.exit(main())
