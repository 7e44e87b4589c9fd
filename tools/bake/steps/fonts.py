"""Cuts the game's fonts down to Latin letters and punctuation, and rewrites their kerning as a plain pair table.

The glyph rasteriser reads only the simplest kinds of OpenType positioning, so the pairs are worked out here.
"""

import io
import logging
import struct
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable

from context import BakeError

SOURCES = []
INSTALLED = Path("/usr/share/fonts")
FONTS = {
    "regular": "truetype/lato/Lato-Regular.ttf",
    "bold": "truetype/lato/Lato-Bold.ttf",
    "black": "truetype/lato/Lato-Black.ttf",
    "italic": "truetype/lato/Lato-Italic.ttf",
    "bold-italic": "truetype/lato/Lato-BoldItalic.ttf",
    "heading": "opentype/roboto/slab/RobotoSlab-Bold.otf",
}
CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x180), *map(ord, "–—‘’“”•…‹›€™−≤≥←↑→↓\ufffd")]
KERNED = [*range(0x20, 0x7F), *map(ord, "¡¿«»ÁÉÍÓÚÜÑáéíóúüñ–—‘’“”…")]
PAIR_POSITIONING, EXTENSION = 2, 9
logging.getLogger("fontTools").setLevel(logging.ERROR)  # It grumbles about the dates in the fonts.


def kerning_lookups(font):
    """The pair subtables of each lookup that the kerning feature uses."""
    table = font["GPOS"].table
    indices = {index for record in table.FeatureList.FeatureRecord if record.FeatureTag == "kern"
               for index in record.Feature.LookupListIndex}
    for index in sorted(indices):
        lookup = table.LookupList.Lookup[index]
        subtables = [sub.ExtSubTable if lookup.LookupType == EXTENSION else sub for sub in lookup.SubTable]
        yield [sub for sub in subtables if sub.LookupType == PAIR_POSITIONING]


def subtable_pairs(subtable, glyphs):
    for index, left in enumerate(subtable.Coverage.glyphs):
        if left not in glyphs:
            continue
        if subtable.Format == 1:
            records = {record.SecondGlyph: record for record in subtable.PairSet[index].PairValueRecord}
        else:
            row = subtable.Class1Record[subtable.ClassDef1.classDefs.get(left, 0)].Class2Record
            records = {right: row[subtable.ClassDef2.classDefs.get(right, 0)] for right in glyphs}
        for right in glyphs & records.keys():
            yield (left, right), getattr(records[right].Value1, "XAdvance", 0)


def kern_table(font):
    names = font.getBestCmap()
    glyphs = {names[code] for code in KERNED if code in names}
    totals = {}
    for subtables in kerning_lookups(font):
        # Within a lookup the first subtable that knows a pair decides; the lookups then add up.
        amounts = dict(pair for subtable in reversed(subtables) for pair in subtable_pairs(subtable, glyphs))
        for pair, amount in amounts.items():
            totals[pair] = totals.get(pair, 0) + amount
    pairs = sorted((font.getGlyphID(left), font.getGlyphID(right), amount)
                   for (left, right), amount in totals.items() if amount)
    power = len(pairs).bit_length() - 1
    table = DefaultTable("kern")
    table.data = struct.pack(">9H", 0, 1, 0, 14 + 6 * len(pairs), 1, len(pairs), 6 << power, power,
                             6 * (len(pairs) - (1 << power)))
    table.data += b"".join(struct.pack(">HHh", *pair) for pair in pairs)
    return table


def cut(path):
    font = TTFont(path, recalcTimestamp=False)
    options = subset.Options(layout_features=["kern"], hinting=False, desubroutinize=True, notdef_outline=True,
                             name_IDs=["*"])
    options.drop_tables += ["GSUB", "FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    font["kern"] = kern_table(font)
    del font["GPOS"]
    result = io.BytesIO()
    font.save(result)
    return result.getvalue()


def bake(ctx):
    for name, source in FONTS.items():
        path = INSTALLED / source
        if not path.exists():
            raise BakeError(f"{path} is missing: install the packages of tools/packages.txt")
        ctx.write(f"resources/Fonts/{name}.ttf", ctx.cached([Path(__file__), path], lambda: cut(path)))
