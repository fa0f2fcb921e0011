"""Results of one analysis as Python objects with numpy arrays.

A `Result` is built from a dictionary shaped like the results JSON (docs of the JSON form: one
object with `status`, `units`, `load_cases`, `sections`, `py_curves`, `stiffness_matrix`,
`pushover`, `buckling`, `lrfd`), whether that dictionary comes from the engine, from a results
JSON file or from a plot file. Values are in the computation units of the run (`Result.units`).
"""

import json

import numpy as np

__all__ = [
    "Result", "LoadCase", "HeadLoading", "Section", "MomentCurvature", "PYCurve", "Table",
    "Pushover", "Buckling", "Units", "RunWarning",
]

# What the two pile-head conditions of each loading type are.
LOADING_TYPES = {
    1: ("shear", "moment"),
    2: ("shear", "slope"),
    3: ("shear", "rotational stiffness"),
    4: ("deflection", "moment"),
    5: ("deflection", "slope"),
}

NODAL_QUANTITIES = ("depth", "deflection", "slope", "moment", "shear", "soil_reaction",
                    "soil_modulus", "bending_stiffness")


def _array(values, dtype=float):
    return values if isinstance(values, np.ndarray) else np.asarray(values, dtype=dtype)


def _frame(columns):
    import pandas as pd  # optional: only to_frame() needs it

    return pd.DataFrame(columns)


class Table:
    """Columns of equal length, each a numpy array, read as attributes or by name."""

    _integer_columns = ()

    def __init__(self, columns):
        self._columns = {
            name: _array(values, int if name in self._integer_columns else float)
            for name, values in columns.items()
        }

    @property
    def columns(self):
        return list(self._columns)

    def __getattr__(self, name):
        columns = self.__dict__.get("_columns", {})
        if name in columns:
            return columns[name]
        raise AttributeError(name)

    def __getitem__(self, name):
        return self._columns[name]

    def __len__(self):
        return len(next(iter(self._columns.values()), ()))

    def __repr__(self):
        return f"<{type(self).__name__} {len(self)} rows: {', '.join(self._columns)}>"

    def to_frame(self):
        """The table as a pandas DataFrame."""
        return _frame(self._columns)


class Units:
    """Labels of the units of the results ("in", "lb", "kN-m", ...)."""

    def __init__(self, d):
        self.__dict__.update(d)

    def __repr__(self):
        return f"<Units {getattr(self, 'name', '')}>"


class RunWarning:
    """A warning of the run: its number (negative, as the report prints it), count and text."""

    def __init__(self, number, count, text):
        self.number, self.count, self.text = number, count, text

    def __repr__(self):
        return f"<RunWarning {self.number} x{self.count}>"


class HeadLoading:
    """Pile-head loading of a load case; the loading type says what the conditions are."""

    def __init__(self, loading_type, condition1, condition2, axial_thrust):
        self.loading_type = int(loading_type)
        self.condition1 = condition1
        self.condition2 = condition2
        self.axial_thrust = axial_thrust

    @property
    def conditions(self):
        """Names of the two conditions, for example ("shear", "moment")."""
        return LOADING_TYPES.get(self.loading_type, ("condition 1", "condition 2"))

    def __repr__(self):
        a, b = self.conditions
        return (f"<HeadLoading {a}={self.condition1:g}, {b}={self.condition2:g}, "
                f"axial thrust={self.axial_thrust:g}>")


class LoadCase:
    """Results of one load case (or LRFD combination), node by node from the pile head down."""

    def __init__(self, d):
        self.number = int(d.get("number", 0))
        self.head = HeadLoading(**d.get("head", {"loading_type": 0, "condition1": 0.0,
                                                 "condition2": 0.0, "axial_thrust": 0.0}))
        n = len(d.get("depth", ()))
        for name in NODAL_QUANTITIES:
            values = d.get(name)
            setattr(self, name, _array(values) if values is not None else np.full(n, np.nan))
        for name in ("top_deflection", "top_rotation", "top_shear", "max_moment",
                     "depth_max_moment", "max_shear", "depth_max_shear",
                     "last_deflection_change"):
            value = d.get(name)
            setattr(self, name, np.nan if value is None else value)
        self.iterations = d.get("iterations", 0)
        self.length_study = Table(d.get("length_study") or {
            "pile_length": [], "top_deflection": [], "max_moment": [], "max_shear": []})

    def __repr__(self):
        return f"<LoadCase {self.number}: {len(self.depth)} nodes, {self.head!r}>"

    def to_frame(self):
        """Nodal results as a pandas DataFrame, one row per node."""
        return _frame({name: getattr(self, name) for name in NODAL_QUANTITIES})


class MomentCurvature:
    """Moment-curvature relation of a section at one axial thrust, with its nominal capacity."""

    def __init__(self, d):
        self.axial_thrust = d["axial_thrust"]
        self.nominal_moment_capacity = d["nominal_moment_capacity"]
        self.moment = _array(d["moment"])
        self.curvature = _array(d["curvature"])
        self.bending_stiffness = _array(d["bending_stiffness"])

    def __repr__(self):
        return (f"<MomentCurvature thrust={self.axial_thrust:g}, {len(self.moment)} points, "
                f"Mn={self.nominal_moment_capacity:g}>")


