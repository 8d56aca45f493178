#pragma once

#include <QString>

// Where Windows keeps the app theme and the accent colour, under the current user's hive.
inline const QString PersonalizeKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\\");
inline const QString AppsUseLightThemeValue = QStringLiteral("AppsUseLightTheme");
inline const QString DwmKey = QStringLiteral("Software\\Microsoft\\Windows\\DWM\\");
inline const QString AccentColorValue = QStringLiteral("AccentColor");
