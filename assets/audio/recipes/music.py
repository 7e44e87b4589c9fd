"""The loops that play from the scores."""

from functools import partial

from audio.mastering import MUSIC
from audio.scores import perform


def sounds():
    for name, score in {"music1": "game", "music2": "menu", "music4": "crisis", "win": "win", "lose": "lose"}.items():
        yield name, MUSIC, partial(perform, score)
