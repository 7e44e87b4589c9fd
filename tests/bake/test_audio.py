"""The rules of the audio bake: what is said and by whom, and which sounds are refused."""

import json
import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

from audio import mastering
from audio.script import Script
from audio.signals import clock
from context import BakeError
from steps.sounds_named import names_in_code, names_in_data

RULES = json.loads((ROOT / "assets" / "audio" / "voices.json").read_text())
TEXTS = {"County_County": "County", "County_Parish": "Parish", "TitleFull_Judge": "Presiding Judge",
         "TitleShort_Judge": "Judge", "Courts": "the Courts", "Sheriff": "the Sheriff", "Money": "the Treasury"}


def lines(texts, requests=()):
    def department(service, shared, name):
        return {"Service ID": service, "SharedKeyID": shared, "/SubInDeptName": name, "/Description": name}

    def edition(code, **heads):
        return {"versionCode": code, "countyTypeSelection": ["County", "Parish"], "titleTypeSelection": ["Judge"],
                "npcDepartmentHeads": heads}

    departments = [department("a", "Safety", "Courts"), department("b", "Finance", "Money"),
                   department("c", "Safety", "Sheriff"), department("d", "Finance", "Money")]
    editions = [edition("AMB", SheriffSafetyJustice="a", FinanaceTreasury="b"),
                edition("QS", SheriffSafetyJustice="c", Education="d")]
    found = Script(RULES, TEXTS | texts, {"departments": departments, "requests": requests}, editions).lines()
    return {key: line for key, line in found.items() if key not in TEXTS}


class ScriptTest(unittest.TestCase):
    def test_every_suffix_that_the_game_can_form_has_its_words(self):
        cases = {
            "Go to [department].": {"": "Go to the right department.", "_Justice": "Go to the Courts.",
                                    "_Safety": "Go to the Sheriff.", "_Finance": "Go to the Treasury."},
            "[titlefull] of [countyname] [countytypeupper]": {"_County_Judge": "Presiding Judge of our county",
                                                              "_Parish_Judge": "Presiding Judge of our parish"},
            "<link=tax>Taxes</link> in [countyfull]: ask [him|her|them]": {"": "Taxes in our county: ask them"},
            "[Sir|Madam], José’s 911 call is a $40 job": {"": "Sir or Madam, Jose's nine one one call is a 40 dollar job"},
        }
        for text, expected in cases.items():
            found = lines({"Tutorial_Approval1": text})
            self.assertEqual({key.removeprefix("Tutorial_Approval1"): line.words for key, line in found.items()},
                             expected)
        both = lines({"Tutorial_Approval1": "[countytype] [department]"})
        self.assertIn("Tutorial_Approval1_Parish_Safety", both)
        self.assertNotIn("Tutorial_Approval1_Parish_Justice", both)

    def test_heads_keep_their_voices_and_residents_their_gender(self):
        texts = ["Department_NoRequest", "Department_Greeting_Finance_Shared", "Department_Greeting_Finance_Quessa",
                 "His", "Hers", "Unvoiced"]
        requests = [{"/Description": "His", "BobbleVOGender": "Male"},
                    {"/Description": "Hers", "BobbleVOGender": "Female"}]
        voices = {key: line.voice for key, line in lines(dict.fromkeys(texts, "Hello"), requests).items()}
        self.assertIn(voices.pop("His"), RULES["groups"]["Male"])
        self.assertIn(voices.pop("Hers"), RULES["groups"]["Female"])
        self.assertEqual(voices, {"Department_NoRequest_NPC_SheriffSafetyJustice": "SheriffSafetyJustice",
                                  "Department_NoRequest_NPC_FinanaceTreasury": "FinanaceTreasury",
                                  "Department_Greeting_Finance_Shared": "FinanaceTreasury",
                                  "Department_Greeting_Finance_Quessa": "Education"})

    def test_what_cannot_be_spoken_is_an_error(self):
        for key, text in {"Department_Greeting_Finance_Shared": "Hello", "Tutorial_Approval1": "Hi, [who]"}.items():
            with self.assertRaisesRegex(BakeError, key):
                lines({key: text})


class SoundTest(unittest.TestCase):
    def test_silent_and_clipped_sounds_are_refused(self):
        wave = np.sin(2000 * clock(0.5))
        as_16_bits = np.clip(np.round(wave * 40000), -32768, 32767) / 32768
        for error, signal in [("silent", wave * 0), ("clipped", np.clip(wave * 3, -0.4, 0.4)), ("clipped", as_16_bits)]:
            with self.subTest(error), self.assertRaisesRegex(BakeError, error):
                mastering.master(signal, mastering.EFFECT)
        with self.assertRaisesRegex(BakeError, "clipped"):
            mastering.check(np.clip(wave * 2, -1, 1), mastering.EFFECT)
        for signal in (wave, np.sin(2 * np.pi * 40 * clock(0.5)), wave * 0.001):
            mastering.master(signal, mastering.EFFECT)

    def test_a_loop_decodes_to_its_exact_length(self):
        wave = np.sin(2000 * clock(1.234))
        self.assertEqual(mastering.decode(mastering.master(wave, mastering.AMBIENCE)).shape, (1, len(wave)))

    def test_names_are_found_in_code_but_pieces_of_names_are_not(self):
        code = """const std::array<const char*, 2> PRELOAD_SOUNDS = {"bus",\n "park"};
                  SoundManager::PlaySFX(won ? "win" : "lose"); SoundManager::PlaySFXLoop("footsteps", 0.5f);
                  SoundManager::PlaySFX("swish0" + digit); Show("panel"); enum class SoundType { Airport, Bus };"""
        self.assertEqual(names_in_code(code), ["bus", "park", "win", "lose", "footsteps", "airport", "bus"])
        data = """<Crisis startSfx="crisisFire" loopSfx="crisisWater" title="Fire"/><Button sound="click"/>"""
        self.assertEqual(sorted(names_in_data(data)), ["click", "crisisFire", "crisisWater"])


if __name__ == "__main__":
    unittest.main()
