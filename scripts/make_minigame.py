#!/usr/bin/python3
"""Draws the rock-paper-scissors minigame: one skeleton (assets/Pictures/Minigame/) of a boy
and a girl facing each other in a small room, each with one hand that shows rock, paper or
scissors by skin; the six outfits as layered skins (shirt, trousers, the upper body and legs
without them, hair with a small decoration); the loose pieces that come off as sprites
(assets/Sprites/Minigame/); the outfits' table (assets/Data/MinigameRockSkinConfig.json); and
the drag hint's hand animations (assets/Animations/MinigameHand.json).

Under every outfit each body wears a modest vest-and-shorts set, and beneath that a plain base
suit that is part of the body art and never comes off.

    scripts/make_minigame.py            # writes the assets
    scripts/make_minigame.py --preview  # also docs/content/minigame_outfits.png
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, BROWN_SHADE, CORAL, CORAL_SHADE, CREAM, INK, LINE, MINT, MINT_SHADE, ORANGE,
    ORANGE_SHADE, PAPER, PAPER_DOODLE, PINK, PURPLE, PURPLE_SHADE, PX, SILVER, SILVER_SHADE, SKY,
    SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE, Circle, Ellipse, Part, Path, Picture, Rect, arc,
    cheeks, dump_json, eyes_open, poly, smile, smooth, sprite_svg, star)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
FOLDER = "Pictures/Minigame"
SPRITES = "Sprites/Minigame"

SKIN = "#FFD9B8"
SUIT = "#C9D3E6"  # the base suit: plain, never comes off
DENIM, DENIM_SHADE = "#5C8FD6", "#4672B8"

# Feet at y 840; the boy stands left, the girl right, each with the hand reaching inward.
BOY_X, GIRL_X = 300, 724


def mirror(shapes, cx):
    """Shapes reflected about the vertical line x = cx (paths, circles, ellipses, rects)."""
    out = []
    for s in shapes:
        kw = dict(fill=s.fill, stroke=s.stroke, width=s.width, cap=s.cap, opacity=s.opacity)
        if isinstance(s, Path):
            cmds = [(c[0],) + tuple((2 * cx - x, y) for x, y in c[1:]) for c in s.cmds]
            out.append(Path(cmds, **kw))
        elif isinstance(s, Circle):
            out.append(Circle(2 * cx - s.cx, s.cy, s.r, **kw))
        elif isinstance(s, Ellipse):
            out.append(Ellipse(2 * cx - s.cx, s.cy, s.rx, s.ry, **kw))
        elif isinstance(s, Rect):
            out.append(Rect(2 * cx - s.x - s.w, s.y, s.w, s.h, s.rx, **kw))
    return out


def at(shapes, dx):
    """Shapes drawn for the boy at x = 300, moved by dx."""
    out = []
    for s in shapes:
        kw = dict(fill=s.fill, stroke=s.stroke, width=s.width, cap=s.cap, opacity=s.opacity)
        if isinstance(s, Path):
            out.append(Path([(c[0],) + tuple((x + dx, y) for x, y in c[1:]) for c in s.cmds], **kw))
        elif isinstance(s, Circle):
            out.append(Circle(s.cx + dx, s.cy, s.r, **kw))
        elif isinstance(s, Ellipse):
            out.append(Ellipse(s.cx + dx, s.cy, s.rx, s.ry, **kw))
        elif isinstance(s, Rect):
            out.append(Rect(s.x + dx, s.y, s.w, s.h, s.rx, **kw))
    return out


# --- the room ------------------------------------------------------------------------------

def room():
    shapes = [Rect(20, 150, 984, 560, 40, fill=PAPER, stroke=INK, width=LINE),
              Rect(20, 690, 984, 210, 30, fill=PAPER_DOODLE, stroke=INK, width=LINE)]
    # A window with a sky and a small cloud between the two.
    shapes += [Rect(400, 210, 224, 170, 18, fill=SKY, stroke=INK, width=LINE),
               Path(smooth([(440, 330), (470, 300), (510, 310), (540, 290), (580, 320), (560, 340),
                            (450, 342)], closed=True), fill=WHITE, stroke="none", width=0),
               Path(poly([(512, 212), (512, 378)], closed=False), width=6),
               Path(poly([(402, 296), (622, 296)], closed=False), width=6)]
    # Floor boards and a round rug.
    for x in (160, 360, 560, 760):
        shapes.append(Path(poly([(x, 700), (x - 40, 890)], closed=False), stroke=BROWN_SHADE, width=5))
    shapes.append(Ellipse(512, 850, 420, 44, fill=CORAL, stroke=INK, width=LINE, opacity=0.35))
    return shapes


# --- one character, drawn as the boy at BOY_X; the girl is the mirror image ----------------

def legs(x=BOY_X):
    # Base-suit legs and shoes: always there.
    return [Rect(x - 52, 640, 44, 190, 20, fill=SUIT), Rect(x + 8, 640, 44, 190, 20, fill=SUIT),
            Path(smooth([(x - 62, 840), (x - 56, 816), (x - 20, 812), (x - 4, 838)], closed=True),
                 fill=INK, stroke=INK, width=6),
            Path(smooth([(x + 6, 840), (x + 20, 812), (x + 56, 816), (x + 64, 840)], closed=True),
                 fill=INK, stroke=INK, width=6)]


def torso(x=BOY_X):
    # Base-suit torso with the resting arm on the outer side and the reaching arm in front.
    return [Path(smooth([(x - 78, 520), (x - 62, 470), (x, 456), (x + 62, 470), (x + 78, 520),
                         (x + 70, 660), (x - 70, 660)], closed=True), fill=SUIT),
            Rect(x - 108, 486, 38, 150, 19, fill=SUIT),
            Circle(x - 89, 644, 22, fill=SKIN)]


def arm(x=BOY_X):
    # The reaching arm, hung from the shoulder bone; it ends where the hand slot starts.
    return [Rect(x + 40, 494, 84, 38, 19, fill=SUIT)]


def head(x=BOY_X, girl=False):
    lash = [] if not girl else [Path(poly([(x + 34, 382), (x + 46, 372)], closed=False), width=5),
                                Path(poly([(x - 6, 382), (x + 4, 372)], closed=False), width=5)]
    return ([Rect(x - 20, 430, 40, 40, 10, fill=SKIN),
             Circle(x, 380, 86, fill=SKIN),
             Circle(x + 84, 388, 16, fill=SKIN)]
            + eyes_open([(x + 2, 392), (x + 42, 392)], r=14) + lash
            + cheeks([(x - 20, 420), (x + 58, 420)], rx=14, ry=9)
            + [smile(x + 22, 428, w=34, depth=14)])


def hair_boy(kind, x=BOY_X):
    base = [Path(smooth([(x - 88, 382), (x - 80, 318), (x - 30, 290), (x + 40, 292), (x + 86, 330),
                         (x + 70, 344), (x + 20, 330), (x - 40, 336), (x - 60, 370)], closed=True),
                 fill=BROWN)]
    if kind == "cap":  # a cap with its peak towards the other player
        return base + [Path(arc(x, 330, 84, 180, 360, ry=58) + [("Z",)], fill=CORAL),
                       Path(smooth([(x + 50, 330), (x + 140, 324), (x + 130, 342), (x + 40, 342)],
                                   closed=True), fill=CORAL_SHADE),
                       Circle(x, 274, 10, fill=CORAL_SHADE)]
    if kind == "band":  # a sweatband
        return base + [Path(smooth([(x - 86, 336), (x, 306), (x + 84, 326)]), stroke=INK, width=30),
                       Path(smooth([(x - 86, 336), (x, 306), (x + 84, 326)]), stroke=MINT, width=16)]
    # a neat side part with a small star clip
    return base + [Path(star(x + 50, 314, 20, 9), fill=YELLOW)]


def hair_girl(kind, x=BOY_X):
    base = [Path(smooth([(x - 96, 420), (x - 92, 320), (x - 40, 284), (x + 40, 288), (x + 90, 330),
                         (x + 60, 340), (x + 10, 322), (x - 40, 340), (x - 60, 430)], closed=True),
                 fill=ORANGE_SHADE)]
    if kind == "bow":  # a bob with a bow
        return base + [Path(poly([(x - 10, 292), (x - 50, 262), (x - 54, 316)]), fill=CORAL),
                       Path(poly([(x - 10, 292), (x + 30, 262), (x + 34, 316)]), fill=CORAL),
                       Circle(x - 10, 292, 12, fill=CORAL_SHADE)]
    if kind == "pony":  # a ponytail with a clip
        return base + [Path(smooth([(x - 80, 330), (x - 150, 360), (x - 160, 450), (x - 120, 470),
                                    (x - 110, 400), (x - 70, 360)], closed=True), fill=ORANGE_SHADE),
                       Rect(x - 96, 326, 30, 16, 6, fill=MINT)]
    # two buns with flower clips
    return base + [Circle(x - 76, 300, 34, fill=ORANGE_SHADE), Circle(x + 60, 290, 30, fill=ORANGE_SHADE),
                   Path(star(x - 76, 300, 16, 8, n=5), fill=PINK), Path(star(x + 60, 290, 14, 7), fill=PINK)]


# Upper garments (drawn over the torso) and lower garments (over the legs).
def shirt(kind, colour, shade, x=BOY_X):
    if kind == "tank":
        body = [Path(smooth([(x - 66, 500), (x - 40, 470), (x - 20, 500), (x + 20, 500), (x + 40, 470),
                             (x + 66, 500), (x + 66, 664), (x - 66, 664)], closed=True), fill=colour)]
        return body + [Path(poly([(x - 60, 620), (x + 60, 620)], closed=False), stroke=shade, width=10)]
    sleeve = [Rect(x - 114, 480, 50, 74, 20, fill=colour)]
    body = [Path(smooth([(x - 80, 520), (x - 62, 468), (x - 20, 460), (x, 480), (x + 20, 460), (x + 62, 468),
                         (x + 80, 520), (x + 72, 668), (x - 72, 668)], closed=True), fill=colour)]
    if kind == "shirt":  # collared, with buttons
        body += [Path(poly([(x - 24, 462), (x, 500), (x - 40, 496)]), fill=WHITE),
                 Path(poly([(x + 24, 462), (x, 500), (x + 40, 496)]), fill=WHITE)]
        body += [Circle(x, 540 + 36 * i, 6, fill=shade, stroke="none", width=0) for i in range(3)]
    elif kind == "sport":  # a stripe down each side and a number-less badge
        body += [Rect(x - 64, 500, 14, 160, 6, fill=shade, stroke="none", width=0),
                 Rect(x + 50, 500, 14, 160, 6, fill=shade, stroke="none", width=0),
                 Path(star(x + 2, 560, 28, 12), fill=WHITE)]
    elif kind == "cami":  # thin straps and a frill
        body = [Path(smooth([(x - 66, 510), (x + 66, 510), (x + 70, 668), (x - 70, 668)], closed=True),
                     fill=colour),
                Path(poly([(x - 46, 512), (x - 40, 466)], closed=False), stroke=colour, width=10),
                Path(poly([(x + 46, 512), (x + 40, 466)], closed=False), stroke=colour, width=10),
                Path(smooth([(x - 66, 640), (x - 33, 660), (x, 640), (x + 33, 660), (x + 66, 640)]),
                     stroke=shade, width=10)]
        sleeve = []
    else:  # a plain T-shirt with a pocket
        body += [Rect(x + 14, 520, 36, 36, 8, fill=shade)]
    return sleeve + body


def trousers(colour, shade, short=False, x=BOY_X):
    bottom = 740 if short else 810
    return [Path(poly([(x - 70, 640), (x + 70, 640), (x + 60, bottom), (x + 6, bottom), (x, 700),
                       (x - 6, bottom), (x - 60, bottom)]), fill=colour),
            Rect(x - 72, 630, 144, 26, 10, fill=shade)]


def vest(colour, x=BOY_X):
    # A modest vest: covers the whole torso, with wide straps.
    return [Path(smooth([(x - 70, 500), (x - 44, 470), (x - 18, 496), (x + 18, 496), (x + 44, 470),
                         (x + 70, 500), (x + 68, 664), (x - 68, 664)], closed=True), fill=colour)]


def shorts(colour, x=BOY_X):
    return [Path(poly([(x - 70, 638), (x + 70, 638), (x + 64, 730), (x + 6, 730), (x, 690),
                       (x - 6, 730), (x - 64, 730)]), fill=colour)]


def hand(kind, x=BOY_X):
    """The reaching hand at the end of the arm (around x + 134, y 512), fingers inward."""
    hx, hy = x + 134, 512
    if kind == "rock":
        return [Circle(hx, hy, 34, fill=SKIN),
                Path(poly([(hx + 4, hy - 24), (hx + 4, hy + 24)], closed=False), width=5),
                Path(poly([(hx + 20, hy - 18), (hx + 20, hy + 18)], closed=False), width=5)]
    if kind == "paper":
        return [Path(smooth([(hx - 24, hy - 34), (hx + 44, hy - 42), (hx + 58, hy - 22), (hx + 62, hy),
                             (hx + 56, hy + 24), (hx + 40, hy + 40), (hx - 24, hy + 36)], closed=True),
                     fill=SKIN),
                Path(poly([(hx + 16, hy - 14), (hx + 52, hy - 16)], closed=False), width=5),
                Path(poly([(hx + 16, hy + 8), (hx + 54, hy + 8)], closed=False), width=5),
                Path(smooth([(hx - 10, hy - 36), (hx + 10, hy - 70), (hx + 26, hy - 62), (hx + 14, hy - 34)],
                            closed=True), fill=SKIN)]
    # scissors: two fingers out in a V
    return [Rect(hx + 6, hy - 46, 64, 22, 11, fill=SKIN),
            Rect(hx + 6, hy - 8, 64, 22, 11, fill=SKIN),
            Circle(hx, hy + 4, 32, fill=SKIN)]


# name, character, shirt kind, shirt colours, trousers colours, hair kind
OUTFITS = [
    ("TankTopMale", "boy", "tank", (ORANGE, ORANGE_SHADE), (DENIM, DENIM_SHADE), "cap"),
    ("TshirtsMale", "boy", "tee", (MINT, MINT_SHADE), (BROWN, BROWN_SHADE), "band"),
    ("ShirtMale", "boy", "shirt", (SKY, SKY_SHADE), (PURPLE, PURPLE_SHADE), "clip"),
    ("SportsShirtFemale", "girl", "sport", (CORAL, CORAL_SHADE), (PURPLE, PURPLE_SHADE), "pony"),
    ("TshirtFemale", "girl", "tee", (YELLOW, YELLOW_SHADE), (DENIM, DENIM_SHADE), "bow"),
    ("CamisoleFemale", "girl", "cami", (PINK, CORAL), (MINT, MINT_SHADE), "buns"),
]
UNDER = {"boy": (WHITE, SKY), "girl": (CREAM, PINK)}  # vest, shorts


def side(shapes, who):
    """A boy's shapes as they are, a girl's mirrored to her side (facing the boy)."""
    return shapes if who == "boy" else mirror(shapes, 512)


def build():
    slots = [("room", "root", "room", {"room": Part("room", room())})]
    pieces = {}  # loose piece name -> shapes in picture space
    for who in ("boy", "girl"):
        girl = who == "girl"
        p = who.capitalize()
        uppers, lowers, hairs = {}, {}, {}
        for name, owner, kind, (c, s), (tc, ts), hk in OUTFITS:
            if owner != who:
                continue
            uppers[f"{who}_{name}_shirt"] = Part(f"{who}_{name}_shirt", side(shirt(kind, c, s), who))
            lowers[f"{who}_{name}_trousers"] = Part(f"{who}_{name}_trousers", side(trousers(tc, ts, short=girl and kind == "cami"), who))
            hair = hair_girl(hk) if girl else hair_boy(hk)
            hairs[f"{who}_{name}_hair"] = Part(f"{who}_{name}_hair", side(hair, who))
            pieces[f"{name}_shirt"] = uppers[f"{who}_{name}_shirt"].shapes
            pieces[f"{name}_trousers"] = lowers[f"{who}_{name}_trousers"].shapes
        vc, sc = UNDER[who]
        uppers[f"{who}_vest"] = Part(f"{who}_vest", side(vest(vc), who))
        lowers[f"{who}_shorts"] = Part(f"{who}_shorts", side(shorts(sc), who))
        pieces[f"{p}_Underwear"] = side(vest(vc), who) + side(shorts(sc), who)
        hands = {f"{who}_{k}": Part(f"{who}_{k}", side(hand(k), who)) for k in ("rock", "paper", "scissors")}
        slots += [
            (f"{who}_legs", f"{who}_body", f"{who}_legs", {f"{who}_legs": Part(f"{who}_legs", side(legs(), who))}),
            (f"{who}_lower", f"{who}_body", None, lowers),
            (f"{who}_torso", f"{who}_body", f"{who}_torso", {f"{who}_torso": Part(f"{who}_torso", side(torso(), who))}),
            (f"{who}_upper", f"{who}_body", None, uppers),
            (f"{who}_arm", f"{who}_arm", f"{who}_arm", {f"{who}_arm": Part(f"{who}_arm", side(arm(), who))}),
            (f"{who}_hand", f"{who}_arm", f"{who}_rock", hands),
            (f"{who}_head", f"{who}_head", f"{who}_head", {f"{who}_head": Part(f"{who}_head", side(head(girl=girl), who))}),
            (f"{who}_hair", f"{who}_head", None, hairs),
        ]
    bones = [("root", None, 512, 512)]
    for who, x in (("boy", BOY_X), ("girl", GIRL_X)):
        inward = 1 if who == "boy" else -1
        bones += [(f"{who}_body", "root", x, 840), (f"{who}_head", f"{who}_body", x, 450),
                  (f"{who}_arm", f"{who}_body", x + inward * 40, 512)]
    return bones, slots, pieces


def rot(key_angles):
    return [{"time": t, "angle": a} for t, a in key_angles]


def move(keys):
    return [{"time": t, "x": x, "y": y} for t, x, y in keys]


def animations():
    a = {}
    bob = move([(0, 0, 0), (0.8, 0, 0.03), (1.6, 0, 0)])
    a["Idle"] = {"duration": 1.6, "bones": {
        "boy_body": {"translate": bob}, "girl_body": {"translate": move([(0, 0, 0.03), (0.8, 0, 0), (1.6, 0, 0.03)])},
        "boy_head": {"rotate": rot([(0, 0), (0.8, 3), (1.6, 0)])},
        "girl_head": {"rotate": rot([(0, 0), (0.8, -3), (1.6, 0)])}}}
    shake = [(0, 0)]
    for i in range(3):  # three shakes, then the hands open
        shake += [(0.1 + 0.4 * i, 24), (0.3 + 0.4 * i, -6)]
    shake += [(1.3, 0), (1.4, 0)]
    a["playgame"] = {"duration": 1.4, "bones": {
        "boy_arm": {"rotate": rot(shake)}, "girl_arm": {"rotate": rot([(t, -v) for t, v in shake])},
        "boy_head": {"rotate": rot([(0, 0), (0.7, -4), (1.4, 0)])},
        "girl_head": {"rotate": rot([(0, 0), (0.7, 4), (1.4, 0)])}}}

    def win_lose(winner, loser, sign):
        return {"duration": 1.0, "bones": {
            f"{winner}_body": {"translate": move([(0, 0, 0), (0.25, 0, 0.12), (0.5, 0, 0), (0.75, 0, 0.12), (1.0, 0, 0)])},
            f"{winner}_arm": {"rotate": rot([(0, 0), (0.25, 30 * sign), (0.5, 10 * sign), (0.75, 30 * sign), (1.0, 0)])},
            f"{loser}_head": {"rotate": rot([(0, -8 * sign), (0.5, -12 * sign), (1.0, -8 * sign)])},
            f"{loser}_arm": {"rotate": rot([(0, -20 * sign), (1.0, -20 * sign)])}}}
    a["Male_Win"] = win_lose("boy", "girl", 1)
    a["Male_Loser"] = win_lose("girl", "boy", -1)
    a["Male_Loser"]["bones"]["boy_head"] = {"rotate": rot([(0, -8), (0.5, -12), (1.0, -8)])}
    a["Male_Loser"]["bones"]["boy_arm"] = {"rotate": rot([(0, -20), (1.0, -20)])}

    def stroke(who, piece):
        sign = 1 if who == "boy" else -1
        body = {"rotate": rot([(0, 0), (0.6, 5 * sign), (1.2, 0)])} if piece == "shirt" else \
            {"translate": move([(0, 0, 0), (0.6, 0, -0.06), (1.2, 0, 0)])}
        return {"duration": 1.2, "bones": {f"{who}_body": body,
                                           f"{who}_head": {"rotate": rot([(0, -6 * sign), (0.6, -10 * sign), (1.2, -6 * sign)])}}}
    for who, label in (("boy", "Male"), ("girl", "Female")):
        for piece, suffix in (("shirt", "shirt"), ("trousers", "trouser")):
            a[f"{label}_Loser_stroke_{suffix}"] = stroke(who, piece)
        sign = 1 if who == "boy" else -1
        other = "girl" if who == "boy" else "boy"
        a[f"{label}_Loser_Che"] = {"duration": 1.6, "bones": {
            f"{who}_body": {"rotate": rot([(0, -3 * sign), (0.8, 3 * sign), (1.6, -3 * sign)])},
            f"{who}_head": {"rotate": rot([(0, -14 * sign), (0.8, -18 * sign), (1.6, -14 * sign)])},
            f"{who}_arm": {"rotate": rot([(0, -40 * sign), (1.6, -40 * sign)])},
            f"{other}_body": {"translate": move([(0, 0, 0), (0.4, 0, 0.14), (0.8, 0, 0), (1.2, 0, 0.14), (1.6, 0, 0)])},
            f"{other}_arm": {"rotate": rot([(0, 0), (0.4, -30 * sign), (0.8, 0), (1.2, -30 * sign), (1.6, 0)])}}}
    return a


def hand_animations():
    """The drag hint's hand (assets/Animations/MinigameHand.json): one state per character, the
    fingertip pressing on the piece and pulling it up and out to that character's outer side
    (the boy's left, the girl's right) past the take-off distance, then lifting; the girl's hand
    is the boy's mirrored. The hand's object stands on the piece; the states move its "Art"."""
    out, up = 1.6, 0.5  # in the hand's own units (it is drawn at 0.8): past the 1.2 that takes a piece off
    def clip(name, side):
        press = [(0, 1), (0.25, 1), (0.4, 0.85), (1.1, 0.85), (1.25, 1), (1.6, 1)]
        return {"name": name, "length": 1.6, "loop": True, "curves": [
            {"path": "Art", "property": "positionX", "keys": [[0, 0], [0.4, 0], [1.1, out * side], [1.6, out * side]]},
            {"path": "Art", "property": "positionY", "keys": [[0, 0], [0.4, 0], [1.1, up], [1.6, up]]},
            {"path": "Art", "property": "scaleX", "keys": [[t, -s * side] for t, s in press]},
            {"path": "Art", "property": "scaleY", "keys": [[t, s] for t, s in press]},
            {"path": "Art", "property": "alpha", "keys": [[0, 0], [0.15, 1], [1.15, 1], [1.35, 0], [1.6, 0]]}]}
    states = [("MinigameRocks_Tutorial_Boy", -1), ("MinigameRocks_Tutorial_Girl", 1)]
    return {"defaultState": states[0][0],
            "clips": [clip(name, side) for name, side in states],
            "states": [{"name": name, "clip": name} for name, _ in states]}


def skins():
    out = []
    for name, who, *_ in OUTFITS:
        out += [{"name": f"{name}/shirt", "attachments": {f"{who}_upper": f"{who}_{name}_shirt"}},
                {"name": f"{name}/trousers", "attachments": {f"{who}_lower": f"{who}_{name}_trousers"}},
                {"name": f"{name}/shirt_under", "attachments": {f"{who}_upper": f"{who}_vest"}},
                {"name": f"{name}/trousers_under", "attachments": {f"{who}_lower": f"{who}_shorts"}},
                {"name": f"{name}/hair", "attachments": {f"{who}_hair": f"{who}_{name}_hair"}}]
    for who in ("boy", "girl"):
        for k in ("rock", "paper", "scissors"):
            out.append({"name": f"hand/{who}_{k}", "attachments": {f"{who}_hand": f"{who}_{k}"}})
    return out


def world_centre(shapes):
    part = Part("x", shapes)
    x0, y0, w, h = part.box()
    return round((x0 + w / 2 - 512) * PX, 3), round((512 - (y0 + h / 2)) * PX, 3), part


def vec(xy):
    return {"x": xy[0], "y": xy[1], "z": 0}


def write():
    bones, slots, pieces = build()
    pic = Picture("Minigame", FOLDER, bones, slots, animations())
    pic.write(ASSETS)
    data = pic.skeleton()
    data["skins"] = skins()
    with open(os.path.join(ASSETS, FOLDER, "Minigame.json"), "w") as fh:
        fh.write(dump_json(data))

    folder = os.path.join(ASSETS, SPRITES)
    os.makedirs(folder, exist_ok=True)
    placed = {}
    for name, shapes in pieces.items():
        x, y, part = world_centre(shapes)
        placed[name] = (x, y)
        with open(os.path.join(folder, name + ".svg"), "w") as fh:
            fh.write(part.svg())
    config = {
        "skeleton": f"{FOLDER}/Minigame",
        "skinBoyRock": "hand/boy_rock", "skinBoyPaper": "hand/boy_paper", "skinBoySiscors": "hand/boy_scissors",
        "skinGirlRock": "hand/girl_rock", "skinGirlPaper": "hand/girl_paper", "skinGirlSiscors": "hand/girl_scissors",
        "underwearBoy": {"sprite": f"{SPRITES}/Boy_Underwear", "pos": vec(placed["Boy_Underwear"])},
        "underwearGirl": {"sprite": f"{SPRITES}/Girl_Underwear", "pos": vec(placed["Girl_Underwear"])},
        "listSkinInfors": []}
    for i, (name, *_rest) in enumerate(OUTFITS):
        config["listSkinInfors"].append({
            "skinName": i, "nameSkinShirt": f"{name}/shirt", "nameSkintrousers": f"{name}/trousers",
            "nameSkinShirtUnderwear": f"{name}/shirt_under", "nameSkinTrousersUnderwear": f"{name}/trousers_under",
            "nameSkinHair": f"{name}/hair",
            "spriteShirt": f"{SPRITES}/{name}_shirt", "posShirt": vec(placed[f"{name}_shirt"]),
            "spriteTrousers": f"{SPRITES}/{name}_trousers", "posTrousers": vec(placed[f"{name}_trousers"])})
    with open(os.path.join(ASSETS, "Data", "MinigameRockSkinConfig.json"), "w") as fh:
        fh.write(dump_json(config))
    with open(os.path.join(ASSETS, "Animations", "MinigameHand.json"), "w") as fh:
        fh.write(dump_json(hand_animations()))
    return pic


def preview(pic):
    """Each level's pair fully dressed, then in vests and shorts, side by side."""
    from doodle_art import preview_svg
    levels = [("TankTopMale", "CamisoleFemale"), ("ShirtMale", "SportsShirtFemale"), ("TshirtsMale", "TshirtFemale")]
    out = os.path.join(ROOT, "docs", "content")
    os.makedirs(out, exist_ok=True)
    files = []
    with tempfile.TemporaryDirectory() as tmp:
        for i, (b, g) in enumerate(levels):
            for dressed in (True, False):
                show = [("boy_hair", f"boy_{b}_hair"), ("girl_hair", f"girl_{g}_hair"),
                        ("boy_hand", "boy_paper"), ("girl_hand", "girl_scissors")]
                if dressed:
                    show += [("boy_upper", f"boy_{b}_shirt"), ("boy_lower", f"boy_{b}_trousers"),
                             ("girl_upper", f"girl_{g}_shirt"), ("girl_lower", f"girl_{g}_trousers")]
                else:
                    show += [("boy_upper", "boy_vest"), ("boy_lower", "boy_shorts"),
                             ("girl_upper", "girl_vest"), ("girl_lower", "girl_shorts")]
                svg = os.path.join(tmp, f"{i}{dressed}.svg")
                png = svg[:-4] + ".png"
                with open(svg, "w") as fh:
                    fh.write(preview_svg(pic, show, size=360))
                subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
                files.append(png)
        from PIL import Image
        tiles = [Image.open(f).convert("RGB") for f in files]
        w, h = tiles[0].size
        sheet = Image.new("RGB", (2 * w, 3 * h), "white")
        for i, t in enumerate(tiles):
            sheet.paste(t, ((i % 2) * w, (i // 2) * h))
        sheet.save(os.path.join(out, "minigame_outfits.png"))

if __name__ == "__main__":
    picture = write()
    if "--preview" in sys.argv:
        preview(picture)
