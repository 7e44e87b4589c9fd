"""Trees, vehicles, houses and street furniture for isometric drawings. Each takes the drawing and a place on it."""

import math

from iso import *

LEAF, DARK_LEAF, AUTUMN, BLOSSOM = "#56a94f", "#3b8f52", "#eba23c", "#f2a9bd"
PINE, LAWN, WATER, SOIL = "#2f7d5c", "#a3d272", "#5bb8e0", "#9c6b45"


def _spot_shadow(d, x, y, radius):
    with d.shadow():
        d.circle(x + radius * .45, y - radius * .1, radius, INK)


def tree(d, x, y, size=1, color=LEAF):
    _spot_shadow(d, x, y, 7.5 * size)
    with d.upright(x, y, scale=size):
        d.rect(-1.5, -.5, 3, 12, WOOD, 1)
        for tone, puffs in ((shaded(color, .2), ((5, 15, 7), (-5, 14.5, 6.5), (1, 21, 8.5))),
                            (color, ((-5.3, 16, 6), (-.5, 22, 7.3), (2, 17, 5.5))),
                            (lit(color, .25), ((-3, 24, 3.4), (-7, 18, 2)))):
            for puff in puffs:
                d.circle(*puff, tone)


def pine(d, x, y, size=1, color=PINE):
    _spot_shadow(d, x, y, 6.5 * size)
    with d.upright(x, y, scale=size):
        d.rect(-1.4, -.5, 2.8, 8, WOOD, 1)
        for tier, (base, half) in enumerate(((6, 10.5), (14, 8.3), (21.5, 5.8))):
            tone = lit(color, tier * .06)
            d.path(f"M{-half},{base}Q0,{base - 5} {half},{base}L0,{base + half + 7}z", tone)
            d.path(f"M1.5,{base - 2.4}Q{half * .6},{base - 2} {half},{base}L0,{base + half + 7}z", shaded(tone))


def poplar(d, x, y, size=1, color=DARK_LEAF):
    _spot_shadow(d, x, y, 4.5 * size)
    with d.upright(x, y, scale=size):
        d.rect(-1, -.5, 2, 6, WOOD, 1)
        d.path("M0,4C-9,5 -6,22 0,32C6,22 9,5 0,4", color)
        d.path("M0,4C3,10 3,22 0,32C6,22 9,5 0,4", shaded(color))


def palm(d, x, y, size=1, lean=1):
    _spot_shadow(d, x, y, 6.5 * size)
    with d.upright(x, y, scale=size):
        top = 4 * lean
        d.stroke(f"M0,0Q0,14 {top},25", "#b98a58", 3)
        d.stroke(f"M0,0Q0,14 {top},25", WOOD, 3, stroke_dasharray=".7 3.2", stroke_linecap="butt")
        for across, up, tone in ((9, -10, .3), (-8, -10, .18), (15, -3, .2), (-15, -3, 0), (10, 7, .1), (-10, 7, 0)):
            d.path(f"M{top},25q{across * .6},{up / 2 + 8} {across},{up}q{-across * .55},{-up / 2 + 1} {-across},{-up}",
                   shaded("#4cb05e", tone))
        d.circle(top, 24, 1.7, WOOD)


def bush(d, x, y, size=1, color=LEAF, flowers=None):
    _spot_shadow(d, x, y, 4 * size)
    with d.upright(x, y, scale=size):
        d.circle(2.6, 2.6, 3.8, shaded(color, .2))
        d.circle(-2.6, 2.4, 3.4, color)
        d.circle(-.2, 4.4, 3.8, color)
        for spot in ((-3.4, 3), (-.6, 6), (1, 2.6), (3.6, 4.2)) if flowers else ():
            d.circle(*spot, 1, flowers)


