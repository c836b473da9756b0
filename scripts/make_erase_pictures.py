#!/usr/bin/python3
"""Draws the Erase-level pictures and writes them as skeleton data with one SVG per part:
assets/Pictures/<Name>/<name>.json and its parts beside it.

Each picture has a cover (the slot named "cover": mud, frost, silver, dust, murky water, sand)
over what it hides. The cover is shown in the setup pose and in the idle animation
(Erase_NN_01), which leaves the cover and its bones still (the game lays the cover into its
painter once, at the level's start), and is gone in the end animation (Erase_NN_02), where
the hidden thing celebrates. The cover is the last slot drawn. Its SVG holds the element
id="area", the outline of what to rub; the parts beneath hold id="spot1", "spot2", ... where
the eye goes, and may hold id="secret", the smaller outline a force-hint level's hint shows.
scripts/author_erase_levels.py turns them into the levels' geometry.

    scripts/make_erase_pictures.py                # writes assets/Pictures/
    scripts/make_erase_pictures.py --preview DIR  # also whole-picture SVGs, covered and solved
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, BROWN_SHADE, CORAL, CORAL_SHADE, CREAM, DUSK, DUST, DUST_SHADE, FROST, FROST_SHADE,
    INK, LINE, MINT, MINT_SHADE, MURK, MURK_SHADE, ORANGE, ORANGE_SHADE, PINK, SAND, SAND_SHADE,
    SILVER, SILVER_SHADE, SKY, SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE, Circle, Ellipse, Part, Path,
    Picture, Rect, arc, band, cheeks, eyes_closed, poly, preview_svg, smile, smooth, star)
from make_pictures import A, R, S, T, alpha, anim, blink, hop  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def blob(cx, cy, rx, ry, n=14, wobble=0.08, phase=0.0):
    """A lumpy closed outline around (cx, cy), the same every run."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wobble * math.sin(3 * a + phase) + 0.5 * wobble * math.sin(5 * a + 2 * phase)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(pts, closed=True)


def eye_pair(pts, r, ids=()):
    """Open eyes; the ones given an id mark where the eye goes."""
    out = []
    for i, (x, y) in enumerate(pts):
        out.append(Ellipse(x, y, r * 0.82, r, fill=INK, stroke="none", width=0,
                           id=ids[i] if i < len(ids) else None))
        out.append(Circle(x - r * 0.3, y - r * 0.38, r * 0.32, fill=WHITE, stroke="none", width=0))
    return out


def eye_wink(pts, r):
    return eye_pair(pts[:1], r) + eyes_closed(pts[1:], r)


def gone():
    """The cover's key in an end animation: taken away at once."""
    return {"attachment": A((0, None))}


# --- 1. Puppy under mud -------------------------------------------------------------------

