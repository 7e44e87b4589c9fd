"""Torsos (pivot at the hip), arms (at the shoulder), legs (at the top) and the wheelchair (on the ground)."""

import math

from avatar_paint import *

HALF_WIDTHS = {"narrow": 50, "medium": 62, "wide": 80, "seated": 58}
INK, STEEL, PALE_STEEL = "#26334d", "#7f8ca3", "#c5cedb"


def trunk(half):
    shoulder = half * 0.88
    return (f"M{-half} 4C{-half - 4}-50 {-half}-90 {-shoulder}-120Q{-shoulder + 4}-144-22-146H22"
            f"Q{shoulder - 4}-144 {shoulder}-120C{half}-90 {half + 4}-50 {half} 4Q0 22 {-half} 4Z")


def blazer(half, front):
    if not front:
        return solid("t", trunk(half), outfit1, line("M8-44V14", outfit1(SHADE), 5),
                     line("M-30-140q34 16 66 0", outfit1(SHADE), 14))
    return solid("t", trunk(half), outfit1,
                 shape("M-48-146H30L22-104L-10-52L-40-104Z", outfit1(LIGHT)), shape("M-34-146H16L-10-62Z", WHITE),
                 shape("M-18-134H-1L-5-120L0-88L-10-66L-19-88L-14-120Z", outfit2()),
                 line("M-10-54V14", outfit1(SHADE), 4), oval(-1, -38, 5, WHITE), oval(-1, -16, 5, WHITE))


def dungarees(half, front):
    x, bib = (-8, half * 0.56) if front else (6, half * 0.4)
    stripes = "".join(box(-100, y, 200, 9, WHITE) for y in range(-130, -40, 22))
    straps = line(f"M{x - bib + 8}-90L{x - half * 0.56}-150M{x + bib - 8}-90L{x + half * 0.56}-150", outfit1(), 14)
    seat = box(-100, -46, 200, 80, outfit1()) + box(half - 12, -46, 40, 80, outfit1(SHADE))
    pocket = (box(x - 16, -70, 32, 26, outfit1(SHADE), 8) + oval(x - bib + 9, -87, 5, WHITE) + oval(x + bib - 9, -87, 5, WHITE)
              if front else box(x - 34, -30, 26, 24, outfit1(SHADE), 6) + box(x + 6, -30, 26, 24, outfit1(SHADE), 6))
    return solid("t", trunk(half), outfit2, stripes, straps, seat, box(x - bib, -98, 2 * bib, 70, outfit1(), 8), pocket)


def arm(sleeve, length):
    return part(-22, -22, 22, 126, box(-14, 0, 28, 104, skin(0.55), 12), oval(0, 104, 19, skin()),
                shape(f"M-18 0a18 18 0 0 1 36 0V{length}H-18Z", sleeve(SHADE)),
                shape(f"M-15 0a13 15 0 0 1 26 0V{length}H-15Z", sleeve(0.58)), box(-18, length - 2, 36, 9, WHITE, 3))


def shoe(x, y, paint, front):
    toe = 0 if front else -7
    return (shape(f"M{x + 20} {y}v-26h-34q-22 {4 + toe}-22 {26 + toe}Z", paint(DEEP))
            + line(f"M{x - 34} {y + toe}L{x + 18} {y}", WHITE, 7))


def leg(half, paint, front):
    top = half * 0.46
    return part(-44, -16, 44, 114, shoe(0, 106, paint, front),
                solid("l", f"M{-top}-14H{top}L20 84H-20Z", paint, box(-30, 74, 60, 12, paint(LIGHT)), rim=9))


def seated_legs(paint, front):
    """The rig hides the walking legs in a wheelchair, so these belong to the torso."""
    def one(x, y, tone):
        return (shoe(x - 6, y + 86, paint, front) + line(f"M{x + 70} {y}H{x}L{x - 6} {y + 46}", paint(tone), 40))
    return one(-96, -12, SHADE) + one(-64, -2, BASE) if front else one(-62, -18, SHADE) + one(-84, -6, BASE)


def torso(style, trousers, build, front):
    neck = box(-22, -170, 44, 40, skin(SHADE), 10)
    body = style(HALF_WIDTHS[build], front)
    if build != "seated":
        return part(-90, -172, 90, 24, neck, body)
    backrest = "" if front else box(-22, -84, 96, 98, trinket(DEEP), 14) + box(-12, -74, 72, 12, trinket(SHADE), 6)
    return part(-144, -172, 90, 96, seated_legs(trousers, front), neck, body, backrest)


def wheel(x, y, tyre, metal):
    spokes = "".join(f"M{x} {y}l{58 * math.cos(turn * math.pi / 5):.1f} {64 * math.sin(turn * math.pi / 5):.1f}"
                     for turn in range(10))
    return (line(spokes, metal, 4) + ring(x, y, 62, 68, tyre, 13) + ring(x, y, 49, 54, metal, 6)
            + oval(x, y, 11, "#f5b83d"))


def chair():
    return part(-150, -230, 124, 6, wheel(-6, -86, "#46536d", STEEL),
                line("M108-216H82L70-100H-70L-84-26H-136M-62-96V-20", STEEL, 11), line("M96-216h16", INK, 15),
                box(-78, -112, 152, 22, INK, 10), box(50, -200, 26, 100, INK, 12),
                oval(-62, -16, 17, INK), oval(-62, -16, 7, PALE_STEEL), mapped=False)


def sprites():
    for name, style, trousers, sleeve in [("blazer", blazer, outfit2, arm(outfit1, 80)),
                                          ("dungarees", dungarees, outfit1, arm(outfit2, 36))]:
        yield f"{name}/arm", sleeve
        for side, front in ("front", True), ("back", False):
            for build, half in HALF_WIDTHS.items():
                yield f"{name}/{build}_{side}", torso(style, trousers, build, front)
                if build != "seated":
                    yield f"{name}/{build}_leg_{side}", leg(half, trousers, front)
    yield "wheelchair", chair()
    yield "wheel", part(-72, -78, 72, 78, wheel(0, 0, INK, PALE_STEEL), mapped=False)
