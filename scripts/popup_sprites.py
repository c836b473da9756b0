"""The popups' sprites (drawn by make_sprites.py into assets/Sprites/Popup/): round icon
buttons, the progress bar, the cheer badge, the gift box, the rate stars, the switches' icons
on and off, and the on/off tab."""
from doodle_art import (
    CORAL, CREAM, INK, LINE, MINT, MINT_SHADE, PURPLE, SKY, SKY_SHADE, WHITE, YELLOW, YELLOW_SHADE,
    Circle, Path, Rect, arc, poly)

S = 128  # icon view box


def glyph(cmds, width=16, closed=False, fill="none"):
    """A white glyph with the ink outline around it: an ink stroke under a white one."""
    return [Path(cmds, stroke=INK, width=width + 2 * LINE, fill=fill if closed else "none"),
            Path(cmds, stroke=WHITE, width=width, fill=WHITE if closed else "none")]


def disc(color):
    return [Circle(64, 64, 56, fill=color), Path(arc(64, 64, 44, 200, 250), stroke=WHITE, width=8)]


def line(*pts):
    return [("M", pts[0])] + [("L", p) for p in pts[1:]]


def close_icon():
    return disc(CORAL) + glyph(line((44, 44), (84, 84))) + glyph(line((84, 44), (44, 84)))


def play_icon():
    tri = poly([(50, 38), (94, 64), (50, 90)])
    return disc(MINT) + [Path(tri, fill=WHITE, width=LINE)]


def replay_icon():
    ring = arc(64, 66, 26, -60, 230)
    return disc(SKY) + glyph(ring, width=12) + [Path(poly([(74, 28), (96, 40), (76, 56)]), fill=WHITE,
                                                     width=6)]


def home_icon():
    house = poly([(36, 64), (64, 38), (92, 64), (92, 94), (36, 94)])
    return disc(YELLOW) + [Path(house, fill=WHITE, width=LINE), Rect(56, 72, 16, 22, 4, fill=YELLOW_SHADE,
                                                                     width=6)]


def video_icon():
    return [Rect(14, 34, 74, 60, 14, fill=CORAL), Path(poly([(88, 56), (114, 40), (114, 88), (88, 72)]),
                                                       fill=CORAL, width=LINE),
            Path(poly([(42, 50), (62, 64), (42, 78)]), fill=WHITE, width=5)]


def bar_back():
    return [Rect(8, 8, 240, 48, 24, fill=CREAM)]


def bar_fill():
    return [Rect(4, 4, 248, 40, 20, fill=MINT, stroke="none", width=0),
            Rect(16, 10, 200, 10, 5, fill=WHITE, stroke="none", width=0)]


def cheer_badge():
    return [Rect(8, 8, 496, 144, 60, fill=YELLOW), Rect(28, 118, 456, 16, 8, fill=YELLOW_SHADE,
                                                        stroke="none", width=0),
            Rect(8, 8, 496, 144, 60)]


def gift_box():
    return [Rect(28, 96, 200, 132, 14, fill=CORAL), Rect(16, 60, 224, 48, 14, fill=CORAL),
            Rect(110, 60, 36, 168, 0, fill=YELLOW), Circle(104, 44, 22, fill=YELLOW),
            Circle(152, 44, 22, fill=YELLOW), Circle(128, 58, 12, fill=YELLOW_SHADE)]


def star_icon(star, on):
    return [Path(star(64, 68, 56, 26), fill=YELLOW if on else CREAM, width=LINE)]


def sound_icon(on):
    speaker = poly([(30, 52), (50, 52), (74, 32), (74, 96), (50, 76), (30, 76)])
    out = disc(SKY if on else "#C9BFB6") + [Path(speaker, fill=WHITE, width=6)]
    if on:
        out += [Path(arc(74, 64, 18, -50, 50), stroke=WHITE, width=8),
                Path(arc(74, 64, 32, -50, 50), stroke=WHITE, width=8)]
    else:
        out += glyph(line((84, 50), (106, 78)), width=8) + glyph(line((106, 50), (84, 78)), width=8)
    return out


def music_icon(on):
    note = [Path(line((54, 88), (54, 36), (92, 28), (92, 80)), stroke=WHITE, width=10),
            Circle(46, 88, 12, fill=WHITE, width=6), Circle(84, 80, 12, fill=WHITE, width=6)]
    out = disc(PURPLE if on else "#C9BFB6") + note
    if not on:
        out += glyph(line((30, 100), (100, 30)), width=8)
    return out


def vibration_icon(on):
    phone = Rect(46, 30, 36, 68, 10, fill=WHITE, width=6)
    out = disc(MINT if on else "#C9BFB6") + [phone]
    if on:
        out += [Path(line((30, 48), (24, 64), (30, 80)), stroke=WHITE, width=6),
                Path(line((98, 48), (104, 64), (98, 80)), stroke=WHITE, width=6)]
    else:
        out += glyph(line((30, 100), (100, 30)), width=8)
    return out


def tab(on):
    return [Rect(8, 8, 240, 96, 40, fill=SKY if on else CREAM), Rect(8, 8, 240, 96, 40)]


def popup_sprites(star):
    return {
        "Popup/icon_close": (close_icon(), S, S),
        "Popup/icon_play": (play_icon(), S, S),
        "Popup/icon_replay": (replay_icon(), S, S),
        "Popup/icon_home": (home_icon(), S, S),
        "Popup/icon_video": (video_icon(), S, S),
        "Popup/progress_bar": (bar_back(), 256, 64),
        "Popup/progress_fill": (bar_fill(), 256, 48),
        "Popup/cheer_badge": (cheer_badge(), 512, 160),
        "Popup/gift_box": (gift_box(), 256, 256),
        "Popup/star_on": (star_icon(star, True), S, S),
        "Popup/star_off": (star_icon(star, False), S, S),
        "Popup/icon_sound_on": (sound_icon(True), S, S),
        "Popup/icon_sound_off": (sound_icon(False), S, S),
        "Popup/icon_music_on": (music_icon(True), S, S),
        "Popup/icon_music_off": (music_icon(False), S, S),
        "Popup/icon_vibration_on": (vibration_icon(True), S, S),
        "Popup/icon_vibration_off": (vibration_icon(False), S, S),
        "Popup/tab_on": (tab(True), 256, 112),
        "Popup/tab_off": (tab(False), 256, 112),
    }
