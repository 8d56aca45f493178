#pragma once

#include "platform/system/Colors.h"

#include <QFlags>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

enum class TFontStyle : std::uint8_t
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// A font description in the platform's manner: a size in points or a character height in
// pixels (negative, as the platform stores it), always at 96 pixels per inch. The default is
// the platform's default font, 8-point "Tahoma" in the window text colour.
class TFont
{
public:
    TFont() = default;
    // Copies take the values only; the change handler stays with its owner.
    TFont(const TFont &other);
    TFont &operator=(const TFont &other);

    QString Name() const { return m_name; }
    void SetName(const QString &name);
    int Size() const;
    void SetSize(int points);
    int Height() const;
    void SetHeight(int pixels);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);

    QFont toQFont() const;

    // The values alone; the change handler is no value.
    bool operator==(const TFont &other) const;

    // Called after every change of a value, also by assignment.
    std::function<void()> OnChange;

private:
    void Changed();

    QString m_name = QStringLiteral("Tahoma");
    // Whichever of the two was set last; the other is derived from it.
    bool m_bySize = true;
    int m_size = 8;
    int m_height = -11;
    TColor m_color = clWindowText;
    TFontStyles m_style;
};
