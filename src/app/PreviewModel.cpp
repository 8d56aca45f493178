/*
 * Presents a replace plan as a tree of files with their occurrences beneath, and lets check marks
 * edit the plan. FPlan.files and FFiles run in parallel: one row number serves both, so they must
 * grow and be cleared together. Internal id 0 marks a file, while an occurrence carries its file's
 * row plus 1. Occurrences are read only when asked for: fetchMore starts a loader on the thread
 * pool, and a queued call brings its result back to the model's thread. FGeneration keeps results
 * requested before a Clear from reaching the new rows.
 */
#include "app/PreviewModel.h"

#include "app/RunNotice.h"
#include "app/WindowText.h"

#include <QPoint>
#include <algorithm>
#include <numeric>

namespace {

// Readers of opened files: one is enough to keep ahead of a person opening them.
constexpr int readerThreads = 1;

} // namespace

PreviewModel::PreviewModel(ReplacePlan plan, QObject *parent)
    : QAbstractItemModel(parent), FPlan(std::move(plan))
{
    // Rows come only through AddFiles, which keeps the two lists the same length.
    FPlan.files.clear();
    FReaders.setMaxThreadCount(readerThreads);
}

PreviewModel::~PreviewModel()
{
    // Loads still going call back into the model.
    FReaders.clear();
    // clear drops loads not yet started; the running one must end first, since it uses this to
    // post its result.
    FReaders.waitForDone();
}

void PreviewModel::AddFiles(const QList<FilePreview> &files)
{
    // Without files, the last row passed below would be first - 1, which is not a valid range.
    if (files.isEmpty())
        return;
    const int first = int(FFiles.size());
    beginInsertRows({}, first, first + int(files.size()) - 1);
    for (const FilePreview &file : files) {
        // leftOut is not given and starts empty, so every occurrence begins ticked.
        FPlan.files.append({file.path, file.sha256, file.count});
        FFiles.push_back({file.formChanges.join(QStringLiteral("; "))});
    }
    endInsertRows();
    emit PlanChanged();
}

void PreviewModel::Clear()
{
    beginResetModel();
    FPlan.files.clear();
    FFiles.clear();
    // Loads still under way hold row numbers of the old list; the new generation makes their
    // results be dropped.
    ++FGeneration;
    endResetModel();
    emit PlanChanged();
}

// Takes either kind of index: an occurrence with id 3 belongs to file row 2. An invalid index
// gives -1.
int PreviewModel::FileRow(const QModelIndex &index)
{
    if (!index.isValid())
        return -1;
    return index.internalId() == 0 ? index.row() : int(index.internalId() - 1);
}

int PreviewModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(FFiles.size());
    if (parent.internalId() != 0 || parent.column() != 0)
        return 0;
    return int(FFiles[size_t(parent.row())].occurrences.size());
}

int PreviewModel::columnCount(const QModelIndex &) const
{
    return Columns;
}

QModelIndex PreviewModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // The added 1 keeps the occurrences of file row 0, with id 1, apart from the files themselves,
    // with id 0.
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
}

QModelIndex PreviewModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

bool PreviewModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !FFiles.empty();
    // True even before the occurrences are read, while rowCount is still 0, so that a view offers
    // to expand the file and then fetches them.
    return parent.internalId() == 0 && parent.column() == 0;
}

bool PreviewModel::canFetchMore(const QModelIndex &parent) const
{
    return parent.isValid() && parent.internalId() == 0 &&
           FFiles[size_t(parent.row())].lines == FileEntry::Lines::Unread;
}

void PreviewModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // Set before the load starts, so that a second request meanwhile is refused and the rows are
    // not inserted twice.
    FFiles[size_t(parent.row())].lines = FileEntry::Lines::Reading;
    Load(parent.row(), LoadOccurrenceLines, [this](int row, const FileDetails &details) {
        FileEntry &file = FFiles[size_t(row)];
        file.lines = FileEntry::Lines::Read;
        if (details.stale || !details.error.isEmpty()) {
            // The file stays in state Read, so it is not tried again; the reason takes the place
            // of its form changes in the last column.
            file.problem = details.stale ? WindowText::tr("changed since its preview") : details.error;
            emit dataChanged(index(row, After), index(row, After));
            return;
        }
        if (details.lines.isEmpty())
            return;
        beginInsertRows(index(row, 0), 0, int(details.lines.size()) - 1);
        file.occurrences = details.lines;
        endInsertRows();
    });
}

quint64 PreviewModel::RequestDiff(int row)
{
    // The ticket comes back with DiffReady, so a receiver can tell the latest request from earlier
    // ones. After a Clear, no answer comes for tickets still open.
    const quint64 ticket = ++FDiffTickets;
    Load(row, LoadDiff,
         [this, ticket](int, const FileDetails &details) { emit DiffReady(ticket, details.diff); });
    return ticket;
}

