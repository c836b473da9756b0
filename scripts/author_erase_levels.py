#!/usr/bin/python3
"""Writes the Erase level assets assets/NewLevels/Erase/Erase_NN.json from the pictures.

For each level the cover part's SVG (the slot "cover") holds the element id="area", the
outline of what to rub; the parts beneath hold id="spot1", "spot2", ... (a circle, an ellipse,
a rect or a path, taken at its middle) and may hold id="secret". Each is carried through its
part's place in the skeleton's setup pose and the level's skeletonPosition into world
coordinates:
- hintLine: the area's outline (the secret's on a level that says so), resampled evenly;
- drawRegionLine: the area grown by the level's margin (0.3 to 0.5, a finger's width);
- drawRegions: the level's spots, with its radius;
- tutorialPath: a rub across the cover through every circle, from edge to edge.
Every level is then played as the game plays a rub (a finger at 2 units/s, 60 frames a second,
sampled every 0.04, the eraser easing by 0.5 a frame, reaching 0.15 around its middle): the
rub along the tutorial path must win and no single tap may, and the region must fit the
narrowest portrait view.

Needs python3-shapely.
    scripts/author_erase_levels.py
"""
import json
import math
import os
import sys
import xml.etree.ElementTree as ET

from shapely.geometry import LineString, Point, Polygon

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from author_draw_levels import (ASSETS, CENTRE, apply, attachment_matrix, bone_worlds,  # noqa: E402
                                compose, flatten, inside, length, point3, points3, r3, resample,
                                solved_bounds, stroke_level, write)
from finger_walk import along  # noqa: E402

FINGER_SPEED, FPS, HAND_SPEED, REACH, SAMPLE = 2.0, 60, 0.5, 0.15, 0.04
HALF_VIEW = (5.0 * 9 / 21, 5.0)  # the narrowest portrait view the in-level screen supports
HINT_POINTS = 36

# name, id, picture, spots used (ids in order), circle radius, percent, region margin,
# hint from the secret outline, task note. The first six teach and are the Erase chapters'
# levels; 07 to 12 are the EraseMaster ones: the same pictures, smaller circles, every one
# needed and tighter regions; 54 is the loading warm-up's level.
LEVELS = [
    ("Erase_01", 1, "Pictures/Puppy/puppy", ["spot1", "spot3", "spot2"], 0.22, 100, 0.4, False,
     "Puppy covered in mud: rub its face clean (eyes and nose)."),
    ("Erase_02", 2, "Pictures/Window/window", ["spot1", "spot2"], 0.2, 100, 0.4, False,
     "Frosted window: rub the frost to find the snowman outside."),
    ("Erase_03", 3, "Pictures/Ticket/ticket", ["spot1", "spot2", "spot3"], 0.2, 50, 0.4, False,
     "Scratch ticket: any two of the three stars under the silver win."),
    ("Erase_04", 4, "Pictures/Painting/painting", [], 0.0, 100, 0.45, False,
     "Dusty painting: any rub across the dust wins (no circles)."),
    ("Erase_05", 5, "Pictures/Fishbowl/fishbowl", ["spot2", "spot1", "spot3"], 0.2, 100, 0.4, False,
     "Murky fish bowl: rub the water clear over the fish and its plant."),
    ("Erase_06", 6, "Pictures/Treasure/treasure", ["spot1", "spot2"], 0.12, 100, 0.4, True,
     "Sand heap hiding a chest: the hint outlines where it lies (for the force-hint list)."),
    ("Erase_07", 7, "Pictures/Puppy/puppy", ["spot1", "spot3", "spot2"], 0.12, 100, 0.33, False,
     "Master: the muddy puppy with small circles, all needed."),
    ("Erase_08", 8, "Pictures/Window/window", ["spot1", "spot2"], 0.12, 100, 0.33, False,
     "Master: the frosted window with small circles."),
    ("Erase_09", 9, "Pictures/Ticket/ticket", ["spot1", "spot2", "spot3"], 0.12, 100, 0.33, False,
     "Master: the scratch ticket, all three stars needed."),
    ("Erase_10", 10, "Pictures/Painting/painting", ["spot2", "spot1"], 0.12, 100, 0.33, False,
     "Master: the dusty painting, its house and its sun needed."),
    ("Erase_11", 11, "Pictures/Fishbowl/fishbowl", ["spot2", "spot1", "spot3"], 0.12, 100, 0.33, False,
     "Master: the murky fish bowl with small circles."),
    ("Erase_12", 12, "Pictures/Treasure/treasure", ["spot1", "spot2"], 0.1, 100, 0.33, True,
     "Master: the buried chest with small circles."),
    ("Erase_54", 54, "Pictures/Puppy/puppy", ["spot1", "spot3", "spot2"], 0.22, 100, 0.4, False,
     "The loading screen's warm-up level: the muddy puppy."),
]

