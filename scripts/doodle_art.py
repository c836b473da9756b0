"""Small flat-vector toolkit for the content pack: the shared palette, shapes that know their
bounds, smooth curves, and writers for part SVGs and skeleton data.

Pictures are drawn in one 1024 x 1024 "picture space" (y down, like SVG). Each part is cut to
its own bounds and written as its own SVG with coordinates starting at 0 0; the skeleton data
places it back where it was drawn. One picture pixel is PX skeleton units.
"""
from __future__ import annotations

import json
import math
import os

PX = 6.0 / 1024.0  # skeleton (world) units per picture pixel: a drawing ~800 px across is ~4.7 units

# The shared palette: one main tone and at most one shade tone per colour.
INK = "#3B2A26"
CREAM = "#FFF4E0"
WHITE = "#FFFFFF"
YELLOW, YELLOW_SHADE = "#FFC93C", "#F5A623"
ORANGE, ORANGE_SHADE = "#F7A35C", "#E9853F"
CORAL, CORAL_SHADE = "#F2665A", "#D94C44"
PINK = "#F9B3C2"
SKY, SKY_SHADE = "#6EC6E8", "#4AA8D0"
MINT, MINT_SHADE = "#7FD6A4", "#4DB57A"
BROWN, BROWN_SHADE = "#B9774A", "#94583A"
PURPLE, PURPLE_SHADE = "#A98BE0", "#8A6CC8"
DUSK = "#6B4A3E"  # deep warm brown for openings and shadows
PAPER, PAPER_DOODLE = "#FFF7EA", "#F7E4C8"  # the app background and its faint doodles
# The covers an Erase picture is rubbed clean of.
SILVER, SILVER_SHADE = "#CDD5DE", "#A9B4C2"
FROST, FROST_SHADE = "#EAF7FC", "#BFE3F2"
DUST, DUST_SHADE = "#D9CDBB", "#BFAF98"
MURK, MURK_SHADE = "#8DB86B", "#6E9E52"
SAND, SAND_SHADE = "#F3D58B", "#E2B866"

LINE = 8  # outline width in picture pixels


def fmt(v: float) -> str:
    """Rounded coordinates: one decimal at most, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


class Shape:
    def __init__(self, fill="none", stroke=INK, width=LINE, cap="round", id=None, opacity=None):
        self.fill, self.stroke, self.width, self.cap, self.id = fill, stroke, width, cap, id
        self.opacity = opacity

    def style(self) -> str:
        a = []
        if self.id:
            a.append(f'id="{self.id}"')
        a.append(f'fill="{self.fill}"')
        if self.stroke and self.stroke != "none" and self.width > 0:
            a.append(f'stroke="{self.stroke}" stroke-width="{fmt(self.width)}"')
            a.append(f'stroke-linecap="{self.cap}" stroke-linejoin="round"')
        if self.opacity is not None:
            a.append(f'opacity="{fmt(self.opacity)}"' if self.opacity >= 0.1 else f'opacity="{self.opacity:.2f}"')
        return " ".join(a)

    def pad(self) -> float:
        return (self.width / 2 if self.stroke and self.stroke != "none" else 0) + 2


class Circle(Shape):
    def __init__(self, cx, cy, r, **kw):
        super().__init__(**kw)
        self.cx, self.cy, self.r = cx, cy, r

    def bounds(self):
        p = self.pad()
        return (self.cx - self.r - p, self.cy - self.r - p, self.cx + self.r + p, self.cy + self.r + p)

    def svg(self, dx, dy):
        return f'<circle cx="{fmt(self.cx + dx)}" cy="{fmt(self.cy + dy)}" r="{fmt(self.r)}" {self.style()}/>'


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry, **kw):
        super().__init__(**kw)
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def bounds(self):
        p = self.pad()
        return (self.cx - self.rx - p, self.cy - self.ry - p, self.cx + self.rx + p, self.cy + self.ry + p)

    def svg(self, dx, dy):
        return (f'<ellipse cx="{fmt(self.cx + dx)}" cy="{fmt(self.cy + dy)}" rx="{fmt(self.rx)}" '
                f'ry="{fmt(self.ry)}" {self.style()}/>')


class Rect(Shape):
    def __init__(self, x, y, w, h, rx=0, **kw):
        super().__init__(**kw)
        self.x, self.y, self.w, self.h, self.rx = x, y, w, h, rx

    def bounds(self):
        p = self.pad()
        return (self.x - p, self.y - p, self.x + self.w + p, self.y + self.h + p)

    def svg(self, dx, dy):
        r = f' rx="{fmt(self.rx)}"' if self.rx else ""
        return (f'<rect x="{fmt(self.x + dx)}" y="{fmt(self.y + dy)}" width="{fmt(self.w)}" '
                f'height="{fmt(self.h)}"{r} {self.style()}/>')


class Path(Shape):
    """Absolute M/L/C/Z commands: [("M", p), ("L", p), ("C", c1, c2, p), ("Z",)]."""

    def __init__(self, cmds, **kw):
        super().__init__(**kw)
        self.cmds = cmds

    def points(self):
        for c in self.cmds:
            for p in c[1:]:
                yield p

    def bounds(self):
        pts = list(self.points())
        p = self.pad()
        return (min(x for x, _ in pts) - p, min(y for _, y in pts) - p,
                max(x for x, _ in pts) + p, max(y for _, y in pts) + p)

    def d(self, dx=0.0, dy=0.0):
        out = []
        for c in self.cmds:
            out.append(c[0] + " ".join(f"{fmt(x + dx)} {fmt(y + dy)}" for x, y in c[1:]))
        return "".join(out)

    def svg(self, dx, dy):
        return f'<path d="{self.d(dx, dy)}" {self.style()}/>'


# --- curve helpers ----------------------------------------------------------------------

def smooth(points, closed=False):
    """A Catmull-Rom curve through the points, as cubic commands."""
    pts = list(points)
    n = len(pts)
    cmds = [("M", pts[0])]
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        cmds.append(("C", c1, c2, p2))
    if closed:
        cmds.append(("Z",))
    return cmds


def arc(cx, cy, r, a0, a1, start=True, ry=None):
    """Circle (or ellipse) arc from angle a0 to a1 (degrees, screen orientation: 0 = +x,
    90 = down) as cubic commands; starts with M unless start is False (then L)."""
    ry = r if ry is None else ry
    steps = max(1, math.ceil(abs(a1 - a0) / 90))
    da = math.radians(a1 - a0) / steps
    k = 4 / 3 * math.tan(da / 4)
    a = math.radians(a0)
    p = (cx + r * math.cos(a), cy + ry * math.sin(a))
    cmds = [("M" if start else "L", p)]
    for _ in range(steps):
        b = a + da
        c1 = (cx + r * (math.cos(a) - k * math.sin(a)), cy + ry * (math.sin(a) + k * math.cos(a)))
        c2 = (cx + r * (math.cos(b) + k * math.sin(b)), cy + ry * (math.sin(b) - k * math.cos(b)))
        q = (cx + r * math.cos(b), cy + ry * math.sin(b))
        cmds.append(("C", c1, c2, q))
        a = b
    return cmds


def poly(points, closed=True):
    cmds = [("M", points[0])] + [("L", p) for p in points[1:]]
    if closed:
        cmds.append(("Z",))
    return cmds


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    """An n-pointed star's outline, its first point at `rot` degrees."""
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def band(cmds, fill, width, id=None):
    """A thick line in the picture's style: a dark outline LINE wide on each side of a
    coloured core. Returns the two shapes, outline first."""
    return [Path(cmds, stroke=INK, width=width + 2 * LINE, id=id),
            Path(cmds, stroke=fill, width=width)]


