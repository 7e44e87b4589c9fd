"""The newspaper's pictures, named as in ContentCrisis::ArticleImage. They are drawn in pixels from the top left."""

import math
import random
from contextlib import contextmanager
from dataclasses import replace

from iso import *
from people import Body, cast, figure
from props import *

WIDTH, HEIGHT = 440, 296

WORKER = Body("vest", ORANGE, "#4a6288", trousers="#4b5468", shoes=cast.KHAKI, footwear="boots")
FIREFIGHTER = Body("vest", "#d9a03c", "#b9842c", build="broad", trousers="#b9842c", shoes=INK, footwear="boots")
SCIENTIST = Body("coat", "#f7f9fc", SKY, RED, trousers=cast.DENIM)
RAINCOAT = Body("hoodie", GOLD, trousers=INK, shoes=GOLD, footwear="boots")


@contextmanager
def moved(d, x, y, scale=1, turn=0, flip=False):
    d.add(f'<g transform="translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale})">')
    yield
    d.add("</g>")


@contextmanager
def solids(d, x, y, scale):
    """An isometric drawing whose origin is at a pixel of the picture."""
    inner = Drawing()
    yield inner
    with moved(d, x, y, scale):
        d.add(inner.markup())


def person(d, x, y, head, body, mood="happy", arms=(18, 18), scale=.56, flip=False, helmet=None, stride=0,
           holding=None):
    """Faces left unless flipped. `holding` draws something, upright, about the leading hand."""
    head = cast.HEADS[head]
    if helmet:
        head = replace(head, hat="hard", accent=helmet)
    body = cast.BODIES.get(body) if isinstance(body, str) else body
    with moved(d, x, y, scale, flip=flip):
        d.ellipse(0, 0, 62, 14, INK, opacity=.18)
        d.add(figure(head, body, mood, arms, stride))
        if holding:
            angle = math.radians(arms[0])
            with moved(d, -body.shoulder - 64 * math.sin(angle), -146 + 64 * math.cos(angle)):
                holding(d)
                d.circle(0, 0, 12, head.skin)


def room(d, wall, floor):
    d.rect(0, 0, WIDTH, HEIGHT, wall)
    d.rect(0, 224, WIDTH, 72, floor)
    d.rect(0, 216, WIDTH, 9, shaded(wall, .16))


def hill(d, y, rise, color, peak=220):
    d.path(f"M0,{y}Q{peak},{y - 2 * rise} {WIDTH},{y}V{HEIGHT}H0z", color)


def cloud(d, x, y, scale=1, color=WHITE):
    with moved(d, x, y, scale):
        for across, up, radius in ((-24, 2, 14), (-4, -8, 21), (22, 0, 16)):
            d.circle(across, up, radius, color)
        d.rect(-24, 2, 46, 14, color)


def rain(d, count, slant):
    scatter = random.Random(count)
    for _ in range(count):
        x, y = scatter.uniform(0, WIDTH), scatter.uniform(-10, HEIGHT - 40)
        d.stroke([(x, y), (x + slant, y + 15)], WHITE, 1.6, opacity=.5)


def sparkle(d, x, y, size, color=GOLD):
    with moved(d, x, y, size / 10):
        d.path("M0,-10Q2,-2 10,0Q2,2 0,10Q-2,2 -10,0Q-2,-2 0,-10", color)


def page(d, x, y, turn=0, scale=1, color=WHITE):
    with moved(d, x, y, scale, turn):
        d.rect(-17, 0, 34, 44, color, 2)
        d.stroke("M-11,11h22M-11,18h22M-11,25h14", STEEL, 2.4)
        d.circle(8, 35, 4.5, RED)


def table(d, x, y, width, color="#c68b55"):
    for leg in (x + 10, x + width - 20):
        d.rect(leg, y, 10, 272 - y, shaded(color))
    d.rect(x, y, width, 12, color, 4)