void PreviewModel::Load(int row, Loader load, std::function<void(int row, const FileDetails &details)> done)
{
    // The worker gets copies made here, so ticks changed meanwhile do not touch what it reads; a
    // diff shows the ticks as they were when it was requested.
    ReplacePlan texts = FPlan;
    texts.files.clear(); // the loader needs only the texts, letter case and form
    FReaders.start([this, row, load, texts = std::move(texts), file = FPlan.files[row],
                    generation = FGeneration, done = std::move(done)] {
        const FileDetails details = load(texts, file);
        QMetaObject::invokeMethod(
            this,
            [this, row, generation, details, done] {
                // Tested in the queued call rather than in the worker, because a Clear may come
                // between the end of the load and this call.
                if (generation == FGeneration)
                    done(row, details);
            },
            Qt::QueuedConnection);
    });
}

Qt::CheckState PreviewModel::Ticks(const PlannedFile &file) const
{
    if (file.leftOut.isEmpty())
        return Qt::Checked;
    // Of 5 occurrences, 2 left out give a partial check and 5 give none.
    return file.leftOut.size() >= file.occurrences ? Qt::Unchecked : Qt::PartiallyChecked;
}

QVariant PreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == 0) {
        const FileEntry &file = FFiles[size_t(index.row())];
        const PlannedFile &planned = FPlan.files[index.row()];
        switch (index.column()) {
        case Where:
            if (role == Qt::CheckStateRole)
                return Ticks(planned);
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return planned.path;
            return {};
        case Before:
            if (role != Qt::DisplayRole)
                return {};
            return TickedOccurrences(planned.occurrences - planned.leftOut.size(), planned.occurrences);
        default:
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return file.problem.isEmpty() ? file.formChanges : file.problem;
            return {};
        }
    }
    const qsizetype row = qsizetype(index.internalId() - 1);
    const OccurrenceLine &line = FFiles[size_t(row)].occurrences[index.row()];
    // Ordinals in ascending order, as the binary search below requires; Tick and TickOccurrence
    // keep them so.
    const QList<qsizetype> &leftOut = FPlan.files[row].leftOut;
    switch (index.column()) {
    case Where:
        if (role == Qt::CheckStateRole)
            return std::binary_search(leftOut.begin(), leftOut.end(), index.row()) ? Qt::Unchecked
                                                                                   : Qt::Checked;
        if (role == Qt::DisplayRole)
            return WindowText::tr("line %1").arg(line.line);
        return {};
    case Before:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return line.before;
        // The point is no position: x is the start of the changed stretch and y its length.
        if (role == ChangedStretchRole)
            return QPoint(int(line.beforeAt), int(line.beforeLength));
        return {};
    default:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return line.after;
        if (role == ChangedStretchRole)
            return QPoint(int(line.afterAt), int(line.afterLength));
        return {};
    }
}

bool PreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Where || role != Qt::CheckStateRole)
        return false;
    // A partial check counts as ticked, so setting it on a file ticks all its occurrences.
    const bool ticked = value.value<Qt::CheckState>() != Qt::Unchecked;
    if (index.internalId() == 0)
        Tick(index.row(), ticked);
    else
        TickOccurrence(int(index.internalId() - 1), index.row(), ticked);
    return true;
}

void PreviewModel::Tick(int row, bool all)
{
    PlannedFile &planned = FPlan.files[row];
    planned.leftOut.clear();
    if (!all) {
        // Unticking a file of 4 occurrences lists 0, 1, 2, 3.
        planned.leftOut.resize(planned.occurrences);
        std::iota(planned.leftOut.begin(), planned.leftOut.end(), qsizetype(0));
    }
    ChangedTicks(row);
}

void PreviewModel::TickOccurrence(int row, qsizetype ordinal, bool ticked)
{
    QList<qsizetype> &leftOut = FPlan.files[row].leftOut;
    // Finds both whether the ordinal is listed and where it belongs: with 1 and 4 left out,
    // unticking 3 inserts it before the 4.
    const auto at = std::lower_bound(leftOut.begin(), leftOut.end(), ordinal);
    const bool isLeftOut = at != leftOut.end() && *at == ordinal;
    // Already in the wanted state, so no signals are sent.
    if (ticked == !isLeftOut)
        return;
    if (ticked)
        leftOut.erase(at);
    else
        leftOut.insert(at, ordinal);
    ChangedTicks(row);
}

void PreviewModel::ChangedTicks(int row)
{
    emit dataChanged(index(row, Where), index(row, After));
    const QModelIndex file = index(row, 0);
    // A file whose occurrences are not loaded has no child rows to report.
    if (const int lines = rowCount(file); lines > 0)
        emit dataChanged(index(0, Where, file), index(lines - 1, Where, file), {Qt::CheckStateRole});
    emit PlanChanged();
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Where)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Where:
        return WindowText::tr("File");
    case Before:
        return WindowText::tr("Before");
    default:
        return WindowText::tr("After");
    }
}
