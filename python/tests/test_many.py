"""Many analyses: run_many against serial runs, parametric study inputs and tables, the Dask
path on a local cluster of two worker processes."""

import copy
import subprocess
import sys

import pytest

import kavro
import kavro.distributed
import kavro.study

SOFT_CLAY = "soft-clay-elastic-pipe.inp"
# Debian's tornado warns about its own event loop set-up when a LocalCluster starts.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


@pytest.fixture
def base(examples):
    return kavro.read_input(examples / SOFT_CLAY)


def not_converging(base):
    """The soft-clay input with a tolerance its 30 iterations cannot reach: runtime error 10."""
    data = copy.deepcopy(base)
    data["options"].update(max_iterations=30, convergence_tolerance=1e-9)
    return data


def mixed_sources(examples, base):
    """Sources of every kind, good and bad, with the status each must end with."""
    stronger = copy.deepcopy(base)
    stronger["loads"][0]["shear"] = 30000.0
    return [(examples / SOFT_CLAY, 0), ("hello\n", 191), (not_converging(base), 210),
            (str(examples / "sand-drilled-shaft-si.inp"), 0), ("no/such/pile.inp", -1),
            (stronger, 0)]


def test_run_many_equals_serial_runs_in_input_order(examples, base, capsys):
    sources, statuses = zip(*mixed_sources(examples, base))
    results = kavro.run_many(sources, jobs=2)
    assert [r.status for r in results] == list(statuses)
    assert results[4].outcome == "missing" and "no/such/pile.inp" in results[4].error_text
    for source, r in zip(sources, results):
        if r.outcome != "missing":
            assert r.to_json() == kavro.run(source, check=False).to_json()
    assert "6/6 done, 3 failed" in capsys.readouterr().err


def test_inputs_set_each_combination_and_leave_the_base_untouched(base):
    kept = copy.deepcopy(base)
    uniform = ("soil_layers[0].cohesion_top", "soil_layers[0].cohesion_bottom")
    made = kavro.study.inputs(base, {"loads[0].shear": [1e4, 2e4, 3e4], uniform: [250, 400]})
    assert base == kept
    assert len(made) == 6
    # The first path varies slowest; both ends of the layer take the value.
    assert [(d["loads"][0]["shear"], d["soil_layers"][0]["cohesion_top"],
             d["soil_layers"][0]["cohesion_bottom"]) for d in made] == [
        (s, c, c) for s in (1e4, 2e4, 3e4) for c in (250, 400)]
    for d in made:  # nothing else changed
        d["loads"][0]["shear"] = kept["loads"][0]["shear"]
        d["soil_layers"][0].update({k: kept["soil_layers"][0][k] for k in
                                    ("cohesion_top", "cohesion_bottom")})
        assert d == kept


@pytest.mark.parametrize("path, error", [
    ("loads[7].shear", IndexError),
    ("loads[0].shears", KeyError),
    ("soil_layer[1].cohesion_top", KeyError),
    ("loads.shear", KeyError),
    ("loads[0]shear", KeyError),
])
def test_a_bad_path_is_refused_by_name(base, path, error):
    with pytest.raises(error, match=path.replace("[", r"\[").replace("]", r"\]")):
        kavro.study.inputs(base, {path: [1.0]})


def test_grid_has_a_row_per_combination_with_the_serial_values(base):
    shears, cohesions = [10000.0, 20000.0, 1.0e7], [250.0, 500.0]
    grid = {"loads[0].shear": shears, "soil_layers[0].cohesion_top": cohesions}
    frame = kavro.study.grid(base, grid, jobs=2, progress=False)
    assert list(frame.columns[:2]) == list(grid)
    assert frame.shape == (6, 2 + len(kavro.study.SUMMARY_COLUMNS))
    for row, data in zip(frame.itertuples(), kavro.study.inputs(base, grid)):
        serial = kavro.run(data, check=False)
        assert (row.status, row.error_code) == (serial.status, serial.error_code)
        if serial.ok:
            lc = serial.load_cases[0]
            assert (row.head_deflection, row.max_moment, row.depth_max_moment) == (
                lc.top_deflection, lc.max_moment, lc.depth_max_moment)
    # 10^7 lb at the head pushes the pile past the deflection limit: a failed row, no values.
    failed = frame[frame["loads[0].shear"] == 1.0e7]
    assert (failed.status > 200).all() and failed.head_deflection.isna().all()
    good = frame[frame.status == 0].set_index(list(grid)).head_deflection
    assert good[(20000.0, 250.0)] > good[(10000.0, 250.0)] > good[(10000.0, 500.0)] > 0
    every_case = kavro.study.grid(base, {"loads[0].shear": shears[:2]}, load_case=None,
                                  progress=False)
    assert list(every_case.load_case) == [1, 2, 1, 2]


@pytest.fixture(scope="module")
def client():
    distributed = pytest.importorskip("distributed")
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                       host="127.0.0.1", dashboard_address=None)
    with distributed.Client(cluster) as c:
        yield c
    cluster.close()


def test_dask_results_equal_the_local_ones(examples, base, client):
    sources, statuses = zip(*mixed_sources(examples, base))
    on_cluster = kavro.distributed.run_many(client, sources)
    local = kavro.run_many(sources, progress=False)
    assert [r.status for r in on_cluster] == list(statuses)
    assert [r.to_json() for r in on_cluster if r.outcome != "missing"] == [
        r.to_json() for r in local if r.outcome != "missing"]
    grid = {"loads[0].shear": [10000.0, 1.0e7]}
    assert kavro.study.grid(base, grid, client=client, progress=False).equals(
        kavro.study.grid(base, grid, progress=False))


@pytest.mark.parametrize("limit, printed", [
    ("0", "P(head deflection > 0 in) = 1.000 (20 of 20 samples"),
    ("50", "P(head deflection > 50 in) = 0.000 (0 of 20 samples"),
])
def test_monte_carlo_example_counts_the_samples_over_the_limit(examples, tmp_path, limit,
                                                               printed):
    figure = tmp_path / "mc.png"
    done = subprocess.run([sys.executable, str(examples / "python" / "monte_carlo.py"), "-n", "20",
                           "--limit", limit, "-o", str(figure)],
                          capture_output=True, text=True, timeout=120, check=True)
    assert printed in done.stdout
    assert figure.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
