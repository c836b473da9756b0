#!/usr/bin/python3
"""Draws the Word-level pictures and writes them as skeleton data with one SVG per part:
assets/Pictures/<Name>/<name>.json and its parts beside it.

A Word level shows its picture above the letter panel, so these are drawn smaller than the
other modes' pictures: within about 600 x 560 picture pixels around the picture's origin.
Word_NN_01 loops while the level is played (a bob, a blink); Word_NN_02 loops after the win
(a hop and a wink).

    scripts/make_word_pictures.py            # writes assets/Pictures/
    scripts/make_word_pictures.py --preview DIR   # also writes whole-picture SVGs for a look
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, BROWN_SHADE, CORAL, CORAL_SHADE, CREAM, DUSK, INK, LINE, MINT, MINT_SHADE, ORANGE,
    ORANGE_SHADE, PURPLE, PURPLE_SHADE, SKY, SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE, Circle,
    Ellipse, Part, Path, Picture, Rect, arc, band, cheeks, eyes_closed, eyes_open, eyes_wink,
    poly, preview_svg, smile, smooth)
from make_pictures import A, R, S, T, alpha, anim, blink, hop  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def face_slots(bone, eyes, r=24):
    return ("eyes", bone, "eyes_open", {
        "eyes_open": Part("eyes_open", eyes_open(eyes, r)),
        "eyes_closed": Part("eyes_closed", eyes_closed(eyes, r)),
        "eyes_wink": Part("eyes_wink", eyes_wink(eyes, r))})


def wink(d):
    return {"attachment": A((0, "eyes_open"), (round(0.22 * d, 3), "eyes_wink"),
                            (round(0.8 * d, 3), "eyes_open"))}


def bob(d, up=0.05):
    return {"translate": T((0, 0, 0), (d / 2, 0, up), (d, 0, 0))}


def sway(d, deg=4):
    return {"rotate": R((0, 0), (d / 4, deg), (3 * d / 4, -deg), (d, 0))}


# --- 1. Apple -----------------------------------------------------------------------------

def apple(n):
    cx, cy = 512, 545
    shape = smooth([(512, 330), (600, 300), (690, 350), (720, 470), (690, 640), (600, 730),
                    (512, 712), (424, 730), (334, 640), (304, 470), (334, 350), (424, 300)],
                   closed=True)
    shade = smooth([(640, 330), (700, 400), (712, 500), (680, 630), (610, 712), (650, 600),
                    (670, 480), (660, 390)], closed=True)
    body = Part("apple", [
        Path(shape, fill=CORAL),
        Path(shade, fill=CORAL_SHADE, stroke="none", width=0),
        Path(shape),
        Ellipse(420, 400, 34, 20, fill=WHITE, stroke="none", width=0, opacity=0.6),
        *cheeks([(420, 590), (604, 590)], 28, 16),
        smile(cx, 600, 60, 24),
    ])
    stem = Part("stem", [*band([("M", (512, 325)), ("C", (508, 290), (520, 262), (540, 244))],
                               BROWN, 18)])
    leaf = Part("leaf", [
        Path(smooth([(540, 290), (600, 250), (660, 262), (610, 305), (560, 306)], closed=True),
             fill=MINT),
        Path([("M", (552, 296)), ("C", (590, 280), (620, 272), (650, 266))], stroke=MINT_SHADE,
             width=6),
    ])
    eyes = [(450, 520), (574, 520)]
    bones = [("root", None, 512, 512), ("body", "root", cx, 725), ("leaf", "body", 545, 295)]
    slots = [
        ("stem", "body", "stem", {"stem": stem}),
        ("leaf", "leaf", "leaf", {"leaf": leaf}),
        ("body", "body", "apple", {"apple": body}),
        face_slots("body", eyes, 26),
    ]
    idle = anim(1.6, bones={"body": {"scale": S((0, 1, 1), (0.8, 1.02, 0.985), (1.6, 1, 1))},
                            "leaf": sway(1.6, 6)},
                slots={"eyes": {"attachment": blink(1.2)}})
    end = anim(1.2, bones={"body": hop(1.2, 0.26), "leaf": sway(1.2, 12)}, slots={"eyes": wink(1.2)})
    return Picture("apple", "Pictures/Apple", bones, slots, names(n, idle, end))


# --- 2. Fish ------------------------------------------------------------------------------

def fish(n):
    shape = smooth([(300, 520), (380, 410), (520, 380), (650, 430), (700, 520), (650, 610),
                    (520, 660), (380, 630)], closed=True)
    body = Part("fish", [
        Path(shape, fill=ORANGE),
        Path(smooth([(420, 600), (520, 630), (640, 590), (560, 650), (450, 645)], closed=True),
             fill=ORANGE_SHADE, stroke="none", width=0),
        Path(shape),
        Path([("M", (430, 430)), ("C", (460, 500), (460, 560), (430, 620))], width=LINE),
        Path([("M", (560, 470)), ("C", (580, 500), (580, 540), (560, 570))], stroke=ORANGE_SHADE,
             width=10),
        *cheeks([(360, 560)], 22, 13),
        smile(330, 560, 34, 14),
    ])
    tail = Part("tail", [Path(smooth([(690, 520), (790, 420), (812, 470), (780, 520), (812, 570),
                                      (790, 620)], closed=True), fill=YELLOW)])
    fin = Part("fin", [Path(smooth([(470, 395), (520, 320), (600, 330), (610, 420)]), fill=YELLOW)])
    bubbles = Part("bubbles", [Circle(250, 420, 18, fill=WHITE), Circle(220, 360, 12, fill=WHITE),
                               Circle(240, 300, 8, fill=WHITE)])
    eyes = [(372, 490)]
    bones = [("root", None, 512, 512), ("body", "root", 500, 520), ("tail", "body", 695, 520),
             ("bubbles", "root", 235, 380)]
    slots = [
        ("tail", "tail", "tail", {"tail": tail}),
        ("fin", "body", "fin", {"fin": fin}),
        ("body", "body", "fish", {"fish": body}),
        ("eyes", "body", "eyes_open", {
            "eyes_open": Part("eyes_open", eyes_open(eyes, 26)),
            "eyes_closed": Part("eyes_closed", eyes_closed(eyes, 26)),
            "eyes_wink": Part("eyes_wink", eyes_closed(eyes, 26))}),
        ("bubbles", "bubbles", "bubbles", {"bubbles": bubbles}),
    ]
    idle = anim(1.6, bones={"body": bob(1.6, 0.06), "tail": sway(0.8 * 2, 10)},
                slots={"eyes": {"attachment": blink(1.3)},
                       "bubbles": {"alpha": alpha((0, 1), (0.8, 0.4), (1.6, 1))}})
    end = anim(1.2, bones={"body": {"translate": T((0, 0, 0), (0.3, 0, 0.25), (0.6, 0, 0), (1.2, 0, 0)),
                                    "rotate": R((0, 0), (0.3, 10), (0.6, 0), (1.2, 0))},
                           "tail": sway(0.6, 18)},
               slots={"eyes": wink(1.2)})
    return Picture("fish", "Pictures/Fish", bones, slots, names(n, idle, end))


# --- 3. Kite ------------------------------------------------------------------------------

def kite(n):
    top, left, right, bottom = (500, 250), (360, 420), (640, 420), (500, 660)
    body = Part("kite", [
        Path(poly([top, right, (500, 420)]), fill=SKY),
        Path(poly([top, left, (500, 420)]), fill=YELLOW),
        Path(poly([left, bottom, (500, 420)]), fill=CORAL),
        Path(poly([right, bottom, (500, 420)]), fill=SKY_SHADE),
        Path(poly([top, right, bottom, left])),
        Path([("M", top), ("L", bottom)], width=6),
        Path([("M", left), ("L", right)], width=6),
        *cheeks([(440, 470), (560, 470)], 20, 12),
        smile(500, 470, 40, 16),
    ])
    string = Part("string", [Path(smooth([(500, 660), (470, 710), (530, 750), (500, 800)]),
                                  width=5)])
    bows = Part("bows", [Path(poly([(470, 700), (500, 716), (470, 732)]), fill=CORAL),
                         Path(poly([(530, 700), (500, 716), (530, 732)]), fill=CORAL),
                         Path(poly([(470, 760), (500, 776), (470, 792)]), fill=MINT),
                         Path(poly([(530, 760), (500, 776), (530, 792)]), fill=MINT)])
    eyes = [(456, 420), (544, 420)]
    bones = [("root", None, 512, 512), ("body", "root", 500, 420), ("tail", "body", 500, 660)]
    slots = [
        ("string", "tail", "string", {"string": string}),
        ("bows", "tail", "bows", {"bows": bows}),
        ("body", "body", "kite", {"kite": body}),
        face_slots("body", eyes, 20),
    ]
    idle = anim(2.0, bones={"body": {"rotate": R((0, 0), (0.5, 4), (1.5, -4), (2.0, 0)),
                                     "translate": T((0, 0, 0), (1.0, 0, 0.08), (2.0, 0, 0))},
                            "tail": sway(2.0, 8)},
                slots={"eyes": {"attachment": blink(1.6)}})
    end = anim(1.2, bones={"body": {"translate": T((0, 0, 0), (0.4, 0.1, 0.3), (0.8, -0.05, 0.1), (1.2, 0, 0)),
                                    "rotate": R((0, 0), (0.3, -10), (0.7, 8), (1.2, 0))},
                           "tail": sway(0.6, 16)},
               slots={"eyes": wink(1.2)})
    return Picture("kite", "Pictures/Kite", bones, slots, names(n, idle, end))


# --- 4. Cactus ----------------------------------------------------------------------------

def cactus(n):
    pot = Part("pot", [
        Path(poly([(400, 650), (624, 650), (600, 790), (424, 790)]), fill=BROWN),
        Path(poly([(560, 650), (624, 650), (600, 790), (560, 790)]), fill=BROWN_SHADE,
             stroke="none", width=0),
        Path(poly([(400, 650), (624, 650), (600, 790), (424, 790)])),
        Rect(384, 620, 256, 44, rx=12, fill=CORAL),
    ])
    stem = [("M", (450, 622))] + arc(512, 360, 62, 180, 360, start=False)[1:] + [("L", (574, 622)), ("Z",)]
    trunk = Part("trunk", [
        Path(stem, fill=MINT),
        Path([("M", (540, 330)), ("L", (540, 610))], stroke=MINT_SHADE, width=12),
        Path(stem),
        *cheeks([(472, 520), (552, 520)], 18, 11),
        smile(512, 520, 36, 14),
    ])
    left_arm = Part("arm_left", [*band(smooth([(452, 520), (390, 520), (378, 460), (380, 420)]), MINT, 40)])
    right_arm = Part("arm_right", [*band(smooth([(572, 470), (640, 470), (650, 410), (648, 370)]), MINT, 40)])
    flower = Part("flower", [Circle(512 + 22 * math.cos(math.radians(a)), 294 + 22 * math.sin(math.radians(a)),
                                    16, fill=PURPLE, width=5) for a in range(0, 360, 72)]
                  + [Circle(512, 294, 12, fill=YELLOW, width=5)])
    eyes = [(482, 470), (542, 470)]
    bones = [("root", None, 512, 512), ("trunk", "root", 512, 622), ("flower", "trunk", 512, 300)]
    slots = [
        ("arm_left", "trunk", "arm_left", {"arm_left": left_arm}),
        ("arm_right", "trunk", "arm_right", {"arm_right": right_arm}),
        ("trunk", "trunk", "trunk", {"trunk": trunk}),
        face_slots("trunk", eyes, 18),
        ("flower", "flower", "flower", {"flower": flower}),
        ("pot", "root", "pot", {"pot": pot}),
    ]
    idle = anim(1.8, bones={"trunk": {"rotate": R((0, 0), (0.45, 2.5), (1.35, -2.5), (1.8, 0))},
                            "flower": {"rotate": R((0, 0), (0.9, 20), (1.8, 0))}},
                slots={"eyes": {"attachment": blink(1.4)}})
    end = anim(1.2, bones={"trunk": hop(1.2, 0.12, 0.08),
                           "flower": {"rotate": R((0, 0), (0.6, 180), (1.2, 360))}},
               slots={"eyes": wink(1.2)})
    return Picture("cactus", "Pictures/Cactus", bones, slots, names(n, idle, end))


# --- 5. Rocket ----------------------------------------------------------------------------

def rocket(n):
    hull = smooth([(512, 250), (572, 330), (590, 460), (580, 620), (444, 620), (434, 460),
                   (452, 330)], closed=True)
    body = Part("rocket", [
        Path(hull, fill=WHITE),
        Path(smooth([(540, 300), (574, 380), (580, 500), (570, 610), (548, 612), (556, 480),
                     (552, 370)], closed=True), fill=CREAM, stroke="none", width=0),
        Path(hull),
        Path(arc(512, 300, 40, 215, 325) + [("L", (512, 250)), ("Z",)], fill=CORAL, width=0),
        Path(hull, fill="none"),
        Circle(512, 420, 46, fill=SKY),
        Circle(498, 406, 14, fill=WHITE, stroke="none", width=0),
        *cheeks([(474, 532), (550, 532)], 14, 9),
        smile(512, 540, 30, 12),
    ])
    fins = Part("fins", [
        Path(poly([(444, 540), (380, 640), (444, 640)]), fill=CORAL),
        Path(poly([(580, 540), (644, 640), (580, 640)]), fill=CORAL),
        Path(poly([(500, 560), (524, 560), (524, 650), (500, 650)]), fill=CORAL_SHADE),
    ])
    flame = Part("flame", [Path(smooth([(470, 628), (512, 780), (554, 628)]), fill=YELLOW),
                           Path(smooth([(492, 630), (512, 720), (532, 630)]), fill=ORANGE,
                                stroke="none", width=0)])
    stars = Part("stars", [Circle(330, 330, 10, fill=YELLOW, width=5),
                           Circle(700, 280, 8, fill=YELLOW, width=5),
                           Circle(690, 560, 9, fill=YELLOW, width=5)])
    eyes = [(490, 506), (534, 506)]
    bones = [("root", None, 512, 512), ("body", "root", 512, 620), ("flame", "body", 512, 630)]
    slots = [
        ("stars", "root", "stars", {"stars": stars}),
        ("flame", "flame", "flame", {"flame": flame}),
        ("fins", "body", "fins", {"fins": fins}),
        ("body", "body", "rocket", {"rocket": body}),
        face_slots("body", eyes, 14),
    ]
    idle = anim(1.2, bones={"body": bob(1.2, 0.05),
                            "flame": {"scale": S((0, 1, 1), (0.3, 1.05, 0.85), (0.6, 0.95, 1.1),
                                                 (0.9, 1.05, 0.9), (1.2, 1, 1))}},
                slots={"stars": {"alpha": alpha((0, 1), (0.6, 0.4), (1.2, 1))},
                       "eyes": {"attachment": blink(0.9)}})
    end = anim(1.2, bones={"body": {"translate": T((0, 0, 0), (0.5, 0, 0.4), (0.9, 0, 0.1), (1.2, 0, 0)),
                                    "rotate": R((0, 0), (0.25, -4), (0.5, 4), (0.75, 0), (1.2, 0))},
                           "flame": {"scale": S((0, 1, 1), (0.4, 1.3, 1.6), (0.9, 1.1, 1.2), (1.2, 1, 1))}},
               slots={"eyes": wink(1.2)})
    return Picture("rocket", "Pictures/Rocket", bones, slots, names(n, idle, end))


# --- 6. Snowman ---------------------------------------------------------------------------

def snowman(n):
    base = Part("base", [Circle(512, 660, 120, fill=WHITE),
                         Path(arc(512, 660, 100, 20, 120), stroke=SKY, width=10),
                         Circle(512, 620, 10, fill=INK, stroke="none", width=0),
                         Circle(512, 680, 10, fill=INK, stroke="none", width=0)])
    head = Part("head", [
        Circle(512, 450, 92, fill=WHITE),
        Path(arc(512, 450, 74, 30, 110), stroke=SKY, width=8),
        Path(poly([(512, 466), (580, 480), (512, 490)]), fill=ORANGE),
        *cheeks([(462, 496), (562, 496)], 16, 10),
        smile(512, 508, 40, 14),
    ])
    hat = Part("hat", [Rect(430, 352, 164, 26, rx=8, fill=DUSK), Rect(456, 270, 112, 90, rx=10, fill=DUSK),
                       Rect(456, 334, 112, 18, fill=CORAL, stroke="none", width=0)])
    scarf = Part("scarf", [Path(smooth([(430, 540), (512, 560), (594, 540), (590, 570), (512, 590),
                                        (434, 570)], closed=True), fill=CORAL),
                           Path(poly([(560, 566), (600, 650), (570, 660), (540, 576)]), fill=CORAL_SHADE)])
    arms = Part("arms", [Path([("M", (400, 620)), ("L", (300, 560)), ("M", (330, 578)), ("L", (310, 540))],
                              stroke=BROWN, width=12),
                         Path([("M", (624, 620)), ("L", (724, 560)), ("M", (694, 578)), ("L", (714, 540))],
                              stroke=BROWN, width=12)])
    eyes = [(480, 430), (546, 430)]
    bones = [("root", None, 512, 512), ("body", "root", 512, 780), ("head", "body", 512, 540),
             ("hat", "head", 512, 365)]
    slots = [
        ("arms", "body", "arms", {"arms": arms}),
        ("base", "body", "base", {"base": base}),
        ("head", "head", "head", {"head": head}),
        face_slots("head", eyes, 18),
        ("scarf", "head", "scarf", {"scarf": scarf}),
        ("hat", "hat", "hat", {"hat": hat}),
    ]
    idle = anim(2.0, bones={"head": sway(2.0, 3), "hat": sway(2.0, 4)},
                slots={"eyes": {"attachment": blink(1.5)}})
    end = anim(1.2, bones={"body": hop(1.2, 0.18),
                           "hat": {"translate": T((0, 0, 0), (0.35, 0, 0.2), (0.7, 0, 0), (1.2, 0, 0)),
                                   "rotate": R((0, 0), (0.35, 12), (0.7, 0), (1.2, 0))}},
               slots={"eyes": wink(1.2)})
    return Picture("snowman", "Pictures/Snowman", bones, slots, names(n, idle, end))


def names(n, idle, end):
    return {f"Word_{n:02d}_01": idle, f"Word_{n:02d}_02": end}


# Level number, picture and the word it shows (scripts/author_word_levels.py reads this).
LEVELS = [
    (1, apple, "APPLE"),
    (2, fish, "FISH"),
    (3, kite, "KITE"),
    (4, cactus, "CACTUS"),
    (5, rocket, "ROCKET"),
    (6, snowman, "SNOWMAN"),
]


def main(argv):
    assets = os.path.join(ROOT, "assets")
    preview = argv[argv.index("--preview") + 1] if "--preview" in argv else None
    for n, make, _ in LEVELS:
        pic = make(n)
        pic.write(assets)
        if preview:
            os.makedirs(preview, exist_ok=True)
            with open(os.path.join(preview, pic.name + ".svg"), "w") as fh:
                fh.write(preview_svg(pic))
        print("wrote", pic.folder)


if __name__ == "__main__":
    main(sys.argv[1:])
