"""The empty plot and everything that can be built on one, named as in StructureType."""

import math

from iso import *
from props import *

PAVING, TARMAC = "#ece3cd", "#a7adb8"


def lot(d, color):
    with d.ground():
        d.rect(-42, -42, 85, 85, shaded(color, .12), 6)
        d.rect(-42, -42, 84, 84, color, 6)


def empty(d):
    lot(d, "#dcc08e")
    with d.ground():
        d.rect(-34, -34, 68, 68, "#d2b27c", 3, stroke=PAPER, stroke_width=1.6, stroke_dasharray="6 5")
    for x, y in ((-34, -34), (34, -34), (-34, 34), (34, 34)):
        with d.upright(x, y):
            d.stroke([(0, 0), (0, 11)], WOOD, 1.5)
            d.polygon([(.5, 11), (7, 8.5), (.5, 6)], ORANGE)
    for z in (0, 2.2):
        d.box(14, -26, 28, -18, 2, "#e0a865", z)
    d.cone(-20, 22, 6, 8, "#b9b3a8")


def airport(d):
    lot(d, LAWN)
    with d.ground():
        d.rect(-42, 12, 84, 26, ASPHALT, 3)
        d.stroke([(-38, 25), (38, 25)], PAPER, 1.4, stroke_dasharray="6 5")
    d.cylinder(-28, -26, 5.5, 36, PAPER)
    d.cylinder(-28, -26, 9, 3, WHITE, 35)
    d.cylinder(-28, -26, 8, 8, GLASS, 38)
    d.cone(-28, -26, 10, 9, RED, 46)
    hall = d.box(-14, -36, 34, -8, 14, PAPER)
    d.windows(hall, 3, 5, 3, width=7)
    d.vault(hall, 11, SKY)
    with d.shadow():
        d.rect(-18, 21, 44, 8, INK, 4)
        d.rect(0, 6, 9, 38, INK, 4)
    with d.level(7):
        d.polygon([(9, 25), (-3, 1), (-8, 1), (-3, 25), (-8, 49), (-3, 49)], "#e4ebf3")
        d.polygon([(-17, 25), (-23, 15), (-26, 15), (-24, 25), (-26, 35), (-23, 35)], "#e4ebf3")
    d.line([(-21, 25, 9), (19, 25, 8)], WHITE, 8)
    d.face([(-24, 25, 12), (-15, 25, 12), (-23, 25, 23), (-27, 25, 23)], RED)
    d.line([(-11, 26.5, 9.5), (12, 26.5, 9)], BLUE, 1.6, stroke_dasharray=".1 3.6")
    d.line([(17, 25, 10), (19, 25, 10)], BLUE, 2.4)


def bus_station(d):
    lot(d, TARMAC)
    hall = d.box(-34, -34, 26, -10, 22, "#f4d9a4")
    d.windows(hall, 5, 5, 2, skip=(2,), height=9)
    d.door(hall, TEAL)
    top = d.flat_roof(hall, TEAL)
    with d.left(-14):
        d.rect(-12, top, 16, 14, TEAL, 3)
        clock(d, -4, top + 7, 4.6)
    d.box(-34, -10, 26, 3, 1.5, PAVING)
    d.awning(-34, 26, -10, 20, TEAL, 9)
    bus(d, -10, 14, SKY, 36)
    bus(d, 14, 32, RED, 36)


def clinic(d):
    lot(d, PAVING)
    tree(d, 30, -30)
    hall = d.box(-32, -24, 22, 14, 23, WHITE)
    d.band(hall, 0, 3, lit(TEAL, .4))
    d.windows(hall, 7, 5, 3, skip=(2,), frame=lit(TEAL, .7))
    d.hip(hall, 14, "#3aa79c")
    porch = d.box(-14, 14, 4, 20, 31, WHITE)
    d.door(porch, GLASS, frame=TEAL)
    with d.left(porch.y1):
        cross(d, -5, 23, 5.5, RED)
    bush(d, -28, 25, flowers=BLOSSOM)
    ambulance(d, 28, 31)


