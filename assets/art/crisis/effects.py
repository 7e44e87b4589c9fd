"""What a crisis brings to the map: particles, things on the ground, and the signs that hang over a stricken building."""

import random

from people.pen import (
    GOLD, GREEN, INK, PAPER, RED, SKY, WHITE, arc_points, box, circle, darker, document, ellipse, inside, lighter, line,
    path, place, ring, solid, star,
)

WATER, FOAM, MUD, SLIME, ORANGE = "#4aa6d8", "#dff4fc", "#8a6a48", "#8fbf3a", "#ee7b2e"


def centred(content, half_width, half_height=None):
    half_height = half_height or half_width
    return document(content, -half_width, -half_height, half_width, half_height)


def flame():
    outer = "M0 0C-26 0 -32 -26 -20 -44Q-17 -34 -11 -33C-16 -52 -4 -66 4 -76C6 -58 18 -54 17 -38Q22 -42 22 -50C34 -26 28 0 0 0Z"
    return path(outer, "#e2502c") + place(path(outer, "#f7952f"), 0, -1, scale=0.72, mirror=True) + path("M0 -2C-14 -2 -12 -20 1 -32C4 -20 16 -4 0 -2Z", "#ffe27a")


def puff():
    lobes = ((-14, 6, 16), (12, 8, 17), (0, -9, 19), (-20, -6, 11), (20, -6, 11))
    return "".join(circle(x + 2, y + 3, r, "#dcdce4") for x, y, r in lobes) + "".join(circle(x, y, r - 1, WHITE) for x, y, r in lobes)


def haze():
    stops = '<stop stop-color="#fff"/><stop offset=".45" stop-color="#fff" stop-opacity=".6"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
    return f'<radialGradient id="haze">{stops}</radialGradient>' + ellipse(0, 0, 64, 32, "url(#haze)")


def snowflake():
    return "".join(place(line("M0 0V-9M-3 -8L0 -5L3 -8", WHITE, 1.7), turn=60 * i) for i in range(6))


def drift():
    shape = "M-52 4Q-46 -8 -28 -8Q-16 -22 4 -14Q26 -18 34 -6Q52 -6 54 4Q30 16 0 15Q-34 16 -52 4Z"
    return place(path(shape, "#bcd8ee"), 1, 3) + path(shape, WHITE) + line("M-20 2q10 -5 20 0M14 -3q8 -3 15 1", "#d5e7f5", 2.5)


def snowman():
    body = ellipse(3, 0, 20, 7, "#bcd8ee") + solid("M-16 -14a16 15 0 0 1 32 0a16 15 0 0 1 -32 0Z", WHITE, depth=4, shade="#2f6fae")
    head = circle(0, -36, 11.5, WHITE) + circle(-5, -38, 1.6, INK) + circle(3, -38, 1.6, INK) + path("M-1 -36l-11 3l11 1Z", ORANGE)
    return body + line("M-14 -20l-11 -8M14 -20l11 -8", MUD, 2) + head + line("M-9 -26q9 4 18 0M6 -25l2 9", RED, 4.5) + box(-11, -47, 22, 3, 1, INK) + box(-7, -57, 14, 11, 2, INK)


def pool(color, wave):
    shape = "M-96 0C-98 -20 -66 -22 -52 -32C-30 -48 4 -38 24 -38C56 -42 64 -24 82 -16C106 -4 92 18 66 22C48 42 10 36 -10 38C-40 44 -50 26 -72 20Q-96 14 -96 0Z"
    ripples = line("M-68 -2q8 -5 16 0t16 0M16 -22q8 -5 16 0t16 0M-14 22q8 -5 16 0t16 0M48 6q7 -4 14 0t14 0M-30 -22q6 -4 12 0", wave, 2.5, 0.8)
    return line(shape, wave, 6) + path(shape, color) + place(path(shape, darker(color, 0.1)), scale=0.62) + ripples


def crack():
    main = "M-84 -34L-56 -26L-48 -12L-20 -14L-4 0L22 -2L36 16L60 18L84 36L56 25L30 24L17 8L-9 9L-25 -6L-53 -5L-60 -21Z"
    stones = "".join(path(f"M{x} {y}l4 -6l7 1l3 6l-7 3Z", "#9a9083") for x, y in ((-40, -24), (30, -6), (0, 20), (-70, -10)))
    return line(main, "#b89b6a", 5) + path(main, "#3b2b2b") + line("M-20 -12L-10 -26L8 -30M20 10L8 26L-14 30M58 20L72 10", "#3b2b2b", 2.6) + stones


def sheet(mark=""):
    return path("M-9 -12H4L9 -7V12H-9Z", WHITE) + path("M4 -12V-7H9Z", "#c9d2df") + (mark or line("M-5 -5h7M-5 0h10M-5 5h10", "#7c8aa3", 1.4))


