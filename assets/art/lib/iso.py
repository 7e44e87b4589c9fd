"""Flat isometric drawing: 2:1 tiles, light from the upper left, three tones to a solid.

x runs down to the right, y down to the left and z up. A step along x or y is one pixel across the picture, a step
along z one pixel up it. Solids are painted in the order they are added, so add them from the back to the front;
whatever lies on the ground, and all shadows, go beneath them by themselves.
"""

import math
from contextlib import contextmanager
from dataclasses import dataclass

INK, PAPER, SAND, WHITE = "#26334d", "#fff8ea", "#f3ead6", "#ffffff"
TEAL, GOLD, RED, GREEN, SKY, PLUM = "#17807e", "#f5b83d", "#c8402f", "#2f8144", "#5bb8e0", "#7d5ba6"
ORANGE, BLUE, BRICK, WOOD, SLATE = "#e9833a", "#3f6cb3", "#cf6f50", "#8a5a3b", "#66748f"
STONE, STEEL, ASPHALT, GLASS = "#e6dcc6", "#c3ccd8", "#7b8598", "#7ccbee"


def mix(first, second, amount):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def lit(color, amount=0.2):
    return mix(color, "#fffbe8", amount)


def shaded(color, amount=0.24):
    return mix(color, "#2b3060", amount)


def project(x, y, z=0):
    return x - y, (x + y) / 2 - z


