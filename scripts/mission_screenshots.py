#!/usr/bin/python3
"""Writes the daily reward's and the missions' screenshots under docs/screenshots/ from headless
runs of the real game. A first launch wins Story level 0 (tests/e2e/story0_draw.jsonl); a day
later by the clock (the daily missions start over), a tester's start of Draw_03 (the first level
of "Make its through") is won along its outline: the win reaches three missions' first stars at
once, and the mission popup lists them over the level. The next launches that day go home: the
daily reward with day 1 ready; the missions page, with one mission claimed to its end (the
others claimable at the top, the done one last, further down); the shop page. Two days later,
day 3's gift opened.

    scripts/mission_screenshots.py build/release/app/doodlewit
"""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "docs", "screenshots")
LEVEL = os.path.join(ROOT, "assets", "NewLevels", "Draw", "Draw_03.json")
STORY0 = os.path.join(ROOT, "tests", "e2e", "story0_draw.jsonl")
DAY = 86400
PPU = 1920 / 10  # the main camera shows 10 world units of the 1080 x 1920 frame's height


def outline_stroke(start):
    """A finger along the level's outline (closed, as the hint shows it), from `start` s."""
    line = json.load(open(LEVEL))["hintLine"]
    line = line + line[:1]
    lines, t = [], start
    for i, p in enumerate(line):
        x, y = round(540 + p["x"] * PPU, 1), round(960 - p["y"] * PPU, 1)
        lines.append(json.dumps({"t": round(t, 3), "touch": "down" if i == 0 else "move",
                                 "x": x, "y": y}))
        t += 1 / 30
    lines.append(json.dumps({"t": round(t, 3), "touch": "up", "x": x, "y": y}))
    return lines


def tap(t, path):
    return json.dumps({"t": t, "tap": path})


def swipe_up(t):
    """Drags the page's list up, to its last rows."""
    out = [json.dumps({"t": t, "touch": "down", "x": 300, "y": 1500})]
    out += [json.dumps({"t": round(t + 0.05 * k, 2), "touch": "move", "x": 300,
                        "y": 1500 - 200 * k}) for k in range(1, 6)]
    out.append(json.dumps({"t": round(t + 0.3, 2), "touch": "up", "x": 300, "y": 500}))
    return out


def run(game, data, seconds, lines=(), shot=None, flags=()):
    script = os.path.join(data, "script.jsonl")
    with open(script, "w") as fh:
        fh.write("".join(line + "\n" for line in lines))
    command = [game, "--headless", "--data-dir", data, "--seconds", str(seconds),
               "--input-script", script] + list(flags)
    if shot:
        command += ["--screenshot", os.path.join(OUT, shot)]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        sys.exit("\n".join(line for line in done.stdout.splitlines()
                           if "screen" in line or "error" in line))
    if shot:
        print(os.path.join(OUT, shot))


def copy(data):
    other = tempfile.mkdtemp(prefix="doodlewit-shots-")
    shutil.rmtree(other)
    shutil.copytree(data, other)
    return other


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "app",
                                                               "doodlewit")
    folders = []
    try:
        won = tempfile.mkdtemp(prefix="doodlewit-shots-")
        folders.append(won)
        run(game, won, 12, open(STORY0).read().splitlines())
        db = sqlite3.connect(os.path.join(won, "prefs.sqlite"))
        db.execute("INSERT OR REPLACE INTO prefs VALUES ('EditorLevel', 2), ('EditorMode', 'Draw')")
        db.commit()
        db.close()
        day = ["--clock-offset", str(DAY)]
        run(game, won, 8.0, outline_stroke(1.5), "mission_popup_three_stars.png", day)

        # Home: the daily reward first, then the offer to go on with the chapter.
        daily = copy(won)
        folders.append(daily)
        run(game, daily, 3.6, shot="daily_reward_day1.png", flags=day)
        home = [tap(4.0, "DailyRewardPopupV2/ButtonClaim"),
                tap(6.0, "ContinueLastModePopupV2/Panel/ButtonClose")]
        missions = home + [tap(6.6, "HomeMenuV2/.../TabMissions"),
                           tap(7.4, "HomeMenuV2/.../Mission_SpecialGift/ButtonClaim")]
        top = copy(daily)
        folders.append(top)
        run(game, top, 8.8, missions, "missions_page.png", day)
        run(game, daily, 11.0, missions + swipe_up(8.8), "missions_page_done.png", day)
        shop = copy(daily)
        folders.append(shop)
        run(game, shop, 6.0, [tap(4.0, "ContinueLastModePopupV2/Panel/ButtonClose"),
                              tap(4.8, "HomeMenuV2/.../TabShop")], "shop_page.png", day)

        # Day 2 claimed a day later; day 3's gift the day after.
        run(game, daily, 6.0, [tap(4.0, "DailyRewardPopupV2/ButtonClaim")],
            flags=["--clock-offset", str(2 * DAY)])
        run(game, daily, 5.3, [tap(4.0, "DailyRewardPopupV2/ButtonClaim")],
            "daily_reward_day3_gift.png", ["--clock-offset", str(3 * DAY)])
    finally:
        for f in folders:
            shutil.rmtree(f, ignore_errors=True)


if __name__ == "__main__":
    main()
