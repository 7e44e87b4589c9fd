"""What tells one department's room from another: a tall piece on the left, a display on the wall behind the visitors,
and a smaller piece by the counter. Each picture is named after the department's shared key."""

from furnishings import (
    BLUE, BRIGHTS, CLAY, CORK, GLASS, LAWN, LEAF, ORANGE, PINE, SLATE, STEEL, WOOD, ball, binders, block, books, carton,
    coins, cone, cross, drawers, fir, framed, heart, house, row, seedling, sheet, shelves, standing, table,
    tower, tree, trophy,
)
from people.pen import (
    GOLD, GREEN, INK, PAPER, PLUM, RED, SKY, TEAL, WHITE, box, circle, darker, document, ellipse, inside, lighter, line,
    path, place, ring, star,
)

CANVAS = "M-143 -59H143V59H-143Z"  # The inside of a frame.


def works():
    holes = "".join(circle(x, y, 1.6, darker(PINE)) for x in range(-130, 131, 20) for y in range(-48, 49, 16))
    tools = [
        line("M0 40V-30", WOOD, 9) + box(-20, -44, 40, 17, 4, SLATE),
        line("M0 38V-20", SLATE, 10) + path("M-6 -46V-32H6V-46A16 16 0 1 1 -6 -46Z", SLATE),
        path("M-14 -20H16L2 46H-14Z", WHITE) + box(-17, -46, 34, 28, 8, RED) + box(-9, -38, 18, 10, 4, PINE),
        line("M0 -40V16", WOOD, 6) + line("M-9 -42h18", INK, 6) + path("M-15 10H15V30Q12 46 0 48Q-12 46 -15 30Z", SLATE),
        path("M-22 0a22 24 0 0 1 44 0Z", GOLD) + box(-27, -2, 54, 7, 3, darker(GOLD)) + box(-4, -26, 8, 22, 3, lighter(GOLD, 0.5)),
    ]
    lights = box(-22, -270, 44, 112, 12, INK) + "".join(circle(0, -248 + 34 * i, 13, c) for i, c in enumerate(("#ef5a47", GOLD, "#5fca6f")))
    sign = line("M0 0V-150", SLATE, 6) + place(box(-28, -28, 56, 56, 7, INK) + box(-25, -25, 50, 50, 5, GOLD), 0, -160, 45)
    sign += line("M-5 -142v-16l12 -8v-10M0 -171l7 -8l7 8", INK, 4)
    signals = place(line("M0 0V-160", SLATE, 8) + box(-20, -8, 40, 8, 3, SLATE) + lights, -36) + place(sign, 32) + place(cone(), 4, 6)
    stripes = inside("M-60 -96h120v26h-120ZM-60 -58h120v22h-120Z", box(-60, -96, 120, 62, 0, WHITE) + line("".join(f"M{x} -100l-60 70" for x in range(-40, 130, 40)), ORANGE, 14))
    barrier = line("M-44 0V-100M44 0V-100", SLATE, 7) + stripes + circle(-44, -110, 11, GOLD) + circle(44, -110, 11, GOLD)
    return signals, framed(holes + row(tools, 54), PINE), barrier


def finance():
    wheel = ring(0, 0, 22, STEEL, 6) + line("M-30 0h60M-15 -26l30 52M15 -26l-30 52", STEEL, 5) + circle(0, 0, 9, GOLD)
    safe = block(132, 168, SLATE, 10) + box(-54, -154, 98, 136, 7, lighter(SLATE)) + place(wheel, -4, -86)
    safe += box(-60, -136, 10, 22, 3, GOLD) + box(-60, -58, 10, 22, 3, GOLD) + place(row([coins(3), coins(6), coins(4)], 33), 0, -168)
    bars = "".join(box(-124 + 28 * i, 44 - h, 20, h, 3, TEAL if i < 4 else GOLD) for i, h in enumerate((26, 42, 36, 60, 84)))
    pie = circle(0, 0, 42, SKY) + path("M0 0V-42A42 42 0 0 1 40 13Z", RED) + path("M0 0L40 13A42 42 0 0 1 -13 40Z", GOLD) + circle(0, 0, 15, WHITE)
    pig = (box(-20, -14, 10, 14, 3, "#e58aa0") + box(10, -14, 10, 14, 3, "#e58aa0") + ellipse(0, -30, 31, 23, "#f2a9bd") + box(-39, -36, 14, 15, 5, "#e58aa0")
           + path("M-20 -46l2 -14l12 9Z", "#e58aa0") + circle(-17, -35, 2.6, INK) + circle(4, -59, 9, GOLD))
    return safe, framed(bars + line("M-130 -44V46H18", SLATE, 3) + place(pie, 82), WHITE, frame=STEEL), table(pig)


