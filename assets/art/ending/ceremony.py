"""Election night, the certificate's ornaments and the newsletter's crest."""

import math

from people.pen import (
    GOLD, GREEN, INK, PAPER, PLUM, RED, SKY, TEAL, WHITE, arc_points, box, circle, darker, document, ellipse, inside,
    lighter, line, path, place, ring, solid, star,
)

WOOD = "#a9703f"


def courthouse(color, shade):
    """About 60 wide and 58 high, around the origin."""
    columns = "".join(box(x - 2.5, 4, 5, 17, 1, color) for x in (-18, -6, 6, 18))
    return (
        line("M0 -22V-31", color, 2) + path("M0 -32h9l-2.5 2.5L9 -27H0Z", color)
        + path("M-12 -10a12 13 0 0 1 24 0Z", color) + box(-22, 3, 44, 19, 0, shade) + columns
        + path("M-27 3L0 -11L27 3Z", shade) + path("M-27 3L0 -9L27 3Z", color) + box(-28, 21, 56, 5, 1.5, color)
    )


def scallops(radius, count, color):
    return circle(0, 0, radius, color) + "".join(
        circle(x, y, math.pi * radius / count, color) for x, y in arc_points(0, 0, radius, radius, 0, 360, count + 1)
    )


def crest():
    return circle(0, 0, 36, GOLD) + circle(0, 0, 32, INK) + place(courthouse(PAPER, "#56688c"), 0, 0, scale=0.8)


def laurel(radius, start, end, count, color):
    """A branch that climbs the left of a circle around the origin."""
    leaf = "M0 0C-6 -6 -5 -15 0 -21C5 -15 6 -6 0 0Z"
    points = arc_points(0, 0, radius, radius, start, end, count)
    drawing = line("M" + "L".join(f"{x} {y}" for x, y in points), darker(color), 2)
    for i, (x, y) in enumerate(points):
        heading = start + (end - start) * i / (count - 1) + 90
        drawing += place(path(leaf, color), x, y, heading - 32) + place(path(leaf, darker(color, 0.12)), x, y, heading + 32)
    return drawing


def both_sides(drawing):
    return drawing + place(drawing, mirror=True)


def rosette():
    tail = place(path("M-17 0H17V96L0 83L-17 96Z", RED) + box(-3, 0, 6, 83, 0, PAPER), -12, 10, 16)
    return (
        both_sides(tail) + scallops(62, 28, darker(GOLD, 0.12)) + circle(0, 0, 60, GOLD)
        + circle(0, 0, 55, "#fdecc0") + star(0, -41, 8, darker(GOLD, 0.12))
    )


def frame_corner():
    return (
        box(-19, -19, 38, 38, 6, TEAL) + place(box(-11, -11, 22, 22, 3, GOLD), turn=45) + star(0, 0.5, 8, PAPER)
    )


def frame():
    """The whole 800 by 600 sheet, with a braid running round its border."""
    def braid(length):
        waves = (
            "M" + "L".join(f"{x} {4.5 * math.sin(x * math.pi / 14 + phase):.1f}" for x in range(0, length + 1, 2))
            for phase in (0, math.pi)
        )
        return "".join(line(wave, lighter(TEAL, 0.45), 1.3) for wave in waves)

    drawing = box(0, 0, 800, 600, 0, PAPER) + box(10, 10, 780, 580, 4, TEAL) + box(28, 28, 744, 544, 0, GOLD)
    drawing += box(31, 31, 738, 538, 0, PAPER)
    drawing += "".join(place(braid(756), 22, y) for y in (19, 581)) + "".join(place(braid(560), x, 20, 90) for x in (19, 781))
    return drawing + "".join(place(frame_corner(), x, y) for x in (25, 775) for y in (25, 575))


def medallion():
    """A view of the county seat for the official to stand in."""
    disc = "M-88 0a88 88 0 1 0 176 0a88 88 0 1 0 -176 0Z"
    view = (
        circle(0, 0, 90, "#cdeaf5") + ellipse(-52, -34, 22, 8, WHITE) + ellipse(58, -18, 18, 7, WHITE)
        + ellipse(-60, 70, 90, 44, "#a6d38a") + ellipse(50, 84, 110, 52, "#7fb964")
    )
    return both_sides(laurel(101, 205, 305, 10, "#5d9f58")) + circle(0, 0, 93, GOLD) + inside(disc, view)