def puppy():
    cx = 512
    body = Part("body", [
        Path(smooth([(400, 560), (624, 560), (684, 700), (672, 846), (cx, 878), (352, 846), (340, 700)],
                    closed=True), fill=CREAM),
        Path(blob(600, 700, 56, 70, n=10, wobble=0.1, phase=1.0), fill=BROWN, stroke="none", width=0),
        Ellipse(cx, 760, 80, 90, fill=WHITE, stroke="none", width=0),
        Path(smooth([(400, 560), (624, 560), (684, 700), (672, 846), (cx, 878), (352, 846), (340, 700)],
                    closed=True)),
        Ellipse(446, 864, 64, 32, fill=CREAM),
        Ellipse(578, 864, 64, 32, fill=CREAM),
    ])
    tail = Part("tail", band(smooth([(640, 806), (716, 796), (766, 736), (774, 664)]), BROWN, 34))
    head = Part("head", [
        Circle(cx, 404, 172, fill=CREAM),
        Path(blob(590, 372, 62, 58, n=10, wobble=0.1, phase=2.0), fill=BROWN, stroke="none", width=0),
        Circle(cx, 404, 172),
    ])
    ear_l = Part("ear_l", [Path(smooth([(392, 268), (330, 300), (300, 400), (318, 488), (366, 470),
                                        (392, 380)], closed=True), fill=BROWN)])
    ear_r = Part("ear_r", [Path(smooth([(632, 268), (694, 300), (724, 400), (706, 488), (658, 470),
                                        (632, 380)], closed=True), fill=BROWN)])
    eyes = [(442, 392), (582, 392)]
    face = Part("face", [
        Ellipse(cx, 474, 40, 28, fill=INK, stroke="none", width=0, id="spot3"),
        Circle(cx - 12, 466, 9, fill=WHITE, stroke="none", width=0),
        Path([("M", (cx, 500)), ("L", (cx, 520))], width=LINE),
        smile(cx - 26, 520, 52, 18),
        smile(cx + 26, 520, 52, 18),
        *cheeks([(404, 480), (620, 480)], 26, 15),
    ])
    mud = Part("mud", [
        Path(blob(cx, 436, 206, 150, n=16, wobble=0.09, phase=0.7), fill=BROWN, id="area"),
        Path(blob(440, 380, 60, 40, n=9, wobble=0.15, phase=1.3), fill=BROWN_SHADE, stroke="none", width=0),
        Path(blob(590, 470, 70, 44, n=9, wobble=0.15, phase=2.1), fill=BROWN_SHADE, stroke="none", width=0),
        Circle(520, 350, 16, fill=DUSK, stroke="none", width=0),
        Circle(636, 400, 11, fill=DUSK, stroke="none", width=0),
        Circle(408, 470, 13, fill=DUSK, stroke="none", width=0),
        Path(blob(cx, 436, 206, 150, n=16, wobble=0.09, phase=0.7)),
    ])
    bones = [("root", None, 512, 512), ("puppy", "root", cx, 878), ("body", "puppy", cx, 878),
             ("tail", "body", 640, 806), ("head", "puppy", cx, 560), ("ear_l", "head", 392, 280),
             ("ear_r", "head", 632, 280)]
    slots = [
        ("tail", "tail", "tail", {"tail": tail}),
        ("body", "body", "body", {"body": body}),
        ("ear_l", "ear_l", "ear_l", {"ear_l": ear_l}),
        ("ear_r", "ear_r", "ear_r", {"ear_r": ear_r}),
        ("head", "head", "head", {"head": head}),
        ("face", "head", "face", {"face": face}),
        ("eyes", "head", "eyes_open", {
            "eyes_open": Part("eyes_open", eye_pair(eyes, 28, ("spot1", "spot2"))),
            "eyes_closed": Part("eyes_closed", eyes_closed(eyes, 28)),
            "eyes_wink": Part("eyes_wink", eye_wink(eyes, 28))}),
        ("cover", "root", "mud", {"mud": mud}),
    ]
    idle = anim(1.6, bones={
        "tail": {"rotate": R((0, 0), (0.4, 14), (0.8, 0), (1.2, 14), (1.6, 0))},
        "ear_l": {"rotate": R((0, 0), (0.8, -4), (1.6, 0))},
        "ear_r": {"rotate": R((0, 0), (0.8, 4), (1.6, 0))},
        "body": {"scale": S((0, 1, 1), (0.8, 1.015, 1.02), (1.6, 1, 1))},
    }, slots={"eyes": {"attachment": blink(1.3)}})
    end = anim(1.2, bones={
        "puppy": hop(1.2, 0.22),
        "tail": {"rotate": R((0, 0), (0.15, 20), (0.3, -6), (0.45, 20), (0.6, -6), (0.75, 20), (1.2, 0))},
        "head": {"rotate": R((0, 0), (0.3, 6), (0.7, -4), (1.2, 0))},
    }, slots={
        "cover": gone(),
        "eyes": {"attachment": A((0, "eyes_open"), (0.3, "eyes_wink"), (0.9, "eyes_open"))},
    })
    return Picture("puppy", "Pictures/Puppy", bones, slots, {"Erase_01_01": idle, "Erase_01_02": end})


# --- 2. Window under frost ----------------------------------------------------------------

