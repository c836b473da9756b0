#!/usr/bin/python3
"""Writes the Draw level assets assets/NewLevels/Draw/Draw_NN.json from the pictures.

For each level the missing part's SVG holds the element id="hint" (a path of M/L/C/Q/Z
commands, or a circle). Its line is carried through the part's place in the skeleton's setup
pose and the level's skeletonPosition into world coordinates, resampled evenly into the
hint line, and grown by MARGIN into the region polygon; hintLength is the hint line's open
length. The picture is placed so that its solved bounds are centred on CENTRE.

Needs python3-shapely (the region is a buffer around the hint line).
    scripts/author_draw_levels.py
"""
import json
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

from shapely.geometry import LineString, Point, Polygon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

CENTRE = (0.0, 0.3)     # where a picture's middle goes (the top holds the task, the bottom buttons)
SKELETON_SCALE = 1.0    # the picture view's world scale: one skeleton unit is one world unit
MARGIN = 0.4            # region margin around the hint line, world units
SPACING = 0.08          # target distance between hint points
SCREEN_HALF = (2.75, 4.9)  # what a 9:16 portrait screen shows around the origin, less a rim

# id, skeleton data, slot of the missing part, authoring note. Teaching order: the largest,
# simplest, most centred first.
LEVELS = [
    (1, "Pictures/Cup/cup", "handle", "Cup without its handle: one C-shaped stroke on its right side."),
    (2, "Pictures/Balloon/balloon", "string", "Balloon without its string: a wavy line down from the knot."),
    (3, "Pictures/Umbrella/umbrella", "shaft", "Umbrella without its handle: straight down, then a hook."),
    (4, "Pictures/Cat/cat", "tail", "Cat without its tail: a curl rising at its right side."),
    (5, "Pictures/Door/door", "knob", "Door without its knob: a small circle on the right."),
    (6, "Pictures/Snail/snail", "spiral", "Snail shell without its spiral: a swirl from the middle out."),
]


# --- skeleton setup pose ------------------------------------------------------------------

def affine(x, y, rot, sx, sy):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (c * sx, -s * sy, x, s * sx, c * sy, y)


def compose(a, b):
    """a after b."""
    return (a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
            a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5])


def apply(m, p):
    return (m[0] * p[0] + m[1] * p[1] + m[2], m[3] * p[0] + m[4] * p[1] + m[5])


def bone_worlds(skel, position):
    world = {}
    base = compose(affine(position[0], position[1], 0, 1, 1),
                   affine(0, 0, 0, SKELETON_SCALE, SKELETON_SCALE))
    for i, b in enumerate(skel["bones"]):
        local = affine(b.get("x", 0), b.get("y", 0), b.get("rotation", 0), b.get("scaleX", 1), b.get("scaleY", 1))
        parent = b.get("parent") or (skel["bones"][0]["name"] if i else None)
        world[b["name"]] = compose(world[parent] if parent else base, local)
    return world


def attachment_matrix(att):
    """Maps the part's SVG view box (y down) into its bone's space."""
    return affine(att.get("x", 0), att.get("y", 0), att.get("rotation", 0), 1, 1)


# --- SVG hint element -----------------------------------------------------------------------

def svg_hint(path):
    root = ET.parse(path).getroot()
    vb = [float(v) for v in root.get("viewBox").split()]
    for el in root.iter():
        if el.get("id") == "hint":
            tag = el.tag.split("}")[-1]
            if tag == "circle":
                cx, cy, r = (float(el.get(k)) for k in ("cx", "cy", "r"))
                # From the top, counter-clockwise as a player sees it.
                pts = [(cx + r * math.cos(math.radians(-90 - a)), cy + r * math.sin(math.radians(-90 - a)))
                       for a in range(0, 361)]
                return vb, pts, True
            if tag == "path":
                return vb, flatten(el.get("d")), False
            raise ValueError(f"{path}: hint element <{tag}> is not a path or a circle")
    raise ValueError(f"{path}: no element with id=hint")


def flatten(d, steps=64):
    toks = re.findall(r"[MLCQZmlcqz]|-?\d*\.?\d+(?:e-?\d+)?", d)
    pts, i, cmd, start = [], 0, None, None
    nums = lambda n: [float(toks[i + k]) for k in range(n)]  # noqa: E731
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            if cmd in "Zz":
                pts.append(start)
                continue
        if cmd.islower():
            raise ValueError("relative path commands are not used by the pictures")
        if cmd == "M" or cmd == "L":
            p = tuple(nums(2))
            i += 2
            if cmd == "M":
                start = p
            pts.append(p)
        elif cmd == "C" or cmd == "Q":
            n = 3 if cmd == "C" else 2
            v = nums(2 * n)
            i += 2 * n
            p0 = pts[-1]
            ctrl = [p0] + [(v[2 * k], v[2 * k + 1]) for k in range(n)]
            for s in range(1, steps + 1):
                t = s / steps
                pts.append(bezier(ctrl, t))
    return pts


def bezier(ctrl, t):
    while len(ctrl) > 1:
        ctrl = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1]) for a, b in zip(ctrl, ctrl[1:])]
    return ctrl[0]


# --- geometry -----------------------------------------------------------------------------

def length(pts):
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def resample(pts, n):
    total = length(pts)
    out, acc, j = [pts[0]], 0.0, 0
    for k in range(1, n - 1):
        target = total * k / (n - 1)
        while acc + math.dist(pts[j], pts[j + 1]) < target:
            acc += math.dist(pts[j], pts[j + 1])
            j += 1
        seg = math.dist(pts[j], pts[j + 1])
        t = (target - acc) / seg if seg else 0
        out.append((pts[j][0] + t * (pts[j + 1][0] - pts[j][0]), pts[j][1] + t * (pts[j + 1][1] - pts[j][1])))
    out.append(pts[-1])
    return out


