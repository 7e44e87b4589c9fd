"""Packs the drawings of assets/art into atlas pages, at standard and at double density.

Both densities have the same layout, so one index serves them. In Sprites/index.txt a line
    page NAME WIDTH HEIGHT MIPMAPS
is followed by that page's sprites, in standard pixels from the top left:
    sprite NAME  X Y WIDTH HEIGHT  TRIM_LEFT TRIM_TOP FULL_WIDTH FULL_HEIGHT  PIVOT_X PIVOT_Y  SLICE(4)  OPAQUE
"""

import io
import subprocess
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path

import numpy
from PIL import Image

import art
from context import BakeError

SOURCES = ["assets/art"]
DENSITIES = {"sd": 1, "hd": 2}
PAGE_SIDE = 2048  # Doubled, this is what every device we run on can hold.
LARGE_AREA = 480 * 360
LARGE_SIDE = 1024
PADDING = 1
MIPMAP_PADDING = 4
# Atlases whose folders are mostly shown one at a time, as the department heads are: each folder gets pages of its own,
# so that only the one shown is loaded.
ONE_FOLDER_AT_A_TIME = {"portraits"}


@dataclass
class Page:
    name: str
    size: tuple
    places: list  # Of (drawing, x, y).
    padding: int
    mipmaps: bool


def extent(drawing, padding=0):
    left, top, right, bottom = drawing.box
    return right - left + 2 * padding, bottom - top + 2 * padding


def is_large(drawing):
    width, height = extent(drawing)
    return width * height > LARGE_AREA or max(width, height) > LARGE_SIDE


def fill(drawings, page_width, padding):
    """Drops each drawing into the lowest place on a skyline. Returns the page's size and the places of what fitted."""
    skyline = numpy.zeros(page_width, int)
    places, used_width = [], 0
    for drawing in drawings:
        width, height = extent(drawing, padding)
        if width > page_width:
            continue
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline[:page_width - width + 1])) + 1).tolist()]
        y, x = min((int(skyline[x:x + width].max()), x) for x in steps)
        if y + height <= PAGE_SIDE:
            skyline[x:x + width] = y + height
            used_width = max(used_width, x + width)
            places.append((drawing, x + padding, y + padding))
    return (used_width, int(skyline.max())), places


def pack(atlas, drawings):
    pages = []
    mipmaps = any(drawing.mipmaps for drawing in drawings)
    padding = MIPMAP_PADDING if mipmaps else PADDING
    waiting = sorted(drawings, key=lambda drawing: extent(drawing)[::-1], reverse=True)
    while waiting:
        layouts = [fill(waiting, PAGE_SIDE, padding)]
        if len(layouts[0][1]) == len(waiting):
            layouts += [fill(waiting, width, padding) for width in (256, 512, 1024, 1536)]
        size, places = min(layouts, key=lambda layout: (-len(layout[1]), layout[0][0] * layout[0][1]))
        pages.append(Page(f"{atlas}-{len(pages)}", size, places, padding, mipmaps))
        placed = {drawing.name for drawing, _, _ in places}
        waiting = [drawing for drawing in waiting if drawing.name not in placed]
    return pages


def lay_out(drawings):
    pages, atlases = [], defaultdict(list)
    for drawing in drawings:
        if max(extent(drawing)) > PAGE_SIDE:
            raise BakeError(f"sprite {drawing.name} is more than {PAGE_SIDE} pixels across")
        if is_large(drawing):
            pages.append(Page(drawing.name.replace("/", "."), extent(drawing), [(drawing, 0, 0)], 0, drawing.mipmaps))
        else:
            folders = drawing.name.split("/")[:-1]
            atlas = ".".join(folders[:2] if folders[0] in ONE_FOLDER_AT_A_TIME else folders[:1])
            # A game loads only its own edition's pages.
            atlas += f".{drawing.edition}" if drawing.edition else ""
            atlases[atlas + ("-exact" if drawing.exact else "")].append(drawing)
    return pages + [page for atlas, members in atlases.items() for page in pack(atlas, members)]


def quantise(png):
    """The picture in 256 colours, unless the loss would show."""
    result = subprocess.run(["pngquant", "--quality=75-100", "--nofs", "--speed=4", "--strip", "-"],
                            input=png, capture_output=True)
    return result.stdout if result.returncode == 0 and len(result.stdout) < len(png) else png


def paint(ctx, page, scale):
    picture = Image.new("RGBA", (page.size[0] * scale, page.size[1] * scale))
    rim = page.padding * scale
    for drawing, x, y in page.places:
        pixels = art.render(ctx, drawing.svg, drawing.size, scale).crop([side * scale for side in drawing.box])
        # The padding repeats the edge, so that stretched and abutting sprites show no seams.
        padded = numpy.pad(numpy.asarray(pixels), ((rim, rim), (rim, rim), (0, 0)), "edge")
        picture.paste(Image.fromarray(padded), (x * scale - rim, y * scale - rim))
    file = io.BytesIO()
    picture.save(file, "PNG")
    return file.getvalue() if page.places[0][0].exact else quantise(file.getvalue())


def index_lines(page):
    yield f"page {page.name} {page.size[0]} {page.size[1]} {page.mipmaps:d}\n"
    for drawing, x, y in page.places:
        values = x, y, *extent(drawing), *drawing.box[:2], *drawing.size, *drawing.pivot, *drawing.slice, drawing.opaque
        yield f"sprite {drawing.name} {' '.join(f'{value:g}' for value in values)}\n"


def bake(ctx):
    def write_page(job):
        page, density = job
        scale = DENSITIES["hd" if any(drawing.dense for drawing, _, _ in page.places) else density]
        layout = [(drawing.key, drawing.box, x, y) for drawing, x, y in page.places]
        png = ctx.cached([Path(__file__), page.size, layout, scale], lambda: paint(ctx, page, scale))
        ctx.write(f"resources/Sprites/{density}/{page.name}.png", png)

    pages = lay_out(art.drawings(ctx))
    ctx.map(write_page, [(page, density) for page in pages for density in DENSITIES])
    ctx.write("resources/Sprites/index.txt", "".join(line for page in pages for line in index_lines(page)))