def assessor():
    lots = "".join(box(-139 + 56 * i, -55 + 63 * j, 53, 47, 2, (LAWN, "#cfe39a", "#f1dc9a")[(i + j * 2) % 3]) + place(house(PAPER, BRIGHTS[(i * 3 + j) % 8]), -112 + 56 * i, -15 + 63 * j, scale=0.85)
                   for i in range(5) for j in range(2))
    lens = circle(0, 0, 30, WHITE, 0.4) + ring(0, 0, 30, INK, 6) + line("M22 22l22 22", INK, 9)
    rolls = row([circle(0, -14, 13, PAPER) + ring(0, -14, 6, STEEL, 2.5)] * 4, 28) + place(row([circle(0, -13, 12, GLASS) + ring(0, -13, 5, SKY, 2.5)] * 3, 28), 0, -24)
    tripod = line("M0 -120L-40 0M0 -120L40 0M0 -120V4", GOLD, 7) + box(-20, -130, 40, 12, 3, SLATE) + box(-15, -166, 30, 38, 5, ORANGE) + box(-30, -157, 58, 15, 5, INK) + circle(-30, -150, 9, SKY)
    return shelves([rolls, binders(TEAL), rolls, binders(GOLD)]), framed(box(-143, -6, 286, 12, 0, SLATE) + lots + place(lens, 84, -24), PAPER), tripod


def clerk():
    cabinets = place(drawers(5, SLATE), -34) + place(drawers(4, TEAL) + place(carton(), 0, -208), 34)
    rings = ring(-7, 0, 10, GOLD, 4) + ring(7, 0, 10, darker(GOLD), 4)
    seal = line("M-13 -12h26M-13 -4h26", STEEL, 3) + path("M1 12l-4 14l8 -3l8 3l-4 -14Z", RED) + circle(5, 11, 8, GOLD)
    votes = "".join(ring(-10, y, 4, SLATE, 2) + line(f"M0 {y}h14", STEEL, 3) for y in (-9, 3, 15)) + circle(-10, 3, 4, INK)
    notices = [sheet(), sheet(PAPER, TEAL, rings), sheet(WHITE, BLUE, seal), sheet(GLASS, GOLD, votes), sheet("#fdecc0", GREEN)]
    board = framed(row([place(notice, 0, (-14, 8)[i % 2], (-5, 4, -2)[i % 3], 1.1) for i, notice in enumerate(notices)], 55), CORK)
    ballots = place(box(-16, -40, 32, 44, 2, WHITE) + line("M-8 -24l6 7l11 -14", GREEN, 4), 0, -64, 8) + block(84, 64, BLUE) + box(-46, -68, 92, 11, 3, lighter(BLUE)) + star(-4, -28, 18, WHITE)
    return cabinets, board, table(ballots, 110, 70)


def safety():
    pan = line("M0 0L-20 40M0 0L20 40", darker(GOLD), 2) + path("M-25 40H25Q18 56 0 56Q-18 56 -25 40Z", GOLD)
    scales = place(pan, -42, -32) + place(pan, 42, -32) + line("M0 -44V42M-42 -32H42M-22 44H22", GOLD, 7) + circle(0, -44, 7, GOLD)
    badge = path("M0 -32Q12 -24 25 -25V2Q22 24 0 34Q-22 24 -25 2V-25Q-12 -24 0 -32Z", GOLD) + star(0, 0, 16, PAPER)
    laws = row([box(-6, -44, 12, 44, 2, color) + box(-6, -36, 12, 4, 0, GOLD) + box(-6, -12, 12, 4, 0, GOLD) for color in [RED] * 5 + [BLUE] * 3], 13.5)
    gavel = box(-46, -8, 44, 8, 3, PINE) + place(line("M0 0H58", PINE, 7) + box(-11, -17, 22, 34, 5, PINE) + box(-11, -3, 22, 6, 0, GOLD), -22, -26, 16)
    flag = (path("M0 -246Q40 -236 52 -190L58 -110Q30 -122 0 -150Z", BLUE) + path("M0 -168Q30 -140 57 -128L58 -110Q30 -122 0 -150Z", GOLD) + star(25, -190, 15, WHITE)
            + line("M0 0V-252", WOOD, 6) + circle(0, -258, 8, GOLD) + box(-26, -10, 52, 10, 5, darker(GOLD)))
    return shelves([laws, gavel, laws, binders(SLATE)]), framed(scales + place(badge, -106) + place(badge, 106), "#2f4577"), place(flag, -14)


