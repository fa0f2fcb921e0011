"""Reader of the plot output file (`.plt`): its fixed-layout records back into a `Result`.

Each record holds numbers at the start of the line and a label that names it ("Line 10(  3) :
nodal depth ...", "Line 13: TopV ..."); the reader finds the label, reads the numbers before it
and dispatches on the label. The file carries less than the engine returns: no slope, soil
modulus, convergence figures, warnings, title or LRFD performance table (those stay NaN or
empty), and values are rounded to the eight significant digits the file prints.
"""

import re
from pathlib import Path

from .result import Result

__all__ = ["read_plot_file", "parse_plot_text", "records"]

# A label starts a line or follows a blank: "Line 10(", "Line 4b :", "Line 13:".
_LABEL = re.compile(r"(?:^|(?<=\s))Line \d+[a-z]?\s*[(:]")
_UNITS = {
    1: dict(system=1, name="USCS", length="in", force="lb", moment="in-lb",
            force_per_length="lb/in", modulus="lb/in^2", bending_stiffness="lb-in^2",
            rotation="rad", section_force="kip", section_moment="in-kip",
            section_stiffness="kip-in^2", curvature="rad/in"),
    2: dict(system=2, name="SI", length="m", force="kN", moment="kN-m", force_per_length="kN/m",
            modulus="kN/m^2", bending_stiffness="kN-m^2", rotation="rad", section_force="kN",
            section_moment="kN-m", section_stiffness="kN-m^2", curvature="rad/m"),
    3: dict(system=3, name="GENERAL", length="L", force="F", moment="F-L", force_per_length="F/L",
            modulus="F/L^2", bending_stiffness="F-L^2", rotation="rad", section_force="F",
            section_moment="F-L", section_stiffness="F-L^2", curvature="rad/L"),
}
# A real whose exponent has three digits is printed without its "E" ("1.2345678+100").
_BARE_EXPONENT = re.compile(r"(?<=\d)([+-]\d{3})$")


def _number(field):
    if "." in field or "E" in field or "e" in field:
        return float(_BARE_EXPONENT.sub(r"E\1", field))
    return int(field)


def records(text):
    """(label, values) of every record of a plot file's text, in file order."""
    for line in text.splitlines():
        match = _LABEL.search(line)
        if match is None:
            continue
        values = [_number(field) for field in line[:match.start()].split()]
        yield line[match.start():].rstrip(), values


def _record_id(label):
    """'Line 10(  3) : ...' -> '10(', 'Line 4b : ...' -> '4b', 'Line 7:  ...' -> '7:'."""
    m = re.match(r"Line (\d+[a-z]?)(\s*)([(:])", label)
    if m is None:
        return ""
    return m.group(1) + (m.group(3) if m.group(3) == "(" or not m.group(2) else "")


def _section_kind(rid, label):
    if rid == "4b":
        return "nonlinear"
    if rid == "4a":
        return "elastic-plastic"
    return "elastic" if "Elas. M-EI" in label else "user M-EI"


def _criterion(label):
    m = re.search(r"depth in (.*?), no\.", label)
    return re.sub(r" \((in|m)\)$", "", m.group(1)) if m else ""


