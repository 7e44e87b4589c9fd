"""The county's records office and the cloud that keeps its saved games, for the login and lost-connection dialogs."""

import departments
from iso import Drawing

INK = "#26334d"
SMILE = f'''<circle cx="72" cy="68" r="5.5" fill="{INK}"/><circle cx="112" cy="68" r="5.5" fill="{INK}"/>
<path d="M81 80q11 13 22 0" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>
<g fill="#f8dcd3"><circle cx="58" cy="81" r="8"/><circle cx="126" cy="81" r="8"/></g>'''
FROWN = f'''<circle cx="72" cy="70" r="5.5" fill="{INK}"/><circle cx="112" cy="70" r="5.5" fill="{INK}"/>
<path d="M83 89q9 -10 18 0M62 60l14 -6M122 60l-14 -6" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'''


def cloud(color, underside, face):
    puffs = ('<circle cx="40" cy="76" r="34"/><circle cx="82" cy="48" r="44"/><circle cx="126" cy="54" r="30"/>'
             '<circle cx="148" cy="80" r="30"/><rect x="40" y="60" width="108" height="50"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="184" height="120">'
            f'<g fill="{underside}" transform="translate(0 7)">{puffs}</g><g fill="{color}">{puffs}</g>{face}</svg>')


def office():
    scene = Drawing()
    scene.place(departments.draw("clerkAMB"), 0, 0, scale=1.5)
    return scene.svg(264, 222, 132, 153)


def sprites():
    yield "office", office()
    yield "cloud", cloud("#ffffff", "#b9d9ea", SMILE)
    yield "cloud-lost", cloud("#dfe3ea", "#aab2c0", FROWN)
