#!/usr/bin/python3
"""Writes the end-to-end scans of an X-ray level, as window pixels of a headless run's default
1080 x 1920 frame, for --input-script:
- tests/e2e/xray_win.jsonl: for each item, a finger down on a scanner of its id, a hair left of
  its centre, moved in a few frames so that the scanner (at finger - handOffset when grabbed
  there) comes over the item, held still past the find time, lifted; which wins;
- tests/e2e/xray_miss.jsonl: a scanner held over an item of another id, and one dropped short
  of its own item; which finds nothing.

The main camera looks at the origin and shows 10 world units of height (orthographic size 5),
so a world point (x, y) is the window pixel (540 + 192 x, 960 - 192 y), origin top-left. The
level is started directly through the EditorLevel key (README), so play begins within a second.

Run from the repository root: scripts/make_xray_scans.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from finger_walk import window, write  # noqa: E402

LEVEL = "assets/NewLevels/Xray/Xray_06.json"  # EditorLevel 5 of the X-ray list
START = 1.5  # seconds: the level has faded in
FPS = 60
MOVE_FRAMES = 12
HOLD = 1.3  # seconds, past the find time of 1 s
GAP = 0.3

def xy(v):
    return v["x"], v["y"]


def scan(t, scanner, target, hand):
    """Touch events grabbing a scanner at (its centre) and bringing it over target; the end time."""
    # A hair left of the centre: rounded either way, the finger is not right of it.
    scanner = (scanner[0] - 0.02, scanner[1])
    goal = (target[0] + hand[0], target[1] + hand[1])
    out = []
    for i in range(MOVE_FRAMES + 1):
        k = i / MOVE_FRAMES
        p = (scanner[0] + (goal[0] - scanner[0]) * k, scanner[1] + (goal[1] - scanner[1]) * k)
        x, y = window(p)
        out.append({"t": round(t + i / FPS, 4), "touch": "down" if i == 0 else "move", "x": x, "y": y})
    t += MOVE_FRAMES / FPS + HOLD
    x, y = window(goal)
    out.append({"t": round(t, 4), "touch": "up", "x": x, "y": y})
    return out, t + GAP


level = json.load(open(LEVEL))
hand = xy(level["handOffset"])
scanners = [(s["id"], xy(s["position"])) for s in level["scannerInfos"]]
items = [(i["id"], xy(i["Position"])) for i in level["itemInfos"]]


def scanner_of(item_id, other=False):
    return next(p for sid, p in scanners if (sid != item_id) == other)


t, win = START, []
for item_id, at in items:
    evs, t = scan(t, scanner_of(item_id), at, hand)
    win += evs
write("tests/e2e/xray_win.jsonl", win)

# The first miss borrows a scanner of another id (the second's); the second drop uses the last
# item's own scanner, untouched so far.
(first_id, first), (second_id, second) = items[0], items[-1]
miss, t = scan(START, scanner_of(first_id, other=True), first, hand)
evs, t = scan(t, scanner_of(second_id), (second[0], second[1] - 0.6), hand)
write("tests/e2e/xray_miss.jsonl", miss + evs)
