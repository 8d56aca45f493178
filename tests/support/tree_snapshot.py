"""What the scripted tests compare a tree by, before and after the program ran over it."""
import os


def snapshot(root):
    """Every entry under root by its path relative to root: its bytes (a link's are those of the file
    it leads to; None for a folder), its inode, and what it keeps besides its content (mode, owner,
    group and extended attributes; a link's own, and none where the file system keeps none)."""
    found = {}
    for folder, folders, names in os.walk(root):
        for name in folders + names:
            path = os.path.join(folder, name)
            status = os.lstat(path)
            data = None
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    data = f.read()
            try:
                attributes = sorted((key, os.getxattr(path, key, follow_symlinks=False))
                                    for key in os.listxattr(path, follow_symlinks=False))
            except OSError:
                attributes = []
            found[os.path.relpath(path, root)] = {
                "bytes": data, "inode": status.st_ino,
                "kept": (oct(status.st_mode), status.st_uid, status.st_gid, attributes)}
    return found
