"""The finance report's bar patterns and thumbs. The patterns are upright stripes, which any height leaves unchanged."""

from iso import GREEN, INK, PAPER, RED, SLATE, WHITE

PATTERNS = {
    "funds": [(42, 8, INK)],
    "costs": [(0, 6, INK), (44, 6, INK)],
    "perks": [(12, 6, WHITE), (32, 6, WHITE)],
    "sales": [(x, 4, WHITE) for x in range(3, 50, 10)],
    "property": [(16, 18, WHITE)],
}

THUMB = ('<rect x="10" y="23" width="6" height="15" rx="1.5"/>'
         '<path d="M18 24l5-6 2-7q5 0 5 5l-1 6h8q3.5 1 2.5 4.5l-2.5 9q-1 2.5-3.5 2.5h-12l-3.5-1z"/>')


def svg(width, height, body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


def sprites():
    for name, stripes in PATTERNS.items():
        yield f"pattern/{name}", svg(50, 200, "".join(
            f'<rect x="{x}" width="{width}" height="200" fill="{color}" opacity="{.2 if color == INK else .35}"/>'
            for x, width, color in stripes))
    for name, color, turn in (("up", GREEN, 0), ("down", RED, 180)):
        yield f"thumb/{name}", svg(50, 50, f'<circle cx="25" cy="25" r="25" fill="{color}"/>'
                                           f'<g fill="{PAPER}" transform="rotate({turn} 25 25)">{THUMB}</g>')
    # A sideways thumb reads as a mitten at this size, so "no change" is an equals sign.
    yield "thumb/level", svg(50, 50, f'<circle cx="25" cy="25" r="25" fill="{SLATE}"/>'
                                     f'<g fill="{PAPER}"><rect x="13" y="16.5" width="24" height="6" rx="3"/>'
                                     f'<rect x="13" y="27.5" width="24" height="6" rx="3"/></g>')
    frame = f'<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="none" stroke="{WHITE}" stroke-width="3"/>'
    yield "frame", svg(16, 16, frame, 'data-slice="5,5,5,5"')
