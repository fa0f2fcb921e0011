"""Figures of a `Result`, drawn with matplotlib.

Every function takes a Result and returns a `matplotlib.figure.Figure` built directly (no pyplot
state, nothing shown), so scripts, threads and servers can draw; save it with
`fig.savefig("name.png")`. Units in the labels are those of the run.

    fig = kavro.plot.response(result)         # deflection, slope, moment, shear, p, EI vs depth
    for name, fig in kavro.plot.figures(result).items():
        fig.savefig(f"{name}.png")
"""

import numpy as np
from matplotlib.figure import Figure

__all__ = ["response", "py_curves", "moment_curvature", "stiffness", "pushover", "buckling",
           "length_study", "lrfd", "figures"]

_LOADING = {1: "V={:.4g}, M={:.4g}", 2: "V={:.4g}, S={:.4g}", 3: "V={:.4g}, M/S={:.4g}",
            4: "y={:.4g}, M={:.4g}", 5: "y={:.4g}, S={:.4g}"}


def _figure(result, subtitle, size):
    fig = Figure(figsize=size, layout="constrained")
    title = " ".join(line.strip() for line in result.title if line.strip())
    fig.suptitle(f"{title}\n{subtitle}" if title else subtitle, fontsize=11)
    return fig


def _grid(ax):
    ax.grid(True, color="0.85", linewidth=0.6)
    ax.tick_params(labelsize=8)


def _case_label(lc):
    fmt = _LOADING.get(lc.head.loading_type)
    conditions = fmt.format(lc.head.condition1, lc.head.condition2) if fmt else ""
    return f"Load case {lc.number}" + (f" ({conditions})" if conditions else "")


def response(result, load_cases=None):
    """Pile response against depth: deflection, slope, moment, shear, soil reaction and bending
    stiffness, depth downward, one curve per load case."""
    u = result.units
    cases = [lc for lc in result.load_cases if load_cases is None or lc.number in load_cases]
    panels = [("deflection", "Deflection", u.length), ("slope", "Slope", u.rotation),
              ("moment", "Bending moment", u.moment), ("shear", "Shear force", u.force),
              ("soil_reaction", "Soil reaction p", u.force_per_length),
              ("bending_stiffness", "Bending stiffness EI", u.bending_stiffness)]
    fig = _figure(result, "Pile response", (13, 6.5))
    axes = fig.subplots(1, 6, sharey=True)
    for ax, (name, label, unit) in zip(axes, panels):
        drawn = False
        for lc in cases:
            values = getattr(lc, name)
            if np.all(np.isnan(values)):
                continue
            ax.plot(values, lc.depth, linewidth=1.3, label=_case_label(lc))
            drawn = True
        if not drawn:
            ax.text(0.5, 0.5, "not in the data", transform=ax.transAxes, ha="center",
                    color="0.5", fontsize=8)
        ax.axvline(0.0, color="0.4", linewidth=0.6)
        ax.set_xlabel(f"{label} ({unit})", fontsize=9)
        ax.ticklabel_format(axis="x", style="sci", scilimits=(-3, 4))
        ax.xaxis.get_offset_text().set_fontsize(7)
        _grid(ax)
    axes[0].set_ylabel(f"Depth below pile head ({u.length})", fontsize=9)
    axes[0].invert_yaxis()
    if cases:
        axes[2].legend(fontsize=7, loc="best")
    return fig


def py_curves(result):
    """The p-y curves at the requested depths, one curve per depth."""
    u = result.units
    fig = _figure(result, "p-y curves", (7.5, 5.5))
    ax = fig.subplots()
    for c in result.py_curves:
        label = f"depth {c.depth:.4g} {u.length}" + (f", {c.criterion}" if c.criterion else "")
        ax.plot(c.y, c.p, marker=".", markersize=4, linewidth=1.3, label=label)
    ax.set_xlabel(f"Lateral deflection y ({u.length})")
    ax.set_ylabel(f"Soil resistance p ({u.force_per_length})")
    ax.set_xlim(left=0.0)
    ax.set_ylim(bottom=0.0)
    _grid(ax)
    if result.py_curves:
        ax.legend(fontsize=8)
    return fig


