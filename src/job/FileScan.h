#pragma once

#include "job/FileReplacer.h"
#include "platform/system/FileSystem.h"

#include <functional>

// What a file's bytes told a scan: whether the file may change, and how far into it no occurrence
// starts (see FileReplacer::apply). Done; Missing: no regular file is there; Failed.
struct FileScan
{
    FileStatus status = FileStatus::Done;
    SystemError error = {};
    bool mayChange = false;
    qint64 clearBefore = 0;
};

// The piece a file is read in while it is scanned: large enough that its system call costs little
// beside the search, small enough to stay in the processor's cache.
constexpr qsizetype scanPiece = qsizetype(256) << 10;

// Reads the open file a piece at a time (of at least three bytes) into buffer, memory kept by the
// caller, for as long as its bytes may settle that replacer leaves it as it is. A file that fills
// its first piece is scanned up to the size it had then. progress: as ReadRequest's.
FileScan scanFile(const FileReader &file, const FileReplacer &replacer, QByteArray &buffer,
                  const std::function<void(qint64 read)> &progress = {}, qsizetype piece = scanPiece);
