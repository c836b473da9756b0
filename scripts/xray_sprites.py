"""The X-ray mode's sprites, drawn for scripts/make_sprites.py: the scanner (its frame, its
glass ring that flashes, the round window the x-ray look shows through, the check mark), the
tray square, the hint hand and the scanner tool the tutorial hand holds."""
from doodle_art import (
    CREAM, INK, MINT, MINT_SHADE, SKY, SKY_SHADE, WHITE, YELLOW, Circle, Path, Rect, arc, capsule)


def scan_bg():
    # A lens frame: thick ring, open in the middle (the window shows through it).
    return [Circle(128, 128, 100, fill="none", stroke=INK, width=30),
            Circle(128, 128, 100, fill="none", stroke=YELLOW, width=18)]


def scan2():
    return [Path(arc(128, 128, 84, 200, 290), stroke=WHITE, width=10),
            Circle(128, 128, 88, fill="none", stroke=SKY, width=4)]


def scan_window():
    # Only the alpha counts: the mask is opaque inside the frame's inner edge.
    return [Circle(128, 128, 100, fill=WHITE, stroke="none", width=0)]


def check():
    return [Circle(64, 64, 52, fill=MINT),
            Path([("M", (38, 66)), ("L", (56, 84)), ("L", (90, 44))], stroke=WHITE, width=14),
            Circle(64, 64, 52)]


def square():
    return [Rect(10, 10, 108, 108, 22, fill=CREAM),
            Rect(22, 88, 84, 14, 7, fill=MINT_SHADE, stroke="none", width=0, opacity=0.35),
            Rect(10, 10, 108, 108, 22)]


def tool():
    """A small scanner held at the fingertip: the tip is the image's top-left area."""
    return [Path(capsule(84, 84, 120, 120, 14), fill=SKY_SHADE),
            Circle(52, 52, 40, fill=SKY, width=8),
            Circle(52, 52, 26, fill=WHITE, stroke=INK, width=6, opacity=0.85),
            Path(arc(52, 52, 18, 200, 280), stroke=SKY_SHADE, width=6)]


SPRITES = {
    "xray_scan_bg": (scan_bg(), 256, 256),
    "xray_scan2": (scan2(), 256, 256),
    "xray_scan_window": (scan_window(), 256, 256),
    "xray_check": (check(), 128, 128),
    "xray_square": (square(), 128, 128),
    "xray_tool": (tool(), 144, 144),
}
