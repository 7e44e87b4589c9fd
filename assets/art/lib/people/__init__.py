"""Draws people: heads, faces, hair and clothes, as pieces for the rigs or as whole figures for a picture.

Every function returns an SVG fragment. People face the viewer's left, and a whole figure is about 320 px tall.

    from people import cast, figure
    fragment = figure(cast.HEADS["FemaleBraids"], cast.BODIES["FemaleHoodie"], mood="happy", arms=(120, 20))
"""

from .body import Body, arm, leg, sleeve, torso
from .face import MOODS, Face, face
from .figure import figure, whole_head
from .head import Head, hair_behind, head_front, head_rear, trimmings

__all__ = [
    "MOODS", "Body", "Face", "Head", "arm", "face", "figure", "hair_behind", "head_front", "head_rear", "leg",
    "sleeve", "torso", "trimmings", "whole_head",
]
