"""kavro.run: results against the plot file of the same run, failures, threads, JSON forms."""

import json
import sys
import threading

import numpy as np
import pytest

import kavro
from conftest import skip_until_json_input

# Examples that together hold every kind of result, with the kinds each must hold (every run
# computes the moment-curvature relation of its sections, elastic ones included).
PLOT_FILE_CASES = [
    ("drilled-shaft-soft-clay.inp", {"load_cases", "sections"}),
    ("sand-drilled-shaft-si.inp", {"load_cases", "sections"}),
    ("cased-shaft-core-ei-only.inp", {"sections"}),
    ("py-curves-at-depths.inp", {"load_cases", "sections", "py_curves"}),
    ("stiff-clay-soft-over-stiff.inp", {"load_cases", "sections", "py_curves"}),
    ("stiffness-matrix.inp", {"load_cases", "sections", "stiffness_matrix"}),
    ("pushover.inp", {"load_cases", "sections", "pushover"}),
    ("buckling.inp", {"load_cases", "sections", "buckling"}),
    ("length-study.inp", {"load_cases", "sections", "length_study"}),
    ("lrfd-soft-clay-elastic-pipe.inp", {"load_cases", "sections", "lrfd"}),
    ("lrfd-battered-pipe-si.inp", {"load_cases", "sections", "lrfd"}),
]


def printed(values):
    """Values as the plot file prints them: eight significant digits."""
    return np.array([float(f"{float(x):.7E}") for x in np.atleast_1d(values)])


def carried(r):
    """Every number a plot file carries, by where it sits in the Result."""
    out = {}
    for k, lc in enumerate(r.load_cases):
        for name in ("depth", "deflection", "moment", "shear", "soil_reaction",
                     "bending_stiffness"):
            out[f"case {k} {name}"] = getattr(lc, name)
        out[f"case {k} summary"] = [lc.top_shear, lc.top_deflection, lc.max_moment, lc.max_shear,
                                    lc.top_rotation]
        for name in lc.length_study.columns:
            out[f"case {k} length study {name}"] = lc.length_study[name]
    for s in r.sections:
        for j, c in enumerate(s.curves):
            where = f"section {s.number} thrust {j}"
            out[where] = [c.axial_thrust, c.nominal_moment_capacity]
            for name in ("moment", "bending_stiffness", "curvature"):
                out[f"{where} {name}"] = getattr(c, name)
    for c in r.py_curves:
        out[f"p-y {c.number}"] = [c.depth]
        out[f"p-y {c.number} y"] = c.y
        out[f"p-y {c.number} p"] = c.p
    for table in ("stiffness_matrix", "pushover", "buckling"):
        for name in getattr(r, table).columns:
            out[f"{table} {name}"] = getattr(r, table)[name]
    out["pushover head"] = [r.pushover.free_head_steps, r.pushover.fixed_head_steps,
                            r.pushover.fixity]
    out["buckling fit"] = [r.buckling.capacity, r.buckling.fit_slope, r.buckling.fit_intercept]
    return out


def labels(r):
    return ([(s.number, s.kind, len(s.curves)) for s in r.sections],
            [(c.number, c.criterion) for c in r.py_curves],
            [lc.number for lc in r.load_cases], r.units.name, r.analysis_type)


def kinds(r):
    present = {"load_cases": r.load_cases, "sections": r.sections, "py_curves": r.py_curves,
               "stiffness_matrix": len(r.stiffness_matrix), "pushover": len(r.pushover),
               "buckling": len(r.buckling), "length_study": r.length_study, "lrfd": len(r.lrfd)}
    return {name for name, value in present.items() if value}


@pytest.mark.parametrize("example, expected_kinds", PLOT_FILE_CASES,
                         ids=[c[0] for c in PLOT_FILE_CASES])
def test_arrays_equal_the_plot_file(examples, tmp_path, example, expected_kinds):
    r = kavro.run(examples / example, out_dir=tmp_path)
    assert kinds(r) == expected_kinds
    from_file = kavro.read_plot_file(tmp_path / example.replace(".inp", ".plt"))
    api, plotted = carried(r), carried(from_file)
    assert list(api) == list(plotted)
    for where, values in api.items():
        assert np.array_equal(printed(values), printed(plotted[where])), where
    assert labels(r) == labels(from_file)


def test_plot_text_kept_in_memory_equals_the_file(examples, tmp_path):
    r = kavro.run(examples / "pushover.inp", out_dir=tmp_path, keep_text=True)
    assert r.plot_text == (tmp_path / "pushover.plt").read_text()
    assert "Line 17: point#" in r.plot_text
    assert sorted(p.name for p in tmp_path.iterdir()) == [
        "pushover.msg", "pushover.out", "pushover.plt"]


def soft_clay_text(examples, old=None, new=None):
    text = (examples / "soft-clay-elastic-pipe.inp").read_text()
    if old is not None:
        assert old in text
        text = text.replace(old, new)
    return text


FAILURES = [
    ("not an input file", lambda ex: "hello\n", kavro.InputError, 191, "INP00091",
     "Input Data Error No. 91"),
    ("empty input", lambda ex: "", kavro.InputError, 125, "INP00025",
     "Length of input file is 0 bytes."),
    ("unknown block", lambda ex: "KAVROP7\nbad\n", kavro.InputError, 199, "INP00099",
     "unrecognized"),
    ("no convergence",
     lambda ex: soft_clay_text(ex, "MaxIterations 100", "MaxIterations 30").replace(
         "Tolerance 1.0E-5", "Tolerance 1.0E-9"),
     kavro.AnalysisError, 210, "RUN00010", "failed to converge within the limit of 30"),
]


@pytest.mark.parametrize("name, make_input, error, status, code, text", FAILURES,
                         ids=[f[0] for f in FAILURES])
