"""kavro.plot and `python3 -m kavro plot`: Figures checked as objects, files by their kind."""

import os
import re
import subprocess
import sys

import numpy as np
import pytest
from matplotlib.figure import Figure

import kavro
import kavro.plot
from kavro.cli import main


def curves(ax):
    """Labelled curves of an axes (reference lines carry no label)."""
    return [line for line in ax.get_lines() if not line.get_label().startswith("_")]


def panels(fig):
    return [ax for ax in fig.axes if ax.get_xlabel()]


# function, example, title part, then per panel: x label part, y label part, number of curves.
FIGURES = [
    ("response", "steel-pipe-soft-clay.inp", "Steel pipe pile",
     [("Deflection (in)", "Depth below pile head (in)", 2), ("Slope (", "", 2),
      ("Bending moment ($10^{6}$ in-lb)", "", 2), ("Shear force ($10^{3}$ lb)", "", 2),
      ("Soil reaction p (lb/in)", "", 2), ("Stiffness EI", "", 2)]),
    ("py_curves", "py-curves-at-depths.inp", "p-y curves",
     [("Lateral deflection y (in)", "Soil resistance p (lb/in)", 3)]),
    ("moment_curvature", "cased-shaft-core-ei-only.inp", "Section 1 (nonlinear)",
     [("Curvature (", "Bending moment (", 3), ("Bending moment (", "Bending stiffness EI (", 3)]),
    ("stiffness", "stiffness-matrix.inp", "Pile-head stiffness",
     [("Pile-head deflection (in)", "K22 ($10^{3}$ lb/in)", 1), ("Pile-head deflection", "K32", 1),
      ("Pile-head rotation", "K23", 1), ("Pile-head rotation", "K33", 1)]),
    ("pushover", "pushover.inp", "Pushover",
     [("Pile-head deflection (in)", "Pile-head shear (", 2),
      ("Pile-head deflection (in)", "Largest bending moment (", 2)]),
    ("buckling", "buckling.inp", "Buckling",
     [("Pile-head deflection (in)", "Axial thrust (", 2)]),
    ("length_study", "length-study.inp", "Pile length study",
     [("Pile length (in)", "Pile-head deflection (in)", 1),
      ("Pile length (in)", "Largest bending moment (", 1)]),
    ("lrfd", "lrfd-battered-pipe-si.inp", "LRFD",
     [("Load combination", "Bending moment (kN-m)", 0),
      ("Load combination", "Shear force (kN)", 0)]),
]


@pytest.mark.parametrize("name, example, title, expected", FIGURES, ids=[f[0] for f in FIGURES])
def test_each_figure_has_its_axes_labels_and_curves(examples, name, example, title, expected):
    fig = getattr(kavro.plot, name)(kavro.run(examples / example))
    assert isinstance(fig, Figure)
    assert title in fig._suptitle.get_text()
    found = [(ax.get_xlabel(), ax.get_ylabel(), len(curves(ax))) for ax in panels(fig)]
    assert len(found) == len(expected)
    for (xlabel, ylabel, n), (x_part, y_part, n_expected) in zip(found, expected):
        assert x_part in xlabel and y_part in ylabel and n == n_expected, (xlabel, ylabel, n)


def test_response_draws_the_arrays_depth_downward(examples):
    r = kavro.run(examples / "steel-pipe-soft-clay.inp")
    fig = kavro.plot.response(r)
    moment = panels(fig)[2]
    assert moment.yaxis_inverted()
    x, y = curves(moment)[1].get_data()
    assert np.array_equal(x, r.load_cases[1].moment) and np.array_equal(y, r.load_cases[1].depth)
    assert [t.get_text() for t in fig.axes[-1].get_legend().get_texts()] == [
        "Load case 1: V = 30000, M = 0", "Load case 2: V = 30000, S = 0"]


def test_capacities_are_marked(examples):
    r = kavro.run(examples / "cased-shaft-core-ei-only.inp")
    ax_m = panels(kavro.plot.moment_curvature(r))[0]
    marked = sorted(line.get_ydata()[0] for line in ax_m.get_lines()
                    if line.get_linestyle() == "--")
    assert marked == sorted(c.nominal_moment_capacity for c in r.sections[0].curves)
    b = kavro.run(examples / "buckling.inp")
    ax = panels(kavro.plot.buckling(b))[0]
    assert curves(ax)[1].get_ydata()[0] == b.buckling.capacity > 0
    assert "buckling load" in curves(ax)[1].get_label()


def test_lrfd_bars_hold_demand_and_capacity(examples):
    text = (examples / "lrfd-soft-clay-elastic-pipe.inp").read_text()
    # The same problem with a nonlinear steel pipe, whose moment capacity is computed.
    start, end = text.index("SECTIONS\n"), text.index("SOIL LAYERS")
    pipe = "SECTIONS\n1\n1\n4\n60.0\n24.0\n0.5\n36000\n29000000\n"
    r = kavro.run(text[:start] + pipe + text[end:])
    ax_m, ax_v = panels(kavro.plot.lrfd(r))
    assert [p.get_height() for p in ax_m.patches] == list(np.abs(r.lrfd.max_moment))
    capacity = [c for c in ax_m.collections if c.get_label() == "factored moment capacity"][0]
    assert [seg[0][1] for seg in capacity.get_segments()] == list(r.lrfd.factored_capacity)
    assert [p.get_height() for p in ax_v.patches] == list(np.abs(r.lrfd.max_shear))


def test_figures_lists_what_the_run_holds(examples):
    r = kavro.run(examples / "pushover.inp")
    assert list(kavro.plot.figures(r)) == ["response", "moment_curvature", "pushover"]


def run_cli(*args):
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    return subprocess.run([sys.executable, "-m", "kavro", *map(str, args)], env=env,
                          capture_output=True, text=True)


def test_plot_command_writes_png_svg_and_a_pdf_page_per_figure(examples, tmp_path):
    names = ["response", "moment_curvature", "pushover"]
    done = run_cli("plot", examples / "pushover.inp", "-o", tmp_path / "png")
    assert done.returncode == 0, done.stderr
    for name in names:
        assert (tmp_path / "png" / f"{name}.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"

    # From the plot file and from the results JSON of the same run.
    result = kavro.run(examples / "pushover.inp", out_dir=tmp_path / "run")
    (tmp_path / "run" / "pushover.json").write_text(result.to_json())
    assert main(["plot", str(tmp_path / "run" / "pushover.plt"), "-o", str(tmp_path / "svg"),
                 "--format", "svg"]) == 0
    assert sorted(p.name for p in (tmp_path / "svg").iterdir()) == sorted(f"{n}.svg" for n in names)
    assert "<svg" in (tmp_path / "svg" / "pushover.svg").read_text()

    assert main(["plot", str(tmp_path / "run" / "pushover.json"), "-o", str(tmp_path / "pdf"),
                 "--format", "pdf"]) == 0
    pdf = (tmp_path / "pdf" / "pushover.pdf").read_bytes()
    assert pdf.startswith(b"%PDF") and len(re.findall(rb"/Type\s*/Page\b", pdf)) == len(names)


def test_plot_command_reports_a_failed_analysis(tmp_path):
    bad = tmp_path / "bad.inp"
    bad.write_text("hello\n")
    done = run_cli("plot", bad, "-o", tmp_path)
    assert done.returncode == 2 and "INP00091" in done.stderr
