"""The round pictures on the crisis card."""

from furnishings import CLAY, GLASS, LAWN, LEAF, ORANGE, PINE, SLATE, STEEL, WOOD, carton, cone, drawers, fir, house, sheet
from people.pen import GOLD, GREEN, INK, PAPER, RED, SKY, TEAL, WHITE, box, circle, darker, document, ellipse, inside, line, path, place

RIM = "M-100 0a100 100 0 0 1 200 0a100 100 0 0 1 -200 0Z"
DEEP, STORM = "#3b8fc4", "#55617d"


def ground(y, color):
    return box(-100, y, 200, 100 - y, 0, color)


def waves(y, color):
    return path(f"M-110 {y}" + "q14 -14 28 0q14 10 28 0" * 4 + "V100H-110Z", color)


def cloud(x, y, color):
    return place(box(-44, -4, 88, 24, 12, color) + circle(-14, -4, 20, color) + circle(14, 0, 16, color), x, y)


def rain(slant):
    return line("".join(f"M{x + y % 23} {y}l{slant} 14" for x in range(-100, 100, 30) for y in range(-50, 50, 32)), WHITE, 2.4, 0.7)


def flame(x, y, size):
    outline = "M0 0C-34 0 -36 -34 -18 -54Q-16 -42 -9 -40Q-14 -70 8 -88Q6 -62 22 -48C38 -30 30 0 0 0Z"
    return place(path(outline, "#e8542f") + place(path(outline, GOLD), scale=0.62) + place(path(outline, PAPER), scale=0.28), x, y, scale=size)


def records():
    pipe = line("M-100 -62H14M38 -58H100", SLATE, 16) + box(6, -74, 9, 24, 2, STEEL) + box(36, -70, 9, 24, 2, STEEL)
    gush = path("M18 -60H32Q44 0 58 50H6Q18 0 18 -60Z", SKY) + line("M26 -36q2 30 0 60M38 4l5 26", WHITE, 2.5)
    return (ground(-100, "#f3e3c3") + place(drawers(3, TEAL, 62, 38), -42, 82) + gush + pipe + place(carton(), 68, 60, 12) + waves(46, SKY)
            + place(sheet(pin=WHITE), 8, 58, -62, 0.8) + waves(70, DEEP))


def computer():
    face = line("M-32 -38l16 16M-16 -38l-16 16M16 -38l16 16M32 -38l-16 16M-20 8q20 -20 40 0", WHITE, 5)
    bolt = path("M4 -26L-14 4H-2L-6 26L14 -6H2Z", GOLD)
    return (ground(-100, "#cdd8ee") + ground(58, PINE) + cloud(30, -72, "#8b94a3") + box(-10, 24, 20, 34, 0, SLATE) + box(-34, 52, 68, 10, 4, SLATE)
            + box(-64, -60, 128, 92, 9, INK) + box(-56, -52, 112, 74, 4, RED) + face + place(bolt, -76, 14, -20) + place(bolt, 74, -18, 20, 1.2))


def illness():
    def germ(x, y, size, color):
        spikes = "".join(place(line("M0 0V-27", color, 4) + circle(0, -28, 4.5, color), turn=turn) for turn in range(0, 360, 45))
        return place(spikes + circle(0, 0, 20, color) + circle(-7, -3, 3.4, WHITE) + circle(7, -3, 3.4, WHITE) + line("M-6 10q6 -6 12 0", WHITE, 2.4), x, y, scale=size)

    sick = "#b5d27a"
    face = (circle(0, 0, 56, sick) + line("M-32 -12l18 6l-16 8M32 -12l-18 6l16 8M-18 30q6 -8 12 0t12 0t12 0", INK, 4) + ellipse(-36, 16, 9, 6, LEAF) + ellipse(36, 16, 9, 6, LEAF)
            + line("M10 30L62 46", WHITE, 9) + line("M30 36L60 45", RED, 3.5) + path("M40 -44q14 20 0 22q-14 -2 0 -22Z", SKY))
    return ground(-100, "#fdecc0") + place(face, -4, 16) + germ(-52, -52, 0.75, "#7d5ba6") + germ(14, -70, 0.55, TEAL) + germ(66, -36, 0.65, "#7d5ba6")


