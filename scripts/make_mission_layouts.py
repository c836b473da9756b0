#!/usr/bin/python3
"""Writes the mission popup's layout (assets/UI/Popup/MissionPopup.json) in the popups' house
style. Run it after changing the popup here; the layout is not edited by hand.

    scripts/make_mission_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_popup_layouts import (  # noqa: E402
    CREAM, DIM, INK, OUT, YELLOW, button_comps, image, label, node, panel_image, rect, text)

STAR_NORMAL, STAR_GOT = "Sprites/mission_star", "Sprites/mission_star_got"
ROW_SPRITE = "Sprites/mission_row"


def localized(name, r, size, **kw):
    """A label whose term the code sets."""
    return node(name, r, [text(None, size, INK, **kw), {"component": "LocalizedText"}])


def stars(pos, size=52, step=60):
    return node("Stars", rect((4 * step, size), pos), [], [
        node("Star_%d" % i, rect((size, size), ((i - 1.5) * step, 0)), [image(STAR_NORMAL)])
        for i in range(4)])


def reward(pos):
    return node("Reward", rect((220, 80), pos), [], [
        node("Coin", rect((70, 70), (-70, 0)), [image("Sprites/coin")]),
        node("TextAmountReward", rect((140, 70), (40, 0)),
             [text(None, 48, INK, "MiddleLeft", raw="0")]),
    ])


def claim_button(pos, size=(280, 100)):
    return node("ButtonClaim", rect(size, pos), [panel_image(YELLOW)] + button_comps(False), [
        node("Label", {"fullScreen": True, "offsetMin": [16, 8], "offsetMax": [-16, -8]},
             [text("TXT_CLAIM1", 44, INK, fit=True)])])


def popup_row():
    """One reached star: title and task on the left, stars and progress under them, the coins
    and the claim button on the right. The whole row is a button (to the missions page)."""
    return node("ItemTemplate", rect((1000, 220), (0, 0), (0.5, 1), (0.5, 1)), [
        panel_image(sprite=ROW_SPRITE),
        {"component": "Button", "pressedScale": 0.98},
        {"component": "MissionPopupItem", "spriteStarNormal": STAR_NORMAL,
         "spriteStarHasGet": STAR_GOT},
    ], [
        localized("TextName", rect((620, 60), (-150, 58)), 44, align="MiddleLeft", fit=True),
        localized("TextDescription", rect((620, 56), (-150, 2)), 36, align="MiddleLeft",
                  bold=False, fit=True),
        stars((-330, -62)),
        node("TextProgress", rect((180, 56), (-70, -62)),
             [text(None, 36, INK, "MiddleLeft", raw="0/1")]),
        reward((310, 50)),
        claim_button((310, -45)),
    ], active=False)


def mission_popup():
    root = node("MissionPopup", None, [{"component": "EventTrigger"}], [
        node("Background", None, [{"component": "Image", "color": DIM}], active=False),
        node("ButtonBackground", None, [{"component": "Image", "color": "#00000000"},
                                        {"component": "Button", "pressedScale": 1}]),
        node("Panel", rect((1030, 284), (0, -830), (0.5, 1), (0.5, 0)),
             [panel_image(CREAM)], [popup_row()]),
        node("Tutorial", rect((900, 190), (0, -1000), (0.5, 1), (0.5, 0.5)),
             [dict(panel_image(sprite="Sprites/mission_tip"), raycastTarget=False)], [
                 label("Text", "TXT_MISSION_POPUP_TIP",
                       {"fullScreen": True, "offsetMin": [40, 20], "offsetMax": [-40, -40]},
                       40, bold=False, fit=True)], active=False),
        node("LockUI", None, [{"component": "Image", "color": "#00000000"}], active=False),
    ], active=False)
    with open(os.path.join(OUT, "MissionPopup.json"), "w") as fh:
        json.dump({"behaviour": "MissionPopup", "layer": "Popup", "root": root}, fh, indent=2)
        fh.write("\n")


def main():
    mission_popup()


if __name__ == "__main__":
    main()