def ribbon():
    """White, to be tinted."""
    end = path("M-92 -12H-124L-113 7L-124 26H-92Z", "#c9c9c9") + path("M-104 19H-92V26Z", "#8a8a8a")
    return both_sides(end) + box(-104, -21, 208, 40, 3, WHITE)


def dais_panel():
    """One bay of the long desk, hung with a pleated fan."""
    fan = "".join(
        path(f"M{-r} 22a{r} {r * 0.78:g} 0 0 0 {2 * r} 0Z", color) for r, color in ((78, TEAL), (58, PAPER), (40, RED), (20, GOLD))
    )
    pleats = "".join(line(f"M0 22L{x} {y}", INK, 1.5, 0.13) for x, y in arc_points(0, 22, 77, 60, 105, 255, 8))
    return box(-62 - 18, 22, 160, 118, 0, WOOD) + box(-68, 40, 136, 88, 8, darker(WOOD, 0.12)) + fan + pleats


def dais():
    bays = "".join(place(dais_panel(), x) for x in range(-720, 721, 160))
    top = box(-800, 22, 1600, 5, 0, INK, 0.2) + box(-800, 0, 1600, 22, 0, lighter(WOOD, 0.12)) + box(-800, 0, 1600, 8, 0, lighter(WOOD, 0.35))
    return box(-800, 0, 1600, 140, 0, WOOD) + bays + top


def lectern():
    microphone = line("M74 -168Q76 -196 60 -206", INK, 4) + place(box(-11, -7, 22, 14, 7, "#56688c"), 54, -210, 30)
    body = solid("M-88 -150H88L76 0H-76Z", darker(WOOD, 0.16), depth=14)
    top = box(-92, -150, 184, 6, 0, INK, 0.2) + box(-102, -170, 204, 22, 6, lighter(WOOD, 0.12)) + box(-102, -170, 204, 9, 4.5, lighter(WOOD, 0.35))
    return microphone + body + top + place(both_sides(laurel(52, 195, 285, 6, GOLD)), 0, -78) + place(crest(), 0, -82, scale=1.1)


def balloons():
    drawing = ""
    for x, y, color in ((-36, -206, TEAL), (38, -214, RED), (0, -262, GOLD), (-22, -150, PLUM), (30, -152, SKY)):
        balloon = solid("M0 38C-44 22 -38 -36 0 -36C38 -36 44 22 0 38Z", color, depth=8) + path("M0 36l6 9h-12Z", darker(color))
        drawing = line(f"M{x} {y + 44}Q{x * 0.4:g} {y / 3:g} 0 0", PAPER, 1.5) + drawing
        drawing += place(balloon + place(ellipse(0, 0, 5, 9, WHITE, 0.5), -15, -16, 30), x, y)
    return drawing


def rays():
    fade = (
        '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="170">'
        '<stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
    )
    return fade + "".join(place(path("M0 0L-22 -170H22Z", "url(#fade)"), turn=turn) for turn in range(0, 360, 30))


def sprites():
    yield "crest", document(crest(), -36, -36, 36, 36)
    yield "rosette", document(rosette(), -72, -72, 72, 112)
    yield "frame", document(frame(), 0, 0, 800, 600)
    yield "medallion", document(medallion(), -120, -120, 120, 120)
    yield "ribbon", document(ribbon(), -124, -26, 124, 26)
    yield "dais", document(dais(), -800, 0, 800, 140)
    yield "lectern", document(lectern(), -104, -224, 104, 0)
    yield "balloons", document(balloons(), -76, -302, 76, 2)
    yield "rays", document(rays(), -170, -170, 170, 170)
    yield "confetti", document(box(-7, -4, 14, 8, 1, WHITE), -8, -5, 8, 5)
    yield "raindrop", document(box(-14, -1.2, 28, 2.4, 1.2, WHITE), -15, -2, 15, 2)