def percent(color, width):
    return ring(-4, -4, 2.4, color, width) + ring(4, 5, 2.4, color, width) + line("M5 -6L-5 7", color, width)


def dollar(color, width):
    return line("M4 -4Q0 -7 -3.5 -4.5Q-6 -1 0 0Q6 1 3.5 4.5Q0 7 -4 4M0 -8V8", color, width)


def germ(color):
    feelers = "".join(line(f"M0 0L{x} {y}", darker(color), 3) + circle(x, y, 3, darker(color)) for x, y in arc_points(0, 0, 19, 19, 0, 320, 9))
    features = circle(-5, -2, 4, WHITE) + circle(5, -2, 4, WHITE) + circle(-4, -1, 2, INK) + circle(4, -1, 2, INK)
    return feelers + circle(0, 0, 14, color) + features + line("M-9 -8l6 3M9 -8l-6 3M-4 7q4 -3 8 0", INK, 1.7)


def sign(picture):
    """A warning bubble whose tip is the origin."""
    bubble = path("M-11 -16L0 0L11 -16Z", RED) + circle(0, -46, 35, RED) + circle(0, -46, 30, PAPER)
    alert = circle(27, -71, 12, PAPER) + circle(27, -71, 10, RED) + line("M27 -76v6M27 -65.5v.1", WHITE, 3.2)
    return document(bubble + place(picture, 0, -46) + alert, -38, -86, 42, 2)


def dead_screen(symbol):
    screen = box(-22, -19, 44, 32, 4, INK) + box(-19, -16, 38, 26, 2, "#3d6fc0") + box(-4, 12, 8, 6, 0, INK) + box(-12, 17, 24, 4, 2, INK)
    return screen + place(symbol, -7, -3, scale=1.15) + path("M11 -17L4 -2H9L6 11L17 -6H11L15 -17Z", GOLD)


def wet_file():
    drop = path("M11 -4q11 15 11 20a11 10 0 0 1 -22 0q0 -5 11 -20Z", WATER) + line("M5 16q0 4 4 5", WHITE, 2)
    return path("M-21 -16h14l4 5h20V15H-21Z", "#d9a03c") + place(sheet(), -2, -8, 8) + box(-21, -4, 38, 19, 2, "#f0c469") + place(drop, 0, -3, scale=0.95)


def bad_burger():
    stack = box(-17, 12, 34, 8, 4, "#d9a03c") + box(-19, 6, 38, 7, 3, "#6b4030") + line("M-18 5q3 4 6 0t6 0t6 0t6 0t6 0t6 0", SLIME, 3)
    mould = circle(-7, -3, 3, GREEN) + circle(7, -1, 2.4, GREEN) + circle(1, -7, 1.8, GREEN)
    return stack + path("M-18 3Q-18 -11 0 -11Q18 -11 18 3Z", "#e3ad4f") + mould + line("M-10 -13q-3 -3 0 -5t0 -5M0 -15q-3 -3 0 -5t0 -5M10 -13q-3 -3 0 -5t0 -5", GREEN, 2)


def bad_fish():
    plate = ellipse(0, 14, 28, 10, "#c9d2df") + ellipse(0, 12, 28, 10, WHITE)
    fish = path("M12 4L27 -8L24 5L28 15Z", "#4f8a80") + solid("M-25 6Q-8 -16 16 4Q-6 24 -25 6Z", "#6fae9c", depth=3)
    return plate + fish + line("M-18 1l5 5m0 -5l-5 5M-8 -3q4 8 0 15", INK, 1.6) + circle(0, 2, 3, SLIME) + circle(6, 6, 2.2, SLIME)


def barrier():
    board = "M-26 -34L26 -8V3L-26 -23Z"
    stripes = "".join(line(f"M{x} -40l-14 50", RED, 6) for x in range(-14, 50, 15))
    return line("M-20 -30V-6M20 -10V14", "#5b6678", 4) + path(board, WHITE) + inside(board, stripes) + circle(-20, -36, 4.5, GOLD) + circle(20, -16, 4.5, GOLD)


