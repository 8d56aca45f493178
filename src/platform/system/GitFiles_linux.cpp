#include "platform/system/GitFiles.h"

#include "platform/system/PosixFile.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// Reads what the child writes to both pipes until it has closed them, so that neither fills up.
void readBoth(Descriptor &out, Descriptor &err, QByteArray &output, QByteArray &errors)
{
    std::array<char, 65536> chunk;
    while (out.isOpen() || err.isOpen()) {
        std::array<pollfd, 2> fds{{{out.fd, POLLIN, 0}, {err.fd, POLLIN, 0}}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (auto [pipe, into, polled] :
             {std::tuple(&out, &output, fds[0]), std::tuple(&err, &errors, fds[1])}) {
            if (!pipe->isOpen() || polled.revents == 0)
                continue;
            const ssize_t read = ::read(pipe->fd, chunk.data(), chunk.size());
            if (read > 0)
                into->append(chunk.data(), read);
            else if (read == 0 || errno != EINTR)
                pipe->reset();
        }
    }
}

} // namespace

// posix_spawn rather than fork: nothing of this process runs in the child, whatever its threads
// hold, and a thread checker sees no fork that would unsettle what it knows of them.
GitListing listGitFiles(const QString &folder)
{
    const QString notStarted = QStringLiteral("cannot be started: %1");
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return readGitListing(false, {}, {}, notStarted.arg(systemReason(errno)));
    Descriptor outRead(outPipe[0]), outWrite(outPipe[1]);
    if (::pipe2(errPipe, O_CLOEXEC) != 0)
        return readGitListing(false, {}, {}, notStarted.arg(systemReason(errno)));
    Descriptor errRead(errPipe[0]), errWrite(errPipe[1]);

    QList<QByteArray> arguments{QByteArrayLiteral("git"), QByteArrayLiteral("-C"), nativePath(folder)};
    for (const QString &argument : gitListArguments())
        arguments.append(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outWrite.fd, 1);
    posix_spawn_file_actions_adddup2(&actions, errWrite.fd, 2);
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, "git", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return readGitListing(false, {}, {}, notStarted.arg(systemReason(spawned)));
    // The child holds its own ends; the pipes end when it does.
    outWrite.reset();
    errWrite.reset();
    QByteArray output, errors;
    readBoth(outRead, errRead, output, errors);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return readGitListing(succeeded, output, errors,
                          QStringLiteral("ended without saying why (status %1)").arg(status));
}