def window():
    cx = 512
    x0, y0, x1, y1 = 316, 264, 708, 690
    frame = Part("frame", [
        Rect(286, 234, 452, 486, 26, fill=BROWN),
        Rect(x0, y0, x1 - x0, y1 - y0, 10, fill=DUSK),
        Rect(262, 706, 500, 40, 14, fill=BROWN_SHADE),
    ])
    outside = Part("outside", [
        Rect(x0, y0, x1 - x0, y1 - y0, 10, fill=SKY, stroke="none", width=0),
        Path(smooth([(x0, 600), (420, 580), (560, 596), (x1, 576), (x1, y1), (x0, y1)], closed=True),
             fill=WHITE, stroke="none", width=0),
        Circle(cx, 600, 84, fill=WHITE),
        Circle(cx, 590, 13, fill=INK, stroke="none", width=0, id="spot2"),
        Circle(cx, 636, 13, fill=INK, stroke="none", width=0),
        Circle(cx, 458, 64, fill=WHITE, id="spot1"),
        *eye_pair([(490, 446), (536, 446)], 11),
        Path(poly([(cx, 466), (cx + 48, 476), (cx, 486)]), fill=ORANGE, width=5),
        Path(smooth([(470, 514), (cx, 524), (556, 514)]), stroke=CORAL, width=22),
        Path([("M", (540, 520)), ("L", (556, 566))], stroke=CORAL, width=20),
    ])
    bars = Part("bars", [
        Rect(cx - 10, y0, 20, y1 - y0, 4, fill=BROWN),
        Rect(x0, 470, x1 - x0, 20, 4, fill=BROWN),
        Rect(x0, y0, x1 - x0, y1 - y0, 10),
    ])
    frost_edge = smooth([(x0 + 6, y0 + 8), (420, y0 + 2), (cx, y0 + 10), (600, y0 + 2), (x1 - 6, y0 + 8),
                         (x1 - 2, 380), (x1 - 8, 480), (x1 - 2, 580), (x1 - 6, y1 - 8), (600, y1 - 2),
                         (cx, y1 - 10), (420, y1 - 2), (x0 + 6, y1 - 8), (x0 + 2, 580), (x0 + 8, 480),
                         (x0 + 2, 380)], closed=True)
    flakes = []
    for fx, fy, r in [(380, 330, 26), (620, 360, 20), (420, 600, 22), (640, 620, 28), (512, 400, 18)]:
        for a in (0, 60, 120):
            dx, dy = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
            flakes.append(Path([("M", (fx - dx, fy - dy)), ("L", (fx + dx, fy + dy))], stroke=FROST_SHADE,
                               width=7))
    frost = Part("frost", [
        Path(frost_edge, fill=FROST, id="area"),
        Path(blob(450, 500, 90, 60, n=9, wobble=0.2, phase=0.5), fill=FROST_SHADE, stroke="none", width=0),
        Path(blob(590, 300, 70, 24, n=9, wobble=0.2, phase=1.5), fill=FROST_SHADE, stroke="none", width=0),
        *flakes,
        Path(frost_edge, stroke=SKY_SHADE),
    ])
    curtain_l = Part("curtain_l", [Path(smooth([(226, 226), (336, 226), (312, 420), (330, 700), (240, 712),
                                                (256, 460)], closed=True), fill=CORAL),
                                   Path(smooth([(286, 250), (280, 460), (290, 690)]), stroke=CORAL_SHADE, width=10)])
    curtain_r = Part("curtain_r", [Path(smooth([(798, 226), (688, 226), (712, 420), (694, 700), (784, 712),
                                                (768, 460)], closed=True), fill=CORAL),
                                   Path(smooth([(738, 250), (744, 460), (734, 690)]), stroke=CORAL_SHADE, width=10)])
    rod = Part("rod", [Rect(200, 206, 624, 24, 12, fill=YELLOW_SHADE)])
    bones = [("root", None, 512, 512), ("snowman", "root", cx, 684), ("curtain_l", "root", 280, 226),
             ("curtain_r", "root", 744, 226)]
    slots = [
        ("frame", "root", "frame", {"frame": frame}),
        ("outside", "snowman", "outside", {"outside": outside}),
        ("bars", "root", "bars", {"bars": bars}),
        ("curtain_l", "curtain_l", "curtain_l", {"curtain_l": curtain_l}),
        ("curtain_r", "curtain_r", "curtain_r", {"curtain_r": curtain_r}),
        ("rod", "root", "rod", {"rod": rod}),
        ("cover", "root", "frost", {"frost": frost}),
    ]
    idle = anim(1.8, bones={
        "curtain_l": {"rotate": R((0, 0), (0.9, -2.5), (1.8, 0))},
        "curtain_r": {"rotate": R((0, 0), (0.9, 2.5), (1.8, 0))},
    })
    end = anim(1.3, bones={
        "curtain_l": {"rotate": R((0, 0), (0.4, -9), (1.3, -6))},
        "curtain_r": {"rotate": R((0, 0), (0.4, 9), (1.3, 6))},
        "snowman": {"translate": T((0, 0, 0), (0.3, 0, 0.1), (0.6, 0, 0), (0.9, 0, 0.06), (1.3, 0, 0)),
                    "scale": S((0, 1, 1), (0.3, 0.97, 1.04), (0.6, 1.03, 0.97), (1.3, 1, 1))},
    }, slots={"cover": gone()})
    return Picture("window", "Pictures/Window", bones, slots, {"Erase_02_01": idle, "Erase_02_02": end})