def rock(d, x, y, size=1, color="#b4b8c0"):
    _spot_shadow(d, x, y, 5 * size)
    with d.upright(x, y, scale=size):
        d.polygon([(-8, 0), (-6, 6), (-1, 9), (5, 7), (8, 0), (1, -3)], color)
        d.polygon([(1, -3), (1, 4), (5, 7), (8, 0)], shaded(color))
        d.polygon([(-6, 6), (-1, 9), (5, 7), (1, 4)], lit(color, .35))


def flag(d, x, y, height, color, z=0):
    with d.upright(x, y, z):
        d.stroke([(0, 0), (0, height)], SLATE, 1.1)
        d.path(f"M.5,{height - 1}q3,2 6,0t6,0v-7q-3,-2 -6,0t-6,0z", color)
        d.circle(0, height, 1.2, GOLD)


def lamp(d, x, y):
    _spot_shadow(d, x, y, 1.6)
    with d.upright(x, y):
        d.stroke([(0, 0), (0, 15)], "#4a566e", 1.2)
        d.circle(0, 16.5, 2.3, "#fff0b8")
        d.path("M-2.8,17.3h5.6l-2.8,3z", "#4a566e")


def bench(d, x, y):
    d.box(x - 5, y - 2, x + 5, y - 1.2, 6, "#c48a52")
    d.box(x - 5, y - 1.2, x + 5, y + 2, 1.2, "#c48a52", 2)


def fence(d, start, end, color=PAPER, height=5):
    posts = max(1, round(math.dist(start, end) / 6))
    for z in (height * .35, height * .8):
        d.line([(*start, z), (*end, z)], shaded(color, .08), .8)
    for i in range(posts + 1):
        x, y = (a + (b - a) * i / posts for a, b in zip(start, end))
        d.line([(x, y, 0), (x, y, height)], color, 1.2)


def traffic_cone(d, x, y):
    d.cone(x, y, 2, 7, ORANGE)
    with d.upright(x, y):
        d.stroke([(-1, 3), (1, 3)], PAPER, 1.2)


def parasol(d, x, y, color):
    _spot_shadow(d, x, y, 5)
    with d.upright(x, y):
        d.stroke([(0, 0), (0, 12)], PAPER)
        d.path("M-9,10Q-7,17 0,17Q7,17 9,10Q0,7 -9,10", color)
        d.path("M-3.5,8.7Q-3,15 0,17Q3,15 3.5,8.7Q0,8.2 -3.5,8.7", PAPER)


def clock(d, x, z, radius):
    """On the current wall."""
    d.circle(x, z, radius + .9, GOLD)
    d.circle(x, z, radius, WHITE)
    d.stroke([(x, z + radius * .7), (x, z), (x + radius * .5, z)], INK, .8)


def cross(d, x, z, size, color):
    """On the current wall."""
    d.rect(x - size, z - size / 3, size * 2, size / 1.5, color)
    d.rect(x - size / 3, z - size, size / 1.5, size * 2, color)


def heart(d, x, z, size, color):
    """On the current wall."""
    s = size
    d.path(f"M{x},{z - s}c{-s * 2},{s * 1.3} {-s * .7},{s * 2.6} 0,{s * 1.5}"
           f"c{s * .7},{s * 1.1} {s * 2},{-s * .2} 0,{-s * 1.5}", color)


def _wheels(d, y, places, radius=2.3):
    with d.left(y + .3):
        for x in places:
            d.circle(x, radius - .3, radius, INK)
            d.circle(x, radius - .3, radius * .4, STEEL)


def _beacon(d, x, y, z):
    d.box(x - 1, y - 2.5, x + 1, y, 1.5, SKY, z)
    d.box(x - 1, y, x + 1, y + 2.5, 1.5, RED, z)


def car(d, x, y, color, police=False):
    """Vehicles point along x."""
    body = d.box(x - 9, y - 4, x + 9, y + 4, 3.6, color, 1.6)
    if police:
        with d.left(body.y1):
            d.rect(x - 4, 1.6, 7, 3.6, WHITE)
    d.box(x - 6, y - 3.5, x + 3.5, y + 3.5, 3.4, GLASS, body.z1, top=WHITE if police else lit(color, .3))
    _wheels(d, body.y1, (x - 5.5, x + 5.5))
    if police:
        _beacon(d, x - 1, y, 8.6)


