#pragma once

#include <cstdint>

// The button's enumerations; their order is the order in which a stored layout writes them.

enum class CButtonState : std::uint8_t
{
    mbsLeave, // normal
    mbsEnter, // hovered or focused
    mbsDown,  // pressed
};

// Where the picture or icon stands relative to the caption.
enum class CPosition : std::uint8_t
{
    cpLeft,
    cpRight,
    cpTop,
    cpBottom,
};

enum class CButtonAnimateEngine : std::uint8_t
{
    cbneComponent, // the press animation resizes the control
    cbneAtDraw,    // the press animation shrinks the drawn image
};

enum class CButtonIcon : std::uint8_t
{
    cicNone,
    cicSegoeFluent,
    cicYes,
    cicNo,
    cicTrueYes,
    cicNoAllow,
    cicQuestion,
    cicWarning,
    cicStart,
    cicNext,
    cicBack,
    cicUp,
    cicDown,
    cicArrow,
    cicEnter,
    cicRetry,
    cicDownload,
    cicUpload,
    cicSearch,
    cicSearchL,
};

enum class CButtonPreset : std::uint8_t
{
    cbprCustom,
    cbprFluent,
    cbprFluentFlat,
    cbprFluentRound,
    cbprMetro,
    cbprMetroLink,
    cbprMetroSimple,
    cbprMetroFade,
    cbprFluentGray,
    cbprClassic,
    cbprNewClassic,
    cbprGlobalApplyColor,
    cbprWin32,
    cbprAeroLink,
    cbprLink,
};

// Horizontal placement of caption and icon.
enum class TAlignment : std::uint8_t
{
    taLeftJustify,
    taRightJustify,
    taCenter,
};