def _points(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


@dataclass
class Box:
    x0: float
    y0: float
    x1: float
    y1: float
    z0: float
    z1: float
    color: str

    def grown(self, margin):
        return self.x0 - margin, self.y0 - margin, self.x1 + margin, self.y1 + margin


class Drawing:
    def __init__(self):
        self._ground, self._shadows, self._solids = [], [], []
        self._target = self._solids
        self._in_shade = False

    def svg(self, width, height, pivot_x, pivot_y, dense=False, edition=None):
        """The finished picture, with the origin at the given pixel."""
        seen_in = f' data-edition="{edition}"' if edition else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="{-pivot_x} {-pivot_y} {width} {height}" data-pivot="{pivot_x},{pivot_y}" '
                f'data-dense="{str(dense).lower()}"{seen_in}>'
                f"{self.markup()}</svg>")

    def markup(self):
        """The drawing as SVG elements, for use inside a larger picture."""
        shadows = f'<g opacity=".2">{"".join(self._shadows)}</g>' if self._shadows else ""
        return "".join(self._ground) + shadows + "".join(self._solids)

    def add(self, markup):
        self._target.append(markup)

    def place(self, other, x, y, z=0, scale=1):
        """Adds another drawing with its origin at a point of this one."""
        self.add('<g transform="translate({:.1f} {:.1f}) scale({})">{}</g>'.format(
            *project(x, y, z), scale, other.markup()))

    # Planes. Inside one, the flat shapes below are drawn in the plane's own two coordinates.

    @contextmanager
    def _plane(self, matrix, target=None, in_shade=False):
        outer = self._target, self._in_shade
        self._target, self._in_shade = self._target if target is None else target, in_shade
        self.add(f'<g transform="matrix({" ".join(f"{n:g}" for n in matrix)})">')
        yield
        self.add("</g>")
        self._target, self._in_shade = outer

    def ground(self):
        """(x, y) on the ground, beneath shadows and solids."""
        return self._plane((1, .5, -1, .5, 0, 0), self._ground)

    def backdrop(self):
        """Picture coordinates, beneath shadows and solids."""
        return self._plane((1, 0, 0, 1, 0, 0), self._ground)

    def shadow(self):
        """(x, y) on the ground; shapes drawn in INK merge into one soft shadow."""
        return self._plane((1, .5, -1, .5, 0, 0), self._shadows)

    def level(self, z):
        """(x, y) at a height."""
        return self._plane((1, .5, -1, .5, 0, -z))

    def left(self, y):
        """(x, z) on a wall that faces the light."""
        return self._plane((1, .5, 0, -1, -y, y / 2))

    def right(self, x):
        """(y, z) on a wall that faces away from the light; colours are shaded to match."""
        return self._plane((-1, .5, 0, -1, x, x / 2), in_shade=True)

    def upright(self, x, y, z=0, scale=1):
        """(across, up) on a card that stands at a point and faces the viewer."""
        return self._plane((scale, 0, 0, -scale, *project(x, y, z)))

    # Flat shapes. Keywords are SVG attributes: opacity=.5, stroke_dasharray="4 2".

    def _shape(self, tag, fill, stroke=None, **attributes):
        for name, color in (("fill", fill), ("stroke", stroke)):
            attributes[name] = "none" if color is None else shaded(color) if self._in_shade else color
        text = " ".join(f'{name.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
                        for name, value in attributes.items())
        self.add(f"<{tag} {text}/>")

    def rect(self, x, y, width, height, color, radius=0, **attributes):
        self._shape("rect", color, x=x, y=y, width=width, height=height, rx=radius, **attributes)

    def circle(self, x, y, radius, color, **attributes):
        self.ellipse(x, y, radius, radius, color, **attributes)

    def ellipse(self, x, y, across, up, color, **attributes):
        self._shape("ellipse", color, cx=x, cy=y, rx=across, ry=up, **attributes)

    def polygon(self, points, color, **attributes):
        self._shape("polygon", color, points=_points(points), **attributes)

    def path(self, data, color, **attributes):
        self._shape("path", color, d=data, **attributes)

    def stroke(self, data, color, width=1, **attributes):
        """A line along path data or a list of points."""
        style = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
        self.path(data if isinstance(data, str) else "M" + _points(data), None, stroke=color, stroke_width=width,
                  **style)

    def arch(self, middle, bottom, width, height, color):
        half = width / 2
        self.path(f"M{middle - half},{bottom}v{height - half}a{half},{half} 0 0 0 {width},0V{bottom}z", color)

    def star(self, x, y, radius, color):
        """Points up where the second coordinate runs up."""
        self.polygon([(x + math.sin(i * math.pi / 5) * radius * (.45 if i % 2 else 1),
                       y + math.cos(i * math.pi / 5) * radius * (.45 if i % 2 else 1)) for i in range(10)], color)

    # Solids.

    def face(self, corners, color, **attributes):
        """A polygon in space. Its hairline edge closes the seams between neighbouring faces."""
        self.polygon([project(*corner) for corner in corners], color, stroke=color, stroke_width=.4,
                     stroke_linejoin="round", **attributes)

    def line(self, points, color, width=1, **attributes):
        self.stroke([project(*point) for point in points], color, width, **attributes)

    def box(self, x0, y0, x1, y1, height, color, z=0, top=None):
        z1 = z + height
        if z <= 3:
            reach = min(z1 * .4, 14)
            with self.shadow():
                self.polygon([(x0, y0), (x1 + reach, y0 - reach / 3), (x1 + reach, y1 - reach / 3), (x1, y1 + 1),
                              (x0, y1 + 1)], INK)
        self.face([(x0, y1, z), (x1, y1, z), (x1, y1, z1), (x0, y1, z1)], color)
        self.face([(x1, y0, z), (x1, y1, z), (x1, y1, z1), (x1, y0, z1)], shaded(color))
        self.face([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], top or lit(color, .3))
        return Box(x0, y0, x1, y1, z, z1, color)

    def cylinder(self, x, y, radius, height, color, z=0, top=None):
        across = radius * math.sqrt(2)
        if z == 0:
            with self.shadow():
                self.circle(x + min(height * .25, 8), y - 1, radius, INK)
        with self.upright(x, y, z):
            self.path(f"M{-across},{height}V0a{across},{across / 2} 0 0 1 {2 * across},0V{height}z", color)
            self.path(f"M{across * .28},{height}V{-across * .48}A{across},{across / 2} 0 0 1 {across},0V{height}z",
                      shaded(color, .2))
            self.ellipse(0, height, across, across / 2, top or lit(color, .3))

    def cone(self, x, y, radius, height, color, z=0):
        across = radius * math.sqrt(2)
        with self.upright(x, y, z):
            self.path(f"M{-across},0a{across},{across / 2} 0 0 1 {2 * across},0L0,{height}z", color)
            self.path(f"M{across * .28},{-across * .48}A{across},{across / 2} 0 0 1 {across},0L0,{height}z",
                      shaded(color))

    def dome(self, x, y, radius, height, color, z=0):
        across = radius * math.sqrt(2)
        with self.upright(x, y, z):
            self.path(f"M{-across},0a{across},{across / 2} 0 0 1 {2 * across},0A{across},{height} 0 0 1 {-across},0",
                      color)
            self.path(f"M{across * .28},{-across * .48}A{across},{across / 2} 0 0 1 {across},0A{across},{height} 0 0 1 "
                      f"0,{height}Q{across * .5},{height * .6} {across * .28},{-across * .48}", shaded(color))
            self.stroke(f"M{-across * .68},{height * .2}Q{-across * .62},{height * .6} {-across * .3},{height * .78}",
                        lit(color, .5), across * .12)

    # Roofs, which take the box that they cover.

    def slope(self, eave, ridge, color):
        """One side of a roof, with its courses of tiles."""
        self.face([*eave, *reversed(ridge)], color)
        courses = max(2, round(math.dist(eave[0], ridge[0]) / 6))
        for step in range(1, courses):
            self.line([[a + (b - a) * step / courses for a, b in zip(low, high)] for low, high in zip(eave, ridge)],
                      shaded(color, .14), .6, stroke_linecap="butt")

    def _eaves(self, box):
        self.band(box, box.z1 - 4, 4, shaded(box.color, .14))

    def gable(self, box, rise, color, along="x", overhang=2.5):
        x0, y0, x1, y1 = box.grown(overhang)
        low, high = box.z1 - .5, box.z1 + rise
        if along == "x":
            middle = (y0 + y1) / 2
            ridge = [(x0, middle, high), (x1, middle, high)]
            self.face([(x0, y0, low), (x1, y0, low), *reversed(ridge)], shaded(color, .3))
            self.face([(box.x1, box.y0, low), (box.x1, box.y1, low), (box.x1, middle, high - 1)], shaded(box.color))
            with self.left(box.y1):
                self.rect(box.x0, box.z1 - 5, box.x1 - box.x0, 5, shaded(box.color, .14))
            self.slope([(x0, y1, low), (x1, y1, low)], ridge, color)
            self.line([(x0, y1, low), (x1, y1, low), ridge[1], (x1, y0, low)], shaded(color, .2), 1.5)
        else:
            middle = (x0 + x1) / 2
            ridge = [(middle, y0, high), (middle, y1, high)]
            self.face([(x0, y0, low), (x0, y1, low), *reversed(ridge)], lit(color, .22))
            self.face([(box.x0, box.y1, low), (box.x1, box.y1, low), (middle, box.y1, high - 1)], box.color)
            self.slope([(x1, y0, low), (x1, y1, low)], ridge, shaded(color, .1))
            self.line([(x0, y1, low), ridge[1], (x1, y1, low), (x1, y0, low)], shaded(color, .25), 1.5)
        self.line(ridge, lit(color, .35), 1.2)

    def hip(self, box, rise, color, overhang=2.5):
        x0, y0, x1, y1 = box.grown(overhang)
        self._eaves(box)
        inset, low, high = min(x1 - x0, y1 - y0) / 2, box.z1, box.z1 + rise
        back, front = (x0 + inset, y0 + inset, high), (x1 - inset, y1 - inset, high)
        west, east = (back[0], front[1], high), (front[0], back[1], high)
        self.face([(x0, y0, low), (x1, y0, low), east, back], shaded(color, .12))
        self.face([(x0, y0, low), (x0, y1, low), west, back], lit(color, .22))
        self.slope([(x0, y1, low), (x1, y1, low)], [west, front], color)
        self.slope([(x1, y0, low), (x1, y1, low)], [east, front], shaded(color))
        self.line([(x0, y1, low), (x1, y1, low), (x1, y0, low)], shaded(color, .3), 1.3)
        self.line([(x1, y1, low), front, back], lit(color, .3), .9)

    def flat_roof(self, box, color, deck=None):
        """A cornice round a sunken deck. Returns the height of its top."""
        self._eaves(box)
        rim = self.box(*box.grown(1.3), 2.5, color, box.z1)
        deck = deck or shaded(lit(color, .3), .14)
        x0, y0, x1, y1 = box.grown(-1.8)
        with self.level(rim.z1):
            self.rect(x0, y0, x1 - x0, y1 - y0, shaded(deck, .2))
            self.rect(x0 + 1.6, y0 + 1.6, x1 - x0 - 1.6, y1 - y0 - 1.6, deck)
        return rim.z1

    def vault(self, box, rise, color, strips=10):
        """A barrel roof whose round end faces left."""
        middle, half = (box.x0 + box.x1) / 2, (box.x1 - box.x0) / 2
        arc = [(middle - half * math.cos(math.pi * i / strips), box.z1 + rise * math.sin(math.pi * i / strips))
               for i in range(strips + 1)]
        for i, ((xa, za), (xb, zb)) in enumerate(zip(arc, arc[1:])):
            self.face([(xa, box.y0, za), (xb, box.y0, zb), (xb, box.y1, zb), (xa, box.y1, za)],
                      mix(lit(color, .4), shaded(color), i / (strips - 1)))
        self.face([(x, box.y1, z) for x, z in arc], box.color)
        self.line([(x, box.y1, z) for x, z in arc], shaded(color, .12), 2)

    # Things on walls.

    def band(self, box, z, height, color):
        with self.left(box.y1):
            self.rect(box.x0, z, box.x1 - box.x0, height, color)
        with self.right(box.x1):
            self.rect(box.y0, z, box.y1 - box.y0, height, color)

    def window(self, middle, bottom, width=6, height=8, frame=PAPER, arched=False):
        """Drawn on the current wall."""
        left = middle - width / 2
        if arched:
            self.arch(middle, bottom - .8, width + 1.6, height + 1.6, frame)
            self.arch(middle, bottom, width, height, GLASS)
        else:
            self.rect(left - .8, bottom - .8, width + 1.6, height + 1.6, frame)
            self.rect(left, bottom, width, height, GLASS)
            self.rect(left, bottom + height - 1.4, width, 1.4, shaded(GLASS, .3))
        self.polygon([(left, bottom), (left + width * .8, bottom), (left, bottom + height * .6)], WHITE, opacity=.35)

    def windows(self, box, bottom, left, right, skip=(), **style):
        """A row of evenly spaced windows on each wall; `skip` lists places on the left wall to leave free."""
        with self.left(box.y1):
            for i in range(left):
                if i not in skip:
                    self.window(box.x0 + (box.x1 - box.x0) * (i + .6) / (left + .2), bottom, **style)
        with self.right(box.x1):
            for i in range(right):
                self.window(box.y0 + (box.y1 - box.y0) * (i + .6) / (right + .2), bottom, **style)

    def door(self, box, color, middle=None, width=9, height=13, frame=PAPER):
        middle = (box.x0 + box.x1) / 2 if middle is None else middle
        with self.left(box.y1):
            self.arch(middle, box.z0, width + 2.4, height + 1.2, frame)
            self.arch(middle, box.z0, width, height, color)
            if width > 6:
                self.rect(middle - .3, box.z0, .6, height, shaded(color, .4))

    def shutter(self, box, middle, width, height, color=STEEL):
        """A garage door."""
        with self.left(box.y1):
            self.rect(middle - width / 2 - 1, box.z0, width + 2, height + 1, PAPER)
            self.rect(middle - width / 2, box.z0, width, height, color)
            for z in range(2, int(height), 3):
                self.rect(middle - width / 2, box.z0 + z, width, .6, shaded(color))

    def awning(self, x0, x1, y, z, color, reach=6):
        count = round((x1 - x0) / 8) * 2 + 1
        for i in range(count):
            a, b = x0 + (x1 - x0) * i / count, x0 + (x1 - x0) * (i + 1) / count
            stripe = PAPER if i % 2 else color
            self.face([(a, y, z), (b, y, z), (b, y + reach, z - 3), (a, y + reach, z - 3)], stripe)
            with self.left(y + reach):
                self.rect(a, z - 5, b - a, 2, shaded(stripe, .1))

    def portico(self, x0, x1, y, height, roof, columns=4, z=0, depth=9, color=PAPER):
        """Steps, columns and a pediment in front of the wall at y."""
        self.box(x0 - 1, y, x1 + 1, y + depth + 4, z / 2 + .8, STONE)
        self.box(x0, y, x1, y + depth + 1, z + 1.5, STONE)
        for i in range(columns):
            self.cylinder(x0 + 2.5 + (x1 - x0 - 5) * i / (columns - 1), y + depth - 2, 1.4, height - 1.5, color,
                          z + 1.5)
        self.gable(self.box(x0, y, x1, y + depth, 3, color, z + height), (x1 - x0) * .27, roof, "y", 1)
