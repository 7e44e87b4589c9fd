"""Heads, faces, hair and accessories, looking to the left. Every head has the same crown, so any hair fits it."""

from avatar_paint import *

CROWN = "M-104 0A104 100 0 0 1 104 0"
JAWS = {
    "round": "C104 62 58 98-6 98S-104 62-104 0Z",
    "oval": "C104 52 44 108-12 108C-62 108-104 52-104 0Z",
    "square": "L102 44Q98 98 36 100L-46 100Q-100 96-103 44Z",
}


def head(jaw, front):
    ear = oval(100, 22, 19, skin(), 23) + oval(103, 22, 8, skin(SHADE), 12)
    skull = solid("skull", CROWN + jaw, skin)
    return part(-124, -104, 124, 112, skull, ear if front else mirrored(oval(100, 22, 19, skin(SHADE), 23)))


def face(eye, mouth, *extras):
    brows = line("M-56-32q16-12 32-4M22-36q18-8 34 4", hair(SHADE), 8)
    cheeks = oval(-56, 34, 15, skin(0.45), 11) + oval(62, 34, 18, skin(0.45), 12)
    nose = line("M-5 13q-12 13 2 16", skin(0.2), 6)
    return part(-80, -50, 90, 80, cheeks, brows, eye(-39), eye(39), nose, mouth, *extras)


def wide_eye(x):
    return oval(x, 0, 17, WHITE, 20) + oval(x - 3, 1, 11, BLACK, 13) + oval(x - 7, -4, 4, WHITE)


def lashed_eye(x):
    lash = line(f"M{x} -6l{15 if x > 0 else -15} -8", BLACK, 5)
    return oval(x, 1, 11, BLACK, 15) + lash + oval(x - 3, -5, 4, WHITE)


def laughing_eye(x):
    return line(f"M{x - 14} 5q14-20 28 0", BLACK, 7)


FACES = {
    "bright": face(wide_eye, shape("M-24 46H26Q22 70 0 70T-24 46Z", skin(DEEP)) + shape("M-18 49H20L17 57H-15Z", WHITE)),
    "calm": face(lashed_eye, line("M-19 50q19 17 40-2", skin(DEEP), 7)),
    "merry": face(laughing_eye, shape("M-28 44H30Q26 74 0 74T-28 44Z", skin(DEEP)) + oval(2, 66, 13, skin(0.4), 6),
                  *(oval(x, y, 3, skin(0.1)) for x, y in [(-60, 28), (-48, 33), (-58, 39), (54, 29), (68, 30), (62, 40)])),
}


def shine(outline="M-76-66Q-56-96-16-100"):
    return line(outline, hair(LIGHT), 9)


def curls(places):
    return ("".join(oval(x, y, r, hair(SHADE)) for x, y, r in places)
            + "".join(oval(x - 4, y - 5, r - 6, hair()) for x, y, r in places)
            + "".join(line(f"M{x - 18} {y - 6}q4-13 17-14", hair(LIGHT), 6) for x, y, _ in places if x < 20 and y < -40))


HALO = [(108, -18, 28), (-106, -14, 26), (102, -58, 38), (-98, -56, 38), (68, -94, 42), (-64, -94, 42), (2, -108, 44)]
CAP = "M-110 0C-122-150 122-150 110 0"
NAPE = CAP + "Q108 60 62 76Q10 90-46 72Q-78 56-80 4Q-94-14-110 0Z"
BUN = solid("bun", "M-4-122a42 38 0 1 1 84 0a42 38 0 1 1-84 0Z", hair, shine("M12-132q8-14 24-15"))
BOB = "M-118 0C-128-156 130-156 122 0L126 72Q126 104 96 104"
HAIR = {
    "crop": (
        solid("a", "M-108-8C-118-50-112-76-100-90L-112-112L-74-108Q-40-134 16-120C90-116 120-60 110 0L92 0L84 16"
                   "Q70-20 68-50Q0-30-76-58Q-98-40-108-8Z", hair, shine("M-70-88Q-36-110 6-104")),
        solid("a", NAPE, hair, shine()) + shape("M-92-70L-110-110L-50-102Z", hair()),
    ),
    "bob": (
        solid("a", BOB + "L28 104Q94 62 88-8Q40-28 18-66Q-30-26-94-18Q-100 58-44 103L-96 102Q-122 102-122 72Z",
              hair, shine()),
        solid("a", BOB + "Q0 118-96 102Q-122 102-122 72Z", hair, shine(),
              line("M-40 30q-4 40 2 72M20 36q4 36 0 70M72 24q8 40 2 74", hair(SHADE), 6)),
    ),
    "curls": (
        curls(HALO + [(54, -64, 30), (-52, -68, 28), (2, -70, 30)]),
        oval(4, -10, 100, hair(), 90)
        + curls(HALO + [(92, 26, 34), (-56, 44, 32), (52, 56, 34), (-2, 60, 34), (-44, -40, 38), (36, -42, 40), (0, 4, 36)]),
    ),
    "bun": (
        BUN + solid("a", CAP + "L88 6Q70-44-18-66Q-84-48-110 0Z", hair, shine(), line("M-18-66q2-26 18-44", hair(SHADE), 6)),
        solid("a", NAPE, hair, shine(), line("M-44 56Q-34-30 20-80M24 70Q26-10 38-80M80 44Q84-30 58-80", hair(SHADE), 5))
        + oval(38, -92, 32, trinket(), 15) + BUN,
    ),
}

GLASSES = (ring(-39, 0, 29, 28, trinket(SHADE), 8) + ring(39, 0, 30, 28, trinket(SHADE), 8)
           + line("M-10-4q10-7 19 0M70-4L106-8", trinket(SHADE), 7))
MOUSTACHE = shape("M0-7Q22-16 36 0Q42 5 50-1Q46 18 22 14Q8 12 0 4Z", hair(SHADE))
PETALS = [(0, -21), (20, -7), (12, 17), (-12, 17), (-20, -7)]
FLOWER = "".join(oval(x, y, 16, trinket(BASE if x <= 0 else 0.5)) for x, y in PETALS) + oval(0, 0, 11, WHITE)


def sprites():
    for name, jaw in JAWS.items():
        yield f"head/{name}_front", head(jaw, True)
        yield f"head/{name}_back", head(jaw, False)
    for name, drawing in FACES.items():
        yield f"face/{name}", drawing
    for name, views in HAIR.items():
        for side, drawing in zip(("front", "back"), views):
            yield f"hair/{name}_{side}", part(-144, -166, 144, 120, drawing)
    yield "accessory/glasses", part(-76, -36, 114, 36, GLASSES)
    yield "accessory/moustache", part(-54, -18, 54, 20, MOUSTACHE, mirrored(MOUSTACHE))
    yield "accessory/flower", part(-40, -40, 40, 40, FLOWER)
