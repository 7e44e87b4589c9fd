"""The white shapes that layouts tint and stretch: panels, outlines, discs, buttons and bubbles."""

LIP = "#b4b8c4"  # Tinting a button turns this into a darker, cooler shade of its colour.


def svg(width, height, body, border=None):
    sides = f' data-slice="{",".join(map(str, border))}"' if border else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{sides}>{body}</svg>'


def rounded(radius):
    side = 2 * radius + 4
    return svg(side, side, f'<rect width="{side}" height="{side}" rx="{radius}" fill="#fff"/>', [radius] * 4)


def half_rounded(radius, turn):
    """Rounded on one side only, to cap a panel: on the left, or wherever `turn` degrees clockwise puts it."""
    side = 2 * radius + 4
    return svg(side, side, f'<rect width="{2 * side}" height="{side}" rx="{radius}" fill="#fff" '
                           f'transform="rotate({turn} {side / 2} {side / 2})"/>', [radius] * 4)


def outline(radius, stroke):
    side = 2 * radius + 4
    return svg(side, side, f'<rect x="{stroke / 2}" y="{stroke / 2}" width="{side - stroke}" height="{side - stroke}" '
                           f'rx="{radius - stroke / 2}" fill="none" stroke="#fff" stroke-width="{stroke}"/>',
               [radius] * 4)


def disc(size):
    return svg(size, size, f'<circle cx="{size / 2}" cy="{size / 2}" r="{size / 2 - 0.25}" fill="#fff"/>')


def ring(size, stroke):
    return svg(size, size, f'<circle cx="{size / 2}" cy="{size / 2}" r="{(size - stroke) / 2 - 0.25}" fill="none" '
                           f'stroke="#fff" stroke-width="{stroke}"/>')


def button(radius, lip=5):
    side = 2 * radius + 4
    return svg(side, side + lip, f'<rect y="{lip}" width="{side}" height="{side}" rx="{radius}" fill="{LIP}"/>'
                                 f'<rect width="{side}" height="{side}" rx="{radius}" fill="#fff"/>',
               [radius, radius, radius, radius + lip])


def sprites():
    for radius in (4, 8, 12, 16, 20, 28):
        yield f"round{radius}", rounded(radius)
    for radius in (16, 28):
        for side, turn in (("left", 0), ("top", 90), ("right", 180), ("bottom", 270)):
            yield f"round{radius}-{side}", half_rounded(radius, turn)
        yield f"outline{radius}", outline(radius, 3)
    yield "pill", rounded(32)
    yield "pill-small", rounded(12)
    yield "dot", disc(24)
    yield "circle", disc(64)
    yield "circle-large", disc(256)
    yield "ring", ring(64, 6)
    yield "ring-thick", ring(64, 16)
    yield "ring-large", ring(192, 8)
    yield "button", button(18)
    yield "button-pill", button(30)
    yield "shadow", svg(128, 128, '<filter id="blur" x="-50%" y="-50%" width="200%" height="200%">'
                                  '<feGaussianBlur stdDeviation="8"/></filter>'
                                  '<rect x="22" y="22" width="84" height="84" rx="24" fill="#fff" filter="url(#blur)"/>',
                        [60] * 4)
    yield "glow", svg(128, 128, '<radialGradient id="g"><stop stop-color="#fff"/>'
                                '<stop offset=".5" stop-color="#fff" stop-opacity=".45"/>'
                                '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
                                '<circle cx="64" cy="64" r="64" fill="url(#g)"/>')
    yield "fade", svg(8, 64, '<linearGradient id="g" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/>'
                             '<stop offset="1" stop-color="#fff"/></linearGradient>'
                             '<rect width="8" height="64" fill="url(#g)"/>')
    yield "tail", svg(32, 18, '<path d="M0 0H32L18.500 16.500Q16 19 13.500 16.500Z" fill="#fff"/>')
    yield "bubble", svg(84, 62, '<rect width="84" height="44" rx="20" fill="#fff"/>'
                                '<path d="M28 43H58L31 61Q26 63.500 26.500 58Z" fill="#fff"/>', [60, 20, 20, 38])
