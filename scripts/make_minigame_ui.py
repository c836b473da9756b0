#!/usr/bin/python3
"""The minigame screens' art (assets/Sprites/Minigame/UI/): the three pick icons and the chosen
pick's ring, the thought balloons, the level dot, the win and lose emotes, the entry popup's
picture, the lose countdown's ring, and the reset and settings icons. The coin and hint icons
are the game's own (Sprites/coin, Sprites/icon_hint).

    scripts/make_minigame_ui.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from doodle_art import (  # noqa: E402
    CORAL, CREAM, INK, MINT, PINK, SKY, WHITE, YELLOW, Circle, Ellipse, Path, Rect, arc, cheeks,
    eyes_closed, eyes_open, poly, smile, smooth, sprite_svg, star)
from make_minigame import SKIN, hand  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprites", "Minigame", "UI")


def group(shapes, dx, dy, scale=1.0):
    """Shapes drawn elsewhere, moved and scaled into a sprite."""
    body = "".join(s.svg(0, 0) for s in shapes)
    return f'<g transform="translate({dx} {dy}) scale({scale})">{body}</g>'


def write(name, w, h, shapes=(), extra=""):
    svg = sprite_svg(list(shapes), w, h)
    if extra:
        svg = svg.replace("</svg>", extra + "</svg>")
    with open(os.path.join(OUT, name + ".svg"), "w") as fh:
        fh.write(svg)


def picks():
    # Each icon shows the boy's hand (drawn around (434, 512)) large on a round cream badge.
    centres = {"rock": (434, 512), "paper": (453, 498), "scissors": (472, 507)}
    for kind, colour in (("rock", CORAL), ("paper", SKY), ("scissors", MINT)):
        cx, cy = centres[kind]
        badge = [Circle(128, 128, 116, fill=CREAM), Circle(128, 128, 96, fill=colour, stroke="none",
                                                            opacity=0.35)]
        write(f"pick_{kind}", 256, 256, badge, group(hand(kind), 128 - cx * 1.6, 128 - cy * 1.6, 1.6))
    write("pick_mark", 256, 256, [Circle(128, 128, 118, stroke=YELLOW, width=14),
                                  Circle(128, 128, 126, stroke=INK, width=4)])


def balloons():
    # The big balloon: a cloud of bumps; the small ones lead from the character's head to it.
    bumps = [(70, 110, 52), (130, 70, 62), (205, 72, 58), (262, 112, 50), (200, 150, 56),
             (120, 152, 54)]
    cloud = [Circle(x, y, r, fill=WHITE) for x, y, r in bumps]
    cover = [Circle(x, y, r - 8, fill=WHITE, stroke="none") for x, y, r in bumps]
    write("balloon_out", 330, 220, cloud + cover + [Ellipse(165, 112, 110, 50, fill=WHITE, stroke="none")])
    write("balloon_in", 96, 96, [Circle(62, 34, 24, fill=WHITE), Circle(26, 72, 14, fill=WHITE)])
    write("dot", 64, 64, [Circle(32, 32, 24, fill=WHITE, width=6)])


def emotes():
    rays = [star(160, 160, 150, 112, n=12, rot=-90)]
    win = [Path(rays[0], fill=YELLOW), Circle(160, 160, 96, fill="#FFE58A")]
    win += eyes_closed([(126, 148), (194, 148)], r=18) + [smile(160, 186, 54, 30)]
    win += cheeks([(110, 184), (210, 184)])
    write("emote_win", 320, 320, win)
    lose = [Path(smooth([(60, 200), (48, 140), (96, 104), (140, 70), (200, 74), (238, 112),
                         (280, 128), (290, 190), (250, 220), (100, 224)], closed=True), fill="#D6DDEB")]
    lose += eyes_open([(130, 150), (200, 150)], r=14)
    lose += [Path(arc(165, 206, 30, 200, 340), width=8),
             Path(smooth([(112, 250), (104, 272), (112, 290), (120, 272)], closed=True), fill=SKY),
             Path(smooth([(212, 256), (204, 278), (212, 296), (220, 278)], closed=True), fill=SKY)]
    write("emote_lose", 320, 320, lose)


def face(cx, cy, hair, bow=False):
    out = [Circle(cx, cy, 92, fill=SKIN)]
    out += [Path(arc(cx, cy, 92, 180, 360) + [("Z",)], fill=hair)]
    if bow:
        out += [Path(poly([(cx + 40, cy - 96), (cx + 96, cy - 120), (cx + 90, cy - 70)]), fill=PINK),
                Path(poly([(cx + 40, cy - 96), (cx + 0, cy - 136), (cx + 0, cy - 82)]), fill=PINK)]
    out += eyes_open([(cx - 32, cy + 10), (cx + 32, cy + 10)], r=14)
    out += [smile(cx, cy + 44, 36, 16)] + cheeks([(cx - 52, cy + 40), (cx + 52, cy + 40)],
                                                                 rx=16, ry=10)
    return out


def popup_picture():
    back = [Rect(8, 8, 544, 299, 48, fill="#FBE3C8"), Path(star(280, 158, 60, 26, n=8), fill=YELLOW)]
    shapes = back + face(130, 170, "#6B4A3E") + face(430, 170, "#E9853F", bow=True)
    write("popup_picture", 560, 315, shapes,
          group(hand("rock"), 190 - 434 * 1.2, 250 - 506 * 1.2, 1.2) +
          group(hand("scissors"), 370 + 434 * 1.2, 250 - 506 * 1.2, 1.0).replace(
              "scale(1.0)", "scale(-1.2 1.2)"))


def ring():
    write("countdown_back", 300, 300, [Circle(150, 150, 130, fill=CREAM, stroke="#EFE6DA", width=24)])
    # Drawn as a full ring; the screen fills it radially.
    write("countdown_ring", 300, 300, [Circle(150, 150, 130, stroke=CORAL, width=24)])


def icons():
    reset = [Path(arc(64, 64, 38, -60, 220), width=12),
             Path(poly([(80, 14), (90, 36), (66, 42)], closed=True), fill=INK, width=6)]
    write("icon_reset", 128, 128, reset)
    gear = "".join(
        f'<path d="M64 64L64 16" stroke="{INK}" stroke-width="22" stroke-linecap="round" '
        f'transform="rotate({i * 45} 64 64)"/>' for i in range(8))
    write("icon_settings", 128, 128, [],
          gear + f'<circle cx="64" cy="64" r="36" fill="{WHITE}" stroke="{INK}" stroke-width="10"/>'
          f'<circle cx="64" cy="64" r="12" fill="{INK}"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    picks()
    balloons()
    emotes()
    popup_picture()
    ring()
    icons()


if __name__ == "__main__":
    main()
