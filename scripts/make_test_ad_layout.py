#!/usr/bin/python3
"""Writes the test ad network's full-screen ad (assets/UI/Ads/TestAdOverlay.json) in the
popups' style: a canvas of its own over every other, a dark veil that takes every touch, the
ad's card with "Test ad", the ad unit, the countdown and a note, and a close button in the
safe area's top-right corner. The network builds it itself; it is not a screen of the stack.

    scripts/make_test_ad_layout.py
"""
import json
import os

from make_popup_layouts import INK, WHITE, label, node, rect

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "UI", "Ads")
VEIL = "#1F1614EB"
MUTED = "#7A6A64"


def band(y, h):
    """A row across the card, `y` from the card's top."""
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-100, h],
            "position": [0, -y]}


def main():
    card = node("Card", rect((860, 1075), (0, 0)),
                [{"component": "Image", "sprite": "Sprites/Ads/test_ad_card", "raycastTarget": False}], [
        label("Title", "TestAdTitle", band(620, 110), 72, fit=True),
        label("UnitId", "TestAdUnit", band(735, 70), 40, MUTED, bold=False),
        label("Countdown", None, band(820, 100), 60, fit=True),
        label("Note", None, band(905, 70), 36, MUTED, bold=False),
    ])
    close = node("ButtonClose", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                 "size": [130, 130], "position": [-36, -36]},
                 [{"component": "Image", "sprite": "Sprites/Ads/test_ad_close"},
                  {"component": "Button", "pressedScale": 0.9}])
    root = node("TestAdOverlay", None,
                [{"component": "Canvas", "renderMode": "Overlay", "sortingOrder": 32000,
                  "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}], [
        node("Veil", None, [{"component": "Image", "color": VEIL}]),
        card,
        node("SafeArea", None, [], [close]),
    ])
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "TestAdOverlay.json"), "w") as fh:
        json.dump({"root": root}, fh, indent=2)
        fh.write("\n")


if __name__ == "__main__":
    main()
