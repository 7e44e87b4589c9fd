"""The county's street plan, in the coordinates of iso.py.

Both the pictures of the ground and the map's scene data (waypoints, plots, areas) are derived from it, so a road
that is moved here moves for the eye and for the feet alike. Roads run along x or y, 150 apart.
"""

from dataclasses import dataclass

from iso import project

PIXELS_PER_UNIT = 72
ORIGIN_DROP = 12  # The origin lies this many pixels below the middle of the screen, clear of the meters.
KERB = 16  # From the middle of a road to the outer edge of its pavement.

# Half sizes in pixels. The static texture covers a 16:9 screen; wider screens also see a wing on either side.
STATIC_HALF_WIDTH, HALF_WIDTH, HALF_HEIGHT = 648, 832, 420

ROADS = [
    ((-365, 75), (225, 75)), ((-225, -75), (345, -75)), ((-75, 225), (225, 225)),
    ((-75, -225), (-75, 225)), ((75, -360), (75, 225)), ((225, -75), (225, 225)),
]
HIGHWAYS = [((-900, 75), (-365, 75)), ((75, -900), (75, -360))]  # Scenery: nobody walks on these.
START = (75, 75)
GATEWAYS = [(-365, 75), (75, -360), (345, -75), (225, 225), (-225, -75), (-75, -225)]
# Wait points lie beside the buildings, mostly at the edge of town, where a figure covers no badge or sign.
STOPS = [(-324, 75), (-166, 75), (-18, 225), (-75, -165), (75, -316), (75, -160), (75, -15), (225, -15), (225, 135)]

CENTRE_SLOTS = ["Recreation", "CommunityDevelopment", "Education", "EnvironmentLandConservation"]
DEPARTMENT_BLOCKS = {
    "Works": (0, 150), "FinanaceTreasury": (0, -150), "ClerkRecords": (-150, -150), "SheriffSafetyJustice": (150, 0),
    "Human": (150, 150), "Health": (-150, 0), **dict.fromkeys(CENTRE_SLOTS, (0, 0)),
}


@dataclass
class Area:
    name: str
    bounds: tuple
    block: tuple  # The block that holds its plot.
    township: tuple
    roads: list
    stops: list
    popup: str  # Which way its purchase widget opens.

    @property
    def middle(self):
        x0, y0, x1, y1 = self.bounds
        return (x0 + x1) / 2, (y0 + y1) / 2

    @property
    def sign(self):
        """A little behind the middle, above the bubble of a resident who waits on the road in front."""
        return self.middle[0] - 10, self.middle[1] - 10


AREAS = [
    Area("NorthWest", (-375, -225, -225, 75), (-300, 0), (-288, -138), [((-365, -75), (-225, -75))], [(-270, -75)],
         "Right"),
    Area("NorthEast", (-225, -375, 75, -225), (0, -300), (-138, -288), [((-75, -365), (-75, -225))], [(-75, -270)],
         "Left"),
    Area("East", (75, -225, 375, -75), (150, -150), (286, -138), [((225, -215), (225, -75))], [(225, -165)], "Left"),
    Area("SouthEast", (225, -75, 375, 225), (300, 0), (306, 156), [((225, 75), (365, 75))], [(365, 75)], "Up"),
    Area("SouthWest", (-66, 274, 216, 420), (0, 340), (152, 356), [((75, 225), (75, 400))], [(75, 378)], "Up"),
    Area("West", (-375, 75, -75, 225), (-150, 150), (-286, 158),
         [((-225, 75), (-225, 225)), ((-225, 225), (-75, 225))], [(-150, 225)], "Right"),
]
BRIDGE = (75, 242, 292)  # Its x, and the y of either end.


def lot(block):
    """Buildings stand at the front of their block, so that they leave the roads behind them in view."""
    return block[0] + 14, block[1] + 14


def entrance(block):
    return block[0] + 8, block[1] + 75


def world(point):
    """The point in the map's units, y up."""
    across, down = project(*point)
    return across / PIXELS_PER_UNIT, -(down + ORIGIN_DROP) / PIXELS_PER_UNIT


def lies_on(point, road):
    return all(min(ends) <= value <= max(ends) for value, ends in zip(point, zip(*road)))


def junctions(roads):
    """Where a road along x meets a road along y."""
    return sorted({(other[0][0], road[0][1]) for road in roads for other in roads
                   if road[0][1] == road[1][1] and other[0][0] == other[1][0]
                   and all(lies_on((other[0][0], road[0][1]), each) for each in (road, other))})
