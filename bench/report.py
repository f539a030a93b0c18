#!/usr/bin/env python3
"""Runs the benchmarks and prints one table of the figures and their goals.

    bench/report.py --build build-bench --run   measure, then print the table
    bench/report.py --build build-bench         the table of the last run

Every figure is a ratio of two medians measured side by side in one run,
since absolute times on a shared machine drift. Two figures time whole
processes, run in turn with their comparisons: `halyard site --stats` on a
site-structure file of 10 MB against a program that loads the same file
with pugixml and walks its tree (each with its start-up, the time on an
almost empty file, taken off), and `halyard copy` of a 20 MB project file
against `cp` of the same file. The others are Google Benchmark workloads
of halyard_bench: Draw against the same drawing done with one QPainter,
the page texts against memcpy of as many bytes, the editor's page picker
against a plain Qt tree of the same items, the property sheet against a
plain Qt sheet of the same structure, and
the growth of the host's enumeration of every link against a plain walk
over the tree, OK on a sheet of a million links, and the peak memory of
pasting the nested-count payloads against their size
(`halyard_bench --peak`). The medians are kept in
BUILD/bench/results.json, the table in BUILD/bench/table.json. Only the
standard library is used.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time

# ---- the inputs of the process figures ----

SITE_FOLDERS = {"site-0": 0, "site-1mb": 105, "site-10mb": 1050}  # about 9 600 bytes a folder
RECORD = ("record-20mb", 1000, 100)  # headers of links: about 20.8 MB


def write_inputs(bench, folder):
    os.makedirs(folder, exist_ok=True)
    for name, folders in SITE_FOLDERS.items():
        subprocess.run([bench, "--write-site", os.path.join(folder, name + ".xml"), str(folders)], check=True)
    name, headers, links = RECORD
    subprocess.run([bench, "--write-record", os.path.join(folder, name + ".hmenu"), str(headers), str(links)],
                   check=True)


def time_processes(commands, rounds):
    """Median wall time in milliseconds of each command, run in turn."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    times = {name: [] for name in commands}
    for _ in range(rounds):
        for name, command in commands.items():
            start = time.perf_counter()
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL, env=env)
            times[name].append((time.perf_counter() - start) * 1000)
    return {name: statistics.median(values) for name, values in times.items()}


def run_processes(build, folder, rounds):
    halyard = os.path.join(build, "bin", "halyard")
    pugixml = os.path.join(build, "bin", "halyard_bench_pugixml")
    record = os.path.join(folder, RECORD[0] + ".hmenu")
    commands = {}
    for name in SITE_FOLDERS:
        path = os.path.join(folder, name + ".xml")
        commands["site/halyard/" + name] = [halyard, "site", path, "--stats"]
        commands["site/pugixml/" + name] = [pugixml, path]
    commands["record/halyard_copy"] = [halyard, "copy", record, os.path.join(folder, "copy.hmenu")]
    commands["record/cp"] = ["cp", record, os.path.join(folder, "cp.hmenu")]
    print("Timing {} processes {} times each".format(len(commands), rounds), flush=True)
    return time_processes(commands, rounds)


def run_workloads(bench, repetitions, min_time):
    """Median CPU time in milliseconds of each Google Benchmark workload."""
    out = bench + ".json"
    command = [
        bench,
        "--benchmark_repetitions={}".format(repetitions),
        "--benchmark_report_aggregates_only=true",
        "--benchmark_min_time={}".format(min_time),
        "--benchmark_out={}".format(out),
        "--benchmark_out_format=json",
    ]
    print("Running", " ".join(command), flush=True)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    with open(out, encoding="utf-8") as f:
        data = json.load(f)
    os.remove(out)
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    medians = {}
    for run in data.get("benchmarks", []):
        if run.get("aggregate_name") == "median":
            medians[run["run_name"]] = run["cpu_time"] * scale[run.get("time_unit", "ns")]
    return medians


PEAKS = ["paste/nested/56K", "paste/nested/112K"]


def run_peaks(bench):
    """Peak memory growth in bytes of one run of each workload of PEAKS, and its bytes."""
    found = {}
    for name in PEAKS:
        result = subprocess.run([bench, "--peak", name], check=True, capture_output=True, text=True)
        line = json.loads(result.stdout.strip().splitlines()[-1])
        found["peak/" + name] = line["peak_growth"]
        found["bytes/" + name] = line["bytes"]
    return found


