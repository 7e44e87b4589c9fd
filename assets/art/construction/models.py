"""The structures as large models on a slab of land, for the construction chooser."""

import structures
from iso import *
from props import LAWN, SOIL

SCALE, HALF = 2.05, 46


def slab(d):
    with d.level(-9):
        d.rect(-HALF, -HALF, 2 * HALF + 3, 2 * HALF + 3, INK, 8, opacity=.16)
    for depth in range(16, -1, -1):
        color = LAWN if depth == 0 else shaded(LAWN, .2) if depth < 6 else SOIL
        with d.level(-depth / 2):
            d.rect(-HALF, -HALF, 2 * HALF, 2 * HALF, color, 7)


def sprites():
    for name in sorted(structures.STRUCTURES.keys() - {"None"}):
        model = Drawing()
        slab(model)
        model.place(structures.draw(name), 0, 0)
        picture = Drawing()
        picture.place(model, 0, 0, scale=SCALE)
        yield name, picture.svg(390, 350, 195, 226)
