"""The county's department buildings. Each stands within 42 of the origin, with its door to the left.

`draw(name)` gives the drawing for a department such as "worksAMB". Quessa's are whitewashed and tiled.
"""

from iso import *
from props import *

PAVING, TILE, CORAL, SEA_GREEN = "#ece3cd", "#dd7448", "#f3a98c", "#3aa79c"


def _lot(d, color=PAVING):
    with d.ground():
        d.rect(-42, -40, 85, 84, shaded(color, .1), 5)
        d.rect(-42, -40, 84, 83, color, 5)


def _greenery(d, x, y, coast, size=.9):
    (palm if coast else tree)(d, x, y, size)


def _coin(d, x, z, radius):
    d.circle(x, z, radius, shaded(GOLD, .15))
    d.circle(x, z, radius * .78, lit(GOLD, .3))
    d.star(x, z, radius * .55, shaded(GOLD, .15))


def _mast(d, x, y, z, height):
    for side in (-1, 1):
        d.line([(x + 2.5 * side, y - 2.5 * side, z), (x, y, z + height)], RED, 1.1)
    with d.upright(x, y, z):
        d.stroke([((-1) ** i * 5 * (1 - i / 7), height * i / 7) for i in range(7)], PAPER, .8)
        d.circle(0, height, 2, RED)


def works(d, coast):
    _lot(d, "#cfcdc6")
    if coast:
        for leg in ((-37, -21), (-23, -35), (-23, -21)):
            d.line([(*leg, 0), (leg[0] * .7 - 9, leg[1] * .7 - 8.4, 34)], SLATE, 1.5)
        d.cylinder(-30, -28, 9, 13, lit(SKY, .4), 32)
        d.cone(-30, -28, 10, 11, ORANGE, 45)
    else:
        d.cylinder(-28, -27, 9, 40, STEEL)
        d.dome(-28, -27, 9, 11, ORANGE, 40)
    shed = d.box(-36, -16, 18, 18, 24, PAPER if coast else "#e3d3b4")
    d.band(shed, 0, 4, SLATE)
    for x in (-22, 4):
        d.shutter(shed, x, 19, 17, lit(SLATE, .25))
    if coast:
        d.vault(shed, 17, ORANGE)
        with d.left(shed.y1):
            d.window(-9, 25, 14, 10, arched=True)
    else:
        for x in (-36, -18, 0):
            d.face([(x, 18, 24), (x + 18, 18, 24), (x, 18, 36)], shed.color)
            d.slope([(x + 18, -16, 24), (x + 18, 18, 24)], [(x, -16, 36), (x, 18, 36)], ORANGE)
            d.line([(x, -16, 36), (x, 18, 36)], lit(ORANGE, .45), 1.2)
            d.line([(x, 18, 36), (x + 18, 18, 24)], shaded(ORANGE), 1.5)
    d.cone(29, -28, 9, 14, "#e2c078")
    office = d.box(18, -10, 37, 18, 17, lit(ORANGE, .45))
    d.windows(office, 6, 0, 2, height=6)
    d.door(office, SLATE, width=7, height=11)
    d.flat_roof(office, ORANGE)
    truck(d, -12, 32, ORANGE, GOLD, 17, 7)
    d.cone(-20, 32, 4.4, 6, "#a9a39a", 9)
    for x in (12, 23, 34):
        traffic_cone(d, x, 35)


def treasury(d, coast):
    _lot(d)
    _greenery(d, 33, -32, coast)
    hall = d.box(-32, -26, 28, 22, 34, "#f8e3ae" if coast else "#ecc27a")
    d.band(hall, 0, 4, STONE)
    for z in (7, 20):
        d.windows(hall, z, 6, 4, skip=(1, 2, 3, 4), height=8, width=5.5)
    d.door(hall, INK, height=17, width=11, frame=GOLD)
    top = d.flat_roof(hall, PAPER, "#d9bd8a")
    attic = d.box(-20, -16, 16, 10, 8, hall.color, top)
    d.hip(attic, 9, SEA_GREEN if coast else GREEN)
    with d.upright(-2, -3, top + 25):
        d.ellipse(1.8, 0, 10, 10, shaded(GOLD, .35))
        _coin(d, 0, 0, 10)
    d.portico(-20, 16, 22, 22, GOLD)
    for x in (-30, 27):
        bush(d, x, 33, flowers=GOLD)


