// Loaded with LD_PRELOAD into the real program: counts its file-system calls by kind and makes one of
// them fail, so that a test can fail every call the write path makes, one run at a time.
//
//   FAULT_KIND=pwrite FAULT_AT=3 FAULT_ERROR=ENOSPC   the third pwrite fails with ENOSPC
//   FAULT_ERROR=short                                 ... or moves half of the bytes it would have
//   FAULT_COUNTS=file                                 each kind's count is written there at exit
//
// fcntl counts only the commands that ask about other programs (leases, record locks); the others
// pass uncounted. Only the names the program calls itself are taken over; the C library's own calls between
// its functions (opendir's open, realpath's lstat) do not go through them and are not counted.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

// The one list of kinds. The enum, the names and, through kind_count, the counters are made from
// it, so they cannot get out of step. A new wrapper needs its name here, spelt as the function is,
// because PASS_OR_FAIL builds kind_name from it.
#define KINDS(X)                                                                                             \
    X(pread)                                                                                                 \
    X(pwrite)                                                                                                \
    X(open)                                                                                                  \
    X(openat)                                                                                                \
    X(opendir)                                                                                               \
    X(readdir)                                                                                               \
    X(close)                                                                                                 \
    X(stat)                                                                                                  \
    X(fstat)                                                                                                 \
    X(fstatat)                                                                                               \
    X(flock)                                                                                                 \
    X(fallocate)                                                                                             \
    X(ftruncate)                                                                                             \
    X(fchown)                                                                                                \
    X(fchmod)                                                                                                \
    X(flistxattr)                                                                                            \
    X(fgetxattr)                                                                                             \
    X(fsetxattr)                                                                                             \
    X(fremovexattr)                                                                                          \
    X(linkat)                                                                                                \
    X(renameat)                                                                                              \
    X(renameat2)                                                                                             \
    X(faccessat)                                                                                             \
    X(readlinkat)                                                                                            \
    X(fcntl)                                                                                                 \
    X(unlinkat)                                                                                              \
    X(syncfs)                                                                                                \
    X(fsync)                                                                                                 \
    X(fstatfs)

#define AS_ENUM(name) kind_##name,
#define AS_NAME(name) #name,
// A kind is the index into both kind_names and counts; kind_count comes last and so equals the
// number of kinds.
enum kind
{
    KINDS(AS_ENUM) kind_count
};
static const char *const kind_names[] = {KINDS(AS_NAME)};

// The words FAULT_ERROR may hold. The code 0 of "short" cannot clash with the others, as errno
// values are positive.
static const struct
{
    const char *name;
    int code;
} errors[] = {{"EIO", EIO},       {"ENOSPC", ENOSPC}, {"EINTR", EINTR}, {"EAGAIN", EAGAIN},
              {"ENOMEM", ENOMEM}, {"ENOLCK", ENOLCK}, {"EPERM", EPERM}, {"short", 0}};

// Atomic, so that calls made from several threads at once each get a number of their own.
static atomic_ulong counts[kind_count];
// -1 equals no kind, so without the three settings calls are counted and none fails.
static int fail_kind = -1;
// Calls are numbered from 1. A 0, which strtoul also gives for text without digits, therefore
// picks no call.
static unsigned long fail_at;
static int fail_error; // 0: a short count

// Runs while the library is loaded, before main, so the choice stands when the program's main code
// makes its first call. With one of the three variables unset, nothing is made to fail.
__attribute__((constructor)) static void configure(void)
{
    const char *kind = getenv("FAULT_KIND"), *at = getenv("FAULT_AT"), *error = getenv("FAULT_ERROR");
    if (!kind || !at || !error)
        return;
    for (int k = 0; k < kind_count; ++k) {
        if (strcmp(kind, kind_names[k]) == 0)
            fail_kind = k;
    }
    // 0 already means a short count, so an unknown word needs another mark.
    fail_error = -1;
    for (size_t e = 0; e < sizeof errors / sizeof *errors; ++e) {
        if (strcmp(error, errors[e].name) == 0)
            fail_error = errors[e].code;
    }
    // A misspelt setting stops the run here; otherwise it would finish without its fault and look
    // like a success.
    if (fail_kind < 0 || fail_error < 0) {
        fprintf(stderr, "faultinject: unknown FAULT_KIND %s or FAULT_ERROR %s\n", kind, error);
        abort();
    }
    fail_at = strtoul(at, NULL, 10);
}

