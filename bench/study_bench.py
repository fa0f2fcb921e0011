#!/usr/bin/python3
"""Wall time of many analyses from Python: kavro.run_many on 1 and 2 threads, and
kavro.distributed.run_many on a local Dask cluster of 2 worker processes (1 thread each).

    PYTHONPATH=build/python /usr/bin/python3 bench/study_bench.py [-n 200] [--repeat 3]

Every run analyses examples/soft-clay-elastic-pipe.inp (given as its path, the same source for
the three ways) n times. The cluster is started and warmed up (workers import kavro) before it is
timed. Prints the best of `repeat` times of each way, the speed-up over one thread, and the load
average of the machine before and after, since other work on a shared machine skews the figures.
"""

import argparse
import os
import time
from pathlib import Path

import kavro
import kavro.distributed

INPUT = Path(__file__).resolve().parents[1] / "examples" / "soft-clay-elastic-pipe.inp"


def best_time(call, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        results = call()
        times.append(time.perf_counter() - start)
        assert all(r.ok for r in results), "an analysis failed"
    return min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, default=200)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    sources = [str(INPUT)] * args.n
    load_before = os.getloadavg()

    figures = {}
    for jobs in (1, 2):
        figures[f"run_many(jobs={jobs})"] = best_time(
            lambda: kavro.run_many(sources, jobs=jobs, progress=False), args.repeat)

    from dask.distributed import Client, LocalCluster

    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None) as cluster, Client(cluster) as client:
        kavro.distributed.run_many(client, sources[:4])  # workers import kavro
        figures["Dask LocalCluster, 2 processes"] = best_time(
            lambda: kavro.distributed.run_many(client, sources), args.repeat)

    load_after = os.getloadavg()
    serial = figures["run_many(jobs=1)"]
    print(f"{args.n} analyses of {INPUT.name}, best of {args.repeat}; "
          f"{os.cpu_count()} cores")
    for name, seconds in figures.items():
        print(f"  {name:32s} {seconds:7.3f} s  {args.n / seconds:8.1f} analyses/s  "
              f"speed-up {serial / seconds:4.2f}")
    print("load average (1, 5, 15 min): before {:.2f} {:.2f} {:.2f}, after {:.2f} {:.2f} {:.2f}"
          .format(*load_before, *load_after))


# The guard matters: the worker processes of a local Dask cluster import this file anew.
if __name__ == "__main__":
    main()
