#!/usr/bin/python3
"""Writes the Word level assets assets/NewLevels/Word/Word_NN.json from the pictures of
scripts/make_word_pictures.py, and each level's task line into assets/Strings/en.json (kept
sorted).

Every answer is checked as the content validator checks it: 3 to 7 letters, letters only, and
at least two letters that differ ignoring case, so some order of the tiles hides the word.

    scripts/author_word_levels.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from author_draw_levels import ASSETS, write  # noqa: E402
from make_word_pictures import LEVELS  # noqa: E402

# Where the level world shows a Word picture: above the letter panel (game/gameplay/modes/word).
PICTURE_AT = {"x": 0, "y": 1.25, "z": 0}

TASKS = {
    1: "Name this fruit",
    2: "Who swims in the sea?",
    3: "What flies on a string?",
    4: "Name this prickly plant",
    5: "What flies to the moon?",
    6: "Who is made of snow?",
}


def check(word):
    if not 3 <= len(word) <= 7:
        raise SystemExit(f"{word}: {len(word)} letters; 3 to 7")
    if not word.isalpha():
        raise SystemExit(f"{word}: letters only")
    if len(set(word.casefold())) < 2:
        raise SystemExit(f"{word}: every letter alike, no order hides it")


def main():
    out = os.path.join(ASSETS, "NewLevels", "Word")
    os.makedirs(out, exist_ok=True)
    strings = os.path.join(ASSETS, "Strings", "en.json")
    with open(strings) as fh:
        terms = json.load(fh)
    for n, make, word in LEVELS:
        check(word)
        name = f"Word_{n:02d}"
        picture = make(n)
        level = {
            "type": "WordLevelConfig",
            "skeletonPosition": PICTURE_AT,
            "asset": f"{picture.folder}/{picture.name}",
            "anim1": f"{name}_01",
            "anim2": f"{name}_02",
            "id": n,
            "correctWord": word,
            "description": f"{picture.name}: spell {word}",
        }
        write(os.path.join(out, name + ".json"), level)
        terms[name] = TASKS[n]
        print(f"{name}: {word} ({len(word)} letters) on {level['asset']}")
    with open(strings, "w") as fh:
        fh.write(json.dumps(dict(sorted(terms.items())), indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
