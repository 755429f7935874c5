#!/usr/bin/env python3
"""Writes res/jsondata/girlCoordinate.json: where each picture of the girl's figure is drawn,
and the figure's entries of res/placeholder_sizes.json: how large each part's stand-in box is.

The rule: every picture of one body part at one picture age is cut on the same canvas, so all
of them share one top-left corner [x, y] on the room picture the girl stands in (1138 x 640,
centred on the screen: x from its left edge, y down from its top). The corners of picture
age 12 are the ones the art was laid out on; the older girl stands taller, so her parts move
up (and a little left) by the amounts in AGE_SHIFT.

The stand-in sizes follow from the same corners: the body reaches down to the girl's feet,
FEET points below the room's top at every age (so an older girl's body is longer, not
floating), the clothes end a little above the feet, and the head, face, hair and jewellery
keep one size at every age.

Rows are written for every picture number in PICTURES and for every `frame` that the clothing,
hair, necklace and earrings tables hold (when those tables exist), at every picture age.
Run it again after the goods tables change:  python3 tools/gen_girl_coordinate.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "res", "jsondata")
SIZES = os.path.join(ROOT, "res", "placeholder_sizes.json")

# The room picture the figure stands in, and where her feet are on it (from its top).
ROOM = (1138, 640)
FEET = 628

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

# Stand-in sizes: (width, height), where a height of None reaches down to the feet and a
# negative one ends that many points above them.
PART_SIZE = {
    "shenzi":    (120, None),
    "yifu":      (170, -22),
    "tou":       (120, 160),
    "biaoqing":  (110, 90),
    "toufa":     (140, 60),
    "xianglian": (90, 50),
    "erhuan":    (100, 24),
}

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


def part_size(part, top):
    width, height = PART_SIZE[part]
    if height is None:
        height = FEET - top
    elif height < 0:
        height = FEET + height - top
    return [width, height]


def write_sizes():
    """Replaces the figure's entries of placeholder_sizes.json, keeping every other entry."""
    with open(SIZES, encoding="utf-8") as f:
        sizes = json.load(f)
    prefix = "images/Dialog/Person/"
    kept = {k: v for k, v in sizes.items() if not k.startswith(prefix)}
    for age, (dx, dy) in AGE_SHIFT.items():
        for part, (x, y) in BASE_12.items():
            w, h = part_size(part, y + dy)
            # Every part stays inside the room picture at every age.
            assert x + dx >= 0 and x + dx + w <= ROOM[0] and y + dy >= 0 and y + dy + h <= ROOM[1], (age, part)
            kept["%s%d/%s/*" % (prefix, age, part)] = [w, h]
    with open(SIZES, "w", encoding="utf-8") as f:
        json.dump(kept, f, ensure_ascii=False, indent=2)
        f.write("\n")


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
    write_sizes()
    print("figure sizes -> %s" % SIZES)


if __name__ == "__main__":
    main()