# ---- the figures ----

def figures(ms):
    """Rows of (figure, measured, compared with, ratio, goal text, met)."""
    rows = []

    def add(figure, measured, compared, ratio, goal, test):
        rows.append({
            "figure": figure,
            "measured": measured,
            "measured_ms": ms.get(measured),
            "compared": compared,
            "compared_ms": ms.get(compared),
            "ratio": ratio,
            "goal": goal,
            "result": "" if ratio is None or test is None else ("met" if test(ratio) else "missed"),
        })

    def work(name, startup):
        if name in ms and startup in ms:
            return ms[name] - ms[startup]
        return None

    def ratio(a, b):
        return a / b if a is not None and b else None

    halyard10 = work("site/halyard/site-10mb", "site/halyard/site-0")
    halyard1 = work("site/halyard/site-1mb", "site/halyard/site-0")
    pugixml10 = work("site/pugixml/site-10mb", "site/pugixml/site-0")
    add("Site structure of 10 MB: halyard site --stats / pugixml load and walk, start-up taken off",
        "site/halyard/site-10mb", "site/pugixml/site-10mb", ratio(halyard10, pugixml10), "<= 4", lambda v: v <= 4)
    add("Site structure, growth from 1 MB to 10 MB (halyard site --stats, start-up taken off)",
        "site/halyard/site-10mb", "site/halyard/site-1mb", ratio(halyard10, halyard1), "<= 12", lambda v: v <= 12)
    pugixml1 = work("site/pugixml/site-1mb", "site/pugixml/site-0")
    add("Site structure, pugixml's own growth from 1 MB to 10 MB (for comparison)",
        "site/pugixml/site-10mb", "site/pugixml/site-1mb", ratio(pugixml10, pugixml1), "", None)
    add("Record of 20 MB: halyard copy / cp", "record/halyard_copy", "record/cp",
        ratio(ms.get("record/halyard_copy"), ms.get("record/cp")), "<= 20", lambda v: v <= 20)
    for size, what in (("default", "the default menu"), ("items/50", "50 items")):
        draw, floor = "preview/draw/" + size, "preview/floor/" + size
        add("Draw of {} / the same runs and rectangles with one QPainter".format(what), draw, floor,
            ratio(ms.get(draw), ms.get(floor)), "<= 3", lambda v: v <= 3)
    texts, copy = "text/all/links/1000", "text/memcpy/all/links/1000"
    add("Page texts of 1 000 links: share of memcpy's bandwidth", texts, copy, ratio(ms.get(copy), ms.get(texts)),
        ">= 0.01", lambda v: v >= 0.01)
    add("Page texts, growth from 100 to 1 000 links", texts, "text/all/links/100",
        ratio(ms.get(texts), ms.get("text/all/links/100")), "<= 12", lambda v: v <= 12)
    picker, plain = "editor/select_page/10000", "editor/plain_tree/10000"
    add("Page picker on a site of 10 000 pages / a plain QTreeWidget of the same items", picker, plain,
        ratio(ms.get(picker), ms.get(plain)), "<= 2", lambda v: v <= 2)
    dialog, plain = "editor/link_dialog/50000", "editor/plain_dialog/50000"
    add("Link dialog on a link to the last of 50 000 pages / a plain QDialog that finds and shows the same page",
        dialog, plain, ratio(ms.get(dialog), ms.get(plain)), "<= 1.5", lambda v: v <= 1.5)
    edit, plain = "editor/edit_site/50000", "editor/plain_site_program/50000"
    add("edit --site on 50 000 pages, after start-up / a plain Qt program reading and showing the same",
        edit, plain, ratio(ms.get(edit), ms.get(plain)), "<= 1.5", lambda v: v <= 1.5)
    sheet, floor = "sheet/open/1100", "sheet/floor/1100"
    add("Property sheet on 100 headers of 10 links, Style page shown / a plain Qt sheet of the same structure",
        sheet, floor, ratio(ms.get(sheet), ms.get(floor)), "<= 1.5", lambda v: v <= 1.5)
    add("Property sheet, growth from 110 to 1 100 entries", sheet, "sheet/open/110",
        ratio(ms.get(sheet), ms.get("sheet/open/110")), "<= 12", lambda v: v <= 12)
    # 300 000 one-link headers take some 350 MB, ten times the last-level
    # cache that 30 000 nearly fit in, so even a plain walk over the tree
    # grows by far more than ten times; the enumeration is judged by how
    # much more it grows than that walk.
    enumerate_growth = ratio(ms.get("links/enumerate/300000"), ms.get("links/enumerate/30000"))
    walk_growth = ratio(ms.get("links/walk/300000"), ms.get("links/walk/30000"))
    add("Link enumeration, 30 000 -> 300 000 one-link headers: growth / a plain walk's growth",
        "links/enumerate/300000", "links/walk/300000", ratio(enumerate_growth, walk_growth), "<= 1.5",
        lambda v: v <= 1.5)
    ok, ok_smaller = "sheet/ok/1000000", "sheet/ok/100000"
    add("OK on one main item of 1 000 000 links, in seconds (the page's menu copied into the object)",
        ok, "", ratio(ms.get(ok), 1000), "<= 2", lambda v: v <= 2)
    add("OK, growth from 100 000 to 1 000 000 links", ok, ok_smaller, ratio(ms.get(ok), ms.get(ok_smaller)),
        "<= 12", lambda v: v <= 12)
    for name in PEAKS:
        peak, size = ms.get("peak/" + name), ms.get("bytes/" + name)
        add("Paste of the nested-count payload of {}B: peak memory growth ({}) / payload size".format(
            name.rsplit("/", 1)[1], "-" if peak is None else "{:.2f} MB".format(peak / 1e6)),
            name, "", ratio(peak, size), "<= 10", lambda v: v <= 10)
    return rows


