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
    return node(name, r, list(comps) + [{"component": "Button", "pressedScale": 0.92}], children)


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
        node("SpeedUpGuide", rect((60, 76), (590, -90), (0, 0.5)), [image("Sprites/Floors/speed_up_guide")], active=False),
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
