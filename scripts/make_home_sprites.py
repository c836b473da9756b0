#!/usr/bin/python3
"""Draws the home screen's sprites into assets/Sprites/Home/ (SVG, in the pictures' style): the
bars and backgrounds, the tab icons (white, so they take the tab colours), the floor, settings,
gift and back buttons, the badges, the lock, the play and coming-soon buttons, see-all, the
hashtag chip (white, tinted by its tag's colour), the views icon, the card and row backgrounds,
the minigame card, the promoted-chapter card's backgrounds and the gallery page's artwork.

    scripts/make_home_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    BROWN, CORAL, CORAL_SHADE, CREAM, INK, MINT, MINT_SHADE, ORANGE, PAPER, PAPER_DOODLE, PINK,
    PURPLE, SKY, SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE, Circle, Ellipse, Path, Rect, arc, capsule,
    oval, poly, smooth, sprite_svg)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprites", "Home")
GREY, GREY_SHADE = "#D8D2CC", "#B8AFA8"


def pill(w, h, fill, shade=None, line=6):
    shapes = [Rect(line, line, w - 2 * line, h - 2 * line, rx=(h - 2 * line) / 2, fill=fill, width=line)]
    if shade:
        shapes.insert(0, Rect(line, line + 6, w - 2 * line, h - 2 * line, rx=(h - 2 * line) / 2, fill=shade, width=line))
    return shapes


def star(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def sprites():
    s = {}
    s["badge_dot"] = ([Circle(32, 32, 24, fill=CORAL, width=6), Circle(26, 24, 6, fill=WHITE, stroke="none")], 64, 64)
    s["badge_new"] = ([Path(star(60, 32, 30, 20, n=8, turn=0), fill=YELLOW, width=5),
                       Circle(60, 32, 9, fill=CORAL, stroke="none")], 120, 64)
    s["lock"] = ([Path(arc(128, 110, 52, 180, 360) , fill="none", width=18),
                  Rect(60, 110, 136, 112, rx=22, fill=YELLOW, width=8),
                  Circle(128, 156, 14, fill=INK, stroke="none"), Rect(122, 160, 12, 34, rx=6, fill=INK, stroke="none"),
                  Path(star(206, 64, 22, 8, n=4), fill=WHITE, width=5)], 256, 240)
    s["button_play"] = (pill(180, 72, MINT, MINT_SHADE), 180, 72)
    s["button_soon"] = (pill(220, 72, GREY, GREY_SHADE), 220, 72)
    s["button_seeall"] = (pill(200, 70, CREAM), 200, 70)
    s["hashtag_chip"] = ([Rect(2, 2, 106, 36, rx=18, fill=WHITE, stroke="none")], 110, 40)
    s["progress_pill"] = (pill(132, 56, CREAM), 132, 56)
    s["views"] = ([Path(arc(34, 44, 26, 200, 340, ry=18) + arc(34, 24, 26, 20, 160, start=False, ry=18) + [("Z",)], fill=WHITE, width=5),
                   Circle(34, 34, 8, fill=INK, stroke="none")], 68, 68)
    s["card_medium"] = ([Rect(6, 12, 408, 452, rx=36, fill=GREY_SHADE, stroke="none"),
                         Rect(6, 6, 408, 450, rx=36, fill=WHITE, width=6)], 420, 470)
    s["card_big"] = ([Rect(6, 12, 788, 582, rx=44, fill=GREY_SHADE, stroke="none"),
                      Rect(6, 6, 788, 580, rx=44, fill=WHITE, width=6)], 800, 600)
    s["row_background"] = ([Rect(4, 4, 1040, 592, rx=40, fill=CREAM, stroke="none")], 1048, 600)
    s["icon_blank"] = ([Rect(8, 8, 368, 196, rx=24, fill=PAPER, stroke=PAPER_DOODLE, width=6),
                        Path(smooth([(120, 150), (160, 70), (220, 120), (270, 60)]), stroke=PAPER_DOODLE, width=10)], 384, 212)
    s["top_bar"] = ([Rect(0, 0, 1080, 182, fill=SKY, stroke="none"), Rect(0, 176, 1080, 14, fill=SKY_SHADE, stroke="none")], 1080, 190)
    s["bottom_bar"] = ([Rect(0, 0, 1080, 14, fill=GREY, stroke="none"), Rect(0, 12, 1080, 208, fill=WHITE, stroke="none")], 1080, 220)
    s["coin_bar"] = (pill(300, 96, CREAM), 300, 96)
    # Tab icons: white bodies with dark outlines, so the tint colours the bodies only.
    s["tab_games"] = ([Rect(16, 16, 44, 44, rx=10, fill=WHITE), Rect(70, 16, 44, 44, rx=10, fill=WHITE),
                       Rect(16, 70, 44, 44, rx=10, fill=WHITE), Circle(92, 92, 22, fill=WHITE)], 130, 130)
    s["tab_gallery"] = ([Rect(12, 20, 106, 90, rx=12, fill=WHITE),
                         Path(poly([(24, 96), (52, 60), (72, 82), (86, 68), (106, 96)]), fill=INK, stroke="none"),
                         Circle(88, 44, 9, fill=INK, stroke="none")], 130, 130)
    s["tab_missions"] = ([Rect(22, 14, 86, 104, rx=12, fill=WHITE),
                          Path([("M", (40, 48)), ("L", (50, 58)), ("L", (68, 38))], width=8),
                          Path([("M", (40, 84)), ("L", (50, 94)), ("L", (68, 74))], width=8),
                          Path([("M", (78, 50)), ("L", (92, 50))], width=8), Path([("M", (78, 86)), ("L", (92, 86))], width=8)], 130, 130)
    s["tab_shop"] = ([Path(arc(65, 46, 22, 180, 360), width=8),
                      Path(poly([(18, 46), (112, 46), (104, 116), (26, 116)]), fill=WHITE),
                      Circle(46, 64, 5, fill=INK, stroke="none"), Circle(84, 64, 5, fill=INK, stroke="none")], 130, 130)
    s["button_floor"] = ([Circle(70, 70, 62, fill=YELLOW, width=6),
                          Path(poly([(30, 70), (70, 34), (110, 70)]), fill=CORAL),
                          Rect(40, 68, 60, 42, rx=4, fill=WHITE), Rect(62, 82, 16, 28, rx=3, fill=BROWN)], 140, 140)
    gear = []
    for i in range(8):
        a = math.radians(i * 45)
        gear.append(capsule(70 + 30 * math.cos(a), 70 + 30 * math.sin(a), 70 + 44 * math.cos(a), 70 + 44 * math.sin(a), 10))
    s["button_settings"] = ([Circle(70, 70, 62, fill=SKY_SHADE, width=6)] +
                            [Path(g, fill=WHITE, width=5) for g in gear] +
                            [Circle(70, 70, 32, fill=WHITE, width=6), Circle(70, 70, 12, fill=SKY_SHADE, width=6)], 140, 140)
    s["button_gift"] = ([Circle(70, 70, 62, fill=PINK, width=6), Rect(34, 60, 72, 50, rx=6, fill=CORAL),
                         Rect(28, 46, 84, 20, rx=6, fill=CORAL_SHADE), Rect(63, 46, 14, 64, fill=YELLOW, width=5),
                         Path(oval(56, 38, 14, 9), fill=YELLOW, width=5), Path(oval(84, 38, 14, 9), fill=YELLOW, width=5)], 140, 140)
    s["button_back"] = ([Circle(70, 70, 62, fill=SKY_SHADE, width=6),
                         Path([("M", (92, 70)), ("L", (48, 70))], stroke=WHITE, width=14),
                         Path([("M", (66, 48)), ("L", (46, 70)), ("L", (66, 92))], stroke=WHITE, width=14)], 140, 140)
    # The minigame card: rock, paper and scissors hands meeting over a confetti banner.
    s["minigame_card"] = ([Rect(6, 6, 1020, 288, rx=40, fill=PURPLE, width=6),
                           Circle(260, 150, 70, fill=CREAM), Rect(440, 70, 150, 170, rx=20, fill=WHITE),
                           Path(capsule(760, 220, 700, 80, 22), fill=CREAM), Path(capsule(780, 220, 840, 80, 22), fill=CREAM),
                           Circle(780, 220, 40, fill=CREAM),
                           Path(star(120, 70, 22, 9), fill=YELLOW, width=5), Path(star(930, 80, 26, 10), fill=YELLOW, width=5),
                           Path(star(960, 220, 18, 7), fill=WHITE, width=5)], 1032, 300)
    # The gallery page: a sketchbook open on a drawing in progress.
    s["gallery_art"] = ([Rect(60, 120, 640, 520, rx=28, fill=WHITE, width=8),
                         Path([("M", (380, 120)), ("L", (380, 640))], stroke=PAPER_DOODLE, width=8),
                         Circle(230, 330, 90, fill=YELLOW), Path(smooth([(160, 520), (230, 440), (300, 520)]), width=8),
                         Path(poly([(460, 480), (540, 300), (620, 480)]), fill=SKY),
                         Path(capsule(560, 160, 700, 40, 18), fill=ORANGE), Circle(566, 156, 10, fill=INK, stroke="none")], 760, 760)
    s["home_background"] = ([Rect(0, 0, 1080, 1920, fill=PAPER, stroke="none")] +
                            [Circle(120 + 300 * (i % 4), 160 + 420 * (i // 4), 26, fill="none", stroke=PAPER_DOODLE, width=8) for i in range(20)] +
                            [Path(star(270 + 300 * (i % 3), 370 + 420 * (i // 3), 24, 10), fill="none", stroke=PAPER_DOODLE, width=8) for i in range(12)], 1080, 1920)
    # The promoted-chapter card's backgrounds: one picked at random, never the last one twice.
    for i, (fill, shade) in enumerate([(SKY, SKY_SHADE), (MINT, MINT_SHADE), (YELLOW, YELLOW_SHADE)]):
        s[f"promo_bg_{i}"] = ([Rect(6, 12, 1020, 402, rx=44, fill=shade, stroke="none"),
                               Rect(6, 6, 1020, 400, rx=44, fill=fill, width=6)] +
                              [Path(star(90 + 200 * k + 60 * i, 70 + 260 * (k % 2), 26, 10), fill=WHITE, width=5)
                               for k in range(5)], 1032, 420)
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (shapes, w, h) in sprites().items():
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(sprite_svg(shapes, w, h))
    print(f"{len(sprites())} sprites in {OUT}")


if __name__ == "__main__":
    main()
