/*
 * Keeps a font description whose size is given either in points or as a pixel height, and derives
 * the other on demand. The setters and assignment store values first and then call the change
 * handler, so a handler sees the new state. toQFont builds a Qt font from the values at each call
 * and caches nothing.
 */
#include "platform/graphics/Font.h"

#include <cmath>

namespace {

constexpr int pixelsPerInch = 96;

// The platform's MulDiv: a * b / c rounded to nearest, halves away from zero.
int mulDiv(int a, int b, int c)
{
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

} // namespace

TFont::TFont(const TFont &other)
    : m_name(other.m_name), m_bySize(other.m_bySize), m_size(other.m_size), m_height(other.m_height),
      m_color(other.m_color), m_style(other.m_style)
{
}

TFont &TFont::operator=(const TFont &other)
{
    m_name = other.m_name;
    m_bySize = other.m_bySize;
    m_size = other.m_size;
    m_height = other.m_height;
    m_color = other.m_color;
    m_style = other.m_style;
    Changed();
    return *this;
}

bool TFont::operator==(const TFont &other) const
{
    // How the size was given counts too: 8 points and height -11 compare unequal.
    return m_name == other.m_name && m_bySize == other.m_bySize && m_size == other.m_size &&
           m_height == other.m_height && m_color == other.m_color && m_style == other.m_style;
}

void TFont::SetName(const QString &name)
{
    m_name = name;
    Changed();
}

int TFont::Size() const
{
    return m_bySize ? m_size : -mulDiv(m_height, 72, pixelsPerInch);
}

void TFont::SetSize(int points)
{
    m_bySize = true;
    m_size = points;
    Changed();
}

int TFont::Height() const
{
    return m_bySize ? -mulDiv(m_size, pixelsPerInch, 72) : m_height;
}

void TFont::SetHeight(int pixels)
{
    m_bySize = false;
    m_height = pixels;
    Changed();
}

void TFont::SetColor(TColor color)
{
    m_color = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    m_style = style;
    Changed();
}

QFont TFont::toQFont() const
{
    QFont font(m_name);
    // Qt rejects sizes of zero or less, so both branches give at least 1; the sign of a height is
    // dropped.
    if (m_bySize)
        font.setPointSizeF(std::max(m_size, 1));
    else
        font.setPixelSize(std::max(std::abs(m_height), 1));
    // Semibold faces are named families on Windows; elsewhere their substitutes need the weight.
    font.setWeight(m_style.testFlag(TFontStyle::fsBold)          ? QFont::Bold
                   : m_name.endsWith(QLatin1String(" Semibold")) ? QFont::DemiBold
                                                                 : QFont::Normal);
    font.setItalic(m_style.testFlag(TFontStyle::fsItalic));
    font.setUnderline(m_style.testFlag(TFontStyle::fsUnderline));
    font.setStrikeOut(m_style.testFlag(TFontStyle::fsStrikeOut));
    return font;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}
