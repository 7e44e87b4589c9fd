"""The title screens, what moves on them, and the marks of the splash."""

import marks
import vistas
from iso import *
from marks import document, moved
from people.body import HIP_HEIGHT, SHOULDER_HEIGHT, arm, sleeve
from people.cast import BODIES, HEADS
from people.figure import figure
from props import *

GREETER_SCALE = .56
GREETERS = {
    "farmer": ("FemaleBraids", "FemaleOveralls"), "elder": ("MaleBalding", "MaleCardigan"),
    "clerk": ("FemaleBob", "FemaleBlazer"),
    "surfer": ("MaleLocs", "MaleJersey"), "sailor": ("FemaleLong", "FemaleStripes"),
    "cook": ("MaleGreybeard", "MaleApron"),
}


def drawn(draw, *arguments, scale=1):
    d = Drawing()
    draw(d, 0, 0, *arguments)
    return moved(d.markup(), scale=scale)


def greeter(name, head, body):
    """The waving arm is a sprite of its own, centred on the shoulder, which is at the same place for everyone."""
    shift = -body.shoulder * GREETER_SCALE
    shadow = f'<ellipse cx="{shift + 4}" cy="-2" rx="40" ry="10" fill="{INK}" opacity=".2"/>'
    standing = moved(figure(head, body, arms=(14, None)), shift, 0, GREETER_SCALE)
    shoulder = round((HIP_HEIGHT + SHOULDER_HEIGHT) * GREETER_SCALE)
    yield name, document(shadow + standing, -100, -shoulder - 130, 200, 260)
    yield name + "Arm", document(moved(arm(head.skin) + sleeve(body), scale=GREETER_SCALE), -60, -60, 120, 120)


def rays():
    """They fade in steps, since a gradient would keep the whole atlas from being reduced to a palette."""
    d = Drawing()
    for turn in range(0, 360, 30):
        for reach in (70, 100, 130, 158):
            half = reach * .13
            d.path(f"M0,0L{-half},{-reach + 2}Q0,{-reach - 2} {half},{-reach + 2}z", WHITE, opacity=.14,
                   transform=f"rotate({turn})")
    return d.markup()


def ribbon():
    d = Drawing()
    for side in (-1, 1):
        d.path(f"M{side * 150},-10H{side * 204}l{-side * 14},19l{side * 14},19H{side * 150}z", "#b9b9c4")
        d.path(f"M{side * 150},28V18H{side * 172}z", "#80808f")
    d.rect(-172, -22, 344, 42, WHITE, 5)
    return d.markup()


def balloon():
    d = Drawing()
    d.stroke("M-9,30L-6,46M9,30L6,46", WOOD, 1.2)
    d.rect(-8, 44, 16, 12, WOOD, 3)
    for half, color in ((46, RED), (30, PAPER), (13, GOLD)):
        d.path(f"M{-half / 5},32C{-half * 1.2},-6 {-half * .9},-48 0,-48C{half * .9},-48 {half * 1.2},-6 {half / 5},32z", color)
    return d.markup()


def grove(coast):
    """Hides the end of the road."""
    d = Drawing()
    for x, y, size in ((-10, -22, 1.3), (-22, 2, 1.4), (14, -12, 1.4), (2, 8, 1.6), (-8, 30, 1.5), (26, 22, 1.6)):
        bush(d, x + 6, y + 6, size * 1.7, DARK_LEAF)
        (palm if coast else tree)(d, x, y, size * 1.1)
    return d.markup()


def sprites():
    yield "ambrel", document(vistas.valley(), -800, 120, 1600, 600)
    yield "quessa", document(vistas.coast(), -800, 120, 1600, 600)
    yield "mark/seal", document(marks.great_seal(), -195, -195, 390, 390)
    yield "mark/ambrel", document(moved(marks.crest(False), scale=1.1), -230, -180, 460, 370)
    yield "mark/quessa", document(moved(marks.crest(True), scale=1.1), -230, -180, 460, 370)
    yield "cloud", document(vistas.cloud(), -115, -85, 230, 90)
    yield "rays", document(rays(), -160, -160, 320, 320)
    yield "ribbon", document(ribbon(), -205, -30, 410, 60)
    yield "balloon", document(balloon(), -45, -60, 90, 120)
    yield "sails", document(vistas.sails(), -62, -62, 124, 124)
    yield "trees", document(grove(False), -90, -90, 180, 180)
    yield "palms", document(grove(True), -90, -90, 180, 180)
    yield "car", document(drawn(car, RED, scale=1.9), -40, -40, 80, 80)
    yield "bus", document(drawn(bus, GOLD, scale=1.8), -50, -50, 100, 100)
    for name, color in (("boatRed", RED), ("boatTeal", TEAL)):
        yield name, document(drawn(sailboat, color, scale=2.2), -40, -75, 80, 85)
    for name, (head, body) in GREETERS.items():
        yield from greeter(name, HEADS[head], BODIES[body])
