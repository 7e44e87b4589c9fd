"""Avatar parts are painted in greys: a pixel's grey is the column of the palette row that gives its colour."""

BLACK, WHITE = "#010101", "#fefefe"
# Positions along a gradient. Every gradient of the part database has its keys at these.
DEEP, SHADE, BASE, LIGHT = 0, 0.35, 0.7, 0.97


def _section(start, end):
    return lambda position=BASE: "#" + f"{start + round(position * (end - start)):02x}" * 3


outfit1, skin, hair, trinket, outfit2 = (_section(*ends) for ends in
                                         [(3, 56), (56, 106), (106, 156), (156, 206), (206, 253)])


def part(left, top, right, bottom, *shapes, mapped=True):
    """A drawing whose pivot is its origin. A mapped one has hard edges, as a blend of two greys is a third colour."""
    width, height = right - left, bottom - top
    flags = 'data-exact="true" shape-rendering="crispEdges"' if mapped else 'data-mipmaps="true"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {flags} '
            f'viewBox="{left} {top} {width} {height}" data-pivot="{-left},{-top}">{"".join(shapes)}</svg>')


def shape(outline, fill):
    return f'<path d="{outline}" fill="{fill}"/>'


def line(outline, colour, width):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def oval(x, y, across, fill, down=None):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down or across}" fill="{fill}"/>'


def ring(x, y, across, down, colour, width):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def box(x, y, width, height, fill, radius=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def mirrored(*shapes):
    return f'<g transform="scale(-1 1)">{"".join(shapes)}</g>'


def solid(name, outline, paint, *details, rim=12):
    """A shape lit from the upper left, with details that stay inside it."""
    lit = f'<path d="{outline}" fill="{paint(BASE)}" transform="translate({-rim} {-rim // 2})"/>'
    return (f'<clipPath id="{name}"><path d="{outline}"/></clipPath>'
            f'<g clip-path="url(#{name})">{shape(outline, paint(SHADE))}{lit}{"".join(details)}</g>')