def wildfire():
    trees = "".join(place(fir("#24483f"), x, y, scale=size) for x, y, size in ((-66, 66, 1.5), (-22, 80, 1.3), (62, 70, 1.6)))
    return (ground(-100, "#f9c77e") + cloud(-42, -58, "#7d6f78") + cloud(46, -68, "#978890") + flame(-52, 50, 0.95) + flame(56, 50, 0.9) + flame(0, 56, 1.35)
            + path("M-100 50Q0 30 100 52V100H-100Z", "#5d4a3c") + trees + flame(20, 92, 0.5))


def earthquake():
    crack = path("M-4 26L10 44L-8 60L8 78L-6 100H30L34 76L14 60L26 42L8 26Z", INK)
    shakes = line("M-80 -34q-8 12 -4 26M-68 -44q-5 6 -6 12M78 -30q8 12 4 26M-6 -58l4 14M14 -62l-2 16", SLATE, 4)
    return (ground(-100, "#f6dfb4") + place(house(PAPER, RED), -38, 34, -13, 2) + place(house(GLASS, TEAL), 46, 34, 12, 1.6) + path("M-100 36L0 24L100 34V100H-100Z", "#b98a58")
            + crack + shakes + path("M-52 66l8 -12l14 4l2 12ZM52 62l6 -9l12 3v9Z", darker("#b98a58")))


def frost():
    flake = "".join(place(line("M0 0V-16M-5 -14l5 5l5 -5", WHITE, 2.4), turn=turn) for turn in range(0, 360, 60))
    icicles = "".join(path(f"M{x} -22h4l-2 {5 + x % 4}Z", GLASS) for x in range(-17, 16, 6))
    gauge = line("M0 -50V30", WHITE, 20) + circle(0, 40, 19, WHITE) + line("M0 18V36", DEEP, 8) + circle(0, 40, 12, DEEP) + line("M-3 -42h8M-3 -26h8M-3 -10h8M-3 6h8", SLATE, 2.4)
    return (ground(-100, "#4f79b5") + place(house(CLAY, WHITE) + icicles, -28, 58, scale=2.5) + path("M-100 56Q-40 40 10 56T100 50V100H-100Z", "#eaf5fd") + place(gauge, 54, 0)
            + place(flake, -62, -44) + place(flake, 8, -66, 15, 1.2) + place(flake, -30, -74, scale=0.6) + place(flake, 22, -22, scale=0.6))


def hurricane():
    fronds = "".join(place(path("M0 0Q26 -20 54 0Q26 -6 0 0Z", GREEN) + line("M0 0Q26 -14 52 -1", GREEN, 6), -14, -20, turn) for turn in (-48, -18, 12, 44))
    gusts = line("M-90 -20h40q14 0 12 -12M-84 4h26M30 -46h40", WHITE, 3.5)
    return (ground(-100, "#8b9bb8") + cloud(-40, -76, STORM) + cloud(40, -72, STORM) + place(house(PAPER, ORANGE), 52, 56, 0, 1.6) + line("M-56 64Q-54 6 -14 -20", WOOD, 10) + fronds
            + rain(10) + gusts + waves(52, TEAL) + waves(74, darker(TEAL)))


def washout():
    def bank(side):
        return place(path("M-100 14H-30L-40 34L-28 52L-42 100H-100Z", "#a0764a") + path("M-100 6H-22L-30 14L-26 24H-100Z", SLATE) + line("M-92 15h16M-64 15h16", GOLD, 3), mirror=side)

    return (ground(-100, "#b7c6dc") + path("M-100 -4Q0 -34 100 -4V40H-100Z", LAWN) + cloud(-34, -66, STORM) + cloud(44, -58, "#76829c") + path("M-12 -18H12L50 100H-50Z", DEEP)
            + line("M-4 0v14M8 22v16M-12 40v14", WHITE, 2.5) + bank(False) + bank(True) + place(box(-18, -7, 36, 14, 2, SLATE), 6, 58, 30) + waves(74, SKY)
            + place(cone(), -58, 8, scale=0.8) + place(cone(), 60, 8, scale=0.8) + rain(-4))


def sprites():
    for scene in (records, computer, illness, wildfire, earthquake, frost, hurricane, washout):
        yield scene.__name__, document(circle(0, 0, 106, PAPER) + inside(RIM, scene()), -106, -106, 106, 106)