def pylon(d, x, y, scale=1):
    with moved(d, x, y, scale):
        d.polygon([(-12, 0), (-3, -36), (3, -36), (12, 0)], ORANGE)
        d.polygon([(-8.5, -14), (-6, -24), (6, -24), (8.5, -14)], WHITE)
        d.rect(-17, -2, 34, 5, shaded(ORANGE), 2)


def shovel(d):
    d.stroke("M0,-50V80", WOOD, 8)
    d.stroke("M-12,-52h24", INK, 9)
    d.path("M-20,70h40v22q-6,22 -20,26q-14,-4 -20,-26z", STEEL)


def wet_records(d):
    room(d, "#f4dfb8", "#c79a6b")
    d.rect(12, 112, 96, 124, WOOD, 4)
    for row in range(3):
        d.rect(18, 118 + row * 38, 84, 33, shaded(WOOD, .35))
        for i in range(7):
            d.rect(20 + i * 11.6, 123 + row * 38 + i % 3, 10, 28 - i % 3,
                   (TEAL, RED, GOLD, BLUE, PAPER)[(i + row * 2) % 5], 1)
    d.stroke("M0,14Q220,56 440,14", SLATE, 2)
    for i in range(8):
        x = 32 + i * 54
        y = 14 + 84 * (x / WIDTH) * (1 - x / WIDTH)
        page(d, x, y, (-6, 4, -2, 7)[i % 4], 1.1, PAPER if i % 3 else WHITE)
        d.rect(x - 2.5, y - 6, 5, 13, (RED, TEAL)[i % 2], 2)
        if i % 2 == 0:
            d.path(f"M{x},{y + 54}q-7,10 0,12q7,-2 0,-12", SKY)
    d.ellipse(92, 272, 62, 10, SKY, opacity=.7)
    d.path("M62,240h44l-6,34h-32z", STEEL)
    d.ellipse(84, 240, 22, 5, SKY, stroke=SLATE, stroke_width=2)
    d.stroke("M398,190V262M380,264h36", SLATE, 7)
    d.circle(398, 168, 32, PAPER, stroke=SLATE, stroke_width=4)
    for turn in (10, 130, 250):
        with moved(d, 398, 168, turn=turn):
            d.ellipse(0, -15, 9, 13, TEAL)
    d.circle(398, 168, 5, GOLD)
    person(d, 176, 280, "FemaleBun", "FemaleCardigan", arms=(105, 20), flip=True,
           holding=lambda d: page(d, -18, -74, -8, 1.8))
    person(d, 316, 284, "MaleFade", "MaleCardigan", arms=(20, 110))


def system_down(d):
    room(d, "#cfe3ee", "#8fa3bd")
    d.rect(16, 46, 76, 192, INK, 6)
    for row in range(6):
        d.rect(23, 55 + row * 29, 62, 23, SLATE, 3)
        d.stroke(f"M29,{66.5 + row * 29}h24", STEEL, 3)
        for i in range(2):
            d.circle(66 + i * 11, 66.5 + row * 29, 3.4, "#7be08a")
    d.stroke("M92,200Q130,250 190,196", GOLD, 4)
    table(d, 140, 200, 176)
    d.rect(218, 166, 20, 30, SLATE)
    d.rect(196, 193, 64, 7, SLATE, 3)
    d.rect(146, 52, 164, 120, INK, 9)
    d.rect(154, 60, 148, 102, "#e6f6e4", 4)
    d.circle(228, 101, 31, GREEN)
    d.stroke("M213,102l11,11l20,-23", WHITE, 8)
    d.stroke("M176,147h104", GREEN, 9)
    for x, y, size in ((128, 40, 13), (326, 34, 15), (290, 24, 8), (170, 26, 7), (412, 60, 9)):
        sparkle(d, x, y, size)
    person(d, 98, 288, "MaleSpiky", "MaleJersey", arms=(115, 30), flip=True)
    person(d, 366, 286, "FemaleAfro", "FemaleSuit", arms=(120, 120))


