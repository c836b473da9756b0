"""The test ad network's sprites, drawn for scripts/make_sprites.py into assets/Sprites/Ads/:
the ad's card (a little screen with a play button over a white card) and its close button (a
dark disc with a white cross, so it reads on the dark veil)."""
from doodle_art import CORAL, CREAM, INK, SKY, WHITE, Circle, Path, Rect, poly
from popup_sprites import glyph, line


def card():
    return [Rect(8, 8, 496, 624, 48, fill=WHITE),
            Rect(40, 40, 432, 300, 32, fill=SKY),
            Circle(256, 190, 84, fill=WHITE),
            Path(poly([(232, 146), (298, 190), (232, 234)]), fill=CORAL, width=8),
            Rect(40, 40, 432, 300, 32, fill="none"),
            Rect(28, 586, 456, 22, 11, fill=CREAM, stroke="none", width=0),
            Rect(8, 8, 496, 624, 48)]


def close():
    # Both outlines under both white strokes, so the cross meets cleanly in the middle.
    a, b = glyph(line((44, 44), (84, 84))), glyph(line((84, 44), (44, 84)))
    return [Circle(64, 64, 56, fill=INK, stroke=WHITE, width=6), a[0], b[0], a[1], b[1]]


SPRITES = {
    "Ads/test_ad_card": (card(), 512, 640),
    "Ads/test_ad_close": (close(), 128, 128),
}
