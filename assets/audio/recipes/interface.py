"""Taps, panels and verdicts. Pitched sounds keep to C major, the key of the music that they are heard over."""

from functools import partial

from audio.mastering import EFFECT, TOUCH
from audio.scores import (BASSOON, BRASS, CELESTA, CLARINET, GLOCKENSPIEL, HARP, HORN, KALIMBA, MARIMBA, MUTED_TRUMPET,
                          PIZZICATO, TIMPANI, TROMBONE, TRUMPET, VIBRAPHONE, XYLOPHONE, play)
from audio.signals import bubble, clink, cut, decay, knock, layer, noise, room, rush, swell, thud

# Length, where the crest falls, and the pitches passed through.
SWISHES = [
    (0.30, 0.40, (500, 2200, 900)),
    (0.38, 0.60, (350, 900, 2600)),
    (0.26, 0.30, (2800, 1200, 500)),
    (0.44, 0.50, (300, 1300, 400)),
    (0.22, 0.55, (900, 3400, 2000)),
    (0.36, 0.25, (1700, 700, 350)),
    (0.42, 0.45, (600, 1800, 700, 1500)),
    (0.32, 0.70, (450, 700, 3000)),
]


def swish(seconds, crest, pitches, seed=0):
    return rush(seconds, *pitches, seed=seed) * swell(seconds, crest)


def chime(instrument, notes, step, seconds):
    return room(cut(play(instrument, notes, step), seconds, seconds / 2), 0.45)


def panel_enter():
    return layer(swish(0.35, 0.7, (400, 1900)), (0.3, knock(420, 0.14), -3), (0.3, chime(MARIMBA, "G4", 0.1, 0.4), -5))


def name_stamped():
    return layer(thud(130, 0.2), knock(520), (0.1, chime(CELESTA, "dg4", 0.07, 0.6), -7),
                 (0.15, swish(0.35, 0.4, (1900, 500)), -5))


def counter(pitches, step):
    return layer(*((n * step, knock(pitch, 0.05, n), -3 * (n % 2)) for n, pitch in enumerate(pitches)))


def coins_rising():
    coins = ((n * 0.085, clink(1900 + 110 * n + 260 * (n % 3), 0.22), -9) for n in range(11))
    return layer(chime(HARP, "CDEGAcdegac'4", 0.085, 1.4), *coins)


def empty_till():
    return layer(knock(240, 0.16), (0.13, knock(190, 0.2), 0), (0.02, clink(2300), -16),
                 (0.1, chime(BASSOON, "G,z^C,3", 0.09, 0.6), -4))


def news():
    paper = swish(0.5, 0.6, (900, 3000, 1200, 3600))
    return layer((0, paper, -7), (0.45, thud(140, 0.15), -5), (0.1, chime(XYLOPHONE, "ggzgg", 0.07, 0.6), -7),
                 (0.5, chime(BRASS, "[DG]z[DG][FA]2[EGc]6", 0.08, 1.3), 0))


def title_fanfare():
    """In G, with the menu music that starts beneath it."""
    return room(layer(cut(play(HARP, "G,B,DGBdgbd'g'8", 0.05), 2, 1), (0.45, cut(play(HORN, "[G,DB]10"), 1.6, 0.9), -3),
                      (0.45, cut(play(GLOCKENSPIEL, "[gd']8"), 1.6, 1), -9),
                      (0.45, cut(play(TIMPANI, "G,,8"), 1.2), -4)), 0.9)


def success():
    return layer(chime(TRUMPET, "[EG][Gc][ce]z[Ad][ce]z[eg]6", 0.085, 1.5), chime(HORN, "C4F3[CG]6", 0.085, 1.5) / 2,
                 (0.6, chime(GLOCKENSPIEL, "gc'e'g'4", 0.06, 1), -9))


def heads_appear():
    pitches = (330, 392, 440, 523, 587, 659, 784, 880, 1047)
    return room(layer(*((n * 0.09, bubble(pitch, 0.12), 0) for n, pitch in enumerate(pitches))))


