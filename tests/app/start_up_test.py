"""Whatever keeps the desktop game from starting gets one clear line, and never a crash."""

import os
import subprocess
import tempfile
import unittest


def run(*options, **environment):
    with tempfile.TemporaryDirectory() as home:
        environment = {"HOME": home, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", **environment}
        program = os.path.join(os.environ["COUNTY_BIN"], "county-seat")
        return subprocess.run([program, *options], env=environment, cwd=home, capture_output=True, text=True,
                              timeout=120)


class StartUpTest(unittest.TestCase):
    def test_each_obstacle_is_named_in_one_line(self):
        for options, environment, words in [
            (["--colour"], {}, "--colour"),
            (["--size", "big"], {}, "1280x720"),
            (["--scene", "Nowhere"], {}, "Nowhere"),
            ([], {"SDL_VIDEODRIVER": ""}, "no display"),
            ([], {"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 3"),
        ]:
            with self.subTest(words):
                result = run(*options, **environment)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Acounty-seat: .*{words}.*\n\Z")

    def test_help_and_version_need_no_display(self):
        for option, words in [("--help", "--data-dir"), ("--version", "County Seat 1.")]:
            result = run(option, SDL_VIDEODRIVER="")
            self.assertEqual(result.returncode, 0)
            self.assertIn(words, result.stdout)