// Runs at a normal exit. A process ended by a signal or by _exit leaves no counts file.
__attribute__((destructor)) static void write_counts(void)
{
    const char *path = getenv("FAULT_COUNTS");
    FILE *file = path ? fopen(path, "w") : NULL;
    if (!file)
        return;
    // Kinds that were not called are written too, with a 0, so the file has a line for each kind
    // in the order of KINDS.
    for (int k = 0; k < kind_count; ++k)
        fprintf(file, "%s %lu\n", kind_names[k], atomic_load(&counts[k]));
    fclose(file);
}

// Counts a call of kind: 0 to let it through, 1 to fail it with errno set, 2 to shorten it.
static int fault(enum kind kind)
{
    // The addition returns the old value, hence the + 1. With FAULT_AT=3 the old values 0 and 1
    // pass, and the call that finds 2 becomes number 3 and is the one chosen. Later calls pass
    // again.
    const unsigned long n = atomic_fetch_add(&counts[kind], 1) + 1;
    if ((int)kind != fail_kind || n != fail_at)
        return 0;
    if (fail_error == 0)
        return 2;
    errno = fail_error;
    return 1;
}

// RTLD_NEXT searches the libraries loaded after this one; a plain call by name would come back to
// the wrapper and recurse without end. The static pointer belongs to the function the macro is
// used in, so the lookup is not repeated on later calls.
#define REAL(name)                                                                                           \
    static __typeof__(name) *real;                                                                           \
    if (!real)                                                                                               \
        real = (__typeof__(name) *)dlsym(RTLD_NEXT, #name);

// Makes up the rest of a wrapper and returns on both paths, so nothing may follow it. A failed
// call does not reach the real function: nothing is opened, changed or removed, and output buffers
// stay as they were. Verdict 2 is not 1, so "short" has no effect on these kinds, though the call
// is counted.
#define PASS_OR_FAIL(name, failed, ...)                                                                      \
    REAL(name);                                                                                              \
    if (fault(kind_##name) == 1)                                                                             \
        return failed;                                                                                       \
    return real(__VA_ARGS__);

// Halves only for verdict 2, rounding down: 7 becomes 3. A count of 1 stays 1, because half of it
// would be 0, which a reader takes for the end of the file.
static size_t shortened(int verdict, size_t count)
{
    return verdict == 2 && count > 1 ? count / 2 : count;
}

// A short read gives half of what the file had to give, however much more was asked for.
ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    REAL(pread);
    const int verdict = fault(kind_pread);
    if (verdict == 1)
        return -1;
    // Reads in full first and then reports less. With 100 bytes left and 4096 asked for, halving
    // the request would still yield 100; halving the result gives 50. The end of the file (0) and
    // real errors (-1) pass unchanged.
    const ssize_t got = real(fd, buffer, count, offset);
    return got > 0 ? (ssize_t)shortened(verdict, (size_t)got) : got;
}

// Here the request is halved before the call, unlike in pread, so the file receives no more than
// the caller is told: of 100 bytes at most 50 are written.
ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    REAL(pwrite);
    const int verdict = fault(kind_pwrite);
    if (verdict == 1)
        return -1;
    return real(fd, buffer, shortened(verdict, count), offset);
}

// The mode is there only when the flags create a file.
static mode_t mode_of(int flags, va_list arguments)
{
    // O_TMPFILE contains the bits of O_DIRECTORY, so all its bits are compared; a plain test would
    // take opening a folder for creating a file. Fetching an argument the caller did not pass is
    // undefined, hence the 0.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

// The mode is read before the fault is decided and is passed on in any case; the real open ignores
// it when nothing is created.
int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    PASS_OR_FAIL(open, -1, path, flags, mode);
}

int openat(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    PASS_OR_FAIL(openat, -1, folder, path, flags, mode);
}

DIR *opendir(const char *path)
{
    PASS_OR_FAIL(opendir, NULL, path);
}

// NULL is also the answer at the end of a folder. Only the errno set by fault() tells the two
// apart, so a caller must clear errno beforehand to notice the failure.
struct dirent *readdir(DIR *directory)
{
    PASS_OR_FAIL(readdir, NULL, directory);
}

// Linux closes the descriptor whatever close answers.
int close(int fd)
{
    REAL(close);
    // Verdict 2 goes through the real close as well, since there is nothing to shorten.
    if (fault(kind_close) != 1)
        return real(fd);
    // The real close may overwrite errno, so the injected error is kept aside and put back.
    // Without that real close, each injected failure would leave a descriptor open that the
    // program believes gone.
    const int error = errno;
    real(fd);
    errno = error;
    return -1;
}

int stat(const char *path, struct stat *status)
{
    PASS_OR_FAIL(stat, -1, path, status);
}

int fstat(int fd, struct stat *status)
{
    PASS_OR_FAIL(fstat, -1, fd, status);
}

int fstatat(int folder, const char *path, struct stat *status, int flags)
{
    PASS_OR_FAIL(fstatat, -1, folder, path, status, flags);
}

int flock(int fd, int operation)
{
    PASS_OR_FAIL(flock, -1, fd, operation);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    PASS_OR_FAIL(fallocate, -1, fd, mode, offset, length);
}

int ftruncate(int fd, off_t length)
{
    PASS_OR_FAIL(ftruncate, -1, fd, length);
}

int fchown(int fd, uid_t owner, gid_t group)
{
    PASS_OR_FAIL(fchown, -1, fd, owner, group);
}

int fchmod(int fd, mode_t mode)
{
    PASS_OR_FAIL(fchmod, -1, fd, mode);
}

ssize_t flistxattr(int fd, char *list, size_t size)
{
    PASS_OR_FAIL(flistxattr, -1, fd, list, size);
}

ssize_t fgetxattr(int fd, const char *name, void *value, size_t size)
{
    PASS_OR_FAIL(fgetxattr, -1, fd, name, value, size);
}

int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags)
{
    PASS_OR_FAIL(fsetxattr, -1, fd, name, value, size, flags);
}

