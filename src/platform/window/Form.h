#pragma once

#include "platform/system/Colors.h"
#include "platform/window/TitleBar.h"

#include <QWidget>
#include <cstdint>
#include <functional>

enum class TFormBorderStyle : std::uint8_t
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin
};

// The edges of a window of size that a press at point grabs for resizing: those within a few pixels.
Qt::Edges ResizeEdgesAt(QPoint point, QSize size);

// A top-level window in the platform's manner: a background colour, a custom title bar, constant
// window alpha, a border style and a close query. A window whose size may change can be resized by
// its edges even when the custom title bar leaves it without the system's frame.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    TTitleBar &CustomTitleBar() { return FCustomTitleBar; }
    const TTitleBar &CustomTitleBar() const { return FCustomTitleBar; }

    // Window alpha: with AlphaBlend on, the whole window has the opacity AlphaBlendValue / 255.
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool value);
    std::uint8_t AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(std::uint8_t value);

    // Recorded for the geometry rules of derived forms; bsNone also drops the window frame.
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);

    // Asked before the window closes; clearing CanClose keeps it open.
    std::function<void(QObject *Sender, bool &CanClose)> OnCloseQuery;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void applyOpacity();
    // The edges a press at point would resize; none while the size is fixed.
    Qt::Edges resizableEdgesAt(QPoint point) const;

    TColor FColor = clBtnFace;
    TTitleBar FCustomTitleBar{this};
    bool FAlphaBlend = false;
    std::uint8_t FAlphaBlendValue = 255;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
};
