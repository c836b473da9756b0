#!/usr/bin/python3
"""Draws every chapter's icon flip-books into assets/Sprites/Chapters/ (SVG, in the pictures'
style) and names them in the chapter files (assets/Data/ChaptersV2/): for each chapter and
each icon size (small, wide, tall) five frames <Key>_<size>_<k>, shown at 5 frames a second.

Each icon shows its mode's gesture on a picture of the chapter: a pencil finishing a cup's
handle (Draw), an eraser uncovering a star (Erase), a scanner over a pocket (X-ray), letter
tiles dropping into place (Word), a morning or an evening over a house (Story), and a padlock
with a sparkle for the modes still to come. No text in the pictures.

    scripts/make_chapter_icons.py
"""
import glob
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, CORAL, CREAM, DUSK, INK, MINT, ORANGE, PINK, PURPLE, SKY, SKY_SHADE, WHITE, YELLOW,
    YELLOW_SHADE, MURK, MURK_SHADE, Circle, Path, Rect, arc, capsule, fmt, oval, poly, smooth)
from make_home_sprites import star  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprites", "Chapters")
CHAPTERS = os.path.join(ROOT, "assets", "Data", "ChaptersV2")
FRAMES = 5
# Icon sizes: the chapter record's list, the frame names' part, the canvas.
SIZES = [("SmallIconArray", "small", 320, 200), ("HorizontalIconArray", "wide", 880, 330),
         ("VerticalIconArray", "tall", 360, 480)]
TONES = [CORAL, SKY, MINT, ORANGE, PURPLE, PINK]
BACKS = {"Draw": "#FFE9C7", "Erase": "#E4F4FB", "EraseMaster": "#EDE5FA", "Xray": "#DDEFF6",
         "Word": "#E6F6EA", "Story": "#FFF1D6"}


def pencil(x, y, angle):
    """A pencil whose tip is at (x, y), leaning by angle degrees."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux

    def p(d, s):
        return (x + ux * d + px * s, y + uy * d + py * s)
    return [Path(poly([p(40, -16), p(150, -16), p(150, 16), p(40, 16)]), fill=YELLOW),
            Path(poly([p(150, -16), p(172, -16), p(172, 16), p(150, 16)]), fill=PINK),
            Path(poly([p(0, 0), p(40, -16), p(40, 16)]), fill=CREAM),
            Path(poly([p(0, 0), p(12, -5), p(12, 5)]), fill=INK, stroke="none")]


def draw_scene(k, tone):
    """A cup whose handle the pencil finishes, a little more each frame."""
    sweep = 40 + 140 * (k + 1) / FRAMES
    end = math.radians(-90 + sweep)
    tip = (262 + 52 * math.cos(end), 200 + 56 * math.sin(end))
    return [Path(arc(262, 200, 52, -90, -90 + sweep, ry=56), width=22, stroke=INK),
            Path(arc(262, 200, 52, -90, -90 + sweep, ry=56), width=8, stroke=tone),
            Path(smooth([(110, 120), (250, 120), (236, 300), (124, 300)], closed=False) + [("Z",)], fill=tone),
            Rect(100, 108, 160, 26, rx=13, fill=WHITE),
            Path(smooth([(150, 70), (160, 50), (150, 30)]), stroke=SKY_SHADE, width=8),
            Path(smooth([(200, 74), (210, 54), (200, 34)]), stroke=SKY_SHADE, width=8)] + pencil(tip[0], tip[1], -50)


def erase_scene(k, tone, cover=(MURK, MURK_SHADE)):
    """A star under a cover that the eraser rubs off from left to right."""
    shapes = [Path(star(200, 200, 120, 56), fill=tone, width=10),
              Circle(176, 178, 12, fill=INK, stroke="none"), Circle(224, 178, 12, fill=INK, stroke="none"),
              Path(smooth([(176, 222), (200, 238), (224, 222)]), width=8)]
    blobs = [(110, 170, 70), (170, 250, 72), (230, 130, 70), (280, 240, 70), (320, 170, 60)]
    for i, (x, y, r) in enumerate(blobs):
        if i >= k:
            shapes.append(Circle(x, y, r, fill=cover[0] if i % 2 else cover[1], width=6))
    ex = 80 + 60 * k
    shapes += [Rect(ex - 30, 60, 96, 60, rx=14, fill=PINK), Rect(ex - 30, 92, 96, 28, rx=10, fill=SKY)]
    return shapes


def xray_scene(k, tone):
    """A pocket with a coin inside; the scanner's lens slides over it and shows the coin."""
    lx = 120 + 40 * k
    shapes = [Path(smooth([(90, 110), (310, 110), (300, 300), (200, 330), (100, 300)], closed=True), fill=tone),
              Path([("M", (110, 150)), ("L", (290, 150))], stroke=WHITE, width=8)]
    shapes += [Circle(lx, 220, 62, fill=DUSK, width=10)]
    if abs(lx - 200) < 70:
        shapes += [Circle(200 + (200 - lx) * 0.2, 226, 30, fill=YELLOW, width=6),
                   Path([("M", (200, 212)), ("L", (200, 240))], stroke=YELLOW_SHADE, width=6)]
    shapes += [Circle(lx, 220, 62, fill="none", stroke=SKY, width=14),
               Path(capsule(lx + 44, 264, lx + 100, 330, 14), fill=INK, stroke="none")]
    return shapes


