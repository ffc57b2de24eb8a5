#!/usr/bin/env python3
"""Measures levels from their maps, the way the level notes count them: how far the walkable
surfaces span from the lowest to the highest, the share of columns that offer two routes stacked
three or more units apart, and what is placed (coins, checkpoints, signs, ...).

    python3 tools/maps/survey.py [scene ...]      (default: every map of assets/maps/)

A walkable surface is the top of a solid ground cell with room above it for the character (two
empty cells, false walls counting as empty); platforms that move are not counted.
"""

import base64
import json
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAPS = os.path.join(ROOT, "assets", "maps")
STACKED = 3   # units between two surfaces of one column that count as two routes
HEADROOM = 2  # empty cells the character needs above a surface


def cells(layer):
    data = layer["data"]
    if isinstance(data, str):
        raw = base64.b64decode(data)
        data = struct.unpack("<%dI" % (len(raw) // 4), raw)
    return [v & 0x1FFFFFFF for v in data]


def survey(path):
    m = json.load(open(path))
    w, h = m["width"], m["height"]
    solid = None
    things = {}
    for layer in m["layers"]:
        if layer["type"] == "tilelayer" and any(
                p["name"] == "solid" and p["value"] for p in layer.get("properties", [])):
            g = cells(layer)
            solid = [[g[r * w + c] != 0 for c in range(w)] for r in range(h)]
        if layer["type"] == "objectgroup":
            for o in layer["objects"]:
                cls = o.get("type") or o.get("class") or ""
                things[cls] = things.get(cls, 0) + 1
    tops = []  # per column, the heights (units from the map's bottom) one can stand on
    for c in range(w):
        col = []
        for r in range(h):
            if solid[r][c] and all(r - k < 0 or not solid[r - k][c]
                                   for k in range(1, HEADROOM + 1)):
                col.append(h - r)
        tops.append(col)
    # The map's side walls are no place to stand.
    inner = [t for c, t in enumerate(tops) if t and 0 < c < w - 1 and min(t) < h - 1]
    heights = [y for t in inner for y in t]
    stacked = sum(1 for t in tops if t and max(t) - min(t) >= STACKED)
    return {
        "width": w, "height": h,
        "lowest": min(heights), "highest": max(heights), "span": max(heights) - min(heights),
        "stacked": stacked / w,
        "things": things,
    }


def main():
    names = sys.argv[1:] or sorted(f[:-4] for f in os.listdir(MAPS) if f.endswith(".tmj"))
    for name in names:
        s = survey(os.path.join(MAPS, name + ".tmj"))
        t = s["things"]
        doors = sum(n for k, n in t.items() if k.startswith("ExitDoor"))
        print("%-14s %3d x %2d  surfaces %2d..%2d (span %2d)  stacked %4.1f%%  coins %3d  "
              "checkpoints %d  signs %d  secrets %d  life tokens %d  apples %d  hearts %d  "
              "doors %d" % (
                  name, s["width"], s["height"], s["lowest"], s["highest"], s["span"],
                  100 * s["stacked"], t.get("coin", 0), t.get("Checkpoint", 0), t.get("Sign", 0),
                  t.get("SecretArea", 0), t.get("LifeToken", 0), t.get("Apple", 0),
                  t.get("HeartPick", 0), doors))


if __name__ == "__main__":
    main()
