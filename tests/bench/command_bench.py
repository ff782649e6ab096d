#!/usr/bin/env python3
"""Times `grafolin generate` against a trivial program that writes the same
bytes, in one run and interleaved, and measures its peak memory.

Run on a Release build (needs the Debian package `time`):
  cmake --preset bench && cmake --build --preset bench
  tests/bench/command_bench.py build/bench
"""
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
grafolin = os.path.join(build, "grafolin")
writer = os.path.join(build, "tests", "write_bytes")
rounds = int(os.environ.get("ROUNDS", "30"))


def run(cmd):
    """CPU seconds (user + system) and wall seconds of one run."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, wall


def peak_kib(cmd):
    """Peak resident memory of the command alone, as GNU time (package
    `time`) reports it; a forked Python would count its own memory."""
    result = subprocess.run(["/usr/bin/time", "-f", "%M"] + cmd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, check=True, text=True)
    return int(result.stderr.strip().splitlines()[-1])


with tempfile.TemporaryDirectory() as work:
    data = os.path.join(work, "gross.txt")
    with open(data, "wb") as f:
        f.write(b"-;" + b";".join(b"Reihe %d" % j for j in range(1, 10)) + b"\r\n")
        for r in range(1, 999):
            f.write(b"Zeile %d;" % r + b";".join(b"%d,5" % ((r * 37 + j * 11) % 90 + 1)
                                                 for j in range(1, 10)) + b"\r\n")
    cases = [
        ("Kuchen --example", [grafolin, "generate", "Kuchen", "--example"]),
        ("Balken 998 x 9", [grafolin, "generate", "Balken", "--data", data,
                            "--set", "Tabelleexportieren1=1"]),
    ]
    for name, cmd in cases:
        expected = os.path.join(work, "expected.tex")
        with open(expected, "wb") as out:
            subprocess.run(cmd, stdout=out, check=True)
        trivial = [writer, expected]
        ours, theirs = [], []
        for _ in range(rounds):  # interleaved, so that load hits both alike
            ours.append(run(cmd))
            theirs.append(run(trivial))
        cpu_ours = statistics.median(c for c, _ in ours)
        cpu_theirs = statistics.median(c for c, _ in theirs)
        wall_ours = statistics.median(w for _, w in ours)
        wall_theirs = statistics.median(w for _, w in theirs)
        size = os.path.getsize(expected)
        print(f"{name}: {size} bytes; median CPU {cpu_ours * 1000:.1f} ms against "
              f"{cpu_theirs * 1000:.1f} ms ({cpu_ours / cpu_theirs:.2f} x), wall "
              f"{wall_ours * 1000:.1f} ms against {wall_theirs * 1000:.1f} ms "
              f"({wall_ours / wall_theirs:.2f} x); peak memory {peak_kib(cmd) / 1024:.1f} MiB")
