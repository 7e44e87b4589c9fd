"""Clothes and limbs. A torso's origin is the middle of its hips; a limb's is the joint it swings from."""

from dataclasses import dataclass

from .pen import GOLD, INK, PAPER, WHITE, box, circle, darker, ellipse, lighter, line, path, solid, star

HIP_HEIGHT = 70
HIP_SPREAD = 18
SHOULDER_HEIGHT = 76
NECK_HEIGHT = 96
BUILDS = {"slim": (37, 37), "medium": (42, 42), "broad": (47, 53)}  # half widths at the shoulders and the waist


@dataclass(frozen=True)
class Body:
    top: str  # a key of TOPS
    color: str
    second: str = PAPER  # the shirt underneath, stripes, trim
    accent: str = GOLD  # tie, buttons, badge
    build: str = "medium"
    skirt: str = ""  # its colour
    short_sleeves: bool = False
    trousers: str = "#3b4a6b"  # or the tights under a skirt
    shoes: str = INK
    footwear: str = "shoes"  # shoes, sneakers or boots

    @property
    def shoulder(self):
        return BUILDS[self.build][0] - 5

    @property
    def sleeve_color(self):
        return self.second if self.top in ("overalls", "vest", "apron") else self.color


def _buttons(color, heights, x=-6):
    return "".join(circle(x, y, 3, color) for y in heights)


def _collar(color):
    return path("M-6 -80L-26 -98L-28 -80L-16 -70ZM-6 -80L18 -98L20 -80L6 -70Z", color)


def _lapels(body):
    return path("M-26 -98H18L-6 -36Z", body.second) + path("M-26 -98L-34 -72L-24 -66L-28 -58L-6 -32ZM18 -98L26 -72L16 -66L20 -58L-6 -32Z", darker(body.color, 0.2))


def _tie(color):
    return path("M-12 -84H0L-2 -75L3 -52L-6 -40L-15 -52L-10 -75Z", color)


def _suit(body, rear):
    if rear:
        return line("M2 -22V10", darker(body.color), 3)
    return _lapels(body) + _tie(body.accent) + line("M-6 -32V10M14 -18h16", darker(body.color, 0.25), 2.5) + _buttons(GOLD, (-22, -9), 0)


def _blazer(body, rear):
    if rear:
        return line("M2 -22V10", darker(body.color), 3)
    beads = "".join(circle(x, y, 3.2, body.accent) for x, y in ((-16, -76), (-11, -71), (-5, -69), (1, -71), (6, -76)))
    return _lapels(body) + beads + line("M-6 -32V10", darker(body.color, 0.25), 2.5) + _buttons(body.accent, (-22,), 1)


def _hoodie(body, rear):
    if rear:
        return path("M-32 -96H34Q36 -52 2 -46Q-34 -52 -32 -96Z", darker(body.color, 0.15)) + box(-60, -4, 120, 14, 0, darker(body.color, 0.15))
    hood = line("M-32 -90Q-6 -68 28 -90", darker(body.color, 0.18), 14)
    pocket = path("M-24 -36H14L22 -12H-32Z", darker(body.color, 0.12))
    return hood + line("M-15 -74v20M3 -74v24", body.second, 3.4) + pocket + box(-60, -4, 120, 14, 0, darker(body.color, 0.15))


def _overalls(body, rear):
    bib = "" if rear else box(-28, -60, 48, 40, 5, body.color) + box(-16, -46, 24, 16, 4, darker(body.color, 0.15))
    straps = line("M-24 -98L18 -28M26 -98L-16 -28" if rear else "M-26 -98L-22 -56M20 -98L14 -56", body.color, 9)
    studs = "" if rear else circle(-22, -55, 3.6, body.accent) + circle(14, -55, 3.6, body.accent)
    return box(-70, -110, 140, 84, 0, body.second) + straps + bib + studs


def _plaid(body, rear):
    checks = "".join(line(f"M{x} -100V12", body.second, 8, 0.35) for x in range(-46, 60, 22))
    checks += "".join(line(f"M-60 {y}H60", body.second, 8, 0.35) for y in range(-76, 10, 22))
    return checks if rear else checks + _collar(lighter(body.color, 0.3)) + _buttons(PAPER, (-62, -44, -26, -8))


def _stripes(body, rear):
    return "".join(line(f"M-60 {y}Q0 {y + 9} 60 {y}", body.second, 8) for y in range(-72, 0, 19))


def _cardigan(body, rear):
    hem = box(-60, -3, 120, 14, 0, darker(body.color, 0.12))
    if rear:
        return hem
    front = path("M-24 -98H14L-6 -48Z", body.second) + line("M-26 -96L-6 -46L16 -96M-6 -46V10", darker(body.color, 0.15), 6)
    pockets = box(-36, -28, 18, 16, 4, darker(body.color, 0.12)) + box(10, -28, 20, 16, 4, darker(body.color, 0.12))
    return hem + front + _collar(WHITE) + pockets + _buttons(body.accent, (-40, -26, -12))


def _vest(body, rear):
    bands = line("M-60 -26H60M-26 -98V-26M22 -98V-26", "#f4f1e4", 8) + line("M-60 -26H60", body.accent, 2.5)
    return bands if rear else bands + path("M-20 -98H12L0 -56V60H-11V-56Z", body.second)


