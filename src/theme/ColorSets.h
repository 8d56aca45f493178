#pragma once

#include "platform/system/Colors.h"

class QObject;

// Base of the theme's palettes: a copyable value that may remember the object holding it.
// Only this constructor records an owner; the palettes below are made without one.
class FXPersistentColor
{
public:
    explicit FXPersistentColor(QObject *AOwner = nullptr) : Owner(AOwner) {}

    QObject *Owner;
};

// Light and dark palettes. FocusControl picks the interior backgrounds used inside controls.
class FXColorSets : public FXPersistentColor
{
public:
    explicit FXColorSets(bool FocusControl = false);

    bool Enabled = false;
    TColor Accent = 0xD47800;
    TColor LightBackGround;
    TColor LightForeGround = 0x1B1B1A;
    TColor DarkBackGround;
    TColor DarkForeGround = 0xFFFFFF;
};

// One palette resolved for the current theme; copied, never linked to its source.
class FXColorSet : public FXPersistentColor
{
public:
    FXColorSet() = default;
    FXColorSet(TColor AAccent, TColor ABackGround, TColor AForeGround);
    FXColorSet(const FXColorSets &Colors, bool DarkColor);

    TColor Accent = 0xD47800;
    TColor BackGround = clBlack;
    TColor ForeGround = clBlack;
};

// Light and dark palettes that also carry the interior background of each.
class FXCompleteColorSets : public FXPersistentColor
{
public:
    bool Enabled = false;
    TColor Accent = 0xD47800;
    TColor LightBackGround = 0xF3F3F3;
    TColor LightBackGroundInterior = 0xFBFBFB;
    TColor LightForeGround = 0x1B1B1A;
    TColor DarkBackGround = 0x202020;
    TColor DarkBackGroundInterior = 0x2B2B2B;
    TColor DarkForeGround = 0xFFFFFF;
};
