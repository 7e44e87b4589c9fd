"""A small model of the voice, for cheers, sighs and grumbles that belong to no language."""

import numpy as np

from audio.signals import RATE, clock, curve, filtered, layer, unit, wobble

# The first three resonances of a man's mouth. "m" is a hum, and "h" is the next sound breathed without voice.
FORMANTS = {
    "i": (290, 2250, 2950),
    "e": (520, 1850, 2520),
    "a": (760, 1220, 2550),
    "o": (520, 860, 2480),
    "u": (320, 760, 2300),
    "@": (600, 1220, 2450),
    "m": (250, 1050, 2300),
}
BANDWIDTHS = (110, 130, 190)

# Speaking pitch, and how much higher than in FORMANTS the mouth resonates.
MAN = (128, 1.0)
WOMAN = (232, 1.17)


def resonance(frequency, formants, size):
    """How strongly a mouth with these formants passes a frequency."""
    response = 1
    for centre, width in zip((*formants, 3500), (*BANDWIDTHS, 280)):
        centre = centre * size
        response = response * centre**2 / np.hypot(centre**2 - frequency**2, width * size * frequency)
    return response


def syllable(speaker, sounds, seconds, semitones, seed=0):
    """One breath that glides through `sounds`, while its pitch glides through `semitones` from the speaking pitch."""
    base, size = speaker
    t = clock(seconds)
    vowels = sounds.lstrip("h")
    formants = [curve(seconds, *(FORMANTS[vowel][n] for vowel in vowels)) for n in range(3)]
    closed = curve(seconds, *(vowel == "m" for vowel in vowels))
    melody = np.polyval(np.polyfit(np.linspace(0, seconds, len(semitones)), semitones, len(semitones) - 1), t)
    pitch = base * 2 ** ((melody + 0.25 * wobble(seconds, 14, seed) + 0.15 * wobble(seconds, 70, seed + 1)) / 12)

    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    voice = sum(np.sin(n * phase) / n * resonance(n * pitch, formants, size) / (1 + closed * (n * pitch / 700) ** 2)
                for n in range(1, int(5000 / pitch.mean())))
    voice /= np.sqrt(np.abs(filtered(voice**2, lambda f: np.exp(-((f / 25) ** 2)))) + 1e-3) ** 0.7  # Evens out vowels.
    white = np.random.default_rng(seed).standard_normal(len(t))
    breath = unit(filtered(white, lambda f: np.sqrt(resonance(f, FORMANTS[vowels[0]], size)) * f / (f + 600)))

    voiced = np.clip((t - 0.05) / 0.03, 0, 1) if sounds.startswith("h") else 1
    envelope = np.minimum(t / 0.02, 1) * np.minimum((seconds - t) / (0.35 * seconds), 1)
    return unit((unit(voice) * voiced * (1 - 0.3 * closed) + breath * (0.3 - 0.24 * voiced)) * envelope)


def utter(speaker, *syllables, seed=0):
    """Syllables in a row, each given as (sounds, seconds, semitones)."""
    starts = np.cumsum([0, *(seconds + 0.02 for _, seconds, _ in syllables)])
    return layer(*((start, syllable(speaker, *part, seed=seed), 0) for start, part in zip(starts, syllables)))


def crowd(seconds, count, cries, seed=0):
    """Many different people, each calling one of the cries at a random moment."""
    random = np.random.default_rng(seed)
    calls = []
    for person in range(count):
        base, size = (MAN, WOMAN)[person % 2]
        speaker = (base * random.uniform(0.85, 1.25), size * random.uniform(0.95, 1.08))
        sounds, length, semitones = cries[random.integers(len(cries))]
        call = syllable(speaker, sounds, round(length * random.uniform(0.8, 1.3), 1), semitones, person)
        calls.append((random.uniform(0, seconds), call, -random.uniform(0, 10)))
    return unit(layer(*calls))
