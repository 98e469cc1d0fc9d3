# SPDX-License-Identifier: GPL-2.0-or-later
"""The 64-bit installer under wine, silently (/S): it puts both programs, the
documents and an uninstaller into Program Files\\VELMORA, a Start menu entry
for velmora.exe with its icon, and an entry in Windows' installed programs;
the installed velmora-script.exe runs. The uninstaller, silently, takes all of
it away again.

usage: test_wine_installer.py WINE_RUN PREFIX SETUP_EXE VERSION"""
import os
import shutil
import subprocess
import sys

WINE_RUN, PREFIX, SETUP, VERSION = sys.argv[1:5]
APP = os.path.join(PREFIX, "drive_c", "Program Files", "VELMORA")
LINK = os.path.join(PREFIX, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                    "VELMORA.lnk")
UNINSTALL_KEY = "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\VELMORA"
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def wine(*args):
    return subprocess.run([WINE_RUN, PREFIX, *args], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=300)


def wait_for_wine():
    """Until every program of the prefix has ended (the uninstaller runs from a copy of itself)."""
    server = os.path.join(os.path.dirname(os.path.realpath(
        shutil.which("wine64") or "/usr/lib/wine/wine64")), "wineserver")
    subprocess.run([server, "-w"], env=dict(os.environ, WINEPREFIX=PREFIX), timeout=300)


def registry_has_uninstall_entry():
    with open(os.path.join(PREFIX, "system.reg"), encoding="utf-8", errors="replace") as f:
        return UNINSTALL_KEY.lower() in f.read().lower()


def main():
    shutil.rmtree(PREFIX, ignore_errors=True)  # a prefix of its own, new each time
    r = wine(SETUP, "/S")
    wait_for_wine()
    check(r.returncode == 0, f"the silent install exits 0 ({r.returncode})")
    files = sorted(os.listdir(APP)) if os.path.isdir(APP) else []
    check(files == ["LICENSE.txt", "NOTICE.txt", "README.md", "uninstall.exe", "velmora-script.exe",
                    "velmora.exe"], f"Program Files\\VELMORA holds the programs and documents: {files}")
    link = open(LINK, "rb").read() if os.path.exists(LINK) else b""
    check("velmora.exe".encode("utf-16-le") in link or b"velmora.exe" in link,
          "the Start menu entry starts velmora.exe (and takes its icon)")
    check(registry_has_uninstall_entry(), "the installed programs list VELMORA")
    r = wine(os.path.join(APP, "velmora-script.exe"), "--version")
    check(r.returncode == 0 and VERSION in r.stdout.decode(errors="replace"),
          f"the installed velmora-script.exe runs: {r.stdout!r}")
    r = wine(os.path.join(APP, "uninstall.exe"), "/S")
    wait_for_wine()
    check(r.returncode == 0, f"the silent uninstall exits 0 ({r.returncode})")
    check(not os.path.exists(APP), "the program folder is gone")
    check(not os.path.exists(LINK), "the Start menu entry is gone")
    check(not registry_has_uninstall_entry(), "the installed programs no longer list VELMORA")
    shutil.rmtree(PREFIX, ignore_errors=True)
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
