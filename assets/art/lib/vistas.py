"""Each edition's county seen from a hilltop, for its title screen and its postcard.

Places are pixels of the title screen: x from its middle, y down from its top. The sky is left clear. Both vistas share
one road, so that the same cars can drive on it; nothing tall stands in front of it.
"""

import math
import random

import departments
from iso import *
from landscapes import BEACH, at, barn, beach_hut, bluff, inside, lighthouse, mill, mountain, pier, sheep, smooth
from props import *

GRASS = "#93c86c"
ROAD = ((-560, 345), (230, 740))
MILL_HUB = (424, 380)


class Vista:
    """Flat shapes go straight onto `d`; what stands is kept until the end, and drawn from the back to the front."""

    def __init__(self, seed):
        self.d, self.random = Drawing(), random.Random(seed)
        self._standing, self._taken, self.waters = [], [], []
        self.in_front = ""

    def stand(self, x, y, scale, draw, *arguments, room=34, **keywords):
        thing = Drawing()
        draw(thing, 0, 0, *arguments, **keywords)
        self.place(thing, x, y, scale, room)

    def place(self, thing, x, y, scale, room):
        self._standing.append((y, x, scale, thing))
        self._taken.append((x, y, room * scale))

    def department(self, name, x, y, scale):
        self.place(departments.draw(name), x, y, scale, 88)

    def keep_clear(self, x, y, room):
        self._taken.append((x, y, room))

    def is_free(self, x, y):
        below_road = y - (ROAD[0][1] + (x - ROAD[0][0]) / 2)
        return not (x > ROAD[0][0] - 30 and -34 < below_road < 96
                    or any(math.hypot(x - a, (y - b) * 1.7) < room + 12 for a, b, room in self._taken)
                    or any(inside((x + dx, y), water) for water in self.waters for dx in (-26, 0, 26)))

    def scatter(self, count, area, kinds):
        """Plants grow larger towards the viewer."""
        for _ in range(count):
            x, y = self.random.uniform(area[0], area[2]), self.random.uniform(area[1], area[3])
            if self.is_free(x, y):
                draw, *arguments = self.random.choice(kinds)
                self.stand(x, y, round(.75 + (y - 320) / 280, 2), draw, self.random.uniform(.85, 1.2), *arguments,
                           room=6)

    def ridge(self, points, color):
        self.d.polygon([*smooth(points), (810, 730), (-810, 730)], color)

    def road(self):
        for color, width in ((STONE, 50), (ASPHALT, 36)):
            self.d.stroke(ROAD, color, width)
        self.d.stroke(ROAD, PAPER, 2, stroke_dasharray="16 18")

    def tufts(self, count):
        for _ in range(count):
            x, y = self.random.uniform(-800, 800), self.random.uniform(400, 720)
            if not any(inside((x + dx, y), water) for water in self.waters for dx in (-20, 20)):
                self.d.stroke(f"M{x:.0f},{y:.0f}l-3,-5m6,5v-7m3,7l3,-5", shaded(GRASS, .12), 1.5)
                if self.random.random() < .4:
                    self.d.circle(x + 14, y, 2.4, self.random.choice((WHITE, GOLD, BLOSSOM)))

    def markup(self):
        for y, x, scale, thing in sorted(self._standing, key=lambda standing: standing[:2]):
            self.d.place(thing, *at(x, y), scale=scale)
        return self.d.markup() + self.in_front


def _street(vista, names):
    """The courthouse and its neighbours, facing the road."""
    vista.d.stroke([(-80, 504), (-166, 547)], STONE, 30, stroke_linecap="butt")
    vista.road()
    places = ((0, 468, 2.15), (-262, 404, 1.2), (176, 590, 1.4), (196, 410, 1.05), (-118, 356, .85))
    for name, place in zip(names, places):
        vista.department(name, *place)
    for x in (-340, -190, -70, 60):
        vista.stand(x, ROAD[0][1] + (x - ROAD[0][0]) / 2 - 27, 1.8, lamp, room=4)


