"""What every department's room has. The floorboards and the rug lie over, or take, the room's own colours."""

from furnishings import GLASS, LAWN, SLATE, WOOD, fir, house, plant, standing, tree
from people.pen import GOLD, INK, PAPER, WHITE, box, circle, darker, document, ellipse, inside, lighter, line, path, place


def floorboards():
    seams = "".join(f"M{x} 0L{x * 1.9:g} 125" for x in range(-400, 401, 32))
    return line(seams, INK, 0.9, 0.13) + box(-400, 0, 800, 5, 0, INK, 0.12)


def window():
    view = (box(-100, -75, 200, 150, 0, GLASS) + ellipse(-46, -40, 30, 10, WHITE) + circle(-52, -48, 13, WHITE) + circle(66, -46, 15, GOLD)
            + path("M-100 34Q-40 6 10 30T100 20V75H-100Z", LAWN) + place(tree(), -70, 56) + place(fir(), -38, 50) + place(house(), 66, 54))
    return (box(-104, -79, 216, 166, 8, INK, 0.12) + box(-108, -83, 216, 166, 8, WHITE) + inside("M-100 -75h200v150h-200Z", view)
            + line("M0 -75V75M-100 -8H100", WHITE, 6) + box(-115, 76, 230, 12, 4, PAPER))


def door():
    return (box(-75, -290, 150, 290, 6, PAPER) + box(-64, -279, 128, 279, 3, WOOD) + box(-46, -260, 92, 104, 5, GLASS)
            + path("M-46 -190L20 -260h18L-46 -170Z", WHITE, 0.5) + box(-46, -104, 92, 84, 5, darker(WOOD, 0.12)) + circle(48, -130, 8, GOLD))


def lamp():
    return (circle(0, 92, 56, "#fff3c4", 0.45) + line("M0 2V60", SLATE, 3) + circle(0, 90, 12, WHITE)
            + path("M-38 90Q-34 56 0 56T38 90Z", GOLD) + box(-40, 86, 80, 6, 3, lighter(GOLD, 0.4)))


def sprites():
    yield "floorboards", document(floorboards(), -400, 0, 400, 125)
    yield "window", document(window(), -115, -90, 115, 90)
    yield "door", document(door(), -75, -290, 75, 0)
    yield "plant", document(standing(plant(), 44), -55, -160, 55, 10)
    yield "lamp", document(lamp(), -70, 0, 70, 150)
    yield "rug", document(ellipse(0, 0, 165, 26, WHITE, 0.55) + ellipse(0, 0, 146, 20, WHITE, 0.5), -165, -26, 165, 26)
