"""The raw materials of sound recipes. A signal is an array of samples; times are in seconds, pitches in hertz.

Filters work on the whole spectrum at once, so they treat a signal as a ring: filtered noise loops without a seam.
"""

import numpy as np

RATE = 32000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(signal):
    """The signal with its peak at 1, which is how every material comes, so that layers are mixed in decibels."""
    return signal / max(np.abs(signal).max(), 1e-9)


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.002):
    """The envelope of something struck: a quick rise, then 60 dB down by the end."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6.9 * t / seconds)


def swell(seconds, crest=0.5):
    """An envelope that rises from silence to its crest (a share of the length) and falls back."""
    return np.sin(np.interp(clock(seconds), [0, crest * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def wobble(seconds, rate, seed=0):
    """A smooth random wander between -1 and 1, turning about `rate` times a second."""
    white = np.random.default_rng(seed).standard_normal(samples(seconds))
    return unit(filtered(white, lambda f: np.exp(-((f / rate) ** 2)) * (f > 0)))


def filtered(signal, response, rate=RATE):
    """The signal with each frequency f scaled by response(f)."""
    scale = response(np.fft.rfftfreq(signal.shape[-1], 1 / rate))
    return np.fft.irfft(np.fft.rfft(signal) * scale, signal.shape[-1])


def band(signal, low, high, rate=RATE):
    return filtered(signal, lambda f: f**2 / np.sqrt((f**4 + low**4) * (1 + (f / high) ** 6)), rate)


def noise(seconds, low, high, seed=0):
    return unit(band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high))


def rush(seconds, *pitches, width=0.6, seed=0):
    """A band of noise, `width` octaves wide, that glides through the pitches."""
    path = curve(seconds, *np.log2(pitches))
    centres = np.arange(path.min() - width, path.max() + width, width / 2)
    white = np.random.default_rng(seed).standard_normal(len(path))
    total = 0
    for centre in centres:
        strip = filtered(white, lambda f: np.exp(-(((np.log2(f + 1) - centre) * 2.5 / width) ** 2)) / np.sqrt(f + 1))
        total = total + strip * np.exp(-(((path - centre) * 1.5 / width) ** 2))
    return unit(total)


def tone(pitch, partials=(1,)):
    """A harmonic tone that follows a pitch curve; `partials` are the strengths of its harmonics."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return unit(sum(strength * np.sin(n * phase) for n, strength in enumerate(partials, 1)))


def strike(seconds, pitch, modes, seed=0):
    """A struck object that rings at these multiples of its pitch, the higher ones dying first."""
    t = clock(seconds)
    ring = sum(np.sin(2 * np.pi * pitch * mode * t) * decay(seconds, 0.0006) ** np.sqrt(mode) / mode
               for mode in modes if pitch * mode < RATE / 2)
    return unit(layer(unit(ring), (0, noise(0.012, pitch, 9000, seed) * decay(0.012, 0.0004), -8)))


def knock(pitch, seconds=0.09, seed=0):
    return strike(seconds, pitch, (1, 1.58, 2.61, 3.9), seed)


def clink(pitch, seconds=0.35):
    return strike(seconds, pitch, (1, 1.47, 2.32, 3.11))


def thud(pitch, seconds=0.3):
    body = tone(curve(seconds, pitch * 1.8, pitch, pitch * 0.9, pitch * 0.8, pitch * 0.8), (1, 0.4, 0.2))
    return unit((body + 0.7 * noise(seconds, 120, 900)) * decay(seconds))


def bubble(pitch, seconds=0.09, rise=1.9):
    """A drop or a pop: a resonance whose pitch slides as it dies."""
    body = tone(curve(seconds, pitch, pitch * rise), (1, 0.18, 0.06)) * decay(seconds, 0.004) ** 0.7
    return unit(layer(body, (0, noise(0.01, 900, 4000) * decay(0.01), -14)))


def layer(*parts):
    """Mixes parts, each a signal or (start time, signal, decibels)."""
    parts = [part if isinstance(part, tuple) else (0, part, 0) for part in parts]
    total = np.zeros(max(samples(start) + len(signal) for start, signal, _ in parts))
    for start, signal, decibels in parts:
        total[samples(start):samples(start) + len(signal)] += signal * gain(decibels)
    return total


def scatter(seconds, count, make, seed=0, spread=12):
    """Sounds from make(random) at random times, and at levels up to `spread` decibels apart."""
    random = np.random.default_rng(seed)
    return unit(layer(*((random.uniform(0, seconds), make(random), -random.uniform(0, spread)) for _ in range(count))))


def cut(signal, seconds, fade=0.3):
    """Exactly this much of the signal, faded out at the end."""
    signal = np.pad(signal, (0, samples(seconds)))[:samples(seconds)]
    return signal * np.minimum((seconds - clock(seconds)) / fade, 1)


def ring(signal, seconds):
    """A loop of this length: whatever runs past the end sounds over the beginning."""
    length = samples(seconds)
    padded = np.pad(signal, (0, -len(signal) % length))
    return padded.reshape(-1, length).sum(axis=0)


def room(signal, seconds=0.6, wet=-14, seed=0):
    """The signal in a room that rings for this long; the result is longer by as much."""
    echo = np.pad(noise(seconds, 250, 4500, seed) * decay(seconds, 0.01), (samples(0.015), 0))
    echo *= gain(wet) / np.sqrt(np.sum(echo**2) * 3)
    length = len(signal) + len(echo)
    size = 1 << length.bit_length()
    return layer(signal, np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo, size))[:length])
