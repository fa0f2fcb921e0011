"""Shared fixtures of the Python package tests: the example inputs of the repository."""

from pathlib import Path

import pytest

EXAMPLES = Path(__file__).resolve().parents[2] / "examples"


@pytest.fixture
def examples():
    return EXAMPLES


def skip_until_json_input(error):
    """Skips a test of the JSON input form while the engine does not support it yet."""
    if error.status == 299 and error.code == "RUN00099":
        pytest.skip("the JSON input form is not supported by this build of the engine yet")
    raise error
