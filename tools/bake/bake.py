#!/usr/bin/python3
"""Bakes the sources under assets/ into the files that the game loads.

Each module of steps/ has a function bake(ctx), and a list SOURCES of the files and folders that it reads; a step
whose sources have not changed is skipped. Outputs that a step no longer writes are removed.
"""

import argparse
import fcntl
import importlib
import json
import sys
from pathlib import Path

from context import ROOT, BakeError, Context, digest

HERE = Path(__file__).resolve().parent


def fingerprint(sources):
    roots = [HERE, *(ROOT / source for source in sources)]
    files = sorted(path for root in roots for path in [root, *root.rglob("*")]
                   if path.is_file() and "__pycache__" not in path.parts)
    return digest(*((str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in files))


def run_step(name, out):
    step = importlib.import_module(f"steps.{name}")
    record_path = out / ".steps" / f"{name}.json"
    record = json.loads(record_path.read_text()) if record_path.exists() else {"sources": None, "outputs": []}
    sources = fingerprint(step.SOURCES)
    if record["sources"] == sources and all((out / output).exists() for output in record["outputs"]):
        return
    ctx = Context(out)
    step.bake(ctx)
    for stale in set(record["outputs"]) - ctx.written:
        (out / stale).unlink(missing_ok=True)
    record_path.write_text(json.dumps({"sources": sources, "outputs": sorted(ctx.written)}))


def main():
    names = sorted(path.stem for path in (HERE / "steps").glob("*.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("steps", nargs="*", help=f"the steps to run (default: all of {', '.join(names)})")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "assets")
    options = parser.parse_args()
    if unknown := set(options.steps) - set(names):
        parser.error(f"no such step: {', '.join(sorted(unknown))}")

    (options.out / ".steps").mkdir(parents=True, exist_ok=True)
    failed = False
    with open(options.out / ".steps" / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # Every build of a checkout shares one output folder.
        for name in options.steps or names:
            try:
                run_step(name, options.out)
            except BakeError as error:
                print(f"bake {name}: {error}", file=sys.stderr)
                failed = True
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