def truck(d, x, y, cab, load, length=15, height=10, stripe=None, beacon=False):
    """Returns the box of its load."""
    back = d.box(x - length, y - 4.5, x, y + 4.5, height, load, 2)
    front = d.box(x, y - 4.2, x + 7, y + 4.2, 8, cab, 2)
    with d.left(front.y1):
        d.rect(x + 2, 6, 4.3, 3.2, GLASS)
    with d.right(front.x1):
        d.rect(y - 3.4, 6, 6.8, 3.2, GLASS)
    if stripe:
        with d.left(back.y1):
            d.rect(x - length, 4, length + 7, 1.6, stripe)
    _wheels(d, back.y1, (x - length + 4, x + 3.3), 2.6)
    if beacon:
        _beacon(d, x + 3.5, y, 10)
    return back


def fire_engine(d, x, y):
    truck(d, x, y, RED, RED, 19, 7, PAPER, beacon=True)
    for side in (-2, 2):
        d.line([(x - 19, y + side, 10), (x + 1, y + side, 15)], WHITE, .9)
    for rung in range(7):
        d.line([(x - 18 + rung * 3, y + side, 10.2 + rung * .75) for side in (-2, 2)], WHITE, .7)


def ambulance(d, x, y):
    back = truck(d, x, y, WHITE, WHITE, 14, 10, RED, beacon=True)
    with d.left(back.y1):
        cross(d, x - 7, 8.8, 2.3, RED)


def bus(d, x, y, color, length=30):
    body = d.box(x - length / 2, y - 4.5, x + length / 2, y + 4.5, 10, color, 2)
    d.band(body, 4.6, 1, shaded(color, .45))
    d.windows(body, 7, int(length / 5), 0, width=3.2, height=3.2, frame=shaded(color, .3))
    with d.right(body.x1):
        d.rect(y - 3.7, 6.5, 7.4, 4, GLASS)
    _wheels(d, body.y1, (body.x0 + 6, body.x1 - 6), 2.6)


def sailboat(d, x, y, color, size=1):
    with d.upright(x, y, scale=size):
        d.ellipse(0, 0, 17, 2.6, WHITE, opacity=.4)
        d.path("M-14,5H15Q12,-1 7,-1H-10Q-13,1 -14,5", color)
        d.rect(-14, 4, 29, 1.5, PAPER)
        d.stroke([(1, 5), (1, 32)], WOOD, 1.1)
        d.path("M0,31Q-10,20 -12,8H0z", WHITE)
        d.path("M2.2,28Q11,19 13,8H2.2z", lit(color, .55))


def house(d, x, y, wall, roof, along="x", floors=1, size=1):
    half_x, half_y = (13 * size, 10 * size) if along == "x" else (10 * size, 13 * size)
    body = d.box(x - half_x, y - half_y, x + half_x, y + half_y, 5 + 10 * floors, wall)
    across = 3 if along == "x" else 2
    for floor in range(floors):
        d.windows(body, 4 + 10 * floor, across, 2, skip=() if floor else (1,), width=4, height=5, frame=WHITE)
    d.door(body, shaded(roof, .15), x if along == "x" else x + half_x * .45, 4.4, 9, WHITE)
    d.gable(body, 10 * size, roof, along, 2)
    d.box(x - 2, y - 2, x + 1.5, y + 1.5, 5, BRICK, body.z1 + 8 * size, top=shaded(BRICK, .5))


def crop_rows(d, x0, y0, x1, y1, soil, crop, spacing=7):
    with d.ground():
        d.rect(x0, y0, x1 - x0, y1 - y0, soil, 3)
        for y in range(int(y0 + spacing * .7), int(y1 - 2), spacing):
            d.stroke([(x0 + 4, y), (x1 - 4, y)], crop, spacing * .5)