int fremovexattr(int fd, const char *name)
{
    PASS_OR_FAIL(fremovexattr, -1, fd, name);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    PASS_OR_FAIL(linkat, -1, fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    PASS_OR_FAIL(renameat, -1, fromFolder, from, toFolder, to);
}

int unlinkat(int folder, const char *path, int flags)
{
    PASS_OR_FAIL(unlinkat, -1, folder, path, flags);
}

int syncfs(int fd)
{
    PASS_OR_FAIL(syncfs, -1, fd);
}

// An injected failure skips the real sync, so this call flushes nothing.
int fsync(int fd)
{
    PASS_OR_FAIL(fsync, -1, fd);
}

int fstatfs(int fd, struct statfs *status)
{
    PASS_OR_FAIL(fstatfs, -1, fd, status);
}

int renameat2(int from_folder, const char *from, int to_folder, const char *to, unsigned int flags)
{
    PASS_OR_FAIL(renameat2, -1, from_folder, from, to_folder, to, flags);
}

int faccessat(int folder, const char *path, int mode, int flags)
{
    PASS_OR_FAIL(faccessat, -1, folder, path, mode, flags);
}

ssize_t readlinkat(int folder, const char *path, char *buffer, size_t size)
{
    PASS_OR_FAIL(readlinkat, -1, folder, path, buffer, size);
}

int fcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    // Fetched as a pointer whatever the command is, and handed on below in the same form.
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    REAL(fcntl);
    const int asks =
        command == F_SETLEASE || command == F_GETLEASE || command == F_SETSIG || command == F_OFD_GETLK;
    // The order matters: for other commands the && stops before fault(), so they neither raise the
    // count nor use up FAULT_AT.
    if (asks && fault(kind_fcntl) == 1)
        return -1;
    return real(fd, command, argument);
}