# --- 3. Scratch ticket --------------------------------------------------------------------

def ticket():
    x0, y0, x1, y1 = 250, 300, 774, 720
    card = Part("card", [
        Rect(x0, y0, x1 - x0, y1 - y0, 40, fill=YELLOW),
        Rect(x0 + 22, y0 + 22, x1 - x0 - 44, y1 - y0 - 44, 26, fill="none", stroke=CORAL, width=12),
        Rect(330, 336, 364, 50, 25, fill=CORAL),
        Circle(372, 361, 10, fill=WHITE, stroke="none", width=0),
        Circle(512, 361, 10, fill=WHITE, stroke="none", width=0),
        Circle(652, 361, 10, fill=WHITE, stroke="none", width=0),
        Rect(298, 416, 428, 250, 22, fill=CREAM),
    ])
    prizes = Part("prizes", [
        Path(star(380, 540, 58, 26), fill=CORAL, id="spot1"),
        Path(star(512, 540, 58, 26), fill=YELLOW_SHADE, id="spot2"),
        Path(star(644, 540, 58, 26), fill=SKY, id="spot3"),
    ])
    silver_edge = [("M", (318, 430)), ("L", (706, 430)), ("L", (712, 540)), ("L", (706, 652)), ("L", (318, 652)),
                   ("L", (312, 540)), ("Z",)]
    stripes = [Path([("M", (x, 444)), ("L", (x - 60, 640))], stroke=SILVER_SHADE, width=12)
               for x in range(400, 720, 56)]
    silver = Part("silver", [
        Path(silver_edge, fill=SILVER, id="area"),
        *stripes,
        Path(silver_edge),
    ])
    sparkle_shapes = {}
    for name, (sx, sy, r) in {"s1": (206, 300, 30), "s2": (822, 360, 24), "s3": (800, 740, 30)}.items():
        sparkle_shapes[name] = Part(name, [Path(star(sx, sy, r, r * 0.35, n=4, rot=0), fill=YELLOW_SHADE, width=6)])
    bones = [("root", None, 512, 512), ("card", "root", 512, 510),
             ("s1", "root", 206, 300), ("s2", "root", 822, 360), ("s3", "root", 800, 740)]
    slots = [("s1", "s1", "s1", {"s1": sparkle_shapes["s1"]}),
             ("s2", "s2", "s2", {"s2": sparkle_shapes["s2"]}),
             ("s3", "s3", "s3", {"s3": sparkle_shapes["s3"]}),
             ("card", "card", "card", {"card": card}),
             ("prizes", "card", "prizes", {"prizes": prizes}),
             ("cover", "root", "silver", {"silver": silver})]

    idle = anim(1.6, bones={
        "s1": {"scale": S((0, 1, 1), (0.8, 0.6, 0.6), (1.6, 1, 1)), "rotate": R((0, 0), (1.6, 30))},
        "s2": {"scale": S((0, 0.6, 0.6), (0.8, 1.1, 1.1), (1.6, 0.6, 0.6))},
        "s3": {"scale": S((0, 1, 1), (0.4, 0.7, 0.7), (1.2, 1.1, 1.1), (1.6, 1, 1))},
    })
    end = anim(1.0, bones={
        "card": {"scale": S((0, 1, 1), (0.2, 1.06, 1.06), (0.45, 0.98, 0.98), (0.7, 1.02, 1.02), (1.0, 1, 1)),
                 "rotate": R((0, 0), (0.25, -3), (0.5, 3), (0.75, -1), (1.0, 0))},
        "s1": {"scale": S((0, 1, 1), (0.3, 1.6, 1.6), (1.0, 1, 1))},
        "s2": {"scale": S((0, 1, 1), (0.4, 1.6, 1.6), (1.0, 1, 1))},
        "s3": {"scale": S((0, 1, 1), (0.5, 1.6, 1.6), (1.0, 1, 1))},
    }, slots={"cover": gone()})
    return Picture("ticket", "Pictures/Ticket", bones, slots, {"Erase_03_01": idle, "Erase_03_02": end})


