"""A head in its layers, back to front: hair_behind, head_front, the face, trimmings. The origin is its centre."""

from dataclasses import dataclass

from . import hair
from .face import EYES, MIDLINE, Face
from .pen import GOLD, INK, WHITE, circle, darker, ellipse, inside, line, mix, path, ring, solid

NECK = 60  # how far below the centre the head turns
SKULLS = {
    "round": "M-72 2C-72 -44 -42 -70 0 -70C42 -70 72 -44 72 2C72 46 38 71 -4 71C-44 71 -72 46 -72 2Z",
    "heart": "M-71 0C-71 -44 -42 -70 0 -70C42 -70 71 -44 71 0C71 40 30 73 -8 73C-42 73 -71 40 -71 0Z",
    "square": "M-71 0C-71 -44 -42 -70 0 -70C42 -70 71 -44 71 0C71 58 48 73 -4 73C-54 73 -71 56 -71 0Z",
}


@dataclass(frozen=True)
class Head:
    skin: str
    style: str
    hair: str
    face: Face
    accent: str = GOLD  # of a clip, band, scarf or hat
    skull: str = "round"
    hat: str = ""
    glasses: str = ""  # round or square
    frames: str = INK
    whiskers: str = ""  # moustache, beard, goatee or stubble
    earrings: str = ""
    freckles: bool = False
    wrinkles: bool = False


def _hair(head):
    return hair.STYLES[head.style](head.hair, head.accent)


def _warm_shade(head, share):
    return mix(head.skin, "#5a1c10", share)


def _ear(head, x):
    lobe = ellipse(x, 14, 12, 15, _warm_shade(head, 0.08)) + line(f"M{x - 1} 8q7 4 1 13", _warm_shade(head, 0.3), 3)
    return lobe + (ring(x + 1, 35, 7, head.earrings, 3.6) if head.earrings else "")


def _complexion(head):
    crease = _warm_shade(head, 0.32)
    marks = ellipse(-51, 33, 12, 9, "#f0605a", 0.26) + ellipse(33, 33, 14, 9, "#f0605a", 0.26)
    if head.freckles:
        spots = ((-54, 28), (-46, 32), (-53, 36), (26, 29), (35, 27), (32, 35), (41, 33))
        marks += "".join(circle(x, y, 1.7, crease) for x, y in spots)
    if head.wrinkles:
        marks += line("M-34 36q-5 7 -2 14M13 36q6 7 3 14M33 10l7 -2M33 15l7 2M-28 -32q16 -5 34 0", crease, 2.2, 0.6)
    return marks


def _beard(head):
    jaw = "M-72 10Q-62 34 -44 36Q-12 24 22 36Q54 36 60 4L72 4C76 56 40 86 -8 86C-52 86 -76 56 -72 10Z"
    muzzle = ellipse(MIDLINE, 49, 23, 15, head.skin)
    if head.whiskers == "beard":
        return solid(jaw, head.hair, depth=6) + muzzle
    if head.whiskers == "stubble":
        return inside(SKULLS[head.skull], path(jaw, head.hair, 0.2))
    if head.whiskers == "goatee":
        return path("M-40 44Q-38 30 -11 31Q16 30 18 44Q20 78 -10 79Q-42 78 -40 44Z", head.hair) + muzzle
    return ""


def hair_behind(head):
    return _hair(head).behind


def head_front(head):
    style = _hair(head)
    nose = ellipse(MIDLINE - 2, 26, 8, 6, _warm_shade(head, 0.2)) + ellipse(MIDLINE - 4, 24, 3.4, 2, WHITE, 0.3)
    drawing = _ear(head, -68) if style.shows_ears else ""
    drawing += solid(SKULLS[head.skull], head.skin, _complexion(head), shade="#5a1c10") + _beard(head) + nose
    drawing += style.front + (_ear(head, 72) if style.shows_ears else "")
    return drawing + (hair.hat(head.hat, head.accent) if head.hat else "")


def trimmings(head):
    """What lies over the eyes and mouth."""
    drawing = ""
    if head.whiskers == "moustache":
        drawing += path("M-12 31Q-30 26 -40 44Q-22 47 -12 39Q0 47 18 44Q8 26 -12 31Z", darker(head.hair, 0.08))
    if head.glasses:
        corner, half = (20, 19) if head.glasses == "round" else (9, 16.5)
        for x, y, _ in EYES:
            drawing += (
                f'<rect x="{x - 20}" y="{y - half}" width="40" height="{half * 2}" rx="{corner}" fill="#fff" '
                f'fill-opacity=".14" stroke="{head.frames}" stroke-width="4"/>'
            )
        drawing += line("M-18 5q7 -5 14 0M37 4L62 1M-58 4l-10 -2", head.frames, 4)
    return drawing


def head_rear(head):
    style = _hair(head)
    drawing = (_ear(head, -69) if style.shows_ears else "") + solid(SKULLS[head.skull], _warm_shade(head, 0.06), shade="#5a1c10")
    if head.whiskers == "beard":
        drawing += path("M72 10C74 50 50 78 22 80Q54 56 58 20Z", head.hair)
    drawing += style.rear + (_ear(head, 66) if style.shows_ears and head.style not in ("afro", "locs") else "")
    return drawing + (hair.hat(head.hat, head.accent, rear=True) if head.hat else "")