def clerk(d, coast):
    _lot(d)
    _greenery(d, 34, -32, coast)
    hall = d.box(-36, -22, 34, 20, 27, PAPER if coast else "#f1e6cf")
    d.band(hall, 0, 4, shaded(STONE, .1))
    d.windows(hall, 8, 7, 4, skip=(2, 3, 4), height=13, width=5.5, arched=True, frame=WHITE)
    d.door(hall, WOOD, height=16, width=10)
    if coast:
        d.hip(hall, 13, TILE)
        tower = d.box(-10, -10, 8, 8, 22, PAPER, 36)
        with d.left(tower.y1):
            clock(d, -1, 49, 5)
        with d.right(tower.x1):
            clock(d, -1, 49, 5)
        top = d.flat_roof(tower, WHITE)
        d.dome(-1, -1, 7.5, 13, SEA_GREEN, top)
        flag(d, -1, -1, 12, GOLD, top + 12)
    else:
        top = d.flat_roof(hall, PAPER)
        d.cylinder(-1, -3, 13, 13, PAPER, top)
        with d.upright(-1, -3, top):
            for across, up in ((-14, -3), (-7, -6), (1, -7), (9, -5.5), (15, -2.5)):
                d.arch(across, up, 3.4, 7, shaded(GLASS, .3))
        d.cylinder(-1, -3, 14, 2, WHITE, top + 12)
        d.dome(-1, -3, 12.5, 22, TEAL, top + 14)
        d.cylinder(-1, -3, 2.4, 5, PAPER, top + 34)
        d.dome(-1, -3, 2.8, 5, GOLD, top + 39)
    d.portico(-18, 16, 20, 20, TILE if coast else TEAL, 4)
    for x in (-31, 29):
        poplar(d, x, 33, .62)


def safety(d, coast):
    _lot(d, "#d8d8d2")
    tower = d.box(-35, -32, -11, -8, 50, PAPER if coast else "#7d9bd4")
    d.band(tower, 36, 9, shaded(GLASS, .1))
    d.windows(tower, 37, 3, 3, width=5.5, height=7, frame=tower.color)
    d.hip(tower, 10, BLUE if coast else shaded(BLUE), 3)
    flag(d, -23, -20, 13, GOLD, 59)
    hall = d.box(-35, -8, 34, 20, 25, PAPER if coast else "#7d9bd4")
    d.band(hall, 0, 4, shaded(BLUE))
    d.windows(hall, 8, 6, 2, skip=(2, 3), width=6.5)
    if coast:
        d.hip(hall, 11, BLUE)
    else:
        d.flat_roof(hall, PAPER, "#b6c3dc")
    porch = d.box(-12, 20, 12, 25, 33, lit(BLUE, .15) if coast else BLUE)
    d.door(porch, INK, width=11, height=14)
    with d.left(porch.y1):
        d.star(0, 24, 7.5, GOLD)
    d.flat_roof(porch, PAPER)
    car(d, -27, 35, INK, police=True)
    car(d, 27, 35, INK, police=True)


def human(d, coast):
    _lot(d, LAWN)
    with d.ground():
        d.rect(-8, 20, 16, 24, PAVING)
    _greenery(d, 32, -31, coast)
    wall = "#fbe3d6"
    hall = d.box(-36, -20, 34, 14, 25, wall)
    d.band(hall, 0, 3, lit(PLUM, .4))
    d.windows(hall, 8, 6, 3, skip=(2, 3), frame=WHITE)
    (d.hip if coast else d.gable)(hall, 18, PLUM)
    d.box(21, -6, 27, -1, 11, BRICK, 33 if coast else 39, top=shaded(BRICK, .5))
    wing = d.box(-14, 14, 14, 25, 29, lit(wall, .4))
    d.gable(wing, 10, lit(PLUM, .15), "y", 1.5)
    d.door(wing, shaded(PLUM, .1), width=11, height=14, frame=WHITE)
    with d.left(wing.y1):
        heart(d, 0, 26.5, 5.5, "#e2536b")
    d.awning(-10, 10, 25, 19, PLUM)
    for x in (-33, -23):
        bush(d, x, 23, flowers=BLOSSOM)
    bench(d, 25, 23)
    fence(d, (-40, 41), (-11, 41))
    fence(d, (11, 41), (40, 41))


