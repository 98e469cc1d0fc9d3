# SPDX-License-Identifier: GPL-2.0-or-later
"""The window program and the streams and signals it does not own: started with
its standard streams closed, with its messages going to a pipe whose reader is
gone, and ended by SIGTERM, SIGINT or SIGHUP (also with SIGINT ignored, as in
a shell's background job). Each run must show its window,
answer the close box or the signal and exit 0 (the window's close) within a few
seconds; a --help or a refusal that cannot be written exits 1 or 2, never by
SIGPIPE.

usage: test_window_streams.py VELMORA WINDOW_PROBE"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwin import Display, XServer  # noqa: E402

VELMORA = sys.argv[1]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def child_setup(closed, ignored):
    def setup():
        for fd in closed:
            os.close(fd)
        for signal_number in ignored:
            signal.signal(signal_number, signal.SIG_IGN)
    return setup


def gone_pipe():
    """The write end of a pipe whose reader has gone."""
    read_end, write_end = os.pipe()
    os.close(read_end)
    return write_end


# name, extra arguments, how stderr is given, what is closed in the child,
# how the run ends (None: the close box), the signals it starts with ignored.
CASES = [
    ("streams 0, 1 and 2 closed", [], None, (0, 1, 2), None, ()),
    ("stderr closed", [], None, (2,), None, ()),
    ("stderr closed, ended by SIGTERM", [], None, (2,), signal.SIGTERM, ()),
    ("SIGTERM", [], subprocess.DEVNULL, (), signal.SIGTERM, ()),
    ("SIGINT", [], subprocess.DEVNULL, (), signal.SIGINT, ()),
    ("SIGHUP", [], subprocess.DEVNULL, (), signal.SIGHUP, ()),
    ("--scale 16 with its note to a pipe whose reader is gone", ["--scale", "16"], "gone", (), None, ()),
    ("SIGHUP, SIGINT ignored", [], subprocess.DEVNULL, (), signal.SIGHUP, (signal.SIGINT,)),
]


def run_case(xs, d, name, args, stderr, closed, ending, ignored):
    pipe = gone_pipe() if stderr == "gone" else None
    earlier = set(d.windows_named("VELMORA"))
    proc = subprocess.Popen([VELMORA, *args], env=xs.env(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=pipe if pipe is not None else stderr,
                            preexec_fn=child_setup(closed, ignored))
    if pipe is not None:
        os.close(pipe)
    try:
        window = d.find_window("VELMORA", timeout=20.0, exclude=earlier)
        check(window is not None, f"{name}: the window shows")
        if window is None:
            return
        time.sleep(0.5)  # the title screen runs
        if ending is None:
            d.close_window(window)
        else:
            proc.send_signal(ending)
        try:
            rc = proc.wait(10)
        except subprocess.TimeoutExpired:
            rc = "still running 10 s later"
        check(rc == 0, f"{name}: exit 0 after the {'close box' if ending is None else 'signal'} ({rc})")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def answers_without_sigpipe(xs):
    for name, args, stream, code in (("--help to a gone reader", ["--help"], "stdout", 1),
                                     ("--bogus to a gone reader", ["--bogus"], "stderr", 2)):
        pipe = gone_pipe()
        proc = subprocess.run([VELMORA, *args], env=xs.env(), stdin=subprocess.DEVNULL,
                              stdout=pipe if stream == "stdout" else subprocess.DEVNULL,
                              stderr=pipe if stream == "stderr" else subprocess.DEVNULL, timeout=20)
        os.close(pipe)
        check(proc.returncode == code, f"{name}: exit {code}, not by SIGPIPE ({proc.returncode})")


def main():
    with XServer() as xs:
        xs.window_manager()
        d = Display(xs.display)
        for case in CASES:
            run_case(xs, d, *case)
        answers_without_sigpipe(xs)
        d.close()
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
