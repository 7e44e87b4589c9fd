"""The structures at the size of the map."""

import structures


def sprites():
    for name in structures.STRUCTURES:
        # Dense, as the departments beside them are: the map is scaled to the screen and zoomed in on a visit.
        yield name, structures.draw(name).svg(176, 148, 88, 102, dense=True)
