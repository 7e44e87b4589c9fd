"""Fails when the code or a layout names a sound that has no recipe. Runs after the sounds step, as its name sorts."""

import re

from context import BakeError

SOURCES = ["src", "assets/scenes", "assets/views", "assets/prefabs", "assets/styles", "assets/animators",
           "assets/audio/recipes"]

CODE = re.compile(r"\bPlay(?:SFX|SFXLoop|BG)\(([^;]*?)\)|\b(?:PRELOAD_SOUNDS|MUSIC_NAMES)\b[^;(){]*\{([^;]*)\};")
WHOLE_LITERAL = re.compile(r'(?:^|[,?:{])\s*"(\w+)"\s*(?=$|[,:}])')  # Not the pieces from which a name is joined.
SOUND_ENUM = re.compile(r"\benum class SoundType\s*\{([^}]*)\}")  # Each value, in lower case, is a sound's name.
DATA = re.compile(r'\b(?:sound|\w+Sound|\w+Sfx|audioClip|startClip|loopClip)="(\w+)"')
WIDGET_SOUNDS = re.compile(r"<(?:button|toggle|slider)Sounds\b([^>]*)>")


def names_in_code(text):
    arguments = (match[1] or match[2] or "" for match in CODE.finditer(text))
    enums = [name.lower() for values in SOUND_ENUM.findall(text) for name in re.findall(r"\w+", values)]
    return [name for listed in arguments for name in WHOLE_LITERAL.findall(listed)] + enums


def names_in_data(text):
    return DATA.findall(text) + re.findall(r'="(\w+)"', " ".join(WIDGET_SOUNDS.findall(text)))


def bake(ctx):
    baked = {path.stem for path in (ctx.out / "resources" / "Sounds").glob("*.mp3")}
    finders = {".h": names_in_code, ".cpp": names_in_code, ".xml": names_in_data}
    missing = [f'{path.relative_to(ctx.root)}: there is no sound "{name}"'
               for source in SOURCES for path in sorted((ctx.root / source).rglob("*")) if path.suffix in finders
               for name in finders[path.suffix](path.read_text(encoding="utf-8")) if name not in baked]
    if missing:
        raise BakeError("\n".join(missing))
