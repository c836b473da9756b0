#!/usr/bin/python3
"""Draws the in-level and tutorial sprites into assets/Sprites/ (SVG, in the pictures' style)
and makes the brush textures (soft white dots with alpha, PNG): the ink's and the eraser's.

    scripts/make_sprites.py             # needs python3-pil for the brush PNG

The hands' working points (fingertip, pen tip, eraser middle) are printed as fractions of the image from its
top-left corner, for placing the hand on a path.
"""
import math
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, CORAL, CORAL_SHADE, CREAM, INK, LINE, MINT, PAPER, PAPER_DOODLE, PINK, PURPLE, SKY,
    SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE, Circle, Ellipse, Path, Rect, arc, capsule, oval,
    poly, rotated, smooth, sprite_svg, star)
from popup_sprites import popup_sprites  # noqa: E402

import service_sprites  # noqa: E402
import test_ad_sprites  # noqa: E402
import xray_sprites  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprites")


def fit(shapes, tip, pad=6):
    """Moves the shapes so their bounds start at pad; returns shapes, size and the tip's place."""
    bs = [s.bounds() for s in shapes]
    x0, y0 = min(b[0] for b in bs), min(b[1] for b in bs)
    x1, y1 = max(b[2] for b in bs), max(b[3] for b in bs)
    dx, dy = pad - x0, pad - y0
    moved = []
    for s in shapes:
        s.cmds = [(c[0],) + tuple((p[0] + dx, p[1] + dy) for p in c[1:]) for c in s.cmds]
        moved.append(s)
    w, h = math.ceil(x1 - x0 + 2 * pad), math.ceil(y1 - y0 + 2 * pad)
    return moved, (w, h), ((tip[0] + dx) / w, (tip[1] + dy) / h)


def turn_point(p, angle, c):
    a = math.radians(angle)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


GLOVE = WHITE


def hand_point():
    shapes = [
        Path(capsule(108, 284, 192, 284, 26), fill=SKY),
        Path(smooth([(90, 150), (150, 128), (204, 148), (222, 200), (212, 252), (170, 282), (112, 282), (80, 252),
                     (74, 200)], closed=True), fill=GLOVE),
        Path(capsule(142, 152, 190, 152, 22), fill=GLOVE),
        Path(capsule(142, 194, 198, 194, 22), fill=GLOVE),
        Path(capsule(142, 236, 188, 236, 20), fill=GLOVE),
        Path(capsule(112, 44, 112, 176, 25), fill=GLOVE),
        Path(capsule(84, 238, 142, 206, 22), fill=GLOVE),
        Path([("M", (100, 70)), ("L", (100, 96))], stroke=SKY_SHADE, width=8),
    ]
    tip = (112, 44 - 25)
    c = (150, 180)
    shapes = rotated(shapes, -16, *c)
    return fit(shapes, turn_point(tip, -16, c))


def hand_pen():
    px = 130
    pen = [
        Path(capsule(px, 40, px, 250, 19), fill=CORAL),
        Path([("M", (px - 9, 70)), ("L", (px - 9, 236))], stroke=CORAL_SHADE, width=8),
        Path(capsule(px, 40, px, 84, 19), fill=SKY),
        Path(poly([(px - 19, 248), (px + 19, 248), (px, 294)]), fill=CREAM),
        Path(poly([(px - 7, 280), (px + 7, 280), (px, 296)]), fill=INK, stroke=INK, width=4),
    ]
    hand = [
        Path(capsule(226, 122, 258, 184, 28), fill=SKY),
        Path(smooth([(146, 128), (200, 108), (246, 134), (258, 186), (238, 232), (188, 250), (148, 232)],
                    closed=True), fill=GLOVE),
        Path(capsule(108, 186, 150, 168, 19), fill=GLOVE),
        Path(capsule(146, 146, 140, 212, 20), fill=GLOVE),
        Path([("M", (190, 150)), ("C", (205, 160), (206, 190), (192, 204))], width=6),
    ]
    tip = (px, 296)
    c = (180, 170)
    shapes = rotated(pen + hand, 35, *c)
    return fit(shapes, turn_point(tip, 35, c))


def eraser_parts():
    """An eraser block held from above by the glove; the working point is the block's middle."""
    ex, ey, ew, eh = 130, 250, 112, 84
    block = [
        Rect(ex - ew / 2, ey - eh / 2, ew, eh, 18, fill=PINK),
        Rect(ex - ew / 2 + 10, ey + eh / 2 - 24, ew - 20, 14, 7, fill=CORAL, stroke="none", width=0),
        Rect(ex - ew / 2, ey - eh / 2, ew, 34, 14, fill=SKY),
        Rect(ex - ew / 2, ey - eh / 2, ew, eh, 18),
    ]
    hand = [
        Path(capsule(226, 112, 258, 170, 28), fill=SKY),
        Path(smooth([(120, 150), (176, 112), (236, 126), (258, 176), (236, 214), (180, 226), (128, 206)],
                    closed=True), fill=GLOVE),
        Path(capsule(100, 196, 112, 222, 19), fill=GLOVE),
        Path(capsule(138, 196, 150, 224, 19), fill=GLOVE),
        Path(capsule(176, 196, 186, 220, 18), fill=GLOVE),
        Path([("M", (196, 138)), ("C", (212, 150), (214, 176), (200, 190))], width=6),
    ]
    # Rects cannot turn: draw the block as paths.
    block = [Path(rect_path(r.x, r.y, r.w, r.h, r.rx), fill=r.fill, stroke=r.stroke, width=r.width) for r in block]
    return block, hand, (ex, ey)


def rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (arc(x + r, y + r, r, 180, 270) + [("L", (x + w - r, y))] +
            arc(x + w - r, y + r, r, 270, 360, start=False)[1:] + [("L", (x + w, y + h - r))] +
            arc(x + w - r, y + h - r, r, 0, 90, start=False)[1:] + [("L", (x + r, y + h))] +
            arc(x + r, y + h - r, r, 90, 180, start=False)[1:] + [("Z",)])


def hand_eraser():
    block, hand, mid = eraser_parts()
    c = (180, 190)
    shapes = rotated(block + hand, -18, *c)
    return fit(shapes, turn_point(mid, -18, c))


def tool_eraser():
    """The tutorial hand's eraser: the same grip, with marks of rubbing beside the block."""
    block, hand, mid = eraser_parts()
    marks = [Path([("M", (44, 214)), ("L", (20, 206))], stroke=CORAL, width=12),
             Path([("M", (40, 256)), ("L", (12, 256))], stroke=YELLOW_SHADE, width=12),
             Path([("M", (44, 298)), ("L", (20, 306))], stroke=SKY, width=12)]
    c = (180, 190)
    shapes = rotated(marks + block + hand, -18, *c)
    return fit(shapes, turn_point(mid, -18, c))


def bulb():
    cx, cy, r = 64, 56, 34
    rays = []
    for a in (-150, -110, -70, -30):
        x0, y0 = cx + 44 * math.cos(math.radians(a)), cy + 44 * math.sin(math.radians(a))
        x1, y1 = cx + 54 * math.cos(math.radians(a)), cy + 54 * math.sin(math.radians(a))
        rays.append(Path([("M", (x0, y0)), ("L", (x1, y1))], width=LINE))
    glass = [("M", (cx - 16, 94)), ("C", (cx - 20, 82), (cx - r, 74), (cx - r, cy))] + \
        arc(cx, cy, r, 180, 360, start=False)[1:] + [("C", (cx + r, 74), (cx + 20, 82), (cx + 16, 94)), ("Z",)]
    return [
        *rays,
        Path(glass, fill=YELLOW),
        Path(arc(cx, cy, 22, 200, 260), stroke=WHITE, width=8),
        Path([("M", (cx - 7, 92)), ("L", (cx - 7, 76)), ("L", (cx + 7, 76)), ("L", (cx + 7, 92))], width=5),
        Rect(cx - 18, 94, 36, 11, 5, fill=SKY),
        Rect(cx - 15, 105, 30, 10, 5, fill=SKY),
        Rect(cx - 7, 115, 14, 6, 3, fill=INK, stroke="none", width=0),
    ]


def coin():
    c = 64
    return [
        Circle(c, c, 56, fill=YELLOW),
        Circle(c, c, 40, fill=YELLOW_SHADE, stroke="none", width=0),
        Path(star(c, c + 2, 26, 12), fill=YELLOW, width=6),
        Path(arc(c, c, 46, 200, 250), stroke=WHITE, width=8),
    ]


def smile_loading():
    face = [
        Circle(512, 500, 410, fill=CREAM, stroke="none", width=0),
        Circle(392, 400, 38, fill=INK, stroke="none", width=0),
        Circle(628, 400, 38, fill=INK, stroke="none", width=0),
        Ellipse(330, 520, 44, 26, fill=PINK, stroke="none", width=0),
        Ellipse(694, 520, 44, 26, fill=PINK, stroke="none", width=0),
        Path([("M", (300, 560)), ("C", (360, 720), (640, 740), (708, 586))], width=30),
    ]
    tx, ty = 708, 586
    k = 1.35  # the pencil is the hero of this picture

    def q(x, y):
        return (tx + k * x, ty + k * y)

    body = [
        Path(poly([q(-30, -330), q(30, -330), q(30, -96), q(-30, -96)]), fill=YELLOW),
        Path([("M", q(10, -322)), ("L", q(10, -104))], stroke=YELLOW_SHADE, width=20, cap="butt"),
        Path(poly([q(-30, -96), q(30, -96), q(0, 0)]), fill=CREAM),
        Path(poly([q(-11, -34), q(11, -34), q(0, 0)]), fill=INK, stroke=INK, width=4),
        Path(poly([q(-32, -372), q(32, -372), q(32, -330), q(-32, -330)]), fill=SKY),
        Path(arc(tx, ty - k * 392, k * 32, 180, 360) + [("L", q(32, -372)), ("L", q(-32, -372)), ("Z",)],
             fill=CORAL),
    ]
    pencil = rotated(body, 22, tx, ty)
    sparks = [Path([("M", (250, 500)), ("L", (222, 470))], stroke=CORAL, width=14),
              Path([("M", (236, 560)), ("L", (196, 560))], stroke=YELLOW_SHADE, width=14),
              Path([("M", (256, 616)), ("L", (226, 644))], stroke=SKY, width=14)]
    return shifted(face + sparks + pencil, -20, 70)


