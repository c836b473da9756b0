#!/usr/bin/python3
"""Contact sheets of the Draw levels, composed from the shipped files only (skeleton data,
part SVGs, level assets), to check by eye that the hint line sits where the missing part
belongs and that the animations move as meant.

    scripts/contact_sheet.py    # docs/content/draw_levels.png, draw_animations.png, sprites.png

Needs rsvg-convert (librsvg2-bin) and python3-pil.
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from author_draw_levels import (ASSETS, LEVELS, ROOT, affine, apply, attachment_matrix,  # noqa: E402
                                compose)

VIEW = (-2.8, -2.6, 2.8, 3.2)  # world rectangle shown in a panel: the middle of a portrait screen
K = 80                          # pixels per world unit
BACKGROUND = "#FFFBF2"


def part_inner(resource, cache={}):
    if resource not in cache:
        with open(os.path.join(ASSETS, resource + ".svg")) as fh:
            text = fh.read()
        m = re.search(r'viewBox="([^"]+)"', text)
        vb = [float(v) for v in m.group(1).split()]
        inner = text[text.index(">") + 1:text.rindex("</svg>")]
        cache[resource] = (vb, inner)
    return cache[resource]


def value_at(keys, t, fields, default):
    if not keys or t < keys[0]["time"]:
        return default
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            if a.get("curve") == "stepped":
                return tuple(a.get(f, d) for f, d in zip(fields, default))
            u = (t - a["time"]) / (b["time"] - a["time"])
            return tuple(a.get(f, d) + u * (b.get(f, d) - a.get(f, d)) for f, d in zip(fields, default))
    last = keys[-1]
    return tuple(last.get(f, d) for f, d in zip(fields, default))


def pose(skel, position, anim=None, t=0.0):
    """World matrices of the bones and the shown attachment and alpha of each slot."""
    bones_anim = (anim or {}).get("bones", {})
    slots_anim = (anim or {}).get("slots", {})
    world = {}
    base = affine(position[0], position[1], 0, 1, 1)
    for i, b in enumerate(skel["bones"]):
        tl = bones_anim.get(b["name"], {})
        dx, dy = value_at(tl.get("translate"), t, ("x", "y"), (0, 0))
        (da,) = value_at(tl.get("rotate"), t, ("angle",), (0,))
        sx, sy = value_at(tl.get("scale"), t, ("x", "y"), (1, 1))
        local = affine(b.get("x", 0) + dx, b.get("y", 0) + dy, b.get("rotation", 0) + da,
                       b.get("scaleX", 1) * sx, b.get("scaleY", 1) * sy)
        parent = b.get("parent") or (skel["bones"][0]["name"] if i else None)
        world[b["name"]] = compose(world[parent] if parent else base, local)
    shown = []
    for s in skel["slots"]:
        tl = slots_anim.get(s["name"], {})
        name = s.get("attachment")
        for k in tl.get("attachment", []):
            if k["time"] <= t:
                name = k["name"]
        (a,) = value_at(tl.get("alpha"), t, ("alpha",), (1,))
        if name:
            shown.append((s, skel["attachments"][s["name"]][name], a))
    return world, shown


def picture_svg(skel, position, anim=None, t=0.0, overlay=""):
    x0, y0, x1, y1 = VIEW
    w, h = (x1 - x0) * K, (y1 - y0) * K
    view = (K, 0, -x0 * K, 0, -K, y1 * K)  # world (y up) -> pixels (y down)
    world, shown = pose(skel, position, anim, t)
    body = []
    for slot, att, a in shown:
        vb, inner = part_inner(att["image"])
        quad = (att["width"] / vb[2], 0, -att["width"] / 2, 0, -att["height"] / vb[3], att["height"] / 2)
        m = compose(view, compose(world[slot["bone"]], compose(attachment_matrix(att), quad)))
        mat = " ".join(f"{v:.5f}" for v in (m[0], m[3], m[1], m[4], m[2], m[5]))
        op = f' opacity="{a:.2f}"' if a < 1 else ""
        body.append(f'<g transform="matrix({mat})"{op}>{inner}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}">'
            f'<rect width="100%" height="100%" fill="{BACKGROUND}"/>' + "".join(body) + overlay + "</svg>")


def to_px(p):
    return ((p["x"] - VIEW[0]) * K, (VIEW[3] - p["y"]) * K)


def overlay_svg(level):
    region = " ".join(f"{x:.1f},{y:.1f}" for x, y in map(to_px, level["drawRegionLine"]))
    hint = " ".join(f"{x:.1f},{y:.1f}" for x, y in map(to_px, level["hintLine"]))
    dots = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="#E0245E"/>' for x, y in map(to_px, level["hintLine"]))
    x, y = to_px(level["hintLine"][0])
    return (f'<polygon points="{region}" fill="#2F9BE0" fill-opacity="0.14" stroke="#2F9BE0" stroke-width="2" '
            f'stroke-dasharray="8 6"/><polyline points="{hint}" fill="none" stroke="#E0245E" stroke-width="3"/>'
            f'{dots}<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="none" stroke="#E0245E" stroke-width="3"/>')


def render(svg, tmp, name):
    src = os.path.join(tmp, name + ".svg")
    dst = os.path.join(tmp, name + ".png")
    with open(src, "w") as fh:
        fh.write(svg)
    subprocess.run(["rsvg-convert", src, "-o", dst], check=True)
    return Image.open(dst).convert("RGB")


def load(level_id, resource):
    with open(os.path.join(ASSETS, "NewLevels", "Draw", f"Draw_{level_id:02d}.json")) as fh:
        level = json.load(fh)
    with open(os.path.join(ASSETS, level["assetAndroid"] + ".json")) as fh:
        skel = json.load(fh)
    p = level["skeletonPosition"]
    return level, skel, (p["x"], p["y"])


def main():
    out_dir = os.path.join(ROOT, "docs", "content")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        # Sheet 1: each level as played (hint line and region on top) and solved.
        cols = []
        for level_id, resource, _, _ in LEVELS:
            level, skel, pos = load(level_id, resource)
            play = render(picture_svg(skel, pos, overlay=overlay_svg(level)), tmp, f"p{level_id}")
            end = skel["animations"][level["anim2"]]
            solved = render(picture_svg(skel, pos, end, 0.0), tmp, f"s{level_id}")
            cols.append((f"Draw_{level_id:02d}", play, solved))
        pw, ph = cols[0][1].size
        sheet = Image.new("RGB", (pw * len(cols), ph * 2 + 30), "white")
        d = ImageDraw.Draw(sheet)
        for i, (label, play, solved) in enumerate(cols):
            sheet.paste(play, (i * pw, 30))
            sheet.paste(solved, (i * pw, 30 + ph))
            d.text((i * pw + 10, 8), label, fill="black")
            d.line([(i * pw, 0), (i * pw, sheet.size[1])], fill="#999999")
        sheet.quantize(96).save(os.path.join(out_dir, "draw_levels.png"), optimize=True)

        # Sheet 2: frames of each idle (top row of a pair) and end animation (bottom row).
        frames = 5
        scale = 0.5
        rows = []
        for level_id, resource, _, _ in LEVELS:
            level, skel, pos = load(level_id, resource)
            for anim_name in (level["anim1"], level["anim2"]):
                anim = skel["animations"][anim_name]
                row = []
                for f in range(frames):
                    t = anim["duration"] * f / frames
                    im = render(picture_svg(skel, pos, anim, t), tmp, f"a{level_id}{anim_name}{f}")
                    row.append(im.resize((int(pw * scale), int(ph * scale))))
                rows.append((f"{anim_name}", row))
        fw, fh_ = rows[0][1][0].size
        anim_sheet = Image.new("RGB", (fw * frames + 90, fh_ * len(rows)), "white")
        d = ImageDraw.Draw(anim_sheet)
        for r, (label, row) in enumerate(rows):
            d.text((6, r * fh_ + fh_ // 2), label, fill="black")
            for f, im in enumerate(row):
                anim_sheet.paste(im, (90 + f * fw, r * fh_))
        anim_sheet.quantize(96).save(os.path.join(out_dir, "draw_animations.png"), optimize=True)
        # Sheet 3: the sprites, on a tinted ground so white parts show.
        names = sorted(f[:-4] for f in os.listdir(os.path.join(ASSETS, "Sprites")) if f.endswith(".svg"))
        tiles = []
        for n in names:
            dst = os.path.join(tmp, f"sprite_{n}.png")
            subprocess.run(["rsvg-convert", "-h", "160", os.path.join(ASSETS, "Sprites", n + ".svg"), "-o", dst], check=True)
            tiles.append((n, Image.open(dst).convert("RGBA")))
        dot = Image.open(os.path.join(ASSETS, "Sprites", "brush_dot.png")).convert("RGBA")
        tiles.append(("brush_dot.png", dot))
        sw = sum(min(im.size[0], 240) + 20 for _, im in tiles) + 20
        sprites = Image.new("RGBA", (sw, 200), (190, 212, 230, 255))
        d = ImageDraw.Draw(sprites)
        x = 20
        for n, im in tiles:
            if im.size[0] > 240:
                im = im.resize((240, int(im.size[1] * 240 / im.size[0])))
            sprites.alpha_composite(im, (x, 30))
            d.text((x, 8), n, fill="black")
            x += im.size[0] + 20
        sprites.convert("RGB").quantize(96).save(os.path.join(out_dir, "sprites.png"), optimize=True)
    print("wrote docs/content/draw_levels.png, draw_animations.png and sprites.png")


if __name__ == "__main__":
    main()
