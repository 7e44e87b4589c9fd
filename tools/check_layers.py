#!/usr/bin/python3
"""Fails if a file under src/ includes a layer that it should not know of, or a system library that is not its own."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"

# Each layer, and the layers directly beneath it. A file belongs to the longest folder that holds it.
LAYERS = {
    "engine": [],
    "framework": ["engine"],
    "game": ["framework"],
    "map": ["game"],
    "online/common": ["framework"],
    "online/game_stack": ["map", "online/common"],
    "game_views": ["online/game_stack"],
    "game/states": ["game_views"],
    "online/publisher_stack": ["online/common"],
    "frontend": ["online/publisher_stack"],
    "app": ["game/states", "frontend"],
}

# System headers, and the only places that may include them.
CONFINED = {
    r"SDL|curl/|sndfile|zlib|openssl/": "engine/platform/desktop/",
    r"emscripten": ("engine/platform/web/", "app/web_main.cpp"),
    r"GLES": "engine/render/",
}


def layer_of(path):
    return max((layer for layer in LAYERS if path.startswith(layer + "/")), key=len, default=None)


def reach(layer):
    return {layer}.union(*map(reach, LAYERS[layer]))


def faults(path):
    name = path.relative_to(SOURCES).as_posix()
    layer = layer_of(name)
    if not layer:
        yield f"src/{name}: belongs to no layer"
        return
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if own := re.match(r'#include "(.+)"', line):
            if layer_of(own[1]) not in reach(layer):
                yield f"src/{name}:{number}: the layer {layer} may not include {own[1]}"
        elif system := re.match(r"#include <(.+)>", line):
            for pattern, places in CONFINED.items():
                if re.match(pattern, system[1]) and not name.startswith(places):
                    yield f"src/{name}:{number}: {system[1]} belongs in {places}"


if __name__ == "__main__":
    files = sorted(path for path in SOURCES.rglob("*") if path.suffix in (".h", ".cpp"))
    sys.exit("\n".join(fault for path in files for fault in faults(path)) or 0)
