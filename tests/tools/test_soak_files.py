# SPDX-License-Identifier: GPL-2.0-or-later
"""velmora-soak's files and options: its scripts and results are never written
through a link planted at their names nor block on a FIFO there (the seed
fails, saying why, and nothing outside --out changes), no temporary file stays;
its numbers are range-checked, a repeated option is refused, --help answers on
standard output with exit 0, names are echoed escaped, and a reader of its
output that goes away is a failed write, not a death by SIGPIPE.

usage: test_soak_files.py VELMORA_SOAK"""
import os
import subprocess
import sys
import tempfile

SOAK = sys.argv[1]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def soak(*args, timeout=120):
    proc = subprocess.run([SOAK, *args], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=timeout)
    return proc.returncode, proc.stdout.decode("utf-8", "replace"), proc.stderr.decode("utf-8", "replace")


def test_planted_names():
    root = tempfile.mkdtemp(prefix="velmora-soak-files-")
    out = os.path.join(root, "out")
    os.mkdir(out)
    outside = os.path.join(root, "outside")
    with open(outside, "w") as f:
        f.write("keep me\n")
    # seed: what is planted at which of its names.
    planted = {
        1: ("soak-seed-1.script", "link"),
        2: (".soak-seed-2.result", "fifo"),
        3: (".soak-seed-3.result", "link"),
        4: ("soak-seed-4.script", "fifo"),
    }
    for seed, (name, kind) in planted.items():
        path = os.path.join(out, name)
        os.symlink(outside, path) if kind == "link" else os.mkfifo(path)
    rc, stdout, stderr = soak("--seeds", "1:5", "--events", "40", "--steer-limit", "0", "--jobs", "5",
                              "--out", out)
    check(rc == 1, f"planted names: exit 1 for the failed seeds ({rc})")
    for seed, (name, kind) in planted.items():
        check(f"seed {seed}: child exit 3" in stdout, f"seed {seed} ({kind} at {name}) fails: {stdout!r}")
        check(f"seed {seed}: cannot write" in stderr or f"cannot write {out}/{name}" in stderr,
              f"seed {seed}: the reason is said: {stderr!r}")
    check("seed 5: 40 events" in stdout, f"seed 5, with nothing planted, runs: {stdout!r}")
    with open(outside) as f:
        check(f.read() == "keep me\n", "the file outside --out is unchanged")
    left = [n for n in os.listdir(out) if n.startswith(".velmora-")]
    check(not left, f"no temporary file stays: {left}")


def test_options():
    rc, stdout, stderr = soak("--help")
    check(rc == 0 and stdout.startswith("usage: velmora-soak") and stderr == "",
          f"--help: exit 0 on standard output ({rc}, {stderr!r})")
    esc = "\x1b]0;owned\x07"
    cases = [
        (["--jobs", "4294967296"], "--jobs needs a whole number from 1 to 1024"),
        (["--timeout", "2147483648"], "--timeout needs a whole number from 1 to 1000000000"),
        (["--timeout", "4294967296"], "--timeout needs a whole number"),
        (["--timeout", "0"], "--timeout needs a whole number"),
        (["--seeds", "1:4294967296"], "--seeds COUNT needs a whole number from 1 to 4294967295"),
        (["--seeds", "4294967295:2"], "--seeds COUNT needs a whole number from 1 to 1,"),
        (["--seeds", "4294967296:1"], "--seeds FIRST needs a whole number"),
        (["--seeds", "7"], "--seeds needs FIRST:COUNT"),
        (["--events", "-1"], "--events needs a whole number"),
        (["--events", "5", "--events", "6"], "'--events' is given more than once"),
        (["--long", "--long"], "'--long' is given more than once"),
        (["--out", ""], "--out needs a folder's name, not an empty one"),
        (["--jobs"], "--jobs needs a value"),
        (["--" + esc], "unknown option '--\\x1b]0;owned\\x07'"),
        (["--out", "/dev/null/" + esc], "'/dev/null/\\x1b]0;owned\\x07'"),
    ]
    for args, says in cases:
        rc, stdout, stderr = soak(*args)
        check(rc == 2 and says in stderr, f"{args!r}: exit 2 saying {says!r} ({rc}, {stderr[:200]!r})")
        check("\x1b" not in stderr, f"{args!r}: no raw escape on standard error")


def test_a_child_over_its_time_is_stopped_and_leaves_its_script():
    out = tempfile.mkdtemp(prefix="velmora-soak-time-")
    rc, stdout, stderr = soak("--seeds", "1:1", "--events", "100000000", "--timeout", "1",
                              "--out", out, timeout=60)
    check(rc == 1 and "seed 1: child killed by signal 15" in stdout,
          f"over --timeout: stopped by SIGTERM ({rc}, {stdout!r})")
    names = sorted(os.listdir(out))
    check(names == ["soak-seed-1.script"], f"only its script stays: {names}")
    with open(os.path.join(out, "soak-seed-1.script")) as f:
        check(f.read().endswith("# the soak's child stopped here: signal 15\n"), "the script ends with the signal")


def test_a_reader_gone_is_a_failed_write():
    out = tempfile.mkdtemp(prefix="velmora-soak-pipe-")
    for args, code in ((["--help"], 1),
                       (["--seeds", "1:1", "--events", "10", "--steer-limit", "0", "--out", out], 2)):
        read_end, write_end = os.pipe()
        os.close(read_end)
        proc = subprocess.run([SOAK, *args], stdin=subprocess.DEVNULL, stdout=write_end,
                              stderr=subprocess.PIPE, timeout=120)
        os.close(write_end)
        check(proc.returncode == code and b"cannot write standard output" in proc.stderr,
              f"{args!r} to a gone reader: exit {code}, not by SIGPIPE ({proc.returncode}, {proc.stderr!r})")


def main():
    test_planted_names()
    test_options()
    test_a_reader_gone_is_a_failed_write()
    test_a_child_over_its_time_is_stopped_and_leaves_its_script()
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
