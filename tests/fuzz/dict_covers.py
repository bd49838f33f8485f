#!/usr/bin/env python3
"""Every keyword of a family's scanner stands in the family's fuzzer
dictionary (with the blank that ends it), so the fuzzer reaches every
statement of the language.

    dict_covers.py DICTIONARY SCANNER_FRAGMENT...   (paths)"""
import re
import sys

dictionary, scanners = sys.argv[1], sys.argv[2:]
keywords = set()
for scanner in scanners:
    with open(scanner) as f:
        keywords |= set(re.findall(r'^"([^"]+)"\{NC\}', f.read(), re.M))
with open(dictionary, encoding="latin-1") as f:
    entries = set(re.findall(r'^\w+="(.*)"$', f.read(), re.M))
missing = sorted(k for k in keywords if k + " " not in entries)
for k in missing:
    print(f"MISSING {k!r}")
print(f"{len(keywords) - len(missing)} passed, {len(missing)} failed")
sys.exit(1 if missing or not keywords else 0)