def health(d, coast):
    _lot(d, "#dcdfe0")
    accent = SEA_GREEN if coast else RED
    ward = d.box(-30, -30, 34, 4, 40, "#f7f9fb")
    for z in (6, 17, 28):
        d.windows(ward, z, 6, 3, height=6.5, width=7, frame=lit(accent, .75))
    top = d.flat_roof(ward, accent if coast else WHITE, "#c5d0de")
    with d.level(top):
        d.circle(16, -13, 12, SLATE)
        d.circle(16, -13, 9.5, None, stroke=GOLD, stroke_width=1.2)
        cross(d, 16, -13, 5.5, WHITE)
    sign = d.box(-26, -12, -6, -6, 19, WHITE, top)
    with d.left(sign.y1):
        cross(d, -16, top + 9.5, 7.5, RED)
    lobby = d.box(-36, 4, 14, 25, 17, WHITE)
    d.windows(lobby, 4, 4, 2, skip=(2,), width=8, height=7, frame=lit(accent, .75))
    d.door(lobby, GLASS, -5, 10, 12, accent)
    if coast:
        d.hip(lobby, 8, accent)
    else:
        d.flat_roof(lobby, accent, lit(accent, .2))
    bush(d, -33, 34)
    ambulance(d, 31, 30)


def recreation(d, coast):
    _lot(d, "#f4e2b4" if coast else LAWN)
    _greenery(d, 30, -32, coast, 1.1)
    hall = d.box(-38, -30, 4, 12, 20, PAPER if coast else "#f4d9a4")
    d.windows(hall, 6, 3, 4, skip=(1,), width=7)
    d.door(hall, TEAL, width=11)
    d.vault(hall, 20, SKY if coast else "#e5634a")
    with d.left(hall.y1):
        d.circle(-17, 27, 6.5, ORANGE)
        d.stroke("M-23.5,27h13M-17,20.5v13M-21.5,22.5q3,4.5 0,9M-12.5,22.5q-3,4.5 0,9", shaded(ORANGE, .5), .7)
    flag(d, -17, 10, 14, GOLD, 40)
    with d.ground():
        d.rect(-25, 12, 16, 32, PAVING)
        d.rect(9, -16, 32, 57, PAPER, 3)
        if coast:
            d.rect(12, -13, 26, 51, shaded(WATER, .15), 2)
            d.rect(14, -11, 24, 49, lit(WATER, .1), 2)
            for x in (22, 30):
                d.stroke([(x, -9), (x, 36)], WHITE, .9, stroke_dasharray="2 2")
        else:
            d.rect(10.5, -14.5, 29, 54, "#e08a5a", 2)
            d.stroke("M11,12.5h28M19,-14v10a6,6 0 0 0 12,0v-10M19,39v-10a6,6 0 0 1 12,0v10", PAPER, .9)
            d.circle(25, 12.5, 5, None, stroke=PAPER, stroke_width=.9)
    if coast:
        parasol(d, -1, 33, RED)
        palm(d, -35, 30, .9, -1)
    else:
        d.line([(25, -16, 0), (25, -16, 18)], SLATE, 1.4)
        with d.left(-15):
            d.rect(19.5, 15, 11, 8, WHITE, 1)
            d.rect(23, 16, 4, 3.4, None, stroke=RED, stroke_width=.8)
        tree(d, -35, 30, .8, AUTUMN)
        bench(d, 0, 26)


