"""The online services' sprites, drawn for scripts/make_sprites.py: the tracking-consent
popups' shield and their three instruction steps (open the settings, find the game, switch
tracking on), and the icons of the four sibling games the cross-promotion shows."""
import math

from doodle_art import (
    CORAL, CORAL_SHADE, CREAM, INK, MINT, MINT_SHADE, ORANGE, ORANGE_SHADE, PINK, PURPLE, SKY,
    SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE, Circle, Path, Rect, arc, poly)

S = 256  # view box of every sprite here


def phone(screen_fill=CREAM):
    return [Rect(58, 16, 140, 224, 26, fill=SKY_SHADE),
            Rect(72, 40, 112, 168, 10, fill=screen_fill),
            Rect(108, 218, 40, 8, 4, fill=INK, stroke="none", width=0)]


def gear(cx, cy, r):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append(Rect(cx + (r + 4) * math.cos(a) - 9, cy + (r + 4) * math.sin(a) - 9, 18, 18, 4,
                          fill=SKY))
    return teeth + [Circle(cx, cy, r, fill=SKY), Circle(cx, cy, r * 0.4, fill=CREAM)]


def step_settings():
    return phone() + gear(128, 118, 30) + [Path(arc(128, 118, 30, 200, 250), stroke=WHITE, width=6)]


def step_find():
    rows = []
    for i, y in enumerate((60, 104, 148)):
        mine = i == 1
        rows.append(Rect(80, y, 96, 34, 8, fill=YELLOW if mine else WHITE))
        rows.append(Rect(86, y + 6, 22, 22, 6, fill=CORAL if mine else PINK, stroke="none", width=0))
        rows.append(Rect(116, y + 13, 48, 8, 4, fill=INK if mine else CREAM, stroke="none", width=0))
    return phone() + rows


def step_switch():
    return phone() + [
        Rect(84, 96, 88, 48, 24, fill=MINT),
        Circle(148, 120, 18, fill=WHITE),
        Path([("M", (98, 121)), ("L", (108, 131)), ("L", (124, 111))], stroke=WHITE, width=8),
    ]


def shield():
    outline = [("M", (128, 20)), ("C", (168, 44), (200, 48), (220, 48)), ("C", (220, 140), (190, 200), (128, 236)),
               ("C", (66, 200), (36, 140), (36, 48)), ("C", (56, 48), (88, 44), (128, 20)), ("Z",)]
    heart = [("M", (128, 164)), ("C", (88, 136), (84, 104), (104, 94)), ("C", (116, 88), (126, 96), (128, 104)),
             ("C", (130, 96), (140, 88), (152, 94)), ("C", (172, 104), (168, 136), (128, 164)), ("Z",)]
    return [Path(outline, fill=SKY), Path(arc(128, 128, 70, 210, 250), stroke=WHITE, width=10),
            Path(heart, fill=CORAL)]


def tile(color, shade):
    return [Rect(16, 16, 224, 224, 52, fill=color),
            Rect(36, 196, 184, 24, 12, fill=shade, stroke="none", width=0),
            Rect(16, 16, 224, 224, 52)]


def orrin():
    # A sun over a hill.
    rays = []
    for i in range(8):
        a = math.radians(i * 45)
        rays.append(Path([("M", (128 + 52 * math.cos(a), 104 + 52 * math.sin(a))),
                          ("L", (128 + 70 * math.cos(a), 104 + 70 * math.sin(a)))], stroke=WHITE, width=12))
    return tile(ORANGE, ORANGE_SHADE) + rays + [Circle(128, 104, 38, fill=YELLOW),
                                                Path(arc(128, 104, 26, 200, 250), stroke=WHITE, width=7)]


def valmet():
    # Two mountains with snow caps.
    return tile(SKY, SKY_SHADE) + [
        Path(poly([(40, 188), (104, 84), (168, 188)]), fill=MINT),
        Path(poly([(112, 188), (166, 104), (220, 188)]), fill=MINT_SHADE),
        Path(poly([(86, 114), (104, 84), (122, 114), (104, 106)]), fill=WHITE),
    ]


def pellix():
    # A paint drop and two dots.
    drop = [("M", (112, 56)), ("C", (140, 100), (164, 124), (164, 152)), ("C", (164, 176), (140, 194), (112, 194)),
            ("C", (84, 194), (60, 176), (60, 152)), ("C", (60, 124), (84, 100), (112, 56)), ("Z",)]
    return tile(PURPLE, "#8A6CC8") + [Path(drop, fill=PINK), Path(arc(112, 152, 28, 150, 200), stroke=WHITE, width=8),
                                       Circle(186, 90, 18, fill=YELLOW), Circle(184, 150, 12, fill=WHITE)]


def gondril():
    # A little boat on a wave.
    hull = [("M", (48, 150)), ("L", (208, 150)), ("C", (196, 186), (168, 196), (128, 196)),
            ("C", (88, 196), (60, 186), (48, 150)), ("Z",)]
    return tile(MINT, MINT_SHADE) + [
        Path([("M", (128, 150)), ("L", (128, 58))], width=8),
        Path(poly([(132, 64), (184, 134), (132, 134)]), fill=WHITE),
        Path(hull, fill=CORAL),
        Path([("M", (40, 214)), ("C", (70, 200), (90, 228), (128, 214)), ("C", (166, 200), (186, 228), (216, 214))],
             stroke=SKY, width=10),
    ]


SPRITES = {
    "Consent/shield": (shield(), S, S),
    "Consent/step_settings": (step_settings(), S, S),
    "Consent/step_find": (step_find(), S, S),
    "Consent/step_switch": (step_switch(), S, S),
    "Promo/icon_orrin": (orrin(), S, S),
    "Promo/icon_valmet": (valmet(), S, S),
    "Promo/icon_pellix": (pellix(), S, S),
    "Promo/icon_gondril": (gondril(), S, S),
}