# Each picture's animations are named after the level that first shows it.
ANIMATIONS = {"Pictures/Puppy/puppy": "Erase_01", "Pictures/Window/window": "Erase_02",
              "Pictures/Ticket/ticket": "Erase_03", "Pictures/Painting/painting": "Erase_04",
              "Pictures/Fishbowl/fishbowl": "Erase_05", "Pictures/Treasure/treasure": "Erase_06"}


def element_points(el):
    """An SVG element's outline in its own coordinates."""
    tag = el.tag.split("}")[-1]
    if tag == "path":
        return flatten(el.get("d"))
    if tag in ("circle", "ellipse"):
        cx, cy = float(el.get("cx")), float(el.get("cy"))
        rx = float(el.get("r") or el.get("rx"))
        ry = float(el.get("r") or el.get("ry"))
        return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
                for a in range(0, 360, 6)]
    if tag == "rect":
        x, y, w, h = (float(el.get(k)) for k in ("x", "y", "width", "height"))
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    raise ValueError(f"element <{tag}> has no outline here")


def picture_elements(skel, position):
    """id -> world outline, over every setup attachment's SVG."""
    worlds = bone_worlds(skel, position)
    out = {}
    for slot in skel["slots"]:
        att_name = slot.get("attachment")
        if not att_name:
            continue
        att = skel["attachments"][slot["name"]][att_name]
        root = ET.parse(os.path.join(ASSETS, att["image"] + ".svg")).getroot()
        vb = [float(v) for v in root.get("viewBox").split()]
        m = compose(worlds[slot["bone"]], attachment_matrix(att))
        sx, sy = att["width"] / vb[2], att["height"] / vb[3]
        for el in root.iter():
            if el.get("id"):
                pts = element_points(el)
                out[el.get("id")] = [apply(m, ((u - vb[0] - vb[2] / 2) * sx, (vb[3] / 2 - (v - vb[1])) * sy))
                                     for u, v in pts]
    return out


def middle(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)


def play_rub(path, ring, circles):
    """A rub along `path` as the game plays it: (inside, indices of the circles touched)."""
    hand = old = path[0]
    ok = inside(ring, hand)
    hit = []

    def test(at):
        for i, (c, r) in enumerate(circles):
            if i not in hit and math.dist(c, at) < r + REACH:
                hit.append(i)

    test(hand)
    for finger in along(path, FINGER_SPEED / FPS)[1:]:
        hand = (hand[0] + (finger[0] - hand[0]) * HAND_SPEED, hand[1] + (finger[1] - hand[1]) * HAND_SPEED)
        if math.dist(old, finger) >= SAMPLE:
            old = finger
            if ok:
                ok = inside(ring, finger)
            test(hand)
    return ok, hit


def most_under_a_tap(ring, circles):
    best = 0
    if not circles:
        return 0
    x0 = min(c[0] - r - REACH for c, r in circles)
    x1 = max(c[0] + r + REACH for c, r in circles)
    y0 = min(c[1] - r - REACH for c, r in circles)
    y1 = max(c[1] + r + REACH for c, r in circles)
    y = y0
    while y <= y1:
        x = x0
        while x <= x1:
            n = sum(math.dist(c, (x, y)) < r + REACH for c, r in circles)
            if n > best and inside(ring, (x, y)):
                best = n
            x += 0.01
        y += 0.01
    return best


