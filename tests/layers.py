#!/usr/bin/env python3
"""Fails when an include crosses the layers of the build.

  targets/  includes nothing of core/, link/ or a family
  link/     includes nothing of core/ or a family
  core/     includes no family
  a family  includes no other family

Usage: layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

FAMILIES = ("tasking", "extended", "classic")
FORBIDDEN = {
    "targets": ("core", "link") + FAMILIES,
    "link": ("core",) + FAMILIES,
    "core": FAMILIES,
}
for fam in FAMILIES:
    FORBIDDEN[fam] = tuple(f for f in FAMILIES if f != fam)

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SUFFIXES = {".cpp", ".h", ".l", ".y"}


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    faults = []
    for layer, banned in FORBIDDEN.items():
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                top = m.group(1).split("/", 1)[0]
                if "/" in m.group(1) and top in banned:
                    faults.append(f"{path.relative_to(root)}:{number}: "
                                  f"{layer}/ may not include {m.group(1)}")
    for f in sorted(faults):
        print(f)
    if faults:
        print(f"{len(faults)} include(s) across the layers")
        return 1
    print("layers: no include crosses them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