# --- 4. Dusty painting --------------------------------------------------------------------

def painting():
    x0, y0, x1, y1 = 300, 290, 724, 690
    frame = Part("frame", [
        Rect(258, 248, 508, 484, 18, fill=YELLOW_SHADE),
        Rect(278, 268, 468, 444, 10, fill=YELLOW, stroke="none", width=0),
        Rect(x0, y0, x1 - x0, y1 - y0, 6, fill=DUSK),
    ])
    canvas = Part("canvas", [
        Rect(x0, y0, x1 - x0, y1 - y0, 6, fill=SKY, stroke="none", width=0),
        Circle(628, 376, 48, fill=YELLOW, id="spot1"),
        Path(smooth([(x0, 560), (400, 500), (520, 540), (620, 490), (x1, 530), (x1, y1), (x0, y1)], closed=True),
             fill=MINT, stroke="none", width=0),
        Path(smooth([(x0, 630), (460, 600), (600, 630), (x1, 610), (x1, y1), (x0, y1)], closed=True),
             fill=MINT_SHADE, stroke="none", width=0),
        Rect(386, 520, 96, 80, 6, fill=CORAL, id="spot2"),
        Path(poly([(372, 524), (434, 470), (496, 524)]), fill=CORAL_SHADE, width=6),
        Rect(420, 556, 28, 44, 4, fill=DUSK, width=5),
        Path(blob(420, 360, 50, 22, n=8, wobble=0.15, phase=0.3), fill=WHITE, stroke="none", width=0),
        Rect(x0, y0, x1 - x0, y1 - y0, 6),
    ])
    dust_edge = smooth([(x0 + 4, y0 + 6), (420, y0 + 2), (560, y0 + 8), (x1 - 4, y0 + 4), (x1 - 2, 420),
                        (x1 - 6, 560), (x1 - 4, y1 - 6), (560, y1 - 2), (420, y1 - 8), (x0 + 4, y1 - 4),
                        (x0 + 2, 560), (x0 + 6, 420)], closed=True)
    web = [Path([("M", (x0 + 8, y0 + 8)), ("L", (x0 + 90, y0 + 80))], stroke=DUST_SHADE, width=5),
           Path([("M", (x0 + 8, y0 + 8)), ("L", (x0 + 120, y0 + 30))], stroke=DUST_SHADE, width=5),
           Path([("M", (x0 + 8, y0 + 8)), ("L", (x0 + 30, y0 + 120))], stroke=DUST_SHADE, width=5),
           Path(arc(x0 + 8, y0 + 8, 60, 10, 80), stroke=DUST_SHADE, width=5),
           Path(arc(x0 + 8, y0 + 8, 95, 12, 78), stroke=DUST_SHADE, width=5)]
    dust = Part("dust", [
        Path(dust_edge, fill=DUST, id="area"),
        Path(blob(560, 420, 110, 60, n=10, wobble=0.2, phase=0.9), fill=DUST_SHADE, stroke="none", width=0),
        Path(blob(440, 600, 90, 46, n=10, wobble=0.2, phase=2.4), fill=DUST_SHADE, stroke="none", width=0),
        *web,
        Path(dust_edge, stroke=DUST_SHADE, width=LINE),
    ])
    spider = Part("spider", [
        Path([("M", (226, 150)), ("L", (226, 300))], width=4),
        *[Path([("M", (226, 316)), ("L", (226 + dx, 316 + dy))], width=6)
          for dx, dy in [(-34, -14), (-36, 6), (-30, 26), (34, -14), (36, 6), (30, 26)]],
        Circle(226, 316, 22, fill=PURPLE_BODY),
        *eye_pair([(218, 312), (234, 312)], 5),
    ])
    bones = [("root", None, 512, 512), ("frame", "root", 512, 730), ("spider", "root", 226, 150)]
    slots = [("frame", "frame", "frame", {"frame": frame}),
             ("canvas", "frame", "canvas", {"canvas": canvas}),
             ("spider", "spider", "spider", {"spider": spider}),
             ("cover", "root", "dust", {"dust": dust})]
    idle = anim(2.0, bones={
        "spider": {"translate": T((0, 0, 0), (1.0, 0, -0.12), (2.0, 0, 0)),
                   "rotate": R((0, 0), (0.5, 3), (1.5, -3), (2.0, 0))},
    })
    end = anim(1.2, bones={
        "frame": {"scale": S((0, 1, 1), (0.25, 1.04, 1.04), (0.55, 0.98, 0.98), (0.8, 1.01, 1.01), (1.2, 1, 1))},
        "spider": {"translate": T((0, 0, 0), (0.3, 0, -0.3), (0.8, 0, 0.05), (1.2, 0, 0))},
    }, slots={"cover": gone()})
    return Picture("painting", "Pictures/Painting", bones, slots, {"Erase_04_01": idle, "Erase_04_02": end})