def word_scene(k, tone):
    """Three letter tiles (marked with dots, no letters) dropping into a row, one after another."""
    shapes = [Rect(60, 300, 280, 18, rx=9, fill=BROWN)]
    for i in range(3):
        land = 0.8 * i
        drop = max(0.0, min(1.0, (k - land) / 1.6))
        y = 60 + (214 - 60) * drop
        x = 80 + 84 * i
        shapes += [Rect(x, y, 72, 80, rx=12, fill=WHITE if drop >= 1 else tone),
                   Circle(x + 36, y + 40, 10 + 2 * i, fill=INK, stroke="none")]
    return shapes


def story_scene(k, evening, tone):
    """A house under a rising sun (morning) or a moon with blinking stars (evening)."""
    shapes = []
    if evening:
        shapes += [Circle(300, 100, 44, fill=CREAM), Circle(322, 88, 38, fill=BACKS["Story"], stroke="none")]
        for i, (x, y) in enumerate([(90, 80), (170, 50), (240, 120)]):
            r = 16 if (i + k) % 2 == 0 else 10
            shapes.append(Path(star(x, y, r, r * 0.45), fill=YELLOW, width=5))
    else:
        sy = 150 - 16 * k
        shapes += [Circle(300, sy, 46, fill=YELLOW)]
        for i in range(8):
            a = math.radians(i * 45 + 6 * k)
            shapes.append(Path([("M", (300 + 62 * math.cos(a), sy + 62 * math.sin(a))),
                                ("L", (300 + 80 * math.cos(a), sy + 80 * math.sin(a)))], stroke=YELLOW_SHADE, width=8))
    shapes += [Rect(40, 320, 320, 20, rx=10, fill=MINT),
               Rect(90, 200, 170, 124, rx=8, fill=WHITE),
               Path(poly([(70, 206), (175, 120), (280, 206)]), fill=tone),
               Rect(152, 250, 44, 74, rx=6, fill=BROWN),
               Rect(212, 228, 34, 34, rx=4, fill=YELLOW if evening else SKY)]
    return shapes


def lock_scene(k, tone):
    """A padlock, and a sparkle that grows and turns."""
    s = 1 + 0.25 * math.sin(2 * math.pi * k / FRAMES)
    return [Path(arc(200, 170, 62, 180, 360), width=24),
            Path(arc(200, 170, 62, 180, 360), width=10, stroke=tone),
            Rect(116, 170, 168, 140, rx=26, fill=YELLOW),
            Circle(200, 228, 18, fill=INK, stroke="none"), Rect(192, 232, 16, 42, rx=8, fill=INK, stroke="none"),
            Path(star(306, 96, 34 * s, 11 * s, n=4, turn=18 * k), fill=WHITE, width=6)]


def scene(chapter, index, k):
    mode = chapter["Mode"]
    tone = TONES[index % len(TONES)]
    if mode == 1:
        return draw_scene(k, tone), BACKS["Draw"]
    if mode == 0:
        return erase_scene(k, tone), BACKS["Erase"]
    if mode == 7:
        return erase_scene(k, tone, cover=("#CDD5DE", "#A9B4C2")), BACKS["EraseMaster"]
    if mode == 2:
        return xray_scene(k, tone), BACKS["Xray"]
    if mode == 8:
        return word_scene(k, tone), BACKS["Word"]
    if mode == 6:
        return story_scene(k, index % 2 == 1, tone), BACKS["Story"] if index % 2 == 0 else "#DCD6F2"
    return lock_scene(k, tone), "#ECE6E0"


def icon_svg(shapes, back, w, h):
    # The scene is drawn in a 400 x 400 square, fitted to the icon's height (or width) and centred.
    s = min(w, h) / 400 * 0.92
    dx, dy = (w - 400 * s) / 2, (h - 400 * s) / 2
    body = "".join(sh.svg(0, 0) for sh in shapes)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{fmt(min(w, h) * 0.12)}" fill="{back}"/>'
            f'<g transform="translate({fmt(dx)} {fmt(dy)}) scale({fmt(s)})">{body}</g></svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        if f.endswith(".svg"):
            os.remove(os.path.join(OUT, f))
    count = 0
    for path in sorted(glob.glob(os.path.join(CHAPTERS, "*.json"))):
        with open(path) as fh:
            raw = fh.read()
        doc = json.loads(raw)
        for index, chapter in enumerate(doc["Chapters"]):
            key = chapter["ChapterKey"]
            for field, part, w, h in SIZES:
                names = []
                for k in range(FRAMES):
                    shapes, back = scene(chapter, index, k)
                    name = f"{key}_{part}_{k}"
                    with open(os.path.join(OUT, name + ".svg"), "w") as fh:
                        fh.write(icon_svg(shapes, back, w, h))
                    names.append("Sprites/Chapters/" + name)
                    count += 1
                chapter[field] = names
        with open(path, "w") as fh:
            fh.write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
    print(f"{count} icon frames in {OUT}")


if __name__ == "__main__":
    main()
