#!/usr/bin/env python3
"""Fails when a target of src/ does not name (USES, PRIVATE_USES) exactly the program's
libraries its sources include: each ohm_library() against the sources and headers of its folder,
each ohm_executable() against its SOURCES. Names every library missing or named in vain.
    links.py SOURCE_DIR"""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1]) / "src"
keywords = {"SOURCES", "USES", "PRIVATE_USES", "DEFINITIONS", "FLAVOUR", "INCLUDES", "AS", "EXTRA_SOURCES"}
call = re.compile(r"\b(ohm_library|ohm_executable)\(([^)]*)\)", re.S)
include = re.compile(r'^#include "([a-z/]+)/[A-Za-z0-9_]+\.h"', re.M)


def arguments(text):
    words = [w for w in re.sub(r"#[^\n]*", "", text).split()]
    name, lists, current = words[0], {}, None
    for word in words[1:]:
        if word in keywords:
            current = lists.setdefault(word, [])
        elif current is not None:
            current.append(word)
    return name, lists


targets = []  # (folder, kind, name, lists)
library_of = {}  # folder below src/ -> library name
for cmake in sorted(src.rglob("CMakeLists.txt")):
    folder = cmake.parent.relative_to(src).as_posix()
    for kind, body in call.findall(cmake.read_text()):
        name, lists = arguments(body)
        targets.append((folder, kind, name, lists))
        if kind == "ohm_library":
            library_of[folder] = name

failures = 0
for folder, kind, name, lists in targets:
    directory = src / folder
    if kind == "ohm_library":
        files = sorted(directory.glob("*.cpp")) + sorted(directory.glob("*.h"))
    else:
        files = [directory / source for source in lists.get("SOURCES", [])]
    included = set()
    for file in files:
        included |= set(include.findall(file.read_text(encoding="utf-8")))
    needed = {library_of[f] for f in included if f in library_of and f != folder}
    declared = {u for u in lists.get("USES", []) + lists.get("PRIVATE_USES", []) if u in library_of.values()}
    for library in sorted(needed - declared):
        print(f"{folder}/CMakeLists.txt: {name} includes {library} but does not name it")
        failures += 1
    for library in sorted(declared - needed):
        print(f"{folder}/CMakeLists.txt: {name} names {library} but includes none of it")
        failures += 1
print(f"{len(targets)} targets checked, {failures} links that do not match their includes")
sys.exit(1 if failures else 0)
