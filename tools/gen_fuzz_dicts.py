#!/usr/bin/env python3
"""Writes the fuzz targets' dictionaries, tests/fuzz/save_readers.dict and table_loader.dict.

The rule: a dictionary holds the words a reader looks for, so the fuzzer can put them where
they count. For the save readers, every key of the two save templates (res/jsondata/default.json
and Record.json), quoted as JSON writes it; for the table loader, every module name as the first
line of an input ("clothing\\n") and every field name of the shipped tables, quoted (the keys of
the figure-placement table, which are picture paths, are left out), the dialogue tables at their
data-file paths (res/json/...) included, with the fields of a dialogue entry, which those
tables may not hold yet. Both also hold the JSON tokens a record is made of.
Run it again after a table or a template changes:  python3 tools/gen_fuzz_dicts.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "res", "jsondata")
OUT = os.path.join(ROOT, "tests", "fuzz")

# The dialogue tables that sit at their data-file paths rather than in res/jsondata.
DIALOGUE = [os.path.join(ROOT, "res", "json", "data"), os.path.join(ROOT, "res", "json")]
DIALOGUE_FIELDS = ["dialog1", "dialog2", "choose", "branch", "id", "expression", "talk", "bg", "inset", "music",
                   "name"]

TOKENS = ["{", "}", "[", "]", ":", ",", "true", "false", "null", "-1", "1e9", "0.5", "\"\""]


def keys(value, out):
    if isinstance(value, dict):
        for k, v in value.items():
            if "/" not in k:
                out.add(k)
            keys(v, out)
    elif isinstance(value, list):
        for v in value:
            keys(v, out)


def escape(text):
    """A dictionary entry: the bytes in double quotes, with quotes, backslashes and bytes
    outside printable ASCII written as \\xNN."""
    out = []
    for b in text.encode("utf-8"):
        c = chr(b)
        if c in "\"\\" or not (0x20 <= b < 0x7F):
            out.append("\\x%02X" % b)
        else:
            out.append(c)
    return "\"" + "".join(out) + "\""


def write(name, header, entries):
    with open(os.path.join(OUT, name), "w", encoding="ascii") as f:
        f.write("# " + header + "\n# Written by tools/gen_fuzz_dicts.py; run it again rather than editing.\n")
        for e in entries:
            f.write(escape(e) + "\n")


def load(module):
    return load_file(os.path.join(DATA, module + ".json"))


def load_file(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def dialogue_files():
    """(module, path) of each dialogue table at its data-file path."""
    return sorted((f[:-5], os.path.join(d, f)) for d in DIALOGUE for f in os.listdir(d) if f.endswith(".data"))


def main():
    save_keys = set()
    for module in ("default", "Record"):
        keys(load(module), save_keys)
    write("save_readers.dict", "Keys of the slot save and the global record.",
          TOKENS + ["\"%s\"" % k for k in sorted(save_keys)])

    modules = sorted(f[:-5] for f in os.listdir(DATA) if f.endswith(".json"))
    table_keys = set(DIALOGUE_FIELDS)
    for module in modules:
        keys(load(module), table_keys)
    for module, path in dialogue_files():
        modules.append(module)
        keys(load_file(path), table_keys)
    modules.sort()
    write("table_loader.dict", "Module names (an input's first line) and the field names of the data tables.",
          TOKENS + [m + "\n" for m in modules] + ["\"%s\"" % k for k in sorted(table_keys)])


if __name__ == "__main__":
    main()
