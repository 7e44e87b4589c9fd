"""The face of the year's dial, and the rings that bind the handbook."""

from iso import INK, STEEL
from people.pen import box, circle, document, line, place


def sprites():
    marks = (place(line(f"M0,-32v{6 if month % 3 == 0 else 3}", INK, 1.6, 0.55), turn=30 * month) for month in range(12))
    yield "month_marks", document("".join(marks), -35, -35, 35, 35)
    yield "dial_hand", document(line("M0,0V-26", INK, 4) + circle(0, 0, 5, INK), -35, -35, 35, 35)
    ring = circle(-9, 0, 4.5, INK, 0.7) + circle(9, 0, 4.5, INK, 0.7) + box(-11, -3, 22, 6, 3, STEEL)
    yield "binding", document("".join(place(ring, 0, y) for y in range(-261, 262, 58)), -18, -280, 18, 280)