def court_annex(d):
    lot(d, PAVING)
    hall = d.box(-26, -32, 26, 12, 27, STONE)
    d.windows(hall, 8, 0, 4, height=13, arched=True)
    d.door(hall, WOOD, height=17)
    d.gable(hall, 14, SLATE, "y", 1)
    d.portico(-26, 26, 12, 24, SLATE, 6, depth=12)
    with d.left(24):
        d.stroke("M0,27v9M-6,34h12M-6,34l-2,-4h4zM6,34l-2,-4h4z", shaded(GOLD), 1)
    for x in (-35, 35):
        poplar(d, x, 32, .7)


def ferris_wheel(d):
    lot(d, "#f4e2b4")
    hub, radius = 43, 32
    d.box(-24, -12, 20, 6, 3, PLUM)
    d.line([(-18, -8, 3), (-2, -5, hub), (14, -8, 3)], shaded(STEEL), 2.2)
    with d.left(-3):
        spokes = [(-2 + radius * math.cos(i * math.pi / 5), hub + radius * math.sin(i * math.pi / 5))
                  for i in range(10)]
        for spoke in spokes:
            d.stroke([(-2, hub), spoke], WHITE, 1.1)
        d.circle(-2, hub, radius, None, stroke=RED, stroke_width=2.2)
        d.circle(-2, hub, radius * .55, None, stroke=GOLD, stroke_width=1.4)
    for i, (x, z) in enumerate(spokes):
        color = (GOLD, TEAL, RED, SKY, PLUM)[i % 5]
        with d.upright(x, -2, z):
            d.path("M-4.5,-5h9v-1.5a4.5,3.5 0 0 0 -9,0zM-4.5,-2a4.5,3 0 0 0 9,0z", color)
            d.stroke("M-3.5,-2v-3M3.5,-2v-3", color, .8)
    d.line([(-18, 3, 3), (-2, -1, hub), (14, 3, 3)], WHITE, 2.4)
    with d.upright(-2, -1, hub):
        d.circle(0, 0, 3.6, GOLD)
    for x, y, color in ((-26, 28, SKY), (26, 24, RED)):
        d.cylinder(x, y, 7, 9, PAPER)
        d.cone(x, y, 9, 12, color, 9)
        flag(d, x, y, 9, GOLD, 20)


def fire_station(d):
    lot(d, "#d8d8d2")
    tower = d.box(-36, -30, -18, -10, 46, "#c9503c")
    d.windows(tower, 32, 1, 1, arched=True, height=9)
    d.hip(tower, 12, SLATE)
    hall = d.box(-18, -30, 32, 8, 27, "#d6604a")
    d.band(hall, 20, 2, PAPER)
    for x in (-5, 19):
        d.shutter(hall, x, 18, 17, PAPER)
    d.windows(hall, 8, 0, 3)
    d.flat_roof(hall, PAPER, lit(SLATE, .4))
    fire_engine(d, 8, 27)
    d.cylinder(-30, 28, 1.8, 6, RED)
    d.dome(-30, 28, 2, 3, GOLD, 6)


