"""Packages the XML files and the streaming folder as they are, after checking that the XML is well formed."""

from xml.etree import ElementTree

from context import BakeError

FOLDERS = {
    "scenes": "resources/Scenes",
    "views": "resources/Views",
    "prefabs": "resources/Prefabs",
    "animators": "resources/Animators",
    "styles": "resources/Styles",
    "avatars": "resources/Avatars",
    "shaders": "resources/Shaders",
    "streaming": "streaming",
}
SOURCES = [f"assets/{folder}" for folder in FOLDERS]


def bake(ctx):
    for folder, target in FOLDERS.items():
        for path in (ctx.assets / folder).rglob("*.*"):
            if path.suffix == ".xml":
                try:
                    ElementTree.parse(path)
                except ElementTree.ParseError as error:
                    raise BakeError(f"{path.relative_to(ctx.root)}: {error}") from None
            ctx.write(f"{target}/{path.relative_to(ctx.assets / folder)}", path.read_bytes())
