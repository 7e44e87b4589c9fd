"""Hair styles and headwear, around a head of radius 72 centred on the origin."""

from typing import NamedTuple

from .pen import GOLD, INK, WHITE, arc_points, box, circle, darker, ellipse, lighter, line, path, place, solid, star


class Hair(NamedTuple):
    behind: str  # hangs behind the head and shoulders
    front: str  # lies over the forehead
    rear: str  # all of it, seen from behind
    shows_ears: bool = True


NAPE = "M-75 6C-84 -50 -48 -82 0 -82C48 -82 82 -52 73 -2Q56 -4 52 22Q46 52 -6 56Q-62 52 -75 6Z"
PARTED = "M-74 14C-88 -48 -50 -84 0 -84C50 -84 88 -48 74 8Q62 4 58 -14Q20 -20 -14 -52Q-34 -24 -64 -14Q-68 0 -74 14Z"


def _shine(color, d="M-52 -52Q-38 -70 -14 -73"):
    return line(d, lighter(color, 0.28), 6, 0.8)


def _strands(color, d):
    return line(d, darker(color, 0.25), 2.6, 0.7)


def _curls(color, points, r):
    balls = "".join(circle(x, y, r, darker(color, 0.12) if x > 45 else color) for x, y in points)
    return balls + "".join(line(f"M{x - 7} {y}a7 7 0 0 1 8 -7", lighter(color, 0.2), 3) for x, y in points[::2] if x < 45)


def _nape(color):
    return solid(NAPE, color, _shine(color) + _strands(color, "M-30 26q2 14 8 24M0 30v22M26 24q0 14 -6 26"))


def side_part(color, accent):
    top = (
        "M-71 6C-82 -20 -84 -44 -72 -58C-84 -66 -70 -88 -40 -90C-10 -96 20 -88 34 -78C70 -76 86 -40 72 4L60 12"
        "Q60 -18 46 -26Q38 -36 36 -48Q-10 -26 -56 -40Q-66 -26 -71 6Z"
    )
    details = _shine(color, "M-58 -68Q-40 -82 -10 -79") + _strands(color, "M36 -48Q38 -66 32 -78M-44 -52Q-10 -48 20 -64")
    return Hair("", solid(top, color, details), _nape(color))


def fade(color, accent):
    sides = path("M-71 4Q-78 -30 -62 -48H62Q78 -30 71 2L60 10Q58 -18 48 -34H-58Q-68 -18 -71 4Z", color, 0.6)
    top = "M-68 -30C-80 -70 -50 -90 0 -90C50 -90 80 -70 69 -26Q54 -28 48 -40Q-4 -48 -56 -40Q-60 -32 -68 -30Z"
    dots = "".join(circle(x, y, 2.2, lighter(color, 0.22)) for x, y in arc_points(-4, -40, 50, 34, -65, 20, 6))
    return Hair("", sides + solid(top, color, dots), path(NAPE, color, 0.7) + solid("M-72 -10C-84 -66 -50 -90 0 -90C50 -90 82 -66 71 -14Q0 40 -72 -10Z", color, dots))


def curly(color, accent):
    crown = _curls(color, arc_points(0, -14, 64, 62, -82, 82, 9), 21)
    fringe = _curls(color, [(-46, -48), (-22, -52), (2, -54), (26, -50), (48, -40)], 18)
    sideburn = path("M58 -20H74L70 4L60 12Z", darker(color, 0.12))
    return Hair("", sideburn + crown + fringe, _nape(color) + crown + _curls(color, arc_points(-6, 4, 46, 38, 120, 260, 5), 18))


def spiky(color, accent):
    spikes = "M-72 8Q-84 -24 -78 -42L-90 -54L-68 -62L-72 -84L-44 -78L-36 -100L-12 -84L8 -102L24 -82L52 -90L54 -68L78 -64L72 -44Q82 -24 72 4"
    top = spikes + "L60 12Q60 -16 48 -34L34 -28L28 -44L6 -30L0 -46L-24 -30L-28 -46L-52 -30L-56 -40Q-68 -22 -72 8Z"
    return Hair("", solid(top, color, _shine(color, "M-50 -60Q-36 -72 -16 -70")), _nape(color) + solid(spikes + "Q0 -10 -72 8Z", color, _shine(color), 4))


def balding(color, accent):
    tufts = solid("M50 -42Q72 -52 80 -30Q86 -12 73 4L60 12Q62 -18 50 -42Z", color, depth=4)
    tufts += path("M-58 -42Q-74 -46 -79 -28Q-82 -10 -71 6Q-70 -20 -58 -42Z", color)
    gleam = line("M-40 -48Q-28 -60 -10 -61", WHITE, 6, 0.35)
    return Hair("", tufts + gleam, gleam + solid("M-76 -30Q0 6 74 -34Q82 -14 72 -2Q56 -4 52 22Q46 52 -6 56Q-86 46 -76 -30Z", color))


