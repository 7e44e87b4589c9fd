"""The structures at the size of the map."""

import structures


def sprites():
    for name in structures.STRUCTURES:
        yield name, structures.draw(name).svg(176, 148, 88, 102)
