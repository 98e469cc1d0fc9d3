# SPDX-License-Identifier: GPL-2.0-or-later
"""velmora-script's files: snapshots and dumps never write through a link or into a
pipe, logs that cannot be written and outputs that would replace the script or
each other are refused with exit 2, every output error names its script line; and
the command line's edges: repeated options, --timeout, --help, a closed pipe,
a huge script and too little memory; streams it does not own, waits the
timeout bounds, names echoed escaped, and a signal in the middle of a write."""

import os
import random
import resource
import signal
import subprocess
import tempfile
import time

import scenario
from scenario import BAD_INPUT, HANG_GUARD, SCRIPT_USED_UP, check, check_eq, linux_only

TO_MAIN = "key Space\npolls 2\n"
SANITIZED = os.environ.get("VELMORA_SANITIZED") == "1"


class Run:
    """A fresh folder holding out/ and script.txt; velmora-script run on them."""

    def __init__(self, script):
        self.root = tempfile.mkdtemp(prefix="velmora-files-")
        scenario._outdirs.append(self.root)
        self.out = os.path.join(self.root, "out")
        os.mkdir(self.out)
        self.script = os.path.join(self.root, "script.txt")
        with open(self.script, "w") as f:
            f.write(script)
        self.outside = os.path.join(self.root, "outside.txt")

    def put_outside(self, text="keep me\n"):
        with open(self.outside, "w") as f:
            f.write(text)

    def read_outside(self):
        with open(self.outside) as f:
            return f.read()

    def __call__(self, *options, timeout=60, stdout=subprocess.PIPE, preexec=None):
        cmd = [scenario.EXE, "--out", self.out, "--seed", "1"] + list(options) + [self.script]
        proc = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=stdout,
                              stderr=subprocess.PIPE, timeout=timeout, preexec_fn=preexec)
        return proc.returncode, proc.stderr.decode("utf-8", "replace")


def check_refused(rc, err, *parts):
    check_eq(rc, BAD_INPUT, "exit code (stderr %r)" % err)
    for part in parts:
        check(part in err, "stderr %r does not say %r" % (err, part))


@linux_only
def test_outputs_never_write_through_links():
    for kind, ext in (("snap", ".png"), ("dump", ".json")):
        for link, why in (("symbolic", "symbolic link"), ("dangling", "symbolic link"),
                          ("hard", "hard link")):
            r = Run(TO_MAIN + "%s x\n" % kind)
            target = os.path.join(r.out, "x" + ext)
            if link != "dangling":
                r.put_outside()
            if link == "hard":
                os.link(r.outside, target)
            else:
                os.symlink(r.outside, target)
            rc, err = r()
            check_refused(rc, err, "script.txt:3: cannot write %s" % target, why)
            if link == "dangling":
                check(not os.path.exists(r.outside), "a dangling link's target was created")
            else:
                check_eq(r.read_outside(), "keep me\n", "the linked file after %s" % kind)
            check_eq(sorted(os.listdir(r.out)), ["x" + ext], "files left in the folder")


def test_outputs_refuse_pipes_and_folders_at_once():
    for make, why in ((os.mkfifo, "not a regular file"), (os.mkdir, "not a regular file")):
        r = Run(TO_MAIN + "dump fine\nsnap x\n")
        make(os.path.join(r.out, "x.png"))
        rc, err = r(timeout=20)  # a FIFO opened for writing would block for ever
        check_refused(rc, err, "script.txt:4: cannot write", why)
        check(os.path.exists(os.path.join(r.out, "fine.json")), "the dump before it")


def test_an_existing_output_is_replaced_and_no_temporary_file_stays():
    r = Run(TO_MAIN + "snap x\ndump x\n")
    for name in ("x.png", "x.json"):
        with open(os.path.join(r.out, name), "w") as f:
            f.write("old")
    rc, err = r()
    check_eq(rc, SCRIPT_USED_UP, "exit code (stderr %r)" % err)
    check_eq(sorted(os.listdir(r.out)), ["x.json", "x.png"], "files in the folder")
    with open(os.path.join(r.out, "x.png"), "rb") as f:
        check_eq(f.read(8), b"\x89PNG\r\n\x1a\n", "the snapshot's signature")