def locs(color, accent):
    def ropes(ends):
        curves = [f"M{x * 0.3:g} -72Q{x * 1.15:g} -76 {x} {y}" for x, y in ends]
        return "".join(line(d, darker(color, 0.3), 19) + line(d, lighter(color, 0.05), 13) for d in curves)

    outer = ropes([(-84, 30), (86, 34), (-72, 52), (74, 56)])
    front = path(PARTED, color) + ropes([(-74, -8), (70, -14), (-56, -34), (50, -36), (-30, -44), (24, -46), (-3, -48)])
    beads = box(-91, 14, 16, 7, 3, accent) + box(78, 18, 16, 7, 3, accent)
    return Hair(outer + beads, front, path(NAPE, color) + outer + ropes([(-54, 58), (52, 60), (-28, 66), (26, 64), (0, 68)]))


def turban(color, accent):
    shape = "M-73 10C-96 -40 -62 -92 -8 -100C56 -98 96 -44 73 10Q56 -26 -10 -48Q-56 -28 -73 10Z"
    folds = _strands(accent, "M-10 -48Q30 -68 44 -88M-10 -48Q-40 -62 -52 -80M-78 -18Q-56 -50 -26 -58M80 -16Q56 -52 8 -60M76 -44Q56 -66 26 -72")
    rear = solid("M-75 16C-96 -40 -62 -96 0 -100C60 -96 96 -44 73 6Q50 44 -4 46Q-56 44 -75 16Z", accent, _strands(accent, "M-78 -6Q0 30 78 -30M-76 -40Q0 -4 66 -62M-56 -72Q0 -44 40 -86"))
    return Hair("", solid(shape, accent, folds + _shine(accent, "M-62 -52Q-52 -76 -26 -86")), path(NAPE, color) + rear)


def bob(color, accent):
    mass = "M-86 44C-98 -40 -60 -86 0 -86C60 -86 98 -40 86 44Q84 70 56 70H-56Q-84 70 -86 44Z"
    front = "M-80 40C-96 -40 -58 -86 0 -86C58 -86 98 -40 86 44Q82 66 56 66Q68 20 54 -12Q34 -28 24 -52Q-10 -20 -64 -16Q-72 16 -62 56Q-78 56 -80 40Z"
    clip = line("M46 -42l18 12", accent, 7)
    return Hair(path(mass, darker(color, 0.25)), solid(front, color, _shine(color)) + clip, solid(mass, color, _shine(color) + _strands(color, "M-40 20q-2 28 6 46M0 24v44M40 20q2 28 -6 46")), False)


def long(color, accent):
    mass = "M-84 30C-96 -44 -58 -86 0 -86C58 -86 96 -44 84 30C82 56 98 72 88 98Q78 118 48 114H-48Q-78 118 -88 98C-98 72 -82 56 -84 30Z"
    front = "M-82 36C-96 -44 -58 -86 0 -86C58 -86 96 -44 84 30Q82 60 62 74Q70 20 54 -10Q10 -22 -14 -56Q-32 -22 -64 -10Q-72 24 -64 66Q-80 58 -82 36Z"
    return Hair(solid(mass, darker(color, 0.2)), solid(front, color, _shine(color)), solid(mass, color, _shine(color) + _strands(color, "M-44 20q-8 44 -2 84M0 30v76M44 20q8 44 2 84")), False)


def afro(color, accent):
    cloud = ellipse(0, -22, 82, 68, color) + _curls(color, arc_points(0, -20, 74, 62, -125, 125, 13), 22)
    hairline = path("M-72 6C-80 -50 -40 -78 0 -78C44 -78 82 -50 72 2Q60 -2 54 -24Q0 -58 -60 -26Q-68 -14 -72 6Z", color)
    band = line("M-68 -30Q-4 -86 66 -28", accent, 11)
    return Hair(cloud, hairline + band, path(NAPE, color) + cloud + _curls(color, arc_points(0, 6, 50, 36, 110, 250, 5), 20))


def bun(color, accent):
    knot = solid("M-16 -84a28 25 0 1 1 56 0a28 25 0 1 1 -56 0Z", color, _strands(color, "M-4 -90q14 -14 30 0"), 6)
    details = _shine(color) + _strands(color, "M-14 -52Q-12 -68 -6 -82M6 -56Q36 -40 68 -38")
    return Hair("", knot + line("M-10 -80Q14 -88 38 -74", accent, 8) + solid(PARTED, color, details), _nape(color) + ellipse(-6, -50, 27, 18, accent) + place(knot, -18, 18))


def ponytail(color, accent):
    tail = solid("M48 -66C84 -92 112 -56 104 -14C100 14 104 36 110 50C74 48 68 10 72 -24Z", color, _strands(color, "M82 -56Q94 -20 88 20"), 6)
    front = "M-74 14C-88 -48 -50 -84 0 -84C50 -84 86 -50 73 4Q60 0 54 -26Q38 -30 28 -48Q16 -28 -12 -28L-8 -40Q-34 -22 -62 -22Q-68 -4 -74 14Z"
    rear = _nape(color) + solid("M-14 -40C24 -40 26 10 12 44Q4 70 -18 88C-16 60 -46 40 -44 0Q-42 -38 -14 -40Z", lighter(color, 0.07), depth=6)
    return Hair(tail, solid(front, color, _shine(color)) + line("M54 -68Q68 -62 72 -48", accent, 10), rear + line("M-28 -38q14 -8 28 0", accent, 10))


