"""Speaks a line in one of the voices of voices.json."""

import tempfile
from pathlib import Path

import numpy as np

from audio.mastering import SPEECH, master, read_wave, refuse_flat_tops
from audio.signals import band
from context import run

RATE = 16000


def speak(words, base, pitch=None, timbre=1, pace=1):
    """An MP3 clip. `timbre` above 1 is a smaller person: the clip is made slow and low, then played faster."""
    settings = {"duration_stretch": timbre / pace}
    if pitch:
        settings |= {"int_f0_target_mean": pitch / timbre, "int_f0_target_stddev": pitch / 6.5}
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "line.wav"
        options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
        run("flite", "-voice", base, *options, "-t", words, "-o", path)
        signal = read_wave(path.read_bytes())[0]
    refuse_flat_tops(signal)  # The resampling below would round off what the synthesiser clipped.
    size = len(signal) + -len(signal) % 25600  # A round size keeps both transforms quick.
    signal = np.fft.irfft(np.fft.rfft(signal, size), round(size / timbre / 128) * 128)
    return master(band(signal, 70, 7600, RATE), SPEECH, RATE)
