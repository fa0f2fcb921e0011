"""kavro: analysis of laterally loaded piles by the p-y method, from Python.

    import kavro
    r = kavro.run("examples/steel-pipe-soft-clay.inp")
    lc = r.load_cases[0]
    print(lc.deflection[0], r.units.length, lc.moment.max(), r.units.moment)
    kavro.plot.response(r).savefig("response.png")

`run` analyses an input data file (a path or its text) or the JSON input form (a dict) and returns
a `Result` with numpy arrays; `kavro.plot` draws matplotlib Figures from a Result;
`read_plot_file` reads a plot output file back into a Result.

Many analyses: `run_many(sources, jobs=None)` on a pool of threads, `study.grid(base, {path:
values})` for a parametric study as a pandas DataFrame, `distributed.run_many(client, sources)`
on a Dask cluster.
"""

from . import _kavro
from .analysis import (AnalysisError, ConversionError, InputError, KavroError, input_to_json,
                       json_to_input, read_input, run, write_input)
from . import distributed, study
from .batch import run_many
from .plotfile import read_plot_file
from .result import (Buckling, HeadLoading, LoadCase, MomentCurvature, Pushover, PYCurve, Result,
                     RunWarning, Section, Table, Units)

__version__ = "0.1.0"
RESULTS_SCHEMA_VERSION = _kavro.results_schema_version


def __getattr__(name):
    # kavro.plot needs matplotlib: imported on first use only.
    if name == "plot":
        import importlib

        return importlib.import_module(".plot", __name__)
    raise AttributeError(f"module 'kavro' has no attribute {name!r}")


def load(path):
    """A Result from a results JSON file (`.json`), a plot file (`.plt`), or an input data file,
    which is analysed first."""
    from pathlib import Path

    path = Path(path)
    suffix = path.suffix.lower()
    if suffix == ".plt":
        return read_plot_file(path)
    if suffix == ".json":
        text = path.read_text(encoding="utf-8")
        if '"kavro-results"' in text[:200]:
            return Result.from_json(text)
    return run(path)


__all__ = ["run", "run_many", "study", "distributed", "load", "Result", "LoadCase", "HeadLoading",
           "Section", "MomentCurvature", "PYCurve", "Table", "Pushover", "Buckling", "Units",
           "RunWarning", "KavroError", "InputError", "AnalysisError", "ConversionError",
           "read_input", "write_input", "input_to_json", "json_to_input", "read_plot_file",
           "RESULTS_SCHEMA_VERSION"]
