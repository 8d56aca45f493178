#!/usr/bin/env python3
"""Syntax-checks every source that is not Linux-only with the MinGW cross compiler against Qt's
headers, so the Windows side keeps compiling although nothing here can link or run it (there is no
Qt for Windows among Debian's packages). Each file gets the defines and include folders that its
folder's library is built with, read from a configured build's compile_commands.json.

    windows-check.py BUILD_DIR
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

COMPILER = "x86_64-w64-mingw32-g++-posix"


def build_flags(command):
    """The defines, include folders and language standard of a compile command; the platform's
    own mkspec folder is left out, as it describes Linux."""
    words, flags = shlex.split(command), []
    i = 0
    while i < len(words):
        word = words[i]
        if word in ("-I", "-isystem", "-D"):
            word, i = word + words[i + 1], i + 1
        if word.startswith("-isystem") and "/mkspecs/" not in word:
            flags += ["-isystem", word[len("-isystem"):]]
        elif word.startswith(("-D", "-I", "-std=")):
            flags.append(word)
        i += 1
    return flags


def main():
    build = sys.argv[1]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # .ci/ is one below the root
    src = os.path.join(root, "src")
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    # A file built here keeps its own flags; a Windows file takes those of its folder's library.
    file_flags, folder_flags = {}, {}
    for entry in entries:
        path = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(src + os.sep):
            file_flags[path] = build_flags(entry["command"])
            if not path.endswith(("main.cpp", "Main.cpp")):
                folder_flags.setdefault(os.path.dirname(path), file_flags[path])

    sources = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith(".cpp") and not name.endswith("_linux.cpp"):
                if folder not in folder_flags:
                    sys.exit(f"windows-check: no compile command for {folder}")
                sources.append(os.path.join(folder, name))

    # The headers of libpng, zlib and PCRE2 sit in the host's own include folder, which the cross
    # compiler does not search (and must not: the rest of it describes Linux).
    headers = tempfile.TemporaryDirectory(prefix="windows-check-")
    system_libraries = headers.name
    for header in ("png.h", "pngconf.h", "pnglibconf.h", "zlib.h", "zconf.h", "pcre2.h"):
        os.symlink(os.path.join("/usr/include", header), os.path.join(system_libraries, header))

    def check(path):
        flags = file_flags.get(path) or folder_flags[os.path.dirname(path)]
        command = [COMPILER, "-fsyntax-only", "-Wall", "-Wextra", *flags, "-isystem", system_libraries, path]
        done = subprocess.run(command, capture_output=True, text=True)
        return path, done.returncode, done.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for path, status, errors in pool.map(check, sorted(sources)):
            if status != 0:
                failed += 1
                print(f"{os.path.relpath(path, root)}:\n{errors}", file=sys.stderr)
    headers.cleanup()
    print(f"windows-check: {len(sources) - failed} of {len(sources)} sources pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
