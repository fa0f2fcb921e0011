#!/usr/bin/python3
"""Measures the browser app against its performance targets and prints a table.

    /usr/bin/python3 web/tests/measure_performance.py [--edits 50] [--opens 5]
                                                     [--screenshot docs/images/web-app.png]

Edit to redraw: 50 edits of the first load case's shear, typed into its field, on a pile of 100
and of 500 increments with 10 load cases (made from an example); the time of each edit is the
app's 'kavro-edit-to-redraw' Performance measure. Page open: navigation start to the first
'kavro-redraw' mark, over several opens. Size: the sum of gzip -9 of every file of the app
folder. Long tasks: the longest main-thread task the Long Tasks API reported during all of it.
Exits with 1 when a target is missed.
"""

import argparse
import copy
import gzip
import json
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from conftest import (APP_INDEX, REPO, WINDOW, app_state, edit_field, native_convert,  # noqa: E402
                      open_app, open_file, run_count, set_app_input, start_browser, stop_browser,
                      wait_until)

EXAMPLE = REPO / "examples" / "steel-pipe-soft-clay.inp"


def percentile(values, fraction):
    """Nearest-rank percentile: the smallest value with at least `fraction` of them at or below."""
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * fraction // 1))
    return ordered[int(rank) - 1]


def ten_case_input(increments):
    document = json.loads(native_convert(EXAMPLE, "json"))
    document["options"]["pile_increments"] = increments
    template = document["loads"][0]
    document["loads"] = []
    for case in range(10):
        load = copy.deepcopy(template)
        load["shear"] = 10000.0 + 5000.0 * case
        document["loads"].append(load)
    return document


def edit_times(driver, increments, edits):
    before = run_count(driver)
    set_app_input(driver, ten_case_input(increments))
    wait_until(lambda: run_count(driver) > before and app_state(driver) == "ready", 60,
               f"the run of the {increments}-increment input")
    seen = driver.execute_script("return window.kavroApp.longTasks.length")
    times = []
    for edit in range(edits):
        # Alternate between two shears so that every edit is a change that must be re-analysed.
        times.append(edit_field(driver, "loads[0].shear", 20000.0 + 1000.0 * (edit % 2)))
    longest = driver.execute_script(
        "return Math.max(0, ...window.kavroApp.longTasks.slice(arguments[0]).map(t => t.duration))",
        seen)
    return times, longest


def open_times(driver, opens):
    times = []
    for _ in range(opens):
        open_app(driver)
        times.append(driver.execute_script(
            "return Math.min(...performance.getEntriesByType('mark')"
            ".filter(m => m.name.startsWith('kavro-redraw-')).map(m => m.startTime))"))
    return times


def gzipped_size(folder):
    return sum(len(gzip.compress(path.read_bytes(), compresslevel=9))
               for path in sorted(folder.rglob("*")) if path.is_file())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--edits", type=int, default=50)
    parser.add_argument("--opens", type=int, default=5)
    parser.add_argument("--screenshot", type=Path,
                        help="also save the results screen of an example as this PNG")
    arguments = parser.parse_args()

    driver = start_browser()
    try:
        opens = open_times(driver, arguments.opens)
        small, longest_small = edit_times(driver, 100, arguments.edits)
        large, longest_large = edit_times(driver, 500, arguments.edits)
        # Tasks of the last page load as well: parsing the app's scripts happens on the page.
        longest_all = driver.execute_script(
            "return Math.max(0, ...window.kavroApp.longTasks.map(t => t.duration))")
        if arguments.screenshot:
            open_app(driver)
            # The whole window as the page: a screenshot of exactly the window size.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": WINDOW[0], "height": WINDOW[1], "deviceScaleFactor": 1, "mobile": False})
            open_file(driver, EXAMPLE)
            arguments.screenshot.parent.mkdir(parents=True, exist_ok=True)
            driver.save_screenshot(str(arguments.screenshot))
    finally:
        stop_browser(driver)

    size = gzipped_size(APP_INDEX.parent)
    rows = [
        ("edit to redraw, 100 increments, 10 cases", f"p95 {percentile(small, 0.95):.1f} ms",
         f"median {statistics.median(small):.1f} ms, max {max(small):.1f} ms",
         "p95 <= 100 ms", percentile(small, 0.95) <= 100),
        ("edit to redraw, 500 increments, 10 cases", f"p95 {percentile(large, 0.95):.1f} ms",
         f"median {statistics.median(large):.1f} ms, max {max(large):.1f} ms",
         "p95 <= 300 ms", percentile(large, 0.95) <= 300),
        ("page open to first results", f"max {max(opens):.0f} ms",
         f"median {statistics.median(opens):.0f} ms over {len(opens)} opens",
         "<= 1500 ms", max(opens) <= 1500),
        ("app folder, gzip -9 per file", f"{size / 1e6:.3f} MB", f"{size} bytes",
         "<= 1.5 MB", size <= 1.5e6),
        ("longest main-thread task during the edits", f"{max(longest_small, longest_large):.0f} ms",
         f"{longest_small:.0f} / {longest_large:.0f} ms; {longest_all:.0f} with the page load",
         "<= 50 ms",
         max(longest_small, longest_large) <= 50),
    ]
    print(f"Headless Chromium, window {WINDOW[0]}x{WINDOW[1]}, {arguments.edits} edits per pile")
    print(f"| {'measure':42} | {'figure':14} | {'detail':42} | {'target':14} | met |")
    print(f"|{'-' * 44}|{'-' * 16}|{'-' * 44}|{'-' * 16}|-----|")
    for name, figure, detail, target, met in rows:
        verdict = "yes" if met else "NO"
        print(f"| {name:42} | {figure:14} | {detail:42} | {target:14} | {verdict:3} |")
    return 0 if all(row[-1] for row in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
