"""A round badge for each department. Symbols are drawn in white about the origin; {c} is the badge's colour."""

from departments import BUILDINGS
from iso import BLUE, GREEN, PLUM, RED, TEAL, shaded

LINE = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
COINS = "".join(f'<rect x="{x}" y="{y}" width="20" height="5.4" rx="2.7" stroke="{{c}}" stroke-width="1.4"/>'
                for x, y in ((-16, 9), (-14, 3.5), (-16, -2), (-15, -7.5), (-16, -13))) + (
    '<circle cx="7" cy="5" r="11" stroke="{c}" stroke-width="2"/>'
    f'<path d="M10.5 1.500c-2-2.5-7-1.8-7 1c0 3.5 7 1.5 7 5c0 2.8-5 3.5-7.2 1M7-2v14" {LINE} stroke="{{c}}" '
    'stroke-width="1.8"/>')
SYMBOLS = {
    "works": ("#d96f22", '<path d="M-3-17h6l9 28h-24z"/><rect x="-17" y="10" width="34" height="5" rx="2"/>'
                         '<path d="M-8-6h16M-11 3h22" stroke="{c}" stroke-width="3.4"/>'),
    "treasury": ("#bf8410", COINS),
    "finance": ("#bf8410", COINS),
    "assess": ("#8f6a2c", f'<circle cx="-3" cy="-3" r="13" {LINE} stroke="#fff" stroke-width="3.2"/>'
                          f'<path d="M7 7l8 8" {LINE} stroke="#fff" stroke-width="5"/>'
                          '<path d="M-3-11l8.5 8h-2.500v7h-4v-5h-4v5h-4v-7h-2.500z"/>'),
    "clerk": (TEAL, '<path d="M-10-17h14l9 9v22q0 3-3 3h-20q-3 0-3-3v-28q0-3 3-3z"/>'
                    f'<path d="M-7-8h7M-7-1h14M-7 5h14M-7 11h8" {LINE} stroke="{{c}}" stroke-width="2.4"/>'),
    "safety": (BLUE, '<path d="M0-18q7 5 15 5v11q0 14-15 21q-15-7-15-21v-11q8 0 15-5z"/>'
                     '<path d="M0-10l2.7 6 6.5.6-4.9 4.4 1.4 6.4-5.7-3.4-5.7 3.4 1.4-6.4-4.9-4.4 6.5-.6z" '
                     'fill="{c}"/>'),
    "human": (PLUM, '<path d="M0 17C-30-3-11-24 0-8C11-24 30-3 0 17z"/>'),
    "health": (RED, '<rect x="-16" y="-5.5" width="32" height="11" rx="2"/>'
                    '<rect x="-5.5" y="-16" width="11" height="32" rx="2"/>'),
    "emergency": ("#b5305f", '<path d="M-10 8v-8a10 10 0 0 1 20 0v8z"/><rect x="-14" y="10" width="28" height="5" rx="2"/>'
                             f'<path d="M0-15v-4M-11-11l-3-3M11-11l3-3M-15-1h-4M15-1h4" {LINE} stroke="#fff" '
                             f'stroke-width="2.8"/><path d="M-5 1a5 5 0 0 1 5-6" {LINE} stroke="{{c}}" stroke-width="2"/>'),
    "recreation": ("#2689b8", f'<circle r="16"/><path d="M-17 0h34M0-17v34M-12-12q9 12 0 24M12-12q-9 12 0 24" {LINE} '
                              'stroke="{c}" stroke-width="2"/>'),
    "development": ("#b4573a", '<path d="M-2-16h17v31h-17zM-17-1l8.5-8 5 4.700v19.300h-13.500z"/>'
                               '<path d="M4-12v22M10-12v22" stroke="{c}" stroke-width="3.4" stroke-dasharray="4 3"/>'
                               '<path d="M-12.5 15v-8h5v8z" fill="{c}"/>'),
    "education": ("#4a4f9c", '<path d="M0-14l20 9-20 9-20-9zM-11 2l11 5 11-5v8q-11 8-22 0z"/>'
                             f'<path d="M17-4v13" {LINE} stroke="#fff" stroke-width="2.2"/>'),
    "conservation": (GREEN, '<path d="M-11 10C-19-8-3-16 15-15C16 4 7 18-11 10z"/>'
                            f'<path d="M-10 10L6-6" {LINE} stroke="{{c}}" stroke-width="2.2"/>'
                            f'<path d="M-15 15l5-5" {LINE} stroke="#fff" stroke-width="2.6"/>'),
}


def sprites():
    for name in BUILDINGS:
        color, symbol = SYMBOLS[name.removesuffix("AMB").removesuffix("QS")]
        yield name, ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="-32 -32 64 64">'
                     f'<circle r="31" fill="{shaded(color, .2)}"/><circle cy="-1.5" r="29.5" fill="{color}"/>'
                     f'<g fill="#fff" transform="translate(0 -1) scale(1.08)">{symbol.format(c=color)}</g></svg>')