def development(d, coast):
    _lot(d)
    for side in (0, 4):
        d.line([(28 + side, -28 - side, 0), (28 + side, -28 - side, 72)], shaded(GOLD, .12), 1.3)
    d.line([(28 + i % 2 * 4, -28 - i % 2 * 4, i * 6) for i in range(13)], shaded(GOLD, .12), .9)
    studio = d.box(-34, -26, 6, 20, 40, CORAL if coast else BRICK)
    for z in (18, 29):
        d.windows(studio, z, 3, 4, width=8, height=6.5)
    d.windows(studio, 4, 3, 0, skip=(1,), width=8, height=7)
    d.door(studio, TEAL, height=11)
    d.awning(-33, 5, 20, 16, TEAL)
    top = d.flat_roof(studio, PAPER, LAWN)
    for y in (-18, -4):
        d.face([(-27, y, top + 6), (-3, y, top + 6), (-3, y + 9, top + 1), (-27, y + 9, top + 1)], BLUE)
        for x in (-19, -11):
            d.line([(x, y, top + 6), (x, y + 9, top + 1)], lit(SKY), .6)
    site = d.box(6, -14, 34, 20, 13, STONE)
    d.windows(site, 3.5, 2, 3, height=6, frame=SLATE)
    for x, y in ((7, -13), (33, -13), (7, 19), (20, 19), (33, 3), (33, 19)):
        d.line([(x, y, 13), (x, y, 26)], RED, 1.5)
    d.line([(7, -13, 26), (33, -13, 26), (33, 19, 26), (7, 19, 26)], RED, 1.5)
    with d.upright(30, -30, 72):
        d.stroke("M18,0H-52M18,0L0,11L-44,0M0,0V11", GOLD, 1.5)
        d.stroke("M-52,0l4,-4H4", GOLD, 1.1)
        d.stroke([(-48 + i * 4, -4 + i % 2 * 4) for i in range(13)], GOLD, .8)
        d.rect(11, -6, 8, 6, SLATE, 1)
        d.rect(-6, -10, 9, 7, GOLD, 1.5)
        d.rect(-5, -8, 4, 4, GLASS)
        d.stroke("M-30,-4V-20l-6,5m6,-5l6,5", INK, .6)
        d.rect(-40, -27.5, 20, 2.8, RED)
    for x in (14, 26):
        d.box(x, 29, x + 9, 36, 5, "#d9a566")
    _greenery(d, -37, 35, coast, .7)


def education(d, coast):
    _lot(d, LAWN)
    with d.ground():
        d.rect(-42, 27, 84, 16, PAVING, 4)
    tree(d, 32, -32)
    school = d.box(-38, -20, 36, 12, 25, "#d6604a")
    d.band(school, 0, 3, STONE)
    d.windows(school, 8, 7, 3, skip=(2, 3, 4), height=10)
    d.hip(school, 15, SLATE)
    belfry = d.box(-7, -8, 7, 6, 17, PAPER, 35)
    for wall in (d.left(belfry.y1), d.right(belfry.x1)):
        with wall:
            d.arch(-.5, 39, 8, 10, INK)
            d.path("M-3.5,41q1,1 1,3a2,2.5 0 0 0 4,0q0,-2 1,-3z", GOLD)
    d.hip(belfry, 14, RED)
    front = d.box(-13, 6, 13, 21, 28, "#df7158")
    d.gable(front, 12, SLATE, "y")
    d.door(front, BLUE, width=11, height=15)
    with d.left(front.y1):
        clock(d, 0, 26, 4.6)
    flag(d, -35, 30, 38, BLUE)
    bus(d, 25, 36, GOLD)


def conservation(d, coast):
    _lot(d, LAWN)
    with d.ground():
        d.rect(-16, 16, 14, 28, PAVING)
        d.ellipse(23, 30, 17, 11, SAND)
        d.ellipse(23, 30, 14.5, 8.5, WATER)
    pine(d, -34, -26, 1.5)
    pine(d, -6, -36, 1.2)
    with d.upright(30, -30):
        d.polygon([(-2, 0), (2, 0), (1, 54), (-1, 54)], WHITE)
        for turn in (15, 135, 255):
            d.path("M0,54q4,5 0,22q-2,-12 0,-22", WHITE, transform=f"rotate({turn} 0 54)")
        d.circle(0, 54, 2.2, STEEL)
    glasshouse = d.box(8, -16, 36, 10, 14, lit(GLASS, .45))
    d.windows(glasshouse, 2, 4, 4, width=5, height=9, frame=WHITE)
    d.gable(glasshouse, 10, lit(GLASS, .5), overhang=.5)
    lodge = d.box(-30, -20, 12, 18, 21, "#cf9a5f")
    for z in range(3, 21, 4):
        d.band(lodge, z, .7, shaded(lodge.color, .2))
    d.gable(lodge, 23, "#3f9b54", "y", 3.5)
    d.windows(lodge, 6, 3, 0, skip=(1,), width=7)
    d.door(lodge, GREEN, width=10)
    with d.left(lodge.y1):
        d.circle(-9, 27, 6.5, PAPER)
        d.path("M-12.5,23.5q-1,7.5 7.5,7.5q0,-8.5 -7.5,-7.5", GREEN)
    bush(d, -33, 29, 1.1, flowers=GOLD)
    rock(d, 6, 38, .55)