class Section:
    """A pile section: its kind and one moment-curvature relation per axial thrust."""

    def __init__(self, d):
        self.number = int(d["number"])
        self.kind = d["kind"]
        self.curves = [MomentCurvature(c) for c in d["curves"]]

    @property
    def nominal_moment_capacity(self):
        """Nominal moment capacity at each axial thrust."""
        return np.array([c.nominal_moment_capacity for c in self.curves])

    def __repr__(self):
        return f"<Section {self.number} ({self.kind}): {len(self.curves)} axial thrusts>"


class PYCurve:
    """A p-y curve at a requested depth."""

    def __init__(self, d):
        self.number = int(d["number"])
        self.depth = d["depth"]
        self.criterion = d.get("criterion", "")
        self.y = _array(d["y"])
        self.p = _array(d["p"])

    def __repr__(self):
        return f"<PYCurve {self.number} at depth {self.depth:g} ({self.criterion})>"


class Pushover(Table):
    """Pushover curve: one row per step; `computed` says whether the analysis ran."""

    _integer_columns = ("number", "loading_type")

    def __init__(self, d):
        self.computed = bool(d.get("computed", False))
        self.free_head_steps = int(d.get("free_head_steps", 0))
        self.fixed_head_steps = int(d.get("fixed_head_steps", 0))
        self.fixity = int(d.get("fixity", 0))
        names = ("number", "loading_type", "top_deflection", "top_shear", "max_moment",
                 "max_shear", "depth_max_moment", "depth_max_shear")
        super().__init__({name: d.get(name, []) for name in names})


class Buckling(Table):
    """Buckling analysis: axial thrust against head deflection, and the buckling capacity."""

    def __init__(self, d):
        self.computed = bool(d.get("computed", False))
        self.capacity = d.get("capacity", 0.0)
        self.fit_slope = d.get("fit_slope", 0.0)
        self.fit_intercept = d.get("fit_intercept", 0.0)
        names = ("axial_thrust", "top_deflection", "max_moment", "max_shear")
        super().__init__({name: d.get(name, []) for name in names})


def _rows_to_columns(rows, names):
    return {name: [row[name] for row in rows] for name in names}


_LRFD_COLUMNS = ("combination", "section", "name", "resistance_factor", "elastic",
                 "factored_capacity", "max_moment", "fraction_mobilized", "pass", "max_shear",
                 "top_deflection", "top_rotation")

_SUMMARY_COLUMNS = ("number", "top_deflection", "top_rotation", "top_shear", "max_moment",
                    "depth_max_moment", "max_shear", "depth_max_shear", "iterations")


class _LRFDTable(Table):
    _integer_columns = ("combination", "section")

    def __init__(self, columns):
        super().__init__({k: v for k, v in columns.items() if k not in ("name", "elastic", "pass")})
        self._columns["name"] = np.array(columns["name"], dtype=object)
        self._columns["elastic"] = np.array(columns["elastic"], dtype=bool)
        self._columns["pass"] = np.array(columns["pass"], dtype=bool)