def line_with_bounce():
    bounces = ((time, bubble(520, 0.1, 1.4), level) for time, level in ((0.18, -2), (0.36, -7), (0.47, -12)))
    return layer((0, swish(0.2, 0.7, (900, 2600)), -8), (0.16, chime(MARIMBA, "[eg]4", 0.1, 0.5), 0), *bounces)


def sounds():
    touches = {
        "click": lambda: layer(knock(1050, 0.06), (0.018, knock(1560, 0.05), -7)),
        "mouseover": lambda: layer(noise(0.06, 1800, 5000) * decay(0.06, 0.008), (0, knock(1900, 0.05), -6)),
        "ticker": lambda: counter([1500, 1250] * 4, 0.06),
        "conepop": lambda: layer(bubble(380, 0.12, 2.4), (0.05, chime(KALIMBA, "g2", 0.1, 0.25), -8)),
        "coneclose": lambda: layer(bubble(760, 0.12, 0.45), (0.06, knock(330), -7)),
        "tooltip_expand": lambda: layer((0, swish(0.12, 0.6, (1400, 3600)), -8), (0.07, bubble(700, 0.07), 0)),
        "cameraMove": lambda: swish(0.75, 0.45, (220, 800, 1100, 300)),
        "game_creation_panel_enter": panel_enter,
        "game_creation_panel_exit": lambda: layer((0, knock(560), -5), swish(0.36, 0.3, (2100, 900, 350))),
        "game_creation_county_name_exit": name_stamped,
        "end_game_score_counter": lambda: counter([1100 + 45 * n for n in range(19)], 0.05),
        **{f"swish0{n}": partial(swish, *shape, seed=n) for n, shape in enumerate(SWISHES, 1)},
    }
    effects = {
        "popuptask": lambda: layer((0, bubble(440), -3), (0.03, chime(MARIMBA, "Ad3", 0.07, 0.4), 0)),
        "follower": lambda: layer(bubble(300, 0.16, 2.6), (0.07, chime(PIZZICATO, "ec'2", 0.07, 0.4), -2)),
        "confirm": lambda: layer(chime(VIBRAPHONE, "G[ce]5", 0.08, 0.65), (0, knock(800), -9)),
        "hold_that_thought": lambda: layer(chime(CLARINET, "EzDA3", 0.08, 0.6), (0.5, knock(900), -8),
                                           (0.68, knock(700), -8)),
        "goodnotify": lambda: chime(CELESTA, "eac'4", 0.06, 0.7),
        "badnotify": lambda: chime(MARIMBA, "[_E_A]2[DG]2[B,F]4", 0.055, 0.6),
        "populationplus": lambda: chime(KALIMBA, "cdega3", 0.055, 0.7),
        "populationminus": lambda: chime(PIZZICATO, "AFDB,3", 0.09, 0.7),
        "citizenignored": lambda: chime(BASSOON, "A,2F,zD,4", 0.07, 0.8),
        "wrong": lambda: layer(chime(MUTED_TRUMPET, "[_B,E]2z[A,_E]5", 0.07, 0.7), (0.21, thud(110), -6)),
        "failure": lambda: layer(chime(TROMBONE, "[_EG]2[DF]2[_A,_E]2[G,D]7", 0.11, 1.6),
                                 (0.66, cut(play(TIMPANI, "G,,8"), 0.9), -3)),
        "success": success,
        "nomoney2": empty_till,
        "increase": coins_rising,
        "news": news,
        "title_screen": title_fanfare,
        "end_game_bobbles_appear": heads_appear,
        "end_game_new_line": lambda: layer((0, swish(0.2, 0.7, (700, 2200)), -8),
                                           (0.16, chime(MARIMBA, "[ce]4", 0.1, 0.5), 0)),
        "end_game_new_line_with_bounce": line_with_bounce,
    }
    yield from ((name, TOUCH, make) for name, make in touches.items())
    yield from ((name, EFFECT, make) for name, make in effects.items())
