#include "platform/system/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

ProgramLanguage::ProgramLanguage(const QLocale &locale) : FFormerDefault(QLocale())
{
    // The program's own catalogues are built into it; Qt's come with Qt (a package of their own on
    // Debian, so Qt's texts stay English where it is missing).
    QLocale spoken(QLocale::English, QLocale::UnitedStates);
    if (FOwn.load(locale, QStringLiteral("quorvel"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(&FOwn);
        spoken = QLocale(FOwn.language());
        if (FQt.load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&FQt);
    }
    QLocale::setDefault(locale.language() == spoken.language() ? locale : spoken);
}

ProgramLanguage::~ProgramLanguage()
{
    // The translators remove themselves as they end.
    QLocale::setDefault(FFormerDefault);
}