PURPLE_BODY = "#A98BE0"


# --- 5. Murky fish bowl -------------------------------------------------------------------

def fishbowl():
    cx, cy, r = 512, 560, 228
    water_y = 402
    dx = math.sqrt((r - 8) ** 2 - (water_y - cy) ** 2)
    a = math.degrees(math.atan2(water_y - cy, dx))
    bowl = Part("bowl", [
        Ellipse(cx, 800, 180, 30, fill=BROWN),
        Circle(cx, cy, r, fill=FROST),
        Path(arc(cx, cy, r - 8, a, 180 - a) + [("Z",)], fill=SKY, stroke="none", width=0),
        Path(blob(cx, 760, 120, 24, n=10, wobble=0.2), fill=SAND_SHADE, stroke="none", width=0),
        Path(smooth([(600, 770), (590, 700), (616, 650), (604, 600)]), stroke=MINT_SHADE, width=16),
        Path(blob(632, 676, 30, 44, n=8, wobble=0.2, phase=0.7), fill=MINT, width=6, id="spot3"),
    ])
    fish = Part("fish", [
        Path(poly([(420, 576), (372, 540), (372, 614)]), fill=ORANGE_SHADE, id="spot2"),
        Ellipse(496, 578, 86, 54, fill=ORANGE),
        Path(smooth([(470, 530), (500, 514), (530, 532)]), stroke=ORANGE_SHADE, width=12),
        Circle(548, 566, 15, fill=INK, stroke="none", width=0, id="spot1"),
        Circle(543, 560, 5, fill=WHITE, stroke="none", width=0),
        Path(arc(560, 594, 14, 20, 160), width=6),
    ])
    glass = Part("glass", [
        Ellipse(cx, cy - r + 20, 120, 22, fill="none", stroke=INK),
        Circle(cx, cy, r),
        Path(arc(cx, cy, r - 40, 200, 240), stroke=WHITE, width=14),
    ])
    murk_edge = arc(cx, cy, r - 14, a + 2, 180 - a - 2) + [("Z",)]
    murk = Part("murk", [
        Path(murk_edge, fill=MURK, id="area"),
        Path(blob(450, 520, 80, 40, n=9, wobble=0.2, phase=0.4), fill=MURK_SHADE, stroke="none", width=0),
        Path(blob(590, 660, 70, 40, n=9, wobble=0.2, phase=1.9), fill=MURK_SHADE, stroke="none", width=0),
        Circle(380, 640, 12, fill=MURK_SHADE, stroke="none", width=0),
        Circle(620, 470, 10, fill=MURK_SHADE, stroke="none", width=0),
        Path(murk_edge, stroke=MURK_SHADE, width=LINE),
    ])
    bubbles = {f"b{i}": Part(f"b{i}", [Circle(x, y, rr, fill=WHITE, width=5)])
               for i, (x, y, rr) in enumerate([(470, 370, 14), (530, 330, 10), (500, 290, 8)], 1)}
    bones = [("root", None, 512, 512), ("fish", "root", 496, 578),
             ("b1", "root", 470, 370), ("b2", "root", 530, 330), ("b3", "root", 500, 290)]
    slots = [("bowl", "root", "bowl", {"bowl": bowl}),
             ("fish", "fish", "fish", {"fish": fish}),
             ("glass", "root", "glass", {"glass": glass}),
             *[(n, n, n, {n: p}) for n, p in bubbles.items()],
             ("cover", "root", "murk", {"murk": murk})]
    idle = anim(1.6, bones={
        "b1": {"translate": T((0, 0, 0), (1.6, 0, 0.2))},
        "b2": {"translate": T((0, 0, 0), (1.6, 0, 0.16))},
        "b3": {"translate": T((0, 0, 0), (1.6, 0, 0.12))},
    }, slots={
        "b1": {"alpha": alpha((0, 1), (1.2, 1), (1.6, 0))},
        "b2": {"alpha": alpha((0, 0), (0.4, 1), (1.6, 0))},
        "b3": {"alpha": alpha((0, 1), (0.8, 0.6), (1.6, 0))},
    })
    end = anim(1.3, bones={
        "fish": {"translate": T((0, 0, 0), (0.3, 0, 0.12), (0.65, 0, -0.04), (1.0, 0, 0.05), (1.3, 0, 0)),
                 "rotate": R((0, 0), (0.3, 8), (0.65, -6), (1.0, 3), (1.3, 0))},
        "b1": {"translate": T((0, 0, 0), (1.3, 0, 0.3))},
        "b2": {"translate": T((0, 0, 0), (1.3, 0, 0.26))},
    }, slots={"cover": gone()})
    return Picture("fishbowl", "Pictures/Fishbowl", bones, slots, {"Erase_05_01": idle, "Erase_05_02": end})


