"""The game's own marks: its logo, its seal and a crest for each edition.

Their lettering is proper names only, which read the same in every language. Each is markup around its own origin.
"""

import math
from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from iso import *

FONT = "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf"


def document(markup, left, top, width, height):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left} {top} {width} {height}">{markup}</svg>')


def moved(markup, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale})">{markup}</g>'


def painted(markup, color, outline=0):
    return f'<g fill="{color}" stroke="{color}" stroke-width="{outline}" stroke-linejoin="round">{markup}</g>'


@cache
def _font():
    return TTFont(FONT)


def _letter(letter, size):
    """Its outline, standing on the origin, and its width."""
    glyphs, scale = _font().getGlyphSet(), size / _font()["head"].unitsPerEm
    glyph, pen = glyphs[_font().getBestCmap()[ord(letter)]], SVGPathPen(glyphs, lambda number: f"{number:.1f}")
    glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, -glyph.width * scale / 2, 0)))
    return f'<path d="{pen.getCommands()}"/>', glyph.width * scale


def lettering(text, size, radius, spacing=0):
    """Unpainted letters, one to an item, on an arch whose crown is the origin. A negative radius makes it a bowl."""
    shapes = [_letter(letter, size) for letter in text]
    letters, along = [], -sum(width + spacing for _, width in shapes) / 2
    for outline, width in shapes:
        angle = (along + (width + spacing) / 2) / radius
        along += width + spacing
        letters.append(moved(outline, radius * math.sin(angle), radius * (1 - math.cos(angle)), 1, math.degrees(angle)))
    return letters


def star(x, y, radius, color):
    d = Drawing()
    d.star(0, 0, radius, color)
    return moved(d.markup(), x, y, turn=180)


def courthouse():
    """Seen from the front, 84 wide and 90 high, around its middle."""
    d = Drawing()
    d.rect(-1, -48, 2, 18, PAPER)
    d.path("M1,-48h14l-3.5,4l3.5,4H1z", RED)
    d.path("M-16,-18a16,16 0 0 1 32,0z", GOLD)
    d.path("M0,-34a16,16 0 0 1 16,16H5c0,-6 -2,-12 -5,-16z", "#dd9c22")
    d.rect(-17, -18, 34, 14, STONE)
    d.rect(-31, 4, 62, 28, INK)
    d.path("M0,-15l38,17v5h-76v-5z", PAPER)
    for x in (-33, -14, 5, 24):
        d.rect(x, 6, 9, 26, PAPER)
        d.rect(x + 6, 7, 3, 25, STONE)
    d.rect(-37, 31, 74, 5, PAPER)
    d.rect(-42, 36, 84, 6, STONE)
    d.circle(0, -3, 4, GOLD)
    return d.markup()


def rosette(radius, points=24):
    """A scalloped gold edge round a teal field."""
    d = Drawing()
    for i in range(points):
        angle = 2 * math.pi * i / points
        d.circle(radius * .88 * math.sin(angle), radius * .88 * math.cos(angle), radius * .12, GOLD)
    d.circle(0, 0, radius * .9, GOLD)
    d.circle(0, 0, radius * .8, TEAL)
    return d.markup()


def small_seal():
    return rosette(47) + moved(courthouse(), 0, -2, .62)


def great_seal():
    d = Drawing()
    d.circle(0, 0, 160, TEAL)
    d.circle(0, 0, 152, None, stroke=PAPER, stroke_width=2)
    d.circle(0, 0, 104, GOLD)
    d.circle(0, 0, 98, shaded(TEAL, .35))
    stars = "".join(moved(star(0, 128, 17 - abs(turn) / 8, GOLD), turn=turn) for turn in range(-48, 49, 24))
    name = painted("".join(lettering("COUNTY SEAT", 42, 113, 2)), PAPER)
    return rosette(190, 36) + d.markup() + moved(name, 0, -113) + stars + moved(courthouse(), 0, -4, 1.6)


