"""Checks the content tables, the tuning and the editions, and packages them under GameData/."""

import json

from content import tuning
from content.catalog import Catalog
from content.table import read_table
from context import BakeError

SOURCES = ["assets/content", "assets/text"]

DIFFICULTIES = {"Normal": "assets/content/settings_normal.json", "Hard": "assets/content/settings_hard.json"}
EDITIONS = "assets/content/editions.json"


def read_json(ctx, name):
    try:
        return json.loads((ctx.root / name).read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise BakeError(f"{name}: {error}") from None


def text_keys(ctx):
    return {folder.name: {key for path in folder.glob("*.json") if path.stem != "glossary"
                          for key in read_json(ctx, path.relative_to(ctx.root))}
            for folder in sorted((ctx.assets / "text").iterdir()) if folder.is_dir()}


def bake(ctx):
    keys = text_keys(ctx)

    def read(table):
        name = f"assets/content/{table}.csv"
        return read_table(ctx.root / name, name, keys)

    catalog = Catalog(read)
    settings = {file: read_json(ctx, file) for file in DIFFICULTIES.values()}
    editions = read_json(ctx, EDITIONS)
    tuning.check(catalog, settings, editions, EDITIONS)

    documents = {kind: {"record": records} for kind, records in catalog.records.items()}
    documents |= {f"Settings/{difficulty}": settings[file] for difficulty, file in DIFFICULTIES.items()}
    documents["Editions"] = editions
    for name, document in documents.items():
        ctx.write(f"resources/GameData/{name}.json", json.dumps(document, ensure_ascii=False, separators=(",", ":")))
