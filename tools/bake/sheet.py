#!/usr/bin/python3
"""Draws a labelled contact sheet of the sprites whose names start with PREFIX, straight from their sources."""

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import art
from context import BakeError, Context

GAP = 12
LABEL_HEIGHT = 18


def draw_sheet(ctx, drawings, options):
    font = ImageFont.truetype("Lato-Regular.ttf", 13)
    folder = options.prefix[:options.prefix.rfind("/") + 1]
    pictures = ctx.map(lambda drawing: art.render(ctx, drawing.svg, drawing.size, options.scale), drawings)
    cells, x, y, bottom = [], GAP, GAP, 0
    for drawing, picture in zip(drawings, pictures):
        label = drawing.name.removeprefix(folder)
        picture.thumbnail((options.width - 2 * GAP, options.width))
        width = max(picture.width, int(font.getlength(label)))
        if x > GAP and x + width + GAP > options.width:
            x, y = GAP, bottom
        cells.append((label, picture, x, y))
        x, bottom = x + width + GAP, max(bottom, y + LABEL_HEIGHT + picture.height + GAP)

    sheet = Image.new("RGBA", (options.width, bottom), options.background)
    for label, picture, x, y in cells:
        ImageDraw.Draw(sheet).text((x, y), label, "#26334d", font)
        sheet.alpha_composite(picture, (x, y + LABEL_HEIGHT))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefix", metavar="PREFIX")
    parser.add_argument("out", metavar="OUT.png", type=Path)
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#cfd8d2")
    options = parser.parse_args()
    ctx = Context(options.out.parent)
    try:
        drawings = art.drawings(ctx, options.prefix)
    except BakeError as error:
        sys.exit(str(error))
    if not drawings:
        sys.exit(f"no sprite's name starts with {options.prefix}")
    draw_sheet(ctx, drawings, options).save(options.out)


if __name__ == "__main__":
    main()
