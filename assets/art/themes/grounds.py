"""Each edition's landscape, cut into the part that the static map holds and a wing for either side of it."""

import landscapes
import plan

OVERLAP = 4  # The wings reach under the middle, so that no seam shows.


def sprites():
    wing = plan.HALF_WIDTH - plan.STATIC_HALF_WIDTH + OVERLAP
    cuts = {"middle": (plan.STATIC_HALF_WIDTH * 2, plan.STATIC_HALF_WIDTH), "west": (wing, plan.HALF_WIDTH),
            "east": (wing, OVERLAP - plan.STATIC_HALF_WIDTH)}
    for theme, draw in (("ambrel", landscapes.valley), ("quessa", landscapes.coast)):
        drawing = draw()
        for name, (width, pivot) in cuts.items():
            yield f"{theme}/{name}", drawing.svg(width, plan.HALF_HEIGHT * 2, pivot,
                                                 plan.HALF_HEIGHT + plan.ORIGIN_DROP,
                                                 dense=name == "middle")