def test_failures_raise_with_number_code_and_text(examples, name, make_input, error, status,
                                                  code, text):
    source = make_input(examples)
    with pytest.raises(error) as caught:
        kavro.run(source)
    e = caught.value
    assert (e.status, e.number, e.code) == (status, status % 100, code)
    assert text in e.text
    assert not isinstance(e, kavro.InputError if error is kavro.AnalysisError
                          else kavro.AnalysisError)
    failed = kavro.run(source, check=False)
    assert (failed.ok, failed.status, failed.error_code) == (False, status, code)


def test_input_error_names_the_value_of_the_json_input(examples):
    form = kavro.read_input(examples / "steel-pipe-soft-clay.inp")
    form["soil_layers"][1]["bottom"] = 30.0  # the soil ends above the pile tip
    failed = kavro.run(form, check=False)
    assert (failed.status, failed.error_path) == (118, "soil_layers[1].bottom")


def test_missing_input_file_is_not_an_analysis():
    with pytest.raises(FileNotFoundError):
        kavro.run("no/such/pile.inp")


def test_warnings_carry_number_and_text(examples):
    # 1500 psf lies above the undrained strength range of the soft clay criterion.
    r = kavro.run(soft_clay_text(examples, "110 500 0.02", "110 1500 0.02"))
    assert r.ok and r.status == 0
    assert [w.number for w in r.warnings] == [-3041]
    assert "soft clay criteria" in r.warnings[0].text


def test_two_threads_give_the_serial_results(examples):
    inputs = [examples / name for name in ("steel-pipe-soft-clay.inp", "sand-drilled-shaft-si.inp",
                                           "pushover.inp", "py-curves-at-depths.inp")] * 2
    serial = [kavro.run(path).to_json() for path in inputs]
    parallel = [None] * len(inputs)

    def work(indices):
        for i in indices:
            parallel[i] = kavro.run(inputs[i]).to_json()

    threads = [threading.Thread(target=work, args=(range(k, len(inputs), 2),)) for k in (0, 1)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert parallel == serial


def test_the_engine_runs_without_the_interpreter_lock(examples):
    # This thread can spin while the other one is inside kavro.run only if the engine let go of
    # the lock: with a switch interval longer than the analysis, a held lock keeps this thread
    # waiting until the analysis has returned and `done` is set.
    # Input text, not a path: reading a file would let go of the lock too.
    # Many analyses, so that the work outlasts the wake-up of this thread on a loaded machine.
    text = (examples / "buckling.inp").read_text()
    started, done = threading.Event(), []

    def analyse():
        started.set()
        for _ in range(30):
            kavro.run(text)
        done.append(True)

    interval = sys.getswitchinterval()
    sys.setswitchinterval(2.0)
    try:
        worker = threading.Thread(target=analyse)
        worker.start()
        started.wait()
        spins = 0
        while not done and spins < 100_000:
            spins += 1
        worker.join()
    finally:
        sys.setswitchinterval(interval)
    assert spins > 0


def test_results_json_reads_back_to_the_same_arrays(examples):
    r = kavro.run(examples / "length-study.inp")
    back = kavro.Result.from_json(r.to_json())
    assert json.loads(r.to_json())["schema_version"] == kavro.RESULTS_SCHEMA_VERSION
    for a, b in zip(r.load_cases, back.load_cases):
        for name in ("depth", "deflection", "slope", "moment", "soil_modulus"):
            assert np.array_equal(getattr(a, name), getattr(b, name)), name
        assert np.array_equal(a.length_study.top_deflection, b.length_study.top_deflection)
    assert json.loads(back.to_json())["units"] == json.loads(r.to_json())["units"]
    # A plot file lacks slopes: they go to JSON as null and come back as NaN.
    plotted = kavro.read_plot_file((examples.parent / "tests" / "golden" / "length-study.plt"))
    again = kavro.Result.from_json(plotted.to_json())
    assert np.isnan(again.load_cases[0].slope).all()
    assert np.array_equal(again.load_cases[0].moment, plotted.load_cases[0].moment)
    assert np.array_equal(again.load_cases[0].length_study.pile_length,
                          plotted.load_cases[0].length_study.pile_length)


def test_frames_hold_the_arrays(examples):
    pytest.importorskip("pandas")
    r = kavro.run(examples / "steel-pipe-soft-clay.inp")
    frame = r.to_frame()
    assert len(frame) == sum(len(lc.depth) for lc in r.load_cases)
    assert np.array_equal(frame[frame.load_case == 2].moment.to_numpy(), r.load_cases[1].moment)
    summary = r.to_frame("summary")
    assert list(summary.max_moment) == [lc.max_moment for lc in r.load_cases]
    assert len(r.to_frame("moment_curvature")) == sum(len(c.moment) for c in r.sections[0].curves)


def test_arrays_are_read_only_views(examples):
    r = kavro.run(examples / "steel-pipe-soft-clay.inp")
    with pytest.raises(ValueError):
        r.load_cases[0].deflection[0] = 1.0


def test_json_input_form_runs_like_the_input_data_file(examples):
    path = examples / "steel-pipe-soft-clay.inp"
    try:
        data = kavro.read_input(path)
    except kavro.KavroError as e:
        skip_until_json_input(e)
    from_dict = kavro.run(data)
    assert from_dict.to_json() == kavro.run(path).to_json()


def test_read_write_read_is_identical(examples, tmp_path):
    try:
        first = kavro.read_input(examples / "lrfd-battered-pipe-si.inp")
    except kavro.KavroError as e:
        skip_until_json_input(e)
    kavro.write_input(first, tmp_path / "copy.inp")
    assert kavro.read_input(tmp_path / "copy.inp") == first
