#!/usr/bin/python3
"""Reads an input data file, changes the soil strength, and compares the two runs.

    PYTHONPATH=build/python /usr/bin/python3 examples/python/compare_soil_strength.py [-o FIGURE]

The undrained strength of every clay layer of steel-pipe-20m-soft-clay-si.inp is halved. With
the JSON input form (kavro.read_input) the script edits the `cohesion_*` values of the soil
layers; where that form is not available yet it edits the strength column of the input text.
"""

import argparse
from pathlib import Path

from matplotlib.figure import Figure

import kavro

here = Path(__file__).resolve().parent
parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("-o", "--output", default="out/compare_soil_strength.png")
parser.add_argument("--factor", type=float, default=0.5, help="strength multiplier")
args = parser.parse_args()
path = here / "steel-pipe-20m-soft-clay-si.inp"


def weakened_json(data, factor):
    for layer in data["soil_layers"]:
        for key in [k for k in layer if k.startswith("cohesion")]:
            layer[key] *= factor
    return data


def weakened_text(text, factor):
    """Soft clay layer records: a layer line (type, top, bottom), then two lines of effective
    unit weight, undrained strength and epsilon-50 at its top and bottom."""
    lines = text.splitlines()
    first = lines.index("SOIL LAYERS")
    at = first + 2
    for _ in range(int(lines[first + 1])):
        for row in (at + 1, at + 2):
            gamma, c, e50 = lines[row].split()
            lines[row] = f"{gamma} {float(c) * factor:g} {e50}"
        at += 3
    return "\n".join(lines) + "\n"


try:
    changed = weakened_json(kavro.read_input(path), args.factor)
except kavro.ConversionError:
    changed = weakened_text(path.read_text(), args.factor)

runs = {"as given": kavro.run(path), f"strength x {args.factor:g}": kavro.run(changed)}
u = runs["as given"].units
fig = Figure(figsize=(9, 5.5), layout="constrained")
ax_y, ax_m = fig.subplots(1, 2, sharey=True)
for name, r in runs.items():
    lc = r.load_cases[0]
    ax_y.plot(lc.deflection * 1000.0, lc.depth, label=name)
    ax_m.plot(lc.moment, lc.depth, label=name)
    print(f"{name:16s} head deflection {lc.deflection[0] * 1000:7.2f} mm, "
          f"largest moment {lc.max_moment:8.1f} {u.moment} at {lc.depth_max_moment:.2f} {u.length}")
ax_y.set_xlabel("Deflection (mm)")
ax_m.set_xlabel(f"Bending moment ({u.moment})")
ax_y.set_ylabel(f"Depth below pile head ({u.length})")
ax_y.invert_yaxis()
for ax in (ax_y, ax_m):
    ax.grid(True, color="0.85")
    ax.legend()
fig.suptitle("Soft clay strength: two runs compared")
Path(args.output).parent.mkdir(parents=True, exist_ok=True)
fig.savefig(args.output, dpi=120)
print(f"wrote {args.output}")
