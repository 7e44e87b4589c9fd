"""What goes with a person on the map: the rings at their feet and the resident's indicator."""

from people.pen import GOLD, INK, PAPER, TEAL, WHITE, box, circle, document, line, path, ring, star


def sprites():
    oval = '<ellipse rx="23" ry="11" fill="{}" fill-opacity=".25" stroke="{}" stroke-width="{}"/>'
    for name, color in (("player_ring", GOLD), ("highlight", "#2fc4bc")):
        yield name, document(oval.format("none", PAPER, 6) + oval.format(color, color, 3.6), -27, -15, 27, 15)
    yield "highlight_glint", document(line("M-21 4.5Q-17 9 -8 10.3M21 -4.5Q17 -9 8 -10.3", WHITE, 2.4), -27, -15, 27, 15)

    bubble = box(-47, -46, 94, 40, 20, "{0}") + path("M-7 -7L0 1L7 -7Z", "{0}")
    shadow = f'<g opacity=".2" transform="translate(0 2.5)">{bubble.format(INK)}</g>'
    yield "indicator", document(shadow + bubble.format(WHITE) + ring(-27, -26, 9.5, "#e6dfd0", 7), -48, -47, 48, 5)
    yield "timer", document(ring(0, 0, 9.5, WHITE, 7), -14, -14, 14, 14)
    yield "timer_paused", document(circle(0, 0, 8, WHITE) + line("M-2.6 -3.5v7M2.6 -3.5v7", INK, 2.8), -9, -9, 9, 9)
    yield "star", document(circle(0, 0, 7.5, TEAL) + star(0, 0.3, 5.6, WHITE), -8, -8, 8, 8)
    dollar = line("M2.4 -2.4Q0 -4 -2 -2.7Q-3.5 -0.6 0 0Q3.5 0.6 2 2.7Q0 4 -2.4 2.4M0 -4.8V4.8", WHITE, 1.4)
    yield "coin", document(circle(0, 0, 7.5, "#c98a12") + dollar, -8, -8, 8, 8)