class Result:
    """Everything one analysis returned.

    Attributes: `status` (0 after a normal end, 100 + N for input error N, 200 + N for runtime
    error N), `ok`, `outcome`, `error_number`, `error_code`, `error_text`, `error_path` (the JSON
    input path of the value an input error concerns, or ""), `warnings`, `units`,
    `title`, `load_cases`, `summary`, `sections`, `py_curves`, `stiffness_matrix`, `pushover`,
    `buckling`, `length_study` (per load case), `lrfd`; `report_text`, `plot_text` and
    `messages_text` when they were kept.
    """

    def __init__(self, d, raw=None, source=None):
        self._raw = raw
        self._json_text = None
        self.source = source
        status = d.get("status", {})
        self.outcome = status.get("outcome", "normal")
        self.status = int(status.get("status", 0))
        self.error_number = int(status.get("error_number", 0))
        self.error_code = status.get("error_code", "")
        self.error_text = status.get("error_text", "")
        self.error_path = status.get("error_path", "")
        self.warnings = [RunWarning(w["number"], w["count"], w["text"])
                         for w in d.get("warnings", [])]
        self.units = Units(d.get("units", {}))
        self.analysis_type = int(d.get("analysis_type", 0))
        self.title = list(d.get("title", []))
        self.load_cases = [LoadCase(lc) for lc in d.get("load_cases", [])]
        self.sections = [Section(s) for s in d.get("sections", [])]
        self.py_curves = [PYCurve(c) for c in d.get("py_curves", [])]
        self.stiffness_matrix = Table(d.get("stiffness_matrix") or {
            k: [] for k in ("shear", "moment", "K22", "K23", "K32", "K33", "top_deflection",
                            "top_rotation")})
        self.pushover = Pushover(d.get("pushover", {}))
        self.buckling = Buckling(d.get("buckling", {}))
        self.lrfd = _LRFDTable(_rows_to_columns(d.get("lrfd", []), _LRFD_COLUMNS))
        self.report_text = self.plot_text = self.messages_text = None

    @property
    def ok(self):
        """True when the analysis went to its end (with or without warnings)."""
        return self.outcome == "normal"

    @property
    def summary(self):
        """The summary table: one row per load case (head values, maxima and their depths)."""
        return Table({name: [getattr(lc, name) for lc in self.load_cases]
                      for name in _SUMMARY_COLUMNS})

    @property
    def length_study(self):
        """Pile length against head deflection, per load case number (studied cases only)."""
        return {lc.number: lc.length_study for lc in self.load_cases if len(lc.length_study)}

    @classmethod
    def from_json(cls, text):
        """A Result from the text of a results JSON; its `to_json()` gives that text back."""
        result = cls(json.loads(text))
        result._json_text = text
        return result

    def to_json(self):
        """The results JSON of this result."""
        if self._raw is not None:
            return self._raw.to_json()
        if self._json_text is not None:
            return self._json_text
        return json.dumps(_plain(self._to_dict()), allow_nan=False) + "\n"

    def _to_dict(self):
        def lc_dict(lc):
            d = {name: getattr(lc, name) for name in NODAL_QUANTITIES}
            d.update(number=lc.number, head=vars(lc.head),
                     length_study=lc.length_study._columns)
            d.update({name: getattr(lc, name) for name in _SUMMARY_COLUMNS[1:]})
            d["last_deflection_change"] = lc.last_deflection_change
            return d

        return {
            "format": "kavro-results",
            "schema_version": 1,
            "status": {"outcome": self.outcome, "status": self.status,
                       "result": self.status, "error_number": self.error_number,
                       "error_code": self.error_code, "error_text": self.error_text},
            "warnings": [vars(w) for w in self.warnings],
            "units": vars(self.units),
            "analysis_type": self.analysis_type,
            "title": self.title,
            "load_cases": [lc_dict(lc) for lc in self.load_cases],
            "sections": [{"number": s.number, "kind": s.kind, "curves": [vars(c) for c in s.curves]}
                         for s in self.sections],
            "py_curves": [vars(c) for c in self.py_curves],
            "stiffness_matrix": self.stiffness_matrix._columns,
            "pushover": dict(self.pushover._columns, computed=self.pushover.computed,
                             free_head_steps=self.pushover.free_head_steps,
                             fixed_head_steps=self.pushover.fixed_head_steps,
                             fixity=self.pushover.fixity),
            "buckling": dict(self.buckling._columns, computed=self.buckling.computed,
                             capacity=self.buckling.capacity, fit_slope=self.buckling.fit_slope,
                             fit_intercept=self.buckling.fit_intercept),
            "lrfd": [dict(zip(_LRFD_COLUMNS, row)) for row in
                     zip(*(self.lrfd[name] for name in _LRFD_COLUMNS))],
        }

    def to_frame(self, what="load_cases"):
        """A pandas DataFrame of one kind of result.

        what: "load_cases" (nodal results of every load case, with a `load_case` column),
        "summary", "moment_curvature", "py_curves", "stiffness_matrix", "pushover", "buckling",
        "length_study" or "lrfd".
        """
        import pandas as pd

        if what == "load_cases":
            frames = [lc.to_frame().assign(load_case=lc.number) for lc in self.load_cases]
        elif what == "moment_curvature":
            frames = [pd.DataFrame({"section": s.number, "axial_thrust": c.axial_thrust,
                                    "moment": c.moment, "curvature": c.curvature,
                                    "bending_stiffness": c.bending_stiffness})
                      for s in self.sections for c in s.curves]
        elif what == "py_curves":
            frames = [pd.DataFrame({"curve": c.number, "depth": c.depth, "y": c.y, "p": c.p})
                      for c in self.py_curves]
        elif what == "length_study":
            frames = [t.to_frame().assign(load_case=n) for n, t in self.length_study.items()]
        elif what in ("summary", "stiffness_matrix", "pushover", "buckling", "lrfd"):
            return getattr(self, what).to_frame()
        else:
            raise ValueError(f"unknown result kind {what!r}")
        return pd.concat(frames, ignore_index=True) if frames else pd.DataFrame()

    def __repr__(self):
        state = "ok" if self.ok else f"{self.error_code} (status {self.status})"
        return (f"<Result {state}: {len(self.load_cases)} load cases, "
                f"{len(self.sections)} sections, {len(self.py_curves)} p-y curves>")


def _plain(value):
    """Plain JSON values: arrays as lists, a value that is not finite (what a plot file does not
    carry) as null."""
    if isinstance(value, dict):
        return {k: _plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple, np.ndarray)):
        return [_plain(v) for v in value]
    if isinstance(value, np.generic):
        value = value.item()
    if isinstance(value, float) and not np.isfinite(value):
        return None
    return value
