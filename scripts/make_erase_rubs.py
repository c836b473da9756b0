#!/usr/bin/python3
"""Writes the end-to-end rubs of an Erase level, as window pixels of a headless run's default
1080 x 1920 frame, for --input-script:
- tests/e2e/erase_win.jsonl: a finger along the level's tutorialPath at the tutorial hand's
  2 units per second, one position a frame, which wins;
- tests/e2e/erase_miss.jsonl: the same rub begun outside the region, which fails.

The main camera looks at the origin and shows 10 world units of height (orthographic size 5),
so a world point (x, y) is the window pixel (540 + 192 x, 960 - 192 y), origin top-left. The
level is started directly through the EditorLevel key (README), so play begins within a second.

Run from the repository root: scripts/make_erase_rubs.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from finger_walk import along, window, write  # noqa: E402

LEVEL = "assets/NewLevels/Erase/Erase_05.json"  # EditorLevel 4 of the Erase list
START = 1.5  # seconds: the level has faded in
FPS, SPEED = 60, 2.0

def events(points):
    out = []
    for i, p in enumerate(points):
        x, y = window(p)
        out.append({"t": round(START + i / FPS, 4), "touch": "down" if i == 0 else "move", "x": x, "y": y})
    x, y = window(points[-1])
    out.append({"t": round(START + len(points) / FPS, 4), "touch": "up", "x": x, "y": y})
    return out


level = json.load(open(LEVEL))
rub = [(p["x"], p["y"]) for p in level["tutorialPath"]]
write("tests/e2e/erase_win.jsonl", events(along(rub, SPEED / FPS)))
# Begun well to the left of the region: the rub is judged outside however it goes on.
x0 = min(p["x"] for p in level["drawRegionLine"]) - 0.5
write("tests/e2e/erase_miss.jsonl", events(along([(x0, rub[0][1])] + rub, SPEED / FPS)))
