"""The four pictures of the picture-story popup (assets/Pictures/Story/story_0..3.svg), drawn
by make_pictures.py: a morning told in four frames: the sun comes up, a warm cup, a ride on the
bicycle, home again."""
import os

from doodle_art import (
    BROWN, CORAL, CREAM, INK, LINE, MINT, MINT_SHADE, ORANGE, SKY, SKY_SHADE, WHITE, YELLOW,
    YELLOW_SHADE, Circle, Path, Rect, arc, poly, smooth, sprite_svg)

S = 512


def frame(sky):
    return [Rect(8, 8, 496, 496, 40, fill=sky)]


def sunrise():
    return frame(SKY) + [
        Circle(256, 300, 110, fill=YELLOW),
        Path(smooth([(8, 330), (140, 270), (260, 330), (380, 280), (504, 320), (504, 504), (8, 504)],
                    closed=True), fill=MINT),
        Path(smooth([(8, 410), (200, 360), (504, 420), (504, 504), (8, 504)], closed=True), fill=MINT_SHADE),
        Rect(8, 8, 496, 496, 40),
    ]


def cup():
    body = [("M", (150, 220)), ("L", (362, 220)), ("L", (340, 400)), ("C", (336, 430), (310, 444), (280, 444)),
            ("L", (232, 444)), ("C", (202, 444), (176, 430), (172, 400)), ("Z",)]
    return frame(CREAM) + [
        Path(arc(380, 300, 46, -80, 80), width=LINE * 3, stroke=INK),
        Path(arc(380, 300, 46, -80, 80), width=LINE, stroke=CORAL),
        Path(body, fill=CORAL),
        Path(smooth([(220, 190), (206, 150), (226, 110), (212, 70)]), stroke=SKY_SHADE, width=10),
        Path(smooth([(292, 190), (278, 150), (298, 110), (284, 70)]), stroke=SKY_SHADE, width=10),
        Rect(8, 8, 496, 496, 40),
    ]


def bicycle():
    return frame(SKY) + [
        Rect(8, 400, 496, 104, 0, fill=MINT, stroke="none", width=0),
        Circle(150, 360, 80, fill=WHITE, width=LINE * 1.5),
        Circle(362, 360, 80, fill=WHITE, width=LINE * 1.5),
        Path(poly([(150, 360), (230, 250), (330, 250), (362, 360)], closed=False), stroke=ORANGE, width=14),
        Path(poly([(230, 250), (256, 360), (330, 250)], closed=False), stroke=ORANGE, width=14),
        Path([("M", (210, 226)), ("L", (252, 226))], width=16),
        Path([("M", (330, 250)), ("L", (318, 206)), ("L", (350, 200))], width=12),
        Circle(256, 360, 14, fill=YELLOW),
        Rect(8, 8, 496, 496, 40),
    ]


def home():
    return frame(SKY_SHADE) + [
        Circle(400, 110, 44, fill=CREAM),
        Rect(8, 420, 496, 84, 0, fill=MINT_SHADE, stroke="none", width=0),
        Rect(130, 250, 252, 190, 10, fill=CREAM),
        Path(poly([(110, 260), (256, 130), (402, 260)]), fill=CORAL),
        Rect(226, 330, 60, 110, 10, fill=BROWN),
        Rect(160, 290, 50, 50, 8, fill=YELLOW),
        Rect(302, 290, 50, 50, 8, fill=YELLOW_SHADE),
        Rect(8, 8, 496, 496, 40),
    ]


def write_story_pictures(assets):
    out = os.path.join(assets, "Pictures", "Story")
    os.makedirs(out, exist_ok=True)
    for i, make in enumerate((sunrise, cup, bicycle, home)):
        with open(os.path.join(out, f"story_{i}.svg"), "w") as fh:
            fh.write(sprite_svg(make(), S, S))
    print("wrote", out)
