#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The two dialogs the window opens. Each returns the full paths of the picked items in the
// order the dialog gives them, or nothing when the user cancels. Tests answer them through this.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // Picks several folders at once.
    virtual QStringList OpenFolders(QWidget *parent) = 0;
    // Picks several files at once, any type.
    virtual QStringList OpenFiles(QWidget *parent) = 0;
};

class QtFileDialogs : public FileDialogs
{
public:
    QStringList OpenFolders(QWidget *parent) override;
    QStringList OpenFiles(QWidget *parent) override;

private:
    // The first folder of the last successful pick, offered again at the next opening.
    QString FFolderName;
};
