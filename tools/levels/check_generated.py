#!/usr/bin/env python3
"""Checks that the shipped level scenes are what tools/levels/make_levels.py makes now.

    python3 tools/levels/check_generated.py

The generator runs on a copy of the tree in a temporary folder (its maps and
code through a link, the assets other than the scenes through links, the
scenes as a copy), so nothing in the checkout is written. Every scene it writes
must match the committed file in assets/scenes byte for byte, and every map
must give a scene. Exit 0 when they all match, 1 with the differing files
named otherwise.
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


def mirror_tree(tmp):
    """tmp/tools/levels links to the real one; tmp/assets holds links to every
    asset folder except the scenes, which are copied."""
    os.makedirs(os.path.join(tmp, "tools"))
    os.symlink(HERE, os.path.join(tmp, "tools", "levels"))
    os.makedirs(os.path.join(tmp, "assets"))
    for entry in os.listdir(ASSETS):
        src = os.path.join(ASSETS, entry)
        dst = os.path.join(tmp, "assets", entry)
        if entry == "scenes":
            shutil.copytree(src, dst)
        else:
            os.symlink(src, dst)


def main():
    maps = sorted(n[:-4] for n in os.listdir(os.path.join(HERE, "maps")) if n.endswith(".txt"))
    with tempfile.TemporaryDirectory(prefix="levels-") as tmp:
        mirror_tree(tmp)
        scenes = os.path.join(tmp, "assets", "scenes")
        for name in maps:  # so a scene the generator no longer writes cannot pass as written
            path = os.path.join(scenes, name + ".json")
            if os.path.exists(path):
                os.remove(path)
        run = subprocess.run([sys.executable, os.path.join(tmp, "tools", "levels", "make_levels.py")],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(f"make_levels.py failed ({run.returncode}):\n{run.stdout}{run.stderr}")
            return 1
        problems = []
        for name in maps:
            made = os.path.join(scenes, name + ".json")
            shipped = os.path.join(ASSETS, "scenes", name + ".json")
            if not os.path.exists(made):
                problems.append(f"{name}: the generator wrote no scene")
            elif not os.path.exists(shipped):
                problems.append(f"{name}: assets/scenes/{name}.json is missing")
            elif not filecmp.cmp(made, shipped, shallow=False):
                problems.append(f"{name}: assets/scenes/{name}.json differs from what make_levels.py makes")
    if problems:
        print("\n".join(problems))
        print("regenerate with: python3 tools/levels/make_levels.py")
        return 1
    print(f"all {len(maps)} level scenes match their maps")
    return 0


if __name__ == "__main__":
    sys.exit(main())
