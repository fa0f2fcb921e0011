#!/usr/bin/python3
"""Probability that the pile-head deflection exceeds a limit when the soft-clay strength is
uncertain: a Monte Carlo study of examples/soft-clay-elastic-pipe.inp.

    PYTHONPATH=build/python /usr/bin/python3 examples/python/monte_carlo.py [-n 500] [-o FIGURE]
        [--mean 500] [--cov 0.35] [--limit 0.75] [--seed 1] [--jobs N]
        [--scheduler tcp://HOST:8786 | --local-cluster]

The undrained shear strength (cohesion) of the upper soft-clay layer (0 to 20 ft) is lognormal
with the given mean and coefficient of variation, one value per sample for the whole layer: the
sample sets the strength at the top of the layer and the strength at its bottom keeps the base
input's ratio (600/500), a fully correlated profile. Each sample is one analysis of load case 1
(free head, 20 kips). The analyses run on threads of this process, or on a Dask cluster with
--scheduler (an existing scheduler) or --local-cluster (two worker processes on this machine).
A failed analysis (the pile pushed past the deflection limit of the run) counts as exceeding.
"""

import argparse
import copy
import math
from pathlib import Path

import numpy as np
from matplotlib.figure import Figure

import kavro
import kavro.distributed

HERE = Path(__file__).resolve().parent


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", "--samples", type=int, default=500)
    parser.add_argument("--mean", type=float, default=500.0,
                        help="mean cohesion at the layer top, psf")
    parser.add_argument("--cov", type=float, default=0.35, help="coefficient of variation")
    parser.add_argument("--limit", type=float, default=0.75, help="head deflection limit, in")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=None, help="threads (default: the cores)")
    cluster = parser.add_mutually_exclusive_group()
    cluster.add_argument("--scheduler", metavar="ADDRESS", help="a Dask scheduler, tcp://HOST:8786")
    cluster.add_argument("--local-cluster", action="store_true", help="a local Dask cluster")
    parser.add_argument("-o", "--output", default="out/monte_carlo.png")
    return parser.parse_args()


def sampled_inputs(args):
    """The base input with load case 1 only and the upper layer's cohesion drawn N times."""
    base = kavro.read_input(HERE.parent / "soft-clay-elastic-pipe.inp")
    base["loads"] = base["loads"][:1]
    layer = base["soil_layers"][0]
    bottom_ratio = layer["cohesion_bottom"] / layer["cohesion_top"]
    # Lognormal parameters of the strength from its mean and coefficient of variation.
    sigma_ln = math.sqrt(math.log1p(args.cov ** 2))
    mu_ln = math.log(args.mean) - 0.5 * sigma_ln ** 2
    inputs = []
    for su in np.random.default_rng(args.seed).lognormal(mu_ln, sigma_ln, args.samples):
        data = copy.deepcopy(base)
        data["soil_layers"][0].update(cohesion_top=float(su),
                                      cohesion_bottom=float(su) * bottom_ratio)
        inputs.append(data)
    return inputs


def analysed(args, inputs):
    if not (args.scheduler or args.local_cluster):
        return kavro.run_many(inputs, jobs=args.jobs)
    from dask.distributed import Client, LocalCluster

    target = args.scheduler or LocalCluster(n_workers=2, threads_per_worker=1,
                                            dashboard_address=None)
    try:
        with Client(target) as client:
            return kavro.distributed.run_many(client, inputs, progress=True)
    finally:
        if args.local_cluster:
            target.close()


def histogram_bins(values, limit):
    """Bins of numpy's automatic width, shifted so that the limit is an edge: no bar straddles
    it."""
    if not values.size:
        return 10
    width = np.diff(np.histogram_bin_edges(values, bins="auto"))[0] or 0.05 * limit
    first = math.floor((values.min() - limit) / width)
    last = max(math.ceil((values.max() - limit) / width), first + 1)
    return limit + width * np.arange(first, last + 1)


def figure(args, deflection, ok, probability, length):
    fig = Figure(figsize=(10, 4.2), layout="constrained")
    hist_ax, exceed_ax = fig.subplots(1, 2)
    finite = deflection[ok]
    bins = histogram_bins(finite, args.limit)
    hist_ax.hist(finite[finite <= args.limit], bins=bins, color="C0", label="within the limit")
    hist_ax.hist(finite[finite > args.limit], bins=bins, color="C3", label="exceeding the limit")
    hist_ax.axvline(args.limit, color="k", linestyle="--", linewidth=1.2,
                    label=f"limit {args.limit:g} {length}")
    hist_ax.set_xlabel(f"Pile-head deflection ({length})")
    hist_ax.set_ylabel("Number of samples")
    failed = f", {(~ok).sum()} failed" if (~ok).any() else ""
    hist_ax.set_title(f"{args.samples} samples{failed}")
    hist_ax.legend(frameon=False)

    # Exceedance probability P(y > x): the empirical complement of the distribution function.
    ordered = np.sort(finite)
    above = 1.0 - np.arange(1, ordered.size + 1) / args.samples
    exceed_ax.step(ordered, above, where="post", color="C0")
    exceed_ax.axvline(args.limit, color="k", linestyle="--", linewidth=1.2)
    exceed_ax.plot([ordered[0] if ordered.size else 0.0, args.limit], [probability] * 2,
                   color="C3", linewidth=1.0, linestyle=":")
    exceed_ax.plot([args.limit], [probability], "o", color="C3")
    exceed_ax.annotate(f"P(y > {args.limit:g} {length}) = {probability:.3f}",
                       (args.limit, probability), xytext=(8, 8), textcoords="offset points",
                       color="C3")
    exceed_ax.set_xlabel(f"Pile-head deflection y ({length})")
    exceed_ax.set_ylabel("Probability of exceeding")
    exceed_ax.set_ylim(0.0, 1.02)
    exceed_ax.set_title("Exceedance probability")
    for ax in (hist_ax, exceed_ax):
        ax.grid(True, color="0.88")
        ax.set_axisbelow(True)
    fig.suptitle(f"24 in steel pipe in soft clay, 20 kips at a free head: cohesion lognormal, "
                 f"mean {args.mean:g} psf, COV {args.cov:g}")
    return fig


def main():
    args = arguments()
    results = analysed(args, sampled_inputs(args))
    ok = np.array([r.ok for r in results], dtype=bool)
    deflection = np.array([r.load_cases[0].top_deflection if r.ok else np.inf for r in results])
    exceeding = deflection > args.limit
    probability = exceeding.mean() if results else math.nan
    length = next((r.units.length for r in results if r.ok), "in")
    Path(args.output).parent.mkdir(parents=True, exist_ok=True)
    figure(args, deflection, ok, probability, length).savefig(args.output, dpi=120)
    print(f"P(head deflection > {args.limit:g} {length}) = {probability:.3f} "
          f"({exceeding.sum()} of {args.samples} samples, {(~ok).sum()} failed analyses "
          f"among them)")
    print(f"wrote {args.output}")


# The guard matters: the worker processes of a local Dask cluster import this file anew.
if __name__ == "__main__":
    main()
