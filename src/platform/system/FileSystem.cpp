#include "platform/system/FileSystem.h"

FileResult<FileContent> readFile(const QString &path, ReadRequest request, QByteArray buffer)
{
    FileReader file;
    // The state under the lock: a run that replaced the file meanwhile is done with it.
    if (FileResult<> opened = file.open(path); !opened.done())
        return {opened.status, {std::move(buffer), {}}, opened.error};
    return file.readAll(std::move(buffer), request);
}