def _hilltop(vista, grass, flowers):
    """The rise in the foreground, on which residents stand. It keeps left of the road."""
    hill = Drawing()
    crest = smooth([(-820, 556), (-640, 566), (-460, 572), (-280, 606), (-130, 670), (-40, 740)])
    for drop, color in ((0, lit(grass, .25)), (9, grass), (96, shaded(grass, .1))):
        hill.polygon([(x - drop, y + drop) for x, y in crest] + [(-820, 840)], color)
    for x, y, size in ((-770, 610, 6), (-700, 596, 4.4), (-650, 680, 4), (-196, 690, 3.2)):
        plant = Drawing()
        bush(plant, 0, 0, 1, DARK_LEAF, flowers)
        hill.place(plant, *at(x, y), scale=size)
    for x, y in ((-590, 606), (-560, 690), (-456, 664), (-352, 690), (-336, 622), (-730, 690), (-150, 708)):
        hill.stroke(f"M{x},{y}l-6,-10m11,10v-14m5,14l6,-10", shaded(grass, .22), 3)
    vista.in_front = hill.markup()
    for x in (-700, -480, -260):
        vista.keep_clear(x, 700, 200)
    vista.keep_clear(0, 690, 270)


def _fields(vista, x, y):
    patch = Drawing()
    crop_rows(patch, -50, -30, 10, 30, SOIL, "#7fbf55")
    crop_rows(patch, 16, -30, 64, 30, "#d9a93f", "#f1cf68")
    vista.place(patch, x, y, 1.15, 90)


def valley():
    vista = Vista(7)
    d = vista.d
    far = [(-810, 250), (-700, 170), (-610, 226), (-470, 186), (-330, 262), (-180, 236), (0, 286), (150, 244),
           (270, 268), (440, 176), (560, 232), (690, 150), (810, 230)]
    d.polygon([*far, (810, 400), (-810, 400)], "#a9cbe2", stroke="#a9cbe2", stroke_width=14, stroke_linejoin="round")
    for x, y, size in ((-730, 312, 1.5), (-380, 312, 1), (-540, 322, 1.75), (740, 316, 1.3), (400, 312, 1.15),
                       (570, 322, 1.6)):
        mountain(d, *at(x, y), size, True)
    vista.ridge([(-810, 310), (-560, 322), (-300, 296), (-40, 306), (160, 292), (330, 318), (560, 312), (810, 300)],
                "#79b673")
    vista.ridge([(-810, 350), (-560, 330), (-300, 340), (0, 322), (330, 340), (600, 356), (810, 338)], lit(GRASS, .12))
    vista.ridge([(-810, 470), (-500, 430), (-200, 470), (200, 450), (560, 440), (810, 410)], GRASS)

    banks = [(330, 320, 5), (292, 338, 13), (372, 372, 26), (338, 430, 40), (330, 486, 54), (440, 560, 84),
             (470, 640, 110), (560, 750, 150)]
    course = smooth(banks)
    for color, more, share in ((BEACH, 9, 1.06), (WATER, 0, 1), (lit(WATER, .16), 0, .5)):
        outline = [(x + side * (half * share + more), y) for side in (-1, 1) for x, y, half in course[::side]]
        d.polygon(outline, color)
        vista.waters.append(outline)
    vista.tufts(150)
    _street(vista, ("clerkAMB", "educationAMB", "healthAMB", "safetyAMB", "treasuryAMB"))

    vista.stand(430, 456, 2, mill, room=26)
    vista.stand(690, 450, 1.6, barn, room=48)
    _fields(vista, 650, 530)
    _fields(vista, -660, 490)
    for x, y in ((540, 446), (570, 462), (520, 470), (-740, 420)):
        vista.stand(x, y, 1.9, sheep, room=10)
    for x, y, scale, wall, roof in ((-400, 366, 1.1, PAPER, RED), (70, 340, .8, PAPER, PLUM),
                                    (130, 334, .75, "#f8dcd3", TEAL),
                                    (220, 338, .8, PAPER, RED), (-200, 336, .8, "#fdecc0", BLUE),
                                    (520, 380, 1, PAPER, TEAL),
                                    (-690, 400, 1.2, "#fdecc0", RED)):
        vista.stand(x, y, scale, house, wall, roof)
    _hilltop(vista, "#62ab55", GOLD)
    vista.scatter(260, (-810, 318, 810, 372), [(pine,), (pine,), (tree, DARK_LEAF)])
    vista.scatter(190, (-810, 380, 810, 730), [(tree,), (tree,), (tree, AUTUMN), (tree, BLOSSOM), (pine,), (poplar,),
                                               (bush, LEAF, GOLD)])
    return vista.markup()


