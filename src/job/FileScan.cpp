#include "job/FileScan.h"

#include <cstring>

FileScan scanFile(const FileReader &file, const FileReplacer &replacer, QByteArray &buffer,
                  const std::function<void(qint64 read)> &progress, qsizetype piece)
{
    FileReplacer::Scan scan(replacer);
    if (!scan.judgesBytes())
        return {.mayChange = true};
    const qsizetype overlap = scan.overlap();
    buffer.resize(overlap + piece);
    qint64 size = -1;   // known once the first piece is full
    qsizetype kept = 0; // bytes at the front of buffer, the end of the window before
    for (qint64 offset = 0;;) {
        const qint64 start = offset + kept;
        const qint64 wanted = size < 0 ? piece : qBound(qint64(0), size - start, qint64(piece));
        const FileResult<qint64> got = file.read(buffer.data() + kept, wanted, start);
        // Only a file that fills its first piece, gives nothing or cannot be read is asked for its
        // state: its size, and whether it is a regular file at all (a folder or device put in a
        // listed file's place).
        if (size < 0 && (!got.done() || got.value == 0 || got.value == piece)) {
            const FileResult<FileIdentity> state = file.state();
            if (!state.done())
                return {state.status, state.error};
            size = state.value.size;
        }
        if (!got.done())
            return {got.status, got.error};
        const qint64 end = start + got.value;
        const bool last = got.value < wanted || (size >= 0 && end >= size);
        const qsizetype window = kept + qsizetype(got.value);
        if (scan.mayChange(QByteArrayView(buffer.data(), window), offset, last))
            return {.mayChange = true, .clearBefore = scan.clearBefore()};
        if (last)
            return {};
        if (progress)
            progress(end);
        kept = qMin(overlap, window);
        std::memmove(buffer.data(), buffer.data() + window - kept, size_t(kept));
        offset = end - kept;
    }
}
