"""How the sprite bake shares drawings out among atlas pages."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

from art import Drawing
from steps import sprites


def drawing(name, size=(40, 30), **facts):
    flags = {"exact": False, "mipmaps": False, "dense": False, "edition": "", **facts}
    return Drawing(name, "<svg/>", name, size, (0, 0), (0, 0, 0, 0), box=(0, 0, *size), opaque=False, **flags)


class LayOut(unittest.TestCase):
    def test_each_edition_and_each_atlas_gets_pages_of_its_own(self):
        pages = sprites.lay_out([
            drawing("map/structure/Library"), drawing("map/marker/card"),
            drawing("map/department/worksAMB", edition="ambrel"), drawing("map/township/ambrel/a1", edition="ambrel"),
            drawing("map/department/worksQS", edition="quessa"),
            drawing("people/head/round", mipmaps=True), drawing("people/body/tall", mipmaps=True),
            drawing("portraits/Works/body", mipmaps=True), drawing("portraits/Works/neutral", mipmaps=True),
            drawing("portraits/Health/neutral", mipmaps=True), drawing("map/landscape", size=(600, 400)),
        ])
        members = {page.name: sorted(drawing.name for drawing, _, _ in page.places) for page in pages}
        self.assertEqual(members, {
            "map-0": ["map/marker/card", "map/structure/Library"],
            "map.ambrel-0": ["map/department/worksAMB", "map/township/ambrel/a1"],
            "map.quessa-0": ["map/department/worksQS"],
            "people-0": ["people/body/tall", "people/head/round"],
            # Department heads are mostly shown one at a time.
            "portraits.Works-0": ["portraits/Works/body", "portraits/Works/neutral"],
            "portraits.Health-0": ["portraits/Health/neutral"],
            "map.landscape": ["map/landscape"],
        })
        self.assertEqual({page.name for page in pages if page.mipmaps},
                         {"people-0", "portraits.Works-0", "portraits.Health-0"})


if __name__ == "__main__":
    unittest.main()
