"""Figures of a `Result`, drawn with matplotlib.

Every function takes a Result and returns a `matplotlib.figure.Figure` built directly (no pyplot
state, nothing shown), so scripts, threads and servers can draw; save it with
`fig.savefig("name.png")`. Units in the labels are those of the run.

    fig = kavro.plot.response(result)         # deflection, slope, moment, shear, p, EI vs depth
    for name, fig in kavro.plot.figures(result).items():
        fig.savefig(f"{name}.png")
"""

import textwrap

import numpy as np
from matplotlib.figure import Figure
from matplotlib.ticker import FuncFormatter

__all__ = ["response", "py_curves", "moment_curvature", "stiffness", "pushover", "buckling",
           "length_study", "lrfd", "figures"]

_LOADING = {1: ("V", "M"), 2: ("V", "S"), 3: ("V", "M/S"), 4: ("y", "M"), 5: ("y", "S")}


def _figure(result, subtitle, size):
    fig = Figure(figsize=size, layout="constrained")
    first = next((line.strip() for line in result.title if line.strip()), "")
    title = textwrap.shorten(first, width=int(size[0] * 11), placeholder=" ...")
    fig.suptitle(f"{title}\n{subtitle}" if title else subtitle, fontsize=11)
    return fig


def _grid(ax):
    ax.grid(True, color="0.85", linewidth=0.6)
    ax.tick_params(labelsize=8)


