"""Bakes music and effects. Each file of assets/audio/recipes has a function sounds() that yields (name, kind, make)."""

import runpy
from pathlib import Path

from audio.mastering import MUSIC, master
from audio.scores import SCORES
from context import BakeError

SOURCES = ["assets/audio/recipes", "assets/audio/scores"]
LIBRARY = [Path(__file__).parents[1] / "audio" / f"{name}.py" for name in ("signals", "scores", "vocal", "mastering")]
BUDGET = 4_000_000


def bake(ctx):
    recipes = {}
    for path in sorted((ctx.assets / "audio" / "recipes").glob("*.py")):
        for name, kind, make in runpy.run_path(str(path))["sounds"]():
            if name in recipes:
                raise BakeError(f'{path.relative_to(ctx.root)}: there is already a sound "{name}"')
            recipes[name] = path, kind, make

    def bake_sound(name):
        path, kind, make = recipes[name]
        scores = sorted(SCORES.glob("*.abc")) if kind == MUSIC else []
        try:
            data = ctx.cached([name, path, *scores, *LIBRARY], lambda: master(make(), kind))
        except BakeError as error:
            raise BakeError(f'{path.relative_to(ctx.root)}: "{name}": {error}') from None
        ctx.write(f"resources/Sounds/{name}.mp3", data)
        return len(data)

    slowest_first = sorted(recipes, key=lambda name: recipes[name][1] != MUSIC)
    if (size := sum(ctx.map(bake_sound, slowest_first))) > BUDGET:
        raise BakeError(f"music and effects take {size} bytes, and the web edition has room for {BUDGET}")
