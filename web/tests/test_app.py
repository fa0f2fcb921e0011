"""The browser app, driven as a user drives it: open files, type into fields, drag in the sketch."""

import json
import math
import statistics

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from conftest import (EXAMPLES, REPO, app_input, app_results, app_state, edit_field, field,
                      field_error_text, native_convert, native_results, open_file, save_screenshot,
                      set_app_input, wait_until)

EDIT_TO_REDRAW_LIMIT_MS = 100
PAGE_OPEN_LIMIT_MS = 1500
LONG_TASK_LIMIT_MS = 50
RELATIVE_TOLERANCE = 1e-6


# A scalar that is one value of a profile (the head values) or a difference of nearly equal values
# of it carries the round-off of that profile: its floor is that of the profile's array (the slope
# at a fixed head is a round-off zero).
SCALE_OF_SCALAR = {"last_deflection_change": "deflection", "top_deflection": "deflection",
                   "top_rotation": "slope", "top_shear": "shear"}


def differences(app, native, where="results", floor=0.0):
    """Where app results differ from native ones: numbers beyond 1e-6 relative, with an absolute
    floor of 1e-6 times the largest magnitude of their array (round-off zeros such as the head
    moment of a free head differ between the C math libraries of the two builds); integers,
    booleans, texts and nulls (non-finite values) beyond equality."""
    if isinstance(native, dict):
        if not isinstance(app, dict):
            return [f"{where}: {app!r}"]
        found = []
        for key, value in native.items():
            if key not in app:
                found.append(f"{where}.{key}: missing")
                continue
            scale = native.get(SCALE_OF_SCALAR.get(key), [])
            found += differences(app[key], value, f"{where}.{key}", largest(scale))
        return found
    if isinstance(native, list):
        if not isinstance(app, list) or len(app) != len(native):
            return [f"{where}: length {len(app) if isinstance(app, list) else app!r}"]
        floor = largest(native)
        return [difference for index, (mine, theirs) in enumerate(zip(app, native))
                for difference in differences(mine, theirs, f"{where}[{index}]", floor)]
    if isinstance(native, float):
        numeric = isinstance(app, (int, float)) and not isinstance(app, bool)
        allowed = max(RELATIVE_TOLERANCE * abs(native), floor)
        if numeric and math.isclose(app, native, rel_tol=0, abs_tol=allowed):
            return []
        return [f"{where}: {app!r} != {native!r}"]
    if app == native and type(app) is type(native):
        return []
    return [f"{where}: {app!r} != {native!r}"]


def largest(values):
    magnitudes = [abs(x) for x in values if isinstance(x, float)]
    return RELATIVE_TOLERANCE * max(magnitudes, default=0.0)


@pytest.mark.parametrize("example", EXAMPLES, ids=[path.stem for path in EXAMPLES])
def test_opened_example_matches_native_run(app, example, tmp_path):
    open_file(app, example)
    found = differences(app_results(app), native_results(example, tmp_path))
    assert found == [], f"{len(found)} differences, the first: {found[:10]}"


def top_deflection(driver):
    return app_results(driver)["load_cases"][0]["top_deflection"]


@pytest.mark.parametrize("path, factor, grows", [
    ("loads[0].shear", 1.5, True),
    ("soil_layers[0].cohesion_top", 2.0, False),
    ("sections[0].diameter", 1.25, False),
])
def test_edit_reruns_and_moves_head_deflection(app, path, factor, grows):
    open_file(app, REPO / "examples" / "steel-pipe-soft-clay.inp")
    before = top_deflection(app)
    value = float(field(app, path).get_attribute("value"))
    milliseconds = edit_field(app, path, value * factor)
    after = top_deflection(app)
    moved = abs(after) > abs(before) if grows else abs(after) < abs(before)
    assert moved, f"{path}: head deflection {before} -> {after}"
    # The target is on the 95th percentile of edits, so one slow edit (a busy machine) is not a
    # miss: the median of this edit and a few more between the two values must meet it.
    times = [milliseconds] + [edit_field(app, path, value * (factor if step % 2 else 1))
                              for step in range(4)]
    assert statistics.median(times) <= EDIT_TO_REDRAW_LIMIT_MS, times


def banner_shows_out_of_date(driver):
    return "results out of date" in driver.find_element(By.TAG_NAME, "body").text.lower()


def wait_for_error_at(driver, path):
    return wait_until(lambda: field_error_text(driver, path), 10, f"an error shown at {path}")


def type_into(driver, path, text):
    """Types a text into the field at path as one edit (the value the user leaves there)."""
    driver.execute_script(
        "arguments[0].value = arguments[1];"
        "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));"
        "arguments[0].dispatchEvent(new Event('change', {bubbles: true}));",
        field(driver, path), text)


# What is done to the steel pipe example (a text typed into a field, or a value set through the
# app), where the error must show, and the engine's input error number (None: the form's own check).
ERROR_CASES = {
    "out-of-range increments": ("options.pile_increments", "5", "options.pile_increments", None),
    "missing layer value": ("soil_layers[0].cohesion_top", "", "soil_layers[0].cohesion_top",
                            None),
    # No check of the form knows the pile length: only the engine sees that the soil ends above
    # the tip.
    "soil above the tip": ("soil_layers[1].bottom", "40", "soil_layers[1].bottom", 18),
    "no layers": ("soil_layers", [], "soil_layers", 18),
}


@pytest.mark.parametrize("edit, value, shown_at, number", ERROR_CASES.values(),
                         ids=ERROR_CASES.keys())