def test_a_log_that_cannot_be_written_is_exit_2_naming_it():
    for log in ("sound", "mouse", "text"):
        r = Run(TO_MAIN + "key CtrlS\nkey CtrlS\nkey Down\npolls 2\n")
        rc, err = r("--%s-log" % log, "/dev/full")
        check_refused(rc, err, "cannot write the %s log /dev/full" % log, "No space left")


@linux_only
def test_a_closed_pipe_is_a_failed_write_not_a_signal():
    r = Run(TO_MAIN + "key Down\npolls 2\n")
    read_end, write_end = os.pipe()
    os.close(read_end)  # the reader is gone before the first line
    proc = subprocess.run([scenario.EXE, "--out", r.out, "--text-log", "/dev/stdout", r.script],
                          stdin=subprocess.DEVNULL, stdout=write_end, stderr=subprocess.PIPE,
                          timeout=60)
    os.close(write_end)
    check_refused(proc.returncode, proc.stderr.decode("utf-8", "replace"),
                  "cannot write the text log /dev/stdout", "Broken pipe")


def test_outputs_must_not_replace_the_script_or_each_other():
    r = Run(TO_MAIN + "snap x\n")
    original = open(r.script).read()
    cases = [
        (["--sound-log", r.script], "--sound-log %s is the script" % r.script),
        (["--mouse-log", os.path.join(r.root, ".", "script.txt")], "is the script"),
        (["--sound-log", os.path.join(r.root, "a.log"), "--text-log",
          os.path.join(r.root, "a.log")], "--sound-log and --text-log both name"),
        (["--mouse-log", os.path.join(r.out, "x.png")],
         "script.txt:3: snap x would replace the --mouse-log file"),
    ]
    for options, says in cases:
        rc, err = r(*options)
        check_refused(rc, err, says)
        check_eq(open(r.script).read(), original, "the script after %r" % options)
    # A script kept in its own output folder, under a dump's name.
    r = Run("")
    script = os.path.join(r.out, "x.json")
    with open(script, "w") as f:
        f.write(TO_MAIN + "dump x\n")
    proc = subprocess.run([scenario.EXE, "--out", r.out, script], capture_output=True)
    check_refused(proc.returncode, proc.stderr.decode(), "x.json:3: dump x would replace the script")
    check_eq(open(script).read(), TO_MAIN + "dump x\n", "the script")
    # Devices may be shared.
    rc, err = r("--sound-log", "/dev/null", "--mouse-log", "/dev/null")
    check_eq(rc, SCRIPT_USED_UP, "two logs on /dev/null (stderr %r)" % err)


def test_repeated_contradictory_and_unknown_options_are_refused():
    r = Run(TO_MAIN)
    for options, says in ((["--seed", "2"], "'--seed' is given more than once"),
                          (["--out", r.out], "'--out' is given more than once"),
                          (["--no-mouse", "--mouse-late"], "exclude each other"),
                          (["--\x1b]0;x\x07"], "unknown option '--\\x1b]0;x\\x07'")):
        rc, err = r(*options)
        check_refused(rc, err, says, "usage:")


def test_timeout_stops_a_long_run_with_exit_4():
    r = Run("polls 1000000000\n")
    rc, err = r("--timeout", "1", timeout=30)
    check_eq(rc, HANG_GUARD, "exit code (stderr %r)" % err)
    check("--timeout 1 s" in err, "stderr %r" % err)
    rc, err = r("--timeout", "0")
    check_refused(rc, err, "--timeout needs a whole number")


def test_help_and_version_answer_and_a_failed_answer_is_exit_1():
    rc, out, err = scenario.run_command(["--help"])
    check_eq(rc, 0, "exit code of --help")
    check("--timeout SECONDS" in out and out.startswith("usage:"), "--help says %r" % out)
    rc, out, err = scenario.run_command(["--version"])
    check(rc == 0 and out.startswith("velmora-script "), "--version: %r, %r" % (rc, out))
    for option in ("--help", "--version"):
        with open("/dev/full", "w") as full:
            proc = subprocess.run([scenario.EXE, option], stdout=full, stderr=subprocess.PIPE)
        check_eq(proc.returncode, 1, "exit code of %s > /dev/full" % option)
        check(b"cannot write standard output" in proc.stderr, "stderr %r" % proc.stderr)


