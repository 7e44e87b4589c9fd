"""What a crisis sounds like as it strikes, and the loops that run while it lasts."""

from audio.mastering import AMBIENCE, EFFECT
from audio.scores import BASSOON, CELESTA, ELECTRIC_PIANO, TREMOLO_STRINGS, play
from audio.signals import (bubble, clink, curve, cut, decay, knock, layer, noise, ring, room, rush, scatter, swell,
                           thud, tone, wobble)
from audio.vocal import MAN, WOMAN, crowd, syllable

LOOP = 6


def crackle(seconds, count, seed=0):
    def snap(random):
        length = random.uniform(0.006, 0.03)
        return noise(length, random.uniform(700, 2500), 7000, random.integers(999)) * decay(length, 0.0005)

    return scatter(seconds, count, snap, seed, 22)


def earthquake():
    # The upper band and the rattling are what a phone's speaker can play of it.
    ground = (noise(2.8, 35, 130) + 0.5 * noise(2.8, 130, 520, 1)) * (1 + 0.7 * wobble(2.8, 14)) * swell(2.8, 0.2)
    rubble = scatter(1.9, 40, lambda random: knock(random.uniform(180, 900), random.uniform(0.05, 0.16)))
    crockery = scatter(1.4, 12, lambda random: clink(random.uniform(1800, 3000), 0.12), 1)
    return layer(ground, (0, thud(60, 0.8), -2), (0.25, rubble, -8), (0.4, crockery, -19))


def system_down():
    motor = tone(curve(1.5, 620, 380, 210, 110, 55), (1, 0.5, 0.6, 0.3, 0.3, 0.15)) * swell(1.5, 0.1)
    return room(layer(cut(play(ELECTRIC_PIANO, "a_e'f_b d'^g_e[D^G]3", 0.06), 0.9), (0.3, crackle(0.5, 50), -3),
                      (0.55, motor, -5), (1.85, thud(90), -2)))


def money_lost():
    return room(layer(bubble(620, 0.14, 0.5), *((0.08 + n * 0.07, clink(2700 - 330 * n, 0.2), -7) for n in range(4))))


def freeze():
    icicles = scatter(1.6, 22, lambda random: clink(random.uniform(2400, 4600), 0.3))
    return room(layer(rush(2.6, 500, 1300, 1700, 700, width=0.35) * swell(2.6, 0.35), (0.3, icicles, -9),
                      (0.8, crackle(1, 40), -7), (0.2, cut(play(CELESTA, "e'd'afed6", 0.14), 1.9, 0.8), -4)), 0.8)


def cold_wind():
    def howl(pitches, seed):
        return rush(LOOP, *pitches, width=0.25, seed=seed) * (1 + 0.7 * wobble(LOOP, 0.6, seed))

    return layer(howl((480, 720, 560, 860, 620, 480), 1), (0, howl((1150, 950, 1400, 1050, 1150), 2), -8),
                 (0, noise(LOOP, 120, 2400), -9))


def sickness():
    def cough(speaker, seed):
        return layer(syllable(speaker, "@@", 0.16, (5, -2), seed) * decay(0.16) ** 0.4 / 2,
                     noise(0.26, 350, 2600, seed) * decay(0.26, 0.008))

    stomach = scatter(0.8, 16, lambda random: bubble(random.uniform(130, 330), 0.13))
    return room(layer(cough(MAN, 1), (0.22, cough(MAN, 2), -2), (0.6, cough(WOMAN, 3), -1), (0.8, stomach, -6),
                      (1.1, syllable(MAN, "o@um", 0.9, (2, 1, -5)), -5),
                      (0.8, cut(play(BASSOON, "A,_A,A,_A,G,^F,F,4", 0.12), 1.4), -11),
                      (0.7, cut(play(TREMOLO_STRINGS, "[d_e]14"), 1.6, 0.8), -16)))


def flood():
    rain = noise(LOOP, 700, 6000) * (1 + 0.25 * wobble(LOOP, 1))
    drops = scatter(LOOP, 170, lambda random: bubble(random.uniform(450, 1900), random.uniform(0.03, 0.1)), spread=20)
    return ring(layer((0, rain, -6), drops, (0, noise(LOOP, 90, 500, 1) * (1 + 0.6 * wobble(LOOP, 0.7, 2)), -7)), LOOP)


def fire():
    flames = noise(LOOP, 70, 650) * (1 + 0.6 * wobble(LOOP, 5))
    return ring(layer((0, flames, -7), (0, noise(LOOP, 1500, 6000, 1), -24), crackle(LOOP, 240)), LOOP)


def panic():
    cries = [("haa", 0.6, (8, 12, 6)), ("uoa", 0.5, (5, 11, 6)), ("moo", 0.5, (9, 8, 2)), ("hei", 0.3, (7, 11, 8))]
    running = scatter(LOOP, 70, lambda random: thud(random.uniform(130, 220), 0.07))
    return ring(room(layer(crowd(LOOP, 64, cries), (0, running, -13)), 0.9, -3), LOOP)


def sounds():
    yield "crisisEarthquake", EFFECT, earthquake
    yield "crisisFinance", EFFECT, system_down
    yield "financeCrisisBubble", EFFECT, money_lost
    yield "crisisFreezing", EFFECT, freeze
    yield "crisisSick", EFFECT, sickness
    yield "crisisFreezingAmbi", AMBIENCE, cold_wind
    yield "crisisWater", AMBIENCE, flood
    yield "crisisFire", AMBIENCE, fire
    yield "crisis_crowd_panic", AMBIENCE, panic