def strange_illness(d):
    def lens(d):
        d.stroke("M6,14L-14,-34", WOOD, 13)
        d.circle(-32, -76, 48, "#e8f7fb", stroke=INK, stroke_width=9)
        for x, y, radius in ((-44, -88, 15), (-14, -62, 11), (-50, -54, 7)):
            for spike in range(4):
                with moved(d, x, y, turn=spike * 45):
                    d.stroke([(-radius * 1.35, 0), (radius * 1.35, 0)], GREEN, 3.4)
            d.circle(x, y, radius, "#7cc456")

    def sample(d):
        d.path("M-11,-72h22V14a11,11 0 0 1 -22,0z", WHITE)
        d.path("M-7,-44h14V14a7,7 0 0 1 -14,0z", PLUM)
        d.rect(-15, -78, 30, 9, SLATE, 3)

    room(d, "#bfe0d8", "#8db7b5")
    d.stroke("".join(f"M0,{y}h440" for y in range(36, 216, 36)) + "".join(f"M{x},0v216" for x in range(22, 440, 44)),
             WHITE, 1.5, opacity=.35)
    d.rect(24, 52, 150, 7, WOOD, 2)
    for i, color in enumerate((RED, GOLD, SKY, GREEN)):
        d.rect(34 + i * 34, 22, 26, 30, color, 5)
        d.rect(37 + i * 34, 17, 20, 7, PAPER, 2)
        d.rect(38 + i * 34, 33, 18, 11, PAPER, 2)
    d.rect(356, 18, 56, 56, TEAL, 12)
    cross(d, 384, 46, 18, WHITE)
    table(d, 140, 222, 170, STEEL)
    for x, y, color in ((222, 186, LEAF), (246, 182, DARK_LEAF), (272, 186, LEAF)):
        d.circle(x, y, 16, color)
        d.stroke(f"M{x},{y + 10}v-17m0,11l-7,-7m7,4l7,-7", lit(color, .5), 2)
    for x in (236, 260, 285):
        d.circle(x, 194, 9, RED)
    d.rect(204, 194, 94, 28, "#e0a865", 2)
    d.stroke("M206,203h90M206,213h90", WOOD, 1.4)
    d.path("M168,182h12v14l13,22q1,4 -3,4h-32q-4,0 -3,-4l13,-22z", WHITE)
    d.path("M165,205h18l7,14h-32z", "#7cc456")
    person(d, 84, 286, "MaleTurban", SCIENTIST, "neutral", (95, 18), flip=True, holding=sample)
    person(d, 356, 288, "FemaleBraids", SCIENTIST, "neutral", (85, 18), holding=lens)


def wildfire(d):
    def flame(x, y, scale):
        for size, color in ((1, RED), (.74, ORANGE), (.44, "#ffe27a")):
            with moved(d, x, y, scale * size):
                d.path("M0,0C-30,0 -34,-28 -20,-48Q-16,-36 -10,-36Q-14,-62 6,-80Q4,-58 20,-44C36,-26 28,0 0,0", color)

    d.rect(0, 0, WIDTH, HEIGHT, "#f8cf9a")
    for x, y, scale, color in ((70, 26, 2, "#a79a9c"), (190, 14, 1.6, "#bdb0ac"), (24, 66, 1.4, "#8c8290"),
                               (300, 22, 1, "#dcc8b8")):
        cloud(d, x, y, scale, color)
    hill(d, 160, 50, "#b99a6c", 60)
    with solids(d, 0, 0, 1) as land:
        for x, y in ((24, 150), (98, 126), (176, 132), (250, 136), (292, 146), (410, 162)):
            pine(land, y + x / 2, y - x / 2, 2, PINE if x > 200 else "#5c5a5a")
    hill(d, 200, 30, "#93b562", 340)
    d.ellipse(60, 214, 120, 34, "#6d625c")
    with solids(d, 386, 196, 3.6) as road:
        fire_engine(road, 0, 0)
    for place in ((22, 200, 1.25), (84, 196, 1.05), (52, 232, .85), (128, 222, .55)):
        flame(*place)
    d.stroke("M212,194Q150,110 84,160", WATER, 13)
    d.stroke("M208,187Q150,112 90,155", WHITE, 3, stroke_dasharray="16 10")
    for x, y in ((70, 156), (76, 176), (94, 176), (62, 172), (84, 142)):
        d.circle(x, y, 5, lit(WATER, .4))
    person(d, 268, 284, "FemalePonytail", FIREFIGHTER, "neutral", (70, 10), helmet=RED, stride=8)
    d.stroke("M220,202Q270,232 320,262T450,250", PAPER, 9)
    d.stroke("M208,189l15,16", GOLD, 14)


