"""What is shown before an edition is chosen, and so is kept small."""

import marks
import vistas
from iso import *
from marks import document, moved


def postcard(scene, sky):
    clouds = moved(vistas.cloud(), -200, 230, .8) + moved(vistas.cloud(), 240, 200, .6)
    view = f'<rect x="-800" width="1600" height="720" fill="{sky}"/>{clouds}{scene}'
    return document('<clipPath id="card"><rect width="400" height="232" rx="18"/></clipPath>'
                    f'<g clip-path="url(#card)">{moved(view, 172, -62, .46)}</g>', 0, 0, 400, 232)


def skyline():
    """A white strip of rooftops, to be tinted and repeated."""
    d = Drawing()
    d.rect(0, 108, 800, 12, WHITE)
    for x, width, height, roof in ((10, 56, 34, 22), (120, 44, 70, 0), (168, 64, 44, 0), (290, 50, 30, 20),
                                   (520, 70, 52, 0),
                                   (594, 36, 66, 26), (690, 60, 32, 22)):
        d.path(f"M{x},110v{-height}l{width / 2},{-roof}l{width / 2},{roof}v{height}z", WHITE)
    for x, radius in ((92, 16), (260, 19), (488, 15), (660, 17), (776, 14)):
        d.circle(x, 96 - radius, radius, WHITE)
        d.rect(x - 2, 90, 4, 20, WHITE)
    d.path("M358,110V70l30,-12V44a19,19 0 0 1 18,-19V4h16v9h-13v12a19,19 0 0 1 17,19V58l30,12V110z", WHITE)
    return document(d.markup(), 0, 0, 800, 120)


def sprites():
    yield "logo", document(marks.logo(), -320, -185, 640, 255)
    yield "seal", document(marks.small_seal(), -48, -48, 96, 96)
    yield "ambrel", postcard(vistas.valley() + moved(vistas.sails(), *vistas.MILL_HUB, turn=30), "#bfe4f4")
    yield "quessa", postcard(vistas.coast(), "#fde6bd")
    yield "skyline", skyline()
