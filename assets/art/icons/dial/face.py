"""The month marks and the hand of the year's dial."""

from iso import INK
from people.pen import circle, document, line, place


def sprites():
    marks = (place(line(f"M0,-32v{3 if month % 3 else 6}", INK, 1.6, 0.55), turn=30 * month) for month in range(12))
    yield "months", document("".join(marks), -35, -35, 35, 35)
    yield "hand", document(line("M0,0V-26", INK, 4) + circle(0, 0, 5, INK), -35, -35, 35, 35)
