#include "platform/graphics/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions()
{
    const QStringList segoe{"Selawik", "Noto Sans", "DejaVu Sans"};
    QFont::insertSubstitutions("Segoe UI", segoe);
    // The weight comes from TFont, which asks for 600 for a family named "... Semibold".
    QFont::insertSubstitutions("Segoe UI Semibold", QStringList{"Segoe UI"} + segoe);
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans"});
    QFont::insertSubstitutions("Segoe Fluent Icons", {"Noto Sans Symbols"});
    QFont::insertSubstitutions("Segoe MDL2 Assets", {"Noto Sans Symbols"});
}
