#!/usr/bin/env python3
"""Runs the real program over a tree on each file system people keep files on.

    filesystems.py QUORVEL [NAME...]

Each file system (ext4, xfs, btrfs and tmpfs from the kernel; FAT32 and exFAT through FUSE) is
made on an image of its own, loop-mounted in a mount namespace of this test's, so that nothing
stays mounted when it ends however it ends. On each, over a tree of many files in several
encodings (with a hard link, another owner, a group-writable mode and an extended attribute where
the file system has them), each of these must come out byte for byte as an independent reading of
the rules says, with every file checked:
  - a run, then its undo;
  - a run with --keep-format, then its undo;
  - a preview to a plan, the plan applied, then its undo.
After each step no name was added or removed, hard links are still links, and modes, owners and
extended attributes are what they were. What each file system lacks is found by trying it, and
printed: it is what the program must do without there.

Mounting needs root, loop devices and /dev/fuse. Without them the test says "skipped: <reason>"
and exits 77 (which ctest shows as skipped), unless QUORVEL_FILESYSTEMS_REQUIRED is set (CI sets
it), where a skip is a failure.
"""
import contextlib
import ctypes
import errno
import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tree_snapshot import snapshot  # noqa: E402

SKIPPED = 77
FIND, WITH = "colour", "color"
MASK = "*.txt,*.dat"


# --- The file systems ------------------------------------------------------------------------

def image(path, megabytes):
    with open(path, "wb") as f:
        f.truncate(megabytes << 20)


def loop_mount(kind, make, megabytes, options=()):
    """A mount of an image made by make (a command that takes the image's path last)."""
    def mount(scratch, point):
        path = os.path.join(scratch, kind + ".img")
        image(path, megabytes)
        subprocess.run([*make, path], check=True, capture_output=True)
        subprocess.run(["mount", "-o", ",".join(("loop", *options)), "-t", kind, path, point], check=True,
                       capture_output=True)
    return mount


def tmpfs(scratch, point):
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64m", "tmpfs", point], check=True, capture_output=True)


def fusefat(scratch, point):
    path = os.path.join(scratch, "fat.img")
    image(path, 64)
    subprocess.run(["mkfs.vfat", "-F", "32", path], check=True, capture_output=True)
    # It stays in the foreground with its diagnostics; it ends when the mount does.
    subprocess.run(["fusefat", "-o", "rw+", path, point], check=True, capture_output=True)


FILE_SYSTEMS = {
    "ext4": loop_mount("ext4", ["mkfs.ext4", "-q", "-F"], 64, ["user_xattr"]),
    "xfs": loop_mount("xfs", ["mkfs.xfs", "-q", "-f"], 320),
    "btrfs": loop_mount("btrfs", ["mkfs.btrfs", "-q", "-f"], 128),
    "tmpfs": tmpfs,
    "fusefat": fusefat,
    "exfat-fuse": loop_mount("exfat-fuse", ["mkfs.exfat"], 64),
}
TOOLS = {"ext4": "mkfs.ext4", "xfs": "mkfs.xfs", "btrfs": "mkfs.btrfs", "fusefat": "fusefat",
         "exfat-fuse": "mount.exfat-fuse"}


def why_not_here():
    """Why no file system can be mounted here, or None."""
    if os.geteuid() != 0:
        return "mounting needs root"
    if not os.path.exists("/dev/fuse"):
        return "no /dev/fuse"
    if not os.path.exists("/dev/loop-control"):
        return "no loop devices"
    missing = [tool for tool in ["mount", "unshare", "mkfs.vfat", *TOOLS.values()] if not shutil.which(tool)]
    if missing:
        return "missing " + ", ".join(missing) + " (scripts/setup.sh installs them)"
    return None


# --- What a file system lacks ----------------------------------------------------------------

libc = ctypes.CDLL(None, use_errno=True)
F_SETLEASE, F_RDLCK, F_UNLCK, RENAME_EXCHANGE = 1024, 0, 2, 2  # fcntl.h, stdio.h


