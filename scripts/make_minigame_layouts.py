#!/usr/bin/python3
"""The minigame's screens: the duel's full-screen menu (assets/UI/GameMenuMinigame.json) and its
four popups (assets/UI/Popup/MinigameRock*.json, RewardCloseMiniGamePopup.json), in the popups'
house style. The menu is see-through: the duel is drawn in the world behind it. Run it after
changing a screen here; the layouts are not edited by hand.

    scripts/make_minigame_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_popup_layouts import (  # noqa: E402
    CORAL, CREAM, INK, MINT, SKY, WHITE, WOW, YELLOW, body, close_button, image, label, node,
    popup, rect, text, wide_button)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UI = "Sprites/Minigame/UI"
CLEAR = "#00000000"

# Where the characters' heads are on a 1080 x 1920 screen (the duel's world, seen by the game's
# camera): the player's thought balloons rise from there.
HEAD_X, HEAD_Y = 238, 380


def blocker(name, r):
    """An invisible input blocker; hidden until the duel needs it."""
    return node(name, r, [{"component": "Image", "color": CLEAR}], active=False)


def pick(name, kind, result, x):
    return node(name, rect((230, 230), (x, 0)),
                [image(f"{UI}/pick_{kind}", raycast=True), {"component": "Button", "pressedScale": 0.9},
                 {"component": "ResultItem", "result": result}],
                [node("Mark", rect((260, 260)), [image(f"{UI}/pick_mark")], active=False)])


def round_button(name, icon, pos, anchor):
    return node(name, rect((150, 150), pos, anchor),
                [image("Sprites/button_round", raycast=True), {"component": "Button", "pressedScale": 0.9}],
                [node("Icon", rect((96, 96)), [image(icon)])])


def minds():
    out = []
    for who, side in (("Boy", -1), ("Girl", 1)):
        out.append(node(f"Mind{who}In", rect((96, 96), (side * (HEAD_X + 70), HEAD_Y + 50)),
                        [image(f"{UI}/balloon_in")], active=False))
        out.append(node(f"Mind{who}Out", rect((330, 220), (side * (HEAD_X + 110), HEAD_Y + 190)),
                        [image(f"{UI}/balloon_out")],
                        [node("Think", rect((200, 140)), [text(None, 96, INK, raw="?")])],
                        active=False))
    return out


def game_menu():
    top = node("Top", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 260],
                       "position": [0, 0]}, [], [
        node("LevelPill", rect((420, 110), (0, -90)), [{"component": "Image", "sprite": "Sprites/panel_round",
                                                       "type": "Sliced", "border": [64, 64, 64, 64],
                                                       "color": CREAM, "raycastTarget": False}]),
        label("TextLevel", "MinigameLevel", rect((400, 100), (0, -90)), 60),
        node("Dots", rect((240, 60), (0, -185)), [], [
            node(f"Dot{i}", rect((56, 56), (-80 + 80 * i, 0)), [image(f"{UI}/dot", "#D8CFC4")])
            for i in range(3)]),
        round_button("ButtonSetting", f"{UI}/icon_settings", (-100, -100), (1, 1)),
    ])
    bottom = node("Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 620],
                             "position": [0, 0]}, [], [
        node("Picks", rect((900, 260), (0, 90)), [], [
            pick("Pick_Rock", "rock", 0, -290),
            pick("Pick_Paper", "paper", 1, 0),
            pick("Pick_Scissors", "scissors", 2, 290),
            node("TutorialHand", rect((150, 150), (40, -60)), [image("Sprites/hand_point")], active=False),
        ]),
        round_button("ButtonReset", f"{UI}/icon_reset", (140, 130), (0, 0)),
        round_button("ButtonHint", "Sprites/icon_hint", (-140, 130), (1, 0)),
    ])
    description = node("Description", {"anchorMin": [0, 0], "anchorMax": [1, 0], "size": [-160, 90],
                                       "position": [0, 575], "pivot": [0.5, 0.5]},
                       [text("MinigameDescription", 48, INK, fit=True)], active=False)
    win = node("WinObject", {"fullScreen": True}, [], [
        node("Emote", rect((240, 240), (0, 330)), [image(f"{UI}/emote_win")]),
        node("EmoAnim", rect((460, 150), (0, 150)), [image("Sprites/Popup/cheer_badge")], [
            node("EmoText", {"fullScreen": True, "offsetMin": [30, 20], "offsetMax": [-30, -10]},
                 [text(WOW[0][0], 72, WOW[0][1], fit=True)])]),
    ], active=False)
    lose = node("LoseObject", {"fullScreen": True}, [], [
        node("Emote", rect((240, 240), (0, 330)), [image(f"{UI}/emote_lose")]),
    ], active=False)
    root = node("GameMenuMinigame", None, [], [
        top, *minds(), description, bottom, win, lose,
        # Over the controls only: the pick buttons, reset and hint.
        blocker("LockUI", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 560],
                           "position": [0, 0]}),
        # Over the whole screen, the clothing pieces in the world included.
        blocker("LockUIFull", {"fullScreen": True}),
    ], active=False)
    layout = {"behaviour": "GameMenuMinigame", "properties": {
        "DotNormalColor": MINT, "DotSelectedColor": YELLOW, "DotComingSoonColor": "#D8CFC4",
        "WowNames": [w for w, _ in WOW], "WowColors": [c for _, c in WOW]},
        "layer": "Menu", "root": root}
    with open(os.path.join(ROOT, "assets", "UI", "GameMenuMinigame.json"), "w") as fh:
        json.dump(layout, fh, indent=2)
        fh.write("\n")


def reward_row(y):
    """The coins and hints a popup shows, side by side."""
    def one(name, icon, x):
        return node(name, rect((260, 120), (x, 0)), [], [
            node("Icon", rect((110, 110), (-70, 0)), [image(icon)]),
            node("Amount", rect((150, 110), (60, 0)), [text(None, 64, INK, "MiddleLeft", raw="0")]),
        ])
    return node("Rewards", rect((640, 140), (0, y)), [], [
        one("Coin", "Sprites/coin", -150), one("Hint", "Sprites/icon_hint", 150)])


def popups():
    popup("MinigameRockPopup", "MinigameRockPopup", (860, 1100), [
        node("Picture", rect((560, 315), (0, 220)), [dict(image(f"{UI}/popup_picture"), preserveAspect=True)]),
        body("MinigameRockMessage", 0, 110),
        node("Countdown", rect((560, 90), (0, -110)), [image("Sprites/panel_round", CREAM)], [
            node("Text", {"fullScreen": True}, [text("MinigameCountdown", 44, INK, fit=True)])],
            active=False),
        wide_button("ButtonPlay", "PopupPlay", (0, 60), CORAL, (500, 150), icon="Sprites/Popup/icon_video",
                    text_color=WHITE),
        close_button(),
    ], title="MinigameRockTitle", properties={"countdownTime": 172800})
    popup("MinigameRockWinPopup", "MinigameRockWinPopup", (820, 900), [
        node("Emote", rect((200, 200), (0, 250)), [image(f"{UI}/emote_win")]),
        body("MinigameWinMessage", 90, 110, 40),
        reward_row(-25),
        wide_button("ButtonWatch", "MinigamePlayOn", (0, 210), CORAL, (500, 140), icon="Sprites/Popup/icon_video",
                    text_color=WHITE),
        wide_button("ButtonClaim", "PopupClaim", (0, 60), MINT, (420, 130)),
    ], title="MinigameWinTitle")
    # A tap anywhere around the panel shortens the countdown.
    background = node("Background", None, [{"component": "Image", "color": CLEAR},
                                           {"component": "Button", "pressedScale": 1}])
    popup("MinigameRockLosePopup", "MinigameRockLosePopup", (820, 900), [
        # The sad cloud on the left, the message beside it on the right.
        node("Emote", rect((180, 180), (-240, 220)), [image(f"{UI}/emote_lose")]),
        label("Message", "MinigameLoseMessage", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [-400, 120],
                                                 "position": [90, 220]}, 40, bold=False),
        node("Countdown", rect((300, 300), (0, -20)), [image(f"{UI}/countdown_back")], [
            node("Ring", {"fullScreen": True}, [dict(image(f"{UI}/countdown_ring"), type="Filled",
                                                     fillMethod="Radial360", fillOrigin=2, fillAmount=1)]),
            node("Text", {"fullScreen": True}, [dict(text(None, 96, INK, raw="5<size=63>s</size>"),
                                                     richText=True)]),
        ]),
        wide_button("ButtonRePlay", "PopupReplay", (0, 60), SKY, (420, 140), icon="Sprites/Popup/icon_replay"),
    ], title="MinigameLoseTitle", extra_root=[], root_comps=())
    popup("RewardCloseMiniGamePopup", "RewardCloseMiniGamePopup", (820, 760), [
        body("MinigameRewardMessage", 110, 110, 40),
        reward_row(-30),
        wide_button("ButtonClaim", "PopupClaim", (0, 60), MINT, (420, 140)),
    ], title="MinigameRewardTitle")
    # The lose popup's background lies between the dim and the panel.
    path = os.path.join(ROOT, "assets", "UI", "Popup", "MinigameRockLosePopup.json")
    with open(path) as fh:
        layout = json.load(fh)
    layout["root"]["children"].insert(1, background)
    with open(path, "w") as fh:
        json.dump(layout, fh, indent=2)
        fh.write("\n")


def main():
    game_menu()
    popups()


if __name__ == "__main__":
    main()
