#!/usr/bin/python3
"""Draws the Draw-level pictures and writes them as skeleton data with one SVG per part:
assets/Pictures/<Name>/<name>.json and its parts beside it.

Each picture lacks one part, whose slot is empty in the setup pose and in the idle animation
(Draw_NN_01) and shown by the end animation (Draw_NN_02). That part's SVG holds the element
id="hint": the line a player traces, which scripts/author_draw_levels.py turns into the
level's geometry.

    scripts/make_pictures.py            # writes assets/Pictures/
    scripts/make_pictures.py --preview DIR   # also writes whole-picture SVGs for a look
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, BROWN_SHADE, CORAL, CORAL_SHADE, CREAM, DUSK, INK, LINE, MINT, MINT_SHADE, ORANGE,
    ORANGE_SHADE, PINK, SKY, SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE, Circle, Ellipse, Part, Path,
    Picture, Rect, arc, band, cheeks, eye_closed, eyes_closed, eyes_open, eyes_wink, poly,
    preview_svg, smile, smooth)
from story_pictures import write_story_pictures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# --- animation keys -----------------------------------------------------------------------

def T(*ks):
    return [{"time": t, "x": x, "y": y} for t, x, y in ks]


def S(*ks):
    return [{"time": t, "x": x, "y": y} for t, x, y in ks]


def R(*ks):
    return [{"time": t, "angle": a} for t, a in ks]


def A(*ks):
    return [{"time": t, "name": n} for t, n in ks]


def alpha(*ks):
    return [{"time": t, "alpha": a} for t, a in ks]


def blink(at, dur=0.12, open_="eyes_open", closed="eyes_closed"):
    return A((0, open_), (at, closed), (round(at + dur, 3), open_))


def anim(duration, bones=None, slots=None):
    a = {"duration": duration}
    if bones:
        a["bones"] = bones
    if slots:
        a["slots"] = slots
    return a


def hop(d, up=0.22, squash=0.06):
    """A hop that lands with a squash and settles, over d seconds; keys for translate and
    scale of a bone whose pivot is at its base."""
    return {
        "translate": T((0, 0, 0), (0.28 * d, 0, up), (0.5 * d, 0, 0), (d, 0, 0)),
        "scale": S((0, 1, 1), (0.2 * d, 1 - squash / 2, 1 + squash), (0.5 * d, 1 + squash, 1 - squash),
                   (0.7 * d, 1, 1), (d, 1, 1)),
    }


def r3(ks):
    return [tuple(round(v, 3) if isinstance(v, float) else v for v in k) for k in ks]


# --- 1. Cup -------------------------------------------------------------------------------

def cup():
    cx = 455
    saucer = Part("saucer", [
        Ellipse(cx, 792, 310, 52, fill=YELLOW),
        Ellipse(cx, 784, 210, 28, fill=YELLOW_SHADE, stroke="none", width=0),
    ])
    outline = [("M", (235, 330)), ("L", (675, 330)), ("L", (645, 700)),
               ("C", (640, 760), (610, 780), (560, 780)), ("L", (350, 780)),
               ("C", (300, 780), (270, 760), (265, 700)), ("Z",)]
    shade = [("M", (612, 360)), ("L", (672, 360)), ("L", (645, 700)),
             ("C", (640, 760), (610, 780), (560, 780)), ("L", (540, 780)),
             ("C", (585, 768), (606, 740), (608, 700)), ("Z",)]
    body = Part("body", [
        Path(outline, fill=SKY, stroke="none", width=0),
        Path(shade, fill=SKY_SHADE, stroke="none", width=0),
        Path(outline),
        Ellipse(cx, 330, 220, 48, fill=CREAM),
        Ellipse(cx, 337, 182, 30, fill=BROWN),
        Path(arc(cx, 337, 150, 200, 250, ry=22), stroke=BROWN_SHADE, width=10),
        *cheeks([(350, 560), (560, 560)], 28, 16),
        smile(cx, 560, 58, 24),
    ])
    eyes = [(395, 500), (515, 500)]
    steam = Part("steam", [
        *band(smooth([(405, 270), (386, 236), (410, 198), (392, 160)]), WHITE, 14),
        *band(smooth([(505, 270), (486, 236), (510, 198), (492, 160)]), WHITE, 14),
    ])
    handle = Part("handle", band([("M", (667.7, 420)), ("C", (870, 390), (880, 690), (649.1, 650))],
                                 SKY, 40, id="hint"))
    bones = [("root", None, 512, 512), ("body", "root", cx, 780), ("steam", "body", cx, 270)]
    slots = [
        ("saucer", "root", "saucer", {"saucer": saucer}),
        ("handle", "body", None, {"handle": handle}),
        ("body", "body", "body", {"body": body}),
        ("eyes", "body", "eyes_open", {
            "eyes_open": Part("eyes_open", eyes_open(eyes, 28)),
            "eyes_closed": Part("eyes_closed", eyes_closed(eyes, 28)),
            "eyes_wink": Part("eyes_wink", eyes_wink(eyes, 28))}),
        ("steam", "steam", "steam", {"steam": steam}),
    ]
    idle = anim(1.6, bones={
        "body": {"scale": S((0, 1, 1), (0.8, 1.015, 0.985), (1.6, 1, 1))},
        "steam": {"translate": T((0, 0, 0), (0.8, 0, 0.06), (1.6, 0, 0)),
                  "scale": S((0, 1, 1), (0.8, 1.06, 0.96), (1.6, 1, 1))},
    }, slots={
        "eyes": {"attachment": blink(1.25)},
        "steam": {"alpha": alpha((0, 1), (0.8, 0.55), (1.6, 1))},
    })
    end = anim(1.2, bones={
        "body": hop(1.2, 0.24),
        "steam": {"translate": T((0, 0, 0), (0.6, 0, 0.12), (1.2, 0, 0))},
    }, slots={
        "handle": {"attachment": A((0, "handle"))},
        "eyes": {"attachment": A((0, "eyes_open"), (0.25, "eyes_wink"), (0.95, "eyes_open"))},
    })
    return Picture("cup", "Pictures/Cup", bones, slots, {"Draw_01_01": idle, "Draw_01_02": end})


# --- 2. Balloon ---------------------------------------------------------------------------

def balloon():
    cx = 512
    shape = []
    for i in range(12):
        t = math.radians(30 * i)
        pinch = 1 - 0.3 * ((1 - math.cos(t)) / 2) ** 2
        shape.append((cx + 228 * math.sin(t) * pinch, 362 - 250 * math.cos(t)))
    shade = smooth([(640, 196), (704, 300), (694, 440), (610, 548), (548, 588), (618, 496), (660, 398),
                    (666, 290)], closed=True)
    body = Part("balloon", [
        Path(smooth(shape, closed=True), fill=CORAL),
        Path(shade, fill=CORAL_SHADE, stroke="none", width=0),
        Path(smooth(shape, closed=True)),
        Ellipse(392, 236, 30, 56, fill=WHITE, stroke="none", width=0),
        Circle(386, 330, 14, fill=WHITE, stroke="none", width=0),
        *cheeks([(418, 418), (606, 418)], 28, 16),
        smile(cx, 420, 64, 26),
        Path(poly([(512, 606), (548, 652), (476, 652)]), fill=CORAL),
    ])
    eyes = [(455, 360), (569, 360)]
    string = Part("string", [Path(smooth([(512, 652), (540, 724), (490, 800), (532, 872), (512, 936)]),
                                  width=12, id="hint")])
    bones = [("root", None, 512, 512), ("balloon", "root", cx, 652)]
    slots = [
        ("string", "balloon", None, {"string": string}),
        ("balloon", "balloon", "balloon", {"balloon": body}),
        ("eyes", "balloon", "eyes_open", {
            "eyes_open": Part("eyes_open", eyes_open(eyes, 28)),
            "eyes_closed": Part("eyes_closed", eyes_closed(eyes, 28)),
            "eyes_wink": Part("eyes_wink", eyes_wink(eyes, 28))}),
    ]
    idle = anim(1.8, bones={
        "balloon": {"translate": T((0, 0, 0), (0.9, 0, 0.08), (1.8, 0, 0)),
                    "rotate": R((0, 0), (0.45, 3), (0.9, 0), (1.35, -3), (1.8, 0))},
    }, slots={"eyes": {"attachment": blink(1.4)}})
    end = anim(1.3, bones={
        "balloon": {"translate": T((0, 0, 0), (0.35, 0, 0.3), (0.75, 0, 0.05), (1.05, 0, 0.12), (1.3, 0, 0)),
                    "rotate": R((0, 0), (0.3, -6), (0.65, 5), (1.0, -2), (1.3, 0)),
                    "scale": S((0, 1, 1), (0.35, 0.96, 1.05), (0.75, 1.04, 0.97), (1.05, 1, 1), (1.3, 1, 1))},
    }, slots={
        "string": {"attachment": A((0, "string"))},
        "eyes": {"attachment": A((0, "eyes_open"), (0.25, "eyes_wink"), (1.0, "eyes_open"))},
    })
    return Picture("balloon", "Pictures/Balloon", bones, slots, {"Draw_02_01": idle, "Draw_02_02": end})


# --- 3. Umbrella --------------------------------------------------------------------------

def drop_shape(x, y):
    return Path([("M", (x, y - 32)), ("C", (x + 6, y - 17), (x + 20, y - 4), (x + 20, y + 8)),
                 ("C", (x + 20, y + 20), (x + 11, y + 28), (x, y + 28)),
                 ("C", (x - 11, y + 28), (x - 20, y + 20), (x - 20, y + 8)),
                 ("C", (x - 20, y - 4), (x - 6, y - 17), (x, y - 32)), ("Z",)], fill=SKY)


def umbrella():
    cx, base, half, top = 512, 470, 310, 170
    xs = [cx + half, cx + half / 2, cx, cx - half / 2, cx - half]

    def scallops(a, b):
        cmds = []
        for i in range(a, b):
            x0, x1 = xs[i], xs[i + 1]
            cmds.append(("C", (x0 - 42, base - 38), (x1 + 42, base - 38), (x1, base)))
        return cmds

    dome = arc(cx, base, half, 180, 360, ry=base - top) + scallops(0, 4) + [("Z",)]
    rib_r = [(cx, top), (cx + 100, top + 120), (xs[1], base)]
    rib_l = [(cx, top), (cx - 100, top + 120), (xs[3], base)]
    mid = smooth(rib_r)  # tip down the right rib ...
    mid += scallops(1, 3)  # ... along two scallops ...
    back = smooth(list(reversed(rib_l)))  # ... and up the left rib
    mid += back[1:] + [("Z",)]
    canopy = Part("canopy", [
        Path(dome, fill=CORAL, stroke="none", width=0),
        Path(mid, fill=YELLOW, stroke="none", width=0),
        Path(smooth(rib_r)), Path(smooth(rib_l)),
        Path(dome),
        Path([("M", (cx, top)), ("L", (cx, top - 36))], width=12),
        Circle(cx, top - 44, 15, fill=YELLOW),
    ])
    hook = [("M", (cx, base + 2)), ("L", (cx, 800))] + arc(cx - 60, 800, 60, 0, 180, start=False)
    shaft = Part("shaft", band(hook, BROWN, 22, id="hint"))
    drops = [(150, 330), (880, 260), (868, 640), (176, 690)]
    bones = [("root", None, 512, 512), ("umbrella", "root", cx, base)]
    slots = [("shaft", "umbrella", None, {"shaft": shaft}),
             ("canopy", "umbrella", "canopy", {"canopy": canopy})]
    for i, (x, y) in enumerate(drops, 1):
        bones.append((f"drop{i}", "root", x, y))
        slots.append((f"drop{i}", f"drop{i}", "drop", {"drop": Part("drop", [drop_shape(x, y)])}))

    def fall(d, phase):
        """A drop that falls 0.3 units, fading in and out, once per d seconds; phase (0..1)
        is how far into its fall it is at time 0."""
        def fade(u):
            return round(min(1.0, 5 * u, 5 * (1 - u)), 2)

        if phase == 0:
            tr = T((0, 0, 0), (d, 0, -0.3))
            times = [(0, 0.0), (0.2 * d, 0.2), (0.8 * d, 0.8), (d, 1.0)]
        else:
            cut = round(d * (1 - phase), 3)
            y0 = round(-0.3 * phase, 3)
            tr = T((0, 0, y0), (cut, 0, -0.3), (round(cut + 0.01, 3), 0, 0), (d, 0, y0))
            tr[1]["curve"] = "stepped"
            times = [(0, phase), (cut, 1.0), (round(cut + 0.01, 3), 0.0), (d, phase)]
            for u in (0.2, 0.8):
                t = round(((u - phase) % 1.0) * d, 3)
                times.append((t, u))
            times.sort()
        return tr, alpha(*[(round(t, 3), fade(u)) for t, u in times])

    def drops_anim(d):
        bones_, slots_ = {}, {}
        for i, ph in enumerate([0.0, 0.5, 0.25, 0.75], 1):
            tr, al = fall(d, ph)
            bones_[f"drop{i}"] = {"translate": tr}
            slots_[f"drop{i}"] = {"alpha": al}
        return bones_, slots_

    ib, is_ = drops_anim(1.6)
    ib["umbrella"] = {"rotate": R((0, 0), (0.4, 3), (0.8, 0), (1.2, -3), (1.6, 0)),
                      "translate": T((0, 0, 0), (0.8, 0, 0.04), (1.6, 0, 0))}
    idle = anim(1.6, bones=ib, slots=is_)
    eb, es = drops_anim(1.2)
    eb["umbrella"] = {"translate": T((0, 0, 0), (0.3, 0, 0.22), (0.6, 0, 0), (1.2, 0, 0)),
                      "rotate": R((0, 0), (0.3, -7), (0.65, 5), (0.95, -2), (1.2, 0)),
                      "scale": S((0, 1, 1), (0.3, 1.04, 1.04), (0.6, 0.98, 0.98), (0.85, 1, 1), (1.2, 1, 1))}
    es["shaft"] = {"attachment": A((0, "shaft"))}
    end = anim(1.2, bones=eb, slots=es)
    return Picture("umbrella", "Pictures/Umbrella", bones, slots, {"Draw_03_01": idle, "Draw_03_02": end})


# --- 4. Cat -------------------------------------------------------------------------------

def cat():
    cx = 440
    shape = [(cx, 470), (540, 520), (600, 650), (592, 790), (cx, 832), (288, 790), (280, 650), (340, 520)]
    body = Part("body", [
        Path(smooth(shape, closed=True), fill=ORANGE),
        Ellipse(cx, 690, 92, 112, fill=CREAM, stroke="none", width=0),
        Path(smooth([(572, 598), (546, 610)]), stroke=ORANGE_SHADE, width=16),
        Path(smooth([(582, 660), (552, 670)]), stroke=ORANGE_SHADE, width=16),
        Path(smooth([(308, 598), (334, 610)]), stroke=ORANGE_SHADE, width=16),
        Path(smooth([(298, 660), (328, 670)]), stroke=ORANGE_SHADE, width=16),
        Path(smooth(shape, closed=True)),
        Ellipse(388, 815, 52, 30, fill=ORANGE),
        Ellipse(492, 815, 52, 30, fill=ORANGE),
    ])
    ear_l = [(292, 310), (316, 166), (414, 246)]
    ear_r = [(588, 310), (564, 166), (466, 246)]
    head = Part("head", [
        Path(poly(ear_l), fill=ORANGE, width=LINE),
        Path(poly(ear_r), fill=ORANGE, width=LINE),
        Path(poly([(314, 280), (326, 206), (378, 250)]), fill=PINK, stroke="none", width=0),
        Path(poly([(566, 280), (554, 206), (502, 250)]), fill=PINK, stroke="none", width=0),
        Ellipse(cx, 385, 176, 148, fill=ORANGE),
        Path(smooth([(410, 250), (440, 268), (470, 250)]), stroke=ORANGE_SHADE, width=14),
        Path(smooth([(420, 280), (440, 292), (460, 280)]), stroke=ORANGE_SHADE, width=14),
        *cheeks([(338, 430), (542, 430)], 26, 15),
        Path(poly([(424, 416), (456, 416), (440, 434)]), fill=PINK, width=6),
        Path([("M", (440, 434)), ("C", (440, 454), (418, 458), (406, 444))], width=6),
        Path([("M", (440, 434)), ("C", (440, 454), (462, 458), (474, 444))], width=6),
        Path([("M", (318, 412)), ("L", (236, 398))], width=6),
        Path([("M", (318, 436)), ("L", (238, 448))], width=6),
        Path([("M", (562, 412)), ("L", (644, 398))], width=6),
        Path([("M", (562, 436)), ("L", (642, 448))], width=6),
    ])
    eyes = [(380, 372), (500, 372)]
    tail = Part("tail", band(smooth([(586, 782), (690, 796), (766, 732), (772, 634), (738, 566), (752, 506)]),
                             ORANGE, 50, id="hint"))
    bones = [("root", None, 512, 512), ("body", "root", cx, 832), ("head", "body", cx, 480),
             ("tail", "body", 586, 782)]
    slots = [
        ("tail", "tail", None, {"tail": tail}),
        ("body", "body", "body", {"body": body}),
        ("head", "head", "head", {"head": head}),
        ("eyes", "head", "eyes_open", {
            "eyes_open": Part("eyes_open", eyes_open(eyes, 28)),
            "eyes_closed": Part("eyes_closed", eyes_closed(eyes, 28)),
            "eyes_wink": Part("eyes_wink", eyes_wink(eyes, 28))}),
    ]
    idle = anim(1.6, bones={
        "head": {"rotate": R((0, 0), (0.4, 4), (0.8, 0), (1.2, -4), (1.6, 0))},
        "body": {"scale": S((0, 1, 1), (0.8, 1.01, 1.02), (1.6, 1, 1))},
    }, slots={"eyes": {"attachment": blink(1.0)}})
    end = anim(1.2, bones={
        "body": hop(1.2, 0.2),
        "head": {"rotate": R((0, 0), (0.3, -5), (0.7, 6), (1.2, 0))},
        "tail": {"rotate": R((0, 0), (0.2, 12), (0.45, -8), (0.7, 10), (0.95, -4), (1.2, 0))},
    }, slots={
        "tail": {"attachment": A((0, "tail"))},
        "eyes": {"attachment": A((0, "eyes_open"), (0.25, "eyes_wink"), (0.95, "eyes_open"))},
    })
    return Picture("cat", "Pictures/Cat", bones, slots, {"Draw_04_01": idle, "Draw_04_02": end})


# --- 5. Door ------------------------------------------------------------------------------

def door():
    cx, top, bottom = 440, 360, 868
    frame = [("M", (226, bottom)), ("L", (226, top))] + arc(cx, top, 214, 180, 360, start=False)[1:] + \
        [("L", (654, bottom)), ("Z",)]
    opening = [("M", (260, bottom)), ("L", (260, top))] + arc(cx, top, 180, 180, 360)[1:] + \
        [("L", (620, bottom)), ("Z",)]
    wall = Part("frame", [
        Path(frame, fill=CREAM),
        Path(opening, fill=DUSK),
        Rect(196, bottom - 4, 488, 42, 12, fill=BROWN),
        Rect(230, bottom + 6, 420, 10, 5, fill=BROWN_SHADE, stroke="none", width=0),
    ])
    leaf = Part("door", [
        Path(opening, fill=MINT),
        Path([("M", (260, bottom)), ("L", (260, top))] + arc(cx, top, 180, 180, 222)[1:] +
             [("L", (300, bottom)), ("Z",)], fill=MINT_SHADE, stroke="none", width=0),
        Path(opening),
        Circle(cx, 330, 74, fill=SKY),
        Path([("M", (cx, 256)), ("L", (cx, 404))], width=LINE),
        Path([("M", (cx - 74, 330)), ("L", (cx + 74, 330))], width=LINE),
        Path(arc(cx, 330, 50, 200, 250), stroke=WHITE, width=10),
        Rect(306, 436, 268, 84, 22, fill=MINT_SHADE),
        Rect(306, 670, 268, 160, 22, fill=MINT_SHADE),
    ])
    knob = Part("knob", [
        Circle(552, 602, 54, fill=YELLOW, id="hint"),
        Path(arc(552, 602, 32, 200, 260), stroke=WHITE, width=10),
        Path(arc(552, 602, 36, 20, 90), stroke=YELLOW_SHADE, width=10),
    ])
    px = 764
    leaves = [smooth([(px, 770), (px - 70, 720), (px - 96, 640), (px - 40, 680)], closed=True),
              smooth([(px, 770), (px + 70, 716), (px + 92, 636), (px + 36, 676)], closed=True),
              smooth([(px, 770), (px - 34, 680), (px, 590), (px + 34, 680)], closed=True)]
    plant = Part("plant", [
        *[Path(lf, fill=MINT) for lf in leaves],
        Path([("M", (px, 770)), ("L", (px, 640))], stroke=MINT_SHADE, width=8),
        Path(poly([(px - 58, 776), (px + 58, 776), (px + 44, bottom), (px - 44, bottom)]), fill=CORAL),
        Rect(px - 68, 756, 136, 30, 8, fill=CORAL_SHADE),
    ])
    bones = [("root", None, 512, 512), ("door", "root", 260, bottom), ("knob", "door", 552, 602),
             ("plant", "root", px, bottom)]
    slots = [
        ("frame", "root", "frame", {"frame": wall}),
        ("door", "door", "door", {"door": leaf}),
        ("knob", "knob", None, {"knob": knob}),
        ("plant", "plant", "plant", {"plant": plant}),
    ]
    idle = anim(1.6, bones={
        "plant": {"rotate": R((0, 0), (0.4, -4), (0.8, 0), (1.2, 4), (1.6, 0)),
                  "scale": S((0, 1, 1), (0.8, 1, 1.03), (1.6, 1, 1))},
    })
    end = anim(1.4, bones={
        "knob": {"scale": S((0, 1, 1), (0.15, 1.25, 1.25), (0.35, 1, 1), (1.4, 1, 1)),
                 "rotate": R((0, 0), (0.35, 0), (0.55, -40), (0.8, 0), (1.4, 0))},
        "door": {"scale": S((0, 1, 1), (0.45, 1, 1), (0.75, 0.86, 1), (1.05, 0.86, 1), (1.3, 1, 1), (1.4, 1, 1))},
        "plant": hop(1.4, 0.14, 0.08),
    }, slots={"knob": {"attachment": A((0, "knob"))}})
    return Picture("door", "Pictures/Door", bones, slots, {"Draw_05_01": idle, "Draw_05_02": end})


# --- 6. Snail -----------------------------------------------------------------------------

def spiral_points(cx, cy, r0, r1, turns, end_angle, step=20):
    a1 = end_angle
    a0 = end_angle - 360 * turns
    n = int(round(360 * turns / step))
    pts = []
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        r = r0 + (r1 - r0) * i / n
        pts.append((cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    return pts


def snail():
    shape = [(150, 790), (260, 742), (450, 722), (640, 712), (700, 610), (718, 500), (790, 470),
             (858, 520), (866, 690), (835, 785), (700, 815), (400, 822), (230, 814)]
    body = Part("body", [
        Path(smooth(shape, closed=True), fill=MINT),
        Path(smooth([(250, 800), (450, 790), (700, 790), (820, 760), (700, 806), (400, 812)], closed=True),
             fill=MINT_SHADE, stroke="none", width=0),
        Path(smooth(shape, closed=True)),
        *cheeks([(792, 650)], 24, 14),
        smile(826, 620, 44, 18),
    ])
    stalks = Part("stalks", [*band(smooth([(768, 486), (752, 410), (742, 348)]), MINT, 16),
                             *band(smooth([(826, 494), (840, 420), (846, 358)]), MINT, 16)])
    balls = [(742, 340), (846, 350)]
    e_open = Part("eyes_open", [*[Circle(x, y, 30, fill=WHITE) for x, y in balls],
                                *[Circle(x + 4, y + 4, 13, fill=INK, stroke="none", width=0) for x, y in balls]])
    e_closed = Part("eyes_closed", [*[Circle(x, y, 30, fill=MINT) for x, y in balls],
                                    *[Path(arc(x, y - 4, 20, 20, 160), width=LINE + 2) for x, y in balls]])
    e_wink = Part("eyes_wink", [e_open.shapes[0], e_open.shapes[2], e_closed.shapes[1], e_closed.shapes[3]])
    scx, scy, sr = 440, 500, 235
    shell = Part("shell", [
        Circle(scx, scy, sr, fill=ORANGE),
        Path(arc(scx, scy, sr - 30, 10, 120), stroke=ORANGE_SHADE, width=36),
        Path(arc(scx, scy, sr - 40, 215, 245), stroke=WHITE, width=14),
        Circle(scx, scy, sr),
    ])
    spiral = Part("spiral", [Path(smooth(spiral_points(scx + 5, scy - 5, 18, 195, 1.5, 90)), width=14,
                                  id="hint")])
    bones = [("root", None, 512, 512), ("body", "root", 500, 820), ("head", "body", 790, 560),
             ("shell", "body", scx, 735)]
    slots = [
        ("body", "body", "body", {"body": body}),
        ("stalks", "head", "stalks", {"stalks": stalks}),
        ("eyes", "head", "eyes_open", {"eyes_open": e_open, "eyes_closed": e_closed, "eyes_wink": e_wink}),
        ("shell", "shell", "shell", {"shell": shell}),
        ("spiral", "shell", None, {"spiral": spiral}),
    ]
    idle = anim(2.0, bones={
        "body": {"scale": S((0, 1, 1), (1.0, 1.025, 0.99), (2.0, 1, 1))},
        "head": {"rotate": R((0, 0), (0.5, -4), (1.0, 0), (1.5, 3), (2.0, 0))},
        "shell": {"rotate": R((0, 0), (1.0, 1.5), (2.0, 0))},
    }, slots={"eyes": {"attachment": blink(1.5)}})
    end = anim(1.4, bones={
        "shell": {"scale": S((0, 1, 1), (0.25, 1.08, 1.08), (0.55, 0.97, 0.97), (0.8, 1, 1), (1.4, 1, 1)),
                  "rotate": R((0, 0), (0.3, -5), (0.7, 4), (1.0, 0), (1.4, 0))},
        "head": {"rotate": R((0, 0), (0.3, 8), (0.7, -4), (1.0, 0), (1.4, 0)),
                 "translate": T((0, 0, 0), (0.3, 0, 0.08), (0.7, 0, 0), (1.4, 0, 0))},
        "body": {"scale": S((0, 1, 1), (0.3, 1.03, 0.98), (0.7, 1, 1), (1.4, 1, 1))},
    }, slots={
        "spiral": {"attachment": A((0, "spiral"))},
        "eyes": {"attachment": A((0, "eyes_open"), (0.25, "eyes_wink"), (1.05, "eyes_open"))},
    })
    return Picture("snail", "Pictures/Snail", bones, slots, {"Draw_06_01": idle, "Draw_06_02": end})


PICTURES = [cup, balloon, umbrella, cat, door, snail]


def main(argv):
    assets = os.path.join(ROOT, "assets")
    preview = argv[argv.index("--preview") + 1] if "--preview" in argv else None
    for make in PICTURES:
        pic = make()
        pic.write(assets)
        if preview:
            os.makedirs(preview, exist_ok=True)
            missing = [(slot, next(iter(parts))) for slot, _, setup, parts in pic.slots if setup is None]
            with open(os.path.join(preview, pic.name + ".svg"), "w") as fh:
                fh.write(preview_svg(pic))
            with open(os.path.join(preview, pic.name + "_solved.svg"), "w") as fh:
                fh.write(preview_svg(pic, missing))
        print("wrote", pic.folder)
    write_story_pictures(assets)


if __name__ == "__main__":
    main(sys.argv[1:])
