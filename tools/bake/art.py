"""Finds the drawings under assets/art and turns them into pixels."""

import io
import json
import math
import sys
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

from context import BakeError, digest, run

# Each script runs in a process of its own, so that scripts neither share state nor wait for each other.
SCRIPT_RUNNER = """
import contextlib, json, runpy, sys
script, *sys.path[:0] = sys.argv[1:]
with contextlib.redirect_stdout(sys.stderr):
    pairs = list(runpy.run_path(script).get("sprites", list)())
json.dump(pairs, sys.stdout)
"""


@dataclass
class Drawing:
    """One sprite. Lengths are pixels at standard density, from the top left."""

    name: str
    svg: str
    key: str
    size: tuple
    pivot: tuple
    slice: tuple
    exact: bool  # Its channels are data for a shader, so its colours may not be quantised.
    mipmaps: bool  # It is shown at less than half its size.
    dense: bool  # It is resampled on its way to the screen, so even the standard page holds it at double density.
    edition: str  # The one edition that shows it, if only one does.
    box: tuple  # The part that is not empty: left, top, right, bottom.
    opaque: bool


def render(ctx, svg, size, scale):
    png = ctx.cached(["svg", svg, scale], lambda: run("rsvg-convert", "--zoom", scale, stdin=svg.encode()))
    return Image.open(io.BytesIO(png)).convert("RGBA").crop((0, 0, size[0] * scale, size[1] * scale))


def numbers(root, attribute, count, default=None):
    text = root.get(attribute)
    if text is None and default:
        return default
    try:
        values = tuple(float(word) for word in (text or "").removesuffix("px").split(","))
    except ValueError:
        values = ()
    if len(values) != count:
        raise BakeError(f"{attribute} must be {count} number(s), not {text!r}")
    return values


def measure(ctx, svg):
    root = ElementTree.fromstring(svg)
    width, height = size = [math.ceil(numbers(root, side, 1)[0]) for side in ("width", "height")]
    alpha = render(ctx, svg, size, 2).getchannel("A")
    border = numbers(root, "data-slice", 4, (0, 0, 0, 0))
    left, top, right, bottom = alpha.getbbox() or (0, 0, 0, 0)
    # A clear pixel is kept all round, so that edges stay smooth when the sprite is turned or scaled.
    box = max(left // 2 - 1, 0), max(top // 2 - 1, 0), min((right + 3) // 2, width), min((bottom + 3) // 2, height)
    return {"size": size, "pivot": numbers(root, "data-pivot", 2, (width / 2, height / 2)), "slice": border,
            "exact": root.get("data-exact") == "true", "mipmaps": root.get("data-mipmaps") == "true",
            "dense": root.get("data-dense") == "true", "edition": root.get("data-edition", ""),
            "box": (0, 0, width, height) if any(border) else box, "opaque": alpha.getextrema()[0] == 255}


def read_source(art, path):
    folder = path.parent.relative_to(art)
    if path.suffix == ".svg":
        return [(f"{folder}/{path.stem}", path.read_text(), path)]
    try:
        pairs = json.loads(run(sys.executable, "-B", "-c", SCRIPT_RUNNER, path, path.parent, art / "lib", art))
    except BakeError as error:
        raise BakeError(f"{path}: {error}") from None
    return [(f"{folder}/{name}", svg, path) for name, svg in pairs]


def drawings(ctx, prefix=""):
    """Every drawing whose name starts with the prefix, in order of name."""
    art = ctx.assets / "art"

    def wanted(path):
        folder = path.parent.relative_to(art)
        related = f"{folder}/".startswith(prefix) or prefix.startswith(f"{folder}/")
        return related and path.suffix in (".svg", ".py") and folder.parts[:1] not in ((), ("lib",))

    def describe(name):
        svg, path = sources[name]
        try:
            facts = ctx.cached([code, svg], lambda: json.dumps(measure(ctx, svg)).encode())
        except (BakeError, ElementTree.ParseError) as error:
            raise BakeError(f"{path}: sprite {name}: {error}") from None
        return Drawing(name, svg, digest(svg), **json.loads(facts))

    code = digest(Path(__file__))
    sources = {}
    for found in ctx.map(lambda path: read_source(art, path), sorted(filter(wanted, art.rglob("*")))):
        for name, svg, path in found:
            if name in sources:
                raise BakeError(f"{path}: sprite {name} is also drawn by {sources[name][1]}")
            if len(name.split()) != 1:
                raise BakeError(f"{path}: the sprite name {name!r} has a space in it")
            sources[name] = svg, path
    return ctx.map(describe, sorted(name for name in sources if name.startswith(prefix)))
