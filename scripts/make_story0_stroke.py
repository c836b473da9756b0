#!/usr/bin/python3
"""Writes the finger strokes of the first Story levels, each along its level's outline (the hint
line, closed as the hint shows it), as window pixels of a headless run's default 1080 x 1920
frame, for --input-script. (A window run is 540 x 960 by default: give it --size 1080x1920 to
replay them.)

- tests/e2e/story0_draw.jsonl: Story level 0 (Draw_01) from 5 s, once loading is over.
- tests/e2e/story1_draw.jsonl: Story level 1 (Draw_02) from 15 s, for a run that presses Next
  on level 0's win popup at about 12.4 s; a script strings it after the first.

The main camera looks at the origin and shows 10 world units of height (orthographic size 5),
so a world point (x, y) is the window pixel (540 + 192 x, 960 - 192 y), origin top-left.

Run from the repository root: scripts/make_story0_stroke.py
"""
import json

WIDTH, HEIGHT = 1080, 1920
CAMERA_SIZE = 5.0
STEP = 1 / 30  # seconds between two finger positions
SUBDIVIDE = 1  # finger positions per hint segment (its segments are short)
STROKES = [  # level, start in seconds of game time, output
    ("assets/NewLevels/Draw/Draw_01.json", 5.0, "tests/e2e/story0_draw.jsonl"),
    ("assets/NewLevels/Draw/Draw_02.json", 15.0, "tests/e2e/story1_draw.jsonl"),
]

ppu = HEIGHT / (2 * CAMERA_SIZE)


def window(p):
    return round(WIDTH / 2 + p["x"] * ppu, 1), round(HEIGHT / 2 - p["y"] * ppu, 1)


def stroke(level_file, start, out_file):
    level = json.load(open(level_file))
    line = level["hintLine"] + level["hintLine"][:1]
    points = [line[0]]
    for a, b in zip(line, line[1:]):
        for k in range(1, SUBDIVIDE + 1):
            t = k / SUBDIVIDE
            points.append({"x": a["x"] + (b["x"] - a["x"]) * t, "y": a["y"] + (b["y"] - a["y"]) * t})

    events = []
    t = start
    for i, p in enumerate(points):
        x, y = window(p)
        kind = "down" if i == 0 else "move"
        events.append({"t": round(t, 3), "touch": kind, "x": x, "y": y})
        t += STEP
    x, y = window(points[-1])
    events.append({"t": round(t, 3), "touch": "up", "x": x, "y": y})

    with open(out_file, "w") as out:
        for e in events:
            out.write(json.dumps(e) + "\n")
    print(f"{out_file}: {len(events)} events, {events[0]['t']} s to {events[-1]['t']} s")


for level_file, start, out_file in STROKES:
    stroke(level_file, start, out_file)