def human():
    def tins(*colors):
        return row([box(-11, -32, 22, 32, 3, STEEL) + box(-11, -26, 22, 20, 0, color) + circle(0, -16, 5, PAPER) for color in colors], 27)

    def person(color, size):
        return place(circle(0, -50, 12, color) + path("M-15 0V-22a15 14 0 0 1 30 0V0Z", color), 0, 48, scale=size)

    blankets = "".join(box(-48, -14 * (i + 1), 96, 13, 6, color) for i, color in enumerate((TEAL, GOLD, SKY)))
    family = row([person(*each) for each in ((TEAL, 1.1), (ORANGE, 0.75), (PLUM, 1.2), (GOLD, 0.65), (BLUE, 1.15), (GREEN, 0.85))], 42)
    hearts = "".join(place(heart(RED), x, y, x / 8, size) for x, y, size in ((-64, -30, 0.9), (22, -30, 1.2), (106, -34, 0.8)))
    fur = "#b98352"
    bear = (circle(-13, -56, 7, fur) + circle(13, -56, 7, fur) + ellipse(0, -16, 19, 18, fur) + circle(0, -43, 16, fur) + ellipse(0, -38, 7, 5, PAPER)
            + circle(-6, -47, 2, INK) + circle(6, -47, 2, INK) + circle(0, -40, 2.4, INK) + circle(-17, -4, 8, darker(fur)) + circle(17, -4, 8, darker(fur)))
    chair = (box(-42, -12, 9, 12, 2, WOOD) + box(33, -12, 9, 12, 2, WOOD) + box(-44, -126, 88, 100, 22, TEAL) + box(-46, -52, 92, 42, 8, lighter(TEAL))
             + box(-58, -76, 22, 66, 10, darker(TEAL)) + box(36, -76, 22, 66, 10, darker(TEAL)) + place(bear, 0, -48))
    pantry = shelves([tins(RED, GREEN, GOLD, RED), blankets, tins(ORANGE, ORANGE, BLUE, GREEN), row([carton()] * 2, 57)], PINE)
    return pantry, framed(family + hearts, PAPER), chair


def emergency():
    coat = (path("M-14 -196H14L27 -180V-84H-27V-180Z", "#d9a441") + line("M-25 -104h50M-25 -150h50", "#f4f7a0", 7) + line("M0 -192V-86", darker("#d9a441"), 2)
            + path("M-19 -210a19 21 0 0 1 38 0Z", RED) + box(-26, -212, 52, 7, 3, darker(RED)) + path("M-20 -56h15v42h-22v-10l7 -4ZM5 -56h15v28l7 4v10h-22Z", INK))
    lockers = block(138, 252, RED)
    lockers += row([box(-30, -242, 60, 230, 3, darker(RED, 0.45)) + coat] * 2, 65)
    storm = circle(0, 0, 17, WHITE) + line("M-14 -6Q-10 -34 22 -34M14 6Q10 34 -22 34", WHITE, 8) + circle(0, 0, 7, RED)
    coast = path("M-143 -59H-10Q-50 -30 -34 0T-80 59H-143Z", LEAF) + "".join(ring(-84, -8, r, "#d7f7c8", 1.5) for r in (20, 44, 68))
    radar = inside(CANVAS, coast + line("M70 6Q20 30 -28 -6", GOLD, 4).replace("/>", ' stroke-dasharray="2 9"/>') + place(storm, 84, -4) + circle(-84, -8, 6, RED))
    ladder = line("M8 0L14 -230M48 0L54 -230", STEEL, 6) + line("".join(f"M{8 + y / 38:.1f} {-y}h40" for y in range(22, 220, 28)), STEEL, 5)
    extinguisher = (line("M0 -92Q-34 -92 -32 -44", INK, 5) + box(-7, -98, 14, 16, 2, SLATE) + line("M-4 -100l24 -6M0 -96h20", INK, 4)
                    + block(42, 86, RED, 16) + box(-21, -56, 36, 26, 0, PAPER))
    return lockers, framed(radar, "#24578a", frame=INK), ladder + place(extinguisher, -24, 4)


