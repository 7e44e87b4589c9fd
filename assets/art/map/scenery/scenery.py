"""The small things that move in the landscape."""

from iso import *
from props import *


def sails(d):
    for turn in range(0, 360, 90):
        spin = f"rotate({turn})"
        d.rect(0, -27, 7.5, 21, PAPER, 1, transform=spin, stroke=WOOD, stroke_width=.8)
        d.stroke("M0,0V-28M0,-20h7.5M0,-13h7.5", WOOD, 1.1, transform=spin)
    d.circle(0, 0, 2.6, shaded(WOOD))


def glint(d):
    d.stroke("M-11,0q4,2.6 8,0q4,2.6 8,0M2,6q4,2.6 8,0", WHITE, 1.5)


def ducks(d):
    for x, y, size, color in ((0, 0, 1, WHITE), (-11, -4, .6, GOLD), (-18, -8, .6, GOLD)):
        with d.upright(y + x / 2, y - x / 2, scale=size):
            d.ellipse(0, -1, 7, 2, WHITE, opacity=.35)
            d.path("M-6,4Q-4,-2 1,-1.5Q5,-1 4.5,3z", color)
            d.circle(3.6, 5, 2.2, color)
            d.polygon([(5.4, 5.8), (8.2, 4.8), (5.4, 4)], ORANGE)


def bird(d):
    d.path("M-9,-2Q-4,-7 0,-1Q4,-7 9,-2Q4,-3.5 0,2Q-4,-3.5 -9,-2", WHITE)


def puff(d):
    for x, y, radius in ((-7, 3, 8), (7, 4, 7.5), (0, -3, 10)):
        d.circle(x, y, radius, "#e4e0da")
    for x, y, radius in ((-7.5, 1.5, 7), (-1, -4, 8.6)):
        d.circle(x, y, radius, WHITE)


def sparkle(d):
    d.path("M0,-11Q1.5,-1.5 11,0Q1.5,1.5 0,11Q-1.5,1.5 -11,0Q-1.5,-1.5 0,-11", WHITE)


def sprites():
    boats = [(name, lambda d, color=color: sailboat(d, 0, 0, color), (40, 40, 20, 35))
             for name, color in (("boatRed", RED), ("boatTeal", TEAL))]
    for name, draw, sheet in [("sails", sails, (60, 60, 30, 30)), ("glint", glint, (28, 16, 14, 5)),
                              ("ducks", ducks, (36, 22, 25, 16)), ("bird", bird, (20, 12, 10, 7)),
                              ("puff", puff, (32, 28, 16, 15)), ("sparkle", sparkle, (24, 24, 12, 12)), *boats]:
        drawing = Drawing()
        draw(drawing)
        yield name, drawing.svg(*sheet)
