#pragma once

#include "app/PreviewDetails.h"
#include "job/ReplacePlan.h"

#include <QAbstractItemModel>
#include <QThreadPool>
#include <memory>
#include <vector>

// The preview's rows: a row per file that would change (its path, its number of occurrences, what
// else of its form changes) and, once the file is opened, a row per occurrence (its line as it is
// and as it would be). Every row has a check box; unticking leaves it out of the plan. Files come in
// while the preview runs; a file's occurrences are read only when it is opened, on a thread of the
// model's own, so that many files with many occurrences cost a row each until they are looked at.
class PreviewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        Where,  // the file's path; the occurrence's line number
        Before, // the file's occurrences; the line as it is
        After,  // what else of the file changes; the line as it would be
        Columns
    };
    // The stretch of the text that changes, for the delegate to mark (a QPoint of start, length).
    static constexpr int ChangedStretchRole = Qt::UserRole + 1;

    // Files are planned as plan says (its texts, letter case and form); plan's own files are ignored.
    explicit PreviewModel(ReplacePlan plan, QObject *parent = nullptr);
    ~PreviewModel() override;

    // Appends files that would change, as a preview found them.
    void AddFiles(const QList<FilePreview> &files);
    void Clear();
    // What is ticked, as a plan: files with no ticked occurrence are in it too, with all left out.
    const ReplacePlan &Plan() const { return FPlan; }
    // Asks for the diff of the file at row with its ticks as they are; DiffReady brings it with the
    // ticket this gives.
    quint64 RequestDiff(int row);
    // The file row of index (a file or an occurrence row), or -1.
    static int FileRow(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The ticks changed, so the plan did.
    void PlanChanged();
    // The diff RequestDiff gave ticket for; empty when the file cannot be read or is no longer as
    // previewed.
    void DiffReady(quint64 ticket, const QString &diff);

private:
    // What a file row shows besides its planned file (FPlan.files at the same row).
    struct FileEntry
    {
        QString formChanges;
        enum class Lines
        {
            Unread,
            Reading,
            Read
        } lines = Lines::Unread;
        QList<OccurrenceLine> occurrences = {};
        QString problem = {}; // why its occurrences cannot be shown
    };

    Qt::CheckState Ticks(const PlannedFile &file) const;
    void Tick(int row, bool all);
    void TickOccurrence(int row, qsizetype ordinal, bool ticked);
    void ChangedTicks(int row);
    // Reads the file at row as load says on the model's thread, and hands the result to done on the
    // model's.
    using Loader = FileDetails (*)(const ReplacePlan &plan, const PlannedFile &file);
    void Load(int row, Loader load, std::function<void(int row, const FileDetails &details)> done);

    ReplacePlan FPlan;
    std::vector<FileEntry> FFiles; // a row each, as FPlan.files
    // Generation of the rows: a load started before Clear brings nothing.
    quint64 FGeneration = 0;
    quint64 FDiffTickets = 0;
    QThreadPool FReaders;
};