# --- 6. Treasure under sand ---------------------------------------------------------------

def treasure():
    ground = Part("ground", [
        Path(smooth([(220, 820), (232, 660), (330, 596), (512, 570), (700, 590), (796, 650), (808, 820)])
             + [("Z",)], fill=SAND_SHADE),
        Path(blob(330, 730, 28, 18, n=8, wobble=0.2), fill=PINK, width=6),
        Path(blob(740, 770, 22, 16, n=8, wobble=0.2, phase=1.0), fill=CREAM, width=6),
    ])
    chest = Part("chest", [
        Rect(532, 672, 140, 84, 10, fill=BROWN),
        Path(arc(602, 672, 70, 180, 360, ry=40) + [("Z",)], fill=BROWN_SHADE),
        Rect(532, 690, 140, 14, 4, fill=YELLOW_SHADE, width=5),
        Rect(590, 684, 24, 32, 6, fill=YELLOW, width=5, id="spot1"),
        Circle(712, 742, 22, fill=YELLOW, id="spot2"),
        Path(arc(712, 742, 12, 200, 260), stroke=WHITE, width=6),
        Ellipse(618, 700, 140, 84, fill="none", stroke="none", width=0, id="secret"),
    ])
    sun = Part("sun", [Circle(790, 240, 62, fill=YELLOW),
                       *cheeks([(766, 252), (814, 252)], 10, 6),
                       smile(790, 258, 30, 12)])
    trunk = Part("trunk", band(smooth([(260, 760), (250, 600), (270, 460), (312, 350)]), BROWN, 34))
    fronds = Part("fronds", [
        Path(smooth([(312, 350), (220, 310), (150, 350), (230, 330)], closed=True), fill=MINT),
        Path(smooth([(312, 350), (380, 270), (470, 290), (390, 300)], closed=True), fill=MINT),
        Path(smooth([(312, 350), (260, 250), (300, 190), (300, 270)], closed=True), fill=MINT_SHADE),
        Path(smooth([(312, 350), (420, 360), (460, 430), (400, 380)], closed=True), fill=MINT_SHADE),
    ])
    dune_edge = smooth([(234, 808), (248, 676), (320, 626), (410, 606), (512, 592), (620, 606), (710, 618),
                        (780, 666), (796, 808)]) + [("Z",)]
    ripples = [Path(arc(x, y, 46, 200, 340, ry=14), stroke=SAND_SHADE, width=8)
               for x, y in [(340, 700), (470, 660), (610, 720), (720, 700), (420, 770), (600, 790)]]
    sand = Part("sand", [Path(dune_edge, fill=SAND, id="area"), *ripples, Path(dune_edge)])
    bones = [("root", None, 512, 512), ("chest", "root", 602, 756), ("sun", "root", 790, 240),
             ("palm", "root", 260, 760), ("fronds", "palm", 312, 350)]
    slots = [("sun", "sun", "sun", {"sun": sun}),
             ("trunk", "palm", "trunk", {"trunk": trunk}),
             ("fronds", "fronds", "fronds", {"fronds": fronds}),
             ("ground", "root", "ground", {"ground": ground}),
             ("chest", "chest", "chest", {"chest": chest}),
             ("cover", "root", "sand", {"sand": sand})]
    idle = anim(1.8, bones={
        "palm": {"rotate": R((0, 0), (0.9, -2), (1.8, 0))},
        "fronds": {"rotate": R((0, 0), (0.45, 3), (1.35, -3), (1.8, 0))},
        "sun": {"scale": S((0, 1, 1), (0.9, 1.06, 1.06), (1.8, 1, 1))},
    })
    end = anim(1.3, bones={
        "chest": hop(1.3, 0.2, 0.08),
        "sun": {"rotate": R((0, 0), (1.3, -20)), "scale": S((0, 1, 1), (0.4, 1.15, 1.15), (1.3, 1, 1))},
        "fronds": {"rotate": R((0, 0), (0.3, 6), (0.8, -5), (1.3, 0))},
    }, slots={"cover": gone()})
    return Picture("treasure", "Pictures/Treasure", bones, slots, {"Erase_06_01": idle, "Erase_06_02": end})


