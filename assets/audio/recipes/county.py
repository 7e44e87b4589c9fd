"""Life on the map: walking, building, and the sound with which each kind of structure opens."""

import numpy as np

from audio.mastering import AMBIENCE, EFFECT
from audio.scores import APPLAUSE, BANJO, CALLIOPE, CELESTA, HARP, MARIMBA, ORGAN, TUBA, VIBRAPHONE, play
from audio.signals import (bubble, clink, clock, curve, cut, decay, knock, layer, noise, ring, room, rush, scatter,
                           strike, swell, thud, tone, unit, wobble)
from audio.vocal import crowd

REED = (1, 0.8, 0.7, 0.5, 0.4, 0.25, 0.15, 0.1)


def footsteps():
    def step(n):
        heel = layer(thud(150 + 25 * (n % 2), 0.08), (0, knock(420 + 70 * (n % 2), 0.05, n), -6))
        return layer(heel, (0.025, noise(0.09, 900, 3800, n) * decay(0.09, 0.012), -9))

    return ring(layer(*((0.02 + n * 0.25, step(n), -(n * 5 % 3)) for n in range(8))), 2)


def whistle():
    """Someone whistling for attention."""
    def note(seconds, *pitches):
        lips = tone(curve(seconds, *pitches) * (1 + 0.008 * wobble(seconds, 30)), (1, 0.04))
        return (lips + 0.2 * rush(seconds, *pitches, width=0.3)) * np.sqrt(swell(seconds))

    return room(layer((0, note(0.11, 1100, 1320, 1320), -2), (0.15, note(0.24, 1050, 1200, 1570, 1570), 0)), 0.4)


def alarm_bell():
    hits = ((n / 17, strike(0.8, 1175, (1, 1.51, 2.09, 2.74, 3.76), n), -3 * (n % 2)) for n in range(15))
    return room(layer(*hits))


def building_site():
    saw = ((0.5 + n * 0.14, rush(0.14, 1500 + 700 * (n % 2), 2000, seed=n) * swell(0.14), -9) for n in range(4))
    hammer = ((time, layer(knock(380, 0.14), (0, clink(1700, 0.1), -8)), 0) for time in (0, 0.16, 0.32))
    return room(layer(*hammer, *saw, (1.1, thud(85, 0.4), 0)), 0.4)


def road_bought():
    till = layer(knock(600), (0.06, knock(900), -3), (0.12, clink(2093, 0.9), 0))
    gravel = scatter(0.6, 50, lambda random: knock(random.uniform(500, 2200), 0.03))
    return room(layer(till, (0.25, gravel, -8), (0.3, cut(play(MARIMBA, "CGce[gc']4", 0.09), 1), -1)))


def airport():
    whine = tone(curve(2.8, 2500, 2500, 2350, 1750, 1600), (1, 0.3))
    return (rush(2.8, 500, 1100, 1500, 500, 250, width=1.4) + 0.5 * noise(2.8, 60, 300) + 0.04 * whine) * swell(2.8)


def bus():
    engine = tone(curve(2.3, 46, 46, 50, 70, 82) * (1 + 0.04 * wobble(2.3, 25)), REED) + 0.5 * noise(2.3, 90, 600)

    def horn(seconds):
        return unit(sum(tone(curve(seconds, pitch), REED) for pitch in (330, 415))) * swell(seconds) ** 0.2

    return room(layer((0, engine * swell(2.3, 0.6) ** 0.5, -10), (0.1, noise(0.7, 2500, 8000) * decay(0.7, 0.02), -3),
                      (0.9, horn(0.14), -2), (1.12, horn(0.36), -2)), 0.4)


def clinic():
    beats = ((start + time, thud(pitch, 0.22), 0) for start in (0, 0.65) for time, pitch in ((0, 95), (0.19, 120)))
    return room(layer(*beats, (1.2, cut(play(VIBRAPHONE, "e2[gc']8"), 1.1, 0.7), -4)))


