#!/bin/sh
# Runs a test program as root in a mount namespace of its own, so that what it mounts is private to
# it and gone when it ends; QUORVEL_PRIVATE_MOUNTS tells the tests that mounting is theirs to do.
# Other users need no mounts (permission bits do the job), and where no namespace can be made the
# tests that need one skip and say why.
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private env QUORVEL_PRIVATE_MOUNTS=1 "$@"
fi
exec "$@"
