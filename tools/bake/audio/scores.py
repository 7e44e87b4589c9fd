"""Plays ABC notation on the instruments of the sound font."""

import re
import tempfile
from pathlib import Path

import numpy as np

from audio.mastering import loudness, refuse_flat_tops
from audio.signals import RATE, gain, ring, room, unit
from context import ROOT, BakeError, run

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SCORES = ROOT / "assets" / "audio" / "scores"

# General MIDI programs, counted from 0.
PIANO, ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 4, 8, 9, 10, 11, 12, 13
ORGAN, ACCORDION, GUITAR, BANJO, TREMOLO_STRINGS, PIZZICATO, HARP, TIMPANI = 16, 21, 24, 105, 44, 45, 46, 47
TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, HORN, BRASS, BASSOON, CLARINET, CALLIOPE = 56, 57, 58, 59, 60, 61, 70, 71, 82
KALIMBA, APPLAUSE = 108, 126


def render(abc):
    """The tune as one dry channel."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "tune.abc").write_text(abc)
        report = run("abc2midi", folder / "tune.abc", "-o", folder / "tune.mid").decode()
        if complaint := re.search(r"^(Error|Warning).*", report, re.M):
            raise BakeError(complaint[0])
        # Loaded this way, only the instrument in use is unpacked, which is ten times quicker than the whole font.
        (folder / "setup").write_text(f"load {SOUND_FONT} 0")
        run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-o", "synth.default-soundfont=", "-o", "player.reset-synth=0", "-f", folder / "setup",
            "-T", "raw", "-O", "float", "-F", folder / "tune.raw", folder / "tune.mid")
        signal = np.fromfile(folder / "tune.raw", np.float32).reshape(-1, 2).mean(axis=1).astype(float)
    refuse_flat_tops(signal)
    return signal


def play(instrument, notes, step=0.1):
    """A phrase in C major, in which a note of length 1 lasts `step` seconds."""
    header = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n%%MIDI program {instrument}\n%%MIDI nobeataccents\n"
    return unit(render(f"{header}%%MIDI chordattack 0\n%%propagate-accidentals not\n{notes}\n"))


def count_bars(voice):
    music = " ".join(line for line in voice.splitlines()[1:] if not line.startswith("%"))
    return music.count("|") + sum(int(bars) - 1 for bars in re.findall(r"Z(\d+)", music))


def perform(name, hall=1.5):
    """A score as a stereo loop.

    Each voice is played alone and set to the level on its line "% mix DECIBELS PAN", so the balance does not depend
    on how loud the sound font's instruments happen to be.
    """
    header, *voices = re.split(r"^(?=V:)", (SCORES / f"{name}.abc").read_text(), flags=re.M)
    bars = {voice.split()[0]: count_bars(voice) for voice in voices}
    if len(set(bars.values())) != 1:
        raise BakeError(f"the voices of {name}.abc differ in their number of bars: {bars}")
    beats, tempo = (int(re.search(pattern, header, re.M)[1]) for pattern in (r"^M:(\d+)/4", r"^Q:1/4=(\d+)"))
    seconds = count_bars(voices[0]) * beats * 60 / tempo

    stereo = 0
    for voice in voices:
        level, pan = map(float, re.search(r"^% mix (\S+) (\S+)", voice, re.M).groups())
        stem = ring(render(header + voice.split("\n", 1)[1]), seconds)
        if not stem.any():
            raise BakeError(f"{voice.split()[0]} of {name}.abc is silent")
        angle = (pan + 1) * np.pi / 4
        stereo = stereo + np.outer([np.cos(angle), np.sin(angle)], stem * gain(level - 20 - loudness(stem)))
    return np.array([ring(room(side, hall, -9, seed), seconds) for seed, side in enumerate(stereo)])
