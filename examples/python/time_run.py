#!/usr/bin/python3
"""Time of one in-memory analysis (no files written) through kavro.run.

    PYTHONPATH=build/python /usr/bin/python3 examples/python/time_run.py [INPUT] [-n RUNS]

INPUT defaults to steel-pipe-20m-soft-clay-si.inp beside this script (a 20 m steel pipe in soft
clay, 100 increments, one load case). Prints the fastest and the median time of kavro.run and of
the engine call alone.
"""

import argparse
import statistics
import time
from pathlib import Path

import kavro
from kavro import _kavro

here = Path(__file__).resolve().parent
parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("input", nargs="?", default=here / "steel-pipe-20m-soft-clay-si.inp")
parser.add_argument("-n", "--runs", type=int, default=500)
args = parser.parse_args()
text = Path(args.input).read_text()


def timed(call):
    for _ in range(20):
        call()
    times = []
    for _ in range(args.runs):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times) * 1e3, statistics.median(times) * 1e3


r = kavro.run(text)
print(f"{args.input}: head deflection {r.load_cases[0].deflection[0]:.6g} {r.units.length}, "
      f"{len(r.load_cases[0].depth)} nodes, {r.load_cases[0].iterations} iterations")
print("kavro.run          fastest %.3f ms, median %.3f ms" % timed(lambda: kavro.run(text)))
print("engine call alone  fastest %.3f ms, median %.3f ms" % timed(
    lambda: _kavro.analyze("text", text)))
