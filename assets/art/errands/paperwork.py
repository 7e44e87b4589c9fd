"""The small pieces of a request's card and of its hand-over."""

from people.pen import GREEN, INK, RED, WHITE, box, circle, darker, document, line, place, ring, star

MANILA, WOOD = "#e9bd62", "#a06a43"


def impact():
    """A white disc, to be tinted, with a star cut out of it."""
    return (f'<mask id="star">{circle(0, 0, 16, WHITE)}{star(0, 0.5, 11, "#000")}</mask>'
            f'<g mask="url(#star)">{circle(0, 0, 16, WHITE)}</g>')


def file():
    return (box(-35, -40, 30, 14, 4, darker(MANILA)) + box(-35, -33, 70, 74, 5, darker(MANILA)) + box(-29, -29, 58, 65, 2, WHITE)
            + line("M-20 -20h40M-20 -10h40M-20 0h40M-20 10h40M-20 20h22", "#d5dbe4", 3) + box(-35, 30, 70, 11, 4, MANILA))


def stamp():
    return box(-7, -14, 14, 30, 3, darker(WOOD)) + circle(0, -19, 14, WOOD) + box(-28, 10, 56, 16, 5, WOOD) + box(-26, 25, 52, 7, 2, INK)


def mark(strokes, color):
    return place(circle(0, 0, 20, WHITE) + ring(0, 0, 20, color, 4) + line(strokes, color, 6), turn=-8)


def sprites():
    yield "impact", document(impact(), -16, -16, 16, 16)
    yield "file", document(file(), -36, -42, 36, 42)
    yield "stamp", document(stamp(), -30, -34, 30, 34)
    yield "approved", document(mark("M-10 1l7 7l13 -15", GREEN), -23, -23, 23, 23)
    yield "refused", document(mark("M-8 -8l16 16M8 -8l-16 16", RED), -23, -23, 23, 23)
    yield "confetti", document(box(-6, -4, 12, 8, 2, WHITE), -6, -4, 6, 4)
