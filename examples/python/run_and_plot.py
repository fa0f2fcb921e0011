#!/usr/bin/python3
"""Analyses one pile and draws its figures.

    PYTHONPATH=build/python /usr/bin/python3 examples/python/run_and_plot.py [INPUT] [-o DIR]

INPUT defaults to examples/steel-pipe-soft-clay.inp; the figures go to DIR (default out/figures).
"""

import argparse
from pathlib import Path

import kavro
import kavro.plot

here = Path(__file__).resolve().parent
parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("input", nargs="?", default=here.parent / "steel-pipe-soft-clay.inp")
parser.add_argument("-o", "--out-dir", default="out/figures")
args = parser.parse_args()

result = kavro.run(args.input)
u = result.units
for lc in result.load_cases:
    print(f"load case {lc.number}: head deflection {lc.deflection[0]:.4g} {u.length}, "
          f"largest moment {lc.max_moment:.4g} {u.moment} at {lc.depth_max_moment:.4g} {u.length}")
for w in result.warnings:
    print(f"warning {w.number}: {w.text.splitlines()[0] if w.text else ''}")

out = Path(args.out_dir)
out.mkdir(parents=True, exist_ok=True)
for name, fig in kavro.plot.figures(result).items():
    fig.savefig(out / f"{name}.png", dpi=120)
    print(f"wrote {out / name}.png")