def logo():
    """620 wide and 220 high; the origin is on the baseline."""
    letters = lettering("County Seat", 100, 1500, 1)
    name, county, seat = "".join(letters), "".join(letters[:6]), "".join(letters[7:])
    crest = '<circle cy="-104" r="55"/><path d="M-270,-16Q0,-100 270,-16V10Q0,-30 -270,10z"/>'
    backing = "".join(moved(painted(name + crest, INK, 24), 0, drop) for drop in (0, 4, 8))
    depth = moved(painted(county, "#d9c9a3", 3) + painted(seat, "#c98a1b", 3), 0, 4)
    return (moved(painted(name + crest, WHITE, 34), 0, 0) + moved(painted(name + crest, WHITE, 34), 0, 8) + backing
            + moved(rosette(59), 0, -104) + moved(courthouse(), 0, -108, .76)
            + painted(name, INK, 12) + depth + painted(county, PAPER, 3) + painted(seat, GOLD, 3))


def _valley(d):
    d.circle(52, -78, 24, GOLD)
    d.path("M-130,30L-48,-92L0,-24L40,-62L130,40z", "#8391ab")
    d.path("M-48,-92L0,-24L-20,30H-50L-38,-30zM40,-62L130,40H50z", SLATE)
    d.path("M-48,-92L-72,-56l16,6l10,-12l12,12l12,-6z", WHITE)
    d.path("M-130,0Q-50,-20 10,16Q70,-14 130,4V150H-130z", "#8fc46a")
    d.path("M-130,60Q-40,30 130,80V150H-130z", "#6fae62")
    d.path("M6,14C-50,40 40,50 -10,80T-40,150H50C0,110 80,90 44,56C20,36 -8,36 14,14z", SKY)
    for x, y in ((-72, 56), (-48, 76), (74, 50)):
        d.path(f"M{x},{y - 46}l13,22h-6l11,20h-36l11,-20h-6z", "#2f7d5c")


def _coast(d):
    d.circle(-48, 6, 40, GOLD)
    d.path("M28,-66L-130,-104V-44z", WHITE, opacity=.6)
    d.rect(-130, 14, 260, 140, "#3f9fd0")
    d.path("M-14,56Q0,20 36,20Q80,20 96,56z", SLATE)
    d.path("M16,28L24,-52H48L56,28z", WHITE)
    d.path("M18,8L20,-12H52L54,8zM22,-32L24,-52H48L50,-32zM20,-76L36,-96L52,-76z", RED)
    d.rect(26, -76, 20, 20, GOLD)
    d.rect(18, -58, 36, 7, INK, 2)
    for y, color in ((48, SKY), (78, BLUE), (106, TEAL)):
        d.path(f"M{-160 + y / 3},{y}" + "q20,18 40,0" * 8 + "V160H-160z", color)


def crest(coast):
    """A shield above a banner with the edition's name."""
    shield = "M-112,-112Q0,-144 112,-112V10Q112,100 0,146Q-112,100 -112,10z"
    view, frame = Drawing(), Drawing()
    view.rect(-130, -150, 260, 300, "#fdecc0" if coast else "#c4e8f5")
    (_coast if coast else _valley)(view)
    frame.stroke(shield, GOLD, 12)
    color = BLUE if coast else GREEN
    for side in (-1, 1):
        frame.path(f"M{side * 120},92L{side * 186},66L{side * 176},104L{side * 206},124L{side * 130},150z",
                   shaded(color, .35))
    frame.path("M-146,80Q0,128 146,80L160,136Q0,190 -160,136z", color)
    name = painted("".join(lettering("QUESSA" if coast else "AMBREL", 48, -520, 5)), PAPER)
    return (f'<clipPath id="shield"><path d="{shield}"/></clipPath><g clip-path="url(#shield)">{view.markup()}</g>'
            + frame.markup() + moved(name, 0, 150))
