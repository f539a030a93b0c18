#!/usr/bin/env python3
"""Runs the benchmarks and prints one table of what they show.

    bench/report.py --build build-bench --run         time every workload
    bench/report.py --build build-bench --callgrind   count instructions too
    bench/report.py --build build-bench               the table of the last runs

--run runs halyard_bench with repetitions and keeps Google Benchmark's JSON
in BUILD/bench/results.json. --callgrind runs every workload a few times
under valgrind's callgrind, counting only inside halyard_probe_runs, and
keeps the counts in BUILD/bench/callgrind.json. The table takes each
figure's median from the one run, the ratio it is judged by (ratios of
medians of the same run, since absolute times on a shared machine drift)
and the goal beside it; it is printed and written to BUILD/bench/table.json.
Only the standard library is used.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# ---- what is judged, and against what ----

SITE = "site/{}/200"
RECORD = "record/{}/1000"
TEXTS = [
    ("html/default", "GetHtml, default menu"),
    ("css/default", "GetCSS, default menu"),
    ("breakpoint_css/default", "GetBreakPointCSS, default menu"),
    ("ready_script/default", "GetDocumentReadyScript, default menu"),
    ("header_html/default", "GetHeaderHtml, default menu"),
    ("html/links/10", "GetHtml, 10 links"),
    ("html/links/100", "GetHtml, 100 links"),
    ("html/links/1000", "GetHtml, 1 000 links"),
    ("html/links/10000", "GetHtml, 10 000 links"),
]
PREVIEWS = [
    ("default", "Draw, default menu (3 items)", True),
    ("items/5", "Draw, 5 items", False),
    ("items/50", "Draw, 50 items", True),
]
GROWTH = [
    ("site/halyard/20", "site/halyard/200", "CSiteXml::Parse, 20 -> 200 folders"),
    ("site/pugixml/20", "site/pugixml/200", "pugixml, 20 -> 200 folders (for comparison)"),
    ("site/expat/20", "site/expat/200", "expat + tree, 20 -> 200 folders (for comparison)"),
    ("record/store/1000", "record/store/10000", "record store, 1 000 -> 10 000 headers"),
    ("record/load/1000", "record/load/10000", "record load, 1 000 -> 10 000 headers"),
    ("record/memcpy/1000", "record/memcpy/10000", "memcpy of the record, 1 000 -> 10 000 headers (for comparison)"),
    ("text/html/links/10", "text/html/links/100", "GetHtml, 10 -> 100 links"),
    ("text/html/links/100", "text/html/links/1000", "GetHtml, 100 -> 1 000 links"),
    ("text/html/links/1000", "text/html/links/10000", "GetHtml, 1 000 -> 10 000 links"),
    ("preview/draw/items/5", "preview/draw/items/50", "Draw, 5 -> 50 items"),
    ("sheet/open/110", "sheet/open/1100", "property sheet opened, 110 -> 1 100 entries"),
]
SHEET = "sheet/{}/1100"
LINKS = "links/{}/{}"
LINK_GROWTH_LIMIT = 1.5
GROWTH_LIMIT = 12.0
PICKER = "editor/{}/10000"


def load_medians(path):
    """Median CPU time in microseconds, bytes per run and label, by name."""
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    medians = {}
    for run in data.get("benchmarks", []):
        if run.get("aggregate_name") != "median":
            continue
        medians[run["run_name"]] = {
            "us": run["cpu_time"] * scale[run.get("time_unit", "ns")],
            "bytes": int(run.get("bytes", 0)),
            "label": run.get("label", ""),
        }
    return medians


def load_counts(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Table:
    def __init__(self, medians, counts):
        self.medians = medians
        self.counts = counts
        self.rows = []

    def time(self, name):
        found = self.medians.get(name)
        return found["us"] if found else None

    def row(self, section, figure, name, judged_by="", value=None, goal="", met=None, value_format="{:.3f}"):
        found = self.medians.get(name, {})
        count = self.counts.get(name, {})
        us = found.get("us")
        size = found.get("bytes") or count.get("bytes")
        self.rows.append({
            "section": section,
            "figure": figure,
            "benchmark": name,
            "bytes": size,
            "reads": found.get("label", ""),
            "median_us": us,
            "mb_per_s": size / us if us and size else None,
            "judged_by": judged_by,
            "value": value,
            "value_text": "" if value is None else value_format.format(value),
            "goal": goal,
            "result": "" if met is None else ("met" if met else "missed"),
            "instructions_per_byte": count.get("ir_per_byte"),
        })

    def ratio(self, a, b):
        ta, tb = self.time(a), self.time(b)
        return ta / tb if ta and tb else None


def judge(value, test):
    return None if value is None else test(value)


def build(medians, counts):
    t = Table(medians, counts)

    section = "1. Site structure reader, 200 folders of 50 pages"
    pugixml = SITE.format("pugixml")
    to_pugixml = t.ratio(SITE.format("halyard"), pugixml)
    to_expat = t.ratio(SITE.format("halyard"), SITE.format("expat"))
    t.row(section, "CSiteXml::Parse, reads the UTF-16 text", SITE.format("halyard"),
          "time / pugixml's", to_pugixml, "<= 4", judge(to_pugixml, lambda v: v <= 4))
    t.row(section, "CSiteXml::Parse against expat building its tree", SITE.format("halyard"),
          "time / expat's", to_expat, "< 1", judge(to_expat, lambda v: v < 1))
    t.row(section, "CSiteXml::Parse, first text of a new reader", SITE.format("halyard_first"),
          "time / pugixml's", t.ratio(SITE.format("halyard_first"), pugixml))
    t.row(section, "pugixml load_buffer, reads the UTF-8 text", pugixml, "time / pugixml's", t.ratio(pugixml, pugixml))
    t.row(section, "expat building a tree, reads the UTF-8 text", SITE.format("expat"), "time / pugixml's",
          t.ratio(SITE.format("expat"), pugixml))
    t.row(section, "memcpy of the UTF-16 text", SITE.format("memcpy_utf16"), "time / pugixml's",
          t.ratio(SITE.format("memcpy_utf16"), pugixml))
    t.row(section, "memcpy of the UTF-8 text", SITE.format("memcpy_utf8"), "time / pugixml's",
          t.ratio(SITE.format("memcpy_utf8"), pugixml))

    section = "2. Record of a menu of 1 000 headers of 100 links"
    memcpy = RECORD.format("memcpy")
    store = t.ratio(memcpy, RECORD.format("store"))
    load = t.ratio(memcpy, RECORD.format("load"))
    t.row(section, "store, memory file rewound", RECORD.format("store"), "share of memcpy's MB/s", store, ">= 0.15",
          judge(store, lambda v: v >= 0.15))
    t.row(section, "store into a new memory file", RECORD.format("store_fresh_file"), "share of memcpy's MB/s",
          t.ratio(memcpy, RECORD.format("store_fresh_file")))
    t.row(section, "load over the loaded menu", RECORD.format("load"), "share of memcpy's MB/s", load, ">= 0.03",
          judge(load, lambda v: v >= 0.03))
    t.row(section, "memcpy of the record", memcpy)

    section = "3. Page texts, UTF-16 bytes produced"
    for name, figure in TEXTS:
        share = t.ratio("text/memcpy/" + name, "text/" + name)
        t.row(section, figure, "text/" + name, "share of memcpy's MB/s", share, ">= 0.10",
              judge(share, lambda v: v >= 0.10))

    section = "4. Preview into a 1 200 x 60 image"
    for name, figure, judged in PREVIEWS:
        over = t.ratio("preview/draw/" + name, "preview/floor/" + name)
        t.row(section, figure, "preview/draw/" + name, "time / QPainter floor's", over,
              "<= 3" if judged else "", judge(over, lambda v: v <= 3) if judged else None)
        t.row(section, figure.replace("Draw", "QPainter floor"), "preview/floor/" + name)

    section = "5. Growth: time at 10 n / time at n"
    for small, large, figure in GROWTH:
        growth = t.ratio(large, small)
        judged = "for comparison" not in figure
        t.row(section, figure, large, "time ratio", growth, "<= 12" if judged else "",
              judge(growth, lambda v: v <= GROWTH_LIMIT) if judged else None, "{:.1f}")
        ir_small = counts.get(small, {}).get("ir_per_run")
        ir_large = counts.get(large, {}).get("ir_per_run")
        if ir_small and ir_large:
            t.rows[-1]["instruction_ratio"] = ir_large / ir_small

    section = "6. Page picker opening on a site of 10 000 pages"
    plain = PICKER.format("plain_tree")
    over = t.ratio(PICKER.format("select_page"), plain)
    t.row(section, "CSelectPageDialog, the last page preselected", PICKER.format("select_page"),
          "time / plain QTreeWidget's", over, "<= 2", judge(over, lambda v: v <= 2))
    t.row(section, "plain QTreeWidget of the same items", plain)

    # 300 000 one-link headers take some 350 MB, ten times the last-level
    # cache that 30 000 nearly fit in, so even a plain walk over the tree
    # grows by far more than ten times. The enumeration is judged by how
    # much more it grows than that walk; instructions, where counted, grow
    # by the tenfold the work does.
    section = "7. Link enumeration, 30 000 -> 300 000 one-link headers"
    rows = [("enumerate", "GetURLCount + GetURL of every link"),
            ("walk", "plain walk copying every address (for comparison)")]
    for who, figure in rows:
        small, large = LINKS.format(who, 30000), LINKS.format(who, 300000)
        t.row(section, figure + ", time ratio", large, "time ratio", t.ratio(large, small), "", None, "{:.1f}")
        ir_small = counts.get(small, {}).get("ir_per_run")
        ir_large = counts.get(large, {}).get("ir_per_run")
        if ir_small and ir_large:
            t.rows[-1]["instruction_ratio"] = ir_large / ir_small
    enumerate_growth = t.ratio(LINKS.format("enumerate", 300000), LINKS.format("enumerate", 30000))
    walk_growth = t.ratio(LINKS.format("walk", 300000), LINKS.format("walk", 30000))
    over = enumerate_growth / walk_growth if enumerate_growth and walk_growth else None
    t.row(section, "GetURLCount + GetURL, growth beyond the walk's", LINKS.format("enumerate", 300000),
          "time ratio / walk's", over, "<= {}".format(LINK_GROWTH_LIMIT),
          judge(over, lambda v: v <= LINK_GROWTH_LIMIT), "{:.2f}")

    section = "8. Property sheet on 100 headers of 10 links, Style page shown"
    over = t.ratio(SHEET.format("open"), SHEET.format("floor"))
    t.row(section, "sheet opened as Properties does", SHEET.format("open"), "time / floor's", over, "<= 2",
          judge(over, lambda v: v <= 2))
    t.row(section, "QTreeWidget of the entries and the font list (floor)", SHEET.format("floor"))
    t.row(section, "sheet opened, 10 headers of 10 links", "sheet/open/110", "time / floor's",
          t.ratio("sheet/open/110", "sheet/floor/110"))
    t.row(section, "sheet opened on an empty menu (its pages and preview alone)", "sheet/open/0", "time / floor's",
          t.ratio("sheet/open/0", SHEET.format("floor")))
    return t.rows


# ---- printing ----

def human_time(us):
    if us is None:
        return "-"
    if us >= 1000:
        return "{:.2f} ms".format(us / 1000)
    if us >= 1:
        return "{:.2f} us".format(us)
    return "{:.0f} ns".format(us * 1000)


def human_rate(mb):
    if mb is None:
        return "-"
    return "{:.2f} GB/s".format(mb / 1000) if mb >= 1000 else "{:.0f} MB/s".format(mb)


def render(rows):
    headers = ["Figure", "Bytes (what)", "Median", "Rate", "Judged by", "Ratio", "Goal", "Result", "Ir/byte"]
    lines = []
    section = None
    table = []
    for row in rows:
        if row["section"] != section:
            section = row["section"]
            table.append(None)
            table.append([section])
        what = "{} ({})".format(row["bytes"], row["reads"]) if row["bytes"] else "-"
        value = row["value_text"]
        if "instruction_ratio" in row:
            value += " (Ir {:.1f})".format(row["instruction_ratio"])
        ir = row["instructions_per_byte"]
        table.append([
            row["figure"],
            what,
            human_time(row["median_us"]),
            human_rate(row["mb_per_s"]),
            row["judged_by"],
            value,
            row["goal"],
            row["result"],
            "-" if ir is None else "{:.2f}".format(ir),
        ])
    widths = [len(h) for h in headers]
    for cells in table:
        if cells and len(cells) == len(headers):
            widths = [max(w, len(c)) for w, c in zip(widths, cells)]

    def line(cells):
        return "| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |"

    lines.append(line(headers))
    lines.append("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for cells in table:
        if cells is None:
            continue
        if len(cells) == 1:
            lines.append(line(["**" + cells[0] + "**"] + [""] * (len(headers) - 1)))
        else:
            lines.append(line(cells))
    return "\n".join(lines)


# ---- running ----

# Each figure runs in a process of its own, so that none inherits the heap
# that the figure before it left behind (the record figures free hundreds
# of megabytes in pieces); within a figure every comparison shares one run.
FIGURE_GROUPS = ["site/", "record/", "text/", "preview/", "editor/", "links/", "sheet/"]


def run_benchmarks(binary, out, repetitions, min_time):
    merged = None
    for group in FIGURE_GROUPS:
        part = out + "." + group.strip("/")
        command = [
            binary,
            "--benchmark_filter=^" + group,
            "--benchmark_repetitions={}".format(repetitions),
            "--benchmark_report_aggregates_only=true",
            "--benchmark_min_time={}".format(min_time),
            "--benchmark_out={}".format(part),
            "--benchmark_out_format=json",
        ]
        print("Running", " ".join(command), flush=True)
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        with open(part, encoding="utf-8") as f:
            data = json.load(f)
        os.remove(part)
        if merged is None:
            merged = data
        else:
            merged["benchmarks"].extend(data["benchmarks"])
    with open(out, "w", encoding="utf-8") as f:
        json.dump(merged, f, indent=1)


def list_workloads(binary):
    listing = subprocess.run([binary, "--list"], check=True, capture_output=True, text=True).stdout
    workloads = []
    for text in listing.splitlines():
        name, size, _ = text.split("\t", 2)
        workloads.append((name, int(size)))
    return workloads


def count_instructions(binary, name, size, folder):
    # Enough runs to read a few megabytes, at least two and at most fifty.
    runs = max(2, min(50, 4_000_000 // max(size, 1)))
    out = os.path.join(folder, re.sub(r"[^A-Za-z0-9]+", "_", name) + ".out")
    subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, "--toggle-collect=halyard_probe_runs",
         binary, "--probe", name, str(runs)],
        check=True, capture_output=True)
    total = None
    with open(out, encoding="utf-8", errors="replace") as f:
        for text in f:
            if text.startswith("summary:") or text.startswith("totals:"):
                total = int(text.split()[1])
    if total is None:
        raise RuntimeError("no instruction count for " + name)
    return name, {"bytes": size, "runs": runs, "ir_per_run": total / runs, "ir_per_byte": total / runs / size}


def run_callgrind(binary, out, jobs):
    if shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed; apt-get install valgrind, then run again.")
    workloads = list_workloads(binary)
    print("Counting instructions of {} workloads under callgrind".format(len(workloads)), flush=True)
    counts = {}
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        futures = [pool.submit(count_instructions, binary, name, size, folder) for name, size in workloads]
        for future in concurrent.futures.as_completed(futures):
            name, count = future.result()
            counts[name] = count
    with open(out, "w", encoding="utf-8") as f:
        json.dump(counts, f, indent=1, sort_keys=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build-bench", help="the build folder that holds bin/halyard_bench")
    parser.add_argument("--run", action="store_true", help="time every workload first")
    parser.add_argument("--callgrind", action="store_true", help="count instructions under callgrind first")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--min-time", type=float, default=0.2, help="seconds per repetition")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="callgrind runs at once")
    args = parser.parse_args()

    binary = os.path.join(args.build, "bin", "halyard_bench")
    folder = os.path.join(args.build, "bench")
    os.makedirs(folder, exist_ok=True)
    results = os.path.join(folder, "results.json")
    callgrind = os.path.join(folder, "callgrind.json")
    if args.run:
        run_benchmarks(binary, results, args.repetitions, args.min_time)
    if args.callgrind:
        run_callgrind(binary, callgrind, args.jobs)

    medians = load_medians(results)
    if not medians:
        sys.exit("No benchmark results in {}; run with --run first.".format(results))
    rows = build(medians, load_counts(callgrind))
    print()
    print(render(rows))
    missed = [row["figure"] for row in rows if row["result"] == "missed"]
    met = sum(1 for row in rows if row["result"] == "met")
    print()
    print("{} goals met, {} missed.".format(met, len(missed)))
    with open(os.path.join(folder, "table.json"), "w", encoding="utf-8") as f:
        json.dump({"rows": rows, "goals_met": met, "goals_missed": len(missed)}, f, indent=1)
    print("Table written to", os.path.join(folder, "table.json"))


if __name__ == "__main__":
    main()
