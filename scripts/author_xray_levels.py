#!/usr/bin/python3
"""Writes the X-ray levels (assets/NewLevels/Xray/Xray_NN.json) from the item geometry that
scripts/make_xray_pictures.py takes from the art (scripts/xray_items.json): each item's centre,
its sprite and a closed outline around it; the scanners low on the screen where a thumb
reaches, the tray squares in a row in the free band between the task line and the picture's
top, and the task terms in en.json.

    scripts/make_xray_pictures.py && scripts/author_xray_levels.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SCANNER_Y = -2.3  # low on the screen, over the picture's foot
# The tray: the band under the task line (its foot at y 2.865) above the pictures (tops at y
# 1.12 to 2.07). Below the pictures a narrow screen has no room left of the hint buttons.
SQUARE_Y = 2.42
SQUARE_STEP = 1.05  # square centres apart; the squares are 0.85 across
HAND = {"x": 0.45, "y": 0.55, "z": 0}  # a grabbed scanner sits up and aside of the finger

# Level id -> kind, scanner x positions (with their ids: None = the item's order), task line.
LEVELS = {
    1: dict(kind=0, scanners=[(0.0, 0)], task="Find what the suitcase hides"),
    2: dict(kind=0, scanners=[(-0.9, 0), (0.9, 1)], task="See what is in the gift"),
    3: dict(kind=1, scanners=[(1.0, 0), (-1.0, 1)], task="Scan the jacket's pockets"),
    4: dict(kind=2, scanners=[(-0.8, 0), (0.8, 1)], task="Slide the big bag and search it",
            dragLimit={"x": -4.2, "y": 0}, posXEnd=-12),
    5: dict(kind=3, scanners=[(-0.9, 0), (0.9, 1)], task="Open the beach bag and scan it",
            tapOffset={"x": 0, "y": -0.6}, tapSize={"x": 3.0, "y": 2.2}),
    6: dict(kind=0, scanners=[(-1.2, 0), (0.0, 1), (1.2, 2)], task="Find the picnic treats"),
}


def v3(x, y, z=0):
    return {"x": round(x, 3), "y": round(y, 3), "z": z}


def main():
    with open(os.path.join(ROOT, "scripts", "xray_items.json")) as fh:
        geometry = json.load(fh)
    out_dir = os.path.join(ROOT, "assets", "NewLevels", "Xray")
    os.makedirs(out_dir, exist_ok=True)
    terms = {}
    for level_id, spec in LEVELS.items():
        g = geometry[str(level_id)]
        items = g["items"]
        n = len(items)
        scanners = spec["scanners"]
        # Two scanners of one id share the first item's id in Drag levels: each finds either.
        ids = [i + 1 for i in range(n)]
        if spec["kind"] == 2:
            ids = [1] * n
        level = {
            "type": "XrayLevelConfig",
            "assetAndroid": g["picture"],
            "assetIos": "",
            "id": level_id,
            "anim1": f"Xray_{level_id:02d}_01",
            "description": spec["task"],
            "anim2": f"Xray_{level_id:02d}_02",
            "hasAnim3": True,
            "isNormalScan": True,
            "keepScanOnWin": False,
            "turnOffScanOnWin": True,
            "skeletonPosition": v3(0, 0),
            "handOffset": HAND,
            "xrayGameplay": spec["kind"],
            "skeletonDragLimit": spec.get("dragLimit", {"x": 0, "y": 0}),
            "skeletonPosXEnd": spec.get("posXEnd", 0),
            "tapBoxOffset": spec.get("tapOffset", {"x": 0, "y": 0}),
            "tapBoxSize": spec.get("tapSize", {"x": 1, "y": 1}),
            "hintLines": [{"HintLine": [v3(x, y) for x, y in it["outline"]], "StartIndex": 0, "EndIndex": 0}
                          for it in items],
            "scannerInfos": [{"id": ids[which] if spec["kind"] != 2 else 1, "position": v3(x, SCANNER_Y), "scale": v3(1, 1, 1)}
                             for x, which in scanners],
            "itemInfos": [{"id": ids[i], "Image": it["image"], "Position": v3(*it["center"])}
                          for i, it in enumerate(items)],
            "squarePosList": [] if spec["kind"] == 1 else
            [v3((i - (n - 1) / 2) * SQUARE_STEP, SQUARE_Y) for i in range(n)],
        }
        name = f"Xray_{level_id:02d}"
        with open(os.path.join(out_dir, name + ".json"), "w") as fh:
            json.dump(level, fh, indent=2)
            fh.write("\n")
        terms[name] = spec["task"]
    strings = os.path.join(ROOT, "assets", "Strings", "en.json")
    with open(strings) as fh:
        en = json.load(fh)
    en.update(terms)
    with open(strings, "w") as fh:
        json.dump(dict(sorted(en.items())), fh, indent=2, ensure_ascii=False)
        fh.write("\n")
    print(f"wrote {len(terms)} levels into {os.path.relpath(out_dir, ROOT)}")


if __name__ == "__main__":
    main()
