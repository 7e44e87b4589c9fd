"""The ten department heads from the waist up. A head's body and its two faces share one frame, so they stack."""

from people import Body, Face, Head, torso, whole_head
from people.cast import (
    BLACK, BRONZE, CHESTNUT, COCOA, EBONY, FACES, GINGER, KHAKI, LEATHER, OLIVE, ORANGE, PEACH, PORCELAIN, SAND, SILVER,
    TAN, UMBER,
)
from people.pen import (
    GOLD, GREEN, INK, PAPER, PLUM, RED, SKY, TEAL, WHITE, box, circle, darker, document, ellipse, line, mix, path, place,
    ring, solid,
)

STEEL = "#aab4c4"

WRENCH = line("M0 26V-34", STEEL, 11) + path("M-7 -62V-46H7V-62A18 18 0 1 1 -7 -62Z", STEEL) + line("M0 26V-8", RED, 13)
CALCULATOR = (
    box(-21, -54, 42, 60, 6, INK) + box(-15, -48, 30, 13, 2, "#bfe3c8")
    + "".join(box(-15 + 11 * (i % 3), -30 + 10 * (i // 3), 8, 7, 2, GOLD if i == 2 else PAPER) for i in range(9))
)
FOLDERS = (
    place(box(-22, -56, 46, 58, 3, SKY), turn=-10) + box(-18, -58, 40, 50, 2, WHITE)
    + box(-24, -48, 50, 54, 4, "#e9bd62") + box(-14, -38, 30, 12, 2, PAPER) + circle(12, -12, 7, RED)
)
RADIO = line("M-7 -40V-62", INK, 5) + box(-14, -42, 28, 50, 6, INK) + box(-9, -36, 18, 11, 2, SKY) + line("M-7 -19h14M-7 -14h14", STEEL, 2)
CLIPBOARD = (
    box(-24, -58, 48, 64, 5, LEATHER) + box(-19, -51, 38, 52, 2, WHITE) + box(-10, -62, 20, 11, 3, STEEL)
    + "".join(line(f"M-14 {y}l3 3l5 -7", GREEN, 2.6) + line(f"M-1 {y}h14", STEEL, 3) for y in (-39, -27, -15))
)
APPLE = solid("M0 -38C22 -48 28 -14 10 -4Q0 -2 -10 -4C-28 -14 -22 -48 0 -38Z", RED, depth=5) + line("M0 -38v-8", LEATHER, 3) + path("M1 -44q6 -12 16 -8q-4 12 -16 8Z", GREEN)
BALL = solid("M-27 -28a27 27 0 0 1 54 0a27 27 0 0 1 -54 0Z", ORANGE, line("M-27 -28h54M0 -55v54M-19 -48q14 20 0 40M19 -48q-14 20 0 40", "#8a3d17", 2.2), 6)
PLANS = box(-26, -58, 52, 60, 3, "#3d6fc0") + line("M-14 -14V-34L0 -47L14 -34V-14ZM-4 -14v-12h8v12", WHITE, 2.4) + box(-31, -62, 9, 68, 4, "#8fb4ec")
BOOK = box(-21, -56, 46, 60, 4, PAPER) + box(-25, -58, 46, 60, 4, RED) + box(-25, -58, 8, 60, 3, darker(RED)) + box(-10, -46, 24, 13, 2, GOLD)
SEEDLING = (
    line("M0 -26V-50", GREEN, 4) + path("M0 -46q-2 -22 -24 -20q0 22 24 20ZM0 -42q4 -22 24 -18q-2 20 -24 18Z", "#55ad5a")
    + solid("M-17 -24H17L12 4H-12Z", "#cf7446", depth=5) + box(-20, -30, 40, 9, 3, "#e08a58")
)

STETHOSCOPE = line("M-28 -80Q-32 -46 -24 -34M18 -80Q26 -50 12 -30", INK, 3.6) + circle(-23, -28, 8, STEEL) + circle(-23, -28, 4, WHITE)
WHISTLE = line("M-22 -88L-6 -44L12 -88", GOLD, 2.6) + circle(-4, -38, 7, "#e6ebf2") + box(-19, -45, 16, 6, 2, "#e6ebf2")
LANYARD = line("M-22 -88L-6 -44L12 -88", RED, 3.4) + box(-16, -46, 20, 25, 3, WHITE) + circle(-6, -37, 4, SKY) + line("M-11 -27h10", STEEL, 2.4)
BOW_TIE = path("M-6 -77L-22 -86V-68ZM-6 -77L10 -86V-68Z", RED) + circle(-6, -77, 4.4, darker(RED))
SPECTACLE_CHAIN = line("M-20 -84Q-6 -58 10 -84", GOLD, 2) + ring(-5, -66, 4, GOLD, 2.4)

# slot: head, body, what is held up, what is worn on the chest
DEPARTMENT_HEADS = {
    "Works": (Head(TAN, "braids", COCOA, FACES["lashes"], GOLD, hat="hard"), Body("vest", ORANGE, "#4a6288"), WRENCH, ""),
    "FinanaceTreasury": (
        Head(PORCELAIN, "balding", "#8d8f9c", Face(iris="#3f7fae", brow="#77798a", brow_width=6), glasses="round", whiskers="moustache"),
        Body("cardigan", "#3c7a5a", WHITE, build="broad"), CALCULATOR, BOW_TIE,
    ),
    "ClerkRecords": (
        Head(SAND, "bun", SILVER, FACES["gentle"], TEAL, glasses="square", frames=TEAL, earrings=WHITE, wrinkles=True),
        Body("cardigan", TEAL), FOLDERS, SPECTACLE_CHAIN,
    ),
    "SheriffSafetyJustice": (
        Head(UMBER, "bob", BLACK, FACES["lipstick"], "#8a6a40", hat="brimmed"), Body("uniform", "#cdb27e", "#5a4630"), RADIO, "",
    ),
    "Human": (
        Head(OLIVE, "curly", COCOA, FACES["bright"], whiskers="beard"),
        Body("polo", PLUM, build="broad", short_sleeves=True), CLIPBOARD, LANYARD,
    ),
    "Health": (Head(BRONZE, "headscarf", BLACK, FACES["lashes"], "#3aa9a4"), Body("coat", "#f7f9fc", SKY, RED), APPLE, STETHOSCOPE),
    "Recreation": (
        Head(PEACH, "fade", GINGER, FACES["fair"], GREEN, hat="cap", freckles=True, skull="square"),
        Body("polo", "#3d8fc4", WHITE, short_sleeves=True), BALL, WHISTLE,
    ),
    "CommunityDevelopment": (
        Head(SAND, "side_part", BLACK, FACES["bold"], skull="heart", glasses="square"), Body("suit", "#5b6678", WHITE, ORANGE), PLANS, "",
    ),
    "Education": (
        Head(EBONY, "afro", COCOA, FACES["lipstick"], RED, glasses="round", frames=GOLD, earrings=GOLD),
        Body("blazer", "#e3a531", accent=TEAL), BOOK, "",
    ),
    "EnvironmentLandConservation": (
        Head(PEACH, "side_part", CHESTNUT, Face(iris="#3c8a63", brow="#5e3820", smile="closed"), whiskers="goatee", skull="square"),
        Body("plaid", GREEN, KHAKI), SEEDLING, "",
    ),
}

SCALE = 1.35
FRAME = (-170, -420, 170, 0)
HIPS = -24


def bent_arm(head, body, shoulder, elbow, hand):
    upper = f"M{shoulder[0]} {shoulder[1]}L{elbow[0]} {elbow[1]}"
    whole = upper + f"L{hand[0]} {hand[1]}"
    cloth = darker(body.sleeve_color, 0.09)
    if body.short_sleeves:
        end = [(a * 0.45 + b * 0.55) for a, b in zip(shoulder, elbow)]
        return line(whole, head.skin, 21) + line(f"M{shoulder[0]} {shoulder[1]}L{end[0]:g} {end[1]:g}", cloth, 28)
    return line(whole, cloth, 26)


def hand(head, x, y):
    fingers = line(f"M{x - 10} {y - 4}h9M{x - 10} {y + 3}h9", mix(head.skin, "#5a1c10", 0.25), 1.8)
    return ellipse(x, y, 14, 13, head.skin) + fingers


def bust(head, body, prop, worn):
    s = body.shoulder
    held = (-s - 50, -36)
    drawing = bent_arm(head, body, (-s, -76), (-s - 20, -22), held)
    drawing += bent_arm(head, body, (s, -76), (s + 34, -36), (s + 14, -8))
    drawing += torso(body, hem=40) + worn + hand(head, s + 8, -4)
    return drawing + place(prop, held[0] - 4, held[1] - 2, -8) + hand(head, *held)


def sprites():
    for slot, (head, body, prop, worn) in DEPARTMENT_HEADS.items():
        layers = {
            "body": bust(head, body, prop, worn),
            "neutral": place(whole_head(head), 0, -158),
            "disappointed": place(whole_head(head, "sad"), 0, -156, -4),
        }
        for name, drawing in layers.items():
            yield f"{slot}/{name}", document(place(drawing, 6, HIPS, scale=SCALE), *FRAME, mipmaps=True)
