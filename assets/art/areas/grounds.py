"""The lawns and roads of each area once it is bought. Their pivot is the origin of the street plan."""

import plan
import streets
from iso import project

MARGIN = 10


def sprites():
    for area in plan.AREAS:
        x0, y0, x1, y1 = area.bounds
        corners = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)] + [
            (x + dx, y + dy) for road in area.roads for x, y in road for dx in (-30, 30) for dy in (-30, 30)]
        across, down = zip(*(project(*corner) for corner in corners))
        left, top = min(across) // 2 * 2, min(down) // 2 * 2 - MARGIN
        sheet = map(int, (max(across) - left, max(down) - top, -left, -top))
        yield area.name, streets.bought_area(area).svg(*sheet, dense=True)
