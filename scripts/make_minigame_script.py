#!/usr/bin/python3
"""The minigame's end-to-end input scripts. tests/e2e/minigame_level1.jsonl: from the home
screen, the games page's minigame card, Play, then three turns of hint and a drag that takes the
opponent's shirt, trousers and underwear off, then the claims on the level-won and reward
popups. The drags start on the pieces' resting places (assets/Data/MinigameRockSkinConfig.json,
in the duel's world seen by the game's camera on a 1080 x 1920 frame). Only the loser's pieces
can be taken, so each turn drags the piece on both sides and the player's own side gives nothing:
the script holds for either seeded side.

tests/e2e/minigame_lose.jsonl: the card, Play, then three picks that each lose the turn, and
nothing more: the player's character is stripped three times, the level is lost and the lose
popup counts down on its own. The duel draws its sides and the opponent's picks from the run's
seed alone, so the picks below hold for --seed 7 whatever else the game draws; the log's
"minigame turn:" lines show the opponent's picks when they need finding again.

    scripts/make_minigame_script.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG = os.path.join(ROOT, "assets", "Data", "MinigameRockSkinConfig.json")
OUT = os.path.join(ROOT, "tests", "e2e", "minigame_level1.jsonl")
LOSE_OUT = os.path.join(ROOT, "tests", "e2e", "minigame_lose.jsonl")

WORLD_ORIGIN = (0.0, 0.4)  # the duel's root in the world
PX_PER_UNIT = 1920 / 10.0  # the camera shows 10 units of height
LEVEL1 = {"boy": 0, "girl": 5}  # the first level's outfits (TankTopMale, CamisoleFemale)
STEP = 1 / 60

CARD = 5.0  # the home screen is up and settled
TURN = 4.2  # a turn: the hint's throw (1.5 s), two drags, the next turn
LOST_TURN = 3.2  # a lost turn: the throw (1.5 s), 0.25 s, the piece's flight (1 s), the next turn
# The player's losing picks against the opponent's first three picks with --seed 7.
LOSING_PICKS = ["Paper", "Paper", "Rock"]


def window(pos):
    x = 540 + (WORLD_ORIGIN[0] + pos["x"]) * PX_PER_UNIT
    y = 960 - (WORLD_ORIGIN[1] + pos["y"]) * PX_PER_UNIT
    return x, y


def drag(t, start, outward):
    """A touch from `start` up and outward past the take-off distance, held still at the end so
    the damped piece catches up, then lifted."""
    x, y = start
    events = [{"t": round(t, 4), "touch": "down", "x": round(x, 1), "y": round(y, 1)}]
    n = 24
    for i in range(1, n + 1):
        events.append({"t": round(t + i * STEP, 4), "touch": "move",
                       "x": round(x + outward * 160 * i / n, 1), "y": round(y - 300 * i / n, 1)})
    end = t + (n + 18) * STEP
    events.append({"t": round(end, 4), "touch": "up", "x": round(x + outward * 160, 1),
                   "y": round(y - 300, 1)})
    return events


def main():
    with open(CONFIG) as fh:
        config = json.load(fh)
    outfits = {s["skinName"]: s for s in config["listSkinInfors"]}
    pieces = [
        {"boy": window(outfits[LEVEL1["boy"]]["posShirt"]), "girl": window(outfits[LEVEL1["girl"]]["posShirt"])},
        {"boy": window(outfits[LEVEL1["boy"]]["posTrousers"]),
         "girl": window(outfits[LEVEL1["girl"]]["posTrousers"])},
        {"boy": window(config["underwearBoy"]["pos"]), "girl": window(config["underwearGirl"]["pos"])},
    ]
    events = [{"t": CARD, "tap": "HomeMenuV2/.../MinigameCard/Button"},
              {"t": CARD + 1.0, "tap": "MinigameRockPopup/.../ButtonPlay"}]
    t = CARD + 2.0
    for i, turn in enumerate(pieces):
        events.append({"t": round(t, 4), "tap": "GameMenuMinigame/.../ButtonHint"})
        # The first two hints each reach a star of the Hint mission: its popup comes up.
        if i < 2:
            events.append({"t": round(t + 0.8, 4), "tap": "MissionPopup/ButtonBackground"})
        events += drag(t + 1.9, turn["boy"], -1)
        events += drag(t + 2.8, turn["girl"], 1)
        t += TURN
    events.append({"t": round(t + 1.5, 4), "tap": "MinigameRockWinPopup/.../ButtonClaim"})
    events.append({"t": round(t + 2.7, 4), "tap": "RewardCloseMiniGamePopup/.../ButtonClaim"})
    write(OUT, events)

    events = [{"t": CARD, "tap": "HomeMenuV2/.../MinigameCard/Button"},
              {"t": CARD + 1.0, "tap": "MinigameRockPopup/.../ButtonPlay"}]
    for i, pick in enumerate(LOSING_PICKS):
        events.append({"t": round(CARD + 2.0 + i * LOST_TURN, 4), "tap": f"GameMenuMinigame/.../Pick_{pick}"})
    write(LOSE_OUT, events)


def write(path, events):
    with open(path, "w") as fh:
        for e in events:
            fh.write(json.dumps(e) + "\n")


if __name__ == "__main__":
    main()
