/*
 * Picks one format per line from its first characters and applies it to the whole line; other
 * lines stay plain.
 */
#include "app/DiffHighlighter.h"

DiffHighlighter::DiffHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void DiffHighlighter::highlightBlock(const QString &text)
{
    QTextCharFormat format;
    // Tested before the single signs, which would otherwise match these lines too and tint them.
    if (text.startsWith(QLatin1String("---")) || text.startsWith(QLatin1String("+++")))
        format.setFontWeight(QFont::Bold);
    else if (text.startsWith(u'-'))
        format.setBackground(QColor(230, 40, 40, 60)); // translucent: readable on either theme
    else if (text.startsWith(u'+'))
        format.setBackground(QColor(20, 170, 60, 70));
    else if (text.startsWith(QLatin1String("@@")) || text.startsWith(u'#'))
        format.setFontItalic(true);
    else
        return;
    setFormat(0, int(text.size()), format);
}
