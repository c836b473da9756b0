#!/usr/bin/python3
"""Writes the popups' screenshots under docs/screenshots/ from headless runs of the real game:
the first launch's Story level 0 won with tests/e2e/story0_draw.jsonl, its win popup, the no-ad
notice over it (a video asked for with no ad ready), the pause popup over the level, the rate
popup that opens on the fifth Story level and the not-enough-coins popup over that level; then,
on the second launch's home screen, the continue offer, the daily reward's coins flying to the
coin bar, a chapter's information popup, a coming-soon chapter's popup and the settings.

    scripts/popup_screenshots.py build/release/app/doodlewit
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "docs", "screenshots")
STROKE = os.path.join(ROOT, "tests", "e2e", "story0_draw.jsonl")


# `seconds` below 0: that many seconds counted in frames of 1/60 s.
def run(game, data, seconds, shot, lines=(), stroke=False):
    script = os.path.join(data, "script.jsonl")
    with open(script, "w") as fh:
        if stroke:
            with open(STROKE) as s:
                fh.write(s.read())
        for line in lines:
            fh.write(line + "\n")
    # The pause popup stops game time, which --seconds counts: such a run counts frames.
    length = ["--frames", str(int(-seconds * 60))] if seconds < 0 else ["--seconds", str(seconds)]
    subprocess.run([game, "--headless", "--data-dir", data] + length + [
                    "--input-script", script, "--screenshot", os.path.join(OUT, shot)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    print(os.path.join(OUT, shot))


def first_launch(game, seconds, shot, lines=(), stroke=False):
    data = tempfile.mkdtemp(prefix="doodlewit-shots-")
    try:
        run(game, data, seconds, shot, lines, stroke)
    finally:
        shutil.rmtree(data)


def editor_level(data):
    """The next start plays Story level 4 (the fifth) at once, as a tester's start does."""
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    db.execute("INSERT OR REPLACE INTO prefs VALUES ('EditorLevel', 4), ('EditorMode', 'Story')")
    db.commit()
    db.close()


def later_launch(game, first, seconds, shot, lines):
    """A launch from a copy of the data folder `first`, which a first launch made."""
    data = tempfile.mkdtemp(prefix="doodlewit-shots-")
    try:
        shutil.rmtree(data)
        shutil.copytree(first, data)
        run(game, data, seconds, shot, lines)
    finally:
        shutil.rmtree(data)


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "app",
                                                               "doodlewit")
    # The first win reaches two missions' first stars: the mission popup lists both over the
    # win popup, and a tap beside its rows closes it first.
    missions = ['{"t": 11.8, "tap": "MissionPopup/ButtonBackground"}']
    first_launch(game, 12.3, "win_popup.png", missions, stroke=True)
    first_launch(game, 13.0, "no_ad_popup.png",
                 missions + ['{"t": 12.3, "tap": "WinPopup/.../ButtonWatch"}'], stroke=True)
    first_launch(game, -6.6, "pause_popup.png", ['{"t": 6.0, "tap": "GameMenu/Top/ButtonPause"}'])
    # The rate popup: a tester's start of Story level 4 (the fifth), after one run made the
    # data folder.
    data = tempfile.mkdtemp(prefix="doodlewit-shots-")
    try:
        subprocess.run([game, "--headless", "--data-dir", data, "--seconds", "1"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        editor_level(data)
        run(game, data, 2.0, "rate_popup.png")
        # The same level again (a start consumes the editor level): the rate popup asked once
        # already, so the hint is free to press, and a new player has fewer coins than it costs.
        editor_level(data)
        run(game, data, 2.8, "not_enough_coins_popup.png",
            ['{"t": 2.0, "tap": "GameMenu/Bottom/ButtonCoinHint"}'])
    finally:
        shutil.rmtree(data)

    # The home screen's popups: a second launch after the first one won Story level 0, with the
    # daily reward closed; Story1 is in progress, so the continue offer opens next.
    first = tempfile.mkdtemp(prefix="doodlewit-shots-")
    try:
        subprocess.run([game, "--headless", "--data-dir", first, "--seconds", "12",
                        "--input-script", STROKE], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        daily = ['{"t": 4.0, "tap": "DailyRewardPopupV2/Panel/ButtonClose"}']
        home = daily + ['{"t": 5.0, "tap": "ContinueLastModePopupV2/Panel/ButtonClose"}']
        later_launch(game, first, 5.0, "continue_popup.png", daily)
        # The daily reward's claim: its coins fly to the home screen's coin bar.
        later_launch(game, first, 4.35, "coin_flight.png",
                     ['{"t": 4.0, "tap": "DailyRewardPopupV2/ButtonClaim"}'])
        # Mid-way through the coin bar's count up to the claimed coins.
        later_launch(game, first, 4.7, "coin_bar_counting.png",
                     ['{"t": 4.0, "tap": "DailyRewardPopupV2/ButtonClaim"}'])
        # The coin reward popup (the P key) once its decline button has grown in.
        later_launch(game, first, 7.9, "coin_reward_popup.png", home + ['{"t": 5.6, "key": "p"}'])
        later_launch(game, first, 6.4, "mode_info_popup.png",
                     home + ['{"t": 5.6, "tap": "HomeMenuV2/.../Row_Story/.../Card_Story1/ButtonPlayNow"}'])
        # The coming-soon rows are the last ones: a swipe up brings them into view.
        swipe = ['{"t": 5.6, "touch": "down", "x": 300, "y": 1500}'] + [
            '{"t": %.2f, "touch": "move", "x": 300, "y": %d}' % (5.6 + 0.05 * k, 1500 - 200 * k)
            for k in range(1, 6)] + ['{"t": 5.9, "touch": "up", "x": 300, "y": 500}']
        later_launch(game, first, 7.4, "coming_soon_popup.png",
                     home + swipe + ['{"t": 6.6, "tap": "HomeMenuV2/.../Row_Hidden/.../ButtonComingsoon"}'])
        later_launch(game, first, 6.4, "setting_popup.png",
                     home + ['{"t": 5.6, "tap": "HomeMenuV2/.../ButtonSetting"}'])
    finally:
        shutil.rmtree(first)


if __name__ == "__main__":
    main()
