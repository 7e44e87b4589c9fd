"""Eyes, brows and mouth in each mood. The origin is the centre of the head."""

from dataclasses import dataclass

from .pen import SKY, WHITE, circle, ellipse, inside, line, path, place

MOODS = ("neutral", "blink", "happy", "sad", "scared", "dazed")
MIDLINE = -11
EYES = ((-38, 8, -1), (16, 8, 1))  # x, y, and which way is outwards
LASH = "#241a22"
MOUTH = "#4f1822"


@dataclass(frozen=True)
class Face:
    iris: str = "#4a2c1d"
    brow: str = "#33231f"
    brow_width: float = 5
    lashes: bool = False
    lips: str = ""
    smile: str = "open"  # open, closed or grin


def _eye(style, mood, x, y, out):
    flick = ""
    if style.lashes:
        flick = line(f"M{x + out * 10} {y - 7}l{out * 6} -4M{x + out * 11} {y - 2}l{out * 6} -1", LASH, 2.6)
    if mood == "blink":
        return line(f"M{x - 11} {y + 2}q11 8 22 0", LASH, 4)
    if mood == "happy":
        return line(f"M{x - 11} {y + 4}q11 -16 22 0", LASH, 4.6)
    if mood == "scared":
        return ellipse(x, y, 13.5, 16, WHITE) + circle(x - out, y, 5, LASH) + flick
    outline = f"M{x - 12} {y}a12 14 0 0 1 24 0a12 14 0 0 1 -24 0Z"
    top = f"M{x - 12} {y - 1}a12 13.5 0 0 1 24 0"
    look = 3 if mood in ("sad", "dazed") else -0.5
    ball = ellipse(x - 1, y + look, 9.6, 12, style.iris) + ellipse(x - 1, y + look, 6.4, 8.2, LASH)
    ball += circle(x - 4, y - 4 + look, 3.2, WHITE) + circle(x + 2.5, y + 4.5 + look, 1.5, WHITE, 0.8)
    if mood in ("sad", "dazed"):
        inner, outer = (y - 10, y - 3) if mood == "sad" else (y - 1 - out * 2, y - 1 - out * 2)
        top = f"M{x - out * 12} {inner}L{x + out * 12.5} {outer}"
        return inside(top + f"V{y + 16}H{x - out * 12}Z", path(outline, WHITE) + inside(outline, ball)) + line(top, LASH, 3.4)
    return path(outline, WHITE) + inside(outline, ball) + line(top, LASH, 3.2 if style.lashes else 2.2) + flick


def _brow(style, mood, x, y, out):
    inner, middle, outer = {
        "happy": (-22, -29, -20), "sad": (-26, -19, -15), "scared": (-30, -28, -22), "dazed": (-16, -18, -14),
    }.get(mood, (-22, -27, -20))
    return line(f"M{x - out * 9} {y + inner}Q{x} {y + middle} {x + out * 11} {y + outer}", style.brow, style.brow_width)


def _open_mouth(style, outline, teeth, tongue_y):
    lips = line(outline, style.lips, 4.5) if style.lips else ""
    return lips + path(outline, MOUTH) + inside(outline, ellipse(2, tongue_y, 11, 7, "#e8757a") + path(teeth, WHITE))


def _mouth(style, mood):
    stroke = style.lips or MOUTH
    if mood == "happy":
        return _open_mouth(style, "M-20 -5Q0 -1 20 -5Q18 19 0 19Q-18 19 -20 -5Z", "M-22 -8H22V1Q0 6 -22 1Z", 17)
    if mood == "sad":
        return line("M-12 8Q0 -3 12 8", stroke, 4.4)
    if mood == "scared":
        return _open_mouth(style, "M-13 14Q-14 -4 0 -4Q14 -4 13 14Q0 19 -13 14Z", "M-14 -6H14V1H-14Z", 17)
    if mood == "dazed":
        return line("M-16 5q4 -6 8 0t8 0t8 0t8 0", stroke, 4)
    if style.smile == "closed":
        return line("M-15 0Q0 13 16 -1", stroke, 4.6)
    if style.smile == "grin":
        return _open_mouth(style, "M-18 -2Q0 2 19 -4Q15 13 0 13Q-14 13 -18 -2Z", "M-22 -8H22V4Q0 12 -22 4Z", 22)
    return _open_mouth(style, "M-15 -2Q0 1 15 -2Q13 14 0 14Q-13 14 -15 -2Z", "M-22 -8H22V2Q0 6 -22 2Z", 14)


def face(style, mood="neutral"):
    drawing = "".join(_eye(style, mood, *eye) + _brow(style, mood, *eye) for eye in EYES)
    if mood == "scared":
        drawing += path("M44 -22q8 12 8 16a8 8 0 0 1 -16 0q0 -4 8 -16Z", SKY) + circle(41, -6, 2, WHITE)
    return drawing + place(_mouth(style, mood), MIDLINE, 43)
