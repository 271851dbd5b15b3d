#!/usr/bin/env python3
"""Turns kavrel_bench's JSON output into the tables of bench/README.md (medians, CPU and wall)."""
import json
import re
import sys
from collections import defaultdict


def medians(path):
    with open(path) as f:
        data = json.load(f)
    found = {}
    for b in data["benchmarks"]:
        name = b["name"]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") != "median":
                continue
            name = re.sub(r"/iterations:\d+|/repeats:\d+|/real_time|_median$", "", name)
        else:
            name = re.sub(r"/iterations:\d+|/repeats:\d+|/real_time", "", name)
            if name in found:
                continue
        found[name] = b
    return found


def ms(b, key):
    scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6, "s": 1e3}[b["time_unit"]]
    return b[key] * scale


def fmt(value):
    if value is None:
        return ""
    return f"{value:.1f}" if value >= 10 else f"{value:.2f}"


def main(path):
    found = medians(path)
    rows = defaultdict(dict)
    for name, b in found.items():
        parts = name.split("/")
        if parts[0] == "cmd":
            _, command, board, view, mode = parts
            rows[command][(board, view, mode)] = b
    print("| command | L 全表示 headless | L 全表示 Qt | L ピン headless | L ピン Qt | XL headless | XL Qt | XL/L |")
    print("|---|---|---|---|---|---|---|---|")
    for command, cells in rows.items():
        out = []
        for key in [("L", "all", "headless"), ("L", "all", "qt"), ("L", "pins", "headless"),
                    ("L", "pins", "qt"), ("XL", "all", "headless"), ("XL", "all", "qt")]:
            b = cells.get(key)
            out.append(f"{fmt(ms(b, 'cpu_time'))} ({fmt(ms(b, 'real_time'))})" if b else "")
        ratio = ""
        if ("L", "all", "headless") in cells and ("XL", "all", "headless") in cells:
            l = ms(cells[("L", "all", "headless")], "cpu_time")
            x = ms(cells[("XL", "all", "headless")], "cpu_time")
            ratio = f"{x / l:.1f}" if l > 0.5 else "(<0.5 ms)"
        print(f"| {command} | " + " | ".join(out) + f" | {ratio} |")
    print()
    print("| file step | board | CPU ms | wall ms | iconv CPU ms | iconv wall ms | ratio CPU | ratio wall |")
    print("|---|---|---|---|---|---|---|---|")
    pairs = [("open_KVR", "iconv_KVR"), ("import_NET", "iconv_NET"), ("save_KVR", "iconv_KVR"),
             ("save_KVR_japanese", "iconv_KVR_japanese"), ("export_NET", "iconv_NET"),
             ("cli_import_NET", "iconv_NET"), ("cli_export_KVR", "iconv_KVR")]
    for board in ("L", "XL"):
        for step, reference in pairs:
            b = found.get(f"file/{step}/{board}")
            r = found.get(f"file/{reference}/{board}")
            if not b or not r:
                continue
            iconv_cpu = r.get("iconv_cpu_ms")
            # A kavrel-cli row's own CPU time is the child process's, in its counter.
            cpu = b.get("cli_cpu_ms", ms(b, "cpu_time"))
            cpu_ratio = f"{cpu / iconv_cpu:.2f}" if iconv_cpu else ""
            print(f"| {step} | {board} | {fmt(cpu)} | {fmt(ms(b, 'real_time'))} | "
                  f"{fmt(iconv_cpu)} | {fmt(ms(r, 'real_time'))} | {cpu_ratio} | "
                  f"{ms(b, 'real_time') / ms(r, 'real_time'):.2f} |")
    print()
    for name, b in found.items():
        if name.startswith("process/"):
            extra = ", ".join(f"{k} {b[k]:.1f}" for k in ("RSS_MB", "peak_MB") if k in b)
            print(f"- {name}: {fmt(ms(b, 'real_time'))} ms wall" + (f", {extra}" if extra else ""))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "bench-results.json")