def test_a_huge_script_is_held_in_a_few_bytes_a_line():
    if SANITIZED:
        return  # the sanitizers' allocator has other sizes
    r = Run("")
    with open(r.script, "w") as f:  # 40 MB, five million commands, written in pieces
        for _ in range(100):        # so that this process stays small when it forks
            f.write("polls 0\n" * 50_000)
        f.write("key Space\n")
    proc = subprocess.Popen([scenario.EXE, "--out", r.out, r.script], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    check_eq(proc.returncode, SCRIPT_USED_UP, "exit code")
    check(usage.ru_maxrss < 80_000, "peak memory %d KB for a 40 MB script" % usage.ru_maxrss)


def closing(*fds):
    def close():
        for fd in fds:
            os.close(fd)
    return close


@linux_only
def test_streams_it_does_not_own_take_nothing_of_its_files():
    # Standard output closed: the "no VGA" lines must not land in the text log,
    # which would otherwise take descriptor 1.
    r = Run(TO_MAIN)
    log = os.path.join(r.root, "text.log")
    cmd = [scenario.EXE, "--out", r.out, "--no-vga", "--text-log", log, r.script]
    for closed in ((1,), (0, 1, 2)):
        proc = subprocess.run(cmd, stdin=None, stdout=None, stderr=None, preexec_fn=closing(*closed),
                              timeout=60)
        check_eq(proc.returncode, 1, "exit code with %r closed" % (closed,))
        check_eq(open(log).read(), "", "the text log with %r closed" % (closed,))


@linux_only
def test_every_wait_is_bounded_by_the_timeout_or_refused_at_once():
    fifo_dir = tempfile.mkdtemp(prefix="velmora-fifo-")
    scenario._outdirs.append(fifo_dir)
    fifo = os.path.join(fifo_dir, "fifo")
    os.mkfifo(fifo)
    r = Run(TO_MAIN + "polls 100000000\n")
    # A log FIFO without a reader: refused at once.
    started = time.time()
    rc, err = r("--mouse-log", fifo, timeout=20)
    check_refused(rc, err, "cannot write the mouse log %s: it is a FIFO with no reader" % fifo)
    check(time.time() - started < 5, "refused at once")
    # A reader that opens the FIFO and never reads: the log's writes block.
    reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
    started = time.time()
    rc, err = r("--mouse-log", fifo, "--timeout", "1", timeout=20)
    os.close(reader)
    check_eq(rc, HANG_GUARD, "a log nobody reads: exit code (stderr %r)" % err)
    check(time.time() - started < 4, "a log nobody reads: stopped %.1f s after" % (time.time() - started))
    # The script a FIFO with no writer: the open itself waits.
    started = time.time()
    proc = subprocess.run([scenario.EXE, "--out", r.out, "--timeout", "1", fifo],
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=20)
    check_eq(proc.returncode, HANG_GUARD, "a script FIFO with no writer: exit code")
    check(b"--timeout 1 s" in proc.stderr, "stderr %r" % proc.stderr)
    check(time.time() - started < 4, "a script FIFO: stopped %.1f s after" % (time.time() - started))


def test_names_are_never_empty_and_echoed_escaped_and_short():
    r = Run(TO_MAIN)
    for args, says in ((["--out", ""], "--out needs a name, not an empty one"),
                       (["--sound-log", ""], "--sound-log needs a name, not an empty one"),
                       (["--mouse-log", ""], "--mouse-log needs a name, not an empty one"),
                       (["--text-log", ""], "--text-log needs a name, not an empty one"),
                       ([""], "the SCRIPT needs a name, not an empty one")):
        proc = subprocess.run([scenario.EXE] + args + ([r.script] if args != [""] else []),
                              stdin=subprocess.DEVNULL, capture_output=True)
        check_refused(proc.returncode, proc.stderr.decode(), says)
    esc = "\x1b]0;owned\x07"
    long_name = "n" * 5000
    missing = os.path.join(r.root, "missing")
    cases = [
        (["--out", esc, r.script], "--out '\\x1b]0;owned\\x07' is not a folder"),
        (["--out", long_name, r.script], "... (5000 bytes) is not a folder"),
        (["--out", r.out, os.path.join(missing, esc)], "missing/\\x1b]0;owned\\x07: cannot be read"),
        (["--out", r.out, r.script, esc], "and '\\x1b]0;owned\\x07'"),
        (["--out", r.out, "--text-log", os.path.join(missing, esc), r.script],
         "cannot write the text log %s/\\x1b]0;owned\\x07" % missing),
        (["--out", r.out, "--text-log", os.path.join(missing, long_name), r.script],
         "cannot write the text log %s/nnn" % missing),
    ]
    for args, says in cases:
        proc = subprocess.run([scenario.EXE] + args, stdin=subprocess.DEVNULL, capture_output=True)
        err = proc.stderr.decode("utf-8", "replace")
        check_refused(proc.returncode, err, says)
        check("\x1b" not in err and "\x07" not in err, "raw escape in %r" % err[:200])
        check(len(err.splitlines()[0]) < 400, "first line of %d bytes" % len(err.splitlines()[0]))


@linux_only
def test_a_signal_during_a_write_leaves_no_temporary_file():
    r = Run(TO_MAIN + "snap x\ndump x\n" * 5000)
    rng = random.Random(7)
    for attempt in range(60):
        proc = subprocess.Popen([scenario.EXE, "--out", r.out, r.script], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.02, 0.1))
        sig = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)[attempt % 3]
        proc.send_signal(sig)
        rc = proc.wait(30)
        check(rc in (-sig, SCRIPT_USED_UP), "ended by signal %d (%r)" % (sig, rc))
        left = [name for name in os.listdir(r.out) if name.startswith(".")]
        check(not left, "run %d: files left behind %r" % (attempt, left))


