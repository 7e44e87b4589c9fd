"""The country round the county seat: a river valley for Ambrel, a coast for Quessa.

Natural shapes are given in picture coordinates (pixels from the plan's origin, y down); `at` turns those into a
place on the ground.
"""

import math
import random

import plan
import streets
from iso import *
from props import *

BEACH = "#f4e4b6"


def at(across, down):
    return down + across / 2, down - across / 2


def smooth(points, closed=False):
    """A Catmull-Rom curve through the points."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    return [tuple(b + t * ((c - a) + t * ((2 * a - 5 * b + 4 * c - e) + t * (3 * (b - c) + e - a))) / 2
                  for a, b, c, e in zip(*padded[i:i + 4]))
            for i in range(len(padded) - 3) for t in (step / 12 for step in range(12))] + [padded[-2]]


def inside(point, outline):
    x, y = point
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
               for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1])) % 2 == 1


class Landscape:
    """A drawing whose standing things may be added in any order, and which knows where the ground is taken."""

    def __init__(self, seed, grass):
        self.d, self.grass, self.random = Drawing(), grass, random.Random(seed)
        self.is_dry = lambda point: True
        self._standing, self._clearings = [], []
        self._taken = [area.bounds for area in plan.AREAS] + [(-225, -225, 225, 225)]
        self._roads = plan.ROADS + plan.HIGHWAYS

    def stand(self, draw, x, y, *arguments, clear=0):
        self._standing.append((x + y, len(self._standing), draw, (x, y, *arguments)))
        if clear:
            self._clearings.append(((x, y), clear))

    def reserve(self, *bounds):
        self._taken.append(bounds)

    def add_road(self, road):
        self._roads = self._roads + [road]

    def is_free(self, x, y, height=0):
        """Whether something can stand here without covering the town, a road or a field."""
        boxes = self._taken + [(a[0] - 21, a[1] - 21, b[0] + 21, b[1] + 21) for a, b in self._roads]
        return (self.is_dry(project(x, y))
                and all(math.dist((x, y), centre) > radius for centre, radius in self._clearings)
                and not any(x0 < x - up < x1 and y0 < y - up < y1 for x0, y0, x1, y1 in boxes for up in (0, height)))

    def anywhere(self):
        return (self.random.uniform(-plan.HALF_WIDTH, plan.HALF_WIDTH),
                self.random.uniform(-plan.HALF_HEIGHT, plan.HALF_HEIGHT))

    def meadows(self, flowers):
        """Lighter and darker patches, tufts and flowers, so that open grass is never blank."""
        with self.d.backdrop():
            for i in range(70):
                (across, down), size = self.anywhere(), self.random.uniform(35, 95)
                outline = smooth([(across + math.cos(k * math.pi / 3) * size * self.random.uniform(.7, 1.3),
                                   down + math.sin(k * math.pi / 3) * size * self.random.uniform(.35, .6))
                                  for k in range(6)], True)
                self.d.polygon(outline, lit(self.grass, .08) if i % 2 else mix(self.grass, GREEN, .1))
            for i in range(620):
                across, down = self.anywhere()
                if i % 4:
                    self.d.stroke(f"M{across:.0f},{down:.0f}l-2,-3m4,3v-4m2,4l2,-3", mix(self.grass, GREEN, .35), 1)
                else:
                    for x, y in ((0, 0), (5, 2), (2, -3)):
                        self.d.circle(across + x, down + y, 1.3, flowers[i // 4 % len(flowers)])

    def wood(self, across, down, radius, count, kinds):
        for _ in range(count):
            turn, reach = self.random.uniform(0, math.tau), radius * math.sqrt(self.random.random())
            x, y = at(across + math.cos(turn) * reach, down + math.sin(turn) * reach * .55)
            size = self.random.uniform(.95, 1.45)
            draw, *style = self.random.choice(kinds)
            if self.is_free(x, y, 22 * size):
                self.stand(draw, x, y, size, *style, clear=12)

    def field(self, x0, y0, x1, y1, soil, crop):
        crop_rows(self.d, x0, y0, x1, y1, soil, crop, 8)
        self.reserve(x0 - 3, y0 - 3, x1 + 3, y1 + 3)

    def finish(self, flowers, wild_tree):
        for area in plan.AREAS:
            streets.wild_area(self.d, area, lit(self.grass, .13))
            x, y = area.township
            for dx, dy, size in ((4, 2, .95), (30, 6, .8), (8, 28, .75)):
                self.stand(wild_tree, x + dx, y + dy, size)
            self.stand(rock, x - 16, y + 20, .6)
            self.stand(bush, x + 24, y - 16, .9)
            x, y = area.block
            self.stand(wild_tree, x + 6, y + 4, .85)
            self.stand(bush, x + 26, y + 16, 1, DARK_LEAF, flowers)
        streets.town(self.d, flowers)
        streets.roads(self.d, self._roads)
        for _, _, draw, arguments in sorted(self._standing):
            draw(self.d, *arguments)
        return self.d


def mountain(d, x, y, size, snow):
    stone, foot = "#9aa5b4", "#6fae62"
    with d.upright(x, y, scale=size):
        d.path("M-100,0L-58,44L-44,40L0,104L30,62L44,68L100,0Q50,-26 0,-28Q-50,-26 -100,0", stone)
        d.path("M0,104L30,62L44,68L100,0Q50,-26 8,-28L-8,14L12,44L-6,70z", shaded(stone))
        d.path("M-44,40L-28,8L-46,20L-58,44z", shaded(stone, .12))
        if snow:
            d.path("M0,104L-25,68L-14,72L-6,60L4,70L14,60L17,69L27,66z", WHITE)
            d.path("M0,104L-6,70L-2,64L4,70L14,60L17,69L27,66z", "#cfd9ec")
        d.path("M-104,0Q-80,20 -56,2Q-30,8 -8,-8Q30,10 56,-2Q84,18 104,0Q60,-32 0,-32Q-60,-32 -104,0", foot)


def bluff(d, x, y, size):
    """Two grassy terraces of sandstone."""
    with d.upright(x, y, scale=size):
        for shift, up, half in ((0, 0, 70), (8, 22, 40)):
            rim = [(shift + across * half, up + down * half) for across, down in
                   ((-1, .02), (-.78, -.2), (-.42, -.25), (-.1, -.38), (.36, -.32), (.62, -.18), (1, -.04))]
            for i, (a, b) in enumerate(zip(rim, rim[1:])):
                tone = shaded("#e2b982", (.02, .1, 0, .2, .3, .24)[i])
                d.polygon([a, b, (b[0], b[1] + 18), (a[0], a[1] + 18)], tone, stroke=tone, stroke_width=.5)
            back = [(shift + across * half, up + down * half) for across, down in ((.7, .26), (0, .38), (-.66, .28))]
            d.polygon([(across, down + 18) for across, down in rim + back], lit("#93c56b", .12 + up / 200),
                      stroke=mix("#93c56b", GREEN, .25), stroke_width=2, stroke_linejoin="round")
    top = Drawing()
    palm(top, 6, -4, 1.05)
    bush(top, -10, 8, 1.1, DARK_LEAF)
    d.place(top, x, y, 41 * size)


def barn(d, x, y):
    d.cylinder(x - 26, y - 8, 8, 30, STEEL)
    d.dome(x - 26, y - 8, 8, 10, SLATE, 30)
    body = d.box(x - 15, y - 18, x + 15, y + 18, 18, RED)
    d.gable(body, 13, SLATE, "y")
    with d.left(body.y1):
        d.stroke(f"M{x - 7},0h14v13h-14zl14,13m-14,0l14,-13", PAPER, 1.2)
        d.circle(x, 21, 2.4, PAPER)


def mill(d, x, y):
    """Its sails turn, so they are a sprite of their own; the hub is 40 above the foot."""
    d.cylinder(x, y, 10, 18, STONE)
    d.cylinder(x, y, 8.5, 18, PAPER, 18)
    d.cone(x, y, 10.5, 18, RED, 36)
    with d.upright(x, y):
        d.arch(-4, -6, 6, 11, WOOD)


def sheep(d, x, y):
    with d.upright(x, y):
        d.stroke("M-2.5,0v3M2.5,0v3", INK, 1)
        d.ellipse(0, 5, 5.5, 3.6, WHITE)
        d.ellipse(-5.3, 6, 2.1, 1.8, INK)


def lighthouse(d, x, y):
    house(d, x - 24, y + 6, WHITE, RED)
    for i in range(5):
        d.cylinder(x, y, 9 - i * .7, 12, RED if i % 2 else WHITE, i * 12)
    d.cylinder(x, y, 8, 2, SLATE, 60)
    d.cylinder(x, y, 4.6, 9, "#ffe38a", 62)
    d.cone(x, y, 6.5, 10, RED, 71)


def pier(d, x, y, length):
    for step in range(8, length + 1, 12):
        d.line([(x + 6, y + step, 2), (x + 6, y + step, -5)], shaded(WOOD), 2)
    d.box(x - 7, y, x + 7, y + length, 2, "#c99a62", .5)
    for step in range(4, length, 4):
        d.line([(x - 7, y + step, 2.5), (x + 7, y + step, 2.5)], "#b5834d", .6)


def beach_hut(d, x, y, color):
    hut = d.box(x - 6, y - 7, x + 6, y + 7, 12, color)
    d.door(hut, PAPER, width=4.5, height=8, frame=WHITE)
    d.gable(hut, 5, PAPER, "y", 1.5)


def _ripples(land, places):
    for across, down in places:
        land.d.stroke(f"M{across:.0f},{down:.0f}q4,2.5 8,0q4,2.5 8,0", lit(WATER, .5), 1.3)


def valley():
    land = Landscape(4, "#80ba63")
    d = land.d
    river = smooth([(-880, -70), (-790, -22), (-690, -42), (-590, -28),
                    *(project(x, 268) for x in range(-200, 301, 100)),
                    (96, 318), (130, 372), (230, 400), (300, 460)])
    lake = smooth([(470, -60), (530, -88), (610, -74), (650, -40), (600, -8), (520, -18)], True)
    land.is_dry = lambda point: (all(math.dist(point, bend) > 34 for bend in river)
                                 and all(math.dist(point, bend) > 12 for bend in lake) and not inside(point, lake))
    with d.backdrop():
        d.rect(-900, -500, 1800, 1000, land.grass)
    land.meadows((PAPER, GOLD, BLOSSOM))
    with d.ground():
        bed = [at(*point) for point in river]
        for color, width, shift in ((mix(land.grass, GREEN, .18), 54, 0), ("#e6d8a8", 46, 0),
                                    (shaded(WATER, .2), 37, 0),
                                    (WATER, 33, 1.5), (lit(WATER, .14), 15, 3)):
            d.stroke([(x + shift, y + shift) for x, y in bed], color, width)
    with d.backdrop():
        d.polygon(lake, shaded(WATER, .2), stroke="#e6d8a8", stroke_width=10, paint_order="stroke")
        d.polygon([(560 + (x - 560) * .97, -45 + (y + 47) * .93) for x, y in lake], WATER)
        _ripples(land, [(x - 8, y + land.random.uniform(-5, 8)) for x, y in river[::7]] + [(520, -56), (585, -38)])

    land.add_road(((345, -75), (900, -75)))
    for bounds, soil, crop in (((400, -48, 490, 30), "#e9c85e", "#d9ae45"), ((400, 38, 490, 130), SOIL, "#7cc257"),
                               ((498, -48, 590, 70), "#a5cf62", "#6fae4c"),
                               ((400, -200, 480, -102), "#b7d56c", "#8cbd55"),
                               ((488, -190, 580, -102), "#e9c85e", "#d9ae45"),
                               ((588, -230, 680, -102), SOIL, "#e79a45"),
                               ((-200, 320, -100, 400), "#e9c85e", "#d9ae45"),
                               ((-200, 408, -100, 500), SOIL, "#7cc257"),
                               ((-90, 450, 30, 540), "#a5cf62", "#6fae4c")):
        land.field(*bounds, soil, crop)
    land.stand(barn, 440, -245, clear=48)
    land.stand(house, 500, -228, PAPER, TEAL, clear=28)
    land.stand(mill, *at(-590, 62), clear=40)
    for place in ((-740, 130), (-762, 152), (-728, 166), (-700, 196), (250, 300), (275, 312), (236, 322)):
        land.stand(sheep, *at(*place), clear=22)
    for across, down, size in ((10, -300, .68), (105, -335, .8), (-100, -335, .9), (-700, -150, 1.05), (-800, -118, .8),
                               (-598, -128, .55), (745, -175, 1.15), (650, -140, .62), (830, -120, .8),
                               (-520, -335, .8), (500, -340, .75)):
        land.stand(mountain, *at(across, down), size, size > .65, clear=62 * size)
        land.reserve(*(value - 75 * size for value in at(across, down)), *at(across, down))
    evergreen = [(pine,), (pine, "#3b8f66"), (pine,), (tree, DARK_LEAF)]
    broadleaf = [(tree,), (tree, DARK_LEAF), (tree,), (tree, AUTUMN), (poplar,)]
    for wood in ((0, -290, 170, 110), (-370, -290, 170, 110), (370, -290, 170, 110), (-660, -100, 190, 90),
                 (720, -90, 170, 90), (-720, -340, 150, 60), (740, -330, 130, 50), (-760, 320, 170, 90),
                 (520, -150, 80, 20)):
        land.wood(*wood, evergreen)
    for wood in ((-760, 50, 110, 30), (-520, 300, 160, 45), (-60, 380, 170, 50), (330, 370, 150, 35),
                 (760, 40, 100, 25),
                 (480, -10, 90, 16), (-520, -130, 60, 10), (0, 0, 900, 170)):
        land.wood(*wood, broadleaf)
    land.wood(0, 0, 900, 110, [(bush,), (bush, DARK_LEAF, PAPER), (rock,)])
    return land.finish(BLOSSOM, tree)


def coast():
    land = Landscape(9, "#93c56b")
    d = land.d
    shore = smooth([(-900, -215), (-770, -190), (-680, -135), (-640, -70), (-560, -30),
                    *(project(x, 244) for x in range(-220, 301, 104)), (150, 318), (270, 300), (380, 262), (470, 268),
                    (560, 298), (650, 272), (668, 210), (612, 150), (606, 70), (680, 10), (790, -10), (900, -70)])
    mainland = shore + [(900, -520), (-900, -520)]
    island = smooth([project(*point) for point in ((-74, 300), (-30, 290), (75, 290), (180, 290), (226, 304),
                                                   (236, 370),
                                                   (212, 424), (80, 432), (-56, 426), (-92, 370))], True)
    islet = smooth([(-760, 150), (-700, 126), (-640, 150), (-668, 184), (-735, 182)], True)
    lands = (mainland, island, islet)
    land.is_dry = lambda point: any(inside(point, outline) and all(math.dist(point, bend) > 24 for bend in outline)
                                    for outline in lands)
    with d.backdrop():
        d.rect(-900, -500, 1800, 1000, "#3f9fd2")
        for color, width in (("#4baddb", 190), ("#5dbde2", 104), ("#7fd3e4", 48), (lit("#7fd3e4", .8), 17),
                             ("#dfc890", 10)):
            for outline in lands:
                d.polygon([(x, y + 3) for x, y in outline], color, stroke=color, stroke_width=width,
                          stroke_linejoin="round")
        _ripples(land, [place for place in (land.anywhere() for _ in range(330))
                        if not any(inside((place[0] + step, place[1] - 12), outline) for outline in lands
                                   for step in (-14, 30))])
        d.add('<clipPath id="land">')
        for outline in lands:
            d.polygon(outline, INK)
        d.add('</clipPath>')
    inland = Landscape(9, land.grass)
    inland.meadows((PAPER, "#ef7f6a", GOLD))
    with d.backdrop():
        d.add('<g clip-path="url(#land)">')
        d.rect(-900, -500, 1800, 1000, land.grass)
        d.add(inland.d.markup())
        for outline in (shore, island, islet):
            d.stroke(outline, BEACH, 22)
        for beach in (shore[:50], shore[118:158], shore[196:]):
            d.stroke(beach, BEACH, 62)
        d.add("</g>")
        for outline in (shore, island, islet):
            d.stroke(outline, BEACH, 6)

    land.add_road(((345, -75), (490, -75)))
    land.stand(lighthouse, *at(612, 246), clear=44)
    land.stand(pier, *at(-590, -52), 64)
    land.stand(pier, 330, 238, 50)
    for i, color in enumerate((RED, SKY, GOLD, TEAL)):
        land.stand(beach_hut, *at(-722 + i * 19, -196 + i * 12), color, clear=20)
    for across, down, color in ((-642, -108, RED), (-612, -68, TEAL), (250, 290, RED), (300, 274, PLUM),
                                (345, 260, TEAL),
                                (640, 12, RED), (700, -12, GOLD)):
        land.stand(parasol, *at(across, down), color, clear=18)
    for across, down, size in ((676, 262, 1.8), (660, 288, 1.2), (690, 232, 1.1), (-625, 172, 1.3), (-770, 176, 1),
                               (-520, 300, 1.5),
                               (-498, 310, .9), (770, 130, 1.6), (792, 140, 1)):
        land.stand(rock, *at(across, down), size)
    for across, down, size in ((10, -300, .95), (150, -345, .8), (-150, -345, .85), (680, -185, 1), (800, -150, .8),
                               (-520, -335, .9), (490, -335, .8)):
        land.stand(bluff, *at(across, down), size, clear=60 * size)
    for x in range(180, 300, 26):
        for y in range(-400, -300, 28):
            land.stand(bush, x, y, 1.7, DARK_LEAF, ORANGE, clear=20)
    land.field(170, -290, 290, -240, "#c9a774", "#9a7fc4")
    palms = [(palm,), (palm, -1)]
    grove = [(tree, DARK_LEAF), (tree,), (poplar,), (palm,), (palm, -1), (tree,), (tree, BLOSSOM)]
    for wood in ((-700, 152, 50, 30), (-560, -110, 90, 26), (480, 220, 110, 26), (560, 60, 70, 18), (730, -50, 120, 24),
                 (270, 262, 100, 12), (0, 0, 900, 130)):
        land.wood(*wood, palms)
    for wood in ((0, -290, 190, 80), (-370, -290, 160, 60), (370, -290, 160, 60), (-760, -330, 140, 40),
                 (740, -320, 140, 40)):
        land.wood(*wood, grove)
    land.wood(0, 0, 900, 130, [(bush,), (bush, DARK_LEAF, "#ef7f6a")])
    return land.finish("#ef7f6a", palm)
