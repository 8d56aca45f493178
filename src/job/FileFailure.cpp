/*
 * Builds the texts shown for a failed file operation. A write error has a fixed message and leaves
 * path and reason to details; for the other operations message holds everything and details is
 * empty.
 */
#include "job/FileFailure.h"

#include "job/JobText.h"

#include <iterator>

QString FileFailure::message() const
{
    // The message of the file stream this error stands for; details() names the file.
    if (operation == Operation::Write)
        return JobText::tr("Stream write error");
    static const char *const what[] = {
        QT_TRANSLATE_NOOP("JobText", "Cannot open file \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot decode file \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot keep the encoding of file \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot create file \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot replace file \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot open folder \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot keep the original of file \"%1\" for undo."),
        QT_TRANSLATE_NOOP("JobText", "Cannot restore file \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot search file \"%1\"."),
        QT_TRANSLATE_NOOP("JobText", "Cannot tell which files git ignores in folder \"%1\"."),
    }; // up to Write
    // The table is indexed by the enum's value, so its order must match Operation, with Write
    // last; this check catches a differing count, not a swapped order.
    static_assert(std::size(what) == size_t(Operation::Write));
    QString message = JobText::tr(what[int(operation)]).arg(path) + u' ' + reason;
    // A reason that already ends in a full stop does not get a second one.
    if (!message.endsWith(u'.'))
        message += u'.';
    return message;
}

QString FileFailure::details() const
{
    if (operation != Operation::Write)
        return {};
    return JobText::tr("File: %1\nReason: %2").arg(path, reason);
}
