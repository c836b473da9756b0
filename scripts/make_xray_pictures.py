#!/usr/bin/python3
"""Draws the X-ray pictures and writes them as skeleton data with one SVG per part:
assets/Pictures/<Name>/<name>.json and its parts beside it.

Every picture has two looks of one skeleton. The outside look (the object as it is) shows
everywhere; the x-ray look (pale lines on deep blue, with the hidden items) shows only inside
the scanners' windows. Slots, back to front: the x-ray ground and lines, the item slots
"Lv{id}_item_0{n}" (on the root bone, so an item's place is fixed), then the outside parts.
The x-ray look hides the outside parts; the outside looks hide the x-ray ground, lines and
(except in Tap pictures, whose items the closed object covers) the items. No animation the
x-ray view plays keys an item slot, so a found item never comes back.

Animations, with NN the level: Xray_NN_01 the x-ray look, Xray_NN_02 the outside look,
Xray_NN_03 the celebration. Tap pictures: 01 the closed object (both views), 02 the reveal
(once), 03 the open object (loop) and 04 the x-ray look.

    scripts/make_xray_pictures.py            # writes assets/Pictures/ and prints the items
    scripts/make_xray_pictures.py --preview DIR   # also writes whole-picture SVGs
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, BROWN_SHADE, CORAL, CORAL_SHADE, CREAM, DUSK, INK, LINE, MINT, MINT_SHADE, ORANGE,
    ORANGE_SHADE, PINK, PURPLE, PURPLE_SHADE, PX, SKY, SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE,
    Circle, Ellipse, Part, Path, Picture, Rect, arc, capsule, oval, poly, preview_svg, smooth)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The x-ray style.
DEEP, DEEP_LINE = "#1D3461", "#9FD3F5"
PALE, PALE_FILL = "#E8F6FF", "#4C7DB8"


def xr(shape, fill=PALE_FILL, stroke=PALE, width=6):
    shape.fill, shape.stroke, shape.width = fill, stroke, width
    return shape


def R(*ks):
    return [{"time": t, "angle": a} for t, a in ks]


def S(*ks):
    return [{"time": t, "x": x, "y": y} for t, x, y in ks]


def T(*ks):
    return [{"time": t, "x": x, "y": y} for t, x, y in ks]


def hide(*slots):
    return {s: {"attachment": [{"time": 0, "name": None}]} for s in slots}


# --- the objects --------------------------------------------------------------------------
# Each returns (outside parts as [(slot, bone, Part)], x-ray lines [shapes], silhouette [shapes],
# items [Part]) in picture space; the ground is the silhouette in deep blue.

def suitcase():
    body = [Rect(212, 330, 600, 420, 48, fill=BROWN), Rect(212, 330, 600, 70, 40, fill=BROWN_SHADE, stroke="none", width=0),
            Rect(212, 330, 600, 420, 48), Path([("M", (212, 540)), ("L", (812, 540))]),
            Rect(300, 318, 40, 444, 12, fill=YELLOW), Rect(684, 318, 40, 444, 12, fill=YELLOW)]
    handle = [Path(capsule(440, 300, 584, 300, 22), fill=BROWN_SHADE), Path(capsule(462, 300, 562, 300, 8), fill=DUSK, stroke="none", width=0)]
    tag = [Path(poly([(760, 360), (850, 400), (830, 470), (740, 430)]), fill=CORAL), Circle(770, 385, 9, fill=CREAM, width=4)]
    outside = [("shell", "body", Part("shell", body)), ("handle", "body", Part("handle", handle)),
               ("tag", "tag", Part("tag", tag))]
    sil = [Rect(212, 330, 600, 420, 48)]
    lines = [Rect(236, 354, 552, 372, 34), Path([("M", (236, 540)), ("L", (788, 540))]),
             Path([("M", (320, 354)), ("L", (320, 726))]), Path([("M", (704, 354)), ("L", (704, 726))])]
    bear = [Circle(512, 470, 62), Circle(462, 412, 26), Circle(562, 412, 26), Ellipse(512, 600, 90, 100),
            Circle(488, 462, 9, fill=PALE, stroke="none", width=0), Circle(536, 462, 9, fill=PALE, stroke="none", width=0),
            Ellipse(512, 490, 22, 15)]
    items = [Part("item_bear", [xr(s) for s in bear])]
    return outside, lines, sil, items, {"tag": (780, 360)}


def giftbox():
    box = [Rect(262, 420, 500, 340, 30, fill=CORAL), Rect(262, 420, 500, 60, 24, fill=CORAL_SHADE, stroke="none", width=0),
           Rect(262, 420, 500, 340, 30), Rect(482, 420, 60, 340, 0, fill=YELLOW)]
    lid = [Rect(232, 350, 560, 90, 26, fill=CORAL), Rect(232, 350, 560, 90, 26), Rect(482, 350, 60, 90, 0, fill=YELLOW)]
    bow = [Path(smooth([(512, 350), (430, 270), (420, 330)], closed=True), fill=YELLOW_SHADE),
           Path(smooth([(512, 350), (594, 270), (604, 330)], closed=True), fill=YELLOW_SHADE),
           Circle(512, 345, 24, fill=YELLOW)]
    outside = [("shell", "body", Part("box", box)), ("lid", "body", Part("lid", lid)), ("bow", "bow", Part("bow", bow))]
    sil = [Rect(232, 350, 560, 410, 30)]
    lines = [Rect(262, 440, 500, 300, 24), Path([("M", (512, 440)), ("L", (512, 740))])]
    ball = [Circle(390, 600, 80), Path(arc(390, 600, 80, 200, 340)), Path([("M", (310, 600)), ("L", (470, 600))])]
    duck = [Ellipse(640, 640, 80, 56), Circle(660, 560, 40), Path(poly([(696, 556), (736, 566), (698, 578)]), fill=PALE, stroke=PALE, width=4)]
    items = [Part("item_ball", [xr(s) for s in ball]), Part("item_duck", [xr(s) for s in duck])]
    return outside, lines, sil, items, {"bow": (512, 350)}


def jacket():
    coat = [Path(smooth([(330, 330), (420, 300), (512, 340), (604, 300), (694, 330), (760, 470), (730, 780),
                         (294, 780), (264, 470)], closed=True), fill=SKY),
            Path([("M", (512, 340)), ("L", (512, 780))], width=LINE)]
    collar = [Path(poly([(420, 300), (512, 400), (470, 420), (400, 330)]), fill=SKY_SHADE),
              Path(poly([(604, 300), (512, 400), (554, 420), (624, 330)]), fill=SKY_SHADE)]
    pockets = [Rect(320, 560, 150, 130, 18, fill=SKY_SHADE), Rect(554, 560, 150, 130, 18, fill=SKY_SHADE),
               Path([("M", (320, 600)), ("L", (470, 600))]), Path([("M", (554, 600)), ("L", (704, 600))])]
    buttons = [Circle(536, 450, 12, fill=YELLOW, width=5), Circle(536, 520, 12, fill=YELLOW, width=5)]
    outside = [("shell", "body", Part("coat", coat)), ("collar", "body", Part("collar", collar)),
               ("pockets", "body", Part("pockets", pockets)), ("buttons", "buttons", Part("buttons", buttons))]
    sil = [Path(smooth([(330, 330), (420, 300), (512, 340), (604, 300), (694, 330), (760, 470), (730, 780),
                        (294, 780), (264, 470)], closed=True))]
    lines = [Rect(320, 560, 150, 130, 18), Rect(554, 560, 150, 130, 18), Path([("M", (512, 350)), ("L", (512, 770))])]
    key = [Circle(370, 625, 30), Path(capsule(400, 625, 450, 625, 9)), Path([("M", (436, 625)), ("L", (436, 650))]),
           Circle(370, 625, 11, fill=DEEP, stroke=PALE, width=4)]
    coin = [Circle(629, 625, 42), Circle(629, 625, 26, fill="none")]
    items = [Part("item_key", [xr(s) for s in key]), Part("item_coin", [xr(s) for s in coin])]
    return outside, lines, sil, items, {"buttons": (536, 485)}


def duffel():
    # Wider than any portrait view: the player drags it sideways.
    bag = [Path(smooth([(100, 420), (600, 380), (1100, 380), (1500, 420), (1540, 600), (1500, 760), (600, 780),
                        (100, 760), (60, 600)], closed=True), fill=PURPLE),
           Path([("M", (120, 470)), ("L", (1480, 470))], stroke=PURPLE_SHADE, width=16),
           Path([("M", (120, 470)), ("L", (1480, 470))], width=LINE - 2)]
    straps = [Path(smooth([(400, 400), (560, 250), (1040, 250), (1200, 400)]), stroke=INK, width=34),
              Path(smooth([(400, 400), (560, 250), (1040, 250), (1200, 400)]), stroke=PURPLE_SHADE, width=18)]
    ends = [Ellipse(90, 600, 40, 150, fill=PURPLE_SHADE), Ellipse(1510, 600, 40, 150, fill=PURPLE_SHADE)]
    charm = [Path([("M", (1300, 470)), ("L", (1300, 520))], width=6), Path(poly([(1280, 520), (1320, 520), (1300, 560)]), fill=YELLOW)]
    outside = [("shell", "body", Part("bag", bag)), ("ends", "body", Part("ends", ends)),
               ("straps", "body", Part("straps", straps)), ("charm", "charm", Part("charm", charm))]
    sil = [Path(smooth([(100, 420), (600, 380), (1100, 380), (1500, 420), (1540, 600), (1500, 760), (600, 780),
                        (100, 760), (60, 600)], closed=True))]
    lines = [Path([("M", (120, 490)), ("L", (1480, 490))]), Path(smooth([(140, 720), (800, 740), (1460, 720)]))]
    glasses = [Circle(660, 610, 48), Circle(790, 610, 48), Path([("M", (708, 600)), ("L", (742, 600))])]
    phone = [Rect(1300, 550, 110, 170, 20), Rect(1318, 572, 74, 110, 8, fill=DEEP, stroke=PALE, width=4)]
    items = [Part("item_glasses", [xr(s) for s in glasses]), Part("item_phone", [xr(s) for s in phone])]
    return outside, lines, sil, items, {"charm": (1300, 470)}


def beachbag():
    bag = [Path(poly([(262, 450), (762, 450), (712, 780), (312, 780)]), fill=MINT),
           Path([("M", (290, 560)), ("L", (734, 560))], stroke=WHITE, width=26),
           Path([("M", (300, 660)), ("L", (724, 660))], stroke=WHITE, width=26),
           Path(poly([(262, 450), (762, 450), (712, 780), (312, 780)]))]
    handles = [Path(arc(400, 450, 70, 180, 360), width=20), Path(arc(624, 450, 70, 180, 360), width=20)]
    flap = [Path(smooth([(262, 450), (512, 420), (762, 450), (700, 540), (512, 560), (324, 540)], closed=True), fill=MINT_SHADE),
            Circle(512, 540, 16, fill=YELLOW, width=5)]
    outside = [("shell", "body", Part("bag", bag)), ("handles", "body", Part("handles", handles)),
               ("flap", "flap", Part("flap", flap))]
    sil = [Path(poly([(262, 450), (762, 450), (712, 780), (312, 780)]))]
    lines = [Path(poly([(286, 470), (738, 470), (692, 760), (332, 760)]))]
    shell = [Path(smooth([(330, 700), (370, 600), (410, 580), (450, 600), (490, 700)], closed=True)),
             Path([("M", (410, 690)), ("L", (410, 600))], width=4), Path([("M", (370, 690)), ("L", (390, 610))], width=4),
             Path([("M", (450, 690)), ("L", (430, 610))], width=4)]
    bottle = [Rect(580, 560, 90, 170, 24), Rect(600, 520, 50, 44, 10)]
    items = [Part("item_shell", [xr(s) for s in shell]), Part("item_bottle", [xr(s) for s in bottle])]
    return outside, lines, sil, items, {"flap": (512, 450)}


def basket():
    body = [Path(poly([(232, 470), (792, 470), (742, 790), (282, 790)]), fill=ORANGE),
            Path([("M", (252, 580)), ("L", (772, 580))], stroke=ORANGE_SHADE, width=14),
            Path([("M", (266, 690)), ("L", (758, 690))], stroke=ORANGE_SHADE, width=14),
            Path(poly([(232, 470), (792, 470), (742, 790), (282, 790)]))]
    handle = [Path(arc(512, 470, 220, 180, 360), width=28), Path(arc(512, 470, 220, 180, 360), stroke=ORANGE_SHADE, width=14)]
    cloth = [Path(smooth([(232, 470), (400, 430), (512, 460), (640, 425), (792, 470), (700, 520), (512, 500), (320, 520)], closed=True), fill=CORAL),
             Circle(420, 470, 10, fill=WHITE, stroke="none", width=0), Circle(600, 462, 10, fill=WHITE, stroke="none", width=0)]
    outside = [("shell", "body", Part("basket", body)), ("handle", "body", Part("handle", handle)),
               ("cloth", "cloth", Part("cloth", cloth))]
    sil = [Path(poly([(232, 470), (792, 470), (742, 790), (282, 790)]))]
    lines = [Path(poly([(256, 490), (768, 490), (724, 770), (300, 770)]))]
    apple = [Circle(350, 650, 58), Path([("M", (350, 592)), ("L", (362, 560))], width=6)]
    sandwich = [Path(poly([(440, 720), (580, 720), (510, 590)])), Path([("M", (470, 680)), ("L", (550, 680))], width=5)]
    cup = [Rect(620, 600, 100, 120, 16), Path(arc(720, 660, 26, -90, 90), width=8, stroke=PALE)]
    items = [Part("item_apple", [xr(s) for s in apple]), Part("item_sandwich", [xr(s) for s in sandwich]),
             Part("item_cup", [xr(s) for s in cup])]
    return outside, lines, sil, items, {"cloth": (512, 470)}


# --- the skeleton -------------------------------------------------------------------------

def build(name, folder, level_id, maker, tap=False, origin=(512, 560)):
    outside, lines, sil, items, pivots = maker()
    ground = Part("xray_ground", [Path(s.cmds, fill=DEEP, stroke=DEEP_LINE, width=10) if isinstance(s, Path) else
                                  Rect(s.x, s.y, s.w, s.h, s.rx, fill=DEEP, stroke=DEEP_LINE, width=10) for s in sil])
    line_part = Part("xray_lines", [xr(s, fill="none", stroke=DEEP_LINE, width=6) for s in lines])
    item_slots = [f"Lv{level_id}_item_0{n + 1}" for n in range(len(items))]
    bones = [("root", None, *origin), ("body", "root", *origin)]
    for bone, (x, y) in pivots.items():
        bones.append((bone, "body", x, y))
    slots = [("xray_ground", "root", "xray_ground", {"xray_ground": ground}),
             ("xray_lines", "root", "xray_lines", {"xray_lines": line_part})]
    for slot, part in zip(item_slots, items):
        slots.append((slot, "root", part.name, {part.name: part}))
    outside_slots = []
    for slot, bone, part in outside:
        slots.append((slot, bone, part.name, {part.name: part}))
        outside_slots.append(slot)
    sway_bone = next(iter(pivots))
    sway = {sway_bone: {"rotate": R((0, 0), (0.8, 6), (1.6, 0))}}
    xray_slots = ["xray_ground", "xray_lines"]
    nn = f"Xray_{level_id:02d}"
    xray_look = {"duration": 1.6, "slots": hide(*outside_slots)}
    bounce = {"body": {"scale": S((0, 1, 1), (0.25, 0.96, 1.05), (0.55, 1.04, 0.97), (0.9, 1, 1), (1.2, 1, 1)),
                       "translate": T((0, 0, 0), (0.3, 0, 0.12), (0.6, 0, 0), (1.2, 0, 0))}}
    if not tap:
        anims = {
            f"{nn}_01": xray_look,
            f"{nn}_02": {"duration": 1.6, "bones": sway, "slots": hide(*xray_slots, *item_slots)},
            f"{nn}_03": {"duration": 1.2, "bones": {**bounce, **sway}, "slots": hide(*xray_slots, *item_slots)},
        }
    else:
        # The closed object covers the items, so the views that play these may leave them be.
        flap = pivots and sway_bone
        anims = {
            f"{nn}_01": {"duration": 1.6, "bones": sway, "slots": hide(*xray_slots)},
            f"{nn}_02": {"duration": 0.9, "bones": {flap: {"rotate": R((0, 0), (0.3, -30), (0.6, 150), (0.9, 180))},
                                                      **{k: v for k, v in bounce.items()}},
                         "slots": hide(*xray_slots)},
            f"{nn}_03": {"duration": 1.6, "bones": {flap: {"rotate": R((0, 180), (0.8, 174), (1.6, 180))}},
                         "slots": hide(*xray_slots)},
            f"{nn}_04": xray_look,
        }
    pic = Picture(name.lower(), folder, bones, slots, anims, origin=origin)
    return pic, item_slots, items


# Level id -> (picture name, maker, tap).
PICTURES = {
    1: ("Suitcase", suitcase, False),
    2: ("GiftBox", giftbox, False),
    3: ("Jacket", jacket, False),
    4: ("Duffel", duffel, False),
    5: ("BeachBag", beachbag, True),
    6: ("Basket", basket, False),
}


def item_geometry(pic, part, origin):
    """An item's centre and closed outline in skeleton units (root at the picture's origin)."""
    x0, y0, w, h = part.box()
    cx, cy = (x0 + w / 2 - origin[0]) * PX, (origin[1] - (y0 + h / 2)) * PX
    rx, ry = w / 2 * PX + 0.12, h / 2 * PX + 0.12
    outline = [[round(cx + rx * math.cos(a), 3), round(cy + ry * math.sin(a), 3)]
               for a in (2 * math.pi * k / 16 for k in range(16))]
    return [round(cx, 3), round(cy, 3)], outline


def main():
    preview = None
    if len(sys.argv) > 2 and sys.argv[1] == "--preview":
        preview = sys.argv[2]
        os.makedirs(preview, exist_ok=True)
    assets = os.path.join(ROOT, "assets")
    geometry = {}
    for level_id, (name, maker, tap) in PICTURES.items():
        folder = f"Pictures/{name}"
        origin = (800, 560) if name == "Duffel" else (512, 560)
        pic, item_slots, items = build(name, folder, level_id, maker, tap, origin)
        pic.write(assets)
        geometry[level_id] = {
            "picture": f"{folder}/{pic.name}",
            "items": [{"slot": s, "image": f"{folder}/{p.name}", **dict(zip(("center", "outline"), item_geometry(pic, p, origin)))}
                      for s, p in zip(item_slots, items)],
        }
        if preview:
            with open(os.path.join(preview, f"{name}_outside.svg"), "w") as fh:
                fh.write(preview_svg(pic))
    out = os.path.join(ROOT, "scripts", "xray_items.json")
    with open(out, "w") as fh:
        json.dump(geometry, fh, indent=1)
        fh.write("\n")
    print(f"wrote {len(geometry)} pictures; item geometry in {os.path.relpath(out, ROOT)}")


if __name__ == "__main__":
    main()
