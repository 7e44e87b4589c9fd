"""Bakes the English voice-over from the texts, as assets/audio/voices.json directs."""

import csv
import json
from pathlib import Path
from xml.etree import ElementTree

from audio.script import Script
from audio.speech import speak
from context import BakeError

LAYOUTS = ["assets/scenes", "assets/views", "assets/prefabs"]
SOURCES = ["assets/audio/voices.json", "assets/text/en", "assets/content", *LAYOUTS]
LIBRARY = [Path(__file__).parents[1] / "audio" / f"{name}.py" for name in ("signals", "mastering", "speech")]


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise BakeError(f"{path.name}: {error}") from None


def layout_keys(root):
    """The keys that a layout gives its voice-over widgets: their own, or that of the label beside them."""
    for node in root.iter():
        widgets = [child for child in node if child.tag in ("VOWidget", "VOSource")]
        if widgets or "voiced" in node.get("style", "").split():
            elements = (*widgets, *node.findall("LocalizedText"), node)
            if key := next(filter(None, (item.get("staticKey") or item.get("key") for item in elements)), None):
                yield key


def read_layout_keys(ctx):
    for path in (path for folder in LAYOUTS for path in (ctx.root / folder).rglob("*.xml")):
        try:
            yield from layout_keys(ElementTree.parse(path).getroot())
        except ElementTree.ParseError as error:
            raise BakeError(f"{path.relative_to(ctx.root)}: {error}") from None


def read_script(assets):
    texts = {key: text for path in sorted((assets / "text" / "en").glob("*.json"))
             for key, text in read_json(path).items() if isinstance(text, str)}
    tables = {path.stem: list(csv.DictReader(path.read_text(encoding="utf-8-sig").splitlines(keepends=True)))
              for path in (assets / "content").glob("*.csv")}
    editions = read_json(assets / "content" / "editions.json")["edition"]
    return Script(read_json(assets / "audio" / "voices.json"), texts, tables, editions)


def bake(ctx):
    script = read_script(ctx.assets)
    lines = script.lines(key for key in read_layout_keys(ctx) if key in script.texts)
    library = b"".join(path.read_bytes() for path in LIBRARY)

    def bake_clip(key):
        words, voice = lines[key].words, script.rules["voices"][lines[key].voice]
        try:
            data = ctx.cached([words, voice, library], lambda: speak(words, **voice))
        except BakeError as error:
            raise BakeError(f'"{key}": {error}') from None
        ctx.write(f"streaming/VO/{key.replace('/', '_')}.mp3", data)

    ctx.map(bake_clip, lines)
