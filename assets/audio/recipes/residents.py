"""How residents take a decision. The reactions have no words, so they serve both languages."""

from functools import partial

from audio.mastering import REACTION
from audio.signals import room
from audio.vocal import MAN, WOMAN, utter

# Each syllable is (sounds, seconds, semitones from the speaking pitch).
REACTIONS = {
    "rejected": [
        [("aaoo", 0.65, (5, 4, -1, -4))],  # Aww.
        [("hmm", 0.28, (5, 3, -4))],  # Hmph.
        [("h@@", 0.3, (4, 1, -3)), ("oum", 0.4, (0, -2, -5))],  # Huh. Oh.
    ],
    "fulfilled_good": [
        [("ieeei", 0.55, (3, 10, 9, 5))],  # Yay!
        [("uu", 0.2, (3, 8, 9)), ("huu", 0.45, (10, 13, 10, 6))],  # Woo-hoo!
        [("@a", 0.13, (2, 4)), ("haaa", 0.42, (8, 10, 4))],  # Aha!
    ],
    # The resident gets what the rest of the county did not want, and is smug about it.
    "fulfilled_bad": [
        [("he", 0.15, (5, 4)), ("he", 0.15, (4, 2)), ("he", 0.15, (2, 1)), ("he@", 0.22, (1, -2))],
        [("mm", 0.18, (-1, -1)), ("hmm", 0.4, (3, 7, 2))],
        [("ou", 0.2, (0, 3)), ("ho", 0.17, (6, 5)), ("hou", 0.34, (4, 2, -2))],
    ],
}


def react(speaker, syllables, seed):
    return room(utter(speaker, *syllables, seed=seed), 0.3, -18)


def sounds():
    for gender, speaker in (("male", MAN), ("female", WOMAN)):
        for occasion, variants in REACTIONS.items():
            for n, syllables in enumerate(variants, 1):
                yield f"{gender}_resident_{occasion}_0{n}", REACTION, partial(react, speaker, syllables, n)