def braids(color, accent):
    def plait(x, lean):
        knots = "".join(ellipse(x + lean * i, 30 + i * 17, 14 - i, 12, darker(color, 0.14 * (i % 2))) + _strands(lighter(color, 0.4), f"M{x + lean * i - 6} {27 + i * 17}l9 6") for i in range(4))
        end = x + lean * 3.5
        return knots + path(f"M{end} 88q-14 16 0 26q14 -10 0 -26Z", color) + box(end - 10, 88, 20, 8, 4, accent)

    plaits = plait(-70, -1) + plait(70, 1)
    front = PARTED.replace("74 8Q62 4", "76 26Q62 14").replace("M-74 14", "M-74 26")
    return Hair("", plaits + solid(front, color, _shine(color)), plaits + solid("M-78 20C-88 -50 -48 -84 0 -84C48 -84 88 -50 78 20Q50 58 0 56Q-50 58 -78 20Z", color, _shine(color) + _strands(lighter(color, 0.4), "M0 -80V54")), False)


def pixie(color, accent):
    top = "M-73 20C-92 -40 -58 -88 0 -86C54 -88 88 -48 73 4L58 20Q60 -10 46 -36Q20 -18 -18 -22L-8 -34Q-38 -16 -64 -16Q-68 2 -73 20Z"
    return Hair("", solid(top, color, _shine(color) + line("M36 -66Q16 -40 -20 -38", accent, 7)), _nape(color))


def headscarf(color, accent):
    shape = "M-80 10C-88 -50 -50 -86 0 -86C50 -86 90 -50 82 14Q80 48 60 68Q66 84 50 94Q0 114 -48 92Q-62 82 -56 68Q-78 46 -80 10Z"
    opening = "M-66 8C-66 46 -40 68 -8 68C30 68 58 46 58 8C58 -26 26 -52 -8 -52C-42 -52 -66 -26 -66 8Z"
    folds = _strands(accent, "M-48 76Q0 96 62 60M-30 94Q20 98 54 78") + _shine(accent)
    band = path("M-62 -14Q-50 -54 -8 -54Q40 -54 55 -12Q28 -40 -8 -40Q-40 -40 -62 -14Z", lighter(accent, 0.65))
    rear = solid(shape, accent, _shine(accent) + _strands(accent, "M-60 50Q0 84 64 44M-44 80Q0 100 50 74"))
    return Hair("", band + solid(shape + opening, accent, folds, 6) + circle(62, 46, 5, GOLD), rear, False)


STYLES = {style.__name__: style for style in (
    side_part, fade, curly, spiky, balding, locs, turban, bob, long, afro, bun, ponytail, braids, pixie, headscarf,
)}


def hat(kind, color, rear=False):
    dome = "M-76 -32C-78 -76 -42 -96 0 -96C42 -96 80 -76 77 -30Q0 -50 -76 -32Z"
    if kind == "cap":
        crown = solid(dome, color, _strands(color, "M4 -96Q34 -74 34 -40") + _shine(color, "M-54 -62Q-42 -80 -20 -85")) + ellipse(2, -96, 8, 5, darker(color))
        if rear:
            return place(crown, 0, 4) + path("M-76 -30Q0 -54 77 -28L75 -10Q0 8 -76 -10Z", color) + path("M-24 -4a18 20 0 0 1 36 0Z", darker(color, 0.5))
        return crown + circle(-18, -66, 11, WHITE) + star(-18, -66, 8, color) + path("M-74 -40Q-20 -56 44 -38Q0 -34 -40 -28Q-86 -18 -98 -24Q-94 -34 -74 -40Z", darker(color, 0.28))
    if kind == "hard":
        rib = path("M-24 -100Q-8 -105 8 -100L4 -46H-26Z", lighter(color, 0.35))
        return solid(dome, color, _shine(color, "M-58 -56Q-52 -74 -38 -82")) + rib + line("M-84 -32Q-10 -52 82 -32", darker(color, 0.14), 13)
    if kind == "brimmed":
        crown = solid("M-56 -50Q-54 -96 -26 -104Q-4 -96 20 -104Q54 -96 58 -50Z", color, box(-60, -68, 120, 14, 0, INK))
        return solid("M-108 -42Q-60 -66 0 -64Q60 -66 108 -42Q84 -24 56 -34Q0 -48 -60 -34Q-86 -26 -108 -42Z", darker(color, 0.12), depth=3) + crown + star(-10, -78, 14, GOLD, 7, 0.62)
    raise ValueError(f"unknown hat '{kind}'")
