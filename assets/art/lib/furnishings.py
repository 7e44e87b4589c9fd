"""Furniture and small things that several departments own. Whatever stands has its origin at the middle of its foot,
and whatever hangs at its centre."""

from people.pen import GOLD, GREEN, INK, PAPER, PLUM, RED, SKY, TEAL, WHITE, box, circle, darker, ellipse, lighter, line, path, place, ring

WOOD, PINE, STEEL, SLATE, CORK = "#a06a43", "#dcab6d", "#b4bfce", "#66748f", "#d9a869"
ORANGE, BLUE, LEAF, LAWN, GLASS, CLAY = "#e9833a", "#3f6cb3", "#56a94f", "#a3d272", "#bfe6f7", "#cf7446"
BRIGHTS = (RED, TEAL, GOLD, BLUE, GREEN, ORANGE, PLUM, SKY)


def block(width, height, color, radius=5):
    """An upright box, shaded down its right side."""
    side = min(width * 0.14, 12)
    return box(-width / 2, -height, width, height, radius, darker(color)) + box(-width / 2, -height, width - side, height, radius, color)


def framed(content, ground, width=300, height=132, frame=WOOD):
    x, y = -width / 2, -height / 2
    return (box(x + 4, y + 5, width, height, 8, INK, 0.14) + box(x, y, width, height, 8, frame)
            + box(x + 7, y + 7, width - 14, height - 14, 3, ground) + content)


def row(things, spacing):
    return "".join(place(thing, (i - (len(things) - 1) / 2) * spacing) for i, thing in enumerate(things))


def shelves(contents, color=WOOD, width=136, pitch=62):
    """A case with a shelf for each of the contents, from the top down."""
    height = pitch * len(contents) + 14
    drawing = block(width, height, color)
    for i, content in enumerate(contents):
        foot = -height + pitch * (i + 1)
        drawing += box(-width / 2 + 7, foot - pitch + 8, width - 16, pitch - 8, 2, darker(color, 0.38)) + place(content, -1, foot)
    return drawing


def table(content, width=124, height=84, color=PINE):
    legs = "".join(box(x - 4, -height, 8, height, 2, darker(color)) for x in (12 - width / 2, width / 2 - 12))
    return legs + place(content, 0, -height) + box(-width / 2, -height, width, 11, 4, color)


def drawers(count, color, width=66, pitch=50):
    drawing = block(width, count * pitch + 8, color)
    for i in range(count):
        top = -(i + 1) * pitch - 1
        drawing += box(6 - width / 2, top, width - 18, pitch - 6, 3, lighter(color)) + box(-13, top + 8, 20, 9, 1, PAPER)
        drawing += line(f"M-13 {top + 26}h20", darker(color, 0.4), 4)
    return drawing


def books(seed, count=8):
    heights = [34 + (seed + i * 5) % 4 * 4 for i in range(count)]
    return row([box(-6, -h, 12, h, 2, BRIGHTS[(seed + i * 3) % 8]) + box(-6, 7 - h, 12, 4, 0, PAPER, 0.7) for i, h in enumerate(heights)], 13.5)


def binders(color, count=6):
    return row([box(-8, -45, 16, 45, 2, color) + box(-4, -39, 8, 17, 1, PAPER) + circle(0, -10, 3, darker(color, 0.4))] * count, 18)


def carton(color=PINE, width=50, height=38):
    return block(width, height, color, 3) + box(-width / 2 - 2, -height - 2, width + 4, 10, 2, lighter(color)) + box(-13, -height / 2 - 1, 20, 11, 1, PAPER)


def sheet(color=WHITE, pin=RED, content=None):
    writing = content or line("M-13 -10h26M-13 -1h26M-13 8h26M-13 17h14", STEEL, 3)
    return box(-21, -27, 42, 54, 2, color) + writing + circle(0, -24, 4, pin)


def heart(color):
    return path("M0 15C-26 -2 -12 -22 0 -8C12 -22 26 -2 0 15Z", color)


def cross(color):
    return box(-5, -15, 10, 30, 2, color) + box(-15, -5, 30, 10, 2, color)


def house(wall=PAPER, roof=RED):
    return (box(-15, -22, 30, 22, 0, wall) + path("M-20 -21L0 -38L20 -21Z", roof) + box(-9, -14, 8, 14, 1, WOOD)
            + box(3, -15, 8, 8, 1, SKY))


def tower(width, height, color):
    panes = "".join(box(x, -y, 6, 7, 1, PAPER) for x in range(6 - width // 2, width // 2 - 8, 11) for y in range(16, height - 2, 14))
    return block(width, height, color, 2) + panes


def tree(color=LEAF):
    return box(-3, -18, 6, 18, 1, WOOD) + circle(0, -30, 17, darker(color, 0.12)) + circle(-3, -32, 14, color)


def fir(color=GREEN):
    return box(-2, -8, 4, 8, 0, WOOD) + path("M0 -50L12 -28H7L17 -6H-17L-7 -28H-12Z", color)


def seedling(color=LEAF):
    return (line("M0 -18V-34", GREEN, 3) + path("M0 -30q-1 -16 -16 -15q0 15 16 15ZM0 -27q2 -16 16 -14q-1 15 -16 14Z", color)
            + path("M-11 -17H11L8 0H-8Z", CLAY) + box(-13, -21, 26, 6, 2, lighter(CLAY)))


def plant():
    leaves = "".join(place(path("M0 0Q-24 -56 0 -104Q24 -56 0 0Z", color) + line("M0 -10V-84", darker(color), 2), 0, -44, turn, size)
                     for turn, size, color in ((-36, 0.8, GREEN), (36, 0.8, GREEN), (-16, 1, LEAF), (15, 1.1, LEAF)))
    return leaves + path("M-26 -46H26L19 0H-19Z", CLAY) + box(-30, -54, 60, 13, 4, lighter(CLAY))


def cone():
    return path("M-5 -56H5L19 -6H-19Z", ORANGE) + path("M-10 -38H10L14 -24H-14Z", WHITE) + box(-26, -7, 52, 7, 3, darker(ORANGE))


def ball(color, seams):
    return circle(0, -17, 17, color) + line("M-17 -17h34M-11 -30q9 13 0 26M11 -30q-9 13 0 26", seams, 1.8)


def trophy(color=GOLD):
    return (ring(-13, -31, 7, color, 3) + ring(13, -31, 7, color, 3) + path("M-14 -42H14Q14 -20 3 -17V-8H-3V-17Q-14 -20 -14 -42Z", color)
            + box(-12, -8, 24, 8, 2, INK))


def coins(count):
    return "".join(box(-14 + i % 2 * 2, -7 * (i + 1), 28, 7, 3, darker(GOLD)) + box(-14 + i % 2 * 2, -7 * (i + 1), 28, 5, 2.5, GOLD) for i in range(count))


def standing(thing, width):
    return ellipse(4, 0, width / 2 + 12, 8, INK, 0.14) + thing
