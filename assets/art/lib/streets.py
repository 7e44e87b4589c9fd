"""Draws the roads and blocks of the street plan."""

import math

import plan
from iso import *
from props import *

PAVEMENT, ROAD, MARKING = "#f1e8d2", "#7e889b", "#f7f1de"


def roads(d, network):
    junctions = plan.junctions(network)
    with d.ground():
        for color, width in ((shaded(PAVEMENT, .16), plan.KERB * 2 + 1.5), (PAVEMENT, plan.KERB * 2),
                             (shaded(ROAD, .18), 23.5), (ROAD, 22)):
            for road in network:
                d.stroke(road, color, width)
        for road in network:
            (x0, y0), (x1, y1) = road
            along = (1, 0) if y0 == y1 else (0, 1)
            for step in range(min(x0, x1) if y0 == y1 else min(y0, y1), (x1 if y0 == y1 else y1) - 4):
                middle = (step, y0) if y0 == y1 else (x0, step)
                gap = min((math.dist(middle, junction) for junction in junctions), default=99)
                if gap == 19:
                    for offset in (-7.5, -2.5, 2.5, 7.5):
                        _dash(d, (middle[0] + along[1] * offset, middle[1] + along[0] * offset), along, 3.5, 2.8)
                elif gap > 29 and step % 15 == 0:
                    _dash(d, middle, along, 3.8, 1.3)


def _dash(d, middle, along, reach, width):
    d.stroke([(middle[0] + along[0] * side, middle[1] + along[1] * side) for side in (-reach, reach)], MARKING, width,
             stroke_linecap="butt", opacity=.85)


def lawn(d, x0, y0, x1, y1):
    """Mown in stripes."""
    with d.ground():
        d.rect(x0, y0, x1 - x0, y1 - y0, LAWN, 12)
        for x in range(x0 + 12, x1 - 20, 24):
            d.rect(x, y0, 12, y1 - y0, lit(LAWN, .09))


def garden(d, block, flowers):
    """Planting behind a lot. It is low, because the ground is drawn behind everyone who walks past."""
    x, y = block
    for step in range(-18, 42, 12):
        bush(d, x - 41, y + step, .85, DARK_LEAF if step % 24 == 6 else LEAF, flowers if step % 24 != 6 else None)
        bush(d, x + step, y - 41, .85, DARK_LEAF if step % 24 == 6 else LEAF, flowers if step % 24 != 6 else None)
    lamp(d, x - 38, y + 60)
    lamp(d, x + 60, y - 38)


def bridge(d):
    x, start, end = plan.BRIDGE
    with d.right(x + plan.KERB + 1):
        middle = (start + end) / 2
        d.path(f"M{start},0H{end}V-9H{end - 7}Q{middle},3 {start + 7},-9H{start}z", STONE)
    for side in (-plan.KERB - 1, plan.KERB - 2):
        d.box(x + side, start, x + side + 3, end, 3.5, STONE, .01)
        for y in (start - 2, end - 2):
            d.box(x + side - .5, y, x + side + 3.5, y + 4, 6, PAPER)


def town(d, flowers):
    """The county seat's own blocks and roads."""
    blocks = sorted(set(plan.DEPARTMENT_BLOCKS.values()))
    for x, y in blocks:
        lawn(d, x - 68, y - 68, x + 68, y + 68)
    for block in blocks:
        garden(d, block, flowers)


def wild_area(d, area, meadow):
    """Land for sale. The picture of the bought area is laid over it, so nothing here may stick out."""
    x0, y0, x1, y1 = area.bounds
    with d.ground():
        d.rect(x0 + 24, y0 + 24, x1 - x0 - 48, y1 - y0 - 48, meadow, 10, stroke=PAPER, stroke_width=2,
               stroke_dasharray="8 6", stroke_linecap="round")


def bought_area(area):
    d = Drawing()
    x0, y0, x1, y1 = area.bounds
    lawn(d, x0 + plan.KERB + 1, y0 + plan.KERB + 1, x1 - plan.KERB - 1, y1 - plan.KERB - 1)
    # The county's roads are drawn again where the new ones join them, which opens the kerb.
    joined = Drawing()
    roads(joined, plan.ROADS + area.roads)
    reach = 30  # Past the crossings of the new junction.
    windows = "".join(
        '<polygon points="{}"/>'.format(" ".join("{},{}".format(*project(x, y)) for x, y in (
            (ax - reach, ay - reach), (bx + reach, ay - reach), (bx + reach, by + reach), (ax - reach, by + reach))))
        for (ax, ay), (bx, by) in area.roads)
    with d.backdrop():
        d.add(f'<clipPath id="roads">{windows}</clipPath><g clip-path="url(#roads)">{joined.markup()}</g>')
    if any(plan.lies_on(plan.BRIDGE[:2], road) for road in area.roads):
        bridge(d)
    else:
        garden(d, area.block, PAPER)
    return d