@linux_only
def test_a_long_comment_is_passed_over_and_a_long_line_refused_in_little_memory():
    if SANITIZED:
        return  # the sanitizers reserve more address space than the limit allows
    r = Run("")
    limit = 300 << 20

    def low_memory():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    # A 400 MB comment (a sparse file: no disk) and a command after it.
    with open(r.script, "wb") as f:
        f.write(b"# a comment")
        f.truncate(400 << 20)
        f.seek(0, os.SEEK_END)
        f.write(b"\nkey Space\npolls 2\ndump after\n")
    proc = subprocess.run([scenario.EXE, "--out", r.out, r.script], capture_output=True,
                          timeout=60, preexec_fn=low_memory)
    check_eq(proc.returncode, SCRIPT_USED_UP, "exit code (stderr %r)" % proc.stderr[:300])
    check(os.path.exists(os.path.join(r.out, "after.json")), "the command after the comment ran")
    # An endless line that is not a comment: refused once it is too long to be a command.
    proc = subprocess.run([scenario.EXE, "--out", r.out, "/dev/zero"], capture_output=True,
                          timeout=60, preexec_fn=low_memory)
    check_refused(proc.returncode, proc.stderr.decode(),
                  "/dev/zero:1: the line is longer than 4194304 bytes")


@linux_only
def test_running_out_of_memory_is_a_message_and_exit_2():
    if SANITIZED:
        return  # the sanitizers reserve more address space than the limit allows
    r = Run("")
    limit = 200 << 20

    def low_memory():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    # Commands without end from a pipe: the parsed script grows until an
    # allocation fails.
    feeder = subprocess.Popen(["yes", "key a"], stdout=subprocess.PIPE)
    proc = subprocess.run([scenario.EXE, "--out", r.out, "/dev/stdin"], stdin=feeder.stdout,
                          capture_output=True, timeout=120, preexec_fn=low_memory)
    feeder.kill()
    feeder.wait()
    check_refused(proc.returncode, proc.stderr.decode(), "velmora-script: out of memory")


scenario.main()