def large_institution(d):
    lot(d, PAVING)
    for x0, x1, y1, height in ((-38, -16, 14, 28), (-16, 16, 20, 50), (16, 38, 14, 28)):
        block = d.box(x0, -22, x1, y1, height, "#dfe5ee" if height > 30 else "#b9c8de")
        for z in range(5, height - 8, 11):
            d.windows(block, z, (x1 - x0) // 10, 4, skip=(1,) if z == 5 and height > 30 else (), height=6.5)
        d.flat_roof(block, WHITE, lit(SLATE, .45))
        if height > 30:
            d.door(block, BLUE, height=12)
            flag(d, 0, 0, 16, RED, height + 2)
    for x in (-30, -18, 18, 30):
        bush(d, x, 31)


def library(d):
    lot(d, LAWN)
    with d.ground():
        d.rect(-12, 14, 20, 28, PAVING)
    tree(d, 32, -30, 1, AUTUMN)
    hall = d.box(-34, -24, 30, 14, 25, BRICK)
    d.band(hall, 0, 3, STONE)
    d.windows(hall, 7, 6, 3, skip=(2, 3), arched=True, height=12)
    d.door(hall, WOOD)
    top = d.flat_roof(hall, PAPER)
    for i, color in enumerate((TEAL, GOLD, PLUM)):
        book = d.box(-20 + i * 3, -18 + i % 2 * 2, 16 - i * 2, 4 - i, 6, color, top + i * 6)
        with d.right(book.x1):
            d.rect(book.y0, book.z0 + 1.1, book.y1 - book.y0 - 1.5, 3.8, WHITE)
        with d.left(book.y1):
            for x in (book.x0 + 4, book.x1 - 6):
                d.rect(x, book.z0, 1.6, 6, PAPER)
    d.portico(-13, 9, 14, 16, TEAL, 2, depth=7)
    bench(d, 24, 28)
    bush(d, -28, 27, flowers=PAPER)


def playground(d):
    lot(d, LAWN)
    with d.ground():
        d.rect(-32, -26, 66, 60, "#f4dca4", 16)
    tree(d, -32, -32, 1.2)
    for x in (4, 32):
        d.line([(x, -25, 0), (x, -18, 22), (x, -11, 0)], BLUE, 1.6)
    d.line([(4, -18, 22), (32, -18, 22)], GOLD, 2)
    for x in (10, 21):
        d.line([(x, -18, 22), (x, -16, 6), (x + 5, -16, 6), (x + 5, -18, 22)], SLATE, .6)
        d.line([(x, -16, 6), (x + 5, -16, 6)], RED, 2)
    for x, y in ((-26, 2), (-14, 2), (-26, 14), (-14, 14)):
        d.line([(x, y, 0), (x, y, 27)], WOOD, 1.6)
    d.box(-26, 2, -14, 14, 6, GOLD, 11)
    d.hip(Box(-26, 2, -14, 14, 27, 27, RED), 10, RED)
    d.face([(-14, 4, 13), (-14, 12, 13), (8, 12, 1), (8, 4, 1)], SKY)
    for y in (4, 12):
        d.line([(-14, y, 14), (8, y, 2), (12, y, 2)], BLUE, 1.4)
    d.cone(20, 24, 2.5, 5, SLATE)
    d.line([(8, 24, 2), (32, 24, 9)], PLUM, 2.4)
    bush(d, -30, 35, flowers=RED)


def park(d):
    lot(d, LAWN)
    with d.ground():
        d.stroke("M-42,4H42M4,-42V42", PAVING, 9, stroke_linecap="butt")
        d.circle(4, 4, 21, PAVING)
    tree(d, -28, -28, 1.3)
    tree(d, 28, -30, 1.05, BLOSSOM)
    tree(d, -30, 26, 1.05, AUTUMN)
    d.cylinder(4, 4, 13, 3.5, STONE)
    with d.level(3.5):
        d.circle(4, 4, 11, WATER)
    d.cylinder(4, 4, 1.8, 9, STONE, 3.5)
    d.cylinder(4, 4, 5, 1.6, STONE, 12, top=lit(WATER))
    with d.upright(4, 4, 14):
        d.stroke("M0,0V10M0,6q7,9 11,-12M0,6q-7,9 -11,-12", lit(WATER, .75), 1.3)
    for x, y in ((34, 22), (22, 34), (34, 34)):
        bush(d, x, y, .9, flowers=RED)


def recycling_center(d):
    lot(d, "#cfcdc6")
    shed = d.box(-34, -32, 20, 4, 24, "#dfe8d2")
    d.gable(shed, 18, "#3f9b54", "y")
    d.shutter(shed, -7, 26, 14, lit(GREEN, .35))
    d.windows(shed, 9, 0, 3)
    with d.left(shed.y1):
        for turn in (0, 120, 240):
            spin = f"rotate({turn} -7 26)"
            d.stroke("M-12,24.5a5.5,5.5 0 0 0 3,6.5", GREEN, 2, transform=spin)
            d.polygon([(-9.5, 34), (-8.5, 28.5), (-4.8, 32)], GREEN, transform=spin)
    for i, color in enumerate((BLUE, GOLD, RED)):
        d.box(26, -28 + i * 13, 36, -18 + i * 13, 9, color, top=shaded(color, .35))
    truck(d, 4, 26, WHITE, "#3f9b54", 20, 11, PAPER)


def small_institution(d):
    lot(d, LAWN)
    with d.ground():
        d.rect(-11, 12, 14, 30, PAVING)
    tree(d, 30, -28)
    hall = d.box(-30, -22, 22, 14, 22, "#f6e0a8")
    d.windows(hall, 7, 5, 3, skip=(2,), frame=WHITE)
    d.door(hall, RED)
    d.hip(hall, 14, BLUE)
    cupola = d.box(-9, -9, 1, 1, 10, WHITE, 33)
    d.windows(cupola, 35, 1, 1, width=4, height=5, arched=True)
    d.hip(cupola, 9, BLUE, 1.5)
    d.portico(-13, 5, 14, 15, BLUE, 2, depth=7)
    flag(d, 30, 28, 32, RED)
    bush(d, -26, 25, flowers=GOLD)


def small_office(d):
    lot(d, PAVING)
    upper = d.box(-32, -28, 6, 12, 36, "#9ed0c8")
    d.windows(upper, 22, 3, 3, width=9, frame=WHITE)
    d.windows(upper, 5, 3, 0, skip=(1,), width=8, frame=WHITE)
    d.door(upper, TEAL, height=12)
    d.awning(-31, 5, 12, 18, ORANGE)
    top = d.flat_roof(upper, WHITE)
    d.box(-22, -18, -10, -8, 5, STEEL, top)
    lower = d.box(6, -20, 34, 12, 17, PAPER)
    d.windows(lower, 4, 2, 3, width=8)
    top = d.flat_roof(lower, WHITE, LAWN)
    d.cone(20, -4, 7, 6, ORANGE, top + 10)
    d.line([(20, -4, top), (20, -4, top + 6)], WOOD)
    car(d, 22, 29, PLUM)
    bush(d, -30, 29)


def stadium(d):
    lot(d, PAVING)

    def floodlight(x, y):
        with d.upright(x, y):
            d.stroke([(0, 0), (0, 42)], SLATE, 1.4)
            d.rect(-6, 40, 12, 7, SLATE, 1.5)
            d.stroke("M-3.5,43.5h8", "#fff0b8", 3, stroke_dasharray=".1 3.4")

    floodlight(-36, -12)
    floodlight(-12, -36)
    d.cylinder(0, 0, 39, 18, PAPER, top=WHITE)
    with d.upright(0, 0):
        for i in range(1, 12):
            across, up = -55 * math.cos(i * math.pi / 12), -27.5 * math.sin(i * math.pi / 12)
            d.arch(across, up + 1, 2 - up / 5, 11, shaded(BLUE, .2 + i * .03))
    for radius, z, color in ((36, 18, RED), (32, 16.5, lit(RED, .35)), (28.5, 15, BLUE), (25, 14, lit(BLUE, .35))):
        with d.level(z):
            d.circle(0, 0, radius, color)
    with d.level(13):
        d.circle(0, 0, 22, "#62b356")
        d.stroke("M-16,-11h32v22h-32zM0,-11v22", WHITE, .9)
        d.circle(0, 0, 4.5, None, stroke=WHITE, stroke_width=.9)
    floodlight(38, -38)
    floodlight(-38, 38)


def transitional_housing(d):
    lot(d, LAWN)
    with d.ground():
        d.rect(-40, 14, 80, 10, PAVING)
    for i, (wall, roof) in enumerate((("#f7d58a", RED), ("#a9d8e6", BLUE), ("#f5b9a5", PLUM))):
        home = d.box(-36 + i * 23, -22, -13 + i * 23, 12, 29, wall)
        d.gable(home, 12, roof, "y", 1)
        d.windows(home, 18, 2, 3 * (i == 2), width=5, height=7, frame=WHITE)
        d.windows(home, 5, 2, 3 * (i == 2), skip=(0,), width=5, height=7, frame=WHITE)
        d.door(home, roof, home.x0 + 6.5, 6, 12, WHITE)
    for x in (-28, -4, 20):
        bush(d, x, 31, .9, flowers=BLOSSOM)
    fence(d, (-40, 40), (40, 40))


def vegetable_garden(d):
    lot(d, LAWN)
    fence(d, (-40, -40), (40, -40))
    fence(d, (-40, -40), (-40, 40))
    shed = d.box(-34, -34, -12, -14, 15, RED)
    d.door(shed, WOOD, width=7, height=10)
    d.gable(shed, 9, SLATE, "y")
    for x in range(0, 36, 8):
        with d.upright(x, -30):
            d.stroke([(0, 0), (0, 16)], GREEN, 1.2)
            d.circle(0, 18, 3.8, GOLD)
            d.circle(0, 18, 1.7, WOOD)
    for y, fruit in ((-12, RED), (6, None), (24, ORANGE)):
        x0 = -4 if y < 0 else -32
        d.box(x0, y - 2, 36, y + 10, 3, "#c48a52", top=shaded(SOIL, .15))
        for x in range(x0 + 3, 33, 9):
            bush(d, x, y + 1, .75, LEAF if fruit else "#9bd36b", fruit)
    fence(d, (-40, 40), (40, 40))
    fence(d, (40, -40), (40, 40))


def water_treatment(d):
    lot(d, "#d5d9d8")
    d.cylinder(-26, -26, 10, 32, lit(SKY, .45))
    d.dome(-26, -26, 10, 10, BLUE, 32)
    pumps = d.box(-6, -36, 34, -14, 18, PAPER)
    d.windows(pumps, 6, 4, 2, height=6)
    d.gable(pumps, 9, BLUE)
    d.line([(-22, -14, 12), (-22, -6, 12), (-22, -6, 3), (-22, 4, 3)], TEAL, 3)
    d.line([(20, -14, 4), (20, 4, 4)], TEAL, 3)
    for x in (-20, 20):
        d.cylinder(x, 18, 17, 7, STEEL, top=WHITE)
        with d.level(7):
            d.circle(x, 18, 14.5, shaded(WATER, .15))
            d.circle(x + 1, 19, 13, WATER if x > 0 else "#6cc4c0")
            d.circle(x, 18, 8, None, stroke=WHITE, stroke_width=.7, opacity=.6)
        d.line([(x, 18, 9), (x + 16, 18, 9)], GOLD, 2)
        d.cylinder(x, 18, 2, 4, SLATE, 7)


STRUCTURES = {
    "None": empty, "Airport": airport, "BusStation": bus_station, "Clinic": clinic, "CourtAnnex": court_annex,
    "FerrisWheel": ferris_wheel, "FireStation": fire_station, "LargeInstitutional": large_institution,
    "Library": library, "ParkPlayground": playground, "ParkVacant": park, "RecyclingCenter": recycling_center,
    "SmallInstitutional": small_institution, "Stadium": stadium, "TransitionalHousing": transitional_housing,
    "VegetableGarden": vegetable_garden, "WaterTreatment": water_treatment, "SmallInstitutional02": small_office,
}


def draw(name):
    drawing = Drawing()
    STRUCTURES[name](drawing)
    return drawing