def shifted(shapes, dx, dy):
    for sh in shapes:
        if isinstance(sh, Path):
            sh.cmds = [(c[0],) + tuple((x + dx, y + dy) for x, y in c[1:]) for c in sh.cmds]
        elif isinstance(sh, (Circle, Ellipse)):
            sh.cx, sh.cy = sh.cx + dx, sh.cy + dy
        else:
            sh.x, sh.y = sh.x + dx, sh.y + dy
    return shapes


def pattern():
    d = PAPER_DOODLE
    w = 6
    return [
        Rect(0, 0, 256, 256, fill=PAPER, stroke="none", width=0),
        Circle(48, 52, 16, stroke=d, width=w),
        Path([("M", (170, 30)), ("L", (170, 62))], stroke=d, width=w),
        Path([("M", (154, 46)), ("L", (186, 46))], stroke=d, width=w),
        Path(smooth([(30, 160), (50, 146), (70, 160), (90, 146), (110, 160)]), stroke=d, width=w),
        Path(star(196, 150, 20, 9), fill="none", stroke=d, width=w),
        Path([("M", (112, 100)), ("C", (124, 84), (144, 96), (134, 112))], stroke=d, width=w),
        Circle(96, 222, 7, fill=d, stroke="none", width=0),
        Circle(214, 228, 12, stroke=d, width=w),
        Circle(232, 82, 5, fill=d, stroke="none", width=0),
    ]


def soft_dot(path, core, rim, size=64):
    """A soft round white dot with alpha: opaque out to `core`, a smooth falloff to clear at
    `rim` (both as fractions of the size)."""
    im = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    c = (size - 1) / 2
    core, rim = size * core, size * rim
    px = im.load()
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c)
            t = min(1.0, max(0.0, (rim - r) / (rim - core)))
            px[x, y] = (255, 255, 255, round(255 * t * t * (3 - 2 * t)))
    im.save(path, optimize=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    tips = {}
    for name, make in (("hand_point", hand_point), ("hand_pen", hand_pen), ("hand_eraser", hand_eraser),
                       ("tool_eraser", tool_eraser), ("xray_hint_hand", hand_point)):
        shapes, (w, h), tip = make()
        tips[name] = tip
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(sprite_svg(shapes, w, h))
    plain = {
        "icon_hint": (bulb(), 128, 128),
        "icon_pause": ([Rect(34, 28, 22, 72, 10, fill=WHITE), Rect(72, 28, 22, 72, 10, fill=WHITE)], 128, 128),
        "coin": (coin(), 128, 128),
        "dot_filled": ([Circle(32, 32, 24, fill=YELLOW, width=6)], 64, 64),
        "dot_empty": ([Circle(32, 32, 24, fill=CREAM, width=6)], 64, 64),
        "button_round": ([Circle(64, 64, 56, fill=WHITE),
                          Path(arc(64, 64, 46, 30, 150), stroke=CREAM, width=12),
                          Circle(64, 64, 56)], 128, 128),
        "panel_round": ([Rect(8, 8, 496, 368, 48, fill=WHITE),
                         Rect(28, 330, 456, 22, 11, fill=CREAM, stroke="none", width=0),
                         Rect(8, 8, 496, 368, 48)], 512, 384),
        # The Word panel: a letter tile, and an answer slot that its colours tint (so it is white).
        "word_tile": ([Rect(8, 8, 112, 112, 24, fill=YELLOW),
                       Rect(18, 92, 92, 16, 8, fill=YELLOW_SHADE, stroke="none", width=0),
                       Rect(8, 8, 112, 112, 24)], 128, 128),
        "word_slot": ([Rect(8, 8, 112, 112, 24, fill=WHITE),
                       Rect(22, 96, 84, 10, 5, fill=CREAM, stroke="none", width=0),
                       Rect(8, 8, 112, 112, 24)], 128, 128),
        "loading_art": (smile_loading(), 1024, 1024),
        "background_pattern": (pattern(), 256, 256),
    }
    plain.update(xray_sprites.SPRITES)
    plain.update(test_ad_sprites.SPRITES)
    plain.update(popup_sprites(star))
    plain.update(service_sprites.SPRITES)
    for name, (shapes, w, h) in plain.items():
        os.makedirs(os.path.dirname(os.path.join(OUT, name)), exist_ok=True)
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(sprite_svg(shapes, w, h))
    # The ink's dot, and the eraser's wider core, so a rub has soft edges and still takes the
    # cover away where it passes.
    soft_dot(os.path.join(OUT, "brush_dot.png"), 0.28, 0.48)
    soft_dot(os.path.join(OUT, "erase_brush.png"), 0.36, 0.5)
    for name, (u, v) in tips.items():
        print(f"{name}: working point at ({u:.3f}, {v:.3f}) of the image from its top-left")


if __name__ == "__main__":
    main()
