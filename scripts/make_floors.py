#!/usr/bin/python3
"""Draws the house: one skeleton per floor (assets/Pictures/Floors/Floor_N/), the floor
screen's sprites (assets/Sprites/Floors/) and the floor screen's layout (assets/UI/FloorMenu.json),
from the objects listed in assets/Data/FloorConfigs.json.

    scripts/make_floors.py

Each floor is a room 1000 x 700 picture pixels (one pixel is one canvas unit on the screen).
The room's walls, floor and fixed furniture are one part; each configured object is its own
bones and parts, named by its `objectName`, absent in the setup pose unless it is part of the
room (`isSeparate`). Every animation of an object shows its parts from its first key, so the
object appears with whichever animation plays first and stays shown when another one follows.
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doodle_art  # noqa: E402
from doodle_art import (  # noqa: E402
    BROWN, BROWN_SHADE, CORAL, CORAL_SHADE, CREAM, DUSK, INK, LINE, MINT, MINT_SHADE, ORANGE,
    ORANGE_SHADE, PINK, PURPLE, PURPLE_SHADE, SKY, SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE,
    Circle, Ellipse, Part, Path, Rect, arc, dump_json, eyes_closed, eyes_open, oval, poly,
    smile, smooth, sprite_svg, star)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
W, H = 1000, 700
FLOOR_Y = 600  # where feet stand
UNIT = 0.01  # skeleton units per picture pixel (100 canvas units per skeleton unit)

ROOMS = [  # wall, wall shade, floor
    ("kitchen", "#FDE7C4", "#F6D3A0", BROWN),
    ("living room", "#F9D5DA", "#F1BAC3", BROWN_SHADE),
    ("music room", "#DCD3F4", "#C7BAEC", BROWN),
    ("greenhouse", "#D6F1DF", "#B9E5C8", "#A98462"),
    ("attic", "#D9CDBB", "#C6B69E", BROWN_SHADE),
]

# Where each object stands (x of its feet, and its base height above the floor line).
PLACES = {
    "Cook": (250, 0), "Cat": (560, 0), "Tap": (770, -250), "Stove": (840, 0), "KitchenWindow": (480, -330),
    "Grandpa": (300, 0), "Dog": (560, 0), "Kid": (700, 0), "Clock": (140, 0), "Sofa": (330, 0),
    "Fireplace": (850, 0),
    "Pianist": (250, 0), "Parrot": (400, -330), "Drummer": (760, 0), "Metronome": (420, -170),
    "Gramophone": (600, 0), "Poster": (560, -380),
    "Gardener": (240, 0), "Hedgehog": (540, 0), "Bee": (720, -280), "Sprinkler": (940, 0),
    "Sunflower": (400, 0), "Pond": (740, 0),
    "Astronomer": (150, 0), "Owl": (880, -300), "Ghost": (560, -160), "Mouse": (680, 0),
    "Telescope": (330, 0), "Mobile": (720, -440), "Trunk": (850, 0), "Skylight": (470, -420),
}

# Characters: colours and a trait.
PEOPLE = {
    "Cook": (CREAM, WHITE, "hat"), "Grandpa": (PURPLE, "#E8D9C4", "glasses"),
    "Kid": (CORAL, "#F7C9A0", "cap"), "Pianist": (YELLOW_SHADE, "#F7C9A0", "bow"),
    "Drummer": (ORANGE, "#E3A878", "band"), "Gardener": (MINT, "#F7C9A0", "straw"),
    "Astronomer": (SKY_SHADE, "#F7C9A0", "stars"),
}
ANIMALS = {
    "Cat": (ORANGE, "ears"), "Dog": (BROWN, "floppy"), "Parrot": (MINT, "beak"),
    "Hedgehog": (BROWN_SHADE, "spikes"), "Bee": (YELLOW, "wings"), "Owl": (BROWN, "tufts"),
    "Ghost": (WHITE, "ghost"), "Mouse": ("#BFB3A6", "round"),
}


def shift(shapes, dx, dy):
    out = []
    for s in shapes:
        s = copy.copy(s)
        if isinstance(s, Path):
            s.cmds = [(c[0],) + tuple((p[0] + dx, p[1] + dy) for p in c[1:]) for c in s.cmds]
        elif isinstance(s, (Circle, Ellipse)):
            s.cx, s.cy = s.cx + dx, s.cy + dy
        elif isinstance(s, Rect):
            s.x, s.y = s.x + dx, s.y + dy
        out.append(s)
    return out


# --- the objects, drawn with their feet at (0, 0) -------------------------------------------
# Each returns [(part suffix, shapes, pivot)] back to front; pivots in the same space.

def person(name):
    body, skin, trait = PEOPLE[name]
    parts = [
        ("legs", [Path(poly([(-34, -70), (-30, 0), (-8, 0), (-4, -70)]), fill=DUSK),
                  Path(poly([(4, -70), (8, 0), (30, 0), (34, -70)]), fill=DUSK)], (0, -60)),
        ("body", [Path(smooth([(-50, -60), (-56, -150), (-30, -190), (30, -190), (56, -150), (50, -60)], closed=True), fill=body)], (0, -60)),
        ("armL", [Path(doodle_art.capsule(-52, -170, -70, -100, 14), fill=body)], (-52, -170)),
        ("armR", [Path(doodle_art.capsule(52, -170, 70, -100, 14), fill=body)], (52, -170)),
        ("head", [Circle(0, -240, 52, fill=skin)] + cheek_pair(0, -228), (0, -200)),
    ]
    hat = {
        "hat": [Path(smooth([(-40, -276), (-60, -320), (-20, -350), (20, -350), (60, -320), (40, -276)], closed=True), fill=WHITE)],
        "glasses": [Circle(-20, -244, 16, fill="none"), Circle(20, -244, 16, fill="none"),
                    Path([("M", (-6, -244)), ("L", (6, -244))], width=6)],
        "cap": [Path(arc(0, -262, 50, 180, 360) + [("Z",)], fill=CORAL_SHADE), Rect(0, -270, 70, 14, 7, fill=CORAL_SHADE)],
        "bow": [Path(poly([(-24, -194), (0, -184), (-24, -174)]), fill=CORAL), Path(poly([(24, -194), (0, -184), (24, -174)]), fill=CORAL)],
        "band": [Rect(-52, -276, 104, 16, 8, fill=CORAL)],
        "straw": [Ellipse(0, -276, 80, 18, fill=YELLOW), Path(arc(0, -280, 40, 180, 360) + [("Z",)], fill=YELLOW)],
        "stars": [Path(arc(0, -266, 52, 180, 360) + [("Z",)], fill=PURPLE), Path(star(0, -320, 14, 6), fill=YELLOW)],
    }[trait]
    parts.append(("hat", hat, (0, -200)))
    return parts, (0, -240)


def cheek_pair(x, y):
    return [Ellipse(x - 30, y + 10, 12, 7, fill=PINK, stroke="none", width=0),
            Ellipse(x + 30, y + 10, 12, 7, fill=PINK, stroke="none", width=0)]


def animal(name):
    color, trait = ANIMALS[name]
    if trait == "ghost":
        body = [Path(smooth([(-60, -10), (-64, -120), (-30, -180), (30, -180), (64, -120), (60, -10), (30, -30), (0, -4), (-30, -30)], closed=True), fill=WHITE)]
        return [("body", body, (0, 0)), ("arms", [Path(arc(-70, -90, 18, 90, 270) + [("Z",)], fill=WHITE)], (-60, -90))], (0, -120)
    flying = trait in ("wings", "beak", "tufts")
    parts = []
    if not flying:
        parts.append(("legs", [Rect(-40, -30, 18, 30, 8, fill=color), Rect(22, -30, 18, 30, 8, fill=color)], (0, -30)))
    if trait == "wings":
        parts.append(("arms", [Ellipse(-30, -120, 34, 22, fill=WHITE, opacity=0.8), Ellipse(30, -120, 34, 22, fill=WHITE, opacity=0.8)], (0, -100)))
    body = [Ellipse(0, -70, 62, 48, fill=color)]
    if trait == "wings":
        body += [Rect(-20, -114, 14, 88, 6, fill=INK, stroke="none", width=0), Rect(14, -114, 14, 88, 6, fill=INK, stroke="none", width=0)]
    if trait == "spikes":
        body = [Path(poly([(-66, -50), (-70, -90), (-50, -110), (-40, -140), (-15, -125), (0, -150), (15, -125), (40, -140), (50, -110), (70, -90), (66, -50), (60, -24), (-60, -24)]), fill=color)]
    parts.append(("body", body, (0, -40)))
    head = [Circle(-56 if not flying else 0, -110 if not flying else -150, 40, fill=color)]
    hx, hy = (-56, -110) if not flying else (0, -150)
    extra = {
        "ears": [Path(poly([(hx - 34, hy - 20), (hx - 28, hy - 60), (hx - 6, hy - 36)]), fill=color), Path(poly([(hx + 34, hy - 20), (hx + 28, hy - 60), (hx + 6, hy - 36)]), fill=color)],
        "floppy": [Ellipse(hx - 40, hy + 4, 14, 30, fill=BROWN_SHADE), Ellipse(hx + 40, hy + 4, 14, 30, fill=BROWN_SHADE)],
        "beak": [Path(poly([(hx - 12, hy + 6), (hx + 12, hy + 6), (hx, hy + 30)]), fill=ORANGE)],
        "spikes": [Ellipse(hx - 30, hy + 8, 8, 6, fill=INK, stroke="none", width=0)],
        "tufts": [Path(poly([(hx - 36, hy - 24), (hx - 30, hy - 60), (hx - 12, hy - 36)]), fill=color), Path(poly([(hx + 36, hy - 24), (hx + 30, hy - 60), (hx + 12, hy - 36)]), fill=color), Path(poly([(hx - 8, hy + 10), (hx + 8, hy + 10), (hx, hy + 24)]), fill=ORANGE)],
        "wings": [Path([("M", (hx - 10, hy - 38)), ("L", (hx - 20, hy - 64))], width=6), Path([("M", (hx + 10, hy - 38)), ("L", (hx + 20, hy - 64))], width=6)],
        "round": [Circle(hx - 34, hy - 30, 20, fill=PINK), Circle(hx + 34, hy - 30, 20, fill=PINK)],
    }[trait]
    parts.append(("head", extra + head, (hx, hy + 30)))
    if trait in ("ears", "floppy", "round"):
        parts.insert(0, ("tail", [Path(smooth([(56, -70), (90, -90), (100, -130)]), width=16, stroke=INK), Path(smooth([(56, -70), (90, -90), (100, -130)]), width=8, stroke=color)], (56, -70)))
    return parts, (hx, hy)


def eyes(center, r=11, gap=20):
    x, y = center
    return {"open": eyes_open([(x - gap, y), (x + gap, y)], r), "closed": eyes_closed([(x - gap, y), (x + gap, y)], r)}


def item(name):
    """[(suffix, shapes, pivot)] for an item, feet at (0, 0)."""
    P = Path
    if name == "Tap":
        return [("body", [P(poly([(-50, -20), (40, -20), (40, 10), (-50, 10)]), fill="#CDD5DE"), P(doodle_art.capsule(30, -5, 30, 40, 14), fill="#CDD5DE")], (0, 0)),
                ("drop", [P(smooth([(30, 60), (20, 80), (30, 92), (40, 80)], closed=True), fill=SKY)], (30, 60))]
    if name == "Stove":
        return [("body", [Rect(-90, -190, 180, 190, 16, fill="#CDD5DE"), Rect(-70, -120, 140, 90, 10, fill=DUSK), Circle(-40, -160, 12, fill=CORAL), Circle(40, -160, 12, fill=CORAL)], (0, 0)),
                ("pan", [Rect(-60, -230, 120, 36, 14, fill=INK), Rect(60, -222, 60, 14, 7, fill=INK)], (0, -200))]
    if name == "KitchenWindow":
        return [("body", [Rect(-120, -100, 240, 200, 16, fill=SKY), P([("M", (0, -100)), ("L", (0, 100))]), P([("M", (-120, 0)), ("L", (120, 0))]), Circle(-60, -50, 24, fill=YELLOW, stroke="none", width=0)], (0, 0))]
    if name == "Clock":
        return [("body", [Rect(-40, -340, 80, 340, 14, fill=BROWN), Circle(0, -280, 32, fill=CREAM)], (0, 0)),
                ("pendulum", [P([("M", (0, -230)), ("L", (0, -90))], width=8), Circle(0, -80, 16, fill=YELLOW)], (0, -230))]
    if name == "Sofa":
        return [("body", [Rect(-130, -150, 260, 90, 30, fill=CORAL), Rect(-150, -90, 300, 70, 24, fill=CORAL_SHADE), Rect(-130, -20, 20, 20, 4, fill=DUSK), Rect(110, -20, 20, 20, 4, fill=DUSK)], (0, 0))]
    if name == "Fireplace":
        return [("body", [Rect(-110, -240, 220, 240, 10, fill="#D9826A"), Rect(-70, -150, 140, 150, 70, fill=DUSK), P(smooth([(-30, 0), (-20, -60), (0, -90), (20, -60), (30, 0)], closed=True), fill=ORANGE)], (0, 0))]
    if name == "Metronome":
        return [("body", [P(poly([(-40, 0), (-20, -120), (20, -120), (40, 0)]), fill=BROWN)], (0, 0)),
                ("arm", [P([("M", (0, -10)), ("L", (0, -110))], width=6), Rect(-10, -80, 20, 16, 4, fill=YELLOW)], (0, -10))]
    if name == "Gramophone":
        return [("body", [Rect(-60, -70, 120, 70, 10, fill=BROWN)], (0, 0)),
                ("horn", [P(poly([(0, -70), (-10, -120), (60, -220), (100, -150), (10, -90)]), fill=YELLOW)], (0, -90))]
    if name == "Poster":
        return [("body", [Rect(-80, -100, 160, 200, 8, fill=CREAM), P(star(0, -10, 50, 22), fill=CORAL), P(arc(0, 60, 40, 200, 340), width=8)], (0, 0))]
    if name == "Sprinkler":
        return [("body", [Rect(-14, -60, 28, 60, 6, fill=MINT_SHADE), Circle(0, -66, 18, fill="#CDD5DE")], (0, 0)),
                ("spray", [Circle(-30, -110, 8, fill=SKY), Circle(0, -130, 8, fill=SKY), Circle(30, -110, 8, fill=SKY)], (0, -70))]
    if name == "Sunflower":
        return [("body", [Rect(-40, -60, 80, 60, 10, fill=CORAL_SHADE), P([("M", (0, -60)), ("L", (0, -200))], width=10, stroke=MINT_SHADE)], (0, 0)),
                ("head", [P(star(0, -230, 56, 34, 12), fill=YELLOW), Circle(0, -230, 24, fill=BROWN)], (0, -200))]
    if name == "Pond":
        return [("body", [Ellipse(0, -20, 140, 34, fill=SKY), Ellipse(-50, -24, 26, 8, fill=MINT, stroke="none", width=0)], (0, 0))]
    if name == "Telescope":
        return [("body", [P([("M", (-40, 0)), ("L", (0, -100)), ("L", (40, 0))], width=8)], (0, 0)),
                ("tube", [P(doodle_art.capsule(-60, -80, 80, -160, 22), fill=SKY_SHADE)], (0, -110))]
    if name == "Mobile":
        return [("body", [P([("M", (0, -120)), ("L", (0, -60))], width=6)], (0, -120)),
                ("arms", [P([("M", (-80, -60)), ("L", (80, -60))], width=6), P(star(-80, -30, 24, 10), fill=YELLOW), Circle(80, -34, 20, fill=SKY), P([("M", (-80, -60)), ("L", (-80, -50))], width=4), P([("M", (80, -60)), ("L", (80, -54))], width=4)], (0, -60))]
    if name == "Trunk":
        return [("body", [Rect(-100, -90, 200, 90, 12, fill=BROWN)], (0, 0)),
                ("lid", [Rect(-100, -130, 200, 44, 16, fill=BROWN_SHADE), Rect(-14, -100, 28, 24, 6, fill=YELLOW)], (-100, -100))]
    if name == "Skylight":
        return [("body", [P(poly([(-150, 60), (-110, -60), (110, -60), (150, 60)]), fill="#3E4A7A"), Circle(-40, 0, 8, fill=YELLOW, stroke="none", width=0), Circle(60, -20, 6, fill=YELLOW, stroke="none", width=0), Circle(20, 30, 7, fill=WHITE, stroke="none", width=0)], (0, 0))]
    raise KeyError(name)


def room(index):
    name, wall, shade, floor = ROOMS[index]
    s = [Rect(4, 4, W - 8, H - 8, 24, fill=wall)]
    s += [Rect(4, FLOOR_Y, W - 8, H - FLOOR_Y - 4, 0, fill=floor)]
    for x in range(60, W, 140):
        s.append(Path([("M", (x, FLOOR_Y + 10)), ("L", (x - 30, H - 10))], stroke=BROWN_SHADE, width=6))
    s.append(Rect(4, FLOOR_Y - 16, W - 8, 16, 0, fill=shade))
    if index == 0:
        s += [Rect(620, 360, 360, 40, 8, fill=CREAM), Rect(640, 400, 320, 200, 8, fill=ORANGE_SHADE), Rect(40, 200, 140, 40, 8, fill=BROWN)]
    elif index == 1:
        s += [Ellipse(460, 640, 260, 36, fill=MINT, stroke="none", width=0), Rect(600, 120, 160, 120, 10, fill=CREAM)]
    elif index == 2:
        s += [Rect(60, 380, 300, 220, 14, fill=INK), Rect(76, 396, 268, 60, 8, fill=WHITE),
              *[Rect(96 + 34 * k, 396, 14, 36, 3, fill=INK, stroke="none", width=0) for k in range(7)],
              Rect(740, 160, 220, 24, 6, fill=BROWN), Rect(760, 110, 30, 50, 4, fill=CORAL), Rect(800, 120, 30, 40, 4, fill=SKY), Rect(840, 100, 30, 60, 4, fill=MINT)]
    elif index == 3:
        for x in range(100, W, 200):
            s.append(Path([("M", (x, 20)), ("L", (x, FLOOR_Y - 20))], stroke="#9FD3B0", width=10))
        s.append(Path([("M", (20, 200)), ("L", (W - 20, 200))], stroke="#9FD3B0", width=10))
    else:
        s += [Path([("M", (4, 200)), ("L", (300, 20))], stroke=BROWN_SHADE, width=18), Path([("M", (W - 4, 200)), ("L", (W - 300, 20))], stroke=BROWN_SHADE, width=18)]
    return s


# --- animations -----------------------------------------------------------------------------

def key_attachments(slots):
    return {slot: {"attachment": [{"time": 0, "name": att}]} for slot, att in slots}


def anim(duration, slots, bones=None, extra_slots=None):
    a = {"duration": duration, "slots": key_attachments(slots)}
    for k, v in (extra_slots or {}).items():
        a["slots"].setdefault(k, {}).update(v)
    if bones:
        a["bones"] = bones
    return a


def bob(d, dy=0.05):
    return {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": d / 2, "x": 0, "y": dy}, {"time": d, "x": 0, "y": 0}]}


def swing(d, angle, loops=1):
    keys, step = [], d / (4 * loops)
    for i in range(4 * loops + 1):
        keys.append({"time": round(i * step, 3), "angle": [0, angle, 0, -angle][i % 4]})
    return {"rotate": keys}


def hop(d, dy=0.4):
    return {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": d * 0.4, "x": 0, "y": dy}, {"time": d * 0.8, "x": 0, "y": 0}, {"time": d, "x": 0, "y": 0}]}


def spin(d):
    return {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": d / 4, "x": 0.1, "y": 1}, {"time": d / 2, "x": -1, "y": 1}, {"time": 3 * d / 4, "x": 0.1, "y": 1}, {"time": d, "x": 1, "y": 1}]}


def squash(d):
    return {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": d / 3, "x": 1.12, "y": 0.88}, {"time": 2 * d / 3, "x": 0.94, "y": 1.08}, {"time": d, "x": 1, "y": 1}]}


def shake(d, dx=0.04):
    return {"translate": [{"time": round(i * d / 8, 3), "x": [0, dx, 0, -dx][i % 4], "y": 0} for i in range(9)]}


# --- building one floor -----------------------------------------------------------------------

class Builder:
    def __init__(self, index):
        self.index = index
        self.folder = f"Pictures/Floors/Floor_{index}"
        self.bones = [{"name": "root"}]
        self.slots, self.atts, self.parts, self.anims, self.nodes = [], {}, {}, {}, []
        self.layout_nodes = []
        self.add_part("Room", "root", room(index), (W / 2, H / 2), setup=True)

    def bone(self, name, parent, at, parent_at):
        b = {"name": name, "parent": parent}
        dx, dy = round((at[0] - parent_at[0]) * UNIT, 4), round((parent_at[1] - at[1]) * UNIT, 4)
        if dx:
            b["x"] = dx
        if dy:
            b["y"] = dy
        self.bones.append(b)

    def add_part(self, slot, bone, shapes, pivot, setup=False, name=None, attachment=None):
        part = Part(name or slot, shapes)
        x0, y0, w, h = part.box()
        att = attachment or slot
        self.parts[part.name] = part
        s = {"name": slot, "bone": bone}
        if setup:
            s["attachment"] = att
        if not any(x["name"] == slot for x in self.slots):
            self.slots.append(s)
        self.atts.setdefault(slot, {})[att] = {
            "image": f"{self.folder}/{part.name}",
            "x": round((x0 + w / 2 - pivot[0]) * UNIT, 4), "y": round((pivot[1] - (y0 + h / 2)) * UNIT, 4),
            "width": round(w * UNIT, 4), "height": round(h * UNIT, 4)}
        return part

    def add_object(self, cfg):
        name = cfg["objectName"]
        fx, fy = PLACES[name]
        feet = (fx, FLOOR_Y + fy)
        center = (W / 2, H / 2)
        self.bone(name, "root", feet, center)
        if cfg["isCharacter"]:
            parts, eye_at = person(name) if name in PEOPLE else animal(name)
        else:
            parts, eye_at = item(name), None
        slots, all_shapes, bone_of = [], [], {}
        for suffix, shapes, pivot in parts:
            bone = f"{name}_{suffix}"
            self.bone(bone, name, (fx + pivot[0], feet[1] + pivot[1]), feet)
            bone_of[suffix] = bone
            moved = shift(shapes, fx, feet[1])
            all_shapes += moved
            slot = f"{name}_{suffix}"
            self.add_part(slot, bone, moved, (fx + pivot[0], feet[1] + pivot[1]), setup=cfg["isSeparate"])
            slots.append((slot, slot))
        if eye_at is not None:
            key = "head" if "head" in bone_of else "body"
            head = bone_of[key]
            hp = [p for s, _, p in parts if s == key][0]
            ex = eyes(eye_at)
            eye_shapes = {k: shift(v + [smile(eye_at[0], eye_at[1] + 26, 30, 12)], fx, feet[1]) for k, v in ex.items()}
            for k in ("open", "closed"):
                self.add_part(f"{name}_eyes", head, eye_shapes[k], (fx + hp[0], feet[1] + hp[1]), name=f"{name}_eyes_{k}",
                              attachment=f"{name}_eyes_{k}", setup=cfg["isSeparate"] and k == "open")
            slots.append((f"{name}_eyes", f"{name}_eyes_open"))
            all_shapes += eye_shapes["open"]
        self.object_anims(cfg, slots, bone_of)
        self.icon_shapes = all_shapes
        self.layout_node(cfg, all_shapes, feet)
        return all_shapes

    def object_anims(self, cfg, slots, bone_of):
        name = cfg["objectName"]
        body = bone_of.get("body")
        for i, anim_name in enumerate(cfg["anims"]):
            a = anim_name[len(name) + 1:] if anim_name.startswith(name + "_") else anim_name
            eyes_slot = f"{name}_eyes"
            blink = {}
            if any(s == eyes_slot for s, _ in slots):
                blink = {eyes_slot: {"attachment": [{"time": 0, "name": f"{name}_eyes_open"}, {"time": 1.3, "name": f"{name}_eyes_closed"}, {"time": 1.45, "name": f"{name}_eyes_open"}]}}
            bones = {}
            d = 1.6
            if a == "Idle" or (i == 0 and not cfg["isCharacter"] and len(cfg["anims"]) == 1 and not cfg["awayRun"]):
                if body:
                    bones[body] = bob(d, 0.04 if cfg["isCharacter"] else 0.0)
                if "head" in bone_of:
                    bones[bone_of["head"]] = swing(d, 3)
            elif a == "Walk":
                d = 0.6
                if "legs" in bone_of:
                    bones[bone_of["legs"]] = swing(d, 8)
                if body:
                    bones[body] = bob(d, 0.05)
                if "arms" in bone_of:
                    bones[bone_of["arms"]] = swing(d, 14)
            elif a in ("Wave", "Read", "Water", "Look"):
                d = 1.2
                arm = bone_of.get("armR") or bone_of.get("arms") or body
                bones[arm] = {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 120}, {"time": 0.4, "angle": 90}, {"time": 0.6, "angle": 120}, {"time": 0.8, "angle": 90}, {"time": 1.2, "angle": 0}]}
            elif a in ("Jump", "Boo", "Buzz", "Bounce"):
                d = 0.8
                bones[body] = hop(d, 0.3 if a != "Bounce" else 0.05)
                if a == "Bounce":
                    bones[body] = squash(d)
            elif a in ("Play", "Drum", "Nibble", "Sizzle"):
                d = 1.0
                target = bone_of.get("pan") or bone_of.get("armL") or bone_of.get("head") or body
                bones[target] = shake(d, 0.05)
                if "armR" in bone_of:
                    bones[bone_of["armR"]] = swing(d, 25, 2)
            elif a in ("Spin", "Turn"):
                d = 1.2
                target = bone_of.get("arms") or bone_of.get("tube") or bone_of.get("head") or bone_of.get("horn") or body
                bones[target] = spin(d) if a == "Spin" and "arms" in bone_of else swing(d, 20)
            elif a in ("Swing", "Tick"):
                d = 1.2
                bones[bone_of.get("pendulum") or bone_of.get("arm")] = swing(d, 22)
            elif a == "Drip":
                d = 1.2
                bones[bone_of["drop"]] = {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.9, "x": 0, "y": -0.9}, {"time": 0.91, "x": 0, "y": 0}]}
            elif a == "Spray":
                d = 1.0
                bones[bone_of["spray"]] = squash(d)
            elif a == "Open":
                d = 1.2
                bones[bone_of["lid"]] = {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 40}, {"time": 0.9, "angle": 40}, {"time": 1.2, "angle": 0}]}
            else:
                raise KeyError(a)
            if cfg["isCharacter"] and a != "Idle" and "Walk" not in a:
                blink = {}
            self.anims[anim_name] = anim(d, slots, bones, blink)

    def layout_node(self, cfg, shapes, feet):
        bs = [s.bounds() for s in shapes]
        x0, y0 = min(b[0] for b in bs), min(b[1] for b in bs)
        x1, y1 = max(b[2] for b in bs), max(b[3] for b in bs)
        fx, fy = feet[0] - W / 2, H / 2 - feet[1]
        cx, cy = (x0 + x1) / 2 - feet[0], feet[1] - (y0 + y1) / 2
        kids = [{"name": "RegionClick", "rect": {"size": [round(x1 - x0), round(y1 - y0)], "position": [round(cx), round(cy)]},
                 "components": [{"component": "Image", "color": "#ffffff00"}]}]
        if cfg["isCharacter"]:
            kids.append({"name": "CoinPos", "rect": {"size": [10, 10], "position": [round(cx), round(feet[1] - y0 + 50)]}})
        self.layout_nodes.append({"name": cfg["objectName"], "rect": {"size": [10, 10], "position": [round(fx), round(fy)]},
                                  "children": kids})

    def write(self):
        folder = os.path.join(ASSETS, self.folder)
        os.makedirs(folder, exist_ok=True)
        for f in os.listdir(folder):
            os.remove(os.path.join(folder, f))
        for part in self.parts.values():
            with open(os.path.join(folder, part.name + ".svg"), "w") as fh:
                fh.write(part.svg())
        data = {"name": f"Floor_{self.index}", "bones": self.bones, "slots": self.slots,
                "attachments": self.atts,
                "nodes": [{"name": n["name"], "bone": n["name"]} for n in self.layout_nodes],
                "animations": self.anims}
        with open(os.path.join(folder, f"Floor_{self.index}.json"), "w") as fh:
            fh.write(dump_json(data))


def icon(shapes, size=200, pad=10, background=None):
    bs = [s.bounds() for s in shapes]
    x0, y0 = min(b[0] for b in bs), min(b[1] for b in bs)
    x1, y1 = max(b[2] for b in bs), max(b[3] for b in bs)
    k = (size - 2 * pad) / max(x1 - x0, y1 - y0)
    dx = pad + ((size - 2 * pad) - (x1 - x0) * k) / 2
    dy = pad + ((size - 2 * pad) - (y1 - y0) * k) / 2
    body = "".join(s.svg(0, 0) for s in shapes)
    bg = f'<rect width="{size}" height="{size}" rx="{size // 8}" fill="{background}"/>' if background else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">{bg}'
            f'<g transform="translate({dx:.1f} {dy:.1f}) scale({k:.4f}) translate({-x0:.1f} {-y0:.1f})">{body}</g></svg>\n')


def write_sprite(name, svg):
    path = os.path.join(ASSETS, "Sprites", "Floors", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(svg)


def screen_sprites():
    coin = [Circle(64, 64, 54, fill=YELLOW), Circle(64, 64, 36, fill=YELLOW_SHADE, stroke="none", width=0),
            Path(star(64, 64, 22, 10), fill=YELLOW, width=5)]
    write_sprite("coin_character", sprite_svg(coin, 128, 128))
    write_sprite("coin_fly", sprite_svg(coin, 128, 128))
    write_sprite("lock", sprite_svg([Path(arc(80, 90, 40, 180, 360), width=22), Rect(24, 84, 112, 96, 20, fill=YELLOW),
                                     Circle(80, 124, 12, fill=INK, stroke="none", width=0), Rect(74, 124, 12, 30, 4, fill=INK, stroke="none", width=0)], 160, 190))
    plus = [Path([("M", (64, 34)), ("L", (64, 94))], width=16, stroke=WHITE), Path([("M", (34, 64)), ("L", (94, 64))], width=16, stroke=WHITE)]
    write_sprite("buy_more_character", sprite_svg([Circle(64, 64, 54, fill=CORAL)] + plus, 128, 128))
    write_sprite("buy_more_item", sprite_svg([Circle(64, 64, 54, fill=SKY_SHADE)] + plus, 128, 128))
    write_sprite("icon_character", sprite_svg([Circle(48, 34, 22, fill=CREAM), Path(arc(48, 96, 38, 180, 360) + [("Z",)], fill=SKY)], 96, 100))
    write_sprite("icon_booster", sprite_svg([Path(poly([(54, 6), (16, 58), (46, 58), (38, 104), (80, 44), (50, 44)]), fill=YELLOW)], 96, 112))
    write_sprite("icon_x2", sprite_svg([Circle(40, 52, 32, fill=YELLOW), Circle(62, 52, 32, fill=YELLOW),
                                        Path([("M", (54, 40)), ("L", (70, 64))], width=6), Path([("M", (70, 40)), ("L", (54, 64))], width=6)], 104, 104))
    write_sprite("button_claim", sprite_svg([Rect(6, 6, 228, 92, 40, fill=MINT)], 240, 104))
    write_sprite("badge", sprite_svg([Circle(24, 24, 18, fill=CORAL)], 48, 48))
    roof = [Path(poly([(20, 250), (560, 16), (1100, 250)]), fill=CORAL), Path(poly([(120, 250), (560, 60), (1000, 250)]), fill=CORAL_SHADE, stroke="none", width=0),
            Rect(800, 40, 90, 150, 8, fill=BROWN)]
    write_sprite("roof", sprite_svg(roof, 1120, 260))
    ground = [Rect(0, 10, 1080, 190, 0, fill=MINT, stroke="none", width=0), Path(smooth([(0, 20), (200, 6), (420, 24), (640, 8), (860, 22), (1080, 10)]), width=8, stroke=MINT_SHADE)]
    write_sprite("ground", sprite_svg(ground, 1080, 200))
    write_sprite("speed_up_guide", sprite_svg([Path(poly([(40, 10), (70, 50), (52, 50), (52, 90), (28, 90), (28, 50), (10, 50)]), fill=MINT)], 80, 100))


def main():
    doodle_art.PX = UNIT
    with open(os.path.join(ASSETS, "Data", "FloorConfigs.json")) as fh:
        floors = json.load(fh)["floors"]
    builders = []
    for f in floors:
        b = Builder(f["id"])
        room_shapes = room(f["id"])
        objects = []
        for cfg in f["items"] + f["characters"]:  # characters in front
            shapes = b.add_object(cfg)
            write_sprite(cfg["spriteIcon"].split("/")[-1], icon(shapes))
            objects.append((cfg, shapes))
        b.write()
        # The floor's icon: the room with everything in it.
        full = list(room_shapes)
        for _, shapes in objects:
            full += shapes
        write_sprite(f"Floor_{f['id']}", icon(full, 320, 6))
        builders.append(b)
    screen_sprites()
    import make_floor_layout  # noqa: E402
    make_floor_layout.write(floors, [b.layout_nodes for b in builders], (W, H))
    make_floor_layout.popups()


if __name__ == "__main__":
    main()