def storm_cloud():
    dice = random.Random(4)
    lobes = [(x, dice.randint(-12, 6) - (70 - abs(x)) // 4, dice.randint(24, 32)) for x in range(-72, 73, 24)]
    return box(-100, -4, 200, 34, 17, "#59647c") + "".join(circle(x, y, r, "#59647c") for x, y, r in lobes) + "".join(circle(x - 2, y - 5, r - 5, "#76829a") for x, y, r in lobes)


def whirlwind():
    return "".join(
        line(f"M{-r + lean} {y}a{r} {r * 0.26:g} 0 1 0 {r * 0.7:g} {-r * 0.25:g}", lighter("#aebbd0", i % 2 * 0.7), 5, 0.9)
        for i, (r, y, lean) in enumerate(((7, -5, 0), (12, -17, 3), (18, -30, 5), (25, -44, 2), (32, -59, -3), (40, -75, -5)))
    )


def sprites():
    yield "flame", document(flame(), -32, -78, 32, 2)
    yield "scorch", centred(ellipse(0, 0, 70, 30, "#3b2b2b", 0.35) + ellipse(0, 0, 52, 21, "#3b2b2b", 0.45) + ellipse(0, 0, 38, 13, ORANGE, 0.55), 72, 32)
    yield "puff", centred(puff(), 36, 32)
    yield "haze", centred(haze(), 64, 32)
    yield "dot", centred(circle(0, 0, 4, WHITE), 5)
    yield "spark", centred(star(0, 0, 11, GOLD, 4, 0.3) + star(0, 0, 6, WHITE, 4, 0.35), 12)
    yield "bolt", centred(line("M5 -24L-10 3H0L-5 24L11 -5H1Z", WHITE, 4) + path("M5 -24L-10 3H0L-5 24L11 -5H1Z", "#ffd23d"), 14, 27)
    yield "snowflake", centred(snowflake(), 11)
    yield "drift", centred(drift(), 58, 22)
    yield "snowman", document(snowman(), -28, -59, 28, 9)
    yield "rain", centred(line("M4 -14L-4 14", WHITE, 2.6), 6, 16)
    yield "driving_rain", centred(line("M15 -12L-15 12", WHITE, 2.6), 17, 14)
    yield "gust", centred(line("M60 2H-36a12 12 0 1 1 12 -12M40 12H-48M70 -8H0", WHITE, 3), 73, 25)
    yield "leaf", centred(path("M-9 0Q0 -9 9 0Q0 9 -9 0Z", "#a6d465") + line("M-11 0H5", GREEN, 1), 12, 6)
    yield "cloud", centred(storm_cloud(), 106, 64)
    yield "whirlwind", document(whirlwind(), -50, -92, 50, 4)
    yield "drop", centred(path("M0 -8q6 8 6 11a6 5.5 0 0 1 -12 0q0 -3 6 -11Z", SKY) + circle(-2, 3, 1.6, WHITE), 7, 10)
    yield "ripple", centred(f'<ellipse rx="18" ry="8" fill="none" stroke="{FOAM}" stroke-width="2"/>', 20, 10)
    yield "puddle", centred(pool(WATER, FOAM), 104, 46)
    yield "flood", centred(pool("#5f97a8", "#d8e6dc"), 104, 46)
    yield "log", centred(line("M-18 -5L16 6M-2 0l9 -9", darker(MUD), 9) + line("M-18 -7L14 4", MUD, 4) + ellipse(18, 6.5, 4, 4.6, "#dcbf8e"), 25, 15)
    yield "barrier", document(barrier(), -28, -42, 28, 18)
    yield "crack", centred(crack(), 88, 40)
    yield "stone", centred(path("M-6 1l3 -6l7 1l3 6l-7 4Z", "#9a9083") + path("M-6 1l3 -6l7 1l-3 4Z", "#bdb4a6"), 8)
    yield "paper", centred(sheet(), 10, 13)
    yield "tax_form", centred(place(sheet(percent(RED, 1.7)), scale=1.15), 12, 15)
    yield "coin", centred(circle(0, 0, 11, "#c98a12") + circle(0, 0, 9, GOLD) + place(dollar("#8a5a08", 2), scale=0.8), 12)
    yield "germ", centred(germ("#c86fd0"), 23)
    yield "fly", centred(ellipse(-4, -4, 4, 3, FOAM) + ellipse(4, -4, 4, 3, FOAM) + ellipse(0, 0, 4.5, 3.6, INK), 9, 8)
    yield "stink", centred(line("M-7 16q-6 -6 0 -11t0 -11t0 -10M7 18q-6 -6 0 -11t0 -11t0 -10", "#d2ee5a", 3.4), 13, 21)
    yield "spoiled_burger", centred(ellipse(1, 21, 23, 6, INK, 0.2) + bad_burger(), 26, 28)
    yield "spoiled_fish", centred(bad_fish(), 30, 26)
    yield "sign/burger", sign(place(bad_burger(), 0, 1, scale=1.05))
    yield "sign/fish", sign(place(bad_fish(), 0, -6, scale=0.92))
    yield "sign/records", sign(wet_file())
    yield "sign/finance", sign(dead_screen(dollar(WHITE, 2.2)))
    yield "sign/tax", sign(dead_screen(percent(WHITE, 2)))