def moment_curvature(result, section=None):
    """Moment against curvature and bending stiffness against moment of one section (the first
    when `section` is None), one curve per axial thrust, the nominal moment capacity marked."""
    u = result.units
    s = _section(result, section)
    fig = _figure(result, f"Section {s.number} ({s.kind}): moment-curvature", (11, 5))
    ax_m, ax_ei = fig.subplots(1, 2)
    for curve in s.curves:
        mn = curve.nominal_moment_capacity
        label = f"P = {curve.axial_thrust:.4g} {u.section_force}, Mn = {mn:.4g} {u.section_moment}"
        line, = ax_m.plot(curve.curvature, curve.moment, linewidth=1.3, label=label)
        ax_ei.plot(curve.moment, curve.bending_stiffness, linewidth=1.3, color=line.get_color())
        # The capacity is drawn where it falls within the computed curve (an elastic section's
        # capacity may lie far beyond it; the legend still gives it).
        if len(curve.moment) and 0.0 < mn <= 1.05 * np.max(np.abs(curve.moment)):
            ax_m.axhline(mn, color=line.get_color(), linestyle="--", linewidth=0.9)
            ax_ei.axvline(mn, color=line.get_color(), linestyle="--", linewidth=0.9)
            ax_m.annotate("Mn", (0.0, mn), xycoords=("axes fraction", "data"),
                          xytext=(3, 3), textcoords="offset points", fontsize=8,
                          color=line.get_color())
    ax_m.set_xlabel(f"Curvature ({u.curvature})")
    ax_m.set_ylabel(f"Bending moment ({u.section_moment})")
    ax_ei.set_xlabel(f"Bending moment ({u.section_moment})")
    ax_ei.set_ylabel(f"Bending stiffness EI ({u.section_stiffness})")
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
    """Pile-head stiffness terms: K22 and K32 against head deflection (under shear), K23 and
    K33 against head rotation (under moment)."""
    u = result.units
    k = result.stiffness_matrix
    fig = _figure(result, "Pile-head stiffness", (10, 7.5))
    axes = fig.subplots(2, 2)
    terms = [(axes[0, 0], "K22", k.top_deflection, f"Pile-head deflection ({u.length})",
              f"{u.force}/{u.length}"),
             (axes[0, 1], "K32", k.top_deflection, f"Pile-head deflection ({u.length})",
              f"{u.moment}/{u.length}"),
             (axes[1, 0], "K23", k.top_rotation, f"Pile-head rotation ({u.rotation})",
              f"{u.force}/{u.rotation}"),
             (axes[1, 1], "K33", k.top_rotation, f"Pile-head rotation ({u.rotation})",
              f"{u.moment}/{u.rotation}")]
    for ax, name, x, xlabel, unit in terms:
        ax.plot(x, k[name], marker="o", markersize=4, linewidth=1.3, label=name)
        ax.set_xlabel(xlabel)
        ax.set_ylabel(f"{name} ({unit})")
        if len(x) and np.all(x > 0):
            ax.set_xscale("log")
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
        ax_m.plot(y, p.max_moment[rows], marker="o", markersize=3, linewidth=1.3, label=name)
    ax_v.set_ylabel(f"Pile-head shear ({u.force})")
    ax_m.set_ylabel(f"Largest bending moment ({u.moment})")
    for ax in (ax_v, ax_m):
        ax.set_xlabel(f"Pile-head deflection ({u.length})")
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        _grid(ax)
        ax.legend(fontsize=8)
    return fig


def buckling(result):
    """Buckling: axial thrust against pile-head deflection, the buckling load marked."""
    u = result.units
    b = result.buckling
    fig = _figure(result, "Buckling analysis", (7.5, 5.5))
    ax = fig.subplots()
    ax.plot(b.top_deflection, b.axial_thrust, marker="o", markersize=4, linewidth=1.3,
            label="computed")
    if b.capacity > 0:
        ax.axhline(b.capacity, color="C3", linestyle="--", linewidth=1.0,
                   label=f"buckling load {b.capacity:.4g} {u.force}")
    ax.set_xlabel(f"Pile-head deflection ({u.length})")
    ax.set_ylabel(f"Axial thrust ({u.force})")
    ax.set_xlim(left=0.0)
    ax.set_ylim(bottom=0.0)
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
        ax_m.plot(t.pile_length, t.max_moment, marker="o", markersize=3, linewidth=1.3,
                  label=f"Load case {number}")
    ax_y.set_ylabel(f"Pile-head deflection ({u.length})")
    ax_m.set_ylabel(f"Largest bending moment ({u.moment})")
    for ax in (ax_y, ax_m):
        ax.set_xlabel(f"Pile length ({u.length})")
        _grid(ax)
        ax.legend(fontsize=8)
    return fig


def lrfd(result):
    """LRFD: the largest moment of every section under every combination against its factored
    moment capacity, and the largest shear of every combination."""
    u = result.units
    t = result.lrfd
    fig = _figure(result, "LRFD demand and capacity", (11, 5))
    ax_m, ax_v = fig.subplots(1, 2)
    combinations = np.unique(t.combination)
    sections = np.unique(t.section)
    width = 0.8 / max(len(sections), 1)
    for k, s in enumerate(sections):
        rows = t.section == s
        x = np.searchsorted(combinations, t.combination[rows]) + (k - (len(sections) - 1) / 2) * width
        bars = ax_m.bar(x, np.abs(t.max_moment[rows]), width * 0.9, label=f"Section {s} demand")
        capacity = np.where(t.elastic[rows], np.nan, t.factored_capacity[rows])
        if not np.all(np.isnan(capacity)):
            ax_m.plot(x, capacity, linestyle="none", marker="_", markersize=16, markeredgewidth=2,
                      color="k" if k == 0 else bars.patches[0].get_facecolor(),
                      label=f"Section {s} factored capacity")
    first = np.array([np.flatnonzero(t.combination == c)[0] for c in combinations], dtype=int)
    ax_v.bar(np.arange(len(combinations)), np.abs(t.max_shear[first]), 0.6, color="C2",
             label="demand")
    for ax in (ax_m, ax_v):
        ax.set_xticks(np.arange(len(combinations)))
        ax.set_xticklabels([str(c) for c in combinations], fontsize=8)
        ax.set_xlabel("Load combination")
        _grid(ax)
        ax.set_axisbelow(True)
        ax.legend(fontsize=8)
    ax_m.set_ylabel(f"Bending moment ({u.moment})")
    ax_v.set_ylabel(f"Largest shear ({u.force})")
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
