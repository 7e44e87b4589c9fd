"""Townships as hamlet, village and town, in two mixes of colour for each edition."""

from iso import *
from props import *

TILE = "#dd7448"
STYLES = {
    "ambrel": (tree, [(PAPER, RED), ("#f6e0a8", TEAL), (PAPER, BLUE), ("#f3d2c0", PLUM), (PAPER, ORANGE)]),
    "quessa": (palm, [(WHITE, TILE), ("#bfe6e0", TILE), ("#fbe9b7", BLUE), ("#f8c9b8", "#3aa79c"), (WHITE, SKY)]),
}


def lanes(d):
    with d.ground():
        d.stroke("M-38,0H42M0,-38V42", "#ece3cd", 8)


def flats(d, x, y, wall, roof, floors, shop=False):
    block = d.box(x - 15, y - 15, x + 15, y + 15, 4 + floors * 10, wall)
    for floor in range(floors):
        d.windows(block, 4 + floor * 10, 3, 3, skip=() if floor else (1,), width=5, height=5.5, frame=WHITE)
    d.door(block, shaded(roof), width=5.5, height=9, frame=WHITE)
    if shop:
        d.awning(block.x0 + 1, block.x1 - 1, block.y1, 14, roof, 5)
        d.box(x - 7, y - 7, x + 1, y, 4, STEEL, d.flat_roof(block, roof, lit(wall, .1)))
    else:
        d.hip(block, 9, roof, 2)


def hamlet(d, plant, colors):
    plant(d, -24, -22, 1)
    house(d, 20, -19, *colors[0])
    house(d, -20, 20, *colors[1], "y")
    crop_rows(d, 9, 9, 39, 37, SOIL, LEAF)


def village(d, plant, colors):
    house(d, -20, -20, *colors[2], "x", 2, 1.1)
    house(d, 22, -19, *colors[0])
    plant(d, 40, -38, .8)
    house(d, -20, 22, *colors[1], "y")
    house(d, 21, 20, *colors[3])
    bush(d, 12, 37, .8, flowers=PAPER)
    plant(d, 39, 38, .7)


def town(d, plant, colors):
    flats(d, -22, -22, *colors[2], 3)
    flats(d, 23, -22, *colors[0], 2)
    flats(d, -22, 23, *colors[1], 2)
    flats(d, 23, 23, *colors[4], 2, shop=True)
    plant(d, 0, 42, .65)


def sprites():
    for theme, (plant, colors) in STYLES.items():
        for mixture, order in (("a", colors), ("b", colors[1:] + colors[:1])):
            for stage, draw in enumerate((hamlet, village, town), 1):
                drawing = Drawing()
                lanes(drawing)
                draw(drawing, plant, order)
                yield f"{theme}/{mixture}{stage}", drawing.svg(184, 136, 88, 90, edition=theme)