# --- eyes and faces, shared by the characters ---------------------------------------------

def eyes_open(pts, r=22):
    out = []
    for x, y in pts:
        out.append(Ellipse(x, y, r * 0.82, r, fill=INK, stroke="none", width=0))
        out.append(Circle(x - r * 0.3, y - r * 0.38, r * 0.32, fill=WHITE, stroke="none", width=0))
    return out


def eye_closed(x, y, r=22):
    return Path(arc(x, y - r * 0.3, r * 0.85, 20, 160), width=LINE + 2)


def eyes_closed(pts, r=22):
    return [eye_closed(x, y, r) for x, y in pts]


def eyes_wink(pts, r=22):
    """First eye open, second one closed."""
    return eyes_open(pts[:1], r) + eyes_closed(pts[1:], r)


def smile(cx, cy, w=40, depth=18):
    return Path([("M", (cx - w / 2, cy)), ("C", (cx - w / 4, cy + depth), (cx + w / 4, cy + depth), (cx + w / 2, cy))],
                width=LINE + 1)


def cheeks(pts, rx=22, ry=13):
    return [Ellipse(x, y, rx, ry, fill=PINK, stroke="none", width=0) for x, y in pts]


# --- parts, bones, skeleton ---------------------------------------------------------------

class Part:
    def __init__(self, name, shapes):
        self.name, self.shapes = name, list(shapes)

    def box(self):
        bs = [s.bounds() for s in self.shapes]
        x0 = math.floor(min(b[0] for b in bs))
        y0 = math.floor(min(b[1] for b in bs))
        x1 = math.ceil(max(b[2] for b in bs))
        y1 = math.ceil(max(b[3] for b in bs))
        return x0, y0, x1 - x0, y1 - y0

    def svg(self):
        x0, y0, w, h = self.box()
        body = "".join(s.svg(-x0, -y0) for s in self.shapes)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">{body}</svg>\n')


