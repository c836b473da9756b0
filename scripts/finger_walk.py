"""A finger moving along a path at a steady pace, as the game sees it: one place a frame; the
window pixels of world points in a headless run's default frame, and the input script file."""
import json
import math

WIDTH, HEIGHT = 1080, 1920
CAMERA_SIZE = 5.0  # the main camera's orthographic size: 10 world units of height
PPU = HEIGHT / (2 * CAMERA_SIZE)


def window(p):
    """The window pixel (origin top-left) of world point p = (x, y), the camera at the origin."""
    return round(WIDTH / 2 + p[0] * PPU, 1), round(HEIGHT / 2 - p[1] * PPU, 1)


def write(path, evs):
    """Writes the events as JSON lines for --input-script."""
    with open(path, "w") as fh:
        for e in evs:
            fh.write(json.dumps(e) + "\n")
    print(f"{path}: {len(evs)} events, {evs[0]['t']} s to {evs[-1]['t']} s")


def along(path, step):
    """The finger's places `step` apart along `path` (a list of (x, y)), from its first point
    to its last, which ends it even when the last step is shorter."""
    out = [path[0]]
    seg, at = 1, 0.0
    while seg < len(path):
        left = step
        while seg < len(path):
            a, b = path[seg - 1], path[seg]
            d = math.dist(a, b)
            if at + left < d:
                at += left
                out.append((a[0] + (b[0] - a[0]) * at / d, a[1] + (b[1] - a[1]) * at / d))
                break
            left -= d - at
            at = 0.0
            seg += 1
            if seg == len(path):
                out.append(b)
    return out