def coast():
    vista = Vista(3)
    d = vista.d
    d.path("M470,292q40,-30 80,-16q30,-22 70,-2q40,0 70,18z", "#8fb9cf")
    for top, color in ((290, "#3f9fd0"), (312, "#49a9d8"), (356, "#52b1dc"), (440, WATER)):
        d.path(f"M-810,{top}" + (f"q45,{(top - 290) / 12} 90,0" * 18) + "V730H-810z", color)
    vista.d.polygon([*smooth([(-810, 214), (-660, 190), (-500, 244), (-380, 236), (-200, 292), (-100, 312)]),
                     (-810, 340)], "#8fc3a4")
    shore = smooth([(-810, 280), (-560, 270), (-330, 296), (-60, 308), (160, 330), (290, 396), (284, 470), (330, 560),
                    (350, 640), (470, 750)])
    for color, reach in (("#7fd0e2", 110), ("#a5e2e6", 76), (WHITE, 54), (BEACH, 47), (lit(GRASS, .1), 0)):
        d.polygon([(x + reach * (y - 270) / 220, y - reach / 9) for x, y in shore] + [(-810, 750)], color)
    vista.waters.append([*shore, (810, 750), (810, 200), (-810, 200)])
    vista.tufts(150)
    _street(vista, ("clerkQS", "assessQS", "recreationQS", "emergencyQS", "financeQS"))

    for color, across, up in (("#7fd0e2", 110, 34), (WHITE, 84, 24), (BEACH, 77, 21), (GRASS, 56, 14)):
        d.ellipse(420, 366, across, up, color)
    vista.stand(428, 366, 1.7, lighthouse)
    for x, y, scale in ((480, 378, 1.8), (404, 386, 1.2), (700, 560, 2.4), (730, 572, 1.4)):
        vista.stand(x, y, scale, rock)
    jetty = Drawing()
    pier(jetty, 0, 0, 64)
    d.add(f'<g transform="translate(340 510) scale(-1.7 1.7)">{jetty.markup()}</g>')
    for x, y, color in ((352, 570, RED), (378, 622, GOLD), (306, 462, PLUM)):
        vista.stand(x, y, 2, parasol, color, room=8)
    for x, y, color in ((270, 496, RED), (296, 532, TEAL)):
        vista.stand(x, y, 1.6, beach_hut, color, room=14)
    vista.stand(-690, 350, 1.4, bluff, 1, room=70)
    for x, y, scale, wall in ((-400, 366, 1.1, WHITE), (60, 344, .8, "#f8dcd3"), (-210, 326, .8, "#fdecc0"),
                              (-320, 322, .8, WHITE),
                              (-660, 460, 1.4, "#cfe8e2"), (-750, 510, 1.5, WHITE), (-590, 500, 1.5, "#f8dcd3")):
        vista.stand(x, y, scale, house, wall, departments.TILE)
    _hilltop(vista, "#74b45c", BLOSSOM)
    vista.scatter(260, (-810, 300, 400, 730), [(palm,), (palm, -1), (palm,), (poplar,), (bush, LEAF, BLOSSOM)])
    return vista.markup()


def sails():
    """The mill's, whose hub is at MILL_HUB."""
    d = Drawing()
    for turn in range(0, 360, 90):
        spin = f"rotate({turn})"
        d.rect(0, -56, 16, 44, PAPER, 2, transform=spin, stroke=WOOD, stroke_width=1.6)
        d.stroke("M0,0V-58M0,-45h16M0,-34h16M0,-23h16", WOOD, 2, transform=spin)
    d.circle(0, 0, 5, shaded(WOOD))
    return d.markup()


def cloud():
    """220 wide and 80 high, around the middle of its flat base."""
    outline = "M-88,0a20,20 0 0 1 0,-40q6,-16 26,-12a40,36 0 0 1 72,-4a28,26 0 0 1 48,18a20,19 0 1 1 24,38z"
    return f'<path d="{outline}" fill="{WHITE}"/><path d="M-104,-9Q0,-22 98,-10Q92,0 82,0H-88Q-98,0 -104,-9" fill="#e3f1f8"/>'
