"""The few SVG shapes and colour sums that people are drawn with."""

import math
import zlib

INK = "#26334d"
PAPER = "#fff8ea"
WHITE = "#ffffff"
TEAL = "#17807e"
GOLD = "#f5b83d"
RED = "#c8402f"
GREEN = "#2f8144"
SKY = "#5bb8e0"
PLUM = "#7d5ba6"


def mix(a, b, share):
    channels = (int(a[i : i + 2], 16) * (1 - share) + int(b[i : i + 2], 16) * share for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def darker(color, share=0.18):
    return mix(color, "#2a1a33", share)


def lighter(color, share=0.2):
    return mix(color, "#fff6e6", share)


def _opacity(value):
    return "" if value == 1 else f' opacity="{value}"'


def path(d, fill, opacity=1):
    return f'<path d="{d}" fill="{fill}"{_opacity(opacity)}/>'


def line(d, color, width, opacity=1):
    return (
        f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
        f'stroke-linejoin="round"{_opacity(opacity)}/>'
    )


def ellipse(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{_opacity(opacity)}/>'


def circle(x, y, r, fill, opacity=1):
    return ellipse(x, y, r, r, fill, opacity)


def ring(x, y, r, color, width):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def box(x, y, w, h, r, fill, opacity=1):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{_opacity(opacity)}/>'


def star(x, y, r, fill, points=5, waist=0.46):
    corners = []
    for i in range(points * 2):
        angle, reach = math.pi * i / points, r * (waist if i % 2 else 1)
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return path("M" + "L".join(corners) + "Z", fill)


def arc_points(x, y, rx, ry, start, end, count):
    """Evenly spaced points on an ellipse; angles are degrees clockwise from the top."""
    angles = (math.radians(start + (end - start) * i / (count - 1)) for i in range(count))
    return [(round(x + rx * math.sin(a), 1), round(y - ry * math.cos(a), 1)) for a in angles]


def place(content, x=0, y=0, turn=0, scale=1, mirror=False):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({-scale if mirror else scale:g} {scale:g})">{content}</g>'


def inside(outline, content):
    """The content, cut to the outline (path data)."""
    name = f"c{zlib.crc32(outline.encode()):x}"
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{content}</g>'


def solid(outline, color, details="", depth=9, shade=None):
    """A shape lit from the upper left: a crescent of shade lies along its lower right edge, over any details."""
    lit = f'<path d="{outline}" transform="translate({-depth} {-depth * 0.45:g})" fill="#000"/>'
    name = f"m{zlib.crc32(lit.encode()):x}"
    area = 'x="-400" y="-400" width="800" height="800"'
    mask = f'<mask id="{name}" maskUnits="userSpaceOnUse" {area}><rect {area} fill="#fff"/>{lit}</mask>'
    crescent = f'<rect {area} fill="{shade or "#2a1a33"}" opacity=".16" mask="url(#{name})"/>'
    return path(outline, color) + mask + inside(outline, details + crescent)


def document(content, left, top, right, bottom, mipmaps=False):
    """A sprite that shows this box of the drawing and pivots on the drawing's origin."""
    width, height = right - left, bottom - top
    flags = ' data-mipmaps="true"' if mipmaps else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{left} {top} {width} {height}" data-pivot="{-left},{-top}"{flags}>{content}</svg>'
    )