def earthquake(d):
    d.rect(0, 0, WIDTH, HEIGHT, "#bfe4f4")
    cloud(d, 60, 30)
    cloud(d, 250, 22, .7)
    hill(d, 130, 22, "#a9cf86", 120)
    d.path("M170,112h70L330,296H110z", WATER)
    d.path("M0,84H440V196H392a58,62 0 0 0 -116,0H262a58,62 0 0 0 -116,0H132a58,62 0 0 0 -116,0H0z", "#cdbfa4")
    d.rect(0, 76, WIDTH, 14, STONE)
    d.stroke("M0,58h170M250,58h190" + "".join(f"M{x},58v18" for x in range(10, 440, 20) if not 170 < x < 250), SLATE, 3)
    d.path("M180,75h58l-12,16l-10,-4l-8,14l-14,-10z", "#bfe4f4")
    d.stroke("M208,101l-8,12l10,8l-6,12M200,113l-16,4M70,92l8,14l-9,9l6,12M340,92l-8,12l9,10", shaded(STONE, .6), 3)
    d.stroke("M168,196V112M240,196V112M168,128h72M168,162h72M168,128l72,34l-72,34", GOLD, 4)
    hill(d, 214, 10, "#d8c08f")
    lattice = "".join(f"M{x},14l13,{(x - 200) // 11}l13,-{(x - 200) // 11}" for x in range(236, 440, 26))
    d.stroke("M440,10L206,16M440,36L206,16" + lattice, ORANGE, 4)
    d.stroke("M208,16v14l-22,14m22,-14l22,14", INK, 2)
    d.rect(178, 44, 60, 13, SLATE, 2)
    with solids(d, 220, 252, 2.3) as rubble:
        for x, y, size in ((-8, -10, 1.5), (-18, 6, 1.1), (8, -12, 1), (2, 4, 1.4), (20, 0, .7), (2, 20, .6)):
            rock(rubble, x, y, size, "#b9b3a8")
    pylon(d, 30, 276)
    pylon(d, 416, 280)
    person(d, 104, 288, "MaleCurly", WORKER, "neutral", (55, 18), .53, True, GOLD, holding=shovel)
    person(d, 340, 288, "FemaleBraids", WORKER, arms=(110, 18), scale=.53, helmet=WHITE)


def mug(d):
    d.rect(-34, -30, 34, 38, RED, 6)
    d.stroke("M-24,-40q-7,-9 0,-17t0,-15M-10,-40q-7,-9 0,-17", WHITE, 4, opacity=.9)


def freezing(d):
    room(d, "#f6d7a8", "#b9825a")
    d.rect(20, 18, 180, 116, PAPER, 6)
    d.rect(27, 25, 166, 102, "#3c5588")
    d.path("M27,108q50,-22 90,-6t76,-4v29H27z", "#e8f1fa")
    scatter = random.Random(4)
    for _ in range(34):
        d.circle(scatter.uniform(31, 189), scatter.uniform(29, 104), scatter.uniform(1.4, 3), WHITE)
    icicles = "".join(f"l6.9,{size}l6.9,-{size}" for size in (14, 22, 10, 18, 12, 24, 10, 16, 22, 12, 18, 10))
    d.path("M27,25" + icicles, "#cfeaf8")
    d.rect(107, 25, 6, 102, PAPER)
    d.circle(372, 190, 92, GOLD, opacity=.25)
    d.rect(364, 0, 18, 140, SLATE)
    d.stroke("M344,226v14M402,226v14", INK, 8)
    d.rect(332, 134, 82, 94, INK, 12)
    d.rect(344, 152, 58, 58, "#7a3a2a", 8)
    d.path("M373,208c-26,0 -24,-24 -14,-36q2,10 8,8q-2,-14 10,-24q0,14 12,24c8,12 4,28 -16,28", ORANGE)
    d.path("M373,208c-14,0 -12,-16 0,-26c10,12 14,26 0,26", "#ffe27a")
    d.circle(266, 52, 30, PAPER)
    with moved(d, 266, 52, turn=180):
        heart(d, 0, 0, 16, RED)
    d.ellipse(200, 274, 180, 18, TEAL)
    d.ellipse(200, 274, 166, 13, None, stroke=PAPER, stroke_width=2, stroke_dasharray="7 6")
    person(d, 70, 280, "MaleGreybeard", "MalePlaid", arms=(60, 14), flip=True, holding=mug)
    person(d, 184, 284, "FemalePixie", "FemaleHoodie", arms=(100, 100), scale=.42)
    person(d, 290, 282, "FemaleCurls", "FemaleCardigan", arms=(60, 14), holding=mug)


