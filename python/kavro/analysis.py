"""Running analyses: `run`, the errors it raises, and the JSON input form of input data files."""

import json
import os
from pathlib import Path

from . import _kavro
from .result import Result

__all__ = ["run", "KavroError", "InputError", "AnalysisError", "ConversionError", "read_input",
           "write_input", "input_to_json", "json_to_input"]


class KavroError(Exception):
    """A failed analysis or conversion: the engine's error number, code and message text."""

    def __init__(self, status, number, code, text, result=None):
        self.status = status
        self.number = number
        self.code = code
        self.text = text
        self.result = result
        # The first line that says what went wrong, below the error's heading.
        first = next((line.strip() for line in text.splitlines()
                      if line.strip() and "****" not in line and line.strip("- ")), "")
        super().__init__(f"{code} (status {status}) {first}".rstrip())


class InputError(KavroError):
    """The input was refused (input error N, status 100 + N)."""


class AnalysisError(KavroError):
    """The analysis stopped (runtime error N, status 200 + N, or another fatal stop)."""


class ConversionError(KavroError):
    """A conversion between the input data file and its JSON form failed."""


def _error_for(status):
    return InputError if 100 < status < 200 else AnalysisError


def _looks_like_path(source):
    if isinstance(source, os.PathLike):
        return True
    return (bool(source.strip()) and "\n" not in source and not source.lstrip().startswith("{")
            and len(source) < 4096)


def run(source, out_dir=None, files=False, check=True, keep_text=False, user_name="",
        company_name=""):
    """Analyses one pile and returns its `Result`.

    source: a path to an input data file (or to a JSON input form, `.json`), the text of either,
    or the JSON input form as a dict.
    files: write the report, plot file and run message file (STEM.out, STEM.plt, STEM.msg) into
    `out_dir`, by default the input's folder (the current folder for text); giving `out_dir`
    writes them too. Without files nothing is written to disk.
    check: raise `InputError` / `AnalysisError` when the run fails; with False the failed
    `Result` is returned.
    keep_text: keep the report, plot file and run message texts in the Result (`report_text`,
    `plot_text`, `messages_text`).
    The engine runs without the interpreter lock: threads run analyses in parallel.
    """
    kind, text, path = _classify(source)
    options = {"user_name": user_name, "company_name": company_name,
               "keep_report_text": keep_text, "keep_plot_text": keep_text,
               "keep_messages_text": keep_text}
    stem = Path(path).stem if path else "input"
    if path:
        options["input_name"] = str(path)
    if files or out_dir is not None:
        folder = Path(out_dir) if out_dir is not None else (
            Path(path).parent if path else Path.cwd())
        folder.mkdir(parents=True, exist_ok=True)
        options.update(report_path=str(folder / f"{stem}.out"),
                       plot_path=str(folder / f"{stem}.plt"),
                       messages_path=str(folder / f"{stem}.msg"))
    raw = _kavro.analyze(kind, text if text is not None else str(path), **options)
    result = Result(raw.data(), raw=raw, source=str(path) if path else None)
    if keep_text:
        result.report_text = raw.report_text
        result.plot_text = raw.plot_text
        result.messages_text = raw.messages_text
    if check and not result.ok:
        raise _error_for(result.status)(result.status, result.error_number, result.error_code,
                                        result.error_text, result)
    return result


def _classify(source):
    """(kind, text, path) of a run's source: kind is "file", "text" or "json"."""
    if isinstance(source, dict):
        return "json", json.dumps(source), None
    if isinstance(source, bytes):
        source = source.decode("utf-8", "replace")
    if _looks_like_path(source):
        path = Path(source)
        if not path.is_file():
            raise FileNotFoundError(f"no input file {path}")
        if path.suffix.lower() == ".json":
            return "json", path.read_text(encoding="utf-8"), path
        return "file", None, path
    return ("json" if source.lstrip().startswith("{") else "text"), source, None


def _converted(outcome):
    status, code, message, text = outcome
    if status != 0:
        raise ConversionError(status, status % 100, code, message)
    return text


def input_to_json(input_text):
    """The JSON input form (text) of an input data file's text."""
    return _converted(_kavro.input_to_json(input_text))


def json_to_input(json_text):
    """The input data file text of a JSON input form (text or dict)."""
    if isinstance(json_text, dict):
        json_text = json.dumps(json_text)
    return _converted(_kavro.json_to_input(json_text))


def read_input(path):
    """The input data file at `path` as the JSON input form (a dict), ready to edit."""
    path = Path(path)
    text = path.read_text(encoding="utf-8", errors="replace")
    if path.suffix.lower() == ".json":
        return json.loads(text)
    return json.loads(input_to_json(text))


def write_input(data, path):
    """Writes the JSON input form `data` to `path`: a `.json` file as JSON, anything else as an
    input data file."""
    path = Path(path)
    if path.suffix.lower() == ".json":
        path.write_text(json.dumps(data, indent=2) + "\n", encoding="utf-8")
    else:
        path.write_text(json_to_input(data), encoding="utf-8")
    return path
