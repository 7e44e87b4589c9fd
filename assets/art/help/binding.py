"""The rings that bind the handbook."""

from iso import INK, STEEL
from people.pen import box, circle, document, place


def sprites():
    ring = circle(-9, 0, 4.5, INK, 0.7) + circle(9, 0, 4.5, INK, 0.7) + box(-11, -3, 22, 6, 3, STEEL)
    yield "binding", document("".join(place(ring, 0, y) for y in range(-261, 262, 58)), -18, -280, 18, 280)