class Picture:
    """bones: [(name, parent or None, pivot x, pivot y in picture space)], first is the root.
    slots: [(slot, bone, setup attachment or None, {attachment: Part})] in draw order."""

    def __init__(self, name, folder, bones, slots, animations, origin=(512, 512)):
        self.name, self.folder, self.bones, self.slots = name, folder, bones, slots
        self.animations, self.origin = animations, origin

    def pivot(self, bone):
        for n, _, x, y in self.bones:
            if n == bone:
                return x, y
        raise KeyError(bone)

    def skeleton(self):
        bones = []
        for n, parent, x, y in self.bones:
            px, py = self.pivot(parent) if parent else self.origin
            b = {"name": n}
            if parent:
                b["parent"] = parent
            dx, dy = round((x - px) * PX, 4), round((py - y) * PX, 4)
            if dx:
                b["x"] = dx
            if dy:
                b["y"] = dy
            bones.append(b)
        slots, atts = [], {}
        for slot, bone, setup, parts in self.slots:
            s = {"name": slot, "bone": bone}
            if setup:
                s["attachment"] = setup
            slots.append(s)
            bx, by = self.pivot(bone)
            atts[slot] = {}
            for an, part in parts.items():
                x0, y0, w, h = part.box()
                atts[slot][an] = {
                    "image": f"{self.folder}/{part.name}",
                    "x": round((x0 + w / 2 - bx) * PX, 4),
                    "y": round((by - (y0 + h / 2)) * PX, 4),
                    "width": round(w * PX, 4),
                    "height": round(h * PX, 4),
                }
        return {"name": self.name, "bones": bones, "slots": slots, "attachments": atts,
                "animations": self.animations}

    def parts(self):
        seen = {}
        for _, _, _, parts in self.slots:
            for part in parts.values():
                seen[part.name] = part
        return list(seen.values())

    def write(self, assets_dir):
        folder = os.path.join(assets_dir, self.folder)
        os.makedirs(folder, exist_ok=True)
        for f in os.listdir(folder):
            if f.endswith(".svg") or f.endswith(".json"):
                os.remove(os.path.join(folder, f))
        for part in self.parts():
            with open(os.path.join(folder, part.name + ".svg"), "w") as fh:
                fh.write(part.svg())
        with open(os.path.join(folder, self.name + ".json"), "w") as fh:
            fh.write(dump_json(self.skeleton()))


def dump_json(obj, indent=0, width=100) -> str:
    """Readable JSON: a value that fits on one line within the width stays on one line."""
    return _dump(obj, indent, width) + "\n"


def _inline(obj) -> str:
    if isinstance(obj, dict):
        if not obj:
            return "{}"
        return "{ " + ", ".join(f"{json.dumps(k)}: {_inline(v)}" for k, v in obj.items()) + " }"
    if isinstance(obj, list):
        if not obj:
            return "[]"
        return "[ " + ", ".join(_inline(v) for v in obj) + " ]"
    return json.dumps(obj)


def _dump(obj, indent, width) -> str:
    one = _inline(obj)
    if len(one) + indent <= width or not isinstance(obj, (dict, list)) or not obj:
        return one
    pad = " " * (indent + 2)
    if isinstance(obj, dict):
        items = [f"{pad}{json.dumps(k)}: {_dump(v, indent + 2, width)}"
                 for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _dump(v, indent + 2, width) for v in obj]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def preview_svg(picture, show=(), size=1024):
    """The whole picture in picture space, setup attachments plus the (slot, attachment)
    pairs in `show`, for looking at while drawing."""
    shown = dict(show)
    body = []
    for slot, _, setup, parts in picture.slots:
        name = shown.get(slot, setup)
        if name:
            body.extend(s.svg(0, 0) for s in parts[name].shapes)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 1024 1024"><rect width="1024" height="1024" fill="#FFFBF2"/>'
            + "".join(body) + "</svg>\n")


def rotated(shapes, angle, cx, cy):
    """Paths turned by angle degrees (clockwise on screen) about (cx, cy)."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def turn(p):
        x, y = p[0] - cx, p[1] - cy
        return (cx + x * c - y * s, cy + x * s + y * c)

    out = []
    for sh in shapes:
        if not isinstance(sh, Path):
            raise TypeError("only paths can be turned")
        cmds = [(cmd[0],) + tuple(turn(p) for p in cmd[1:]) for cmd in sh.cmds]
        n = Path(cmds, fill=sh.fill, stroke=sh.stroke, width=sh.width, cap=sh.cap, id=sh.id, opacity=sh.opacity)
        out.append(n)
    return out


def capsule(x0, y0, x1, y1, r):
    """A rounded bar from (x0, y0) to (x1, y1) as a closed path (for shapes that turn)."""
    a = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return arc(x1, y1, r, a - 90, a + 90) + arc(x0, y0, r, a + 90, a + 270, start=False) + [("Z",)]


def oval(cx, cy, rx, ry):
    return arc(cx, cy, rx, 0, 360, ry=ry) + [("Z",)]


def sprite_svg(shapes, w, h):
    body = "".join(s.svg(0, 0) for s in shapes)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'