def hurricane(d):
    def suitcase(d):
        d.stroke("M-12,18V2h24v16", INK, 5)
        d.rect(-34, 16, 68, 52, TEAL, 8)
        d.stroke("M-18,18v48M18,18v48", GOLD, 5, stroke_linecap="butt")

    d.rect(0, 0, WIDTH, HEIGHT, "#8499b5")
    for color, reach in (("#6f82a3", 1.5), ("#56658a", 1)):
        for turn in (0, 180):
            with moved(d, 110, 62, reach, turn):
                d.path("M-34,0C-34,-44 30,-58 84,-30C50,-38 24,-34 12,-28Q34,-18 34,0z", color)
    d.circle(110, 62, 34, "#56658a")
    d.stroke("M88,66a23,23 0 0 1 34,-24M132,58a23,23 0 0 1 -34,24", "#a9b8cf", 3)
    d.circle(110, 62, 10, "#c3d0e0")
    d.path("M0,150" + "q14,0 24,-14q2,14 18,14" * 7 + "V220H0z", "#3f7ea6")
    hill(d, 196, 26, "#7fae72", 400)
    with solids(d, 34, 200, 2.4) as shore, moved(shore, 0, 0, turn=20):
        palm(shore, 0, 0)
    with solids(d, 350, 166, 3) as town:
        hall = town.box(-26, -18, 22, 14, 24, PAPER)
        town.windows(hall, 9, 3, 3, skip=(1,))
        town.door(hall, GOLD, width=11, height=16)
        town.flat_roof(hall, TEAL, TEAL)
        with town.upright(-2, -2, 27):
            heart(town, 0, 0, 7, PAPER)
    d.path("M300,180l26,12L250,296H40z", "#d9cdb2")
    rain(d, 60, 9)
    person(d, 92, 290, "FemaleLong", "FemaleStripes", "neutral", (14, 35), .48, True, stride=12, holding=suitcase)
    person(d, 186, 284, "MaleCap", "MaleJersey", "happy", (40, 30), .37, True, stride=12)
    person(d, 376, 292, "MaleLocs", RAINCOAT, arms=(100, 20), scale=.5, helmet=WHITE)


