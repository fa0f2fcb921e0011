"""Many analyses at once: `run_many` on a pool of threads, with a progress counter on stderr.

The engine releases the interpreter lock while it analyses, so threads of one process run
analyses in parallel on all cores; each analysis has its own run context, so they share nothing.
"""

import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

from .analysis import run
from .result import Result

__all__ = ["run_many", "missing_result"]


def run_many(sources, jobs=None, progress=True, **run_options):
    """Analyses every source and returns their `Result`s in the order of `sources`.

    sources: paths, input texts or JSON input forms (dicts), anything `kavro.run` takes.
    jobs: number of threads, by default the number of cores.
    progress: a counter line on standard error (done/total, failures, elapsed time).
    run_options: passed to `kavro.run` (`out_dir`, `files`, `keep_text`, ...); `check` is
    always False.

    One bad input never stops the others and nothing is raised for it: a failed analysis is
    returned as its failed Result (`ok` False, `status`, `error_code`, `error_text`), and an
    input file that does not exist as a Result with outcome "missing" and status -1.
    """
    sources = list(sources)
    run_options["check"] = False
    jobs = max(1, int(jobs or os.cpu_count() or 1))
    counter = Progress(len(sources)) if progress else None
    results = [None] * len(sources)
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        pending = {pool.submit(_run_one, source, run_options): k
                   for k, source in enumerate(sources)}
        for done in as_completed(pending):
            results[pending[done]] = done.result()
            if counter:
                counter.finished(results[pending[done]].ok)
    if counter:
        counter.close()
    return results


def _run_one(source, run_options):
    try:
        return run(source, **run_options)
    except FileNotFoundError as missing:
        return missing_result(str(missing))


def missing_result(text):
    """The Result that stands for an input that could not be read (no analysis was made)."""
    return Result({"status": {"outcome": "missing", "status": -1, "error_number": 0,
                              "error_code": "", "error_text": text}})


class Progress:
    """A counter line on standard error: rewritten in place on a terminal, otherwise one line at
    every tenth of the runs and at the end (a log stays short)."""

    def __init__(self, total, stream=None):
        self.total = total
        self.done = 0
        self.failed = 0
        self.start = time.monotonic()
        self.stream = stream or sys.stderr
        self.live = hasattr(self.stream, "isatty") and self.stream.isatty()
        self.step = max(1, total // 10)

    def finished(self, ok):
        self.done += 1
        self.failed += 0 if ok else 1
        if self.live:
            self.stream.write("\r" + self.line())
        elif self.done % self.step == 0 or self.done == self.total:
            self.stream.write(self.line() + "\n")
        self.stream.flush()

    def line(self):
        elapsed = time.monotonic() - self.start
        left = ""
        if 0 < self.done < self.total:
            left = f", about {elapsed / self.done * (self.total - self.done):.0f} s left"
        return (f"kavro: {self.done}/{self.total} done, {self.failed} failed, "
                f"{elapsed:.1f} s{left}")

    def close(self):
        if self.live:
            self.stream.write("\n")
            self.stream.flush()