def lacks(root):
    """The features, among those the program uses, that the file system at root lacks."""
    probe = os.path.join(root, "probe")
    other = os.path.join(root, "probe2")
    for path in (probe, other):
        with open(path, "wb") as f:
            f.write(b"x")
    missing = []

    def attempt(name, action):
        try:
            action()
        except OSError:
            missing.append(name)

    def lease():
        fd = os.open(probe, os.O_RDONLY)
        try:
            fcntl.fcntl(fd, F_SETLEASE, F_RDLCK)
            fcntl.fcntl(fd, F_SETLEASE, F_UNLCK)
        finally:
            os.close(fd)

    def exchange():
        if libc.renameat2(-100, probe.encode(), -100, other.encode(), RENAME_EXCHANGE) != 0:
            raise OSError(ctypes.get_errno(), "renameat2")

    def unnamed():
        os.close(os.open(root, os.O_TMPFILE | os.O_RDWR, 0o600))

    def link():
        os.link(probe, probe + ".link")
        os.remove(probe + ".link")

    def owners():
        os.chown(probe, 65534, 65534)
        if os.stat(probe).st_uid != 65534:
            raise OSError(errno.EPERM, "owner not kept")

    def modes():
        os.chmod(probe, 0o664)
        if os.stat(probe).st_mode & 0o777 != 0o664:
            raise OSError(errno.EPERM, "mode not kept")

    def syncfs():
        # It succeeds through FUSE too, but only hands the data to the file system's program.
        kind = subprocess.run(["stat", "-f", "-c", "%T", root], capture_output=True, text=True).stdout
        if kind.startswith("fuse"):
            raise OSError(errno.EOPNOTSUPP, "syncfs does not reach the storage")

    attempt("leases", lease)
    attempt("exchange", exchange)
    attempt("unnamed files", unnamed)
    attempt("hard links", link)
    attempt("owners", owners)
    attempt("modes", modes)
    attempt("extended attributes", lambda: os.setxattr(probe, "user.probe", b"1"))
    attempt("a flush of the whole file system", syncfs)
    attempt("symbolic links", lambda: os.symlink("probe", probe + ".symlink"))
    for path in (probe, other, probe + ".symlink"):
        with contextlib.suppress(FileNotFoundError):
            os.remove(path)
    return missing


# --- The tree and what each run must make of it ----------------------------------------------

def text_files():
    """name: (bytes, its encoding, its line break): many plain files, as the folder that showed files
    left out on FUSE held, and one of each form."""
    files = {f"many/note{i}.txt": (f"Pick a colour, number {i}.\n".encode(), "utf-8", "\n") for i in range(9)}
    files.update({f"many/sub/deep{i}.txt": (f"deep Colour {i}\n".encode(), "utf-8", "\n") for i in range(3)})
    files.update({
        "forms/mark.txt": ("\ufeffmarked colour \u00e9t\u00e9\r\n".encode(), "utf-8-sig", "\r\n"),
        "forms/utf16.txt": (b"\xff\xfe" + "wide COLOUR\r\nsecond line\r\n".encode("utf-16-le"), "utf-16", "\r\n"),
        "forms/cp1252.txt": ("caf\u00e9 colour \u20ac\n".encode("cp1252"), "cp1252", "\n"),
        "forms/plain.txt": (b"nothing to see\n", "utf-8", "\n"),
        "forms/linked.txt": (b"linked colour\n", "utf-8", "\n"),
        "forms/shared.txt": (b"group writes colour\n", "utf-8", "\n"),
        "forms/theirs.txt": (b"another owner's colour\n", "utf-8", "\n"),
    })
    return files


def replaced(text):
    return re.sub(FIND, WITH, text, flags=re.IGNORECASE)


def decoded(data, encoding):
    return data.decode("utf-16" if encoding == "utf-16" else encoding)


def rewritten(data, encoding, line_break):
    """What a default run writes: UTF-8 with a byte-order mark and CR LF line breaks."""
    text = decoded(data, encoding)
    new = replaced(text)
    if new == text:
        return data
    return b"\xef\xbb\xbf" + new.replace("\r\n", "\n").replace("\n", "\r\n").encode()


def kept(data, encoding, line_break):
    """What a run with --keep-format writes: only the replaced text changes."""
    text = decoded(data, encoding)
    new = replaced(text)
    if new == text:
        return data
    if encoding == "utf-16":
        return b"\xff\xfe" + new.encode("utf-16-le")
    return new.encode(encoding)


def make_tree(root, missing):
    files = text_files()
    for name, (data, _, _) in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    links = {}
    if "hard links" not in missing:
        os.link(os.path.join(root, "forms/linked.txt"), os.path.join(root, "forms/link.dat"))
        links["forms/link.dat"] = "forms/linked.txt"
    if "modes" not in missing:
        os.chmod(os.path.join(root, "forms/shared.txt"), 0o664)
    if "extended attributes" not in missing:
        os.setxattr(os.path.join(root, "forms/shared.txt"), "user.note", b"kept")
    if "owners" not in missing:
        os.chown(os.path.join(root, "forms/theirs.txt"), 65534, 65534)
    return files, links


def expected(files, links, form):
    """Every file's bytes after a run in form (rewritten or kept)."""
    after = {name: form(*entry) for name, entry in files.items()}
    for link, name in links.items():
        after[link] = after[name]
    return after


