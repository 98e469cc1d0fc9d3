# SPDX-License-Identifier: GPL-2.0-or-later
"""velmora-script's files: snapshots and dumps never write through a link or into a
pipe, logs that cannot be written and outputs that would replace the script or
each other are refused with exit 2, every output error names its script line; and
the command line's edges: repeated options, --timeout, --help, a closed pipe,
a huge script and too little memory."""

import os
import resource
import subprocess
import tempfile

import scenario
from scenario import BAD_INPUT, HANG_GUARD, SCRIPT_USED_UP, check, check_eq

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