class _Reader:
    def __init__(self):
        self.d = {"status": {"outcome": "normal", "status": 0}, "units": {}, "load_cases": [],
                  "sections": [], "py_curves": [], "lrfd": [],
                  "stiffness_matrix": {k: [] for k in ("shear", "moment", "K22", "K23", "K32",
                                                       "K33", "top_deflection", "top_rotation")},
                  "pushover": {k: [] for k in ("number", "loading_type", "top_deflection",
                                               "top_shear", "max_moment", "max_shear",
                                               "depth_max_moment", "depth_max_shear")},
                  "buckling": {k: [] for k in ("axial_thrust", "top_deflection", "max_moment",
                                               "max_shear")}}
        self.curve = None     # the moment-curvature curve that takes Line 5 records
        self.section = None   # its section number, once known
        self.py_curve = None  # the p-y curve that takes Line 8 records
        self.study = None     # the length study that takes Line 12 records
        self.summaries = 0

    def read(self, label, v):
        rid = _record_id(label)
        handler = {
            "1": self.line1, "10(": self.node, "5": self.curve_point, "5a": self.curve_point,
            "4": self.open_curve, "4a": self.open_curve, "4b": self.open_curve,
            "7:": self.open_py_curve, "8(": self.py_point, "11:": self.open_study,
            "12:": self.study_point, "13:": self.summary, "15:": self.stiffness,
            "16:": self.pushover_head, "17:": self.line17, "18:": self.buckling_point,
        }.get(rid)
        if handler is not None:
            handler(label, v, rid)

    def line1(self, label, v, rid):
        self.d["analysis_type"] = v[0]
        self.d["units"] = dict(_UNITS.get(v[1], {"system": v[1]}))

    def node(self, label, v, rid):
        cases = self.d["load_cases"]
        node = int(re.match(r"Line 10\(\s*(\d+)", label).group(1))
        if node == 1 or not cases:
            cases.append({"number": len(cases) + 1, "depth": [], "deflection": [], "moment": [],
                          "shear": [], "soil_reaction": [], "bending_stiffness": []})
        lc = cases[-1]
        for name, value in zip(("depth", "deflection", "moment", "shear", "soil_reaction",
                                "bending_stiffness"), v):
            lc[name].append(value)

    def open_curve(self, label, v, rid):
        m = re.search(r"Section (\d+)", label)
        self.section = int(m.group(1)) if m else None
        self.curve = {"axial_thrust": v[1], "nominal_moment_capacity": v[2], "moment": [],
                      "bending_stiffness": [], "curvature": []}
        self.kind = _section_kind(rid, label)
        if self.section is not None or v[0] == 0:
            self._attach_curve(self.section)

    def _attach_curve(self, number):
        sections = self.d["sections"]
        if number is None:
            number = sections[-1]["number"] if sections else 1
        if not sections or sections[-1]["number"] != number:
            sections.append({"number": number, "kind": self.kind, "curves": []})
        sections[-1]["curves"].append(self.curve)
        self.section = number

    def curve_point(self, label, v, rid):
        if self.curve is None:
            return
        if self.section is None:
            self._attach_curve(int(re.search(r"Sect#=(\d+)", label).group(1)))
        for name, value in zip(("moment", "bending_stiffness", "curvature"), v):
            self.curve[name].append(value)

    def open_py_curve(self, label, v, rid):
        self.py_curve = None
        if "p-y curve depth in" not in label:
            return
        self.py_curve = {"number": int(re.search(r"(\d+)\s*$", label).group(1)), "depth": v[0],
                         "criterion": _criterion(label), "y": [], "p": []}
        self.d["py_curves"].append(self.py_curve)

    def py_point(self, label, v, rid):
        if self.py_curve is not None:
            self.py_curve["y"].append(v[0])
            self.py_curve["p"].append(v[1])

    def open_study(self, label, v, rid):
        self.study = None
        if v and v[0] > 0 and "pile length curve" in label:
            number = int(re.search(r"(\d+)\s*$", label).group(1))
            for lc in self.d["load_cases"]:
                if lc["number"] == number:
                    self.study = lc["length_study"] = {"pile_length": [], "top_deflection": [],
                                                       "max_moment": [], "max_shear": []}

    def study_point(self, label, v, rid):
        if self.study is not None:
            for name, value in zip(self.study, v):
                self.study[name].append(value)

    def summary(self, label, v, rid):
        self.summaries += 1
        cases = self.d["load_cases"]
        if self.summaries <= len(cases):
            cases[self.summaries - 1].update(
                zip(("top_shear", "top_deflection", "max_moment", "max_shear", "top_rotation"),
                    v))

    def stiffness(self, label, v, rid):
        for name, value in zip(self.d["stiffness_matrix"], v):
            self.d["stiffness_matrix"][name].append(value)

    def pushover_head(self, label, v, rid):
        if "pushover steps computed, #" in label:
            self.d["pushover"].update(computed=True, free_head_steps=v[0],
                                      fixed_head_steps=v[1], fixity=v[2])

    def line17(self, label, v, rid):
        if "point#" in label:
            for name, value in zip(list(self.d["pushover"])[:8], v):
                self.d["pushover"][name].append(value)
        else:
            self.d["buckling"].update(computed=True, capacity=v[1], fit_slope=v[2],
                                      fit_intercept=v[3])

    def buckling_point(self, label, v, rid):
        if "axial thrust" in label:
            for name, value in zip(("axial_thrust", "top_deflection", "max_moment",
                                    "max_shear"), v):
                self.d["buckling"][name].append(value)


def parse_plot_text(text):
    """A `Result` holding what a plot file's text carries."""
    reader = _Reader()
    for label, values in records(text):
        reader.read(label, values)
    return Result(reader.d)


def read_plot_file(path):
    """A `Result` holding what the plot file at `path` carries."""
    return parse_plot_text(Path(path).read_text(encoding="utf-8", errors="replace"))
