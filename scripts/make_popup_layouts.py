#!/usr/bin/python3
"""Writes the popups' layouts (assets/UI/Popup/*.json) in the house style: a dimmed screen, a
rounded panel that pops in ("Animations/PopupShow"), a title, round icon buttons and wide
labelled buttons. Run it after changing a popup here; the layouts are not edited by hand.

    scripts/make_popup_layouts.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "UI", "Popup")

INK, CREAM, WHITE = "#3B2A26", "#FFF4E0", "#FFFFFF"
YELLOW, MINT, SKY, CORAL = "#FFC93C", "#7FD6A4", "#6EC6E8", "#F2665A"
DIM = "#3B2A2659"
SLICED = {"type": "Sliced", "border": [64, 64, 64, 64]}
USE_SLICED = True  # the engine's sliced images


def panel_image(color=None, sprite="Sprites/panel_round"):
    c = {"component": "Image", "sprite": sprite}
    if USE_SLICED:
        c.update(SLICED)
    if color:
        c["color"] = color
    return c


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "size": list(size),
         "position": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def node(name, r=None, comps=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = r if r is not None else {"fullScreen": True}
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def text(term=None, size=48, color=INK, align="MiddleCenter", bold=True, raw=None, fit=False):
    c = {"component": "Text", "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "bold": bold}
    if fit:
        c.update({"bestFit": True, "minSize": 24, "maxSize": size})
    if raw is not None:
        c["text"] = raw
    if term:
        c["term"] = term
    return c


def label(name, term, r, size=48, color=INK, **kw):
    return node(name, r, [text(term, size, color, **kw)])


def button_comps(hold_scale):
    """A button; the big ones shrink while held (HoldToScaleButton) instead of on their own."""
    if hold_scale:
        return [{"component": "Button", "pressedScale": 1}, {"component": "HoldToScaleButton",
                                                             "ScaleValue": [0.92, 0.92, 1]}]
    return [{"component": "Button", "pressedScale": 0.92}]


def wide_button(name, term, pos, color=YELLOW, size=(460, 150), icon=None, hold_scale=True,
                children=(), text_color=INK):
    kids = []
    label_rect = {"fullScreen": True, "offsetMin": [24, 10], "offsetMax": [-24, -10]}
    if icon:
        kids.append(node("Icon", rect((96, 96), (70, 0), (0, 0.5)),
                         [{"component": "Image", "sprite": icon, "raycastTarget": False}]))
        label_rect = {"fullScreen": True, "offsetMin": [120, 10], "offsetMax": [-24, -10]}
    kids.append(node("Label", label_rect, [text(term, 52, text_color, fit=True)]))
    kids.extend(children)
    return node(name, rect(size, pos, (0.5, 0), (0.5, 0)), [panel_image(color)] + button_comps(hold_scale), kids)


def icon_button(name, sprite, pos, anchor=(0.5, 0.5), size=128, comps=()):
    return node(name, rect((size, size), pos, anchor),
                [{"component": "Image", "sprite": sprite}] + list(comps) +
                [{"component": "Button", "pressedScale": 0.9}])


def close_button(pos=(-20, -20)):
    return icon_button("ButtonClose", "Sprites/Popup/icon_close", pos, (1, 1), 120)


def popup(file, behaviour, size, children, title=None, properties=None, unscaled=False,
          anim=True, extra_root=(), root_comps=()):
    panel_kids = []
    if title:
        panel_kids.append(label("Title", title, {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                 "pivot": [0.5, 1], "size": [-200, 130],
                                                 "position": [0, -40]}, 60, fit=True))
    panel_kids.extend(children)
    comps = list(root_comps)
    if anim:
        comps = [{"component": "Animator", "controller": "Animations/PopupShow",
                  "unscaledTime": unscaled}, {"component": "ZFEngineAnimator"}] + comps
    root = node(file, None, comps, [
        node("Dim", None, [{"component": "Image", "color": DIM}]),
        node("Panel", rect(size), [panel_image()], panel_kids),
        *extra_root,
    ], active=False)
    layout = {"behaviour": behaviour}
    if properties:
        layout["properties"] = properties
    layout["layer"] = "Popup"
    layout["root"] = root
    with open(os.path.join(OUT, file + ".json"), "w") as fh:
        json.dump(layout, fh, indent=2)
        fh.write("\n")


def body(term, y=0, h=200, size=44, w=-120):
    return label("Message", term, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [w, h],
                                   "position": [0, y]}, size, bold=False)


def small_popups():
    popup("PausePopupV2", "PausePopup", (820, 720), [
        node("Art", rect((160, 160), (0, 70)), [{"component": "Image", "sprite": "Sprites/icon_pause",
                                                 "color": SKY, "raycastTarget": False}]),
        wide_button("ButtonClose", "PopupResume", (0, 200), MINT, icon="Sprites/Popup/icon_play"),
        wide_button("ButtonMenu", "PopupHome", (0, 50), YELLOW, (460, 130), icon="Sprites/Popup/icon_home"),
    ], title="PopupPauseTitle", unscaled=True)
    popup("NotEnoughCoinPopup", "NotEnoughCoinPopup", (820, 760), [
        node("ImgCoin", rect((140, 140), (-70, 100)), [{"component": "Image", "sprite": "Sprites/coin",
                                                       "raycastTarget": False}]),
        node("TextPrice", rect((200, 120), (70, 100)), [text(None, 72, INK, "MiddleLeft", raw="100")]),
        body("PopupNotEnoughCoinMessage", -40, 140),
        wide_button("ButtonWatch", "PopupWatchForCoins", (0, 60), CORAL, (560, 150),
                    icon="Sprites/Popup/icon_video", text_color=WHITE),
        close_button(),
    ], title="PopupNotEnoughCoinTitle")
    popup("NoRewardAdsPopup", "NoRewardAdsPopup", (820, 600), [
        node("Art", rect((140, 140), (0, 90)), [{"component": "Image", "sprite": "Sprites/Popup/icon_video",
                                                "raycastTarget": False}]),
        body("PopupNoAdMessage", -40, 120),
        wide_button("ButtonOk", "PopupOk", (0, 50), YELLOW, (360, 130)),
        close_button(),
    ], title="PopupNoAdTitle")
    popup("LosePopup", "LosePopup", (820, 460), [
        body("PopupLoseMessage", -40, 160),
    ], title="PopupLoseTitle")
    stars = [node(f"Star{i}", rect((110, 110), (-240 + 120 * i, 0)),
                  [{"component": "Image", "sprite": "Sprites/Popup/star_on", "raycastTarget": False}])
             for i in range(5)]
    popup("RatePopup", "RatePopup", (820, 720), [
        node("Stars", rect((640, 200), (0, 0)), [], stars),
        body("PopupRateMessage", -80, 120, 42),
        wide_button("ButtonRate", "PopupRate", (0, 50), YELLOW),
        close_button(),
    ], title="PopupRateTitle")

    def switch(name, kind, sprite, y):
        return node(name, rect((600, 150), (0, y)),
                    [panel_image(CREAM),
                     {"component": "Button", "pressedScale": 0.95},
                     {"component": "ButtonOnOff", "type": kind, "img": "Icon",
                      "OnSprite": f"Sprites/Popup/icon_{sprite}_on",
                      "OffSprite": f"Sprites/Popup/icon_{sprite}_off",
                      "OnColor": WHITE, "OffColor": "#EFE6DA"}],
                    [node("Icon", rect((110, 110), (80, 0), (0, 0.5)),
                          [{"component": "Image", "sprite": f"Sprites/Popup/icon_{sprite}_on",
                            "raycastTarget": False}]),
                     label("Label", f"Setting_{name[6:]}", {"fullScreen": True, "offsetMin": [170, 10],
                                                            "offsetMax": [-30, -10]}, 48,
                           align="MiddleLeft")])

    langs = [node(f"LanguageButton_{c}", rect((120, 90), (-195 + 130 * i, 0)),
                  [panel_image(CREAM), {"component": "Button"}],
                  [label("Label", f"Language_{c}", {"fullScreen": True}, 34)])
             for i, c in enumerate(("EN", "CN", "JP", "KR"))]
    popup("SettingPopupV2", "SettingPopup", (820, 900), [
        switch("ButtonSound", 0, "sound", 190),
        switch("ButtonMusic", 1, "music", 20),
        switch("ButtonVibration", 2, "vibration", -150),
        node("LanguageRow", rect((560, 100), (0, -320)), [], langs),
        close_button(),
    ], title="SettingTitle")


WOW = [("Wow_Great", "#F2665A"), ("Wow_Awesome", "#4AA8D0"), ("Wow_Brilliant", "#8A6CC8"),
       ("Wow_Superb", "#4DB57A"), ("Wow_NiceOne", "#E9853F"), ("Wow_Clever", "#D94C44")]


def image(sprite, color=None, raycast=False):
    c = {"component": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        c["color"] = color
    return c


def win_popups():
    watch = wide_button("ButtonWatch", None, (0, 230), CORAL, (560, 150), icon="Sprites/Popup/icon_video",
                        children=[node("Coin", rect((90, 90), (-70, 0), (1, 0.5)), [image("Sprites/coin")])])
    # The label of the video button is the coin count, not a term.
    watch["children"] = [c for c in watch["children"] if c["name"] != "Label"]
    watch["children"].insert(1, node("TextCoinX4", {"fullScreen": True, "offsetMin": [130, 10],
                                                    "offsetMax": [-130, -10]},
                                     [text(None, 64, WHITE, raw="20")]))
    gift = node("GiftPanel", {"fullScreen": True}, [panel_image(), {"component": "GiftPanel", "numCoin": 20}], [
        label("Title", "GiftTitle", rect((700, 110), (0, 330)), 56),
        node("ImgGift", rect((260, 260), (0, 90)),
             [image("Sprites/Popup/gift_box"), {"component": "Animator", "controller": "Animations/GiftBox"},
              {"component": "GiftAnimationEvent"}]),
        node("TextCoin", rect((300, 100), (0, -90)), [text(None, 64, INK, raw="20")]),
        wide_button("ClaimButton", "PopupClaim", (0, 200), CORAL, (520, 140), icon="Sprites/Popup/icon_video",
                    text_color=WHITE),
        wide_button("NoButton", "PopupNoThanks", (0, 60), CREAM, (400, 110), hold_scale=False),
    ], active=False)
    popup("WinPopup", "WinPopup", (820, 900), [
        node("EmoAnim", rect((600, 190), (0, 330)), [image("Sprites/Popup/cheer_badge")],
             [node("EmoText", {"fullScreen": True, "offsetMin": [30, 20], "offsetMax": [-30, -10]},
                   [text(WOW[0][0], 80, WOW[0][1], fit=True)])]),
        node("Art", rect((230, 230), (0, 90)), [image("Sprites/coin")]),
        node("NewUnlockGroup", {"fullScreen": True}, [], [
            watch,
            node("NewUnlock1", {"fullScreen": True}, [], [
                wide_button("ButtonNext", "PopupNext", (0, 60), MINT, (460, 140), icon="Sprites/Popup/icon_play"),
            ]),
        ]),
        node("NormalGroup", {"fullScreen": True}, [], [
            wide_button("ButtonNext2", "PopupNext", (0, 60), MINT, (460, 140), icon="Sprites/Popup/icon_play"),
        ], active=False),
        gift,
    ], properties={"WowNames": [w for w, _ in WOW], "WowColors": [c for _, c in WOW]})

    target = node("Target", rect((100, 100), (130, -120), (0, 1)), [], [
        node("Pill", rect((280, 96), (120, 0)), [panel_image(CREAM)]),
        node("Icon", rect((110, 110), (0, 0)), [image("Sprites/coin")]),
        node("TextCoin", rect((190, 90), (160, 0)), [text(None, 52, INK, "MiddleLeft", raw="0")]),
    ])
    root = node("RewardCoinEffectPopup", None, [], [
        target,
        node("Container", {"fullScreen": True}),
        node("CoinEffectTemplate", rect((84, 84)), [image("Sprites/coin")], active=False),
    ], active=False)
    with open(os.path.join(OUT, "RewardCoinEffectPopup.json"), "w") as fh:
        json.dump({"behaviour": "RewardCoinEffectPopup", "layer": "Popup", "root": root}, fh, indent=2)
        fh.write("\n")


def progress(y):
    return node("Progress", rect((260, 60), (0, y)), [image("Sprites/Popup/progress_bar")], [
        node("Fill", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                      "size": [230, 40], "position": [15, 0]}, [image("Sprites/Popup/progress_fill")]),
        label("ProgressText", "ChapterProgress", rect((360, 60), (0, -62)), 36, bold=False),
    ])


def chapter_head():
    """The parts every chapter popup shows: the mode, the animated icon, the title, the progress."""
    return [
        label("ModeTitle", "MN_Draw", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                       "size": [-220, 100], "position": [0, -40]}, 56, fit=True),
        node("ChapterImage", rect((560, 315), (0, 230)), [dict(image("Sprites/loading_art"), preserveAspect=True)]),
        label("ChapterTitle", "Draw1Title", rect((700, 80), (0, 30)), 50, fit=True),
        progress(-50),
    ]


def chapter_popups():
    popup("ModeInfoPopup", "ModeInfoPopup", (860, 1240), chapter_head() + [
        label("ChapterDescription", "Draw1LongDes", rect((700, 150), (0, -210)), 40, bold=False),
        wide_button("ButtonPlay", "PopupPlay", (-190, 60), MINT, (340, 140), icon="Sprites/Popup/icon_play"),
        wide_button("ButtonReplay", "PopupReplay", (190, 60), SKY, (340, 140), icon="Sprites/Popup/icon_replay"),
        wide_button("ButtonTryNow", "PopupTryNow", (0, 60), CORAL, (500, 140), icon="Sprites/Popup/icon_video",
                    text_color=WHITE),
        close_button(),
    ])
    popup("ComingSoonPopupV2", "ComingSoonPopupV2", (860, 1140), chapter_head() + [
        label("Message", "PopupComingSoonMessage", rect((700, 140), (0, -210)), 42, bold=False),
        wide_button("ButtonPlay", "PopupKeepPlaying", (0, 60), MINT, (500, 140), icon="Sprites/Popup/icon_play"),
        close_button(),
    ])
    popup("ComingSoonPopup", "ComingSoonPopup", (820, 560), [
        body("PopupComingSoonMessage", -20, 200),
        close_button(),
    ], title="PopupComingSoonTitle")

    def offer(file, behaviour, title, message):
        popup(file, behaviour, (820, 980), [
            node("ChapterImg", rect((560, 315), (0, 150)), [dict(image("Sprites/loading_art"), preserveAspect=True)]),
            body(message, -90, 120),
            wide_button("ButtonOK", "PopupContinue", (0, 60), MINT, (460, 140), icon="Sprites/Popup/icon_play"),
            close_button(),
        ], title=title)
    offer("ContinueLastModePopupV2", "ContinueLastModePopupV2", "PopupContinueTitle", "PopupContinueMessage")
    offer("NextModePopupV2", "NextModePopupV2", "PopupNextModeTitle", "PopupComingSoonMessage")


def unopened_popups():
    popup("TimesUpPopup", "TimesUpPopup", (820, 760), [
        wide_button("ButtonWatch", "PopupMoreTime", (0, 370), CORAL, (520, 140), icon="Sprites/Popup/icon_video",
                    text_color=WHITE),
        wide_button("ButtonCoin", None, (0, 210), YELLOW, (520, 140), icon="Sprites/coin",
                    children=[node("Price", {"fullScreen": True, "offsetMin": [120, 10], "offsetMax": [-24, -10]},
                                   [text(None, 56, INK, raw="200")])]),
        wide_button("ButtonClose", "PopupGiveUp", (0, 60), CREAM, (400, 120), hold_scale=False),
    ], title="PopupTimesUpTitle")
    popup("PolicyPopup", "PolicyPopup", (820, 760), [
        node("Content", rect((700, 300), (0, 40)), [{"component": "Image", "color": "#00000000"},
                                                    {"component": "Button", "pressedScale": 1}],
             [label("Text", "PolicyMessage", {"fullScreen": True}, 42, SKY, bold=False)]),
        wide_button("ButtonOk", "PolicyAccept", (0, 60), MINT, (420, 140)),
    ], title="PolicyTitle", properties={"PolicyUrl": "https://doodlewit.example/privacy"})
    rows = []
    for i, (name, amount) in enumerate((("Item0", "100"), ("Item1", "250"), ("More0", "600"), ("More1", "1500"))):
        rows.append(node(name, rect((640, 110), (0, 260 - 130 * i)), [panel_image(CREAM)], [
            node("Coin", rect((80, 80), (60, 0), (0, 0.5)), [image("Sprites/coin")]),
            node("Amount", {"fullScreen": True, "offsetMin": [120, 0], "offsetMax": [-20, 0]},
                 [text(None, 48, INK, "MiddleLeft", raw=amount)]),
        ]))
    popup("ShopPopup", "ShopPopup", (820, 1100), [
        node("Items", {"fullScreen": True}, [], rows),
        wide_button("ButtonShowMore", "ShopMore", (-180, 60), SKY, (320, 120), hold_scale=False),
        wide_button("ButtonShowLess", "ShopLess", (-180, 60), SKY, (320, 120), hold_scale=False),
        wide_button("ButtonBack", "PopupBack", (180, 60), YELLOW, (320, 120), hold_scale=False),
    ], title="ShopTitle")
    pics = [node(f"Picture{i}", rect((340, 340), ((-180 if i % 2 == 0 else 180), (200 if i < 2 else -160))),
                 [image(f"Pictures/Story/story_{i}")]) for i in range(4)]
    popup("StoryPopup", "StoryPopup", (820, 1000), pics + [
        label("ContinueText", "StoryContinue", rect((600, 80), (0, -420)), 44),
    ], extra_root=[node("TapArea", None, [{"component": "Image", "color": "#00000000"},
                                          {"component": "Button", "pressedScale": 1}])])


def main():
    small_popups()
    win_popups()
    chapter_popups()
    unopened_popups()


if __name__ == "__main__":
    main()
