#!/usr/bin/python3
"""Writes the mission popup's layout (assets/UI/Popup/MissionPopup.json) and the home screen's
missions and shop pages (in assets/UI/HomeMenuV2.json) in the popups' house style. Run it after changing the popup here; the layout is not edited by hand.

    scripts/make_mission_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_popup_layouts import (  # noqa: E402
    CORAL, CREAM, DIM, INK, MINT, OUT, YELLOW, button_comps, image, label, node, panel_image, rect, text)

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



# ---- the home screen's missions and shop pages ------------------------------------------

HOME = os.path.join(os.path.dirname(OUT), "HomeMenuV2.json")
MISSIONS = ["SpecialGift", "DailyGift", "WatchVideo", "Tutorial", "Hint", "Time", "Master",
            "NewGame"]
CLAIMABLE, CLAIMED = YELLOW, "#CDD5DE"


def badge(pos=(-14, -14), anchor=(1, 1)):
    return node("Notify", rect((48, 48), pos, anchor), [image("Sprites/mission_badge")],
                active=False)


def wide(name, term, r, color, size=44):
    return node(name, r, [panel_image(color)] + button_comps(False), [
        node("Label", {"fullScreen": True, "offsetMin": [16, 8], "offsetMax": [-16, -8]},
             [text(term, size, INK, fit=True), {"component": "LocalizedText", "term": term}])])


def progress_bar(pos):
    # The fill slides inside its mask: -385 empty, 0 full (the row's posXDefault).
    return node("Progress", rect((405, 44), pos), [image("Sprites/Popup/progress_bar")], [
        node("Mask", rect((385, 28), (0, 0)), [{"component": "RectMask2D"}], [
            node("Fill", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                          "size": [385, 28], "position": [-385, 0]},
                 [image("Sprites/Popup/progress_fill")])]),
        node("TextProgress", rect((200, 44), (0, 0)), [text(None, 30, INK, raw="0/1")]),
    ])


def mission_row(name):
    return node("Mission_" + name, rect((1000, 236)), [
        panel_image(sprite=ROW_SPRITE),
        {"component": "LayoutElement", "preferredHeight": 236},
        {"component": "MissionItem", "spriteStarNormal": STAR_NORMAL, "spriteStarHasGet": STAR_GOT,
         "colorClaim": CLAIMABLE, "colorClaimed": CLAIMED, "posXDefault": 385},
    ], [
        node("Choose", {"fullScreen": True, "offsetMin": [-8, -8], "offsetMax": [8, 8]},
             [dict(panel_image(YELLOW + "80"), raycastTarget=False)], active=False),
        localized("TextName", rect((600, 56), (-170, 68)), 42, align="MiddleLeft", fit=True),
        localized("TextDescription", rect((600, 50), (-170, 16)), 34, align="MiddleLeft",
                  bold=False, fit=True),
        stars((-365, -48), 44, 52),
        progress_bar((-50, -50)),
        reward((330, 58)),
        wide("ButtonGoNow", "TXT_MISSION_GO", rect((260, 96), (330, -44)), MINT),
        wide("ButtonClaim", "TXT_CLAIM1", rect((260, 96), (330, -44)), CLAIMABLE),
        badge(),
    ])


def missions_page():
    rows = [mission_row(n) for n in MISSIONS]
    scroll = node("Scroll", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                             "offsetMax": [0, -250]}, [
        {"component": "Image", "color": "#00000000"},
        {"component": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
         "horizontal": False, "vertical": True, "movementType": "Elastic"},
    ], [node("Viewport", None, [{"component": "RectMask2D"}], [
        node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "size": [0, 0]}, [
            {"component": "VerticalLayoutGroup", "padding": [40, 40, 10, 40], "spacing": 18,
             "childAlignment": "UpperCenter", "childControlWidth": True,
             "childControlHeight": True, "childForceExpandWidth": True,
             "childForceExpandHeight": False},
            {"component": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        ], rows)])])
    header = node("Header", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                             "size": [0, 250], "position": [0, 0]}, [], [
        label("Title", "TXT_MISSION_PAGE_TITLE", rect((900, 90), (0, -70), (0.5, 1)), 60),
        label("TextToClaim", "TXT_MISSION_TO_CLAIM", rect((330, 80), (210, 60), (0, 0)), 40,
              align="MiddleLeft", bold=False, fit=True),
        node("TextNumberMission", rect((160, 80), (460, 60), (0, 0)),
             [text(None, 48, INK, "MiddleLeft", raw="0/8")]),
        node("ButtonClaimAll", rect((340, 110), (-220, 60), (1, 0)),
             [panel_image(CLAIMED)] + button_comps(False), [
                 node("Label", {"fullScreen": True, "offsetMin": [16, 8], "offsetMax": [-16, -8]},
                      [text("TXT_CLAIM_ALL", 44, INK, fit=True)]),
                 badge()]),
    ])
    return node("PageMissions", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
                                 "size": [1080, 0]},
                [{"component": "HomeMenuV2_TabMission", "colorClaimAll": CLAIMABLE,
                  "colorNothingToClaim": CLAIMED}],
                [header, scroll, node("CoinTemplate", rect((80, 80)), [image("Sprites/coin")],
                                      active=False)])


def shop_page():
    pack = node("AdsCoinPack", rect((900, 420), (0, 140)), [
        panel_image(sprite=ROW_SPRITE), {"component": "AdsCoinPack"}], [
        label("Title", "TXT_SHOP_FREE_COINS", rect((820, 80), (0, 150)), 52, fit=True),
        node("ImgIcon", rect((220, 220), (-220, -20)), [image("Sprites/shop_coin_pack")]),
        label("Text", "TXT_SHOP_FREE_COINS_TEXT", rect((420, 140), (150, 10)), 38, bold=False,
              fit=True),
        node("ButtonWatch", rect((420, 110), (150, -130)),
             [panel_image(CORAL)] + button_comps(False), [
                 node("Icon", rect((80, 80), (60, 0), (0, 0.5)),
                      [image("Sprites/Popup/icon_video")]),
                 node("Label", {"fullScreen": True, "offsetMin": [110, 8], "offsetMax": [-16, -8]},
                      [text("TXT_SHOP_WATCH", 44, "#FFFFFF", fit=True)])]),
        badge((-20, -20)),
    ])
    return node("PageShop", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
                             "size": [1080, 0]}, [{"component": "HomeMenuV2_TabShop"}], [
        label("Title", "TXT_SHOP_TITLE", rect((900, 90), (0, -70), (0.5, 1)), 60),
        pack,
    ])


def patch_home():
    """Puts the two pages into the home screen's layout in place of the nodes of their names,
    and leaves the rest of it as it is."""
    with open(HOME) as fh:
        home = json.load(fh)
    pages = {"PageMissions": missions_page(), "PageShop": shop_page()}

    def walk(n):
        for i, c in enumerate(n.get("children", [])):
            if c["name"] in pages:
                n["children"][i] = pages.pop(c["name"])
            else:
                walk(c)
    walk(home["root"])
    if pages:
        raise SystemExit("HomeMenuV2.json lacks " + ", ".join(pages))
    with open(HOME, "w") as fh:
        json.dump(home, fh, indent=2)
        fh.write("\n")


def main():
    mission_popup()
    patch_home()


if __name__ == "__main__":
    main()