def health():
    def bottles(*colors):
        return row([box(-10, -32, 20, 32, 4, color) + box(-7, -40, 14, 9, 2, WHITE) + box(-10, -22, 20, 12, 0, PAPER) for color in colors], 27)

    kit = box(-44, -40, 88, 40, 6, WHITE) + place(cross(GREEN), 0, -20, scale=0.9)
    cabinet = shelves([bottles(ORANGE, SKY, ORANGE, GREEN), kit, bottles(PLUM, GOLD, SKY, SKY), row([carton(GLASS)] * 2, 57)], "#e9eef5")
    pulse = line("M-88 4h40l10 -18l12 44l14 -66l14 52l8 -12h24", "#7fe6a0", 4) + place(heart("#ef5a47"), 62, 0, scale=1.3)
    rings = "".join(place(row([place(line(f"M{r * .8:g} {-r * .6:g}A{r} {r} 0 1 0 {r * .8:g} {r * .6:g}", INK, r / 2.2), turn=90 * (i + n)) for i in range(n)], r * 3.2), 0, y)
                    for n, r, y in ((1, 11, -38), (2, 7, -6), (3, 5, 20), (4, 3.5, 40)))
    charts = place(framed(pulse, INK, 206, 116, STEEL), -46) + place(framed(rings, WHITE, 78, 132, SKY), 112)
    microscope = (box(-28, -9, 56, 9, 4, SLATE) + line("M12 -10Q40 -40 8 -64", SLATE, 9) + line("M-24 -26h34", INK, 5)
                  + place(box(-8, -26, 16, 46, 3, WHITE) + box(-5, -38, 10, 13, 2, INK) + box(-4, 19, 8, 9, 1, INK), -2, -60, 20))
    flask = path("M-5 -42H5V-26L17 -4Q18 0 13 0H-13Q-18 0 -17 -4L-5 -26Z", GLASS) + path("M-11 -15H11L17 -4Q18 0 13 0H-13Q-18 0 -17 -4Z", LEAF)
    return cabinet, charts, table(place(microscope, 18) + place(flask, -36), color=STEEL)


def recreation():
    balls = [ball(ORANGE, darker(ORANGE, 0.5)), ball(WHITE, SLATE), ball(GOLD, BLUE)]
    rack = shelves([row([trophy(STEEL), trophy(), trophy(CLAY)], 40), row(balls, 38), row(balls[1:] + balls[:1], 38), row([place(cone(), scale=0.7)] * 3, 38)], PINE)
    trail = line("M-143 40Q-80 50 -60 10T20 -10T143 -30", "#f1dc9a", 10)
    tent = path("M-26 0L0 -34L26 0Z", ORANGE) + path("M-8 0L0 -22L8 0Z", INK)
    park = inside(CANVAS, ellipse(84, 34, 56, 24, SKY) + trail + place(tent, -96, -4) + place(path("M0 -26V0H18ZM-12 3h32l-6 7h-20Z", WHITE), 86, 28)
                  + "".join(place(kind, x, y, scale=0.8) for kind, x, y in ((fir(), -50, -16), (fir(), -24, -20), (tree(), 20, -20), (tree(), -10, 48), (fir(), -128, -14))))
    bunting = line("M-150 -70Q0 -50 150 -70", SLATE, 2) + "".join(path(f"M{x - 10} {-60 - x * x / 2250:g}h20l-10 20Z", BRIGHTS[i % 8]) for i, x in enumerate(range(-135, 136, 30)))
    hoop = (line("M0 0V-190", SLATE, 8) + box(-34, -12, 68, 12, 5, INK) + box(-48, -262, 96, 70, 7, RED) + box(-43, -257, 86, 60, 4, WHITE) + line("M-16 -206v-28h32v28", RED, 3)
            + line("M-20 -204l10 36l10 -36l10 36l10 -36M-10 -204l-4 20l14 16l14 -16l-4 -20", STEEL, 2) + line("M-23 -204h46", ORANGE, 6))
    return rack, framed(park, LAWN) + bunting, hoop + place(balls[0], -34, 6)


