#!/usr/bin/python3
"""Pile length from 10 to 30 m against pile-head deflection and largest moment, one figure.

    PYTHONPATH=build/python /usr/bin/python3 examples/python/parametric_length.py [-o FIGURE]

The base problem is steel-pipe-20m-soft-clay-si.inp beside this script. Each length is an input
data file text with the section length changed, analysed in memory (no files written) by a pool
of threads: the engine releases the interpreter lock, so the analyses run in parallel.
"""

import argparse
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from matplotlib.figure import Figure

import kavro

here = Path(__file__).resolve().parent
parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("-o", "--output", default="out/parametric_length.png")
args = parser.parse_args()

base = (here / "steel-pipe-20m-soft-clay-si.inp").read_text()


def with_pile_length(text, length):
    """The input with the length of its single section replaced: in the SECTIONS block the
    length is the line after the section count, the section number and the section type."""
    lines = text.splitlines()
    at = lines.index("SECTIONS") + 4
    lines[at] = f"{length:.2f}"
    return "\n".join(lines) + "\n"


lengths = np.arange(10.0, 30.01, 1.0)
with ThreadPoolExecutor(max_workers=2) as pool:
    results = list(pool.map(lambda L: kavro.run(with_pile_length(base, L)), lengths))
deflection = np.array([r.load_cases[0].deflection[0] for r in results])
moment = np.array([r.load_cases[0].max_moment for r in results])
u = results[0].units

fig = Figure(figsize=(7.5, 5), layout="constrained")
ax = fig.subplots()
ax.plot(lengths, deflection * 1000.0, marker="o", color="C0")
ax.set_xlabel(f"Pile length ({u.length})")
ax.set_ylabel("Pile-head deflection (mm)", color="C0")
ax.grid(True, color="0.85")
twin = ax.twinx()
twin.plot(lengths, moment, marker="s", color="C3")
twin.set_ylabel(f"Largest bending moment ({u.moment})", color="C3")
ax.set_ylim(bottom=0.0)
twin.set_ylim(bottom=0.0)
fig.suptitle("610 mm steel pipe in soft clay, 150 kN at the head: effect of pile length")
Path(args.output).parent.mkdir(parents=True, exist_ok=True)
fig.savefig(args.output, dpi=120)
for L, y, m in zip(lengths, deflection, moment):
    print(f"{L:5.1f} {u.length}  y = {y * 1000:8.2f} mm  Mmax = {m:9.1f} {u.moment}")
print(f"wrote {args.output}")
