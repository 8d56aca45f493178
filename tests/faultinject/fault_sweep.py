#!/usr/bin/env python3
"""Fails every file-system call of a `quorvel replace` run, then of a `quorvel undo`, one run per
call and error.

    fault_sweep.py QUORVEL LIBFAULTINJECT [KIND...]

A clean run first counts the calls of each kind and gives every file's correct replacement. Then,
for each kind, each N up to that count and each error that kind can meet, a run over a fresh copy
of the tree has its Nth call of the kind fail. After each run:
  - every file is byte for byte its original or its correct replacement, and hard links stay links;
  - every file keeps its mode, owner, group and extended attributes;
  - no name was added or removed anywhere in the tree;
  - the program ended by itself (no crash, no sanitizer report, no hang) with 0, 1 or 3, or with 2
    having changed nothing when it could not keep its undo journal;
  - when a file that should change did not, the exit status is not 0 and standard error names a
    path in the tree;
  - a run that exits 0 flushed to disk at least as often as the clean run (one that had to wait
    for a file flushes what it holds first);
  - after a run that failed, `quorvel undo` (without faults) of whatever journal it left gives back
    the original tree byte for byte; it may only find nothing to undo when the run left no journal
    (the clean run is undone the same way).
Then the same for `quorvel undo` of a clean run, each call of each kind the undo makes failing in
turn. After each undo, every file is its original or what the run wrote (names, links, modes,
owners and attributes checked as above); an exit of 0 means every file is its original again; any
other exit names a path; and a clean `quorvel undo` afterwards restores whatever is left (it may
only find nothing to undo when nothing is).
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tree_snapshot import snapshot  # noqa: E402

FIND, WITH = "foo", "bar"
# The run's mask, fixed so that a file whose mode it would take bits from is always in the tree.
UMASK = 0o022

# The errors each kind of call can meet; "short" moves half of what was asked.
ERRORS = {
    "pread": ["EIO", "EINTR", "EAGAIN", "ENOMEM", "short"],
    "pwrite": ["EIO", "ENOSPC", "EINTR", "short"],
    "open": ["EIO", "ENOMEM", "EINTR"],
    "openat": ["EIO", "ENOSPC", "ENOMEM", "EINTR"],
    "opendir": ["EIO", "ENOMEM"],
    "readdir": ["EIO"],
    "close": ["EIO", "EINTR"],
    "stat": ["EIO", "ENOMEM"],
    "fstat": ["EIO", "ENOMEM"],
    "fstatat": ["EIO", "ENOMEM"],
    "flock": ["EINTR", "ENOLCK"],
    "fallocate": ["EIO", "ENOSPC", "EINTR"],
    "ftruncate": ["EIO", "EINTR", "EAGAIN"],
    "fchown": ["EIO", "EPERM"],
    "fchmod": ["EIO", "EPERM"],
    "flistxattr": ["EIO", "ENOMEM"],
    "fgetxattr": ["EIO", "ENOMEM"],
    "fsetxattr": ["EIO", "ENOSPC"],
    "fremovexattr": ["EIO"],
    "linkat": ["EIO", "ENOSPC"],
    "renameat": ["EIO", "ENOSPC"],
    "renameat2": ["EIO", "ENOSPC"],
    "faccessat": ["EIO", "ENOMEM"],
    "readlinkat": ["EIO", "ENOMEM"],
    "fcntl": ["EIO", "EAGAIN", "EINTR", "ENOLCK"],
    "unlinkat": ["EIO", "EINTR"],
    "syncfs": ["EIO", "ENOSPC"],
    "fsync": ["EIO", "ENOSPC"],
    "fstatfs": ["EIO", "ENOMEM"],
}
FLUSHES = ("syncfs", "fsync")


def make_tree(root):
    """The tree every run starts from: several encodings, a hard link, a symbolic link, files with
    and without a match, one listed by name; returns the arguments that run over it."""
    files = {
        "utf8.txt": "alpha foo\nbeta foo\n".encode(),
        "mark.txt": b"\xef\xbb\xbf" + "foo \u00e9t\u00e9\r\n".encode(),
        "utf16.txt": b"\xff\xfe" + "Foo stays? foo\r\n".encode("utf-16-le"),
        "cp1252.txt": "caf\u00e9 foo \u20ac\n".encode("cp1252"),
        "plain.txt": b"nothing to see\n",
        "linked.txt": b"linked foo\n",
        "sub/deep.txt": b"deep foo",
        "sub/other.txt": b"other\n",
        "listed.cfg": b"listed foo\n",
    }
    for name, data in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    os.link(os.path.join(root, "linked.txt"), os.path.join(root, "sub/link.dat"))
    # Reached only through the link, which the write path walks name by name.
    with open(os.path.join(root, "sub/target.dat"), "wb") as f:
        f.write(b"through a link foo\n")
    os.symlink("sub/target.dat", os.path.join(root, "alias.txt"))
    # What a new file does not get by itself: a mode the run's mask takes bits from, an extended
    # attribute, and (where the test may give one) another owner.
    shared = os.path.join(root, "shared.txt")
    with open(shared, "wb") as f:
        f.write(b"group writes foo\n")
    os.chmod(shared, 0o664)
    try:
        os.setxattr(shared, "user.note", b"kept")
    except OSError:  # a file system that keeps none
        pass
    if os.geteuid() == 0:
        os.chown(os.path.join(root, "sub/deep.txt"), 65534, 65534)
    return ["--folder", root, "--recursive", "--file", os.path.join(root, "listed.cfg"),
            "--find", FIND, "--with", WITH]


def kept_apart(before, after):
    """The entries whose mode, owner, group or extended attributes are not what they were."""
    return sorted(entry for entry in set(before) & set(after) if before[entry]["kept"] != after[entry]["kept"])


def not_restored(before, after):
    """What of the tree after undo is not as before it was replaced."""
    problems = []
    if set(after) != set(before):
        problems.append(f"after undo, names added or removed: {sorted(set(after) ^ set(before))}")
    changed = sorted(entry for entry in set(after) & set(before) if after[entry]["bytes"] != before[entry]["bytes"])
    if changed:
        problems.append(f"after undo, {changed} are not their originals")
    if kept_apart(before, after):
        problems.append(f"after undo, {kept_apart(before, after)} lost their mode, owner or attributes")
    if after.get("linked.txt", {"inode": 1})["inode"] != after.get("sub/link.dat", {"inode": 2})["inode"]:
        problems.append("after undo, the hard link was broken")
    return problems


def read_counts(path):
    counts = {}
    with open(path) as f:
        for line in f:
            kind, count = line.split()
            counts[kind] = int(count)
    return counts


class Sweep:
    def __init__(self, quorvel, library, scratch):
        self.quorvel, self.library, self.scratch = quorvel, library, scratch
        self.environment = dict(os.environ)
        # The preload library comes before a sanitizer runtime linked into the program.
        self.environment["ASAN_OPTIONS"] = (os.environ.get("ASAN_OPTIONS", "") +
                                            ":verify_asan_link_order=0:detect_leaks=0").lstrip(":")
        self.environment["LD_PRELOAD"] = library
        self.environment.pop("FAULT_KIND", None)

    def journal(self, root):
        """The environment that keeps the journal of a run over root beside it, outside the tree."""
        return {"XDG_STATE_HOME": root + ".state", "XDG_CONFIG_HOME": root + ".config"}

    def fresh(self, name):
        """A fresh tree named name; returns (root, its arguments, its snapshot)."""
        root = os.path.join(self.scratch, name)
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(root + ".state", ignore_errors=True)
        os.makedirs(root)
        arguments = make_tree(root)
        return root, arguments, snapshot(root)

    def call(self, root, arguments, fault=None, counted=False):
        """Runs the program on the tree at root with fault; returns (exit, stderr, counts)."""
        counts_file = root + ".counts"
        environment = dict(self.environment, **self.journal(root))
        if counted:
            environment["FAULT_COUNTS"] = counts_file
        if fault:
            environment.update(FAULT_KIND=fault[0], FAULT_AT=str(fault[1]), FAULT_ERROR=fault[2])
        if not counted and not fault:
            environment.pop("LD_PRELOAD")
        try:
            done = subprocess.run([self.quorvel, *arguments], env=environment, capture_output=True,
                                  timeout=60, umask=UMASK)
            status, err = done.returncode, done.stderr.decode(errors="replace")
        except subprocess.TimeoutExpired:
            status, err = "hang", ""
        counts = read_counts(counts_file) if counted and os.path.exists(counts_file) else None
        return status, err, counts

    def run(self, name, fault=None):
        """Runs the program over a fresh tree; returns (root, before, exit, stderr, counts)."""
        root, arguments, before = self.fresh(name)
        status, err, counts = self.call(root, ["replace", *arguments], fault, counted=True)
        return root, before, status, err, counts

    def undo(self, root, before, left=True):
        """Undoes the run over root without faults; returns the problems found. left: whether the
        tree may still need it (else finding nothing to undo is right)."""
        journal = os.path.join(root + ".state", "quorvel")
        runs = os.listdir(journal) if os.path.isdir(journal) else []
        status, err, _ = self.call(root, ["undo"])
        problems = []
        if status != 0 and ((runs and left) or status != 1):
            problems.append(f"undo ended with {status} ({len(runs)} runs in the journal): {err.strip()}")
        return problems + not_restored(before, snapshot(root))

    def clean(self):
        root, before, status, err, counts = self.run("clean")
        after = snapshot(root)
        if status != 0 or counts is None:
            sys.exit(f"the clean run failed ({status}):\n{err}")
        self.before_names = set(before)
        self.expected = {name: after[name]["bytes"] for name in after}
        self.to_change = {name for name in before
                          if before[name]["bytes"] is not None and before[name]["bytes"] != after[name]["bytes"]}
        assert {"utf8.txt", "mark.txt", "utf16.txt", "cp1252.txt", "linked.txt", "sub/link.dat",
                "sub/deep.txt", "listed.cfg", "alias.txt", "sub/target.dat", "shared.txt"} <= self.to_change, self.to_change
        assert not kept_apart(before, after), kept_apart(before, after)
        assert "plain.txt" not in self.to_change
        self.flushes = sum(counts[kind] for kind in FLUSHES)
        problems = self.undo(root, before)
        if problems:
            sys.exit("undoing the clean run failed: " + "; ".join(problems))
        shutil.rmtree(root)
        shutil.rmtree(root + ".state")
        return counts

    def halfway(self, root, before, after, status, err, counts, flushes):
        """What is wrong with a tree that a run or undo under a fault left: every file must be its
        original or its replacement, as the clean run wrote it."""
        problems = []
        if set(after) != self.before_names:
            problems.append(f"names added or removed: {sorted(set(after) ^ self.before_names)}")
        for entry in self.before_names & set(after):
            data = after[entry]["bytes"]
            if data not in (before[entry]["bytes"], self.expected[entry]):
                problems.append(f"{entry} is neither its original nor its replacement: {data!r}")
        if after.get("linked.txt", {"inode": 1})["inode"] != after.get("sub/link.dat", {"inode": 2})["inode"]:
            problems.append("the hard link was broken")
        if kept_apart(before, after):
            problems.append(f"{kept_apart(before, after)} lost their mode, owner or attributes")
        # 2: the run did not begin, as its undo journal could not be kept.
        refused = status == 2 and "undo journal" in err and all(
            after.get(entry, {"bytes": None})["bytes"] == before[entry]["bytes"] for entry in before)
        if status not in (0, 1, 3) and not refused:
            problems.append(f"ended with {status}")
        if status != 0 and root not in err:
            problems.append("standard error names no path")
        if status == 0 and counts and sum(counts[kind] for kind in FLUSHES) < flushes:
            problems.append(f"exit 0 after {sum(counts[kind] for kind in FLUSHES)} flushes, not {flushes}")
        return problems

    def done(self, root, fault, status, problems, err):
        if not problems:
            shutil.rmtree(root)
            shutil.rmtree(root + ".state", ignore_errors=True)
            if os.path.exists(root + ".counts"):
                os.remove(root + ".counts")
        return fault, status, problems, err

    def check(self, fault):
        name = "-".join(map(str, fault))
        root, before, status, err, counts = self.run(name, fault)
        after = snapshot(root)
        problems = self.halfway(root, before, after, status, err, counts, self.flushes)
        left = sorted(entry for entry in self.to_change if after.get(entry, {"bytes": None})["bytes"] == before[entry]["bytes"])
        if left and status == 0:
            problems.append(f"exit 0 with {left} unchanged")
        if status not in (0, "hang"):
            problems += self.undo(root, before)
        return self.done(root, fault, status, problems, err)

    def replaced(self, name):
        """A fresh tree that a clean run replaced in; returns (root, before)."""
        root, arguments, before = self.fresh(name)
        status, err, _ = self.call(root, ["replace", *arguments])
        if status != 0:
            raise RuntimeError(f"the run before the undo failed ({status}): {err}")
        return root, before

    def clean_undo(self):
        root, before = self.replaced("clean-undo")
        status, err, counts = self.call(root, ["undo"], counted=True)
        problems = not_restored(before, snapshot(root))
        if status != 0 or counts is None or problems:
            sys.exit(f"the clean undo failed ({status}, {problems}):\n{err}")
        self.undo_flushes = sum(counts[kind] for kind in FLUSHES)
        shutil.rmtree(root)
        shutil.rmtree(root + ".state")
        return counts

    def check_undo(self, fault):
        root, before = self.replaced("undo-" + "-".join(map(str, fault)))
        status, err, counts = self.call(root, ["undo"], fault, counted=True)
        after = snapshot(root)
        problems = self.halfway(root, before, after, status, err, counts, self.undo_flushes)
        still = sorted(entry for entry in self.to_change if after.get(entry, {"bytes": None})["bytes"] != before[entry]["bytes"])
        if still and status == 0:
            problems.append(f"exit 0 with {still} not restored")
        if status != "hang":
            problems += self.undo(root, before, left=bool(still))
        return self.done(root, fault, status, problems, err)


def sweep_over(name, kinds, counts, check):
    """Checks each fault of kinds, as many of each as the clean command made; returns the failures."""
    started = time.monotonic()
    faults = [(kind, n, error) for kind in kinds for n in range(1, counts[kind] + 1)
              for error in ERRORS[kind]]
    print(f"calls of a clean {name}: " + ", ".join(f"{kind} {counts[kind]}" for kind in kinds))
    failures = 0
    exits = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for fault, status, problems, err in pool.map(check, faults):
            exits[status] = exits.get(status, 0) + 1
            if problems:
                failures += 1
                print(f"FAIL {name} {' '.join(map(str, fault))} (exit {status}): {'; '.join(problems)}")
                print("    " + err.strip().replace("\n", "\n    "))
    reached = [kind for kind in kinds if counts[kind] > 0]
    print(f"{name}: {len(faults)} runs over {len(reached)} kinds ({', '.join(reached)}); "
          f"exits {dict(sorted(exits.items(), key=str))}; {failures} failed; "
          f"{time.monotonic() - started:.0f} s")
    return failures


def main():
    quorvel, library = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    kinds = sys.argv[3:] or list(ERRORS)
    with tempfile.TemporaryDirectory(prefix="fault-sweep-") as scratch:
        sweep = Sweep(quorvel, library, scratch)
        failures = sweep_over("replace", kinds, sweep.clean(), sweep.check)
        failures += sweep_over("undo", kinds, sweep.clean_undo(), sweep.check_undo)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