def rub_path(area, circles, ring):
    """Through the circles from left to right (a sweep across the middle without any), each end
    reaching toward the cover's edge while it stays well inside the region."""
    poly = Polygon(ring).buffer(-0.12)
    if circles:
        pts = [c for c, _ in sorted(circles, key=lambda cr: cr[0][0])]
    else:
        ax0, ay0, ax1, ay1 = Polygon(area).bounds
        my = (ay0 + ay1) / 2
        dy = (ay1 - ay0) * 0.22
        pts = [((ax0 + ax1) / 2 - (ax1 - ax0) * 0.25, my + dy), ((ax0 + ax1) / 2 + (ax1 - ax0) * 0.25, my),
               ((ax0 + ax1) / 2 - (ax1 - ax0) * 0.25, my - dy)]
    if len(pts) == 1:
        pts = [(pts[0][0] - 0.01, pts[0][1]), pts[0]]
    out = list(pts)
    for end, nxt, where in ((pts[0], pts[1], 0), (pts[-1], pts[-2], len(pts))):
        dx, dy = end[0] - nxt[0], end[1] - nxt[1]
        d = math.hypot(dx, dy) or 1
        for reach in (0.6, 0.45, 0.3, 0.15):
            p = (end[0] + dx / d * reach, end[1] + dy / d * reach)
            if poly.contains(Point(p)):
                out.insert(where if where == 0 else len(out), p)
                break
    return out


def author(name, level_id, resource, spots, radius, percent, margin, secret, note):
    with open(os.path.join(ASSETS, resource + ".json")) as fh:
        skel = json.load(fh)
    base = ANIMATIONS[resource]
    anim1, anim2 = f"{base}_01", f"{base}_02"
    for a in (anim1, anim2):
        if a not in skel.get("animations", {}):
            raise SystemExit(f"{resource}: no animation {a}")
    x0, y0, x1, y1 = solved_bounds(skel, (0, 0))
    position = (r3(CENTRE[0] - (x0 + x1) / 2), r3(CENTRE[1] - (y0 + y1) / 2))
    elements = picture_elements(skel, position)
    area = elements["area"]
    outline = elements["secret"] if secret else area
    if outline[0] == outline[-1]:
        outline = outline[:-1]
    closed = outline + [outline[0]]
    hint = [(r3(x), r3(y)) for x, y in resample(closed, HINT_POINTS + 1)[:-1]]

    region = Polygon(area).buffer(margin, resolution=6).simplify(0.03)
    ring = [(r3(x), r3(y)) for x, y in list(region.exterior.coords)[:-1]]
    if region.exterior.is_ccw is False:
        ring.reverse()
    circles = [((r3(middle(elements[s])[0]), r3(middle(elements[s])[1])), radius) for s in spots]
    path = [(r3(x), r3(y)) for x, y in rub_path(area, circles, ring)]

    # The checks the game's rules depend on.
    poly = Polygon(ring)
    gap = poly.exterior.distance(LineString(list(Polygon(area).exterior.coords)))
    assert poly.is_valid and poly.contains(Polygon(area)), f"{name}: the region does not hold the cover"
    assert 0.3 - 1e-6 <= gap <= 0.5 + 1e-6, f"{name}: margin {gap:.3f} outside 0.3..0.5"
    assert all(abs(x) <= HALF_VIEW[0] and abs(y) <= HALF_VIEW[1] for x, y in ring), f"{name}: off the 9:21 view"
    assert all(inside(ring, c) for c, _ in circles), f"{name}: a circle lies outside the region"
    needed = len(circles) * percent // 1 / 100
    ok, hit = play_rub(path, ring, circles)
    assert ok and len(hit) >= needed and len(hit) == len(circles), f"{name}: the tutorial rub loses ({hit})"
    if circles:
        most = most_under_a_tap(ring, circles)
        assert most < needed, f"{name}: one tap touches {most} circles, {needed} needed"

    return stroke_level("EraseLevelConfig", resource, level_id, anim1, anim2, note, position, hint, ring,
                        tutorialPath=points3(path),
                        drawRegions=[{"Position": point3(c), "Radius": r} for c, r in circles],
                        percent=percent), gap, length(path)


def main():
    out = os.path.join(ASSETS, "NewLevels", "Erase")
    os.makedirs(out, exist_ok=True)
    for args in LEVELS:
        level, gap, rub = author(*args)
        write(os.path.join(out, args[0] + ".json"), level)
        print(f"{args[0]}: {len(level['hintLine'])} hint points, {len(level['drawRegionLine'])} region "
              f"points, margin {gap:.2f}, {len(level['drawRegions'])} circles at {level['percent']}%, "
              f"rub {rub:.2f} long")


if __name__ == "__main__":
    sys.exit(main())