def convention():
    chatter = crowd(1.3, 36, [("ma", 0.2, (2, 0)), ("ie", 0.2, (0, 3)), ("o@", 0.3, (3, -1))])
    return room(layer((0, chatter, -5), (1.1, knock(330, 0.18), 0), (1.32, knock(330, 0.18), 0),
                      (1.4, cut(play(APPLAUSE, "C14"), 1.2, 0.7), -5)), 0.8, -9)


def ferris_wheel():
    return room(cut(layer(play(CALLIOPE, "g2^fga2 e2g2c'2 b2d'2b2 c'4", 0.1),
                          (0, play(TUBA, "C,2z4 E,2z4 G,,2z4 C,4", 0.1), -4),
                          (0, play(ORGAN, "z2[EG]z[EG]z z2[EG]z[EG]z z2[FG]z[FG]z [EG]4", 0.1), -9)), 2.5))


def firehouse():
    siren = tone(curve(2.4, 420, 800, 950, 700, 560, 850, 950, 720, 480), (1, 0.35, 0.4, 0.12, 0.15))
    bell = ((0.2 + n * 0.22, clink(1320, 0.6), -4) for n in range(4))
    return room(layer((0, siren * swell(2.4, 0.4) ** 0.6, -4), *bell))


def library():
    pages = ((n * 0.3, rush(0.22, 1500, 4200, 2400, width=1, seed=n) * swell(0.22, 0.7), -5) for n in range(3))
    return room(layer(*pages, (0.95, thud(150, 0.16), -2), (1.1, cut(play(CELESTA, "cgd'e'6", 0.11), 1.2, 0.7), -3)))


def birds(seconds, seed):
    def call(random):
        pitch, length = random.uniform(2600, 3900), random.uniform(0.05, 0.09)
        chirp = tone(curve(length, pitch * 0.8, pitch * 1.25, pitch), (1, 0.08)) * swell(length)
        return layer(*((n * length * 1.3, chirp, -n) for n in range(random.integers(2, 5))))

    return scatter(seconds, 6, call, seed, 8)


def park():
    leaves = noise(2.3, 900, 4500) * swell(2.3)
    return room(layer((0, birds(1.8, 4), -5), (0, leaves, -17), (0.2, cut(play(HARP, "FAcegc'8", 0.13), 1.9, 0.9), 0)))


def garden():
    digs = ((n * 0.38, layer(noise(0.25, 500, 4500, n) * decay(0.25, 0.03), thud(130, 0.12)), -3) for n in range(2))
    return room(layer(*digs, (0.8, bubble(280, 0.14, 2.8), 0), (1, cut(play(BANJO, "CEGAGc4", 0.09), 1.1), -1)), 0.4)


def water_plant():
    bubbles = scatter(1.9, 90, lambda random: bubble(random.uniform(350, 1400), random.uniform(0.04, 0.11)))
    pump = ((n * 0.5, thud(90), -7) for n in range(4))
    return room(layer(bubbles, (0, noise(2.2, 600, 4000) * swell(2.2), -11), *pump))


def stadium():
    roar = noise(2.8, 400, 2200) * swell(2.8, 0.3) * (1 + 0.2 * np.sin(9 * clock(2.8)))
    fans = crowd(1.3, 30, [("iee", 0.9, (6, 11, 7)), ("uo", 0.8, (7, 13, 8)), ("haa", 0.9, (7, 9, 5))])
    return room(layer(knock(950, 0.12), (0.1, roar, -7), (0.15, fans, 0),
                      (0.3, cut(play(APPLAUSE, "C22"), 2.4, 1.2), -7)), 0.9, -6)


def sounds():
    yield "footsteps", AMBIENCE, footsteps
    effects = {
        "whistle": whistle,
        "bell": alarm_bell,
        "constructbuilding": building_site,
        "buyroad": road_bought,
        "airport": airport,
        "bus": bus,
        "clinic": clinic,
        "convention": convention,
        "ferriswheel": ferris_wheel,
        "firehouse": firehouse,
        "library": library,
        "park": park,
        "veggies": garden,
        "waterplant": water_plant,
        "stadium": stadium,
    }
    yield from ((name, EFFECT, make) for name, make in effects.items())