def test_input_error_is_shown_at_its_field(app, edit, value, shown_at, number):
    open_file(app, REPO / "examples" / "steel-pipe-soft-clay.inp")
    good = app_results(app)
    if isinstance(value, str):
        type_into(app, edit, value)
    else:
        document = app_input(app)
        document[edit] = value
        set_app_input(app, document)
    text = wait_for_error_at(app, shown_at)
    wait_until(lambda: app_state(app) == "invalid", 10, "state 'invalid'")
    if number is None:
        assert "Input error" not in text, text
    else:
        assert f"Input error {number}:" in text, text
        assert number in [error.get("number") for error in
                          app.execute_script("return window.kavroApp.errors")]
    assert banner_shows_out_of_date(app)
    assert app_results(app) == good  # the last good results stay, greyed
    # The error list links to the field: following the link opens its pane.
    links = app.find_elements(By.CSS_SELECTOR, "#error-list a")
    assert len(links) == 1
    links[0].click()
    assert wait_until(lambda: [e for e in app.find_elements(By.CSS_SELECTOR, ".field-error")
                               if e.get_attribute("data-path") == shown_at and e.is_displayed()],
                      5, f"the error at {shown_at} in view")


@pytest.mark.parametrize("example", EXAMPLES, ids=[path.stem for path in EXAMPLES])
def test_inp_survives_the_app(app, example, tmp_path):
    json_form = tmp_path / "input.json"
    json_form.write_text(native_convert(example, "json"))
    open_file(app, example)
    saved = app.execute_script("return await window.kavroApp.saveText('inp')")
    assert saved == native_convert(json_form, "inp")


@pytest.mark.parametrize("example", EXAMPLES, ids=[path.stem for path in EXAMPLES])
def test_json_survives_the_app(app, example, tmp_path):
    json_form = tmp_path / f"{example.stem}.json"
    json_form.write_text(native_convert(example, "json"))
    open_file(app, json_form)
    saved = app.execute_script("return await window.kavroApp.saveText('json')")
    assert json.loads(saved) == json.loads(json_form.read_text())


def test_dragging_a_layer_boundary_moves_both_layers(app):
    open_file(app, REPO / "examples" / "steel-pipe-soft-clay.inp")
    boundary = app.find_element(By.CSS_SELECTOR, '[data-boundary="1"]')
    before = float(field(app, "soil_layers[0].bottom").get_attribute("value"))
    ActionChains(app).click_and_hold(boundary).move_by_offset(0, 40).release().perform()
    wait_until(lambda: float(field(app, "soil_layers[0].bottom").get_attribute("value")) != before,
               5, "soil_layers[0].bottom to change")
    bottom = float(field(app, "soil_layers[0].bottom").get_attribute("value"))
    top = float(field(app, "soil_layers[1].top").get_attribute("value"))
    assert bottom > before  # dragged downward: the upper layer grows
    assert top == bottom


def test_no_long_task_during_edits(app):
    open_file(app, REPO / "examples" / "steel-pipe-soft-clay.inp")
    shear = float(field(app, "loads[0].shear").get_attribute("value"))
    seen = app.execute_script("return window.kavroApp.longTasks.length")
    for step in range(1, 11):
        edit_field(app, "loads[0].shear", shear * (1 + 0.05 * step))
    longest = app.execute_script(
        "return Math.max(0, ...window.kavroApp.longTasks.slice(arguments[0]).map(t => t.duration))",
        seen)
    assert longest <= LONG_TASK_LIMIT_MS


def test_page_opens_to_first_results_in_time(app):
    first_redraw = app.execute_script(
        "const marks = performance.getEntriesByType('mark')"
        "  .filter(m => m.name.startsWith('kavro-redraw-'));"
        "return marks.length ? Math.min(...marks.map(m => m.startTime)) : null;")
    assert first_redraw is not None and app_results(app)["load_cases"]
    assert first_redraw <= PAGE_OPEN_LIMIT_MS


def test_every_screen_opens(app):
    """Walks every pane of the input and every group of the results, keeping a screenshot of
    each: the pane chosen is the one shown, the group chosen is scrolled into view."""
    open_file(app, REPO / "examples" / "pushover.inp")
    panes = [button.get_attribute("data-pane") for button in
             app.find_elements(By.CSS_SELECTOR, "#editor .pane-list button[data-pane]")]
    assert len(panes) >= 9
    for pane in panes:
        app.find_element(By.CSS_SELECTOR, f'.pane-list button[data-pane="{pane}"]').click()
        shown = [section.get_attribute("data-pane") for section in
                 app.find_elements(By.CSS_SELECTOR, "#editor section.pane[data-pane]")
                 if section.is_displayed()]
        assert shown == [pane]
        save_screenshot(app, f"screen-input-{pane}")
    buttons = [button for button in app.find_elements(By.CSS_SELECTOR, "#results .kr-nav button")
               if button.is_displayed()]  # the groups this run has results for
    groups = [button.text for button in buttons]
    assert "Response against depth" in groups and "Pushover" in groups
    for group, button in zip(groups, buttons):
        button.click()
        wait_until(lambda: app.execute_script(_HEADING_IN_VIEW, group), 5, f"{group} in view")
        save_screenshot(app, f"screen-results-{group}")


_HEADING_IN_VIEW = """
const heading = [...document.querySelectorAll('#results h2, #results h3')]
  .find(h => h.textContent.trim() === arguments[0]);
if (!heading) return false;
const top = heading.getBoundingClientRect().top;
return top >= 0 && top < window.innerHeight;
"""


def test_console_has_no_errors(browser):
    save_screenshot(browser, "last-screen")
    severe = [entry for entry in browser.kavro_console + [
        dict(entry, test="last") for entry in browser.get_log("browser")]
        if entry["level"] == "SEVERE"]
    assert severe == []