def development():
    grid = line("".join(f"M{x} -58V58" for x in range(-120, 121, 24)) + "".join(f"M-142 {y}H142" for y in range(-48, 49, 24)), WHITE, 1, 0.25)
    plans = line("M-124 42V-6L-84 -42L-44 -6V42ZM-94 42V14h20V42M-116 2h14v14h-14ZM-66 2h14v14h-14Z"
                 "M-20 42V-42H40V42ZM-8 -28h12M16 -28h12M-8 -10h12M16 -10h12M-8 8h12M16 8h12M62 42V0H126V42ZM58 0l8 -16h56l8 16M74 14h40v16h-40Z", WHITE, 2.6)
    zones = "".join(box(-50 + 34 * (i % 3), -232 + 34 * (i // 3), 31, 31, 2, color) for i, color in enumerate((GOLD, GOLD, LAWN, GOLD, RED, SKY, LAWN, RED, PLUM)))
    easel = line("M-8 -256L-48 0M8 -256L48 0M0 -200V-10", WOOD, 7) + box(-62, -244, 124, 124, 5, WHITE) + zones + box(-68, -122, 136, 9, 3, WOOD)
    crane = line("M0 0V-128M-44 -116H22M0 -130L-40 -116", GOLD, 5) + line("M-36 -116v20", INK, 2) + box(-45, -96, 18, 7, 1, RED)
    model = place(crane, 38, -6) + place(tower(32, 62, TEAL), -42, -6) + place(tower(42, 84, CLAY), -2, -6) + place(house(), 42, -6, scale=0.9) + box(-62, -7, 124, 7, 2, LAWN)
    return easel, framed(grid + plans, BLUE, frame=PAPER), table(model, 130, 76)


def education():
    chalk = line("M-126 36L-60 36L-126 -36ZM-126 24h12v12", WHITE, 2.6) + ring(0, -4, 15, GOLD, 2.6)
    atom = "".join(place(ellipse(0, 0, 42, 15, "none").replace("/>", f' stroke="{WHITE}" stroke-width="2.2"/>'), 88, -4, turn) for turn in (0, 60, 120)) + circle(88, -4, 6, "#f2a9bd")
    rays = "".join(place(line("M0 -22v-9", GOLD, 2.6), 0, -4, turn) for turn in range(0, 360, 45))
    lands = inside("M-36 -56a36 36 0 0 1 72 0a36 36 0 0 1 -72 0Z", path("M-34 -80q26 -6 24 10t-8 16t8 20q-16 10 -16 -12t-14 -18ZM8 -88q30 0 30 30q-14 -8 -12 18q-18 4 -16 -16q-12 -14 -2 -32Z", LEAF))
    globe = line("M22 -94A44 44 0 0 1 -22 -18M0 -12V-2M-18 -2h36", darker(GOLD), 5) + circle(0, -56, 36, SKY) + lands
    return shelves([books(seed) for seed in (0, 3, 5, 2)]), framed(chalk + rays + atom, "#2f6152") + box(-130, 60, 260, 8, 3, PINE), table(globe, 104)


def conservation():
    nursery = shelves([row([seedling(color)] * 3, 38) for color in (LEAF, LAWN, LEAF)] + [row([carton(CORK)] * 2, 57)], PINE)
    valley = inside(CANVAS, circle(100, -34, 14, GOLD) + path("M-150 20L-84 -44L-40 0L6 -34L80 24Z", "#8fa3c4") + path("M-84 -44l-19 18l13 -3l7 8l7 -8l10 3Z", WHITE)
                    + path("M-143 14Q-60 -6 0 14T143 2V59H-143Z", LAWN) + path("M14 16Q-30 30 10 38T-10 59H60Q80 34 40 30T28 18Z", SKY)
                    + "".join(place(fir(), x, y, scale=size) for x, y, size in ((-120, 48, 1.1), (-90, 40, 0.9), (-62, 52, 1), (92, 42, 0.9), (122, 50, 1.2)))
                    + line("M40 -40q6 -6 11 0q5 -6 11 0", INK, 2))
    fish = ellipse(0, 0, 12, 7, ORANGE) + path("M9 0l11 -7v14Z", ORANGE) + circle(-6, -1, 1.6, INK)
    tank = (box(-56, -76, 112, 76, 5, GLASS) + box(-52, -62, 104, 58, 3, SKY) + box(-52, -13, 104, 9, 3, PINE) + line("M-38 -12q-8 -14 0 -22t0 -18M40 -12q8 -12 0 -26", GREEN, 4)
            + place(fish, -6, -46) + place(fish, 14, -26, scale=0.8, mirror=True) + box(-58, -80, 116, 8, 3, SLATE))
    return nursery, framed(valley, GLASS), table(tank, color=WOOD)


ROOMS = (works, finance, assessor, clerk, safety, human, emergency, health, recreation, development, education, conservation)
FLOOR = 486


def sprites():
    for room in ROOMS:
        tall, display, small = room()
        drawing = place(display, 36, 266) + place(standing(tall, 136), -200, FLOOR) + place(standing(small, 104), 252, FLOOR)
        yield room.__name__.title(), document(drawing, -300, 100, 340, 500)
