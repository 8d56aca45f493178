#!/usr/bin/env python3
"""Writes a deterministic text corpus for the replacement benchmark.

Profiles:
  tree  about 20,000 files of 1-64 KiB (log-uniform, ~300 MB) in a four-level folder tree
  big   40 files of about 25 MB in one folder
  large 3 files of about 200 MB in one folder, each holding the search word a few times
  smoke 200 files shaped like the tree, so that CI can run the benchmark script in seconds
  encodings  one file of --size-mb MiB in UTF-8, UTF-16 and Windows-1252 each
Text is CR LF lines of words. About 5% of the files hold the search word a few times, always once
in lower case and otherwise in mixed letter case; a few % of the files have another extension.
"""
import argparse
import os
import random

WORD = "zephyrine"
FORMS = ["zephyrine", "Zephyrine", "ZEPHYRINE", "zePhyRine"]
# What the pattern rows find, on the first line of each file that holds the word (taking nothing
# from the random sequence, so that the rest of the corpus stays as it was).
PATTERN_BAIT = b" colour 2026-12 colours"


def vocabulary(rng):
    syllables = ["ka", "lo", "mi", "ren", "tor", "vas", "qua", "ne", "dil", "ost", "be", "un", "har", "se"]
    words = set()
    while len(words) < 400:
        word = "".join(rng.choice(syllables) for _ in range(rng.randint(1, 4)))
        if rng.random() < 0.1:
            word = word.capitalize()
        if WORD not in word.lower():
            words.add(word)
    return sorted(words)


def text_block(rng, size):
    """A block of CR LF lines to cut file contents from."""
    words = vocabulary(rng)
    lines = []
    total = 0
    while total < size:
        line = " ".join(rng.choice(words) for _ in range(rng.randint(4, 16))) + ".\r\n"
        lines.append(line)
        total += len(line)
    return "".join(lines).encode()


def content(rng, block, size, with_word):
    start = block.index(b"\n", rng.randrange(len(block) - size - 1)) + 1
    end = block.index(b"\n", start + size) + 1 if start + size < len(block) else len(block)
    data = block[start:end]
    if not with_word:
        return data
    lines = data.split(b"\r\n")
    forms = [WORD] + [rng.choice(FORMS) for _ in range(rng.randint(1, 4))]
    for form in forms:
        i = rng.randrange(len(lines))
        words = lines[i].split(b" ")
        words.insert(rng.randrange(len(words) + 1), form.encode())
        lines[i] = b" ".join(words)
    lines[0] += PATTERN_BAIT
    return b"\r\n".join(lines)


def extension(rng):
    r = rng.random()
    return ".log" if r < 0.02 else ".md" if r < 0.03 else ".txt"


def folders(root):
    """root plus three levels of six sub-folders each."""
    result = [root]
    level = [root]
    for _ in range(3):
        level = [os.path.join(parent, "d%d" % i) for parent in level for i in range(6)]
        result += level
    return result


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def make_tree(rng, root, count=20000):
    block = text_block(rng, 4 << 20)
    places = folders(root)
    for folder in places:
        os.makedirs(folder, exist_ok=True)
    for n in range(count):
        size = int(1024 * 64 ** rng.random())
        name = os.path.join(rng.choice(places), "f%05d%s" % (n, extension(rng)))
        write(name, content(rng, block, size, rng.random() < 0.05))


def make_big(rng, root):
    block = text_block(rng, 64 << 20)
    os.makedirs(root, exist_ok=True)
    with_word = set(rng.sample(range(40), 2))
    for n in range(40):
        write(os.path.join(root, "big%02d.txt" % n), content(rng, block, 25_000_000, n in with_word))


def make_large(rng, root):
    block = text_block(rng, 64 << 20)
    os.makedirs(root, exist_ok=True)
    for n in range(3):
        pieces = [content(rng, block, 25_000_000, i == 0) for i in range(8)]
        write(os.path.join(root, "large%d.txt" % n), b"\r\n".join(piece.rstrip(b"\r\n") for piece in pieces) + b"\r\n")


def make_encodings(rng, root, size_mb):
    """One file of size_mb MiB in each encoding a file can be read in, each in a folder of its own:
    CR LF lines of words, 1% of them the search word; in Windows-1252 some with an accented letter."""
    block = text_block(rng, 8 << 20)
    lines = block.split(b"\r\n")
    for i in rng.sample(range(len(lines)), len(lines) // 100):
        lines[i] += b" zephyrine"
    block = b"\r\n".join(lines)
    text = (block * (size_mb * (1 << 20) // len(block) + 1))[: size_mb << 20].decode()
    for name, data in [("utf-8", text.encode()), ("utf-16", b"\xff\xfe" + text.encode("utf-16-le")),
                       ("windows-1252", text.replace("tor", "t\u00f6r").encode("cp1252"))]:
        os.makedirs(os.path.join(root, name))
        write(os.path.join(root, name, "text.txt"), data)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    makers = {
        "tree": make_tree,
        "big": make_big,
        "large": make_large,
        "smoke": lambda rng, root: make_tree(rng, root, 200),
        "encodings": lambda rng, root: make_encodings(rng, root, args.size_mb),
    }
    parser.add_argument("profile", choices=makers)
    parser.add_argument("folder")
    parser.add_argument("--size-mb", type=int, default=1024, help="encodings: the size of each file")
    args = parser.parse_args()
    makers[args.profile](random.Random(20251215), args.folder)


if __name__ == "__main__":
    main()
