"""Works out the voice-over script: which clips there are, who speaks each, and in what words."""

import itertools
import re
import unicodedata
import zlib
from dataclasses import dataclass

from context import BakeError

EDITIONS = {"AMB": "Ambrel", "QS": "Quessa"}
PUNCTUATION = str.maketrans({"’": "'", "‘": "'", "“": '"', "”": '"', "—": ", ", "–": "-", "…": "...", "•": "."})


@dataclass(frozen=True)
class Line:
    voice: str
    words: str


class Script:
    """Made from voices.json, the English texts, the content tables by name, and the list of editions."""

    def __init__(self, rules, texts, tables, editions):
        self.rules, self.texts, self.tables, self.editions = rules, texts, tables, editions

    def lines(self, layout_keys=()):
        """The line of every clip, by its key with the suffix."""
        lines = {}
        for key, voice in {**dict.fromkeys(layout_keys, "Narrator"), **dict(self.cast())}.items():
            if key not in self.texts:
                raise BakeError(f'"{key}" is to be voiced but has no English text')
            for suffix, markers in self.variants(self.texts[key]):
                lines[key + suffix] = Line(self.pick(voice, key), self.spoken(key, markers))
        for key, rule, _ in self.matches():
            if rule.get("everyHead"):
                for head in self.editions[0]["npcDepartmentHeads"]:
                    lines[f"{key}_NPC_{head}"] = Line(head, self.spoken(key, {}))
        return lines

    def matches(self):
        for key, rule in itertools.product(self.texts, self.rules["keys"]):
            if match := re.fullmatch(rule["pattern"], key):
                yield key, rule, match.groupdict()

    def cast(self):
        for key, rule, groups in self.matches():
            if voice := self.head(key, **groups) if groups else rule.get("voice"):
                yield key, voice
        for rule in self.rules["tables"]:
            for row in self.tables.get(rule["table"], []):
                yield row[rule["column"]], rule.get("voice") or row[rule["voiceColumn"]]

    def pick(self, voice, key):
        """A group lends one of its voices, always the same one for a key."""
        group = self.rules["groups"].get(voice, [voice])
        voice = group[zlib.crc32(key.encode()) % len(group)]
        if voice not in self.rules["voices"]:
            raise BakeError(f'"{key}" asks for the voice "{voice}", which voices.json lacks')
        return voice

    def departments(self):
        """Each edition's name, with the slot of each of its heads and that head's row of the department table."""
        rows = {row["Service ID"]: row for row in self.tables["departments"]}
        for edition in self.editions:
            for slot, service in edition["npcDepartmentHeads"].items():
                yield EDITIONS[edition["versionCode"]], slot, rows[service]

    def head(self, key, department, edition):
        """Who says a department's own text. A shared text serves the editions that have none of their own."""
        heads = {slot for name, slot, row in self.departments() if row["SharedKeyID"] == department
                 and (name == edition or edition == "Shared" and key.removesuffix("Shared") + name not in self.texts)}
        if len(heads) > 1:
            raise BakeError(f'"{key}" would be spoken by two heads: give it an _Ambrel and a _Quessa text')
        return heads.pop() if heads else None

    def variants(self, text):
        """Each suffix that Game::ParseVOTextForSuffix can return for the text, with the markers that it settles."""
        counties, titles = [("", {})], [("", {})]
        if "[countytype]" in text or "[countytypeupper]" in text:
            counties = [(f"_{name}", {"countytype": word, "countytypeupper": word, "countyname": f"our {word}",
                                      "countyfull": f"our {word}"})
                        for name in self.choices("countyTypeSelection")
                        for word in [self.texts[f"County_{name}"].lower()]]
        if "[titlefull]" in text:
            titles = [(f"_{name}", {"titlefull": self.texts[f"TitleFull_{name}"],
                                    "titleshort": self.texts[f"TitleShort_{name}"]})
                      for name in self.choices("titleTypeSelection")]
        for (county, county_markers), (title, title_markers) in itertools.product(counties, titles):
            prefix, markers = county + title, county_markers | title_markers
            yield prefix, markers
            if "[department]" in text:
                for suffix, name in self.department_names(alone=not prefix).items():
                    yield f"{prefix}_{suffix}", markers | {"department": name}

    def choices(self, field):
        return sorted({name for edition in self.editions for name in edition[field]})

    def department_names(self, alone):
        """By suffix. Where the editions name a department differently but share its clip, the suffix is its name."""
        names = {}
        for edition, _, row in self.departments():
            suffix = row["SharedKeyID"]
            if alone and (edition, suffix) == ("Ambrel", "Safety"):
                suffix = "Justice"
            name = self.texts[row["/SubInDeptName"]]
            names[suffix] = name if names.get(suffix, name) == name else f"the {suffix} department"
        return names

    def spoken(self, key, markers):
        """The text as plain words. The player's name for the county and the player's gender are not known here."""
        markers = self.rules["neutral"] | markers
        text = re.sub(r"\[countyname\] \[countytype(upper)?\]", "[countyfull]", self.texts[key])
        text = re.sub(r"\[(\w+)\]", lambda match: markers.get(match[1], match[0]), text)
        text = re.sub(r"\[[^][|]*\|[^][|]*\|([^][|]*)\]", r"\1", text)
        text = re.sub(r"\[([^][|]*)\|([^][|]*)\]", lambda match: " or ".join(filter(None, match.groups())), text)
        text = re.sub(r"<[^>]*>", "", text.replace("<br>", "\n"))
        text = re.sub(r"(\w) *\n", r"\1.\n", text).translate(PUNCTUATION)
        for pattern, replacement in self.rules["pronunciations"].items():
            text = re.sub(pattern, replacement, text)
        if left := re.search(r"\[.*?\]|\{.*?\}", text):
            raise BakeError(f'"{key}" holds {left[0]}, for which voices.json has no neutral phrase')
        return " ".join(unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode().split())