PICTURES = [puppy, window, ticket, painting, fishbowl, treasure]


def still_cover(pic):
    """The cover and the bones it hangs from never move in the idle animation."""
    cover = next(s for s in pic.slots if s[0] == "cover")
    parents = {b[0]: b[1] for b in pic.bones}
    chain, bone = set(), cover[1]
    while bone:
        chain.add(bone)
        bone = parents[bone]
    assert pic.slots[-1][0] == "cover", f"{pic.name}: the cover is not drawn last"
    for name, a in pic.animations.items():
        if name.endswith("_01"):
            moved = chain & set(a.get("bones", {}))
            assert not moved, f"{pic.name}: {name} moves the cover's bones {moved}"
            assert "cover" not in a.get("slots", {}), f"{pic.name}: {name} keys the cover"


def main(argv):
    assets = os.path.join(ROOT, "assets")
    preview = argv[argv.index("--preview") + 1] if "--preview" in argv else None
    for make in PICTURES:
        pic = make()
        still_cover(pic)
        pic.write(assets)
        if preview:
            os.makedirs(preview, exist_ok=True)
            with open(os.path.join(preview, pic.name + ".svg"), "w") as fh:
                fh.write(preview_svg(pic))
            with open(os.path.join(preview, pic.name + "_solved.svg"), "w") as fh:
                fh.write(preview_svg(pic, [("cover", None)]))
        print("wrote", pic.folder)


if __name__ == "__main__":
    main(sys.argv[1:])
