"""Makes the templates of the body parts from the same cast that their sprites are drawn from."""

import sys
from xml.etree import ElementTree

from context import ROOT

sys.path.insert(0, str(ROOT / "assets/art/lib"))

from people import MOODS, hair_behind, trimmings
from people.body import HIP_SPREAD, SHOULDER_HEIGHT
from people.cast import BODIES, FACES, HEADS
from people.head import NECK

SOURCES = ["assets/art/lib/people"]

# A figure's sprites from back to front.
LAYERS = ["Hair", "FarArm", "FarSleeve", "FarLeg", "NearLeg", "Clothes", "NearArm", "NearSleeve", "Skull", "Face", "Trimmings"]


def add(parent, tag, **attributes):
    texts = {name: str(value).lower() if isinstance(value, bool) else str(value) for name, value in attributes.items()}
    return ElementTree.SubElement(parent, tag, texts)


def sprite(parent, layer, name, drawn_as=None, **attributes):
    order = LAYERS.index(drawn_as or layer) + 1
    return add(parent, "Sprite", name=layer, sprite=f"people/{name}", sortingOrder=order, pixelsPerUnit=1, **attributes)


def part(factory, kind, name, facing, **fields):
    node = add(add(factory, "prefabParts"), "Node", name=kind)
    gender = "Female" if "Female" in name else "Male"
    add(node, f"ActorPart{kind}", id=name, gender=gender, facing=facing, **fields)
    return node


def add_head(factory, name, head):
    centre = f"0,{NECK}"
    face = next(key for key, style in FACES.items() if style == head.face)
    moods = " ".join(f"people/face/{face}/{mood}" for mood in MOODS)
    front = part(factory, "Head", name, "Front", color=head.skin, skin="Skull", face="Face", moods=moods)
    if hair_behind(head):
        sprite(front, "Hair", f"head/{name}/hair", position=centre)
    sprite(front, "Skull", f"head/{name}/front", position=centre)
    sprite(front, "Face", f"face/{face}/neutral", position=centre)
    if trimmings(head):
        sprite(front, "Trimmings", f"head/{name}/trimmings", position=centre)
    back = part(factory, "Head", name, "Back", color=head.skin, skin="Skull")
    sprite(back, "Skull", f"head/{name}/back", position=centre)


def add_body(factory, name, body, facing):
    skirted = bool(body.skirt)
    # From behind the figure walks the other way, so its limbs swing as in a mirror.
    mirror = {"scale": "-1,1"} if facing == "Back" else {}

    torso = part(factory, "Torso", name, facing, hasSkirt=skirted, skin="NearArm FarArm",
                 nearArm="NearShoulder", farArm="FarShoulder")
    sprite(torso, "Clothes", f"torso/{name}/{facing.lower()}")
    arms = add(torso, "Node", name="Arms", **mirror)
    legs = part(factory, "Legs", name, facing, forSkirt=skirted, nearLeg="NearLeg", farLeg="FarLeg")
    for side, outwards in (("Far", -1), ("Near", 1)):
        shoulder = add(arms, "Node", name=f"{side}Shoulder", position=f"{outwards * body.shoulder},{SHOULDER_HEIGHT}")
        depth = "Far" if facing == "Back" else side  # From behind, the body hides both arms.
        sprite(shoulder, f"{side}Arm", "arm", f"{depth}Arm", flipX=outwards < 0)
        sprite(shoulder, f"{side}Sleeve", f"sleeve/{name}", f"{depth}Sleeve", flipX=outwards < 0)
        sprite(legs, f"{side}Leg", f"leg/{name}/{facing.lower()}", position=f"{outwards * HIP_SPREAD},0")


def bake(ctx):
    root = ElementTree.Element("Node")
    factory = add(root, "ActorFactory")
    for name, head in HEADS.items():
        add_head(factory, name, head)
    for name, body in BODIES.items():
        for facing in ("Front", "Back"):
            add_body(factory, name, body, facing)
    ElementTree.indent(root)
    ctx.write("resources/Prefabs/actors/PartList.xml", ElementTree.tostring(root))