class FileSystemRun:
    def __init__(self, quorvel, name, root, scratch):
        self.quorvel, self.name, self.root = quorvel, name, root
        self.environment = dict(os.environ, XDG_STATE_HOME=os.path.join(scratch, "state"),
                                XDG_CONFIG_HOME=os.path.join(scratch, "config"))
        self.plan = os.path.join(scratch, "plan.json")
        self.problems = []

    def quorvel_run(self, *arguments):
        done = subprocess.run([self.quorvel, *arguments], env=self.environment, capture_output=True,
                              timeout=120)
        return done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")

    def fail(self, step, what):
        self.problems.append(f"{self.name}, {step}: {what}")

    def compare(self, step, before, want, links):
        after = snapshot(self.root)
        if set(after) != set(before):
            self.fail(step, f"names added or removed: {sorted(set(after) ^ set(before))}")
        for name, data in want.items():
            if name in after and after[name]["bytes"] != data:
                self.fail(step, f"{name} holds {after[name]['bytes']!r}, not {data!r}")
        for name in set(after) & set(before):
            if after[name]["kept"] != before[name]["kept"]:
                self.fail(step, f"{name} was {before[name]['kept']}, is {after[name]['kept']}")
        for link, name in links.items():
            if link in after and name in after and after[link]["inode"] != after[name]["inode"]:
                self.fail(step, f"the hard link {link} of {name} was broken")

    def replacing(self, step, arguments, checked, changed):
        status, out, err = self.quorvel_run(*arguments)
        summary = f"{checked} files checked, {changed} changed"
        if status != 0 or summary not in out:
            self.fail(step, f"exit {status}, not 0 with \"{summary}\": {out.strip()} {err.strip()}")

    def undoing(self, step, originals, links):
        status, out, err = self.quorvel_run("undo")
        if status != 0:
            self.fail(step + " undone", f"exit {status}: {out.strip()} {err.strip()}")
        self.compare(step + " undone", originals, {name: entry["bytes"] for name, entry in originals.items()},
                     links)

    def check(self, missing):
        files, links = make_tree(self.root, missing)
        originals = snapshot(self.root)
        arguments = ["--folder", os.path.join(self.root, "many"), "--folder", os.path.join(self.root, "forms"),
                     "--recursive", "--mask", MASK, "--find", FIND, "--with", WITH]
        # Every file is checked once: a hard link's second name is not another file.
        checked = len(files)
        will_change = sum(1 for name, entry in files.items() if rewritten(*entry) != entry[0])
        for step, form, extra in [("run", rewritten, []), ("--keep-format", kept, ["--keep-format"])]:
            self.replacing(step, ["replace", *arguments, *extra], checked, will_change)
            self.compare(step, originals, expected(files, links, form), links)
            self.undoing(step, originals, links)
        status, out, err = self.quorvel_run("replace", *arguments, "--preview", self.plan)
        planned = json.load(open(self.plan)) if os.path.exists(self.plan) else {"files": []}
        if status != 0 or len(planned["files"]) != will_change:
            self.fail("preview", f"exit {status}, {len(planned['files'])} files planned, not {will_change}: "
                                 f"{err.strip()}")
        self.compare("preview", originals, {name: entry["bytes"] for name, entry in originals.items()}, links)
        self.replacing("apply", ["apply", self.plan], will_change, will_change)
        self.compare("apply", originals, expected(files, links, rewritten), links)
        self.undoing("apply", originals, links)


def check_file_system(quorvel, name, scratch):
    """Mounts name, runs every step over a tree on it; returns (problems, what it lacks, seconds)."""
    started = time.monotonic()
    point = os.path.join(scratch, name)
    os.makedirs(point)
    FILE_SYSTEMS[name](scratch, point)
    try:
        missing = lacks(point)
        run = FileSystemRun(quorvel, name, os.path.join(point, "tree"), os.path.join(scratch, name + ".run"))
        os.makedirs(run.root)
        run.check(missing)
        return run.problems, missing, time.monotonic() - started
    finally:
        # A FUSE daemon may still be writing back: the unmount waits for it.
        subprocess.run(["umount", point], capture_output=True)


def main():
    quorvel = os.path.abspath(sys.argv[1])
    names = sys.argv[2:] or list(FILE_SYSTEMS)
    reason = why_not_here()
    if reason is None and "QUORVEL_FILESYSTEMS_NAMESPACE" not in os.environ:
        # Again, in a mount namespace of its own: what it mounts goes when it ends.
        return subprocess.run(["unshare", "--mount", "--propagation", "private", sys.executable, *sys.argv],
                              env=dict(os.environ, QUORVEL_FILESYSTEMS_NAMESPACE="1")).returncode
    if reason is not None:
        print(f"skipped: {reason}")
        return 1 if os.environ.get("QUORVEL_FILESYSTEMS_REQUIRED") else SKIPPED
    failures = 0
    with tempfile.TemporaryDirectory(prefix="filesystems-") as scratch:
        for name in names:
            problems, missing, seconds = check_file_system(quorvel, name, scratch)
            lacking = ", ".join(missing) or "nothing"
            print(f"{name}: {'FAILED' if problems else 'passed'} in {seconds:.1f} s; lacks {lacking}")
            for problem in problems:
                print("    " + problem)
            failures += bool(problems)
    print(f"{len(names) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
