#!/usr/bin/python3
"""Plays Word levels headless and writes the screenshots in docs/screenshots/: mid-play, the
wrong word's flash, the tutorial hand on a tile, and a won level.

The tiles' order follows the run's seed: a first run at debug level reads where each tile lies
("Word tiles for ..." in frame pixels), and the next run taps them from an input script.

    scripts/word_screenshots.py [GAME]     # GAME: the built doodlewit (build/release/app/...)
"""
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "docs", "screenshots")
SEED = "7"


def run(game, data, *args):
    cmd = [game, "--headless", "--data-dir", data, "--seed", SEED, "--log-level", "debug", *args]
    done = subprocess.run(cmd, capture_output=True, text=True, check=True)
    return done.stdout + done.stderr


def editor(data, level):
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    db.execute("INSERT OR REPLACE INTO prefs VALUES ('EditorLevel', ?), ('EditorMode', 'Word')",
               (level,))
    db.commit()
    db.close()


def tiles(log):
    line = re.search(r'Word tiles for "([^"]*)":(.*)', log)
    return [(m[0], int(m[1]), int(m[2])) for m in re.findall(r" (\S+)@(-?\d+),(-?\d+)", line[2])]


def taps(spots, letters, start=1.0, step=0.6):
    used, lines, t = set(), [], start
    for c in letters:
        i = next(i for i, s in enumerate(spots) if s[0] == c and i not in used)
        used.add(i)
        _, x, y = spots[i]
        lines.append(f'{{"t": {t:.2f}, "touch": "down", "x": {x}, "y": {y}}}')
        lines.append(f'{{"t": {t + 0.05:.2f}, "touch": "up", "x": {x}, "y": {y}}}')
        t += step
    return "\n".join(lines) + "\n"


def shot(game, level, letters, seconds, name):
    with tempfile.TemporaryDirectory() as data:
        run(game, data, "--seconds", "1")
        # A teaching level teaches once, so its shot has no run before it.
        spots = []
        if letters:
            editor(data, level)
            spots = tiles(run(game, data, "--seconds", "0.5"))
        editor(data, level)
        script = os.path.join(data, "taps.jsonl")
        with open(script, "w") as fh:
            fh.write(taps(spots, letters) if letters else "")
        run(game, data, "--seconds", str(seconds), "--input-script", script,
            "--screenshot", os.path.join(OUT, name))
        print("wrote", name)


def main(argv):
    game = argv[0] if argv else os.path.join(ROOT, "build", "release", "app", "doodlewit")
    os.makedirs(OUT, exist_ok=True)
    # Word list level 3 (CACTUS): three letters in, then a wrong word at its flash.
    shot(game, 3, "CAC", 3.2, "word_level_mid_play.png")
    shot(game, 3, "CACSUT", 5.75, "word_level_wrong.png")
    # Level 0 teaches: the hand points at the first letter's tile.
    shot(game, 0, "", 2.0, "word_level_tutorial.png")
    shot(game, 3, "CACTUS", 7.0, "word_level_won.png")


if __name__ == "__main__":
    main(sys.argv[1:])