# ---- printing ----

def human_ms(value):
    if value is None:
        return "-"
    if value >= 1:
        return "{:.1f} ms".format(value)
    return "{:.1f} us".format(value * 1000)


def render(rows, ms):
    headers = ["Figure", "Measured", "Median", "Compared with", "Median", "Ratio", "Goal", "Result"]
    table = [[
        row["figure"],
        row["measured"],
        human_ms(row["measured_ms"]),
        row["compared"],
        human_ms(row["compared_ms"]),
        "-" if row["ratio"] is None else "{:.3g}".format(row["ratio"]),
        row["goal"],
        row["result"],
    ] for row in rows]
    widths = [max(len(h), *(len(cells[i]) for cells in table)) for i, h in enumerate(headers)]

    def line(cells):
        return "| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |"

    lines = [line(headers), "|" + "|".join("-" * (w + 2) for w in widths) + "|"]
    lines += [line(cells) for cells in table]
    startups = ["site/halyard/site-0", "site/pugixml/site-0"]
    lines.append("")
    lines.append("Start-up (almost empty site file): halyard {}, pugixml program {}.".format(
        human_ms(ms.get(startups[0])), human_ms(ms.get(startups[1]))))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build-bench", help="the build folder that holds bin/halyard_bench")
    parser.add_argument("--run", action="store_true", help="measure first")
    parser.add_argument("--rounds", type=int, default=15, help="runs of each process")
    parser.add_argument("--repetitions", type=int, default=5, help="repetitions of each workload")
    parser.add_argument("--min-time", type=float, default=0.2, help="seconds per repetition")
    args = parser.parse_args()

    bench = os.path.join(args.build, "bin", "halyard_bench")
    folder = os.path.join(args.build, "bench")
    results = os.path.join(folder, "results.json")
    if args.run:
        inputs = os.path.join(folder, "inputs")
        write_inputs(bench, inputs)
        ms = run_processes(args.build, inputs, args.rounds)
        ms.update(run_workloads(bench, args.repetitions, args.min_time))
        ms.update(run_peaks(bench))
        with open(results, "w", encoding="utf-8") as f:
            json.dump(ms, f, indent=1, sort_keys=True)
    if not os.path.exists(results):
        sys.exit("No results in {}; run with --run first.".format(results))
    with open(results, encoding="utf-8") as f:
        ms = json.load(f)
    rows = figures(ms)
    print()
    print(render(rows, ms))
    met = sum(1 for row in rows if row["result"] == "met")
    missed = sum(1 for row in rows if row["result"] == "missed")
    print()
    print("{} goals met, {} missed.".format(met, missed))
    with open(os.path.join(folder, "table.json"), "w", encoding="utf-8") as f:
        json.dump({"rows": rows, "medians_ms": ms, "goals_met": met, "goals_missed": missed}, f, indent=1)
    print("Table written to", os.path.join(folder, "table.json"))


if __name__ == "__main__":
    main()
