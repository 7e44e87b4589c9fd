"""Brings every clip of one kind to the same loudness, encodes it, and checks what a player would decode."""

import io
import tempfile
import wave
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from audio.signals import RATE, filtered, gain
from context import BakeError, run

CEILING = gain(-2.5)  # Leaves room for the overshoot of MP3.
TOLERANCE = 1.5


@dataclass(frozen=True)
class Kind:
    loudness: float
    kilobits: int
    loops: bool = False


SPEECH = Kind(-18, 32)
REACTION = Kind(-22, 48)
EFFECT = Kind(-22, 56)
TOUCH = Kind(-28, 56)  # What the interface says to every tap, so it stays in the background.
MUSIC = Kind(-26, 80, loops=True)
AMBIENCE = Kind(-31, 40, loops=True)


def loudness(signal, rate=RATE):
    """Perceived level in decibels: weighted towards the treble as hearing is, and not counting the pauses."""
    channels = np.atleast_2d(signal)
    channels = np.pad(channels, ((0, 0), (0, -channels.shape[1] % 8192)))
    weighted = filtered(channels, lambda f: f**2 / (f**2 + 60**2) * (1 + 0.58 * f**2 / (f**2 + 1500**2)), rate)
    windows = (weighted**2).mean(axis=0).reshape(-1, 2048).mean(axis=1)
    return 10 * np.log10(windows[windows >= windows.mean() / 10].mean() + 1e-12)


def master(signal, kind, rate=RATE):
    """The signal at the loudness of its kind, with peaks rounded off below the ceiling, as an MP3 file."""
    if not np.isfinite(signal).all() or loudness(signal, rate) < -70:
        raise BakeError("is silent")
    refuse_flat_tops(signal)
    if not kind.loops:
        signal = trimmed(signal, rate)
    for _ in range(2):
        signal = limited(signal * gain(kind.loudness - loudness(signal, rate)))
    data = encode(signal, kind.kilobits, rate)
    check(decode(data), kind, rate)
    return data


def check(signal, kind, rate=RATE):
    if np.abs(signal).max() > 0.99:
        raise BakeError("is clipped")
    level = loudness(signal, rate)
    if abs(level - kind.loudness) > TOLERANCE:
        raise BakeError(f"has a loudness of {level:.1f} dB where its kind has {kind.loudness}")


def refuse_flat_tops(signal):
    """Fails on a signal that was cut off at its peak before it came here, which the limiter would only hide.

    Four samples in a row within a 16-bit step of the peak: a tone would have to be under 30 Hz to do that unclipped.
    """
    magnitude = np.abs(np.atleast_2d(signal))
    top = magnitude >= magnitude.max() * (1 - 1.5 / 32768)
    if magnitude.max() > 0 and (top[:, :-3] & top[:, 1:-2] & top[:, 2:-1] & top[:, 3:]).any():
        raise BakeError("is clipped")


def trimmed(signal, rate):
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * gain(-52))
    signal = signal[audible[0]:audible[-1] + 1]
    return signal * np.minimum(np.arange(len(signal))[::-1] / (0.01 * rate), 1)


def limited(signal):
    knee = CEILING * 0.6
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal - np.sign(signal) * (excess - (CEILING - knee) * np.tanh(excess / (CEILING - knee)))


def encode(signal, kilobits, rate):
    channels = np.atleast_2d(signal)
    # Only in a real file can the encoder go back and note its padding, which is what lets a loop play without a gap.
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "clip.mp3"
        run("lame", "--quiet", "-r", "-s", rate / 1000, "--resample", rate / 1000, "--scale", 1, "--noreplaygain",
            "-m", "j" if len(channels) == 2 else "m", "--abr", kilobits, "-", path,
            stdin=np.round(channels.T * 32767).astype("<i2").tobytes())
        return path.read_bytes()


def decode(data):
    return read_wave(run("lame", "--quiet", "--mp3input", "--decode", "-", "-", stdin=data))


def read_wave(data):
    """The channels of a 16-bit WAV file."""
    with wave.open(io.BytesIO(data)) as file:
        frames = np.frombuffer(file.readframes(len(data)), "<i2")
        return frames.reshape(-1, file.getnchannels()).T / 32768