def inside(poly, p):
    """Even-odd test, as a polygon collider answers for a point."""
    x, y = p
    hit = False
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def r3(v):
    v = round(v, 3)
    return 0.0 if v == 0 else v


def solved_bounds(skel, position):
    world = bone_worlds(skel, position)
    xs, ys = [], []
    for slot in skel["slots"]:
        for att in skel["attachments"].get(slot["name"], {}).values():
            m = compose(world[slot["bone"]], attachment_matrix(att))
            for u in (-0.5, 0.5):
                for v in (-0.5, 0.5):
                    x, y = apply(m, (u * att["width"], v * att["height"]))
                    xs.append(x)
                    ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)


def author(level_id, resource, slot_name, note):
    name = f"Draw_{level_id:02d}"
    with open(os.path.join(ASSETS, resource + ".json")) as fh:
        skel = json.load(fh)
    anim1, anim2 = f"{name}_01", f"{name}_02"
    for a in (anim1, anim2):
        if a not in skel.get("animations", {}):
            raise SystemExit(f"{resource}: no animation {a}")

    x0, y0, x1, y1 = solved_bounds(skel, (0, 0))
    position = (r3(CENTRE[0] - (x0 + x1) / 2), r3(CENTRE[1] - (y0 + y1) / 2))

    slot = next(s for s in skel["slots"] if s["name"] == slot_name)
    if slot.get("attachment"):
        raise SystemExit(f"{resource}: the missing part's slot {slot_name} is shown in the setup pose")
    att_name, att = next(iter(skel["attachments"][slot_name].items()))
    vb, svg_pts, closed = svg_hint(os.path.join(ASSETS, att["image"] + ".svg"))
    m = compose(bone_worlds(skel, position)[slot["bone"]], attachment_matrix(att))
    sx, sy = att["width"] / vb[2], att["height"] / vb[3]
    world = [apply(m, ((u - vb[0] - vb[2] / 2) * sx, (vb[3] / 2 - (v - vb[1])) * sy)) for u, v in svg_pts]

    n = max(25 if closed else 12, min(40, round(length(world) / SPACING) + 1))
    hint = [(r3(x), r3(y)) for x, y in resample(world, n)]
    if closed:
        hint[-1] = hint[0]
    hint_length = round(length(hint), 4)

    region = LineString(hint).buffer(MARGIN, resolution=6).simplify(0.03)
    ring = [(r3(x), r3(y)) for x, y in list(region.exterior.coords)[:-1]]
    if region.exterior.is_ccw is False:
        ring.reverse()

    # The checks the game's rule depends on.
    poly = Polygon(ring)
    line = LineString(hint)
    assert poly.is_valid, f"{name}: region polygon is not simple"
    assert poly.contains(line), f"{name}: region does not contain the hint line"
    gap = poly.exterior.distance(line)
    assert 0.3 <= gap <= 0.5 + 1e-6, f"{name}: margin {gap:.3f} outside 0.3..0.5"
    assert all(inside(ring, p) for p in hint), f"{name}: a hint point falls outside the region"
    assert all(abs(x) <= SCREEN_HALF[0] and abs(y) <= SCREEN_HALF[1] for x, y in ring), f"{name}: off screen"
    assert 12 <= len(hint) <= 40 and hint_length > 0
    # A finger along the hint line, sampled as the game samples a stroke, wins.
    stroke = [hint[0]]
    for p in resample(hint, int(hint_length / 0.01)):
        if math.dist(stroke[-1], p) >= 0.04:
            stroke.append(p)
    ratio = length(stroke) / hint_length * 100
    assert all(inside(ring, p) for p in stroke) and 50 < ratio < 200, f"{name}: a traced stroke loses ({ratio:.0f}%)"

    return name, stroke_level("DrawLevelConfig", resource, level_id, anim1, anim2, note, position, hint, ring,
                              hintLength=hint_length, minPercent=50, maxPercent=200), gap


def point3(p):
    return {"x": p[0], "y": p[1], "z": 0}


def points3(points):
    return [point3(p) for p in points]


def stroke_level(kind, resource, level_id, anim1, anim2, note, position, hint, ring, **fields):
    """A stroke level's record in the asset's field order: the picture and its place, the outline
    and the region, then the mode's own `fields`, then hasAnim3."""
    return {"type": kind, "assetAndroid": resource, "assetIos": "", "id": level_id, "anim1": anim1,
            "anim2": anim2, "description": note, "skeletonPosition": point3(position),
            "hintLine": points3(hint), "drawRegionLine": points3(ring), **fields, "hasAnim3": False}


def write(path, level):
    lines = ["{"]
    items = list(level.items())
    for i, (k, v) in enumerate(items):
        if isinstance(v, list):
            body = ",\n".join("    " + json.dumps(p, separators=(", ", ": ")) for p in v)
            text = f'  "{k}": [\n{body}\n  ]'
        else:
            text = f'  "{k}": ' + json.dumps(v, separators=(", ", ": "))
        lines.append(text + ("," if i < len(items) - 1 else ""))
    lines.append("}")
    with open(path, "w") as fh:
        fh.write("\n".join(lines) + "\n")


def main():
    out = os.path.join(ASSETS, "NewLevels", "Draw")
    os.makedirs(out, exist_ok=True)
    for args in LEVELS:
        name, level, gap = author(*args)
        write(os.path.join(out, name + ".json"), level)
        print(f"{name}: {len(level['hintLine'])} hint points, length {level['hintLength']}, "
              f"{len(level['drawRegionLine'])} region points, margin {gap:.2f}, at "
              f"({level['skeletonPosition']['x']}, {level['skeletonPosition']['y']})")


if __name__ == "__main__":
    sys.exit(main())
