"""Parametric studies: a base input, values to vary at paths in its JSON input form, one analysis
per combination, and one summary table.

    import kavro.study
    frame = kavro.study.grid("examples/soft-clay-elastic-pipe.inp",
                             {"loads[0].shear": [10000, 20000, 30000],
                              "soil_layers[0].cohesion_top": [250, 500]})

A path names a value of the JSON input form (docs/input-json.md) by its keys and list indices:
"loads[0].shear", "soil_layers[1].cohesion_top", "sections[0].length", "options.units". Every key
and index along the path must already exist in the base, so a misspelt path fails at once. A
tuple of paths sets all of them to each value (a uniform layer: its `cohesion_top` and
`cohesion_bottom` together); its column is named after the first path.
"""

import copy
import itertools
import math
import re

from .analysis import read_input

__all__ = ["grid", "inputs", "summary_frame", "parse_path", "set_value"]

_STEP = re.compile(r"\.?([A-Za-z_][A-Za-z0-9_]*)|\[(\d+)\]")


def parse_path(path):
    """The keys (str) and indices (int) of a path such as "soil_layers[1].cohesion_top"."""
    steps, at = [], 0
    while at < len(path):
        m = _STEP.match(path, at)
        # A key follows a dot, except the first; an index follows anything but a dot.
        if not m or (m.group(1) is not None and (at == 0) == m.group(0).startswith(".")):
            raise KeyError(f"malformed path {path!r} at character {at + 1}")
        steps.append(m.group(1) if m.group(1) is not None else int(m.group(2)))
        at = m.end()
    if not steps:
        raise KeyError(f"empty path {path!r}")
    return steps


def set_value(data, path, value):
    """Sets the value at `path` in the JSON input form `data` (in place); a key or index that is
    not there raises KeyError / IndexError naming the path."""
    steps = parse_path(path)
    node = data
    for depth, step in enumerate(steps):
        where = _shown(steps[:depth + 1])
        if isinstance(step, int):
            if not isinstance(node, list):
                raise KeyError(f"{where} in path {path!r}: not a list")
            if step >= len(node):
                raise IndexError(f"{where} in path {path!r}: the list has {len(node)} entries")
        else:
            if not isinstance(node, dict):
                raise KeyError(f"{where} in path {path!r}: not an object")
            if step not in node:
                raise KeyError(f"{where} in path {path!r}: no such key in the base input")
        if depth == len(steps) - 1:
            node[step] = value
        else:
            node = node[step]


def _shown(steps):
    return "".join(f"[{s}]" if isinstance(s, int) else f".{s}" for s in steps).lstrip(".")


def _base_dict(base):
    return read_input(base) if not isinstance(base, dict) else base


def _combinations(values_at):
    names = list(values_at)
    return names, [dict(zip(names, combo))
                   for combo in itertools.product(*(list(values_at[n]) for n in names))]


def inputs(base, values_at):
    """The JSON input forms of every combination of `values_at` ({path: values, ...}), the
    first path varying slowest (the order of `itertools.product`). `base` is a JSON input form
    (dict) or a path read with `kavro.read_input`; it is left untouched (each input is a deep
    copy)."""
    base = _base_dict(base)
    _, combos = _combinations(values_at)
    out = []
    for combo in combos:
        data = copy.deepcopy(base)
        for paths, value in combo.items():
            for path in (paths if isinstance(paths, tuple) else (paths,)):
                set_value(data, path, _plain(value))
        out.append(data)
    return out


def _plain(value):
    # numpy scalars into Python numbers: the JSON form is written with json.dumps.
    return value.item() if hasattr(value, "item") and not isinstance(value, (list, dict)) else value


def grid(base, values_at, jobs=None, client=None, load_case=1, progress=True):
    """Runs every combination of `values_at` ({path: values, ...}) on `base` and returns a
    pandas DataFrame of their summaries.

    One row per combination holds the varied values (one column per path), then the columns of
    `summary_frame` for load case `load_case` (1: the first). With `load_case=None` there is one
    row per combination and load case. The analyses run on `jobs` threads (`kavro.run_many`), or
    on a Dask cluster through `client` (`kavro.distributed.run_many`). A failed combination is a
    row with its status and error code and NaN values.
    """
    base = _base_dict(base)
    sources = inputs(base, values_at)
    if client is not None:
        from .distributed import run_many as run_on_cluster

        results = run_on_cluster(client, sources, progress=progress)
    else:
        from .batch import run_many

        results = run_many(sources, jobs=jobs, progress=progress)
    names, combos = _combinations(values_at)
    columns = [n[0] if isinstance(n, tuple) else n for n in names]
    labels = [dict(zip(columns, (_plain(combo[n]) for n in names))) for combo in combos]
    return summary_frame(results, labels, load_case=load_case)


SUMMARY_COLUMNS = ("outcome", "status", "error_code", "warnings", "load_case", "head_deflection",
                   "head_slope", "max_moment", "depth_max_moment", "max_shear", "depth_max_shear",
                   "iterations")


def summary_frame(results, labels=None, load_case=1):
    """A pandas DataFrame of the summaries of `results`: for each result the columns of `labels`
    (a dict per result, optional), its outcome, status, error code, number of warnings, and for
    the load case: head deflection and slope, maximum moment and its depth, maximum shear and
    its depth, iterations (in the units of each run). `load_case=None`: one row per load case."""
    import pandas as pd

    rows = []
    for k, r in enumerate(results):
        head = dict(labels[k]) if labels is not None else {}
        head.update(outcome=r.outcome, status=r.status, error_code=r.error_code,
                    warnings=len(r.warnings))
        cases = r.load_cases if load_case is None else [
            lc for lc in r.load_cases if lc.number == load_case]
        if not cases:
            rows.append(dict(head, **_case_values(None, load_case)))
        for lc in cases:
            rows.append(dict(head, **_case_values(lc, lc.number)))
    columns = (list(labels[0]) if labels else []) + list(SUMMARY_COLUMNS)
    return pd.DataFrame(rows, columns=columns)


def _case_values(lc, number):
    nan = math.nan
    if lc is None:
        return {"load_case": number if number is not None else nan, "head_deflection": nan,
                "head_slope": nan, "max_moment": nan, "depth_max_moment": nan, "max_shear": nan,
                "depth_max_shear": nan, "iterations": 0}
    return {"load_case": lc.number, "head_deflection": lc.top_deflection,
            "head_slope": lc.top_rotation, "max_moment": lc.max_moment,
            "depth_max_moment": lc.depth_max_moment, "max_shear": lc.max_shear,
            "depth_max_shear": lc.depth_max_shear, "iterations": lc.iterations}
