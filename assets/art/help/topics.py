"""The pictures of the handbook's pages."""

import departments
import props
from iso import BLUE, BRICK, GOLD, GREEN, INK, ORANGE, PAPER, PLUM, RED, SKY, STONE, TEAL, WHITE, WOOD, Drawing, shaded
from people import cast, figure
from people.pen import box, circle, document, ellipse, inside, line, path, place, ring, star

WIDTH, HEIGHT = 440, 210
DAY, DUSK, GRASS, HILLS, BRONZE = "#d3ecf5", "#f8d3b4", "#a5d177", "#8cc272", "#c8890f"


def scene(*content, sky=DAY, horizon=120, height=HEIGHT):
    frame = f"M16,0H{WIDTH - 16}q16,0 16,16V{height - 16}q0,16 -16,16H16q-16,0 -16,-16V16q0,-16 16,-16z"
    land = (box(0, 0, WIDTH, height, 0, sky) + ellipse(70, horizon + 10, 170, 34, HILLS)
            + ellipse(370, horizon + 12, 190, 42, HILLS) + ellipse(220, horizon + 110, 520, 112, GRASS))
    return document(inside(frame, land + "".join(content)), 0, 0, WIDTH, height)


def person(head, body, x, y=196, scale=0.4, mood="neutral", mirror=False, **pose):
    drawn = ellipse(0, 0, 62, 14, INK, 0.18) + figure(cast.HEADS[head], cast.BODIES[body], mood, **pose)
    return place(drawn, x, y, scale=scale, mirror=mirror)


def building(name, x, y, scale=1):
    return place(departments.draw(name).markup(), x, y, scale=scale)


def prop(draw, x, y, *arguments, scale=1.5, **options):
    drawing = Drawing()
    draw(drawing, 0, 0, *arguments, **options)
    return place(drawing.markup(), x, y, scale=scale)


def cloud(x, y, color=WHITE):
    return place(box(-30, -4, 60, 16, 8, color) + circle(-8, -5, 12, color) + circle(9, -3, 9, color), x, y)


def badge(glyph, x, y, color, radius=20):
    return place(circle(0, 0, 23, WHITE) + circle(0, 0, 20, color) + glyph, x, y, scale=radius / 20)


TICK = line("M-9,1l6,6l12,-13", WHITE, 5)
CROSS = line("M-7,-7L7,7M7,-7L-7,7", WHITE, 5)
CLOCK = ring(0, 0, 11, WHITE, 3) + line("M0,-6V0l5,3", WHITE, 3)
STAR = star(0, 0, 13, WHITE)
DOLLAR = line("M6,-6C2,-11 -7,-9 -6,-3C-5,2 7,-1 6,5C5,10 -4,10 -7,5M0,-12V12", WHITE, 3)
ALERT = line("M0,-10V2", WHITE, 5) + circle(0, 10, 3, WHITE)


def bubble(x, y, width, height, tail_x):
    return box(x, y, width, height, 18, WHITE) + path(f"M{tail_x - 10},{y + height - 1}l10,13l10,-13z", WHITE)


def arrow(x, y, color, turn=0, scale=1):
    return place(path("M0,-22L20,2H9V22H-9V2H-20z", color), x, y, turn, scale)


def dial(x, y, radius, color):
    """Two thirds of its time are left."""
    face = circle(0, 0, 40, INK) + circle(0, 0, 35, PAPER) + path("M0,0V-30A30,30 0 1 0 26,15z", color)
    return place(face + line("M0,0L22.5,13", INK, 4) + circle(0, 0, 5, INK), x, y, scale=radius / 40)


def confetti():
    colors = (GOLD, RED, TEAL, PLUM, ORANGE)
    return "".join(place(box(-4, -2, 8, 4, 1, colors[i % 5]), 14 + i * 97 % 416, 10 + i * 37 % 62, i * 50)
                   for i in range(26))


def goal():
    return scene(building("clerkAMB", 220, 140, 1.25), confetti(),
                 person("MaleTurban", "MaleCardigan", 46, 190, 0.36, "happy", True, arms=(20, 140)),
                 person("FemaleBraids", "FemaleHoodie", 108, 204, 0.36, "happy", True, arms=(140, 140)),
                 person("MaleSpiky", "MaleJersey", 334, 204, 0.36, "happy", arms=(140, 140)),
                 person("FemaleBun", "FemaleDress", 396, 190, 0.36, "happy", arms=(140, 20)))


def residents():
    marks = "".join(badge(STAR, 226 + 30 * i, 29, TEAL, 11) for i in range(3))
    marks += "".join(badge(DOLLAR, 226 + 30 * i, 55, BRONZE, 11) for i in range(2))
    timer = circle(180, 42, 22, STONE) + path("M180,42V20A22,22 0 1 0 199,53z", GREEN) + circle(180, 42, 9, WHITE)
    tap = ring(0, 0, 18, WHITE, 4) + ring(0, 0, 29, WHITE, 2) + path("M0,0l30,13l-12,5l-5,12z", INK)
    return scene(cloud(60, 40), cloud(380, 34), prop(props.house, 70, 150, PAPER, RED, scale=2),
                 prop(props.tree, 390, 160, scale=2), prop(props.pine, 350, 140),
                 bubble(146, 10, 164, 64, 222), timer, marks,
                 person("FemaleAfro", "FemaleCardigan", 222, 202, 0.35, arms=(18, 130)), place(tap, 262, 168))


