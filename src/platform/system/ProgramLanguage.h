#pragma once

#include <QLocale>
#include <QTranslator>

// The one language the program speaks: its own translation for the user's locale together with Qt's
// for the same language, or English throughout when it has none for that locale, so that a window
// never mixes two. Numbers and dates follow the same language: the default locale becomes the user's
// when its language is the one spoken, and that language's own otherwise (C and untranslated
// languages give American English).
//
// Made once the application object exists; the translations stay installed while this lives, and
// the former default locale comes back when it ends.
class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QLocale &locale = QLocale());
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

private:
    QLocale FFormerDefault;
    QTranslator FOwn;
    QTranslator FQt;
};
