"""Browser fixtures: one headless Chromium per session, the built app opened from file://.

The tests drive build-web/app/index.html (built by `scripts/web.sh --build-only`) and assert on
the DOM and on window.kavroApp, never on pixels. A screenshot of the page is kept after every test
in build-web/test-screenshots/ as an artefact for a person to look at.
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

REPO = Path(__file__).resolve().parents[2]
# KAVRO_WEB_APP names another built app folder to test.
APP_INDEX = Path(os.environ.get("KAVRO_WEB_APP", REPO / "build-web" / "app")) / "index.html"
KAVRO = REPO / "build" / "kavro"
EXAMPLES = sorted((REPO / "examples").glob("*.inp"))
SCREENSHOT_DIR = REPO / "build-web" / "test-screenshots"
WINDOW = (1600, 1000)

# States in which the app has finished with the latest input, whatever the outcome.
SETTLED = ("ready", "invalid", "error")


def start_browser():
    """Headless Debian Chromium through Debian's chromedriver, browser console logs kept."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     f"--window-size={WINDOW[0]},{WINDOW[1]}",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", "--disable-quic"):
        options.add_argument(argument)
    profile = tempfile.mkdtemp(prefix="kavro-chromium-")
    options.add_argument(f"--user-data-dir={profile}")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.kavro_profile = profile
    return driver


def stop_browser(driver):
    driver.quit()
    shutil.rmtree(driver.kavro_profile, ignore_errors=True)


def wait_until(predicate, timeout, message):
    """Polls predicate() until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s: {message}")
        time.sleep(0.02)


def app_state(driver):
    return driver.execute_script("return document.body ? document.body.dataset.state : null")


def open_app(driver, timeout=20):
    """Opens the app with empty local storage, so that no saved input is restored."""
    url = APP_INDEX.as_uri()
    driver.get(url)
    driver.execute_script("localStorage.clear()")
    driver.get(url)
    wait_until(lambda: app_state(driver) == "ready", timeout,
               f"app state 'ready' (state is {app_state(driver)!r})")


def run_count(driver):
    return driver.execute_script("return window.kavroApp.runCount")


def open_file(driver, path, timeout=30):
    """Opens an input through the file input, as a user does, and waits for its run to end."""
    before = run_count(driver)
    driver.find_element(By.ID, "open-file").send_keys(str(path))
    wait_until(lambda: run_count(driver) > before and app_state(driver) in SETTLED, timeout,
               f"a finished run after opening {Path(path).name}")


def app_results(driver):
    return json.loads(driver.execute_script("return JSON.stringify(window.kavroApp.results)"))


def app_input(driver):
    return json.loads(driver.execute_script("return JSON.stringify(window.kavroApp.getInput())"))


def set_app_input(driver, document):
    driver.execute_script("window.kavroApp.setInput(JSON.parse(arguments[0]))",
                          json.dumps(document))


_FIELD_SCRIPT = """
const path = arguments[0];
for (const element of document.querySelectorAll('[data-path]')) {
  if (element.dataset.path !== path || element.classList.contains('field-error')) continue;
  if (element.matches('input, select, textarea')) return element;
  const inner = element.querySelector('input, select, textarea');
  if (inner) return inner;
}
return null;
"""


def field(driver, path):
    """The form control of the value at a JSON input path."""
    element = driver.execute_script(_FIELD_SCRIPT, path)
    assert element is not None, f"no form field for {path}"
    return element


def field_error_text(driver, path):
    """Text of the error element under the field at path ('' when there is none or it is empty)."""
    return driver.execute_script(
        "const e = [...document.querySelectorAll('.field-error')]"
        ".find(x => x.dataset.path === arguments[0]); return e ? e.textContent.trim() : '';",
        path)


_LATEST_EDIT_SCRIPT = """
const edits = performance.getEntriesByType('mark')
  .map(m => /^kavro-edit-(\\d+)$/.exec(m.name)).filter(Boolean).map(m => Number(m[1]));
return edits.length ? Math.max(...edits) : -1;
"""

_EDIT_TO_REDRAW_SCRIPT = """
const edit = performance.getEntriesByName('kavro-edit-' + arguments[0], 'mark')[0];
const redraw = performance.getEntriesByName('kavro-redraw-' + arguments[0], 'mark')[0];
if (!edit || !redraw) return null;
const measure = performance.getEntriesByName('kavro-edit-to-redraw', 'measure')
  .find(m => Math.abs(m.startTime - edit.startTime) < 0.01);
return measure ? measure.duration : -1;
"""


def latest_edit(driver):
    return driver.execute_script(_LATEST_EDIT_SCRIPT)


def edit_field(driver, path, value, timeout=30):
    """Types a value into the field at path, as one edit, and waits until its results are drawn.

    Returns the edit-to-redraw time in ms of that edit, read from the app's Performance measure.
    """
    before = latest_edit(driver)
    driver.execute_script(
        "const e = arguments[0]; e.value = arguments[1];"
        "e.dispatchEvent(new Event('input', {bubbles: true}));"
        "e.dispatchEvent(new Event('change', {bubbles: true}));",
        field(driver, path), str(value))
    edit = wait_until(lambda: (lambda n: n if n > before else None)(latest_edit(driver)), 5,
                      f"a kavro-edit mark after editing {path}")
    duration = wait_until(
        lambda: driver.execute_script(_EDIT_TO_REDRAW_SCRIPT, latest_edit(driver)), timeout,
        f"the kavro-redraw mark of the latest edit after editing {path} (first edit {edit})")
    assert duration >= 0, f"no 'kavro-edit-to-redraw' measure starts at the edit of {path}"
    return duration


def native_results(inp, out_dir):
    """Results JSON of the native command-line program for an input file."""
    subprocess.run([str(KAVRO), "run", str(inp), "--json", "--out-dir", str(out_dir)],
                   check=False, capture_output=True)
    return json.loads((Path(out_dir) / (Path(inp).stem + ".json")).read_text())


def native_convert(path, to):
    completed = subprocess.run([str(KAVRO), "convert", str(path), "--to", to],
                               check=True, capture_output=True, text=True)
    return completed.stdout


def save_screenshot(driver, name):
    SCREENSHOT_DIR.mkdir(parents=True, exist_ok=True)
    driver.save_screenshot(str(SCREENSHOT_DIR / (re.sub(r"[^\w.-]+", "_", name) + ".png")))


@pytest.fixture(scope="session")
def browser():
    assert APP_INDEX.exists(), f"{APP_INDEX} is missing: run scripts/web.sh --build-only"
    driver = start_browser()
    driver.kavro_console = []
    yield driver
    stop_browser(driver)


@pytest.fixture
def app(browser, request):
    """The app, freshly opened and ready; a screenshot is kept after the test."""
    open_app(browser)
    yield browser
    save_screenshot(browser, request.node.name)


@pytest.fixture(autouse=True)
def console_log(request):
    """Collects the browser console after every test that used the browser."""
    yield
    if "browser" in request.fixturenames:
        driver = request.getfixturevalue("browser")
        for entry in driver.get_log("browser"):
            driver.kavro_console.append(dict(entry, test=request.node.name))


def pytest_collection_modifyitems(items):
    # The console check reads what every other test left in the console, so it runs last.
    items.sort(key=lambda item: item.name == "test_console_has_no_errors")
