#!/usr/bin/python3
"""Writes the popups' screenshots under docs/screenshots/ from headless runs of the real game:
the first launch's Story level 0 won with tests/e2e/story0_draw.jsonl, its win popup, the no-ad
notice over it (a video asked for with no ad ready), the pause popup over the level, and the
rate popup that opens on the fifth Story level.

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


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "app",
                                                               "doodlewit")
    # The first win reaches two missions' first stars, and each pushes the missions popup
    # over the win popup: both are closed first.
    missions = ['{"t": 11.4, "tap": "MissionPopup/Panel/Button"}',
                '{"t": 11.8, "tap": "MissionPopup/Panel/Button"}']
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
        db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
        db.execute("INSERT OR REPLACE INTO prefs VALUES ('EditorLevel', 4), ('EditorMode', 'Story')")
        db.commit()
        db.close()
        run(game, data, 2.0, "rate_popup.png")
    finally:
        shutil.rmtree(data)


if __name__ == "__main__":
    main()
