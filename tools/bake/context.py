"""What every bake step is given: where things are, a cache of finished work, and a pool of workers."""

import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "county-seat" / "bake"


class BakeError(Exception):
    """A mistake in a source file. The message names the file and the place."""


def digest(*ingredients):
    """A name for a piece of work. A Path stands for its contents; anything else for its text."""
    total = hashlib.sha256()
    for item in ingredients:
        data = item.read_bytes() if isinstance(item, Path) else item if isinstance(item, bytes) else str(item).encode()
        total.update(b"%d:" % len(data) + data)
    return total.hexdigest()


def run(*command, stdin=None):
    """Runs a tool and returns what it printed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Context:
    def __init__(self, out):
        self.root = ROOT
        self.assets = ROOT / "assets"
        self.out = out
        self.written = set()

    def cached(self, ingredients, make):
        """The bytes that make() returns, computed only the first time these ingredients are seen."""
        name = digest(*ingredients)
        path = CACHE / name[:2] / name
        if not path.exists():
            data = make()
            path.parent.mkdir(parents=True, exist_ok=True)
            with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
                file.write(data)
            os.replace(file.name, path)
        return path.read_bytes()

    def write(self, name, data):
        """Writes an output such as "resources/Sounds/click.mp3", leaving it untouched if it is up to date."""
        data = data.encode() if isinstance(data, str) else data
        path = self.out / name
        self.written.add(name)
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)

    def map(self, function, items):
        """Applies the function to each item, side by side, and returns the results in order."""
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return list(pool.map(function, items))