def assessor(d, coast):
    _lot(d)
    palm(d, 35, -30, 1.1)
    office = d.box(-32, -24, 12, 20, 40, "#fbe9b7")
    d.band(office, 0, 3, TILE)
    d.windows(office, 6, 3, 0, skip=(1,), width=7)
    d.windows(office, 24, 3, 3, width=6.5, height=10, arched=True, frame=WHITE)
    d.door(office, WOOD, width=10)
    d.awning(-19, -1, 20, 19, shaded(GOLD, .1))
    d.hip(office, 16, TILE, 3.5)
    annex = d.box(12, -14, 36, 20, 19, PAPER)
    d.windows(annex, 6, 2, 3)
    top = d.flat_roof(annex, GOLD)
    with d.upright(25, 2, top):
        d.stroke([(7, 11), (14, 2)], WOOD, 3.4)
        d.circle(0, 19, 11.5, INK)
        d.circle(0, 19, 9.3, lit(GLASS, .6))
        d.path("M-4.5,13.5v6h-2l6.5,6l6.5,-6h-2v-6z", RED)
    with d.upright(26, 35):
        d.stroke("M-4,0L0,11L4,0M0,11V-2", WOOD, 1)
        d.rect(-3.5, 11, 7, 3.5, GOLD, 1)
    bush(d, -33, 31, flowers=BLOSSOM)


def emergency(d, coast):
    _lot(d, "#d8d8d2")
    _mast(d, 30, -32, 0, 66)
    centre = d.box(-36, -18, 14, 18, 34, PAPER)
    d.band(centre, 19, 3, RED)
    d.windows(centre, 24, 5, 3, height=5)
    for x in (-23, 1):
        d.shutter(centre, x, 18, 16, "#e2574a")
    top = d.flat_roof(centre, RED, "#d3d6dc")
    with d.upright(-18, 4, top):
        d.stroke([(0, 0), (0, 8)], SLATE, 2)
        d.ellipse(0, 12, 10, 6.5, STEEL, transform="rotate(40 0 12)")
        d.ellipse(-.5, 13.5, 9, 4.6, WHITE, transform="rotate(40 0 12)")
        d.stroke([(-1, 13), (-7, 20)], SLATE, 1)
    tower = d.box(14, -6, 36, 18, 42, "#e2574a")
    d.windows(tower, 29, 2, 2, height=7)
    d.door(tower, INK)
    with d.left(tower.y1):
        d.polygon([(19, 16.5), (31, 16.5), (25, 26.5)], GOLD)
        d.stroke("M25,23v-2.5m0,-2.3v0", INK, 1.2)
    top = d.flat_roof(tower, PAPER)
    d.cylinder(25, 6, 4.5, 2, SLATE, top)
    d.dome(25, 6, 3.8, 9, GOLD, top + 2)
    fire_engine(d, -12, 33)
    traffic_cone(d, 36, 36)


BUILDINGS = {
    "worksAMB": works, "treasuryAMB": treasury, "clerkAMB": clerk, "safetyAMB": safety, "humanAMB": human,
    "healthAMB": health, "recreationAMB": recreation, "developmentAMB": development, "educationAMB": education,
    "conservationAMB": conservation,
    "worksQS": works, "assessQS": assessor, "clerkQS": clerk, "safetyQS": safety, "emergencyQS": emergency,
    "healthQS": health, "recreationQS": recreation, "financeQS": treasury, "humanQS": human,
    "developmentQS": development,
}


def draw(name):
    drawing = Drawing()
    BUILDINGS[name](drawing, name.endswith("QS"))
    return drawing
