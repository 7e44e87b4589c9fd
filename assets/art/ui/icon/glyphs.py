"""White icons for buttons and badges, drawn on a 48 px square and tinted where they are used."""

import math


def line(path, width=6):
    return (f'<path d="{path}" fill="none" stroke="#fff" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def solid(path, soften=2):
    """A filled shape with rounded corners. Inner contours are holes."""
    return (f'<path d="{path}" fill="#fff" fill-rule="evenodd" stroke="#fff" stroke-width="{soften}" '
            'stroke-linejoin="round"/>')


def circle(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def box(x, y, width, height, radius):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def polar(points, y=24):
    """A polygon from (degrees clockwise from the top, radius) pairs."""
    return "M" + "L".join(f"{24 + radius * math.sin(math.radians(angle)):.2f} "
                          f"{y - radius * math.cos(math.radians(angle)):.2f}" for angle, radius in points) + "Z"


def turned(body, degrees):
    return f'<g transform="rotate({degrees} 24 24)">{body}</g>'


SPEAKER = solid("M5 18H13L24 9V39L13 30H5Z", 3)
TEETH = [(45 * tooth + angle, radius) for tooth in range(8)
         for angle, radius in ((-14, 15.5), (-8, 21), (8, 21), (14, 15.5))]
PIPS = "".join(circle(x, y, 3.6) for x, y in ((15, 15), (33, 15), (24, 24), (15, 33), (33, 33)))

ICONS = {
    "close": line("M12 12L36 36M36 12L12 36", 7),
    "check": line("M9 25L20 36L39 13", 7),
    "plus": line("M24 9V39M9 24H39", 8),
    "minus": line("M9 24H39", 8),
    "gear": solid(polar(TEETH) + circle(24, 24, 8)),
    "question": line("M15 16C15 5 33 5 33 16C33 23 24 22 24 30", 6.5) + solid(circle(24, 40.5, 4.2), 0),
    "exclamation": line("M24 8V27", 8) + solid(circle(24, 39.5, 4.6), 0),
    "info": line("M24 22V40", 8) + solid(circle(24, 9.5, 4.8), 0),
    "speaker": SPEAKER + line("M31 18Q35.500 24 31 30M37 11Q47 24 37 37", 4),
    "speaker-muted": SPEAKER + line("M32 18L44 30M44 18L32 30", 4),
    "music": line("M18 36V11L39 7V32M18 18L39 14", 4.5) + solid(circle(13, 36, 7) + circle(34, 32, 7), 0),
    "speech": solid("M13 8H35Q43 8 43 16V26Q43 34 35 34H23L13 42V34Q5 34 5 26V16Q5 8 13 8Z"
                    + "".join(circle(x, 21, 3.6) for x in (15, 24, 33))),
    "star": solid(polar([(36 * i, 9.6 if i % 2 else 20.5) for i in range(10)], 25.5), 3),
    "heart": solid("M24 41C-8 21 11-3 24 15C37-3 56 21 24 41Z", 3),
    "dollar": line("M33 15C29 9 15 9 15 17.500C15 26 33 21.500 33 30.500C33 39 18 39 14 33", 5.5) + line("M24 4V44", 4),
    "person": solid(circle(24, 14, 9) + "M8 42C8 22 40 22 40 42Z"),
    "people": solid(circle(17, 16, 7) + "M3 40C3 22 31 22 31 40Z" + circle(34.5, 17.5, 5.5)
                    + "M36 40Q36 32 31.500 28C39 26 45 31 45 40Z"),
    "globe": line(circle(24, 24, 19) + "M24 5C12 15 12 33 24 43C36 33 36 15 24 5M7 18H41M7 30H41", 3.5),
    "book": solid("M4 10Q14 7 21.500 12V40Q14 35 4 38ZM44 10Q34 7 26.500 12V40Q34 35 44 38Z"),
    "document": solid("M10 5H28L38 15V43H10Z" + box(15, 20, 18, 5.5, 2) + box(15, 30, 18, 5.5, 2)),
    "clock": line(circle(24, 24, 18.5) + "M24 13V25L32 29", 4.5),
    "calendar": line(box(7, 10, 34, 32, 4) + "M16 5V12M32 5V12", 4) + solid("M8 11H40V19H8Z" + box(14, 26, 7, 7, 1)),
    "warning": solid("M21 6Q24 1.500 27 6L45.500 38Q48 43 42 43H6Q0 43 2.500 38Z" + box(21.3, 15, 5.4, 15, 2.7)
                     + circle(24, 36, 3.1), 0),
    "dice": solid(box(5, 5, 38, 38, 8) + PIPS, 0),
    "printer": solid("M14 5H34V12H14ZM8 17H40Q44 17 44 21V34H38V26H10V34H4V21Q4 17 8 17ZM15 31H33V43H15Z"),
    "save": solid("M7 7H34L41 14V41H7Z" + box(13, 11, 18, 10, 1.5) + circle(24, 31, 6)),
    "lightbulb": solid("M18 32C18 27 11 25 11 17C11 0 37 0 37 17C37 25 30 27 30 32Z") + line("M19 38H29M22 44H26", 4),
    "lock": line("M15.500 22V15C15.500 3 32.500 3 32.500 15V22", 5) + solid(box(8, 20, 32, 24, 5) + box(21.5, 27, 5, 10, 2.5), 0),
    "home": solid("M24 6L44 24H38V41H29V29H19V41H10V24H4Z", 3),
    "play": solid("M15 9L39 24L15 39Z", 5),
    "pause": line("M16 11V37M32 11V37", 9),
    "stop": solid(box(10, 10, 28, 28, 5), 0),
    "replay": line("M12 14A16 16 0 1 1 9 29", 5.5) + solid("M6 7V21H20Z", 3),
    "swap": line("M8 15H39M31 7L39 15L31 23M40 33H9M17 25L9 33L17 41", 5),
    "exit": line("M22 7H9V41H22M20 24H41M33 15L42 24L33 33", 5),
    "search": line(circle(20, 20, 13), 5) + line("M31 31L41 41", 7),
    "maximize": line("M28 8H40V20M39 9L28 20M20 40H8V28M9 39L20 28", 5),
    "trophy": solid("M14 6H34V18C34 33 14 33 14 18ZM22 29H26V38H22Z") + line("M15 41H33", 5)
              + line("M13 10H6Q6 22 15 23M35 10H42Q42 22 33 23", 3.5),
    "chart": line("M11 39V27M24 39V18M37 39V9", 9),
    "flag": line("M10 6V43", 4.5) + solid("M11 8Q19 4 26 8T41 8V27Q33 31 26 27T11 27Z"),
    "pencil": solid("M7 41L9 31L28 12L36 20L17 39ZM32 8L36 4L44 12L40 16Z"),
    "trash": line("M8 12H40M20 6H28", 4.5) + solid("M12 19H36L34 42H14Z", 3),
}
for direction, degrees in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
    ICONS[direction] = turned(line("M18 9L33 24L18 39", 7), degrees)
    ICONS[f"arrow-{direction}"] = turned(line("M8 24H39M26 10L40 24L26 38", 6.5), degrees)


def sprites():
    for name, body in ICONS.items():
        yield name, f'<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">{body}</svg>'
