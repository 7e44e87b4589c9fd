"""The sprites of the body parts. The prefabs that hold them are made from the same cast by the bake's people step."""

from people import MOODS, arm, face, hair_behind, head_front, head_rear, leg, sleeve, torso, trimmings
from people.cast import BODIES, FACES, HEADS
from people.pen import INK, document, ellipse

HEAD_FRAME = (-116, -116, 116, 124)
TORSO_FRAME = (-72, -102, 72, 40)
ARM_FRAME = (-22, -16, 18, 80)
LEG_FRAME = (-28, -14, 28, 74)
LAYERS = {"hair": hair_behind, "front": head_front, "trimmings": trimmings, "back": head_rear}


def sprite(drawing, *frame):
    return document(drawing, *frame, mipmaps=True)


def sprites():
    for name, head in HEADS.items():
        for layer, draw in LAYERS.items():
            if drawing := draw(head):
                yield f"head/{name}/{layer}", sprite(drawing, *HEAD_FRAME)
    for name, style in FACES.items():
        for mood in MOODS:
            yield f"face/{name}/{mood}", sprite(face(style, mood), -64, -32, 56, 68)
    yield "arm", sprite(arm(), *ARM_FRAME)
    for name, body in BODIES.items():
        yield f"sleeve/{name}", sprite(sleeve(body), *ARM_FRAME)
        for side, rear in (("front", False), ("back", True)):
            yield f"torso/{name}/{side}", sprite(torso(body, rear), *TORSO_FRAME)
            yield f"leg/{name}/{side}", sprite(leg(body, rear), *LEG_FRAME)
    yield "shadow", sprite(ellipse(0, 0, 66, 17, INK, 0.18), -67, -18, 67, 18)