def _label(ax, axis, name, unit):
    """Labels an axis with its quantity and unit; large or small values get a power of ten in
    the label (10^6 in-lb) instead of an offset text that would collide with it."""
    lo, hi = ax.dataLim.intervalx if axis == "x" else ax.dataLim.intervaly
    largest = max(abs(lo), abs(hi)) if np.isfinite(lo) and np.isfinite(hi) else 0.0
    power = 0
    if largest > 0.0:
        exponent = int(np.floor(np.log10(largest)))
        if exponent >= 4 or exponent <= -3:
            power = 3 * (exponent // 3)
    unit = unit.replace("^2", "\u00b2")
    target = ax.xaxis if axis == "x" else ax.yaxis
    if power:
        target.set_major_formatter(FuncFormatter(lambda v, _: f"{v / 10.0 ** power:g}"))
        unit = rf"$10^{{{power}}}$ {unit}"
    (ax.set_xlabel if axis == "x" else ax.set_ylabel)(f"{name} ({unit})", fontsize=9)


def _number(x):
    """A value for a legend: 3,600,000 rather than 3.6e+06; 0.025 as it is."""
    return f"{x:,.0f}" if 1e5 <= abs(x) < 1e10 else f"{x:.6g}"


def _case_label(lc):
    names = _LOADING.get(lc.head.loading_type)
    label = f"Load case {lc.number}"
    if names:
        label += f": {names[0]} = {_number(lc.head.condition1)}, {names[1]} = " \
                 f"{_number(lc.head.condition2)}"
    return label


def response(result, load_cases=None):
    """Pile response against depth: deflection, slope, moment, shear, soil reaction and bending
    stiffness, depth downward, one curve per load case (all, or the numbers in `load_cases`)."""
    u = result.units
    cases = [lc for lc in result.load_cases if load_cases is None or lc.number in load_cases]
    panels = [("deflection", "Deflection", u.length), ("slope", "Slope", u.rotation),
              ("moment", "Bending moment", u.moment), ("shear", "Shear force", u.force),
              ("soil_reaction", "Soil reaction p", u.force_per_length),
              ("bending_stiffness", "Stiffness EI", u.bending_stiffness)]
    fig = _figure(result, "Pile response", (13, 7))
    grid = fig.add_gridspec(2, 6, height_ratios=[1.0, 0.07])
    axes = []
    for k, (name, label, unit) in enumerate(panels):
        ax = fig.add_subplot(grid[0, k], sharey=axes[0] if axes else None)
        for lc in cases:
            values = getattr(lc, name)
            if not np.all(np.isnan(values)):
                ax.plot(values, lc.depth, linewidth=1.3, label=_case_label(lc))
        if not ax.lines:
            ax.text(0.5, 0.5, "not in the data", transform=ax.transAxes, ha="center",
                    color="0.5", fontsize=8)
        ax.axvline(0.0, color="0.4", linewidth=0.6)
        _label(ax, "x", label, unit)
        _grid(ax)
        if k > 0:
            ax.tick_params(labelleft=False)
        axes.append(ax)
    axes[0].set_ylabel(f"Depth below pile head ({u.length})", fontsize=9)
    axes[0].invert_yaxis()
    key = fig.add_subplot(grid[1, :])
    key.axis("off")
    handles, labels = next(((h, lab) for h, lab in (ax.get_legend_handles_labels() for ax in axes)
                            if h), ([], []))
    if handles:
        key.legend(handles, labels, loc="center", ncol=min(len(handles), 3), fontsize=8,
                   frameon=False)
    return fig


def py_curves(result):
    """The p-y curves at the requested depths, one curve per depth."""
    u = result.units
    fig = _figure(result, "p-y curves", (8, 5.5))
    ax = fig.subplots()
    for c in result.py_curves:
        label = f"depth {_number(c.depth)} {u.length}" + (f", {c.criterion}" if c.criterion else "")
        ax.plot(c.y, c.p, marker=".", markersize=4, linewidth=1.3, label=label)
    _label(ax, "x", "Lateral deflection y", u.length)
    _label(ax, "y", "Soil resistance p", u.force_per_length)
    ax.set_xlim(left=0.0)
    ax.set_ylim(bottom=0.0)
    _grid(ax)
    if result.py_curves:
        ax.legend(fontsize=8, loc="best")
    return fig


def moment_curvature(result, section=None):
    """Moment against curvature and bending stiffness against moment of one section (the first
    when `section` is None), one curve per axial thrust, the nominal moment capacity Mn marked."""
    u = result.units
    s = _section(result, section)
    fig = _figure(result, f"Section {s.number} ({s.kind}): moment-curvature and bending stiffness",
                  (11, 5))
    ax_m, ax_ei = fig.subplots(1, 2)
    for curve in s.curves:
        mn = curve.nominal_moment_capacity
        label = f"P = {_number(curve.axial_thrust)} {u.section_force}, " \
                f"Mn = {_number(mn)} {u.section_moment}"
        line, = ax_m.plot(curve.curvature, curve.moment, linewidth=1.3, label=label)
        ax_ei.plot(curve.moment, curve.bending_stiffness, linewidth=1.3, color=line.get_color(),
                   label=label)
        # Mn is drawn where it falls within the computed curve (an elastic section's capacity
        # may lie far beyond it; the legend gives it all the same).
        if len(curve.moment) and 0.0 < mn <= 1.05 * np.max(np.abs(curve.moment)):
            ax_m.axhline(mn, color=line.get_color(), linestyle="--", linewidth=0.9)
            ax_ei.axvline(mn, color=line.get_color(), linestyle="--", linewidth=0.9)
            ax_m.annotate("Mn", (0.0, mn), xycoords=("axes fraction", "data"), xytext=(3, 3),
                          textcoords="offset points", fontsize=8, color=line.get_color())
    _label(ax_m, "x", "Curvature", u.curvature)
    _label(ax_m, "y", "Bending moment", u.section_moment)
    _label(ax_ei, "x", "Bending moment", u.section_moment)
    _label(ax_ei, "y", "Bending stiffness EI", u.section_stiffness)
    for ax in (ax_m, ax_ei):
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        _grid(ax)
    ax_m.legend(fontsize=8, loc="lower right")
    return fig


def _section(result, number):
    if not result.sections:
        raise ValueError("the result has no moment-curvature data")
    if number is None:
        return result.sections[0]
    for s in result.sections:
        if s.number == number:
            return s
    raise ValueError(f"no section {number}")


def stiffness(result):
    """Pile-head stiffness terms: K22 and K32 against pile-head deflection (shear loading), K23
    and K33 against pile-head rotation (moment loading)."""
    u = result.units
    k = result.stiffness_matrix
    fig = _figure(result, "Pile-head stiffness", (10, 7.5))
    axes = fig.subplots(2, 2)
    deflection = ("Pile-head deflection", u.length, k.top_deflection)
    rotation = ("Pile-head rotation", u.rotation, k.top_rotation)
    terms = [(axes[0, 0], "K22", deflection, f"{u.force}/{u.length}"),
             (axes[0, 1], "K32", deflection, f"{u.moment}/{u.length}"),
             (axes[1, 0], "K23", rotation, f"{u.force}/{u.rotation}"),
             (axes[1, 1], "K33", rotation, f"{u.moment}/{u.rotation}")]
    for ax, name, (xname, xunit, x), unit in terms:
        ax.plot(x, k[name], marker="o", markersize=4, linewidth=1.3, label=name)
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        _label(ax, "x", xname, xunit)
        _label(ax, "y", name, unit)
        _grid(ax)
    return fig


def pushover(result):
    """Pushover: pile-head shear and largest moment against pile-head deflection, free-head and
    fixed-head steps as separate curves."""
    u = result.units
    p = result.pushover
    fig = _figure(result, "Pushover analysis", (11, 5))
    ax_v, ax_m = fig.subplots(1, 2)
    for loading_type, name in ((4, "Free head"), (5, "Fixed head")):
        rows = p.loading_type == loading_type
        if not np.any(rows):
            continue
        y = np.abs(p.top_deflection[rows])
        ax_v.plot(y, np.abs(p.top_shear[rows]), marker="o", markersize=3, linewidth=1.3,
                  label=name)
        ax_m.plot(y, np.abs(p.max_moment[rows]), marker="o", markersize=3, linewidth=1.3,
                  label=name)
    for ax, name, unit in ((ax_v, "Pile-head shear", u.force),
                           (ax_m, "Largest bending moment", u.moment)):
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        _label(ax, "x", "Pile-head deflection", u.length)
        _label(ax, "y", name, unit)
        _grid(ax)
        ax.legend(fontsize=8, loc="lower right")
    return fig


def buckling(result):
    """Buckling: axial thrust against pile-head deflection, the buckling load marked."""
    u = result.units
    b = result.buckling
    fig = _figure(result, "Buckling analysis", (8, 5.5))
    ax = fig.subplots()
    ax.plot(b.top_deflection, b.axial_thrust, marker="o", markersize=4, linewidth=1.3,
            label="axial thrust and pile-head deflection")
    if b.capacity > 0:
        ax.axhline(b.capacity, color="C3", linestyle="--", linewidth=1.0,
                   label=f"buckling load {_number(b.capacity)} {u.force}")
    ax.set_xlim(left=0.0)
    ax.set_ylim(0.0, 1.1 * max(b.capacity, np.max(b.axial_thrust, initial=0.0)) or None)
    _label(ax, "x", "Pile-head deflection", u.length)
    _label(ax, "y", "Axial thrust", u.force)
    _grid(ax)
    ax.legend(fontsize=8, loc="lower right")
    return fig


def length_study(result):
    """Pile length against pile-head deflection and largest moment, one curve per load case
    that asked for the study."""
    u = result.units
    fig = _figure(result, "Pile length study", (11, 5))
    ax_y, ax_m = fig.subplots(1, 2)
    for number, t in result.length_study.items():
        ax_y.plot(t.pile_length, t.top_deflection, marker="o", markersize=3, linewidth=1.3,
                  label=f"Load case {number}")
        ax_m.plot(t.pile_length, np.abs(t.max_moment), marker="o", markersize=3, linewidth=1.3,
                  label=f"Load case {number}")
    for ax, name, unit in ((ax_y, "Pile-head deflection", u.length),
                           (ax_m, "Largest bending moment", u.moment)):
        _label(ax, "x", "Pile length", u.length)
        _label(ax, "y", name, unit)
        _grid(ax)
        ax.legend(fontsize=8)
    return fig


def lrfd(result):
    """LRFD: the largest moment of every section under every combination against its factored
    moment capacity (with the fraction mobilised), and the largest shear of every combination.
    Elastic sections have no moment capacity; the results hold no shear capacity."""
    u = result.units
    t = result.lrfd
    fig = _figure(result, "LRFD: factored demand and capacity", (11, 5))
    ax_m, ax_v = fig.subplots(1, 2)
    combinations = np.unique(t.combination)
    sections = np.unique(t.section)
    width = 0.8 / max(len(sections), 1)
    for k, s in enumerate(sections):
        rows = t.section == s
        offset = (k - (len(sections) - 1) / 2) * width
        x = np.searchsorted(combinations, t.combination[rows]) + offset
        demand = np.abs(t.max_moment[rows])
        ax_m.bar(x, demand, width * 0.85, color=f"C{k}", label=f"Section {s}: largest moment")
        capacity = np.where(t.elastic[rows], np.nan, t.factored_capacity[rows])
        if np.all(np.isnan(capacity)):
            continue
        ax_m.hlines(capacity, x - width * 0.45, x + width * 0.45, colors="k", linewidth=2.0,
                    label="factored moment capacity" if k == 0 else None)
        for xi, d, f, ok in zip(x, demand, t.fraction_mobilized[rows], t["pass"][rows]):
            ax_m.annotate(f"{100 * f:.1f} %" + ("" if ok else " FAIL"), (xi, d), xytext=(0, 3),
                          textcoords="offset points", ha="center", fontsize=8)
    if np.all(t.elastic):
        # Below the legend, which sits at the top centre.
        ax_m.text(0.5, 0.86, "elastic sections: no moment capacity", transform=ax_m.transAxes,
                  ha="center", va="top", fontsize=8, color="0.4")
    first = np.array([np.flatnonzero(t.combination == c)[0] for c in combinations], dtype=int)
    ax_v.bar(np.arange(len(combinations)), np.abs(t.max_shear[first]), 0.5, color="C2",
             label="largest shear")
    for ax, name, unit in ((ax_m, "Bending moment", u.moment), (ax_v, "Shear force", u.force)):
        ax.set_xticks(np.arange(len(combinations)))
        ax.set_xticklabels([f"{c}\n{textwrap.shorten(n, 28, placeholder='...')}"
                            for c, n in zip(combinations, t.name[first])], fontsize=8)
        ax.set_xlabel("Load combination", fontsize=9)
        _label(ax, "y", name, unit)
        _grid(ax)
        ax.set_axisbelow(True)
        ax.set_ylim(0.0, 1.3 * ax.dataLim.y1)  # room for the legend above the bars
        ax.legend(fontsize=8, loc="upper center", ncol=2)
    return fig


def figures(result):
    """Every figure the result has data for, by name: "response", "py_curves",
    "moment_curvature" (one per section: "moment_curvature_2" ...), "stiffness", "pushover",
    "buckling", "length_study", "lrfd"."""
    out = {}
    if result.load_cases:
        out["response"] = response(result)
    if result.py_curves:
        out["py_curves"] = py_curves(result)
    for s in result.sections:
        name = "moment_curvature" if s is result.sections[0] else f"moment_curvature_{s.number}"
        out[name] = moment_curvature(result, s.number)
    if len(result.stiffness_matrix):
        out["stiffness"] = stiffness(result)
    if len(result.pushover):
        out["pushover"] = pushover(result)
    if len(result.buckling):
        out["buckling"] = buckling(result)
    if result.length_study:
        out["length_study"] = length_study(result)
    if len(result.lrfd):
        out["lrfd"] = lrfd(result)
    return out
