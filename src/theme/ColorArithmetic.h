#pragma once

#include "platform/system/Colors.h"

#include <cstdint>

// Pure functions on TColor values. Results are plain RGB colours with a zero top byte.
// ChangeColorLight, ChangeColorSat and ColorBlend resolve system colours first;
// GetColorLight and GetColorSat read the raw low bytes of whatever they are given.

// Adds changeby to each channel, each clamped to 0..255 on its own (hues drift near the ends).
TColor ChangeColorLight(TColor clr, std::int32_t changeby);

// The same shift as ChangeColorLight; it neither scales saturation nor works in percent.
TColor ChangeColorSat(TColor clr, std::int32_t perc);

// Mean of the three raw channels, rounded down: 0..255.
std::int32_t GetColorLight(TColor clr);

// The grey of the same lightness, a system colour resolved first: every channel GetColorLight of
// the RGB value. Disabled buttons are drawn in it.
TColor ClrGray(TColor clr);

// Mean of the three raw channels scaled to 0..ofing in double precision, truncated toward zero.
// With ofing 255 it matches GetColorLight.
std::int32_t GetColorSat(TColor color, std::int32_t ofing);

// 0x202020 (dark text) on backgrounds lighter than 150, else 0xF3F3F3.
TColor GetTextColorFromBackground(TColor BackGround);

// Mixes Color1 into Color2 by A percent (meant for 0..100; the weight keeps its low 8 bits).
// A 0 gives Color2; A 100 reaches channels of Color1 at or below Color2 exactly and stops one
// short of those above it.
TColor ColorBlend(TColor Color1, TColor Color2, std::uint8_t A);
