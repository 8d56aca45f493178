// CButton: construction and the property setters.
// Each setter stores and, where the look depends on the value, redraws at once.

#include "button/Button.h"
#include "platform/graphics/QtColor.h"

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

CButton::CButton(AccentColorCache &Accents, QWidget *AOwner) : QWidget(AOwner), FAccents(Accents)
{
    FAuthor = QStringLiteral("The Quorvel developers");
    FSite = QStringLiteral("Quorvel");
    FVersion = QStringLiteral("1.3");

    setFocusPolicy(Qt::StrongFocus);
    InstallDialogKeys();
    setAttribute(Qt::WA_OpaquePaintEvent);

    FGradientSet.Enabled = false;
    FGradientSet.Down = clMaroon;
    FGradientSet.Enter = clFuchsia;
    FGradientSet.Leave = clRed;

    FFontAutoSize.Enabled = false;
    FFontAutoSize.Max = -1;
    FFontAutoSize.Min = -1;

    FColors.Enter = 0xD7821A;
    FColors.Leave = 0xC57517;
    FColors.Down = 0x8E5611;
    FColors.BLine = 0x8E5611;

    FadeAnim.setInterval(FadeTickMs);
    FadeAnim.setTimerType(Qt::PreciseTimer);
    connect(&FadeAnim, &QTimer::timeout, this, &CButton::FTimerAct);

    FAnimations.PressAnimation = false;
    FAnimations.PAAnimateEngine = CButtonAnimateEngine::cbneAtDraw;
    FAnimations.PADelay = 2;
    FAnimations.FASpeed = 10;
    FAnimations.PAShrinkAmount = 6;
    FAnimations.FadeAnimation = true;

    FTextColors.Enter = clWhite;
    FTextColors.Leave = clWhite;
    FTextColors.Down = clWhite;

    FUnderLine.FUnderLnRound = true;
    FUnderLine.FUnderThick = 6;
    FUnderLine.FUnderLn = true;

    FPreset.Kind = CButtonPreset::cbprCustom;
    FPreset.Color = clBlue;
    FPreset.PenColorAuto = true;
    FPreset.ApplyOnce = false;
    FPreset.IgnoreGlobalSync = false;

    FPen.Width = 0;
    FPen.Color = clWindow;
    FPen.EnableAlternativeColors = false;
    FPen.FormSyncedColor = false;
    FPen.GlobalPresetExcept = false;

    FFont.SetName(QStringLiteral("Segoe UI Semibold"));
    FFont.SetSize(12);
    FFont.SetColor(0xD7821A);

    FSubText = QStringLiteral("Hello World!");
    FEnableSubText = false;

    FSubTextFont.SetName(QStringLiteral("Segoe UI"));
    FSubTextFont.SetSize(10);
    FSubTextFont.SetColor(0xD7821A);

    FAccent = CAccentColor::acAccentAdjust;
    ApplyAccentColor();

    resize(110, 40);

    FText = QStringLiteral("Click me");
    FSegoeIcon = QString(QChar(0xE734));
}

CButton::~CButton()
{
    FadeAnim.stop();
}

// ---------------------------------------------------------------------------------------------
// Property setters
// ---------------------------------------------------------------------------------------------

void CButton::SetAlign(TAlignment Value)
{
    FAlign = Value;
    Paint();
}

void CButton::SetDefault(bool Value)
{
    FDefault = Value;
}

void CButton::SetCancel(bool Value)
{
    FCancel = Value;
}

void CButton::SetMetroIcon(bool Value)
{
    FSegoeMetro = Value;
    Paint();
}

void CButton::SetSegoeIcon(const QString &Value)
{
    FSegoeIcon = Value;
    Paint();
}

void CButton::SetImageLayout(CPosition Value)
{
    FImageLayout = Value;
    Paint();
}

void CButton::SetFMBTColor(TColor Value)
{
    FMBTColor = Value;
    Paint();
}

void CButton::SetBitmap(const TPicture &Value)
{
    FBitmap = Value;
    Invalidate();
}

void CButton::SetIcon(CButtonIcon Value)
{
    FCIcon = Value;
    Paint();
}

void CButton::SetFCustColor(bool Value)
{
    FCustTColor = Value;
    Paint();
}

void CButton::SetShowCaption(bool Value)
{
    FEnableCaption = Value;
    Paint();
}

void CButton::SetAccentColor(CAccentColor Value)
{
    FAccent = Value;
    if (FAccent != CAccentColor::acNone)
        ApplyAccentColor();
    Paint();
}

void CButton::SetGradient(const CButtonGradientSet &Value)
{
    FGradientSet = Value;
    Paint();
}

void CButton::SetFont(const TFont &Value)
{
    FFont = Value;
    Paint();
}

void CButton::SetSubFont(const TFont &Value)
{
    FSubTextFont = Value;
    Paint();
}

void CButton::SetFontAutoSize(const CButtonFontAutoSize &Value)
{
    FFontAutoSize = Value;
}

void CButton::SetText(const QString &Value)
{
    FText = Value;
    Paint();
}

void CButton::SetSubText(const QString &Value)
{
    FSubText = Value;
    Paint();
}

void CButton::SetEnableSubText(bool Value)
{
    FEnableSubText = Value;
    Paint();
}

void CButton::SetTextWall(int Value)
{
    FTxtWSpace = Value;
    Paint();
}

void CButton::SetTransparent(bool Value)
{
    FTransparent = Value;
    Paint();
}

void CButton::SetRoundVal(int Value)
{
    FRoundAmount = Value;
    Paint();
}

void CButton::SetFlatnes(bool Value)
{
    FFlatBT = Value;
    Paint();
}

void CButton::SetFlatComplete(bool Value)
{
    FFlatComplete = Value;
    if (Value)
        FUnderLine.SetUline(false);
    Paint();
}

void CButton::SetColors(const CButtonColors &Value)
{
    FColors = Value;
}

void CButton::SetUnderLine(const CButtonUnderLine &Value)
{
    FUnderLine = Value;
}

void CButton::SetTextColors(const CButtonColors &Value)
{
    FTextColors = Value;
}

void CButton::SetPen(const CButtonPen &Value)
{
    FPen = Value;
}

void CButton::SetAnimations(const CButtonAnimations &Value)
{
    FAnimations = Value;
}

TColor CButton::Color() const
{
    if (FParentColor && parentWidget())
        return fromQColor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    return FColor;
}

// Presets write ParentColor at every paint, so an unchanged value must not ask for another.
void CButton::SetColor(TColor Value)
{
    if (FColor == Value && !FParentColor)
        return;
    FColor = Value;
    FParentColor = false;
    update();
}

void CButton::SetParentColor(bool Value)
{
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    update();
}

// ---------------------------------------------------------------------------------------------
// Platform overrides
// ---------------------------------------------------------------------------------------------

void CButton::SetEnabled(bool Value)
{
    setEnabled(Value);
    Paint();
}

void CButton::Invalidate()
{
    update();
    if (!FPreset.IgnoreGlobalSync)
        CheckForGlobalSync();
    Paint();
    ApplyAccentColor();
}
