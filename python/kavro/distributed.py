"""Analyses on a Dask cluster: the same many analyses as `kavro.run_many`, mapped over the
workers of a `dask.distributed.Client` (Debian package `python3-distributed`).

    from dask.distributed import Client
    import kavro.distributed
    client = Client("tcp://scheduler-host:8786")          # or Client(LocalCluster(...))
    results = kavro.distributed.run_many(client, sources)

What travels: the client turns every source into the JSON input form (a dict, read with
`kavro.read_input`; an input data file the converter refuses travels as its text, so that the
worker's engine refuses it with its full failed result), one task per input. A task runs one
analysis in the worker process and returns the results JSON text (`Result.to_json()`): a plain
string, picklable and compact, holding the status, error code and text, the summary values and
every array. The client reads each text back into a `Result`. No shared file system is needed.

Every worker must be able to `import kavro` with the same build as the client: a LocalCluster of
processes inherits PYTHONPATH; on a real cluster install or copy the built package
(build/python) on every machine and start `dask worker` with PYTHONPATH pointing at it.
"""

import ctypes
import json
import os

from .analysis import ConversionError, _classify, input_to_json
from .batch import Progress, missing_result
from .result import Result

__all__ = ["run_many", "portable_input", "analyse_portable"]


def run_many(client, sources, progress=False):
    """Analyses every source on the workers of `client` and returns the `Result`s in the order
    of `sources`, as `kavro.run_many` does.

    Nothing is raised for one bad input: a failed analysis comes back as its failed Result; an
    input file that does not exist is a Result with outcome "missing" (status -1, no task); a
    task that failed on the worker outside the engine (kavro not importable, a worker lost) is a
    Result with outcome "error" and status -2, its `error_text` saying what happened.
    progress: the counter line of `kavro.run_many` on standard error.
    """
    from distributed import as_completed

    sources = list(sources)
    results = [None] * len(sources)
    payloads, at = [], []
    for k, source in enumerate(sources):
        try:
            payloads.append(portable_input(source))
            at.append(k)
        except FileNotFoundError as missing:
            results[k] = missing_result(str(missing))
    # pure=False: equal inputs are still separate analyses (and no hashing of large dicts).
    futures = client.map(analyse_portable, payloads, pure=False)
    where = {future.key: k for future, k in zip(futures, at)}
    counter = Progress(len(futures)) if progress else None
    for future, value in as_completed(futures, with_results=True, raise_errors=False):
        if future.status == "error":
            result = Result(json.loads(_error_json(f"task failed on the worker: {value!r}")))
        else:
            result = Result.from_json(value)
        results[where[future.key]] = result
        if counter:
            counter.finished(result.ok)
    if counter:
        counter.close()
    for k in at:
        results[k].source = _source_name(sources[k])
    return results


def portable_input(source):
    """What a task carries for one source: its JSON input form as a dict, or the text of an input
    data file that the converter refuses. A path that is not a file raises FileNotFoundError."""
    if isinstance(source, dict):
        return source
    kind, text, path = _classify(source)
    if kind == "json":
        return json.loads(text)
    if text is None:
        text = path.read_text(encoding="utf-8", errors="replace")
    try:
        return json.loads(input_to_json(text))
    except ConversionError:
        return text


def analyse_portable(payload):
    """The task: one analysis of a portable input in this process, as its results JSON text."""
    try:
        from .analysis import run

        _keep_freed_heap()
        if isinstance(payload, str) and "\n" not in payload and payload.strip():
            payload += "\n"  # input text of one line: not to be taken for a path by `run`
        return run(payload, check=False).to_json()
    except Exception as error:  # a task returns a result, whatever went wrong
        return _error_json(f"{type(error).__name__}: {error}")


_heap_kept = False


def _keep_freed_heap():
    """Dask's nanny starts each worker with MALLOC_TRIM_THRESHOLD_ set, which also fixes glibc's
    mmap threshold: every large buffer of an analysis is then a fresh mmap that faults in zeroed
    pages, and every free trims the heap, so an analysis runs some ten times slower than in the
    client. Where that variable is set, this process keeps large buffers on its heap instead
    (thresholds of 32 and 128 MiB): memory an analysis frees is reused by the next one."""
    global _heap_kept
    if _heap_kept or "MALLOC_TRIM_THRESHOLD_" not in os.environ:
        return
    _heap_kept = True
    try:
        libc = ctypes.CDLL(None)
        libc.mallopt(-3, 32 << 20)   # M_MMAP_THRESHOLD
        libc.mallopt(-1, 128 << 20)  # M_TRIM_THRESHOLD
    except (OSError, AttributeError):  # not glibc: nothing to undo
        pass


def _error_json(text):
    return json.dumps({"status": {"outcome": "error", "status": -2, "error_number": 0,
                                  "error_code": "", "error_text": text}})


def _source_name(source):
    if isinstance(source, (dict, bytes)):
        return None
    try:
        kind, _, path = _classify(source)
    except FileNotFoundError:
        return None
    return str(path) if path else None
