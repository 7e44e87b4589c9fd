"""The text bake must stop on each kind of mistake, and name the file and the key."""

import json
import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

from context import BakeError
from steps import texts

GLOSSARY = {"tax": {"terms": ["tax"], "definition": "Money paid."}, "fee": {"terms": ["fee"], "definition": "A price."}}


def bake(files):
    """Bakes the files, given as {"en/topic": object or raw text}, and returns the outputs by name."""
    outputs = {}
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, content in {"en/glossary": GLOSSARY, "es/glossary": GLOSSARY, **files}.items():
            path = root / "assets" / "text" / f"{name}.json"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(content if isinstance(content, str) else json.dumps(content))
        texts.bake(SimpleNamespace(root=root, assets=root / "assets", write=outputs.__setitem__))
    return outputs


class TextsTest(unittest.TestCase):
    def assert_refused(self, files, pattern):
        with self.assertRaisesRegex(BakeError, pattern):
            bake(files)

    def test_merges_topics(self):
        spanish = "{1} [(el|la)] [name] <b><link=tax>impuesto</link></b> {0:N0}"
        outputs = bake({"en/a": {"A": "{0} [he|she|they] [name] <link=tax>tax</link> {1}"}, "en/b": {"B": "1 < 2"},
                        "es/a": {"A": spanish, "B": "1 < 2"}})
        self.assertEqual(json.loads(outputs["resources/Languages/es.json"])["entries"],
                         {"keys": ["A", "B"], "values": [spanish, "1 < 2"]})

    def test_faulty_translations(self):
        for english, spanish, message in [
            ("{0}", "{1}", "placeholders"),
            ("[countyname]", "condado", "placeholders"),
            ("<link=tax>a</link>", "<link=fee>a</link>", "glossary links"),
            ("<link=toll>a</link>", "<link=toll>a</link>", "names no glossary entry"),
            ("a", "<b>a", "never closed"),
            ("a", "<b><i>a</b></i>", "closes nothing"),
            ("a", "[(<b>el|la)]</b>", "closes nothing"),
            ("a", "<b a", "lacks its"),
            ("a", "[el|la]", "gender form"),
            ("a", "[(el|la]", "gender form"),
            ("a", "{0", "brace"),
            ("a", "", "not empty"),
        ]:
            with self.subTest(spanish):
                self.assert_refused({"en/a": {"Key": english}, "es/a": {"Key": spanish}}, f"es/a.json: Key: .*{message}")

    def test_keys_must_match_and_be_unique(self):
        self.assert_refused({"en/a": {"Key": "a"}}, "en/a.json: Key: missing from assets/text/es")
        self.assert_refused({"es/a": {"Key": "a"}}, "es/a.json: Key: missing from assets/text/en")
        self.assert_refused({"es/glossary": {}}, "en/glossary.json: tax: missing")
        self.assert_refused({"en/a": {"Key": "a"}, "en/b": {"Key": "b"}}, "en/b.json: Key: the key is also in")
        self.assert_refused({"en/a": '{"Key": "a", "Key": "b"}'}, "en/a.json: Key: the key appears twice")


if __name__ == "__main__":
    unittest.main()
