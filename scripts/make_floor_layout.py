"""The floor screen's layout (assets/UI/FloorMenu.json), written by make_floors.py from the floors
it drew: the house as a vertical list, the roof on top and floor 0 at the bottom, each floor
with its picture (the objects' nodes with their "RegionClick" and "CoinPos"), its top bar, its
shop button, its lock group and its dimming layer.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_popup_layouts import node, rect  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "UI", "FloorMenu.json")

INK, CREAM, WHITE = "#3B2A26", "#FFF4E0", "#FFFFFF"
YELLOW, MINT, SKY, CORAL = "#FFC93C", "#7FD6A4", "#6EC6E8", "#F2665A"
GAP = 40  # between two floors
TOP = 230  # the screen's top panel
BOTTOM = 133  # the quit button's strip; the list's bottom offset while the shop is closed


def image(sprite=None, color=None, raycast=False, sliced=False):
    c = {"component": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c.update({"type": "Sliced", "border": [64, 64, 64, 64]})
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(size, color=INK, term=None, raw=None, align="MiddleCenter"):
    c = {"component": "Text", "fontSize": size, "color": color, "alignment": align, "bold": True,
         "raycastTarget": False, "bestFit": True, "minSize": 20, "maxSize": size}
    if term:
        c["term"] = term
    if raw is not None:
        c["text"] = raw
    return c


def button(name, r, comps, children=()):
    # The button's own image takes the taps (a button with no raycast target is dead).
    comps = [dict(c) for c in comps]
    for c in comps:
        if c.get("component") == "Image":
            c.pop("raycastTarget", None)
            break
    return node(name, r, comps + [{"component": "Button", "pressedScale": 0.92}], children)


def top_bar():
    kids = [
        node("Panel", None, [image("Sprites/panel_round", "#FFF4E0E6", sliced=True)]),
        # The two icons sit in slots so that the per-language places (English here) are small
        # offsets from where the bar wants them.
        node("CoinSlot", rect((64, 64), (50 - 22.3, 20.7), (0, 0.5)), [], [
            node("CoinIcon", rect((64, 64), (22.3, -20.7)), [image("Sprites/coin")])]),
        node("TextFloorCoin", rect((150, 64), (170, 0), (0, 0.5)), [text(44, raw="0", align="MiddleLeft")]),
        node("BgCoinSpeed", rect((170, 60), (330, 0), (0, 0.5)), [image("Sprites/panel_round", WHITE, sliced=True)], [
            node("TextCoinSpeed", None, [text(34, raw="0.00/s")])]),
        node("UpSpeedAvatar", rect((44, 52), (434, 0), (0, 0.5)), [image("Sprites/Floors/icon_booster")]),
        node("UpSpeedParticle", rect((60, 60), (434, 0), (0, 0.5)), [image("Sprites/daily_light", "#FFC93CCC")], active=False),
        node("CharacterSlot", rect((48, 50), (490 - 46.5, -12.4), (0, 0.5)), [], [
            node("CharacterIcon", rect((48, 50), (46.5, 12.4)), [image("Sprites/Floors/icon_character")])]),
        node("TextCharacterCount", rect((90, 60), (560, 0), (0, 0.5)), [text(36, raw="0/0")]),
        button("ButtonBooster", rect((84, 84), (-330, 0), (1, 0.5)), [image("Sprites/button_round", SKY)], [
            node("Icon", rect((50, 58)), [image("Sprites/Floors/icon_booster")])]),
        button("ButtonX2Coin", rect((84, 84), (-236, 0), (1, 0.5)), [image("Sprites/button_round", SKY)], [
            node("Icon", rect((56, 56)), [image("Sprites/Floors/icon_x2")])]),
        button("ButtonClaim", rect((170, 76), (-100, 0), (1, 0.5)), [image("Sprites/Floors/button_claim")], [
            node("Label", None, [text(36, term="FloorClaim")]),
            node("Particle", rect((200, 100)), [image("Sprites/daily_light", "#FFFFFFAA")], active=False)]),
        node("Notify", rect((40, 40), (-22, 30), (1, 0.5)), [image("Sprites/Floors/badge")], active=False),
        node("SpeedUpGuide", rect((60, 76), (590, -90), (0, 0.5)), [
            image("Sprites/Floors/speed_up_guide"),
            # Played by the top bar's guide routine ("Show", then "Hide"); off until then.
            {"component": "Animator", "controller": "Animations/FloorSpeedUpGuide", "enabled": False}],
            active=False),
    ]
    return node("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-30, 96],
                           "position": [0, -14]}, [{"component": "FloorTopBar", "activeColor": "#FFC93C"}], kids)


def floor_node(floor, objects, size):
    w, h = size
    fid = floor["id"]
    picture = node("Picture", rect((w, h)), [], objects)
    lock = node("LockGroup", None, [image(None, "#3B2A26B3", raycast=True), {"component": "Button", "pressedScale": 1}], [
        node("Lock", rect((120, 142), (0, 90)), [image("Sprites/Floors/lock")]),
        node("LockPanel", rect((700, 200), (0, -110)), [{"component": "FloorLockPanel"}], [
            node("TextProgress", rect((700, 80), (0, 40)), [text(52, WHITE, term="FloorLockProgress")]),
            node("UnlockGuides", rect((700, 80), (0, -50)), [], [
                node("TextGuide", None, [text(40, YELLOW, term="FloorLockGuide")])])])])
    unlocked = node("UnlockedGroup", None, [], [
        top_bar(),
        button("ButtonShop", rect((120, 120), (-80, 80), (1, 0)), [image("Sprites/button_round", CORAL)], [
            node("Icon", rect((70, 70)), [image("Sprites/Floors/buy_more_item")])])])
    black = node("Black", None, [image(None, "#00000000")], active=True)
    return node(f"Floor_{fid}", rect((w, h), (0, 0), (0.5, 1), (0.5, 1)),
                [{"component": "FloorController", "floorId": fid,
                  "skeleton": f"Pictures/Floors/Floor_{fid}/Floor_{fid}"}],
                [picture, unlocked, lock, black])


def write(floors, nodes, size):
    w, h = size
    children = [node("Roof", rect((w + 80, 260), (0, -20), (0.5, 1), (0.5, 1)), [image("Sprites/Floors/roof")])]
    y = -20 - 240
    for floor, objects in reversed(list(zip(floors, nodes))):
        f = floor_node(floor, objects, size)
        f["rect"]["position"] = [0, y]
        children.append(f)
        y -= h + GAP
    children.append(node("Ground", rect((1080, 200), (0, y + GAP), (0.5, 1), (0.5, 1)), [image("Sprites/Floors/ground")]))
    content_h = -(y + GAP) + 200
    content = node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, content_h],
                               "position": [0, 0]}, [], children)
    scroll = node("Scroll", {"fullScreen": True, "offsetMin": [0, BOTTOM], "offsetMax": [0, -TOP]},
                  [image(None, "#00000000", raycast=True),
                   {"component": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                    "horizontal": False, "vertical": True, "movementType": "Clamped"}],
                  [node("Viewport", None, [{"component": "RectMask2D"}], [content])])
    top = node("Top", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, TOP], "position": [0, 0]},
               [image("Sprites/panel_round", CREAM, sliced=True)], [
        node("Title", rect((560, 100), (60, -20), (0, 0.5), (0, 0.5)), [text(64, term="FloorMenuTitle", align="MiddleLeft")]),
        node("CoinBar", rect((300, 100), (-40, -20), (1, 0.5), (1, 0.5)), [image("Sprites/panel_round", WHITE, sliced=True),
                                                                           {"component": "CoinBar"}], [
            node("Icon", rect((80, 80), (50, 0), (0, 0.5)), [image("Sprites/coin")]),
            node("TextCoin", rect((180, 80), (-20, 0), (1, 0.5), (1, 0.5)), [text(48, raw="0", align="MiddleRight")])])])
    quit_button = button("ButtonQuit", rect((120, 120), (90, 66), (0, 0)), [image("Sprites/button_round", YELLOW)], [
        node("Icon", rect((70, 70)), [image("Sprites/Popup/icon_home")])])
    band = [node("LimitTop", rect((10, 10), (0, -TOP - 60), (0.5, 1))),
            node("LimitBottom", rect((10, 10), (0, BOTTOM + 60), (0.5, 0)))]
    root = node("FloorMenu", None, [], [
        node("Background", None, [image(None, "#BFE6F7")]),
        scroll, top, quit_button, *band], active=False)
    layout = {"behaviour": "FloorMenu", "layer": "Menu", "root": root}
    with open(OUT, "w") as fh:
        json.dump(layout, fh, indent=1)
        fh.write("\n")


def popups():
    """The floor screens' popups, in the popups' house style."""
    import make_popup_layouts as p
    p.OUT = os.path.join(ROOT, "assets", "UI", "Popup")
    p.popup("FloorInfoPopup", "FloorInfoPopup", (860, 980), [
        node("Icon", rect((420, 420), (0, 120)), [image("Sprites/Floors/Floor_0")]),
        p.body("BaseUnlockInfo", -170, 140),
        p.wide_button("ButtonOk", "TXT_OK", (0, 60), p.YELLOW, (480, 150)),
        p.close_button(),
    ], title="UNLOCKED")
    # The booster and double-coin offers: the offer, or the countdown while its half hour runs.
    # The coin icon's place here is the English one; the popups move it per language.
    for file, icon, coin_x, title in (("BoosterPopup", "icon_booster", -169, "FloorBoosterTitle"),
                                      ("X2CoinPopup", "icon_x2", -116, "FloorX2CoinTitle")):
        kind = file[:-5].replace("Popup", "")
        offer = node("Offer", None, [], [
            node("CoinIcon", rect((84, 84), (coin_x, 30.2)), [image("Sprites/coin")]),
            node("Times", rect((260, 90), (coin_x + 180, 30.2)), [text(64, p.CORAL, raw="x2", align="MiddleLeft")]),
            p.body(f"Floor{kind}Offer", -100, 140, 42),
            p.wide_button("ButtonWatch", "FloorWatchVideo", (0, 60), p.CORAL, (520, 150),
                          icon="Sprites/Popup/icon_video", text_color=WHITE),
        ])
        running = node("Running", None, [], [
            p.body(f"Floor{kind}Running", 0, 140, 42),
            node("TextCountdown", rect((600, 130), (0, -150)), [text(88, INK, raw="00:30:00")]),
        ], active=False)
        p.popup(file, file, (860, 900), [
            node("Icon", rect((200, 200), (0, 175)), [image(f"Sprites/Floors/{icon}")]),
            offer, running, p.close_button(),
        ], title=title)


def shop():
    """The floor shop: a panel that slides up from the bottom under the floor list, with two
    tabs, a close button and a horizontal list of rows; and its row prefab."""
    import make_popup_layouts as p
    tab = lambda name, term, x: button(name, rect((300, 100), (x, -75), (0, 1)), [image("Sprites/Popup/tab_on", WHITE, raycast=True)], [
        node("Label", None, [text(44, term=term)])])
    content = node("Content", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [1080, 0],
                               "position": [0, 0]}, [])
    scroll = node("Scroll", {"fullScreen": True, "offsetMin": [0, 40], "offsetMax": [0, -140]},
                  [image(None, "#00000000", raycast=True),
                   {"component": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                    "horizontal": True, "vertical": False, "movementType": "Clamped"}],
                  [node("Viewport", None, [{"component": "RectMask2D"}], [content])])
    panel = node("Panel", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "size": [1080, 760], "position": [0, -408]},
                 [image("Sprites/panel_round", CREAM, raycast=True, sliced=True)], [
        tab("TabCharacter", "FloorShopTabCharacter", 190),
        tab("TabItem", "FloorShopTabItem", 510),
        p.icon_button("ButtonClose", "Sprites/Popup/icon_close", (-80, -75), (1, 1), 110),
        scroll,
        node("TextInfo", rect((900, 200), (0, -40)), [text(48, term="FloorShopEmpty")], active=False),
    ])
    root = node("FloorShopPopup", None, [image(None, "#00000000")], [panel], active=False)
    layout = {"behaviour": "FloorShopPopup", "properties": {"tabOnColor": WHITE, "tabOffColor": "#C9BFB2"},
              "layer": "Popup", "root": root}
    with open(os.path.join(ROOT, "assets", "UI", "Popup", "FloorShopPopup.json"), "w") as fh:
        json.dump(layout, fh, indent=1)
        fh.write("\n")

    price = lambda name, color, active: node(name, None, [], [
        node("Coin", rect((60, 60), (-60, 0)), [image("Sprites/coin")]),
        node("Price", rect((140, 70), (40, 0)), [text(44, color, raw="0")])], active=active)
    row = node("FloorShopItem", rect((300, 540), (0, 0), (0, 0.5)),
               [{"component": "FloorShopItem", "normalColor": "#FFF3B000", "notifyColor": "#FFE27AFF"}], [
        node("OutLine", {"fullScreen": True, "offsetMin": [-10, -10], "offsetMax": [10, 10]},
             [image("Sprites/panel_round", YELLOW, sliced=True)], active=False),
        node("Card", None, [image("Sprites/panel_round", WHITE, raycast=True, sliced=True)]),
        node("Over", None, [image("Sprites/panel_round", "#FFF3B000", sliced=True)]),
        node("Icon", rect((200, 200), (0, 110)), [image("Sprites/Floors/Cook")]),
        node("Title", rect((280, 80), (0, -50)), [text(38, term="F1Char0")]),
        button("ButtonBuy", rect((250, 110), (0, -180)), [image("Sprites/panel_round", MINT, raycast=True, sliced=True)], [
            price("CoinGroup", INK, True),
            node("AdsGroup", None, [], [
                node("Video", rect((70, 70), (-60, 0)), [image("Sprites/Popup/icon_video")]),
                node("Label", rect((140, 70), (40, 0)), [text(40, WHITE, term="FloorShopFree")])], active=False),
            price("Coin2Group", CORAL, False)]),
        node("Upgrade", rect((80, 80), (120, 250)), [image("Sprites/Floors/badge")], active=False),
        node("Hand", rect((120, 120), (90, -250)), [], [
            node("Image", None, [image("Sprites/hand_point")])], active=False),
    ])
    with open(os.path.join(ROOT, "assets", "UI", "FloorShopItem.json"), "w") as fh:
        json.dump({"root": row}, fh, indent=1)
        fh.write("\n")