def _dress(body, rear):
    dots = "".join(circle(x + (y // 18 % 2) * 10, y, 3, body.second, 0.85) for x in range(-50, 51, 20) for y in range(-66, -24, 18))
    return dots + ("" if rear else ellipse(-19, -83, 14, 10, body.second) + ellipse(7, -83, 14, 10, body.second))


def _jersey(body, rear):
    sides = line("M-40 -70V10M42 -70V10", body.second, 9)
    return sides + (star(2, -46, 18, body.second) if rear else line("M-24 -92L-6 -72L14 -92", body.second, 6) + star(-5, -40, 17, body.accent))


def _apron(body, rear):
    shirt = box(-70, -110, 140, 130, 0, body.second)
    if rear:
        return shirt + line("M-60 -30H60M2 -30q-20 -14 -18 2q4 8 18 -2q20 -14 18 2q-4 8 -18 -2l-8 22m8 -22l8 22", body.color, 5)
    front = path("M-25 -66H15Q18 -40 36 -34V14H-42V-34Q-28 -40 -25 -66Z", body.color)
    return shirt + front + line("M-22 -66L-20 -96M12 -66L12 -96M-60 -32H60", body.color, 5) + box(-20, -24, 30, 20, 5, lighter(body.color, 0.3))


def _coat(body, rear):
    if rear:
        return line("M2 -30V10", darker(body.color), 3)
    return _lapels(body) + line("M-6 -32V60", darker(body.color, 0.2), 2.5) + box(14, -46, 20, 18, 3, darker(body.color, 0.1)) + line("M20 -53v10", body.accent, 3.4)


def _uniform(body, rear):
    belt = box(-60, -8, 120, 12, 0, INK)
    if rear:
        return belt
    pockets = box(-35, -52, 20, 18, 3, darker(body.color, 0.14)) + box(8, -52, 22, 18, 3, darker(body.color, 0.14))
    return belt + box(-13, -9, 14, 14, 3, GOLD) + pockets + _tie(body.second) + _collar(lighter(body.color, 0.25)) + star(20, -61, 10, body.accent, 7, 0.62)


def _polo(body, rear):
    return "" if rear else line("M-6 -78v24", darker(body.color), 7) + _collar(body.second) + _buttons(body.second, (-66, -57))


TOPS = {top.__name__[1:]: top for top in (
    _suit, _blazer, _hoodie, _overalls, _plaid, _stripes, _cardigan, _vest, _dress, _jersey, _apron, _coat, _uniform, _polo,
)}


def torso(body, rear=False, hem=8):
    s, w = BUILDS[body.build]
    outline = f"M{-s} -72Q{-s} -94 -18 -97H18Q{s} -94 {s} -72Q{w + 3} -36 {w} {hem - 8}Q{w} {hem} {w - 10} {hem}H{10 - w}Q{-w} {hem} {-w} {hem - 8}Q{-w - 3} -36 {-s} -72Z"
    chin_shadow = ellipse(-2, -94, 34, 12, "#2a1a33", 0.16)
    drawing = solid(outline, body.color, TOPS[body.top](body, rear) + chin_shadow)
    if not body.skirt:
        return drawing
    flare = f"M{-w - 1} -20H{w + 1}L{w + 14} 24Q0 38 {-w - 14} 24Z"
    skirt = solid(flare, body.skirt, line("M-22 -8L-28 30M2 -8V32M24 -8L30 30", darker(body.skirt, 0.14), 2.6))
    if body.top == "dress":
        return drawing + skirt + box(-w - 2, -25, 2 * w + 4, 9, 4, body.accent)
    return skirt + drawing


def arm(skin=WHITE):
    """A bare arm with its hand, thumb to the left. White, it is ready to be tinted."""
    return solid("M-10 0a10 10 0 0 1 20 0V52Q14 58 13 64Q11 76 0 76Q-10 76 -12 66Q-20 62 -17 56Q-14 52 -10 53Z", skin, depth=5, shade="#5a1c10")


def sleeve(body):
    color, length = darker(body.sleeve_color, 0.07), 26 if body.short_sleeves else 52
    cuff = body.second if body.top in ("suit", "blazer", "jersey", "dress") else darker(color, 0.14)
    outline = f"M-13 0a13 13 0 0 1 26 0V{length - 3}q0 3 -3 3H-10q-3 0 -3 -3Z"
    stripes = "".join(line(f"M-14 {y}h28", body.second, 7) for y in (6, 24)) if body.top == "stripes" else ""
    return solid(outline, color, stripes + box(-14, length - 6, 28, 7, 0, cuff), 5)


def leg(body, rear=False):
    half = 11 if body.skirt else 18
    ankle = 10 if body.skirt else 14
    drawing = solid(f"M{-half} 0a{half} 12 0 0 1 {2 * half} 0L{ankle} 58H{-ankle}Z", body.trousers, depth=6)
    top = 38 if body.footwear == "boots" else 52
    toe = f"M14 {top}V66q0 5 -5 5H-18q-7 0 -7 -6q0 -10 12 -12V{top}Z"
    details = line("M-17 58q3 -2 7 -2", WHITE, 3, 0.35)
    if body.footwear == "sneakers":
        details = box(-26, 65, 42, 7, 0, WHITE) + ellipse(-22, 64, 8, 7, WHITE)
    elif body.footwear == "boots":
        details = box(-26, 66, 42, 6, 0, darker(body.shoes, 0.45)) + box(-14, 38, 30, 6, 0, lighter(body.shoes))
    shoe = solid(toe, body.shoes, details, 4)
    return drawing + (f'<g transform="scale(-1 1)">{shoe}</g>' if rear else shoe)
