"""A finger moving along a path at a steady pace, as the game sees it: one place a frame."""
import math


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