def requests():
    answers = badge(CROSS, 226, 58, RED, 26) + badge(CLOCK, 298, 58, BRONZE, 26) + badge(TICK, 370, 58, GREEN, 26)
    pothole = ellipse(290, 176, 46, 15, "#7b8598") + ellipse(290, 178, 30, 9, INK, 0.75)
    return scene(prop(props.tree, 30, 150, scale=2), pothole, prop(props.traffic_cone, 350, 180, scale=3.2),
                 prop(props.traffic_cone, 232, 186, scale=3.2),
                 box(182, 20, 232, 76, 24, WHITE), path("M184,60l-24,22l28,0z", WHITE), answers,
                 person("MaleGreybeard", "MalePlaid", 108, 200, 0.52, mirror=True, arms=(70, 18)))


def assigning():
    steps = "".join(ellipse(176 + 19 * i, 190 - i * i * 0.9, 5.5, 3.5, WHITE) for i in range(6))
    return scene(building("healthAMB", 184, 112, 0.72), building("worksAMB", 340, 142, 1.15),
                 badge(CROSS, 184, 30, RED, 15), badge(TICK, 340, 38, GREEN, 22), steps,
                 person("FemalePixie", "FemaleOveralls", 44, 198, 0.35, mirror=True, stride=12),
                 person("MaleFade", "MaleSuit", 116, 202, 0.38, mirror=True, stride=-14))


def approval():
    bar = (box(122, 18, 196, 48, 16, WHITE) + badge(STAR, 148, 42, TEAL, 17) + box(176, 34, 128, 16, 8, STONE)
           + box(176, 34, 84, 16, 8, TEAL) + line("M240,29V55", INK, 2.5))
    return scene(bar, arrow(172, 130, RED, 180, 1.3), arrow(268, 126, GREEN, 0, 1.3),
                 person("MaleBalding", "MaleVest", 72, 200, 0.46, "sad", True, arms=(6, 6)),
                 person("FemaleScarf", "FemaleBlazer", 368, 200, 0.46, "happy", arms=(140, 140)))


def taxes():
    shop = Drawing()
    walls = shop.box(-18, -14, 18, 14, 26, BRICK)
    shop.flat_roof(walls, STONE)
    shop.door(walls, TEAL)
    shop.awning(-16, 16, 14, 18, RED)
    coins = ((96, 92), (124, 68), (158, 58), (344, 92), (316, 68), (282, 58))
    return scene(building("treasuryAMB", 220, 160, 1.15), place(shop.markup(), 66, 170, scale=1.5),
                 prop(props.house, 376, 172, PAPER, PLUM, scale=2.4),
                 *(badge(DOLLAR, x, y, BRONZE, 12) for x, y in coins))


def growing():
    plot = '<path d="M20,160l74,-37l74,37l-74,37z" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="9 7"/>'
    sign = box(91, 112, 6, 50, 2, WOOD) + box(62, 76, 64, 48, 10, WOOD) + box(66, 80, 56, 40, 7, PAPER)
    return scene(cloud(70, 36), cloud(220, 28), plot, sign, badge(DOLLAR, 94, 100, GREEN, 15), arrow(200, 120, WHITE, 90),
                 building("educationAMB", 330, 128, 0.95), prop(props.house, 262, 178, PAPER, RED, scale=1.6),
                 prop(props.house, 402, 176, STONE, BLUE, scale=1.6), prop(props.tree, 330, 198))


def crises():
    flame = "M0,0C-22,0 -24,-22 -12,-36C-11,-28 -7,-26 -6,-26C-10,-42 0,-52 6,-58C6,-42 22,-36 20,-16C19,-5 10,0 0,0z"
    fire = path(flame, "#e8582f") + place(path(flame, GOLD), scale=0.55)
    forest = ((34, 140), (76, 128), (118, 142), (58, 168), (104, 178))
    smoke = shaded(DUSK, 0.35)
    return scene(cloud(60, 36, smoke), cloud(124, 22, smoke), *(prop(props.pine, x, y, scale=2) for x, y in forest),
                 place(fire, 40, 150), place(fire, 122, 156, scale=1.15), place(fire, 78, 192, scale=0.9),
                 prop(props.fire_engine, 236, 168, scale=3), badge(ALERT, 222, 44, RED, 24), dial(286, 44, 27, RED),
                 person("MaleCurly", "MaleHoodie", 376, 200, 0.44, "scared", arms=(150, 150)), sky=DUSK)


def year():
    snow = "".join(circle(330 + i * 41 % 104, 16 + i * 29 % 100, 2.5, WHITE) for i in range(16))
    return scene(circle(112, 40, 20, GOLD), snow, ellipse(396, 184, 36, 10, WHITE),
                 prop(props.tree, 42, 176, scale=2.6, color="#f2a9c0"), prop(props.tree, 112, 190, scale=2.8),
                 prop(props.tree, 328, 190, scale=2.8, color=ORANGE), prop(props.pine, 396, 182, scale=2.6, color="#dcebf2"),
                 dial(220, 100, 70, GOLD))


def tips():
    rays = "".join(place(line("M0,-40v-12", GOLD, 5), turn=turn) for turn in range(-100, 101, 40))
    bulb = rays + box(-11, 20, 22, 22, 6, SKY) + circle(0, 0, 28, GOLD) + line("M-15,-5A16,16 0 0 1 -3,-16", WHITE, 4)
    return scene(building("clerkAMB", 340, 142, 1.05), place(bulb, 196, 66),
                 person("FemaleCurls", "FemaleSuit", 96, 202, 0.54, "happy", True, arms=(125, 18)))


def sprites():
    for draw in (goal, residents, requests, assigning, approval, taxes, growing, crises, year, tips):
        yield f"topic/{draw.__name__}", draw()
    yield "office", scene(cloud(130, 26), cloud(370, 34), prop(props.tree, 96, 128), prop(props.pine, 56, 142),
                          prop(props.tree, 352, 136), prop(props.pine, 394, 120), horizon=78, height=160)
