#!/usr/bin/env python3
"""Writes res/jsondata/girlCoordinate.json: where each picture of the girl's figure is drawn.

The rule: every picture of one body part at one picture age is cut on the same canvas, so all
of them share one top-left corner [x, y] (x from the left of the 853-point design, y down from
the top). The corners of picture age 12 are the ones the art was laid out on; the older girl
stands taller, so her parts move up (and a little left) by the amounts in AGE_SHIFT.

Rows are written for every picture number in PICTURES and for every `frame` that the clothing,
hair, necklace and earrings tables hold (when those tables exist), at every picture age.
Run it again after the goods tables change:  python3 tools/gen_girl_coordinate.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "res", "jsondata")

# Top-left corner of each part at picture age 12.
BASE_12 = {
    "shenzi":    (503, 354),  # body
    "tou":       (497, 196),  # head
    "biaoqing":  (499, 220),  # face
    "toufa":     (491, 177),  # hair
    "yifu":      (481, 387),  # clothes
    "xianglian": (505, 330),  # necklace
    "erhuan":    (508, 335),  # earrings
}

# How far the parts move for an older girl: (dx, dy), dy < 0 is higher on the screen.
AGE_SHIFT = {12: (0, 0), 14: (-2, -16), 16: (-4, -30)}

# Picture numbers drawn at every age.
PICTURES = {
    "shenzi":    range(1, 2),
    "tou":       range(1, 2),
    "biaoqing":  range(0, 12),   # faces 0..11
    "toufa":     range(0, 101),
    "yifu":      range(0, 221),  # includes 3 (sickbed) and 4 (rebel)
    "xianglian": range(0, 41),
    "erhuan":    range(0, 41),
}

# Goods tables whose `frame` values are pictures of a part.
CATALOGUES = {"clothing": "yifu", "hair": "toufa", "necklace": "xianglian", "earrings": "erhuan"}


def catalogue_frames(module):
    path = os.path.join(DATA, module + ".json")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    frames = set()

    def walk(node):  # rows may sit in a list, or in a list under the table's name
        if isinstance(node, dict):
            if isinstance(node.get("frame"), int):
                frames.add(node["frame"])
            for value in node.values():
                if isinstance(value, (dict, list)):
                    walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)

    walk(table)
    return frames


def main():
    numbers = {part: set(r) for part, r in PICTURES.items()}
    for module, part in CATALOGUES.items():
        numbers[part] |= catalogue_frames(module)
    rows = {}
    for age, (dx, dy) in AGE_SHIFT.items():
        for part, (x, y) in BASE_12.items():
            for n in sorted(numbers[part]):
                rows["images/Dialog/Person/%d/%s/%d.png" % (age, part, n)] = [x + dx, y + dy]
    out = os.path.join(DATA, "girlCoordinate.json")
    with open(out, "w", encoding="utf-8") as f:
        lines = ["%s: [%d, %d]" % (json.dumps(k), v[0], v[1]) for k, v in sorted(rows.items())]
        f.write("{\n" + ",\n".join(lines) + "\n}\n")
    print("%d rows -> %s" % (len(rows), out))


if __name__ == "__main__":
    main()