def washed_out(d):
    d.rect(0, 0, WIDTH, HEIGHT, "#bfe4f4")
    for i, color in enumerate((RED, GOLD, GREEN, BLUE)):
        d.circle(220, 150, 132 - i * 8, None, stroke=color, stroke_width=8, opacity=.4)
    cloud(d, 84, 70, 1.2)
    cloud(d, 372, 40, 1.1)
    d.rect(0, 104, WIDTH, 60, WATER)
    hill(d, 132, 8, LAWN)
    with solids(d, 30, 140, 2.2) as shore:
        palm(shore, 0, 0)
    d.rect(0, 150, WIDTH, 46, ASPHALT)
    d.stroke("M4,172h150M290,172h150", PAPER, 3, stroke_dasharray="20 14")
    d.rect(0, 196, WIDTH, 62, SOIL)
    d.path("M160,149h122l-8,16l12,14l-8,17l-14,62h-88l-20,-62l10,-16l-12,-14z", "#cbbfa8")
    scatter = random.Random(2)
    for _ in range(46):
        d.circle(scatter.uniform(174, 266), scatter.uniform(154, 244), scatter.uniform(2, 4.5),
                 scatter.choice(("#a59c8c", STONE)))
    d.rect(0, 252, WIDTH, 44, LAWN)
    d.circle(220, 230, 27, STEEL)
    d.circle(220, 230, 20, INK)
    d.path("M202,238h36l30,58h-96z", WATER)
    d.stroke("M212,246l-5,16M228,254l6,20M204,274l-4,12", WHITE, 2.4)
    d.path("M346,98q24,-34 46,-14q18,-6 28,14z", "#b9b3a8")
    d.path("M338,96h90l-8,44h-82z", ORANGE)
    d.path("M334,140V104h-26l-12,20v16z", GOLD)
    d.path("M328,124v-15h-17l-9,15z", GLASS)
    d.rect(292, 138, 134, 12, SLATE, 3)
    for x in (316, 378, 406):
        d.circle(x, 152, 13, INK)
        d.circle(x, 152, 5, STEEL)
    pylon(d, 148, 190, .8)
    pylon(d, 292, 194, .8)
    person(d, 84, 288, "FemaleBob", WORKER, "happy", (55, 18), .53, True, GOLD, holding=shovel)
    person(d, 368, 292, "MaleGreybeard", WORKER, "happy", (110, 18), .42, helmet=WHITE)


def mismanaged(d):
    def placard(mark):
        def draw(d):
            d.stroke("M0,24L-8,-150", WOOD, 9)
            with moved(d, -10, -190, turn=-5):
                d.rect(-62, -50, 124, 96, PAPER, 8)
                mark(d)
        return draw

    def question(d):
        d.stroke("M-18,-16a18,17 0 1 1 26,15q-8,4 -8,12M0,31v.1", RED, 11)

    def frown(d):
        d.circle(0, -2, 36, GOLD)
        d.stroke("M-13,-13v5M13,-13v5M-16,17q16,-17 32,0", INK, 6)

    d.rect(0, 0, WIDTH, HEIGHT, "#a3afc2")
    for x, y, scale in ((40, 20, 1.7), (170, 6, 1.5), (300, 14, 1.8), (420, 24, 1.4)):
        cloud(d, x, y, scale, "#727f99")
    d.rect(0, 190, WIDTH, 106, "#8d9a94")
    d.rect(120, 84, 200, 110, "#cfcabf")
    d.polygon([(104, 86), (220, 36), (336, 86)], STONE)
    d.circle(220, 66, 11, SLATE)
    for x in (130, 166, 258, 294):
        d.rect(x, 86, 16, 106, "#efe9db")
    d.rect(198, 116, 44, 76, shaded(WOOD), 3)
    d.rect(108, 190, 224, 10, STONE)
    d.rect(96, 200, 248, 10, shaded(STONE, .12))
    d.ellipse(150, 280, 40, 6, "#b5c6d8")
    rain(d, 44, -4)
    page(d, 296, 262, 70, .8)
    person(d, 62, 288, "MaleBalding", "MaleApron", "sad", (80, 14), .54, True, holding=placard(question))
    person(d, 220, 292, "FemaleScarf", "FemaleBlazer", "sad", (50, 50), .5)
    person(d, 380, 288, "MaleLocs", "MaleJersey", "sad", (80, 14), .54, holding=placard(frown))


PHOTOS = {
    "WetRecords": wet_records, "SystemDown": system_down, "StrangeIllness": strange_illness, "Wildfire": wildfire,
    "Tornadoes": earthquake, "FreezingTemp": freezing, "HurricaneQS": hurricane, "WashedOutQS": washed_out,
    "Mismanaged": mismanaged,
}


def sprites():
    for name, draw in PHOTOS.items():
        drawing = Drawing()
        draw(drawing)
        yield name, drawing.svg(WIDTH, HEIGHT, 0, 0)
