#pragma once

#include <QSyntaxHighlighter>

// Colours a unified diff as it is read: removed lines on red, added ones on green, the stretch
// headers and the line about the file's form in the accent of the text.
class DiffHighlighter : public QSyntaxHighlighter
{
public:
    explicit DiffHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};
