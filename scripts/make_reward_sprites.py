#!/usr/bin/python3
"""Draws the daily reward's and the missions' sprites into assets/Sprites/ (SVG, in the
pictures' style): the day tile in its three looks, the claimed mark, the glow, the gift box and
the opened gift; the mission stars, the mission row, the first-time explanation's bubble, the
badge and the free-coins pack.

    scripts/make_reward_sprites.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    CORAL, CORAL_SHADE, CREAM, MINT, MINT_SHADE, SILVER, WHITE, YELLOW, YELLOW_SHADE, Circle,
    Path, Rect, poly, sprite_svg, star)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprites")


def tile(fill, shade):
    # 192 x 192 with 64-unit corners, so it slices like the round panel.
    return [Rect(6, 6, 180, 180, 40, fill=fill, stroke=shade, width=8)]


def claimed_mark():
    return [Circle(48, 48, 42, fill=MINT, stroke=MINT_SHADE, width=6),
            Path([("M", (26, 50)), ("L", (42, 66)), ("L", (72, 32))], stroke=WHITE, width=12)]


def light():
    rays = []
    for i in range(12):
        rays.append(Path(star(128, 128, 124, 40, n=6, rot=i * 5), fill=YELLOW, stroke="none",
                         width=0, opacity=0.18))
    return rays + [Circle(128, 128, 60, fill=WHITE, stroke="none", width=0, opacity=0.5)]


def gift_box():
    return [
        Rect(28, 110, 200, 130, 14, fill=CORAL),
        Rect(16, 76, 224, 48, 12, fill=CORAL_SHADE),
        Rect(112, 76, 32, 164, 0, fill=YELLOW, stroke="none", width=0),
        Path(poly([(128, 78), (78, 30), (66, 62)]), fill=YELLOW),
        Path(poly([(128, 78), (178, 30), (190, 62)]), fill=YELLOW),
    ]


def gift_open():
    return [
        Circle(128, 128, 112, fill=YELLOW, stroke="none", width=0, opacity=0.35),
        Rect(48, 128, 160, 100, 14, fill=CORAL),
        Rect(112, 128, 32, 100, 0, fill=YELLOW, stroke="none", width=0),
        Circle(96, 100, 30, fill=YELLOW, stroke=YELLOW_SHADE, width=6),
        Circle(160, 92, 30, fill=YELLOW, stroke=YELLOW_SHADE, width=6),
        Circle(128, 70, 30, fill=YELLOW, stroke=YELLOW_SHADE, width=6),
    ]


def mission_star(fill, shade):
    return [Path(star(48, 50, 44, 20), fill=fill, stroke=shade, width=6)]


def mission_row():
    # 192 x 192 with 64-unit corners, sliced; a soft shade along the bottom.
    return [Rect(6, 14, 180, 172, 40, fill="#E9D9BE", stroke="none", width=0),
            Rect(6, 6, 180, 172, 40, fill=WHITE, stroke="#E2B866", width=6)]


def tip_bubble():
    # Sliced, so a plain rounded card: a pointer would stretch with the middle.
    return [Rect(6, 6, 180, 180, 40, fill=CREAM, stroke=YELLOW_SHADE, width=6)]


def badge():
    return [Circle(32, 32, 26, fill=CORAL, stroke=WHITE, width=6)]


def coin(cx, cy, r):
    return [Circle(cx, cy, r, fill=YELLOW, stroke=YELLOW_SHADE, width=6),
            Circle(cx, cy, r * 0.55, fill="none", stroke=YELLOW_SHADE, width=5)]


def coin_pack():
    return (coin(92, 168, 56) + coin(164, 168, 56) + coin(128, 112, 56) +
            [Rect(96, 20, 64, 40, 12, fill=CORAL, stroke=CORAL_SHADE, width=5),
             Path(poly([(120, 28), (120, 52), (140, 40)]), fill=WHITE, stroke="none", width=0)])


SPRITES = {
    "daily_tile_claimed": (tile(SILVER, "#A9B4C2"), 192, 192),
    "daily_tile_today": (tile(YELLOW, YELLOW_SHADE), 192, 192),
    "daily_tile_next": (tile(CREAM, "#E2B866"), 192, 192),
    "daily_claimed": (claimed_mark(), 96, 96),
    "daily_light": (light(), 256, 256),
    "daily_gift_box": (gift_box(), 256, 256),
    "daily_gift_open": (gift_open(), 256, 256),
    "mission_star": (mission_star(CREAM, "#E2B866"), 96, 96),
    "mission_star_got": (mission_star(YELLOW, YELLOW_SHADE), 96, 96),
    "mission_row": (mission_row(), 192, 192),
    "mission_tip": (tip_bubble(), 192, 192),
    "mission_badge": (badge(), 64, 64),
    "shop_coin_pack": (coin_pack(), 256, 256),
}


def main():
    for name, (shapes, w, h) in SPRITES.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(sprite_svg(shapes, w, h))
        print("wrote", name)


if __name__ == "__main__":
    main()
