"""Whole people in one drawing, for pictures in which they do not move."""

from .body import HIP_HEIGHT, HIP_SPREAD, NECK_HEIGHT, SHOULDER_HEIGHT, arm, leg, sleeve, torso
from .face import face
from .head import NECK, hair_behind, head_front, head_rear, trimmings
from .pen import place


def whole_head(head, mood="neutral"):
    """The origin is the centre of the head."""
    return hair_behind(head) + head_front(head) + face(head.face, mood) + trimmings(head)


def figure(head, body, mood="neutral", arms=(18, 18), stride=0, rear=False):
    """The origin is between the feet. `arms` is how far each is raised sideways, in degrees, the viewer's left first;
    None leaves that arm out."""
    limb = arm(head.skin) + sleeve(body)
    shoulders, head_y = -HIP_HEIGHT - SHOULDER_HEIGHT, -HIP_HEIGHT - NECK_HEIGHT - NECK
    return "".join((
        "" if rear else place(hair_behind(head), 0, head_y),
        "" if arms[0] is None else place(limb, -body.shoulder, shoulders, arms[0], mirror=True),
        place(leg(body, rear), -HIP_SPREAD, -HIP_HEIGHT, stride),
        place(leg(body, rear), HIP_SPREAD, -HIP_HEIGHT, -stride),
        place(torso(body, rear), 0, -HIP_HEIGHT),
        "" if arms[1] is None else place(limb, body.shoulder, shoulders, -arms[1]),
        place(head_rear(head) if rear else head_front(head) + face(head.face, mood) + trimmings(head), 0, head_y),
    ))
