"""Merges each language's topic files into one string table, packages its glossary, and checks the translations.

Every language must have the keys, placeholders and glossary links of the base language; tags and gender forms must be
balanced, and every link must name a glossary entry.
"""

import json
import re
from collections import namedtuple

from context import BakeError

SOURCES = ["assets/text"]

BASE_LANGUAGE = "en"
GLOSSARY_FILE = "glossary.json"
GENDER_FORMS = {
    "en": re.compile(r"\[(?!\()([^\[\]|\n]*)\|([^\[\]|\n]*)(?:\|([^\[\]|\n]*))?\]"),
    "es": re.compile(r"\[\(([^\[\]|\n]*)\|([^\[\]|\n]*)\)\]"),
}
NUMBERED_PLACEHOLDER = re.compile(r"\{(\d+)(?::[^{}]*)?\}")
NAMED_PLACEHOLDER = re.compile(r"\[(\w[\w ]*)\]")
TAG = re.compile(r"<(/?)([a-zA-Z][\w-]*)(?:[= ]([^<>]*))?>")
EMPTY_TAGS = {"br", "lt"}

Text = namedtuple("Text", "file value")


def read_object(path, name, problems):
    def without_duplicates(pairs):
        result = {}
        for key, value in pairs:
            if key in result:
                problems.append(f"{name}: {key}: the key appears twice")
            result[key] = value
        return result

    try:
        document = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=without_duplicates)
    except ValueError as error:
        raise BakeError(f"{name}: {error}") from None
    if not isinstance(document, dict):
        raise BakeError(f"{name}: expected an object")
    return document


def is_text(value):
    return isinstance(value, str) and value != ""


def is_glossary_entry(entry):
    return (isinstance(entry, dict) and is_text(entry.get("definition")) and isinstance(entry.get("terms"), list)
            and entry["terms"] and all(map(is_text, entry["terms"])))


class Language:
    """The texts and the glossary found in one language's folder."""

    def __init__(self, folder, root, problems):
        self.code = folder.name
        self.folder = folder.relative_to(root)
        self.texts = {}
        self.glossary = {}
        for path in sorted(folder.glob("*.json")):
            name = path.relative_to(root)
            for key, value in read_object(path, name, problems).items():
                if path.name == GLOSSARY_FILE:
                    if is_glossary_entry(value):
                        self.glossary[key] = value
                    else:
                        problems.append(f'{name}: {key}: expected a list of "terms" and a "definition"')
                elif not is_text(value):
                    problems.append(f"{name}: {key}: expected a text that is not empty")
                elif key in self.texts:
                    problems.append(f"{name}: {key}: the key is also in {self.texts[key].file}")
                else:
                    self.texts[key] = Text(name, value)
        self.definitions = {key: Text(self.folder / GLOSSARY_FILE, entry["definition"])
                            for key, entry in self.glossary.items()}


def placeholders(text):
    return {f"{{{number}}}" for number in NUMBERED_PLACEHOLDER.findall(text)} | {
        f"[{name}]" for name in NAMED_PLACEHOLDER.findall(text)}


def links(text):
    return {value.strip('"') for closing, name, value in TAG.findall(text) if name == "link" and not closing}


def tag_fault(text):
    open_tags = []
    for closing, name, _ in TAG.findall(text):
        if closing and (not open_tags or open_tags.pop() != name):
            return f"</{name}> closes nothing"
        if not closing and name not in EMPTY_TAGS:
            open_tags.append(name)
    if open_tags:
        return f"<{open_tags[-1]}> is never closed"
    if re.search(r"<[/a-zA-Z]", TAG.sub("", text)):
        return "a tag lacks its '>'"
    return None


def faults(text, language):
    """What is wrong with one text, seen on its own."""
    form = GENDER_FORMS.get(language.code, GENDER_FORMS["es"])
    plain = NAMED_PLACEHOLDER.sub("", text)
    if re.search(r"[\[\]]", form.sub("", plain)):
        yield f"unbalanced brackets, or a gender form not written the way '{language.code}' writes them"
    if re.search(r"[{}]", re.sub(r"\{\{|\}\}", "", NUMBERED_PLACEHOLDER.sub("", text))):
        yield "a brace is not part of a placeholder"
    variants = (form.sub(lambda match: match[min(choice, match.lastindex)], plain) for choice in (1, 2, 3))
    yield from {fault for fault in map(tag_fault, variants) if fault}
    for term in sorted(links(text) - language.glossary.keys()):
        yield f"the link '{term}' names no glossary entry"


def differences(base, other, base_language, other_language):
    """Where a table of translations departs from the base language's."""
    for have, lack, language in ((base, other, other_language), (other, base, base_language)):
        for key in sorted(have.keys() - lack.keys()):
            yield f"{have[key].file}: {key}: missing from {language.folder}"
    for key in sorted(base.keys() & other.keys()):
        for what, find in (("placeholders", placeholders), ("glossary links", links)):
            expected, found = find(base[key].value), find(other[key].value)
            if expected != found:
                yield f"{other[key].file}: {key}: has the {what} {sorted(found)}, but {base[key].file} has {sorted(expected)}"


def check(languages):
    base = languages.get(BASE_LANGUAGE)
    for language in languages.values():
        for key, text in [*language.texts.items(), *language.definitions.items()]:
            yield from (f"{text.file}: {key}: {fault}" for fault in faults(text.value, language))
        if base and language is not base:
            yield from differences(base.texts, language.texts, base, language)
            yield from differences(base.definitions, language.definitions, base, language)


def stored(code, entries):
    document = {"languageCode": code, "entries": {"keys": list(entries), "values": list(entries.values())}}
    return json.dumps(document, ensure_ascii=False, separators=(",", ":"))


def bake(ctx):
    problems = []
    languages = {folder.name: Language(folder, ctx.root, problems)
                 for folder in sorted((ctx.assets / "text").iterdir()) if folder.is_dir()}
    problems += check(languages)
    if problems:
        raise BakeError("\n".join(problems))
    for code, language in languages.items():
        ctx.write(f"resources/Languages/{code}.json", stored(code, {key: text.value for key, text in language.texts.items()}))
        ctx.write(f"resources/Glossaries/{code}.json", stored(code, language.glossary))
