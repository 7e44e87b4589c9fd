"""The props of the creation wizard."""

import departments
from iso import *
from marks import document, moved, small_seal
from props import *

CENTER_DEPARTMENTS = ("recreationAMB", "developmentAMB", "educationAMB", "conservationAMB",
                      "recreationQS", "developmentQS", "financeQS", "humanQS")


def sign():
    """The board's face is 420 by 190, around the origin."""
    d = Drawing()
    d.ellipse(0, 216, 250, 46, shaded(LAWN, .16))
    d.ellipse(0, 208, 250, 44, LAWN)
    for x in (-160, 136):
        d.ellipse(x + 22, 208, 30, 8, INK, opacity=.18)
        d.rect(x, -60, 24, 270, WOOD, 6)
        d.rect(x + 16, 100, 8, 108, shaded(WOOD), 4)
    board = "M-204,-112H-84Q0,-196 84,-112H204q24,0 24,24V88q0,24 -24,24H-204q-24,0 -24,-24V-88q0,-24 24,-24z"
    d.path(board, shaded(TEAL, .4), transform="translate(0 9)")
    d.path(board, TEAL)
    d.path(board, None, stroke=PAPER, stroke_width=4, transform="scale(.95 .9)")
    plants = Drawing()
    for x, y, size, flowers in ((-44, 0, 1.3, GOLD), (-30, 5, 1, BLOSSOM), (44, 1, 1.3, BLOSSOM), (28, 6, .9, WHITE)):
        bush(plants, y + x / 2, y - x / 2, size, LEAF, flowers)
    return d.markup() + moved(small_seal(), 0, -128, .9) + moved(plants.markup(), 0, 212, 4.2)


def lectern():
    d = Drawing()
    d.ellipse(6, 58, 92, 14, INK, opacity=.18)
    d.stroke("M-58,-56q-4,-26 14,-40", SLATE, 4)
    d.ellipse(-42, -98, 8, 7, INK)
    d.path("M-76,-44H76L64,52H-64z", "#b57a4a")
    d.path("M-76,-44H76L74,-32H-74zM58,-44H76L64,52H50z", WOOD)
    d.rect(-88, -60, 176, 20, "#c99a62", 7)
    d.rect(-76, 46, 152, 14, WOOD, 5)
    return d.markup() + moved(small_seal(), -2, 7, .72)


def bunting():
    d = Drawing()
    d.stroke("M-170,0Q0,64 170,0", PAPER, 3)
    for i, color in enumerate((RED, GOLD, TEAL, PAPER, PLUM, GOLD, RED)):
        x = (i - 3) * 46
        d.path("M-18,0H18L0,38z", color, transform=f"translate({x} {32 - x * x / 903:.1f}) rotate({-x / 8})")
    return d.markup()


def sprites():
    yield "sign", document(sign(), -255, -180, 510, 445)
    yield "lectern", document(lectern(), -100, -110, 200, 185)
    yield "bunting", document(bunting(), -170, -4, 340, 78)
    for name in CENTER_DEPARTMENTS:
        yield f"department/{name}", document(moved(departments.draw(name).markup(), scale=1.9), -167, -194, 334, 281)
